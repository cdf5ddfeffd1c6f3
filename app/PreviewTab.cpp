/*
 * Shows a page by setting HTML on the web view and finishes the work when the main frame reports
 * loadFinished. For a manga book the device template is set first, and loadPagesIntoTemplate then
 * saves the page files and runs the template's functions. For other books the cleaned page markup
 * is set and the preview script is evaluated in it. Both steps share m_page, which has to be set
 * before the content. The save methods are empty, since the tab holds no edits of its own.
 */
#include "PreviewTab.h"

#include "BookMetadata.h"
#include "CleanPageAccessManager.h"
#include "DesignViewHost.h"
#include "FixedLayoutBook.h"
#include "MetricVocabulary.h"
#include "Page.h"
#include "PageHtmlUtils.h"
#include "PagePairing.h"
#include "PageSpreadProperties.h"
#include "Placeholders.h"
#include "QFileUtils.h"
#include "ScriptRequires.h"
#include "SharedTypes.h"
#include "TimedOperation.h"
#include "VLQWebView.h"
#include "VLSettings.h"

#include <QMap>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace {

const QString previewScript = QStringLiteral(":/js/js/previewer.js");
const QString devicePage = QStringLiteral(":/html/html/manga-preview.html");
const int skinBorderSlice = 8;

// The encoded form is pure ASCII, so fromLatin1 loses nothing: a file "a b.html" ends in
// "a%20b.html".
QString fileUrl(Pellix::Page* page)
{
    return QString::fromLatin1(QUrl::fromLocalFile(page->filePath()).toEncoded());
}

} // namespace

PreviewTab::PreviewTab(QWidget* tabPage)
    : GenericTab(tabPage)
    , m_manager(new Pellix::CleanPageAccessManager(AnyLocal))
    , m_view(new Pellix::Utils::VLQWebView(tabPage, AnyLocal, m_manager))
{
    QWebSettings* settings = m_view->settings();
    // Unless the inspector attribute is unlocked, the custom policy keeps the web view's built-in
    // context menu from opening.
    if (VLSettings::instance()->isAttributeUnlocked(VLSettings::WebInspector))
        settings->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    else
        m_view->setContextMenuPolicy(Qt::CustomContextMenu);
    // The device page reaches into the page files in its frames.
    settings->setAttribute(QWebSettings::LocalContentCanAccessFileUrls, true);
    // Pages load the files of their own book only; there is none yet.
    m_view->confineToFolder(QString());
    addToTabPage(m_view);
    // The page's own: the page files loading into the device page's frames
    // finish loads of the view too.
    connect(m_view->page()->mainFrame(), &QWebFrame::loadFinished, this, &PreviewTab::previewContentLoaded);
}

// The tab page outlives this tab and passes to the next book's tabs, so the view placed on it is
// deleted here.
PreviewTab::~PreviewTab()
{
    delete m_view;
    delete m_manager;
}

void PreviewTab::setBook(int bookType)
{
    Q_UNUSED(bookType)
}

void PreviewTab::loadPage(Pellix::Page* page)
{
    if (!page) {
        clear();
        return;
    }
    Pellix::Metrics::countEvent(Pellix::Metrics::previewHtmlMetric);
    // Set before the content, because the loadFinished slot reads it to choose what to run.
    m_page = page;
    // The folder is set before the load, so that the page's own files are within reach by then.
    m_view->confineToFolder(page->book() ? page->book()->bookFolder() : QString());
    if (isMangaPage()) {
        loadMangaTemplate();
        return;
    }
    // The preview's own script runs beside the page; the page's never do.
    m_view->setHtml(withContentPolicy(withoutPageScripts(page->editedHtml())), QUrl::fromLocalFile(page->filePath()));
}

void PreviewTab::savePage(Pellix::Page* page)
{
    Q_UNUSED(page)
}

void PreviewTab::saveAndReloadPage(Pellix::Page* page)
{
    Q_UNUSED(page)
}

void PreviewTab::clear()
{
    // Dropped before the empty content is set, so that a loadFinished from it finds no page and
    // runs no script.
    m_page = nullptr;
    m_view->setContent(QByteArray(), QString(), QUrl());
}

QList<PluginWidget*> PreviewTab::plugInWidgets()
{
    return QList<PluginWidget*>();
}

bool PreviewTab::isDirty()
{
    return false;
}

bool PreviewTab::isMangaPage() const
{
    return m_page && m_page->book() && m_page->book()->bookType() == int(BookType::Manga);
}

// Callers must have checked m_page and its book; both are dereferenced here.
bool PreviewTab::isLeftToRight() const
{
    return Pellix::isLeftToRightMode(m_page->book()->metadata().writingMode());
}

void PreviewTab::previewContentLoaded()
{
    if (!m_page)
        return;
    if (isMangaPage()) {
        loadPagesIntoTemplate(m_page, m_view);
        return;
    }
    QWebFrame* frame = m_view->page()->mainFrame();
    // The trailing null becomes the script's last value, so evaluateJavaScript has no result
    // object to convert to a QVariant.
    for (const QString& script : ScriptRequires::resolveScripts(previewScript, QStringList()))
        frame->evaluateJavaScript(QFileUtils::readHtmlFile(script) + QStringLiteral(" null;"));
}

void PreviewTab::loadMangaTemplate()
{
    if (!m_page)
        return;
    m_view->page()->mainFrame()->setHtml(loadDeviceTemplate(devicePage), QUrl::fromLocalFile(m_page->filePath()));
}

