#include "TestMain.h"

#include "Artefacts.h"
#include "ImageBombs.h"
#include "KidsBookFixture.h"
#include "LogCapture.h"
#include "PageBooks.h"
#include "ScriptedDialogs.h"
#include "WizardPageFixture.h"

#include "BookController.h"
#include "BookManagerDock.h"
#include "ChooseCoverPage.h"
#include "ImageManagerDock.h"
#include "KidsBookDesignView.h"
#include "MetricManager.h"
#include "PropertiesDock.h"
#include "QFileUtils.h"
#include "VLLogger.h"
#include "VLNetworkAccessManager.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <log4cplus/logger.h>

#include <memory>

namespace {

// Well above the bound, and quick to write and to refuse.
const int bombSide = 11000;

QString suffixOf(const QString& kind)
{
    return kind == QLatin1String("jpeg")   ? QStringLiteral("jpg")
           : kind == QLatin1String("tiff") ? QStringLiteral("tif")
                                           : kind;
}

void kindRows()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("png") << "png";
    QTest::newRow("jpeg") << "jpeg";
    QTest::newRow("tiff") << "tiff";
}

} // namespace

// Pictures whose headers declare far more pixels than are decoded, met where
// the program meets pictures it did not make: a book holding one as a page
// image, one added as a page, chosen as the cover, or put in place of a page
// image. Each is refused as an unreadable picture, with the message given
// for one, before any of its pixels is decoded; what else was asked for
// goes ahead. (The peak memory of these paths is measured by
// bench_imagebombs.)
class ImageBombsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;

    QString bomb(const QString& kind, const QString& name = QStringLiteral("bomb"))
    {
        const QString file = m_temp->filePath(QStringLiteral("sources/%1.%2").arg(name, suffixOf(kind)));
        return ImageBombs::write(kind, file, bombSide, bombSide) ? file : QString();
    }

