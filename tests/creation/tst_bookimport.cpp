/*
 * Imports books from EPUB archives and from compiled .pebo files, whose source archive the
 * external program purgex takes out first. Each test builds its input in a temporary folder of its
 * own, then runs either an importer class with an output folder or the QFileUtils function, which
 * unpacks into a folder beside the book named tzra- and the book's base name. The results are
 * compared in three ways: the returned package path, the console messages and log lines, and the
 * tree of files left on disk. An empty path means that there is nothing to open.
 */
#include "TestMain.h"

#include "TestFiles.h"

#include "BookImporters.h"
#include "CompiledBookFixture.h"
#include "EPub.h"
#include "EPubImporter.h"
#include "ExternalProgram.h"
#include "LogCapture.h"
#include "Pebo.h"
#include "PeboImporter.h"
#include "QFileUtils.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using Entries = ZipEntries;
using TestFiles::makeZip;

namespace {

// The path goes into the XML unescaped, so it must not contain quotes or ampersands. It may point
// anywhere, which lets a test name a package outside the book.
QByteArray container(const QString& fullPath)
{
    return "<?xml version=\"1.0\"?>\n"
           "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
           "<rootfiles><rootfile full-path=\""
           + fullPath.toUtf8() + "\" media-type=\"application/oebps-package+xml\"/></rootfiles></container>";
}

// Enough for tests that look at where a package lands and which one is chosen, not at what it
// says.
const QByteArray package("<package version=\"2.0\"/>");

// Listed in archive order, with mimetype first as the EPUB container format asks. Tests put
// further entries ahead of it with the + operator.
Entries goodBook()
{
    return {{"mimetype", "application/epub+zip"},
            {"META-INF/container.xml", container("OEBPS/content.opf")},
            {"OEBPS/content.opf", package},
            {"OEBPS/page-1.xhtml", "<html/>"},
            {"OEBPS/images/page-1.png", QByteArray(2000, 'p')}};
}

// Every file and folder below root, relative, sorted.
QStringList tree(const QString& root)
{
    // A folder "a" holding "b" gives "a" and "a/b". A root that does not exist gives an empty
    // list, just as an empty folder does.
    QStringList result;
    QDir dir(root);
    // Hidden and System bring in dot files and broken links as well, so leftovers of that sort are
    // not missed.
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                    | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        result << entry.fileName();
        // A link to a folder is listed but not entered, so the walk stays below root and ends even
        // if the link points upwards.
        if (entry.isDir() && !entry.isSymLink()) {
            for (const QString& inner : tree(entry.absoluteFilePath()))
                result << entry.fileName() + "/" + inner;
        }
    }
    result.sort();
    return result;
}

// The first argument of each recorded signal, in the order of emission, so a comparison checks the
// number and order of messages too.
QStringList texts(const QSignalSpy& spy)
{
    QStringList result;
    for (const QList<QVariant>& arguments : spy)
        result << arguments.at(0).toString();
    return result;
}

// A small book folder, as the program writes one.
QMap<QString, QByteArray> bookFolder()
{
    // Not a real picture but a pattern that runs through all 256 byte values, as 13 and 256 share
    // no factor: index 20 gives 260, which is stored as 4. Data cut short or treated as text would
    // no longer match.
    QByteArray png(3000, '\0');
    for (int i = 0; i < png.size(); ++i)
        png[i] = char(i * 13);
    // The keys are paths relative to the book folder, so the same map serves to write the sources
    // and to check what comes back.
    return {{"content.opf", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                            "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">"
                            "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Small</dc:title>"
                            "<dc:language>en</dc:language></metadata><manifest>"
                            "<item id=\"p1\" href=\"html/page-1.xhtml\" media-type=\"application/xhtml+xml\"/>"
                            "<item id=\"i1\" href=\"html/images/page-1.png\" media-type=\"image/png\"/>"
                            "</manifest><spine><itemref idref=\"p1\"/></spine></package>"},
            {"html/page-1.xhtml", "<html><body><img src=\"images/page-1.png\"/></body></html>"},
            {"html/images/page-1.png", png}};
}

// A compiled book whose purgex is a script of the test's choosing.
class ScriptedPebo : public Pebo
{
public:
    ScriptedPebo(const QString& bookPath, const QString& outputDir, const QString& purgex)
        : Pebo(bookPath, outputDir)
        , m_purgex(purgex)
    {}

protected:
    // Pebo asks this function for the program to start, so a test can decide how that program ends
    // without the real purgex.
    QString purgexPath() const override { return m_purgex; }

private:
    QString m_purgex;
};

} // namespace

