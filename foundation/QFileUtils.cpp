/*
 * Does the file system work around books: naming, creating, copying and removing files and
 * folders, reading and decoding text, and unpacking book archives. opfPathForBook() chooses by
 * suffix and passes archives to importBook(), which makes a new folder with createUniqueDir(),
 * lets BookImporter fill it and removes it again on failure. Text is read through
 * openRegularFile(), which tests the opened descriptor instead of the path, and written through
 * writeText(), which replaces the target only once the text is complete. The tree functions treat
 * a symbolic link inside a tree as an entry of its own and do not follow it.
 */
#include "QFileUtils.h"

#include "BookImporter.h"
#include "ClassLogger.h"
#include "HtmlDependenciesTracker.h"
#include "LocalizationUtils.h"
#include "Placeholders.h"
#include "SharedConstants.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QTextStream>
#include <QThread>
#include <QUrl>
#include <QUuid>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>
#include <QWebView>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

VL_CLASS_LOGGER(log, "QFileUtils")

// A clash needs a new time stamp; anything else (missing or read-only parent)
// will not go away by retrying.
const int maxUniqueDirTries = 50;

// exists() follows links and reports a dangling one as absent, so isSymLink() is asked as well.
bool existsOrIsLink(const QFileInfo& info)
{
    return info.exists() || info.isSymLink();
}

// QSaveFile collects the text in a temporary file, and commit() puts it in place of the old one. A
// failure before that leaves the previous content as it was.
bool writeText(const QString& path, const QString& text, QTextCodec* codec, bool byteOrderMark)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        log().warn(QStringLiteral("Unable to write %1: %2").arg(path, file.errorString()));
        return false;
    }
    QTextStream stream(&file);
    stream.setCodec(codec);
    stream.setGenerateByteOrderMark(byteOrderMark);
    stream << text;
    // The stream buffers its output; without the flush, the status check and the commit could come
    // before the last of the text reached the file.
    stream.flush();
    if (stream.status() != QTextStream::Ok) {
        file.cancelWriting();
        log().warn(QStringLiteral("Unable to write %1: %2").arg(path, file.errorString()));
        return false;
    }
    if (!file.commit()) {
        log().warn(QStringLiteral("Unable to write %1: %2").arg(path, file.errorString()));
        return false;
    }
    return true;
}

// Recreates the link itself, with its target text unchanged (relative links
// stay relative).
bool copySymLink(const QString& from, const QString& to)
{
    char target[4096];
    const ssize_t length = ::readlink(QFile::encodeName(from).constData(), target, sizeof(target));
    // readlink() cuts a long target without an error, so a completely filled buffer counts as
    // failure: 4095 bytes are accepted, 4096 are not.
    if (length < 0 || length >= ssize_t(sizeof(target)))
        return false;
    const QByteArray text(target, int(length));
    return ::symlink(text.constData(), QFile::encodeName(to).constData()) == 0;
}

// The link test comes first because isDir() and isFile() look at what a link points to. The first
// failure ends the whole copy, and what was copied up to then stays in place.
bool copyTree(const QString& fromPath, const QString& toPath)
{
    const QFileInfo from(fromPath);
    if (from.isSymLink())
        return copySymLink(fromPath, toPath);
    if (!from.isDir()) {
        // Reading a pipe or a device would wait for ever.
        return from.isFile() && QFile::copy(fromPath, toPath);
    }
    // mkdir() fails on an existing entry, so a tree is not merged into a folder that is already
    // there.
    if (!QDir().mkdir(toPath))
        return false;
    // QDir::System brings in dangling links and special files, which the listing would otherwise
    // leave out of the copy without a word.
    const QStringList names = QDir(fromPath).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QString& name : names) {
        const QString entryFrom = fromPath + QLatin1Char('/') + name;
        const QString entryTo = toPath + QLatin1Char('/') + name;
        log().info(entryFrom + QStringLiteral(":to:") + entryTo);
        if (!copyTree(entryFrom, entryTo))
            return false;
    }
    return true;
}

