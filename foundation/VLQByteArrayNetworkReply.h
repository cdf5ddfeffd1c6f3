#pragma once

#include <QByteArray>
#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace Pellix {
namespace Utils {

// A finished reply that hands out bytes held in memory. readyRead() and
// finished() come from the event loop, after the caller has connected.
class VLQByteArrayNetworkReply : public QNetworkReply
{
    Q_OBJECT

public:
    // A content type, when given, spares the web engine guessing it from
    // the address.
    VLQByteArrayNetworkReply(QNetworkAccessManager::Operation operation, const QNetworkRequest& request,
                             const QByteArray& data, QObject* parent, const QByteArray& contentType = QByteArray());
    ~VLQByteArrayNetworkReply() override;

    bool isSequential() const override;
    qint64 bytesAvailable() const override;
    void abort() override;

protected:
    qint64 readData(char* buffer, qint64 maxSize) override;

private slots:
    void complete();

private:
    QByteArray m_data;
    qint64 m_offset = 0;
};

} // namespace Utils
} // namespace Pellix
