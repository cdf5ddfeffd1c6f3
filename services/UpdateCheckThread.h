#pragma once

#include <QThread>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QTimer;

namespace Pellix {
namespace Update {

class UpdateInfo;

// Fetches the update description once at start and then at every interval,
// and reports each description that arrives as an offer.
class UpdateCheckThread : public QThread
{
    Q_OBJECT
public:
    explicit UpdateCheckThread(int checkIntervalMs = 3600000, int requestTimeoutMs = 30000);
    ~UpdateCheckThread() override;

    // The configured description address; empty when none is configured or
    // the configured one is not allowed.
    static QUrl descriptionUrl();

signals:
    void updateFound(Pellix::Update::UpdateInfo* update);

public slots:
    void stopThread();
    void checkUpdate();
    void processReply();
    void accessTimeout();

protected:
    void run() override;

private:
    void initRequest();
    void releaseNetwork();

    const int m_checkIntervalMs;
    const int m_requestTimeoutMs;
    QTimer* m_hourlyTimer = nullptr;
    QTimer* m_timeoutTimer = nullptr;
    QNetworkAccessManager* m_manager = nullptr;
    QNetworkRequest* m_request = nullptr;
    QNetworkReply* m_reply = nullptr;
};

} // namespace Update
} // namespace Pellix