// Empties the folder before removing it, since rmdir() takes only an empty one. The first entry
// that cannot be removed ends the work, with the earlier ones already gone.
bool removeTree(const QString& folderPath)
{
    const QFileInfoList entries = QDir(folderPath)
                                      .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                         | QDir::NoDotAndDotDot,
                                                     QDir::DirsFirst);
    for (const QFileInfo& entry : entries) {
        const QString path = entry.absoluteFilePath();
        // A link to a folder is removed as a file; descending into it would delete the contents of
        // its target.
        const bool removed = (entry.isDir() && !entry.isSymLink()) ? removeTree(path) : QFile::remove(path);
        if (!removed)
            return false;
    }
    return QDir().rmdir(folderPath);
}

QString importBook(const QString& bookPath, bool epub)
{
    log().info(QStringLiteral("Extracting OPF"));
    log().debug(bookPath);
    const QString failure = epub ? QStringLiteral("Failed to import EPUB") : QStringLiteral("Failed to import Pebo");

    BookImporter* importer = BookImporter::instance();
    if (!importer) {
        log().error(failure);
        return QString();
    }
    const QFileInfo book(bookPath);
    // The new folder lies beside the book and keeps inner dots of its name: "a.b.epub" contributes
    // "a.b" after the prefix.
    const QString folder = QFileUtils::createUniqueDir(book.absoluteDir(),
                                                       SharedConstants::importFolderPrefix + book.completeBaseName());
    if (folder.isEmpty()) {
        log().error(failure);
        return QString();
    }
    const BookImporter::Result result = epub ? importer->importEpub(book.absoluteFilePath(), folder)
                                             : importer->importPebo(book.absoluteFilePath(), folder);
    // A null OPF name also gives the import up, but the error is logged only when the import
    // itself failed.
    if (!result.imported || result.opfFile.isNull()) {
        if (!result.imported)
            log().error(failure);
        // Nothing in it will be opened: only the folder made above goes.
        if (!QFileUtils::removeDirRecursively(folder))
            log().warn(QStringLiteral("Extracted files in %1 could not be removed").arg(folder));
        return QString();
    }
    // A relative OPF name is resolved against the new folder, and "." and ".." parts are folded
    // away.
    return QDir::cleanPath(QDir(folder).absoluteFilePath(result.opfFile));
}

} // namespace

// A folder counts as existing too; a dangling link does not.
bool QFileUtils::fileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

bool QFileUtils::isOpfFile(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("opf"), Qt::CaseInsensitive) == 0;
}

bool QFileUtils::isHtmlSuffix(const QString& suffix)
{
    static const QStringList suffixes = {QStringLiteral("html"), QStringLiteral("htm"), QStringLiteral("xhtml"),
                                         QStringLiteral("xhtm"), QStringLiteral("xml")};
    return suffixes.contains(suffix.toLower());
}

bool QFileUtils::isCssSuffix(const QString& suffix)
{
    return suffix.toLower() == QLatin1String("css");
}

bool QFileUtils::isFontSuffix(const QString& suffix)
{
    const QString lower = suffix.toLower();
    return lower == QLatin1String("ttf") || lower == QLatin1String("otf");
}

bool QFileUtils::isPpmImage(const QString& path)
{
    return SharedConstants::ppmSuffixes.contains(QFileInfo(path).suffix(), Qt::CaseInsensitive);
}

// The base is taken as a file, and its last part is dropped: from "/b/text/a.html" to
// "/b/img/c.png" gives "../img/c.png".
QString QFileUtils::relativePath(const QString& basePath, const QString& targetPath)
{
    if (targetPath.isEmpty())
        return QString();
    return QFileInfo(basePath).absoluteDir().relativeFilePath(targetPath);
}

// Colons and both kinds of slash stay, so the path keeps its structure: "/a b/c.html" becomes
// "/a%20b/c.html". A percent sign is encoded as well, so a path that is already encoded must not
// be passed in again.
QString QFileUtils::percentEncodePath(const QString& path)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(path, QByteArrayLiteral(":/\\")));
}

