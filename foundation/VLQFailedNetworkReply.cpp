#include "VLQFailedNetworkReply.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

namespace Pellix {
namespace Utils {

namespace {

// Qt's own words for the failure, in Qt's own translations: they are not
// ours to translate.
const char* const replyContext = "QNetworkReply";
const char* const protocolUnknown = "Protocol \"%1\" is unknown";
const char* const replyImplContext = "QNetworkReplyImpl";
const char* const cancelled = "Operation canceled";

} // namespace

VLQFailedNetworkReply::VLQFailedNetworkReply(QObject* parent)
    : QNetworkReply(parent)
{
    setOperation(QNetworkAccessManager::GetOperation);
    setRequest(QNetworkRequest(QUrl()));
    open(QIODevice::ReadOnly);
    // After the caller has connected, as every reply.
    QMetaObject::invokeMethod(this, &VLQFailedNetworkReply::fail, Qt::QueuedConnection);
}

VLQFailedNetworkReply::~VLQFailedNetworkReply() = default;

void VLQFailedNetworkReply::abort()
{
    // Cancelled at once, as Qt's reply is; unlike Qt's, it then does not
    // finish a second time.
    if (isFinished())
        return;
    close();
    end(OperationCanceledError, QCoreApplication::translate(replyImplContext, cancelled));
}

qint64 VLQFailedNetworkReply::readData(char* buffer, qint64 maxSize)
{
    Q_UNUSED(buffer)
    Q_UNUSED(maxSize)
    return -1;
}

void VLQFailedNetworkReply::fail()
{
    if (!isFinished())
        end(ProtocolUnknownError, QCoreApplication::translate(replyContext, protocolUnknown).arg(QString()));
}

void VLQFailedNetworkReply::end(NetworkError code, const QString& text)
{
    setError(code, text);
    emit errorOccurred(code);
    emit downloadProgress(0, 0);
    setFinished(true);
    emit finished();
}

} // namespace Utils
} // namespace Pellix
