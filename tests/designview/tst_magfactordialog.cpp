/*
 * Opens the dialog at a given level and reads back its four preset buttons, its spin box and
 * factor(), then closes it by each way out. The helpers look widgets up by object name, so those
 * names are part of what the tests fix. Closing goes through UserDialogs::execDialog(), which is
 * answered by a callback that must be queued in ScriptedDialogs beforehand. An accepted dialog
 * keeps its factor, while a rejected one reports -1.0.
 */
#include "TestMain.h"

#include "MagFactorDialog.h"
#include "ScriptedDialogs.h"
#include "UserDialogs.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

// Lists names in preset order, not in the order of clicks. An empty list means that the level
// matches no preset, as with 175.
QStringList checkedButtons(MagFactorDialog& dialog)
{
    QStringList names;
    for (const char* name : {"btn100", "btn125", "btn150", "btn250"}) {
        if (dialog.findChild<QPushButton*>(QLatin1String(name))->isChecked())
            names << QLatin1String(name);
    }
    return names;
}

QSpinBox* spinBox(MagFactorDialog& dialog)
{
    return dialog.findChild<QSpinBox*>(QStringLiteral("spinBoxMagnificationLevel"));
}

QPushButton* button(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
}

} // namespace

// The magnification of a panel view: four presets and any whole percentage
// from 100 to 250.
class MagFactorDialogTest : public QObject
{
    Q_OBJECT

private slots:
    void presets_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QStringList>("checked");
        QTest::addColumn<int>("shown");
        QTest::addColumn<double>("factor");
        QTest::newRow("150") << 150 << QStringList{"btn150"} << 150 << 1.5;
        QTest::newRow("125") << 125 << QStringList{"btn125"} << 125 << 1.25;
        QTest::newRow("100") << 100 << QStringList{"btn100"} << 100 << 1.0;
        QTest::newRow("175") << 175 << QStringList{} << 175 << 1.75;
        // The two ends behave differently: 90 is shown as 100 but leaves btn100 unchecked, while
        // 300 is shown as 250 and does check btn250.
        QTest::newRow("90, below the box") << 90 << QStringList{} << 100 << 1.0;
        QTest::newRow("300, above the box") << 300 << QStringList{"btn250"} << 250 << 2.5;
    }

    void presets()
    {
        QFETCH(int, level);
        QFETCH(QStringList, checked);
        QFETCH(int, shown);
        QFETCH(double, factor);
        MagFactorDialog dialog(level);
        QCOMPARE(checkedButtons(dialog), checked);
        QCOMPARE(spinBox(dialog)->value(), shown);
        QCOMPARE(dialog.factor(), factor);

        // OK keeps it.
        ScriptedDialogs dialogs;
        // The callback returns the result that the click on OK left in the dialog, so the
        // comparison with Accepted tests the dialog's own wiring and not a scripted answer.
        dialogs.answerDialog([](QDialog* d) {
            button(d, QDialogButtonBox::Ok)->click();
            return d->result();
        });
        QCOMPARE(UserDialogs::instance()->execDialog(&dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.factor(), factor);
    }

    void theLook()
    {
        MagFactorDialog dialog(150);
        QCOMPARE(dialog.objectName(), QStringLiteral("MagFactorDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Storyloom"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(spinBox(dialog)->minimum(), 100);
        QCOMPARE(spinBox(dialog)->maximum(), 250);
        QCOMPARE(spinBox(dialog)->suffix(), QStringLiteral("%"));
        for (const char* name : {"btn100", "btn125", "btn150", "btn250"}) {
            auto* preset = dialog.findChild<QPushButton*>(QLatin1String(name));
            QVERIFY(preset->text().isEmpty());
            QCOMPARE(preset->toolTip(), QString::fromLatin1(name).mid(3) + QLatin1Char('%'));
            // An auto-exclusive group would refuse to uncheck its checked button, yet a level such
            // as 200 needs all four unchecked.
            QVERIFY(preset->isCheckable() && preset->isFlat() && !preset->autoExclusive());
            QVERIFY(!preset->icon().isNull());
        }
    }

    void aButtonAfterTyping()
    {
        MagFactorDialog dialog(150);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSpinBox* box = spinBox(dialog);
        box->setFocus();
        // With the old number selected, the typed digits replace 150. On the way, "2" and "20" lie
        // below the minimum of 100, so the box settles on a new value at "200".
        box->selectAll();
        QTest::keyClicks(box, QStringLiteral("200"));
        QCOMPARE(box->value(), 200);
        QCOMPARE(checkedButtons(dialog), QStringList());
        QCOMPARE(dialog.factor(), 2.0);

        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("btn125")), Qt::LeftButton);
        QCOMPARE(box->value(), 125);
        QCOMPARE(checkedButtons(dialog), QStringList{"btn125"});
        QCOMPARE(dialog.factor(), 1.25);
    }

    void cancelling_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel") << "cancel";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close button") << "close";
    }

    void cancelling()
    {
        QFETCH(QString, how);
        MagFactorDialog dialog(150);
        ScriptedDialogs dialogs;
        dialogs.answerDialog([how](QDialog* d) {
            // QDialog turns a close into a rejection while it is visible, so the dialog has to be
            // shown before close() is called.
            d->show();
            if (how == QLatin1String("cancel"))
                button(d, QDialogButtonBox::Cancel)->click();
            else if (how == QLatin1String("escape"))
                QTest::keyClick(d, Qt::Key_Escape);
            else
                d->close();
            return d->result();
        });
        QCOMPARE(UserDialogs::instance()->execDialog(&dialog), int(QDialog::Rejected));
        // The factor was 1.5 before the dialog opened. The negative value lets a caller tell a
        // cancelled dialog from a chosen magnification.
        QCOMPARE(dialog.factor(), -1.0);
    }
};

SL_TEST_MAIN(MagFactorDialogTest)
#include "tst_magfactordialog.moc"
