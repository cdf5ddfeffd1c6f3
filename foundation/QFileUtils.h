#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QString>
#include <QStringList>

// Static helpers on files and folders: suffix tests, names that do not clash,
// unique and temporary folders, reading text with encoding detection, writing
// templates, copying and removing trees, and the entry points that turn a
// book file chosen by the user into the path of an OPF package on disk.
// Stateless; safe on any thread. Logs under "QFileUtils".
class QFileUtils
{
public:
    // Something exists at path (files, folders and ":" resource paths count).
    static bool fileExists(const QString& path);

    static bool isOpfFile(const QString& path);
    static bool isHtmlSuffix(const QString& suffix);
    static bool isCssSuffix(const QString& suffix);
    static bool isFontSuffix(const QString& suffix);
    static bool isPpmImage(const QString& path);

    // targetPath relative to the folder that holds basePath; "" for an empty target.
    static QString relativePath(const QString& basePath, const QString& targetPath);
    // Percent-encoded as a URL component, ":", "/" and "\" kept.
    static QString percentEncodePath(const QString& path);
    // <folder>/<complete base name>_thumb.<suffix>, absolute.
    static QString thumbnailPath(const QString& imagePath);

    // "folder/baseName.suffix", or the first "folder/baseName-N.suffix" that
    // names nothing existing. Creates nothing.
    static QString uniqueFilePath(const QString& folder, const QString& baseName, const QString& suffix);

    // Creates name in parent, or "name-<ms since epoch>" when name is taken;
    // returns its absolute path, or "" when no folder could be made.
    static QString createUniqueDir(const QDir& parent, const QString& name);
    // A new private (owner-only) folder "prefix-XXXXXX" in the system
    // temporary folder that stays after the call. On failure the QDir names
    // no existing folder.
    static QDir createUniqueTempDir(const QString& prefix);
    // Copies the first count files (all for -1) of the folder, in name order
    // ignoring case, hidden files and sub-folders left out, into a new
    // temporary folder named after the folder; returns its absolute path, ""
    // when it could not be made. Failed copies are passed over.
    static QString copyDirToTemp(const QString& folderPath, int count = -1);

    // Whether a book may be made there: true for a path where nothing exists.
    static bool isWritableDir(const QString& folderPath);

    // How a path written below a folder (absolute) is reached from it, by
    // looking at each name below the folder without following it.
    enum class BelowFolder
    {
        // Every name is there and none is a link: the path lies in the
        // folder's real path, as written.
        Plain,
        // A name is missing; the names above it are folders and no links.
        Missing,
        // A link, a name on the way that is no folder, a name that cannot be
        // looked at, an empty name, "." or "..", or a path not written below
        // the folder.
        Unsure
    };
    static BelowFolder lookBelow(const QString& folder, const QString& path);

    // 24 letters and digits, usable as a font family and file name.
    static QString generateUniqueId();
    // Resource folder of the help pages in the interface language.
    static QString helpPath();

    // Opens the file at path for reading when it is a regular file: opened
    // without blocking and checked on the open descriptor, so a pipe or a
    // device, even one swapped in after a look at the path, is refused at
    // once instead of waited on. With a folder (canonical), the file must
    // also lie inside it: the real path of what was opened decides, so a
    // name that leads out (or is made to lead out while it is opened) is
    // refused. File is left closed on refusal.
    static bool openRegularFile(QFile* file, const QString& path, const QString& folder = QString());

    // Files larger than this are not read whole into memory.
    static constexpr qint64 maxWholeFileBytes = 256 * 1024 * 1024;
    // Whole file (or resource); empty when it cannot be read, is not a
    // regular file (a device or a pipe would never end) or is larger than
    // maxWholeFileBytes.
    static QByteArray readFile(const QString& path);
    // Text decoded by byte-order mark, then charset declaration, then UTF-8
    // when the bytes are valid UTF-8, else Latin-1; empty when unreadable.
    static QString readHtmlFile(const QString& path);
    // The bytes of a page decoded as readHtmlFile decodes a file; the
    // declaration is the XML declaration's encoding or a meta charset.
    static QString decodeHtml(const QByteArray& bytes);
    // Lines without their ends, empty lines kept; empty when it cannot be opened.
    static QStringList readLines(const QString& path);

    // Replace the file atomically with the filled template: in the locale's
    // encoding, or as UTF-8 with a byte-order mark. False when nothing was
    // written; the old file is then left as it was.
    static bool writeTemplateFile(const QString& path, const QString& text, const QMap<QString, QString>& placeholders);
    static bool writeUtf8TemplateFile(const QString& path, const QString& text,
                                      const QMap<QString, QString>& placeholders);

    // Removes the folder and everything in it; a symbolic link is removed
    // itself, never followed. True when nothing is at the path.
    static bool removeDirRecursively(const QString& folderPath);
    // Copies a file or a folder tree to toPath, which must not exist; symbolic
    // links are copied as links. Stops at the first failure.
    static bool copyDirRecursively(const QString& fromPath, const QString& toPath);

    // Copies the page to targetDir/targetName, then loads it in a hidden view
    // (no scripts run) that copies each file inside the page's folder that
    // the page loads to the same place below targetDir, as the load goes on.
    // False when the page itself could not be copied. User-interface thread.
    static bool copyHtmlWithDependencies(const QString& sourcePagePath, const QDir& targetDir,
                                         const QString& targetName);

    // Extract the book into a new folder beside it ("tzra-" + its base name)
    // through the registered BookImporter; the OPF's absolute path, "" on
    // failure, when the folder made for it is removed again.
    static QString importEpub(const QString& epubPath);
    static QString importPebo(const QString& bookPath);
    // By suffix: an .opf path itself, an imported .epub or .pebo, else "".
    static QString opfPathForBook(const QString& path);
};
