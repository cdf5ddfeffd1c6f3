#pragma once

#include <QDir>
#include <QNetworkAccessManager>
#include <QString>

// The network access manager behind the hidden view of a page copy: every
// local file inside the page's folder that the page loads is copied to the
// same place below the target folder. Anything else is refused, so the copy
// never reaches outside the page's folder.
class HtmlDependenciesTracker : public QNetworkAccessManager
{
    Q_OBJECT

public:
    HtmlDependenciesTracker(const QString& sourcePagePath, const QDir& targetDir);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    QString m_sourcePagePath;
    QDir m_targetDir;
};
