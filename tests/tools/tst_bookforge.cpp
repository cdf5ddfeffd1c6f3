/*
 * Runs the bookforge and purgex programs on a small book folder and checks what they print, how
 * they exit and which files they leave. Before each test or data row, init writes a fresh numbered
 * folder under one shared temporary directory, and m_book names it. The success tests compile the
 * folder, unpack the result with purgex and look into the zip that comes out. The failure test
 * changes one file or argument per row and expects an error message and no book.
 */
#include "TestMain.h"

#include "CompiledBookFixture.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace BookFixtures;

namespace {

// The package of the small book folder the tests compile.
QByteArray opf()
{
    // SL_TEST_DATA_DIR must expand to a string literal, because it is joined to the file name at
    // compile time.
    return readFile(QStringLiteral(SL_TEST_DATA_DIR "/content.opf"));
}

// Every file under the folder with its bytes, by relative path.
QMap<QString, QByteArray> filesOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    // Hidden files are listed too, so a stray dot file in the folder would show up in a
    // comparison.
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        // Relative keys have the form of zip entry names, such as images/cover.png, so this map
        // can be compared directly with an unpacked archive.
        files.insert(QDir(folder).relativeFilePath(path), readFile(path));
    }
    return files;
}

} // namespace

class BookforgeTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Raised before use, so the first folder is book1. m_dir outlives the single tests, and the
    // number keeps their folders apart.
    int m_counter = 0;
    QString m_book;

    // A failed QVERIFY only leaves this function, but Qt Test then skips the test that init was
    // preparing.
    void writeBookFolder()
    {
        m_book = m_dir.filePath(QStringLiteral("book%1").arg(++m_counter));
        QVERIFY(QDir().mkpath(m_book + QStringLiteral("/images")));
        QVERIFY(QDir().mkpath(m_book + QStringLiteral("/css")));
        QVERIFY(writeFile(m_book + QStringLiteral("/content.opf"), opf()));
        QVERIFY(writeFile(m_book + QStringLiteral("/page-1.xhtml"), "<html><body>first</body></html>"));
        // The name has a space, which the package writes as page%202.xhtml, so a build has to
        // decode the reference to find this file.
        QVERIFY(writeFile(m_book + QStringLiteral("/page 2.xhtml"), "<html><body>second</body></html>"));
        // Not a real image: the bytes step by 7 modulo 256 (byte 37 is 259 - 256 = 3). As 7 is
        // odd, every byte value occurs, zero included, and a text conversion or a cut at a null
        // byte would show.
        QByteArray png(5000, '\0');
        for (int i = 0; i < png.size(); ++i)
            png[i] = char(i * 7);
        QVERIFY(writeFile(m_book + QStringLiteral("/images/cover.png"), png));
        QVERIFY(writeFile(m_book + QStringLiteral("/css/template.css"), "body { margin: 0; }"));
    }

