/*
 * Checks how a cover picture is brought into a book folder: first the size rules alone, then whole
 * imports with real files. Each test gets a fresh temporary folder with a book and, beside it, a
 * folder for pictures chosen from elsewhere. A test builds metadata holding the cover's path,
 * calls importCoverImage() with the path of the package file, and then looks at the returned flag,
 * the path now held by the metadata and the files left on disk. Failing imports must leave the
 * metadata's path as it was and put no cover into the book.
 */
#include "TestMain.h"

#include "TestFiles.h"

#include "BookMetadata.h"
#include "CoverFitting.h"
#include "FakeBookFixture.h"
#include "LogCapture.h"

#include <QImageReader>
#include <QTemporaryDir>

namespace {

// File size budgets in bytes, handed to coverTargetSize() by the fitting rows: 819200 is 800 KiB
// and 4194304 is 4 MiB. The import tests do not use them; there the book type and the HD flag go
// into the metadata instead.
const qint64 comicBudget = 819200;
const qint64 kidsBudget = 4194304;

QSize storedSize(const QString& path)
{
    // PNG and JPEG sizes come from the file header, so the picture need not be decoded in full. A
    // file that cannot be read gives an invalid size, which matches no expected one.
    return QImageReader(path).size();
}

using TestFiles::readAll;

} // namespace

class CoverImportTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    QString m_book;
    QString m_opf;
    QString m_chosen;

    BookMetadata metadata(const QString& coverPath, BookType type = BookType::Comic, bool hd = false)
    {
        BookMetadata m;
        m.setBookType(type);
        m.setHdImages(hd);
        m.setFolder(m_book);
        m.setCoverImage(CoverImage(QStringLiteral("cover"), coverPath));
        return m;
    }

