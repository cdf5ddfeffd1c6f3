/*
 * Checks that each kind of fixed-layout book keeps its own arrangement of the main window in the
 * settings: stored when the book closes or the program quits, read back when the next book of that
 * kind opens, and replaced by built-in defaults when the stored values fail their checksum. Each
 * test starts with empty settings and a new MainWindow from init(), opens books through the
 * window's controller, moves or inspects docks and toolbars by object name, and reads the stored
 * values with the helpers at the top. The book type travels as an int from 0 to 2, which picks
 * both the row name and the settings keys. Closing is what saves, so it has to come before a look
 * at the settings.
 */
#include "TestMain.h"

#include "PluginWidget.h"
#include "ScriptedDialogs.h"
#include "ShellFixtures.h"

#include "ui_MainWindow.h"

#include "BookManagerDock.h"
#include "ConsoleDock.h"
#include "FileBrowserTree.h"
#include "FontManagerDockWidget.h"
#include "SharedConstants.h"
#include "TabManager.h"
#include "WindowLayouts.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>

using Pellix::FixedLayoutBook;

namespace {

// Looked up with the book type as index, so the order has to follow the numeric values of
// BookType, or a failing row would carry the wrong name.
const QStringList kinds = {QStringLiteral("comic"), QStringLiteral("kids"), QStringLiteral("manga")};

// Names inside the layout group, without the group prefix. A new QSettings sees what the window
// wrote through another instance, because instances for the same store in one process share their
// pending changes.
QStringList layoutKeys()
{
    QSettings settings;
    settings.beginGroup(SharedConstants::layoutGroup);
    return settings.childKeys();
}

// An absent key gives an invalid QVariant, which toByteArray() turns into an empty array and
// toInt() into 0. A test that must tell absence from such a value asks isValid().
QVariant layoutValue(const QString& key)
{
    QSettings settings;
    settings.beginGroup(SharedConstants::layoutGroup);
    return settings.value(key);
}

// Plants a value where WindowLayouts looks for it, before a book opens or restore() is called.
void setLayoutValue(const QString& key, const QVariant& value)
{
    QSettings settings;
    settings.beginGroup(SharedConstants::layoutGroup);
    settings.setValue(key, value);
}

// Takes away one value and leaves its companions, which makes an incomplete layout.
void removeLayoutValue(const QString& key)
{
    QSettings settings;
    settings.beginGroup(SharedConstants::layoutGroup);
    settings.remove(key);
}

// Turns the out parameter of keysFor() into a return value, so a key can be used inline, as in
// keysOf(type).checksum.
WindowLayouts::Keys keysOf(int type)
{
    WindowLayouts::Keys keys;
    WindowLayouts::keysFor(type, &keys);
    return keys;
}

} // namespace

