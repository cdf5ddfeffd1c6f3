#include "TestMain.h"

#include "PaneDetectionParams.h"
#include "RegionDetector.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMargins>
#include <QPainter>
#include <QTemporaryDir>

#include <climits>

Q_DECLARE_METATYPE(QMargins)

namespace {

// Regions are reported 4 px inside a panel's left and top edges and 1 px
// outside its right and bottom edges. The outer 3 px of the part of the page
// that the margins leave count as background, so a panel running off it is
// seen from 3 px inside; on the right, a known colour's strip takes that place.
QRect reportedFor(const QRect& panel, const QRect& detected, bool colourGiven)
{
    QRect inside = detected.adjusted(3, 3, -3, -3);
    if (colourGiven)
        inside.setRight(detected.right());
    return (detected.isNull() ? panel : panel.intersected(inside)).adjusted(4, 4, 1, 1);
}

bool near(const DetectedRegion& r, const QRect& expected, int tolerance)
{
    return qAbs(r.x - expected.x()) <= tolerance && qAbs(r.y - expected.y()) <= tolerance
           && qAbs(r.x + r.width - (expected.x() + expected.width())) <= tolerance
           && qAbs(r.y + r.height - (expected.y() + expected.height())) <= tolerance;
}

QString describe(const std::vector<DetectedRegion>& regions)
{
    QStringList parts;
    for (const DetectedRegion& r : regions)
        parts << QStringLiteral("#%5 (%1,%2 %3x%4)").arg(r.x).arg(r.y).arg(r.width).arg(r.height).arg(r.index);
    return parts.join(QStringLiteral(", "));
}

QImage blankPage(int width, int height, const QColor& background = Qt::white)
{
    QImage page(width, height, QImage::Format_RGB32);
    page.fill(background);
    return page;
}

// A comic panel: a black frame with a drawing inside. The frame encloses the
// white inside, so only the frame's outer edge borders the page background.
void drawPanel(QImage& page, const QRect& panel)
{
    QPainter p(&page);
    p.fillRect(panel, Qt::black);
    const QRect inside = panel.adjusted(4, 4, -4, -4);
    p.fillRect(inside, Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 3));
    p.setBrush(QColor(120, 160, 200));
    p.drawEllipse(inside.adjusted(inside.width() / 4, inside.height() / 4, -inside.width() / 4, -inside.height() / 4));
    p.drawLine(inside.topLeft(), inside.bottomRight());
}

QImage pageWith(QImage page, const QVector<QRect>& panels)
{
    for (const QRect& panel : panels)
        drawPanel(page, panel);
    return page;
}

// Two columns and three rows on an 800 x 1200 page.
QVector<QRect> gridPanels()
{
    return {QRect(40, 40, 350, 360),   QRect(410, 40, 350, 360), QRect(40, 420, 350, 360),
            QRect(410, 420, 350, 360), QRect(40, 800, 350, 360), QRect(410, 800, 350, 360)};
}

std::vector<DetectedRegion> detect(const QString& path, const QMargins& margins, const QColor& colour)
{
    RegionDetection::RegionDetector detector;
    detector.setMargins(margins.right(), margins.left(), margins.top(), margins.bottom());
    if (!colour.isValid())
        return detector.detectRegions(path.toStdString(), -1, -1, -1);
    return detector.detectRegions(path.toStdString(), colour.red(), colour.green(), colour.blue());
}

bool openCvLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("libopencv_core");
}

// A JPEG APP1 segment whose EXIF data says "rotate 90 degrees clockwise".
QByteArray exifRotated90()
{
    QByteArray tiff("II*\0", 4);
    tiff += QByteArray::fromHex("08000000"); // first IFD at offset 8
    tiff += QByteArray::fromHex("0100");     // one entry
    tiff += QByteArray::fromHex("1201"
                                "0300"
                                "01000000"
                                "06000000"); // Orientation, SHORT, 1, value 6
    tiff += QByteArray::fromHex("00000000"); // no next IFD
    const QByteArray payload = QByteArray("Exif\0\0", 6) + tiff;
    const int length = payload.size() + 2;
    QByteArray segment = QByteArray::fromHex("ffe1");
    segment.append(char(length >> 8)).append(char(length & 0xff));
    return segment + payload;
}

} // namespace

