#pragma once

#include <QObject>
#include <QString>

#include <atomic>

class QProgressDialog;

// Relay between long-running code and a progress dialog: the work reports
// through the setters, the dialog's Cancel reaches the work through
// wasCanceled(). The work may run on another thread than the dialog.
class ProgressHandler : public QObject
{
    Q_OBJECT

public:
    explicit ProgressHandler(QObject* parent = nullptr);

    // Automatic connections, so reports from a worker thread reach the
    // dialog queued. A null dialog connects nothing.
    void connectToDialog(QProgressDialog* dialog);

    void setMinimum(int minimum);
    void setMaximum(int maximum);
    // An empty message leaves the dialog's label as it is.
    void setMessage(const QString& message);
    void setProgress(int value, const QString& message);

    // Safe to poll from any thread; once true it stays true.
    bool wasCanceled() const;

public slots:
    void cancel();

signals:
    void updateMinimumSignal(int minimum);
    void updateMaximumSignal(int maximum);
    void updateProgressSignal(int value);
    void updateMessageSignal(const QString& message);
    void canceled();

private:
    std::atomic<bool> m_canceled{false};
};
