/*
 * Loads pages into the preview tab's web view and checks what a reader would see and what the
 * page's scripts did. Kids' and comic pages are shown directly and get pop-ups and panel views on
 * a double click; manga pages go through a device page that holds them in frames. The Preview and
 * MangaPreview fixtures build a book, a tab page and the tab, and their show() returns once the
 * load is finished. Scripts are then evaluated in the main frame to read styles, attributes and
 * calls. Whether a manga page stands alone or in a pair depends on its pair marks, the book's
 * orientation lock and the host's landscape view.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "DesignViewHost.h"
#include "DevicePageWaits.h"
#include "FakeBookFixture.h"
#include "LocalHttpServer.h"
#include "LogCapture.h"
#include "PageBooks.h"
#include "PagePairing.h"
#include "PreviewTab.h"
#include "ScriptedDialogs.h"
#include "VLQWebView.h"
#include "WebTestHarness.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QJsonDocument>
#include <QPainter>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>

#include <memory>

namespace {

const int timeoutMs = 30000;

// The shell as the preview asks it: only the landscape view matters.
class LandscapeHost : public DesignViewHost
{
public:
    // Registers itself for as long as it lives, so it has to be made before the code that asks for
    // the landscape view. Only one should exist at a time, because the destructor leaves no
    // instance behind.
    LandscapeHost() { DesignViewHost::setInstance(this); }
    ~LandscapeHost() override { DesignViewHost::setInstance(nullptr); }
    int landscapeView() const override { return landscape; }

    // Read afresh at each question, so a test can set it after construction but before the page is
    // shown.
    int landscape = 0;
};

// The preview's style sheets load after the page; waits until they apply.
bool waitForPreviewStyles(QWebFrame* frame)
{
    // Looks at the sheets before listening, since links that have already loaded send no further
    // event. Otherwise each link's load event repeats the check, and the wait ends once both
    // sheets are in the document's list.
    return waitInPage(frame, QStringLiteral(R"js(
        (function () {
            function ready() {
                var hrefs = [];
                for (var i = 0; i < document.styleSheets.length; ++i)
                    hrefs.push(document.styleSheets[i].href);
                return hrefs.indexOf("qrc:/css/css/common.css") >= 0 && hrefs.indexOf("qrc:/css/css/previewer.css") >= 0;
            }
            if (ready()) {
                pageSignal.done();
                return;
            }
            var links = document.getElementsByTagName("link");
            for (var i = 0; i < links.length; ++i)
                links[i].addEventListener("load", function () { if (ready()) pageSignal.done(); }, false);
        })();)js"));
}

QString dblclick(const QString& id)
{
    // The event bubbles, so handlers on enclosing elements receive it too. dispatchEvent() runs
    // the handlers before it returns, and the callers can check the outcome at once. The id is put
    // into the script unescaped and must not contain a quote.
    return QStringLiteral(
               "(function () { var e = document.createEvent('MouseEvents');"
               "e.initMouseEvent('dblclick', true, true, window, 2, 0, 0, 0, 0, false, false, false, false, 0, null);"
               "document.getElementById('%1').dispatchEvent(e); })();")
        .arg(id);
}

QString display(QWebFrame* frame, const QString& id)
{
    // The computed value takes in style sheets and classes, which the element's own style
    // attribute would not show. An unknown id makes the script fail and gives an empty string.
    return frame
        ->evaluateJavaScript(QStringLiteral("window.getComputedStyle(document.getElementById('%1')).display").arg(id))
        .toString();
}

// A picture whose quarters have colours of their own and the page number
// in the middle, so that a screenshot tells which quarter is shown.
QString quarteredImage(const QString& folder, int number)
{
    // Quarter i stands in column i % 2 and row i / 2, so 0 to 3 are top left, top right, bottom
    // left and bottom right. The colours shift with the page number: page 1 starts with the second
    // colour at the top left, page 2 with the third, so neighbouring pages look different.
    QImage image(800, 1000, QImage::Format_RGB32);
    QPainter painter(&image);
    const QList<QColor> colours{QColor(200, 60, 60), QColor(60, 120, 200), QColor(70, 160, 90), QColor(150, 80, 170)};
    for (int i = 0; i < 4; ++i)
        painter.fillRect(QRect((i % 2) * 400, (i / 2) * 500, 400, 500), colours.at((i + number) % 4));
    painter.setPen(Qt::white);
    QFont font = painter.font();
    font.setPixelSize(300);
    painter.setFont(font);
    painter.drawText(image.rect(), Qt::AlignCenter, QString::number(number));
    // Painting has to be finished before the image is written.
    painter.end();
    // Saving an image does not create its folder.
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/p%1.png").arg(number);
    image.save(path);
    return path;
}

// Has to stand above the two pages: they insert it while they are initialised themselves, and
// constants of one file are initialised in the order they are written. Panel views start hidden by
// it, so that a test can see them being shown.
const QString pageStyle = QStringLiteral(
    "<style>div.fs { position: relative; width: 600px; height: 400px; } div.fs div { position: absolute; }"
    " div.fs a { display: block; width: 100%; height: 100%; }"
    " div.target-mag-parent { width: 100%; height: 100%; display: none; }</style>");

// A kids' page: a text block whose pop-up magnifies it.
const QString kidsPage =
    QStringLiteral(
        "<html><head><title>kids</title>%1<style>div.target-mag { display: none; border: 3px solid #777777;"
        " background-color: #ffffff; padding: 10px; font-size: 32px; }</style></head><body><div class=\"fs\"><img "
        "id=\"art\" src=\"images/art.png\"/>"
        "<div id=\"block\" style=\"left: 10px; top: 10px; width: 200px; height: 60px;\">"
        "<a id=\"anchor1\" class=\"app-crvx-magnify\" "
        "data-app-crvx-magnify='{\"sourceId\":\"text1\",\"targetId\":\"popup1\",\"ordinal\":1}'>"
        "<div id=\"text1\" class=\"txt\">Once upon a time</div></a></div>"
        "<div id=\"popup1\" class=\"target-mag\" style=\"left: 10px; top: 100px; width: 300px; height: 90px;\"></div>"
        "<p id=\"plain\">plain</p></div></body></html>")
        .arg(pageStyle);

// A comic page as the comic editor saves it: one panel and its panel view.
const QString comicPage =
    QStringLiteral(
        "<html><head><title>comic</title>%1</head><body><div class=\"fs\"><img src=\"images/art.png\"/>"
        "<div id=\"panel1\" style=\"left: 10%; top: 10%; width: 40%; height: 30%;\">"
        "<a class=\"app-crvx-magnify\" data-app-crvx-magnify='{\"targetId\": \"panel1-magTargetParent\", \"ordinal\": "
        "1}'></a>"
        "</div><div id=\"panel1-magTargetParent\" class=\"target-mag-parent\"><div class=\"target-mag-lb\"></div>"
        "<div id=\"panel1-magTarget\" class=\"target-mag\"><img "
        "src=\"images/art.png\"/></div></div></div></body></html>")
        .arg(pageStyle);

// A preview tab in a tab page, with a page of a recording book of a kind.
struct Preview
{
    explicit Preview(BookType type = BookType::Kids)
    {
        // The layout belongs to the widget it is given and has to be there before the tab is built
        // on that widget.
        new QVBoxLayout(&tabPage);
        tabPage.resize(1300, 1300);
        book = std::make_unique<FakeBook>(folder.path());
        book->meta().setBookType(type);
        // Lies where the pages' relative link images/art.png leads when it starts at the book
        // folder. Its width of 600 is what the kids' page test reads back.
        solidImage(folder.filePath(QStringLiteral("images")), QStringLiteral("art"), Qt::darkCyan, QSize(600, 400));
        page = new TestPage(folder.filePath(QStringLiteral("page.html")), book.get());
        tab = std::make_unique<PreviewTab>(&tabPage);
    }

    QWebFrame* frame() const { return tab->webView()->page()->mainFrame(); }
    // What the page's scripts alerted.
    QStringList alerts() const
    {
        // In the order they were raised, and since the last clear() of the dialogs.
        QStringList texts;
        for (const ScriptedDialogs::Asked& asked : dialogs.asked())
            texts << asked.text;
        return texts;
    }
    bool show(Pellix::Page* shown)
    {
        // The call that starts the load is handed over rather than made beforehand, so that the
        // wait can be listening by the time the load ends.
        return WebTestHarness::waitForLoad(
            tab->webView()->page(), [&] { tab->loadPage(shown); }, timeoutMs);
    }

    // The order of the members matters. They are destroyed from the last to the first, so the tab
    // goes before its book and the widget it was built on, and the folder goes last. The dialogs
    // exist before the constructor's body runs, and so before the tab can show a page.
    QTemporaryDir folder;
    QWidget tabPage;
    std::unique_ptr<FakeBook> book;
    TestPage* page = nullptr;
    std::unique_ptr<PreviewTab> tab;
    ScriptedDialogs dialogs;
};

// A manga book with pictures on its pages, for the device page.
struct MangaPreview
{
    // The folder name can be chosen so that a test can put awkward characters into the pages' file
    // paths.
    MangaPreview(OrientationLock lock, WritingMode mode, int pages = 3, const QString& folderName = "manga")
    {
        new QVBoxLayout(&tabPage);
        tabPage.resize(1300, 1300);
        const QString bookFolder = folder.filePath(folderName);
        book = makeBook(BookSpec{BookType::Manga, lock, mode, LayoutType::SinglePage, pages}, bookFolder);
        // Picture numbers start at 1 and page indexes at 0: page(0) shows the number 1.
        for (int i = 0; i < pages; ++i)
            book->page(i)->setImage(quarteredImage(folder.filePath(QStringLiteral("art")), i + 1), QString(), QRect());
        tab = std::make_unique<PreviewTab>(&tabPage);
    }

    QWebFrame* frame() const { return tab->webView()->page()->mainFrame(); }
    Pellix::Page* page(int index) const { return book->page(index); }
    bool show(Pellix::Page* shown, int framesLoaded)
    {
        // The view finishes loading before the frames in it hold their pages, so the frames are
        // waited for separately. A caller expects 1 for a single page and 2 for a pair. If the
        // view itself fails to load, the second wait is skipped.
        return WebTestHarness::waitForLoad(
                   tab->webView()->page(), [&] { tab->loadPage(shown); }, timeoutMs)
               && waitForDevicePages(frame(), framesLoaded);
    }
    QVariant evaluate(const QString& script) const { return frame()->evaluateJavaScript(script); }
    QString frameAttribute(int number, const QString& name) const
    {
        // The number names a frame of the device page, counted from 1, and not a page of the book.
        return evaluate(
                   QStringLiteral("document.getElementById('frameGrv318-%1').getAttribute('%2')").arg(number).arg(name))
            .toString();
    }

    QTemporaryDir folder;
    QWidget tabPage;
    // Made before the tab and destroyed after it, so the tab can ask for the landscape view
    // throughout its life.
    LandscapeHost host;
    std::unique_ptr<Pellix::FixedLayoutBook> book;
    std::unique_ptr<PreviewTab> tab;
};

// The statements a device page was given, recorded by stand-ins of its functions.
const QString recordingDevicePage = QStringLiteral(R"js(<html><head><script>
    var calls = [];
    function record(name) {
        return function () { calls.push(name + "(" + JSON.stringify(Array.prototype.slice.call(arguments)) + ")"); };
    }
    var setWritingMode = record("setWritingMode");
    var getPagePathDetails = record("getPagePathDetails");
    var loadPage = record("loadPage");
    var loadTwoPages = record("loadTwoPages");
    </script></head><body><iframe></iframe></body></html>)js");

QString fileUrl(Pellix::Page* page)
{
    // Encoded in the same form as the device page receives it, with a blank as %20 for instance;
    // otherwise statements() could not find the address in the recorded calls.
    return QString::fromLatin1(QUrl::fromLocalFile(page->filePath()).toEncoded());
}

} // namespace

class PreviewTabTest : public QObject
{
    Q_OBJECT

private slots:
    void aKidsPagePopsUpItsText()
    {
        Preview preview;
        preview.page->html = kidsPage;
        QVERIFY(preview.show(preview.page));
        // The display values checked below depend on these sheets, so reading them any earlier
        // could give the unstyled state.
        QVERIFY(waitForPreviewStyles(preview.frame()));
        QWebFrame* frame = preview.frame();
        // Relative links lead into the book folder.
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("document.getElementById('art').naturalWidth")).toInt(), 600);
        // The pop-up is empty and hidden at first. A double click on the anchor has to hide the
        // anchor, show the pop-up named by its targetId and fill it with the text of its sourceId.
        QCOMPARE(display(frame, QStringLiteral("popup1")), QStringLiteral("none"));

        frame->evaluateJavaScript(dblclick(QStringLiteral("anchor1")));
        QCOMPARE(display(frame, QStringLiteral("anchor1")), QStringLiteral("none"));
        QCOMPARE(display(frame, QStringLiteral("popup1")), QStringLiteral("block"));
        QCOMPARE(frame->findFirstElement(QStringLiteral("#popup1")).toPlainText(), QStringLiteral("Once upon a time"));
        // Only makes the picture smaller; nothing after it depends on the size.
        preview.tabPage.resize(700, 500);
        Artefacts::save(&preview.tabPage);

        // The second double click goes to the pop-up, as the anchor is hidden by now, and restores
        // the first state.
        frame->evaluateJavaScript(dblclick(QStringLiteral("popup1")));
        QCOMPARE(display(frame, QStringLiteral("popup1")), QStringLiteral("none"));
        QCOMPARE(display(frame, QStringLiteral("anchor1")), QStringLiteral("block"));
        QVERIFY2(preview.alerts().isEmpty(), qPrintable(preview.alerts().join('\n')));
        // The reader cannot select text: the style on the root element switches it off.
        QCOMPARE(frame
                     ->evaluateJavaScript(QStringLiteral("window.getComputedStyle(document.documentElement)"
                                                         ".webkitUserSelect"))
                     .toString(),
                 QStringLiteral("none"));
    }

    void aComicPageShowsItsPanelView()
    {
        Preview preview(BookType::Comic);
        preview.page->html = comicPage;
        QVERIFY(preview.show(preview.page));
        QVERIFY(waitForPreviewStyles(preview.frame()));
        QWebFrame* frame = preview.frame();
        const QString target = QStringLiteral("panel1-magTargetParent");
        QCOMPARE(display(frame, target), QStringLiteral("none"));

        // Sent to the panel's div and not to the anchor inside it, so the panel itself has to
        // react.
        frame->evaluateJavaScript(dblclick(QStringLiteral("panel1")));
        // Class and computed style are both checked: the class shows how the view was opened, the
        // style that the class takes effect.
        QVERIFY(frame->findFirstElement(QLatin1Char('#') + target).classes().contains(QStringLiteral("displayblock")));
        QCOMPARE(display(frame, target), QStringLiteral("block"));
        preview.tabPage.resize(700, 500);
        Artefacts::save(&preview.tabPage);

        frame->evaluateJavaScript(dblclick(target));
        QVERIFY(!frame->findFirstElement(QLatin1Char('#') + target).classes().contains(QStringLiteral("displayblock")));
        QCOMPARE(display(frame, target), QStringLiteral("none"));
        QVERIFY(preview.alerts().isEmpty());
    }

    void theAnchorReadersAlertOnOtherElements_data()
    {
        QTest::addColumn<QString>("call");
        QTest::addColumn<QStringList>("alerts");

        QTest::newRow("container of a paragraph")
            << "getActiveAreaContainer(document.getElementById('plain'))"
            << QStringList{"getActiveAreaContainer() - unexpected element, element (id=\"plain\") did not have class "
                           "app-crvx-magnify specified"};
        QTest::newRow("data of a paragraph")
            << "getActiveAreaData(document.getElementById('plain'))"
            << QStringList{"getActiveAreaData() - unexpected element, element (id=\"plain\") did not have class "
                           "app-crvx-magnify specified"};
        // An empty jQuery set and null are accepted in silence; an alert is expected only for an
        // element that exists but lacks the class.
        QTest::newRow("container of nothing") << "getActiveAreaContainer($('#none'))" << QStringList();
        QTest::newRow("data of nothing") << "getActiveAreaData(null)" << QStringList();
    }

    void theAnchorReadersAlertOnOtherElements()
    {
        QFETCH(QString, call);
        QFETCH(QStringList, alerts);
        Preview preview;
        preview.page->html = kidsPage;
        QVERIFY(preview.show(preview.page));
        // Drops anything raised while loading, so that the list holds just what the call below
        // causes.
        preview.dialogs.clear();
        // The comparison is made in the script, because an undefined result would reach C++ as an
        // invalid value, just like the result of a script that failed.
        QVERIFY(preview.frame()->evaluateJavaScript(QStringLiteral("(%1) === undefined").arg(call)).toBool());
        QCOMPARE(preview.alerts(), alerts);
    }

    void theAnchorDataIsReadFromTheDom()
    {
        Preview preview;
        preview.page->html = kidsPage;
        QVERIFY(preview.show(preview.page));
        // The attribute holds JSON text. Getting a map with targetId back shows that it was parsed
        // and not returned as a string.
        const QVariantMap data = preview.frame()
                                     ->evaluateJavaScript(
                                         QStringLiteral("getActiveAreaData(document.getElementById('anchor1'))"))
                                     .toMap();
        QCOMPARE(data.value(QStringLiteral("targetId")).toString(), QStringLiteral("popup1"));
        // The container is the div around the anchor, returned as a jQuery object, hence attr().
        QCOMPARE(preview.frame()
                     ->evaluateJavaScript(
                         QStringLiteral("getActiveAreaContainer(document.getElementById('anchor1')).attr('id')"))
                     .toString(),
                 QStringLiteral("block"));
    }

    // The preview runs none of a page's own scripts, and the page reaches
    // nothing on the network.
    void anImportedPageRunsNoScriptAndNoNetwork()
    {
        // Has to run before the markup is built, since the picture's address comes from it.
        LocalHttpServer server;
        QVERIFY(server.start());
        Preview preview;
        preview.page->html = QStringLiteral("<html><head><title>before</title><script>window.onload = function () {"
                                            " document.title = typeof bridge + '/' + typeof panelManagerBridge + '/' +"
                                            " typeof metricsBridge; };</script></head><body><div class=\"fs\">"
                                            "<img src=\"%1\"/></div></body></html>")
                                 .arg(server.url(QStringLiteral("/remote.png")).toString());
        QVERIFY(preview.show(preview.page));
        // If the page's script ran, its onload handler would replace the title with the types of
        // three bridge objects.
        QCOMPARE(preview.frame()->title(), QStringLiteral("before"));
        // Counted after the load has finished, by which time a picture that was allowed would have
        // been requested.
        QCOMPARE(server.requestCount(), 0);
    }

    void theUnsavedMarkupIsShownAndCounted()
    {
        Preview preview;
        preview.page->html = kidsPage;
        QVERIFY(preview.show(preview.page));
        // Changes the page in memory only. The text becomes "Long ago a time", which cannot come
        // from the first load.
        preview.page->html = QString(kidsPage).replace(QStringLiteral("Once upon"), QStringLiteral("Long ago"));
        // Starts after the first load, so the entry found below belongs to the second.
        LogCapture capture;
        QVERIFY(preview.show(preview.page));
        QCOMPARE(preview.frame()->findFirstElement(QStringLiteral("#text1")).toPlainText(),
                 QStringLiteral("Long ago a time"));
        QVERIFY(capture.contains(QStringLiteral("INFO"), QStringLiteral("preview-html")));
        // Showing a page is no edit, and this tab brings no toolbars or docks.
        QVERIFY(!preview.tab->isDirty());
        QVERIFY(preview.tab->plugInWidgets().isEmpty());
    }

    void clearShowsAnEmptyPage()
    {
        Preview preview;
        preview.page->html = kidsPage;
        QVERIFY(preview.show(preview.page));
        // Clearing loads an empty page instead of merely hiding the old one, so it is waited for
        // like any other load.
        QVERIFY(WebTestHarness::waitForLoad(
            preview.tab->webView()->page(), [&] { preview.tab->clear(); }, timeoutMs));
        QVERIFY(preview.frame()->findFirstElement(QStringLiteral("body")).toPlainText().isEmpty());
        QVERIFY(preview.frame()->findFirstElement(QStringLiteral("#art")).isNull());
        // Nothing is shown, so the panel commands have nothing to walk.
        QVERIFY(QMetaObject::invokeMethod(preview.tab.get(), "nextPaneView"));
        // A null page is allowed: it also ends in a finished load, and the picture stays away.
        QVERIFY(WebTestHarness::waitForLoad(
            preview.tab->webView()->page(), [&] { preview.tab->loadPage(nullptr); }, timeoutMs));
        QVERIFY(preview.frame()->findFirstElement(QStringLiteral("#art")).isNull());
    }

    void theDeviceTemplateTakesTheDeviceSize_data()
    {
        QTest::addColumn<int>("landscape");
        QTest::addColumn<QString>("size");

        // The line break and the four blanks are part of the text searched for, so reformatting
        // the template's style breaks these rows.
        QTest::newRow("portrait") << 0 << "width: 758px;\n    height: 1024px;";
        QTest::newRow("landscape view") << 1 << "width: 1024px;\n    height: 758px;";
    }

    void theDeviceTemplateTakesTheDeviceSize()
    {
        QFETCH(int, landscape);
        QFETCH(QString, size);
        // The host has to be registered before the template is loaded, as its landscape value
        // decides which side is the longer one.
        LandscapeHost host;
        host.landscape = landscape;
        const QString page = PreviewTab::loadDeviceTemplate(QStringLiteral(":/html/html/manga-preview.html"));
        QVERIFY2(page.contains(size), qPrintable(page));
        QVERIFY(page.contains(QStringLiteral("-webkit-border-image: url('qrc:/html/html/page-border.png') 8 8 8 8;")));
        // No double per cent sign may remain once the values are filled in.
        QVERIFY(!page.contains(QStringLiteral("%%")));
    }

    void statements_data()
    {
        QTest::addColumn<int>("writingMode");
        QTest::addColumn<int>("lock");
        QTest::addColumn<int>("landscape");
        // Pair marks of pages 0 and 1 and of pages 1 and 2: "" none, "s" spread, "f" facing.
        QTest::addColumn<QString>("pairs");
        // Index of the page that is asked for, from 0 to 2; in a pair it may be either partner.
        QTest::addColumn<int>("shown");
        // What the device page is told, with P0..P2 the pages' file URLs.
        QTest::addColumn<QStringList>("calls");

        const int none = int(OrientationLock::None);
        const int portrait = int(OrientationLock::Portrait);
        const int landscapeLock = int(OrientationLock::Landscape);
        // After the frame numbers and sides come width, height, 1 for the left-to-right modes or 0
        // for the right-to-left ones, and the lock. In landscape view without a lock this is 1024,
        // 758, 1 and "none".
        QTest::newRow("second page of a spread in landscape view")
            << int(HorizontalLR) << none << 1 << "s," << 1
            << QStringList{"setWritingMode([\"horizontal-lr\"])", "getPagePathDetails([\"P0\",\"P1\"])",
                           "loadTwoPages([1,2,\"page-spread-left\",\"page-spread-right\",1024,758,1,\"none\"])"};
        // The same statements as in the row above: a pair is given from its earlier page on,
        // whichever partner was asked for.
        QTest::newRow("first page of a spread in landscape view")
            << int(HorizontalLR) << none << 1 << "s," << 0
            << QStringList{"setWritingMode([\"horizontal-lr\"])", "getPagePathDetails([\"P0\",\"P1\"])",
                           "loadTwoPages([1,2,\"page-spread-left\",\"page-spread-right\",1024,758,1,\"none\"])"};
        QTest::newRow("facing pair with the next page")
            << int(HorizontalLR) << none << 1 << ",f" << 1
            << QStringList{"setWritingMode([\"horizontal-lr\"])", "getPagePathDetails([\"P1\",\"P2\"])",
                           "loadTwoPages([1,2,\"facing-page-left\",\"facing-page-right\",1024,758,1,\"none\"])"};
        // The earlier page of a right-to-left spread stands on the right.
        QTest::newRow("right-to-left spread")
            << int(HorizontalRL) << none << 1 << "s," << 1
            << QStringList{"setWritingMode([\"horizontal-rl\"])", "getPagePathDetails([\"P0\",\"P1\"])",
                           "loadTwoPages([1,2,\"page-spread-right\",\"page-spread-left\",1024,758,0,\"none\"])"};
        QTest::newRow("vertical right to left, facing")
            << int(VerticalRL) << none << 1 << ",f" << 2
            << QStringList{"setWritingMode([\"vertical-rl\"])", "getPagePathDetails([\"P1\",\"P2\"])",
                           "loadTwoPages([1,2,\"facing-page-right\",\"facing-page-left\",1024,758,0,\"none\"])"};
        // In portrait view the page stands alone. Its address fills both places, and it keeps the
        // side its pair mark gives it.
        QTest::newRow("spread in portrait view")
            << int(HorizontalLR) << none << 0 << "s," << 1
            << QStringList{"setWritingMode([\"horizontal-lr\"])", "getPagePathDetails([\"P1\",\"P1\"])",
                           "loadPage([1,\"page-spread-right\",758,1024,1,\"none\"])"};
        // The lock overrules the landscape view: the size is 758 by 1024 and the pair is not
        // shown.
        QTest::newRow("spread with a portrait lock")
            << int(HorizontalLR) << portrait << 1 << "s," << 1
            << QStringList{"setWritingMode([\"horizontal-lr\"])", "getPagePathDetails([\"P1\",\"P1\"])",
                           "loadPage([1,\"page-spread-right\",758,1024,1,\"portrait\"])"};
        // A landscape lock turns the size to 1024 by 758 even in portrait view, but the page still
        // stands alone. In these rows two pages appear only in landscape view without a lock.
        QTest::newRow("spread with a landscape lock")
            << int(VerticalLR) << landscapeLock << 0 << "s," << 1
            << QStringList{"setWritingMode([\"vertical-lr\"])", "getPagePathDetails([\"P1\",\"P1\"])",
                           "loadPage([1,\"page-spread-right\",1024,758,1,\"landscape\"])"};
        // Without a mark the side is an empty string, and the landscape view alone does not make a
        // pair.
        QTest::newRow("unpaired page in landscape view")
            << int(HorizontalLR) << none << 1 << "," << 1
            << QStringList{"setWritingMode([\"horizontal-lr\"])", "getPagePathDetails([\"P1\",\"P1\"])",
                           "loadPage([1,\"\",1024,758,1,\"none\"])"};
        // Page 2 has no page after it, so its partner has to be found before it.
        QTest::newRow("last page, paired backwards only")
            << int(HorizontalLR) << none << 1 << ",s" << 2
            << QStringList{"setWritingMode([\"horizontal-lr\"])", "getPagePathDetails([\"P1\",\"P2\"])",
                           "loadTwoPages([1,2,\"page-spread-left\",\"page-spread-right\",1024,758,1,\"none\"])"};
    }

    void statements()
    {
        QFETCH(int, writingMode);
        QFETCH(int, lock);
        QFETCH(int, landscape);
        QFETCH(QString, pairs);
        QFETCH(int, shown);
        QFETCH(QStringList, calls);
        QTemporaryDir folder;
        LandscapeHost host;
        // Set before the pages are placed, since the view is asked for at that moment.
        host.landscape = landscape;
        auto book = makeBook(
            BookSpec{BookType::Manga, OrientationLock(lock), WritingMode(writingMode), LayoutType::SinglePage, 3},
            folder.filePath(QStringLiteral("book")));
        // The comma separates the mark between pages 0 and 1 from the one between pages 1 and 2.
        // ",f" splits into an empty string and "f", so pages 1 and 2 become a facing pair. The
        // loop reads two parts, so a row needs its comma even when both are empty.
        const QStringList marks = pairs.split(QLatin1Char(','));
        for (int i = 0; i < 2; ++i) {
            if (!marks.at(i).isEmpty())
                Pellix::setPairFlags(book->page(i), book->page(i + 1), writingMode, marks.at(i) == QLatin1String("s"));
        }
        // The device page loads the saved files.
        for (int i = 0; i < 3; ++i)
            QFile::remove(book->page(i)->filePath());
        WebTestHarness web;
        QVERIFY(web.loadAndWait(recordingDevicePage));

        QVERIFY(PreviewTab::loadPagesIntoTemplate(book->page(shown), web.view()));
        QStringList recorded = web.evaluate(QStringLiteral("calls")).toStringList();
        for (int i = 0; i < 3; ++i)
            recorded.replaceInStrings(fileUrl(book->page(i)), QStringLiteral("P%1").arg(i));
        QCOMPARE(recorded, calls);
        // A file has to exist exactly when its mark is among the expected calls. For the spread in
        // portrait view only page 1 is written; pages 0 and 2 stay missing.
        for (int i = 0; i < 3; ++i)
            QCOMPARE(QFile::exists(book->page(i)->filePath()),
                     calls.join(QString()).contains(QStringLiteral("P%1").arg(i)));
    }

    void noPageNoStatements()
    {
        WebTestHarness web;
        QVERIFY(web.loadAndWait(recordingDevicePage));
        // The null page is refused with false before the device page is told anything.
        QVERIFY(!PreviewTab::loadPagesIntoTemplate(nullptr, web.view()));
        QVERIFY(web.evaluate(QStringLiteral("calls")).toStringList().isEmpty());
    }

    // Quotes, number signs and letters outside ASCII in the book's folder
    // reach the device page encoded, and its frames load the files.
    void theDevicePageShowsOnePage()
    {
        MangaPreview manga(OrientationLock::Portrait, HorizontalLR, 2, QStringLiteral("Tide \"Pool\" #1 & é"));
        QVERIFY(manga.show(manga.page(0), 1));
        QCOMPARE(manga.frameAttribute(1, QStringLiteral("data-frameStatus")), QStringLiteral("shown"));
        // A single page takes the first frame, and the second one stays hidden.
        QCOMPARE(manga.frameAttribute(2, QStringLiteral("data-frameStatus")), QStringLiteral("hidden"));
        // The device page reaches into the page file in its frame.
        QCOMPARE(manga
                     .evaluate(QStringLiteral("document.getElementById('frameGrv318-1').contentDocument"
                                              ".getElementsByTagName('img')[0].naturalWidth"))
                     .toInt(),
                 800);
        QVERIFY(manga.frameAttribute(1, QStringLiteral("data-fitZoom")).toDouble() > 0.5);
        QVERIFY(
            !manga.evaluate(QStringLiteral("document.getElementsByTagName('iframe')[0].src")).toString().contains('"'));
        // The device's 758 by 1024 plus 80 pixels on each side.
        manga.tabPage.resize(758 + 160, 1024 + 160);
        Artefacts::save(manga.tab->webView());
    }

    // A page file loading into its frame finishes a load of the view too;
    // the pages are not placed (and saved) again for it.
    void aFrameLoadDoesNotPlaceThePagesAgain()
    {
        MangaPreview manga(OrientationLock::Portrait, HorizontalLR, 1);
        QVERIFY(manga.show(manga.page(0), 1));
        // The device page's own function is wrapped and still called, so placing would work as
        // usual but be counted.
        manga.evaluate(
            QStringLiteral("var placed = 0; var placePage = loadPage;"
                           "loadPage = function () { ++placed; return placePage.apply(this, arguments); };"));
        // Listens before the frame is reloaded, so that the finish cannot be missed.
        QSignalSpy loads(manga.tab->webView(), &QWebView::loadFinished);
        // Setting the address to itself makes the frame load its page again.
        manga.evaluate(QStringLiteral("var f = document.getElementById('frameGrv318-1'); f.src = f.src;"));
        QVERIFY(loads.wait(timeoutMs));
        QCOMPARE(manga.evaluate(QStringLiteral("placed")).toInt(), 0);
    }

    void theDevicePageShowsASpread()
    {
        MangaPreview manga(OrientationLock::None, HorizontalRL);
        // The marks are set for the same right-to-left mode the book has, as the sides are derived
        // from it.
        Pellix::setPairFlags(manga.page(0), manga.page(1), HorizontalRL, true);
        manga.host.landscape = 1;
        // Asks for the second page of the pair; both frames have to load, hence 2.
        QVERIFY(manga.show(manga.page(1), 2));
        for (int number : {1, 2})
            QCOMPARE(manga.frameAttribute(number, QStringLiteral("data-frameStatus")), QStringLiteral("shown"));
        // Right to left: page 1 (the book's first page) stands on the right.
        QCOMPARE(manga.frameAttribute(1, QStringLiteral("side")), QStringLiteral("right"));
        QCOMPARE(manga.frameAttribute(2, QStringLiteral("side")), QStringLiteral("left"));
        // The right half starts in the middle of the 1024 wide screen, at 512, and the screen
        // itself begins 80 pixels into the view: 592 in all.
        QCOMPARE(manga.evaluate(QStringLiteral("document.getElementById('frameGrv318-1').getBoundingClientRect().left"))
                     .toInt(),
                 512 + 80);
        manga.tabPage.resize(1024 + 160, 758 + 160);
        Artefacts::save(manga.tab->webView());
    }

    void thePanelCommandsFollowTheReadingDirection_data()
    {
        QTest::addColumn<int>("writingMode");
        QTest::addColumn<QString>("slot");
        QTest::addColumn<QString>("quarter");

        // The quarters are named by vertical and horizontal side, "tl" being top left. Each row
        // sends one command to a page with no quarter chosen yet, so the forward command lands on
        // the first quarter in reading order and the backward one on the last.
        QTest::newRow("left to right, next") << int(HorizontalLR) << "nextPaneView"
                                             << "tl";
        QTest::newRow("left to right, previous") << int(HorizontalLR) << "previousPaneView"
                                                 << "br";
        // The main window swaps the two actions' tips for these books.
        QTest::newRow("right to left, next") << int(HorizontalRL) << "nextPaneView"
                                             << "bl";
        // Read from right to left, the first quarter is the top right one. The slot called
        // previous lands there, and the one called next on the bottom left, the last quarter.
        QTest::newRow("right to left, previous") << int(HorizontalRL) << "previousPaneView"
                                                 << "tr";
    }

    void thePanelCommandsFollowTheReadingDirection()
    {
        QFETCH(int, writingMode);
        QFETCH(QString, slot);
        QFETCH(QString, quarter);
        MangaPreview manga(OrientationLock::Portrait, WritingMode(writingMode), 1);
        QVERIFY(manga.show(manga.page(0), 1));
        // Called by name, because the slot comes from the row; the result is false if the tab has
        // no such slot.
        QVERIFY(QMetaObject::invokeMethod(manga.tab.get(), slot.toLatin1().constData()));
        // A variable of the device page that holds the quarter now shown.
        QCOMPARE(manga.evaluate(QStringLiteral("currentPanelString")).toString(), quarter);
        QCOMPARE(manga.frameAttribute(1, QStringLiteral("data-panelType")), QStringLiteral("manga"));
        // One picture is enough, so the other rows save none.
        if (writingMode == HorizontalLR && slot == QLatin1String("nextPaneView")) {
            manga.tabPage.resize(758 + 160, 1024 + 160);
            Artefacts::save(manga.tab->webView());
        }
    }
};

SL_TEST_MAIN(PreviewTabTest)
#include "tst_previewtab.moc"
