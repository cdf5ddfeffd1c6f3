/*
 * Exercises the object through which a kids' book page's script talks to the editor, and the
 * design view that answers behind it. The first two tests load a page in a script harness,
 * register the bridge there, and compare values going from controller to script and from signals
 * to script handlers. The later tests call the real view directly, with dialogs answered by a
 * script of their own. Display settings and the pop-up note's flag live in QSettings, and the
 * former are also cached in a shared instance, so clearing, writing and reading must happen in the
 * order shown.
 */
#include "TestMain.h"

#include "ConfirmationDialog.h"
#include "DontShowAgainDialog.h"
#include "KidsBookController.h"
#include "KidsBookDesignView.h"
#include "KidsBookDesignViewSettings.h"
#include "KidsBookJSB.h"
#include "PageScriptHarness.h"
#include "ScriptedDialogs.h"

#include <QCheckBox>
#include <QJsonArray>
#include <QLabel>
#include <QSettings>

namespace {

// Answers as a view would, with values of every kind the script receives.
class AnsweringController : public KidsBookController
{
public:
    // Both kinds of quote, a backslash and a non-ASCII letter are in the text, so a bridge that
    // pasted values into script source without escaping them would be caught.
    QString getStyleSheetFromModel() override { return QStringLiteral("div.fs { width: 10px } /* \"q\" 'é' \\ */"); }
    // The percent-encoded ü has to arrive still encoded; a decoded path would fail the comparison.
    QString getCSSPath() override { return QStringLiteral("file:///b%C3%BCcher/Page-1.xhtml"); }
    QVariantMap getSettings() override
    {
        return QVariantMap{{QStringLiteral("show-both"), true}, {QStringLiteral("override-popup"), false}};
    }
    void setContextMenuIgnored(bool ignore) override { ignored << ignore; }
    bool showConfirmation(const QString& message) override
    {
        messages << message;
        return confirm;
    }
    bool confirmAdditionOfTextPopup() override
    {
        ++explained;
        return true;
    }
    double getZoomValue() override { return 1.5; }

    // Filled by the overrides above, so that a test can see which calls arrived, with what
    // arguments and in what order.
    QList<bool> ignored;
    QStringList messages;
    // Set by a test to choose the next answer of showConfirmation.
    bool confirm = true;
    int explained = 0;
};

} // namespace

// The kids' page bridge between script and view, and the view's answers.
class KidsBookJSBTest : public QObject
{
    Q_OBJECT

    static PageFixture fixture()
    {
        PageFixture page;
        // The page carries a single script, because the tests reach the bridge through code they
        // evaluate themselves.
        page.scripts = QStringList{QStringLiteral(":/js/js/common.js")};
        return page;
    }

private slots:
    // The shared settings instance keeps what it has read, so without this reset a data row would
    // see the values of the row before it.
    void init() { KidsBookDesignViewSettings::instance().reset(); }

    // What the script gets back, by type.
    void valuesReachTheScript()
    {
        AnsweringController controller;
        Pellix::KidsBookJSB bridge(&controller);
        PageScriptHarness harness;
        harness.addBridge(QStringLiteral("bridge"), &bridge);
        QVERIFY2(harness.load(fixture()), qPrintable(harness.lastError()));
        // One array brings back all results at once, in the order of the calls. The two typeof
        // entries are taken inside the script, since a number or boolean turned into a string on
        // the way could still convert back and compare equal here.
        const CaseResult result = harness.evaluateJson(QStringLiteral(
            "[bridge.getStyleSheetFromModel(), bridge.getCSSPath(), bridge.getSettings(),"
            " bridge.showConfirmation('Delete?'), bridge.confirmAdditionOfTextPopup(), bridge.getZoomValue(),"
            " typeof bridge.getZoomValue(), typeof bridge.getSettings()['show-both']]"));
        QVERIFY2(result.ok, qPrintable(result.message));
        const QVariantList values = result.value.toArray().toVariantList();
        QCOMPARE(values.at(0).toString(), controller.getStyleSheetFromModel());
        QCOMPARE(values.at(1).toString(), controller.getCSSPath());
        QCOMPARE(values.at(2).toMap(), controller.getSettings());
        // mid(3) skips the three values compared above and leaves the two answers, the zoom and
        // the two type names.
        QCOMPARE(values.mid(3), (QVariantList{true, true, 1.5, "number", "boolean"}));
        QCOMPARE(controller.messages, QStringList{"Delete?"});
        QCOMPARE(controller.explained, 1);

        // The answer changes while the page stays loaded, which shows that the bridge asks the
        // controller again on a new call.
        controller.confirm = false;
        QCOMPARE(harness.evaluate(QStringLiteral("bridge.showConfirmation('Really?')")).toBool(), false);
        harness.evaluate(QStringLiteral("bridge.setContextMenuIgnored(true); bridge.setContextMenuIgnored(false);"));
        QCOMPARE(controller.ignored, (QList<bool>{true, false}));
        // The spy has to exist before the script runs, as it records just the emissions that
        // follow its creation.
        QSignalSpy done(&bridge, &Pellix::KidsBookJSB::loadingDone);
        harness.evaluate(QStringLiteral("bridge.emitLoadingDone();"));
        QCOMPARE(done.count(), 1);
    }

