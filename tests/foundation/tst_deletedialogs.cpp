#include "TestMain.h"

#include "DeleteConfirmationBox.h"
#include "ScriptedDialogs.h"
#include "UserDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

// The confirmation asked before pages or panels are deleted.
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
        QVERIFY(question && note && check && buttons);
        QCOMPARE(question->text(), QStringLiteral("Are you sure you want to remove?"));
        QCOMPARE(check->text(), QStringLiteral("Delete File Permanently"));

        box.setMessageText(QStringLiteral("Remove all?"));
        box.setNoteText(QStringLiteral("Panel Number:3"));
        box.setCheckBoxText(QStringLiteral("Delete Panel View and Text"));
        box.setOkButtonText(QStringLiteral("Delete Page and Save"));
        QCOMPARE(question->text(), QStringLiteral("Remove all?"));
        QCOMPARE(note->text(), QStringLiteral("Panel Number:3"));
        QCOMPARE(check->text(), QStringLiteral("Delete Panel View and Text"));
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Delete Page and Save"));
    }

    void deletePermanently_data()
    {
        QTest::addColumn<bool>("shownAtFirst");
        QTest::addColumn<int>("shownLater");  // -1: left as constructed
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
        if (shownLater >= 0)
            box.setCheckBoxVisible(shownLater == 1);
        box.setCheckBoxChecked(checked);
        const bool visible = shownLater >= 0 ? shownLater == 1 : shownAtFirst;
        QCOMPARE(box.isCheckBoxVisible(), visible);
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
        dialogs.answerDialog([button](QDialog* dialog) {
            dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::StandardButton(button))->click();
            return dialog->result();
        });
        QCOMPARE(UserDialogs::instance()->execDialog(&box), result);
    }
};

SL_TEST_MAIN(DeleteDialogsTest)
#include "tst_deletedialogs.moc"
