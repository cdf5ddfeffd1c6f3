/*
 * Checks the form and behaviour of three dialogs: a confirmation box, a message with a "don't show
 * again" tick, and a progress dialog whose cancelling can be switched off. The form tests only
 * build a dialog and inspect it. The answer tests run it through execWith(), which starts the
 * modal loop and lets a small function act as the user from inside it. The "don't show again"
 * protocol goes through ScriptedDialogs instead, since there the dialog is created by the code
 * under test. Settings are the one state shared between tests, and they are cleared after each of
 * them.
 */
#include "ConfirmationDialog.h"
#include "DontShowAgainDialog.h"
#include "ScriptedDialogs.h"
#include "SharedConstants.h"
#include "TestMain.h"
#include "VLNonClosingProgressDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTimer>

#include <functional>

namespace {

// The low bits of the window flags hold the window type. Masking them off leaves the hints alone,
// so that a comparison does not also have to name the type.
const Qt::WindowFlags hintsMask = ~Qt::WindowFlags(Qt::WindowType_Mask);

// The bundle's icon, decoded: a missing or unreadable file would not be.
bool hasAppIcon(const QWidget& window)
{
    return !window.windowIcon().pixmap(16, 16).isNull();
}

// Runs the dialog modally; once its loop runs, the action plays the user.
// Should the action leave the dialog open, a guard ends it with -1.
int execWith(QDialog* dialog, const std::function<void(QDialog*)>& action)
{
    // The guard timer may fire long after exec() has returned, while the dialog still exists but
    // is hidden. Hence the visibility check: done() is only for a dialog that is still open.
    QPointer<QDialog> guarded(dialog);
    // Must be queued before exec(), which blocks. With a delay of zero it runs as soon as the
    // modal loop handles events.
    QTimer::singleShot(0, dialog, [dialog, action] { action(dialog); });
    QTimer::singleShot(5000, dialog, [guarded] {
        if (guarded && guarded->isVisible())
            guarded->done(-1);
    });
    // The guard's -1 is neither Accepted (1) nor Rejected (0), so a dialog that stayed open cannot
    // pass for an answered one.
    return dialog->exec();
}

// Lists the standard buttons in the order the box returns them, hidden ones included. The box is
// found by its object name and used unchecked, so renaming it in a dialog crashes the tests here.
QList<QDialogButtonBox::StandardButton> buttonsOf(QDialog* dialog)
{
    QList<QDialogButtonBox::StandardButton> result;
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    for (QAbstractButton* button : box->buttons())
        result << box->standardButton(button);
    return result;
}

void clickButton(QDialog* dialog, QDialogButtonBox::StandardButton which)
{
    auto* box = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    // A real click rather than accept() or reject(), so that the connections from the button to
    // the dialog's result are tested too. The button has to be in the box: button() returns null
    // for one that is not.
    QTest::mouseClick(box->button(which), Qt::LeftButton);
}

} // namespace

class SharedDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs after each data row as well as after each plain test, so a key stored by one row cannot
    // decide whether the next row's dialog appears.
    void cleanup() { QSettings().clear(); }

    void confirmationDialogForm()
    {
        QWidget parent;
        ConfirmationDialog dialog(&parent);
        QCOMPARE(dialog.objectName(), QStringLiteral("ConfirmationDialog"));
        // It has a parent and still has to be a window of its own, not a widget embedded in that
        // parent.
        QVERIFY(dialog.isWindow());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(dialog.windowFlags() & Qt::WindowCloseButtonHint);
        QVERIFY(hasAppIcon(dialog));
        QVERIFY(dialog.windowTitle().isEmpty());
        QCOMPARE(buttonsOf(&dialog),
                 (QList<QDialogButtonBox::StandardButton>{QDialogButtonBox::Ok, QDialogButtonBox::Cancel}));
        QVERIFY(dialog.isLearnMoreVisible());

        dialog.setMessage(QStringLiteral("Delete the page?"));
        QCOMPARE(dialog.message(), QStringLiteral("Delete the page?"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("textMessage"))->text(), dialog.message());
        dialog.setLearnMoreVisible(false);
        QVERIFY(!dialog.isLearnMoreVisible());
        dialog.setCancelVisible(false);
        // buttonsOf() would list a merely hidden button, so this requires that Cancel is taken out
        // of the box.
        QCOMPARE(buttonsOf(&dialog), QList<QDialogButtonBox::StandardButton>{QDialogButtonBox::Ok});
        dialog.setCancelVisible(true);
        QCOMPARE(buttonsOf(&dialog).size(), 2);
    }

    void confirmationDialogAnswers_data()
    {
        QTest::addColumn<bool>("cancelVisible");
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("result");
        QTest::newRow("OK") << true << "ok" << int(QDialog::Accepted);
        QTest::newRow("Cancel") << true << "cancel" << int(QDialog::Rejected);
        QTest::newRow("OK alone") << false << "ok" << int(QDialog::Accepted);
        // Closing by the title bar has to count as a refusal even where no Cancel button is
        // offered.
        QTest::newRow("title bar close without Cancel") << false << "close" << int(QDialog::Rejected);
        QTest::newRow("Escape") << true << "escape" << int(QDialog::Rejected);
    }
    void confirmationDialogAnswers()
    {
        QFETCH(bool, cancelVisible);
        QFETCH(QString, action);
        QFETCH(int, result);
        ConfirmationDialog dialog;
        dialog.setWindowTitle(SharedConstants::appDisplayName);
        dialog.setMessage(QStringLiteral("Continue?"));
        dialog.setLearnMoreVisible(false);
        dialog.setCancelVisible(cancelVisible);
        // The action text is captured by value because the function is stored in a timer. Any text
        // other than the three compared here, such as "escape", ends in the key press.
        const int answer = execWith(&dialog, [action](QDialog* d) {
            if (action == QLatin1String("ok"))
                clickButton(d, QDialogButtonBox::Ok);
            else if (action == QLatin1String("cancel"))
                clickButton(d, QDialogButtonBox::Cancel);
            else if (action == QLatin1String("close"))
                d->close();
            else
                QTest::keyClick(d, Qt::Key_Escape);
        });
        QCOMPARE(answer, result);
    }

    void dontShowAgainDialogForm()
    {
        QWidget parent;
        DontShowAgainDialog dialog(&parent);
        QCOMPARE(dialog.objectName(), QStringLiteral("DontShowAgainDialog"));
        QVERIFY(dialog.isWindow());
        // A title bar with a title and no system buttons.
        QCOMPARE(dialog.windowFlags() & hintsMask, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        QCOMPARE(dialog.windowTitle(), SharedConstants::appDisplayName);
        QVERIFY(hasAppIcon(dialog));
        QCOMPARE(buttonsOf(&dialog), QList<QDialogButtonBox::StandardButton>{QDialogButtonBox::Ok});

        auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("isDontShow"));
        QCOMPARE(box->text(), QStringLiteral("Don't show this again"));
        QVERIFY(!dialog.isDontShowChecked());
        box->setChecked(true);
        QVERIFY(dialog.isDontShowChecked());
        // The dialog is not shown in this test, so isVisible() would be false whatever happened.
        // isHidden() tells whether the box itself was hidden.
        QVERIFY(!box->isHidden());
        dialog.setDontShowVisible(false);
        QVERIFY(box->isHidden());

        dialog.setMessage(QStringLiteral("<b>Scaling</b> goes on"));
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("text"))->text(), QStringLiteral("<b>Scaling</b> goes on"));
    }

    void dontShowAgainDialogOnlyClosesByOk()
    {
        DontShowAgainDialog dialog;
        const int answer = execWith(&dialog, [](QDialog* d) {
            // Escape comes first and has to leave the dialog open. Had it closed the dialog,
            // exec() would return Rejected and the comparison below would fail.
            QTest::keyClick(d, Qt::Key_Escape);
            if (!d->isVisible())
                return; // Escape closed it: the answer shows that
            clickButton(d, QDialogButtonBox::Ok);
        });
        QCOMPARE(answer, int(QDialog::Accepted));
    }

    void dontShowAgainProtocol_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<bool>("storedAfter");
        // An invalid QVariant stands for a key that was not stored before. Here the dialog
        // appears, the handler ticks the box, and the key reads true afterwards.
        QTest::newRow("first time, ticked") << "dontshow.scaletask" << QVariant() << true << true << true;
        QTest::newRow("first time, not ticked") << "dontshow.textpopup" << QVariant() << false << true << false;
        QTest::newRow("stored false shows again") << "dontshow.congrat1" << QVariant(false) << true << true << true;
        // Nothing is shown, so the tick column has no effect and the stored true has to remain.
        QTest::newRow("stored true skips") << "dontshow.qrnmessage" << QVariant(true) << false << false << true;
    }
    void dontShowAgainProtocol()
    {
        QFETCH(QString, key);
        QFETCH(QVariant, stored);
        QFETCH(bool, tick);
        QFETCH(bool, shown);
        QFETCH(bool, storedAfter);
        // Writing the invalid value would create the key, and the "first time" rows would no
        // longer start without one.
        if (stored.isValid())
            QSettings().setValue(key, stored);

        QString seenMessage;
        bool seenParentless = false;
        ScriptedDialogs dialogs;
        // The handler's parameter hides the bool of the same name. Inside it "shown" is the
        // dialog, and outside it is the expected outcome.
        dialogs.answerDialog([&](QDialog* shown) {
            auto* dialog = qobject_cast<DontShowAgainDialog*>(shown);
            if (!dialog)
                return int(QDialog::Rejected);
            seenMessage = dialog->findChild<QLabel*>(QStringLiteral("text"))->text();
            seenParentless = dialog->parentWidget() == nullptr;
            dialog->findChild<QCheckBox*>(QStringLiteral("isDontShow"))->setChecked(tick);
            return int(QDialog::Accepted);
        });

        const bool wasShown = DontShowAgainDialog::showUnlessDismissed(key, QStringLiteral("<i>hint</i>"));
        QCOMPARE(wasShown, shown);
        // If the dialog is skipped the handler does not run, so both recorded values keep their
        // initial state: an empty message and false.
        QCOMPARE(seenMessage, shown ? QStringLiteral("<i>hint</i>") : QString());
        QCOMPARE(seenParentless, shown);
        // Written through to the settings file.
        QSettings onDisk(QSettings().fileName(), QSettings::IniFormat);
        // An absent key also reads as false, so the unticked row accepts either no key or a stored
        // false.
        QCOMPARE(onDisk.value(key).toBool(), storedAfter);
    }

    void progressDialogForm()
    {
        QWidget parent;
        ui::VLNonClosingProgressDialog dialog(&parent);
        QVERIFY(dialog.isWindow());
        QCOMPARE(dialog.windowFlags() & hintsMask, Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        QCOMPARE(dialog.windowTitle(), SharedConstants::appDisplayName);
        QVERIFY(hasAppIcon(dialog));
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.minimumDuration(), 0);
        QVERIFY(dialog.allowCancel());
        QVERIFY(dialog.findChild<QPushButton*>());
    }

    void progressDialogEscape_data()
    {
        // The values passed to setAllowCancel() in turn. An empty list leaves the dialog as
        // constructed.
        QTest::addColumn<QList<bool>>("allowSteps");
        QTest::addColumn<bool>("hasButton");
        QTest::addColumn<bool>("cancels");
        QTest::newRow("cancel allowed") << QList<bool>() << true << true;
        QTest::newRow("cancel taken away") << QList<bool>{false} << false << false;
        // Allowing again after a refusal brings back Escape but not the button, so the two are
        // expected separately.
        QTest::newRow("allowed again: Escape without a button") << QList<bool>{false, true} << false << true;
        QTest::newRow("allowed twice keeps the button") << QList<bool>{true} << true << true;
    }
    void progressDialogEscape()
    {
        QFETCH(QList<bool>, allowSteps);
        QFETCH(bool, hasButton);
        QFETCH(bool, cancels);
        ui::VLNonClosingProgressDialog dialog;
        dialog.setRange(0, 10);
        for (bool allow : allowSteps)
            dialog.setAllowCancel(allow);
        dialog.show();
        // 3 lies below the maximum of 10. Reaching the maximum could reset and hide the dialog by
        // itself, which would spoil the visibility check.
        dialog.setValue(3);
        QSignalSpy canceled(&dialog, &QProgressDialog::canceled);

        QCOMPARE(dialog.findChild<QPushButton*>() != nullptr, hasButton);
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QCOMPARE(dialog.wasCanceled(), cancels);
        // Exactly one signal: a second one would make connected code handle the same cancel twice.
        QCOMPARE(canceled.count(), cancels ? 1 : 0);
        QCOMPARE(dialog.isVisible(), !cancels);
    }
};

SL_TEST_MAIN(SharedDialogsTest)
#include "tst_shareddialogs.moc"
