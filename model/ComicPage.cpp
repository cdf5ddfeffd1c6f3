/*
 * Holds one comic picture and turns detected panels into geometry for its page document. The
 * layout object created in init does the reading and writing of the XHTML, and the page forwards
 * to it. Detection takes a snapshot of image path and settings, runs the detector on a temporary
 * copy, stores the regions as sorted percentages and then tells the layout that the image changed.
 * One mutex guards the regions and settings shared with the detection thread; a second one guards
 * the hold count that keeps the page alive until detection is over. The style methods at the end
 * convert regions to CSS text, including the magnified frames.
 */
#include "ComicPage.h"

#include "BookContext.h"
#include "ClassLogger.h"
#include "ComicPageLayout.h"
#include "PageHtmlUtils.h"
#include "PanelDetector.h"
#include "PanelReadingOrder.h"
#include "QFileUtils.h"
#include "ScriptRequires.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>
#include <QThread>
#include <QUrl>

#include <cmath>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.ComicBook.ComicPage")

const QString editorScript = QStringLiteral(":/js/js/comic-edit.js");
const QString editingStyleClass = QStringLiteral("data-app-crvx-vl-editing-style");
// The largest zoom of a panel. Panels wider or taller than about 66.7 percent of the page get
// less, because their frame would otherwise exceed it.
const double magnification = 1.5;

QString percent(double value)
{
    // As a text stream writes reals by default: %g with 6 significant digits.
    return QString::number(value, 'g', 6);
}

// Halves go towards positive infinity: -2.5 becomes -2, where std::round would give -3.
double roundHalfUp(double value)
{
    return std::floor(value + 0.5);
}

// Checks both the thread the object belongs to and the thread that is calling. Without an
// application object there is nothing to compare with, and the answer is true.
bool onMainThread(const QObject* object)
{
    const QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return true;
    return object->thread() == app->thread() && QThread::currentThread() == app->thread();
}

} // namespace

