/*
 * Shows manga pages inside a device page and lets their images be replaced, but offers no editing
 * of the page itself, so its save and content methods are empty. setPage() only notes the page;
 * loadPage() puts the device template into the main frame, and the end of that load brings
 * displayPage(), which has the host fill in the pages. m_devicePageShown tells this load from
 * those of the start page and the blank page. An image replaced in the image manager leads to
 * saveAndRefresh(), which renews the thumbnails.
 */
#include "MangaDesignView.h"
#include "ui_MangaDesignView.h"

#include "ClassLogger.h"
#include "CleanPageAccessManager.h"
#include "DesignViewHost.h"
#include "FixedLayoutBook.h"
#include "ImageManagerDock.h"
#include "LocalizationUtils.h"
#include "Page.h"
#include "ToolBarPlugin.h"
#include "VLNetworkAccessManager.h"
#include "VLQWebView.h"
#include "VLSettings.h"
#include "ZoomLevelComboBox.h"

#include <QEvent>
#include <QPointer>
#include <QRect>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace {

VL_CLASS_LOGGER(logger, "FixedLayoutBook.MangaBook.MangaDesignView")

const QString devicePage = QStringLiteral(":/html/html/manga-template.html");

} // namespace

MangaDesignView::MangaDesignView(QWidget* parent)
    : DesignView(parent)
    , m_ui(new Ui::MangaDesignView)
{
    m_ui->setupUi(this);
    // The page files of the device page's frames come cleaned, under the policy.
    m_ui->wvDesignView->page()->setNetworkAccessManager(
        new Pellix::CleanPageAccessManager(AnyLocal, m_ui->wvDesignView));
    // The device page reaches into the page files in its frames.
    m_ui->wvDesignView->settings()->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, true);
    // Must come before initWebView(), which resets the zoom box made here.
    createMangaToolbar();
    initWebView();

    m_imageManager = new ImageManagerDock();
    // Every image the shown pages load is listed.
    if (auto* manager = qobject_cast<Pellix::Utils::VLNetworkAccessManager*>(
            m_ui->wvDesignView->page()->networkAccessManager())) {
        connect(manager, &Pellix::Utils::VLNetworkAccessManager::addImage, m_imageManager, &ImageManagerDock::addImage);
    }
    connect(m_imageManager, &ImageManagerDock::imageReplaced, this, &MangaDesignView::saveAndRefresh);
    // The main frame's own loads only: the page files loading into the
    // device page's frames finish loads of the view too, and placing the
    // pages again for each would load them for ever.
    connect(m_ui->wvDesignView->page()->mainFrame(), &QWebFrame::loadFinished, this, &MangaDesignView::displayPage);
}

MangaDesignView::~MangaDesignView()
{
    // Once the view is dropped the pointer is cleared, so webView() returns null from here on.
    dropWebView(m_ui->wvDesignView);
    m_ui->wvDesignView = nullptr;
    // Both plug-ins are made without this view as their parent and so do not go with it; they have
    // to be disposed of here.
    const QPointer<QObject> plugins[] = {m_mangaToolbar, m_imageManager};
    for (const QPointer<QObject>& plugin : plugins) {
        if (plugin)
            plugin->deleteLater();
    }
}

void MangaDesignView::createMangaToolbar()
{
    m_mangaToolbar = new ToolBarPlugin(QStringLiteral("MangaToolbar"), tr("Manga Toolbar"));
    m_zoomBox = new ZoomLevelComboBox(m_mangaToolbar);
    m_zoomBox->setEditable(true);
    // No zoom level is preselected. A level may also be typed in, and NoInsert keeps typed ones
    // out of the list.
    m_zoomBox->setCurrentIndex(-1);
    m_zoomBox->setMinimumContentsLength(1);
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    m_mangaToolbar->addWidget(m_zoomBox);
    m_mangaToolbar->addSeparator();
    // Shown when the main window places the plug-ins.
    m_mangaToolbar->visible = false;
    m_mangaToolbar->hide();
}

void MangaDesignView::initWebView()
{
    forgetPage();
    Pellix::Utils::VLQWebView* view = m_ui->wvDesignView;
    if (VLSettings::instance()->isAttributeUnlocked(VLSettings::WebInspector))
        view->settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    else
        view->setContextMenuPolicy(Qt::CustomContextMenu);
    // Cleared before the load below, so that displayPage() does not place pages when the bare
    // device page has finished loading.
    m_devicePageShown = false;
    // Pages load the files of their own book only; there is none yet.
    view->confineToFolder(QString());
    view->load(QUrl(QStringLiteral("qrc") + devicePage));
    m_zoomBox->reset();
    // The unique connection lets this method run again without zoomPage() being called twice for
    // one change.
    connect(m_zoomBox, &ZoomLevelComboBox::zoomLevelChanged, this, &MangaDesignView::zoomPage, Qt::UniqueConnection);
}

