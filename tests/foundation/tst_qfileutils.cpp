/*
 * Checks QFileUtils against real files: suffix and path texts, creating, copying and removing
 * folders, reading and writing text, and importing books. Before each test, init() makes a fresh
 * temporary folder and installs a fake importer; cleanup() takes both away again. Tests build
 * their fixture with writeBytes() and read the outcome back with bytesOf(), linkTarget() and
 * treeOf(), which use Qt and system calls directly, so that the code under test does not vouch for
 * itself. Folders created in the system's temporary folder lie outside the fixture, and the tests
 * that make them remove them.
 */
#include "TestMain.h"

#include "BookImporter.h"
#include "LocalizationUtils.h"
#include "LogCapture.h"
#include "Placeholders.h"
#include "QFileUtils.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Creates parent folders as needed and replaces an existing file. The file is closed when the
// function returns, so the bytes are written out before the caller goes on. A parent that cannot
// be created shows up as a failed open, hence as false.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The marker text keeps a file that cannot be opened apart from an empty one, so a comparison with
// empty bytes cannot pass by accident.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Reads the text stored in the link, so a relative target stays relative, where
// QFile::symLinkTarget would give an absolute path. readlink adds no terminating zero, which is
// why the length n is passed on. Something that is not a link gives a null string.
QString linkTarget(const QString& path)
{
    char buffer[4096];
    const ssize_t n = ::readlink(QFile::encodeName(path).constData(), buffer, sizeof(buffer));
    return n < 0 ? QString() : QFile::decodeName(QByteArray(buffer, int(n)));
}

// Every entry below a folder, hidden ones included, as "relative path" or
// "relative path -> link target", sorted.
QStringList treeOf(const QString& root)
{
    // Comparing two of these lists compares names, kinds, contents and link texts at once, for
    // example {"html/", "html/a.css=x"}.
    QStringList entries;
    const QDir base(root);
    // A std::function rather than auto, because the lambda calls itself. QDir::System is needed
    // for dangling links and pipes, which Qt leaves out of a listing without it.
    std::function<void(const QString&)> walk = [&](const QString& folder) {
        const QFileInfoList infos = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                               | QDir::NoDotAndDotDot);
        for (const QFileInfo& info : infos) {
            const QString relative = base.relativeFilePath(info.absoluteFilePath());
            // Has to come before isDir(), which looks through a link: a link to a folder would
            // otherwise be walked, without end if it points back up the tree.
            if (info.isSymLink()) {
                entries << relative + QStringLiteral(" -> ") + linkTarget(info.absoluteFilePath());
            } else if (info.isDir()) {
                entries << relative + QLatin1Char('/');
                walk(info.absoluteFilePath());
            } else {
                // The content is part of the entry, as in "keep.txt=keep", so a file with the
                // right name but other bytes makes the lists differ.
                entries << relative + QLatin1Char('=') + QString::fromUtf8(bytesOf(info.absoluteFilePath()));
            }
        }
    };
    walk(root);
    entries.sort();
    return entries;
}

// Stands in for the real importer: it records the call and returns the prepared result without
// touching the disk. A folder that exists after an import was therefore made by QFileUtils.
class FakeImporter : public BookImporter
{
public:
    Result result;
    QStringList calls; // "epub|pebo <book path> <output folder>"

    Result importEpub(const QString& epubPath, const QString& outputDir) override
    {
        calls << QStringLiteral("epub %1 %2").arg(epubPath, outputDir);
        return result;
    }
    Result importPebo(const QString& bookPath, const QString& outputDir) override
    {
        calls << QStringLiteral("pebo %1 %2").arg(bookPath, outputDir);
        return result;
    }
};

} // namespace

