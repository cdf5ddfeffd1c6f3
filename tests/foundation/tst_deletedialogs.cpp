#include "Artefacts.h"
#include "DeleteConfirmationBox.h"
#include "DeletePageDialog.h"
#include "SharedConstants.h"
#include "TestMain.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

const QString bothNote = QStringLiteral(
    "<b>Note</b>:  Your file will be saved after deleting the page and you cannot undo the action.");
const QString oneSideNote = QStringLiteral(
    "<b>Note</b>:  When you delete one side of a facing-page spread, all the following pages will be "
    "reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.");

QPushButton* button(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    return dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(which);
}

QString labelText(QDialog* dialog, const QString& name)
{
    return dialog->findChild<QLabel*>(name)->text();
}

QRadioButton* radio(QDialog* dialog, const QString& name)
{
    return dialog->findChild<QRadioButton*>(name);
}

// On the indicator: a radio button stretched by its layout takes no clicks
// beyond its text.
void choose(QDialog* dialog, const QString& name)
{
    QRadioButton* button = radio(dialog, name);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// Answers a shown dialog the way a user would: a button, the title bar's
// close button or Escape. Returns the dialog's result.
int answer(QDialog* dialog, const QString& how)
{
    dialog->show();
    if (how == QLatin1String("ok"))
        QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    else if (how == QLatin1String("cancel"))
        QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    else if (how == QLatin1String("close"))
        dialog->close();
    else
        QTest::keyClick(dialog, Qt::Key_Escape);
    return dialog->isVisible() ? -1 : dialog->result();
}

void addAnswerRows()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    QTest::newRow("OK") << "ok" << int(QDialog::Accepted);
    QTest::newRow("Cancel") << "cancel" << int(QDialog::Rejected);
    QTest::newRow("title bar") << "close" << int(QDialog::Rejected);
    QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
}

} // namespace

class DeleteDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void confirmationBoxForm_data()
    {
        QTest::addColumn<bool>("checkBoxVisible");
        QTest::newRow("with check box") << true;
        QTest::newRow("without check box") << false;
    }
    void confirmationBoxForm()
    {
        QFETCH(bool, checkBoxVisible);
        DeleteConfirmationBox box(nullptr, checkBoxVisible);
        QCOMPARE(box.objectName(), QStringLiteral("DeleteConfirmationBox"));
        QCOMPARE(box.windowTitle(), SharedConstants::appDisplayName);
        QVERIFY(!(box.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(!box.windowIcon().pixmap(16, 16).isNull());
        QCOMPARE(labelText(&box, QStringLiteral("deleteText")), QStringLiteral("Are you sure you want to remove?"));
        QCOMPARE(labelText(&box, QStringLiteral("deleteObjects")),
                 QStringLiteral("<b>Note</b>: Your file will be saved after deleting the page and you cannot "
                                "undo the action."));
        auto* check = box.findChild<QCheckBox*>(QStringLiteral("additionalCheckBox"));
        QCOMPARE(check->text(), QStringLiteral("Delete File Permanently"));
        QCOMPARE(box.isCheckBoxVisible(), checkBoxVisible);
        QCOMPARE(check->isHidden(), !checkBoxVisible);
        QVERIFY(button(&box, QDialogButtonBox::Ok));
        QVERIFY(button(&box, QDialogButtonBox::Cancel));

        box.setMessageText(QStringLiteral("Are you sure you want to delete all the panels?"));
        box.setNoteText(QStringLiteral("Panel Number:3"));
        box.setCheckBoxText(QStringLiteral("Delete Panel View and Text"));
        box.setOkButtonText(QStringLiteral("Delete Page and Save"));
        QCOMPARE(labelText(&box, QStringLiteral("deleteText")),
                 QStringLiteral("Are you sure you want to delete all the panels?"));
        QCOMPARE(labelText(&box, QStringLiteral("deleteObjects")), QStringLiteral("Panel Number:3"));
        QCOMPARE(check->text(), QStringLiteral("Delete Panel View and Text"));
        QCOMPARE(button(&box, QDialogButtonBox::Ok)->text(), QStringLiteral("Delete Page and Save"));
        box.show();
        Artefacts::save(&box);
    }

    // A hidden check box never asks for a permanent deletion, whatever its state.
    void deletePermanently_data()
    {
        QTest::addColumn<bool>("constructedVisible");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<int>("setVisible"); // -1 leaves it, else the bool
        QTest::addColumn<bool>("expected");
        QTest::newRow("shown, checked") << true << true << -1 << true;
        QTest::newRow("shown, unchecked") << true << false << -1 << false;
        QTest::newRow("checked, then hidden") << true << true << 0 << false;
        QTest::newRow("made hidden, checked") << false << true << -1 << false;
        QTest::newRow("made hidden, checked, shown again") << false << true << 1 << true;
    }
    void deletePermanently()
    {
        QFETCH(bool, constructedVisible);
        QFETCH(bool, checked);
        QFETCH(int, setVisible);
        QFETCH(bool, expected);
        DeleteConfirmationBox box(nullptr, constructedVisible);
        box.setCheckBoxChecked(checked);
        if (setVisible >= 0)
            box.setCheckBoxVisible(setVisible == 1);
        QCOMPARE(box.isCheckBoxVisible(), setVisible >= 0 ? setVisible == 1 : constructedVisible);
        QCOMPARE(box.isDeletePermanentlyChecked(), expected);
    }

    void confirmationBoxAnswers_data() { addAnswerRows(); }
    void confirmationBoxAnswers()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        DeleteConfirmationBox box(nullptr, false);
        QCOMPARE(answer(&box, how), result);
    }

    void pageDialogForm()
    {
        DeletePageDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("DeletePageDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Delete Page"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(!dialog.windowIcon().pixmap(16, 16).isNull());
        QCOMPARE(button(&dialog, QDialogButtonBox::Ok)->text(), QStringLiteral("Delete Page and Save"));
        QVERIFY(button(&dialog, QDialogButtonBox::Cancel));
        QVERIFY(radio(&dialog, QStringLiteral("both"))->isChecked());
        QCOMPARE(radio(&dialog, QStringLiteral("left"))->text(), QStringLiteral("The Left Side Only"));
        QCOMPARE(radio(&dialog, QStringLiteral("right"))->text(), QStringLiteral("The Right Side Only"));
        QCOMPARE(dialog.selectedSide(), 0);
        QCOMPARE(labelText(&dialog, QStringLiteral("note")), bothNote);
        QVERIFY(labelText(&dialog, QStringLiteral("infotext")).startsWith(QStringLiteral("The selected page is a")));

        dialog.setQuestionText(QStringLiteral("q"));
        dialog.setBothText(QStringLiteral("b"));
        dialog.setLeftText(QStringLiteral("l"));
        dialog.setRightText(QStringLiteral("r"));
        QCOMPARE(labelText(&dialog, QStringLiteral("infotext")), QStringLiteral("q"));
        QCOMPARE(radio(&dialog, QStringLiteral("both"))->text(), QStringLiteral("b"));
        QCOMPARE(radio(&dialog, QStringLiteral("left"))->text(), QStringLiteral("l"));
        QCOMPARE(radio(&dialog, QStringLiteral("right"))->text(), QStringLiteral("r"));
        dialog.setNoteText(QStringLiteral("n"));
        QCOMPARE(labelText(&dialog, QStringLiteral("note")), QStringLiteral("n"));
    }

    // The note follows the side chosen, there and back.
    void pageDialogSides_data()
    {
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("note");
        QTest::newRow("left") << QStringList{"left"} << 1 << oneSideNote;
        QTest::newRow("right") << QStringList{"right"} << 2 << oneSideNote;
        QTest::newRow("left, right") << QStringList{"left", "right"} << 2 << oneSideNote;
        QTest::newRow("right, both") << QStringList{"right", "both"} << 0 << bothNote;
    }
    void pageDialogSides()
    {
        QFETCH(QStringList, clicks);
        QFETCH(int, side);
        QFETCH(QString, note);
        DeletePageDialog dialog;
        dialog.show();
        for (const QString& name : clicks)
            choose(&dialog, name);
        QCOMPARE(dialog.selectedSide(), side);
        QCOMPARE(labelText(&dialog, QStringLiteral("note")), note);
        Artefacts::save(&dialog);
    }

    void pageDialogNoneChecked()
    {
        DeletePageDialog dialog;
        choose(&dialog, QStringLiteral("left"));
        for (const char* name : {"both", "left", "right"}) {
            radio(&dialog, QLatin1String(name))->setAutoExclusive(false);
            radio(&dialog, QLatin1String(name))->setChecked(false);
        }
        QCOMPARE(dialog.selectedSide(), 0);
        QCOMPARE(labelText(&dialog, QStringLiteral("note")), oneSideNote);
    }

    void pageDialogAnswers_data() { addAnswerRows(); }
    void pageDialogAnswers()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        DeletePageDialog dialog;
        QCOMPARE(answer(&dialog, how), result);
    }
};

SL_TEST_MAIN(DeleteDialogsTest)
#include "tst_deletedialogs.moc"