Pellix::Utils::VLQWebView* MangaDesignView::webView() const
{
    return m_ui->wvDesignView;
}

QWidget* MangaDesignView::getWidget()
{
    return this;
}

void MangaDesignView::clearView()
{
    // m_page is still set here, so this flag alone keeps displayPage() from filling the blank page
    // once it has loaded.
    m_devicePageShown = false;
    m_ui->wvDesignView->setHtml(QString(), QUrl());
    m_imageManager->clear();
}

QList<PluginWidget*> MangaDesignView::getPluginWidgets()
{
    return QList<PluginWidget*>{m_mangaToolbar, m_imageManager};
}

// Nothing is edited in this view, so there is never anything for savePage() to write.
bool MangaDesignView::isDirty()
{
    return false;
}

void MangaDesignView::savePage() {}

void MangaDesignView::loadPage()
{
    if (!m_page)
        return;
    const QString html = DesignViewHost::instance()->loadDeviceTemplate(devicePage);
    // Flag and folder are both set before setHtml(): displayPage() checks the flag when the load
    // ends, and the page's files may be requested as soon as it starts.
    m_devicePageShown = true;
    m_ui->wvDesignView->confineToFolder(bookFolderOf(m_page));
    // The page's own path serves as the base address, so relative links in the template are
    // resolved from the page's folder.
    m_ui->wvDesignView->page()->mainFrame()->setHtml(html, QUrl::fromLocalFile(m_page->filePath()));
}

// Does not load anything. The former page is let go first, which ends its connection to the image
// manager; a null page leaves the view without one.
void MangaDesignView::setPage(Pellix::Page* page)
{
    forgetPage();
    m_page = page;
    if (page)
        m_replaceFailures = connect(m_imageManager, &ImageManagerDock::imageReplaceFailed, page,
                                    &Pellix::Page::emitConsoleMessage);
}

void MangaDesignView::forgetPage()
{
    // Only the page shown hears of failures, and once.
    disconnect(m_replaceFailures);
    m_page = nullptr;
}

void MangaDesignView::setScriptLocale()
{
    // The code is always one of the supported ones.
    m_ui->wvDesignView->page()->mainFrame()->evaluateJavaScript(
        QStringLiteral("var locale = '%1';").arg(LocalizationUtils::language()));
}

// The getters for styles, HTML and style sheets return empty values, as this view has no edited
// content to give back.
QString MangaDesignView::getCSSFromView()
{
    return QString();
}

QString MangaDesignView::getHTMLFromView()
{
    return QString();
}

QStringList MangaDesignView::getStyleSheetPaths()
{
    return QStringList();
}

void MangaDesignView::zoomPage(int zoom)
{
    // The zoom is a percentage, 150 giving a factor of 1.5. Values below 1 are ignored and leave
    // the present zoom in place.
    if (zoom < 1)
        return;
    m_ui->wvDesignView->setZoomFactor(zoom / 100.0);
    logger().info(QStringLiteral("Changed zoom to %1").arg(zoom));
}

void MangaDesignView::displayPage(bool ok)
{
    // Loads that failed, that ended after the page was let go, or that were not started by
    // loadPage() place no pages.
    if (!ok || !m_page || !m_devicePageShown)
        return;
    DesignViewHost::instance()->loadPagesIntoTemplate(m_page, m_ui->wvDesignView);
}

void MangaDesignView::saveAndRefresh()
{
    // The base class's part runs even when there is no page; everything after it needs one.
    DesignView::saveAndRefresh();
    if (!m_page)
        return;
    DesignViewHost* host = DesignViewHost::instance();
    m_page->updateThumbnail(QString(), QRect());
    if (!host->landscapeView()) {
        // Each branch hands the host the mode it has just reported, and does so only after the
        // thumbnails have been asked for.
        host->setLandscapeView(false);
        return;
    }
    // The neighbours of a spread show the replaced image too.
    if (auto* book = dynamic_cast<Pellix::FixedLayoutBook*>(m_page->book())) {
        // The bounds leave out neighbours that do not exist. In a book of 10 pages, index 0 renews
        // only page 1 besides itself, and index 9 only page 8.
        const int index = m_page->index();
        if (index + 1 < book->pageCount())
            book->page(index + 1)->updateThumbnail(QString(), QRect());
        if (index > 0)
            book->page(index - 1)->updateThumbnail(QString(), QRect());
    }
    host->setLandscapeView(true);
}

void MangaDesignView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        // Names the base class's version on purpose: a change of language replaces no image, so
        // the thumbnails are not renewed.
        DesignView::saveAndRefresh();
        m_ui->retranslateUi(this);
        // The toolbar is made in code and not in the form, so the form's retranslateUi() does not
        // reach its title.
        m_mangaToolbar->setWindowTitle(tr("Manga Toolbar"));
    }
    DesignView::changeEvent(event);
}
