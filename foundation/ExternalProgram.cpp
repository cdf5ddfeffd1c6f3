/*
 * Tries a fixed list of folders in order and returns the first executable file; PATH is not
 * consulted.
 */
#include "ExternalProgram.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

QString ExternalProgram::resolve(const QString& name)
{
    // A slash could lead out of the listed folders.
    if (name.isEmpty() || name.contains(QLatin1Char('/')))
        return QString();
    QStringList folders;
    // applicationDirPath() needs an application object; without one, that folder is skipped.
    if (QCoreApplication::instance())
        folders << QCoreApplication::applicationDirPath();
    folders << QStringLiteral("/usr/local/bin") << QStringLiteral("/usr/bin") << QStringLiteral("/bin");
    for (const QString& folder : folders) {
        const QFileInfo candidate(folder + QLatin1Char('/') + name);
        if (candidate.isFile() && candidate.isExecutable())
            return candidate.absoluteFilePath();
    }
    return QString();
}