class RegionDetectorTest : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    int m_files = 0;

    QString save(const QImage& page, const QString& format = QStringLiteral("png"))
    {
        const bool grey = format == QLatin1String("png-grey");
        const QString suffix = grey ? QStringLiteral("png") : format;
        const QString path = m_dir.filePath(QStringLiteral("page%1.%2").arg(++m_files).arg(suffix));
        const QImage stored = grey ? page.convertToFormat(QImage::Format_Grayscale8) : page;
        if (!stored.save(path, suffix.toLatin1().constData(), format == QLatin1String("jpg") ? 85 : -1))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

    // The regions must be those of the panels, each once, indexed in order.
    // detected is the part of the page left by the margins; null when no
    // panel reaches its edge. JPEG noise may move an edge by a pixel or two.
    void verifyRegions(const std::vector<DetectedRegion>& found, const QVector<QRect>& panels,
                       const QRect& detected = QRect(), bool colourGiven = true, int tolerance = 0)
    {
        const QString got = describe(found);
        QVERIFY2(int(found.size()) == panels.size(), qPrintable(QStringLiteral("found ") + got));
        QVector<QRect> unmatched;
        for (const QRect& panel : panels)
            unmatched << reportedFor(panel, detected, colourGiven);
        for (std::size_t i = 0; i < found.size(); ++i) {
            QCOMPARE(found[i].index, int(i));
            bool matched = false;
            for (int j = 0; j < unmatched.size() && !matched; ++j) {
                if (near(found[i], unmatched[j], tolerance)) {
                    unmatched.removeAt(j);
                    matched = true;
                }
            }
            QVERIFY2(matched, qPrintable(QStringLiteral("unexpected region #%1 in ").arg(i) + got));
        }
    }

private slots:
    void initTestCase() { QVERIFY(m_dir.isValid()); }

    // OpenCV comes with the first page detected, not with the program's start.
    // Runs first: nothing before it has detected a page.
    void openCvLoadsWithTheFirstDetection()
    {
        QVERIFY(!openCvLoaded());
        const std::vector<DetectedRegion> found = detect(save(pageWith(blankPage(800, 1200), gridPanels())), QMargins(),
                                                         Qt::white);
        QVERIFY(openCvLoaded());
        verifyRegions(found, gridPanels());
    }

    void findsDrawnPanels_data()
    {
        QTest::addColumn<QImage>("page");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QMargins>("margins");
        QTest::addColumn<QColor>("background"); // invalid: colour not given
        QTest::addColumn<QVector<QRect>>("panels");

        const QColor white(Qt::white);
        const QImage grid = pageWith(blankPage(800, 1200), gridPanels());
        QTest::newRow("grid on white") << grid << "png" << QMargins() << white << gridPanels();
        QTest::newRow("grid on white, colour not given") << grid << "png" << QMargins() << QColor() << gridPanels();
        QTest::newRow("grid on white, jpeg") << grid << "jpg" << QMargins() << white << gridPanels();
        QTest::newRow("grid on white, grey png") << grid << "png-grey" << QMargins() << white << gridPanels();

        // Saturated enough that its grey changes when red and blue are swapped.
        const QColor orange(250, 200, 40);
        const QImage coloured = pageWith(blankPage(800, 1200, orange), gridPanels());
        QTest::newRow("coloured background") << coloured << "png" << QMargins() << orange << gridPanels();
        QTest::newRow("coloured background, colour not given")
            << coloured << "png" << QMargins() << QColor() << gridPanels();
        QTest::newRow("coloured background, jpeg") << coloured << "jpg" << QMargins() << orange << gridPanels();

        // A scanner's dark border, wider on the left and top, cut away by the margins.
        QImage scanned = blankPage(800, 1200);
        {
            QPainter p(&scanned);
            p.fillRect(0, 0, 60, 1200, Qt::black);
            p.fillRect(790, 0, 10, 1200, Qt::black);
            p.fillRect(0, 0, 800, 50, Qt::black);
            p.fillRect(0, 1190, 800, 10, Qt::black);
        }
        const QVector<QRect> inner = {QRect(100, 90, 300, 500), QRect(420, 90, 340, 500), QRect(100, 610, 660, 540)};
        scanned = pageWith(scanned, inner);
        QTest::newRow("margins cut a scanner border") << scanned << "png" << QMargins(70, 60, 15, 15) << white << inner;
        QTest::newRow("margins cut a scanner border, colour not given")
            << scanned << "png" << QMargins(70, 60, 15, 15) << QColor() << inner;

        const QVector<QRect> bleeding = {QRect(0, 0, 800, 400), QRect(0, 420, 390, 380), QRect(410, 420, 390, 380),
                                         QRect(60, 820, 680, 380)};
        QTest::newRow("panels touching every edge")
            << pageWith(blankPage(800, 1200), bleeding) << "png" << QMargins() << white << bleeding;
        const QVector<QRect> leftBleed = {QRect(0, 40, 500, 500), QRect(0, 560, 760, 600)};
        QTest::newRow("panels touching the left edge, colour not given")
            << pageWith(blankPage(800, 1200), leftBleed) << "png" << QMargins() << QColor() << leftBleed;

        // Overlapping panels come out as one region around both.
        const QVector<QRect> overlapping = {QRect(40, 40, 500, 500), QRect(400, 400, 360, 500),
                                            QRect(40, 960, 720, 200)};
        QTest::newRow("overlapping panels") << pageWith(blankPage(800, 1200), overlapping) << "png" << QMargins()
                                            << white << QVector<QRect>{QRect(40, 40, 720, 860), overlapping.at(2)};

        const QVector<QRect> full = {QRect(20, 20, 760, 1160)};
        QTest::newRow("one full-page panel")
            << pageWith(blankPage(800, 1200), full) << "png" << QMargins() << white << full;
        QTest::newRow("one full-page panel, colour not given")
            << pageWith(blankPage(800, 1200), full) << "png" << QMargins() << QColor() << full;

        QTest::newRow("blank page") << blankPage(800, 1200) << "png" << QMargins() << white << QVector<QRect>();
        QTest::newRow("blank page, colour not given")
            << blankPage(800, 1200) << "png" << QMargins() << QColor() << QVector<QRect>();
    }
    void findsDrawnPanels()
    {
        QFETCH(QImage, page);
        QFETCH(QString, format);
        QFETCH(QMargins, margins);
        QFETCH(QColor, background);
        QFETCH(QVector<QRect>, panels);

        verifyRegions(detect(save(page, format), margins, background), panels, page.rect().marginsRemoved(margins),
                      background.isValid(), format == QLatin1String("jpg") ? 2 : 0);
    }

    // What a comic page does with its default settings.
    void defaultSettingsFindPanelsOnWhitePage()
    {
        const Pellix::Comic::PaneDetectionParams params;
        QCOMPARE(params.backgroundColor, QColor(255, 255, 255, 255));
        QVERIFY(!params.mergeOverlappingRects);
        QVERIFY(!params.overrideBookSetting);

        RegionDetection::RegionDetector detector;
        detector.setMargins(params.rightMargin, params.leftMargin, params.topMargin, params.bottomMargin);
        const QString path = save(pageWith(blankPage(800, 1200), gridPanels()));
        verifyRegions(detector.detectRegions(path.toStdString(), params.backgroundColor.red(),
                                             params.backgroundColor.green(), params.backgroundColor.blue()),
                      gridPanels());
    }

    void unreadableFilesGiveNoRegions_data()
    {
        QTest::addColumn<QByteArray>("content"); // null: no file at all
        QTest::addColumn<bool>("directory");

        QByteArray png;
        {
            QBuffer buffer(&png);
            buffer.open(QIODevice::WriteOnly);
            pageWith(blankPage(400, 600), {QRect(40, 40, 300, 500)}).save(&buffer, "PNG");
        }
        QTest::newRow("missing file") << QByteArray() << false;
        QTest::newRow("empty file") << QByteArray("") << false;
        QTest::newRow("not an image") << QByteArray("this is not an image\n").repeated(50) << false;
        QTest::newRow("truncated png") << png.left(png.size() / 3) << false;
        QTest::newRow("png header, garbage after") << png.left(16) + QByteArray(4000, '\x7f') << false;
        QTest::newRow("directory") << QByteArray() << true;
    }
    void unreadableFilesGiveNoRegions()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, directory);

        const QString path = m_dir.filePath(QStringLiteral("unreadable%1.png").arg(++m_files));
        if (directory) {
            QVERIFY(QDir().mkpath(path));
        } else if (!content.isNull()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        RegionDetection::RegionDetector detector;
        QVERIFY(detector.detectRegions(path.toStdString(), 255, 255, 255).empty());
        QVERIFY(detector.detectRegions(path.toStdString(), -1, -1, -1).empty());
    }

    void marginsLeavingNothingGiveNoRegions_data()
    {
        QTest::addColumn<QMargins>("margins");
        // The page is 400 x 600.
        QTest::newRow("left and right meet") << QMargins(150, 0, 250, 0);
        QTest::newRow("top and bottom meet") << QMargins(0, 400, 0, 200);
        QTest::newRow("left beyond the width") << QMargins(401, 0, 0, 0);
        QTest::newRow("bottom beyond the height") << QMargins(0, 0, 0, 601);
        QTest::newRow("largest margins") << QMargins(INT_MAX, INT_MAX, INT_MAX, INT_MAX);
        QTest::newRow("one column left") << QMargins(200, 0, 199, 0);
        QTest::newRow("one row left") << QMargins(0, 300, 0, 299);
    }
    void marginsLeavingNothingGiveNoRegions()
    {
        QFETCH(QMargins, margins);
        const QString path = save(pageWith(blankPage(400, 600), {QRect(40, 40, 320, 520)}));
        QVERIFY(detect(path, margins, Qt::white).empty());
        QVERIFY(detect(path, margins, QColor()).empty());
    }

    void negativeMarginsCutNothing()
    {
        const QString path = save(pageWith(blankPage(800, 1200), gridPanels()));
        verifyRegions(detect(path, QMargins(-30, -5, -1, INT_MIN), Qt::white), gridPanels());
    }

    // Light panels on a dark page: only the right colour, or none, lets the
    // fill find the page's background.
    void backgroundColourArgument_data()
    {
        QTest::addColumn<int>("red");
        QTest::addColumn<int>("green");
        QTest::addColumn<int>("blue");
        QTest::addColumn<int>("regions");

        QTest::newRow("colour not given") << -1 << -1 << -1 << 2;
        QTest::newRow("only red negative") << -1 << 255 << 255 << 2;
        QTest::newRow("only blue negative") << 255 << 255 << -1 << 2;
        QTest::newRow("the page's colour") << 40 << 40 << 40 << 2;
        QTest::newRow("a colour of the same grey") << 60 << 34 << 30 << 2;
        // The strip is white, the page is not: the whole page is one region.
        QTest::newRow("white, not the page's colour") << 255 << 255 << 255 << 1;
    }
    void backgroundColourArgument()
    {
        QFETCH(int, red);
        QFETCH(int, green);
        QFETCH(int, blue);
        QFETCH(int, regions);

        QImage page = blankPage(800, 1200, QColor(40, 40, 40));
        {
            QPainter p(&page);
            p.fillRect(40, 40, 720, 540, QColor(210, 210, 210));
            p.fillRect(40, 620, 720, 540, QColor(210, 210, 210));
        }
        RegionDetection::RegionDetector detector;
        const std::vector<DetectedRegion> found = detector.detectRegions(save(page).toStdString(), red, green, blue);
        QCOMPARE(int(found.size()), regions);
        if (regions == 2) {
            verifyRegions(found, {QRect(40, 40, 720, 540), QRect(40, 620, 720, 540)});
        } else {
            QVERIFY2(found[0].width > 780 && found[0].height > 1180, qPrintable(describe(found)));
        }
    }

    // Against white, a grey within 29 levels is background.
    void backgroundTolerance_data()
    {
        QTest::addColumn<int>("grey");
        QTest::addColumn<QColor>("background");
        QTest::addColumn<int>("regions");

        QTest::newRow("225 is a panel") << 225 << QColor(Qt::white) << 1;
        QTest::newRow("226 is background") << 226 << QColor(Qt::white) << 0;
        QTest::newRow("225 is a panel, colour not given") << 225 << QColor() << 1;
        QTest::newRow("226 is background, colour not given") << 226 << QColor() << 0;
    }
    void backgroundTolerance()
    {
        QFETCH(int, grey);
        QFETCH(QColor, background);
        QFETCH(int, regions);

        QImage page = blankPage(400, 600);
        QPainter(&page).fillRect(40, 40, 320, 520, QColor(grey, grey, grey));
        const std::vector<DetectedRegion> found = detect(save(page), QMargins(), background);
        if (regions == 0)
            QVERIFY2(found.empty(), qPrintable(describe(found)));
        else
            verifyRegions(found, {QRect(40, 40, 320, 520)});
    }

    // The gutter between the two panels is closed on the left by a thin bar and
    // opens only to the right. A fill from the left would have to turn back to
    // enter it, so it stays part of one big panel; a fill from the right reaches
    // it, and the bar is too thin to survive as a panel of its own.
    void fillNeverTurnsBack_data()
    {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QVector<QRect>>("panels");

        const QRect top(50, 50, 300, 200), bottom(50, 280, 300, 270);
        QTest::newRow("fill from the left") << QColor() << QVector<QRect>{top.united(bottom)};
        QTest::newRow("fill from the right") << QColor(Qt::white) << QVector<QRect>{top, bottom};
    }
    void fillNeverTurnsBack()
    {
        QFETCH(QColor, background);
        QFETCH(QVector<QRect>, panels);

        QImage page = blankPage(400, 600);
        {
            QPainter p(&page);
            p.fillRect(50, 50, 300, 200, Qt::black);
            p.fillRect(50, 280, 300, 270, Qt::black);
            p.fillRect(50, 250, 4, 30, Qt::black);
        }
        verifyRegions(detect(save(page), QMargins(), background), panels);
    }

    // The fill starts at the top-left pixel even when that pixel is ink.
    void seedIsAlwaysBackground()
    {
        QImage page = pageWith(blankPage(400, 600), {QRect(40, 40, 320, 240), QRect(40, 320, 320, 240)});
        // Equal side means, so the fill starts on the left.
        page.setPixel(0, 0, qRgb(0, 0, 0));
        page.setPixel(399, 599, qRgb(0, 0, 0));
        verifyRegions(detect(save(page), QMargins(), QColor()), {QRect(40, 40, 320, 240), QRect(40, 320, 320, 240)});
    }

    // On a 323 x 323 page the smallest region must enclose more than 1600
    // square pixels: the outline of a 39 x 41 panel encloses exactly that.
    void areaBounds_data()
    {
        QTest::addColumn<QSize>("panel");
        QTest::addColumn<int>("regions");

        QTest::newRow("outline of the smallest area") << QSize(39, 41) << 0;
        QTest::newRow("one square pixel more") << QSize(40, 40) << 1;
    }
    void areaBounds()
    {
        QFETCH(QSize, panel);
        QFETCH(int, regions);

        QImage page = blankPage(323, 323);
        QPainter(&page).fillRect(QRect(QPoint(140, 140), panel), Qt::black);
        const std::vector<DetectedRegion> found = detect(save(page), QMargins(), QColor());
        QVERIFY2(int(found.size()) == regions, qPrintable(describe(found)));
    }

    // Pixels are taken as stored; an orientation tag does not turn the page.
    void exifOrientationIgnored()
    {
        const QRect panel(30, 30, 200, 150);
        QByteArray jpeg;
        {
            QBuffer buffer(&jpeg);
            buffer.open(QIODevice::WriteOnly);
            QVERIFY(pageWith(blankPage(400, 600), {panel}).save(&buffer, "JPG", 90));
        }
        QVERIFY(jpeg.startsWith("\xff\xd8"));
        jpeg.insert(2, exifRotated90());
        const QString path = m_dir.filePath(QStringLiteral("rotated.jpg"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(jpeg);
        file.close();

        verifyRegions(detect(path, QMargins(), Qt::white), {panel}, QRect(), true, 2);
    }
};

SL_TEST_MAIN(RegionDetectorTest)
#include "tst_regiondetector.moc"
