/*
 * Runs the comic editor's scripts in a web page and compares the CSS and HTML they generate with
 * stored texts, then feeds that output back in to see that it no longer changes. All fixtures
 * share one temporary folder, into which initTestCase() writes the page image before other tests
 * load a page. generate() loads a fixture, applies optional edits and collects the result. The
 * round-trip tests call it twice with separate harnesses, the first output becoming the head and
 * body of the second page.
 */
#include "TestMain.h"

#include "ComicPages.h"
#include "PageScriptHarness.h"

#include <QFile>
#include <QJsonObject>
#include <QTemporaryDir>

namespace {

// The folder is made on the first call and removed when the program ends, so each fixture gets the
// same path and finds the image written at the start.
QTemporaryDir* pageFolder()
{
    static QTemporaryDir folder;
    return &folder;
}

// The reloads in the round-trip tests take comic-fixtures.js alone, so what generate() calls must
// not come to depend on the two case files.
PageFixture casesFixture()
{
    return ComicPages::fixture(pageFolder()->path(), {QStringLiteral(SL_TEST_DATA_DIR "/comic-fixtures.js"),
                                                      QStringLiteral(SL_TEST_DATA_DIR "/comic-model-cases.js"),
                                                      QStringLiteral(SL_TEST_DATA_DIR "/comic-view-cases.js")});
}

QString dataText(const QString& name)
{
    // A file that can't be opened gives an empty text, which then fails the comparison with the
    // generated output.
    QFile file(QStringLiteral(SL_TEST_DATA_DIR "/") + name);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The page's CSS and HTML as the program takes them: the CSS first, once
// the editor took its first undo state.
struct Generated
{
    QString css;
    QString html;
    // Empty when both the load and the generation went well; the two texts are of use only then.
    QString error;

    QString body() const
    {
        // The 6 is the length of "<body>", so a body tag with attributes is not found. For
        // "<body>ab</body>" start is 0 and end is 8, and mid(6, 2) gives "ab". If either tag is
        // missing the result is empty.
        const int start = html.indexOf(QStringLiteral("<body>"));
        const int end = html.lastIndexOf(QStringLiteral("</body>"));
        return start < 0 || end < start ? QString() : html.mid(start + 6, end - start - 6);
    }
};

// The harness belongs to the caller and keeps its page afterwards, so more can be asked of the
// same page once the texts are there.
Generated generate(PageScriptHarness& harness, const PageFixture& fixture, const QString& edits = QString())
{
    Generated result;
    if (!harness.load(fixture)) {
        result.error = harness.lastError();
        return result;
    }
    // The edits are pasted in as statements, with a ";" added after them, so the last one needs
    // none and an empty string is valid too. They run before either text is generated and thus
    // show up in both.
    const CaseResult generated = harness.evaluateAsync(
        QStringLiteral("function (done) { afterFirstSnapshot(function () { %1;"
                       " var css = GView.generateCSS(); done({css: css, html: GView.generateHTML()}); }); }")
            .arg(edits));
    result.error = generated.ok ? QString() : generated.message;
    // A value that is not an object gives two empty texts here, as the JSON conversions fall back
    // to defaults.
    result.css = generated.value.toObject().value(QStringLiteral("css")).toString();
    result.html = generated.value.toObject().value(QStringLiteral("html")).toString();
    return result;
}

} // namespace

// The comic page scripts (toolModel.js, toolController.js, toolView.js,
// comic-edit.js) in the web engine over recording bridges.
class ComicScriptsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(ComicPages::writePageImage(pageFolder()->path())); }

    // Both functions build the same fixture, so the rows listed belong to the case files that are
    // then run.
    void cases_data() { PageScriptHarness::addCaseRows(casesFixture()); }
    void cases() { PageScriptHarness::runCaseRow(casesFixture()); }

    // Panels 2, 5 and 9 are written as 1, 2 and 3, the CSS with the same numbers.
    void generatedPageAndCss()
    {
        PageScriptHarness harness;
        const Generated page = generate(harness, casesFixture());
        QVERIFY2(page.error.isEmpty(), qPrintable(page.error));
        QCOMPARE(page.css, dataText(QStringLiteral("comic-golden.css")));
        // The stored body text begins at "</head>". What comes before it is checked separately, by
        // its opening lines and by what must not occur in it.
        const int head = page.html.indexOf(QStringLiteral("</head>"));
        QVERIFY(head > 0);
        QCOMPARE(page.html.mid(head), dataText(QStringLiteral("comic-golden-body.html")));
        QVERIFY(page.html.startsWith(
            QStringLiteral("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
                           "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\"> \n"
                           "<html xmlns=\"http://www.w3.org/1999/xhtml\"> \n<head>\n"
                           "<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\n")));
        // No trace of the editor in the head.
        const QString headText = page.html.left(head);
        for (const QString& trace : {QStringLiteral("<script"), QStringLiteral("<style"), QStringLiteral("cx-css"),
                                     QStringLiteral("common-css"), QStringLiteral("injected-style")})
            QVERIFY2(!headText.contains(trace), qPrintable(trace));
        QVERIFY(headText.contains(QStringLiteral("template-style.css")));
    }

    // Rules typed into the page's CSS in the CSS dialog stay in the CSS the
    // editor writes, after the rules it makes of the panels' places, and
    // stay as they are through the next load and save; what the editor
    // makes itself it makes alone.
    void typedRulesAreKept_data()
    {
        // The expected text is the rule as written back out, not as typed: two rules on one line
        // come out on two lines, and an at-rule is indented. An empty text means the whole rule is
        // dropped. Dropping goes by declaration: of the two in the "page container beyond its
        // place" row, margin goes because the editor writes it itself, and the background colour
        // stays.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("element") << "body { background-color: rgb(1, 2, 3); }"
                                 << "body { background-color: rgb(1, 2, 3); }\n";
        QTest::newRow("class") << ".target-mag-text { font-family: serif; }"
                               << ".target-mag-text { font-family: serif; }\n";
        QTest::newRow("inside a panel") << "#p-2 a.app-crvx-magnify { color: rgb(0, 0, 255); }"
                                        << "#p-2 a.app-crvx-magnify { color: rgb(0, 0, 255); }\n";
        QTest::newRow("at-rule") << "@media print { body { color: black; } }"
                                 << "@media print { \n  body { color: black; }\n}\n";
        QTest::newRow("two rules") << "h1 { color: red; } p { margin: 0px; }"
                                   << "h1 { color: red; }\np { margin: 0px; }\n";
        QTest::newRow("page container beyond its place") << "div.fs { background-color: rgb(1, 2, 3); margin: 0px; }"
                                                         << "div.fs { background-color: rgb(1, 2, 3); }\n";
        QTest::newRow("page image beyond its size") << "img.singlePage { opacity: 0.5 !important; }"
                                                    << "img.singlePage { opacity: 0.5 !important; }\n";
        QTest::newRow("page container's place") << "div.fs { margin: 0px; }"
                                                << "";
        QTest::newRow("a panel's place") << "#p-5 { top: 10%; }"
                                         << "";
        QTest::newRow("a panel gone") << "#p-7-magTarget img { width: 5px; } #p-7 { top: 1%; }"
                                      << "";
        QTest::newRow("a rich-text span gone") << "#crvx-vl-id-rtbar-gone { color: red; }"
                                               << "";
    }
    void typedRulesAreKept()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        PageScriptHarness first;
        // The typed rules follow the saved ones inside the same style element. Both texts go into
        // one arg() call, which fills the two places at once, so a percent sign in the first text
        // can't be taken for a place marker.
        const QString typedHead = ComicPages::bookRules()
                                  + QStringLiteral("<style class=\"data-app-crvx-vl-editing-style\">\n%1%2\n</style>\n")
                                        .arg(ComicPages::savedCss(), typed);
        const Generated once = generate(
            first, ComicPages::fixture(pageFolder()->path(), {QStringLiteral(SL_TEST_DATA_DIR "/comic-fixtures.js")},
                                       typedHead));
        QVERIFY2(once.error.isEmpty(), qPrintable(once.error));
        // Compared as a whole: the kept rules must come last, and the typed text must not alter
        // the editor's own part.
        QCOMPARE(once.css, dataText(QStringLiteral("comic-golden.css")) + kept);

        // A new harness, so that no script state of the first page can hide something lost in the
        // written text.
        PageScriptHarness second;
        const QString head =
            ComicPages::bookRules()
            + QStringLiteral("<style class=\"data-app-crvx-vl-editing-style\">\n%1</style>\n").arg(once.css);
        const PageFixture reloaded = ComicPages::fixture(
            pageFolder()->path(), {QStringLiteral(SL_TEST_DATA_DIR "/comic-fixtures.js")}, head, once.body());
        const Generated twice = generate(second, reloaded);
        QVERIFY2(twice.error.isEmpty(), qPrintable(twice.error));
        // Had the second load taken the editor's own rules for typed ones, they would be written
        // twice and the texts would differ.
        QCOMPARE(twice.css, once.css);
    }

    void generateLoadGenerate_data()
    {
        // The edits are script statements run on the first page; the ordinals are what the second
        // page must report. Two added panes turn three panels into five. The edits use the ids of
        // the page as loaded, such as p-5, while the ordinals use the numbers given on writing.
        // The bridge's answer of 1.75 is set before handleMagFactor, which asks for it.
        QTest::addColumn<QString>("edits");
        QTest::addColumn<QString>("ordinals");
        QTest::newRow("as saved") << QString() << QStringLiteral("p-1=1,p-2=2,p-3=3");
        // Places and sizes off the pixel grid.
        QTest::newRow("after edits") << QStringLiteral(
            "GView.handleAdd(GView, ops.ADD_TEXT_PANE, {x: 333.3, y: 777.7});"
            " GView.handleAdd(GView, ops.ADD_ZOOM_PANE, {x: 123.4, y: 456.6});"
            " bridge.returns.getMagnificationFactor = 1.75;"
            " GView.handleMagFactor(GView, anchorOf('p-5'));"
            " $('#p-2').css({left: '61.37px', width: '150.6px'});"
            " GView.onResizeActiveArea(GView, $('#p-2')[0])")
                                     << QStringLiteral("p-1=1,p-2=2,p-3=3,p-4=4,p-5=5");
    }

    // What the editor writes reads back to the same panels and numbers.
    void generateLoadGenerate()
    {
        QFETCH(QString, edits);
        QFETCH(QString, ordinals);
        PageScriptHarness first;
        const Generated once = generate(first, casesFixture(), edits);
        QVERIFY2(once.error.isEmpty(), qPrintable(once.error));

        PageScriptHarness second;
        const QString head =
            ComicPages::bookRules()
            + QStringLiteral("<style class=\"data-app-crvx-vl-editing-style\">\n%1</style>\n").arg(once.css);
        const PageFixture reloaded = ComicPages::fixture(
            pageFolder()->path(), {QStringLiteral(SL_TEST_DATA_DIR "/comic-fixtures.js")}, head, once.body());
        const Generated twice = generate(second, reloaded);
        QVERIFY2(twice.error.isEmpty(), qPrintable(twice.error));
        QCOMPARE(twice.css, once.css);
        // The body is compared as well as the CSS, since the panel numbers occur in both and have
        // to stay in step.
        QCOMPARE(twice.body(), once.body());
        // Asked of the second page, which is still loaded, so this is the numbering as read back
        // and not as written.
        QCOMPARE(second.evaluate(QStringLiteral("ordinalsOf().join()")).toString(), ordinals);
    }
};

SL_TEST_MAIN(ComicScriptsTest)
#include "tst_comicscripts.moc"
