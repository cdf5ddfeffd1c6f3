#pragma once

#include "Element.h"
#include "ImageScalingState.h"
#include "ScalingHandle.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace Pellix {

class BookContext;

// A page image: where it lives in the book, how large it and its file are,
// the size the page shows it at, and how far its background scaling has come.
// Lives on the user-interface thread; what the scaling worker writes (state
// and sizes) sits behind its ScalingHandle, so it can be read at any time.
class ImageElement : public Element
{
    Q_OBJECT

public:
    using MessageSink = std::function<void(const QString&)>;

    // Which rule decides the final size of a scaled image.
    enum class FitRule
    {
        Keep,
        Small,
        SizeLimits
    };

    explicit ImageElement(BookContext* book);
    ~ImageElement() override;

    BookContext* book() const { return m_book; }

    QString imagePath() const { return m_imagePath; }
    // Also sets whether the element carries an image.
    void setImagePath(const QString& path);
    // The file and the part of it the latest scaling request reads.
    QString scalingSourcePath() const;
    QRect clip() const;

    QSize imageSize() const { return m_handle->imageSize(); }
    void setImageSize(const QSize& size) { m_handle->setImageSize(size); }
    QSize scaledSize() const { return m_handle->scaledSize(); }
    void setScaledSize(const QSize& size) { m_handle->setScaledSize(size); }
    qint64 fileSize() const { return m_handle->fileSize(); }
    void setFileSize(qint64 size) { m_handle->setFileSize(size); }
    ImageScalingState state() const { return m_handle->state(); }
    void setState(ImageScalingState state) { m_handle->setState(state); }

    bool isScaling() const { return state() == ImageScalingState::InProgress; }
    bool isScalingPending() const { return state() == ImageScalingState::Pending; }
    bool isProcessed() const;
    // A scaling was ever requested for the element. A pending element
    // without one waits for nothing: no job will settle it.
    bool hasScalingRequest() const;
    // Takes the element's queued job out of the worker's hands and scales it
    // on the calling thread, from the request captured when it was made.
    // False when no job of the element is pending (the worker may have
    // taken it). Safe from any thread.
    bool scalePendingNow();
    // Returns once the element has no image or its scaling is done or
    // failed. Runs a local event loop on the calling thread, woken whenever
    // a scaling settles; never call it for a pending element without a
    // request. Returns early when the element is destroyed meanwhile.
    void waitUntilProcessed();

    // 4 MiB for kids' books (bookType 1) or with HD images, else 800 KiB.
    static qint64 maxFileSize(int bookType, bool hdImages);

    // Queues the scaling of sourcePath (clipped) into imagePath; the worker
    // is a child of threadParent when this call creates it.
    void requestScaling(const QString& sourcePath, const QRect& clip, QObject* threadParent);

    // The scaling task of one queued job; runs on the worker thread and only
    // touches the handle. decoded is the source when it was read already.
    static void scale(const std::shared_ptr<ScalingHandle>& handle, quint64 generation, const ScalingRequest& request,
                      const QImage& decoded = QImage());
    // Writes the image (converted to the path's format) as imagePath, scaled
    // down or up first when the size rules want it. out is the final image.
    // False, with a message, when nothing usable could be written.
    static bool fitImage(const QImage& image, qint64 maxFileSize, const QString& imagePath, QImage* out,
                         const MessageSink& message = MessageSink());
    static FitRule fitRule(const QSize& size, qint64 fileSize, qint64 maxFileSize);
    // The box that the size-limit rule scales an image into.
    static QSize sizeLimitTarget(const QSize& size, qint64 fileSize, qint64 maxFileSize);
    static QImage applySizeLimits(const QImage& image, qint64 fileSize, qint64 maxFileSize);

    std::shared_ptr<ScalingHandle> handle() const { return m_handle; }

private:
    void lowerBookCounters();
    void raiseBookCounters();

    BookContext* m_book;
    QString m_imagePath;
    std::shared_ptr<ScalingHandle> m_handle;
    // Scaling starts reported to the book without their end (user-interface
    // thread only); given back when the element goes first.
    int m_countersLowered = 0;
};

} // namespace Pellix

// The size an image of w x h is shown at in a box of boxWidth x boxHeight:
// as it is when it fits, else reduced to the box keeping its aspect ratio.
QSize fitSize(int width, int height, int boxWidth, int boxHeight);
