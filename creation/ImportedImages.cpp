/*
 * Copies a folder of images to a temporary one, then compares the copies with their sources by
 * existence and size, and removes the whole folder again if one is missing or differs.
 */
#include "ImportedImages.h"

#include "ClassLogger.h"
#include "QFileUtils.h"

#include <QDir>
#include <QFileInfo>

namespace {

VL_CLASS_LOGGER(log, "ImportedImages")

} // namespace

QString copyImportedImages(const QStringList& images, int count)
{
    if (images.isEmpty())
        return QString();
    const QString folder = QFileUtils::copyDirToTemp(QFileInfo(images.first()).absolutePath(), count);
    if (folder.isEmpty())
        return QString();
    const QDir copies(folder);
    // Only images within the requested count are checked: for 5 listed images, a count of 3 checks
    // 3, while 10 or -1 checks all 5.
    const int checked = count < 0 ? images.size() : qMin(count, images.size());
    for (int i = 0; i < checked; ++i) {
        const QFileInfo source(images.at(i));
        const QFileInfo copy(copies.filePath(source.fileName()));
        if (!copy.isFile() || copy.size() != source.size()) {
            log().error(QStringLiteral("Could not copy %1 to %2").arg(source.filePath(), folder));
            QFileUtils::removeDirRecursively(folder);
            return QString();
        }
    }
    return folder;
}
