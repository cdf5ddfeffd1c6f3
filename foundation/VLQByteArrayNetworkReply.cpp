/*
 * Serves a byte array as a network reply that is complete from the start. The constructor fills in
 * the request's details and queues both signals, so that data is announced before the end. Reads
 * then move m_offset through m_data until nothing is left.
 */
#include "VLQByteArrayNetworkReply.h"

#include <QTimer>

#include <cstring>

namespace Pellix {
namespace Utils {

VLQByteArrayNetworkReply::VLQByteArrayNetworkReply(QNetworkAccessManager::Operation operation,
                                                   const QNetworkRequest& request, const QByteArray& data,
                                                   QObject* parent, const QByteArray& contentType)
    : QNetworkReply(parent)
    , m_data(data)
{
    setOperation(operation);
    setRequest(request);
    setUrl(request.url());
    // Unbuffered keeps the base device from reading ahead, so m_offset alone tells what the caller
    // has had.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    setHeader(QNetworkRequest::ContentLengthHeader, QVariant(int(m_data.size())));
    if (!contentType.isEmpty())
        setHeader(QNetworkRequest::ContentTypeHeader, QVariant(contentType));
    QTimer::singleShot(0, this, &QNetworkReply::readyRead);
    QTimer::singleShot(0, this, &VLQByteArrayNetworkReply::complete);
}

VLQByteArrayNetworkReply::~VLQByteArrayNetworkReply() = default;

bool VLQByteArrayNetworkReply::isSequential() const
{
    return true;
}

qint64 VLQByteArrayNetworkReply::bytesAvailable() const
{
    return m_data.size() - m_offset;
}

void VLQByteArrayNetworkReply::abort() {}

qint64 VLQByteArrayNetworkReply::readData(char* buffer, qint64 maxSize)
{
    const qint64 available = bytesAvailable();
    // Ten bytes read six at a time give 6, then 4, then -1 for the end; an empty array gives -1 at
    // once.
    if (available <= 0)
        return -1;
    const qint64 n = qMin(maxSize, available);
    // A read of nothing may come with no buffer at all.
    if (n > 0)
        std::memcpy(buffer, m_data.constData() + m_offset, size_t(n));
    m_offset += n;
    return n;
}

void VLQByteArrayNetworkReply::complete()
{
    setFinished(true);
    emit finished();
}

} // namespace Utils
} // namespace Pellix
