/*
 * Resolves the previewer's program from the stored setting, with the uninstall entry's location as
 * the default, and launches it as a separate process. When the path is blank or names no file,
 * openPreviewer emits showErrorDialog and logs the same text instead. The preferences dialog uses
 * the same settings key and default, so the two have to stay in step.
 */
#include "PellixPreviewerHelper.h"

#include "ClassLogger.h"
#include "RegistryStore.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QUrl>

namespace Pellix {
namespace PellixPreviewer {

namespace {

VL_CLASS_LOGGER(log, "Pellix::PellixPreviewer::PellixPreviewerHelper")

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

const QString PellixPreviewerHelper::previewerPathKey = QStringLiteral("settings/pellixpreviewer");
const QString PellixPreviewerHelper::downloadPageKey = QStringLiteral("pellixpreviewer/downloadpage");
const QString PellixPreviewerHelper::uninstallRegistryPath = QStringLiteral(
    "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\PellixPreviewer");
const QString PellixPreviewerHelper::installLocationValue = QStringLiteral("InstallLocation");
const QString PellixPreviewerHelper::programName = QStringLiteral("PellixPreviewer");

PellixPreviewerHelper::PellixPreviewerHelper() = default;

PellixPreviewerHelper::~PellixPreviewerHelper() = default;

QString PellixPreviewerHelper::defaultPreviewerPath()
{
    const QString location = RegistryStore::value(uninstallRegistryPath, installLocationValue, QString()).toString();
    // A blank location is handed back unjoined, since adding the program name would give a path
    // that no longer tests as blank. "D:/Tools" gives "D:/Tools/PellixPreviewer".
    if (isBlank(location))
        return location;
    return QDir(location).absoluteFilePath(programName);
}

void PellixPreviewerHelper::openPreviewer(const QString& bookFile)
{
    log().info(QStringLiteral("Opening previewer"));
    QSettings settings;
    // The default applies when the key is absent; a stored blank value is returned as it is and
    // ends in the branch below.
    m_previewerPath = settings.value(previewerPathKey, defaultPreviewerPath()).toString();
    if (isBlank(m_previewerPath)) {
        const QString message = notFoundMessage();
        emit showErrorDialog(message);
        log().error(message);
        return;
    }
    if (!QFileInfo(m_previewerPath).isFile()) {
        // A later attempt starts from the installer's location again.
        settings.setValue(previewerPathKey, defaultPreviewerPath());
        settings.sync();
        const QString message = notFoundMessage();
        emit showErrorDialog(message);
        log().error(message);
        return;
    }
    // Program and argument go separately, so spaces in either path need no quoting.
    QProcess::startDetached(QFileInfo(m_previewerPath).absoluteFilePath(), {QFileInfo(bookFile).absoluteFilePath()});
}

QString PellixPreviewerHelper::notFoundMessage() const
{
    // A missing or blank setting gives an empty URL, which is not valid and leads to the text
    // without a link.
    const QUrl page(QSettings().value(downloadPageKey).toString().trimmed(), QUrl::StrictMode);
    if (page.isValid() && (page.scheme() == QLatin1String("https") || page.scheme() == QLatin1String("http"))) {
        // The message is HTML, so an ampersand or quote in the address must not be read as markup.
        const QString address = page.toString(QUrl::FullyEncoded).toHtmlEscaped();
        return tr("Cannot find Pellix Previewer on your computer. If you need to install it, please visit ")
               + QStringLiteral("<a href=\"%1\">%1</a>").arg(address)
               + tr(".<br /> If Pellix Previewer is installed, please specify its location using the "
                    "Preferences command, and then try again.");
    }
    // Without a configured download page there is nothing to link to.
    return tr("Cannot find Pellix Previewer on your computer.")
           + tr("<br /> If Pellix Previewer is installed, please specify its location using the "
                "Preferences command, and then try again.");
}

} // namespace PellixPreviewer
} // namespace Pellix
