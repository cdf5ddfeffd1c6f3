/*
 * Tests build a PageScriptHarness, register the stub and real bridges on it, and then load the
 * page, in that order because the scripts already call the bridges while loading. A test then
 * drives the editor, either by evaluating script in the page or by sending mouse and key events.
 * It reads the outcome back from three places: the page's elements and style rules, the calls the
 * stubs recorded, and the harness's list of script errors. The fixture and the bridge set-up are
 * shared, while a fresh harness per test or data row keeps page state from leaking between them.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "ElementTypes.h"
#include "PageScriptHarness.h"
#include "PropertiesBridge.h"
#include "RichtextBridge.h"
#include "TextPopupActions.h"
#include "VLQWebView.h"

#include <QJsonObject>
#include <QTest>
#include <QWebPage>

// The kids' page editor scripts on a 1000 x 600 spread, loaded by their entry
// script with stub page bridges: the cases of kids-edit-cases.js, then drag,
// resize and Delete with real mouse and key events.
class KidsEditScriptsTest : public QObject
{
    Q_OBJECT

    static PageFixture fixture()
    {
        PageFixture page;
        page.scripts = QStringList{QStringLiteral(":/js/js/kids-book-edit-loader.js")};
        page.caseFiles = QStringList{QStringLiteral(SL_TEST_DATA_DIR "/kids-edit-cases.js")};
        page.headHtml = QStringLiteral(
            "<link rel=\"stylesheet\" type=\"text/css\" href=\"qrc:/css/css/template-kids-style.css\"/>");
        // The two page ids are the ones that the style sheet served by the stub bridge in setUp
        // gives their size, so the markup and those rules must change together.
        page.bodyHtml = QStringLiteral("<div class=\"fs\"><div class=\"leftPage\" id=\"page-img-left\"></div>"
                                       "<div class=\"rightPage\" id=\"page-img-right\"></div></div>");
        // Larger than the 1000 x 600 spread by 100 pixels each way.
        page.viewSize = QSize(1100, 700);
        return page;
    }

    static void setUp(PageScriptHarness& harness)
    {
        // The map pairs a method with its canned answer, where an empty QVariant stands for no
        // result. The names listed after it can be fired from script with pageCasesEmit, as the
        // context menu row further down does. Both pages are 500px wide and the right one starts
        // at 500px, which gives the 1000px that percentage widths are measured against.
        harness.addStubBridge(
            QStringLiteral("bridge"),
            {{QStringLiteral("getStyleSheetFromModel"),
              QStringLiteral("div.fs { width: 1000px; height: 600px; }\n#page-img-left { width: 500px; height: 600px; }"
                             "\n#page-img-right { left: 500px; width: 500px; height: 600px; }")},
             {QStringLiteral("getCSSPath"), QStringLiteral("file:///book/Page-1.xhtml")},
             {QStringLiteral("getSettings"),
              QVariantMap{{QStringLiteral("show-both"), false}, {QStringLiteral("override-popup"), false}}},
             {QStringLiteral("getZoomValue"), 1.0},
             {QStringLiteral("emitLoadingDone"), QVariant()},
             {QStringLiteral("setContextMenuIgnored"), QVariant()},
             {QStringLiteral("showConfirmation"), true},
             {QStringLiteral("confirmAdditionOfTextPopup"), true}},
            {QStringLiteral("stylesheetModified"), QStringLiteral("emitAddBaseTextWithTextPopup"),
             QStringLiteral("emitAddTapTargetWithTextPopup"), QStringLiteral("contextMenuCallback"),
             QStringLiteral("restoreZoomCallback")});
        // Answers nothing but records its calls, which counted() reads back.
        harness.addStubBridge(QStringLiteral("metricsBridge"), {{QStringLiteral("logCounterMetric"), QVariant()}});
        // These two are real bridge objects, not stubs, so what the scripts ask of them runs the
        // program's own code.
        harness.addBridge(QStringLiteral("richtextBridge"), new RichtextBridge(&harness));
        harness.addBridge(QStringLiteral("propertyBridge"), new PropertiesBridge(&harness));
    }

    static QStringList counted(PageScriptHarness& harness)
    {
        // A recorded call is a map whose "args" entry lists the arguments; the first one is the
        // counter's name. A call without arguments yields an empty string instead of failing.
        QStringList names;
        for (const QVariant& call : harness.stubCalls(QStringLiteral("metricsBridge")))
            names << call.toMap().value(QStringLiteral("args")).toList().value(0).toString();
        return names;
    }

    // Waits until the editor's pictures have loaded, so that a screenshot shows them.
    static bool picturesLoaded(PageScriptHarness& harness)
    {
        // All requests start at once and the last to finish calls done. A picture that fails to
        // load counts down as well, so one missing file cannot stall the wait.
        const CaseResult loaded = harness.evaluateAsync(
            QStringLiteral("function (done) {"
                           "  var names = ['css/images/basetext.png', 'css/images/basetext-selected.png',"
                           "               'css/images/basetext-warning.png', 'icons/overlap alert icon.png',"
                           "               'icons/Link icon.png', 'icons/open-popup.png'];"
                           "  var left = names.length;"
                           "  $.each(names, function (i, name) {"
                           "    var image = new Image();"
                           "    image.onload = image.onerror = function () { if (--left === 0) { done(true); } };"
                           "    image.src = 'qrc:/icon/' + name;"
                           "  });"
                           "}"));
        return loaded.ok;
    }

    // The engine decodes a picture when it first paints it: paint once, let
    // the decoded pictures arrive, then keep what a person would see.
    static bool screenshot(PageScriptHarness& harness, const QString& name)
    {
        if (!picturesLoaded(harness))
            return false;
        harness.web().view()->grab();
        QCoreApplication::processEvents();
        // An empty result from save counts as failure, which the caller's QVERIFY reports.
        return !Artefacts::save(harness.web().view(), name).isEmpty();
    }

    // A harness showing the page, with one text box made by the editor.
    static bool shownWithText(PageScriptHarness& harness, const QString& script)
    {
        // Bridges go in before load, and the view must be shown before the script runs, since the
        // callers go on to send real input or grab the view.
        setUp(harness);
        if (!harness.load(fixture()) || !harness.show())
            return false;
        harness.evaluate(script);
        // Forgets the calls made by loading and by the script, so that counts taken later cover
        // only what the test itself does.
        harness.clearStubCalls();
        // The script's return value is ignored; a failure in it shows up here through the recorded
        // errors.
        return harness.errors().isEmpty();
    }

private slots:
    void cases_data() { PageScriptHarness::addCaseRows(fixture()); }
    // The set-up is handed over as a function because the harness for the row is made inside
    // runCaseRow.
    void cases() { PageScriptHarness::runCaseRow(fixture(), &KidsEditScriptsTest::setUp); }

    // The script's codes are the program's.
    void codes()
    {
        PageScriptHarness harness;
        setUp(harness);
        QVERIFY2(harness.load(fixture()), qPrintable(harness.lastError()));
        // This case is looked up by its name and returns the script's two code tables as its
        // value, so renaming it in the case file breaks this test.
        const CaseResult result = harness.runCase(QStringLiteral("kids: the editor's members"));
        QVERIFY2(result.ok, qPrintable(result.message));
        const QJsonObject types = result.value.toObject().value(QStringLiteral("elementTypes")).toObject();
        const QJsonObject actions = result.value.toObject().value(QStringLiteral("actions")).toObject();
        const QMap<QString, int> programTypes{
            {"OUTSIDE", OUTSIDE},           {"FS", FS},
            {"BASETEXTONLY", BASETEXTONLY}, {"BASETEXTWITHTEXTPOPUP", BASETEXTWITHTEXTPOPUP},
            {"TAPTARGET", TAPTARGET},       {"TEXTPOPUP", TEXTPOPUP}};
        // Equal sizes rule out a script name the program lacks; the loop then finds names missing
        // from the script and differing values.
        QCOMPARE(types.size(), programTypes.size());
        // A missing or non-numeric entry reads as -1 and not as 0, which could pass for a real
        // code.
        for (auto it = programTypes.cbegin(); it != programTypes.cend(); ++it)
            QCOMPARE(types.value(it.key()).toInt(-1), it.value());
        const QMap<QString, int> programActions{{"ADD_POPUP_WITH_TEXT", ADD_POPUP_WITH_TEXT},
                                                {"ADD_POPUP_WITH_TAPTARGET", ADD_POPUP_WITH_TAPTARGET},
                                                {"DELETE_POPUP_ONLY", DELETE_POPUP_ONLY},
                                                {"DELETE_POPUP_WITH_TEXT", DELETE_POPUP_WITH_TEXT},
                                                {"DELETE_POPUP_WITH_TAPTARGET", DELETE_POPUP_WITH_TAPTARGET},
                                                {"DELETE_TEXT_ONLY", DELETE_TEXT_ONLY},
                                                {"ATTACH_POPUP", ATTACH_POPUP}};
        QCOMPARE(actions.size(), programActions.size());
        for (auto it = programActions.cbegin(); it != programActions.cend(); ++it)
            QCOMPARE(actions.value(it.key()).toInt(-1), it.value());
    }

    // A page that no one sees (the off-screen processor's) gets no drag and
    // resize widgets or tool bars; what it saves is what a seen page saves.
    void unseenPageSavesTheSame_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("texts added") << "kidsAddText(100, 100, 200, 100);"
                                        "kidsText(1).innerHTML = 'A <span style=\"color: blue\">b</span>';"
                                        "VLKidsEdit.addTapTargetWithTextPopup({left: 600, top: 300}, 100, 50, true);"
                                        "kidsAddText(0, 450, 200, 100);";
        // A second box is made between removing the first one's pop-up and adding it again, so the
        // new pop-up is not simply the latest element put back.
        QTest::newRow("pop-up removed and made again") << "kidsAddText(100, 100, 200, 100);"
                                                          "VLKidsEdit.removeTextPopupOnly(kidsAnchor(1));"
                                                          "kidsAddText(150, 150, 200, 100);"
                                                          "VLKidsEdit.addTextPopupOnly(kidsAnchor(1));";
        // The emitted signal carries only the action, so the element it applies to has to be made
        // current first.
        QTest::newRow("pop-up deleted from the context menu")
            << "kidsAddText(100, 100, 200, 100); kidsAddText(600, 100, 200, 100);"
               "VLKidsEdit.setCurrentEditElement('crvx-vl-txt-1');"
               "bridge.contextMenuCallback.pageCasesEmit([TextPopupActions.DELETE_POPUP_ONLY]);";
        // The three boxes cover the positions a shift must tell apart: 100 to 300 lies on the left
        // page, 420 to 620 crosses the fold at 500, and 600 to 800 lies on the right page. The
        // previous list supplies two more elements, each with its own target.
        const QString spread = QStringLiteral(
            "kidsAddText(100, 100, 200, 100); kidsText(1).innerHTML = 'L';"
            "kidsAddText(420, 300, 200, 100); kidsText(2).innerHTML = 'Across';"
            "kidsAddText(600, 100, 200, 100); kidsText(3).innerHTML = '<span style=\"color: red\">R</span>';"
            "var previous = [{type: 2, left: 50, top: 300, width: 200, height: 100, content: 'P',"
            "  styles: [{propName: 'color', propValue: 'red'}],"
            "  target: {type: 5, left: 60, top: 310, width: 300, height: 150, content: '', styles: []}},"
            " {type: 4, left: 300, top: 20, width: 100, height: 50, content: '&nbsp;', styles: [],"
            "  target: {type: 5, left: 300, top: 20, width: 150, height: 75, content: 'Tap', styles: []}}];");
        QTest::newRow("spread shifted") << spread + "VLKidsEdit.shiftPageLeft(previous, 0);";
        QTest::newRow("spread shifted, left kept") << spread + "VLKidsEdit.shiftPageLeft(previous, 1);";
    }
    void unseenPageSavesTheSame()
    {
        QFETCH(QString, script);
        // Indexed by the bool seen: saved[0] is the hidden page's output, saved[1] the visible
        // page's.
        QString saved[2];
        for (const bool seen : {true, false}) {
            PageScriptHarness harness;
            setUp(harness);
            // Set before load so that the scripts find the page hidden from their first run.
            // Neither pass calls show(), so this state is the only difference between them.
            if (!seen)
                harness.web().view()->page()->setVisibilityState(QWebPage::VisibilityStateHidden);
            QVERIFY2(harness.load(fixture()), qPrintable(harness.lastError()));
            harness.evaluate(script);
            QVERIFY2(harness.errors().isEmpty(), qPrintable(harness.errors().join(QLatin1Char('\n'))));
            // Proves that the two passes really ran in different modes; without this and the tool
            // bar check, the comparison at the end could match two identical runs.
            QCOMPARE(harness.evaluate(QStringLiteral("$('.ui-resizable').length > 0")).toBool(), seen);
            QCOMPARE(harness.evaluate(QStringLiteral("$('.' + CustomTagClasses.toolBarBar).length > 0")).toBool(),
                     seen);
            // Style sheet and body are joined so that one comparison covers everything saved.
            saved[seen] = harness.evaluate(QStringLiteral("VLKidsEdit.getStyleSheetFromDOM()")).toString()
                          + harness.evaluate(QStringLiteral("VLKidsEdit.getHTMLBody()")).toString();
            QVERIFY2(harness.errors().isEmpty(), qPrintable(harness.errors().join(QLatin1Char('\n'))));
        }
        // Two empty results would also be equal, so first make sure that a text box was saved at
        // all.
        QVERIFY(saved[1].contains(QStringLiteral("crvx-vl-txt-cont-")));
        QCOMPARE(saved[0], saved[1]);
    }

    // The page reports itself ready once, after its set-up, with the view's zoom.
    void loadingReportsReady()
    {
        PageScriptHarness harness;
        setUp(harness);
        // Differs from the 1.0 given in setUp, so the value checked below can only come from this
        // answer. It must follow setUp, which adds the bridge, and precede load, during which the
        // page asks.
        harness.setStubReturn(QStringLiteral("bridge"), QStringLiteral("getZoomValue"), 0.5);
        QVERIFY2(harness.load(fixture()), qPrintable(harness.lastError()));
        QCOMPARE(harness.stubCalls(QStringLiteral("bridge"), QStringLiteral("emitLoadingDone")).size(), 1);
        QCOMPARE(harness.stubCalls(QStringLiteral("bridge"), QStringLiteral("getSettings")).size(), 1);
        QCOMPARE(harness.evaluate(QStringLiteral("zoomValue")).toDouble(), 0.5);
        const QStringList lines = harness.consoleMessages();
        QVERIFY(std::any_of(lines.cbegin(), lines.cend(),
                            [](const QString& line) { return line.startsWith(QStringLiteral("loading done ...")); }));
    }

    // Dragging a text box by its edge handle moves it; its pop-up follows.
    void dragByTheEdge()
    {
        PageScriptHarness harness;
        // The arguments are left, top, width and height, so the box starts at 100, 100.
        QVERIFY(shownWithText(harness, QStringLiteral("kidsAddText(100, 100, 200, 100); true;")));
        const QRect before = harness.elementRect(QStringLiteral("#crvx-vl-txt-cont-1"));
        const QPoint grip = harness.elementCenter(QStringLiteral("#crvx-vl-txt-cont-1 > div.data-app-crvx-vl-drag-n"));
        harness.mousePress(grip);
        // The tenth step ends at 150, 100, the release point, so the release itself adds no
        // movement.
        for (int step = 1; step <= 10; ++step)
            harness.mouseMove(grip + QPoint(15 * step, 10 * step));
        harness.mouseRelease(grip + QPoint(150, 100));
        const QRect after = harness.elementRect(QStringLiteral("#crvx-vl-txt-cont-1"));
        QCOMPARE(after.topLeft() - before.topLeft(), QPoint(150, 100));
        // The box has moved, yet its style attribute holds no position, so the drag must not leave
        // inline coordinates behind.
        QCOMPARE(harness.evaluate(QStringLiteral("[kidsContainer(1).style.left, kidsContainer(1).style.top]")).toList(),
                 (QVariantList{QString(), QString()}));
        // The pop-up started at the box's left of 100, and 100 + 150 gives 250.
        QCOMPARE(harness.evaluate(QStringLiteral("kidsPopup(1).style.left")).toString(), QStringLiteral("250px"));
        QVERIFY(counted(harness).contains(QStringLiteral("base-text-move")));
        // Dragging also makes the box's text the current element, though the text itself was never
        // clicked.
        QCOMPARE(harness.evaluate(QStringLiteral("VLKidsEdit.getCurrentEditElement().elementId")).toString(),
                 QStringLiteral("crvx-vl-txt-1"));
    }

    // A corner handle resizes the box and writes its size.
    void resizeByTheCorner()
    {
        PageScriptHarness harness;
        QVERIFY(shownWithText(harness, QStringLiteral("kidsAddText(100, 100, 200, 100); true;")));
        const QPoint corner = harness.elementCenter(QStringLiteral("#crvx-vl-txt-cont-1 > div.ui-resizable-se"));
        // A null point is 0, 0, where the press would miss the handle.
        QVERIFY(!corner.isNull());
        harness.mousePress(corner);
        for (int step = 1; step <= 10; ++step)
            harness.mouseMove(corner + QPoint(10 * step, 5 * step));
        harness.mouseRelease(corner + QPoint(100, 50));
        // The width is written as a share of the spread: 200 + 100 = 300 of 1000 pixels, hence
        // 30%.
        QCOMPARE(
            harness.evaluate(QStringLiteral("kidsRule('#crvx-vl-txt-cont-1').getPropertyValue('width')")).toString(),
            QStringLiteral("30%"));
        // The height goes to the text inside the container, as a minimum in pixels: 100 + 50 =
        // 150.
        QCOMPARE(
            harness.evaluate(QStringLiteral("kidsRule('#crvx-vl-txt-1').getPropertyValue('min-height')")).toString(),
            QStringLiteral("150px"));
        QVERIFY(counted(harness).contains(QStringLiteral("base-text-resize")));
    }

    // Delete on a selected border asks, then removes text and pop-up;
    // typed text selects the text, where Delete edits as usual.
    void deleteKey_data()
    {
        QTest::addColumn<bool>("typeFirst");
        QTest::addColumn<bool>("answer");
        QTest::addColumn<bool>("removed");
        QTest::newRow("border selected, yes") << false << true << true;
        QTest::newRow("border selected, no") << false << false << false;
        // The answer is yes although no question is expected: if one were asked after all, the box
        // would go and the row would fail.
        QTest::newRow("typing selects the text") << true << true << false;
    }
    void deleteKey()
    {
        QFETCH(bool, typeFirst);
        QFETCH(bool, answer);
        QFETCH(bool, removed);
        PageScriptHarness harness;
        QVERIFY(shownWithText(harness, QStringLiteral("kidsAddText(100, 100, 200, 100); true;")));
        // Changing the answer after loading is early enough, because the question is asked only
        // when Delete is pressed.
        harness.setStubReturn(QStringLiteral("bridge"), QStringLiteral("showConfirmation"), answer);
        // A click on the edge handle selects the border, not the text inside.
        harness.mouseClick(harness.elementCenter(QStringLiteral("#crvx-vl-txt-cont-1 > div.data-app-crvx-vl-drag-w")));
        if (typeFirst) {
            harness.mouseClick(harness.elementCenter(QStringLiteral("#crvx-vl-txt-1")));
            harness.keyClick(Qt::Key_A);
        }
        harness.keyClick(Qt::Key_Delete);
        const QVariantList asked = harness.stubCalls(QStringLiteral("bridge"), QStringLiteral("showConfirmation"));
        // An exact count works because shownWithText cleared the earlier calls.
        QCOMPARE(asked.size(), typeFirst ? 0 : 1);
        // Container and pop-up share one expected value: they go together or stay together.
        QCOMPARE(harness.evaluate(QStringLiteral("kidsContainer(1) === null")).toBool(), removed);
        QCOMPARE(harness.evaluate(QStringLiteral("kidsPopup(1) === null")).toBool(), removed);
    }

    // What a person sees: an open pop-up, and two overlapping boxes warned.
    void screenshots()
    {
        PageScriptHarness harness;
        // The boxes span 100 to 400 and 600 to 900 across, so nothing overlaps in the first
        // picture.
        QVERIFY(shownWithText(
            harness, QStringLiteral("kidsAddText(100, 100, 300, 120); kidsText(1).innerHTML = 'Once upon a "
                                    "time'; kidsAddText(600, 200, 300, 120); "
                                    "VLKidsEdit.openTextPopup('crvx-vl-anchor-1', 'crvx-vl-txt-mag-1'); true;")));
        QVERIFY(screenshot(harness, QStringLiteral("kids-editor-open-popup")));
        // Box 2 now covers 300 to 600 across and 150 to 270 down, while box 1 covers 100 to 400
        // and 100 to 220. They share an area of 100 x 70 pixels, and both must carry the warning,
        // not just the one that moved.
        harness.evaluate(QStringLiteral("VLKidsEdit.closeTextPopup(); kidsDragTo(kidsContainer(2), 300, 150); true;"));
        QCOMPARE(harness.evaluate(QStringLiteral("[kidsWarned(1), kidsWarned(2)]")).toList(),
                 (QVariantList{true, true}));
        QVERIFY(screenshot(harness, QStringLiteral("kids-editor-overlap-warning")));
        QVERIFY2(harness.errors().isEmpty(), qPrintable(harness.errors().join(QLatin1Char('\n'))));
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file and not
// in a header.
SL_TEST_MAIN(KidsEditScriptsTest)
#include "tst_kidseditscripts.moc"
