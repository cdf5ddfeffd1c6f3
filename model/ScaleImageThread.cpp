/*
 * Runs image scaling jobs one after another on a worker thread that lives only while there is
 * work. enqueue stores a handle with its generation and starts the worker if none is active; run
 * takes entries from the front, lets the handle accept or refuse each, and passes accepted ones to
 * ImageElement::scale. While one image is scaled, the source of the next is decoded in parallel.
 * The queue, the current handle and the active flag share one mutex; the test hooks have their
 * own.
 */
#include "ScaleImageThread.h"

#include "DontShowAgainDialog.h"
#include "ImageElement.h"
#include "ImageUtils.h"
#include "ScalingHandle.h"

#include <QCoreApplication>

#include <future>

namespace {

Pellix::ScaleImageThread* theInstance = nullptr;
QMutex hookMutex;
std::function<void()> workerEndHook;
std::function<void()> jobStartHook;

// Returns a copy, so the hook runs without hookMutex held and can be replaced meanwhile.
std::function<void()> hookOf(const std::function<void()>& hook)
{
    QMutexLocker locker(&hookMutex);
    return hook;
}

const QString dontShowKey = QStringLiteral("dontshow.scaletask");

} // namespace

namespace Pellix {

ScaleImageThread* ScaleImageThread::instance(QObject* parent)
{
    if (!theInstance)
        theInstance = new ScaleImageThread(parent ? parent : QCoreApplication::instance());
    return theInstance;
}

ScaleImageThread::ScaleImageThread(QObject* parent)
    : QThread(parent)
{}

ScaleImageThread::~ScaleImageThread()
{
    if (theInstance == this)
        theInstance = nullptr;
    // The worker empties the queue before it ends; nothing can be appended
    // any more, as the instance is no longer reachable.
    wait();
}

void ScaleImageThread::enqueue(ImageElement* element)
{
    if (!element)
        return;
    const std::shared_ptr<ScalingHandle> handle = element->handle();
    bool startWorker = false;
    {
        QMutexLocker locker(&m_mutex);
        // The generation is recorded now, so that the worker can present it to begin and to scale
        // later.
        m_queue.append(Entry{handle, handle->generation()});
        if (!m_active) {
            m_active = true;
            startWorker = true;
        }
    }
    if (startWorker) {
        // A worker that has just given up may not have returned yet.
        wait();
        // start does nothing on a thread that is still running; without the wait, the entry could
        // stay queued with m_active set and no worker to take it.
        start(QThread::InheritPriority);
    }
}

void ScaleImageThread::run()
{
    // The next job's source is decoded on another thread while this one is
    // scaled and encoded: decoding is a large part of the work.
    struct Prefetch
    {
        std::shared_ptr<ScalingHandle> handle;
        quint64 generation = 0;
        QString sourcePath;
        std::future<QImage> image;
    };
    std::unique_ptr<Prefetch> prefetch;

    for (;;) {
        Entry entry;
        Entry next;
        {
            QMutexLocker locker(&m_mutex);
            m_current.reset();
            if (m_queue.isEmpty()) {
                m_active = false;
                // Released before the hook runs, since the mutex is not recursive and a hook
                // calling isBusy would otherwise deadlock.
                locker.unlock();
                const std::function<void()> hook = hookOf(workerEndHook);
                if (hook)
                    hook();
                return;
            }
            entry = m_queue.takeFirst();
            m_current = entry.handle;
            // Only a look ahead: the entry stays in the queue and is taken on a later turn.
            if (!m_queue.isEmpty())
                next = m_queue.first();
        }
        ScalingRequest request;
        // A refused job leaves the prefetch in place, as it may belong to the entry taken next.
        if (!entry.handle->begin(entry.generation, &request))
            continue;
        QImage decoded;
        // The image is used only if handle, generation and path all still match, because the
        // request may have changed since the read began. Otherwise decoded stays null.
        if (prefetch && prefetch->handle == entry.handle && prefetch->generation == entry.generation
            && prefetch->sourcePath == request.sourcePath) {
            // Waits here if the decoding has not finished.
            decoded = prefetch->image.get();
        }
        // Destroying a future made by std::async with an unfinished task blocks until that task
        // ends, so at most one read-ahead runs at a time.
        prefetch.reset();
        // Reads ahead only for a different handle whose request is still current and pending.
        if (next.handle && next.handle != entry.handle && next.handle->generation() == next.generation
            && next.handle->state() == ImageScalingState::Pending) {
            prefetch = std::make_unique<Prefetch>();
            prefetch->handle = next.handle;
            prefetch->generation = next.generation;
            prefetch->sourcePath = next.handle->lastRequest().sourcePath;
            const QString source = prefetch->sourcePath;
            // The path is captured by value, so the task does not depend on the Prefetch object.
            prefetch->image = std::async(std::launch::async, [source] { return ImageUtils::readImage(source); });
        }
        if (const std::function<void()> hook = hookOf(jobStartHook))
            hook();
        ImageElement::scale(entry.handle, entry.generation, request, decoded);
    }
}

bool ScaleImageThread::isBusy()
{
    if (!theInstance)
        return false;
    QMutexLocker locker(&theInstance->m_mutex);
    return theInstance->m_active;
}

bool ScaleImageThread::isScaling(const ImageElement* element)
{
    if (!theInstance || !element)
        return false;
    QMutexLocker locker(&theInstance->m_mutex);
    // m_current is cleared at the start of each turn; the null test keeps an idle worker from
    // matching.
    return theInstance->m_current && theInstance->m_current == element->handle();
}

void ScaleImageThread::setWorkerEndHook(std::function<void()> hook)
{
    QMutexLocker locker(&hookMutex);
    workerEndHook = std::move(hook);
}

void ScaleImageThread::setJobStartHook(std::function<void()> hook)
{
    QMutexLocker locker(&hookMutex);
    jobStartHook = std::move(hook);
}

void ScaleImageThread::warnStillProcessing()
{
    DontShowAgainDialog::showUnlessDismissed(dontShowKey,
                                             QStringLiteral("<br><p><b><center>%1<center></b></p>")
                                                 .arg(tr("Please wait. An image is still being processed.")));
}

} // namespace Pellix