// Only the last suffix is split off: "/img/a.b.png" gives "/img/a.b_thumb.png".
QString QFileUtils::thumbnailPath(const QString& imagePath)
{
    const QFileInfo image(imagePath);
    return image.absolutePath() + QLatin1Char('/') + image.completeBaseName() + QStringLiteral("_thumb.")
           + image.suffix();
}

// Tries "a.png", then "a-1.png", "a-2.png" and so on. It only finds a name; creating the file is
// left to the caller.
QString QFileUtils::uniqueFilePath(const QString& folder, const QString& baseName, const QString& suffix)
{
    QString candidate = QStringLiteral("%1/%2.%3").arg(folder, baseName, suffix);
    // A dangling link counts as taken: writing through it would land elsewhere.
    for (int counter = 1; existsOrIsLink(QFileInfo(candidate)); ++counter)
        candidate = QStringLiteral("%1/%2-%3.%4").arg(folder, baseName).arg(counter).arg(suffix);
    return candidate;
}

// The first try uses the plain name, later ones add the time in milliseconds. Returns the absolute
// path, or an empty string when no folder could be made.
QString QFileUtils::createUniqueDir(const QDir& parent, const QString& name)
{
    QString previous;
    for (int attempt = 0; attempt < maxUniqueDirTries; ++attempt) {
        QString candidate = name;
        if (attempt > 0) {
            // Two tries in one millisecond would ask for the same name.
            do {
                candidate = QStringLiteral("%1-%2").arg(name).arg(QDateTime::currentMSecsSinceEpoch());
                if (candidate == previous)
                    QThread::msleep(1);
            } while (candidate == previous);
        }
        previous = candidate;
        // mkdir() is test and claim in one step: it succeeds only if the folder was not there
        // before.
        if (parent.mkdir(candidate))
            return QFileInfo(parent.absoluteFilePath(candidate)).absoluteFilePath();
        if (!existsOrIsLink(QFileInfo(parent.absoluteFilePath(candidate))))
            break;
    }
    log().error(QStringLiteral("Unable to create a folder %1 in %2").arg(name, parent.absolutePath()));
    return QString();
}

// On failure the result names a folder that was not created, so callers have to ask exists()
// before using it, as copyDirToTemp() does.
QDir QFileUtils::createUniqueTempDir(const QString& prefix)
{
    // The toolkit gives an empty temporary path when TMPDIR names no folder;
    // a template without a folder would land in the root.
    const QString temp = QDir::tempPath();
    const QString base = temp + QLatin1Char('/') + prefix + QLatin1Char('-');
    if (!temp.isEmpty() && QFileInfo(temp).isDir()) {
        QTemporaryDir dir(base + QStringLiteral("XXXXXX"));
        if (dir.isValid()) {
            // Otherwise the folder would be deleted as soon as dir goes out of scope. From here on
            // its removal is up to the caller.
            dir.setAutoRemove(false);
            return QDir(dir.path());
        }
    }
    log().error(QStringLiteral("Unable to create a temporary folder %1 in %2").arg(prefix, temp));
    // Never hand back "." or a name someone could have prepared.
    return QDir(base + QString::number(QRandomGenerator::system()->generate64(), 36) + QStringLiteral("-missing"));
}

// Takes only the files directly in the folder, ordered by name without regard to case. A negative
// count means all of them, 0 none, and 2 the first two.
QString QFileUtils::copyDirToTemp(const QString& folderPath, int count)
{
    const QDir source(QDir::cleanPath(QFileInfo(folderPath).absoluteFilePath()));
    const QDir dest = createUniqueTempDir(source.dirName());
    if (!dest.exists())
        return QString();
    const QStringList files = source.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (int i = 0; i < files.size() && (count < 0 || i < count); ++i)
        QFile::copy(source.filePath(files.at(i)), dest.filePath(files.at(i)));
    return dest.absolutePath();
}

