#pragma once

#include "FixedLayoutBook.h"
#include "Page.h"
#include "ScaleImageThread.h"
#include "ScalingEvents.h"
#include "SignalWait.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QSemaphore>
#include <QTimer>

#include <atomic>
#include <functional>
#include <memory>

// Runs events until the condition holds, re-checking it whenever an image
// scaling settles or the scaling worker ends; false once timeoutMs passed.
// Nothing polls: the wait sleeps until one of those tells something changed.
inline bool waitForScaling(const std::function<bool()>& done, int timeoutMs = 60000)
{
    QEventLoop loop;
    // Connected before the first look, so no change can slip in between.
    QObject::connect(Pellix::ScalingEvents::instance(), &Pellix::ScalingEvents::settled, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QObject::connect(Pellix::ScaleImageThread::instance(nullptr), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QTimer bound;
    bound.setSingleShot(true);
    QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
    const QDeadlineTimer deadline(timeoutMs);
    bound.start(timeoutMs);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        loop.exec();
    }
    // Messages the worker posted about the images reach them.
    QCoreApplication::processEvents();
    return true;
}

// The scaling worker has no queued or running work.
inline bool waitForScalingIdle(int timeoutMs = 60000)
{
    return waitForScaling([] { return !Pellix::ScaleImageThread::isBusy(); }, timeoutMs);
}

// Every page's image of the book is scaled and the book counts no scaling as
// running. The book counts only the scalings that have started, so the pages
// are asked too; its counters signal from the thread that changes them.
inline bool waitForImages(Pellix::FixedLayoutBook* book, int timeoutMs = 60000)
{
    SignalWait wait;
    wait.on(Pellix::ScalingEvents::instance(), &Pellix::ScalingEvents::settled)
        .on(Pellix::ScaleImageThread::instance(nullptr), &QThread::finished)
        .on(book, &Pellix::FixedLayoutBook::valuesChanged);
    const bool done = wait.until(
        [book] {
            for (int i = 0; i < book->pageCount(); ++i) {
                if (!book->page(i)->isImageProcessingDone())
                    return false;
            }
            return book->isImageProcessingIdle();
        },
        timeoutMs);
    // Messages the worker posted about the images reach them.
    QCoreApplication::processEvents();
    return done;
}

// Holds the scaling worker at the start of each job (the image in progress,
// the next source being read ahead) until the test lets it go on, so that a
// test acts while an image is being scaled whatever the machine's speed. The
// bound of a hold only keeps a failing test from hanging.
class ScalingGate
{
public:
    ScalingGate()
        : m_state(std::make_shared<State>())
    {
        const std::shared_ptr<State> state = m_state;
        Pellix::ScaleImageThread::setJobStartHook([state] {
            if (!state->closed)
                return;
            state->held.release();
            state->proceed.tryAcquire(1, 60000);
        });
    }
    ~ScalingGate() { open(); }
    ScalingGate(const ScalingGate&) = delete;
    ScalingGate& operator=(const ScalingGate&) = delete;

    // The worker is held at a job; false when it did not get there in time.
    bool waitUntilHeld(int timeoutMs = 60000) { return m_state->held.tryAcquire(1, timeoutMs); }
    // Lets the held job go on; the next one is held again.
    void release() { m_state->proceed.release(); }
    // Holds nothing any more.
    void open()
    {
        m_state->closed = false;
        Pellix::ScaleImageThread::setJobStartHook(nullptr);
        m_state->proceed.release(1000);
    }

private:
    struct State
    {
        std::atomic<bool> closed{true};
        QSemaphore held;
        QSemaphore proceed;
    };
    std::shared_ptr<State> m_state;
};
