/*
 * Follows windows through the X server's events and reads their pictures from the screen. After
 * start(), the notifier on the display's connection triggers read(), which sorts events into
 * mapped and unmapped window ids. next() uses up the mapped ids and asks xdotool for each one's
 * process and title, while gone() looks through the unmapped ones. Both lists grow until forget()
 * clears them, and without a display the queries return empty or false at once.
 */
#include "MappedWindows.h"

#include "SignalWait.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QRect>
#include <QSocketNotifier>

#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

// An xdotool query of one window; empty when the window is gone.
QString query(const QString& command, const QString& window)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), {command, window});
    if (!tool.waitForFinished(60000) || tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        // Ends a tool that ran out of time, and the second wait lets the process finish before its
        // QProcess is destroyed.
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
    // The notifier watches the display's socket, so it has to go before the connection closes.
    delete m_notifier;
    if (m_display)
        XCloseDisplay(m_display);
}

bool MappedWindows::start()
{
    m_display = XOpenDisplay(nullptr);
    if (!m_display)
        return false;
    // Reports the mapping, unmapping and destruction of the root window's direct children, the
    // only windows seen here.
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
        // A destroyed window is noted in the same list as an unmapped one, so an id can appear
        // there twice.
        if (event.type == MapNotify && !event.xmap.override_redirect)
            m_mapped << QString::number(event.xmap.window);
        else if (event.type == UnmapNotify)
            m_unmapped << QString::number(event.xunmap.window);
        else if (event.type == DestroyNotify)
            m_unmapped << QString::number(event.xdestroywindow.window);
    }
}

QString MappedWindows::next(qint64 pid, const QString& title, int timeoutMs)
{
    if (!m_display)
        return QString();
    // One deadline covers the whole call: windows that don't match use up the time without
    // restarting it.
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        read();
        while (!m_mapped.isEmpty()) {
            // An id is removed before it is tested, so a window that doesn't match is not offered
            // to a later call. A window already gone gives an empty answer, which equals no pid.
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
    // Events still waiting are read first, or windows mapped before this call would turn up
    // afterwards.
    read();
    m_mapped.clear();
    m_unmapped.clear();
}

bool MappedWindows::gone(const QString& window, int timeoutMs)
{
    if (!m_display)
        return false;
    SignalWait wait;
    wait.on(m_notifier, &QSocketNotifier::activated);
    // A window unmapped since the last forget() counts even if that happened before this call, and
    // still counts if it was mapped again.
    return wait.until(
        [this, &window] {
            read();
            return m_unmapped.contains(window);
        },
        timeoutMs);
}

QImage MappedWindows::image(const QString& window) const
{
    if (!m_display)
        return QImage();
    const Window id = Window(window.toULong());
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(m_display, id, &attributes) || attributes.map_state != IsViewable)
        return QImage();
    // Read from the screen: a window reaching past its edges cannot be read
    // itself. Parts off the screen stay black.
    const Window root = DefaultRootWindow(m_display);
    int x = 0;
    int y = 0;
    Window child = 0;
    // Gives the window's top left corner in root coordinates, which may be negative.
    XTranslateCoordinates(m_display, id, root, 0, 0, &x, &y, &child);
    const QRect onWindow(x, y, attributes.width, attributes.height);
    const QRect shown = onWindow.intersected(QRect(0, 0, DisplayWidth(m_display, DefaultScreen(m_display)),
                                                   DisplayHeight(m_display, DefaultScreen(m_display))));
    QImage image(attributes.width, attributes.height, QImage::Format_RGB32);
    image.fill(Qt::black);
    if (shown.isEmpty())
        return image;
    // Taken from the root, so anything lying over the window is in the picture too.
    XImage* shot = XGetImage(m_display, root, shown.x(), shown.y(), unsigned(shown.width()), unsigned(shown.height()),
                             AllPlanes, ZPixmap);
    if (!shot)
        return QImage();
    for (int row = 0; row < shown.height(); ++row) {
        // Shifts screen positions back to the window's own. With the window at x = -20, shown.x()
        // is 0 and the first column read lands in image column 20.
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(shown.y() - y + row));
        for (int column = 0; column < shown.width(); ++column) {
            const unsigned long pixel = XGetPixel(shot, column, row);
            // The shifts suit a display with red in bits 16 to 23, green in 8 to 15 and blue in 0
            // to 7: 0x336699 gives 0x33, 0x66 and 0x99.
            line[shown.x() - x + column] = qRgb(int((pixel & shot->red_mask) >> 16),
                                                int((pixel & shot->green_mask) >> 8), int(pixel & shot->blue_mask));
        }
    }
    // The XImage belongs to the caller and its pixels are freed with it.
    XDestroyImage(shot);
    return image;
}