class BookImportTest : public QObject
{
    Q_OBJECT

    QTemporaryDir* m_dir = nullptr;
    // An absolute path in the folder of the running test. Since QFileUtils unpacks beside the
    // book, its results land there too, where tree() finds them.
    QString path(const QString& name) const { return m_dir->filePath(name); }

    QString script(const QString& name, const QString& body) const { return TestFiles::writeScript(path(name), body); }

private slots:
    void initTestCase() { BookImporters::install(); }
    void init()
    {
        // Made anew for each data row, with the XXXXXX replaced by random characters, so no row
        // sees files of another.
        m_dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/import-XXXXXX"));
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        // Deleting the object removes the folder with everything that was unpacked into it.
        delete m_dir;
        m_dir = nullptr;
    }

    // --- EPUB ---------------------------------------------------------------

    void importsAnEpub_data()
    {
        // The expected package path is relative to the temporary folder; an empty one means that
        // the import must return an empty string.
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("opf");
        QTest::newRow("package named by the container") << goodBook() << "tzra-book/OEBPS/content.opf";
        // The order in the archive decides, not the alphabet: b.opf is stored ahead of a.opf and
        // is the one expected.
        QTest::newRow("first package without a container")
            << Entries{{"mimetype", "application/epub+zip"}, {"book/b.opf", package}, {"book/a.opf", package}}
            << "tzra-book/book/b.opf";
        QTest::newRow("no package at all")
            << Entries{{"mimetype", "application/epub+zip"}, {"page.xhtml", "<html/>"}} << "";
    }
    void importsAnEpub()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, opf);
        QVERIFY(makeZip(path("book.epub"), entries));
        LogCapture log;
        const QString result = QFileUtils::importEpub(path("book.epub"));
        QCOMPARE(result, opf.isEmpty() ? QString() : path(opf));
        QVERIFY(log.contains("INFO", "Files extracted"));
        // An archive without a package still counts as extracted, so the failure message must be
        // absent in all three rows, even where the result is empty.
        QVERIFY(!log.contains("ERROR", "Failed to import EPUB"));
        // Without a package nothing will be opened: the folder made for it goes.
        if (opf.isEmpty()) {
            QCOMPARE(tree(m_dir->path()), QStringList{"book.epub"});
            return;
        }
        // Each entry must lie at its archive path below the book's folder, byte for byte, the
        // mimetype and container files included.
        for (const auto& entry : entries) {
            QFile file(path("tzra-book/" + entry.first));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(entry.first));
            QCOMPARE(file.readAll(), entry.second);
        }
    }

    // A book that expands a thousandfold is not extracted and not opened.
    void expandingBookIsRefused_data()
    {
        QTest::addColumn<bool>("compiled");
        QTest::newRow("EPUB") << false;
        QTest::newRow("source of a compiled book") << true;
    }
    void expandingBookIsRefused()
    {
        QFETCH(bool, compiled);
        // Zeros are what deflate packs best, at about 1000 to 1, so these 41,943,040 bytes take up
        // roughly 40 KB in the archive.
        const QByteArray zeros(40 * 1024 * 1024, '\0');
        // Container and package are in order and the large page comes last, so its size is the
        // only reason to refuse the book.
        const Entries entries{{"META-INF/container.xml", container("OEBPS/content.opf")},
                              {"OEBPS/content.opf", package},
                              {"OEBPS/page-1.xhtml", zeros}};
        LogCapture log;
        if (compiled) {
            QVERIFY(makeZip(path("source.zip"), entries));
            // The finished archive is read back as bytes and put into a compiled book as its
            // source, so the same entries go through the second way of importing.
            const QByteArray archive = BookFixtures::readFile(path("source.zip"));
            CompiledBookWriter writer = BookFixtures::book(
                CompiledBookWriter::EpubKind, std::vector<uint8_t>(archive.constBegin(), archive.constEnd()));
            QVERIFY(writer.write(QFile::encodeName(path("book.pebo")).toStdString()));
            // Removed so that the tree check below finds the compiled book alone.
            QVERIFY(QFile::remove(path("source.zip")));
            QCOMPARE(QFileUtils::importPebo(path("book.pebo")), QString());
            QCOMPARE(tree(m_dir->path()), QStringList{"book.pebo"});
        } else {
            QVERIFY(makeZip(path("book.epub"), entries));
            QVERIFY(QDir().mkpath(path("out")));
            EPubImporter importer;
            QSignalSpy messages(&importer, &EPubImporter::emitConsoleMessage);
            QCOMPARE(importer.importEPub(path("book.epub"), path("out")), nullptr);
            // The refusal is reported once, not once for each block or entry.
            QCOMPARE(texts(messages).filter("more than").size(), 1);
            // Not even the beginning of the large page may be left behind.
            QVERIFY(!QFileInfo::exists(path("out/OEBPS/page-1.xhtml")));
            // The test made this folder itself; it has to go before the tree is compared with the
            // book alone.
            QVERIFY(QDir(path("out")).removeRecursively());

            QCOMPARE(QFileUtils::importEpub(path("book.epub")), QString());
            QCOMPARE(tree(m_dir->path()), QStringList{"book.epub"});
        }
        QVERIFY(log.contains("ERROR", "more than"));
    }

    // Nothing lands outside the book's folder, and a package named outside
    // it is never opened.
    void hostileEpubStaysInItsFolder_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("opf");
        const Entries book = goodBook();
        // The stray entries come ahead of the good ones, and the book must still open: they cost
        // only themselves, not the whole import.
        QTest::newRow("entry climbing out")
            << (Entries{{"../evil.txt", "x"}, {"OEBPS/../../evil2.txt", "x"}} + book) << "tzra-book/OEBPS/content.opf";
        // The @ stands for the path of a folder that exists only once the test runs, and is
        // replaced there.
        QTest::newRow("absolute entry") << (Entries{{"@/evil.txt", "x"}} + book) << "tzra-book/OEBPS/content.opf";
        QTest::newRow("container names an entry outside")
            << Entries{{"META-INF/container.xml", container("../outside.opf")}, {"../outside.opf", package}} << "";
        // "tzra-book-evil" begins with "tzra-book", so a plain comparison of the first characters
        // would take the sibling for the book's own folder.
        QTest::newRow("container names a sibling folder sharing the name")
            << Entries{{"META-INF/container.xml", container("../tzra-book-evil/content.opf")},
                       {"../tzra-book-evil/content.opf", package}}
            << "";
        // The second package would be acceptable, yet the expected result is empty: the first one
        // counts, and the import does not move on to the next.
        QTest::newRow("first package outside")
            << Entries{{"../tzra-book-evil/content.opf", package}, {"OEBPS/content.opf", package}} << "";
        QTest::newRow("container names an absolute package")
            << Entries{{"META-INF/container.xml", container("@/content.opf")}, {"@/content.opf", package}} << "";
    }
    void hostileEpubStaysInItsFolder()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, opf);
        // A folder beside the book that a package name could reach, and one
        // an absolute name could.
        QVERIFY(QDir().mkpath(path("tzra-book-evil")));
        // The file really exists, so a refusal cannot be put down to a missing package.
        QFile sibling(path("tzra-book-evil/content.opf"));
        QVERIFY(sibling.open(QIODevice::WriteOnly) && sibling.write(package) > 0);
        sibling.close();
        QTemporaryDir elsewhere(QDir::tempPath() + "/elsewhere-XXXXXX");
        for (auto& entry : entries)
            entry.first.replace("@", elsewhere.path());
        QVERIFY(makeZip(path("book.epub"), entries));

        const QString result = QFileUtils::importEpub(path("book.epub"));
        QCOMPARE(result, opf.isEmpty() ? QString() : path(opf));
        // Nothing may have been written to the folder that the absolute names point to.
        QCOMPARE(tree(elsewhere.path()), QStringList());
        // Drops the book's folder and all below it. Since the pattern asks for a slash or the end
        // after the name, "tzra-book-evil" stays in the list.
        QStringList outside = tree(m_dir->path()).filter(QRegularExpression("^(?!tzra-book/|tzra-book$)"));
        QCOMPARE(outside, QStringList({"book.epub", "tzra-book-evil", "tzra-book-evil/content.opf"}));
        // An entry "../evil.txt" taken from the book's folder would land beside the book and show
        // in the list above. This looks one folder further up.
        QVERIFY(!QFileInfo::exists(QDir(m_dir->path()).absoluteFilePath("../evil.txt")));
    }

    void opfInsideTheFolderOnly_data()
    {
        QTest::addColumn<QString>("opf");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("plain") << "OEBPS/content.opf" << true;
        // The dots are worked out before the place is judged, so a path that leaves one subfolder
        // for another passes.
        QTest::newRow("dots that stay inside") << "META-INF/../OEBPS/content.opf" << true;
        QTest::newRow("climbing out") << "../outside.opf" << false;
        QTest::newRow("sibling sharing the folder's name") << "../book-evil/content.opf" << false;
        QTest::newRow("absolute") << "@/outside.opf" << false;
        // The link lies inside the book's folder but leads to one beside it, and where it leads is
        // what counts.
        QTest::newRow("through a link") << "link/content.opf" << false;
        QTest::newRow("missing") << "OEBPS/none.opf" << false;
        // Being inside is not enough: the name has to be that of a file.
        QTest::newRow("a folder") << "OEBPS" << false;
        QTest::newRow("the folder itself") << "." << false;
    }
    void opfInsideTheFolderOnly()
    {
        QFETCH(QString, opf);
        QFETCH(bool, accepted);
        // Apart from the row for a missing file, every refused name has something real behind it,
        // so it is the place or the sort of entry that is refused.
        const QStringList files{"book/OEBPS/content.opf", "book/META-INF/container.xml", "book-evil/content.opf",
                                "outside.opf", "real/content.opf"};
        for (const QString& file : files) {
            QVERIFY(QDir().mkpath(QFileInfo(path(file)).absolutePath()));
            QFile f(path(file));
            // Opening for writing creates the file, which is enough here, as its content plays no
            // part.
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFile::link(path("real"), path("book/link")));
        opf.replace("@", m_dir->path());
        // An accepted path comes back exactly as it was written, dots included; a refused one
        // gives an empty string.
        QCOMPARE(EPubImporter::opfInside(path("book"), opf), accepted ? opf : QString());
    }

    void unreadableEpub()
    {
        QFile file(path("book.epub"));
        // The text starts with the letters PK as a zip does, so the first two bytes alone do not
        // give it away.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.write("PK, but not a zip") > 0);
        file.close();
        QVERIFY(QDir().mkpath(path("out")));

        LogCapture log;
        EPubImporter importer;
        QSignalSpy messages(&importer, &EPubImporter::emitConsoleMessage);
        QCOMPARE(importer.importEPub(path("book.epub"), path("out")), nullptr);
        QCOMPARE(texts(messages), QStringList{"Unable to open epub file. " + path("book.epub")});
        QVERIFY(log.contains("ERROR", "Unable to open ePub file."));
        QCOMPARE(tree(path("out")), QStringList());

        QCOMPARE(QFileUtils::importEpub(path("book.epub")), QString());
        QVERIFY(log.contains("ERROR", "Failed to import EPUB"));
        // tree() gives an empty list for a missing folder as well as for an empty one, so this
        // holds whether or not the folder was removed.
        QCOMPARE(tree(path("tzra-book")), QStringList());
    }

    void opfOfADeletedArchive()
    {
        QVERIFY(makeZip(path("book.epub"), goodBook()));
        QVERIFY(QDir().mkpath(path("out")));
        EPubImporter importer;
        // The caller owns the returned object, hence the unique_ptr.
        std::unique_ptr<EPub> epub(importer.importEPub(path("book.epub"), path("out")));
        QVERIFY(epub);
        QVERIFY(QFile::remove(path("book.epub")));
        LogCapture log;
        // The folder is already unpacked, but opfFile() needs the archive itself, so without it
        // the result is empty and the error is logged.
        QCOMPARE(importer.opfFile(epub.get()), QString());
        QVERIFY(log.contains("ERROR", "Unable to get ePub opf file."));
    }

    // --- compiled books -----------------------------------------------------

    // The program is started by absolute path with absolute arguments, and
    // only its exit code counts.
    void stripSource_data()
    {
        QTest::addColumn<QString>("body"); // empty: no program
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        // The three results are 0 for an archive written, 1 for exit code 4, which means no
        // source, and 2 when the program crashes or cannot be started.
        QTest::newRow("archive written") << "exit 0" << 0 << QString();
        QTest::newRow("no source") << "exit 4" << 1 << "Error: Source Not Found in %1";
        // The shell sends the signal to itself, so the process ends by a crash and not with an
        // exit code.
        QTest::newRow("crash") << "kill -SEGV $$" << 2 << "Internal Error: %1";
        QTest::newRow("missing program") << QString() << 2 << "Internal Error: %1";
    }
    void stripSource()
    {
        QFETCH(QString, body);
        QFETCH(int, result);
        QFETCH(QString, message);
        // The script first writes its arguments, one to a line, into a file named after itself
        // with .args added, and then ends as the row asks.
        const QString purgex = body.isEmpty() ? path("no-such-purgex")
                                              : script("purgex", "printf '%s\\n' \"$@\" > \"$0.args\"\n" + body);
        // The book's name begins with a dash and would look like an option if passed on its own.
        // The relative "out" has to be resolved against the book's folder, as the check of the
        // arguments shows.
        ScriptedPebo pebo(path("-book.pebo"), "out", purgex);
        QSignalSpy messages(&pebo, &Pebo::emitConsoleMessage);
        QCOMPARE(pebo.stripSource(), result);
        QCOMPARE(texts(messages), message.isEmpty() ? QStringList() : QStringList{message.arg(path("-book.pebo"))});
        if (!body.isEmpty()) {
            QFile args(purgex + ".args");
            QVERIFY(args.open(QIODevice::ReadOnly));
            // Compares the whole file, so a further argument or a different order would fail too.
            QCOMPARE(args.readAll(), (path("-book.pebo") + "\n-outdir=" + path("out") + "\n").toUtf8());
        }
    }

    void findSourceImportsAndDeletesTheArchive_data()
    {
        QTest::addColumn<QString>("archiveName"); // empty: none written
        QTest::addColumn<bool>("readable");
        QTest::addColumn<QString>("opf");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("epub") << "book.epub" << true << "OEBPS/content.opf" << QStringList();
        // The search for the archive must not depend on the case of its suffix.
        QTest::newRow("zip, upper case") << "BOOK.ZIP" << true << "OEBPS/content.opf" << QStringList();
        QTest::newRow("none") << QString() << true << QString() << QStringList{"Error: Source not found!"};
        // The archive is found but cannot be opened: this object sends no message, the package
        // path stays empty, and the archive is deleted all the same.
        QTest::newRow("unreadable") << "book.epub" << false << QString() << QStringList();
    }
    void findSourceImportsAndDeletesTheArchive()
    {
        QFETCH(QString, archiveName);
        QFETCH(bool, readable);
        QFETCH(QString, opf);
        QFETCH(QStringList, messages);
        QVERIFY(QDir().mkpath(path("out")));
        if (!archiveName.isEmpty()) {
            if (readable) {
                QVERIFY(makeZip(path("out/" + archiveName), goodBook()));
            } else {
                QFile broken(path("out/" + archiveName));
                QVERIFY(broken.open(QIODevice::WriteOnly) && broken.write("not a zip") > 0);
            }
        }
        // The test puts the archive where purgex would leave it, so findSource() can be called
        // without stripSource() before it.
        ScriptedPebo pebo(path("book.pebo"), "out", "/bin/true");
        QSignalSpy spy(&pebo, &Pebo::emitConsoleMessage);
        pebo.findSource();
        QCOMPARE(texts(spy), messages);
        // Relative to the output folder, unlike the full path that QFileUtils returns.
        QCOMPARE(pebo.opfFile(), opf);
        if (!opf.isEmpty())
            QVERIFY(QFileInfo(path("out/" + opf)).isFile());
        // Name filters in QDir ignore case unless told otherwise, so BOOK.ZIP would be caught by
        // *.zip.
        QCOMPARE(QDir(path("out")).entryList({"*.epub", "*.zip"}, QDir::Files), QStringList());
    }

    // Compiled by the compiler, taken apart by purgex, opened from the folder.
    void compiledBookImportsThroughPurgex()
    {
        const QMap<QString, QByteArray> sources = bookFolder();
        for (auto it = sources.begin(); it != sources.end(); ++it) {
            QVERIFY(QDir().mkpath(QFileInfo(path("source/" + it.key())).absolutePath()));
            QVERIFY(BookFixtures::writeFile(path("source/" + it.key()), it.value()));
        }
        QProcess compiler;
        // The compiler gets a bare name for the result, and the book then turns up beside
        // content.opf. The space in the name shows that paths are handed on whole.
        compiler.start(ExternalProgram::resolve("bookforge"), {"-o", "Small Book.pebo", path("source/content.opf")});
        QVERIFY(compiler.waitForFinished(60000));
        QCOMPARE(compiler.exitCode(), 0);
        // Moved out of the sources, so that the later import unpacks into a folder beside them and
        // not among them.
        QVERIFY(QFile::rename(path("source/Small Book.pebo"), path("Small Book.pebo")));

        PeboImporter importer;
        QSignalSpy messages(&importer, &PeboImporter::emitConsoleMessage);
        QVERIFY(QDir().mkpath(path("out")));
        std::unique_ptr<Pebo> pebo(importer.importPebo(path("Small Book.pebo"), path("out")));
        QVERIFY(pebo);
        QCOMPARE(pebo->opfFile(), QString("content.opf"));
        QCOMPARE(texts(messages),
                 QStringList({"Opening Pebo: " + path("Small Book.pebo"), "Pebo Opened: " + path("Small Book.pebo")}));
        // The first import is let go before the same book is imported again through QFileUtils.
        pebo.reset();

        const QString opf = QFileUtils::importPebo(path("Small Book.pebo"));
        QCOMPARE(opf, path("tzra-Small Book/content.opf"));
        // tree() lists folders as well, so the two that hold files are added to the three file
        // names. Since the list is complete, it also shows that the source archive was deleted.
        QStringList expected = sources.keys();
        expected << "html"
                 << "html/images";
        expected.sort();
        QCOMPARE(tree(path("tzra-Small Book")), expected);
        for (auto it = sources.begin(); it != sources.end(); ++it)
            QCOMPARE(BookFixtures::readFile(path("tzra-Small Book/" + it.key())), it.value());
    }

    void compiledBookWithoutSource_data()
    {
        QTest::addColumn<bool>("compiledBook");
        QTest::newRow("no source record") << true;
        QTest::newRow("not a compiled book") << false;
    }
    void compiledBookWithoutSource()
    {
        QFETCH(bool, compiledBook);
        if (compiledBook) {
            // A well-formed compiled book with one text record and no source in it.
            CompiledBookWriter writer;
            writer.addRecord(BookFixtures::bytes("<html>page</html>"));
            QVERIFY(writer.write(QFile::encodeName(path("book.pebo")).toStdString()));
        } else {
            // Text that merely begins like a compiled book. Both rows must end with the same
            // messages.
            QVERIFY(BookFixtures::writeFile(path("book.pebo"), "BOOKPEBO, or so it says"));
        }
        QVERIFY(QDir().mkpath(path("out")));
        LogCapture log;
        PeboImporter importer;
        QSignalSpy messages(&importer, &PeboImporter::emitConsoleMessage);
        QCOMPARE(importer.importPebo(path("book.pebo"), path("out")), nullptr);
        QCOMPARE(texts(messages), QStringList({"Opening Pebo: " + path("book.pebo"),
                                               "Error: Source Not Found in " + path("book.pebo")}));
        QVERIFY(log.contains("ERROR", "Unable to open pebo file."));

        QCOMPARE(QFileUtils::importPebo(path("book.pebo")), QString());
        QVERIFY(log.contains("ERROR", "Failed to import Pebo"));
        // Looks for archives and packages only; other files in the folder are not ruled out.
        QCOMPARE(QDir(path("tzra-book")).entryList({"*.epub", "*.zip", "*.opf"}, QDir::Files), QStringList());
    }

    // A source archive with hostile names comes out through purgex like any
    // other: whatever purgex keeps of it, nothing lands outside the folder.
    void hostileSourceArchiveStaysInItsFolder()
    {
        // The container names a package outside the folder while a plain content.opf lies at the
        // top. The import is still expected to return nothing, so the inner package does not step
        // in.
        const std::vector<ZipFiles::Entry> entries{
            {"../evil.txt", BookFixtures::bytes("x")},
            {"META-INF/container.xml", BookFixtures::bytes(container("../outside.opf").constData())},
            {"../outside.opf", BookFixtures::bytes("<package/>")},
            {"content.opf", BookFixtures::bytes("<package/>")}};
        CompiledBookWriter writer = BookFixtures::book(CompiledBookWriter::EpubKind, ZipFiles::build(entries));
        QVERIFY(writer.write(QFile::encodeName(path("book.pebo")).toStdString()));

        QCOMPARE(QFileUtils::importPebo(path("book.pebo")), QString());
        QStringList outside = tree(m_dir->path()).filter(QRegularExpression("^(?!tzra-book/|tzra-book$)"));
        QCOMPARE(outside, QStringList{"book.pebo"});
        QVERIFY(!QFileInfo::exists(QDir(m_dir->path()).absoluteFilePath("../evil.txt")));
        // The archive that purgex took out has to be gone even though the import failed.
        QCOMPARE(QDir(path("tzra-book")).entryList({"*.epub", "*.zip"}, QDir::Files), QStringList());
    }
};

SL_TEST_MAIN(BookImportTest)
#include "tst_bookimport.moc"
