/*
 * Checks two jQuery plug-ins inside a loaded page, first with rows taken from a script file of
 * cases, then by moving and pressing the mouse over the page and reading back display values and
 * rectangles. The cases share fixture() for scripts and styles. Those that use the mouse go
 * through showPage(), which loads and shows the page and parks the mouse away from its content,
 * and they end by requiring that the page raised no script errors.
 */
#include "TestMain.h"

#include "PageScriptHarness.h"

// The editor's jQuery plug-ins, $.fn.vldraggable and $.fn.vltoolbar: one row
// per script case, and their behaviour under real mouse moves.
class EditorPluginsTest : public QObject
{
    Q_OBJECT

    static PageFixture fixture()
    {
        // Built anew and returned by value, so showPage() can set its own body without changing
        // what other cases get.
        PageFixture page;
        page.scripts = QStringList{QStringLiteral(":/js/js/common.js")};
        page.caseFiles = QStringList{QStringLiteral(SL_TEST_DATA_DIR "/plugin-cases.js")};
        // Without a body margin, the positions written in the markup can be used directly as page
        // coordinates. The fixed size gives the bar inside #bar-host an area that the mouse can be
        // moved onto.
        page.headHtml = QStringLiteral(
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"qrc:/css/css/common.css\"/>\n"
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"qrc:/css/css/vldraggable.css\"/>\n"
            "<style>body { margin: 0; } #bar-host > div { width: 60px; height: 20px; }</style>");
        return page;
    }

    // A page with the mouse on no element, shown so that it gets mouse events.
    static bool showPage(PageScriptHarness& harness, const QString& body)
    {
        PageFixture page = fixture();
        page.bodyHtml = body;
        if (!harness.load(page)) {
            qWarning("%s", qPrintable(harness.lastError()));
            return false;
        }
        if (!harness.show())
            return false;
        // This point lies outside the 700 by 500 pixels that the largest body covers, so the first
        // move onto an element counts as entering it.
        harness.mouseMove(QPoint(790, 590));
        return true;
    }

    static QString barDisplay(PageScriptHarness& harness, const QString& host)
    {
        // Reads the computed value, so a bar hidden by a stylesheet also gives "none". A host
        // without a bar gives undefined, which turns into an empty string and matches neither
        // "none" nor "block".
        return harness.evaluate(QString("$('%1').children('.data-app-crvx-vl-toolbar-bar').css('display')").arg(host))
            .toString();
    }

    // The bar's display once its hide time has passed: the check runs after
    // the bar's own timer, which started earlier with a shorter delay.
    static QString barDisplayAfterTimeOut(PageScriptHarness& harness, const QString& host)
    {
        const CaseResult result = harness.evaluateAsync(
            QString("function (done) { window.setTimeout(function () {"
                    "  done($('%1').children('.data-app-crvx-vl-toolbar-bar').css('display')); }, 750); }")
                .arg(host));
        // A failed script returns its message in place of a display value, so the caller's
        // comparison fails and prints the reason.
        return result.ok ? result.value.toString() : result.message;
    }

private slots:
    void cases_data() { PageScriptHarness::addCaseRows(fixture()); }
    void cases() { PageScriptHarness::runCaseRow(fixture()); }

    void hoverBarHides700MsAfterTheMouseLeft()
    {
        PageScriptHarness harness;
        QVERIFY(showPage(harness, "<div id=\"box\" style=\"position: absolute; left: 100px; top: 100px;"
                                  " width: 200px; height: 100px\">text</div>"));
        harness.evaluate("$('#box').vltoolbar();");
        QCOMPARE(barDisplay(harness, "#box"), QString("none"));

        harness.mouseMove(harness.elementCenter("#box"));
        QCOMPARE(barDisplay(harness, "#box"), QString("block"));
        harness.mouseMove(QPoint(500, 400));
        // Leaving only starts the timer, so the bar is still shown directly after the move.
        QCOMPARE(barDisplay(harness, "#box"), QString("block"));
        QCOMPARE(barDisplayAfterTimeOut(harness, "#box"), QString("none"));

        // Back over the element before the time is up: the bar stays.
        harness.mouseMove(harness.elementCenter("#box"));
        harness.mouseMove(QPoint(500, 400));
        harness.mouseMove(harness.elementCenter("#box"));
        // Coming back has to cancel the pending hide: a 700 ms timer left over from the leave
        // would fire within the 750 ms waited here.
        QCOMPARE(barDisplayAfterTimeOut(harness, "#box"), QString("block"));
        QVERIFY2(harness.errors().isEmpty(), qPrintable(harness.errors().join('\n')));
    }

