/*
 * Plays short scripts of steps against a KidsBookOrientationPage and compares its answers, its
 * validity and the state of its option groups. Steps run in order on one page, so a row can show
 * which choices survive a later click, a stored value or a second initialisation. The remaining
 * tests check the layout of the form and the help requests. The page is mostly not shown, which is
 * why visibility is asked relative to it.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "KidsBookOrientationPage.h"
#include "SharedConstants.h"
#include "WizardPageFixture.h"

#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

namespace {

// Takes the direct parent of the radio button, so an option placed in a further container would
// yield nullptr, as does an unknown caption.
QGroupBox* groupOf(QWidget* page, const QString& optionText)
{
    QRadioButton* button = radioButton(page, optionText);
    return button ? qobject_cast<QGroupBox*>(button->parentWidget()) : nullptr;
}

// "shown", "hidden", with "/off" when disabled.
QString state(QWidget* page, const QString& optionText)
{
    QGroupBox* group = groupOf(page, optionText);
    // The question mark equals no expected state, so a missing group fails the comparison instead
    // of crashing the test.
    if (!group)
        return QStringLiteral("?");
    // isVisible would be false for all groups of a page that is not shown; isVisibleTo tells
    // whether the group would appear with it.
    return QLatin1String(group->isVisibleTo(page) ? "shown" : "hidden")
           + QLatin1String(group->isEnabled() ? "" : "/off");
}

} // namespace

class KidsBookOrientationPageTest : public QObject
{
    Q_OBJECT

private slots:
    // Steps: "init", "click:<option>", "set:<orientation>,<layout>",
    // "side:<n>", "edit:<0|1>". Answers: isLandscape, landscapeLayout,
    // isFirstPageRight, validatePage; then the layout and side groups.
    void cases_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QString>("layoutGroup");
        QTest::addColumn<QString>("sideGroup");
        // Nothing is selected yet: the getters still answer 0, 1, 1, but the page is not valid.
        QTest::newRow("fresh page") << QStringList() << QList<int>{0, 1, 1, 0} << "shown"
                                    << "shown";
        QTest::newRow("defaults") << QStringList{"init"} << QList<int>{1, 2, 1, 1} << "shown"
                                  << "shown";
        QTest::newRow("portrait hides both")
            << QStringList{"init", "click:Portrait"} << QList<int>{0, 1, 1, 1} << "hidden"
            << "hidden";
        // The groups are hidden by Portrait, not cleared: the left side chosen earlier is still
        // there when Landscape returns.
        QTest::newRow("landscape again keeps the choices")
            << QStringList{"init", "click:Left side", "click:Portrait", "click:Landscape"} << QList<int>{1, 2, 0, 1}
            << "shown"
            << "shown";
        QTest::newRow("one image hides the side, which still answers")
            << QStringList{"init", "click:Left side", "click:One image at a time"} << QList<int>{1, 1, 0, 1} << "shown"
            << "hidden";
        QTest::newRow("one image, right side by default")
            << QStringList{"init", "click:One image at a time"} << QList<int>{1, 1, 1, 1} << "shown"
            << "hidden";
        // initializePage restores landscape, two images and right side, whatever was clicked
        // before.
        QTest::newRow("forward again resets")
            << QStringList{"init", "click:Portrait", "click:Left side", "init"} << QList<int>{1, 2, 1, 1} << "shown"
            << "shown";
        // A stored orientation disables the groups it hides, whereas a click on Portrait hides
        // them only.
        QTest::newRow("stored portrait") << QStringList{"set:0,1"} << QList<int>{0, 1, 1, 1} << "hidden/off"
                                         << "hidden/off";
        QTest::newRow("stored spread") << QStringList{"set:1,2", "side:0"} << QList<int>{1, 2, 0, 1} << "shown"
                                       << "shown";
        QTest::newRow("stored single page") << QStringList{"set:1,1"} << QList<int>{1, 1, 1, 1} << "shown"
                                            << "hidden/off";
        // The second call has to enable the side group again, which the first one had hidden and
        // disabled.
        QTest::newRow("single page, then spread")
            << QStringList{"set:1,1", "set:1,2"} << QList<int>{1, 2, 1, 1} << "shown"
            << "shown";
        // Landscape is taken but no layout gets selected, so the layout getter falls back to 1 and
        // the page is invalid.
        QTest::newRow("landscape with an unknown layout") << QStringList{"set:1,0"} << QList<int>{1, 1, 1, 0} << "shown"
                                                          << "shown";
        // An unknown orientation is ignored as a whole; its layout of 1 does not replace the 2
        // from the defaults.
        QTest::newRow("unknown orientation") << QStringList{"init", "set:2,1"} << QList<int>{1, 2, 1, 1} << "shown"
                                             << "shown";
        QTest::newRow("side right") << QStringList{"init", "side:0", "side:1"} << QList<int>{1, 2, 1, 1} << "shown"
                                    << "shown";
        // The value 2 is ignored, so the left side set just before stays.
        QTest::newRow("unknown side") << QStringList{"init", "side:0", "side:2"} << QList<int>{1, 2, 0, 1} << "shown"
                                      << "shown";
        // The click on Portrait has no effect because a disabled button ignores click(); the
        // stored choices stay.
        QTest::newRow("edit mode") << QStringList{"set:1,2", "side:0", "edit:1", "click:Portrait"}
                                   << QList<int>{1, 2, 0, 1} << "shown/off"
                                   << "shown/off";
    }
    void cases()
    {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, answers);
        QFETCH(QString, layoutGroup);
        QFETCH(QString, sideGroup);
        KidsBookOrientationPage page;
        for (const QString& step : steps) {
            // The part before the colon selects the action, the rest is its argument: "set:1,2"
            // gives "set" and "1,2", split again at the comma. "init" has no colon and gets an
            // empty argument.
            const QString name = step.section(QLatin1Char(':'), 0, 0);
            const QString argument = step.section(QLatin1Char(':'), 1);
            if (name == QLatin1String("init")) {
                page.initializePage();
            } else if (name == QLatin1String("click")) {
                QRadioButton* button = radioButton(&page, argument);
                // A misspelt caption fails here and is named in the output, before the pointer is
                // used.
                QVERIFY2(button, qPrintable(argument));
                button->click();
            } else if (name == QLatin1String("set")) {
                page.setOrientation(argument.section(QLatin1Char(','), 0, 0).toInt(),
                                    argument.section(QLatin1Char(','), 1).toInt());
            } else if (name == QLatin1String("side")) {
                page.setFirstPageSide(argument.toInt());
            } else if (name == QLatin1String("edit")) {
                page.setEditingExistingBook(argument == QLatin1String("1"));
            }
        }
        const QList<int> got{page.isLandscape(), page.landscapeLayout(), page.isFirstPageRight(),
                             int(page.validatePage())};
        QCOMPARE(got, answers);
        // isComplete has to agree with validatePage, so both are held against the fourth answer.
        QCOMPARE(int(page.isComplete()), answers.at(3));
        // One option stands for its whole group, here and below; form() checks that the two
        // options of a pair share a group.
        QCOMPARE(state(&page, QStringLiteral("One image at a time")), layoutGroup);
        QCOMPARE(state(&page, QStringLiteral("Right side")), sideGroup);
    }

    void form()
    {
        KidsBookOrientationPage page;
        QCOMPARE(page.title(), QStringLiteral("Create a New Kids' Book"));
        QCOMPARE(page.subTitle(), QStringLiteral("Choose Your Book Layout"));
        QCOMPARE(page.size(), QSize(600, 600));
        // Three pairs, each in a group of its own.
        QCOMPARE(groupOf(&page, QStringLiteral("Landscape")), groupOf(&page, QStringLiteral("Portrait")));
        QCOMPARE(groupOf(&page, QStringLiteral("Two images side-by-side")),
                 groupOf(&page, QStringLiteral("One image at a time")));
        QCOMPARE(groupOf(&page, QStringLiteral("Right side")), groupOf(&page, QStringLiteral("Left side")));
        QCOMPARE(page.findChildren<QGroupBox*>().size(), 3);
        // Every picture is drawn.
        int pictures = 0;
        for (QLabel* label : page.findChildren<QLabel*>()) {
            // A label without a picture returns a null pixmap, so text labels are not counted.
            if (!label->pixmap(Qt::ReturnByValue).isNull())
                ++pictures;
        }
        QCOMPARE(pictures, 6);
        // Selects the defaults so that the saved picture shows a page with choices made.
        page.initializePage();
        page.show();
        Artefacts::save(&page, QStringLiteral("layout-page"));
    }

    void help()
    {
        KidsBookOrientationPage page;
        RecordedHelp help;
        for (HelpButton* button : helpButtons(&page))
            button->click();
        QCOMPARE(help.requests.size(), 3);
        QStringList pages;
        for (const HelpRequest& request : help.requests) {
            pages << request.page;
            QCOMPARE(request.parent, static_cast<QWidget*>(&page));
            QCOMPARE(request.title, SharedConstants::appDisplayName);
        }
        // Clicks follow the order of helpButtons, so this checks which button opens which page,
        // not just that all three pages occur.
        QCOMPARE(pages,
                 (QStringList{"kids_book_orientation.html", "kids_book_landscape1.html", "kids_book_landscape2.html"}));
    }
};

SL_TEST_MAIN(KidsBookOrientationPageTest)
#include "tst_kidsbookorientationpage.moc"
