/*
 * Exercises ImageUtils and saveImageWithThumbnail with pictures generated on the spot. The cases
 * work in a temporary folder that init creates and cleanup removes around each run, so file names
 * can be reused freely; makeImage and makeText fill it with real pictures and with text under
 * picture names. ImageBombs writes files that declare very large sizes, to show that these are
 * refused while sizes within the bound decode. The remaining cases cover scaling, joining pages,
 * choosing a common size and writing thumbnails, mostly as tables of input and expected size.
 */
#include "TestMain.h"

#include "ImageBombs.h"
#include "ImageUtils.h"
#include "LogCapture.h"
#include "QFileUtils.h"
#include "ThumbnailWriter.h"

#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// Lets the enum be stored in a QVariant, which the test table's columns need. It has to stand at
// global scope and before the first use as a column type.
Q_DECLARE_METATYPE(ImageCheckResult)

class ImageUtilsTest : public QObject
{
    Q_OBJECT

    QTemporaryDir* m_dir = nullptr;

    QString path(const QString& name) const { return m_dir->filePath(name); }

    // A generated image of one colour, written in the format of the name's suffix
    // unless a format is given.
    QString makeImage(const QString& name, int width, int height, QColor colour = Qt::red, const char* format = nullptr)
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(colour);
        const QString file = path(name);
        // With a null format QImage picks one from the suffix. Passing "PNG" with a .jpg name
        // gives the mismatched files that some cases need.
        if (!image.save(file, format))
            qWarning("could not write %s", qPrintable(file));
        // The path is returned even if saving failed; the warning then explains why the calling
        // case fails.
        return file;
    }

    // The name may end in .png, so a reader that trusted the suffix would be caught.
    QString makeText(const QString& name)
    {
        QFile file(path(name));
        if (file.open(QIODevice::WriteOnly))
            file.write("not an image\n");
        return file.fileName();
    }