    void hoverBarStaysWhileTheMouseTravelsOntoIt()
    {
        PageScriptHarness harness;
        QVERIFY(showPage(harness, "<div id=\"hover\" style=\"position: absolute; left: 50px; top: 50px;"
                                  " width: 100px; height: 100px\"></div>"
                                  "<div id=\"bar-host\" style=\"position: absolute; left: 300px; top: 50px;"
                                  " width: 100px; height: 100px\"></div>"));
        // The element that triggers the bar and the one that carries it are different here, so the
        // mouse has to cross open space to get to the bar.
        harness.evaluate(
            "$('#bar-host').vltoolbar({hoverElement: '#hover', topPosition: '0px', rightPosition: '0px'});");
        harness.mouseMove(harness.elementCenter("#hover"));
        QCOMPARE(barDisplay(harness, "#bar-host"), QString("block"));

        const QPoint bar = harness.elementCenter("#bar-host > .data-app-crvx-vl-toolbar-bar");
        QVERIFY(!bar.isNull());
        // x = 220 lies between #hover, which ends at 150, and #bar-host, which begins at 300. The
        // mouse is over neither, so the hide timer starts, and reaching the bar has to stop it.
        harness.mouseMove(QPoint(220, 100));
        harness.mouseMove(bar);
        QCOMPARE(barDisplayAfterTimeOut(harness, "#bar-host"), QString("block"));

        harness.mouseMove(QPoint(500, 400));
        QCOMPARE(barDisplayAfterTimeOut(harness, "#bar-host"), QString("none"));
        QVERIFY2(harness.errors().isEmpty(), qPrintable(harness.errors().join('\n')));
    }

    void draggedByItsEdgeHandlesOnly()
    {
        PageScriptHarness harness;
        QVERIFY(showPage(harness, "<div class=\"fs\" style=\"position: relative; width: 700px; height: 500px\">"
                                  "<div id=\"box\" style=\"position: absolute; left: 100px; top: 100px;"
                                  " width: 200px; height: 100px\">text</div></div>"));
        harness.evaluate("window.stops = 0; $('#box').vldraggable({containment: 'div.fs',"
                         " stop: function () { stops++; }});");
        const QRect before = harness.elementRect("#box");

        // The middle of the element is for editing.
        harness.mousePress(before.center());
        harness.mouseMove(before.center() + QPoint(20, 20));
        harness.mouseMove(before.center() + QPoint(40, 30));
        harness.mouseRelease(before.center() + QPoint(40, 30));
        QCOMPARE(harness.elementRect("#box"), before);

        const QPoint north = harness.elementCenter("#box > .data-app-crvx-vl-drag-n");
        QVERIFY(!north.isNull());
        harness.mousePress(north);
        harness.mouseMove(north + QPoint(20, 15));
        harness.mouseMove(north + QPoint(40, 30));
        harness.mouseRelease(north + QPoint(40, 30));
        // The top handle moves the box in both directions, not just up and down. The box goes from
        // 100, 100 to 140, 130 and stays well inside its 700 by 500 container, so containment does
        // not shorten the move.
        QCOMPARE(harness.elementRect("#box"), before.translated(40, 30));
        // One completed drag gives one stop; a count of 2 would mean that the press in the middle
        // had started a drag as well.
        QCOMPARE(harness.evaluate("stops").toInt(), 1);

        // After destroy the handles are gone and nothing moves.
        harness.evaluate("$('#box').vldraggable('destroy');");
        const QRect moved = harness.elementRect("#box");
        // One pixel inside the left edge, halfway down. A press in the middle would prove nothing,
        // since it does not move the box even with the handles in place.
        const QPoint west(moved.left() + 1, moved.center().y());
        harness.mousePress(west);
        harness.mouseMove(west + QPoint(30, 0));
        harness.mouseRelease(west + QPoint(30, 0));
        QCOMPARE(harness.elementRect("#box"), moved);
        QVERIFY2(harness.errors().isEmpty(), qPrintable(harness.errors().join('\n')));
    }

    void missingItemsAreLogged()
    {
        PageScriptHarness harness;
        QVERIFY2(harness.load(fixture()), qPrintable(harness.lastError()));
        // Null and a jQuery set that matches nothing both count as a missing item. Each call must
        // still return the set, or the chain would break before removeItem could log its message.
        harness.evaluate("document.body.innerHTML = '<div id=\"e\"></div>';"
                         "$('#e').vltoolbar().vltoolbar('addItem', null).vltoolbar('removeItem', $('#none'));");
        const QString console = harness.consoleMessages().join('\n');
        QVERIFY2(console.contains("vltoolbar-additem: Null element!"), qPrintable(console));
        QVERIFY2(console.contains("vltoolbar-removeitem: Null element!"), qPrintable(console));
    }
};

SL_TEST_MAIN(EditorPluginsTest)
#include "tst_editorplugins.moc"
