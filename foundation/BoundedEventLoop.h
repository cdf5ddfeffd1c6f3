#pragma once

#include <QEventLoop>
#include <QTimer>

// A local event loop that ends when quit or when its time is up. The timer
// stops with the wait, so waits run one after another (a page at a time
// through a long book) leave nothing pending behind them.
class BoundedEventLoop : public QEventLoop
{
    Q_OBJECT

public:
    explicit BoundedEventLoop(QObject* parent = nullptr);

    // Runs until quit() or until timeoutMs have passed; true when the time ran out.
    bool execFor(int timeoutMs);

private:
    QTimer m_timeout;
    bool m_timedOut = false;
};
