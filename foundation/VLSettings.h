#pragma once

#include <QHash>
#include <QMutex>
#include <QSettings>
#include <QString>
#include <QStringList>

// The process-wide typed front on the application's INI settings: developer
// settings with their lock, remembered folders, recent books, the metrics
// switch and the device mode. Safe to call from any thread; writes are synced.
class VLSettings
{
public:
    enum Attribute
    {
        WebInspector = 0,
        LogLevel = 2,
        RecentBooks = 3,
        LastOpenDir = 4,
        ResourcesDir = 5,
        LibraryPath = 6,
        ReportMetrics = 7
    };

    static VLSettings* instance();

    bool isAttributeUnlocked(Attribute attribute);

    QString path(Attribute attribute);
    void setPath(Attribute attribute, const QString& path);

    QStringList recentBooks();
    void addRecentBook(const QString& path);

    bool reportMetrics();
    void setReportMetrics(bool report);

    QString deviceMode();
    void setDeviceMode(const QString& mode);
    QString deviceModeForBookType(int bookType);
    void deviceDimensions(int bookType, bool landscape, int* width, int* height);

    // Settings keys of the developer-settings lock. The salt (27 lower-case
    // letters) and one digest per developer setting (32 lower-case hex
    // digits) are deployment configuration; without them both stay locked.
    static const QString lockSaltKey;
    static const QString lockDigestKeyPrefix;

private:
    VLSettings();
    QString deviceModeLocked();

    QMutex m_mutex;
    QSettings m_settings;
    QHash<int, QString> m_keys;
    QHash<int, QString> m_digests;
    QString m_lockSalt;
};