void PreviewTab::nextPaneView()
{
    if (!m_page || !m_page->book())
        return;
    // In a right-to-left book the two script functions swap, so the next command calls
    // previousPane.
    m_view->page()->mainFrame()->evaluateJavaScript(isLeftToRight() ? QStringLiteral("nextPane();")
                                                                    : QStringLiteral("previousPane();"));
}

void PreviewTab::previousPaneView()
{
    if (!m_page || !m_page->book())
        return;
    m_view->page()->mainFrame()->evaluateJavaScript(isLeftToRight() ? QStringLiteral("previousPane();")
                                                                    : QStringLiteral("nextPane();"));
}

// The size follows the landscape view alone here; loadPagesIntoTemplate later passes one that also
// heeds the book's orientation lock. With a slice of 8 the border value is the image URL followed
// by "8 8 8 8".
QString PreviewTab::loadDeviceTemplate(const QString& templatePath)
{
    int width = 0;
    int height = 0;
    VLSettings::instance()->deviceDimensions(int(BookType::Manga), DesignViewHost::instance()->landscapeView() != 0,
                                             &width, &height);
    const QString slice = QString::number(skinBorderSlice);
    QMap<QString, QString> placeholders;
    placeholders.insert(QStringLiteral("%%zt4-new-device-width%%"), QString::number(width));
    placeholders.insert(QStringLiteral("%%zt4-new-device-height%%"), QString::number(height));
    placeholders.insert(
        QStringLiteral("%%zt4-webkit-border-image%%"),
        QStringLiteral("url('qrc:/html/html/page-border.png') %1 %2 %3 %4").arg(slice, slice, slice, slice));
    return replacePlaceholders(QFileUtils::readHtmlFile(templatePath), placeholders);
}

bool PreviewTab::loadPagesIntoTemplate(Pellix::Page* page, QWebView* view)
{
    if (!page || !page->book() || !view)
        return false;
    const BookMetadata metadata = page->book()->metadata();
    const int writingMode = metadata.writingMode();
    const bool leftToRight = Pellix::isLeftToRightMode(writingMode);
    const OrientationLock lock = metadata.orientationLock();
    const bool landscapeView = DesignViewHost::instance()->landscapeView() != 0;
    // A lock decides over the view: a landscape lock gives landscape with the view off, and
    // another lock keeps portrait with it on.
    const bool landscape = lock == OrientationLock::Landscape || (lock == OrientationLock::None && landscapeView);
    int width = 0;
    int height = 0;
    VLSettings::instance()->deviceDimensions(page->book()->bookType(), landscape, &width, &height);

    Pellix::Page* first = page;
    Pellix::Page* second = nullptr;
    auto* book = dynamic_cast<Pellix::FixedLayoutBook*>(page->book());
    // A pair needs an unlocked fixed-layout book and the landscape view; otherwise the page stands
    // alone. The page before is tried first: for index 4, a match with 3 shows 3 and 4, else a
    // match with 5 shows 4 and 5. In both cases first has the lower index.
    if (lock == OrientationLock::None && landscapeView && book) {
        Pellix::Page* previous = book->page(page->index() - 1);
        Pellix::Page* next = book->page(page->index() + 1);
        if (Pellix::isSpreadPair(previous, page, writingMode) || Pellix::isFacingPair(previous, page, writingMode)) {
            first = previous;
            second = page;
        } else if (Pellix::isSpreadPair(page, next, writingMode) || Pellix::isFacingPair(page, next, writingMode)) {
            second = next;
        }
    }

    // The device page loads the page files.
    first->save();
    const QString firstUrl = fileUrl(first);
    const QString firstProperty = spreadFlagsToProperties(first->spreadFlags());
    // For a single page getPagePathDetails gets the same URL twice.
    QString secondUrl = firstUrl;
    QString secondProperty;
    if (second) {
        second->save();
        secondUrl = fileUrl(second);
        secondProperty = spreadFlagsToProperties(second->spreadFlags());
    }

    // Only encoded URLs and fixed names go into the statements.
    const QString device = QStringLiteral("%1,%2,%3").arg(width).arg(height).arg(leftToRight ? 1 : 0);
    const QString lockName = orientationLockName(lock);
    QStringList statements;
    statements << QStringLiteral("setWritingMode('%1');").arg(writingModeName(writingMode));
    // Both URLs go in through one arg call, which does not rescan inserted text; chained calls
    // could take a percent sequence in the first URL for a marker. Double quotes enclose them
    // because an encoded URL can still contain an apostrophe.
    statements << QStringLiteral("getPagePathDetails(\"%1\",\"%2\");").arg(firstUrl, secondUrl);
    if (second) {
        // device stands for three arguments: width 600, height 800 and left-to-right give
        // 600,800,1.
        statements << QStringLiteral("loadTwoPages(1,2,'%1','%2',%3,'%4');")
                          .arg(firstProperty, secondProperty, device, lockName);
    } else {
        statements << QStringLiteral("loadPage(1,'%1',%2,'%3');").arg(firstProperty, device, lockName);
        statements << QStringLiteral("document.getElementsByTagName('iframe')[0].style.left='';"
                                     "document.getElementsByTagName('iframe')[0].style.top='';");
    }
    // The design view's device page stops image dragging; the preview's has no such function.
    statements << QStringLiteral("if (typeof disableImageDragging === 'function') disableImageDragging();");
    QWebFrame* frame = view->page()->mainFrame();
    for (const QString& statement : statements)
        frame->evaluateJavaScript(statement);
    return true;
}
