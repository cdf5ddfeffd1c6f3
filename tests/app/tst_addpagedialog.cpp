/*
 * Checks the dialog that asks where a new page goes: its texts, its fields and the answers it
 * gives for a chosen position and page. The main table drives a dialog through short text steps,
 * applied in order, and then compares the answers and the state of the form. A second table fixes
 * the order of the position items, on which the indices in those steps rest. The last test runs
 * the dialog through UserDialogs with a scripted answer, as a caller would.
 */
#include "TestMain.h"

#include "AddPageDialog.h"
#include "Artefacts.h"
#include "MarkingTranslator.h"
#include "ScriptedDialogs.h"
#include "UserDialogs.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>

namespace {

// Finds the box by its object name, so the tests need no access to the dialog's members. The
// result is null if the name in the form changes.
QComboBox* positionBox(QDialog* dialog)
{
    return dialog->findChild<QComboBox*>(QStringLiteral("cmbPosition"));
}

// The index in this box counts pages from 0 and is what getPageNumber() is expected to return.
QComboBox* pageBox(QDialog* dialog)
{
    return dialog->findChild<QComboBox*>(QStringLiteral("cmbPageNumber"));
}

} // namespace

// Where new pages go, as the page manager asks it.
class AddPageDialogTest : public QObject
{
    Q_OBJECT

private slots:
    // Steps: "pages:<n>", "default:<index>", "pick:<position item>",
    // "blank:<0|1>". Then the answers and the state of the form.
    void cases_data()
    {
        // The first three columns set the dialog up and the other five are what it must then show.
        // A position item is given by index: 0 beginning, 1 end, 2 before, 3 after and, in a
        // spread book, 4 between the sides.
        QTest::addColumn<int>("layout");
        QTest::addColumn<bool>("translated");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<int>("items");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("pageNumber");
        QTest::addColumn<bool>("pageBoxEnabled");
        QTest::addColumn<QString>("heading");

        const int single = int(LayoutType::SinglePage);
        const int spread = int(LayoutType::DoublePageSpread);
        const int none = int(LayoutType::None);
        // No position is picked here, so the row fixes the opening state: "After Page" is chosen,
        // and index 2 stands for the third of five pages.
        QTest::newRow("opens after page") << single << false << QStringList{"pages:5", "default:2"} << 4
                                          << int(Pellix::INSERT_AFTER_PAGE) << 2 << true << "Add Page";
        // The page box is disabled because the beginning needs no page, yet its number stays at 2.
        // A caller has to look at the position before it uses the number.
        QTest::newRow("at beginning") << single << false << QStringList{"pages:5", "default:2", "pick:0"} << 4
                                      << int(Pellix::INSERT_AT_BEGINNING) << 2 << false << "Add Page";
        QTest::newRow("at end") << single << false << QStringList{"pages:5", "default:4", "pick:1"} << 4
                                << int(Pellix::INSERT_AT_END) << 4 << false << "Add Page";
        QTest::newRow("before page") << single << false << QStringList{"pages:5", "default:0", "pick:2"} << 4
                                     << int(Pellix::INSERT_BEFORE_PAGE) << 0 << true << "Add Page";
        // Picking the end disables the page box and picking "After Page" enables it again, with
        // page index 1 kept through both changes.
        QTest::newRow("end, then after again")
            << single << false << QStringList{"pages:3", "default:1", "pick:1", "pick:3"} << 4
            << int(Pellix::INSERT_AFTER_PAGE) << 1 << true << "Add Page";
        QTest::newRow("no layout has no spread item") << none << false << QStringList{"pages:2"} << 4
                                                      << int(Pellix::INSERT_AFTER_PAGE) << 0 << true << "Add Page";
        QTest::newRow("spread: between the sides") << spread << false << QStringList{"pages:6", "default:3", "pick:4"}
                                                   << 5 << int(Pellix::INSERT_BETWEEN_SIDES) << 3 << true << "Add Page";
        // Three pages have the indices 0 to 2, so a default of 7 falls back to the first page and
        // not to the last. The negative default in the next row does the same.
        QTest::newRow("default beyond the pages") << single << false << QStringList{"pages:3", "default:7"} << 4
                                                  << int(Pellix::INSERT_AFTER_PAGE) << 0 << true << "Add Page";
        QTest::newRow("default below the pages") << single << false << QStringList{"pages:3", "default:-4"} << 4
                                                 << int(Pellix::INSERT_AFTER_PAGE) << 0 << true << "Add Page";
        // Without pages the box has no item to choose, so the number is -1, even though the box
        // itself stays enabled.
        QTest::newRow("no pages") << spread << false << QStringList{"pages:0", "default:0"} << 5
                                  << int(Pellix::INSERT_AFTER_PAGE) << -1 << true << "Add Page";
        // The second page count replaces the first: index 8 is good for nine pages, but with two
        // pages it is out of range and gives 0.
        QTest::newRow("fewer pages later")
            << single << false << QStringList{"pages:9", "default:8", "pages:2", "default:8"} << 4
            << int(Pellix::INSERT_AFTER_PAGE) << 0 << true << "Add Page";
        QTest::newRow("two digits") << single << false << QStringList{"pages:12", "default:11"} << 4
                                    << int(Pellix::INSERT_AFTER_PAGE) << 11 << true << "Add Page";
        QTest::newRow("blank page") << spread << false << QStringList{"pages:4", "blank:1"} << 5
                                    << int(Pellix::INSERT_AFTER_PAGE) << 0 << true << "Add a Blank Page";
        // No page count is set in this row, hence the -1. Turning the blank mode off has to bring
        // the first heading back.
        QTest::newRow("blank, then pages again") << single << false << QStringList{"blank:1", "blank:0"} << 4
                                                 << int(Pellix::INSERT_AFTER_PAGE) << -1 << true << "Add Page";
        // In the translated rows the expected texts are in brackets, while positions and numbers
        // stay the same. The dialog must not depend on English item texts to tell its positions
        // apart.
        QTest::newRow("translated: opens after page") << spread << true << QStringList{"pages:5", "default:2"} << 5
                                                      << int(Pellix::INSERT_AFTER_PAGE) << 2 << true << "[Add Page]";
        QTest::newRow("translated: at end") << spread << true << QStringList{"pages:5", "pick:1"} << 5
                                            << int(Pellix::INSERT_AT_END) << 0 << false << "[Add Page]";
        QTest::newRow("translated: between the sides")
            << spread << true << QStringList{"pages:5", "default:1", "pick:4", "blank:1"} << 5
            << int(Pellix::INSERT_BETWEEN_SIDES) << 1 << true << "[Add a Blank Page]";
    }
    void cases()
    {
        QFETCH(int, layout);
        QFETCH(bool, translated);
        QFETCH(QStringList, steps);
        QFETCH(int, items);
        QFETCH(int, position);
        QFETCH(int, pageNumber);
        QFETCH(bool, pageBoxEnabled);
        QFETCH(QString, heading);

        // The translator goes in before the dialog is made, so that texts set during construction
        // pass through it too.
        MarkingTranslator translator({QStringLiteral("AddPageDialog")});
        if (translated)
            translator.install();
        AddPageDialog dialog{LayoutType(layout)};
        // A step splits at its colon, so "default:-4" calls setDefaultPage(-4). The order counts:
        // a default given before the page count would meet an empty page box.
        for (const QString& step : steps) {
            const QString name = step.section(QLatin1Char(':'), 0, 0);
            const int value = step.section(QLatin1Char(':'), 1).toInt();
            if (name == QLatin1String("pages"))
                dialog.setNumberOfPages(value);
            else if (name == QLatin1String("default"))
                dialog.setDefaultPage(value);
            else if (name == QLatin1String("pick"))
                positionBox(&dialog)->setCurrentIndex(value);
            else if (name == QLatin1String("blank"))
                dialog.setIsBlankPage(value == 1);
        }
        QCOMPARE(positionBox(&dialog)->count(), items);
        QCOMPARE(int(dialog.getPageInsertPosition()), position);
        QCOMPARE(dialog.getPageNumber(), pageNumber);
        QCOMPARE(pageBox(&dialog)->isEnabled(), pageBoxEnabled);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("lblAddPages"))->text(), heading);
        if (translated) {
            // Shows that the item texts really were translated; without this the position check
            // could pass on English texts and prove nothing.
            QVERIFY(positionBox(&dialog)->currentText().startsWith(QLatin1Char('[')));
            translator.remove();
        }
    }

    void positionItems_data()
    {
        QTest::addColumn<int>("layout");
        QTest::addColumn<QStringList>("texts");
        // The order matters as much as the words, since tests pick positions by index. The spread
        // item comes last, which leaves the other four indices the same in both layouts.
        const QStringList four{"At Beginning of Book", "At End of Book", "Before Page", "After Page"};
        QTest::newRow("single page") << int(LayoutType::SinglePage) << four;
        QTest::newRow("spread") << int(LayoutType::DoublePageSpread)
                                << (QStringList(four) << "Between the Two Sides of Page");
    }
    void positionItems()
    {
        QFETCH(int, layout);
        QFETCH(QStringList, texts);
        AddPageDialog dialog{LayoutType(layout)};
        QStringList got;
        for (int i = 0; i < positionBox(&dialog)->count(); ++i)
            got << positionBox(&dialog)->itemText(i);
        QCOMPARE(got, texts);
    }

    // A text the box does not offer answers "no position chosen".
    void unknownPositionText()
    {
        AddPageDialog dialog(LayoutType::SinglePage);
        // An editable box can show a text that is none of its items while its index stays where it
        // was. The expected answer shows that the shown text decides, not the index.
        positionBox(&dialog)->setEditable(true);
        positionBox(&dialog)->setEditText(QStringLiteral("Somewhere"));
        QCOMPARE(int(dialog.getPageInsertPosition()), int(Pellix::INSERT_NONE_CHOSEN));
    }

    void form()
    {
        AddPageDialog dialog(LayoutType::DoublePageSpread);
        // Fixes the parts of the form that the answers do not depend on: names, flags, sizes,
        // button texts and the warning that adding a page cannot be undone.
        QCOMPARE(dialog.objectName(), QStringLiteral("AddPageDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Storyloom"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        QVERIFY(!dialog.windowIcon().isNull());
        QVERIFY(!dialog.isSizeGripEnabled());
        QCOMPARE(dialog.size(), QSize(460, 167));
        QCOMPARE(pageBox(&dialog)->maximumWidth(), 75);
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        QCOMPARE(buttons->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Add Page"));
        QVERIFY(buttons->button(QDialogButtonBox::Cancel));
        auto* note = dialog.findChild<QLabel*>(QStringLiteral("lblWarningMessage"));
        QVERIFY(note && note->wordWrap());
        QVERIFY(note->text().contains(QStringLiteral(
            "When you add a page, all the following pages will be reordered. You cannot undo this action.")));
    }

    // The page manager runs it through the dialog seam and reads the answer
    // back after OK; Cancel gives Rejected.
    void answeredThroughTheSeam_data()
    {
        QTest::addColumn<bool>("ok");
        QTest::newRow("Add Page") << true;
        QTest::newRow("Cancel") << false;
    }
    void answeredThroughTheSeam()
    {
        QFETCH(bool, ok);
        AddPageDialog dialog(LayoutType::DoublePageSpread);
        // Eight pages make index 5 a valid choice later on. The default of 3 differs from it, so
        // the final check can tell the scripted choice from the preset one.
        dialog.setNumberOfPages(8);
        dialog.setDefaultPage(3);
        dialog.setIsBlankPage(true);
        ScriptedDialogs dialogs;
        // Queued before execDialog() is called, since the script needs its answer at that moment.
        // It works on the same dialog object that the test reads afterwards.
        dialogs.answerDialog([ok](QDialog* shown) {
            positionBox(shown)->setCurrentIndex(4);
            pageBox(shown)->setCurrentIndex(5);
            Artefacts::save(shown);
            auto* buttons = shown->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
            // Clicking the button tests that it is wired to accept or reject; the code handed back
            // is then the dialog's own result and not one made up here.
            buttons->button(ok ? QDialogButtonBox::Ok : QDialogButtonBox::Cancel)->click();
            return shown->result();
        });
        const int result = UserDialogs::instance()->execDialog(&dialog);
        QCOMPARE(result, ok ? int(QDialog::Accepted) : int(QDialog::Rejected));
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).className, QStringLiteral("AddPageDialog"));
        // Both rows expect the chosen values to remain readable, so a caller must go by the result
        // to know whether they were confirmed.
        QCOMPARE(int(dialog.getPageInsertPosition()), int(Pellix::INSERT_BETWEEN_SIDES));
        QCOMPARE(dialog.getPageNumber(), 5);
    }
};

SL_TEST_MAIN(AddPageDialogTest)
#include "tst_addpagedialog.moc"
