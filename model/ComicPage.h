#pragma once

#include "Page.h"
#include "PaneDetectionParams.h"

#include <QList>
#include <QMutex>
#include <QRectF>
#include <QWaitCondition>

class QTemporaryFile;

namespace Pellix {

class ComicPageLayout;

// The page of a comic book: a picture with the panel regions that the last
// panel detection found on it, the number of magnification panels its page
// file holds, and its own panel detection settings. Its layout writes and
// reads the page XHTML. User-interface thread only, but for detectRegions,
// which runs on the panel detection thread.
class ComicPage : public Page
{
    Q_OBJECT

public:
    // A new page of the book: starts modified, its images go into imageDir.
    ComicPage(const QString& imageDir, const QString& filePath, const QString& title, BookContext* book);
    // A page listed in an opened book.
    ComicPage(const QString& filePath, const QString& title, BookContext* book);
    // Waits for a detection that holds the page (holdForDetection).
    ~ComicPage() override;

    QString toHtml() override;
    QString designViewHtml() override;
    QString editedHtml() override;
    void setEditedHtml(const QString& html) override;
    QString* pageLevelCss() override;
    void setPageLevelCss(QString css) override;
    void parse() override;
    QString displayName() override;

    ComicPageLayout* comicLayout() const;

    // panelCount is -1 until the page file was parsed.
    bool hasPanels() const { return m_panelCount > 0; }
    int panelCount() const { return m_panelCount; }
    void setPanelCount(int count) { m_panelCount = count; }

    Comic::PaneDetectionParams paneDetectionParams() const;
    void setPaneDetectionParams(const Comic::PaneDetectionParams& params);

    // x, y, width and height in percent of the page image, in reading order
    // after a detection.
    QList<QRectF> regions() const;
    bool regionsSorted() const;

    // What a panel detection works from, taken on the user-interface thread
    // when the detection is set up: the user may change the page meanwhile.
    struct DetectionInput
    {
        QString imagePath;
        Comic::PaneDetectionParams params;
    };
    DetectionInput detectionInput() const;

    // Runs panel detection on the page image and replaces the regions; the
    // next load of the page generates it from them. Messages go to the log.
    // The first form takes its input at once (user-interface thread); the
    // second runs on any thread from input taken earlier.
    void detectRegions();
    void detectRegions(const DetectionInput& input);

    // Whoever runs detectRegions on another thread holds the page from
    // before that thread starts (on the user-interface thread) until the
    // detection is over (on any thread). The page is not destroyed while it
    // is held: its destructor waits.
    void holdForDetection();
    void releaseFromDetection();

    // Turns a page document shown in a web view into the design view's
    // document: editor scripts, book style links, page style, editing style.
    void prepareDesignView(QWebElement document);

    // Region geometry of the generated page, in percent of the page.
    QString regionStyle(const QRectF& region) const;
    // Appends the magnified frame's style and the magnified image's style.
    void magnifiedTargetStyles(const QRectF& region, QString* targetStyle, QString* imageStyle) const;
    // The percentage of the middle of the pixel nearest to it on a side of
    // size pixels.
    static double snapPercent(double percent, int size);

private:
    void init(const QString& filePath, const QString& title);
    void addEditingStyle(QWebElement head);
    // The page image as a private temporary copy for the detector; the image
    // file itself when the copy fails.
    QString detectionWorkingFile(const QString& imagePath, QTemporaryFile* copy);

    int m_panelCount = -1;

    // Guards what the detection thread writes and reads.
    mutable QMutex m_mutex;
    QList<QRectF> m_regions;
    bool m_regionsSorted = false;
    Comic::PaneDetectionParams m_paneDetectionParams;

    QMutex m_holdMutex;
    QWaitCondition m_released;
    int m_holds = 0;
};

} // namespace Pellix
