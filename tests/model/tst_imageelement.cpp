/*
 * Covers the fitting of book pictures, from pure arithmetic up to files on disk. The first tests
 * take the steps one by one: the size shown in a box, the byte budget of a book, the rule chosen
 * for a picture, and the size that the limits lead to. The fitImage() tests then run these steps
 * together on generated pictures and look at the written file, the returned image, the messages
 * and the log. The last test follows the state of a single element. Size and format are read back
 * from the stored file and not taken from the call.
 */
#include "TestMain.h"

#include "FakeBookFixture.h"
#include "ImageElement.h"
#include "LogCapture.h"
#include "QFileUtils.h"

#include <QImageReader>
#include <QTemporaryDir>

using Pellix::ImageElement;
using FitRule = Pellix::ImageElement::FitRule;

// Lets the enum travel through a test data column and QFETCH.
Q_DECLARE_METATYPE(FitRule)

namespace {

// Budgets in bytes: 800 x 1024 for the smaller one and 4 x 1024 x 1024 for the larger one.
const qint64 comicLimit = 819200;
const qint64 kidsLimit = 4194304;

// Asks the reader for the size, which need not decode the picture; a file that cannot be read
// gives an invalid size, so the comparison fails.
QSize storedSize(const QString& path)
{
    return QImageReader(path).size();
}

QByteArray storedFormat(const QString& path)
{
    QImageReader reader(path);
    // Judges by the bytes and not by the suffix, so a PNG stored under a .jpg name would be
    // noticed.
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

} // namespace

class ImageElementTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void shownSize_data()
    {
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("shown");
        // The height decides: 768 / 1600 = 0.48, and 1200 x 0.48 = 576.
        QTest::newRow("taller than the box") << QSize(1200, 1600) << QSize(1024, 768) << QSize(576, 768);
        QTest::newRow("wider than the box") << QSize(2000, 1000) << QSize(1024, 768) << QSize(1024, 512);
        QTest::newRow("fits") << QSize(800, 600) << QSize(1024, 768) << QSize(800, 600);
        QTest::newRow("exactly the box") << QSize(1024, 768) << QSize(1024, 768) << QSize(1024, 768);
        // The factor is 1000 / 3000, which makes the width 333.3; the fraction is dropped, not
        // rounded up.
        QTest::newRow("fraction cut off") << QSize(1000, 3000) << QSize(600, 1000) << QSize(333, 1000);
        QTest::newRow("same ratio, larger") << QSize(2400, 3840) << QSize(1200, 1920) << QSize(1200, 1920);
        // Negative sides are smaller than the box, so they pass through unchanged and still mark
        // the size as invalid.
        QTest::newRow("invalid image fits anything") << QSize(-1, -1) << QSize(1200, 1920) << QSize(-1, -1);
        QTest::newRow("no box yet") << QSize(800, 600) << QSize(0, 0) << QSize(0, 0);
    }
    void shownSize()
    {
        QFETCH(QSize, image);
        QFETCH(QSize, box);
        QFETCH(QSize, shown);
        QCOMPARE(fitSize(image.width(), image.height(), box.width(), box.height()), shown);
    }

    void fileBudget_data()
    {
        QTest::addColumn<int>("bookType");
        QTest::addColumn<bool>("hd");
        QTest::addColumn<qint64>("limit");
        // Type 1 has the large budget with or without hd; for type 0 the flag makes the
        // difference.
        QTest::newRow("comic") << 0 << false << comicLimit;
        QTest::newRow("comic hd") << 0 << true << kidsLimit;
        QTest::newRow("kids") << 1 << false << kidsLimit;
        QTest::newRow("kids hd") << 1 << true << kidsLimit;
        QTest::newRow("manga") << 2 << false << comicLimit;
    }
    void fileBudget()
    {
        QFETCH(int, bookType);
        QFETCH(bool, hd);
        QFETCH(qint64, limit);
        QCOMPARE(ImageElement::maxFileSize(bookType, hd), limit);
    }

