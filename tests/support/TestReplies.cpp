/*
 * Sends requests through a given network manager, waits for the replies and finds the family name
 * of font bytes.
 */
#include "TestReplies.h"

#include <QFontDatabase>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>

namespace TestReplies {

QNetworkReply* send(QNetworkAccessManager& manager, const QString& operation, const QUrl& url)
{
    const QNetworkRequest request(url);
    if (operation == QLatin1String("POST"))
        return manager.post(request, QByteArray("posted"));
    if (operation == QLatin1String("HEAD"))
        return manager.head(request);
    // Any operation other than POST and HEAD is sent as GET.
    return manager.get(request);
}

bool waitFinished(QNetworkReply* reply, int timeoutMs)
{
    // A finished reply does not signal again, so waiting on it would use up the whole timeout.
    if (reply->isFinished())
        return true;
    QSignalSpy finished(reply, &QNetworkReply::finished);
    return finished.wait(timeoutMs) || reply->isFinished();
}

QString fontFamily(const QByteArray& font)
{
    const int id = QFontDatabase::addApplicationFontFromData(font);
    if (id < 0)
        return QString();
    // Read before the font is removed, while its id is still valid.
    const QString family = QFontDatabase::applicationFontFamilies(id).value(0);
    QFontDatabase::removeApplicationFont(id);
    return family;
}

} // namespace TestReplies
