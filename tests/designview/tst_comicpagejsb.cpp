/*
 * Drives the comic page's bridge without a page: which log levels come out as a console signal,
 * how the ready call turns into a signal, and how a percentage becomes a factor by way of a
 * dialog. QtTest runs a test once per row of the _data function that shares its name. The scripted
 * answer has to be in place before the bridge is asked, because the dialog is opened and answered
 * inside that call.
 */
#include "TestMain.h"

#include "ComicPageJSB.h"
#include "MagFactorDialog.h"
#include "ScriptedDialogs.h"

#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>

// The comic page's "bridge": log lines, the ready report and the
// magnification question.
class ComicPageJSBTest : public QObject
{
    Q_OBJECT

private slots:
    void log_data()
    {
        // The level is matched exactly: "info" is held back, while "Info" and an empty level are
        // still shown.
        QTest::addColumn<QString>("level");
        QTest::addColumn<bool>("shown");
        QTest::newRow("info") << QStringLiteral("info") << false;
        QTest::newRow("warn") << QStringLiteral("warn") << true;
        QTest::newRow("error") << QStringLiteral("error") << true;
        QTest::newRow("empty") << QString() << true;
        QTest::newRow("Info, another word") << QStringLiteral("Info") << true;
    }

    void log()
    {
        QFETCH(QString, level);
        QFETCH(bool, shown);
        ComicPageJSB bridge;
        QSignalSpy console(&bridge, &ComicPageJSB::emitConsoleMessage);
        bridge.log(QStringLiteral("Element #p-4  has no valid Ordinal specified"), level);
        QCOMPARE(console.count(), shown ? 1 : 0);
        if (shown)
            QCOMPARE(console.first().first().toString(),
                     QStringLiteral("Element #p-4  has no valid Ordinal specified"));
    }

    void loadingDone()
    {
        ComicPageJSB bridge;
        QSignalSpy done(&bridge, &ComicPageJSB::loadingDone);
        bridge.emitLoadingDone();
        QCOMPARE(done.count(), 1);
    }

    void magnificationFactor_data()
    {
        // A typed value of 0 leaves the spin box alone. 150 changed to 180 and accepted gives 180
        // / 100 = 1.8; a cancelled dialog gives -1.0, even after a change.
        QTest::addColumn<int>("percent");
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("typed");
        QTest::addColumn<double>("factor");
        QTest::newRow("125 kept") << 125 << int(QDialog::Accepted) << 0 << 1.25;
        QTest::newRow("125 cancelled") << 125 << int(QDialog::Rejected) << 0 << -1.0;
        QTest::newRow("150 changed to 180") << 150 << int(QDialog::Accepted) << 180 << 1.8;
        QTest::newRow("changed, then cancelled") << 150 << int(QDialog::Rejected) << 180 << -1.0;
    }

    void magnificationFactor()
    {
        QFETCH(int, percent);
        QFETCH(int, answer);
        QFETCH(int, typed);
        QFETCH(double, factor);
        ScriptedDialogs dialogs;
        QStringList checked;
        // Runs while the dialog is open. The checked buttons are read before a value is typed, so
        // they show the state the dialog opened with.
        dialogs.answerDialog([&](QDialog* dialog) {
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (button->isCheckable() && button->isChecked())
                    checked << button->objectName();
            }
            if (typed > 0)
                dialog->findChild<QSpinBox*>(QStringLiteral("spinBoxMagnificationLevel"))->setValue(typed);
            return answer;
        });
        ComicPageJSB bridge;
        QCOMPARE(bridge.getMagnificationFactor(percent), factor);
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).className, QStringLiteral("MagFactorDialog"));
        // The whole list is compared, so for 125 "btn125" must be the one checked button.
        QCOMPARE(checked, QStringList{QStringLiteral("btn%1").arg(percent)});
    }
};

SL_TEST_MAIN(ComicPageJSBTest)
#include "tst_comicpagejsb.moc"
