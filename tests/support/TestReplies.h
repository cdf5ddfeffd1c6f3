#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

// Requests through a network access manager, as a web page makes them, and
// what the replies serve.
namespace TestReplies {

// "GET", "HEAD" or "POST" (with a small body).
QNetworkReply* send(QNetworkAccessManager& manager, const QString& operation, const QUrl& url);

// True when the reply finished, before this call or within the time.
bool waitFinished(QNetworkReply* reply, int timeoutMs = 30000);

// The family the font bytes register under in the application's font
// database (registered and removed again); empty when they are no font.
QString fontFamily(const QByteArray& font);

} // namespace TestReplies
