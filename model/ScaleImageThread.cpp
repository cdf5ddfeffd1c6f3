#include "ScaleImageThread.h"

#include "DontShowAgainDialog.h"
#include "ImageElement.h"
#include "ScalingHandle.h"

#include <QCoreApplication>

namespace {

Pellix::ScaleImageThread* theInstance = nullptr;
QMutex hookMutex;
std::function<void()> workerEndHook;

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
{
}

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
        m_queue.append(Entry{handle, handle->generation()});
        if (!m_active) {
            m_active = true;
            startWorker = true;
        }
    }
    if (startWorker) {
        // A worker that has just given up may not have returned yet.
        wait();
        start(QThread::InheritPriority);
    }
}

void ScaleImageThread::run()
{
    for (;;) {
        Entry entry;
        {
            QMutexLocker locker(&m_mutex);
            m_current.reset();
            if (m_queue.isEmpty()) {
                m_active = false;
                locker.unlock();
                QMutexLocker hookLocker(&hookMutex);
                const std::function<void()> hook = workerEndHook;
                hookLocker.unlock();
                if (hook)
                    hook();
                return;
            }
            entry = m_queue.takeFirst();
            m_current = entry.handle;
        }
        ScalingRequest request;
        if (entry.handle->begin(entry.generation, &request))
            ImageElement::scale(entry.handle, entry.generation, request);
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
    return theInstance->m_current && theInstance->m_current == element->handle();
}

void ScaleImageThread::setWorkerEndHook(std::function<void()> hook)
{
    QMutexLocker locker(&hookMutex);
    workerEndHook = std::move(hook);
}

void ScaleImageThread::warnStillProcessing()
{
    DontShowAgainDialog::showUnlessDismissed(
        dontShowKey, QStringLiteral("<br><p><b><center>%1<center></b></p>")
                         .arg(tr("Please wait. An image is still being processed.")));
}

} // namespace Pellix
