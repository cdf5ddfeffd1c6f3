/*
 * Drives a DesignView through the life of a page: loading it into a frame inside an outer page,
 * becoming ready once the page's script reports, writing edits back and reloading. Most cases
 * build a PageFixture, give its page to a TestDesignView and wait for pageLoaded before they touch
 * the frame, because a save before that point is refused. The view counts its saves and loads, so
 * a case can show that a call did nothing. The reload flag and the registered DesignViewHost are
 * shared by all views in the process, so a case must leave both as it found them.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "CSSEditingDialog.h"
#include "DesignViewHost.h"
#include "FakeBookFixture.h"
#include "LogCapture.h"
#include "TestDesignView.h"
#include "TestFiles.h"
#include "VLLogger.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebElement>

#include <stdexcept>

namespace {

// An upper bound, not a delay: a wait ends as soon as its signal arrives, so the generous value
// costs time only when a load fails.
const int loadLimitMs = 30000;

// A book folder with one page whose document reports itself loaded.
struct PageFixture
{
    explicit PageFixture(const QString& folderName = QStringLiteral("book"),
                         const QString& body = QStringLiteral("<p id=\"text\">Once upon a time</p>"),
                         const QString& head = QString())
        : folder(dir.path() + QLatin1Char('/') + folderName)
    {
        QDir().mkpath(folder + QStringLiteral("/html"));
        book.reset(new FakeBook(folder));
        page.reset(new TestPage(folder + QStringLiteral("/html/Page-1.html"), book.get()));
        page->html = readyReportingPage(body, head);
        // The file on disk differs from page->html: its body has the id "file". A case can
        // therefore tell whether a frame shows the file itself or the html that the view put into
        // it.
        TestFiles::writeFile(page->filePath(), "<html><body id=\"file\">the file</body></html>");
    }

    // The order of these members matters. The constructor builds folder from dir.path(), so dir
    // has to be initialised first. Destruction runs in reverse, so the page goes before the book
    // it was given, and the directory is removed last.
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<FakeBook> book;
    std::unique_ptr<TestPage> page;
};

bool waitUntilReady(DesignView& view, const std::function<void()>& start)
{
    return WebTestHarness::waitForSignal(&view, SIGNAL(pageLoaded()), start, loadLimitMs);
}

// Searches the application's top-level widgets, as the cases hold no pointer to the dialog. Hidden
// dialogs are skipped: one that was closed with WA_DeleteOnClose lives on until the event loop
// deletes it, and must not count as open. Returns null when there is none.
CSSEditingDialog* openCssDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<CSSEditingDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Answers 1 where the default host answers 0, so a case can tell which of the two is registered.
class FakeHost : public DesignViewHost
{
public:
    int landscapeView() const override { return 1; }
};

} // namespace

class DesignViewTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        VLLogger::ensureInitialized();
        // Two cases take a DEBUG line as proof that a save was refused, so the root logger has to
        // let that level through.
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
    }

    void aReloadLeavesTheViewNotReadyUntilItsScriptReports()
    {
        PageFixture fixture;
        TestDesignView view;
        QSignalSpy loaded(&view, &DesignView::pageLoaded);
        view.setPageAndReload(fixture.page.get());
        QCOMPARE(view.getPage(), fixture.page.get());
        // The load goes on in the event loop, so right after the call the view is still waiting
        // for the page's script.
        QVERIFY(!view.isViewReady());
        QVERIFY(loaded.wait(loadLimitMs));
        QVERIFY(view.isViewReady());
        QCOMPARE(loaded.size(), 1);

        // A new load must take back the readiness that the first one earned; otherwise a save
        // could run against a document that is being replaced.
        view.reload();
        QVERIFY(!view.isViewReady());
        QVERIFY(loaded.wait(loadLimitMs));
        QVERIFY(view.isViewReady());
        QCOMPARE(view.loads, 2);
        QVERIFY2(view.recordingPage->consoleMessages().isEmpty(),
                 qPrintable(view.recordingPage->consoleMessages().join('\n')));
    }

    void aSaveBeforeReadyWritesNothing()
    {
        PageFixture fixture("book", "<p id=\"text\" style=\"font-size: 60px\">Once upon a time</p>");
        const QString original = fixture.page->html;
        TestDesignView view;
        LogCapture log;
        view.setPageAndReload(fixture.page.get());
        view.save();
        QCOMPARE(view.saves, 0);
        QCOMPARE(fixture.page->html, original);
        QVERIFY(log.contains("DEBUG", "Not saving as view is still not ready for use"));

        // Loading still: save and refresh writes nothing and reloads.
        view.saveAndRefresh();
        QCOMPARE(view.saves, 0);
        // One load came from setPageAndReload() and the second from saveAndRefresh(), whose
        // refresh goes ahead although its save was refused.
        QCOMPARE(view.loads, 2);

        // The load is already under way from saveAndRefresh(), so there is nothing to start here.
        QVERIFY(waitUntilReady(view, [] {}));
        DesignView::designFrame(view.view)->evaluateJavaScript("$('#text').text('Edited');");
        view.save();
        QCOMPARE(view.saves, 1);
        // The match runs from the style value into the text. It shows that the edit arrived and
        // also that the attribute kept its spelling, with no semicolon added after 60px.
        QVERIFY2(fixture.page->html.contains("60px\">Edited</p>"), qPrintable(fixture.page->html));

        // The whole page in its frame.
        view.resize(420, 620);
        // The page is 1200 by 1920 pixels, so at 0.3 it takes 360 by 576 and fits into the 420 by
        // 620 view.
        view.view->setZoomFactor(0.3);
        QVERIFY(!Artefacts::save(&view).isEmpty());
    }

    // Only an edit reaches the page: saved as it was shown, the page would
    // come back spelt by the view. Save and refresh still shows it again.
    void aSaveWithoutAnEditWritesNothing()
    {
        PageFixture fixture("book", "<p id=\"text\">Once upon a time</p>");
        const QString original = fixture.page->html;
        TestDesignView view;
        QVERIFY(waitUntilReady(view, [&] { view.setPageAndReload(fixture.page.get()); }));
        view.save();
        QCOMPARE(view.saves, 0);
        // With nothing edited the save is skipped but the refresh still happens: saves stays 0
        // while loads goes from 1 to 2.
        QVERIFY(waitUntilReady(view, [&] { view.saveAndRefresh(); }));
        QCOMPARE(view.saves, 0);
        QCOMPARE(view.loads, 2);
        QCOMPARE(fixture.page->html, original);

        DesignView::designFrame(view.view)->evaluateJavaScript("$('#text').text('Edited');");
        view.save();
        QCOMPARE(view.saves, 1);
        // The first save used up the edit, so a second one straight after it finds nothing new and
        // the count stays at 1.
        view.save();
        QCOMPARE(view.saves, 1);
    }

    void closingThePageLeavesNothingToSave()
    {
        PageFixture fixture;
        TestDesignView view;
        QVERIFY(waitUntilReady(view, [&] { view.setPageAndReload(fixture.page.get()); }));
        view.setPageAndReload(nullptr);
        QCOMPARE(view.getPage(), nullptr);
        // A closed page makes the view not ready, so the save below leaves by the same early exit
        // as a save during a load and logs the same line.
        QVERIFY(!view.isViewReady());
        LogCapture log;
        view.save();
        QCOMPARE(view.saves, 0);
        QVERIFY(log.contains("DEBUG", "Not saving as view is still not ready for use"));
    }

    void aReloadDuringAReloadIsDropped()
    {
        PageFixture fixture;
        TestDesignView first;
        TestDesignView second;
        first.setPage(fixture.page.get());
        // This callback runs inside the load, so its calls arrive while first.reload() is still on
        // the stack. The flag is static and therefore covers both views: the nested reload of the
        // first is dropped, and so are both requests to the second. They are not queued either,
        // which is why second.loads is still 0 afterwards.
        first.onLoad = [&] {
            QVERIFY(DesignView::isReloadInProgress());
            first.reload();
            second.reload();
            second.saveAndRefresh();
        };
        first.reload();
        QCOMPARE(first.loads, 1);
        QCOMPARE(second.loads, 0);
        QVERIFY(!DesignView::isReloadInProgress());

        // A load that ends in an exception still ends the reload.
        first.onLoad = [] { throw std::runtime_error("broken page"); };
        QVERIFY_EXCEPTION_THROWN(first.reload(), std::runtime_error);
        QVERIFY(!DesignView::isReloadInProgress());
        first.onLoad = nullptr;
        // Shows the effect of the cleared flag: had the exception left it set, this reload would
        // be dropped and the count would stay at 0.
        second.reload();
        QCOMPARE(second.loads, 1);
    }

    // An engine that runs late parses the outer page in slices and returns
    // before its frame exists; a script the outer page waits for holds the
    // parser here alike. The page goes into the frame once the outer page
    // has loaded, and a page closed meanwhile never does.
    void aPageWaitsForItsOuterPageToLoad()
    {
        PageFixture fixture;
        TestDesignView view;
        view.outerPage = [](const QString& html) {
            QString held = html;
            // A script with a src stops the parser until it has been fetched. Placed in the head,
            // it keeps the body and its iframe from existing when setPageAndReload() returns,
            // which the childFrames() checks below rely on.
            return held.replace(QStringLiteral("</head>"),
                                QStringLiteral("<script type=\"text/javascript\" "
                                               "src=\"qrc:/js/js/custom-values.js\"></script></head>"));
        };
        QWebFrame* outer = view.view->page()->mainFrame();
        QSignalSpy loaded(&view, &DesignView::pageLoaded);
        LogCapture log;
        view.setPageAndReload(fixture.page.get());
        QVERIFY(outer->childFrames().isEmpty());
        QVERIFY(loaded.wait(loadLimitMs));
        QWebFrame* frame = DesignView::designFrame(view.view);
        // designFrame() falls back to the main frame when there is no child frame, so a different
        // frame proves that the iframe exists by now.
        QVERIFY(frame != outer);
        QCOMPARE(frame->findFirstElement("#text").toPlainText(), QString("Once upon a time"));
        QVERIFY(view.isViewReady());
        QVERIFY(!log.contains("ERROR", "The outer page has no frame for the page"));

        QSignalSpy outerLoaded(outer, &QWebFrame::loadFinished);
        view.setPageAndReload(fixture.page.get());
        QVERIFY(outer->childFrames().isEmpty());
        // Closes the page while its outer page is still held up, so the outer load finishes with
        // no page left to put into the frame.
        view.setPageAndReload(nullptr);
        QVERIFY(outerLoaded.wait(loadLimitMs));
        // Delivers whatever the finished load has queued, so that a page inserted late would show
        // up in the check that follows.
        QCoreApplication::sendPostedEvents();
        // The id "file" means that the frame still shows the file from disk and was not filled
        // with the html of the closed page.
        QCOMPARE(DesignView::designFrame(view.view)->findFirstElement("body").attribute("id"), QString("file"));
        QVERIFY(!view.isViewReady());
        QCOMPARE(loaded.size(), 1);
    }

    // Covers each kind of answer: the main frame for a document without frames, the first child
    // when there are several, and null for a null view.
    void designFrame()
    {
        WebTestHarness harness;
        QVERIFY(harness.loadAndWait("<html><body><p>no frames</p></body></html>"));
        QCOMPARE(DesignView::designFrame(harness.view()), harness.frame());
        QVERIFY(harness.loadAndWait("<html><body><iframe id=\"one\" srcdoc=\"1\"></iframe>"
                                    "<iframe id=\"two\"></iframe></body></html>"));
        QCOMPARE(harness.frame()->childFrames().size(), 2);
        QCOMPARE(DesignView::designFrame(harness.view()), harness.frame()->childFrames().first());
        QCOMPARE(DesignView::designFrame(nullptr), nullptr);
    }

    void theOuterPageForAPage()
    {
        PageFixture fixture;
        TestDesignView view;
        // Before a page is set the answer is the literal text NULL, not an empty string.
        QCOMPARE(view.getEmbedFrameHtml(QUrl::fromLocalFile(fixture.page->filePath())), QString("NULL"));
        view.setPage(fixture.page.get());
        const QString html = view.getEmbedFrameHtml(QUrl::fromLocalFile(fixture.page->filePath()));
        QVERIFY(!html.contains("%%zt4-"));
        QVERIFY(html.contains("-webkit-border-image: url('qrc:/html/html/page-border.png') 8 8 8 8;"));
        QVERIFY(html.contains("width: 1200px;") && html.contains("height: 1920px;"));
        QVERIFY(html.contains("width=\"1200\" height=\"1920\""));
        QVERIFY(html.contains("margin-top:0; margin-left:0"));

        WebTestHarness harness;
        harness.view()->resize(600, 400);
        QVERIFY(harness.loadAndWait(html, QUrl::fromLocalFile(fixture.page->filePath())));
        // Scrolled to the middle of the page.
        const QVariantList scroll =
            harness.evaluate("[window.pageYOffset, (document.documentElement.scrollHeight - window.innerHeight) / 2]")
                .toList();
        // If the page fitted the window, both values would be 0 and equal without any scrolling,
        // so there must be a distance to scroll first. A 1920 pixel page in a 400 pixel view gives
        // about (1920 - 400) / 2 = 760.
        QVERIFY(scroll.value(1).toDouble() > 0);
        QCOMPARE(scroll.value(0).toInt(), scroll.value(1).toInt());
        const QWebElement body = harness.frame()->findFirstElement("body");
        QCOMPARE(body.styleProperty("width", QWebElement::ComputedStyle), QString("1200px"));
        QCOMPARE(body.styleProperty("height", QWebElement::ComputedStyle), QString("1920px"));
        QCOMPARE(body.styleProperty("border-top-width", QWebElement::ComputedStyle), QString("8px"));
        QCOMPARE(harness.evaluate("designFrame === document.getElementById('designFrame')").toBool(), true);
        QCOMPARE(DesignView::designFrame(harness.view())->findFirstElement("body").attribute("id"), QString("file"));
    }

    // Each name holds something with a meaning in an HTML attribute or a URL: a quote ends the
    // attribute, an ampersand starts an entity, a hash starts the fragment and a percent sign
    // starts an escape. The last row needs an encoding beyond ASCII.
    void theFramePathSurvivesAnyFolderName_data()
    {
        QTest::addColumn<QString>("folderName");
        QTest::newRow("quote") << "say \"hi\"";
        QTest::newRow("ampersand") << "tom & jerry";
        QTest::newRow("hash") << "book #2";
        QTest::newRow("percent and spaces") << "100% done";
        QTest::newRow("non-ASCII") << QString::fromUtf8("bücher");
    }
    void theFramePathSurvivesAnyFolderName()
    {
        QFETCH(QString, folderName);
        PageFixture fixture(folderName);
        TestDesignView view;
        view.setPage(fixture.page.get());
        const QUrl pageUrl = QUrl::fromLocalFile(fixture.page->filePath());
        WebTestHarness harness;
        QVERIFY(harness.loadAndWait(view.getEmbedFrameHtml(pageUrl), pageUrl));
        QWebFrame* frame = DesignView::designFrame(harness.view());
        // Comparing the decoded path catches a part that was cut off, such as everything after the
        // hash, as well as a double escape, such as 100% coming back as 100%25.
        QCOMPARE(frame->baseUrl().toLocalFile(), fixture.page->filePath());
        QCOMPARE(frame->findFirstElement("body").attribute("id"), QString("file"));
        QCOMPARE(harness.frame()->findAllElements("iframe").count(), 1);
    }

    void noCssDialogWithoutAPage()
    {
        TestDesignView view;
        LogCapture log;
        view.showCSSEditingDialog();
        QCOMPARE(openCssDialog(), nullptr);
        // The missing log line shows that the call stopped early, rather than opening a dialog
        // that was gone again by the time of the search.
        QVERIFY(!log.contains("INFO", "Opening CSS editing dialog..."));
    }

    void theCssDialogSavesAndReloadsWhenAccepted()
    {
        PageFixture fixture("book", "<p>text</p>",
                            "<link rel=\"stylesheet\" type=\"text/css\" href=\"../css/book.css\"/>"
                            "<link rel=\"stylesheet\" type=\"text/css\" href=\"../css/book.css\"/>");
        fixture.page->setPageLevelCss("p { color: red; }");
        TestDesignView view;
        QVERIFY(waitUntilReady(view, [&] { view.setPageAndReload(fixture.page.get()); }));
        QSignalSpy cssModified(&view, &DesignView::pageSpecificCSSModified);
        LogCapture log;

        // The dialog opens on a saved and reloaded page: the edit made in
        // the view reaches the page first.
        DesignView::designFrame(view.view)->evaluateJavaScript("document.querySelector('p').textContent = 'edited';");
        QVERIFY(waitUntilReady(view, [&] { view.showCSSEditingDialog(); }));
        QVERIFY(log.contains("INFO", "Opening CSS editing dialog..."));
        QCOMPARE(view.saves, 1);
        QVERIFY(fixture.page->html.contains("<p>edited</p>"));
        QCOMPARE(view.loads, 2);
        CSSEditingDialog* dialog = openCssDialog();
        QVERIFY(dialog);
        QVERIFY(dialog->isModal());
        QVERIFY(dialog->testAttribute(Qt::WA_DeleteOnClose));
        auto* files = dialog->findChild<QComboBox*>("cbCSSFiles");
        QCOMPARE(files->count(), 2);
        QCOMPARE(files->itemText(1), QString("../css/book.css"));

        // The spy is made while the dialog still exists. From the click on, the dialog may be
        // deleted at any time, so the pointer is not used again after it.
        QSignalSpy destroyed(dialog, &QObject::destroyed);
        QTest::mouseClick(dialog->findChild<QPushButton*>("pbSaveAll"), Qt::LeftButton);
        QCOMPARE(cssModified.size(), 1);
        QCOMPARE(cssModified.first().first().toString(), QString("p { color: red; }"));
        // This view hands the CSS to no page script: nothing more to save.
        QCOMPARE(view.saves, 1);
        // Load 1 came from setPageAndReload(), load 2 from opening the dialog and load 3 from
        // accepting it.
        QCOMPARE(view.loads, 3);
        QCOMPARE(openCssDialog(), nullptr);
        // The deletion may already have happened during the click. A bare wait() would then time
        // out, as it only sees signals that arrive after it starts.
        QVERIFY(!destroyed.isEmpty() || destroyed.wait(10000));
    }

    void aCancelledCssDialogChangesNothing()
    {
        PageFixture fixture;
        TestDesignView view;
        QVERIFY(waitUntilReady(view, [&] { view.setPageAndReload(fixture.page.get()); }));
        QVERIFY(waitUntilReady(view, [&] { view.showCSSEditingDialog(); }));
        CSSEditingDialog* dialog = openCssDialog();
        QVERIFY(dialog);
        QSignalSpy cssModified(&view, &DesignView::pageSpecificCSSModified);
        // The counts are taken once the dialog is open, because opening it reloads the page by
        // itself.
        const int saves = view.saves;
        const int loads = view.loads;
        QTest::mouseClick(dialog->findChild<QPushButton*>("pbCancel"), Qt::LeftButton);
        QCOMPARE(openCssDialog(), nullptr);
        QCOMPARE(cssModified.size(), 0);
        QCOMPARE(view.saves, saves);
        QCOMPARE(view.loads, loads);
        // The value 2 is neither QDialog::Rejected (0) nor QDialog::Accepted (1). Such a result
        // must not reload the page either.
        view.cssEditingDialogClosed(2);
        QCOMPARE(view.loads, loads);
    }

    void withoutAHostThereIsNoBookAndNothingIsDone()
    {
        // With no host registered, instance() still returns an object, whose answers are null, 0,
        // false or empty and whose setters change nothing.
        DesignViewHost* host = DesignViewHost::instance();
        QVERIFY(host);
        QCOMPARE(host->currentBook(), nullptr);
        QCOMPARE(host->landscapeView(), 0);
        host->setLandscapeView(true);
        host->detectPanesInAllPages();
        QCOMPARE(host->landscapeView(), 0);
        QCOMPARE(host->loadDeviceTemplate(":/html/html/dummy-template.html"), QString());
        QCOMPARE(host->loadPagesIntoTemplate(nullptr, nullptr), false);
        {
            // The inner scope ends the fake's life before the last check. FakeHost declares no
            // destructor, so it is the one of DesignViewHost that has to give the place back;
            // otherwise instance() would point at a dead object.
            FakeHost shell;
            DesignViewHost::setInstance(&shell);
            QCOMPARE(DesignViewHost::instance(), &shell);
            QCOMPARE(DesignViewHost::instance()->landscapeView(), 1);
        }
        // A host that goes unregisters itself.
        QCOMPARE(DesignViewHost::instance(), host);
    }
};

SL_TEST_MAIN(DesignViewTest)
#include "tst_designview.moc"
