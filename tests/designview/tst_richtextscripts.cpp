/*
 * Runs the script cases for rich text and properties in the web engine and checks that the numbers
 * used by the scripts match the C++ enumerators. fixture() names the scripts and case files, and
 * both the listing of rows and their running go through it, so they work from the same lists. The
 * other cases load a harness of their own, get JSON values back from the page and compare them.
 */
#include "TestMain.h"

#include "PageScriptHarness.h"
#include "PropertiesTree.h"
#include "RichTextAction.h"

#include <QJsonObject>

// The page scripts of rich text and properties (richtext.js, vl-styler.js,
// properties.js) in the web engine, over recording bridges the cases make:
// one row per script case, plus what the program and the scripts must agree on.
class RichTextScriptsTest : public QObject
{
    Q_OBJECT

    static PageFixture fixture()
    {
        PageFixture page;
        // vl-styler.js is needed too but is not named here: the load order case below finds it
        // ahead of richtext.js all the same.
        page.scripts = QStringList{QStringLiteral(":/js/js/richtext.js"), QStringLiteral(":/js/js/properties.js")};
        // SL_TEST_DATA_DIR has to be defined as a string literal, since it is joined to the file
        // names at compile time.
        page.caseFiles = QStringList{QStringLiteral(SL_TEST_DATA_DIR "/richtext-fixtures.js"),
                                     QStringLiteral(SL_TEST_DATA_DIR "/styler-cases.js"),
                                     QStringLiteral(SL_TEST_DATA_DIR "/richtext-cases.js"),
                                     QStringLiteral(SL_TEST_DATA_DIR "/properties-cases.js")};
        return page;
    }

private slots:
    void cases_data() { PageScriptHarness::addCaseRows(fixture()); }
    void cases() { PageScriptHarness::runCaseRow(fixture()); }

    void loadsAfterTheSharedScriptsAndTheStyler()
    {
        PageScriptHarness harness;
        QVERIFY2(harness.load(fixture()), qPrintable(harness.lastError()));
        const QStringList urls = harness.scriptUrls();
        // Skips the first seven scripts and takes the next four, whose order matters. Another
        // script loaded ahead of common.js would shift this position.
        QCOMPARE(urls.mid(7, 4), QStringList({"qrc:/js/js/common.js", "qrc:/js/js/vl-styler.js",
                                              "qrc:/js/js/richtext.js", "qrc:/js/js/properties.js"}));
        // The literals join into one array expression, so a single call gives a type name and
        // three booleans.
        const CaseResult defined = harness.evaluateJson(
            "[typeof rtbar.initialize, rtbar instanceof RichTextToolbar, styler instanceof Styler,"
            " properties instanceof Properties]");
        QCOMPARE(defined.value.toVariant().toList(), QVariantList({"function", true, true, true}));
    }

    void theCodesAreTheProgramsCodes()
    {
        PageScriptHarness harness;
        QVERIFY2(harness.load(fixture()), qPrintable(harness.lastError()));
        const QJsonObject actions = harness.runCase("rtbar: the action codes").value.toObject();
        // Pairs each name the script uses with the program's enumerator, so a renumbering on
        // either side fails here.
        const QMap<QString, int> program{{"RESET", RESET},
                                         {"FONT_FAMILY", FONT_FAMILY},
                                         {"FONT_SIZE", FONT_SIZE},
                                         {"FORMAT_BOLD", FORMAT_BOLD},
                                         {"FORMAT_ITALIC", FORMAT_ITALIC},
                                         {"FORMAT_UNDERLINE", FORMAT_UNDERLINE},
                                         {"FORMAT_FONT_COLOR", FORMAT_FONT_COLOR},
                                         {"FORMAT_LINE_HEIGHT", FORMAT_LINE_HEIGHT},
                                         {"FORMAT_LETTER_SPACING", FORMAT_LETTER_SPACING},
                                         {"INSERT_IMAGE", INSERT_IMAGE},
                                         {"ALIGN", ALIGN}};
        // Equal sizes catch a code that only the script knows, and the loop catches one that is
        // missing from the script or has another number.
        QCOMPARE(actions.size(), program.size());
        for (auto code = program.cbegin(); code != program.cend(); ++code)
            QCOMPARE(actions.value(code.key()).toInt(-1), code.value());

        const QJsonObject types = harness.runCase("properties: the item types").value.toObject();
        QCOMPARE(types.size(), 3);
        // A missing name gives -1, where the default of toInt would give 0 and could pass for a
        // real type or code of that value.
        QCOMPARE(types.value("UNKNOWN_TYPE").toInt(-1), int(PropertiesTree::UNKNOWN_TYPE));
        QCOMPARE(types.value("CLASS").toInt(-1), int(PropertiesTree::CLASS));
        QCOMPARE(types.value("STYLE").toInt(-1), int(PropertiesTree::STYLE));
    }
};

SL_TEST_MAIN(RichTextScriptsTest)
#include "tst_richtextscripts.moc"