    // Which rule applies, at the edges of the file budget, the 400 pixel
    // width and the 1920 pixel sides.
    void fittingBoundaries_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<FitRule>("rule");
        // For Keep the budget is inclusive: a file of exactly 819200 bytes still passes, as does a
        // side of exactly 1920.
        QTest::newRow("1920 square exactly at the limit") << QSize(1920, 1920) << comicLimit << FitRule::Keep;
        QTest::newRow("one byte over") << QSize(1920, 1920) << comicLimit + 1 << FitRule::SizeLimits;
        QTest::newRow("400 wide at the limit") << QSize(400, 300) << comicLimit << FitRule::Keep;
        // Small needs a file strictly below the budget. At exactly the limit a picture narrower
        // than 400 falls through to SizeLimits, although a 400 wide one of the same file size is
        // kept.
        QTest::newRow("399 wide at the limit") << QSize(399, 1000) << comicLimit << FitRule::SizeLimits;
        QTest::newRow("399 wide under the limit") << QSize(399, 1000) << comicLimit - 1 << FitRule::Small;
        QTest::newRow("small picture") << QSize(300, 300) << qint64(50000) << FitRule::Small;
        // A side above 1920 wins over everything else: neither the tiny file here nor the narrow
        // width in the next row leads to Small.
        QTest::newRow("1921 wide, tiny file") << QSize(1921, 100) << qint64(10) << FitRule::SizeLimits;
        QTest::newRow("1921 high, narrow") << QSize(300, 1921) << qint64(10) << FitRule::SizeLimits;
    }
    void fittingBoundaries()
    {
        QFETCH(QSize, size);
        QFETCH(qint64, fileSize);
        QFETCH(FitRule, rule);
        QCOMPARE(ImageElement::fitRule(size, fileSize, comicLimit), rule);
    }

    // "box" is the target computed from the numbers, "result" the size after scaling into it. They
    // differ when the box has another aspect ratio than the picture.
    void sizeLimits_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<qint64>("fileSize");
        QTest::addColumn<QSize>("box");
        QTest::addColumn<QSize>("result");
        // 3,000,000 / 1,064,960 gives 532 x 710: too narrow, so the box is 1200 x 1920.
        QTest::newRow("too narrow after the budget")
            << QSize(1500, 2000) << qint64(3000000) << QSize(1200, 1920) << QSize(1200, 1600);
        // The file is within the budget, so just the side counts: 1920 / 2400 = 0.8, and 1600 x
        // 0.8 = 1280.
        QTest::newRow("only the largest side")
            << QSize(2400, 1600) << qint64(500000) << QSize(1920, 1280) << QSize(1920, 1280);
        // The budget factor 1,064,960 / 2,000,000 = 0.53 leaves about 3195 x 2130, still too long,
        // so the longer side is then cut to 1920.
        QTest::newRow("budget then largest side")
            << QSize(6000, 4000) << qint64(2000000) << QSize(1920, 1280) << QSize(1920, 1280);
        // Keeping the aspect ratio inside the box cuts the width.
        QTest::newRow("budget only") << QSize(3000, 1800) << qint64(2000000) << QSize(1597, 958) << QSize(1596, 958);
        // The budget alone would give about 170 x 128, which is too narrow, so the 1200 x 1920 box
        // takes over. Scaling into it goes up as well as down: 1200 / 800 = 1.5, and 600 x 1.5 =
        // 900.
        QTest::newRow("the box enlarges small pictures")
            << QSize(800, 600) << qint64(5000000) << QSize(1200, 1920) << QSize(1200, 900);
    }
    void sizeLimits()
    {
        QFETCH(QSize, size);
        QFETCH(qint64, fileSize);
        QFETCH(QSize, box);
        QFETCH(QSize, result);
        // The file size is passed in as a number, so the budget can be tested without producing a
        // file of that weight.
        QCOMPARE(ImageElement::sizeLimitTarget(size, fileSize, comicLimit), box);
        const QImage scaled = ImageElement::applySizeLimits(plainImage(size.width(), size.height()), fileSize,
                                                            comicLimit);
        QCOMPARE(scaled.size(), result);
    }

    // The file written, its format and the image handed on, on generated pictures.
    void fitWritesTheFile_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QString>("name");
        QTest::addColumn<qint64>("limit");
        QTest::addColumn<QSize>("written");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("meets the rules") << plainImage(1200, 1800) << "keep.jpg" << comicLimit << QSize(1200, 1800)
                                         << QByteArray("jpeg");
        // Pictures under 400 wide are scaled to fit a square of 400, which enlarges this one.
        QTest::newRow("small, into 400 x 400")
            << plainImage(300, 300) << "small.png" << comicLimit << QSize(400, 400) << QByteArray("png");
        // The same square shrinks a picture that is higher than 400: 400 / 500 = 0.8, and 300 x
        // 0.8 = 240.
        QTest::newRow("narrow and small")
            << plainImage(300, 500) << "narrow.png" << comicLimit << QSize(240, 400) << QByteArray("png");
        // Noise compresses badly, so the file goes over the budget although both the width and the
        // format are those of an ordinary page.
        QTest::newRow("too large a file for a comic")
            << noiseImage(1500, 2000) << "noise.jpg" << comicLimit << QSize(1200, 1600) << QByteArray("jpeg");
        // The larger budget does not lift the limit on the sides: 1920 / 3600 = 0.533, and 2400 x
        // 0.533 = 1280.
        QTest::newRow("too large a picture")
            << plainImage(2400, 3600) << "page.jpg" << kidsLimit << QSize(1280, 1920) << QByteArray("jpeg");
    }
    void fitWritesTheFile()
    {
        QFETCH(QImage, image);
        QFETCH(QString, name);
        QFETCH(qint64, limit);
        QFETCH(QSize, written);
        QFETCH(QByteArray, format);
        const QString path = m_dir.filePath(name);
        QImage out;
        QStringList messages;
        QVERIFY(
            ImageElement::fitImage(image, limit, path, &out, [&messages](const QString& text) { messages << text; }));
        // The image handed back must have the size of the stored one, since callers may go on with
        // it without reading the file again.
        QCOMPARE(out.size(), written);
        QCOMPARE(storedSize(path), written);
        QCOMPARE(storedFormat(path), format);
        QVERIFY(messages.isEmpty());
        // Nothing but the image: the temporary file of the write is gone.
        QVERIFY(!QFileInfo::exists(QFileUtils::thumbnailPath(path)));
        // The rows share one folder, so the listing is narrowed to names starting with this one.
        // Hidden files are included to catch a leftover that a plain listing would miss.
        QCOMPARE(QDir(m_dir.path()).entryList(QStringList{name + QStringLiteral("*")}, QDir::Files | QDir::Hidden),
                 QStringList{name});
    }

    void fitFailures_data()
    {
        QTest::addColumn<QImage>("image");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("logged");
        // The user's message and the log entry differ for a null image; in the other rows they
        // share their wording.
        QTest::newRow("null image") << QImage() << "null.png"
                                    << "Image cannot be read"
                                    << "Image is corrupted";
        // The format follows from the suffix, and none is known for this one, so saving fails
        // although the folder exists.
        QTest::newRow("unknown format") << plainImage(800, 800) << "page.xyz"
                                        << "Failed to save actual image"
                                        << "Failed to save actual image";
        QTest::newRow("missing folder") << plainImage(800, 800) << "missing/page.png"
                                        << "Failed to save actual image"
                                        << "Failed to save actual image";
        // At 300 x 300 the picture takes the scaling branch, which has a failure message of its
        // own; the 800 x 800 one above is saved as it is.
        QTest::newRow("scaled into a missing folder") << plainImage(300, 300) << "missing/small.png"
                                                      << "Failed to save scaled image"
                                                      << "Failed to save scaled image";
    }
    void fitFailures()
    {
        QFETCH(QImage, image);
        QFETCH(QString, path);
        QFETCH(QString, message);
        QFETCH(QString, logged);
        LogCapture log;
        QStringList messages;
        QImage out;
        const QString target = m_dir.filePath(path);
        QVERIFY(!ImageElement::fitImage(image, comicLimit, target, &out,
                                        [&messages](const QString& text) { messages << text; }));
        // Exactly one message is expected, made of the text, a space and the full target path.
        QCOMPARE(messages, QStringList{message + QLatin1Char(' ') + target});
        QVERIFY(log.contains(QStringLiteral("ERROR"), logged));
        QVERIFY(!QFileInfo::exists(target));
    }

    void elementKeepsItsState()
    {
        FakeBook book(m_dir.path());
        ImageElement element(&book);
        QVERIFY(element.hasNoImage());
        QCOMPARE(element.state(), Pellix::ImageScalingState::Pending);
        // An unknown size is -1 x -1, the invalid QSize, and not 0 x 0.
        QCOMPARE(element.imageSize(), QSize(-1, -1));
        QCOMPARE(element.scaledSize(), QSize(-1, -1));
        QVERIFY(element.clip().isNull());
        element.setImagePath(m_dir.filePath(QStringLiteral("a.png")));
        QVERIFY(!element.hasNoImage());
        // Setting a path of an element never queued leaves its state alone.
        QCOMPARE(element.state(), Pellix::ImageScalingState::Pending);
        element.setImagePath(QString());
        QVERIFY(element.hasNoImage());
        // Failed counts as processed: code waiting for an element must be released by a failure
        // just as by a success.
        element.setState(Pellix::ImageScalingState::Failed);
        QVERIFY(element.isProcessed());
        QVERIFY(!element.isScalingPending());
    }
};

SL_TEST_MAIN(ImageElementTest)
#include "tst_imageelement.moc"
