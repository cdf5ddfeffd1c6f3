#include "DesignView.h"

#include "BookContext.h"
#include "CSSEditingDialog.h"
#include "ClassLogger.h"
#include "Page.h"
#include "Placeholders.h"
#include "QFileUtils.h"
#include "UserDialogs.h"

#include <QFileInfo>
#include <QMap>
#include <QMutexLocker>
#include <QPointer>
#include <QRecursiveMutex>
#include <QScopeGuard>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

namespace {

VL_CLASS_LOGGER(logger, "DesignView")

// Set while any view of the process reloads.
bool reloadInProgress = false;

const int pageBorderSlice = 8;

} // namespace

DesignView::DesignView(QWidget* parent)
    : QFrame(parent, Qt::WindowFlags())
    , m_mutex(new QRecursiveMutex)
{
    setAcceptDrops(false);
}

DesignView::~DesignView() = default;

QList<PluginWidget*> DesignView::getPluginWidgets()
{
    return QList<PluginWidget*>();
}

void DesignView::reload()
{
    if (reloadInProgress)
        return;
    reloadInProgress = true;
    QMutexLocker locker(m_mutex.get());
    // Cleared on every way out, before the lock is released.
    const auto clearFlag = qScopeGuard([] { reloadInProgress = false; });
    m_viewReady = false;
    // The page shown now replaces one whose frame is still to come.
    disconnect(m_pendingFill);
    loadPage();
}

void DesignView::setPageAndReload(Pellix::Page* newPage)
{
    setPage(newPage);
    reload();
}

void DesignView::setViewReady()
{
    QMutexLocker locker(m_mutex.get());
    m_viewReady = true;
    // The page as the model gave it.
    m_savedState = editState();
    emit pageLoaded();
}

bool DesignView::isViewReady() const
{
    QMutexLocker locker(m_mutex.get());
    return m_viewReady;
}

QString DesignView::editState()
{
    // In the order a save reads them.
    const QString css = getCSSFromView();
    return css + QChar(0) + getHTMLFromView();
}

bool DesignView::hasUnsavedEdits()
{
    QMutexLocker locker(m_mutex.get());
    return m_viewReady && m_page && editState() != m_savedState;
}

void DesignView::save()
{
    QMutexLocker locker(m_mutex.get());
    if (!m_viewReady) {
        logger().debug(QStringLiteral("Not saving as view is still not ready for use"));
        return;
    }
    // Only edits made in the view reach the page: the page as it was shown
    // would come back spelt otherwise (ids, places measured again), and
    // its file would change for nothing.
    if (!m_page || editState() == m_savedState) {
        logger().debug(QStringLiteral("Nothing edited in the view: the page keeps what it has"));
        return;
    }
    if (!readyToSave()) {
        logger().info(QStringLiteral("The page script is not ready yet: the edits stay unsaved"));
        return;
    }
    savePage();
    m_page->setBookModified();
    m_savedState = editState();
}

bool DesignView::readyToSave()
{
    return true;
}

void DesignView::saveAndRefresh()
{
    save();
    reload();
}

QWebFrame* DesignView::designFrame(QWebView* view)
{
    if (!view)
        return nullptr;
    QWebFrame* mainFrame = view->page()->mainFrame();
    const QList<QWebFrame*> children = mainFrame->childFrames();
    return children.isEmpty() ? mainFrame : children.first();
}

bool DesignView::isReloadInProgress()
{
    return reloadInProgress;
}

QString DesignView::bookFolderOf(Pellix::Page* page)
{
    return page && page->book() ? page->book()->bookFolder() : QString();
}

void DesignView::setOuterPage(QWebView* view, const QString& outerHtml, const QUrl& baseUrl,
                              const std::function<void(QWebFrame*)>& fill)
{
    disconnect(m_pendingFill);
    QWebFrame* mainFrame = view->page()->mainFrame();
    view->setHtml(outerHtml, baseUrl);
    if (!mainFrame->childFrames().isEmpty()) {
        fill(mainFrame->childFrames().first());
        return;
    }
    // Still parsing: its load cannot have ended yet, so the end is not missed.
    logger().debug(QStringLiteral("The outer page is still loading; the page follows once it has"));
    m_pendingFill = connect(mainFrame, &QWebFrame::loadFinished, this, [this, mainFrame, fill](bool ok) {
        disconnect(m_pendingFill);
        // Another page took its place.
        if (!ok)
            return;
        if (mainFrame->childFrames().isEmpty()) {
            logger().error(QStringLiteral("The outer page has no frame for the page"));
            return;
        }
        fill(mainFrame->childFrames().first());
    });
}

