/*
 * Turns a path or a set of metadata into a book object of the right class. Opening finds the
 * package, extracting it if needed, then parses it, validates it and checks that this program made
 * it before a book is constructed; a foreign book is announced by signal and its extracted files
 * are removed. Creating goes the other way: the book comes first, because its package path tells
 * where the cover and table of contents are to go.
 */
#include "BookFactory.h"

#include "AppInfo.h"
#include "BookMetadata.h"
#include "ClassLogger.h"
#include "ComicBook.h"
#include "FixedLayoutBookOPFValidator.h"
#include "KidsBook.h"
#include "MangaBook.h"
#include "OPFDocument.h"
#include "QFileUtils.h"
#include "SharedConstants.h"
#include "UsageMetrics.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.BookFactory")

const QString openTimerMetric = QStringLiteral("test-metric");
const QString toolGenerator = QStringLiteral("Panelloom");

} // namespace

namespace Pellix {

BookFactory::BookFactory()
    : QObject(nullptr)
{
    // The first caller may be the book-opening thread, which ends soon.
    if (QCoreApplication* app = QCoreApplication::instance())
        moveToThread(app->thread());
}

BookFactory* BookFactory::instance()
{
    static BookFactory factory;
    return &factory;
}

// Both marks must be present: the generator's prefix, and a source with a slash whose part before
// it starts with the program's short name. A source that is the short name alone splits into one
// part and is refused.
bool BookFactory::isCreatedByTool(const OPFDocument& opf)
{
    if (!opf.metadataValue(SharedConstants::metaGenerator, true).startsWith(toolGenerator))
        return false;
    const QStringList parts =
        opf.metadataValue(SharedConstants::dcSource, false).split(QLatin1Char('/'), Qt::KeepEmptyParts);
    if (parts.size() < 2)
        return false;
    return parts.first().startsWith(appShortName());
}

// openBook() deletes the returned folder with all its contents, so any doubt gives an empty
// string. For /b/Tale.epub the package path relative to /b must start with a folder named by the
// import prefix and "Tale"; a package directly in /b has no slash and gives nothing. Cleaning the
// path first resolves ".." steps that could lead out of that folder again.
QString BookFactory::extractionFolder(const QString& bookPath, const QString& opfPath)
{
    if (bookPath.isEmpty() || opfPath.isEmpty())
        return QString();
    const QFileInfo book(bookPath);
    const QDir parent = book.absoluteDir();
    const QString relative = parent.relativeFilePath(QDir::cleanPath(QFileInfo(opfPath).absoluteFilePath()));
    const int slash = relative.indexOf(QLatin1Char('/'));
    if (slash <= 0)
        return QString();
    const QString first = relative.left(slash);
    // Only the folder the import made for this book: never the book's own
    // folder, a folder above it or one reached through a link.
    if (first == QLatin1String("..") || first == QLatin1String(".") || QDir::isAbsolutePath(relative)
        || !first.startsWith(SharedConstants::importFolderPrefix + book.completeBaseName()))
        return QString();
    const QFileInfo folder(parent.absoluteFilePath(first));
    if (!folder.isDir() || folder.isSymLink())
        return QString();
    return folder.absoluteFilePath();
}

FixedLayoutBook* BookFactory::openBook(const QString& path)
{
    UsageMetrics* metrics = UsageMetrics::instance();
    UsageMetrics::Timer timer = nullptr;
    if (metrics) {
        metrics->ensureStarted();
        timer = metrics->startTimer(openTimerMetric);
    }

    QString opfPath = path;
    QString extracted;
    if (!QFileUtils::isOpfFile(path)) {
        opfPath = QFileUtils::opfPathForBook(path);
        if (opfPath.isEmpty()) {
            log().error(QStringLiteral("No OPF found for %1").arg(path));
            return nullptr;
        }
        // Stays empty for a path that is an OPF already, so refusing such a book deletes nothing.
        extracted = extractionFolder(path, opfPath);
    }

    OPFDocument opf(opfPath);
    if (!opf.initialize())
        return nullptr;
    {
        FixedLayoutBookOPFValidator validator(opfPath);
        if (!validator.validate())
            return nullptr;
        // A book that passes can still have a report. It is escaped because it may quote text of
        // the book that would otherwise be taken as markup.
        if (!validator.report().isEmpty())
            emit emitConsoleMessage(validator.report().toHtmlEscaped());
    }

    const BookType type = opf.bookType();
    if (type != BookType::Other && isCreatedByTool(opf)) {
        // A manga book's package says "comic", with region magnification off.
        const bool manga = type == BookType::Comic
                           && opf.metadataValue(SharedConstants::metaRegionMag, true) == QLatin1String("false");
        const QString typeName = type == BookType::Kids ? QStringLiteral("kids")
                                 : manga                ? QStringLiteral("manga")
                                                        : QStringLiteral("comic");
        if (metrics) {
            metrics->setBookType(typeName);
            metrics->stopTimer(timer);
        }
        if (type == BookType::Kids)
            return new KidsBook(opfPath);
        if (manga)
            return new MangaBook(opfPath);
        return new ComicBook(opfPath);
    }

    log().info(QStringLiteral("Book not created by %1: %2").arg(SharedConstants::appDisplayName, opfPath));
    // Emitted before the removal below, so a directly connected slot still finds the package on
    // disk.
    emit notCreatedByTool(opfPath);
    if (!extracted.isEmpty() && !QFileUtils::removeDirRecursively(extracted))
        log().warn(QStringLiteral("Extracted files in %1 could not be removed").arg(extracted));
    return nullptr;
}

// The kind is settled before anything is constructed, so an unknown one returns null and leaves no
// book behind. The caller owns the result.
FixedLayoutBook* BookFactory::newBook(const BookMetadata& metadata, const QString& folder)
{
    UsageMetrics* metrics = UsageMetrics::instance();
    if (metrics)
        metrics->ensureStarted();

    QString typeName;
    switch (metadata.bookType()) {
    case BookType::Manga:
        typeName = QStringLiteral("manga");
        break;
    case BookType::Comic:
        typeName = QStringLiteral("comic");
        break;
    case BookType::Kids:
        typeName = QStringLiteral("kids");
        break;
    default:
        return nullptr;
    }
    if (metrics)
        metrics->setBookType(typeName);

    FixedLayoutBook* book = nullptr;
    if (metadata.bookType() == BookType::Manga)
        book = new MangaBook(metadata, folder);
    else if (metadata.bookType() == BookType::Comic)
        book = new ComicBook(metadata, folder);
    else
        book = new KidsBook(metadata, folder);

    // The imports change paths and flags in this copy, not in the book, so setMetadata() has to
    // come after both. A failed import does not stop the creation: the book is returned without
    // that part.
    BookMetadata updated = metadata;
    updated.importCoverImage(book->opfPath());
    if (!updated.isCoverInBook())
        emit emitConsoleMessage(tr("Cover image could not be scaled or copied!"));
    updated.copyHtmlTocIntoBook(book->opfPath());
    book->setMetadata(updated);
    return book;
}

} // namespace Pellix
