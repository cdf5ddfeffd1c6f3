/*
 * Runs the shared page scripts in a web page and checks their load order, the texts chosen by
 * language and what they log. It also tests the harness itself: how it reports failures, and the
 * stub bridges that record calls and give prepared answers. Locale, case files and bridges are set
 * before load(), after which expressions are evaluated and their results come back as JSON values.
 * Recorded errors stay with a harness from one evaluation to the next, so the order of steps
 * matters where failures are provoked.
 */
#include "TestMain.h"

#include "PageScriptHarness.h"
#include "TestFiles.h"

#include <QTemporaryDir>

// The shared page scripts (common.js and what it requires) in the web
// engine: one row per script case, plus what the cases cannot see.
class CommonScriptsTest : public QObject
{
    Q_OBJECT

    static PageFixture fixture()
    {
        // Names common.js alone; the scripts it requires are found by the harness, and the load
        // order test lists them.
        PageFixture page;
        page.scripts = QStringList{QStringLiteral(":/js/js/common.js")};
        page.caseFiles = QStringList{QStringLiteral(SL_TEST_DATA_DIR "/common-cases.js"),
                                     QStringLiteral(SL_TEST_DATA_DIR "/messages-cases.js")};
        return page;
    }

private slots:
    void cases_data() { PageScriptHarness::addCaseRows(fixture()); }
    void cases() { PageScriptHarness::runCaseRow(fixture()); }

    void loadsInTheOrderOfTheRequirements()
    {
        PageScriptHarness harness;
        QVERIFY2(harness.load(fixture()), qPrintable(harness.lastError()));
        const QStringList urls = harness.scriptUrls();
        // Skips the first address and takes the next seven, so common.js must come directly after
        // the six scripts before it. What stands first is not checked.
        QCOMPARE(urls.mid(1, 7),
                 QStringList({"qrc:/js/js/jquery.min.js", "qrc:/js/js/jquery-ui.min.js", "qrc:/js/js/custom-values.js",
                              "qrc:/js/js/messages.js", "qrc:/js/js/vl-draggable.js", "qrc:/js/js/vl-toolbar.js",
                              "qrc:/js/js/common.js"}));
        // Every script ran: the last definition of each is there.
        const CaseResult defined = harness.evaluateJson(
            "[typeof jQuery.ui.draggable, typeof KidsBookConstants, typeof Messages_L, typeof $.fn.vldraggable,"
            " typeof $.fn.vltoolbar, typeof disableImageDragging]");
        QVERIFY2(defined.ok, qPrintable(defined.message));
        // The answers are in load order, so the position of an "undefined" tells which script did
        // not run to its end.
        QCOMPARE(defined.value.toVariant().toStringList(),
                 QStringList({"function", "object", "object", "function", "function", "function"}));
    }