void DesignView::dropWebView(QWebView* view)
{
    disconnect(m_pendingFill);
    if (!view)
        return;
    view->disconnect(this);
    QWebPage* page = view->page();
    page->disconnect(this);
    QList<QWebFrame*> frames{page->mainFrame()};
    while (!frames.isEmpty()) {
        QWebFrame* frame = frames.takeLast();
        frame->disconnect(this);
        frames << frame->childFrames();
    }
    delete view;
}

QString DesignView::getEmbedFrameHtml(const QUrl& pageUrl) const
{
    if (!m_page || !m_page->book())
        return QStringLiteral("NULL");
    const BookMetadata metadata = m_page->book()->metadata();
    const QString width = QString::number(metadata.resolutionWidth());
    const QString height = QString::number(metadata.resolutionHeight());
    const QString slice = QString::number(pageBorderSlice);
    QMap<QString, QString> placeholders;
    placeholders.insert(QStringLiteral("%%zt4-new-device-width%%"), width);
    placeholders.insert(QStringLiteral("%%zt4-new-device-height%%"), height);
    placeholders.insert(
        QStringLiteral("%%zt4-webkit-border-image%%"),
        QStringLiteral("url('qrc:/html/html/page-border.png') %1 %2 %3 %4").arg(slice, slice, slice, slice));
    // Encoded, then escaped for the attribute: a folder named with '"', '&'
    // or '#' still names the page.
    placeholders.insert(QStringLiteral("%%zt4-frame-path%%"), pageUrl.path(QUrl::FullyEncoded).toHtmlEscaped());
    placeholders.insert(QStringLiteral("%%zt4-frame-width%%"), width);
    placeholders.insert(QStringLiteral("%%zt4-frame-height%%"), height);
    placeholders.insert(QStringLiteral("%%zt4-top-margin%%"), QStringLiteral("0"));
    placeholders.insert(QStringLiteral("%%zt4-left-margin%%"), QStringLiteral("0"));
    return replacePlaceholders(QFileUtils::readHtmlFile(QStringLiteral(":/html/html/embed-design-frame.html")),
                               placeholders);
}

void DesignView::showCSSEditingDialog()
{
    if (!m_page)
        return;
    logger().info(QStringLiteral("Opening CSS editing dialog..."));
    QStringList styleSheetPaths = getStyleSheetPaths();
    styleSheetPaths.removeDuplicates();
    save();
    reload();
    const QString* pageLevelCss = m_page->pageLevelCss();
    const QString css = pageLevelCss ? *pageLevelCss : QString();
    // The dialog and the reloaded view read the style sheet files afresh.
    QWebSettings::clearMemoryCaches();
    const QString bookFolder = m_page->book() ? m_page->book()->bookFolder() : QString();
    auto* dialog = new CSSEditingDialog(styleSheetPaths, css, QFileInfo(m_page->filePath()).absolutePath(), bookFolder);
    const QPointer<Pellix::Page> page(m_page);
    connect(dialog, &CSSEditingDialog::pageSpecificCSSModified, this,
            [this, page](const QString& edited) { takeEditedCss(page, edited); });
    connect(dialog, &QDialog::finished, this, &DesignView::cssEditingDialogClosed);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    UserDialogs::instance()->showDialog(dialog);
    dialog->raise();
}

void DesignView::takeEditedCss(Pellix::Page* page, const QString& css)
{
    if (!page)
        return;
    if (page == m_page && isViewReady()) {
        emit pageSpecificCSSModified(css);
        return;
    }
    // The reloaded page's script is not there yet to take it, and the
    // accept-time save writes nothing from a page still loading: the page
    // takes it, and is shown again from there.
    logger().info(QStringLiteral("The page is still loading: the edited page CSS goes to the page itself"));
    page->setPageLevelCss(css);
    page->setBookModified();
}

void DesignView::cssEditingDialogClosed(int result)
{
    if (result != QDialog::Accepted)
        return;
    save();
    reload();
}
