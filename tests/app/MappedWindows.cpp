#include "MappedWindows.h"

#include "SignalWait.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QSocketNotifier>

#include <X11/Xlib.h>

namespace {

// An xdotool query of one window; empty when the window is gone.
QString query(const QString& command, const QString& window)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), {command, window});
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        tool.kill();
        tool.waitForFinished(5000);
        return QString();
    }
    return QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
}

} // namespace

MappedWindows::MappedWindows() = default;

MappedWindows::~MappedWindows()
{
    delete m_notifier;
    if (m_display)
        XCloseDisplay(m_display);
}

bool MappedWindows::start()
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        return false;
    XSelectInput(m_display, DefaultRootWindow(m_display), SubstructureNotifyMask);
    // The server has taken the selection once this returns.
    XSync(m_display, False);
    m_notifier = new QSocketNotifier(ConnectionNumber(m_display), QSocketNotifier::Read);
    connect(m_notifier, &QSocketNotifier::activated, this, &MappedWindows::read);
    return true;
}

void MappedWindows::read()
{
    // Xlib may already hold events the socket no longer announces.
    while (m_display && XPending(m_display) > 0) {
        XEvent event;
        XNextEvent(m_display, &event);
        if (event.type == MapNotify && !event.xmap.override_redirect)
            m_mapped << QString::number(event.xmap.window);
    }
}

QString MappedWindows::next(qint64 pid, const QString& title, int timeoutMs)
{
    if (!m_display)
        return QString();
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        read();
        while (!m_mapped.isEmpty()) {
            const QString window = m_mapped.takeFirst();
            if (query(QStringLiteral("getwindowpid"), window) == QString::number(pid)
                && query(QStringLiteral("getwindowname"), window) == title)
                return window;
        }
        SignalWait wait;
        wait.on(m_notifier, &QSocketNotifier::activated);
        if (!wait.until(
                [this] {
                    read();
                    return !m_mapped.isEmpty();
                },
                int(qMax<qint64>(deadline.remainingTime(), 0))))
            return QString();
    }
}

void MappedWindows::forget()
{
    read();
    m_mapped.clear();
}