// Qt Test calls a _data slot before init(), when m_dir is still null, so path() must not be used
// there. Rows therefore hold relative names or a mark such as "@", which the test completes with
// the fixture folder.
class QFileUtilsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir* m_dir = nullptr;
    // One object serves the whole class and is registered by pointer, so init() has to clear the
    // result and the calls that the previous test left in it.
    FakeImporter m_importer;

    QString path(const QString& relative) const { return m_dir->filePath(relative); }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/files-XXXXXX"));
        QVERIFY(m_dir->isValid());
        m_importer.result = BookImporter::Result();
        m_importer.calls.clear();
        BookImporter::setInstance(&m_importer);
    }
    void cleanup()
    {
        // Runs after failed tests too, so no test leaves its importer registered. Deleting m_dir
        // then removes the fixture folder with its contents.
        BookImporter::setInstance(nullptr);
        delete m_dir;
        m_dir = nullptr;
    }

    // --- names and suffixes -------------------------------------------------

    void suffixTests_data()
    {
        // "test" names the function to call. "text" is a whole path for opf and ppm but a bare
        // suffix for html, css and font, as those functions expect it.
        QTest::addColumn<QString>("test");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("expected");
        QTest::newRow("opf capitals") << "opf"
                                      << "/b/BOOK.OPF" << true;
        QTest::newRow("opf only as last suffix") << "opf"
                                                 << "/b/content.opf.bak" << false;
        QTest::newRow("html XHTM") << "html"
                                   << "XHTM" << true;
        QTest::newRow("html xml") << "html"
                                  << "xml" << true;
        QTest::newRow("html shtml") << "html"
                                    << "shtml" << false;
        QTest::newRow("css capitals") << "css"
                                      << "CSS" << true;
        QTest::newRow("css scss") << "css"
                                  << "scss" << false;
        QTest::newRow("font OTF") << "font"
                                  << "OTF" << true;
        QTest::newRow("font woff") << "font"
                                   << "woff" << false;
        QTest::newRow("ppm capitals") << "ppm"
                                      << "/s/page.PPM" << true;
        QTest::newRow("ppm pgm") << "ppm"
                                 << "/s/page.pgm" << false;
    }
    void suffixTests()
    {
        QFETCH(QString, test);
        QFETCH(QString, text);
        QFETCH(bool, expected);
        // Starts out wrong on purpose, so a row whose "test" matches none of the branches fails
        // instead of passing unchecked.
        bool result = !expected;
        if (test == "opf")
            result = QFileUtils::isOpfFile(text);
        else if (test == "html")
            result = QFileUtils::isHtmlSuffix(text);
        else if (test == "css")
            result = QFileUtils::isCssSuffix(text);
        else if (test == "font")
            result = QFileUtils::isFontSuffix(text);
        else if (test == "ppm")
            result = QFileUtils::isPpmImage(text);
        QCOMPARE(result, expected);
    }

    void pathTexts_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<QString>("expected");
        // The first path is a file, and the result starts from its folder: from /book/html one
        // step up, then into images. The "b" column is used by the "relative" rows alone.
        QTest::newRow("relative to the page's folder") << "relative"
                                                       << "/book/html/Page-1.html"
                                                       << "/book/images/x.png"
                                                       << "../images/x.png";
        QTest::newRow("relative, same folder") << "relative"
                                               << "/book/html/Page-1.html"
                                               << "/book/html/s.css"
                                               << "s.css";
        QTest::newRow("relative, empty target") << "relative"
                                                << "/book/html/Page-1.html"
                                                << ""
                                                << "";
        // The addition goes in front of the last dot, so "a.b.png" becomes "a.b_thumb.png" and not
        // "a_thumb.b.png".
        QTest::newRow("thumbnail keeps inner dots") << "thumb"
                                                    << "/p/a.b.png"
                                                    << ""
                                                    << "/p/a.b_thumb.png";
        // Characters outside ASCII are encoded as their UTF-8 bytes, so one "ä" becomes %C3%A4.
        // The colon, both kinds of slash, "~", "_" and the dot stay as they are, which keeps the
        // text usable as a path.
        QTest::newRow("percent encoding") << "percent"
                                          << "C:\\My Books/ä&b~_.png"
                                          << ""
                                          << "C:\\My%20Books/%C3%A4%26b~_.png";
    }
    void pathTexts()
    {
        QFETCH(QString, function);
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(QString, expected);
        if (function == "relative")
            QCOMPARE(QFileUtils::relativePath(a, b), expected);
        else if (function == "thumb")
            QCOMPARE(QFileUtils::thumbnailPath(a), expected);
        else
            QCOMPARE(QFileUtils::percentEncodePath(a), expected);
    }

    void uniqueFilePathCounts()
    {
        // Each step occupies the name just proposed and expects the next number: a file takes the
        // plain name, a folder takes -1, a link takes -2. The last line shows that the function
        // proposes a name without creating it, so the caller has to claim it.
        const QString folder = m_dir->path();
        QCOMPARE(QFileUtils::uniqueFilePath(folder, "cover-image", "png"), folder + "/cover-image.png");
        QVERIFY(writeBytes(folder + "/cover-image.png", "x"));
        QCOMPARE(QFileUtils::uniqueFilePath(folder, "cover-image", "png"), folder + "/cover-image-1.png");
        QVERIFY(QDir(folder).mkdir("cover-image-1.png"));
        QCOMPARE(QFileUtils::uniqueFilePath(folder, "cover-image", "png"), folder + "/cover-image-2.png");
        // A dangling link is taken too: a write through it would land elsewhere.
        QVERIFY(QFile::link(folder + "/nowhere/x.png", folder + "/cover-image-2.png"));
        QCOMPARE(QFileUtils::uniqueFilePath(folder, "cover-image", "png"), folder + "/cover-image-3.png");
        QVERIFY(!QFileInfo::exists(folder + "/cover-image-3.png"));
    }

    void generatedIds()
    {
        // An id is 24 characters long: 22 letters or digits and a fixed "33". The set drops
        // duplicates, so a single repeated id would leave fewer than 200 entries.
        QSet<QString> seen;
        const QRegularExpression shape(QStringLiteral("^[A-Za-z0-9]{22}33$"));
        for (int i = 0; i < 200; ++i) {
            const QString id = QFileUtils::generateUniqueId();
            QVERIFY2(shape.match(id).hasMatch(), qPrintable(id));
            seen.insert(id);
        }
        QCOMPARE(seen.size(), 200);
    }

    void helpPathFollowsTheLanguage()
    {
        // Two languages in a row, so a path worked out once and then kept would fail at the second
        // check.
        LocalizationUtils::setLanguage(QStringLiteral("de"));
        QCOMPARE(QFileUtils::helpPath(), QStringLiteral(":/help/help/de/"));
        LocalizationUtils::setLanguage(QStringLiteral("en"));
        QCOMPARE(QFileUtils::helpPath(), QStringLiteral(":/help/help/en/"));
    }

    void fileExistsCountsResourcesAndFolders()
    {
        QVERIFY(QFileUtils::fileExists(QStringLiteral(":/js/js/jquery.min.js")));
        QVERIFY(QFileUtils::fileExists(m_dir->path()));
        QVERIFY(!QFileUtils::fileExists(path("missing")));
        QVERIFY(!QFileUtils::fileExists(QString()));
    }

    // --- folders --------------------------------------------------------------

    void createUniqueDir()
    {
        const QDir parent(m_dir->path());
        // The plain name is used while it is free. After that a suffix of 13 digits is added, and
        // three calls in quick succession must still give three different folders, which the set's
        // size proves.
        QCOMPARE(QFileUtils::createUniqueDir(parent, "tzra-Book"), path("tzra-Book"));
        QSet<QString> made;
        for (int i = 0; i < 3; ++i) {
            const QString again = QFileUtils::createUniqueDir(parent, "tzra-Book");
            QVERIFY2(QRegularExpression("/tzra-Book-\\d{13}$").match(again).hasMatch(), qPrintable(again));
            QVERIFY(QFileInfo(again).isDir());
            made.insert(again);
        }
        QCOMPARE(made.size(), 3);
    }

    void createUniqueDirGivesUp()
    {
        LogCapture log;
        QElapsedTimer timer;
        // With a parent that does not exist no name can ever succeed, so the time limit shows that
        // the attempts come to an end instead of going on for new suffixes.
        timer.start();
        QCOMPARE(QFileUtils::createUniqueDir(QDir(path("no/such/parent")), "x"), QString());
        QVERIFY(timer.elapsed() < 2000);
        QVERIFY(log.contains("ERROR", "Unable to create a folder x in"));
        // A file where the parent should be.
        QVERIFY(writeBytes(path("plain-file"), "x"));
        QCOMPARE(QFileUtils::createUniqueDir(QDir(path("plain-file")), "x"), QString());
    }

    void createUniqueTempDirIsPrivate()
    {
        const QDir first = QFileUtils::createUniqueTempDir("pdfimport");
        const QDir second = QFileUtils::createUniqueTempDir("pdfimport");
        QVERIFY(first.exists());
        QVERIFY(second.exists());
        QVERIFY(first.absolutePath() != second.absolutePath());
        // The folder lies directly in the system's temporary folder. Both sides are made absolute,
        // so that the spelling of the path does not decide the comparison.
        QCOMPARE(QFileInfo(first.absolutePath()).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
        QVERIFY2(QRegularExpression("/pdfimport-[A-Za-z0-9]{6}$").match(first.absolutePath()).hasMatch(),
                 qPrintable(first.absolutePath()));
        // Owner bits only; the "user" bits repeat them for the current user.
        QCOMPARE(QFileInfo(first.absolutePath()).permissions() & 0x7077,
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        // These folders are not inside m_dir, so cleanup() would leave them behind.
        QVERIFY(QFileUtils::removeDirRecursively(first.absolutePath()));
        QVERIFY(QFileUtils::removeDirRecursively(second.absolutePath()));
    }

    void createUniqueTempDirFailureNamesNoFolder()
    {
        // TMPDIR applies to the whole process, and a failing QVERIFY returns from the test at
        // once. The old value is therefore put back before the first check; otherwise later tests
        // would look for their temporary folder in a place that does not exist.
        const QByteArray oldTmp = qgetenv("TMPDIR");
        qputenv("TMPDIR", QFile::encodeName(path("no-such-tmp")));
        LogCapture log;
        const QDir dir = QFileUtils::createUniqueTempDir("blankTmp");
        qputenv("TMPDIR", oldTmp);
        QVERIFY(!dir.exists());
        // The result still names the folder that could not be made. An empty QDir would mean the
        // current directory, and callers would then work on that one.
        QVERIFY(dir.dirName().startsWith("blankTmp-"));
        QVERIFY(log.contains("ERROR", "Unable to create a temporary folder blankTmp"));
    }

    void copyDirToTemp_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<QStringList>("copied");
        // A count of -1 means no limit. The order ignores case: sorted by character code, "B.png"
        // would come first and the rows with a count would copy other files.
        QTest::newRow("all") << -1 << QStringList{"a.png", "B.png", "c.png"};
        QTest::newRow("first, ignoring case") << 1 << QStringList{"a.png"};
        QTest::newRow("two") << 2 << QStringList{"a.png", "B.png"};
        QTest::newRow("none") << 0 << QStringList();
    }
    void copyDirToTemp()
    {
        QFETCH(int, count);
        QFETCH(QStringList, copied);
        const QString source = path("Scans");
        // Written in reverse order, so the sorting cannot come from the order of creation. The
        // hidden file and the one in the sub-folder are there to be left out. Each file contains
        // its own name, which lets the test check the contents below.
        for (const char* name : {"c.png", "B.png", "a.png", ".hidden.png", "sub/d.png"})
            QVERIFY(writeBytes(source + "/" + name, name));

        // The source is given with a trailing slash, and the copy must still be named after
        // "Scans" rather than after the empty part behind the slash.
        const QString dest = QFileUtils::copyDirToTemp(source + "/", count);
        QVERIFY(QRegularExpression("/Scans-[A-Za-z0-9]{6}$").match(dest).hasMatch());
        QVERIFY(dest.startsWith(QFileInfo(QDir::tempPath()).absoluteFilePath() + "/"));
        // Lists hidden entries and folders as well, so anything copied beyond the expected files
        // shows up.
        const QStringList names = QDir(dest).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                                       QDir::Name | QDir::IgnoreCase);
        QCOMPARE(names, copied);
        for (const QString& name : names)
            QCOMPARE(bytesOf(dest + "/" + name), name.toUtf8());
        QFileUtils::removeDirRecursively(dest);
    }

    void isWritableDir()
    {
        // A folder that does not exist yet counts as writable, so callers can ask before they
        // create it.
        QVERIFY(QFileUtils::isWritableDir(path("not/yet/there")));
        QVERIFY(QFileUtils::isWritableDir(m_dir->path()));
        // The check must not leave a file of this name behind in the folder it looked at.
        QVERIFY(!QFileInfo::exists(path("temp_zt4_dir_check")));
        QVERIFY(writeBytes(path("a-file"), "x"));
        QVERIFY(!QFileUtils::isWritableDir(path("a-file")));
    }

    // Each name below the folder is looked at, not followed: only a path free
    // of links, "." and ".." is taken as lying where it is written.
    void lookBelow_data()
    {
        QTest::addColumn<QString>("folder"); // below the fixture folder; "" for the fixture folder
        QTest::addColumn<QString>("path");   // below the folder
        QTest::addColumn<int>("expected");
        // The values travel as int, because a table column of the enum type would first have to be
        // declared to Qt's meta-type system.
        const int plain = int(QFileUtils::BelowFolder::Plain);
        const int missing = int(QFileUtils::BelowFolder::Missing);
        const int unsure = int(QFileUtils::BelowFolder::Unsure);
        QTest::newRow("file") << ""
                              << "page.html" << plain;
        QTest::newRow("file in sub-folders") << ""
                                             << "html/images/a.png" << plain;
        QTest::newRow("sub-folder") << ""
                                    << "html" << plain;
        QTest::newRow("missing file") << ""
                                      << "html/none.css" << missing;
        QTest::newRow("missing sub-folder") << ""
                                            << "none/a.css" << missing;
        // Here the base folder itself is absent, which counts as Missing and not as Unsure.
        QTest::newRow("folder that is not there") << "gone"
                                                  << "a.css" << missing;
        QTest::newRow("linked file") << ""
                                     << "alias.html" << unsure;
        QTest::newRow("linked sub-folder") << ""
                                           << "outward/a.css" << unsure;
        QTest::newRow("dangling link") << ""
                                       << "dangling.css" << unsure;
        // "page.html" is a file, so nothing can lie below it; the answer is Unsure rather than
        // Missing.
        QTest::newRow("file on the way") << ""
                                         << "page.html/a.css" << unsure;
        QTest::newRow("climbs with ..") << ""
                                        << "html/../page.html" << unsure;
        // Names are examined from left to right and the first decisive one settles the answer:
        // "none" is absent, so the ".." behind it is never reached. In the row "climbs with .."
        // the folder "html" exists, and the ".." then gives Unsure.
        QTest::newRow("missing, then ..") << ""
                                          << "none/../page.html" << missing;
        QTest::newRow("dot") << ""
                             << "./page.html" << unsure;
        QTest::newRow("double slash") << ""
                                      << "html//images/a.png" << unsure;
        // Links count in the part below the folder, not in the folder's own path: "linked-book"
        // leads back to the fixture folder, and the file is Plain all the same.
        QTest::newRow("folder reached through a link") << "linked-book"
                                                       << "html/images/a.png" << plain;
        QTest::newRow("the folder itself") << ""
                                           << "" << unsure;
        QTest::newRow("beside the folder") << "html"
                                           << "../page.html" << unsure;
    }
    void lookBelow()
    {
        QFETCH(QString, folder);
        QFETCH(QString, path);
        QFETCH(int, expected);
        // The column variable "path" hides the member function of the same name, hence
        // this->path() throughout this test.
        QVERIFY(writeBytes(this->path("page.html"), "<p/>"));
        QVERIFY(writeBytes(this->path("html/images/a.png"), "png"));
        QVERIFY(QFile::link(this->path("page.html"), this->path("alias.html")));
        QVERIFY(QFile::link(this->path("html"), this->path("outward")));
        QVERIFY(QFile::link(this->path("none.css"), this->path("dangling.css")));
        QVERIFY(QFile::link(m_dir->path(), this->path("linked-book")));
        // For "beside the folder" the base ends in "/html". The row's "../page.html" loses its two
        // dots and is set behind the parent, so the path handed over is a sibling of the base
        // without any ".." in it.
        const QString base = folder.isEmpty() ? m_dir->path() : this->path(folder);
        // "beside the folder" is written as a sibling, not below.
        const QString written = path.startsWith("../") ? QFileInfo(base).path() + path.mid(2) : base + "/" + path;
        QCOMPARE(int(QFileUtils::lookBelow(base, written)), expected);
    }

    // --- reading and writing text ---------------------------------------------

    void readHtmlFile_data()
    {
        // Together the rows fix the order in which an encoding is chosen: byte-order mark, then
        // declaration, then UTF-8 if the bytes are valid, then Latin-1.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF<p>h\xC3\xA9</p>") << QString::fromUtf8("<p>hé</p>");
        // The length 10 is given because the text contains zero bytes; without it QByteArray would
        // stop at the first one, after "<".
        QTest::newRow("UTF-16LE with BOM") << QByteArray("\xFF\xFE<\0p\0>\0\xE9\0", 10) << QString::fromUtf8("<p>é");
        QTest::newRow("declared windows-1252")
            << QByteArray("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                          "charset=windows-1252\"></head><body>\x80</body></html>")
            << QString::fromUtf8("<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; "
                                 "charset=windows-1252\"></head><body>€</body></html>");
        // C3 A9 is a valid "é" in UTF-8, but the declared ISO-8859-1 turns each byte into a
        // character of its own, giving "Ã©".
        QTest::newRow("declaration wins over valid UTF-8")
            << QByteArray("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">\xC3\xA9")
            << QString::fromUtf8("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\">Ã©");
        // The escape sequence ESC $ B switches to two-byte characters, so "0!" is read as one
        // kanji, and ESC ( B switches back to ASCII.
        QTest::newRow("XML declaration")
            << QByteArray("<?xml version=\"1.0\" encoding=\"iso-2022-jp\"?><p>\x1b$B0!\x1b(B</p>")
            << QString::fromUtf8("<?xml version=\"1.0\" encoding=\"iso-2022-jp\"?><p>\xe4\xba\x9c</p>");
        // The same bytes as in the row before, now read as UTF-8, so the escape sequences remain
        // in the text. The mark itself is not part of the result.
        QTest::newRow("byte-order mark wins over declaration")
            << QByteArray("\xEF\xBB\xBF<meta charset=\"iso-2022-jp\"><p>\x1b$B0!\x1b(B</p>")
            << QString::fromUtf8("<meta charset=\"iso-2022-jp\"><p>\x1b$B0!\x1b(B</p>");
        QTest::newRow("plain UTF-8") << QByteArray(".a:after { content: \"\xE2\x82\xAC \xC3\xBC\"; }")
                                     << QString::fromUtf8(".a:after { content: \"€ ü\"; }");
        // E9 followed by a blank is no valid UTF-8 sequence, and the whole text is then read as
        // Latin-1, not just the offending byte.
        QTest::newRow("Latin-1 fall-back") << QByteArray("caf\xE9 \xFC") << QString::fromUtf8("café ü");
        // The euro sign needs three bytes and the last is absent. E2 becomes "â" and 82 becomes
        // the control character U+0082, written here as C2 82; windows-1252 would give a quotation
        // mark instead.
        QTest::newRow("truncated UTF-8 is Latin-1") << QByteArray("ok \xE2\x82") << QString::fromUtf8("ok â\xC2\x82");
        QTest::newRow("empty file") << QByteArray() << QString();
    }
    void readHtmlFile()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        QVERIFY(writeBytes(path("page.html"), bytes));
        QCOMPARE(QFileUtils::readHtmlFile(path("page.html")), expected);
    }

    void readersOfMissingFiles()
    {
        // A file that cannot be read gives the same empty result as an empty one, so callers that
        // need the difference have to test for existence themselves.
        QCOMPARE(QFileUtils::readFile(path("missing")), QByteArray());
        QCOMPARE(QFileUtils::readHtmlFile(path("missing")), QString());
        QCOMPARE(QFileUtils::readLines(path("missing")), QStringList());
        QVERIFY(!QFileUtils::readFile(QStringLiteral(":/js/js/common.js.requires")).isEmpty());
    }

    // Read whole, whatever size the file reports: empty, larger than what
    // fits one read, or none at all (a file of /proc).
    void readFileWhole_data()
    {
        QTest::addColumn<QString>("file");
        // A size of -1 marks the row whose file is not created by the test and reports no size of
        // its own.
        QTest::addColumn<int>("size");
        QTest::newRow("empty") << QStringLiteral("empty") << 0;
        // The odd 7 bytes keep the size from being a multiple of a usual buffer size, so a last,
        // partly filled read is needed.
        QTest::newRow("large") << QStringLiteral("large") << 3 * 1024 * 1024 + 7;
        QTest::newRow("no size") << QStringLiteral("/proc/self/status") << -1;
    }
    void readFileWhole()
    {
        QFETCH(QString, file);
        QFETCH(int, size);
        QByteArray expected;
        if (size >= 0) {
            // The pattern repeats after 26 bytes, which divides no power of two, so a block of
            // such a size that is lost or read twice would shift the letters and be noticed.
            for (int i = 0; i < size; ++i)
                expected.append(char('a' + i % 26));
            file = path(file);
            QVERIFY(writeBytes(file, expected));
        } else {
            // Confirms what this row depends on: the kernel reports size 0 although the file has
            // content. A reader that trusts the size would return nothing.
            QCOMPARE(QFileInfo(file).size(), qint64(0));
            QFile stream(file);
            QVERIFY(stream.open(QIODevice::ReadOnly));
            // The content can change between two reads, so just its first five bytes are compared.
            // The check for more than five bytes then shows that reading went on past them.
            expected = stream.readAll().left(5);
        }
        const QByteArray bytes = QFileUtils::readFile(file);
        if (size >= 0)
            QCOMPARE(bytes, expected);
        else
            QVERIFY2(bytes.startsWith(expected) && bytes.size() > 5, bytes.constData());
    }

    // Only regular files open, at once whatever lies at the name (a pipe
    // without a writer would block); given a folder, only what the opened
    // descriptor shows inside it.
    void openRegularFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("confined");
        QTest::addColumn<QByteArray>("expected");
        // These cases must give the same result with and without a folder. The rows after the loop
        // are those where the folder matters, because the path leads out of the book.
        for (const bool confined : {false, true}) {
            const char* how = confined ? "in the folder" : "anywhere";
            QTest::addRow("plain file, %s", how) << "book/page.css" << confined << QByteArray("inside");
            QTest::addRow("link to a file of the book, %s", how)
                << "book/alias.css" << confined << QByteArray("inside");
            QTest::addRow("pipe, %s", how) << "book/pipe.css" << confined << QByteArray();
            QTest::addRow("device, %s", how) << "book/zero.css" << confined << QByteArray();
            QTest::addRow("folder, %s", how) << "book/styles" << confined << QByteArray();
            QTest::addRow("missing, %s", how) << "book/missing.css" << confined << QByteArray();
        }
        QTest::newRow("link out, anywhere") << "book/out.css" << false << QByteArray("outside");
        QTest::newRow("link out, in the folder") << "book/out.css" << true << QByteArray();
        QTest::newRow("climbing out, anywhere") << "book/../secret.css" << false << QByteArray("outside");
        QTest::newRow("climbing out, in the folder") << "book/../secret.css" << true << QByteArray();
        QTest::newRow("link to a folder out, in the folder") << "book/escape/secret.css" << true << QByteArray();
    }
    void openRegularFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, confined);
        QFETCH(QByteArray, expected);
        QVERIFY(writeBytes(path("book/page.css"), "inside"));
        QVERIFY(writeBytes(path("secret.css"), "outside"));
        QVERIFY(QDir().mkpath(path("book/styles")));
        QVERIFY(QFile::link(path("book/page.css"), path("book/alias.css")));
        QVERIFY(QFile::link(path("secret.css"), path("book/out.css")));
        // Leads from inside the book up to the fixture folder, so "book/escape/secret.css" has no
        // ".." in it and still ends at the file outside.
        QVERIFY(QFile::link(m_dir->path(), path("book/escape")));
        // Reading this device never reaches an end, so a reader that opened it and read it whole
        // would not return.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path("book/zero.css")));
        QCOMPARE(::mkfifo(QFile::encodeName(path("book/pipe.css")).constData(), 0600), 0);
        // The path is made canonical, as a link within the temporary folder's own path could make
        // a file of the book appear to lie elsewhere.
        const QString folder = QFileInfo(path("book")).canonicalFilePath();
        QFile file;
        const bool opened = QFileUtils::openRegularFile(&file, path(name), confined ? folder : QString());
        // An empty "expected" stands for a refusal. This is unambiguous, because the two regular
        // files of the fixture both have content.
        QCOMPARE(opened, !expected.isEmpty());
        // After a refusal the caller's file must be closed, even if it had to be opened to find
        // out what it is.
        QCOMPARE(file.isOpen(), opened);
        if (opened)
            QCOMPARE(file.readAll(), expected);
        // readFile takes no folder, so it can be compared in the unconfined rows alone. There it
        // must agree: the same contents, and nothing for pipes, devices and folders.
        if (!confined)
            QCOMPARE(QFileUtils::readFile(path(name)), expected);
    }

    void readLinesKeepsEmptyLines()
    {
        // Both kinds of line ending are accepted and removed, while blanks around "c" stay. The
        // final "\r\n" closes the empty fifth line and does not begin a sixth.
        QVERIFY(writeBytes(path("list"), "a\r\nb\n\n  c  \r\n\r\n"));
        QCOMPARE(QFileUtils::readLines(path("list")), QStringList({"a", "b", "", "  c  ", ""}));
    }

    void replacePlaceholders_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("keysAndValues");
        QTest::addColumn<QString>("expected");
        // Keys are applied one after another in map order: "%%A%%" becomes "x%%B%%", and the later
        // key then turns that into "xy". In the next row "%%B%%" has had its turn before "%%C%%"
        // produces it, so it stays.
        QTest::newRow("later keys see earlier results")
            << "%%A%%" << QStringList{"%%A%%", "x%%B%%", "%%B%%", "y"} << "xy";
        QTest::newRow("earlier keys do not see later results")
            << "%%C%%" << QStringList{"%%B%%", "y", "%%C%%", "%%B%%"} << "%%B%%";
        QTest::newRow("every occurrence, case-sensitive")
            << "%%w%% %%W%% %%W%%" << QStringList{"%%W%%", "3"} << "%%w%% 3 3";
        // An empty key has to be skipped, since replacing an empty string in Qt would insert the
        // value around each character.
        QTest::newRow("empty key ignored") << "ab" << QStringList{"", "-"} << "ab";
        QTest::newRow("no placeholders") << "ab" << QStringList() << "ab";
    }
    void replacePlaceholders()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, keysAndValues);
        QFETCH(QString, expected);
        // QMap sorts by key, so the order in which a row lists its pairs has no influence; the
        // alphabet decides which key is applied first.
        QMap<QString, QString> map;
        for (int i = 0; i + 1 < keysAndValues.size(); i += 2)
            map.insert(keysAndValues.at(i), keysAndValues.at(i + 1));
        // The leading colons reach the free function, which this slot of the same name would
        // otherwise hide.
        QCOMPARE(::replacePlaceholders(text, map), expected);
    }

    void writersRoundTrip_data()
    {
        QTest::addColumn<bool>("utf8Writer");
        QTest::newRow("UTF-8 with BOM") << true;
        QTest::newRow("locale encoding") << false;
    }
    void writersRoundTrip()
    {
        QFETCH(bool, utf8Writer);
        const QString text = QString::fromUtf8("div { border: %%bw%%px solid %%bc%%; } /* Grüße € 漫画 */\n");
        const QString expected = QString::fromUtf8("div { border: 3px solid #000000; } /* Grüße € 漫画 */\n");
        const QMap<QString, QString> map{{"%%bw%%", "3"}, {"%%bc%%", "#000000"}};
        const QString file = path("crvx-vl-style-template.css");
        // Replaces a longer file completely.
        QVERIFY(writeBytes(file, QByteArray(4096, 'z')));

        const bool ok = utf8Writer ? QFileUtils::writeUtf8TemplateFile(file, text, map)
                                   : QFileUtils::writeTemplateFile(file, text, map);
        QVERIFY(ok);
        const QByteArray bytes = bytesOf(file);
        // The UTF-8 writer puts a byte-order mark in front and the other one does not. The bytes
        // behind it are expected in UTF-8 for both, so the second row needs a UTF-8 locale to
        // pass.
        QCOMPARE(bytes, (utf8Writer ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + expected.toUtf8());
        // The round trip: reading drops the mark again and returns the text with its placeholders
        // filled in.
        QCOMPARE(QFileUtils::readHtmlFile(file), expected);
        // Hidden files are listed too, so a temporary file left over from writing would be found.
        QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{file.section('/', -1)});
    }

    void writersReportFailure_data()
    {
        QTest::addColumn<bool>("utf8Writer");
        QTest::newRow("UTF-8 with BOM") << true;
        QTest::newRow("locale encoding") << false;
    }
    void writersReportFailure()
    {
        QFETCH(bool, utf8Writer);
        auto write = [utf8Writer](const QString& file) {
            return utf8Writer ? QFileUtils::writeUtf8TemplateFile(file, "x", {})
                              : QFileUtils::writeTemplateFile(file, "x", {});
        };
        LogCapture log;
        // The writers do not create parent folders, so a path below a folder that does not exist
        // is a failure.
        QVERIFY(!write(path("no/such/folder/a.css")));
        QVERIFY(QDir(m_dir->path()).mkdir("a-folder"));
        QVERIFY(!write(path("a-folder")));
        // The folder is empty and could be removed without an error, so this makes sure it was not
        // cleared away to make room for the file.
        QVERIFY(QFileInfo(path("a-folder")).isDir());
        QVERIFY(log.contains("WARN", "Unable to write " + path("a-folder")));
    }

    // --- trees ----------------------------------------------------------------

    void removeDirRecursively()
    {
        // Lies outside the tree but is the target of two links in it. Its content at the end shows
        // that the links were deleted and not followed.
        QVERIFY(writeBytes(path("outside/keep.txt"), "keep"));
        const QString tree = path("tree");
        QVERIFY(writeBytes(tree + "/a.txt", "a"));
        QVERIFY(writeBytes(tree + "/.hidden", "h"));
        QVERIFY(writeBytes(tree + "/sub/deeper/.x/b.txt", "b"));
        // A file without write permission must not stop the removal; on Unix, deleting needs
        // rights on the folder, not on the file.
        QVERIFY(QFile::setPermissions(tree + "/a.txt", QFile::ReadOwner));
        QVERIFY(QFile::link(path("outside"), tree + "/sub/link-to-folder"));
        QVERIFY(QFile::link(path("outside/keep.txt"), tree + "/link-to-file"));
        QVERIFY(QFile::link(path("nowhere"), tree + "/dangling"));

        QVERIFY(QFileUtils::removeDirRecursively(tree));
        QVERIFY(!QFileInfo::exists(tree));
        QCOMPARE(treeOf(path("outside")), QStringList{"keep.txt=keep"});
    }

    void removeDirRecursivelyEdges()
    {
        // A path that does not exist counts as success, as the wanted state is already reached.
        QVERIFY(QFileUtils::removeDirRecursively(path("missing")));
        // A link to a folder goes, the folder stays.
        QVERIFY(writeBytes(path("real/x.txt"), "x"));
        QVERIFY(QFile::link(path("real"), path("link")));
        QVERIFY(QFileUtils::removeDirRecursively(path("link")));
        QVERIFY(!QFileInfo(path("link")).isSymLink());
        QCOMPARE(treeOf(path("real")), QStringList{"x.txt=x"});
    }

    void copyDirRecursively()
    {
        const QString from = path("book");
        QVERIFY(writeBytes(from + "/content.opf", "opf"));
        QVERIFY(writeBytes(from + "/.hidden", "h"));
        QVERIFY(writeBytes(from + "/html/Page-1.html", "p1"));
        // An empty folder has no file that would bring it along, so the copy has to create it for
        // its own sake.
        QVERIFY(QDir(from).mkpath("empty"));
        QVERIFY(writeBytes(path("shared/logo.png"), "logo"));
        // The text is relative to the link's folder, book/html, and leads to shared/logo.png.
        // "copy" lies at the same depth as "book", so the copied link still reaches it.
        QVERIFY(QFile::link("../../shared/logo.png", from + "/html/logo.png"));
        QVERIFY(QFile::link(path("shared"), from + "/shared-folder"));

        LogCapture log;
        QVERIFY(QFileUtils::copyDirRecursively(from, path("copy")));
        QCOMPARE(treeOf(path("copy")), treeOf(from));
        // Links are copied as links with their text, not followed.
        QCOMPARE(linkTarget(path("copy/html/logo.png")), QStringLiteral("../../shared/logo.png"));
        QVERIFY(QFileInfo(path("copy/shared-folder")).isSymLink());
        QVERIFY(log.contains("INFO", from + "/html:to:" + path("copy") + "/html"));
        QVERIFY(log.contains("INFO", from + "/html/Page-1.html:to:" + path("copy") + "/html/Page-1.html"));
    }

    void copyDirRecursivelyRefuses()
    {
        const QString from = path("book");
        QVERIFY(writeBytes(from + "/content.opf", "opf"));

        // An existing target is refused even when it is empty, so a copy is never mixed with what
        // was there before.
        QVERIFY(QDir(m_dir->path()).mkdir("existing"));
        QVERIFY(!QFileUtils::copyDirRecursively(from, path("existing")));
        QCOMPARE(treeOf(path("existing")), QStringList());

        LogCapture log;
        // Copying a folder into itself would keep finding the files it has just made. The refusal
        // must come before anything is created, which the unchanged tree below confirms.
        QVERIFY(!QFileUtils::copyDirRecursively(from, from + "/inner"));
        QVERIFY(!QFileUtils::copyDirRecursively(from, from));
        QCOMPARE(treeOf(from), QStringList{"content.opf=opf"});
        QVERIFY(log.contains("WARN", "into itself"));

        // A single file: copied when the target is free, refused when taken.
        QVERIFY(QFileUtils::copyDirRecursively(from + "/content.opf", path("single.opf")));
        QCOMPARE(bytesOf(path("single.opf")), QByteArray("opf"));
        QVERIFY(writeBytes(path("taken.opf"), "old"));
        QVERIFY(!QFileUtils::copyDirRecursively(from + "/content.opf", path("taken.opf")));
        QCOMPARE(bytesOf(path("taken.opf")), QByteArray("old"));

        // Opening a pipe without a writer for reading would block, so the copy must recognise it
        // by its type. One entry that cannot be copied makes the whole call return false.
        QVERIFY(::mkfifo(QFile::encodeName(from + "/pipe").constData(), 0600) == 0);
        QVERIFY(!QFileUtils::copyDirRecursively(from, path("with-pipe")));
    }

    // --- importing books ------------------------------------------------------

    void opfPathForBook_data()
    {
        QTest::addColumn<QString>("fileName");
        // The importer method that the file name should lead to, or empty if none may be called.
        QTest::addColumn<QString>("call");
        QTest::newRow("opf") << "content.OPF"
                             << "";
        QTest::newRow("epub in capitals") << "x.EPUB"
                                          << "epub";
        QTest::newRow("compiled book") << "x.pebo"
                                       << "pebo";
        QTest::newRow("zip") << "x.zip"
                             << "";
        // The name "epub" has no dot and hence no suffix, so it must not be taken for a book.
        QTest::newRow("no suffix") << "epub"
                                   << "";
    }
    void opfPathForBook()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, call);
        // Set for each row alike, so the outcome depends on the file name alone. The book itself
        // is never created, which shows that the choice is made without looking at the file.
        m_importer.result.imported = true;
        m_importer.result.opfFile = QStringLiteral("content.opf");
        const QString book = path(fileName);
        const QString result = QFileUtils::opfPathForBook(book);
        if (call.isEmpty()) {
            QCOMPARE(result, QFileUtils::isOpfFile(book) ? book : QString());
            QVERIFY(m_importer.calls.isEmpty());
        } else {
            // The output folder lies beside the book and is called "tzra-" plus the name without
            // its suffix, so x.EPUB gives tzra-x. The fake creates nothing, so the folder's
            // existence shows that it was made for the importer.
            const QString folder = path("tzra-x");
            QCOMPARE(m_importer.calls, QStringList{QStringLiteral("%1 %2 %3").arg(call, book, folder)});
            QCOMPARE(result, folder + "/content.opf");
            QVERIFY(QFileInfo(folder).isDir());
        }
    }

    void importIntoSiblingFolders()
    {
        m_importer.result.imported = true;
        // The detour through ".." must be gone from the returned path, as the expected value below
        // has a single OEBPS.
        m_importer.result.opfFile = QStringLiteral("OEBPS/../OEBPS/content.opf");
        const QString book = path("in/My Book.epub");
        QVERIFY(writeBytes(book, "zip"));

        LogCapture log;
        QCOMPARE(QFileUtils::importEpub(book), path("in/tzra-My Book/OEBPS/content.opf"));
        QVERIFY(log.contains("INFO", "Extracting OPF"));
        // The first import has taken "tzra-My Book", so the second gets a folder with a 13-digit
        // suffix instead of mixing its files with the first.
        const QString second = QFileUtils::importEpub(book);
        QVERIFY2(QRegularExpression("/in/tzra-My Book-\\d{13}/OEBPS/content.opf$").match(second).hasMatch(),
                 qPrintable(second));
        QCOMPARE(m_importer.calls.size(), 2);
        // The part before "/OEBPS/" is the second output folder. The importer must have been given
        // this same folder, not the name that was already taken; the blank in front makes the
        // match start at the beginning of the path.
        QVERIFY(m_importer.calls.at(1).endsWith(QLatin1Char(' ') + second.section("/OEBPS/", 0, 0)));
    }

    void importResults_data()
    {
        QTest::addColumn<bool>("epub");
        QTest::addColumn<bool>("imported");
        QTest::addColumn<QString>("opfFile");
        // "@" stands for the output folder, which is known only when the test runs.
        QTest::addColumn<QString>("expected");
        QTest::addColumn<QString>("error");
        QTest::newRow("epub fails") << true << false << QString() << ""
                                    << "Failed to import EPUB";
        QTest::newRow("pebo fails") << false << false << QString() << ""
                                    << "Failed to import Pebo";
        // An import that succeeds without naming an opf file gives an empty path as well, but logs
        // no error; the log is what sets it apart from a failure.
        QTest::newRow("epub without opf") << true << true << QString() << ""
                                          << "";
        QTest::newRow("pebo without opf") << false << true << QString() << ""
                                          << "";
        // An absolute path from the importer is returned as it is, while a relative one, as in the
        // next row, is taken from the output folder.
        QTest::newRow("pebo, absolute opf") << false << true << "/elsewhere/x/content.opf"
                                            << "/elsewhere/x/content.opf"
                                            << "";
        QTest::newRow("pebo, relative opf") << false << true << "content.opf"
                                            << "@/content.opf"
                                            << "";
    }
    void importResults()
    {
        QFETCH(bool, epub);
        QFETCH(bool, imported);
        QFETCH(QString, opfFile);
        QFETCH(QString, expected);
        QFETCH(QString, error);
        m_importer.result.imported = imported;
        m_importer.result.opfFile = opfFile;
        const QString book = path(epub ? "b.epub" : "b.pebo");
        LogCapture log;
        const QString result = epub ? QFileUtils::importEpub(book) : QFileUtils::importPebo(book);
        QCOMPARE(result, expected.replace("@", path("tzra-b")));
        QCOMPARE(m_importer.calls.size(), 1);
        if (error.isEmpty())
            QCOMPARE(log.count("ERROR", QString()), 0);
        else
            QVERIFY(log.contains("ERROR", error));
    }

    void importWithoutImporter()
    {
        // Undoes what init() registered. Without an importer both formats fail with the usual
        // error and an empty path, and no output folder may be left behind.
        BookImporter::setInstance(nullptr);
        LogCapture log;
        QCOMPARE(QFileUtils::opfPathForBook(path("b.epub")), QString());
        QCOMPARE(QFileUtils::opfPathForBook(path("b.pebo")), QString());
        QVERIFY(log.contains("ERROR", "Failed to import EPUB"));
        QVERIFY(log.contains("ERROR", "Failed to import Pebo"));
        QVERIFY(!QFileInfo::exists(path("tzra-b")));
    }
};

// The include below brings in the meta-object code of the class above, through which Qt Test finds
// the slots and their _data partners by name.
SL_TEST_MAIN(QFileUtilsTest)
#include "tst_qfileutils.moc"
