/*
 * Opens comic, kids' and manga books in a real main window and checks where the toolbars, docks
 * and actions of the shown tab, and the book's font manager, end up in the window and its menus. A
 * test first picks the design views with useViews(), because the window makes them while open()
 * runs, and then reads the plug-ins through plugins(). Fake views are collected in m_fakeViews as
 * they are made and write to m_log. The window, its folder and the settings are renewed around
 * each test, so no layout carries over.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "PluginViews.h"
#include "ShellFixtures.h"

#include "ui_MainWindow.h"

#include "BookManagerDock.h"
#include "DesignViewFactory.h"
#include "FileBrowserTree.h"
#include "FontManagerDockWidget.h"
#include "TabManager.h"

#include <QMenu>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>

#include <memory>

using Pellix::FixedLayoutBook;

namespace {

// The toolbars and docks of the window's menu or of one of its submenus.
QList<QAction*> entries(QMenu* menu)
{
    // Goes one level deep: a submenu's actions follow the action that opens it, and menus nested
    // further down are not looked into.
    QList<QAction*> all;
    for (QAction* action : menu->actions()) {
        all << action;
        if (action->menu())
            all << action->menu()->actions();
    }
    return all;
}

QList<QAction*> toolbarEntries(QMenu* menu)
{
    // The submenu is found by its untranslated title. Without one the list is empty, so a
    // contains() on it simply gives false.
    for (QAction* action : menu->actions())
        if (action->menu() && action->text() == QLatin1String("Toolbars"))
            return action->menu()->actions();
    return {};
}

QObject* pluginObject(PluginWidget* plugin)
{
    // A cast across to the QObject side of the same object, worked out at run time. It gives null
    // for a plug-in that is no QObject; the tests narrow the result further with qobject_cast to a
    // toolbar, dock or action.
    return dynamic_cast<QObject*>(plugin);
}

} // namespace

class PluginPlacementTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<MainWindow> m_window;
    // The fake views write here through the pointer they were given, so the list has to outlive
    // them; cleanup() drops the window while it still exists.
    QStringList m_log;
    // Not emptied between tests. The pointers turn null when a view is deleted, and a test takes
    // last(), the view made for the book it has just opened.
    QList<QPointer<PluginsDesignView>> m_fakeViews;
    // Counts on through the whole run, so a test that opens two books gives them different paths,
    // such as book1 and book2.
    int m_books = 0;

    Ui_MainWindow* form() const { return m_window->form(); }

    void useViews(const QString& views)
    {
        if (views == QLatin1String("fake")) {
            // The maker keeps this object's address and is called later, when the window needs a
            // design view, so cleanup() has to take it away again.
            setDesignViewMaker([this](int) -> DesignView* {
                auto* view = new PluginsDesignView(&m_log);
                m_fakeViews << view;
                return view;
            });
        } else {
            setDesignViewMaker(nullptr);
        }
    }

    // A book of the kind in the window, its first page selected as a click
    // in the page manager does.
    FixedLayoutBook* open(BookType type, int pages = 2)
    {
        FixedLayoutBook* book = ShellFixtures::createBook(
            m_window->bookController(), type, m_temp->filePath(QStringLiteral("book%1").arg(++m_books)), pages);
        // Passed on as null, which fails the caller's QVERIFY(open(...)).
        if (!book)
            return nullptr;
        m_window->pageManager()->updateBookManager(false);
        auto* tree = m_window->pageManager()->findChild<FileBrowserTree*>(QStringLiteral("twComicTree"));
        QTreeWidgetItem* bookRow = tree->topLevelItem(0);
        // The kids' rows ask for 0 pages, so a page row is not taken for granted.
        if (bookRow && bookRow->childCount() > 0) {
            tree->setCurrentItem(bookRow->child(0), 0, QItemSelectionModel::ClearAndSelect);
            // Choosing a row from code does not emit itemClicked, which otherwise comes from the
            // mouse, so it is emitted by hand.
            emit tree->itemClicked(bookRow->child(0), 0);
        }
        m_window->updateComicPageTabs();
        return book;
    }

    // A failing QVERIFY returns from this helper only: the test is marked as failed, but its
    // following lines still run.
    void close() { QVERIFY(m_window->bookController()->closeBook(false)); }

    QList<PluginWidget*> plugins() const
    {
        // A window without a tab manager counts as one without plug-ins.
        return m_window->tabManager() ? m_window->tabManager()->plugInWidgets() : QList<PluginWidget*>();
    }

    QMenu* viewMenu() const
    {
        // Brought up to date first, so that the entries match the tab and book of this moment.
        m_window->updateMenus();
        return form()->menuView;
    }

private slots:
    // Signal spies and queued connections can copy an argument of this type only once it is
    // registered.
    void initTestCase() { qRegisterMetaType<FixedLayoutBook*>(); }

    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        m_log.clear();
        m_window = std::make_unique<MainWindow>();
        // Delivers what the constructor posted, so that a test starts with a settled window.
        QCoreApplication::sendPostedEvents();
    }

    void cleanup()
    {
        // The window goes first, while the maker, the log and the book files it may still use
        // exist.
        m_window.reset();
        setDesignViewMaker(nullptr);
        // Objects handed to deleteLater() are destroyed only when this event type is asked for by
        // name, as no event loop runs here to do it.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_temp.reset();
        // Whatever the window stored must not shape the layout of the next test's window.
        QSettings().clear();
    }

    // Every toolbar and dock plug-in is in the window once the book is set
    // up, with the visibility the restored layout gave it kept as its own.
    void placedOnSetUp_data()
    {
        QTest::addColumn<QString>("views");
        QTest::addColumn<int>("type");
        // Object names of toolbars and docks. Both lists are sorted before the comparison, so
        // their order in a row does not matter.
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("hidden");
        QTest::newRow("fake") << "fake" << int(BookType::Comic) << QStringList{"FakeToolbar", "FakeDock"}
                              << QStringList();
        QTest::newRow("comic") << "real" << int(BookType::Comic) << QStringList{"ComicToolBar"}
                               << QStringList{"PanelToolbar", "RichTextToolbar", "PanelManagerDock", "ImageManager",
                                              "PropertiesDock"};
        QTest::newRow("kids") << "real" << int(BookType::Kids) << QStringList{"RichTextToolbar", "zoomToolbar"}
                              << QStringList{"PropertiesDock"};
        QTest::newRow("manga") << "real" << int(BookType::Manga) << QStringList{"MangaToolbar"}
                               << QStringList{"ImageManager"};
    }
    void placedOnSetUp()
    {
        QFETCH(QString, views);
        QFETCH(int, type);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, hidden);
        useViews(views);
        QVERIFY(open(BookType(type), type == int(BookType::Kids) ? 0 : 2));
        // A child widget reports isVisible() as false while its window is hidden, so without this
        // the lists below would say nothing.
        QVERIFY(m_window->isVisible());

        QStringList shownNow;
        QStringList hiddenNow;
        int actions = 0;
        for (PluginWidget* plugin : plugins()) {
            // The flag the plug-in keeps for itself has to agree with its real state.
            QCOMPARE(plugin->visible, plugin->isVisible());
            // An action has no parent widget and no area, so it is counted and skips the widget
            // checks.
            if (auto* action = qobject_cast<QAction*>(pluginObject(plugin))) {
                QVERIFY(action->isVisible());
                ++actions;
                continue;
            }
            auto* widget = qobject_cast<QWidget*>(pluginObject(plugin));
            QVERIFY(widget);
            // Being a child is not enough: the area checks that follow also need the window's
            // layout to hold the toolbar or dock.
            QCOMPARE(widget->parentWidget(), m_window.get());
            if (auto* toolBar = qobject_cast<QToolBar*>(widget))
                QVERIFY(m_window->toolBarArea(toolBar) != Qt::NoToolBarArea);
            else
                QVERIFY(m_window->dockWidgetArea(qobject_cast<QDockWidget*>(widget)) != Qt::NoDockWidgetArea);
            (plugin->isVisible() ? shownNow : hiddenNow) << widget->objectName();
        }
        shownNow.sort();
        hiddenNow.sort();
        shown.sort();
        hidden.sort();
        QCOMPARE(shownNow, shown);
        QCOMPARE(hiddenNow, hidden);
        // The condition groups as (fake or kids) ? 1 : 0. The fake comic row therefore expects one
        // action, the real comic and manga rows none.
        QCOMPARE(actions, views == QLatin1String("fake") || type == int(BookType::Kids) ? 1 : 0);
    }

    // A dock the user closed on the design tab stays closed after another
    // tab and back; a shown toolbar comes back.
    void closedDockStaysClosed()
    {
        useViews(QStringLiteral("fake"));
        // Checked before the book is opened, so that there is an HTML tab at index 1 to switch to.
        form()->actionHtml_View->setChecked(true);
        QVERIFY(open(BookType::Comic));
        PluginsDesignView* view = m_fakeViews.last();
        QVERIFY(view->dock->isVisible());
        // Hides the dock as its close button does, without deleting it.
        view->dock->close();

        form()->pageTabWidget->setCurrentIndex(1);
        QVERIFY(!view->toolBar->isVisible());
        QVERIFY(!view->dock->isVisible());
        QVERIFY(!view->action->isVisible());

        // Leaving the tab hid all three plug-ins. Coming back must tell that hiding from the
        // user's: the toolbar and the action return, the dock does not.
        form()->pageTabWidget->setCurrentIndex(0);
        QVERIFY(view->toolBar->isVisible());
        QVERIFY(view->action->isVisible());
        QVERIFY(!view->dock->isVisible());
    }

    // Another page chosen while the same tab stays shown is shown without
    // placing the plug-ins again; choosing none forgets the tab, so the next
    // choice places them again.
    void sameTabKeepsItsPlugIns()
    {
        useViews(QStringLiteral("fake"));
        // Three pages: the first is selected by open(), the second tests the same tab, the third
        // the choice after none.
        FixedLayoutBook* book = open(BookType::Comic, 3);
        QVERIFY(book);
        PluginsDesignView* view = m_fakeViews.last();
        QVERIFY(view->toolBar->isVisible() && view->dock->isVisible());
        auto* tree = m_window->pageManager()->findChild<FileBrowserTree*>(QStringLiteral("twComicTree"));
        // The spies start after the book is placed, so they count only what the following choices
        // do. Hiding and showing a plug-in again would emit visibilityChanged even if it ended up
        // visible.
        QSignalSpy toolBarShown(view->toolBar.data(), &QToolBar::visibilityChanged);
        QSignalSpy dockShown(view->dock.data(), &QDockWidget::visibilityChanged);

        tree->setCurrentItem(tree->topLevelItem(0)->child(1), 0, QItemSelectionModel::ClearAndSelect);
        QCOMPARE(view->getPage(), book->page(1));
        QCOMPARE(toolBarShown.count() + dockShown.count(), 0);

        tree->clearSelection();
        QVERIFY(!m_window->pageManager()->currentPage());
        // Deselecting may itself have hidden plug-ins, so those signals are dropped and the counts
        // below belong to the next choice.
        toolBarShown.clear();
        dockShown.clear();
        tree->setCurrentItem(tree->topLevelItem(0)->child(2), 0, QItemSelectionModel::ClearAndSelect);
        QCOMPARE(view->getPage(), book->page(2));
        QVERIFY(toolBarShown.count() > 0 && dockShown.count() > 0);
        QVERIFY(view->toolBar->isVisible() && view->dock->isVisible());
    }

    // The View menu, the context menu and their "Toolbars" list only the
    // shown tab's plug-ins; the window's own docks always.
    void menusListTheShownTab_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("listed");
        QTest::newRow("design") << 0 << true;
        QTest::newRow("HTML") << 1 << false;
    }
    void menusListTheShownTab()
    {
        QFETCH(int, tab);
        QFETCH(bool, listed);
        useViews(QStringLiteral("fake"));
        form()->actionHtml_View->setChecked(true);
        QVERIFY(open(BookType::Comic));
        PluginsDesignView* view = m_fakeViews.last();
        form()->pageTabWidget->setCurrentIndex(tab);

        // createPopupMenu() leaves the menu to its caller, hence the owning pointer.
        std::unique_ptr<QMenu> context(m_window->createPopupMenu());
        for (QMenu* menu : {viewMenu(), context.get()}) {
            const QList<QAction*> all = entries(menu);
            QCOMPARE(all.contains(view->dock->toggleViewAction()), listed);
            QCOMPARE(all.contains(view->action), listed);
            // A toolbar's toggle has to be in the "Toolbars" submenu itself, while the dock's
            // toggle and the plain action may be at either level.
            QCOMPARE(toolbarEntries(menu).contains(view->toolBar->toggleViewAction()), listed);
            // Expected in both rows, whatever the tab.
            QVERIFY(all.contains(m_window->pageManager()->toggleViewAction()));
            QVERIFY(all.contains(m_window->fontManager()->toggleViewAction()));
        }
    }

    // Closing the book takes every plug-in toolbar and dock out of the window
    // and its menus and deletes them; the next book brings fresh ones.
    void closingRemovesThePlugins_data()
    {
        QTest::addColumn<QString>("views");
        QTest::addColumn<int>("type");
        QTest::newRow("fake") << "fake" << int(BookType::Comic);
        QTest::newRow("comic") << "real" << int(BookType::Comic);
        QTest::newRow("kids") << "real" << int(BookType::Kids);
        QTest::newRow("manga") << "real" << int(BookType::Manga);
    }
    void closingRemovesThePlugins()
    {
        QFETCH(QString, views);
        QFETCH(int, type);
        const int pages = type == int(BookType::Kids) ? 0 : 2;
        useViews(views);
        QVERIFY(open(BookType(type), pages));
        // Guarded pointers show a deletion as null. The toggles are kept as plain pointers because
        // they are only compared by address.
        QList<QPointer<QObject>> first;
        QList<QAction*> toggles;
        for (PluginWidget* plugin : plugins()) {
            first << pluginObject(plugin);
            if (auto* toolBar = qobject_cast<QToolBar*>(pluginObject(plugin)))
                toggles << toolBar->toggleViewAction();
            if (auto* dock = qobject_cast<QDockWidget*>(pluginObject(plugin)))
                toggles << dock->toggleViewAction();
        }
        // With an empty list the check after closing would pass without testing anything.
        QVERIFY(!toggles.isEmpty());
        QPointer<FontManagerDockWidget> fonts = m_window->fontManager();
        QVERIFY(fonts);

        close();
        // Read before deferred deletions are delivered: the plug-ins have to be out of the menus
        // and the window as soon as the book is closed, not just once they are destroyed.
        const QList<QAction*> listed = entries(viewMenu());
        for (QAction* toggle : qAsConst(toggles))
            QVERIFY(!listed.contains(toggle));
        QVERIFY(!listed.contains(fonts->toggleViewAction()));
        for (const QPointer<QObject>& plugin : qAsConst(first)) {
            // A plug-in that is already gone, or is an action, gives null here and is skipped.
            if (auto* widget = qobject_cast<QWidget*>(plugin.data()))
                QVERIFY(widget->parentWidget() != m_window.get());
        }
        QCOMPARE(m_window->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly).size(), 2);
        // Exactly one entry: closing clears the dock once and writes nothing else to the log.
        if (views == QLatin1String("fake"))
            QCOMPARE(m_log, QStringList{"clear(FakeDock)"});

        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Actions are left out; deletion is demanded of toolbars and docks.
        for (const QPointer<QObject>& plugin : qAsConst(first))
            if (!qobject_cast<QAction*>(plugin.data()))
                QVERIFY(!plugin);
        QVERIFY(!fonts);

        QVERIFY(open(BookType(type), pages));
        // The same kind of book has to bring as many plug-ins as the first time, and none of the
        // old objects.
        QCOMPARE(plugins().size(), first.size());
        for (PluginWidget* plugin : plugins()) {
            QVERIFY(!first.contains(pluginObject(plugin)));
            if (auto* widget = qobject_cast<QWidget*>(pluginObject(plugin)))
                QCOMPARE(widget->parentWidget(), m_window.get());
        }
        QVERIFY(m_window->fontManager());
    }

    // The book's font manager: in the window from set-up, hidden, told of
    // the fonts added; its toggle hidden for manga books.
    void fontManagerFollowsTheBook_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("toggleShown");
        QTest::newRow("comic") << int(BookType::Comic) << true;
        QTest::newRow("kids") << int(BookType::Kids) << true;
        QTest::newRow("manga") << int(BookType::Manga) << false;
    }
    void fontManagerFollowsTheBook()
    {
        QFETCH(int, type);
        QFETCH(bool, toggleShown);
        useViews(QStringLiteral("fake"));
        QVERIFY(!m_window->fontManager());
        QVERIFY(open(BookType(type)));
        FontManagerDockWidget* fonts = m_window->fontManager();
        QVERIFY(fonts);
        QCOMPARE(fonts->parentWidget(), m_window.get());
        QCOMPARE(m_window->dockWidgetArea(fonts), Qt::RightDockWidgetArea);
        QVERIFY(fonts->isHidden());
        m_window->updateMenus();
        // This is the visibility of the menu entry, not of the dock, which was found hidden above.
        QCOMPARE(fonts->toggleViewAction()->isVisible(), toggleShown);
        QCOMPARE(fonts->toggleViewAction()->isEnabled(), toggleShown);

        auto* list = fonts->findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
        // The signal is emitted directly, so no book font has to be added; the path alone gives
        // one row in the list.
        emit m_window->newEmbededFontAdded(QStringLiteral("/fonts/Storybook.ttf"));
        QCOMPARE(list->topLevelItemCount(), 1);
        close();
        // The list can still be read after closing because the dock is deleted later, when
        // deferred deletions are delivered.
        QCOMPARE(list->topLevelItemCount(), 0);
        QVERIFY(!m_window->fontManager() || m_window->fontManager()->parentWidget() != m_window.get());
    }

    // A window with plug-ins of each kind, for the eye.
    void screenshot()
    {
        // Any name but "fake" leaves the maker null.
        useViews(QStringLiteral("real"));
        QVERIFY(open(BookType::Comic));
        Artefacts::save(m_window.get());
    }
};

// The test class is declared in a .cpp, so its moc output has to be included here, after the
// class.
SL_TEST_MAIN(PluginPlacementTest)
#include "tst_pluginplacement.moc"
