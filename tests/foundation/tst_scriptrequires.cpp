/*
 * Checks how ScriptRequires turns one script path into an ordered list of script paths, with
 * requirements placed ahead of the script that needs them except where a cycle makes that
 * impossible. The slots pass a script and a list of already loaded scripts to resolveScripts and
 * compare the whole result or its size. Some also call readRequires to see a script's direct
 * entries before anything is resolved. Where the log is part of the outcome, a LogCapture is
 * created before the call so that it is there while the messages are written.
 */
#include "TestMain.h"

#include "LogCapture.h"
#include "ScriptRequires.h"

// The bundle's own dependency lists, resolved against the bundle (third-party
// libraries) plus empty stand-ins for the page scripts; the lists under
// ":/testjs/" are fixtures of this test.
class ScriptRequiresTest : public QObject
{
    Q_OBJECT

    static QStringList js(const QStringList& names)
    {
        // A bare name such as "common.js" becomes ":/js/js/common.js". A name starting with a
        // colon is already a full resource path and stays unchanged, and an empty name stays empty
        // so that a blank entry can be expected as well.
        QStringList paths;
        for (const QString& name : names)
            paths << (name.isEmpty() || name.startsWith(QLatin1Char(':')) ? name : QStringLiteral(":/js/js/") + name);
        return paths;
    }

private slots:
    void bundleOrders_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("expected");
        // Seven entries, with common.js last because the six before it must be loaded first. The
        // rows below add a page's own scripts to this chain, and the requested script closes each
        // list.
        const QStringList commonChain = js({"jquery.min.js", "jquery-ui.min.js", "custom-values.js", "messages.js",
                                            "vl-draggable.js", "vl-toolbar.js", "common.js"});
        QTest::newRow("comic editor") << ":/js/js/comic-edit.js"
                                      << commonChain
                                             + js({"toolModel.js", "toolController.js", "toolView.js",
                                                   "jquery.json-2.3.js",
                                                   ":/contextmenu/contextmenu/jquery.contextMenu.js", "vl-styler.js",
                                                   "richtext.js", "properties.js", "panelmanager.js", "comic-edit.js"});
        QTest::newRow("preview") << ":/js/js/previewer.js" << commonChain + js({"previewer.js"});
        QTest::newRow("kids editor loader")
            << ":/js/js/kids-book-edit-loader.js"
            << commonChain
                   + js({"vl-styler.js", "richtext.js", "properties.js", "panelmanager.js", "kids-book-add-popup.js",
                         "kids-book-hybrid-text.js", "kids-book-edit.js", "kids-book-edit-loader.js"});
        // Here the chain is not at the front: the page's two editor libraries precede it, giving 2
        // + 7 + 1 = 10 entries.
        QTest::newRow("css dialog: editor libraries first")
            << ":/js/js/css-edit.js"
            << js({":/codemirror/codemirror/lib/codemirror.js", ":/codemirror/codemirror/mode/css/css.js"})
                   + commonChain + js({"css-edit.js"});
        QTest::newRow("help") << ":/js/js/help.js" << commonChain + js({"jquery.json-2.3.js", "help.js"});
        QTest::newRow("tap-target page") << ":/js/js/target-definition.js"
                                         << commonChain + js({"jquery.json-2.3.js", "target-definition.js"});
    }
    void bundleOrders()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, expected);
        LogCapture log;
        const QStringList order = ScriptRequires::resolveScripts(script, QStringList());
        QCOMPARE(order, expected);
        // A set drops repeats, so equal sizes mean that no script is loaded twice. This also
        // catches a row whose expected list contains a duplicate, which the comparison above would
        // accept.
        QCOMPARE(QSet<QString>(order.begin(), order.end()).size(), order.size());
        QCOMPARE(log.count("ERROR", QString()), 0);
    }

    void sizesOfTheWorkedExamples_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<int>("count");
        // The counts include the requested script itself: the comic editor has 7 common entries
        // and 10 of its own, 17 in all.
        QTest::newRow("comic") << ":/js/js/comic-edit.js" << 17;
        QTest::newRow("preview") << ":/js/js/previewer.js" << 8;
        QTest::newRow("kids loader") << ":/js/js/kids-book-edit-loader.js" << 15;
        QTest::newRow("css") << ":/js/js/css-edit.js" << 10;
    }
    void sizesOfTheWorkedExamples()
    {
        QFETCH(QString, script);
        QFETCH(int, count);
        QCOMPARE(ScriptRequires::resolveScripts(script, QStringList()).size(), count);
    }

    void emptyLastLineAddsNothing()
    {
        // readRequires returns the direct entries in file order and keeps the blank one; dropping
        // it is left to resolveScripts.
        const QStringList entries = ScriptRequires::readRequires(QStringLiteral(":/js/js/kids-book-add-popup.js"));
        QCOMPARE(entries, js({"common.js", "jquery.min.js", "jquery-ui.min.js", ""}));
        const QStringList order = ScriptRequires::resolveScripts(QStringLiteral(":/js/js/kids-book-add-popup.js"),
                                                                 QStringList());
        QVERIFY(!order.contains(QString()));
        QCOMPARE(order.last(), QStringLiteral(":/js/js/kids-book-add-popup.js"));
        // Seven entries of the common chain plus the popup script. The two jQuery files are named
        // directly and also needed by common.js, yet count once.
        QCOMPARE(order.size(), 8);
    }

    void missingScriptKeepsTheList()
    {
        const QStringList listed = js({"common.js"});
        // A script that does not exist is not appended, and the scripts already listed come back
        // unchanged.
        QCOMPARE(ScriptRequires::resolveScripts(QStringLiteral(":/js/js/no-such.js"), listed), listed);
        QCOMPARE(ScriptRequires::resolveScripts(QString(), QStringList()), QStringList());
        QCOMPARE(ScriptRequires::readRequires(QStringLiteral(":/js/js/no-such.js")), QStringList());
    }

    void listedScriptsAreSkippedWithTheirNeeds()
    {
        // common.js and everything it needs are already on the page.
        const QStringList listed = js({"common.js"});
        // The result starts with the given list and appends what is new. Since common.js counts as
        // loaded, its own requirements are not visited, so jQuery does not appear even though it
        // was not listed.
        QCOMPARE(ScriptRequires::resolveScripts(QStringLiteral(":/js/js/richtext.js"), listed),
                 js({"common.js", "vl-styler.js", "richtext.js"}));
    }

    void whitespaceLineFeedsAndMissingEntries()
    {
        // Whitespace-only lines come back as empty strings, and an entry is returned whether or
        // not its file exists. Resolving the same script then drops both blanks and the missing
        // file, leaving the leaf and the script.
        QCOMPARE(ScriptRequires::readRequires(QStringLiteral(":/testjs/spaced.js")),
                 QStringList({":/testjs/leaf.js", "", "", ":/testjs/missing.js"}));
        QCOMPARE(ScriptRequires::resolveScripts(QStringLiteral(":/testjs/spaced.js"), QStringList()),
                 QStringList({":/testjs/leaf.js", ":/testjs/spaced.js"}));
    }

    void cycleEndsWithAnError_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QString>("logText");
        // a.js is entered first and asks for b.js, which asks for a.js again. That second request
        // is logged and not followed, so b.js is finished before a.js and the rest of the list is
        // still built. The logged path starts and ends with the repeated script.
        QTest::newRow("through another list")
            << ":/testjs/top.js"
            << QStringList{":/testjs/leaf.js", ":/testjs/spaced.js", ":/testjs/b.js", ":/testjs/a.js",
                           ":/testjs/top.js"}
            << "Circular script requirement: :/testjs/a.js -> :/testjs/b.js -> :/testjs/a.js";
        QTest::newRow("requires itself") << ":/testjs/self.js" << QStringList{":/testjs/self.js"}
                                         << "Circular script requirement: :/testjs/self.js -> :/testjs/self.js";
    }
    void cycleEndsWithAnError()
    {
        QFETCH(QString, script);
        QFETCH(QStringList, expected);
        QFETCH(QString, logText);
        LogCapture log;
        QCOMPARE(ScriptRequires::resolveScripts(script, QStringList()), expected);
        // On failure the captured lines are printed, which shows the path that was actually
        // logged.
        QVERIFY2(log.contains("ERROR", logText), qPrintable(log.lines().join('\n')));
    }
};

SL_TEST_MAIN(ScriptRequiresTest)
#include "tst_scriptrequires.moc"
