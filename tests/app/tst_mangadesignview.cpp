/*
 * Drives a MangaDesignView over a generated three-page book and checks what the device page, the
 * image list and the thumbnails then hold. MangaView builds the book, a ShellHost and the view
 * together; the view reaches the shell through the DesignViewHost instance, and ShellHost counts
 * each placement of pages. A test usually waits for the bare device page first, then shows a page
 * through show(), which returns once the device page and its frames are loaded. Results are read
 * back by script from the frames or as the middle pixel of a picture, so each page has a colour of
 * its own.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "DesignViewHost.h"
#include "DevicePageWaits.h"
#include "ImageManagerDock.h"
#include "Layout.h"
#include "LocalizationUtils.h"
#include "LogCapture.h"
#include "MangaDesignView.h"
#include "MarkingTranslator.h"
#include "PageBooks.h"
#include "PagePairing.h"
#include "PreviewTab.h"
#include "ScriptedDialogs.h"
#include "ToolBarPlugin.h"
#include "VLLogger.h"
#include "VLNetworkAccessManager.h"
#include "VLQWebView.h"
#include "ViewTeardown.h"
#include "WebTestHarness.h"
#include "ZoomLevelComboBox.h"

#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebFrame>
#include <QWebPage>

#include <memory>

namespace {

// Upper limit for each single wait. A wait ends as soon as its load does, so only a failing run
// spends the whole time.
const int timeoutMs = 30000;

// The shell as the manga view asks it: the open book, the landscape view and
// the preview's device page functions.
class ShellHost : public DesignViewHost
{
public:
    // The object is the shell for as long as it lives. Two of them must not overlap, since the end
    // of either one clears the instance for both.
    ShellHost() { DesignViewHost::setInstance(this); }
    ~ShellHost() override { DesignViewHost::setInstance(nullptr); }

    Pellix::FixedLayoutBook* currentBook() override { return book; }
    int landscapeView() const override { return landscape; }
    void setLandscapeView(bool on) override
    {
        // Each call is recorded, even one that sets the value already held, so a test can compare
        // the exact list of switches.
        landscape = on ? 1 : 0;
        switches << on;
    }
    QString loadDeviceTemplate(const QString& templatePath) override
    {
        return PreviewTab::loadDeviceTemplate(templatePath);
    }
    bool loadPagesIntoTemplate(Pellix::Page* page, QWebView* view) override
    {
        // Counted before the call, so an attempt that fails counts too. The tests use the number
        // to tell loads of the device page from other loads.
        ++placements;
        return PreviewTab::loadPagesIntoTemplate(page, view);
    }

    // Not owned. It stays null until MangaView has made its book.
    Pellix::FixedLayoutBook* book = nullptr;
    int landscape = 0;
    QList<bool> switches;
    int placements = 0;
};

// Entry i belongs to page i. The colours are far apart, and none equals the one used for replaced
// pictures, so a single pixel tells which picture is shown.
const QList<QColor> pageColours{QColor(200, 40, 40), QColor(40, 160, 60), QColor(40, 80, 200)};

// A picture of one colour, portrait, small enough to need no scaling.
QString picture(const QString& path, const QColor& colour)
{
    // The callers pass .png paths, and PNG is lossless, so the colour read back can be compared
    // exactly. An existing file is overwritten, which the replacement test uses to change a
    // picture in place.
    QImage image(600, 800, QImage::Format_RGB32);
    image.fill(colour);
    image.save(path);
    return path;
}

// A generated manga book of three pages, each with a picture of its own
// colour, open in the shell and shown by a manga view.
struct MangaView
{
    // The order matters: the pages get their pictures first, then the host gets the book and the
    // network manager the book folder, and only then is the view made. So both are in place from
    // the view's first load on.
    explicit MangaView(WritingMode mode = HorizontalLR)
    {
        const QString bookFolder = folder.filePath(QStringLiteral("book"));
        book = makeBook(BookSpec{BookType::Manga, OrientationLock::None, mode, LayoutType::SinglePage, 3}, bookFolder);
        QDir().mkpath(folder.filePath(QStringLiteral("art")));
        for (int i = 0; i < 3; ++i) {
            const QString art = folder.filePath(QStringLiteral("art/p%1.png").arg(i + 1));
            book->page(i)->setImage(picture(art, pageColours.at(i)), QString(), QRect());
        }
        host.book = book.get();
        Pellix::Utils::VLNetworkAccessManager::setBookFolder(bookFolder);
        view = std::make_unique<MangaDesignView>();
        // The bare device page loads from the bundle once the loop runs.
        bareLoaded = std::make_unique<QSignalSpy>(view->webView()->page()->mainFrame(), &QWebFrame::loadFinished);
        // Wide enough for the landscape body, which a test below measures as 1024 + 160 = 1184
        // pixels, with 40 to spare. That makes the view 1224 by 958.
        view->resize(1024 + 160 + 40, 758 + 160 + 40);
    }
    // The book folder is set for the whole process, so it is cleared here, before the members go,
    // and does not reach into the next test.
    ~MangaView() { Pellix::Utils::VLNetworkAccessManager::setBookFolder(QString()); }

    QWebFrame* frame() const { return view->webView()->page()->mainFrame(); }
    Pellix::Page* page(int index) const { return book->page(index); }
    QVariant evaluate(const QString& script) const { return frame()->evaluateJavaScript(script); }
    // A missing attribute comes back from the script as null and so turns into an empty string.
    // The callers therefore cannot tell a missing attribute from an empty one.
    QString frameAttribute(int number, const QString& name) const
    {
        return evaluate(
                   QStringLiteral("document.getElementById('frameGrv318-%1').getAttribute('%2')").arg(number).arg(name))
            .toString();
    }
    // The page file the frame shows, by name.
    QString frameFile(int number) const
    {
        const QString src = frameAttribute(number, QStringLiteral("src"));
        return src.isEmpty() ? QString() : QFileInfo(QUrl(src).toLocalFile()).fileName();
    }

    // Waits for the view's first load, of the bare device page.
    bool waitForBarePage() { return bareLoaded->count() > 0 || bareLoaded->wait(timeoutMs); }

    // Runs start, which shows a page, and waits until count frames of the
    // device page hold a loaded page file.
    bool show(const std::function<void()>& start, int count)
    {
        // There are two stages, because the frames load their files separately from the device
        // page around them. The action goes in as a function, so that the load it sets off begins
        // inside the wait and not ahead of it.
        if (!WebTestHarness::waitForLoad(view->webView()->page(), start, timeoutMs))
            return false;
        return waitForDevicePages(frame(), count);
    }
    // The count is the number of frames expected to be filled: 1 for a page alone, 2 for a pair.
    bool showPage(int index, int count)
    {
        return show([&] { view->setPageAndReload(page(index)); }, count);
    }

    // The colour in the middle of the first frame, as the view draws it.
    // The colour in the middle of the view: the middle of the device
    // screen, centred in it, and of the single page shown on the screen.
    QColor shownColour() const
    {
        // grab() renders the widget even while it is hidden, so the tests need not show the view.
        const QImage shot = view->webView()->grab().toImage();
        return shot.pixelColor(shot.rect().center());
    }

    // The colour in the middle of the page's thumbnail.
    QColor thumbnailColour(int index) const
    {
        // Without a thumbnail the result is an invalid colour, which equals none of the page
        // colours. The comparison then fails instead of the test crashing.
        const QPixmap* thumbnail = page(index)->layout()->thumbnail();
        if (!thumbnail || thumbnail->isNull())
            return QColor();
        const QImage image = thumbnail->toImage();
        return image.pixelColor(image.width() / 2, image.height() / 2);
    }

    // Members go in reverse order: the spy, then the view, then the book whose pages it shows,
    // then the host, and last the folder with the files. Moving one of these lines changes what
    // the view can still reach while it is destroyed.
    QTemporaryDir folder;
    ShellHost host;
    std::unique_ptr<Pellix::FixedLayoutBook> book;
    std::unique_ptr<MangaDesignView> view;
    std::unique_ptr<QSignalSpy> bareLoaded;
};

} // namespace

class MangaDesignViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        VLLogger::ensureInitialized();
        // The debug level is needed because one test looks for a DEBUG message when saving is
        // refused.
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
    }
    // Runs before each test, so the one that switches to German leaves nothing behind for tests
    // that compare English titles.
    void init() { LocalizationUtils::setLanguage(QStringLiteral("en")); }

    void theBarePagePlacesNothing()
    {
        MangaView manga;
        QSignalSpy ready(manga.view.get(), &DesignView::pageLoaded);
        QVERIFY(manga.waitForBarePage());
        QCOMPARE(manga.bareLoaded->first().first().toBool(), true);
        QCOMPARE(manga.host.placements, 0);
        // Both frames belong to the template itself and are there before any page is shown. They
        // merely have no source yet.
        QCOMPARE(manga.evaluate(QStringLiteral("document.getElementsByTagName('iframe').length")).toInt(), 2);
        for (int number : {1, 2})
            QCOMPARE(manga.frameAttribute(number, QStringLiteral("src")), QString());
        // The template's placeholders stay as they are: no shell filled them.
        QVERIFY(manga.frame()->toHtml().contains(QStringLiteral("%%zt4-new-device-width%%")));
        QCOMPARE(ready.count(), 0);
        QVERIFY(!manga.view->getPage());
    }

    // A view closed while a page loads, or with its pages shown: the page
    // goes while the view is whole.
    void closedWithItsPage_data()
    {
        QTest::addColumn<int>("stage");
        QTest::newRow("bare page loading") << 0;
        QTest::newRow("page loading") << 1;
        QTest::newRow("page shown") << 2;
    }
    void closedWithItsPage()
    {
        QFETCH(int, stage);
        MangaView manga;
        if (stage > 0)
            QVERIFY(manga.waitForBarePage());
        // There is no wait after this call, so the view is closed while the page is still on its
        // way.
        if (stage == 1)
            manga.view->setPageAndReload(manga.page(0));
        if (stage == 2)
            QVERIFY(manga.showPage(0, 1));
        // Taken before the call below, because the view is moved into it and can no longer be
        // asked through manga.view.
        QWebView* webView = manga.view->webView();
        const QList<bool> whole = ViewTeardown::wholeWhileItsPageGoes(std::move(manga.view), webView);
        // An empty list would also hold no false entry, so the next check alone would pass if
        // nothing had been observed.
        QVERIFY(!whole.isEmpty());
        QCOMPARE(whole.count(false), 0);
    }

    void itsPartsAreAsTheShellExpectsThem()
    {
        MangaView manga;
        MangaDesignView* view = manga.view.get();
        QCOMPARE(view->getWidget(), view);
        const QList<PluginWidget*> plugins = view->getPluginWidgets();
        QCOMPARE(plugins.size(), 2);
        // The cast gives both sides the same pointer type, which QCOMPARE needs. The order counts
        // as well: toolbar first, image manager second.
        QCOMPARE(plugins.at(0), static_cast<PluginWidget*>(view->mangaToolbar()));
        QCOMPARE(plugins.at(1), static_cast<PluginWidget*>(view->imageManager()));
        // Made without parents: the main window places and removes them.
        QVERIFY(!view->mangaToolbar()->parent());
        QVERIFY(!view->imageManager()->parent());

        ToolBarPlugin* toolbar = view->mangaToolbar();
        QCOMPARE(toolbar->objectName(), QStringLiteral("MangaToolbar"));
        QCOMPARE(toolbar->windowTitle(), QStringLiteral("Manga Toolbar"));
        QVERIFY(!toolbar->visible);
        QVERIFY(toolbar->isHidden());
        QCOMPARE(toolbar->actions().size(), 2);
        QVERIFY(toolbar->actions().at(1)->isSeparator());
        // The first action only carries the zoom box into the toolbar, so the box is found through
        // the action and not as a button.
        QCOMPARE(toolbar->widgetForAction(toolbar->actions().at(0)), static_cast<QWidget*>(view->zoomBox()));

        ZoomLevelComboBox* zoom = view->zoomBox();
        QVERIFY(zoom->isEditable());
        QCOMPARE(zoom->insertPolicy(), QComboBox::NoInsert);
        QCOMPARE(zoom->minimumContentsLength(), 1);
        QCOMPARE(zoom->zoomLevel(), 100);

        Pellix::Utils::VLQWebView* web = view->webView();
        QCOMPARE(web->objectName(), QStringLiteral("wvDesignView"));
        QCOMPARE(web->minimumHeight(), 200);
        QVERIFY(!web->acceptDrops());
        auto* manager = qobject_cast<Pellix::Utils::VLNetworkAccessManager*>(web->page()->networkAccessManager());
        QVERIFY(manager);
        QCOMPARE(manager->mode(), int(AnyLocal));
        // No context menu unless the web inspector is unlocked.
        QCOMPARE(web->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(view->frameShape(), QFrame::Box);
        QCOMPARE(view->frameShadow(), QFrame::Raised);
    }

    void aPageOrItsPairAppearsWithItsSpreadProperties_data()
    {
        QTest::addColumn<int>("writingMode");
        QTest::addColumn<bool>("spread");
        QTest::addColumn<int>("landscape");
        QTest::addColumn<int>("shown");
        // Pages in frames 1 and 2 (-1: none), and their spread properties.
        QTest::addColumn<QList<int>>("framePages");
        QTest::addColumn<QStringList>("properties");

        // Page 1 is the second half of a spread, but in portrait it stands alone in frame 1. It
        // keeps its own property, page-spread-right, and frame 2 stays hidden.
        QTest::newRow("portrait: the page alone")
            << int(HorizontalLR) << true << 0 << 1 << QList<int>{1, -1} << QStringList{"page-spread-right", ""};
        // The same page 1 in landscape brings its partner along: page 0 goes to frame 1 and page 1
        // to frame 2, although page 1 was the one asked for.
        QTest::newRow("landscape spread, second page shown") << int(HorizontalLR) << true << 1 << 1 << QList<int>{0, 1}
                                                             << QStringList{"page-spread-left", "page-spread-right"};
        // Reading right to left, the first page of the pair is the right one. Page 0 still sits in
        // frame 1, and only the property tells the side.
        QTest::newRow("landscape facing pair, right to left")
            << int(HorizontalRL) << false << 1 << 0 << QList<int>{0, 1}
            << QStringList{"facing-page-right", "facing-page-left"};
        QTest::newRow("landscape, a page of no pair")
            << int(HorizontalLR) << true << 1 << 2 << QList<int>{2, -1} << QStringList{"", ""};
    }

    void aPageOrItsPairAppearsWithItsSpreadProperties()
    {
        QFETCH(int, writingMode);
        QFETCH(bool, spread);
        QFETCH(int, landscape);
        QFETCH(int, shown);
        QFETCH(QList<int>, framePages);
        QFETCH(QStringList, properties);

        MangaView manga{WritingMode(writingMode)};
        QVERIFY(manga.waitForBarePage());
        // Only pages 0 and 1 become a pair, which leaves page 2 without a partner for the last
        // row. The flags and the orientation are set before the page is shown, since the placement
        // depends on them.
        Pellix::setPairFlags(manga.page(0), manga.page(1), writingMode, spread);
        manga.host.landscape = landscape;
        QSignalSpy ready(manga.view.get(), &DesignView::pageLoaded);
        // A list ending in -1, such as {1, -1}, means one filled frame; {0, 1} means two.
        const int pages = framePages.last() < 0 ? 1 : 2;
        QVERIFY(manga.showPage(shown, pages));

        // One call fills both frames, so a pair counts as a single placement too.
        QCOMPARE(manga.host.placements, 1);
        QCOMPARE(manga.view->getPage(), manga.page(shown));
        for (int number : {1, 2}) {
            // Frames are numbered from 1 and the list from 0, so frame 2 reads entry 1.
            const int pageIndex = framePages.at(number - 1);
            const bool used = pageIndex >= 0;
            QCOMPARE(manga.frameFile(number),
                     used ? QFileInfo(manga.page(pageIndex)->filePath()).fileName() : QString());
            QCOMPARE(manga.frameAttribute(number, QStringLiteral("data-frameStatus")),
                     used ? QStringLiteral("shown") : QStringLiteral("hidden"));
            // The property of a hidden frame is not compared, so the empty second entry in the
            // one-page rows is only a filler.
            if (used)
                QCOMPARE(manga.frameAttribute(number, QStringLiteral("data-pageProperty")), properties.at(number - 1));
        }
        QCOMPARE(manga.evaluate(QStringLiteral("isTwoPageView()")).toBool(), pages == 2);
        // The device screen of the view (landscape swaps it).
        QCOMPARE(manga.evaluate(QStringLiteral("document.body.offsetWidth")).toInt(), (landscape ? 1024 : 758) + 160);
        // Every picture the shown pages load is offered for replacement.
        QCOMPARE(manga.view->imageManager()->paths().size(), pages);

        // Nothing is ever written back: the view never becomes ready.
        LogCapture log;
        manga.view->save();
        QVERIFY(log.contains(QStringLiteral("DEBUG"), QStringLiteral("Not saving as view is still not ready for use")));
        QCOMPARE(ready.count(), 0);
        QVERIFY(!manga.view->isDirty());
        QCOMPARE(manga.view->getCSSFromView(), QString());
        QCOMPARE(manga.view->getHTMLFromView(), QString());
        QCOMPARE(manga.view->getStyleSheetPaths(), QStringList());

        // Only the rows with two pages leave a picture of the view among the artefacts.
        if (pages == 2) {
            manga.view->show();
            Artefacts::save(manga.view->webView());
        }
    }

    void aDevicePageReloadedPlacesThePagesAgainOnly()
    {
        MangaView manga;
        QVERIFY(manga.waitForBarePage());
        QVERIFY(manga.showPage(0, 1));
        QCOMPARE(manga.host.placements, 1);
        // The page file loading again in its frame is not a load of the
        // device page.
        QSignalSpy loads(manga.view->webView(), &QWebView::loadFinished);
        QVERIFY(loads.isValid());
        // Reloading places the pages a second time, without the page being set again.
        QVERIFY(manga.show([&] { manga.view->reload(); }, 1));
        QCOMPARE(manga.host.placements, 2);
        // Giving the frame its own source again loads just the page file. The wait proves that
        // this load did finish, so the unchanged count below is not merely a matter of being too
        // early.
        QVERIFY(WebTestHarness::waitForLoad(
            manga.view->webView()->page(),
            [&] { manga.evaluate(QStringLiteral("var f = document.getElementById('frameGrv318-1'); f.src = f.src;")); },
            timeoutMs));
        QCOMPARE(manga.host.placements, 2);
    }

    void aPageShownBeforeTheBarePageLoadedStillAppears()
    {
        MangaView manga;
        // There is no wait for the bare page here, so its load may still be under way when the
        // page is set. The single placement shows that the bare page got none.
        QVERIFY(manga.showPage(2, 1));
        QCOMPARE(manga.frameFile(1), QFileInfo(manga.page(2)->filePath()).fileName());
        QCOMPARE(manga.host.placements, 1);
    }

    void clearingEmptiesTheViewAndTheImages()
    {
        MangaView manga;
        QVERIFY(manga.waitForBarePage());
        QVERIFY(manga.showPage(0, 1));
        QVERIFY(!manga.view->imageManager()->paths().isEmpty());
        QVERIFY(WebTestHarness::waitForLoad(
            manga.view->webView()->page(), [&] { manga.view->clearView(); }, timeoutMs));
        // The bare device page would still have two frames. None at all shows that the document
        // itself was replaced.
        QCOMPARE(manga.evaluate(QStringLiteral("document.getElementsByTagName('iframe').length")).toInt(), 0);
        QCOMPARE(manga.frame()->toPlainText(), QString());
        QVERIFY(manga.view->imageManager()->paths().isEmpty());
        QCOMPARE(manga.view->imageManager()->imageList()->count(), 0);
        // The empty document is no device page: nothing was placed into it.
        QCOMPARE(manga.host.placements, 1);
    }

    void zoom_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<qreal>("factor");
        QTest::addColumn<bool>("logged");

        // Percent turn into a factor: 150 gives 1.5, and 1 gives 0.01. The ignored rows expect
        // 0.8, the factor set before the tried value.
        QTest::newRow("150%") << 150 << 1.5 << true;
        QTest::newRow("smallest") << 1 << 0.01 << true;
        QTest::newRow("zero ignored") << 0 << 0.8 << false;
        QTest::newRow("negative ignored") << -20 << 0.8 << false;
    }

    void zoom()
    {
        QFETCH(int, zoom);
        QFETCH(qreal, factor);
        QFETCH(bool, logged);

        MangaView manga;
        // A start value other than the default of 100 makes an ignored call visible: the factor
        // must stay at 0.8 and not fall back to 1. Kept as a float, 0.8 is off by about
        // 0.00000001, well within the tolerance below.
        manga.view->zoomPage(80);
        LogCapture log;
        manga.view->zoomPage(zoom);
        // The engine keeps the factor as a float.
        QVERIFY2(qAbs(manga.view->webView()->zoomFactor() - factor) < 1e-6,
                 qPrintable(QString::number(manga.view->webView()->zoomFactor())));
        QCOMPARE(log.count(QStringLiteral("INFO"), QStringLiteral("Changed zoom to %1").arg(zoom)), logged ? 1 : 0);
    }

    void theZoomBoxZooms()
    {
        MangaView manga;
        ZoomLevelComboBox* box = manga.view->zoomBox();
        box->setEditText(QStringLiteral("250%"));
        // Setting the text from code is not the same as a user finishing the entry, so the check
        // that applies it is called by hand. "250%" then becomes the factor 2.5.
        box->validate(box->currentText());
        QVERIFY(qAbs(manga.view->webView()->zoomFactor() - 2.5) < 1e-6);
    }

    void theScriptKnowsTheInterfaceLanguage()
    {
        MangaView manga;
        QVERIFY(manga.waitForBarePage());
        // Changed after the page has loaded, so the new value can only get there through the call
        // that follows.
        LocalizationUtils::setLanguage(QStringLiteral("de"));
        manga.view->setScriptLocale();
        QCOMPARE(manga.evaluate(QStringLiteral("locale")).toString(), QStringLiteral("de"));
    }

    void aFailedReplacementReachesTheShownPagesConsole()
    {
        MangaView manga;
        QSignalSpy first(manga.page(0), &Pellix::Page::emitConsoleMessage);
        QSignalSpy second(manga.page(1), &Pellix::Page::emitConsoleMessage);
        manga.view->setPage(manga.page(0));
        manga.view->setPage(manga.page(1));
        // The same page is set twice on purpose: a second connection to it would deliver the
        // message twice, and the count below would be 2. Page 0, set before it, must hear nothing
        // any more.
        manga.view->setPage(manga.page(1));
        emit manga.view->imageManager()->imageReplaceFailed(QStringLiteral("no backup"));
        QCOMPARE(first.count(), 0);
        QCOMPARE(second.count(), 1);
        QCOMPARE(second.first().first().toString(), QStringLiteral("no backup"));
        // Without a page the message has no receiver, so the count of the page shown last stays at
        // 1.
        manga.view->setPage(nullptr);
        emit manga.view->imageManager()->imageReplaceFailed(QStringLiteral("again"));
        QCOMPARE(second.count(), 1);
    }

    void aReplacedImageRenewsTheThumbnailsThatShowIt_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("landscape");
        // Pages whose thumbnails are made again.
        QTest::addColumn<QList<int>>("renewed");

        QTest::newRow("first, portrait") << 0 << 0 << QList<int>{0};
        QTest::newRow("middle, portrait") << 1 << 0 << QList<int>{1};
        QTest::newRow("last, portrait") << 2 << 0 << QList<int>{2};
        // In landscape a page may share its view with a neighbour, so the pages on both sides are
        // renewed as well. At the ends of the book just one neighbour exists: page 0 gives {0, 1},
        // page 2 gives {1, 2}.
        QTest::newRow("first, landscape") << 0 << 1 << QList<int>{0, 1};
        QTest::newRow("middle, landscape") << 1 << 1 << QList<int>{0, 1, 2};
        QTest::newRow("last, landscape") << 2 << 1 << QList<int>{1, 2};
    }

    void aReplacedImageRenewsTheThumbnailsThatShowIt()
    {
        QFETCH(int, index);
        QFETCH(int, landscape);
        QFETCH(QList<int>, renewed);

        MangaView manga;
        QVERIFY(manga.waitForBarePage());
        // Set directly and not through setLandscapeView(), so the list of switches is still empty
        // when the image is replaced.
        manga.host.landscape = landscape;
        QVERIFY(manga.showPage(index, 1));
        QCOMPARE(manga.shownColour(), pageColours.at(index));
        for (int i = 0; i < 3; ++i) {
            manga.page(i)->updateThumbnail(QString(), QRect());
            QCOMPARE(manga.thumbnailColour(i), pageColours.at(i));
        }
        // The pictures change on disk behind the thumbnails' back; the one
        // of the shown page through the image manager.
        const QColor changed(250, 200, 0);
        // With every file changed, a thumbnail in the new colour was made again and one in the old
        // colour was left alone. For page 0 in landscape, thumbnails 0 and 1 turn to the new
        // colour while page 2 keeps its blue one.
        for (int i = 0; i < 3; ++i) {
            if (i != index)
                picture(manga.page(i)->imagePaths().first(), changed);
        }
        ImageManagerDock* images = manga.view->imageManager();
        QCOMPARE(images->imageList()->count(), 1);
        // Canonical paths are compared, since the same file may be reached by two spellings, for
        // example through a linked temporary folder.
        QCOMPARE(QFileInfo(images->paths().first()).canonicalFilePath(),
                 QFileInfo(manga.page(index)->imagePaths().first()).canonicalFilePath());
        // handleImageReplace() takes no argument, so the image is chosen through the current row.
        // The answer to the file dialog must also be ready before that call.
        images->imageList()->setCurrentRow(0);
        ScriptedDialogs dialogs;
        dialogs.answerOpenFile(picture(manga.folder.filePath(QStringLiteral("new.png")), changed));

        QVERIFY(manga.show([&] { images->handleImageReplace(); }, 1));

        QCOMPARE(dialogs.asked().size(), 1);
        // One placement came from showing the page and one from the reload after the replacement.
        QCOMPARE(manga.host.placements, 2);
        // The replacement sets the orientation exactly once, to the value it already had.
        QCOMPARE(manga.host.switches, QList<bool>{landscape != 0});
        // The page shows the new picture.
        QCOMPARE(manga.shownColour(), changed);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(manga.thumbnailColour(i), renewed.contains(i) ? changed : pageColours.at(i));
    }

    void languageChangeRetitlesTheToolbar()
    {
        MangaView manga;
        QVERIFY(manga.waitForBarePage());
        QVERIFY(manga.showPage(0, 1));
        // Texts of the named context come back in brackets, which shows that the title was really
        // fetched again through the translation.
        MarkingTranslator translator({QStringLiteral("MangaDesignView")});
        // The page shows again in the new language.
        QVERIFY(manga.show([&] { translator.install(); }, 1));
        QCOMPARE(manga.view->mangaToolbar()->windowTitle(), QStringLiteral("[Manga Toolbar]"));
        // Taking the translator away is a language change too, so the page loads once more and the
        // plain title returns.
        QVERIFY(manga.show([&] { translator.remove(); }, 1));
        QCOMPARE(manga.view->mangaToolbar()->windowTitle(), QStringLiteral("Manga Toolbar"));
    }
};

SL_TEST_MAIN(MangaDesignViewTest)
#include "tst_mangadesignview.moc"
