#pragma once

#include "ImageScalingState.h"

#include <QMutex>
#include <QRect>
#include <QRecursiveMutex>
#include <QSize>
#include <QString>

#include <functional>
#include <memory>

namespace Pellix {

class ImageElement;

// One scaling job as the worker runs it, taken on the user-interface thread
// when the scaling is requested, so the worker never reads the book.
struct ScalingRequest
{
    QString sourcePath;
    QRect clip;
    QString targetPath;
    qint64 maxFileSize = 0;
    // The box the page shows the image in (the book's source resolution).
    QSize box;

    bool operator==(const ScalingRequest& other) const;
};

// The part of an image element that the scaling worker shares with the
// user-interface thread: the scaling state, the sizes the worker writes and
// the latest request, all behind one mutex. The queue holds handles, never
// elements: an element that goes away detaches its handle, and the worker
// then still finishes the image file but reports to nobody.
class ScalingHandle : public std::enable_shared_from_this<ScalingHandle>
{
public:
    explicit ScalingHandle(ImageElement* owner);
    ScalingHandle(const ScalingHandle&) = delete;
    ScalingHandle& operator=(const ScalingHandle&) = delete;

    // The element asks for (another) scaling: state Pending. A request that
    // differs from the one still pending supersedes the queued one.
    // Returns the generation the queue entry must carry.
    quint64 request(const ScalingRequest& request);
    ScalingRequest lastRequest() const;
    // The generation of the latest request.
    quint64 generation() const;

    ImageScalingState state() const;
    void setState(ImageScalingState state);
    QSize imageSize() const;
    void setImageSize(const QSize& size);
    QSize scaledSize() const;
    void setScaledSize(const QSize& size);
    qint64 fileSize() const;
    void setFileSize(qint64 size);

    // The element now shows another image: a queued job for the old one is
    // dropped (a pending state settles as Done) and what a running one
    // reports no longer reaches the element. Nothing for a handle that was
    // never asked to scale.
    void supersede();

    // The element is being destroyed: nothing reaches it any more.
    void detach();
    bool isDetached() const;

    // Worker: takes the job of that generation when it is still pending
    // (state InProgress) and gives its request; false when it was superseded,
    // marked done or otherwise settled meanwhile.
    bool begin(quint64 generation, ScalingRequest* request);
    // Worker: the job's outcome. When a newer request or image came in while
    // it ran, only a state still InProgress is settled and the sizes are
    // dropped, so a newer request stays pending. Sizes are kept only for Done.
    void finish(quint64 generation, ImageScalingState state, const QSize& imageSize = QSize(), qint64 fileSize = 0,
                const QSize& scaledSize = QSize());

    // Runs fn with the element on the user-interface thread, later, when the
    // element still exists then. Safe from any thread.
    void post(std::function<void(ImageElement*)> fn);

private:
    mutable QMutex m_mutex;
    ImageScalingState m_state = ImageScalingState::Pending;
    QSize m_imageSize{-1, -1};
    QSize m_scaledSize{-1, -1};
    qint64 m_fileSize = 0;
    ScalingRequest m_request;
    quint64 m_generation = 0;

    // Held while a posted call runs, so the element cannot be destroyed on
    // another thread meanwhile; recursive, as such a call may end in the
    // element's own destruction.
    QRecursiveMutex m_ownerMutex;
    ImageElement* m_owner;
};

} // namespace Pellix