private slots:
    void init() { writeBookFolder(); }

    void compiledBookGivesBackItsFolder()
    {
        // Taken before the build, which puts content.pebo into the same folder; a later listing
        // would count the book as a source.
        const QMap<QString, QByteArray> sources = filesOf(m_book);
        const Run built = run(QStringLiteral("bookforge"),
                              {"-verbose", "-locale", "de", "-c1", "-o", "content.pebo",
                               QDir::toNativeSeparators(m_book + QStringLiteral("/content.opf"))});
        QVERIFY(built.finished);
        QCOMPARE(built.exitCode, 0);
        QVERIFY(built.err.isEmpty());
        const QStringList progress = built.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QVERIFY(progress.size() >= 4);
        // Progress lines show the page as the package spells it, with the space still encoded.
        QVERIFY(progress.contains(QStringLiteral("Info: Added page page%202.xhtml")));
        const QString compiledBook = m_book + QStringLiteral("/content.pebo");
        QVERIFY(QFileInfo(compiledBook).isFile());
        // A PalmDB header holds the type at byte 60 and the creator at byte 64, four characters
        // each.
        QCOMPARE(readFile(compiledBook).mid(60, 8), QByteArray("BOOKPEBO"));

        const QString out = m_dir.filePath(QStringLiteral("import%1").arg(m_counter));
        QVERIFY(QDir().mkpath(out));
        const Run stripped = run(QStringLiteral("purgex"), {compiledBook, "-outdir=" + out});
        QCOMPARE(stripped.exitCode, 0);
        QCOMPARE(QDir(out).entryList(QDir::Files), QStringList{"content.zip"});
        std::vector<ZipFiles::Entry> archive;
        QVERIFY(ZipFiles::read((out + QStringLiteral("/content.zip")).toStdString(), archive));
        QMap<QString, QByteArray> unpacked;
        for (const auto& e : archive)
            unpacked.insert(QString::fromStdString(e.first), toQByteArray(e.second));
        // Both maps are sorted by path, so the order of the archive's entries does not matter
        // here.
        QCOMPARE(unpacked, sources);
    }

    void defaultNameAndRebuild()
    {
        const QString opfPath = m_book + QStringLiteral("/content.opf");
        // Without -o the book takes its name from the OPF file: content.opf gives content.pebo.
        QCOMPARE(run(QStringLiteral("bookforge"), {opfPath}).exitCode, 0);
        // A second build replaces the book and does not pack the first one.
        const Run again = run(QStringLiteral("bookforge"), {"-locale", "en", opfPath});
        QCOMPARE(again.exitCode, 0);
        QStringList names = QDir(m_book).entryList(QDir::Files);
        // QDir sorts by name, and a space comes before a hyphen, hence page 2 ahead of page-1.
        QCOMPARE(names, (QStringList{"content.opf", "content.pebo", "page 2.xhtml", "page-1.xhtml"}));
        // The folder "o" is not created first, so purgex has to make it.
        const Run stripped = run(QStringLiteral("purgex"), {m_book + QStringLiteral("/content.pebo"),
                                                            "-outdir=" + m_dir.filePath(QStringLiteral("o"))});
        QCOMPARE(stripped.exitCode, 0);
        std::vector<ZipFiles::Entry> archive;
        QVERIFY(ZipFiles::read(m_dir.filePath(QStringLiteral("o/content.zip")).toStdString(), archive));
        // The package, two pages, the image and the stylesheet make five; a packed earlier book
        // would be a sixth.
        QCOMPARE(archive.size(), size_t(5));
    }

    void failures_data()
    {
        QTest::addColumn<QString>("setup");
        QTest::addColumn<QString>("message");
        QTest::newRow("missing OPF") << "missing"
                                     << "Error: Cannot read the OPF file";
        QTest::newRow("not XML") << "garbage"
                                 << "Error: The OPF file is not valid";
        QTest::newRow("not a package") << "html"
                                       << "Error: The OPF file is not valid";
        QTest::newRow("missing page") << "nopage"
                                      << "Error: Cannot read page%202.xhtml";
        QTest::newRow("page outside the book") << "outside"
                                               << "Error: Cannot read ../secret.xhtml";
        QTest::newRow("output name with a folder") << "outname"
                                                   << "Error: The output name";
        QTest::newRow("unknown option") << "option"
                                        << "Error: Unknown option -fast";
    }
    // Starts from a valid folder and command line and makes the one change that setup names. The
    // last branch serves the unknown option row.
    void failures()
    {
        QFETCH(QString, setup);
        QFETCH(QString, message);
        const QString opfPath = m_book + QStringLiteral("/content.opf");
        // The outname row replaces args[5], the value after -o, so keep the positions when adding
        // arguments.
        QStringList args{"-verbose", "-locale", "en", "-c1", "-o", "content.pebo", opfPath};
        if (setup == QLatin1String("missing"))
            QVERIFY(QFile::remove(opfPath));
        else if (setup == QLatin1String("garbage"))
            QVERIFY(writeFile(opfPath, "<package><unclosed>"));
        else if (setup == QLatin1String("html"))
            QVERIFY(writeFile(opfPath, "<html/>"));
        else if (setup == QLatin1String("nopage"))
            QVERIFY(QFile::remove(m_book + QStringLiteral("/page 2.xhtml")));
        else if (setup == QLatin1String("outside")) {
            // The file really exists beside the book folder, so the expected error can't come from
            // a missing file.
            QVERIFY(writeFile(m_dir.filePath(QStringLiteral("secret.xhtml")), "secret"));
            QVERIFY(writeFile(opfPath, opf().replace("page%202.xhtml", "../secret.xhtml")));
        } else if (setup == QLatin1String("outname"))
            args[5] = QStringLiteral("../elsewhere.pebo");
        else
            args.insert(0, QStringLiteral("-fast"));
        const Run r = run(QStringLiteral("bookforge"), args);
        QVERIFY(r.finished);
        QCOMPARE(r.exitCode, 2);
        QVERIFY2(r.out.contains(message), qPrintable(r.out));
        // The trailing star also catches leftovers such as content.pebo.tmp.
        QCOMPARE(QDir(m_book).entryList({"*.pebo*"}, QDir::Files), QStringList());
        // From the book folder, ../elsewhere.pebo would land directly in m_dir.
        QVERIFY(!QFileInfo::exists(m_dir.filePath(QStringLiteral("elsewhere.pebo"))));
    }
};

// The moc output is included below because the Q_OBJECT class is declared in this source file, not
// in a header.
SL_TEST_MAIN(BookforgeTest)
#include "tst_bookforge.moc"
