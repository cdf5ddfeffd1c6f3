/*
 * Keeps one image's scaling job consistent between the thread that asks for it and the worker that
 * runs it. request() hands out a generation number, begin() starts the job only under that number,
 * and finish() uses it to tell whether the outcome is still current. Job data sits behind m_mutex
 * and the owner pointer behind m_ownerMutex. A job that settles is announced through ScalingEvents
 * once m_mutex is released.
 */
#include "ScalingHandle.h"

#include "ScalingEvents.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {

bool isSettled(Pellix::ImageScalingState state)
{
    return state == Pellix::ImageScalingState::Done || state == Pellix::ImageScalingState::Failed;
}

} // namespace

namespace Pellix {

bool ScalingRequest::operator==(const ScalingRequest& other) const
{
    return sourcePath == other.sourcePath && clip == other.clip && targetPath == other.targetPath
           && maxFileSize == other.maxFileSize && box == other.box;
}

ScalingHandle::ScalingHandle(ImageElement* owner)
    : m_owner(owner)
{}

// A new handle is already Pending but has generation 0, so the first request still gets 1.
// Repeating it while Pending returns 1 again; a different one returns 2, and begin(1) then fails.
quint64 ScalingHandle::request(const ScalingRequest& request)
{
    QMutexLocker locker(&m_mutex);
    // The same request again keeps its place in the queue; anything else,
    // or a request after the last one was taken, is a new job.
    if (m_state != ImageScalingState::Pending || !(m_request == request) || m_generation == 0)
        ++m_generation;
    m_request = request;
    m_state = ImageScalingState::Pending;
    return m_generation;
}

ScalingRequest ScalingHandle::lastRequest() const
{
    QMutexLocker locker(&m_mutex);
    return m_request;
}

quint64 ScalingHandle::generation() const
{
    QMutexLocker locker(&m_mutex);
    return m_generation;
}

ImageScalingState ScalingHandle::state() const
{
    QMutexLocker locker(&m_mutex);
    return m_state;
}

void ScalingHandle::setState(ImageScalingState state)
{
    {
        // The lock ends with this block: m_mutex is not recursive, so code run by the notification
        // could otherwise not call back into the handle.
        QMutexLocker locker(&m_mutex);
        m_state = state;
    }
    if (isSettled(state))
        ScalingEvents::instance()->notifySettled();
}

QSize ScalingHandle::imageSize() const
{
    QMutexLocker locker(&m_mutex);
    return m_imageSize;
}

void ScalingHandle::setImageSize(const QSize& size)
{
    QMutexLocker locker(&m_mutex);
    m_imageSize = size;
}

QSize ScalingHandle::scaledSize() const
{
    QMutexLocker locker(&m_mutex);
    return m_scaledSize;
}

void ScalingHandle::setScaledSize(const QSize& size)
{
    QMutexLocker locker(&m_mutex);
    m_scaledSize = size;
}

qint64 ScalingHandle::fileSize() const
{
    QMutexLocker locker(&m_mutex);
    return m_fileSize;
}

void ScalingHandle::setFileSize(qint64 size)
{
    QMutexLocker locker(&m_mutex);
    m_fileSize = size;
}

void ScalingHandle::supersede()
{
    {
        QMutexLocker locker(&m_mutex);
        // A new handle starts out Pending, so without this test it would settle as Done.
        if (m_generation == 0)
            return;
        // This alone cuts off a running job: the state stays InProgress until its finish() arrives
        // with the old number.
        ++m_generation;
        // The queued job was for the image the element no longer shows.
        if (m_state != ImageScalingState::Pending)
            return;
        m_state = ImageScalingState::Done;
    }
    ScalingEvents::instance()->notifySettled();
}

void ScalingHandle::detach()
{
    QMutexLocker locker(&m_ownerMutex);
    m_owner = nullptr;
}

bool ScalingHandle::isDetached() const
{
    QMutexLocker locker(const_cast<QRecursiveMutex*>(&m_ownerMutex));
    return m_owner == nullptr;
}

bool ScalingHandle::begin(quint64 generation, ScalingRequest* request)
{
    QMutexLocker locker(&m_mutex);
    // Test and change share one lock, so two workers cannot both take the job.
    if (generation != m_generation || m_state != ImageScalingState::Pending)
        return false;
    m_state = ImageScalingState::InProgress;
    *request = m_request;
    return true;
}

void ScalingHandle::finish(quint64 generation, ImageScalingState state, const QSize& imageSize, qint64 fileSize,
                           const QSize& scaledSize)
{
    {
        QMutexLocker locker(&m_mutex);
        if (generation != m_generation) {
            // If generation 1 runs while request() makes it 2 and Pending, finish(1) leaves here
            // and the new job stays takeable. After supersede() the state is still InProgress and
            // gets settled.
            if (m_state != ImageScalingState::InProgress)
                return;
            m_state = state;
        } else {
            m_state = state;
            if (state == ImageScalingState::Done) {
                m_imageSize = imageSize;
                m_fileSize = fileSize;
                m_scaledSize = scaledSize;
            }
        }
    }
    if (isSettled(state))
        ScalingEvents::instance()->notifySettled();
}

void ScalingHandle::post(std::function<void(ImageElement*)> fn)
{
    QCoreApplication* app = QCoreApplication::instance();
    // Only a shortcut: the owner may still go before the call runs, so the lambda tests it again
    // under the lock.
    if (!app || isDetached())
        return;
    // Keeps the handle and its mutex alive until the queued call has run; the handle must
    // therefore be owned by a shared_ptr.
    std::shared_ptr<ScalingHandle> self = shared_from_this();
    QMetaObject::invokeMethod(
        app,
        [self, fn] {
            QMutexLocker locker(&self->m_ownerMutex);
            if (self->m_owner)
                fn(self->m_owner);
        },
        Qt::QueuedConnection);
}

} // namespace Pellix