    // The view's signals reach the script's handlers with their values.
    void signalsReachTheScript()
    {
        AnsweringController controller;
        Pellix::KidsBookJSB bridge(&controller);
        PageScriptHarness harness;
        harness.addBridge(QStringLiteral("bridge"), &bridge);
        QVERIFY2(harness.load(fixture()), qPrintable(harness.lastError()));
        // Each handler appends its name, value and type to one list, so the list also keeps the
        // order of arrival. The handlers must be connected before the signals below are emitted,
        // or those emissions are lost.
        harness.evaluate(
            QStringLiteral("window.got = [];"
                           "bridge.restoreZoomCallback.connect(function (z) { got.push(['zoom', z, typeof z]); });"
                           "bridge.contextMenuCallback.connect(function (a) { got.push(['menu', a, typeof a]); });"
                           "bridge.stylesheetModified.connect(function (css) { got.push(['css', css, typeof css]); });"
                           "bridge.emitAddBaseTextWithTextPopup.connect(function () { got.push(['text']); });"
                           "bridge.emitAddTapTargetWithTextPopup.connect(function () { got.push(['tap']); });"));
        // The zoom goes through a method of the bridge, and the script hears it as
        // restoreZoomCallback; the other four signals are emitted directly.
        bridge.restoreZoom(0.75);
        emit bridge.contextMenuCallback(6);
        emit bridge.stylesheetModified(QStringLiteral("p { color: red }"));
        emit bridge.emitAddBaseTextWithTextPopup();
        emit bridge.emitAddTapTargetWithTextPopup();
        const CaseResult result = harness.evaluateJson(QStringLiteral("got"));
        QVERIFY2(result.ok, qPrintable(result.message));
        QCOMPARE(result.value.toArray().toVariantList(),
                 (QVariantList{QVariantList{"zoom", 0.75, "number"}, QVariantList{"menu", 6, "number"},
                               QVariantList{"css", "p { color: red }", "string"}, QVariantList{"text"},
                               QVariantList{"tap"}}));
    }

    // Without a controller the script still gets answers of its types.
    void withoutController()
    {
        Pellix::KidsBookJSB bridge(nullptr);
        QCOMPARE(bridge.getStyleSheetFromModel(), QString());
        QCOMPARE(bridge.getCSSPath(), QString());
        QCOMPARE(bridge.getSettings(), QVariantMap());
        QCOMPARE(bridge.showConfirmation(QStringLiteral("x")), false);
        // The two questions fall back differently: a confirmation counts as refused, while the
        // explanation of a pop-up counts as accepted.
        QCOMPARE(bridge.confirmAdditionOfTextPopup(), true);
        QCOMPARE(bridge.getZoomValue(), 1.0);
        // There is nothing to compare; the call has to return without touching the null
        // controller.
        bridge.setContextMenuIgnored(true);
    }

    // The display settings come from the settings file, read once.
    void displaySettings_data()
    {
        QTest::addColumn<QVariant>("showBoth");
        QTest::addColumn<QVariant>("overridePopup");
        QTest::addColumn<QVariantMap>("expected");
        // An invalid QVariant means that the key is left out of the settings, and a missing key
        // reads as false.
        QTest::newRow("missing") << QVariant() << QVariant()
                                 << QVariantMap{{"show-both", false}, {"override-popup", false}};
        // The value is given once as a bool and once as a string, and both forms have to be
        // understood.
        QTest::newRow("both set") << QVariant(true) << QVariant(QStringLiteral("true"))
                                  << QVariantMap{{"show-both", true}, {"override-popup", true}};
        // The string "false" must not count as true merely for being non-empty, and the number 1
        // must count as true.
        QTest::newRow("one set") << QVariant(QStringLiteral("false")) << QVariant(1)
                                 << QVariantMap{{"show-both", false}, {"override-popup", true}};
    }
    void displaySettings()
    {
        QFETCH(QVariant, showBoth);
        QFETCH(QVariant, overridePopup);
        QFETCH(QVariantMap, expected);
        {
            QSettings settings;
            // Removing both keys first keeps a row with an absent key from finding what an earlier
            // row stored.
            settings.remove(QStringLiteral("kidsbook.showboth"));
            settings.remove(QStringLiteral("kidsbook.overridepopup"));
            if (showBoth.isValid())
                settings.setValue(QStringLiteral("kidsbook.showboth"), showBoth);
            if (overridePopup.isValid())
                settings.setValue(QStringLiteral("kidsbook.overridepopup"), overridePopup);
        }
        KidsBookDesignView view;
        QCOMPARE(view.getSettings(), expected);
        // Read once: later changes count from the next start.
        QSettings().setValue(QStringLiteral("kidsbook.showboth"), !expected.value("show-both").toBool());
        // The stored value is now the opposite, yet the cached one still answers. In the row "both
        // set" the key holds false here while showBoth() returns true; after the reset below it is
        // read again and gives false.
        QCOMPARE(KidsBookDesignViewSettings::instance().settings(), expected);
        QCOMPARE(KidsBookDesignViewSettings::instance().showBoth(), expected.value("show-both").toBool());
        KidsBookDesignViewSettings::instance().reset();
        QCOMPARE(KidsBookDesignViewSettings::instance().showBoth(), !expected.value("show-both").toBool());
        // The test deletes the properties dock itself, while the view that hands it out still
        // exists.
        delete view.propertiesDock();
    }

