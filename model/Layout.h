#pragma once

#include "ImageScalingState.h"

#include <QObject>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>
#include <QWebElement>

#include <atomic>
#include <memory>
#include <vector>

class QThread;
class VLLogger;

namespace Pellix {

class Element;
class ImageElement;
class Page;

namespace Utils {
class VLQWebView;
}

// The abstract page layout: each kind generates and parses its page XHTML.
// The base holds the page's image elements (two for a double-page spread)
// with index-based access, takes new images into the book, decides whether
// they must be scaled, and reads the page's own style sheet back out of a page
// document. An index outside the elements throws std::out_of_range.
class Layout : public QObject
{
    Q_OBJECT

public:
    // A layout bound to no page, without elements.
    explicit Layout(QObject* parent = nullptr);
    // One image element for the page's book, two for a double-page spread.
    Layout(Page* page, QObject* parent);
    ~Layout() override;

    // The layout and its image elements, which are not its children, go to
    // the thread together. Called on the thread they live on.
    void moveToThreadWithElements(QThread* thread);

    // Parses the page file once; the base only marks the layout loaded.
    virtual void ensureLoaded();
    virtual void updateThumbnail(const QString& imagePath, const QRect& clip, int index) = 0;

    Page* page() const { return m_page; }
    int elementCount() const { return int(m_elements.size()); }
    ImageElement* imageElement(int index) const;

    QString imagePath(int index) const;
    QString filePath(int index) const;
    void setFilePath(const QString& path, int index);
    QSize imageSize(int index) const;
    void setImageSize(const QSize& size, int index);
    qint64 fileSize(int index) const;
    void setFileSize(qint64 size, int index);
    QSize scaledSize(int index) const;
    void setScaledSize(const QSize& size, int index);
    ImageScalingState scalingState(int index) const;
    void setScalingState(ImageScalingState state, int index);
    bool isScaling(int index) const;
    bool isScalingPending(int index) const;
    // No image, or its scaling is done or failed.
    bool isImageProcessingDone(int index) const;
    void requestImageScaling(const QString& path, const QRect& clip, int index);
    // Scales the element's image again as last requested (from its own
    // image when it never was).
    void rescaleImage(int index);

    qint64 totalFileSize() const;
    bool hasNoImages() const;
    QString createdStyleHref() const { return m_createdStyleHref; }
    void setCreatedStyleHref(const QString& href) { m_createdStyleHref = href; }
    bool isLoaded() const { return m_loaded; }
    // Set by the panel detection on its own thread too.
    bool isImageChanged() const { return m_imageChanged; }
    void setImageChanged(bool changed) { m_imageChanged = changed; }
    // The page thumbnail; null until the kind made one. The one that reading
    // the page asked for is made by the first call.
    const QPixmap* thumbnail();

    // Takes an image into the page's image folder for the element: copied
    // as it is when it meets the size rules, else queued for scaling into a
    // new file.
    void setImage(const QString& imagePath, const QString& namePrefix, const QRect& clip, int index);
    bool needsScaling(int width, int height, const QRect& clip, bool isPpm) const;
    // Takes the page's own style-sheet link out of a parsed page document;
    // the page gets the sheet's CSS and the book the paths of its sheets. A
    // document that is only read and then dropped keeps its links
    // (removeLinks false): taking them out would make the web engine restyle
    // and lay out the whole page once more before the next one loads.
    void readCreatedStyleSheet(QWebElement document, bool removeLinks = true);
    // The same for the page, logging under its own name.
    static void readCreatedStyleSheet(Page* page, QWebElement document, const VLLogger& logger,
                                      bool removeLinks = true);

signals:
    void imageCorrupted(const QString& path);
    void emitConsoleMessage(const QString& message);
    void emitConsoleDebugMessage(const QString& message);

protected:
    // Longest side of a page thumbnail, in pixels.
    static const int thumbnailSide = 200;

    void setLoaded(bool loaded) { m_loaded = loaded; }
    // Asks for the thumbnail of the page's own images (updateThumbnail with
    // an empty path, no clip, image 0), made once thumbnail() is called:
    // the pages of a long book are all read when it opens, but few of their
    // thumbnails are ever shown together.
    void requestThumbnail() { m_thumbnailRequested = true; }
    // Also answers a request not served yet.
    void setThumbnail(const QPixmap& thumbnail);
    // Makes the thumbnail from an image read at most thumbnailSide large,
    // cut to clip when it is not null; failures go to the console.
    void setThumbnailFromImage(QImage image, const QRect& clip);
    // The thumbnail of imagePath, or of the element's own image when that
    // is empty; nothing when neither is a file.
    void setThumbnailFromFile(const QString& imagePath, const QRect& clip, int index);
    // The image read to fit the box; an image read so before is not read
    // again while its file stays as it was. Null when it does not read.
    static QImage readImageFitting(const QString& path, const QSize& box);
    // Makes the off-screen view one where the page's markup is only read
    // and changed: none of its scripts runs, and it loads files of the
    // page's book only.
    void makeReadingView(Utils::VLQWebView* view) const;

private:
    QObject* threadParent() const;
    QString copyIntoBook(const QString& imagePath, const QString& folder);
    QString reserveScaledName(const QString& folder, const QString& baseName, const QString& suffix);

    std::unique_ptr<QPixmap> m_thumbnail;
    bool m_thumbnailRequested = false;
    Page* m_page = nullptr;
    std::vector<Element*> m_elements;
    QString m_createdStyleHref;
    bool m_loaded = false;
    std::atomic<bool> m_imageChanged{false};
};

} // namespace Pellix
