#pragma once

#include <QList>
#include <QMutex>
#include <QThread>

#include <functional>
#include <memory>

namespace Pellix {

class ImageElement;
class ScalingHandle;

// The one background queue that scales page images, oldest first. The
// user-interface thread appends, the worker takes from the front; the thread
// runs while there is work and ends when the queue is empty.
//
// The queue holds the elements' handles, not the elements: a page or book
// that goes away while its images wait leaves the worker nothing to touch but
// the handle, and the queued image files are still written (a saved page
// refers to them). Destroying the instance (with its parent, at quit) lets
// the worker finish the queue and joins it.
class ScaleImageThread : public QThread
{
    Q_OBJECT

public:
    // The one instance; the first call makes it a child of parent (of the
    // application object when parent is null). User-interface thread only.
    static ScaleImageThread* instance(QObject* parent);
    ~ScaleImageThread() override;

    // Appends the element's pending request and starts the worker when it is
    // not running.
    void enqueue(ImageElement* element);

    // The worker has queued or running work.
    static bool isBusy();
    // The worker is scaling this element's image right now.
    static bool isScaling(const ImageElement* element);
    // "Please wait. An image is still being processed.", unless the user
    // turned the note off.
    static void warnStillProcessing();

    // Tests only: runs on the worker after it found the queue empty and gave
    // up, just before its thread ends.
    static void setWorkerEndHook(std::function<void()> hook);
    // Tests only: runs on the worker when it has taken a job (the image is in
    // progress, the next source is being read ahead), just before it scales.
    static void setJobStartHook(std::function<void()> hook);

protected:
    void run() override;

private:
    struct Entry
    {
        std::shared_ptr<ScalingHandle> handle;
        quint64 generation = 0;
    };

    explicit ScaleImageThread(QObject* parent);

    mutable QMutex m_mutex;
    QList<Entry> m_queue;
    std::shared_ptr<ScalingHandle> m_current;
    // Set by enqueue when it starts the worker, cleared by the worker (under
    // the mutex) when it finds the queue empty, so no append can slip in
    // between the worker's last look and its end.
    bool m_active = false;
};

} // namespace Pellix