    // The note on pop-ups shows until its box is ticked, also after a restart.
    void popupNoteUntilTicked()
    {
        // A tick left in the settings by an earlier run would keep the note from appearing at all.
        QSettings().remove(QStringLiteral("dontshow.textpopup"));
        KidsBookDesignView view;
        ScriptedDialogs dialogs;
        QString message;
        // The answer runs while the dialog is open, which is the time to read its label; message
        // stays empty if there is no label, and the checks on the text then fail.
        dialogs.answerDialog([&message](QDialog* dialog) {
            message = dialog->findChild<QLabel*>(QString(), Qt::FindChildrenRecursively)
                          ? dialog->findChildren<QLabel*>().first()->text()
                          : QString();
            return int(QDialog::Accepted);
        });
        QVERIFY(view.confirmAdditionOfTextPopup());
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).className, QStringLiteral("DontShowAgainDialog"));
        QVERIFY(message.startsWith(QStringLiteral("<p><br>This creates a box on the page that your readers "
                                                  "double-tap to open a text pop-up.")));
        QVERIFY(message.endsWith(QStringLiteral("<br><br>To add text to the pop-up, click the View Pop-Up "
                                                "button.</p>")));
        dialogs.answerDialog([](QDialog* dialog) {
            dialog->findChild<QCheckBox*>()->setChecked(true);
            return int(QDialog::Accepted);
        });
        // The note was accepted without a tick the first time, so it has to appear again, and this
        // time the box is ticked before accepting.
        QVERIFY(view.confirmAdditionOfTextPopup());
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 2);
        // The count stays at 2, so no dialog opened, and the answer is still true: a hidden note
        // must not block the addition.
        QVERIFY(view.confirmAdditionOfTextPopup());
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 2);
        // The tick is stored in the settings, which is what lets it outlast the running program.
        QCOMPARE(QSettings().value(QStringLiteral("dontshow.textpopup")).toBool(), true);
        delete view.propertiesDock();
    }

    // The user's answer to a confirmation is the script's.
    void confirmation_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("expected");
        QTest::newRow("OK") << int(QDialog::Accepted) << true;
        QTest::newRow("Cancel") << int(QDialog::Rejected) << false;
    }
    void confirmation()
    {
        QFETCH(int, answer);
        QFETCH(bool, expected);
        KidsBookDesignView view;
        ScriptedDialogs dialogs;
        QString shown;
        // It starts as true so that the final check fails if the dialog's answer never runs.
        bool learnMore = true;
        dialogs.answerDialog([&](QDialog* dialog) {
            // The cast gives null for a dialog of another class; shown is then empty and the
            // comparison of the message fails.
            auto* confirmation = qobject_cast<ConfirmationDialog*>(dialog);
            shown = confirmation ? confirmation->message() : QString();
            learnMore = confirmation && confirmation->isLearnMoreVisible();
            return answer;
        });
        QCOMPARE(view.showConfirmation(QStringLiteral("Are you sure you want to delete the pop-up?")), expected);
        QCOMPARE(shown, QStringLiteral("Are you sure you want to delete the pop-up?"));
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).title, QStringLiteral("Storyloom"));
        QVERIFY(!learnMore);
        delete view.propertiesDock();
    }
};

// The class with Q_OBJECT is declared in a source file, so its generated moc code has to be
// included here, after the class.
SL_TEST_MAIN(KidsBookJSBTest)
#include "tst_kidsbookjsb.moc"
