#include "Artefacts.h"
#include "PeakMemory.h"
#include "ScriptedDialogs.h"
#include "TestMain.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTextDocument>

class UserDialogsTest : public QObject
{
    Q_OBJECT

private slots:
    void installedForItsLifetime()
    {
        // Whatever instance was in place before. The scripted one replaces it on construction and
        // has to put it back when its scope ends.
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
        // The default is Yes and yet No is expected: an unanswered question is refused where a
        // refusing button exists, whatever the default.
        QTest::newRow("yes/no") << int(QMessageBox::Yes | QMessageBox::No) << int(QMessageBox::Yes)
                                << int(QMessageBox::No);
        QTest::newRow("save/discard/cancel") << int(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel)
                                             << int(QMessageBox::Save) << int(QMessageBox::Cancel);
        // Neither No nor Cancel is offered, so the default button is what remains.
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
        // The answers wait by kind. The second question below comes while this one is still
        // queued, and it gets No rather than disturbing the file names.
        dialogs.answerOpenFiles({QStringLiteral("/a.png"), QStringLiteral("/b.png")});
        QCOMPARE(UserDialogs::question(nullptr, QStringLiteral("T"), QStringLiteral("1")), QMessageBox::Yes);
        QCOMPARE(UserDialogs::question(nullptr, QStringLiteral("T"), QStringLiteral("2")), QMessageBox::No);
        QCOMPARE(UserDialogs::instance()->openFileNames(nullptr, QStringLiteral("Pick"), QString()),
                 (QStringList{QStringLiteral("/a.png"), QStringLiteral("/b.png")}));
        QVERIFY(UserDialogs::instance()->openFileNames(nullptr, QStringLiteral("Pick"), QString()).isEmpty());
        // An invalid colour is what a cancelled colour dialog returns.
        QVERIFY(!UserDialogs::instance()->color(nullptr, Qt::red, QString()).isValid());
        // Starts as true so that the check below proves the call has set it to false.
        bool ok = true;
        QVERIFY(UserDialogs::instance()->text(nullptr, {}, {}, QStringLiteral("x"), &ok).isEmpty());
        QVERIFY(!ok);
        // Unanswered calls are recorded too: one answered and one unanswered of each kind make
        // two.
        QCOMPARE(dialogs.count(ScriptedDialogs::Message), 2);
        QCOMPARE(dialogs.count(ScriptedDialogs::OpenFiles), 2);
    }

    // A message's text may carry a book's names: it is asked as plain text
    // unless the caller says its text is its own markup.
    void messagesAreAskedAsTyped()
    {
        ScriptedDialogs dialogs;
        const QString named = QStringLiteral("Could not save <img src=\"/dev/zero\">.html");
        UserDialogs::information(nullptr, QStringLiteral("T"), named);
        UserDialogs::warning(nullptr, QStringLiteral("T"), named);
        UserDialogs::critical(nullptr, QStringLiteral("T"), named);
        UserDialogs::question(nullptr, QStringLiteral("T"), named);
        UserDialogs::instance()->message(nullptr, QMessageBox::NoIcon, QStringLiteral("T"), named);
        UserDialogs::instance()->message(nullptr, QMessageBox::NoIcon, QStringLiteral("T"),
                                         QStringLiteral("<b>Ours</b>"), QMessageBox::Ok, QMessageBox::NoButton,
                                         Qt::RichText);
        // Recorded in the order of the calls: 0 to 4 carry the name that looks like markup, and 5
        // is the one call that asks for rich text.
        const QList<ScriptedDialogs::Asked> asked = dialogs.asked();
        QCOMPARE(asked.size(), 6);
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(asked.at(i).text, named);
            QCOMPARE(asked.at(i).format, Qt::PlainText);
        }
        QCOMPARE(asked.at(5).format, Qt::RichText);
    }

    // A box a caller prepared, its texts naming a book's file: both labels
    // show them as typed, and nothing they name is read. Control: the
    // toolkit's labels would read both as markup.
    void preparedBoxShowsTextsAsTyped()
    {
        const QString picture = QStringLiteral("<img src=\"/dev/zero\">");
        const QString link = QStringLiteral("<a href=\"file:///etc/passwd\">book.opf</a>");
        // No scripted dialogs here: the box is a real one and is not executed, only prepared and
        // inspected.
        QMessageBox box(QMessageBox::Question, QString(), picture, QMessageBox::Cancel);
        box.setInformativeText(link + QStringLiteral(" is in an unknown format and cannot be opened."));
        // Qt creates this label when an informative text is set, so the search has to come after
        // that call. The name is Qt's own internal one, hence the check for null.
        auto* informative = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"));
        QVERIFY(informative);
        QCOMPARE(informative->textFormat(), Qt::AutoText);
        QVERIFY(Qt::mightBeRichText(informative->text()));
        QCOMPARE(box.textFormat(), Qt::AutoText);

        // Has to reach the informative label as well, since the box's own textFormat() does not
        // speak for it: the two are checked separately.
        UserDialogs::showTextsAsTyped(&box);
        QCOMPARE(box.textFormat(), Qt::PlainText);
        QCOMPARE(informative->textFormat(), Qt::PlainText);
        QCOMPARE(box.text(), picture);
        // Saved before the peak is read, so that memory taken while saving the box counts towards
        // the limit.
        Artefacts::save(&box);
        const qint64 peak = peakMemoryKiB();
        // Without this, a reading of zero would pass the upper bound although nothing had been
        // measured.
        QVERIFY(peak > 0);
        // The value is in KiB, so the bound is 512 MiB. /dev/zero has no end, and loading it as a
        // picture would keep taking memory.
        QVERIFY2(peak < 512 * 1024, qPrintable(QStringLiteral("peak %1 KiB").arg(peak)));
    }

    void dialogsAreFilledByTheHandler()
    {
        ScriptedDialogs dialogs;
        QDialog dialog;
        dialog.setWindowTitle(QStringLiteral("Details"));
        auto* field = new QLineEdit(&dialog);
        // The handler plays the user inside execDialog(). What it returns becomes both the return
        // value of the call and the dialog's result(). It serves one call, so the second run below
        // finds no answer.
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
        // Counts triggers, because choosing an entry must also fire its action and not merely
        // return it.
        QObject::connect(del, &QAction::triggered, [&] { ++triggered; });

        dialogs.answerMenu(QStringLiteral("Delete Page"));
        dialogs.answerMenu(QStringLiteral("Disabled"));
        dialogs.answerMenu(QStringLiteral("Deep"));
        // The answer "Delete Page" finds "&Delete Page": the mnemonic mark is left out of the
        // comparison.
        QCOMPARE(UserDialogs::instance()->execMenu(&menu, QPoint()), del);
        QCOMPARE(triggered, 1);
        // A disabled entry cannot be chosen, so the result is null. Its answer is used up all the
        // same, as the next call goes on to "Deep".
        QCOMPARE(UserDialogs::instance()->execMenu(&menu, QPoint()), static_cast<QAction*>(nullptr));
        QCOMPARE(UserDialogs::instance()->execMenu(&menu, QPoint()), deep);
        // Three answers for four calls: with the queue empty, the menu counts as dismissed.
        QCOMPARE(UserDialogs::instance()->execMenu(&menu, QPoint()), static_cast<QAction*>(nullptr));
        // The record names the entries that can be chosen by text, disabled ones included. The
        // submenu "More" is replaced by its content.
        QCOMPARE(dialogs.last(ScriptedDialogs::Menu).text, QStringLiteral("Delete Page|Disabled|Deep"));
    }
};

SL_TEST_MAIN(UserDialogsTest)
#include "tst_userdialogs.moc"
