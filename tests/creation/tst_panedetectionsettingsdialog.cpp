/*
 * Checks the pane detection settings dialog through its widgets, which are found by object name,
 * and through the values it hands back. The dialog is built either from a parameter set and an
 * image, where the result is read from the dialog itself, or from a book, where accepting writes
 * to the book and the result is read from the book and its pages. The preview is judged by its
 * pixels: plain page colours tell which page is shown, and dark pixels tell where a margin is
 * hatched. After each test, image scaling has to be idle before the temporary folder is replaced.
 */
#include "TestMain.h"

#include "ComicBook.h"
#include "ComicPage.h"
#include "PaneDetectionSettingsDialog.h"
#include "ScaleImageThread.h"

#include "ScalingWait.h"
#include "SharedConstants.h"

#include <QCheckBox>
#include <QLabel>
#include <QSlider>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>

using Pellix::ComicBook;
using Pellix::ComicPage;
using Pellix::Comic::PaneDetectionParams;

namespace {

QImage filled(int width, int height, const QColor& colour = Qt::white)
{
    // A new QImage holds uninitialised pixels, so the fill has to come before any use.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// Steps the hue by 29 degrees a page at fixed saturation and brightness, so pages 0 to 11 get the
// hues 0 to 319 without a repeat. Page 5 has hue 145 and page 0 has hue 0, so one preview pixel
// tells them apart.
QColor pageColour(int index)
{
    return QColor::fromHsv((index * 29) % 360, 200, 220);
}

// The margins come in the order left, right, top, bottom. The override and merge flags keep their
// defaults, so a test that needs one sets it on the result.
PaneDetectionParams params(int left, int right, int top, int bottom, const QColor& colour = Qt::white)
{
    PaneDetectionParams p;
    p.leftMargin = left;
    p.rightMargin = right;
    p.topMargin = top;
    p.bottomMargin = bottom;
    p.backgroundColor = colour;
    return p;
}

// Searches the dialog's children at any depth by type and object name. Without a match it returns
// null, which the tests use unchecked, so renaming a widget in the form means changing the names
// here too.
template<typename T> T* child(QDialog& dialog, const char* name)
{
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

// Returns the label's pixmap as it is now, so it has to be called again after a control has
// changed. It is null when the label shows no picture.
QPixmap preview(QDialog& dialog)
{
    return child<QLabel>(dialog, "lblComicImage")->pixmap(Qt::ReturnByValue);
}

// The hatched columns of two rows in the middle of the preview, and the
// hatched rows of two columns in the middle (the pattern leaves every other
// pixel, so one line alone would show gaps).
QList<int> hatchedColumns(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    QList<int> columns;
    // The middle row lies clear of the top and bottom margins used here, so its dark pixels belong
    // to the left or right margin. The row below is read too, which needs an image at least three
    // pixels high.
    const int y = image.height() / 2;
    // A grey level below 40 counts as hatching; the white test image gives 255. A null pixmap has
    // width 0 and yields an empty list.
    for (int x = 0; x < image.width(); ++x) {
        if (qGray(image.pixel(x, y)) < 40 || qGray(image.pixel(x, y + 1)) < 40)
            columns << x;
    }
    return columns;
}

QList<int> hatchedRows(const QPixmap& pixmap)
{
    const QImage image = pixmap.toImage();
    QList<int> rows;
    // As for the columns, the middle keeps the side margins out of the count, and the column
    // beside it fills the gaps of the pattern.
    const int x = image.width() / 2;
    for (int y = 0; y < image.height(); ++y) {
        if (qGray(image.pixel(x, y)) < 40 || qGray(image.pixel(x + 1, y)) < 40)
            rows << y;
    }
    return rows;
}

// The end is left out: range(0, 2) is 0 and 1, and equal bounds give an empty list.
QList<int> range(int from, int to)
{
    QList<int> values;
    for (int i = from; i < to; ++i)
        values << i;
    return values;
}

} // namespace

// Qt Test runs init and cleanup around each test function and each data row, so every row starts
// with an empty folder and its own book.
class PaneDetectionSettingsDialogTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;

    // A comic book whose pages show images of these sizes, page i in its
    // own colour.
    std::unique_ptr<ComicBook> makeBook(const QList<QSize>& sizes)
    {
        const QString folder = m_temp->filePath(QStringLiteral("book"));
        BookMetadata metadata;
        metadata.setResolutionWidth(1200);
        metadata.setResolutionHeight(1920);
        metadata.setBookType(BookType::Comic);
        metadata.setFolder(folder);
        auto book = std::make_unique<ComicBook>(metadata, folder);
        // An empty list skips the loop and gives a book without pages.
        for (int i = 0; i < sizes.size(); ++i) {
            const QString source = m_temp->filePath(QStringLiteral("page-%1.png").arg(i));
            // setImage is given a path, so the picture has to be on disk first. The index in the
            // file name keeps one page from overwriting another's picture.
            filled(sizes.at(i).width(), sizes.at(i).height(), pageColour(i)).save(source);
            book->createPage(int(BookType::Comic), i)->setImage(source, QString(), QRect());
        }
        return book;
    }

private slots:
    // Assigning the new directory destroys the previous one, which removes its images from disk.
    void init() { m_temp = std::make_unique<QTemporaryDir>(); }

    void cleanup()
    {
        // Scaling must not run on into the next test, whose init removes the images. Events queued
        // until then are delivered below, so they do not reach the next test either.
        QVERIFY(waitForScalingIdle());
        QCoreApplication::processEvents();
    }

    void pageLevelForm()
    {
        PaneDetectionSettingsDialog dialog(PaneDetectionParams(), filled(600, 800));
        QCOMPARE(dialog.windowTitle(), SharedConstants::appDisplayName);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        // The dialog is never shown, so isVisible would be false for every widget in it. isHidden
        // tells whether a widget was itself hidden.
        QVERIFY(!child<QCheckBox>(dialog, "chkOVerrideBookSetting")->isHidden());
        QVERIFY(child<QCheckBox>(dialog, "chkOverlappingRects")->isHidden());
        QVERIFY(!child<QSpinBox>(dialog, "spnPageNum")->isEnabled());
        QVERIFY(!child<QLabel>(dialog, "lblPageNum")->isEnabled());

        // The defaults: white, no margins.
        QCOMPARE(child<QSlider>(dialog, "hsliderBgColor")->value(), 255);
        QLabel* swatch = child<QLabel>(dialog, "lblBgColorSelected");
        QVERIFY(swatch->autoFillBackground());
        QCOMPARE(swatch->palette().color(QPalette::Window), QColor(255, 255, 255));
        for (const char* name : {"spnLeftMargin", "spnRightMargin", "spnTopMargin", "spnBottomMargin"})
            QCOMPARE(child<QSpinBox>(dialog, name)->value(), 0);

        child<QSlider>(dialog, "hsliderBgColor")->setValue(90);
        QCOMPARE(swatch->palette().color(QPalette::Window), QColor(90, 90, 90));

        // The preview fills a fixed area and does not keep the proportions: 600 x 800 scaled to a
        // height of 360 would otherwise be 270 wide.
        QCOMPARE(preview(dialog).size(), QSize(300, 360));
    }

    void marginLimits_data()
    {
        QTest::addColumn<QSize>("imageSize");
        QTest::addColumn<int>("horizontal");
        QTest::addColumn<int>("vertical");
        // 1001 / 2 gives 500 and 1501 / 2 gives 750, so two opposite margins together never exceed
        // the image.
        QTest::newRow("halves, fractions dropped") << QSize(1001, 1501) << 500 << 750;
        // A default QSize is invalid, which the test takes as the sign to pass a null image.
        QTest::newRow("no image") << QSize() << 0 << 0;
    }
    // Stored margins above the limit are shown and stored at the limit.
    void marginLimits()
    {
        QFETCH(QSize, imageSize);
        QFETCH(int, horizontal);
        QFETCH(int, vertical);
        const QImage image = imageSize.isValid() ? filled(imageSize.width(), imageSize.height()) : QImage();
        // With the halves 500 and 750, left and top fall from 900 to the limit while 10 and 20
        // stay. Without an image the limits are 0, and so are all four margins.
        PaneDetectionSettingsDialog dialog(params(900, 10, 900, 20), image);
        QCOMPARE(child<QSpinBox>(dialog, "spnLeftMargin")->maximum(), horizontal);
        QCOMPARE(child<QSpinBox>(dialog, "spnRightMargin")->maximum(), horizontal);
        QCOMPARE(child<QSpinBox>(dialog, "spnTopMargin")->maximum(), vertical);
        QCOMPARE(child<QSpinBox>(dialog, "spnBottomMargin")->maximum(), vertical);
        if (!imageSize.isValid())
            QVERIFY(preview(dialog).isNull());

        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const PaneDetectionParams stored = dialog.paneDetectionParams();
        QCOMPARE(stored.leftMargin, horizontal);
        QCOMPARE(stored.rightMargin, qMin(10, horizontal));
        QCOMPARE(stored.topMargin, vertical);
        QCOMPARE(stored.bottomMargin, qMin(20, vertical));
    }

    // The grey and both flags come from the controls, hidden or not.
    void acceptedValues()
    {
        // The three channels differ to show which one the slider takes: it shows the red value 10,
        // where the grey level by qGray would be 18.
        PaneDetectionParams given = params(1, 2, 3, 4, QColor(10, 20, 30, 128));
        given.mergeOverlappingRects = true;
        PaneDetectionSettingsDialog dialog(given, filled(600, 800));
        QCOMPARE(child<QSlider>(dialog, "hsliderBgColor")->value(), 10);
        child<QSlider>(dialog, "hsliderBgColor")->setValue(200);
        child<QCheckBox>(dialog, "chkOVerrideBookSetting")->setChecked(true);
        child<QSpinBox>(dialog, "spnBottomMargin")->setValue(44);
        dialog.accept();
        const PaneDetectionParams stored = dialog.paneDetectionParams();
        // The slider value goes into all three channels, and the given alpha of 128 gives way to
        // full opacity.
        QCOMPARE(stored.backgroundColor, QColor(200, 200, 200, 255));
        QVERIFY(stored.overrideBookSetting);
        QVERIFY(stored.mergeOverlappingRects);
        QCOMPARE(stored.leftMargin, 1);
        QCOMPARE(stored.rightMargin, 2);
        QCOMPARE(stored.topMargin, 3);
        QCOMPARE(stored.bottomMargin, 44);
    }

    void cancelledValues()
    {
        PaneDetectionSettingsDialog dialog(params(1, 2, 3, 4), filled(600, 800));
        child<QSpinBox>(dialog, "spnLeftMargin")->setValue(50);
        dialog.reject();
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The spin box held 50 when the dialog was rejected, yet the value handed in comes back.
        QCOMPARE(dialog.paneDetectionParams().leftMargin, 1);
    }

    // Margins in image pixels, hatched in preview pixels with the fraction
    // dropped.
    void hatchedMargins_data()
    {
        QTest::addColumn<QList<int>>("margins");
        QTest::addColumn<QList<int>>("columns");
        QTest::addColumn<QList<int>>("rows");
        QTest::newRow("none") << QList<int>{0, 0, 0, 0} << QList<int>{} << QList<int>{};
        // Columns 0 and 1 are hatched; rounding up would add column 2.
        QTest::newRow("left 10 of 1200 is 2.5 preview pixels")
            << QList<int>{10, 0, 0, 0} << range(0, 2) << QList<int>{};
        // 40 / 4 gives the last 10 of 300 columns, and 24 / 4 the last 6 of 360 rows.
        QTest::newRow("right and bottom") << QList<int>{0, 40, 0, 24} << range(290, 300) << range(354, 360);
    }
    void hatchedMargins()
    {
        QFETCH(QList<int>, margins);
        QFETCH(QList<int>, columns);
        QFETCH(QList<int>, rows);
        // 1200 x 1440 shrinks to 300 x 360, so four image pixels make one preview pixel in both
        // directions.
        PaneDetectionSettingsDialog dialog(params(margins[0], margins[1], margins[2], margins[3]), filled(1200, 1440));
        QCOMPARE(hatchedColumns(preview(dialog)), columns);
        QCOMPARE(hatchedRows(preview(dialog)), rows);
        // Changing a margin hatches anew.
        child<QSpinBox>(dialog, "spnTopMargin")->setValue(20);
        // 20 / 4 adds rows 0 to 4. They come first because the rows are gathered from the top
        // down, ahead of any bottom margin.
        QCOMPARE(hatchedRows(preview(dialog)), range(0, 5) + rows);
    }

    void bookLevelForm()
    {
        // The first page alone has this size, so limits of 500 and 750 can only come from it; the
        // other pages would give 200 and 300.
        QList<QSize> sizes{QSize(1001, 1501)};
        for (int i = 1; i < 12; ++i)
            sizes << QSize(400, 600);
        std::unique_ptr<ComicBook> book = makeBook(sizes);
        auto page = [&book](int i) { return qobject_cast<ComicPage*>(book->page(i)); };
        PaneDetectionParams own = params(7, 7, 7, 7);
        // This flag is what keeps the page's margins of 7 when the book's settings are accepted
        // below.
        own.overrideBookSetting = true;
        page(3)->setPaneDetectionParams(own);
        book->setPaneDetectionParams(params(5, 6, 7, 8, QColor(230, 230, 230)));

        // The dialog gets a plain pointer to the book. Being declared later it is destroyed first,
        // so the book outlives it.
        PaneDetectionSettingsDialog dialog(book.get());
        QCOMPARE(dialog.windowTitle(), SharedConstants::appDisplayName);
        QVERIFY(child<QCheckBox>(dialog, "chkOVerrideBookSetting")->isHidden());
        QVERIFY(!child<QCheckBox>(dialog, "chkOVerrideBookSetting")->isEnabled());
        QVERIFY(child<QCheckBox>(dialog, "chkOverlappingRects")->isHidden());
        QSpinBox* pageNumber = child<QSpinBox>(dialog, "spnPageNum");
        QVERIFY(pageNumber->isEnabled());
        QCOMPARE(pageNumber->minimum(), 0);
        QCOMPARE(pageNumber->maximum(), 11);
        QCOMPARE(child<QSpinBox>(dialog, "spnLeftMargin")->value(), 5);
        QCOMPARE(child<QSlider>(dialog, "hsliderBgColor")->value(), 230);
        // The middle of the 300 x 360 preview lies outside the hatched margins, so it shows the
        // bare page colour.
        QCOMPARE(preview(dialog).toImage().pixel(150, 180), pageColour(0).rgb());

        // Another page's image, the limits of the first.
        pageNumber->setValue(5);
        QCOMPARE(preview(dialog).toImage().pixel(150, 180), pageColour(5).rgb());
        QCOMPARE(child<QSpinBox>(dialog, "spnLeftMargin")->maximum(), 500);
        QCOMPARE(child<QSpinBox>(dialog, "spnTopMargin")->maximum(), 750);

        // 300 is above half the width of page 5, which is on show, but within the limit of 500, so
        // it is taken unchanged.
        child<QSpinBox>(dialog, "spnLeftMargin")->setValue(300);
        child<QSlider>(dialog, "hsliderBgColor")->setValue(128);
        dialog.accept();
        QCOMPARE(book->paneDetectionParams().leftMargin, 300);
        QCOMPARE(book->paneDetectionParams().backgroundColor, QColor(128, 128, 128));
        for (int i = 0; i < book->pageCount(); ++i) {
            const PaneDetectionParams p = page(i)->paneDetectionParams();
            // Page 3 overrides the book and keeps its 7; the other eleven pages report the book's
            // 300.
            QCOMPARE(p.leftMargin, i == 3 ? 7 : 300);
        }
    }

    void bookLevelCancelled()
    {
        std::unique_ptr<ComicBook> book = makeBook({QSize(400, 600)});
        PaneDetectionSettingsDialog dialog(book.get());
        // 100 is within the limit of 200 for a width of 400, so the spin box really takes it and
        // the cancel has something to drop.
        child<QSpinBox>(dialog, "spnLeftMargin")->setValue(100);
        dialog.reject();
        QCOMPARE(book->paneDetectionParams().leftMargin, 0);
        QCOMPARE(qobject_cast<ComicPage*>(book->page(0))->paneDetectionParams().leftMargin, 0);
    }

    void bookWithoutPages()
    {
        std::unique_ptr<ComicBook> book = makeBook({});
        PaneDetectionSettingsDialog dialog(book.get());
        QVERIFY(preview(dialog).isNull());
        QCOMPARE(child<QSpinBox>(dialog, "spnLeftMargin")->maximum(), 0);
        // Accepting has to work without a page too, and stores the 0 that the limit of 0 allows.
        dialog.accept();
        QCOMPARE(book->paneDetectionParams().leftMargin, 0);
    }
};

// The class has Q_OBJECT and is defined in a source file, so the generated moc code has to be
// included after it.
SL_TEST_MAIN(PaneDetectionSettingsDialogTest)
#include "tst_panedetectionsettingsdialog.moc"
