/*
 * Tells whether an image file can be decoded and remembers the verdict for the last file decoded,
 * bad verdicts included, so asking again about an unchanged file costs only a look at its
 * attributes.
 */
#include "CoverImageCheck.h"

#include "ImageUtils.h"

#include <QDateTime>
#include <QFileInfo>

bool CoverImageCheck::isReadable(const QString& path)
{
    if (path.isEmpty())
        return false;
    const QFileInfo info(path);
    if (!info.exists())
        return false;
    const QString stamp = QStringLiteral("%1|%2|%3")
                              .arg(info.absoluteFilePath())
                              .arg(info.size())
                              .arg(info.lastModified().toMSecsSinceEpoch());
    if (stamp != checkedStamp) {
        checkedStamp = stamp;
        const ImageCheckResult result = ImageUtils::checkImageFile(path);
        // An image that is too small still decodes, so it counts as readable.
        readable = result == ImageCheckResult::Ok || result == ImageCheckResult::TooSmall;
    }
    return readable;
}
