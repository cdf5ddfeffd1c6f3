/*
 * Exercises the delete confirmation box and the spread-side dialog through their child widgets,
 * which are looked up by object name, so renaming a child in a form breaks these tests. Most tests
 * build a fresh dialog on the stack, set or click something, and compare texts, the selected side
 * or the result code. Results are obtained in two ways: answer() shows the dialog and sends it
 * input directly, while buttonsGiveTheResult goes through UserDialogs with a scripted reply. Data
 * functions supply the rows, and their column names must match the QFETCH names in the test of the
 * same name.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "DeleteConfirmationBox.h"
#include "DeletePageDialog.h"
#include "ScriptedDialogs.h"
#include "UserDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

namespace {

// Compared character by character: there are two spaces after the colon here, but one in the
// similar note of DeleteConfirmationBox.
const QString bothNote = QStringLiteral(
    "<b>Note</b>:  Your file will be saved after deleting the page and you cannot undo the action.");
const QString oneSideNote = QStringLiteral(
    "<b>Note</b>:  When you delete one side of a facing-page spread, all the following pages will be "
    "reordered. You cannot undo this action. You will need to re-import the page if you want to recover it.");

// The dialog must own a child named "buttonBox", since the lookup is dereferenced unchecked. The
// result is null when the box has no such standard button, which pageDialogForm uses to check that
// Cancel exists.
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
    // The local variable hides the button() helper within this function.
    QRadioButton* button = radio(dialog, name);
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, QPoint(6, button->height() / 2));
}

// Answers a shown dialog the way a user would: a button, the title bar's
// close button or Escape. Returns the dialog's result.
int answer(QDialog* dialog, const QString& how)
{
    // Shown with show() rather than exec(), so control comes straight back and the input below can
    // be sent from the same function.
    dialog->show();
    if (how == QLatin1String("ok"))
        QTest::mouseClick(button(dialog, QDialogButtonBox::Ok), Qt::LeftButton);
    else if (how == QLatin1String("cancel"))
        QTest::mouseClick(button(dialog, QDialogButtonBox::Cancel), Qt::LeftButton);
    else if (how == QLatin1String("close"))
        dialog->close();
    else
        QTest::keyClick(dialog, Qt::Key_Escape);
    // A dialog starts with result 0, the same as Rejected. Returning -1 while it is still visible
    // keeps a dialog that ignored the input from passing as cancelled.
    return dialog->isVisible() ? -1 : dialog->result();
}

// Shared rows for tests that pass "how" to answer(). With buttons false only the two ways of
// closing without a button are added.
void addAnswerRows(bool buttons)
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");
    if (buttons) {
        // The enum values are cast because the column is declared as int and Qt Test checks the
        // type of the streamed data.
        QTest::newRow("OK") << "ok" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << "cancel" << int(QDialog::Rejected);
    }
    QTest::newRow("title bar") << "close" << int(QDialog::Rejected);
    // answer() does not compare this word: whatever is not "ok", "cancel" or "close" ends in its
    // Escape branch.
    QTest::newRow("Escape") << "escape" << int(QDialog::Rejected);
}

} // namespace

// The confirmation asked before pages or panels are deleted, and the choice
// of sides for a spread page.
class DeleteDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void confirmationBoxTexts()
    {
        DeleteConfirmationBox box(nullptr, true);
        QCOMPARE(box.windowTitle(), QStringLiteral("Storyloom"));
        QVERIFY(!(box.windowFlags() & Qt::WindowContextHelpButtonHint));
        auto* question = box.findChild<QLabel*>(QStringLiteral("deleteText"));
        auto* note = box.findChild<QLabel*>(QStringLiteral("deleteObjects"));
        auto* check = box.findChild<QCheckBox*>(QStringLiteral("additionalCheckBox"));
        auto* buttons = box.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        // Stops the test here if a child is missing, before the pointers are dereferenced.
        QVERIFY(question && note && check && buttons);
        QCOMPARE(box.objectName(), QStringLiteral("DeleteConfirmationBox"));
        // An icon without an image yields a null pixmap, so this notices an icon that failed to
        // load.
        QVERIFY(!box.windowIcon().pixmap(16, 16).isNull());
        QCOMPARE(question->text(), QStringLiteral("Are you sure you want to remove?"));
        QCOMPARE(note->text(), QStringLiteral("<b>Note</b>: Your file will be saved after deleting the page and "
                                              "you cannot undo the action."));
        QCOMPARE(check->text(), QStringLiteral("Delete File Permanently"));

        // The checks after these setters reuse the pointers fetched above, so the setters have to
        // change the existing widgets, not replace them.
        box.setMessageText(QStringLiteral("Remove all?"));
        box.setNoteText(QStringLiteral("Panel Number:3"));
        box.setCheckBoxText(QStringLiteral("Delete Panel View and Text"));
        box.setOkButtonText(QStringLiteral("Delete Page and Save"));
        QCOMPARE(question->text(), QStringLiteral("Remove all?"));
        QCOMPARE(note->text(), QStringLiteral("Panel Number:3"));
        QCOMPARE(check->text(), QStringLiteral("Delete Panel View and Text"));
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Delete Page and Save"));
        box.show();
        Artefacts::save(&box);
    }

    // A ticked box counts only while it is visible. In "hidden later, checked" the box starts
    // visible, 0 hides it, and the tick that follows must still give false.
    void deletePermanently_data()
    {
        QTest::addColumn<bool>("shownAtFirst");
        QTest::addColumn<int>("shownLater"); // -1: left as constructed
        QTest::addColumn<bool>("checked");
        QTest::addColumn<bool>("expected");
        QTest::newRow("shown, checked") << true << -1 << true << true;
        QTest::newRow("shown, not checked") << true << -1 << false << false;
        QTest::newRow("hidden, checked") << false << -1 << true << false;
        QTest::newRow("hidden later, checked") << true << 0 << true << false;
        QTest::newRow("shown later, checked") << false << 1 << true << true;
    }

    void deletePermanently()
    {
        QFETCH(bool, shownAtFirst);
        QFETCH(int, shownLater);
        QFETCH(bool, checked);
        QFETCH(bool, expected);
        DeleteConfirmationBox box(nullptr, shownAtFirst);
        // With -1 the setter is not called at all, so those rows test the visibility given to the
        // constructor.
        if (shownLater >= 0)
            box.setCheckBoxVisible(shownLater == 1);
        box.setCheckBoxChecked(checked);
        const bool visible = shownLater >= 0 ? shownLater == 1 : shownAtFirst;
        QCOMPARE(box.isCheckBoxVisible(), visible);
        // The dialog is never shown here, so isVisible() would be false for every child.
        // isHidden() reports the child's own explicit state instead.
        QCOMPARE(box.findChild<QCheckBox*>(QStringLiteral("additionalCheckBox"))->isHidden(), !visible);
        QCOMPARE(box.isDeletePermanentlyChecked(), expected);
    }

    void buttonsGiveTheResult_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << int(QDialogButtonBox::Ok) << int(QDialog::Accepted);
        QTest::newRow("Cancel") << int(QDialogButtonBox::Cancel) << int(QDialog::Rejected);
    }

    void buttonsGiveTheResult()
    {
        QFETCH(int, button);
        QFETCH(int, result);
        DeleteConfirmationBox box(nullptr, false);
        ScriptedDialogs dialogs;
        // The reply is registered before execDialog(), because that call itself returns the result
        // to compare. The fetched button is captured by value.
        dialogs.answerDialog([button](QDialog* dialog) {
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::StandardButton(button))->click();
            // Reads the result after the click, so the value comes from the dialog's own button
            // handling and not from the script.
            return dialog->result();
        });
        QCOMPARE(UserDialogs::instance()->execDialog(&box), result);
    }

    // Closing the box any other way is a Cancel.
    void confirmationBoxClosed_data() { addAnswerRows(false); }
    void confirmationBoxClosed()
    {
        QFETCH(QString, how);
        QFETCH(int, result);
        DeleteConfirmationBox box(nullptr, false);
        QCOMPARE(answer(&box, how), result);
    }

    void pageDialogForm()
    {
        // The first half checks the untouched form, so it must stay ahead of the setters, which
        // overwrite the same texts.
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
        // Side 0 stands for both, matching the radio button checked at the start.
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
        // Sides are coded 0 for both, 1 for left and 2 for right. Only the state after the last
        // click is compared: "left, right" must end at 2.
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("side");
        QTest::addColumn<QString>("note");
        QTest::newRow("left") << QStringList{"left"} << 1 << oneSideNote;
        QTest::newRow("right") << QStringList{"right"} << 2 << oneSideNote;
        QTest::newRow("left, right") << QStringList{"left", "right"} << 2 << oneSideNote;
        // Ends where a new dialog starts, so it shows the way back: the click on "right" replaces
        // the note and the one on "both" must restore it.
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

    // With no radio button checked the side falls back to 0, yet the note stays as the click on
    // "left" set it: unchecking does not bring the other note back.
    void pageDialogNoneChecked()
    {
        DeletePageDialog dialog;
        choose(&dialog, QStringLiteral("left"));
        for (const char* name : {"both", "left", "right"}) {
            // Qt refuses to uncheck the checked button of an auto-exclusive group, so exclusivity
            // has to go before setChecked(false) can work.
            radio(&dialog, QLatin1String(name))->setAutoExclusive(false);
            radio(&dialog, QLatin1String(name))->setChecked(false);
        }
        QCOMPARE(dialog.selectedSide(), 0);
        QCOMPARE(labelText(&dialog, QStringLiteral("note")), oneSideNote);
    }

    void pageDialogAnswers_data() { addAnswerRows(true); }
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