private slots:
    void init()
    {
        // Runs before each row of a table too, so no row sees the files of another.
        m_dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/images-XXXXXX"));
        QVERIFY(m_dir->isValid());
    }
    void cleanup()
    {
        // Deleting the object also removes the folder with its files.
        delete m_dir;
        m_dir = nullptr;
    }

    void filters()
    {
        QCOMPARE(ImageUtils::importImageFilter(),
                 QStringLiteral("Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)"));
        QCOMPARE(ImageUtils::imageFilter(), QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp)"));
        QCOMPARE(ImageUtils::imageOrPdfFilter(), QStringLiteral("Images (*.png *.jpg *.jpeg *.bmp *.pdf)"));
        QCOMPARE(ImageUtils::pdfFilter(), QStringLiteral("PDF Files (*.pdf)"));
    }

    void outputFormat_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("format");
        // The argument may be a file name, a path or a bare suffix, in either case of letters.
        // Scans and photos become jpg, gif stays, and the rest, even an empty text, falls to png.
        QTest::newRow("TIF") << "scan.TIF"
                             << "jpg";
        QTest::newRow("tiff") << "tiff"
                              << "jpg";
        QTest::newRow("jpeg") << "/a/b.jpeg"
                              << "jpg";
        QTest::newRow("ppm") << "page-001.ppm"
                             << "jpg";
        QTest::newRow("GIF") << "anim.GIF"
                             << "gif";
        QTest::newRow("bmp") << "page.bmp"
                             << "png";
        QTest::newRow("png") << "png"
                             << "png";
        QTest::newRow("nothing") << ""
                                 << "png";
    }
    void outputFormat()
    {
        QFETCH(QString, text);
        QFETCH(QString, format);
        QCOMPARE(ImageUtils::outputFormat(text), format);
    }

    void isImageFile_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("expected");
        // Unlike outputFormat, this check is sensitive to case.
        QTest::newRow("JPG in capitals") << "photo.JPG" << false;
        QTest::newRow("svg") << "icon.svg" << true;
        QTest::newRow("jpeg") << "a.jpeg" << true;
        QTest::newRow("bmp") << "a.bmp" << true;
        QTest::newRow("tif") << "a.tif" << false;
        QTest::newRow("html") << "a.html" << false;
    }
    void isImageFile()
    {
        QFETCH(QString, name);
        QFETCH(bool, expected);
        QCOMPARE(ImageUtils::isImageFile(name), expected);
    }

    void checkImageFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<ImageCheckResult>("expected");
        QTest::newRow("empty path") << "empty" << 0 << 0 << ImageCheckResult::EmptyPath;
        QTest::newRow("missing") << "missing" << 0 << 0 << ImageCheckResult::Missing;
        QTest::newRow("text file") << "text" << 0 << 0 << ImageCheckResult::Unreadable;
        // A picture is too small when both sides are below 400: 399 x 399 fails, while 399 x 400
        // and 300 x 500 pass because one side is long enough.
        QTest::newRow("399 x 399") << "png" << 399 << 399 << ImageCheckResult::TooSmall;
        QTest::newRow("399 x 400") << "png" << 399 << 400 << ImageCheckResult::Ok;
        QTest::newRow("300 x 500") << "png" << 300 << 500 << ImageCheckResult::Ok;
        QTest::newRow("png content under a jpg name") << "misnamed" << 500 << 500 << ImageCheckResult::Ok;
    }
    void checkImageFile()
    {
        QFETCH(QString, kind);
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(ImageCheckResult, expected);
        // The kind "empty" has no branch below, so the path stays empty for that row.
        QString file;
        if (kind == "missing")
            file = path("missing.png");
        else if (kind == "text")
            file = makeText("text.png");
        else if (kind == "png")
            file = makeImage("i.png", width, height);
        else if (kind == "misnamed")
            file = makeImage("i.jpg", width, height, Qt::red, "PNG");
        QCOMPARE(ImageUtils::checkImageFile(file), expected);
    }

    void imageSizeFromHeader()
    {
        // A size is also the sign of success: text, a missing file and an empty path yield an
        // invalid QSize.
        QCOMPARE(ImageUtils::imageSize(makeImage("a.png", 640, 480)), QSize(640, 480));
        QCOMPARE(ImageUtils::imageSize(makeImage("b.jpg", 33, 77)), QSize(33, 77));
        QVERIFY(!ImageUtils::imageSize(makeText("t.png")).isValid());
        QVERIFY(!ImageUtils::imageSize(path("missing.png")).isValid());
        QVERIFY(!ImageUtils::imageSize(QString()).isValid());
    }

    void readImage()
    {
        // The content decides, not the suffix: the file is a PNG with the name of a JPEG.
        const QImage image = ImageUtils::readImage(makeImage("real-png.jpg", 20, 10, Qt::blue, "PNG"));
        QCOMPARE(image.size(), QSize(20, 10));
        QCOMPARE(image.pixelColor(5, 5), QColor(Qt::blue));
        QVERIFY(ImageUtils::readImage(makeText("t.png")).isNull());
        QVERIFY(ImageUtils::readImage(path("missing.png")).isNull());
    }

    void readImageFitting_data()
    {
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("expected");
        // The side that exceeds the box by the larger factor sets the scale: 4000 / 1000 is more
        // than 3000 / 1000, so the width becomes 1000 and the height 750.
        QTest::newRow("wide into a square") << QSize(4000, 3000) << QSize(1000, 1000) << QSize(1000, 750);
        QTest::newRow("square into a wide box: height decides")
            << QSize(3000, 3000) << QSize(1000, 500) << QSize(500, 500);
        // The height has to shrink by 900 / 400 = 2.25 while the width would fit, so the width
        // becomes 1000 / 2.25 = 444. The tall row mirrors this: 1000 / 3 gives 333.
        QTest::newRow("wide image, height overshoots more") << QSize(1000, 900) << QSize(2000, 400) << QSize(444, 400);
        QTest::newRow("tall image, width overshoots more") << QSize(900, 1000) << QSize(300, 2000) << QSize(300, 333);
        // A picture is never enlarged to fill the box.
        QTest::newRow("fits already") << QSize(800, 600) << QSize(1000, 1000) << QSize(800, 600);
        QTest::newRow("exactly the box") << QSize(1000, 500) << QSize(1000, 500) << QSize(1000, 500);
        // Scaled exactly, the height would be 1 / 30 of a pixel; a side of 0 would make an empty
        // image, so it stays at 1.
        QTest::newRow("thin line keeps a pixel") << QSize(3000, 1) << QSize(100, 100) << QSize(100, 1);
    }
    void readImageFitting()
    {
        QFETCH(QSize, stored);
        QFETCH(QSize, box);
        QFETCH(QSize, expected);
        const QString file = makeImage("fit.png", stored.width(), stored.height());
        const QImage image = ImageUtils::readImageFitting(file, box);
        QCOMPARE(image.size(), expected);
        QVERIFY(image.width() <= box.width() && image.height() <= box.height());
    }

    void readImageFittingSquareAndFailures()
    {
        // A single number stands for a square box, so 1200 x 600 is reduced by 4.
        QCOMPARE(ImageUtils::readImageFitting(makeImage("a.jpg", 1200, 600), 300).size(), QSize(300, 150));
        QVERIFY(ImageUtils::readImageFitting(makeText("t.png"), 300).isNull());
        QVERIFY(ImageUtils::readImageFitting(QString(), 300).isNull());
    }

    // Pictures whose headers declare more pixels than are decoded are
    // refused before any pixel is decoded, as unreadable images; a real
    // scan's size passes and is decoded at the size asked for.
    void decompressionBombs_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QSize>("declared");
        QTest::addColumn<bool>("decoded");
        for (const char* kind : {"png", "jpeg", "tiff"}) {
            // 11000 x 11000 is 121,000,000 pixels and 2001 x 60000 is 120,060,000, both just over
            // the bound of 120,000,000 that decodableSizes pins down. The scan of 9000 x 12000 has
            // 108,000,000 and passes.
            QTest::addRow("%s 11000 x 11000", kind) << kind << QSize(11000, 11000) << false;
            QTest::addRow("%s 2001 x 60000", kind) << kind << QSize(2001, 60000) << false;
            QTest::addRow("%s scan 9000 x 12000", kind) << kind << QSize(9000, 12000) << true;
        }
    }
    void decompressionBombs()
    {
        QFETCH(QString, kind);
        QFETCH(QSize, declared);
        QFETCH(bool, decoded);
        const QString file = path("picture." + kind);
        QVERIFY(ImageBombs::write(kind, file, declared.width(), declared.height()));
        // The declared size can still be read for a picture that is refused, since the header is
        // enough for it.
        QCOMPARE(ImageUtils::imageSize(file), declared);
        QCOMPARE(ImageUtils::isUndecodablePicture(file), !decoded);
        QCOMPARE(ImageUtils::checkImageFile(file), decoded ? ImageCheckResult::Ok : ImageCheckResult::Unreadable);
        // The accepted scan comes back as 750 x 1000, the largest size of its shape within the
        // box.
        const QImage fitted = ImageUtils::readImageFitting(file, 1000);
        QCOMPARE(fitted.isNull(), !decoded);
        if (decoded)
            QCOMPARE(fitted.size(), declared.scaled(1000, 1000, Qt::KeepAspectRatio));
        else
            QVERIFY(ImageUtils::readImage(file).isNull());
    }

    void decodableSizes_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("decodable");
        // The product of the sides counts, not their length: 12000 x 10000 is exactly 120,000,000,
        // and a single line of that many pixels passes as well.
        QTest::newRow("at the bound") << QSize(12000, 10000) << true;
        QTest::newRow("a pixel row above") << QSize(12000, 10001) << false;
        QTest::newRow("a line of the bound") << QSize(120000000, 1) << true;
        // The product is 2 to the power of 32, whose low 32 bits are zero. Multiplied as int it
        // could pass for a tiny picture, so the product needs a wider type.
        QTest::newRow("sides whose product overflows an int") << QSize(65536, 65536) << false;
        // A default QSize is -1 x -1; sizes without a positive area are not decodable either.
        QTest::newRow("no size") << QSize() << false;
        QTest::newRow("no width") << QSize(0, 10) << false;
    }
    void decodableSizes()
    {
        QFETCH(QSize, size);
        QFETCH(bool, decodable);
        QCOMPARE(ImageUtils::isDecodableSize(size), decodable);
    }

    // A GIF's header gives its logical screen; a web engine grows the
    // picture to a frame larger than that. Every frame's place on the screen
    // counts against the bound; a frame within it decodes.
    void gifFrames_data()
    {
        QTest::addColumn<QSize>("screen");
        QTest::addColumn<QSize>("frame");
        QTest::addColumn<bool>("decoded");
        // The screen alone would pass as a single pixel, so this row fails unless the frame's own
        // size is looked at.
        QTest::newRow("1 x 1 screen, 20000 x 20000 frame") << QSize(1, 1) << QSize(20000, 20000) << false;
        QTest::newRow("1 x 1 screen, 12000 x 10001 frame") << QSize(1, 1) << QSize(12000, 10001) << false;
        QTest::newRow("1 x 1 screen, 300 x 200 frame") << QSize(1, 1) << QSize(300, 200) << true;
        QTest::newRow("frame as the screen") << QSize(300, 200) << QSize(300, 200) << true;
    }
    void gifFrames()
    {
        QFETCH(QSize, screen);
        QFETCH(QSize, frame);
        QFETCH(bool, decoded);
        const QString file = path("frames.gif");
        QVERIFY(ImageBombs::writeGif(file, screen, frame));
        // The reported size is that of the screen, so it can't serve to judge whether a GIF may be
        // decoded.
        QCOMPARE(ImageUtils::imageSize(file), screen);
        QCOMPARE(ImageUtils::isUndecodablePicture(file), !decoded);
        // The overload for bytes in memory must reach the same verdict as the one for a path.
        QCOMPARE(ImageUtils::isUndecodablePicture(QFileUtils::readFile(file)), !decoded);
        QCOMPARE(ImageUtils::readImage(file).isNull(), !decoded);
    }

    // Data: URLs as the web engine reads them, in an attribute or a style
    // sheet: a picture above the bound is found however the URL is written;
    // pictures within it and content that is no picture are not.
    void dataPictures_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("undecodable");
        // Data functions run before init().
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        const QString file = folder.filePath(QStringLiteral("bomb.png"));
        QVERIFY(ImageBombs::writePng(file, 20000, 20000));
        // The files are needed just for their bytes, which the rows embed; the folder can go when
        // this function returns.
        const QByteArray bomb = QFileUtils::readFile(file).toBase64();
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(Qt::red);
        QVERIFY(picture.save(folder.filePath(QStringLiteral("small.png"))));
        const QByteArray small = QFileUtils::readFile(folder.filePath(QStringLiteral("small.png"))).toBase64();
        const QString png = QStringLiteral("data:image/png;base64,");
        // Inserts the separator after blocks of 64 characters counted from the end. Working
        // backwards keeps the positions still to come valid: for 200 characters they are 136, 72
        // and 8.
        const auto broken = [](QByteArray text, const char* by) {
            for (int at = text.size() - 64; at > 0; at -= 64)
                text.insert(at, by);
            return QString::fromLatin1(text);
        };
        QTest::newRow("attribute") << png + bomb << true;
        QTest::newRow("capitals and spaces") << " DATA:Image/PNG;BASE64," + QString::fromLatin1(bomb) << true;
        // Browsers drop line breaks and tabs inside a URL, so the scheme has to be recognised
        // after the same cleaning.
        QTest::newRow("line break in the scheme") << "da\nta:image/png;base64," + QString::fromLatin1(bomb) << true;
        QTest::newRow("line breaks in the data") << png + broken(bomb, "\n\t") << true;
        // Percent-encoding changes the characters +, / and = of the base64 text, so they must be
        // decoded before the base64 is.
        QTest::newRow("percent-encoded") << png + QString::fromLatin1(bomb.toPercentEncoding()) << true;
        QTest::newRow("style url") << "p { background: url('" + png + bomb + "') }" << true;
        // In a style sheet \74 followed by a space is the letter t, so this reads "data:" once the
        // escapes are resolved.
        QTest::newRow("style escapes") << "p{background:url(da\\74 a:image/png;base64," + broken(bomb, "\\\n") + ")}"
                                       << true;
        // The first picture is harmless, so the search must not stop at it.
        QTest::newRow("second of a srcset") << png + small + " 1x, " + png + bomb + " 2x" << true;
        // The style sheet is itself base64 and holds the picture's URL inside, so it has to be
        // decoded and searched in turn.
        QTest::newRow("inside a data: style sheet")
            << "data:text/css;base64,"
                   + QString::fromLatin1(("p{background:url(" + png + bomb + ")}").toLatin1().toBase64())
            << true;
        // Without a media type the content must show that this is a picture.
        QTest::newRow("not typed as a picture") << "data:;base64," + QString::fromLatin1(bomb) << true;
        QTest::newRow("small picture") << png + small << false;
        QTest::newRow("no picture") << "data:font/ttf;base64," + QString::fromLatin1(QByteArray(5000, 'x').toBase64())
                                    << false;
        // The same base64 as in the first rows but with no URL around it, so there is nothing a
        // web engine would load.
        QTest::newRow("no data: URL") << QString::fromLatin1(bomb) << false;
    }
    void dataPictures()
    {
        QFETCH(QString, text);
        QFETCH(bool, undecodable);
        QCOMPARE(ImageUtils::holdsUndecodableDataPicture(text), undecodable);
    }

    // What is no regular file is unreadable at once: a pipe without a
    // writer would block every reader that opens it by its name.
    void pipesAreUnreadable()
    {
        const QString fifo = path("page.png");
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        QStringList results;
        // The calls run in a thread of their own, so a blocked one holds up that thread and not
        // the test. The list is filled there and read here once the thread has finished.
        std::unique_ptr<QThread> reader(QThread::create([fifo, &results] {
            results = QStringList{QString::number(ImageUtils::imageSize(fifo).isValid()),
                                  QString::number(ImageUtils::readImage(fifo).isNull()),
                                  QString::number(ImageUtils::readImageFitting(fifo, 100).isNull()),
                                  QString::number(int(ImageUtils::checkImageFile(fifo))),
                                  QString::number(ImageUtils::isUndecodablePicture(fifo))};
        }));
        // Connected before the thread starts, so a quick finish can't be missed.
        QSignalSpy finished(reader.get(), &QThread::finished);
        reader->start();
        const bool returned = finished.wait(30000);
        // A blocked reader is let go, open by open, each with an empty pipe.
        while (!returned && !reader->isFinished() && !finished.wait(1000)) {
            // Opening the write end lets a waiting reader through, and closing it gives that
            // reader an end of file. With O_NONBLOCK the call fails at once if nobody is reading,
            // instead of blocking this thread too.
            const int writer = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
            if (writer >= 0)
                ::close(writer);
        }
        // Checked after the loop, because returning earlier would destroy the thread object and
        // the captured list while the reader still used them.
        QVERIFY(returned);
        // In the order of the calls: no valid size, two null images, the code for unreadable, and
        // not undecodable, since a pipe is no picture at all.
        QCOMPARE(results, (QStringList{"0", "1", "1", QString::number(int(ImageCheckResult::Unreadable)), "0"}));
        // The same as a regular file reads.
        QVERIFY(QFile::remove(fifo));
        makeImage("page.png", 30, 20);
        QCOMPARE(ImageUtils::imageSize(fifo), QSize(30, 20));
    }

    void noPictureIsNotUndecodable()
    {
        // Undecodable means a picture above the bound. A text or a missing file is no picture, so
        // neither counts, although both fail to load.
        QVERIFY(!ImageUtils::isUndecodablePicture(makeText("t.png")));
        QVERIFY(!ImageUtils::isUndecodablePicture(path("missing.png")));
        QVERIFY(!ImageUtils::isUndecodablePicture(makeImage("small.png", 30, 20)));
    }

    void maxResolution_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<bool>("within");
        // The limit of 1920 holds for each side by itself and includes the value; exceeding it on
        // one side is enough to fail.
        QTest::newRow("at the limit") << 1920 << 1920 << true;
        QTest::newRow("too wide") << 1921 << 100 << false;
        QTest::newRow("too high") << 100 << 1921 << false;
    }
    void maxResolution()
    {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(bool, within);
        QCOMPARE(ImageUtils::isWithinMaxResolution(width, height), within);
    }

    void joinSideBySide()
    {
        // 200 x 400 fits 300 x 300 at 150 x 300; 300 x 150 stays 300 x 150.
        const QString left = makeImage("left.png", 200, 400, Qt::red);
        const QString right = makeImage("right.png", 300, 150, Qt::blue);
        const QImage joined = ImageUtils::joinImagesSideBySide(left, right, 300, 300);
        // The widths of the fitted pages add up, 150 + 300, and the height is that of the higher
        // page. The left page ends at column 149, where the blue one begins next.
        QCOMPARE(joined.size(), QSize(450, 300));
        QCOMPARE(joined.pixelColor(10, 10), QColor(Qt::red));
        QCOMPARE(joined.pixelColor(149, 299), QColor(Qt::red));
        // The lower page is centred: rows 75 to 224.
        QCOMPARE(joined.pixelColor(300, 70), QColor(Qt::white));
        // 300 - 150 leaves 150 rows, half above and half below. The probes lie a few rows to
        // either side of the edges at 75 and 224.
        QCOMPARE(joined.pixelColor(300, 80), QColor(Qt::blue));
        QCOMPARE(joined.pixelColor(449, 220), QColor(Qt::blue));
        QCOMPARE(joined.pixelColor(449, 230), QColor(Qt::white));
    }

    void joinWithAMissingPage_data()
    {
        QTest::addColumn<bool>("leftMissing");
        QTest::addColumn<bool>("emptyPath");
        QTest::newRow("left path empty") << true << true;
        QTest::newRow("right path empty") << false << true;
        QTest::newRow("right unreadable") << false << false;
    }
    void joinWithAMissingPage()
    {
        QFETCH(bool, leftMissing);
        QFETCH(bool, emptyPath);
        const QString page = makeImage("page.png", 100, 200, Qt::green);
        const QString missing = emptyPath ? QString() : makeText("broken.png");
        const QImage joined = leftMissing ? ImageUtils::joinImagesSideBySide(missing, page, 100, 200)
                                          : ImageUtils::joinImagesSideBySide(page, missing, 100, 200);
        // The missing page gets a white area as wide as the present one, so the picture is 100 +
        // 100 wide.
        QCOMPARE(joined.size(), QSize(200, 200));
        // The columns 50 and 150 are the middles of the two halves.
        const int pageX = leftMissing ? 150 : 50;
        const int whiteX = leftMissing ? 50 : 150;
        QCOMPARE(joined.pixelColor(pageX, 100), QColor(Qt::green));
        QCOMPARE(joined.pixelColor(whiteX, 100), QColor(Qt::white));
    }

    void joinWithoutPages()
    {
        // With no page to take a size from, the result is a null image and not a white one.
        QVERIFY(ImageUtils::joinImagesSideBySide(QString(), QString(), 100, 100).isNull());
        QVERIFY(ImageUtils::joinImagesSideBySide(makeText("a.png"), makeText("b.png"), 100, 100).isNull());
    }

    void mostFrequentSize_data()
    {
        QTest::addColumn<QList<QSize>>("sizes");
        QTest::addColumn<int>("orientationLock");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("count wins") << QList<QSize>{{1024, 768}, {800, 600}, {1024, 768}} << 0 << QSize(1024, 768);
        // On equal counts the second argument decides: 0 prefers the portrait shape and 1, in the
        // next row, the landscape one.
        QTest::newRow("tie, portrait ratio") << QList<QSize>{{1200, 800}, {1000, 1600}} << 0 << QSize(1000, 1600);
        QTest::newRow("tie, landscape ratio") << QList<QSize>{{1000, 1600}, {1200, 800}} << 1 << QSize(1200, 800);
        // Both sizes occur once, and the one larger in both directions is left out, although
        // portrait is asked for and the remaining size is landscape.
        QTest::newRow("tie, taller wider one dropped")
            << QList<QSize>{{1000, 1200}, {800, 600}} << 0 << QSize(800, 600);
        // Width over height is 0.75 and 0.5, which count as equally far off, so the order after
        // sorting decides and the narrower size wins.
        QTest::newRow("tie, equal distance: first after sorting")
            << QList<QSize>{{1200, 1600}, {1000, 2000}} << 0 << QSize(1000, 2000);
        QTest::newRow("single") << QList<QSize>{{10, 20}} << 0 << QSize(10, 20);
        // An empty list gives the invalid default size.
        QTest::newRow("empty") << QList<QSize>() << 0 << QSize();
    }
    void mostFrequentSize()
    {
        QFETCH(QList<QSize>, sizes);
        QFETCH(int, orientationLock);
        QFETCH(QSize, expected);
        QCOMPARE(ImageUtils::mostFrequentSize(sizes, orientationLock), expected);
    }

    void resolutionFromSizes_data()
    {
        QTest::addColumn<QSize>("common");
        QTest::addColumn<int>("layoutType");
        QTest::addColumn<QSize>("expected");
        QTest::newRow("fits") << QSize(1200, 1600) << 1 << QSize(1200, 1600);
        // A layout type of 2 doubles the width: 2400 x 1600 is reduced by 1920 / 2400 to 1920 x
        // 1280.
        QTest::newRow("double page too wide") << QSize(1200, 1600) << 2 << QSize(1920, 1280);
        QTest::newRow("too high") << QSize(1500, 3000) << 1 << QSize(960, 1920);
        // Both sides exceed 1920 and the longer sets the scale, 1920 / 4000 here, which turns 3000
        // into 1440.
        QTest::newRow("both, width decides") << QSize(4000, 3000) << 1 << QSize(1920, 1440);
        QTest::newRow("both, height decides") << QSize(3000, 4000) << 1 << QSize(1440, 1920);
        // 1000 x 1920 / 1921 is 999.48, which becomes 999.
        QTest::newRow("truncates") << QSize(1921, 1000) << 1 << QSize(1920, 999);
    }
    void resolutionFromSizes()
    {
        QFETCH(QSize, common);
        QFETCH(int, layoutType);
        QFETCH(QSize, expected);
        // The size under test appears twice and the stray one once, so counting picks the former
        // before it is scaled.
        QCOMPARE(ImageUtils::resolutionFromSizes({common, common, QSize(10, 10)}, 0, layoutType), expected);
    }

    void mostCommonImageSizeReadsHeaders()
    {
        const QStringList paths{makeImage("a.png", 1200, 1600),
                                makeImage("b.jpg", 1200, 1600),
                                makeImage("c.png", 600, 800),
                                makeText("d.png"),
                                makeText("e.png"),
                                makeText("f.png")};
        // Three unreadable files count as the invalid size and outnumber the rest.
        QCOMPARE(ImageUtils::mostCommonImageSize(paths, 0, 1), QSize(-1, -1));
        // The first four paths hold one unreadable file, so 1200 x 1600 wins with two; layout type
        // 2 then doubles and reduces it as in the table above.
        QCOMPARE(ImageUtils::mostCommonImageSize(paths.mid(0, 4), 0, 2), QSize(1920, 1280));
    }

    void thumbnails_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QSize>("thumbSize");
        // The longer side is brought down to 1000 and the other follows; pictures that fit already
        // keep their size.
        QTest::newRow("wide image reduced") << QSize(2000, 1000) << "a.b.png" << QSize(1000, 500);
        QTest::newRow("tall jpeg reduced") << QSize(1500, 3000) << "t.jpg" << QSize(500, 1000);
        QTest::newRow("small image as it is") << QSize(800, 600) << "s.png" << QSize(800, 600);
        QTest::newRow("at the limit") << QSize(1000, 1000) << "l.png" << QSize(1000, 1000);
    }
    void thumbnails()
    {
        QFETCH(QSize, size);
        QFETCH(QString, name);
        QFETCH(QSize, thumbSize);
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        const QString imagePath = path(name);
        QVERIFY(saveImageWithThumbnail(image, imagePath));
        // completeBaseName cuts at the last dot, so a.b.png leads to a.b_thumb.png.
        const QString thumb = path(QFileInfo(name).completeBaseName() + "_thumb." + QFileInfo(name).suffix());
        QCOMPARE(ImageUtils::imageSize(thumb), thumbSize);
        // The thumbnail is the one file written by this call: nothing appears under the path that
        // was passed.
        QVERIFY(!QFileInfo::exists(imagePath));
    }

    void thumbnailFailure()
    {
        // Has to exist before the call, so that the message logged during it is captured.
        LogCapture log;
        QImage image(50, 50, QImage::Format_RGB32);
        image.fill(Qt::black);
        // The parent folders don't exist, so the file can't be created. The failure must be both
        // returned and logged.
        QVERIFY(!saveImageWithThumbnail(image, path("no/such/folder/a.png")));
        QVERIFY(log.contains("ERROR", "Failed to save scaled thumb image"));
        // A single failure must not be reported twice under this category.
        QVERIFY(log.lines().filter("FixedLayoutBook.Layout").size() == 1);
        // A null image has no pixels to save, so this fails even though the folder exists.
        QVERIFY(!saveImageWithThumbnail(QImage(), path("b.png")));
    }
};

SL_TEST_MAIN(ImageUtilsTest)
#include "tst_imageutils.moc"