// Walks the path below the folder part by part with lstat(), which reports a link itself instead
// of its target. For "/b" and "/b/t/a.html" it looks at "/b/t" and then "/b/t/a.html"; the folder
// "/b" is not examined. Plain means that the last part exists and no link was met, Missing that
// some part is absent, and Unsure covers every other case.
QFileUtils::BelowFolder QFileUtils::lookBelow(const QString& folder, const QString& path)
{
    // The closing slash keeps "/book2/x" from passing as something below "/book".
    const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    if (folder.isEmpty() || !path.startsWith(prefix) || path.size() == prefix.size())
        return BelowFolder::Unsure;
    const QByteArray walked = QFile::encodeName(path);
    // Offsets count encoded bytes, not QString characters: in UTF-8 an "ä" is one character but
    // two bytes.
    int from = QFile::encodeName(prefix).size();
    for (;;) {
        const int slash = walked.indexOf('/', from);
        const int end = slash < 0 ? walked.size() : slash;
        // ".." goes where the links above lead, not where the path is written.
        const QByteArray part = walked.mid(from, end - from);
        if (part.isEmpty() || part == "." || part == "..")
            return BelowFolder::Unsure;
        const QByteArray name = walked.left(end);
        struct stat status;
        // Only ENOENT shows that the entry is absent; after another error, such as a denied
        // search, nothing is known about it.
        if (::lstat(name.constData(), &status) != 0)
            return errno == ENOENT ? BelowFolder::Missing : BelowFolder::Unsure;
        if (S_ISLNK(status.st_mode))
            return BelowFolder::Unsure;
        // The last part may be of any kind other than a link, so Plain does not promise a regular
        // file.
        if (slash < 0)
            return BelowFolder::Plain;
        if (!S_ISDIR(status.st_mode))
            return BelowFolder::Unsure;
        from = slash + 1;
    }
}

// A path where nothing exists yet counts as writable. A dangling link does not, because it is an
// entry but no folder.
bool QFileUtils::isWritableDir(const QString& folderPath)
{
    const QFileInfo info(folderPath);
    if (!existsOrIsLink(info))
        return true;
    // A file in the way cannot become a book folder.
    if (!info.isDir() || !info.isWritable())
        return false;
    const QDir dir(info.absoluteFilePath());
    const QString probe = QStringLiteral("temp_zt4_dir_check");
    // Making a folder shows what isWritable() cannot: new entries need search permission on the
    // folder besides write permission.
    if (!dir.mkdir(probe))
        return false;
    dir.rmdir(probe);
    return true;
}

// The 16 bytes of a UUID give 24 Base64 characters, the last two of them "=". The replacements
// leave only letters and digits, so each id ends in "33".
QString QFileUtils::generateUniqueId()
{
    QString id = QString::fromLatin1(QUuid::createUuid().toRfc4122().toBase64());
    id.replace(QLatin1Char('/'), QLatin1Char('1'));
    id.replace(QLatin1Char('+'), QLatin1Char('2'));
    id.replace(QLatin1Char('='), QLatin1Char('3'));
    return id;
}

// Gives a resource path such as ":/help/help/en/". Asking language() can also store a fallback
// language when none was stored.
QString QFileUtils::helpPath()
{
    return QStringLiteral(":/help/help/") + LocalizationUtils::language() + QLatin1Char('/');
}

// Opens first and tests afterwards, so the file that was examined is the one that gets read, even
// if the path changes meaning in between. A folder, if given, has to be absolute and free of
// links, because it is compared with the resolved path of the open file. Resource paths skip both
// tests.
bool QFileUtils::openRegularFile(QFile* file, const QString& path, const QString& folder)
{
    if (path.isEmpty() || path.startsWith(QLatin1Char(':'))) {
        // Resources are no files of a book.
        file->setFileName(path);
        return !path.isEmpty() && file->open(QIODevice::ReadOnly);
    }
    // O_NONBLOCK lets the open of a pipe return at once, so that fstat() can reject it; O_CLOEXEC
    // keeps the descriptor out of programs started later.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat status;
    bool usable = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    if (usable && !folder.isEmpty()) {
        char target[4096];
        // This entry of /proc is a link to the opened file's path with all links resolved. If it
        // cannot be read, or fills the buffer, real stays empty, fails the prefix test and the
        // file is refused.
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        const ssize_t length = ::readlink(self.constData(), target, sizeof(target));
        const QString real = length > 0 && length < ssize_t(sizeof(target))
                                 ? QFile::decodeName(QByteArray(target, int(length)))
                                 : QString();
        const QString prefix = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
        usable = real.startsWith(prefix);
    }
    if (!usable) {
        ::close(fd);
        return false;
    }
    file->setFileName(path);
    // With AutoCloseHandle the QFile closes the descriptor once the open succeeds. Until then it
    // belongs to this method, which is why the failure branches close it by hand.
    if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return false;
    }
    return true;
}

