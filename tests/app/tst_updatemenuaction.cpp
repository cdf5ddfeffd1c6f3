/*
 * Checks what MainWindow::updateMenus() leaves behind for each kind of book and for no book:
 * action states, menu places, docks, toolbars and the View menu. A test calls open(), which
 * creates the book in the window's controller and runs the update, then reads the widgets back.
 * The helpers state(), place() and texts() turn those widgets into short strings, so one
 * comparison covers several properties at once. Where a test has a _data() slot, its rows hold the
 * kind of book and the expected strings or flags.
 */
#include "TestMain.h"

#include "ShellFixtures.h"

#include "ui_MainWindow.h"

#include "BookManagerDock.h"
#include "ConsoleDock.h"
#include "UpdateMenuAction.h"
#include "VLSettings.h"

#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>

using Pellix::FixedLayoutBook;

namespace {

// The state of one menu item as the menu update leaves it:
// "E" enabled / "D" disabled, then "V" visible / "H" hidden,
// then "C" checked / "U" unchecked for checkable actions.
QString state(QAction* action)
{
    // An enabled, visible, unchecked item gives "EVU". An action that is not checkable stops at
    // two letters, so the expected string also fixes whether the action is checkable.
    QString s;
    s += action->isEnabled() ? QLatin1Char('E') : QLatin1Char('D');
    s += action->isVisible() ? QLatin1Char('V') : QLatin1Char('H');
    if (action->isCheckable())
        s += action->isChecked() ? QLatin1Char('C') : QLatin1Char('U');
    return s;
}

// Where a menu is: "bar" on the menu bar, "tools" in the Tools menu, "-"
// nowhere; then "E"/"D".
QString place(QMenu* menu, Ui_MainWindow* form)
{
    // Bars and menus list a submenu by its menuAction(), so that is what is searched for. The bar
    // is asked first and would win if a menu were in both.
    QString where = QStringLiteral("-");
    if (form->menuBar->actions().contains(menu->menuAction()))
        where = QStringLiteral("bar");
    else if (form->menuTools->actions().contains(menu->menuAction()))
        where = QStringLiteral("tools");
    return where + (menu->isEnabled() ? QStringLiteral(" E") : QStringLiteral(" D"));
}

// Takes a QWidget because actions() belongs to it, so menu bars and menus both work. Only the top
// level is listed; a submenu shows up as the text of its own action.
QStringList texts(const QWidget* menu)
{
    QStringList result;
    for (QAction* action : menu->actions())
        result << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return result;
}

} // namespace

// Qt Test runs init() and cleanup() around every data row, not once per test function, so no row
// sees the menus, docks or book of the row before.
class UpdateMenuActionTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<MainWindow> m_window;

    Ui_MainWindow* form() const { return m_window->form(); }

    // -1: no book; else a book of that kind with the given pages and lock.
    FixedLayoutBook* open(int type, int pages = 1, OrientationLock lock = OrientationLock::Portrait)
    {
        // -1 must not reach the BookType cast below. The update still runs, so rows without a book
        // also check a finished pass.
        if (type < 0) {
            m_window->updateMenus();
            return nullptr;
        }
        // The folder name is the same on each call, so call this once per window; init() supplies
        // an empty directory for the next row.
        FixedLayoutBook* book = ShellFixtures::createBook(m_window->bookController(), BookType(type),
                                                          m_temp->filePath(QStringLiteral("book")), pages, lock);
        m_window->updateMenus();
        return book;
    }

