#include "VLQFailedNetworkReply.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>

namespace Pellix {
namespace Utils {

namespace {

// Qt's own words for the failure, in Qt's own translations: they are not
// ours to translate.
const char* const qtContext = "QNetworkReply";
const char* const protocolUnknown = "Protocol \"%1\" is unknown";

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

void VLQFailedNetworkReply::abort() {}

qint64 VLQFailedNetworkReply::readData(char* buffer, qint64 maxSize)
{
    Q_UNUSED(buffer)
    Q_UNUSED(maxSize)
    return -1;
}

void VLQFailedNetworkReply::fail()
{
    setError(ProtocolUnknownError, QCoreApplication::translate(qtContext, protocolUnknown).arg(QString()));
    emit errorOccurred(ProtocolUnknownError);
    emit downloadProgress(0, 0);
    setFinished(true);
    emit finished();
}

} // namespace Utils
} // namespace Pellix