QByteArray QFileUtils::readFile(const QString& path)
{
    // Opened without blocking and checked on the descriptor: opening a pipe
    // would wait for a writer.
    QFile file;
    const bool opened = openRegularFile(&file, path);
    const qint64 size = opened ? file.size() : 0;
    if (!opened || size > maxWholeFileBytes) {
        // A missing file is passed over silently; only a path that exists but was refused is worth
        // a warning.
        if (QFileInfo::exists(path))
            log().warn(QStringLiteral("Not reading %1: not a regular file of at most %2 bytes")
                           .arg(path)
                           .arg(maxWholeFileBytes));
        // The same empty result as for an empty file, so callers cannot tell the two apart.
        return QByteArray();
    }
    // Asked for the file's size, not the limit: a buffer of the limit is a
    // fresh mapping for every small file read.
    QByteArray bytes = file.read(size);
    // A file that grew since, or whose size tells nothing (those of /proc),
    // is read on up to the limit.
    if (!file.peek(1).isEmpty())
        bytes += file.read(maxWholeFileBytes - bytes.size());
    return bytes;
}

QString QFileUtils::readHtmlFile(const QString& path)
{
    return decodeHtml(readFile(path));
}

// Tries the sources of an encoding from the surest to the weakest: byte-order mark, XML
// declaration, HTML meta, valid UTF-8, and last Latin-1.
QString QFileUtils::decodeHtml(const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QString();
    // The null default makes the codec null when there is no byte-order mark, which lets the next
    // steps have their turn.
    QTextCodec* codec = QTextCodec::codecForUtfText(bytes, nullptr);
    // An XML declaration names the encoding of the whole file, ahead of any meta.
    static const QRegularExpression xmlDeclaration(
        QStringLiteral("^\\s*<\\?xml[^>]*\\sencoding\\s*=\\s*[\"']([A-Za-z0-9._:-]+)[\"']"));
    if (!codec) {
        // Latin-1 turns each byte into one character, so the ASCII declaration can be searched
        // before the encoding is known. An unknown name leaves the codec null, and the search goes
        // on.
        const QRegularExpressionMatch match = xmlDeclaration.match(QString::fromLatin1(bytes.left(512)));
        if (match.hasMatch())
            codec = QTextCodec::codecForName(match.captured(1).toLatin1());
    }
    if (!codec)
        codec = QTextCodec::codecForHtml(bytes, nullptr);
    if (codec)
        return codec->toUnicode(bytes);
    // Files this program writes without a byte-order mark are UTF-8.
    QTextCodec::ConverterState state;
    const QString text = QTextCodec::codecForName("UTF-8")->toUnicode(bytes.constData(), bytes.size(), &state);
    // Both counters matter: a text ending in the single byte 0xE9 leaves an unfinished UTF-8
    // sequence, so it is read as Latin-1, where that byte is "é".
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return text;
    return QString::fromLatin1(bytes);
}

// Uses the text stream's own decoding, not decodeHtml(). A file that cannot be opened gives an
// empty list, as an empty file does.
QStringList QFileUtils::readLines(const QString& path)
{
    QStringList lines;
    QFile file;
    if (!openRegularFile(&file, path))
        return lines;
    QTextStream stream(&file);
    while (!stream.atEnd())
        lines << stream.readLine();
    return lines;
}

// Encodes in the locale's codec without a byte-order mark, unlike the UTF-8 variant below.
bool QFileUtils::writeTemplateFile(const QString& path, const QString& text, const QMap<QString, QString>& placeholders)
{
    return writeText(path, replacePlaceholders(text, placeholders), QTextCodec::codecForLocale(), false);
}

