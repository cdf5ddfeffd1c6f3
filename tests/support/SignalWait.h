#pragma once

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <functional>

// Waits for a state that signals announce, without polling: the condition is
// looked at again each time one of the watched signals is emitted (from any
// thread), with events processed meanwhile. The bound only keeps a failing
// test from hanging; give a generous one.
//
//   SignalWait wait;
//   wait.on(thread, &Worker::finished);
//   QVERIFY(wait.until([&] { return results.size() == 3; }));
class SignalWait : public QObject
{
public:
    // Watch the signal; connected at once, so nothing emitted from now on is missed.
    template<typename Sender, typename Signal> SignalWait& on(const Sender* sender, Signal signal)
    {
        QObject::connect(
            sender, signal, this, [this] { m_loop.quit(); }, Qt::QueuedConnection);
        return *this;
    }

    // True once done() holds; false when timeoutMs passed first.
    bool until(const std::function<bool()>& done, int timeoutMs = 30000)
    {
        const QDeadlineTimer deadline(timeoutMs);
        QTimer bound;
        bound.setSingleShot(true);
        QObject::connect(&bound, &QTimer::timeout, &m_loop, &QEventLoop::quit);
        bound.start(timeoutMs);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            m_loop.exec();
        }
        return true;
    }

private:
    QEventLoop m_loop;
};