private slots:
    void initTestCase()
    {
        VLLogger::ensureInitialized();
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
        Pellix::Metrics::MetricManager::instance();
    }
    void init() { m_temp = std::make_unique<QTemporaryDir>(); }
    void cleanup()
    {
        Pellix::Utils::VLNetworkAccessManager::setBookFolder(QString());
        m_temp.reset();
    }

    // The book opens with the page; its thumbnail is told missing, and the
    // design view shows the page without the picture.
    void openABookHoldingOne_data() { kindRows(); }
    void openABookHoldingOne()
    {
        QFETCH(QString, kind);
        const QString folder = m_temp->filePath(QStringLiteral("book"));
        QString opf;
        QString image;
        {
            std::unique_ptr<Pellix::KidsBook> made = KidsBooks::make(folder, m_temp->filePath(QStringLiteral("src")),
                                                                     false, 1);
            QVERIFY(made);
            opf = made->opfPath();
            image = made->page(0)->imagePath();
        }
        QVERIFY(QFile::remove(image));
        QFile::remove(QFileUtils::thumbnailPath(image));
        QVERIFY(QFile::copy(bomb(kind), image));
        Pellix::Utils::VLNetworkAccessManager::setBookFolder(folder);

        LogCapture logs;
        std::unique_ptr<Pellix::FixedLayoutBook> book;
        QStringList console;
        {
            // The console hears the book once the controller adopts it; the
            // pages make their thumbnails while they are read.
            book.reset(Pellix::BookFactory::instance()->openBook(opf));
            QVERIFY(book);
            QCOMPARE(book->pageCount(), 1);
            connect(book.get(), &Pellix::FixedLayoutBook::emitConsoleMessage,
                    [&console](const QString& text) { console << text; });
        }
        book->page(0)->updateThumbnail(QString(), QRect());
        QCOMPARE(console, QStringList{QStringLiteral("Content for thumbnail is missing")});

        KidsBookDesignView view;
        view.resize(1200, 800);
        QVERIFY(KidsBooks::loadedAfter(
            &view, [&] { view.setPageAndReload(book->page(0)); }, 60000));
        QVERIFY(logs.contains(QStringLiteral("WARN"),
                              QStringLiteral("Refused to load ") + QUrl::fromLocalFile(image).toString()));
        QVERIFY(!QFileInfo::exists(QFileUtils::thumbnailPath(image)));
        Artefacts::save(&view);
        view.setPageAndReload(nullptr);
        delete view.propertiesDock();
    }

    // Added beside a good picture, the good one becomes a page and the bomb
    // is listed among the pictures that could be corrupt.
    void addAsPage_data() { kindRows(); }
    void addAsPage()
    {
        QFETCH(QString, kind);
        RecordingDialogs dialogs;
        BookController controller;
        BookManagerDock dock(&controller);
        connectAsTheWindow(&controller, &dock);
        BookSpec spec;
        spec.type = BookType::Comic;
        spec.lock = OrientationLock::Portrait;
        Pellix::FixedLayoutBook* book = adoptBook(&controller, spec, m_temp->filePath(QStringLiteral("book")));
        QVERIFY(book);
        dock.loadBook(book);
        const QString good = solidImage(m_temp->filePath(QStringLiteral("sources")), QStringLiteral("good"),
                                        Qt::darkCyan, QSize(500, 700));
        QStringList files{bomb(kind), good};
        dock.addPages(false, &files, Pellix::INSERT_AT_END);
        QCOMPARE(book->pageCount(), 1);
        QCOMPARE(QFileInfo(book->page(0)->imagePath()).completeBaseName(), QStringLiteral("good"));
        QCOMPARE(dialogs.messages.size(), 1);
        QVERIFY2(dialogs.messages.first().startsWith(
                     QStringLiteral("\nOne or more images were skipped because they could be corrupt:\n\n")),
                 qPrintable(dialogs.messages.first()));
    }

    // Chosen as the cover, it is refused as a corrupt picture; the cover
    // stays what it was.
    void chooseAsCover_data() { kindRows(); }
    void chooseAsCover()
    {
        QFETCH(QString, kind);
        RecordingDialogs dialogs;
        ChooseCoverPage page;
        page.setEditingExistingBook(true);
        const QString cover = solidImage(m_temp->filePath(QStringLiteral("sources")), QStringLiteral("cover"), Qt::blue,
                                         QSize(600, 800));
        page.setCoverImagePath(cover);
        QVERIFY(dialogs.messages.isEmpty());
        // Chosen with the page's own chooser, as the user does.
        dialogs.answerOpenFile(bomb(kind));
        QVERIFY(QMetaObject::invokeMethod(&page, "showImageFolderSelector"));
        QCOMPARE(dialogs.messages,
                 QStringList{QStringLiteral(
                     "Could not read image - selected image file might be corrupt. Cover image is not updated. ")});
        QCOMPARE(page.coverImagePath(), cover);
        QVERIFY(page.validatePage());

        BookMetadata metadata;
        metadata.setBookType(BookType::Kids);
        metadata.setCoverImage(CoverImage(QString(), bomb(kind, QStringLiteral("cover-bomb"))));
        QDir().mkpath(m_temp->filePath(QStringLiteral("book")));
        QVERIFY(!metadata.importCoverImage(m_temp->filePath(QStringLiteral("book/content.opf"))));
    }

    // Put in place of a page image, it is refused for its size before a
    // pixel is read; the page image stays. A bomb already in the book shows
    // no icon and is never decoded for one.
    void replaceInTheImageManager_data() { kindRows(); }
    void replaceInTheImageManager()
    {
        QFETCH(QString, kind);
        RecordingDialogs dialogs;
        const QString folder = m_temp->filePath(QStringLiteral("book"));
        const QString image = folder + QStringLiteral("/images/page.") + suffixOf(kind);
        QDir().mkpath(QFileInfo(image).absolutePath());
        QImage plain(600, 960, QImage::Format_RGB32);
        plain.fill(Qt::red);
        QVERIFY(plain.save(image, kind == QLatin1String("tiff") ? "TIFF" : nullptr));
        const QByteArray before = QFileUtils::readFile(image);
        Pellix::Utils::VLNetworkAccessManager::setBookFolder(folder);

        ImageManagerDock dock;
        dock.addImage(image);
        dock.imageList()->setCurrentRow(0);
        dialogs.answerOpenFile(bomb(kind));
        QSignalSpy replaced(&dock, &ImageManagerDock::imageReplaced);
        dock.handleImageReplace();
        QCOMPARE(replaced.count(), 0);
        QCOMPARE(dialogs.count(ScriptedDialogs::Message), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Message).text,
                 QStringLiteral("This is a higher resolution image. Try replacing image with resolution lower than "
                                "1200 X 1920."));
        QCOMPARE(QFileUtils::readFile(image), before);

        const QString inBook = folder + QStringLiteral("/images/bomb.") + suffixOf(kind);
        QVERIFY(QFile::copy(bomb(kind), inBook));
        dock.addImage(inBook);
        QCOMPARE(dock.imageList()->count(), 2);
        QVERIFY(dock.imageList()->item(1)->icon().isNull());
    }
};

SL_TEST_MAIN(ImageBombsTest)
#include "tst_imagebombs.moc"
