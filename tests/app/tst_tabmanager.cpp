/*
 * Checks how TabManager drives its editor tabs, with fakes on both sides of it. Editors builds a
 * real QTabWidget, two pages of a book and a manager whose factory callback makes a FakeTab for
 * each index. The fake tabs append their calls to one shared string list, so a test can compare
 * the exact order of saves, clears and loads across tabs. Tests bring the manager to a starting
 * state, empty that list with takeLog() where setup calls would disturb the result, then act and
 * compare.
 */
#include "TestMain.h"

#include "FakeBookFixture.h"
#include "GenericTab.h"
#include "LogCapture.h"
#include "PluginWidget.h"
#include "TabManager.h"
#include "VLLogger.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>
#include <utility>

#include <log4cplus/logger.h>

namespace {

// A plug-in that is only what the tab manager hands on.
class FakePlugin : public PluginWidget
{
public:
    explicit FakePlugin(int pluginType)
        : m_type(pluginType)
    {}
    // Visibility is fixed: setVisible() is ignored and this stays true. The tests compare plug-ins
    // by address only.
    bool isVisible() const override { return true; }
    void setVisible(bool) override {}
    int type() const override { return m_type; }
    void clear() override {}

private:
    int m_type;
};

// A tab that writes every call into the shared log as "<tab>.<call>(<page>)".
class FakeTab : public GenericTab
{
    Q_OBJECT

public:
    // The log and the name table belong to the fixture and are shared by its tabs, so both must
    // outlive the tab.
    FakeTab(const QString& name, QWidget* tabPage, QStringList* log, QHash<Pellix::Page*, QString>* names)
        : GenericTab(tabPage)
        , m_name(name)
        , m_log(log)
        , m_names(names)
    {}

    void setBook(int bookType) override { record(QStringLiteral("setBook(%1)").arg(bookType)); }
    void loadPage(Pellix::Page* page) override { record(QStringLiteral("loadPage(%1)").arg(name(page))); }
    void savePage(Pellix::Page* page) override { record(QStringLiteral("savePage(%1)").arg(name(page))); }
    void saveAndReloadPage(Pellix::Page* page) override
    {
        record(QStringLiteral("saveAndReloadPage(%1)").arg(name(page)));
    }
    void clear() override { record(QStringLiteral("clear()")); }
    // Leaves no entry in the log, unlike isDirty(), so asking for plug-ins does not disturb an
    // expected call list.
    QList<PluginWidget*> plugInWidgets() override { return plugins; }
    bool isDirty() override
    {
        record(QStringLiteral("isDirty()"));
        return dirty;
    }

    QList<PluginWidget*> plugins;
    bool dirty = false;

public slots:
    // Declared as slots, so Qt's meta-object lists them by name. They do not override anything
    // from GenericTab.
    void nextPaneView() { record(QStringLiteral("nextPaneView()")); }
    void previousPaneView() { record(QStringLiteral("previousPaneView()")); }

private:
    // Looks the page up by address and does not dereference it, so even a pointer to a deleted
    // page can be logged. A null page gives "null", a page missing from the table gives "?".
    QString name(Pellix::Page* page) const { return page ? m_names->value(page, QStringLiteral("?")) : "null"; }
    void record(const QString& call) { *m_log << m_name + QLatin1Char('.') + call; }

