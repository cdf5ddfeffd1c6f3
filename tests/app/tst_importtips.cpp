/*
 * Shows the tip that follows an import of pages and checks which text appears, when it stays away
 * and what is remembered. Each test except part of keys() goes through importInto(), which scripts
 * the answer to the dialog, calls ImportTips::show() and hands back the text that was seen.
 * Dismissals live in QSettings and carry over from one import to the next within a test, so the
 * order of imports matters, and init() has to wipe them before each test and data row.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "DontShowAgainDialog.h"
#include "ImportTips.h"
#include "MarkingTranslator.h"
#include "ScriptedDialogs.h"

#include <QCheckBox>
#include <QLabel>
#include <QSettings>

namespace {

// Compared in full, markup included, so a change of wording in the tips must be repeated in these
// three strings.
const QString mangaTip = QStringLiteral(
    "<br><p>You can create Double Page Spreads or Facing Pages by clicking the Page Settings button.</p>");
const QString comicTip = QStringLiteral(
    "<br><p>You can now create Pellix Panel Views. To add a panel view, right click anywhere on an image and "
    "choose \"New Pellix Panel.\"</p>");
const QString kidsTip = QStringLiteral(
    "<br><br><b>You have successfully imported your pages</b><br><br>To enhance your book with text pop-ups, use "
    "the <b>Add Pop-Up</b> and <b>Add Text</b> buttons in the Text Toolbar.");

} // namespace

// The tip after the first pages of a book were imported.
class ImportTipsTest : public QObject
{
    Q_OBJECT

    // Runs the tip for one kind of book through the dialog seam, ticking
    // "Don't show this again" when asked; the message shown, or "" when none.
    static QString importInto(BookType type, int pageCount, bool dismiss, QString* title = nullptr)
    {
        // Filled by the lambda below through its reference capture; it stays empty when no tip
        // dialog comes up, which is how callers tell that nothing was shown.
        QString shownMessage;
        ScriptedDialogs dialogs;
        dialogs.answerDialog([&](QDialog* shown) {
            auto* tip = qobject_cast<DontShowAgainDialog*>(shown);
            // A dialog of another kind is turned away without recording a text, so if show() still
            // reports a tip, the check after the call catches it.
            if (!tip)
                return int(QDialog::Rejected);
            shownMessage = tip->findChild<QLabel*>(QStringLiteral("text"))->text();
            if (title)
                *title = tip->windowTitle();
            // Set in both cases, so the outcome does not depend on the box's initial state.
            tip->findChild<QCheckBox*>(QStringLiteral("isDontShow"))->setChecked(dismiss);
            Artefacts::save(tip);
            return int(QDialog::Accepted);
        });
        const bool wasShown = ImportTips::show(type, pageCount);
        // The return value and the dialog must agree. If they do not, the text returned here
        // matches no known tip, and the caller's comparison fails with both halves in its output.
        if (wasShown != !shownMessage.isEmpty())
            return QStringLiteral("shown %1, seen \"%2\"").arg(wasShown).arg(shownMessage);
        return shownMessage;
    }

private slots:
    // Qt Test calls this before every test function and every data row, so a tip dismissed in one
    // row is not missing from the next.
    void init() { QSettings().clear(); }

    // Imports in order: "<type>" (comic, kids, manga) with "!" to tick the
    // box, "0" for a book without pages. Expected: the tips seen, by kind,
    // "-" where none was shown.
    void oncePerKind_data()
    {
        QTest::addColumn<QStringList>("imports");
        QTest::addColumn<QStringList>("seen");
        QTest::newRow("each kind") << QStringList{"comic", "kids", "manga"} << QStringList{"comic", "kids", "manga"};
        QTest::newRow("shown until dismissed")
            << QStringList{"comic", "comic", "comic!", "comic"} << QStringList{"comic", "comic", "comic", "-"};
        QTest::newRow("dismissing comic leaves kids and manga")
            << QStringList{"comic!", "kids", "manga", "comic", "kids"}
            << QStringList{"comic", "kids", "manga", "-", "kids"};
        QTest::newRow("dismissing kids leaves comic")
            << QStringList{"kids!", "kids", "comic", "manga!", "manga", "comic"}
            << QStringList{"kids", "-", "comic", "manga", "-", "comic"};
        QTest::newRow("manga apart from comic")
            << QStringList{"manga!", "comic", "manga"} << QStringList{"manga", "comic", "-"};
        // An import without pages shows nothing and does not use up the tip: the second import
        // still gets it.
        QTest::newRow("no pages, no tip") << QStringList{"kids0", "kids"} << QStringList{"-", "kids"};
        QTest::newRow("other books have none") << QStringList{"other", "comic"} << QStringList{"-", "comic"};
    }
    void oncePerKind()
    {
        QFETCH(QStringList, imports);
        QFETCH(QStringList, seen);
        const QMap<QString, BookType> types{{"comic", BookType::Comic},
                                            {"kids", BookType::Kids},
                                            {"manga", BookType::Manga},
                                            {"other", BookType::Other}};
        // Turns a full message back into its short name, so the rows can list kinds instead of
        // texts.
        const QMap<QString, QString> tips{{comicTip, "comic"}, {kidsTip, "kids"}, {mangaTip, "manga"}};
        QStringList got;
        // Taken by value because the marks are stripped from it: "comic!" sets dismiss and leaves
        // "comic" to look up, "kids0" sets empty and leaves "kids".
        for (QString import : imports) {
            const bool dismiss = import.endsWith(QLatin1Char('!'));
            const bool empty = import.endsWith(QLatin1Char('0'));
            import.remove(QLatin1Char('!')).remove(QLatin1Char('0'));
            const QString message = importInto(types.value(import), empty ? 0 : 12, dismiss);
            // A message that is no known tip goes into the list as it is, so a failure prints the
            // actual text.
            got << (message.isEmpty() ? QStringLiteral("-") : tips.value(message, message));
        }
        QCOMPARE(got, seen);
    }

    void keys()
    {
        // The exact strings matter: dismissals are stored under them, and a renamed key would
        // bring back tips the user has already turned off.
        QCOMPARE(ImportTips::settingsKey(BookType::Comic), QStringLiteral("dontshow.congrat0"));
        QCOMPARE(ImportTips::settingsKey(BookType::Kids), QStringLiteral("dontshow.congrat1"));
        QCOMPARE(ImportTips::settingsKey(BookType::Manga), QStringLiteral("dontshow.congrat2"));
        // Ticking the box for one kind must write that kind's key alone; the other two must be
        // absent, not merely false.
        importInto(BookType::Kids, 3, true);
        QCOMPARE(QSettings().value(QStringLiteral("dontshow.congrat1")).toBool(), true);
        QVERIFY(!QSettings().contains(QStringLiteral("dontshow.congrat0")));
        QVERIFY(!QSettings().contains(QStringLiteral("dontshow.congrat2")));
    }

    // The tips are looked up in the context the translation files list them
    // under, so they follow the interface language.
    void translated()
    {
        // Puts brackets around each text translated in the named context. Text left outside the
        // brackets, such as the outer markup and the quotes around the button name, is added after
        // translation.
        MarkingTranslator marking({QStringLiteral("ImportTips")});
        marking.install();
        // Both tips are fetched while the translator is installed; the comparison waits until it
        // is removed.
        const QStringList shown{importInto(BookType::Comic, 1, false), importInto(BookType::Kids, 1, false)};
        marking.remove();
        QCOMPARE(shown, (QStringList{
                            "<br><p>[You can now create Pellix Panel Views. To add a panel view, right click anywhere "
                            "on an image and choose ]\"[New Pellix Panel.]\"</p>",
                            "<br><br><b>[You have successfully imported your pages]</b><br><br>[To enhance your book "
                            "with text pop-ups, use the <b>Add Pop-Up</b> and <b>Add Text</b> buttons in the Text "
                            "Toolbar.]"}));
    }

    void titled()
    {
        QString title;
        QCOMPARE(importInto(BookType::Comic, 1, false, &title), comicTip);
        QCOMPARE(title, QStringLiteral("Storyloom"));
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output is included below,
// after the full declaration.
SL_TEST_MAIN(ImportTipsTest)
#include "tst_importtips.moc"
