#pragma once

#include "VLNetworkAccessManager.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QString>

// The network access manager of the font manager's hidden view: serves like
// any web view in mode AnyLocal and tells which local font files and style
// sheets a page asks for. Fonts are served under a new family name, so a
// page never borrows an installed font of the same name.
class FontResourceTracker : public Pellix::Utils::VLNetworkAccessManager
{
    Q_OBJECT

public:
    explicit FontResourceTracker(QObject* parent = nullptr);

signals:
    void fontRequested(QString localFile);
    void cssFileRequested(QString localFile);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

private:
    struct RenamedFont
    {
        QDateTime modified;
        qint64 size = -1;
        QByteArray bytes;
    };
    QNetworkReply* createFontReply(Operation op, const QNetworkRequest& request, const QFileInfo& file);

    QHash<QString, RenamedFont> m_renamedFonts;
};
