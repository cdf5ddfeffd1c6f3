#pragma once

#include <QNetworkReply>

namespace Pellix {
namespace Utils {

// The reply to a request that is refused: it fails from the event loop as the
// network access manager's own reply to a request of nothing does (the same
// error, text and signals), without that reply's machinery. A page read while
// a long book is listed has two of its requests refused.
class VLQFailedNetworkReply : public QNetworkReply
{
    Q_OBJECT

public:
    explicit VLQFailedNetworkReply(QObject* parent);
    ~VLQFailedNetworkReply() override;

    void abort() override;

protected:
    qint64 readData(char* buffer, qint64 maxSize) override;

private slots:
    void fail();

private:
    void end(NetworkError code, const QString& text);
};

} // namespace Utils
} // namespace Pellix