private slots:
    // Runs before each data row, not just before each test function, so rows cannot see each
    // other's files. Replacing m_temp deletes the previous folder.
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        m_book = m_temp->filePath(QStringLiteral("book"));
        // Just a path: no test here writes the package, and the imported cover is expected beside
        // it, in the book folder.
        m_opf = m_book + QStringLiteral("/content.opf");
        m_chosen = m_temp->filePath(QStringLiteral("chosen"));
        QVERIFY(QDir().mkpath(m_book + QStringLiteral("/images")));
        QVERIFY(QDir().mkpath(m_chosen));
    }

    void fittingRules_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<qint64>("budget");
        QTest::addColumn<QSize>("result");
        QTest::newRow("small, into 400 x 400") << QSize(300, 500) << qint64(50000) << comicBudget << QSize(240, 400);
        // The box is 400 x 400 here: 400 x 600 shrinks to a height of 400 and a width of 400 x 400
        // / 600 = 266.67, cut down to 266.
        QTest::newRow("exactly 400 wide counts as small")
            << QSize(400, 600) << qint64(50000) << comicBudget << QSize(266, 400);
        QTest::newRow("meets the rules") << QSize(1000, 1500) << qint64(500000) << comicBudget << QSize(1000, 1500);
        QTest::newRow("1920 wide meets the rules")
            << QSize(1920, 1000) << qint64(500000) << comicBudget << QSize(1920, 1000);
        QTest::newRow("large, under the budget")
            << QSize(3000, 4000) << qint64(500000) << comicBudget << QSize(1440, 1920);
        // 2,000,000 / (819,200 x 1.3) leaves 799 x 1065: too narrow, so 1200 x 1920.
        QTest::newRow("over the comic budget")
            << QSize(1500, 2000) << qint64(2000000) << comicBudget << QSize(1200, 1600);
        // Follows the ratio in the note above: a file at the budget gives 1 / 1.3, so 1800 grows
        // to 1800 x 1.3 = 2340 and is then held to 1920.
        QTest::newRow("at the budget, enlarged then cut to 1920")
            << QSize(1800, 1800) << comicBudget << comicBudget << QSize(1920, 1920);
        QTest::newRow("kids' budget, only the largest side")
            << QSize(1500, 2000) << qint64(2000000) << kidsBudget << QSize(1440, 1920);
    }
    void fittingRules()
    {
        QFETCH(QSize, size);
        QFETCH(qint64, fileSize);
        QFETCH(qint64, budget);
        QFETCH(QSize, result);
        // coverTargetSize() gives a box, not the final size, so the row's result is what remains
        // after fitting the picture into it with its proportions kept. In a box of 1200 x 1920, a
        // 1500 x 2000 picture is limited by its width and ends as 1200 x 1600.
        QCOMPARE(size.scaled(coverTargetSize(size, fileSize, budget), Qt::KeepAspectRatio), result);
    }

    // Generated covers through the whole import.
    void importing_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("bookType");
        QTest::addColumn<bool>("hd");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QSize>("stored");
        // The number is cast to BookType in the test: 0 in the comic rows, 1 in the kids' row. The
        // target names show the format rule: png stays png, while jpeg, jpg and tiff end as
        // cover-image.jpg.
        QTest::newRow("small png") << plainImage(300, 500) << "c.png" << 0 << false << "cover-image.png"
                                   << QSize(240, 400);
        QTest::newRow("meets the rules") << plainImage(1000, 1500) << "c.jpeg" << 0 << false << "cover-image.jpg"
                                         << QSize(1000, 1500);
        QTest::newRow("large picture") << plainImage(3000, 4000) << "c.jpg" << 0 << false << "cover-image.jpg"
                                       << QSize(1440, 1920);
        // Still over the budget after the one pass: kept all the same.
        QTest::newRow("over the comic budget")
            << noiseImage(1000, 1500) << "c.png" << 0 << false << "cover-image.png" << QSize(1200, 1800);
        QTest::newRow("kids' budget") << noiseImage(800, 1000) << "c.png" << 1 << false << "cover-image.png"
                                      << QSize(800, 1000);
        QTest::newRow("HD comic budget") << noiseImage(800, 1000) << "c.png" << 0 << true << "cover-image.png"
                                         << QSize(800, 1000);
        QTest::newRow("tiff") << plainImage(800, 1000) << "c.tiff" << 0 << false << "cover-image.jpg"
                              << QSize(800, 1000);
    }
    void importing()
    {
        QFETCH(QImage, image);
        QFETCH(QString, name);
        QFETCH(int, bookType);
        QFETCH(bool, hd);
        QFETCH(QString, target);
        QFETCH(QSize, stored);
        const QString source = m_chosen + QLatin1Char('/') + name;
        // QImage::save() picks the format from the suffix, so the tiff row needs a Qt image plugin
        // that can write TIFF and fails here without one.
        QVERIFY(image.save(source));
        BookMetadata m = metadata(source, BookType(bookType), hd);
        QVERIFY(m.importCoverImage(m_opf));
        QVERIFY(m.isCoverInBook());
        QCOMPARE(m.coverImage().path(), m_book + QLatin1Char('/') + target);
        QCOMPARE(m.coverImage().id(), QStringLiteral("cover"));
        QCOMPARE(storedSize(m.coverImage().path()), stored);
        // Once inside, nothing more happens.
        QVERIFY(m.importCoverImage(m_opf));
        // A second import that copied again would leave cover-image-1 beside the first file, and
        // the count would be 2.
        QCOMPARE(QDir(m_book).entryList(QStringList{QStringLiteral("cover-image*")}, QDir::Files).size(), 1);
    }

    // A cover in the book is copied anew under a name no other file has.
    void newNameInsideTheBook()
    {
        const QString existing = m_book + QStringLiteral("/cover-image.png");
        QVERIFY(plainImage(600, 900, Qt::red).save(existing));
        // Kept to prove that the old file is neither overwritten nor changed when the copy takes
        // the next free name.
        const QByteArray before = readAll(existing);
        BookMetadata m = metadata(existing);
        QVERIFY(m.importCoverImage(m_opf));
        QCOMPARE(m.coverImage().path(), m_book + QStringLiteral("/cover-image-1.png"));
        QCOMPARE(readAll(existing), before);
    }

    // A relative path (as the package names it) is taken in the book folder,
    // never in the working folder nor above the book.
    void relativePaths_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("imported");
        QTest::newRow("inside the book") << "images/c.png" << true;
        // Resolved from the book folder, this leads to a picture that does exist in m_chosen, so
        // the refusal comes from leaving the book and not from a missing file.
        QTest::newRow("climbing out") << "../chosen/c.png" << false;
    }
    void relativePaths()
    {
        QFETCH(QString, path);
        QFETCH(bool, imported);
        QVERIFY(plainImage(600, 900).save(m_book + QStringLiteral("/images/c.png")));
        QVERIFY(plainImage(600, 900).save(m_chosen + QStringLiteral("/c.png")));
        // The working folder holds a file of the same relative name too.
        const QString previous = QDir::currentPath();
        QVERIFY(QDir::setCurrent(m_chosen));
        QVERIFY(QDir().mkpath(QStringLiteral("images")));
        // Its 10 x 10 size tells it apart from the book's 600 x 900 picture, so the size check
        // below reveals which file was taken.
        QVERIFY(plainImage(10, 10).save(QStringLiteral("images/c.png")));
        BookMetadata m = metadata(path);
        LogCapture log;
        const bool result = m.importCoverImage(m_opf);
        // Restored before the checks, since a failing QCOMPARE returns from the function at once
        // and would leave later tests in this folder.
        QDir::setCurrent(previous);
        QCOMPARE(result, imported);
        QCOMPARE(m.isCoverInBook(), imported);
        if (imported) {
            QCOMPARE(storedSize(m.coverImage().path()), QSize(600, 900));
        } else {
            QCOMPARE(m.coverImage().path(), path);
            QVERIFY(
                log.contains(QStringLiteral("ERROR"), QStringLiteral("Image file given for scaling does not exist")));
        }
    }

    void failures_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("logged");
        QTest::newRow("missing file") << "missing"
                                      << "Image file given for scaling does not exist";
        QTest::newRow("not a picture") << "garbage"
                                       << "Image failed to load for pane detection";
        QTest::newRow("book folder cannot be written") << "unwritable"
                                                       << "Failed to save scaled image";
    }
    void failures()
    {
        QFETCH(QString, kind);
        QFETCH(QString, logged);
        // The missing kind needs no branch: nothing is written at this path, so the source does
        // not exist.
        QString source = m_chosen + QStringLiteral("/c.png");
        QString opf = m_opf;
        if (kind == QLatin1String("garbage")) {
            QFile file(source);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The file is flushed and closed when it goes out of scope at the end of this branch,
            // before the import reads it.
            file.write("not a picture");
        } else if (kind == QLatin1String("unwritable")) {
            QVERIFY(plainImage(600, 900).save(source));
            // The picture is good, but the folder of this package does not exist, so loading works
            // and saving fails.
            opf = m_temp->filePath(QStringLiteral("no/such/book/content.opf"));
        }
        BookMetadata m = metadata(source);
        LogCapture log;
        QVERIFY(!m.importCoverImage(opf));
        QVERIFY(!m.isCoverInBook());
        QCOMPARE(m.coverImage().path(), source);
        QVERIFY(log.contains(QStringLiteral("ERROR"), logged));
        QVERIFY(QDir(m_book).entryList(QStringList{QStringLiteral("cover-image*")}, QDir::Files).isEmpty());
    }

    void nothingToImport()
    {
        // A default value asks for no import.
        BookMetadata inside;
        QVERIFY(inside.importCoverImage(m_opf));
        // A folder and an id are set but the path is empty: this counts as an import that was
        // asked for and failed, unlike the default value above.
        BookMetadata empty = metadata(QString());
        QVERIFY(!empty.importCoverImage(m_opf));
        QVERIFY(QDir(m_book).entryList(QStringList{QStringLiteral("cover-image*")}, QDir::Files).isEmpty());
    }
};

SL_TEST_MAIN(CoverImportTest)
#include "tst_coverimport.moc"