private slots:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        m_window = std::make_unique<MainWindow>();
        // Its docks, as once the window is up.
        m_window->pageManager();
    }
    void cleanup()
    {
        // Reverse order of init(): the window and its book go while the book's directory still
        // exists.
        m_window.reset();
        m_temp.reset();
    }

    void actions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("expected");
        // Books with one page and a portrait lock, each in a window that has
        // shown no other book; the kind's layout shows the page manager.
        struct Row
        {
            const char* action;
            const char* states[4]; // no book, kids, comic, manga
        };
        // Read a row across: actionPaneDetectionSetting is greyed out without a book, hidden for
        // kids, usable for comic and greyed out for manga. Hidden actions are expected to be
        // disabled too.
        const Row rows[] = {
            {"actionBuildAndPreviewVT9", {"DV", "EV", "EV", "EV"}},
            {"actionAsVT9", {"DV", "EV", "EV", "EV"}},
            {"actionSave", {"DV", "EV", "EV", "EV"}},
            {"actionCloseBook", {"DV", "EV", "EV", "EV"}},
            {"actionPaneDetectionSetting", {"DV", "DH", "EV", "DV"}},
            {"actionDetectAllPages", {"DV", "DH", "EV", "DV"}},
            {"actionAddEmbeddedFont", {"DV", "EV", "EV", "DV"}},
            {"actionBookManager", {"DVU", "EVC", "EVC", "EVC"}},
            {"actionPellix_Wren", {"DVU", "DVU", "EVU", "EVC"}},
            {"actionPellix_Nova", {"EVC", "EVC", "EVC", "DVU"}},
            {"actionViewPortrait", {"DH", "DH", "DH", "DH"}},
            {"actionViewLandscape", {"DH", "DH", "DH", "DH"}},
            {"actionHtml_View", {"DVU", "EVU", "EVU", "EVU"}},
            {"actionPreview", {"DVU", "EVU", "EVU", "EVU"}},
            {"actionNextPane", {"DH", "DH", "DH", "DH"}},
            {"actionPreviousPane", {"DH", "DH", "DH", "DH"}},
            {"actionConsole", {"DVU", "EVU", "EVU", "EVU"}},
        };
        // kinds, types and Row::states share the index k, so a new kind must take the same
        // position in all three. The 17 actions and 4 kinds give 68 rows, named like "comic:
        // actionSave".
        const char* kinds[] = {"no book", "kids", "comic", "manga"};
        const int types[] = {-1, int(BookType::Kids), int(BookType::Comic), int(BookType::Manga)};
        for (int k = 0; k < 4; ++k)
            for (const Row& row : rows)
                QTest::addRow("%s: %s", kinds[k], row.action)
                    << types[k] << QString::fromLatin1(row.action) << QString::fromLatin1(row.states[k]);
    }
    void actions()
    {
        QFETCH(int, type);
        QFETCH(QString, action);
        QFETCH(QString, expected);
        // Found by object name, so a renamed action stops at the QVERIFY instead of passing null
        // to state().
        auto* item = m_window->findChild<QAction*>(action);
        QVERIFY(item);
        open(type);
        QCOMPARE(state(item), expected);
    }

    void menus_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("comics");
        QTest::addColumn<QString>("deviceMode");
        QTest::addColumn<QStringList>("tools");
        QTest::addColumn<QStringList>("bar");
        // Texts are compared exactly, including the mnemonic ampersands and the leading space of "
        // Edit". The kids bar is the plain bar with that one entry added in second place.
        const QStringList plainBar{"&File", "&View", "&Tools", "&Book Preview", "Settings", "Help"};
        const QStringList kidsBar{"&File", " Edit", "&View", "&Tools", "&Book Preview", "Settings", "Help"};
        // The letter after the dash still counts: a menu that is nowhere has an enabled state of
        // its own, so "- E" and "- D" are different results.
        QTest::newRow("no book") << -1 << "- E"
                                 << "- D"
                                 << "- E" << QStringList{"Add Font"} << plainBar;
        QTest::newRow("kids") << int(BookType::Kids) << "bar E"
                              << "- D"
                              << "- D" << QStringList{"Add Font"} << kidsBar;
        QTest::newRow("comic") << int(BookType::Comic) << "- E"
                               << "tools E"
                               << "tools E" << QStringList{"Add Font", "Comics", "Device Mode"} << plainBar;
        QTest::newRow("manga") << int(BookType::Manga) << "- E"
                               << "tools D"
                               << "tools E" << QStringList{"Add Font", "Comics", "Device Mode"} << plainBar;
    }
    void menus()
    {
        QFETCH(int, type);
        QFETCH(QString, edit);
        QFETCH(QString, comics);
        QFETCH(QString, deviceMode);
        QFETCH(QStringList, tools);
        QFETCH(QStringList, bar);
        open(type);
        m_window->updateMenus(); // a second pass moves nothing and adds nothing twice
        QCOMPARE(place(form()->menuEdit, form()), edit);
        QCOMPARE(place(form()->menuComics, form()), comics);
        QCOMPARE(place(form()->menuDevice_Mode, form()), deviceMode);
        QCOMPARE(texts(form()->menuTools), tools);
        QCOMPARE(texts(form()->menuBar), bar);
        // Holds for every row, with or without a book.
        QVERIFY(m_window->languageMenu()->isEnabled());
    }

    void docksAndToolbars_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("toggles");
        QTest::addColumn<bool>("toolbarsInWindow");
        QTest::newRow("no book") << -1 << false << false;
        QTest::newRow("kids") << int(BookType::Kids) << true << false;
        QTest::newRow("comic") << int(BookType::Comic) << true << true;
        QTest::newRow("manga") << int(BookType::Manga) << true << true;
    }
    void docksAndToolbars()
    {
        QFETCH(int, type);
        QFETCH(bool, toggles);
        QFETCH(bool, toolbarsInWindow);
        // Shown first, so that finding it hidden in the row without a book proves that the update
        // hid it.
        m_window->consoleDock()->show();
        open(type);
        QCOMPARE(m_window->consoleDock()->toggleViewAction()->isEnabled(), toggles);
        QCOMPARE(m_window->pageManager()->toggleViewAction()->isEnabled(), toggles);
        // isHidden() tells that the widget itself was hidden; isVisible() would also be false
        // merely because its window is not on screen.
        if (type < 0) {
            QVERIFY(m_window->consoleDock()->isHidden());
            QVERIFY(form()->tbFileAction->isHidden());
            QVERIFY(form()->tbViewAction->isHidden());
        }
        for (QToolBar* toolbar : {form()->tbFileAction, form()->tbViewAction, m_window->pageManager()->pageToolbar()}) {
            QCOMPARE(toolbar->parentWidget() == m_window.get(), toolbarsInWindow);
            // The area is asked only for toolbars that are children of the window, as it means
            // nothing for the others.
            if (toolbarsInWindow)
                QCOMPARE(m_window->toolBarArea(toolbar), Qt::TopToolBarArea);
        }
    }

    void viewMenuIsThePopupMenu_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("toolbars");
        QTest::newRow("no book") << -1 << QStringList();
        QTest::newRow("kids") << int(BookType::Kids) << QStringList();
        QTest::newRow("comic") << int(BookType::Comic) << QStringList{"File Toolbar", "View Toolbar", "Page Toolbar"};
    }
    void viewMenuIsThePopupMenu()
    {
        QFETCH(int, type);
        QFETCH(QStringList, toolbars);
        open(type);
        // With the pass inside open(), the menu has been updated at least four times before it is
        // read.
        for (int pass = 0; pass < 3; ++pass)
            m_window->updateMenus();
        // A book brings its font manager.
        QStringList expected{"Page Manager", "Console", "-", "Html View", "Preview", "-", "Toolbars"};
        // Index 2 is just after "Console", so the font manager lands before the first separator.
        if (type >= 0)
            expected.insert(2, QStringLiteral("Font Manager"));
        QCOMPARE(texts(form()->menuView), expected);
        // QMainWindow hands ownership of the popup menu to the caller, hence the unique_ptr.
        std::unique_ptr<QMenu> popup(m_window->createPopupMenu());
        QCOMPARE(texts(popup.get()), expected);
        // "Toolbars" is the last entry, as the comparison above has established, so constLast() is
        // not called on an empty list.
        QMenu* submenu = form()->menuView->actions().constLast()->menu();
        QVERIFY(submenu);
        QCOMPARE(texts(submenu), toolbars);
        // Refills do not pile up old submenus.
        QCOMPARE(form()->menuView->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly).size(), 1);
    }

    void buildAndSaveFollowTheBook()
    {
        // A book without pages cannot be built; one whose images are still
        // scaled cannot be saved.
        FixedLayoutBook* book = open(int(BookType::Comic), 0);
        QVERIFY(!form()->actionBuildAndPreviewVT9->isEnabled());
        QVERIFY(!form()->actionAsVT9->isEnabled());
        // Saving does not depend on pages: the empty book can be saved though it cannot be built.
        QVERIFY(form()->actionSave->isEnabled());
        // The page is added while both counters are raised, so a disabled build action now comes
        // from the scaling and no longer from the lack of pages.
        book->adjustScalingCounter(true);
        book->adjustBuildScalingCounter(true);
        book->createPage(int(BookType::Comic), 0);
        m_window->updateMenus();
        QVERIFY(!form()->actionSave->isEnabled());
        QVERIFY(!form()->actionBuildAndPreviewVT9->isEnabled());
        // Each call undoes one of the raising calls above; with the page in place, both actions
        // must come back.
        book->adjustScalingCounter(false);
        book->adjustBuildScalingCounter(false);
        m_window->updateMenus();
        QVERIFY(form()->actionSave->isEnabled());
        QVERIFY(form()->actionBuildAndPreviewVT9->isEnabled());
    }

    // Where the flag should change, "before" differs from "after": a kids book with lock 0 starts
    // at 1 and must end at 0. Without a lock, kids goes to 2 and comic to 0, while manga keeps
    // either value and shows the view actions.
    void landscapeViewFlag_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("lock");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("viewActions");
        QTest::newRow("kids portrait") << int(BookType::Kids) << 0 << 1 << 0 << false;
        QTest::newRow("kids none") << int(BookType::Kids) << 2 << 0 << 2 << false;
        QTest::newRow("comic landscape") << int(BookType::Comic) << 1 << 0 << 1 << false;
        QTest::newRow("comic none") << int(BookType::Comic) << 2 << 1 << 0 << false;
        QTest::newRow("manga portrait") << int(BookType::Manga) << 0 << 1 << 0 << false;
        QTest::newRow("manga none, landscape view") << int(BookType::Manga) << 2 << 1 << 1 << true;
        QTest::newRow("manga none, portrait view") << int(BookType::Manga) << 2 << 0 << 0 << true;
    }
    void landscapeViewFlag()
    {
        QFETCH(int, type);
        QFETCH(int, lock);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(bool, viewActions);
        open(type, 1, OrientationLock(lock));
        // Set after open(), whose own update could overwrite it; the next pass is the one under
        // test.
        m_window->landscapeView = before;
        m_window->updateMenus();
        QCOMPARE(m_window->landscapeView, after);
        QCOMPARE(form()->actionViewPortrait->isVisible(), viewActions);
        QCOMPARE(form()->actionViewLandscape->isVisible(), viewActions);
    }

    void deviceModesAreNotStoredByTheUpdate()
    {
        open(int(BookType::Manga));
        QVERIFY(form()->actionPellix_Wren->isChecked());
        // The setting still names the other mode although the Wren action is checked, so the
        // update changed the check mark without writing the setting.
        QCOMPARE(VLSettings::instance()->deviceMode(), QStringLiteral("Pellix Nova"));
    }
};

SL_TEST_MAIN(UpdateMenuActionTest)
#include "tst_updatemenuaction.moc"
