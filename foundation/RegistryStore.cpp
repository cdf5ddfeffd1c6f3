/*
 * Each read or write takes one process-wide lock, opens the INI file through a short-lived
 * QSettings and joins key path and name into one slash-separated key, so threads of the program
 * take turns on the store.
 */
#include "RegistryStore.h"

#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QStandardPaths>

namespace {

QMutex& storeMutex()
{
    // Built on first use. It is not recursive, so code that holds it must not call another locking
    // method.
    static QMutex mutex;
    return mutex;
}

// Backslashes are the registry's separators; the INI format takes "/" as its
// group separator, so the key path maps to nested groups.
QString settingsKey(const QString& keyPath, const QString& name)
{
    QString path = keyPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Strips trailing separators, so that "A\B\" and "A\B" with the name n both give A/B/n.
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path + QLatin1Char('/') + name;
}

} // namespace

QString RegistryStore::filePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Corvex/TZRA-registry.ini");
}

QVariant RegistryStore::value(const QString& keyPath, const QString& name, const QVariant& defaultValue)
{
    // Declared before the QSettings, so the lock is released after that object is destroyed.
    QMutexLocker lock(&storeMutex());
    QSettings store(filePath(), QSettings::IniFormat);
    return store.value(settingsKey(keyPath, name), defaultValue);
}

bool RegistryStore::contains(const QString& keyPath, const QString& name)
{
    QMutexLocker lock(&storeMutex());
    QSettings store(filePath(), QSettings::IniFormat);
    return store.contains(settingsKey(keyPath, name));
}

void RegistryStore::setValue(const QString& keyPath, const QString& name, const QVariant& value)
{
    QMutexLocker lock(&storeMutex());
    QDir().mkpath(QFileInfo(filePath()).absolutePath());
    QSettings store(filePath(), QSettings::IniFormat);
    store.setValue(settingsKey(keyPath, name), value);
    store.sync();
}