// The window is declared after the temporary folder, so it is also destroyed before it, while the
// books it may have open still have their files.
class WindowLayoutsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<MainWindow> m_window;
    // Counts on through all tests and is not reset, so books get the paths book1, book2 and so on,
    // and one test can open several without a clash.
    int m_books = 0;

    // Goes through the window's own controller, since opening a book there is what makes the
    // window restore the layout of that kind.
    FixedLayoutBook* open(int type)
    {
        return ShellFixtures::createBook(m_window->bookController(), BookType(type),
                                         m_temp->filePath(QStringLiteral("book%1").arg(++m_books)));
    }

    bool close() { return m_window->bookController()->closeBook(false); }

    // Searches direct children only, so a widget of the same name deeper in the window is not
    // taken by mistake. The result is null when the window has no such dock.
    QDockWidget* dock(const QString& name) const
    {
        return m_window->findChild<QDockWidget*>(name, Qt::FindDirectChildrenOnly);
    }
    QToolBar* toolBar(const QString& name) const
    {
        return m_window->findChild<QToolBar*>(name, Qt::FindDirectChildrenOnly);
    }

    // The toolbar of the kind's view that the test moves to the bottom.
    static QString movedToolBar(int type)
    {
        // Whatever is neither comic nor kids ends up as manga, so a further kind would need a
        // branch of its own here.
        return type == int(BookType::Comic)  ? QStringLiteral("ComicToolBar")
               : type == int(BookType::Kids) ? QStringLiteral("RichTextToolbar")
                                             : QStringLiteral("MangaToolbar");
    }

    // Rearranges what the window shows for the open book: the page manager
    // closed, the font manager shown, the view's main toolbar at the bottom.
    void rearrange(int type)
    {
        // All three steps depart from the built-in layout, where the page manager is shown, the
        // font manager hidden and the toolbar at the top. A restore that did nothing would
        // therefore be noticed.
        m_window->pageManager()->hide();
        m_window->fontManager()->show();
        // For a toolbar the window already holds, addToolBar() moves it to the new area and does
        // not add it twice.
        m_window->addToolBar(Qt::BottomToolBarArea, toolBar(movedToolBar(type)));
    }

    // isHidden() tells whether the dock itself was hidden, while isVisible() would also be false
    // whenever the main window is not on screen. All three conditions must hold, so a false result
    // means that at least one differs.
    bool isRearranged(int type) const
    {
        return m_window->pageManager()->isHidden() && !m_window->fontManager()->isHidden()
               && m_window->toolBarArea(toolBar(movedToolBar(type))) == Qt::BottomToolBarArea;
    }

    // The design view's toolbars and docks as the design tab shows them, by
    // object name: shown or not.
    QMap<QString, bool> designPlugIns() const
    {
        // Keyed by object name and not by pointer, so maps taken from two different MainWindow
        // objects can still be compared.
        QMap<QString, bool> shown;
        for (PluginWidget* plugin : m_window->tabManager()->plugInWidgets()) {
            // A cast across to QWidget: a plug-in that is no widget gives null here and is left
            // out of the map.
            if (auto* widget = dynamic_cast<QWidget*>(plugin))
                shown.insert(widget->objectName(), !widget->isHidden());
        }
        return shown;
    }

