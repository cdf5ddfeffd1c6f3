#pragma once

#include <QString>
#include <QVariant>

// Per-user stand-in for the values the program keeps in the Windows registry
// (the installer's language, the previewer's install location). Keys are the
// registry key paths ("HKEY_CURRENT_USER\Software\...\TZRA") and value names;
// they live in an INI file in the per-user config folder.
class RegistryStore
{
public:
    static QVariant value(const QString& keyPath, const QString& name, const QVariant& defaultValue = QVariant());
    static void setValue(const QString& keyPath, const QString& name, const QVariant& value);
    static bool contains(const QString& keyPath, const QString& name);

    // The INI file behind the store.
    static QString filePath();
};
