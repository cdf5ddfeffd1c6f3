/*
 * Runs an event loop against a single-shot timer whose timeout sets a flag and quits.
 */
#include "BoundedEventLoop.h"

BoundedEventLoop::BoundedEventLoop(QObject* parent)
    : QEventLoop(parent)
{
    m_timeout.setSingleShot(true);
    connect(&m_timeout, &QTimer::timeout, this, [this] {
        m_timedOut = true;
        quit();
    });
}

bool BoundedEventLoop::execFor(int timeoutMs)
{
    // Without this, an earlier timeout would be reported again.
    m_timedOut = false;
    m_timeout.start(timeoutMs);
    exec();
    m_timeout.stop();
    return m_timedOut;
}
