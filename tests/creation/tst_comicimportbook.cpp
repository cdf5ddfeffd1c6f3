#include "TestMain.h"

#include "BookFactory.h"
#include "BookMetadata.h"
#include "ComicBook.h"
#include "ComicImportDriver.h"
#include "ImportFileFixture.h"
#include "Page.h"
#include "ScalingWait.h"
#include "SharedTypes.h"
#include "TIFFImageConversionThread.h"

#include <QTemporaryDir>

#include <memory>

using Pellix::FixedLayoutBook;
using Pellix::TIFF::TIFFImageConversionThread;

namespace {

const int scanWidth = 300;
const int scanHeight = 200;

// The colour of book page n; scan s holds pages 2s (left) and 2s + 1.
QColor bookPageColour(int page)
{
    return pageColour(page);
}

QImage scan(int index)
{
    return twoPageScan(scanWidth, scanHeight, bookPageColour(2 * index), bookPageColour(2 * index + 1));
}

} // namespace

class ComicImportBookTest : public QObject
{
    Q_OBJECT

private slots:
    // Two scans and a two-page TIFF, each holding two book pages side by
    // side, are marked in the dialog and cut into a comic book as the page
    // manager does; read back, the book's pages show the halves in order.
    void markedScansBecomeBookPages()
    {
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString first = temp.filePath(QStringLiteral("scan-1.png"));
        const QString second = temp.filePath(QStringLiteral("scan-2.png"));
        QVERIFY(scan(0).save(first));
        QVERIFY(scan(1).save(second));
        const QString tiff = temp.filePath(QStringLiteral("scans.tif"));
        QVERIFY(writeTiff(tiff, {scan(2), scan(3)}, false));

        TIFFImageConversionThread split(tiff);
        split.start();
        QVERIFY(split.wait(60000));
        const QStringList tiffPages = split.images();
        QCOMPARE(tiffPages.size(), 2);
        const QStringList scans = QStringList{first, second} + tiffPages;

        // The user marks the right page first; the dialog gives reading order.
        const QRect leftPage(0, 0, scanWidth / 2, scanHeight);
        const QRect rightPage(scanWidth / 2, 0, scanWidth / 2, scanHeight);
        ComicImporterDialog dialog(scans);
        dialog.resize(1000, 800);
        dialog.show();
        ComicImportDriver driver(&dialog);
        for (int i = 0; i < scans.size(); ++i) {
            QCOMPARE(driver.scene()->sceneRect(), QRectF(0, 0, scanWidth, scanHeight));
            driver.markPage(rightPage);
            driver.markPage(leftPage);
            QCOMPARE(driver.pageRects(), (QList<QRectF>{rightPage, leftPage}));
            driver.click("pbNextOK");
        }
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const QMap<QString, QList<QRectF>> marked = dialog.pageRects();
        QCOMPARE(marked.size(), scans.size());

        const QString folder = temp.filePath(QStringLiteral("Night Shift"));
        BookMetadata metadata;
        metadata.setTitle(QStringLiteral("Night Shift"));
        metadata.setLanguage(QStringLiteral("en"));
        metadata.setResolutionWidth(600);
        metadata.setResolutionHeight(800);
        metadata.setLayoutType(LayoutType::SinglePage);
        metadata.setBookType(BookType::Comic);
        metadata.setFolder(folder);
        QString opfPath;
        {
            std::unique_ptr<FixedLayoutBook> book(Pellix::BookFactory::instance()->newBook(metadata, folder));
            QVERIFY(book);
            for (const QString& path : scans) {
                const QList<QRectF> rects = marked.value(path);
                QCOMPARE(rects, (QList<QRectF>{leftPage, rightPage}));
                for (const QRectF& rect : rects) {
                    Pellix::Page* page = book->createPage(int(BookType::Comic), book->pageCount());
                    QVERIFY(page);
                    page->setImage(path, QString(),
                                   QRect(int(rect.x()), int(rect.y()), int(rect.width()), int(rect.height())));
                }
            }
            QVERIFY(waitForImages(book.get(), 60000));
            QVERIFY(book->generateOpf());
            opfPath = book->opfPath();
        }

        Pellix::ComicBook book(opfPath);
        QCOMPARE(book.pageCount(), 2 * scans.size());
        for (int i = 0; i < book.pageCount(); ++i) {
            const QImage image(book.page(i)->imagePath());
            QVERIFY2(!image.isNull(), qPrintable(book.page(i)->imagePath()));
            // A half page keeps its shape: three units wide to four high.
            QCOMPARE(image.width() * 4, image.height() * 3);
            const QColor expected = bookPageColour(i);
            // JPEG (the TIFF pages) shifts colours a little; corners show
            // whether a cut took in part of the other half.
            for (const QPointF& at : {QPointF(0.5, 0.5), QPointF(0.05, 0.05), QPointF(0.95, 0.05), QPointF(0.05, 0.95),
                                      QPointF(0.95, 0.95)}) {
                const QColor seen = image.pixelColor(int(at.x() * (image.width() - 1)),
                                                     int(at.y() * (image.height() - 1)));
                QVERIFY2(colourNear(seen, expected, 12),
                         qPrintable(QStringLiteral("page %1 at (%2, %3): %4, expected %5")
                                        .arg(i)
                                        .arg(at.x())
                                        .arg(at.y())
                                        .arg(seen.name(), expected.name())));
            }
        }
    }
};

SL_TEST_MAIN(ComicImportBookTest)
#include "tst_comicimportbook.moc"