bool QFileUtils::writeUtf8TemplateFile(const QString& path, const QString& text,
                                       const QMap<QString, QString>& placeholders)
{
    // The byte-order mark lets decodeHtml() recognize the encoding at its first step.
    return writeText(path, replacePlaceholders(text, placeholders), QTextCodec::codecForName("UTF-8"), true);
}

// True also when there was no folder to remove. Of a link to a folder only the link goes; a plain
// file, or a link that does not lead to a folder, is left in place.
bool QFileUtils::removeDirRecursively(const QString& folderPath)
{
    const QFileInfo info(folderPath);
    if (info.isSymLink())
        return info.isDir() ? QFile::remove(folderPath) : true;
    if (!info.isDir())
        return true;
    return removeTree(folderPath);
}

bool QFileUtils::copyDirRecursively(const QString& fromPath, const QString& toPath)
{
    const QFileInfo from(fromPath);
    if (from.isDir() && !from.isSymLink()) {
        // A target inside the source would be copied into itself without end.
        const QFileInfo to(QDir::cleanPath(toPath));
        const QString source = from.canonicalFilePath();
        // The target usually does not exist yet and then has no canonical path, so its parent is
        // resolved and the name appended. This also recognizes a target that reaches the source
        // through a link.
        const QString targetParent = QFileInfo(to.absolutePath()).canonicalFilePath();
        const QString target = targetParent + QLatin1Char('/') + to.fileName();
        // For a source "/b", the targets "/b" and "/b/x" are refused, while "/b2" passes thanks to
        // the added slash. Without an existing parent the test is skipped.
        if (!targetParent.isEmpty() && (target == source || target.startsWith(source + QLatin1Char('/')))) {
            log().warn(QStringLiteral("Cannot copy %1 into itself at %2").arg(fromPath, toPath));
            return false;
        }
    }
    return copyTree(fromPath, toPath);
}

// True means only that the page itself was copied. Its dependencies are requested afterwards,
// while the event loop runs, by loading the page in a view that is not shown.
bool QFileUtils::copyHtmlWithDependencies(const QString& sourcePagePath, const QDir& targetDir,
                                          const QString& targetName)
{
    const QString target = targetDir.filePath(targetName);
    if (!QFile::copy(sourcePagePath, target)) {
        log().warn(QStringLiteral("File %1 could not be copied!").arg(sourcePagePath));
        log().debug(target);
        return false;
    }
    auto* view = new QWebView();
    auto* tracker = new HtmlDependenciesTracker(sourcePagePath, targetDir);
    view->page()->settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    // Media would be opened past the tracker.
    view->page()->settings()->setAttribute(QWebSettings::MediaEnabled, false);
    // Has to be set before load(), or the first requests would go past the tracker.
    view->page()->setNetworkAccessManager(tracker);
    // Both go once the page has loaded everything it asks for.
    QObject::connect(view, &QWebView::loadFinished, view, [view, tracker] {
        // This runs inside a signal of the view, so deletion is put off until control is back in
        // the event loop.
        view->deleteLater();
        tracker->deleteLater();
    });
    // The source is loaded, not the copy, so that relative references resolve against the folder
    // where the dependencies lie.
    view->load(QUrl::fromLocalFile(QFileInfo(sourcePagePath).absoluteFilePath()));
    return true;
}

QString QFileUtils::importEpub(const QString& epubPath)
{
    return importBook(epubPath, true);
}

QString QFileUtils::importPebo(const QString& bookPath)
{
    return importBook(bookPath, false);
}

// An OPF path comes back unchanged and unchecked, while an archive is unpacked into a new folder
// on each call. An empty result stands for an unknown suffix as well as for a failed import.
QString QFileUtils::opfPathForBook(const QString& path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == QLatin1String("opf"))
        return path;
    if (suffix == QLatin1String("epub"))
        return importEpub(path);
    if (suffix == QLatin1String("pebo"))
        return importPebo(path);
    return QString();
}
