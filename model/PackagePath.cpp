#include "PackagePath.h"

#include "QFileUtils.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Whether path, which lies below base as written, also lies below it once
// links are resolved.
bool leadsInside(const QString& base, const QString& path)
{
    // With no link below the base the path lies inside as written; that takes
    // a look at each name below the base instead of resolving both from the root.
    if (QFileUtils::lookBelow(base, path) != QFileUtils::BelowFolder::Unsure)
        return true;
    const QString canonicalBase = QFileInfo(base).canonicalFilePath();
    // A folder that is not there yet holds no links.
    if (canonicalBase.isEmpty())
        return true;
    const QString inside = canonicalBase == QLatin1String("/") ? canonicalBase : canonicalBase + QLatin1Char('/');
    for (QString probe = path; probe.size() > base.size(); probe = QFileInfo(probe).path()) {
        const QFileInfo info(probe);
        if (info.exists()) {
            const QString canonical = info.canonicalFilePath();
            // What is still missing below an existing folder comes to lie in it.
            return canonical.startsWith(inside) || (probe != path && canonical == canonicalBase);
        }
        if (info.isSymLink())
            return false;
    }
    return true;
}

} // namespace

QString PackagePath::resolveInside(const QString& folder, const QString& href)
{
    if (folder.isEmpty() || href.isEmpty() || QDir::isRelativePath(folder))
        return QString();
    const QString base = QDir::cleanPath(folder);
    const QString resolved = QDir::cleanPath(QDir(base).filePath(href));
    const QString prefix = base.endsWith(QLatin1Char('/')) ? base : base + QLatin1Char('/');
    if (!resolved.startsWith(prefix) || resolved.size() == prefix.size() || !leadsInside(base, resolved))
        return QString();
    return resolved;
}
