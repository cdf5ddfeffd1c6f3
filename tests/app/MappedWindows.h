#pragma once

#include <QImage>
#include <QObject>
#include <QStringList>

class QSocketNotifier;
struct _XDisplay;

// Top-level windows as the X display maps them, learnt from the root
// window's own notices: a test waits for a program's window to appear
// without looking again and again. Menus (override-redirect) are left out.
class MappedWindows : public QObject
{
public:
    MappedWindows();
    ~MappedWindows() override;

    // Listens from its return on; false without a display.
    bool start();

    // The next window mapped by the process with the title, as a decimal X
    // id; empty when none came within the bound. Windows gone by the time
    // they are looked at (a short progress note) are passed over.
    QString next(qint64 pid, const QString& title, int timeoutMs);

    // Windows mapped so far are of no more interest.
    void forget();

    // Waits until the window is taken off the display (unmapped or gone);
    // false when it was still there after the bound.
    bool gone(const QString& window, int timeoutMs);

    // What the window shows on the display now, as the server holds it (a
    // null image when the window is gone).
    QImage image(const QString& window) const;

private:
    void read();

    _XDisplay* m_display = nullptr;
    QSocketNotifier* m_notifier = nullptr;
    QStringList m_mapped;
    QStringList m_unmapped;
};