namespace Pellix {

ComicPage::ComicPage(const QString& imageDir, const QString& filePath, const QString& title, BookContext* book)
    : Page(filePath, book)
{
    init(filePath, title);
    setImageDir(imageDir);
    m_modified = true;
    parse();
}

ComicPage::ComicPage(const QString& filePath, const QString& title, BookContext* book)
    : Page(filePath, book)
{
    init(filePath, title);
    parse();
}

ComicPage::~ComicPage()
{
    // A detection thread still working on the page reads its layout.
    QMutexLocker locker(&m_holdMutex);
    // The wait gives up the mutex so that releaseFromDetection can take it. The loop checks the
    // count again because a wait may also return without a wake-up.
    while (m_holds > 0)
        m_released.wait(&m_holdMutex);
}

void ComicPage::init(const QString& filePath, const QString& title)
{
    m_title = title;
    m_layout = new ComicPageLayout(this, nullptr);
    connectLayoutSignals();
    QSize canvas;
    if (BookContext* context = book()) {
        const BookMetadata metadata = context->metadata();
        canvas = QSize(metadata.resolutionWidth(), metadata.resolutionHeight());
    }
    // Without a book the canvas is still the invalid default QSize. The page size is read back
    // from the layout below, so both agree on what the layout made of it.
    m_layout->setScaledSize(canvas, 0);
    m_layout->setFilePath(filePath, 0);
    setSize(m_layout->scaledSize(0));
}

ComicPageLayout* ComicPage::comicLayout() const
{
    // The unchecked cast relies on init having stored a ComicPageLayout in m_layout. Replacing it
    // with another layout type would break every forwarding method here.
    return static_cast<ComicPageLayout*>(m_layout);
}

QString ComicPage::toHtml()
{
    return comicLayout()->toHtml();
}

QString ComicPage::designViewHtml()
{
    return comicLayout()->designViewHtml();
}

QString ComicPage::editedHtml()
{
    return comicLayout()->editedHtml();
}

void ComicPage::setEditedHtml(const QString& html)
{
    comicLayout()->setEditedHtml(html);
}

QString* ComicPage::pageLevelCss()
{
    return m_pageLevelCss.get();
}

void ComicPage::setPageLevelCss(QString css)
{
    // Empty text does not clear the CSS: the earlier text stays in force.
    if (css.isEmpty()) {
        log().warn(QStringLiteral("New page level CSS is empty !!!"));
        return;
    }
    if (m_pageLevelCss) {
        log().info(QStringLiteral("Discarding earlier page level CSS"));
        // Pointers handed out earlier by pageLevelCss dangle from here on, so callers must fetch
        // the pointer again after a change.
        m_pageLevelCss.reset();
    }
    log().info(QStringLiteral("Setting new page level CSS"));
    m_pageLevelCss = std::make_unique<QString>(css);
}

void ComicPage::parse()
{
    // Off the main thread the page simply stays unloaded, so callers must check isLoaded
    // afterwards, as displayName does.
    if (!onMainThread(this)) {
        log().warn(QStringLiteral("Parsing page: Non UI Thread"));
        return;
    }
    if (!m_layout->isLoaded())
        m_layout->ensureLoaded();
}

// Loads the page if needed. The title wins, then the page file's name, then the image's name; a
// page that could not be loaded returns its title even when that is empty.
QString ComicPage::displayName()
{
    parse();
    if (!m_layout->isLoaded())
        return m_title;
    if (!m_title.isEmpty())
        return m_title;
    const QString file = filePath();
    if (!file.isEmpty())
        return QFileInfo(file).fileName();
    return QFileInfo(imagePath()).fileName();
}

Comic::PaneDetectionParams ComicPage::paneDetectionParams() const
{
    QMutexLocker locker(&m_mutex);
    return m_paneDetectionParams;
}

void ComicPage::setPaneDetectionParams(const Comic::PaneDetectionParams& params)
{
    QMutexLocker locker(&m_mutex);
    m_paneDetectionParams = params;
}

QList<QRectF> ComicPage::regions() const
{
    QMutexLocker locker(&m_mutex);
    return m_regions;
}

bool ComicPage::regionsSorted() const
{
    QMutexLocker locker(&m_mutex);
    return m_regionsSorted;
}

void ComicPage::holdForDetection()
{
    QMutexLocker locker(&m_holdMutex);
    ++m_holds;
}

void ComicPage::releaseFromDetection()
{
    QMutexLocker locker(&m_holdMutex);
    // A release without a matching hold is ignored, so the count cannot drop below zero and cancel
    // a later hold.
    if (m_holds > 0)
        --m_holds;
    if (m_holds == 0)
        m_released.wakeAll();
}

QString ComicPage::detectionWorkingFile(const QString& imagePath, QTemporaryFile* copy)
{
    bool copied = false;
    if (copy->open()) {
        QFile source;
        if (QFileUtils::openRegularFile(&source, imagePath)) {
            copied = true;
            while (copied && !source.atEnd()) {
                const QByteArray chunk = source.read(1 << 20);
                // An empty read before the end of the source counts as a failure, which also keeps
                // the loop from running forever on a read error. Chunks of 1 MiB (1 << 20 bytes)
                // keep large images out of memory.
                copied = !chunk.isEmpty() && copy->write(chunk) == chunk.size();
            }
        }
        // Buffered data may fail to reach the disk only now, so the flush decides the result too.
        // Closing leaves the file in place for the detector to open by name.
        copied = copied && copy->flush();
        copy->close();
    }
    const QString workingName = copy->fileName().isEmpty() ? copy->fileTemplate() : copy->fileName();
    if (copied) {
        log().info(QStringLiteral("copied %1 to %2").arg(imagePath, workingName));
        return copy->fileName();
    }
    log().warn(QStringLiteral("Failed to copy %1 to %2. Using original file name.").arg(imagePath, workingName));
    copy->remove();
    return imagePath;
}

ComicPage::DetectionInput ComicPage::detectionInput() const
{
    return DetectionInput{imagePath(), paneDetectionParams()};
}

void ComicPage::detectRegions()
{
    detectRegions(detectionInput());
}

void ComicPage::detectRegions(const DetectionInput& input)
{
    ComicPageLayout* layout = comicLayout();
    // Scaling must be finished first, because the size read next is the base of the percentages
    // computed below.
    layout->finishImageScaling(input.imagePath);

    const QSize size = layout->imageSize(0);
    if (size.width() < 1 || size.height() < 1) {
        log().error(QStringLiteral("Scaling failed to return scaled size for pane detection"));
        return;
    }
    const QString& image = input.imagePath;
    log().info(QStringLiteral("<font style=\"color:orange\">Beginning Region Detection %1 </font>").arg(image));
    const qint64 start = QDateTime::currentMSecsSinceEpoch();

    Comic::PanelDetector* detector = Comic::PanelDetector::instance();
    if (!detector) {
        log().error(QStringLiteral("No panel detector available for %1").arg(image));
        return;
    }
    const Comic::PaneDetectionParams& params = input.params;

    // A private copy with a name of its own: detections of several pages
    // and other users of the temporary folder cannot meet.
    QTemporaryFile copy(QDir::temp().filePath(QStringLiteral("zt3-tempFile-XXXXXX")));
    const QString working = detectionWorkingFile(image, &copy);
    // Margins are passed in the order right, left, top, bottom. A swap would still compile if they
    // share a type.
    const std::vector<DetectedRegion> found = detector->detectRegions(
        QFile::encodeName(working).toStdString(), params.rightMargin, params.leftMargin, params.topMargin,
        params.bottomMargin, params.backgroundColor.red(), params.backgroundColor.green(),
        params.backgroundColor.blue());
    // When the helper fell back to the image itself it has already removed its copy.
    if (working != image)
        copy.remove();

    QList<QRectF> regions;
    // As doubles these keep the fraction in the divisions. In an image 800 pixels wide, a region
    // at x 200 with width 400 becomes 25 and 50 percent.
    const double width = size.width();
    const double height = size.height();
    for (const DetectedRegion& region : found) {
        regions << QRectF(region.x / width * 100.0, region.y / height * 100.0, region.width / width * 100.0,
                          region.height / height * 100.0);
    }

    const double seconds = (QDateTime::currentMSecsSinceEpoch() - start) / 1000.0;
    log().info(QStringLiteral("%1 Found Regions in %2 %3 ( %4 sec) %5 %6")
                   .arg(QStringLiteral("<font style=\"color:green\">"), image, QStringLiteral("<b>"),
                        QString::number(seconds, 'g', 2), QStringLiteral("</b>"), QStringLiteral("</font>")));

    {
        // Sorting and storing happen under one lock, so readers see either the old list or the
        // complete new one.
        QMutexLocker locker(&m_mutex);
        m_regionsSorted = false;
        if (regions.size() > 1)
            sortPanelsInReadingOrder(regions);
        m_regions = regions;
        m_regionsSorted = true;
    }
    // Set after the regions are stored, so that a load reacting to the flag finds the new list.
    layout->setImageChanged(true);
}

void ComicPage::prepareDesignView(QWebElement document)
{
    log().info(QStringLiteral("Modifying HTML for design view"));
    // Only the editor's scripts run beside its bridges.
    removePageScripts(document);
    // Must follow the removal above, which would otherwise take the editor's scripts out as well.
    addHeadScript(document, ScriptRequires::resolveScripts(editorScript, QStringList()), QString());
    addBookStyleSheetLinks(document);
    readCreatedStyleSheet(document);
    QWebElement head = document.findFirst(QStringLiteral("head"));
    if (!head.isNull())
        addEditingStyle(head);
}

void ComicPage::addEditingStyle(QWebElement head)
{
    QWebElement style = appendToHead(head, QStringLiteral("<style> </style>"));
    if (style.isNull())
        return;
    style.setAttribute(QStringLiteral("class"), editingStyleClass);
    const QString pageFolder = QFileInfo(filePath()).absolutePath();
    const QString href = m_layout->createdStyleHref();
    // A relative href is resolved against the page's folder: "../css/p.css" seen from /b/html
    // gives /b/css/p.css. Without an href the folder itself is used.
    const QString sheet = href.isEmpty() ? pageFolder : QDir::cleanPath(QDir(pageFolder).absoluteFilePath(href));
    style.setAttribute(QStringLiteral("href"), QUrl::fromLocalFile(sheet).toString());
    const QString* css = m_pageLevelCss.get();
    // A style element's content is read as raw text: "<" and "&" arrive
    // unchanged, and so do line breaks (set as plain text they became <br>
    // elements and the sheet was lost). Only "</" could end it early; "<\/"
    // reads the same in CSS.
    if (css && !css->trimmed().isEmpty()) {
        QString text = *css;
        style.setInnerXml(text.replace(QStringLiteral("</"), QStringLiteral("<\\/")));
    }
}

double ComicPage::snapPercent(double percent, int size)
{
    // No pixel grid to snap to.
    if (size <= 0)
        return percent;
    // The half pixel lets a later truncation land on the intended pixel despite the rounding to
    // six digits. For size 800, 50 percent is pixel 400 and returns 50.0625; -10 percent is pixel
    // -80 and returns -10.0625.
    const double pixel = std::round(size * percent / 100.0);
    if (pixel >= 0)
        return (pixel + 0.5) * 100.0 / size;
    return (pixel - 0.5) * 100.0 / size;
}

// Because of the snapping a full-width region comes out slightly above 100: on a canvas of 800
// pixels it is 100.0625 percent.
QString ComicPage::regionStyle(const QRectF& region) const
{
    const QSize canvas = size();
    return QStringLiteral("width: ") + percent(snapPercent(region.width(), canvas.width())) + QStringLiteral("%; ")
           + QStringLiteral("height: ") + percent(snapPercent(region.height(), canvas.height())) + QStringLiteral("%; ")
           + QStringLiteral("left: ") + percent(snapPercent(region.x(), canvas.width())) + QStringLiteral("%; ")
           + QStringLiteral("top: ") + percent(snapPercent(region.y(), canvas.height())) + QStringLiteral("%; ");
}

void ComicPage::magnifiedTargetStyles(const QRectF& region, QString* targetStyle, QString* imageStyle) const
{
    const double x = region.x();
    const double y = region.y();
    const double w = region.width();
    const double h = region.height();
    const QSize canvas = size();
    const QSize scaled = m_layout->scaledSize(0);

    double m = magnification;
    double tw = w * m;
    double th = h * m;
    // Lowers the zoom until the frame fits. A region with x 10, y 10, w 80, h 20 would be 120
    // wide, so m becomes 1.25, tw 100 and th 25. A zero width never gets here, so the division is
    // defined.
    if (tw > 100) {
        m = 100 / w;
        tw = 100;
        th = h * m;
    }
    // The zoom can only shrink further here, so the width that was just fitted stays within 100.
    if (th > 100) {
        m = 100 / h;
        th = 100;
        tw = w * m;
    }
    const int magnifiedWidth = int(roundHalfUp(scaled.width() * m));
    const int magnifiedHeight = int(roundHalfUp(scaled.height() * m));

    // Half of the growth goes to each side, which keeps the frame centred on the region. In the
    // example tx is 10 - 80 * 0.25 / 2 = 0 and ty is 10 - 20 * 0.25 / 2 = 7.5.
    double tx = x - w * (m - 1) / 2;
    double ty = y - h * (m - 1) / 2;
    if (tx < 0)
        tx = 0;
    if (ty < 0)
        ty = 0;
    // Since tw and th are at most 100 by now, moving the frame back from the far edge cannot push
    // it below zero.
    if (tx + tw > 100)
        tx = 100 - tw;
    if (ty + th > 100)
        ty = 100 - th;

    const double left = snapPercent(tx, canvas.width());
    const double top = snapPercent(ty, canvas.height());
    const double frameWidth = snapPercent(tw, canvas.width());
    const double frameHeight = snapPercent(th, canvas.height());
    if (targetStyle) {
        *targetStyle += QStringLiteral("left: ") + percent(left) + QStringLiteral("%; ") + QStringLiteral("top: ")
                        + percent(top) + QStringLiteral("%; ") + QStringLiteral("width: ") + percent(frameWidth)
                        + QStringLiteral("%; ") + QStringLiteral("height: ") + percent(frameHeight)
                        + QStringLiteral("%; ");
    }

    // Moves the magnified image so that the region's corner meets the frame's corner. With a
    // scaled width of 800 and m 1.25 the image is 1000 pixels wide, and x 10 gives an offset of
    // -100.
    const double offsetX = -roundHalfUp(x * magnifiedWidth / 100);
    const double offsetY = -roundHalfUp(y * magnifiedHeight / 100);
    // Truncation drops the half pixel added by snapPercent: 800 * 100.0625 / 100 is 800.5 and
    // becomes 800.
    const int framePixelsX = int(std::trunc(scaled.width() * frameWidth / 100));
    const int framePixelsY = int(std::trunc(scaled.height() * frameHeight / 100));
    // A frame of less than a pixel has no inside to place the image in: it
    // stays at the frame's corner.
    const auto inside = [](double offset, int frame) {
        if (frame == 0)
            return 0.0;
        // Offsets are percentages of the frame, not of the page, and are moved half a pixel away
        // from zero like in snapPercent: -100 in a frame of 800 gives -12.5625.
        return offset < 0 ? (offset - 0.5) * 100 / frame : (offset + 0.5) * 100 / frame;
    };
    if (imageStyle) {
        *imageStyle += QStringLiteral("position: absolute; ") + QStringLiteral("left: ")
                       + percent(inside(offsetX, framePixelsX)) + QStringLiteral("%; ") + QStringLiteral("top: ")
                       + percent(inside(offsetY, framePixelsY)) + QStringLiteral("%; ") + QStringLiteral("width: ")
                       + QString::number(magnifiedWidth) + QStringLiteral("px; ") + QStringLiteral("height: ")
                       + QString::number(magnifiedHeight) + QStringLiteral("px; ");
    }
}

} // namespace Pellix
