/*
 * Feeds a VLLineEdit single key events, typed words and pastes, then compares how often
 * invalidText fired and what text is left. A data row names the field's setup, the input, the
 * refusals expected and the resulting text; the slot of the same base name builds a fresh edit,
 * fills it, attaches the signal spy and applies the input. Input turned away by the length limit
 * or the validator counts as a refusal, while editing keys, shortcuts, empty pastes and read-only
 * fields count as none.
 */
#include "TestMain.h"
#include "VLLineEdit.h"

#include <QClipboard>
#include <QIntValidator>

// Qt Test runs the private slots as tests and calls a slot ending in _data first, to fill the
// table for its namesake.
class VLLineEditTest : public QObject
{
    Q_OBJECT

private slots:
    void typing_data()
    {
        QTest::addColumn<QString>("field"); // "max3", "digits" or "readonly" (all at most 3 long)
        QTest::addColumn<QString>("initial");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<int>("refusals");
        QTest::addColumn<QString>("after");

        const int none = int(Qt::NoModifier);
        const int ctrl = int(Qt::ControlModifier);
        QTest::newRow("fourth character over the limit") << "max3"
                                                         << "abc" << int(Qt::Key_D) << none << "d" << 1 << "abc";
        QTest::newRow("space over the limit") << "max3"
                                              << "abc" << int(Qt::Key_Space) << none << " " << 1 << "abc";
        QTest::newRow("character within the limit") << "max3"
                                                    << "ab" << int(Qt::Key_C) << none << "c" << 0 << "abc";
        // The digits field has no length limit of three, so here the validator alone decides: "12"
        // plus "x" is refused, "12" plus "3" becomes "123".
        QTest::newRow("validator refuses a letter") << "digits"
                                                    << "12" << int(Qt::Key_X) << none << "x" << 1 << "12";
        QTest::newRow("validator takes a digit") << "digits"
                                                 << "12" << int(Qt::Key_3) << none << "3" << 0 << "123";
        // Backspace carries a control character as its text and changes nothing here, yet it must
        // not be taken for a refused character.
        QTest::newRow("backspace at the start") << "max3"
                                                << "" << int(Qt::Key_Backspace) << none << "\b" << 0 << "";
        QTest::newRow("delete at the end") << "max3"
                                           << "abc" << int(Qt::Key_Delete) << none << "\x7f" << 0 << "abc";
        QTest::newRow("select all") << "max3"
                                    << "abc" << int(Qt::Key_A) << ctrl << "\x01" << 0 << "abc";
        // With a plain letter as the event's text in a full field, the Ctrl modifier is what tells
        // this shortcut from typing.
        QTest::newRow("select all carrying its letter") << "max3"
                                                        << "abc" << int(Qt::Key_A) << ctrl << "a" << 0 << "abc";
        QTest::newRow("return") << "max3"
                                << "abc" << int(Qt::Key_Return) << none << "\r" << 0 << "abc";
        QTest::newRow("escape") << "max3"
                                << "abc" << int(Qt::Key_Escape) << none << "\x1b" << 0 << "abc";
        QTest::newRow("arrow") << "max3"
                               << "abc" << int(Qt::Key_Left) << none << "" << 0 << "abc";
        QTest::newRow("shift") << "max3"
                               << "abc" << int(Qt::Key_Shift) << int(Qt::ShiftModifier) << "" << 0 << "abc";
        // "ab" is below the limit of three, so being read-only is what keeps "d" out, and that is
        // not reported.
        QTest::newRow("read-only field refuses nothing") << "readonly"
                                                         << "ab" << int(Qt::Key_D) << none << "d" << 0 << "ab";
    }
    void typing()
    {
        QFETCH(QString, field);
        QFETCH(QString, initial);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, keyText);
        QFETCH(int, refusals);
        QFETCH(QString, after);

        VLLineEdit edit;
        // The validator gets the edit as its parent and is deleted with it.
        if (field == QLatin1String("digits"))
            edit.setValidator(new QIntValidator(0, 99999, &edit));
        else
            edit.setMaxLength(3);
        edit.setReadOnly(field == QLatin1String("readonly"));
        edit.setText(initial);
        // Cursor at the end with nothing selected: a typed character is appended rather than
        // replacing a selection, and Delete finds nothing to remove.
        edit.end(false);
        QSignalSpy invalid(&edit, &VLLineEdit::invalidText);

        // The event carries the text the platform would give the key.
        QKeyEvent press(QEvent::KeyPress, key, Qt::KeyboardModifiers(modifiers), keyText);
        // sendEvent delivers the event before it returns, so the count can be read at once.
        QApplication::sendEvent(&edit, &press);
        QCOMPARE(invalid.count(), refusals);
        QCOMPARE(edit.text(), after);
    }

    void typedWordOverTheLimit()
    {
        VLLineEdit edit;
        edit.setMaxLength(3);
        QSignalSpy invalid(&edit, &VLLineEdit::invalidText);
        QTest::keyClicks(&edit, QStringLiteral("abcde"));
        QCOMPARE(edit.text(), QStringLiteral("abc"));
        // One signal for each refused character: "abc" fits, then "d" and "e" are turned away.
        QCOMPARE(invalid.count(), 2);
    }

    void pasting_data()
    {
        QTest::addColumn<QString>("initial");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<bool>("byKey");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<int>("refusals");
        QTest::addColumn<QString>("after");

        // A paste that does not fit gives one refusal, not one for each of its three characters.
        QTest::newRow("full field, slot") << "abc"
                                          << "xyz" << false << false << 1 << "abc";
        QTest::newRow("full field, Ctrl+V") << "abc"
                                            << "xyz" << true << false << 1 << "abc";
        QTest::newRow("empty clipboard, slot") << "abc"
                                               << "" << false << false << 0 << "abc";
        QTest::newRow("empty clipboard, Ctrl+V") << "abc"
                                                 << "" << true << false << 0 << "abc";
        // "a" plus "xy" makes exactly three characters, the most the field takes.
        QTest::newRow("fits, slot") << "a"
                                    << "xy" << false << false << 0 << "axy";
        QTest::newRow("fits, Ctrl+V") << "a"
                                      << "xy" << true << false << 0 << "axy";
        QTest::newRow("read-only, Ctrl+V") << "a"
                                           << "xy" << true << true << 0 << "a";
        QTest::newRow("read-only, slot") << "a"
                                         << "xy" << false << true << 0 << "a";
    }
    void pasting()
    {
        QFETCH(QString, initial);
        QFETCH(QString, clipboard);
        QFETCH(bool, byKey);
        QFETCH(bool, readOnly);
        QFETCH(int, refusals);
        QFETCH(QString, after);

        QApplication::clipboard()->setText(clipboard);
        // Confirms that the clipboard kept the text, so a clipboard problem shows here and not as
        // a wrong refusal count.
        QCOMPARE(QApplication::clipboard()->text(), clipboard);
        VLLineEdit edit;
        edit.setMaxLength(3);
        edit.setText(initial);
        edit.setReadOnly(readOnly);
        QSignalSpy invalid(&edit, &VLLineEdit::invalidText);
        // The shortcut goes through the key handling, the slot goes round it; both have to report
        // alike.
        if (byKey)
            QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        else
            edit.paste();
        QCOMPARE(invalid.count(), refusals);
        QCOMPARE(edit.text(), after);
    }
};

// The moc output is included below because a Q_OBJECT class defined in a .cpp file needs its
// meta-object code compiled with it.
SL_TEST_MAIN(VLLineEditTest)
#include "tst_vllineedit.moc"
