/*
 * Brings a book's cover and HTML table of contents into its folder, maintains its source stamp and
 * translates its enumerations to and from text. Setting a new cover or contents path marks it as
 * outside the book; the matching import then does its work once and sets the mark, so further
 * calls return early. The name and parse functions are pairs that use the same strings, and text
 * that is not recognised gives a default instead of an error.
 */
#include "BookMetadata.h"

#include "AppInfo.h"
#include "ClassLogger.h"
#include "CoverFitting.h"
#include "ImageUtils.h"
#include "PackagePath.h"
#include "QFileUtils.h"
#include "SharedConstants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.BookMetadata")

// The page is copied with the files it loads from its own folder.
bool copyTocPage(const QString& sourcePath, const QDir& targetDir, const QString& targetName)
{
    return QFileUtils::copyHtmlWithDependencies(sourcePath, targetDir, targetName);
}

} // namespace

// Clearing the mark makes the next importCoverImage() handle the new image; otherwise it would
// return at once and the old file would stay in use.
void BookMetadata::setCoverImage(const CoverImage& cover)
{
    m_coverImage = cover;
    m_coverInBook = false;
}

void BookMetadata::setHtmlTocPath(const QString& path)
{
    m_htmlTocPath = path;
    m_htmlTocInBook = false;
}

// Bit 1 of the mode is right-to-left and bit 2 is vertical, so each setter leaves the other's
// choice alone: 2 becomes 3 here, and setVertical(false) then makes it 1.
void BookMetadata::setRightToLeft(bool rightToLeft)
{
    m_writingMode = WritingMode((m_writingMode & ~1) | (rightToLeft ? 1 : 0));
}

void BookMetadata::setVertical(bool vertical)
{
    m_writingMode = WritingMode((m_writingMode & ~2) | (vertical ? 2 : 0));
}

// Replaces the program's earlier stamps and keeps those of others in order. With short name App
// and stamp App/2, "Foo#App/1" becomes "Foo#App/2", and a plain "Foo" becomes "Foo#App/2" as well,
// so repeated calls do not lengthen the text.
QString BookMetadata::updateSourceStamp()
{
    log().info(QStringLiteral("Previous source was ") + m_source);
    const QString stamp = appVersionStamp();
    log().info(QStringLiteral("Current stamp is ") + stamp);
    const QString shortName = appShortName();
    QString result = stamp;
    if (!m_source.isEmpty()) {
        if (!m_source.contains(shortName)) {
            result = m_source + QLatin1Char('#') + stamp;
        } else {
            const QStringList parts = m_source.split(QLatin1Char('#'), Qt::SkipEmptyParts);
            // Walks backwards because each kept part is put in front of the result; going forwards
            // would reverse their order.
            for (int i = parts.size() - 1; i >= 0; --i) {
                if (!parts.at(i).contains(shortName))
                    result = parts.at(i) + QLatin1Char('#') + result;
            }
        }
    }
    m_source = result;
    return m_source;
}

// True also when there is nothing to copy. A relative path is resolved against m_folder, whereas
// importCoverImage() resolves one against the folder of the OPF.
bool BookMetadata::copyHtmlTocIntoBook(const QString& opfPath)
{
    if (m_htmlTocInBook || m_htmlTocPath.isEmpty())
        return true;
    const QString source = QDir::isAbsolutePath(m_htmlTocPath) ? QDir::cleanPath(m_htmlTocPath)
                                                               : PackagePath::resolveInside(m_folder, m_htmlTocPath);
    if (source.isEmpty()) {
        log().warn(QStringLiteral("HTML table of contents %1 is not inside the book folder").arg(m_htmlTocPath));
        return false;
    }
    const QDir targetDir = QFileInfo(opfPath).absoluteDir();
    const QString name = QFileInfo(source).fileName();
    // A page already lying beside the OPF is not copied onto itself; only its stored path is
    // shortened to the file name.
    if (source != QDir::cleanPath(targetDir.filePath(name)) && !copyTocPage(source, targetDir, name)) {
        log().warn(
            QStringLiteral("HTML table of contents %1 could not be copied into %2").arg(source, targetDir.path()));
        return false;
    }
    setHtmlTocPath(name);
    // Has to follow setHtmlTocPath(), which clears this mark.
    m_htmlTocInBook = true;
    return true;
}

