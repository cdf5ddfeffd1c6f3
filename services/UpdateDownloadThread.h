#pragma once

#include <QString>
#include <QThread>

class QFile;
class QFileInfo;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QTimer;

namespace Pellix {
namespace Update {

class UpdateInfo;

// Downloads the installer of one offer in the background, resuming what an
// earlier attempt or run left, checks it against the offer's MD5 and gives it
// its final name. Only one instance of the program downloads at a time.
class UpdateDownloadThread : public QThread
{
    Q_OBJECT
public:
    // No installer is larger: a body that passes this is not taken.
    static constexpr qint64 defaultMaxBytes = qint64(1) << 30;

    // Takes ownership of the offer.
    explicit UpdateDownloadThread(UpdateInfo* info, int idleTimeoutMs = 60000, int restartDelayMs = 90000,
                                  qint64 maxBytes = defaultMaxBytes);
    ~UpdateDownloadThread() override;

    bool isSameUpdate(int major, int minor, const QString& hash) const;

    // The private per-user folder that installers are downloaded into, made
    // and kept owner-only; empty when it cannot be made.
    static QString downloadFolder();
    static bool isInDownloadFolder(const QString& path);

signals:
    void completed(Pellix::Update::UpdateInfo* info);

public slots:
    void accessTimeout();
    void resumeDownload();
    void savePartial();
    void finished();
    void verifyResume();
    void finalizeDownload();
    void stopThread();
    void downloadFile(bool append);
    void downloadFile();

protected:
    void run() override;

private:
    enum class Body
    {
        Unchecked,
        Accepted,
        Discarded,
        WrongRange,
        WriteFailed,
        TooLong
    };

    bool prepareTarget();
    void initRequest();
    void startRequest();
    void scheduleRestart();
    void startFromBeginning();
    void applyFinalName();

    void setRange(quint64 from, qint64 to = -1);
    bool checkBody();
    void disposeReply();
    void endRun();

    const int m_idleTimeoutMs;
    const int m_restartDelayMs;
    const qint64 m_maxBytes;
    // What the offer was when it was handed over; read by other threads.
    const int m_major;
    const int m_minor;
    const QString m_hash;

    QTimer* m_idleTimer = nullptr;
    QNetworkAccessManager* m_manager = nullptr;
    QNetworkRequest* m_request = nullptr;
    QNetworkReply* m_reply = nullptr;
    UpdateInfo* m_info = nullptr;
    QFileInfo* m_targetInfo = nullptr;
    QFile* m_targetFile = nullptr;
    bool m_running = true;
    bool m_verifying = false;

    quint64 m_rangeStart = 0;
    Body m_body = Body::Unchecked;
    // The file was fetched from byte 0 by this thread, so a bad checksum is
    // the server's file, not a bad resume.
    bool m_startedFromZero = false;
    bool m_holdsLock = false;
};

} // namespace Update
} // namespace Pellix
