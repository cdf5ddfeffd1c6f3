#include "ScriptedDialogs.h"
#include "TestMain.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>

class UserDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void installedForItsLifetime()
    {
        UserDialogs* real = UserDialogs::instance();
        {
            ScriptedDialogs dialogs;
            QCOMPARE(UserDialogs::instance(), static_cast<UserDialogs*>(&dialogs));
        }
        QCOMPARE(UserDialogs::instance(), real);
    }

    void unansweredMessages_data()
    {
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("defaultButton");
        QTest::addColumn<int>("expected");
        QTest::newRow("ok") << int(QMessageBox::Ok) << int(QMessageBox::NoButton) << int(QMessageBox::Ok);
        QTest::newRow("yes/no") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes)
                                << int(QMessageBox::No);
        QTest::newRow("save/discard/cancel") << int(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)
                                             << int(QMessageBox::Save) << int(QMessageBox::Cancel);
        QTest::newRow("default only") << int(QMessageBox::Save | QMessageBox::Discard) << int(QMessageBox::Discard)
                                      << int(QMessageBox::Discard);
    }
    void unansweredMessages()
    {
        QFETCH(int, buttons);
        QFETCH(int, defaultButton);
        QFETCH(int, expected);
        ScriptedDialogs dialogs;
        const auto answer = UserDialogs::instance()->message(
            nullptr, QMessageBox::Question, QStringLiteral("T"), QStringLiteral("Sure?"),
            QMessageBox::StandardButtons(buttons), QMessageBox::StandardButton(defaultButton));
        QCOMPARE(int(answer), expected);
        QCOMPARE(dialogs.last(ScriptedDialogs::Message).text, QStringLiteral("Sure?"));
        QCOMPARE(dialogs.last(ScriptedDialogs::Message).icon, QMessageBox::Question);
    }

    void answersInOrder()
    {
        ScriptedDialogs dialogs;
        dialogs.answerMessage(QMessageBox::Yes);
        dialogs.answerOpenFiles({QStringLiteral("/a.png"), QStringLiteral("/b.png")});
        QCOMPARE(UserDialogs::question(nullptr, QStringLiteral("T"), QStringLiteral("1")), QMessageBox::Yes);
        QCOMPARE(UserDialogs::question(nullptr, QStringLiteral("T"), QStringLiteral("2")), QMessageBox::No);
        QCOMPARE(UserDialogs::instance()->openFileNames(nullptr, QStringLiteral("Pick"), QString()),
                 (QStringList{QStringLiteral("/a.png"), QStringLiteral("/b.png")}));
        QVERIFY(UserDialogs::instance()->openFileNames(nullptr, QStringLiteral("Pick"), QString()).isEmpty());
        QVERIFY(!UserDialogs::instance()->color(nullptr, Qt::red, QString()).isValid());
        bool ok = true;
        QVERIFY(UserDialogs::instance()->text(nullptr, {}, {}, QStringLiteral("x"), &ok).isEmpty());
        QVERIFY(!ok);
        QCOMPARE(dialogs.count(ScriptedDialogs::Message), 2);
        QCOMPARE(dialogs.count(ScriptedDialogs::OpenFiles), 2);
    }

    void dialogsAreFilledByTheHandler()
    {
        ScriptedDialogs dialogs;
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Details"));
        auto* field = new QLineEdit(&dialog);
        dialogs.answerDialog([](QDialog* d) {
            d->findChild<QLineEdit*>()->setText(QStringLiteral("typed"));
            return int(QDialog::Accepted);
        });
        QCOMPARE(UserDialogs::instance()->execDialog(&dialog), int(QDialog::Accepted));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(field->text(), QStringLiteral("typed"));
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).title, QStringLiteral("Details"));
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).className, QStringLiteral("QDialog"));
        // Unanswered: rejected.
        QCOMPARE(UserDialogs::instance()->execDialog(&dialog), int(QDialog::Rejected));
    }

    void menusChooseByText()
    {
        ScriptedDialogs dialogs;
        QMenu menu;
        QAction* del = menu.addAction(QStringLiteral("&Delete Page"));
        QAction* off = menu.addAction(QStringLiteral("Disabled"));
        off->setEnabled(false);
        QMenu* sub = menu.addMenu(QStringLiteral("More"));
        QAction* deep = sub->addAction(QStringLiteral("Deep"));
        int triggered = 0;
        QObject::connect(del, &QAction::triggered, [&] { ++triggered; });

        dialogs.answerMenu(QStringLiteral("Delete Page"));
        dialogs.answerMenu(QStringLiteral("Disabled"));
        dialogs.answerMenu(QStringLiteral("Deep"));
        QCOMPARE(UserDialogs::instance()->execMenu(&menu, QPoint()), del);
        QCOMPARE(triggered, 1);
        QCOMPARE(UserDialogs::instance()->execMenu(&menu, QPoint()), static_cast<QAction*>(nullptr));
        QCOMPARE(UserDialogs::instance()->execMenu(&menu, QPoint()), deep);
        QCOMPARE(UserDialogs::instance()->execMenu(&menu, QPoint()), static_cast<QAction*>(nullptr));
        QCOMPARE(dialogs.last(ScriptedDialogs::Menu).text, QStringLiteral("Delete Page|Disabled|Deep"));
    }
};

SL_TEST_MAIN(UserDialogsTest)
#include "tst_userdialogs.moc"
