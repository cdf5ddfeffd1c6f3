/*
 * Tests the panel view dialog at two levels. The page script is first run alone in a harness page,
 * both through its own case file and through simulated mouse dragging, and then the whole dialog
 * is run with a comic page loaded from a temporary book folder. In the dialog tests a page is
 * loaded first, then setRectAndExec receives CSS pixel strings, and the outcome is read from the
 * rectChanged signal, the log and the live DOM. Modal dialogs are answered by handlers that must
 * be registered before the call that opens them.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "FakeBookFixture.h"
#include "LogCapture.h"
#include "PageScriptHarness.h"
#include "PanelPages.h"
#include "ScriptedDialogs.h"
#include "TargetDefinitionDialog.h"
#include "TestFiles.h"
#include "VLQWebView.h"
#include "WebTestHarness.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebElement>
#include <QWebFrame>

namespace {

// Upper bound for one page load, 30 seconds in milliseconds.
const int loadLimitMs = 30000;

// Shared by the script cases and the drag test, so a change to its markup or sizes affects both.
PageFixture casesFixture()
{
    PageFixture page;
    page.scripts = QStringList{QStringLiteral(":/js/js/target-definition.js")};
    page.caseFiles = QStringList{QStringLiteral(SL_TEST_DATA_DIR "/target-definition-cases.js")};
    // The drag test's expected edges come from this 400 by 600 box, so the numbers must change
    // together. The relative position makes the box the reference for absolutely positioned
    // children.
    page.headHtml = QStringLiteral("<style>body { margin: 0; } div.fs { position: relative; width: 400px;"
                                   " height: 600px; background: #ddd; }</style>");
    page.bodyHtml = QStringLiteral("<div class=\"fs\"><img src=\"qrc:/icon/icons/zoom_icon.png\"/></div>");
    return page;
}

// A comic page of a book folder, with a script and event attributes of its own.
struct ComicPageFixture
{
    ComicPageFixture()
        : folder(dir.path() + QStringLiteral("/book"))
    {
        // Creates the book folder and its html subfolder in one call, before the page file is
        // written there.
        QDir().mkpath(folder + QStringLiteral("/html"));
        book.reset(new FakeBook(folder));
        page.reset(new TestPage(folder + QStringLiteral("/html/Page-1.html"), book.get()));
        // Both replacements match exact text: the helpers must keep producing id="p1" and a bare
        // body tag, or the handlers are not inserted and the checks for their removal prove
        // nothing. The mixed case of onMouseOver covers attribute names that are not written in
        // lower case.
        page->html = htmlPage(panelPageStyle()
                                  + QStringLiteral("<script type=\"text/javascript\">window.pageScriptRan = true;"
                                                   "</script>\n"),
                              panelPageBody().replace(QStringLiteral("id=\"p1\""),
                                                      QStringLiteral("id=\"p1\" onclick=\"window.clicked = 1\""
                                                                     " onMouseOver=\"window.over = 1\"")))
                         .replace(QStringLiteral("<body>"), QStringLiteral("<body onload=\"window.loaded = 1\">"));
        TestFiles::writeFile(page->filePath(), page->html.toUtf8());
    }

    // Declaration order matters. The folder path is built from dir, and destruction runs in
    // reverse, so the page goes before the book it points to and the temporary directory goes
    // last.
    QTemporaryDir dir;
    QString folder;
    std::unique_ptr<FakeBook> book;
    std::unique_ptr<TestPage> page;
};

// The load is handed over as a callable so that the waiting helper starts it itself. Returns false
// when the load does not succeed within the limit.
bool loadInto(TargetDefinitionDialog& dialog, Pellix::Page* page)
{
    return WebTestHarness::waitForLoad(
        dialog.webView()->page(), [&] { dialog.loadPage(page); }, loadLimitMs);
}

QVariant evaluate(TargetDefinitionDialog& dialog, const QString& script)
{
    return dialog.webView()->page()->mainFrame()->evaluateJavaScript(script);
}

// Counts through the page's own jQuery, so a page must be loaded first. Without it the script
// yields no number and toInt gives 0, the same as for no rectangles.
int rectangleCount(TargetDefinitionDialog& dialog)
{
    return evaluate(dialog, QStringLiteral("$('.data-app-crvx-vl-target-definition').length")).toInt();
}

} // namespace

// The panel view dialog and its page script.
class TargetDefinitionDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void scriptCases_data() { PageScriptHarness::addCaseRows(casesFixture()); }
    void scriptCases() { PageScriptHarness::runCaseRow(casesFixture()); }

    // Drags the rectangle 300 pixels right and down, far past the corner, and expects it to stop
    // at the edges with its size unchanged.
    void draggingStaysInsideThePage()
    {
        PageScriptHarness harness;
        QVERIFY2(harness.load(casesFixture()), qPrintable(harness.lastError()));
        QVERIFY(harness.show());
        QVERIFY(
            harness.evaluate(QStringLiteral("targetDefinition.setRect('250px', '420px', '100px', '100px')")).toBool());
        const QRect before = harness.elementRect(QStringLiteral(".data-app-crvx-vl-target-definition"));
        const QPoint grab = before.center();
        harness.mouseMove(grab);
        harness.mousePress(grab);
        // Ten moves of 30 pixels each, so the script sees a gradual drag rather than one jump.
        for (int step = 1; step <= 10; ++step)
            harness.mouseMove(grab + QPoint(30 * step, 30 * step));
        harness.mouseRelease(grab + QPoint(300, 300));

        const QVariantMap rect = harness.evaluate(QStringLiteral("targetDefinition.getRect()")).toMap();
        // Shows that the drag took effect at all. With a width of 100 and 4 pixels of border, x
        // should end at 296 and y at 496.
        QVERIFY2(rect.value("x").toInt() > 250, "the rectangle did not move");
        // Inside the container with its 2-pixel border: 400 x 600.
        QCOMPARE(rect.value("x").toInt() + rect.value("width").toInt() + 4, 400);
        QCOMPARE(rect.value("y").toInt() + rect.value("height").toInt() + 4, 600);
        QCOMPARE(rect.value("width").toInt(), 100);
    }

    void theDialog()
    {
        TargetDefinitionDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("TargetDefinitionDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Panel View"));
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        QCOMPARE(dialog.size(), QSize(600, 600));
        QCOMPARE(dialog.webView()->objectName(), QStringLiteral("webView"));
        QCOMPARE(dialog.webView()->contextMenuPolicy(), Qt::CustomContextMenu);
        // A different title is set first; otherwise the last check would pass even if the language
        // change did nothing.
        dialog.setWindowTitle(QStringLiteral("Storyloom"));
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&dialog, &change);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Edit Panel View"));
    }

    // The loaded page must lose its own script and event attributes while gaining the scripts and
    // style sheets the rectangle needs.
    void thePageRunsOnlyTheRectanglesScripts()
    {
        ComicPageFixture fixture;
        TargetDefinitionDialog dialog;
        QVERIFY(loadInto(dialog, fixture.page.get()));
        QWebFrame* frame = dialog.webView()->page()->mainFrame();
        // The base URL is the page's file, so relative references in the comic page resolve
        // against its folder.
        QCOMPARE(frame->baseUrl(), QUrl::fromLocalFile(fixture.page->filePath()));
        QCOMPARE(evaluate(dialog, QStringLiteral("typeof targetDefinition")).toString(), QStringLiteral("object"));
        QVERIFY(evaluate(dialog, QStringLiteral("window.pageScriptRan === undefined && window.loaded === undefined"))
                    .toBool());
        QStringList sources;
        for (const QWebElement& script : frame->findAllElements(QStringLiteral("script")))
            sources << script.attribute(QStringLiteral("src"));
        // The exact count also catches a surviving page script, which would be an extra element.
        // Order matters too: jQuery comes first because later scripts rely on it.
        QCOMPARE(sources.size(), 9);
        QCOMPARE(sources.last(), QStringLiteral("qrc:/js/js/target-definition.js"));
        QCOMPARE(sources.first(), QStringLiteral("qrc:/js/js/jquery.min.js"));
        QVERIFY(sources.contains(QStringLiteral("qrc:/js/js/jquery.json-2.3.js")));
        QWebElement panel = frame->findFirstElement(QStringLiteral("#p1"));
        // A null element reports no attributes, so without this check the following ones would
        // pass for a missing panel.
        QVERIFY(!panel.isNull());
        QVERIFY(!panel.hasAttribute(QStringLiteral("onclick")));
        QVERIFY(!panel.hasAttribute(QStringLiteral("onmouseover")));
        QVERIFY(!frame->findFirstElement(QStringLiteral("body")).hasAttribute(QStringLiteral("onload")));
        QVERIFY(!frame->findFirstElement(QStringLiteral("link#common-css")).isNull());
        QVERIFY(!frame->findFirstElement(QStringLiteral("link#jquery-css")).isNull());
    }

    void aRectangleTypedInPixelsComesBack()
    {
        ComicPageFixture fixture;
        TargetDefinitionDialog dialog;
        QVERIFY(loadInto(dialog, fixture.page.get()));
        QSignalSpy changed(&dialog, &TargetDefinitionDialog::rectChanged);
        ScriptedDialogs dialogs;
        // Starts at -1 so that a handler that never ran differs from a dialog shown with no
        // rectangle.
        int shown = -1;
        // Runs in place of the modal wait. The rectangle is counted here, before OK is clicked, to
        // prove it is already drawn when the dialog opens. The click is handled synchronously, so
        // the result is final when it is returned.
        dialogs.answerDialog([&](QDialog* d) {
            shown = rectangleCount(dialog);
            d->show();
            Artefacts::save(d);
            d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok)->click();
            return d->result();
        });
        dialog.setRectAndExec(QStringLiteral("10px"), QStringLiteral("20px"), QStringLiteral("300px"),
                              QStringLiteral("200px"));
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(shown, 1);
        QCOMPARE(changed.count(), 1);
        // The signal carries x, y, width and height as numbers, so "10px" comes back as 10.
        QCOMPARE(changed.at(0).at(0).toInt(), 10);
        QCOMPARE(changed.at(0).at(1).toInt(), 20);
        QCOMPARE(changed.at(0).at(2).toInt(), 300);
        QCOMPARE(changed.at(0).at(3).toInt(), 200);

        // Cancelled: nothing comes back; the rectangle is the second one only.
        dialogs.answerDialog([](QDialog* d) {
            d->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Cancel)->click();
            return d->result();
        });
        // A fractional pixel value is accepted as well, and 0px is a valid position.
        dialog.setRectAndExec(QStringLiteral("40.5px"), QStringLiteral("0px"), QStringLiteral("50px"),
                              QStringLiteral("60px"));
        // Still the one signal from the accepted run.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(rectangleCount(dialog), 1);
        // The size 50 by 60 shows that the second rectangle replaced the 300 by 200 one, even
        // though the dialog was cancelled.
        const QVariantMap rect = evaluate(dialog, QStringLiteral("targetDefinition.getRect()")).toMap();
        QCOMPARE(rect.value("width").toInt(), 50);
        QCOMPARE(rect.value("height").toInt(), 60);
    }

    // Apart from the row of plain numbers, each row spoils a single value, so one bad coordinate
    // must be enough to refuse the whole rectangle.
    void refusedValues_data()
    {
        QTest::addColumn<QVariantList>("values");
        QTest::newRow("a number without unit") << QVariantList{"10", "20px", "300px", "200px"};
        QTest::newRow("another unit") << QVariantList{"10px", "2em", "300px", "200px"};
        QTest::newRow("empty") << QVariantList{"10px", "20px", "", "200px"};
        QTest::newRow("a number value") << QVariantList{10, 20, 300, 200};
        // Pasted into a quoted script argument, this text would end the call and add a statement
        // that sets window.hacked.
        QTest::newRow("markup closing the statement")
            << QVariantList{"10px", "20px', '1px', '1px'); window.hacked = true; ('", "300px", "200px"};
        QTest::newRow("space before the unit") << QVariantList{"10 px", "20px", "300px", "200px"};
    }

    void refusedValues()
    {
        QFETCH(QVariantList, values);
        ComicPageFixture fixture;
        TargetDefinitionDialog dialog;
        QVERIFY(loadInto(dialog, fixture.page.get()));
        QSignalSpy changed(&dialog, &TargetDefinitionDialog::rectChanged);
        ScriptedDialogs dialogs;
        LogCapture log;
        // Refusal must come before anything is drawn or opened, so no dialog answer is registered
        // here.
        dialog.setRectAndExec(values.at(0), values.at(1), values.at(2), values.at(3));
        QVERIFY(log.contains("ERROR", "Error in setting the coordinates for rectangle"));
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 0);
        QCOMPARE(rectangleCount(dialog), 0);
        QVERIFY(evaluate(dialog, QStringLiteral("window.hacked === undefined")).toBool());
    }

    // The values are valid, but no page has been loaded and targetDefinition does not exist, so
    // the same error is logged as for refused values.
    void withoutTheScriptNothingIsShown()
    {
        TargetDefinitionDialog dialog;
        ScriptedDialogs dialogs;
        LogCapture log;
        dialog.setRectAndExec(QStringLiteral("10px"), QStringLiteral("20px"), QStringLiteral("300px"),
                              QStringLiteral("200px"));
        QVERIFY(log.contains("ERROR", "Error in setting the coordinates for rectangle"));
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 0);
    }

    void anEmptyPageKeepsTheLastOne()
    {
        ComicPageFixture fixture;
        TargetDefinitionDialog dialog;
        QVERIFY(loadInto(dialog, fixture.page.get()));
        // Reuses the loaded page object with its text emptied. The calls below go straight to
        // loadPage, because no new load is expected and waiting for one would run into the time
        // limit.
        fixture.page->html.clear();
        LogCapture log;
        dialog.loadPage(fixture.page.get());
        dialog.loadPage(nullptr);
        // The empty page and the null page together leave one warning, and the panel from the
        // first load is still in the DOM.
        QCOMPARE(log.count("WARN", "Page is empty"), 1);
        QVERIFY(!dialog.webView()->page()->mainFrame()->findFirstElement(QStringLiteral("#p1")).isNull());
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated moc code has to be
// included after it.
SL_TEST_MAIN(TargetDefinitionDialogTest)
#include "tst_targetdefinitiondialog.moc"
