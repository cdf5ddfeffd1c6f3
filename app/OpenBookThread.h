#pragma once

#include <QAtomicInt>
#include <QString>
#include <QThread>

namespace Pellix {
class FixedLayoutBook;
}

// Opens a book off the user-interface thread: finds the OPF in what the user
// chose (an OPF, or an EPUB or compiled book extracted next to it), moves an
// extracted compiled book to the chosen destination and opens it through the
// book factory. The book and all it owns then live on the thread of the
// application object. Used once.
//
// Cancelling is honoured between the steps (finding, extracting, moving,
// opening); the run then ends without a book and without files of its own
// making left half done. It is never terminated.
class OpenBookThread : public QThread
{
    Q_OBJECT

public:
    OpenBookThread(const QString& inputPath, QObject* parent, const QString& destination);
    // Waits for the run; a book nobody took is deleted.
    ~OpenBookThread() override;

    // The opened book, or null; whoever takes it owns it.
    Pellix::FixedLayoutBook* book() const { return m_book; }
    // Forgets the book: the caller owns it now.
    Pellix::FixedLayoutBook* takeBook();

    bool isCancelled() const { return m_cancelled.loadAcquire() != 0; }

public slots:
    // Safe from any thread.
    void cancel();

signals:
    void emitConsoleMessage(const QString& msg);

protected:
    void run() override;

private slots:
    // The factory refused the book: the folder the extraction made goes.
    void cleanupExtractedFiles();

private:
    bool moveToDestination();
    // True when a cancel arrived: what the run made so far is removed.
    bool stopRequested();

    QString m_inputPath;
    QString m_opfPath;
    QString m_destination;
    Pellix::FixedLayoutBook* m_book = nullptr;
    // The folder the extraction made next to the input; the only one this
    // thread ever deletes.
    QString m_extractionFolder;
    QAtomicInt m_cancelled;
};