    QString m_name;
    QStringList* m_log;
    QHash<Pellix::Page*, QString>* m_names;
};

// The position is the manager's list index: 0 design, 1 html, 2 preview. The fixture uses the same
// order for the tab widget's titles and for naming the fake tabs.
const QStringList tabNames{QStringLiteral("design"), QStringLiteral("html"), QStringLiteral("preview")};

// The main window's tab widget with its three editor pages, a tab manager
// over it with fake tabs, and two pages of a book.
struct Editors
{
    // Accepts 0 to 3, since each page takes its title from tabNames. With fewer than 3 the factory
    // still runs for the absent tabs, which then get a null tab page.
    explicit Editors(int pagesInWidget = 3)
    {
        for (int i = 0; i < pagesInWidget; ++i) {
            auto* page = new QWidget;
            new QHBoxLayout(page);
            tabWidget.addTab(page, tabNames.at(i));
        }
        // The book has to exist before the pages, which are constructed with a pointer to it.
        book = std::make_unique<FakeBook>(folder.path());
        for (const QString& name : {QStringLiteral("p1"), QStringLiteral("p2")}) {
            auto* page = new TestPage(folder.filePath(name + QStringLiteral(".html")), book.get());
            pages.insert(name, page);
            names.insert(page, name);
        }
        // The callback captures this and hands out addresses of log and names, so the fixture must
        // stay where it was built. The tabs are collected in the order the manager asks for them,
        // which setUpMakesTheTabsOverTheirPages compares with the manager's own list.
        manager = std::make_unique<TabManager>(&tabWidget, [this](int index, QWidget* tabPage, Pellix::Page*) {
            auto* tab = new FakeTab(tabNames.at(index), tabPage, &log, &names);
            tabs << tab;
            return tab;
        });
    }

    Pellix::Page* page(const QString& name) const
    {
        // "null" is the same word FakeTab logs for a null page, so data rows use one spelling for
        // both. An unknown name also yields a null pointer.
        return name == QLatin1String("null") ? nullptr : pages.value(name);
    }
    // Returns the calls so far and leaves the log empty. Most callers ignore the result and only
    // want the setup calls gone.
    QStringList takeLog() { return std::exchange(log, QStringList()); }
    // Lists the titles from left to right. A hidden tab is missing here because it has been taken
    // out of the widget.
    QStringList widgetTitles() const
    {
        QStringList titles;
        for (int i = 0; i < tabWidget.count(); ++i)
            titles << tabWidget.tabText(i);
        return titles;
    }

    QTemporaryDir folder;
    QTabWidget tabWidget;
    std::unique_ptr<FakeBook> book;
    QMap<QString, Pellix::Page*> pages;
    QHash<Pellix::Page*, QString> names;
    QStringList log;
    // QPointer turns null when its tab is deleted, which lets a test see that the tabs went away
    // with the manager.
    QList<QPointer<FakeTab>> tabs;
    // Stays the last member: members are destroyed in reverse order, so the manager and its tabs
    // go while the log, the names and the tab widget still exist.
    std::unique_ptr<TabManager> manager;
};

} // namespace

class TabManagerTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        VLLogger::ensureInitialized();
        // One message the tests look for is logged at DEBUG. With a higher threshold it would not
        // be written, and the check that it is absent would pass without proving anything.
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
    }

    void setUpMakesTheTabsOverTheirPages()
    {
        // Starts before the fixture, because the manager already logs while it is being
        // constructed.
        LogCapture capture;
        Editors editors;
        QCOMPARE(editors.tabs.size(), 3);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(editors.manager->tabs().at(i), editors.tabs.at(i).data());
            QCOMPARE(editors.tabs.at(i)->tabPage(), editors.tabWidget.widget(i));
            QVERIFY(editors.tabs.at(i)->isEnabled());
        }
        QCOMPARE(editors.manager->currentIndex(), 0);
        QVERIFY(!editors.manager->currentPage());
        QVERIFY(capture.contains(QStringLiteral("INFO"), QStringLiteral("Page is null")));
        QVERIFY(!capture.contains(QStringLiteral("DEBUG"), QStringLiteral("Tab is not present")));
        // Building the manager must not load, save or clear anything in a tab.
        QVERIFY(editors.log.isEmpty());
    }

    void aMissingTabPageIsLogged()
    {
        LogCapture capture;
        Editors editors(1);
        QVERIFY(capture.contains(QStringLiteral("DEBUG"), QStringLiteral("Tab is not present")));
        QVERIFY(!editors.tabs.at(1)->tabPage());
        QVERIFY(!editors.tabs.at(2)->tabPage());
    }

    void changePage_data()
    {
        // "shown" is set first, then "page" is requested with "reload". "changed" is the expected
        // return value and "calls" holds only what the second request causes.
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("page");
        QTest::addColumn<bool>("reload");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<QString>("current");

        QTest::newRow("first page") << "null"
                                    << "p1" << false << true
                                    << QStringList{"design.savePage(null)", "design.loadPage(p1)"} << "p1";
        QTest::newRow("another page") << "p1"
                                      << "p2" << false << true
                                      << QStringList{"design.savePage(p1)", "design.loadPage(p2)"} << "p2";
        // Asking for the page already shown does nothing and returns false, unless a reload is
        // requested as in the next row.
        QTest::newRow("the page shown") << "p1"
                                        << "p1" << false << false << QStringList() << "p1";
        QTest::newRow("the page shown, reloaded")
            << "p1"
            << "p1" << true << true << QStringList{"design.savePage(p1)", "design.loadPage(p1)"} << "p1";
        QTest::newRow("no page") << "p1"
                                 << "null" << false << true
                                 << QStringList{"design.savePage(p1)", "design.loadPage(null)"} << "null";
        // Null is not treated as "already shown": going from no page to no page still saves, loads
        // and returns true.
        QTest::newRow("no page again") << "null"
                                       << "null" << false << true
                                       << QStringList{"design.savePage(null)", "design.loadPage(null)"} << "null";
    }

    void changePage()
    {
        QFETCH(bool, changed);
        QFETCH(QStringList, calls);
        QFETCH(QString, current);
        QFETCH(QString, shown);
        QFETCH(QString, page);
        QFETCH(bool, reload);
        Editors editors;
        editors.manager->changePage(editors.page(shown));
        editors.takeLog();

        QCOMPARE(editors.manager->changePage(editors.page(page), reload), changed);
        QCOMPARE(editors.log, calls);
        QCOMPARE(editors.manager->currentPage(), editors.page(current));
    }

    void aDeletedPageIsNotSaved()
    {
        Editors editors;
        editors.manager->changePage(editors.page("p1"));
        // The page leaves the map, but its address stays in names. A stale pointer passed to
        // savePage() would therefore be logged as "p1" and fail the comparison, where "null" is
        // expected.
        delete editors.pages.take("p1");
        editors.takeLog();
        QVERIFY(editors.manager->changePage(editors.page("p2")));
        QCOMPARE(editors.log, (QStringList{"design.savePage(null)", "design.loadPage(p2)"}));
    }

    void tabSwitch_data()
    {
        // "from" and "to" are tab widget indexes, while "current" is the manager's list index.
        // They differ once the HTML tab is hidden: the widget then holds design at 0 and preview
        // at 1, so "to" 1 gives "current" 2.
        QTest::addColumn<bool>("htmlShown");
        QTest::addColumn<bool>("previewShown");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::addColumn<int>("current");
        QTest::addColumn<QStringList>("calls");

        QTest::newRow("design to html") << true << true << 0 << 1 << 1
                                        << QStringList{"design.savePage(p1)", "design.clear()", "html.loadPage(p1)"};
        QTest::newRow("html to preview") << true << true << 1 << 2 << 2
                                         << QStringList{"html.savePage(p1)", "html.clear()", "preview.loadPage(p1)"};
        QTest::newRow("preview to design")
            << true << true << 2 << 0 << 0
            << QStringList{"preview.savePage(p1)", "preview.clear()", "design.loadPage(p1)"};
        // Tab widget index 1 is the preview while the HTML tab is hidden.
        QTest::newRow("html hidden") << false << true << 0 << 1 << 2
                                     << QStringList{"design.savePage(p1)", "design.clear()", "preview.loadPage(p1)"};
        QTest::newRow("html hidden, back to design")
            << false << true << 1 << 0 << 0
            << QStringList{"preview.savePage(p1)", "preview.clear()", "design.loadPage(p1)"};
        QTest::newRow("preview hidden") << true << false << 0 << 1 << 1
                                        << QStringList{"design.savePage(p1)", "design.clear()", "html.loadPage(p1)"};
    }

    void tabSwitch()
    {
        QFETCH(bool, htmlShown);
        QFETCH(bool, previewShown);
        QFETCH(int, current);
        QFETCH(QStringList, calls);
        QFETCH(int, from);
        QFETCH(int, to);
        Editors editors;
        editors.manager->toggleHtmlView(htmlShown);
        editors.manager->togglePreview(previewShown);
        editors.manager->changePage(editors.page("p1"));
        editors.tabWidget.setCurrentIndex(from);
        editors.takeLog();
        // The spy and the log capture start only after the switch to "from", so they see just the
        // switch under test.
        QSignalSpy changed(editors.manager.get(), &TabManager::tabsChanged);
        LogCapture capture;

        editors.tabWidget.setCurrentIndex(to);
        QCOMPARE(editors.manager->currentIndex(), current);
        QCOMPARE(editors.log, calls);
        QCOMPARE(changed.count(), 1);
        // The old list index and the tab widget's index, whatever tab that is.
        const int oldIndex = from == 1 && !editors.tabs.at(1)->isEnabled() ? 2 : from;
        // For "html hidden, back to design", from is 1 with the HTML tab disabled, so the text is
        // "Tab changed from 2 to 0". For "html hidden" it is "from 0 to 1", although the manager's
        // current index becomes 2.
        QVERIFY(capture.contains(QStringLiteral("INFO"),
                                 QStringLiteral("Tab changed from %1 to %2").arg(oldIndex).arg(to)));
    }

    void hidingTheCurrentTabShowsTheDesignTabFirst()
    {
        Editors editors;
        editors.manager->changePage(editors.page("p1"));
        editors.tabWidget.setCurrentIndex(1);
        editors.takeLog();

        editors.manager->toggleHtmlView(false);
        // The switch to design must come before the HTML tab is removed. QTabWidget, when it loses
        // its current tab, by default selects the right-hand neighbour, and the preview would then
        // show up in this list.
        QCOMPARE(editors.log, (QStringList{"html.savePage(p1)", "html.clear()", "design.loadPage(p1)"}));
        QCOMPARE(editors.widgetTitles(), (QStringList{"design", "preview"}));
        QCOMPARE(editors.manager->currentIndex(), 0);
        QVERIFY(!editors.tabs.at(1)->isEnabled());
    }

    void optionalTabs_data()
    {
        // The titles also tell whether a tab was put back. The fixture's "html" and "preview"
        // survive only on tabs that never left; the manager inserts them again as "HTML" and "HTML
        // Preview".
        QTest::addColumn<QList<int>>("toggles");
        QTest::addColumn<QStringList>("titles");

        // +1/-1 show or hide the HTML tab, +2/-2 the preview tab.
        QTest::newRow("both hidden") << QList<int>{-1, -2} << QStringList{"design"};
        QTest::newRow("preview shown while html hidden")
            << QList<int>{-1, -2, 2} << QStringList{"design", "HTML Preview"};
        // After -1 and -2 only design is left, 2 appends the preview, and 1 must then insert HTML
        // between the two, not at the end.
        QTest::newRow("html back before preview")
            << QList<int>{-1, -2, 2, 1} << QStringList{"design", "HTML", "HTML Preview"};
        QTest::newRow("html shown twice") << QList<int>{1, 1} << QStringList{"design", "html", "preview"};
        // The second show finds the preview already present and must not add it again.
        QTest::newRow("preview hidden, shown twice")
            << QList<int>{-2, 2, 2} << QStringList{"design", "html", "HTML Preview"};
        QTest::newRow("hidden twice") << QList<int>{-1, -1} << QStringList{"design", "preview"};
    }

    void optionalTabs()
    {
        QFETCH(QList<int>, toggles);
        QFETCH(QStringList, titles);
        Editors editors;
        for (int toggle : toggles) {
            // The absolute value picks the tab, the sign says whether to show it.
            if (qAbs(toggle) == 1)
                editors.manager->toggleHtmlView(toggle > 0);
            else
                editors.manager->togglePreview(toggle > 0);
        }
        QCOMPARE(editors.widgetTitles(), titles);
    }

    void theNextBookFindsEveryPageOnce()
    {
        auto editors = std::make_unique<Editors>();
        // Both pages are remembered before hiding, as index 1 belongs to the preview afterwards.
        QWidget* html = editors->tabWidget.widget(1);
        QWidget* preview = editors->tabWidget.widget(2);
        editors->manager->toggleHtmlView(false);
        editors->manager->togglePreview(true);
        // Destroying the manager must put the hidden HTML page back at index 1 and must not add
        // the preview twice, because the tab widget outlives the manager. Taking a tab out of a
        // QTabWidget does not delete its page, so the same widgets are expected again.
        editors->manager.reset();
        QCOMPARE(editors->tabWidget.count(), 3);
        QCOMPARE(editors->tabWidget.widget(1), html);
        QCOMPARE(editors->tabWidget.widget(2), preview);
        for (const QPointer<FakeTab>& tab : editors->tabs)
            QVERIFY(!tab);
    }

    void dirtyCheckAsksTheTabInFront()
    {
        Editors editors;
        LogCapture capture;
        editors.tabs.at(2)->dirty = true;
        // The preview is dirty, but design is in front, so the answer is still false.
        QVERIFY(!editors.manager->isDirty());
        QVERIFY(capture.contains(QStringLiteral("INFO"), QStringLiteral("Checking if view is dirty")));
        editors.tabWidget.setCurrentIndex(2);
        editors.takeLog();
        QVERIFY(editors.manager->isDirty());
        QCOMPARE(editors.log, QStringList{"preview.isDirty()"});
    }

    void savesGoToTheTabInFront()
    {
        Editors editors;
        editors.manager->changePage(editors.page("p2"));
        editors.tabWidget.setCurrentIndex(1);
        editors.takeLog();
        // Takes no page: the p2 in the log comes from the manager's own current page, kept across
        // the tab switch.
        editors.manager->saveAndReloadPage();
        QCOMPARE(editors.log, QStringList{"html.saveAndReloadPage(p2)"});
    }

    void bookTypeAndClearingReachEveryTab()
    {
        Editors editors;
        editors.manager->changePage(editors.page("p1"));
        editors.takeLog();
        editors.manager->setBook(2);
        editors.manager->clearTabs();
        // The exact list also shows that clearTabs() clears without saving p1 first.
        QCOMPARE(editors.log, (QStringList{"design.setBook(2)", "html.setBook(2)", "preview.setBook(2)",
                                           "design.clear()", "html.clear()", "preview.clear()"}));
        QVERIFY(!editors.manager->currentPage());
    }

    void plugInsOfAllTabsAndOfTheTabInFront()
    {
        Editors editors;
        FakePlugin zoom(int(PluginWidgetType::Zoom));
        FakePlugin images(int(PluginWidgetType::ImageManager));
        FakePlugin action(int(PluginWidgetType::Action));
        editors.tabs.at(0)->plugins = {&zoom, &images};
        editors.tabs.at(2)->plugins = {&action};
        // The lists are joined in tab order, and the HTML tab's empty list adds nothing.
        QCOMPARE(editors.manager->plugInWidgets(), (QList<PluginWidget*>{&zoom, &images, &action}));
        QCOMPARE(editors.manager->currentPlugInWidgets(), (QList<PluginWidget*>{&zoom, &images}));
        editors.tabWidget.setCurrentIndex(1);
        QVERIFY(editors.manager->currentPlugInWidgets().isEmpty());
    }

    void panelCommandsReachThePreview()
    {
        Editors editors;
        // Design is in front here, yet only the preview may react.
        emit editors.manager->nextPaneRequested();
        emit editors.manager->previousPaneRequested();
        QCOMPARE(editors.log, (QStringList{"preview.nextPaneView()", "preview.previousPaneView()"}));
    }
};

// The moc file included below holds the meta-object code of FakeTab and TabManagerTest, needed
// because both Q_OBJECT classes are defined in a source file and not in a header.
SL_TEST_MAIN(TabManagerTest)
#include "tst_tabmanager.moc"
