/*
 * Checks the path arithmetic and file access helpers against real files, links, pipes and folders
 * in a temporary folder. The path tests are table driven: a _data slot fills rows, and the slot of
 * the same name without the suffix runs once per row. The file tests build their own starting
 * state with Qt or plain system calls, act through WinFile, PdbReader, HeldFolder or the free
 * functions, and then look at the disk with Qt again, so that a helper is not checked by itself.
 * Two things outlive a single test, the temporary folder and the protection set in InputGuard;
 * only the second is reset between tests.
 */
#include "TestMain.h"

#include "TestFiles.h"

#include "FileSystem.h"
#include "HeldFolder.h"
#include "InputGuard.h"
#include "PdbReader.h"
#include "WinFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Goes through std::string, the form String::fromNative takes; text() makes the same trip
// backwards, so results can be compared as QString and print readably when a comparison fails.
String native(const QString& text)
{
    return String::fromNative(text.toStdString());
}

QString text(const String& s)
{
    return QString::fromStdString(s.toNative());
}

} // namespace

// Qt Test runs the slots on one object, so m_dir is shared by the whole run and is removed with
// its contents when the object goes. A file left by one test is still there for the next, which is
// why each test picks names of its own.
class PurgexFilesTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // Only joins the name to the temporary folder; nothing is created, and the result may name
    // something that does not exist.
    QString path(const QString& name) const { return m_dir.filePath(name); }

