/*
 * Chooses the interface language and keeps it in two places, the settings and a registry value.
 * language() takes the stored code if it is supported; otherwise it takes the installer's code or
 * the default and writes that back through setLanguage().
 */
#include "LocalizationUtils.h"

#include "ClassLogger.h"
#include "RegistryStore.h"

#include <QSettings>

namespace {

VL_CLASS_LOGGER(log, "LocalizationUtils")

} // namespace

const QString LocalizationUtils::localeKey = QStringLiteral("ui/locale");
const QString LocalizationUtils::installerRegistryPath = QStringLiteral(
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\TZRA");
const QString LocalizationUtils::installerLanguageValue = QStringLiteral("Language");
const QStringList LocalizationUtils::supportedLanguages = {
    QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("es"), QStringLiteral("fr"), QStringLiteral("it"),
    QStringLiteral("zh"), QStringLiteral("ja"), QStringLiteral("pt"), QStringLiteral("ru"), QStringLiteral("nl")};
const QString LocalizationUtils::defaultLanguage = QStringLiteral("en");

QString LocalizationUtils::language()
{
    QString code = storedLanguage();
    if (!code.isEmpty())
        return code;
    code = installedLanguage();
    setLanguage(code);
    return code;
}

QString LocalizationUtils::storedLanguage()
{
    QString code = QSettings().value(localeKey, QString()).toString();
    // The settings value is handed on as the default of the registry look-up: with "de" in the
    // settings, a registry "fr" gives "fr", and no registry value gives "de".
    code = RegistryStore::value(installerRegistryPath, installerLanguageValue, code).toString();
    return supportedLanguages.contains(code) ? code : QString();
}

QString LocalizationUtils::installedLanguage()
{
    const QString code =
        RegistryStore::value(installerRegistryPath, installerLanguageValue, defaultLanguage).toString();
    if (supportedLanguages.contains(code)) {
        log().info(QStringLiteral("Using %1").arg(code));
        return code;
    }
    log().warn(QStringLiteral("Falling back to default locale"));
    return defaultLanguage;
}

void LocalizationUtils::setLanguage(const QString& code)
{
    QSettings settings;
    settings.setValue(localeKey, code);
    settings.sync();
    // Both places are written, because storedLanguage() prefers the registry and an old value
    // there would hide the new setting.
    RegistryStore::setValue(installerRegistryPath, installerLanguageValue, code);
}
