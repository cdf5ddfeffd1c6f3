/*
 * Decides whether a path can take a new book by asking the file system and applying rules in a
 * fixed order, and turns the outcome into translated text. problem() stops at the first failure,
 * while problemList() formats problems gathered by the caller. isInside() compares cleaned
 * absolute paths as text and does not resolve symbolic links.
 */
#include "BookFolderCheck.h"

#include "ElideMiddle.h"
#include "QFileUtils.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QStandardPaths>

const QString BookFolderCheck::titlePattern = QStringLiteral(R"(^[^*"/\\:<>?|#]*$)");

namespace {

QString shortened(const QString& text)
{
    return elideMiddle(text, 45, true);
}

} // namespace

QString BookFolderCheck::problem(const QString& folder)
{
    if (folder.isEmpty())
        return tr("Unknown error while setting folder path: %1").arg(shortened(folder));
    const QFileInfo info(folder);
    // A path that does not exist yet passes; an existing one must be a readable, writable
    // directory.
    if (info.exists() && !(info.isDir() && info.isReadable() && QFileUtils::isWritableDir(info.absoluteFilePath())))
        return tr("Permissions denied to access %1").arg(shortened(info.absoluteFilePath()));
    const QFileInfo parent(info.path());
    if (parent.exists() && parent.isAbsolute() && parent.isReadable()
        && QFileUtils::isWritableDir(parent.absoluteFilePath())) {
        if (info.exists() && !QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty())
            return tr("Please specify an empty folder.");
        QString baseName = info.baseName();
        int position = 0;
        // validate() takes both arguments by non-const reference, hence the two local variables.
        const QRegularExpressionValidator validator{QRegularExpression(titlePattern)};
        if (validator.validate(baseName, position) == QValidator::Invalid)
            return tr("A character you typed in the path is not supported. Please avoid punctuation and other "
                      "special characters.");
        return QString();
    }
    // The parent failed the combined test above; the checks from here on find out why.
    if (!parent.exists())
        return tr("%1 should exist").arg(parent.absoluteFilePath());
    // A bare name such as "Book" has the parent ".", which exists but is relative, so it ends
    // here.
    if (parent.isRelative() || !parent.isReadable() || !QFileUtils::isWritableDir(parent.absoluteFilePath()))
        return tr("Permissions denied to access %1").arg(shortened(parent.absoluteFilePath()));
    return tr("Unknown error while setting folder path: %1").arg(shortened(folder));
}

bool BookFolderCheck::isInside(const QString& path, const QString& folder)
{
    const QString inner = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    QString outer = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    if (inner == outer)
        return true;
    // The root folder already ends in a slash; a second one would make "//" and miss the paths
    // below it.
    if (!outer.endsWith(QLatin1Char('/')))
        outer += QLatin1Char('/');
    return inner.startsWith(outer);
}

QString BookFolderCheck::documentsFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

QString BookFolderCheck::problemList(const QStringList& problems)
{
    if (problems.isEmpty())
        return QString();
    QStringList items;
    for (const QString& problem : problems)
        items << problem.toHtmlEscaped();
    return QStringLiteral("<ul><li>") + items.join(QStringLiteral("</li><li>")) + QStringLiteral("</li></ul>");
}
