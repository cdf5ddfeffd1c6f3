#pragma once

#include <QString>
#include <QStringList>

// The interface language: the INI setting "ui/locale", overridden by the
// installer's "Language" value, always one of the supported codes.
class LocalizationUtils
{
public:
    static const QString localeKey;
    static const QString installerRegistryPath;
    static const QString installerLanguageValue;
    static const QStringList supportedLanguages;
    static const QString defaultLanguage;

    static QString language();
    // The stored language as language() reads it, without choosing and
    // storing a fallback: "" when neither place holds a supported code.
    static QString storedLanguage();
    static void setLanguage(const QString& code);
    static QString installedLanguage();
};
