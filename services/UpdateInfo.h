#pragma once

#include <QByteArray>
#include <QMap>
#include <QMutex>
#include <QObject>
#include <QString>

namespace Pellix {
namespace Update {

// One offered update: read from the update description, or saved in the
// settings while it is downloaded and once it is complete.
class UpdateInfo : public QObject
{
    Q_OBJECT
public:
    // The running program's own version; an offer nothing filled in carries it.
    static constexpr int programMajor = 1;
    static constexpr int programMinor = 3;

    UpdateInfo();
    explicit UpdateInfo(const QString& description);
    UpdateInfo(int major, int minor, const QString& url, const QString& hash, const QMap<QString, QString>& notes);

    void parseXML(const QString& description);
    void saveUpdateInfo();
    void restoreUpdateInfo();
    void clearUpdateInfo();

    // The description's bytes as text, in the encoding the document declares
    // (byte-order mark, then the XML declaration, else UTF-8).
    static QString decodeDescription(const QByteArray& bytes);

    int major = programMajor;
    int minor = programMinor;
    // 0 when nothing set it: no requirement.
    int minOSVersionRequired = 0;
    QString url;
    QString hash;
    QMap<QString, QString> notes;
    QString savelocation;
    quint64 savedbytes = 0;
    bool forget = false;
    bool completed = false;

private:
    QMutex m_mutex;
};

} // namespace Update
} // namespace Pellix