private slots:
    // Runs after each test function and after each data row, also when one failed. Without it the
    // book protected in protectedFilesAreNeverWrittenOrDeleted would stay protected for the tests
    // that follow.
    void cleanup() { InputGuard::clear(); }

    // The rows pin down the order of the rules. An absolute path or web address is returned
    // untouched, even with dots in it; an empty path gives the base whole, file name included;
    // otherwise a file base first loses its last component. Then the parts are joined and reduced:
    // "/books" with "a/../../b/./c" drops a, then books, and leaves "/b/c". A relative base has no
    // root to stop at, so "books" with "../../out" keeps one climb and gives "../out".
    void resolveAgainst_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<bool>("baseIsFile");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("parent of the book folder") << "/books/" << false << "../out"
                                                   << "/out";
        QTest::newRow("subfolder") << "/books/" << false << "out"
                                   << "/books/out";
        QTest::newRow("dot and forward separators") << "/books" << false << "./out/x"
                                                    << "/books/out/x";
        QTest::newRow("absolute stays as given") << "/books" << false << "/target/./x/.."
                                                 << "/target/./x/..";
        QTest::newRow("web address stays") << "/books" << false << "HTTP://host/x"
                                           << "HTTP://host/x";
        QTest::newRow("empty gives the base") << "/books/a.pebo" << true << ""
                                              << "/books/a.pebo";
        QTest::newRow("against a file") << "/books/a.pebo" << true << "out"
                                        << "/books/out";
        QTest::newRow("no climbing above the root") << "/books" << false << "../../../x"
                                                    << "/x";
        QTest::newRow("relative base keeps its climb") << "books" << false << "../../out"
                                                       << "../out";
        QTest::newRow("climbs inside the text") << "/books" << false << "a/../../b/./c"
                                                << "/b/c";
        QTest::newRow("book in the root") << "/a.pebo" << true << "out"
                                          << "/out";
    }
    void resolveAgainst()
    {
        QFETCH(QString, base);
        QFETCH(bool, baseIsFile);
        // QFETCH declares a local variable with the name of the column, so inside this slot path
        // is the row's text and hides the helper path(). The names here must match the addColumn
        // strings exactly.
        QFETCH(QString, path);
        QFETCH(QString, expected);
        String p = native(path);
        // The path is changed in place: p goes in as the relative path and comes out resolved.
        String::resolveAgainst(native(base), p, baseIsFile);
        QCOMPARE(text(p), expected);
    }

    // Reduction works on the text alone, since none of these paths is created. A ".." cancels the
    // component before it, is dropped at the root and is kept at the start of a relative path.
    // When everything cancels, as in "a/..", the result is "." and not an empty string.
    void normalizePath_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("expected");
        QTest::newRow("dots") << "/a/./b/../c"
                              << "/a/c";
        QTest::newRow("empty components") << "a//b/"
                                          << "a/b";
        QTest::newRow("root's parent") << "/../x"
                                       << "/x";
        QTest::newRow("leading climb kept") << "../a"
                                            << "../a";
        QTest::newRow("nothing left") << "a/.."
                                      << ".";
    }
    void normalizePath()
    {
        QFETCH(QString, path);
        QFETCH(QString, expected);
        String p = native(path);
        String::normalizePath(p);
        QCOMPARE(text(p), expected);
    }

    // A refused name gives an empty string, so a caller has to test for that before using the
    // result. An empty folder gives the bare name; a separator put in front would turn "a.pebo"
    // into "/a.pebo", a file in the root.
    void childPathIsOneComponent_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "/out"
                               << "a.pebo"
                               << "/out/a.pebo";
        QTest::newRow("folder with separator") << "/out/"
                                               << "a.pebo"
                                               << "/out/a.pebo";
        QTest::newRow("current folder") << ""
                                        << "a.pebo"
                                        << "a.pebo";
        QTest::newRow("parent refused") << "/out"
                                        << ".."
                                        << "";
        QTest::newRow("separator refused") << "/out"
                                           << "../etc/x"
                                           << "";
    }
    void childPathIsOneComponent()
    {
        QFETCH(QString, folder);
        QFETCH(QString, name);
        QFETCH(QString, expected);
        QCOMPARE(text(childPath(native(folder), native(name))), expected);
    }

    void createFolderPathMakesEveryLevel()
    {
        const QString x = path(QStringLiteral("x"));
        QVERIFY(QDir().mkdir(x));
        // Two levels are missing here and the path ends in a separator, so the call has to make y
        // before z and must not trip over the empty last component.
        QVERIFY(createFolderPath(native(x + QStringLiteral("/y/z/"))));
        QVERIFY(QFileInfo(x + QStringLiteral("/y")).isDir());
        QVERIFY(QFileInfo(x + QStringLiteral("/y/z")).isDir());
        // A folder that is there already counts as success.
        QVERIFY(createFolderPath(native(x)));

        // A file in the way is a failure, and what was made before stays.
        QVERIFY(QFile(x + QStringLiteral("/f")).open(QIODevice::WriteOnly));
        QVERIFY(!createFolderPath(native(x + QStringLiteral("/f/g"))));
    }

    // What counts is the last path component up to its extension, compared without regard to case:
    // "/dir/LPT9.pebo" is reserved through LPT9, while "a.con" is not, because con is only the
    // extension. The port number is a single digit, so COM10 is an ordinary name.
    void reservedDeviceNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("reserved");
        QTest::newRow("with extension") << "con.txt" << true;
        QTest::newRow("mixed case") << "Com1" << true;
        QTest::newRow("as extension") << "a.con" << false;
        QTest::newRow("in a folder") << "/dir/LPT9.pebo" << true;
        QTest::newRow("two digits") << "COM10" << false;
        QTest::newRow("ordinary") << "book.pebo" << false;
    }
    void reservedDeviceNames()
    {
        QFETCH(QString, name);
        QFETCH(bool, reserved);
        QCOMPARE(isReservedDeviceName(native(name)), reserved);
    }

    void openingAReservedNameTouchesNothing()
    {
        WinFile file;
        const QString con = path(QStringLiteral("CON.pebo"));
        // The refusal has to come before anything is created on disk. On this platform CON.pebo
        // would otherwise be a perfectly ordinary file, and the next check would find it.
        QVERIFY(!file.open(native(con), WinFile::CreateForWriting));
        QVERIFY(!QFile::exists(con));
    }

    void fileExistsAndFolders()
    {
        // Starts at a value no check expects, so the 0 found below shows that fileExists wrote the
        // size itself even though it returned false. An empty file counts as not existing for this
        // function.
        uint64_t size = 7;
        const QString empty = path(QStringLiteral("empty"));
        QVERIFY(QFile(empty).open(QIODevice::WriteOnly));
        QVERIFY(!fileExists(native(empty), size));
        QCOMPARE(size, uint64_t(0));
        QVERIFY(!fileExists(native(m_dir.path()), size));
        QVERIFY(isFolder(native(m_dir.path())));
        QVERIFY(folderExists(native(m_dir.path() + QLatin1Char('/'))));
        QVERIFY(!isFolder(native(empty)));

        // Sizes beyond 4 GiB are not cut to 32 bits.
        const QString sparse = path(QStringLiteral("sparse"));
        QFile big(sparse);
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Resizing sets the length without writing the data. The length is 5368709121 bytes; cut
        // to 32 bits it would read as 1073741825, which is still not zero, so the exact size has
        // to be compared and not just the return value.
        QVERIFY(big.resize((qint64(5) << 30) + 1));
        big.close();
        QVERIFY(fileExists(native(sparse), size));
        QCOMPARE(size, (uint64_t(5) << 30) + 1);
    }

    void protectedFilesAreNeverWrittenOrDeleted()
    {
        const QString book = path(QStringLiteral("book.pebo"));
        QFile f(book);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("precious");
        f.close();
        const QString link = path(QStringLiteral("link.pebo"));
        // A hard link is a second name for the same file, with nothing in its path pointing back
        // to the book. Only book is handed to protect(), so refusing hard as well means that
        // comparing path texts is not enough.
        const QString hard = path(QStringLiteral("hard.pebo"));
        QVERIFY(QFile::link(book, link));
        QCOMPARE(::link(book.toLocal8Bit().constData(), hard.toLocal8Bit().constData()), 0);
        InputGuard::protect(book.toStdString());

        for (const QString& name : {book, link, hard}) {
            WinFile file;
            QVERIFY2(!file.open(native(name), WinFile::CreateForWriting), qPrintable(name));
            // Protection stops writing only. Reading must go on working through all three names,
            // and on the same WinFile object whose open was just refused.
            QVERIFY(file.open(native(name), WinFile::Read | WinFile::OpenExisting));
            PdbReader reader;
            QVERIFY(!reader.open(native(name), false));
        }
        QVERIFY(!deletePath(native(hard)));
        QVERIFY(!deletePath(native(book)));
        QFile check(book);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("precious"));
    }

    // Opening a pipe normally waits until someone opens the other end, and nobody does here, so a
    // plain blocking open would hang the test. Each way in has to turn the pipe down promptly, for
    // reading as well as writing; the limit of five seconds leaves ample room for a slow machine.
    void pipesDoNotBlock()
    {
        const QString fifo = path(QStringLiteral("pipe.pebo"));
        QCOMPARE(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
        QElapsedTimer timer;
        timer.start();
        WinFile file;
        QVERIFY(!file.open(native(fifo), WinFile::CreateForWriting));
        QVERIFY(!file.open(native(fifo), WinFile::Read | WinFile::OpenExisting));
        PdbReader reader;
        QVERIFY(!reader.open(native(fifo), true));
        uint64_t size = 0;
        QVERIFY(!fileExists(native(fifo), size));
        QVERIFY(timer.elapsed() < 5000);
    }

    // The steps build on each other, so their order matters. OpenExisting must fail while the file
    // is missing, CreateNew makes it and must then fail because it exists, CreateForWriting starts
    // again from length 0, and DeleteOnClose removes it at the end.
    void winFileOpenModes()
    {
        const QString name = path(QStringLiteral("modes"));
        WinFile file;
        QVERIFY(!file.open(native(name), WinFile::Write | WinFile::OpenExisting));
        QVERIFY(file.open(native(name), WinFile::Write | WinFile::CreateNew));
        QCOMPARE(file.write("abcdef", 6), size_t(6));
        // Shortens the six bytes just written to three; size() has to report the new length while
        // the file is still open.
        QVERIFY(file.setLength(3));
        QCOMPARE(file.size(), uint64_t(3));
        file.close();
        QVERIFY(!file.open(native(name), WinFile::Write | WinFile::CreateNew));
        QVERIFY(!file.open(native(name), WinFile::Write | 28));
        QVERIFY(file.open(native(name), WinFile::CreateForWriting));
        QCOMPARE(file.size(), uint64_t(0));
        file.close();
        QVERIFY(file.open(native(name), WinFile::Read | WinFile::OpenExisting | WinFile::DeleteOnClose));
        file.close();
        QVERIFY(!QFile::exists(name));
    }

    // Writing never goes through a link: replacing puts a new file in the
    // link's place; opening an existing file refuses a link.
    void writingReplacesLinksInsteadOfFollowingThem()
    {
        const QString target = path(QStringLiteral("linked-to"));
        QVERIFY(TestFiles::writeFile(target, "kept"));
        const QString name = path(QStringLiteral("out.zip"));
        QVERIFY(QFile::link(target, name));

        WinFile file;
        QVERIFY(!file.open(native(name), WinFile::Write | WinFile::OpenExisting));
        QVERIFY(!file.open(native(name), WinFile::Write | WinFile::OpenOrCreate));
        PdbReader reader;
        QVERIFY(!reader.open(native(name), false));

        // Dropped before closing: the name keeps the link.
        QVERIFY(file.open(native(name), WinFile::CreateForWriting));
        // Success here says nothing about the name yet: the bytes are held apart from it until
        // close(), and discard() drops them.
        QCOMPARE(file.write("new", 3), size_t(3));
        file.discard();
        QVERIFY(QFileInfo(name).isSymLink());

        QVERIFY(file.open(native(name), WinFile::CreateForWriting));
        QCOMPARE(file.write("new", 3), size_t(3));
        // Still a link after the write, because the replacement happens in close(). That is why
        // the result of close() is checked next: it is the step that can fail to put the file
        // under its name.
        QVERIFY(QFileInfo(name).isSymLink());
        QVERIFY(file.close());
        QVERIFY(!QFileInfo(name).isSymLink());
        QCOMPARE(QFile(name).size(), qint64(3));
        QFile check(target);
        QVERIFY(check.open(QIODevice::ReadOnly));
        QCOMPARE(check.readAll(), QByteArray("kept"));
        // No file of the writing is left behind.
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral(".tvq_*")}, QDir::AllEntries | QDir::Hidden),
                 QStringList());
    }

    void heldFolderIsAFolderOfItsOwn_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<bool>("held");
        QTest::newRow("folder") << "folder"
                                << "" << true;
        QTest::newRow("folder with a trailing separator") << "folder"
                                                          << "/" << true;
        QTest::newRow("link to a folder") << "link"
                                          << "" << false;
        // The trailing separator matters because the system then resolves the link and reports the
        // folder behind it. The link has to be recognised all the same, or adding "/" would get
        // round the refusal.
        QTest::newRow("link to a folder, trailing separator") << "link"
                                                              << "/" << false;
        QTest::newRow("link leading nowhere") << "dangling"
                                              << "" << false;
        QTest::newRow("file") << "file"
                              << "" << false;
        QTest::newRow("nothing") << "nothing"
                                 << "" << false;
    }
    void heldFolderIsAFolderOfItsOwn()
    {
        QFETCH(QString, kind);
        QFETCH(QString, suffix);
        QFETCH(bool, held);
        // The rows share one temporary folder, so the hash of the row's tag gives each its own
        // name. For the kind "nothing" no branch below matches and the name stays missing.
        const QString name = path(QStringLiteral("held-") + QString::number(qHash(QTest::currentDataTag())));
        const QString elsewhere = name + QStringLiteral("-elsewhere");
        QVERIFY(QDir().mkpath(elsewhere));
        if (kind == QLatin1String("folder"))
            QVERIFY(QDir().mkpath(name));
        else if (kind == QLatin1String("link"))
            QVERIFY(QFile::link(elsewhere, name));
        else if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(name + QStringLiteral("-nowhere"), name));
        else if (kind == QLatin1String("file"))
            QVERIFY(TestFiles::writeFile(name, "file"));
        HeldFolder folder;
        QCOMPARE(folder.open(native(name + suffix)), held);
        if (!held)
            return;
        // The name now leads elsewhere; writes through the held folder still
        // reach the folder that was opened.
        QVERIFY(QDir().rename(name, name + QStringLiteral("-moved")));
        // The old name is now a link to elsewhere. If folder.path() were just the name it was
        // opened with, x would land there; the two listings at the end tell the cases apart.
        QVERIFY(QFile::link(elsewhere, name));
        WinFile file;
        QVERIFY(file.open(childPath(folder.path(), native(QStringLiteral("x"))), WinFile::CreateForWriting));
        QCOMPARE(file.write("data", 4), size_t(4));
        QVERIFY(file.close());
        QCOMPARE(QDir(name + QStringLiteral("-moved")).entryList(QDir::Files), QStringList{"x"});
        QCOMPARE(QDir(elsewhere).entryList(QDir::Files), QStringList());
    }

    void deletePathRemovesTreesButNotLinkTargets()
    {
        const QString target = path(QStringLiteral("target"));
        QVERIFY(QDir().mkpath(target + QStringLiteral("/inner")));
        QVERIFY(QFile(target + QStringLiteral("/inner/f")).open(QIODevice::WriteOnly));
        const QString tree = path(QStringLiteral("tree"));
        QVERIFY(QDir().mkpath(tree + QStringLiteral("/a/b")));
        // The link sits inside the tree, where a recursive delete meets it. It must be removed as
        // a link; descending into it would delete inner/f, which lies outside the tree.
        QVERIFY(QFile::link(target, tree + QStringLiteral("/a/link")));
        QVERIFY(deletePath(native(tree)));
        QVERIFY(!QFileInfo::exists(tree));
        QVERIFY(QFileInfo::exists(target + QStringLiteral("/inner/f")));
        // Deleting something that is already gone reports failure, not success.
        QVERIFY(!deletePath(native(tree)));
    }

    void temporaryFoldersArePrivateAndNew()
    {
        QTemporaryDir tmp;
        const QByteArray previous = qgetenv("TMPDIR");
        // Points temporary files at an empty folder of this test, so the parent of the new folders
        // can be compared exactly. The earlier value is put back once both folders are made,
        // before their properties are checked.
        qputenv("TMPDIR", tmp.path().toLocal8Bit());
        String first;
        String second;
        QVERIFY(createTempFolder(first));
        QVERIFY(createTempFolder(second));
        qputenv("TMPDIR", previous);
        QVERIFY(text(first) != text(second));
        for (const String& folder : {first, second}) {
            const QFileInfo info(text(folder));
            QVERIFY(info.isDir());
            QCOMPARE(info.absolutePath(), QFileInfo(tmp.path()).absoluteFilePath());
            QVERIFY(info.fileName().startsWith(QLatin1String("tvq_")));
            struct stat st;
            QCOMPARE(::stat(text(folder).toLocal8Bit().constData(), &st), 0);
            // st_mode also carries the file type, so the mask keeps just the permission bits: a
            // folder with mode 040700 gives 0700, meaning access for the owner and nobody else.
            QCOMPARE(st.st_mode & 0777, mode_t(0700));
        }
    }

    void uniqueNames()
    {
        const QString a = text(makeUniqueName());
        const QString b = text(makeUniqueName());
        // Nine groups of upper case hex digits joined by underscores, the first being the current
        // year: 2000 would be written as 7D0.
        const QRegularExpression form(QStringLiteral("^[0-9A-F]+(_[0-9A-F]+){8}$"));
        QVERIFY2(form.match(a).hasMatch(), qPrintable(a));
        QVERIFY(a != b);
        QVERIFY(a.startsWith(QString::number(QDate::currentDate().year(), 16).toUpper() + QLatin1Char('_')));
    }
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included here,
// after the class it refers to.
SL_TEST_MAIN(PurgexFilesTest)
#include "tst_purgexfiles.moc"
