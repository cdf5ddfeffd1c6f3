#include "PackagePath.h"

#include <QDir>

QString PackagePath::resolveInside(const QString& folder, const QString& href)
{
    if (folder.isEmpty() || href.isEmpty() || QDir::isRelativePath(folder))
        return QString();
    const QString base = QDir::cleanPath(folder);
    const QString resolved = QDir::cleanPath(QDir(base).filePath(href));
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    if (!resolved.startsWith(prefix) || resolved.size() == prefix.size())
        return QString();
    return resolved;
}