// Without a cover path this returns false, unlike copyHtmlTocIntoBook(), which counts an empty
// path as success. After an import the stored path is the absolute path of the new file.
bool BookMetadata::importCoverImage(const QString& opfPath)
{
    const QString coverPath = m_coverImage.path();
    if (m_coverInBook || coverPath.isEmpty())
        return m_coverInBook;
    const QString bookDir = QFileInfo(opfPath).absolutePath();
    // A relative path comes from the package: it names a file of the book.
    const QString source = QDir::isAbsolutePath(coverPath) ? QDir::cleanPath(coverPath)
                                                           : PackagePath::resolveInside(bookDir, coverPath);
    const QString format = ImageUtils::outputFormat(QFileInfo(coverPath).fileName());
    const QString target =
        QFileInfo(QFileUtils::uniqueFilePath(bookDir, SharedConstants::coverImageBaseName, format)).absoluteFilePath();
    if (source.isEmpty() || !QFileInfo(source).isFile()) {
        log().error(QStringLiteral("Image file given for scaling does not exist"));
        return false;
    }
    // On failure the original path is kept, so a later call can try again.
    if (!scaleCoverImage(source, target)) {
        m_coverInBook = false;
        return false;
    }
    m_coverInBook = true;
    m_coverImage.setPath(target);
    return true;
}

bool BookMetadata::scaleCoverImage(const QString& sourcePath, const QString& targetPath) const
{
    log().info(QStringLiteral("Scaling the image"));
    const QImage image = ImageUtils::readImageFitting(sourcePath, 1920);
    if (image.isNull()) {
        log().error(QStringLiteral("Image failed to load for pane detection"));
        return false;
    }
    QImage out;
    // Kids' books and books with HD images get about five times the budget of the others.
    const qint64 budget = (m_bookType == BookType::Kids || m_hdImages) ? 4194304 : 819200;
    // A cover still over the budget after the one scaling pass is kept.
    fitCoverImage(image, budget, targetPath, &out);
    // An empty result is the only sign of failure looked at here.
    if (out.isNull()) {
        log().error(QStringLiteral("Image scaling failed!"));
        return false;
    }
    return true;
}

QString orientationLockName(OrientationLock lock)
{
    switch (lock) {
    case OrientationLock::Portrait:
        return QStringLiteral("portrait");
    case OrientationLock::Landscape:
        return QStringLiteral("landscape");
    default:
        return QStringLiteral("none");
    }
}

// Takes an int, so a combination of mode bits can be passed as it is; a value outside the three
// cases reads as horizontal-lr.
QString writingModeName(int mode)
{
    switch (mode) {
    case HorizontalRL:
        return QStringLiteral("horizontal-rl");
    case VerticalLR:
        return QStringLiteral("vertical-lr");
    case VerticalRL:
        return QStringLiteral("vertical-rl");
    default:
        return QStringLiteral("horizontal-lr");
    }
}

QString layoutTypeName(LayoutType type)
{
    switch (type) {
    case LayoutType::SinglePage:
        return QStringLiteral("singlepage");
    case LayoutType::DoublePageSpread:
        return QStringLiteral("doublepagespread");
    default:
        return QStringLiteral("none");
    }
}

QString startSideName(StartSide side)
{
    return side == StartSide::StartRight ? QStringLiteral("start-right") : QStringLiteral("start-left");
}

namespace {

// Compares the whole text, ignoring case but not spaces: "Portrait" matches "portrait", "
// portrait" does not.
bool sameName(const QString& text, const char* name)
{
    return text.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

OrientationLock parseOrientationLock(const QString& text)
{
    if (sameName(text, "portrait"))
        return OrientationLock::Portrait;
    if (sameName(text, "landscape"))
        return OrientationLock::Landscape;
    return OrientationLock::None;
}

WritingMode parseWritingMode(const QString& text)
{
    if (sameName(text, "horizontal-rl"))
        return HorizontalRL;
    if (sameName(text, "vertical-lr"))
        return VerticalLR;
    if (sameName(text, "vertical-rl"))
        return VerticalRL;
    return HorizontalLR;
}

LayoutType parseLayoutType(const QString& text)
{
    if (sameName(text, "singlepage"))
        return LayoutType::SinglePage;
    if (sameName(text, "doublepagespread"))
        return LayoutType::DoublePageSpread;
    return LayoutType::None;
}

// Only "start-right" selects the right side; an empty or misspelt value starts left.
StartSide parseStartSide(const QString& text)
{
    return sameName(text, "start-right") ? StartSide::StartRight : StartSide::StartLeft;
}

// Comic and manga share one display name, so the text cannot be used to tell the types apart.
QString bookTypeDisplayName(BookType type)
{
    switch (type) {
    case BookType::Comic:
    case BookType::Manga:
        return BookMetadata::tr("Comic Book");
    case BookType::Kids:
        return BookMetadata::tr("Kids' Book");
    default:
        return BookMetadata::tr("Book");
    }
}