    void theDeclaredLanguageChoosesTheTexts_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("placeholder");
        QTest::addColumn<QString>("warning");
        QTest::newRow("nl") << "nl"
                            << "HIER TEKST INVOEREN"
                            << "Waarschuwing";
        QTest::newRow("de") << "de"
                            << "HIER TEXT EINGEBEN"
                            << "Warnung";
        QTest::newRow("en") << "en"
                            << "ENTER TEXT HERE"
                            << "Warning";
    }
    void theDeclaredLanguageChoosesTheTexts()
    {
        QFETCH(QString, locale);
        QFETCH(QString, placeholder);
        QFETCH(QString, warning);
        PageFixture page = fixture();
        // Has to be set before the load, as the texts are already chosen when load() returns.
        page.locale = locale;
        PageScriptHarness harness;
        QVERIFY2(harness.load(page), qPrintable(harness.lastError()));
        // The page's own locale is returned with the texts, to show that the setting reached the
        // page.
        const CaseResult texts = harness.evaluateJson("[locale, Messages.enterTextHere, MenuLabels.warning]");
        QVERIFY2(texts.ok, qPrintable(texts.message));
        QCOMPARE(texts.value.toVariant().toStringList(), QStringList({locale, placeholder, warning}));
    }

    void anUnknownLanguageHasNoTexts()
    {
        PageFixture page = fixture();
        page.locale = "xx";
        PageScriptHarness harness;
        QVERIFY2(harness.load(page), qPrintable(harness.lastError()));
        // There is no fallback to another language. The typeof operator is used because naming an
        // undeclared variable directly would throw, while typeof gives "undefined".
        const CaseResult texts = harness.evaluateJson("[typeof Messages, typeof MenuLabels]");
        QCOMPARE(texts.value.toVariant().toStringList(), QStringList({"undefined", "undefined"}));
    }

    void missingArgumentsAreLogged()
    {
        PageScriptHarness harness;
        QVERIFY2(harness.load(fixture()), qPrintable(harness.lastError()));
        // One null argument is enough for convertToEm to complain, the second being valid here.
        // The return values are ignored, as the console is what counts.
        harness.evaluate("convertToEm(null, '10px'); convertRgbToHex(undefined);");
        const QString console = harness.consoleMessages().join('\n');
        QVERIFY2(console.contains("richtext: convertToEm is taking null arguments"), qPrintable(console));
        QVERIFY2(console.contains("convertrgbtohex is taking null argument"), qPrintable(console));
    }

    // The harness itself: a failing case, a script error and a time limit
    // each fail what was running.
    void theHarnessReportsFailures()
    {
        PageScriptHarness harness;
        QVERIFY2(harness.load(fixture()), qPrintable(harness.lastError()));
        // The message is built from the label, the second argument as the expected value and the
        // first as the actual one.
        CaseResult result = harness.evaluateJson("assertEqual(1, 2, 'sum')");
        QVERIFY(!result.ok);
        QCOMPARE(result.message, QString("sum: expected 2, got 1"));

        // The error is thrown in a timer, after the evaluated function has returned, and done is
        // not called. The error itself has to end the wait.
        result = harness.evaluateAsync("function (done) { window.setTimeout(function () { undefinedCall(); }, 0); }");
        QVERIFY(!result.ok);
        QVERIFY2(result.message.contains("undefinedCall"), qPrintable(result.message));

        // A recorded error also fails a later evaluation, as the console.error step below shows.
        // Without this call the script error could be reported in place of the time limit.
        harness.clearErrors();
        result = harness.evaluateAsync("function (done) { }", 200);
        QVERIFY(!result.ok);
        QVERIFY2(result.message.contains("did not end within 200 ms"), qPrintable(result.message));

        // No errors are cleared before this step, so running into the time limit must not spoil
        // the harness for the next evaluation.
        result = harness.evaluateAsync("function (done) { window.setTimeout(function () { done({a: [1]}); }, 10); }");
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(result.value.toVariant().toMap().value("a").toList(), QVariantList({1}));

        harness.evaluate("console.error('reported');");
        // The expression is valid and still fails, because the console error before it counts
        // against it.
        result = harness.evaluateJson("1");
        QVERIFY(!result.ok);
        QVERIFY2(result.message.contains("reported"), qPrintable(result.message));

        // A case file that does not parse fails the load.
        QTemporaryDir dir;
        const QString broken = dir.filePath("broken-cases.js");
        // The text ends inside an open function, which is a syntax error; the message must name
        // the file it is in.
        QVERIFY(TestFiles::writeFile(broken, "PageCases.add('x', function () {"));
        PageFixture page = fixture();
        page.caseFiles = QStringList{broken};
        // A second harness is used, since the first one has a console error on record.
        PageScriptHarness other;
        QVERIFY(!other.load(page));
        QVERIFY2(other.lastError().contains("broken-cases.js"), qPrintable(other.lastError()));
    }

    void stubBridgesRecordCallsAndAnswer()
    {
        PageScriptHarness harness;
        // The map gives each method its answer and the list names the signals. An empty QVariant
        // arrives in the page as undefined, which the first evaluation checks.
        harness.addStubBridge("bridge", {{"getZoomValue", 1.5}, {"emitLoadingDone", QVariant()}},
                              {"stylesheetModified"});
        QVERIFY2(harness.load(fixture()), qPrintable(harness.lastError()));
        CaseResult result = harness.evaluateJson(
            "[bridge.getZoomValue(), bridge.emitLoadingDone('a', 2) === undefined]");
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(result.value.toVariant().toList(), QVariantList({1.5, true}));
        QCOMPARE(harness.stubCalls("bridge", "emitLoadingDone").size(), 1);
        QCOMPARE(harness.stubCalls("bridge", "emitLoadingDone").first().toMap().value("args").toList(),
                 QVariantList({"a", 2}));

        // An answer can be changed while the page is loaded: getZoomValue gives 1.5 before this
        // line and 2 after it.
        harness.setStubReturn("bridge", "getZoomValue", 2);
        harness.evaluate("window.seen = []; bridge.stylesheetModified.connect(function (css) { seen.push(css); });");
        QVERIFY(harness.emitStubSignal("bridge", "stylesheetModified", {"b { }"}));
        // A signal that was not declared for the bridge is reported by a false result.
        QVERIFY(!harness.emitStubSignal("bridge", "unknown"));
        result = harness.evaluateJson("[bridge.getZoomValue(), seen]");
        QCOMPARE(result.value.toVariant().toList(), QVariantList({2, QVariantList({"b { }"})}));
        // Two calls of getZoomValue and one of emitLoadingDone make 3. Connecting to a signal and
        // emitting it are not counted.
        QCOMPARE(harness.stubCalls().size(), 3);
    }
};

SL_TEST_MAIN(CommonScriptsTest)
#include "tst_commonscripts.moc"