private slots:
    // Makes the pointer type known to the meta-object system, which has to copy such arguments for
    // queued connections and signal spies.
    void initTestCase() { qRegisterMetaType<FixedLayoutBook*>(); }

    void init()
    {
        // Cleared before the window is built, so that no layout stored by an earlier test or data
        // row can reach this one.
        QSettings().clear();
        m_temp = std::make_unique<QTemporaryDir>();
        m_window = std::make_unique<MainWindow>();
        // No event loop runs between here and the test, so events posted during construction are
        // delivered by hand.
        QCoreApplication::sendPostedEvents();
    }

    void cleanup()
    {
        m_window.reset();
        // Objects released with deleteLater() would stay pending without an event loop. They are
        // deleted here, after the window and before the folder with the book files goes.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_temp.reset();
    }

    void checksumIsCrc16X25()
    {
        const QByteArray check("123456789");
        // 0x906E is the published check value of this CRC for the text 123456789. Passing it as
        // 1234 and 56789 shows that the two arguments are summed as if joined.
        QCOMPARE(WindowLayouts::checksum(check.left(4), check.mid(4)), quint16(0x906E));
        // The start value 0xFFFF is inverted at the end, so no input at all gives 0.
        QCOMPARE(WindowLayouts::checksum(QByteArray(), QByteArray()), quint16(0));
    }

    // Shared by the other data functions. Qt Test does not run a slot ending in _data as a test,
    // and there is no test named kinds.
    void kinds_data()
    {
        QTest::addColumn<int>("type");
        for (int type = 0; type < 3; ++type)
            QTest::newRow(qPrintable(kinds.at(type))) << type;
    }

    // A kind's layout is written when its book closes and comes back with
    // the next book of that kind; another kind between keeps its own.
    void roundTrip_data() { kinds_data(); }
    void roundTrip()
    {
        QFETCH(int, type);
        QVERIFY(open(type));
        // The first book has to start from the defaults, or finding the arrangement again at the
        // end would prove nothing.
        QVERIFY(!isRearranged(type));
        rearrange(type);
        // Taken while the book is still open, because the stored bytes must equal the window's
        // state before closing changes what is shown.
        const QByteArray state = m_window->saveState(0);
        QVERIFY(close());

        const WindowLayouts::Keys keys = keysOf(type);
        // Geometry, state and checksum of this one kind; a save that also wrote another kind would
        // raise the count.
        QCOMPARE(layoutKeys().size(), 3);
        QCOMPARE(layoutValue(keys.state).toByteArray(), state);
        // The checksum covers the geometry followed by the state and is stored as an int, hence
        // the conversion of the quint16.
        QCOMPARE(layoutValue(keys.checksum).toInt(),
                 int(WindowLayouts::checksum(layoutValue(keys.geometry).toByteArray(), state)));

        // The next kind in a circle: 0 gives 1, 1 gives 2 and 2 gives 0. Nothing is stored for it
        // yet, so it must show the defaults and not what the first book left on screen.
        const int other = (type + 1) % 3;
        QVERIFY(open(other));
        QVERIFY(!m_window->pageManager()->isHidden());
        QVERIFY(m_window->fontManager()->isHidden());
        QVERIFY(close());

        // By now the other kind has saved a layout too, so this also shows that the second save
        // did not replace the first.
        QVERIFY(open(type));
        QVERIFY(isRearranged(type));
        QVERIFY(close());
    }

    // The layout keeps the design view's toolbars and docks as they stand
    // on the design tab, whatever tab is in front when the book closes or
    // the program quits: the next book of the kind shows them so.
    void designPlugInsAsOnTheDesignTab_data()
    {
        // Three kinds, three tabs and two ways to end make 18 rows, with names such as "kids,
        // HTML, quit". The tab number is the index given to pageTabWidget.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("quit");
        const QStringList tabs{QStringLiteral("design"), QStringLiteral("HTML"), QStringLiteral("preview")};
        for (int type = 0; type < 3; ++type) {
            for (int tab = 0; tab < 3; ++tab) {
                for (bool quit : {false, true}) {
                    QTest::newRow(qPrintable(QStringLiteral("%1, %2, %3")
                                                 .arg(kinds.at(type), tabs.at(tab),
                                                      quit ? QStringLiteral("quit") : QStringLiteral("close book"))))
                        << type << tab << quit;
                }
            }
        }
    }
    void designPlugInsAsOnTheDesignTab()
    {
        QFETCH(int, type);
        QFETCH(int, tab);
        QFETCH(bool, quit);
        m_window->form()->actionHtml_View->setChecked(true);
        m_window->form()->actionPreview->setChecked(true);
        FixedLayoutBook* book = open(type);
        QVERIFY(book);
        // Its page shown, as a click on its row shows it.
        book->createPage(type, 0);
        m_window->pageManager()->updateBookManager(false);
        auto* tree = m_window->pageManager()->findChild<FileBrowserTree*>(QStringLiteral("twComicTree"));
        QTreeWidgetItem* row = tree->topLevelItem(0)->child(0);
        tree->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect);
        // setCurrentItem() does not emit itemClicked, so the signal is sent by hand once the row
        // is current.
        emit tree->itemClicked(row, 0);
        // On the design tab: the view's main toolbar moved, a dock opened.
        const QString opened = type == int(BookType::Manga) ? QStringLiteral("ImageManager")
                                                            : QStringLiteral("PropertiesDock");
        m_window->addToolBar(Qt::BottomToolBarArea, toolBar(movedToolBar(type)));
        // This dock is hidden in the built-in layout of its kind, so finding it shown in the next
        // book can only come from the saved layout.
        dock(opened)->show();
        // The reference for the comparison at the end. It has to be taken before the tab changes,
        // because the other tabs hide these widgets.
        const QMap<QString, bool> onDesignTab = designPlugIns();
        QVERIFY(onDesignTab.value(movedToolBar(type)));
        QVERIFY(onDesignTab.value(opened));

        m_window->form()->pageTabWidget->setCurrentIndex(tab);
        QCOMPARE(m_window->tabManager()->currentIndex(), tab);
        // Leaving the design tab hides every one of them. A layout that simply copied the window
        // at closing time would thus store them all as hidden.
        if (tab != 0)
            QVERIFY(!designPlugIns().values().contains(true));
        if (quit) {
            ScriptedDialogs dialogs;
            // The answer is lined up first, because the question appears inside close(), which
            // does not return until it has been answered.
            dialogs.answerDialog(int(QMessageBox::Discard));
            QVERIFY(m_window->close());
            // The next start of the program.
            m_window.reset();
            // Finishes the deferred deletions of the old window before the next one is built, as a
            // real restart would leave nothing of it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            m_window = std::make_unique<MainWindow>();
            QCoreApplication::sendPostedEvents();
        } else {
            QVERIFY(close());
        }

        QVERIFY(open(type));
        // The new book opens on the design tab, so both maps describe the same tab and can be
        // compared.
        QCOMPARE(m_window->tabManager()->currentIndex(), 0);
        QCOMPARE(designPlugIns(), onDesignTab);
        QCOMPARE(m_window->toolBarArea(toolBar(movedToolBar(type))), Qt::BottomToolBarArea);
        QVERIFY(close());
    }

    // Without the checksum the stored layout counts as damaged.
    void deletingTheChecksumBringsTheDefaults_data() { kinds_data(); }
    void deletingTheChecksumBringsTheDefaults()
    {
        QFETCH(int, type);
        QVERIFY(open(type));
        rearrange(type);
        QVERIFY(close());
        // Geometry and state stay behind undamaged, so the missing checksum alone must be enough
        // to turn the layout down.
        removeLayoutValue(keysOf(type).checksum);

        QVERIFY(open(type));
        QVERIFY(!m_window->pageManager()->isHidden());
        QVERIFY(m_window->fontManager()->isHidden());
        QCOMPARE(m_window->toolBarArea(toolBar(movedToolBar(type))), Qt::TopToolBarArea);
        QVERIFY(close());
        // The next save writes all three again.
        QVERIFY(layoutValue(keysOf(type).checksum).isValid());
    }

    // Saving and restoring one kind never touch the other kinds' keys.
    void otherKindsStayUntouched_data() { kinds_data(); }
    void otherKindsStayUntouched()
    {
        QFETCH(int, type);
        // Three planted values for each of the two other kinds. They are no real layouts and their
        // checksums do not belong to them, so an attempt to repair or rewrite them would show.
        // With comic under test, kids gets the checksum 4712 and manga 4713.
        QMap<QString, QVariant> others;
        for (int other = 0; other < 3; ++other) {
            if (other == type)
                continue;
            const WindowLayouts::Keys keys = keysOf(other);
            others.insert(keys.geometry, QByteArray("geometry of ") + kinds.at(other).toLatin1());
            others.insert(keys.state, QByteArray("state of ") + kinds.at(other).toLatin1());
            others.insert(keys.checksum, 4711 + other);
        }
        for (auto it = others.cbegin(); it != others.cend(); ++it)
            setLayoutValue(it.key(), it.value());

        // These steps save at closing and restore at reopening; quitting below then saves a second
        // time.
        QVERIFY(open(type));
        QVERIFY(close());
        QVERIFY(open(type));
        // Quitting with the book open saves its kind's layout as well.
        ScriptedDialogs dialogs;
        dialogs.answerDialog(int(QMessageBox::Discard));
        QVERIFY(m_window->close());
        QVERIFY(!m_window->currentBook());

        // Six planted values and the three written for the kind under test.
        QCOMPARE(layoutKeys().size(), 9);
        for (auto it = others.cbegin(); it != others.cend(); ++it)
            QCOMPARE(layoutValue(it.key()), it.value());
    }

    // Without a book nothing is read or written, and the window stays.
    void nothingWithoutABook()
    {
        // One key without its companions. A save would put further keys beside it, which the
        // comparison of the key list brings out.
        setLayoutValue(keysOf(0).state, QByteArray("not a state"));
        const QByteArray before = m_window->saveState(0);
        const bool shown = m_window->isVisible();
        // Called directly, since without a book there is no opening or closing that would lead to
        // them.
        m_window->saveWindowLayout();
        m_window->restoreWindowLayout();
        QCOMPARE(layoutKeys(), QStringList{keysOf(0).state});
        QCOMPARE(m_window->saveState(0), before);
        QCOMPARE(m_window->isVisible(), shown);

        // Closing the window without a book saves nothing either.
        m_window->close();
        QCOMPARE(layoutKeys(), QStringList{keysOf(0).state});
    }

    // Values the window cannot read, stored with a matching checksum,
    // leave it as it is.
    void unreadableValuesLeaveTheWindow_data() { kinds_data(); }
    void unreadableValuesLeaveTheWindow()
    {
        QFETCH(int, type);
        // The length is given because the data contains null bytes, at which a plain string
        // constructor would stop. It counts the closing null too: 6 bytes, 12 characters and 1
        // make 19.
        const QByteArray geometry("\x01\xd9\xd0\xcb\x00\x07 no geometry", 19);
        const QByteArray state("\x00\x00\x00\xff\x00\x00\x00\x00\xfd garbage", 18);
        const WindowLayouts::Keys keys = keysOf(type);
        setLayoutValue(keys.geometry, geometry);
        setLayoutValue(keys.state, state);
        // With a fitting checksum the values pass the damage check, so it is the window's own
        // reading of them that has to fail.
        setLayoutValue(keys.checksum, int(WindowLayouts::checksum(geometry, state)));

        // A bare window with one dock and a known geometry, so restore() can be called without a
        // book and its effect measured exactly.
        QMainWindow window;
        auto* dock = new QDockWidget(QStringLiteral("Page Manager"));
        dock->setObjectName(QStringLiteral("BookManager"));
        window.addDockWidget(Qt::TopDockWidgetArea, dock);
        window.setGeometry(10, 20, 300, 200);
        const QByteArray before = window.saveState(0);
        const WindowLayouts::Restored restored = WindowLayouts::restore(&window, type);
        QVERIFY(!restored.geometry);
        QVERIFY(!restored.state);
        QCOMPARE(window.saveState(0), before);
        QCOMPARE(window.geometry(), QRect(10, 20, 300, 200));
        QCOMPARE(window.dockWidgetArea(dock), Qt::TopDockWidgetArea);
    }

    // Each kind's built-in geometry and state restore, and put the real
    // plug-ins where they belong: area, shown or hidden, tabbed.
    void defaultsPlaceTheRealPlugIns_data()
    {
        // In a row such as "BookManager:left:1" the last part is 1 for shown and 0 for hidden. For
        // toolbars the middle part is the line in the top area. The docks named under tabbed are
        // expected to share one group of tabs.
        QTest::addColumn<int>("type");
        QTest::addColumn<QStringList>("docks");    // name:area:shown
        QTest::addColumn<QStringList>("toolBars"); // name:line:shown
        QTest::addColumn<QStringList>("tabbed");
        QTest::newRow("comic") << int(BookType::Comic)
                               << QStringList{"BookManager:left:1",       "FontManagerDockWidget:right:0",
                                              "PanelManagerDock:right:0", "ImageManager:right:0",
                                              "PropertiesDock:bottom:0",  "ConsoleDock:bottom:0"}
                               << QStringList{"FileToolbar:1:0",  "ViewToolbar:1:0",  "PageToolbar:1:0",
                                              "PanelToolbar:2:0", "ComicToolBar:2:1", "RichTextToolbar:2:0"}
                               << QStringList{"PanelManagerDock", "ImageManager"};
        QTest::newRow("kids") << int(BookType::Kids)
                              << QStringList{"BookManager:left:1", "FontManagerDockWidget:right:0",
                                             "PropertiesDock:bottom:0", "ConsoleDock:bottom:0"}
                              << QStringList{"RichTextToolbar:2:1"} << QStringList();
        QTest::newRow("manga") << int(BookType::Manga)
                               << QStringList{"BookManager:left:1", "FontManagerDockWidget:right:0",
                                              "ImageManager:right:0", "ConsoleDock:bottom:0"}
                               << QStringList{"FileToolbar:1:0", "ViewToolbar:1:1", "PageToolbar:1:0",
                                              "MangaToolbar:1:1"}
                               << QStringList();
    }
    void defaultsPlaceTheRealPlugIns()
    {
        QFETCH(int, type);
        QFETCH(QStringList, docks);
        QFETCH(QStringList, toolBars);
        QFETCH(QStringList, tabbed);
        // A kind shown after another: the layout is the kind's own.
        QVERIFY(open((type + 2) % 3));
        // The earlier book was of type (type + 2) % 3, so comic comes after manga, kids after
        // comic and manga after kids. Closing it stores a layout that must not reach the next
        // book.
        QVERIFY(close());
        QVERIFY(open(type));

        // A word that is not in the map gives NoDockWidgetArea, so a misspelt row fails for a
        // docked widget and does not pass unnoticed.
        const QMap<QString, Qt::DockWidgetArea> areas{
            {"left", Qt::LeftDockWidgetArea}, {"right", Qt::RightDockWidgetArea}, {"bottom", Qt::BottomDockWidgetArea}};
        for (const QString& row : qAsConst(docks)) {
            const QStringList parts = row.split(QLatin1Char(':'));
            QDockWidget* widget = dock(parts.at(0));
            QVERIFY2(widget, qPrintable(row));
            QCOMPARE(m_window->dockWidgetArea(widget), areas.value(parts.at(1)));
            QVERIFY2(widget->isHidden() == (parts.at(2) == QLatin1String("0")), qPrintable(row));
        }
        QString secondLine;
        for (const QString& row : qAsConst(toolBars)) {
            const QStringList parts = row.split(QLatin1Char(':'));
            QToolBar* bar = toolBar(parts.at(0));
            QVERIFY2(bar, qPrintable(row));
            QCOMPARE(m_window->toolBarArea(bar), Qt::TopToolBarArea);
            QVERIFY2(bar->isHidden() == (parts.at(2) == QLatin1String("0")), qPrintable(row));
            // Keeps the first toolbar of the second line, which is PanelToolbar for comic; the
            // later ones follow it without a break of their own.
            if (parts.at(1) == QLatin1String("2") && secondLine.isEmpty())
                secondLine = parts.at(0);
        }
        // The design view's toolbars start a line of their own.
        if (!secondLine.isEmpty() && toolBars.first().contains(QLatin1String(":1:")))
            QVERIFY(m_window->toolBarBreak(toolBar(secondLine)));
        // The layout leaves both docks hidden, so they are shown before their tab group is asked
        // for. The list leaves out the dock that was asked about: PanelManagerDock must give
        // ImageManager alone. These docks are exempt from the visibility check below because the
        // test itself has shown them.
        if (!tabbed.isEmpty()) {
            for (const QString& name : tabbed)
                dock(name)->show();
            QCOMPARE(m_window->tabifiedDockWidgets(dock(tabbed.at(0))), QList<QDockWidget*>{dock(tabbed.at(1))});
        }
        // The plug-ins' remembered visibility is what the layout gave.
        for (PluginWidget* plugin : m_window->tabManager()->plugInWidgets())
            if (auto* widget = dynamic_cast<QWidget*>(plugin))
                QVERIFY2(plugin->visible == !widget->isHidden() || tabbed.contains(widget->objectName()),
                         qPrintable(widget->objectName()));

        // The built-in values themselves are readable.
        const WindowLayouts::Restored restored = WindowLayouts::restore(m_window.get(), type);
        // Nothing is stored for this kind yet, as its only book is still open, so restore() had to
        // use the built-in values.
        QVERIFY(restored.geometry);
        QVERIFY(restored.state);
        QVERIFY(close());
    }
};

// The class is declared in a source file, so its moc output is included here, after the
// declaration.
SL_TEST_MAIN(WindowLayoutsTest)
#include "tst_windowlayouts.moc"
