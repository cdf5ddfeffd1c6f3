#include "TestMain.h"

#include "Artefacts.h"
#include "ImageBombs.h"
#include "KidsBookFixture.h"
#include "LogCapture.h"
#include "PageBooks.h"
#include "PeakMemory.h"
#include "ScriptedDialogs.h"
#include "WizardPageFixture.h"

#include "BookController.h"
#include "BookManagerDock.h"
#include "ChooseCoverPage.h"
#include "DesignView.h"
#include "ImageManagerDock.h"
#include "KidsBookDesignView.h"
#include "Layout.h"
#include "MetricManager.h"
#include "PropertiesDock.h"
#include "QFileUtils.h"
#include "VLLogger.h"
#include "VLNetworkAccessManager.h"
#include "VLQWebView.h"

#include <QBuffer>
#include <QListWidget>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QWebElement>
#include <QWebFrame>

#include <log4cplus/logger.h>

#include <atomic>
#include <memory>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Well above the bound, and quick to write and to refuse.
const int bombSide = 11000;

QString suffixOf(const QString& kind)
{
    return kind == QLatin1String("jpeg")   ? QStringLiteral("jpg")
           : kind == QLatin1String("tiff") ? QStringLiteral("tif")
                                           : kind;
}

// The peak starts again from the present size.
bool resetPeak()
{
    QFile control(QStringLiteral("/proc/self/clear_refs"));
    return control.open(QIODevice::WriteOnly) && control.write("5") == 1;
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

    // Pictures the web engine decodes without the picture checks of a file
    // seen by its header: a GIF whose one frame is far larger than its
    // logical screen, named by the page, and a huge PNG written into the
    // page as a data: URL. Neither reaches the engine: the page shows
    // without it, and the process's peak memory stays far below what
    // decoding it takes (1.6 GB and more). A small data: picture beside
    // them shows at its size.
    void picturesTheEngineDecodes_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::newRow("gif frame larger than its screen") << "gif";
        QTest::newRow("png as a data URL") << "data";
    }
    void picturesTheEngineDecodes()
    {
        QFETCH(QString, kind);
        const QString folder = m_temp->filePath(QStringLiteral("book"));
        QString opf;
        QString pageFile;
        {
            std::unique_ptr<Pellix::KidsBook> made = KidsBooks::make(folder, m_temp->filePath(QStringLiteral("src")),
                                                                     false, 1);
            QVERIFY(made);
            opf = made->opfPath();
            pageFile = made->page(0)->filePath();
        }
        QString source;
        if (kind == QLatin1String("gif")) {
            QVERIFY(ImageBombs::writeGif(QFileInfo(pageFile).absolutePath() + QStringLiteral("/frames.gif"),
                                         QSize(1, 1), QSize(20000, 20000)));
            source = QStringLiteral("frames.gif");
        } else {
            const QString png = m_temp->filePath(QStringLiteral("sources/huge.png"));
            QVERIFY(ImageBombs::writePng(png, 20000, 20000));
            source = QStringLiteral("data:image/png;base64,")
                     + QString::fromLatin1(QFileUtils::readFile(png).toBase64());
        }
        QImage small(40, 30, QImage::Format_RGB32);
        small.fill(Qt::darkGreen);
        QByteArray smallPng;
        QBuffer buffer(&smallPng);
        QVERIFY(buffer.open(QIODevice::WriteOnly) && small.save(&buffer, "PNG"));
        // Both at the top of the page, where the first paint draws them.
        QString html = QFileUtils::readHtmlFile(pageFile);
        const int body = html.lastIndexOf(QStringLiteral("</body>"));
        QVERIFY(body > 0);
        html.insert(body, QStringLiteral("<img id=\"hostile\" style=\"position:absolute;left:0;top:0;width:90px\" "
                                         "src=\"%1\"><img id=\"control\" style=\"position:absolute;left:100px;top:0\" "
                                         "src=\"data:image/png;base64,%2\">")
                              .arg(source, QString::fromLatin1(smallPng.toBase64())));
        QFile out(pageFile);
        QVERIFY(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(html.toUtf8());
        out.close();
        Pellix::Utils::VLNetworkAccessManager::setBookFolder(folder);
        std::unique_ptr<Pellix::FixedLayoutBook> book(Pellix::BookFactory::instance()->openBook(opf));
        QVERIFY(book);

        KidsBookDesignView view;
        view.resize(1200, 800);
        QVERIFY(resetPeak());
        const qint64 before = peakMemoryKiB();
        QVERIFY(KidsBooks::loadedAfter(
            &view, [&] { view.setPageAndReload(book->page(0)); }, 60000));
        // Painted, the engine decodes what it draws.
        Artefacts::save(&view);
        const qint64 peak = peakMemoryKiB();
        qInfo("peak while the page showed: %lld kB (%lld kB before)", peak, before);
        QWebFrame* frame = DesignView::designFrame(view.webView());
        QVERIFY(frame);
        QCOMPARE(frame->findFirstElement(QStringLiteral("#control")).geometry().size(), QSize(40, 30));
        QVERIFY2(peak - before < 1024 * 1024,
                 qPrintable(QStringLiteral("peak %1 kB over %2 kB").arg(peak).arg(before)));
        QVERIFY2(peak < 1024 * 1024, qPrintable(QStringLiteral("peak %1 kB").arg(peak)));
        view.setPageAndReload(nullptr);
        delete view.propertiesDock();
    }

    // A pipe in place of a page picture is a picture that does not read,
    // found so at once: a manga or comic book holding one opens, and the
    // page manager lists its page (reading a pipe no one writes to would
    // hold the window for good). Should a read block all the same, a
    // watchdog lets it go after a generous bound and the test fails.
    void pipeAsAPagePicture_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("manga") << int(BookType::Manga);
        QTest::newRow("comic") << int(BookType::Comic);
    }
    void pipeAsAPagePicture()
    {
        QFETCH(int, type);
        RecordingDialogs dialogs;
        QString opf;
        QString image;
        {
            BookController controller;
            BookManagerDock dock(&controller);
            connectAsTheWindow(&controller, &dock);
            BookSpec spec;
            spec.type = BookType(type);
            spec.lock = OrientationLock::Portrait;
            Pellix::FixedLayoutBook* book = adoptBook(&controller, spec, m_temp->filePath(QStringLiteral("book")));
            QVERIFY(book);
            dock.loadBook(book);
            QStringList files{solidImage(m_temp->filePath(QStringLiteral("sources")), QStringLiteral("good"),
                                         Qt::darkCyan, QSize(500, 700))};
            dock.addPages(false, &files, Pellix::INSERT_AT_END);
            QCOMPARE(book->pageCount(), 1);
            QVERIFY(book->savePages() && book->generateOpf());
            opf = book->opfPath();
            image = book->page(0)->imagePath();
        }
        QVERIFY(QFile::remove(image));
        QFile::remove(QFileUtils::thumbnailPath(image));
        QCOMPARE(::mkfifo(QFile::encodeName(image).constData(), 0600), 0);

        QSemaphore done;
        std::atomic<int> released{0};
        std::unique_ptr<QThread> watchdog(QThread::create([&] {
            while (!done.tryAcquire(1, 30000)) {
                const int writer = ::open(QFile::encodeName(image).constData(), O_WRONLY | O_NONBLOCK);
                if (writer >= 0) {
                    ++released;
                    ::close(writer);
                }
            }
        }));
        watchdog->start();
        LogCapture logs;
        std::unique_ptr<Pellix::FixedLayoutBook> book(Pellix::BookFactory::instance()->openBook(opf));
        BookController controller;
        BookManagerDock dock(&controller);
        if (book)
            dock.loadBook(book.get());
        done.release();
        watchdog->wait();
        QCOMPARE(int(released), 0);
        QVERIFY(book);
        QCOMPARE(book->pageCount(), 1);
        QVERIFY(!book->page(0)->layout()->imageSize(0).isValid());
        if (type == int(BookType::Manga))
            QVERIFY(
                logs.contains(QStringLiteral("ERROR"), QStringLiteral("Error loading the image for size detection")));
        dock.closeBook();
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
