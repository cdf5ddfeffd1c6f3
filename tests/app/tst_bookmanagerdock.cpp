/*
 * Tests BookManagerDock through a real BookController and books written to a temporary directory,
 * with scripted answers standing in for the user at dialogs and menus. A typical test builds a
 * book, lists it in the dock, selects rows and triggers an action, then compares page titles,
 * spread flags and rows with what it expects. Pages are titled A, B, C and so on, so that an order
 * of pages reads as a word. Answers, spies and log captures have to be in place before the call
 * they watch, because dialogs, menus and signals run inside that call. The fixture is built anew
 * for each test row and torn down dock first, since the dock works on the controller's raw
 * pointer.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "FakeKidsProcessor.h"
#include "LogCapture.h"
#include "PageBooks.h"
#include "ScriptedDialogs.h"

#include "BookController.h"
#include "BookManagerDock.h"
#include "DeleteConfirmationBox.h"
#include "DeletePageDialog.h"
#include "FileBrowserTree.h"
#include "ImageElement.h"
#include "KidsBookPage.h"
#include "PagePairing.h"
#include "PageToolbar.h"
#include "ScaleImageThread.h"
#include "ScalingEvents.h"
#include "VLLogger.h"

#include <QApplication>
#include <log4cplus/logger.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>

#include <memory>

using Pellix::FixedLayoutBook;
using Pellix::Page;

// Holds row numbers, spread flags or pages per row. Qt's meta-type system knows a list of int
// without a declaration, which the data columns need.
typedef QList<int> Ints;

namespace {

// Answers dialogs as scripted and writes down every menu as a user sees it:
// visible entries only, "(off)" after disabled ones, submenus in brackets.
class MenuRecorder : public ScriptedDialogs
{
public:
    // One text per menu opened, in order. Tests compare the whole list, so a menu too many fails
    // as well as a wrong one.
    QStringList menus;

    // The text is taken before the base class answers, so it shows the menu as it opened, whatever
    // the chosen entry changes afterwards.
    QAction* execMenu(QMenu* menu, const QPoint& globalPos) override
    {
        menus << describe(menu);
        return ScriptedDialogs::execMenu(menu, globalPos);
    }
    // Builds one line per menu, entries joined by "|", and calls itself for submenus: a menu
    // "More" with entries "One" and a disabled "Two" gives "More [One|Two (off)]". Check marks are
    // not recorded.
    static QString describe(QMenu* menu)
    {
        QStringList entries;
        for (QAction* action : menu->actions()) {
            if (!action->isVisible())
                continue;
            // A separator has no text worth showing, so it becomes "-" and skips the enabled test
            // below.
            if (action->isSeparator()) {
                entries << QStringLiteral("-");
                continue;
            }
            // Mnemonic ampersands are taken out of plain entries; a submenu's title goes in as it
            // is.
            QString entry = action->menu()
                                ? QStringLiteral("%1 [%2]").arg(action->menu()->title(), describe(action->menu()))
                                : action->text().remove(QLatin1Char('&'));
            // Added after the brackets, so a disabled submenu reads "Title [entries] (off)".
            if (!action->isEnabled())
                entry += QStringLiteral(" (off)");
            entries << entry;
        }
        return entries.join(QLatin1Char('|'));
    }
};

// Finds the dialog among the application's windows, since the tests hold no pointer to it. Hidden
// ones don't count: a closed dialog may live on until its deferred deletion. Null when none is on
// screen.
QProgressDialog* shownProgressDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data fills the table for its
// namesake. init and cleanup run around each table row, so no row sees the books, selection or
// scripted answers of another.
class BookManagerDockTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Members are destroyed in reverse order of declaration, so even without cleanup the dock goes
    // first, then the controller, then the dialogs, and the directory with the book files last.
    std::unique_ptr<MenuRecorder> m_dialogs;
    // Has to outlive the dock, which is given a plain pointer to it.
    std::unique_ptr<BookController> m_controller;
    // Tests reach its widgets and actions by object name, so renaming one of those breaks the
    // lookups below.
    std::unique_ptr<BookManagerDock> m_dock;

    // The book through the controller, listed as loading a book lists it.
    FixedLayoutBook* open(const BookSpec& spec)
    {
        // The controller is handed the book here, and the caller gets a plain pointer for checking
        // pages. A null result skips the steps below and is returned.
        FixedLayoutBook* book = adoptBook(m_controller.get(), spec, m_temp->filePath(QStringLiteral("book")));
        // One letter per page: four pages become A to D, so deleting the second reads "ACD".
        // Titles are set before the dock lists the pages.
        for (int i = 0; book && i < book->pageCount(); ++i)
            book->page(i)->setTitle(QString(QLatin1Char('A' + i)));
        if (book)
            m_dock->loadBook(book);
        return book;
    }
    // Looked up on each call by object name; null if the dock's tree were renamed.
    FileBrowserTree* tree() const { return m_dock->findChild<FileBrowserTree*>(QStringLiteral("twComicTree")); }
    // Any negative index gives the book row, the top-level item; 0 and up are the page rows below
    // it. A page row needs a listed book, because the book row is used without a null check.
    QTreeWidgetItem* row(int index) const
    {
        return index < 0 ? tree()->topLevelItem(0) : tree()->topLevelItem(0)->child(index);
    }
    // Pages per row under the book row.
    Ints rowSizes() const
    {
        Ints result;
        QTreeWidgetItem* book = tree()->topLevelItem(0);
        // A page in column 1 means the row holds a pair. Without a book row the list stays empty,
        // which is how a closed book is recognised.
        for (int i = 0; book && i < book->childCount(); ++i)
            result << (tree()->pageAt(i, 1) ? 2 : 1);
        return result;
    }
    // Reads the order from the book, not from the tree, so it proves that the pages themselves
    // were moved or deleted.
    static QString titles(FixedLayoutBook* book)
    {
        QString result;
        for (int i = 0; i < book->pageCount(); ++i)
            result += book->page(i)->title();
        return result;
    }
    // Plain numbers for comparing with the tables. For a left to right book, setPairFlags and the
    // pairing actions give 4 and 8 to a spread, 1 and 2 to facing pages; right to left swaps the
    // two.
    static Ints flags(FixedLayoutBook* book)
    {
        Ints result;
        for (int i = 0; i < book->pageCount(); ++i)
            result << int(book->page(i)->spreadFlags());
        return result;
    }
    // A null current page gives an empty text, so tables can express "nothing selected" without a
    // column of its own.
    QString current() const { return m_dock->currentPage() ? m_dock->currentPage()->title() : QString(); }
    // Selects rows as a user would: the first one clicked, the others added.
    void select(const Ints& selection, int column = 0)
    {
        // Making an item current also selects it and drops the former selection; setSelected then
        // adds the others without moving the current item. The column picks the page within a pair
        // row. The list must not be empty, as first() needs an element.
        tree()->setCurrentItem(row(selection.first()), column);
        for (int r : selection.mid(1))
            row(r)->setSelected(true);
    }
    // Works for any QObject below the dock, not just widgets, which is why action() can use it
    // too. The result is null if the name or the type doesn't match.
    template<typename T> T* widget(const char* name) const { return m_dock->findChild<T*>(QLatin1String(name)); }
    QAction* action(const char* name) const { return widget<QAction>(name); }

private slots:
    void initTestCase()
    {
        // The logger has to be set up before its level is changed on the next line.
        VLLogger::ensureInitialized();
        // contextMenus looks for a DEBUG message, which a higher root level would drop.
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
    }
    void init()
    {
        // Lets QSignalSpy store the page pointer that pageChanged carries; deletePages reads it
        // back out of the spy.
        qRegisterMetaType<Pellix::Page*>();
        // A new directory per test row, so the same file name "book" can be used throughout
        // without meeting older files.
        m_temp = std::make_unique<QTemporaryDir>();
        m_dialogs = std::make_unique<MenuRecorder>();
        m_controller = std::make_unique<BookController>();
        m_dock = std::make_unique<BookManagerDock>(m_controller.get());
        // Both objects have to exist by now. Tests such as closing rely on this wiring: they call
        // the controller and expect the dock to follow.
        connectAsTheWindow(m_controller.get(), m_dock.get());
        // Kids' pages go through the fake from here on; cleanup takes it out again by setting an
        // empty factory.
        FakeKidsProcessor::install();
    }
    void cleanup()
    {
        // The dock goes before the controller it points to, and the dialogs stay until both are
        // gone, in case either asks something while closing.
        m_dock.reset();
        m_controller.reset();
        m_dialogs.reset();
        Pellix::KidsPageProcessor::setFactory({});
        // Objects released with deleteLater would otherwise wait for an event loop and could still
        // be found by the next test, for example among the top-level widgets. A null receiver
        // means the events of all objects.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Checks the dock as constructed, before a book is loaded or a menu refreshed.
    void form()
    {
        BookManagerDock& dock = *m_dock;
        QCOMPARE(dock.objectName(), QStringLiteral("BookManager"));
        QCOMPARE(dock.windowTitle(), QStringLiteral("Page Manager"));
        QCOMPARE(dock.minimumSize(), QSize(251, 590));
        QCOMPARE(dock.allowedAreas(), Qt::AllDockWidgetAreas);
        QCOMPARE(tree()->contextMenuPolicy(), Qt::CustomContextMenu);
        QCOMPARE(tree()->headerItem()->text(0), QStringLiteral("Book"));
        // isHidden tells the button's own state. isVisible would be false for any child of a dock
        // that isn't on screen and so prove nothing.
        QVERIFY(widget<QToolButton>("tbPageSettingButton")->isHidden());
        QCOMPARE(widget<QToolButton>("tbAddPageButton")->popupMode(), QToolButton::MenuButtonPopup);
        QCOMPARE(widget<QToolButton>("tbDeletePageButton")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Backspace")));
        // The expected texts have no "(off)", so these entries must be enabled in a fresh dock.
        QCOMPARE(MenuRecorder::describe(widget<QToolButton>("tbAddPageButton")->menu()),
                 QStringLiteral("Add Pages|Add Custom Pages|Add Blank Page..."));
        QCOMPARE(MenuRecorder::describe(widget<QToolButton>("tbBookSettingButton")->menu()),
                 QStringLiteral("Panel Detection Settings|Metadata"));
        QMenu* pageSettings = widget<QToolButton>("tbPageSettingButton")->menu();
        QCOMPARE(pageSettings->title(), QStringLiteral("Page Settings"));
        QCOMPARE(MenuRecorder::describe(pageSettings),
                 QStringLiteral("Double Page Spread|Facing Pages|Clear|-|Set All Double Page Spread|"
                                "Set All Facing Pages|Clear All"));
        // The two view buttons carry no text, so their tool tips, checked below, are what tells
        // them apart. Being exclusive, checking one unchecks the other.
        for (const char* name : {"pbTitleView", "pbThumbnailView"}) {
            auto* button = widget<QPushButton>(name);
            QVERIFY(button->isCheckable());
            QVERIFY(button->autoExclusive());
            QVERIFY(button->text().isEmpty());
        }
        QCOMPARE(widget<QPushButton>("pbTitleView")->toolTip(), QStringLiteral("List View"));
        QCOMPARE(widget<QPushButton>("pbThumbnailView")->toolTip(), QStringLiteral("Icon View"));
        // The page toolbar is the dock's, for the main window to place.
        auto* toolbar = qobject_cast<PageToolbar*>(dock.pageToolbar());
        // The cast gives null if the dock hands out another kind of toolbar, so this check guards
        // the two that follow.
        QVERIFY(toolbar);
        QVERIFY(!toolbar->parent());
        QVERIFY(toolbar->isHidden());
    }

    // Each row names an action by object name and gives its expected properties. Plain literals
    // are fine in the QString columns, because Qt Test's stream operator turns them into QString.
    void actions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("new page") << "actionNewPage"
                                  << "Add Pages"
                                  << "Add Pages"
                                  << "Ctrl+I" << false;
        QTest::newRow("custom pages") << "actionAddCustomPage"
                                      << "Add Custom Pages"
                                      << "Add Custom Pages"
                                      << "" << false;
        // The tool tip is the text without its dots, which is also what Qt derives when an action
        // has no tool tip set.
        QTest::newRow("blank") << "actionInsertBlank"
                               << "Add Blank Page..."
                               << "Add Blank Page"
                               << "Ctrl+Shift+B" << false;
        QTest::newRow("delete") << "actionDeletePage"
                                << "Delete Page"
                                << "Delete Page"
                                << "Ctrl+Backspace" << false;
        QTest::newRow("metadata") << "actionMetaDataSetting"
                                  << "Metadata"
                                  << "Metadata Settings"
                                  << "Ctrl+Shift+T" << false;
        QTest::newRow("panel detection") << "actionPaneDetectionSetting"
                                         << "Panel Detection Settings"
                                         << "Panel Detection Settings"
                                         << "" << false;
        // This entry and the next are checkable since they also show the pairing of the selected
        // page; see choosingOnASpreadPair.
        QTest::newRow("spread") << "actionSetDPS"
                                << "Double Page Spread"
                                << "Set Double Page Spread"
                                << "" << true;
        QTest::newRow("facing") << "actionSetFacingPages"
                                << "Facing Pages"
                                << "Set Facing Pages"
                                << "" << true;
        QTest::newRow("clear") << "actionClearPageSettings"
                               << "Clear"
                               << "Clear"
                               << "" << false;
        QTest::newRow("all spreads") << "actionSetAllDPS"
                                     << "Set All Double Page Spread"
                                     << "Set All Double Page Spread"
                                     << "" << false;
        QTest::newRow("all facing") << "actionSetAllFacingPages"
                                    << "Set All Facing Pages"
                                    << "Set All Facing Pages"
                                    << "" << false;
        QTest::newRow("clear all") << "actionClearAll"
                                   << "Clear All"
                                   << "Clear All"
                                   << "" << false;
    }
    void actions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(QString, shortcut);
        QFETCH(bool, checkable);
        QAction* a = m_dock->findChild<QAction*>(name);
        QVERIFY(a);
        // findChild searches all levels, so this is what demands that the action belongs to the
        // dock itself and not to one of its menus or buttons.
        QCOMPARE(a->parent(), m_dock.get());
        QCOMPARE(a->text(), text);
        // An action without a tool tip of its own shows its text.
        QCOMPARE(a->toolTip(), toolTip);
        QCOMPARE(a->shortcut(), QKeySequence(shortcut));
        QCOMPARE(a->isCheckable(), checkable);
    }

    // Pairs share a row only in the thumbnail view of a book whose
    // orientation is not locked; right to left only there too.
    void rows_data()
    {
        // Enum values travel as int, which spares declaring each enum to the meta-type system;
        // rows() casts them back.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("lock");
        QTest::addColumn<int>("writingMode");
        QTest::addColumn<int>("pages");
        QTest::addColumn<bool>("spread"); // pages 1 and 2 paired as a spread, else facing
        QTest::addColumn<int>("view");
        QTest::addColumn<Ints>("rows");
        QTest::addColumn<bool>("rightToLeft");

        const int manga = int(BookType::Manga);
        const int none = int(OrientationLock::None);
        const int thumbs = FileBrowserTree::ThumbnailView;
        const int titles = FileBrowserTree::TitleView;
        // With one page there is nothing to pair, so the spread column has no effect in this row.
        QTest::newRow("one page") << manga << none << int(HorizontalLR) << 1 << true << thumbs << Ints{1} << false;
        // Pages 1 and 2 carry the flags, so four pages make the rows A, then B with C, then D:
        // sizes 1, 2, 1.
        QTest::newRow("spread") << manga << none << int(HorizontalLR) << 4 << true << thumbs << Ints{1, 2, 1} << false;
        QTest::newRow("facing pages") << manga << none << int(HorizontalLR) << 4 << false << thumbs << Ints{1, 2, 1}
                                      << false;
        QTest::newRow("right to left") << manga << none << int(HorizontalRL) << 4 << true << thumbs << Ints{1, 2, 1}
                                       << true;
        // Three pages leave nothing after the pair: sizes 1 and 2. Vertical writing from right to
        // left turns the layout round like horizontal does.
        QTest::newRow("vertical right to left")
            << manga << none << int(VerticalRL) << 3 << false << thumbs << Ints{1, 2} << true;
        // The title view gives each page its own row and runs left to right, even for a right to
        // left book whose pages are paired.
        QTest::newRow("right to left, titles")
            << manga << none << int(HorizontalRL) << 4 << true << titles << Ints{1, 1, 1, 1} << false;
        // The flags are set here as well, but under the lock the pages stay in rows of their own.
        QTest::newRow("portrait lock") << manga << int(OrientationLock::Portrait) << int(HorizontalLR) << 4 << true
                                       << thumbs << Ints{1, 1, 1, 1} << false;
        // The lock splits the pair and still leaves the direction alone: single rows, laid out
        // right to left.
        QTest::newRow("landscape lock, right to left") << manga << int(OrientationLock::Landscape) << int(HorizontalRL)
                                                       << 4 << true << thumbs << Ints{1, 1, 1, 1} << true;
        QTest::newRow("comic spread") << int(BookType::Comic) << none << int(HorizontalLR) << 3 << true << thumbs
                                      << Ints{1, 2} << false;
    }
    void rows()
    {
        QFETCH(int, type);
        QFETCH(int, lock);
        QFETCH(int, writingMode);
        QFETCH(int, pages);
        QFETCH(bool, spread);
        QFETCH(int, view);
        QFETCH(Ints, rows);
        QFETCH(bool, rightToLeft);
        BookSpec spec;
        spec.type = BookType(type);
        spec.lock = OrientationLock(lock);
        spec.writingMode = WritingMode(writingMode);
        // adoptBook is called directly instead of open(), because the pages get their pair flags
        // before the dock lists them for the first time.
        FixedLayoutBook* book = adoptBook(m_controller.get(), spec, m_temp->filePath(QStringLiteral("book")));
        for (int i = 0; i < pages; ++i)
            book->createPage(type, i);
        // The pair sits at indexes 1 and 2, so the book needs at least three pages.
        if (pages > 2)
            Pellix::setPairFlags(book->page(1), book->page(2), writingMode, spread);
        // The signal comes during loadBook, so the spy has to be connected first.
        QSignalSpy added(m_dock.get(), &BookManagerDock::pagesAdded);
        m_dock->loadBook(book);
        QCOMPARE(added.count(), 1);
        // No click is needed for the other rows: the viewMode check below shows that the dock
        // starts in the thumbnail view.
        if (view == FileBrowserTree::TitleView)
            widget<QPushButton>("pbTitleView")->click();

        QCOMPARE(rowSizes(), rows);
        QCOMPARE(tree()->layoutDirection(), rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        QCOMPARE(tree()->viewMode(), view);
        // The test sets no book title, so this one comes from the fixture's defaults.
        QCOMPARE(row(-1)->text(0), QStringLiteral("Harbour Lights"));
        QCOMPARE(tree()->headerItem()->text(0), bookTypeDisplayName(BookType(type)));
        // Nothing here calls show(); loading a book brings the dock up by itself.
        QVERIFY(m_dock->isVisible());
        QVERIFY(m_dock->toggleViewAction()->isEnabled());
        // Loading ends with the first page row current.
        QCOMPARE(tree()->currentItem(), row(0));
    }

    // A refill keeps the selected page selected, into and out of a pair row;
    // with nothing selected a refill selects the first page.
    void selectionKept()
    {
        BookSpec spec;
        spec.pages = 4;
        FixedLayoutBook* book = open(spec);
        // Row 2 is page C while there are no pairs.
        select({2});
        QCOMPARE(current(), QStringLiteral("C"));

        // B and C now share row 1, so C moves from row 2, column 0 to row 1, column 1. Keeping
        // just the row number would end up on D.
        Pellix::setPairFlags(book->page(1), book->page(2), HorizontalLR, true);
        m_dock->updateBookManager();
        // The extra parentheses keep the preprocessor from splitting the list at its commas into
        // further macro arguments.
        QCOMPARE(rowSizes(), (Ints{1, 2, 1}));
        QCOMPARE(current(), QStringLiteral("C"));
        QCOMPARE(tree()->currentColumn(), 1);

        // The way back: without flags the pair row splits, and C has to be found again at row 2.
        book->page(1)->setSpreadFlags(0);
        book->page(2)->setSpreadFlags(0);
        m_dock->updateBookManager();
        QCOMPARE(rowSizes(), (Ints{1, 1, 1, 1}));
        QCOMPARE(current(), QStringLiteral("C"));
        QCOMPARE(tree()->currentItem(), row(2));

        // No page is left to restore, so the refill falls back to the first one.
        tree()->clearSelection();
        m_dock->updateBookManager();
        QCOMPARE(current(), QStringLiteral("A"));
    }

    void actionState_data()
    {
        // The state column holds eight words in a fixed order: "+" or "-" after a name for enabled
        // or not, the name with "!" for visible and "." for hidden. One text per row keeps the
        // table readable, and a failure shows all eight at once.
        QTest::addColumn<int>("type"); // -1 no book
        QTest::addColumn<int>("lock");
        QTest::addColumn<int>("pages");
        QTest::addColumn<Ints>("selection"); // rows; -1 the book row
        // add, custom enabled, custom visible, panel visible, panel enabled, delete, page settings, blank
        QTest::addColumn<QString>("state");

        const int comic = int(BookType::Comic);
        const int manga = int(BookType::Manga);
        const int kids = int(BookType::Kids);
        const int none = int(OrientationLock::None);
        const int portrait = int(OrientationLock::Portrait);
        const int landscape = int(OrientationLock::Landscape);
        // The third and fourth words are placeholders in this row; actionState puts the actual
        // values in their place.
        QTest::newRow("no book") << -1 << none << 0 << Ints() << "add- custom- . . panel- delete- . blank-";
        QTest::newRow("comic, a page") << comic << none << 3 << Ints{1}
                                       << "add+ custom+ custom! panel! panel+ delete+ settings! blank+";
        // Same book as the row above, with two pages selected: just the blank page command goes
        // off.
        QTest::newRow("comic, two pages")
            << comic << none << 3 << Ints{0, 1} << "add+ custom+ custom! panel! panel+ delete+ settings! blank-";
        QTest::newRow("comic without pages")
            << comic << none << 0 << Ints() << "add+ custom+ custom! panel! panel- delete- . blank-";
        // Under the portrait lock the page settings button disappears and no blank page can be
        // added, while adding and deleting go on.
        QTest::newRow("comic, locked") << comic << portrait << 3 << Ints{1}
                                       << "add+ custom+ custom! panel! panel+ delete+ . blank-";
        // The book row is selected but is no page, so deleting, page settings and blank pages are
        // out; commands for the book as a whole stay.
        QTest::newRow("comic, book row") << comic << none << 3 << Ints{-1}
                                         << "add+ custom+ custom! panel! panel+ delete- . blank-";
        // Manga differs from the comic row with the same selection in one word: panel detection is
        // shown but disabled.
        QTest::newRow("manga, a page") << manga << none << 3 << Ints{1}
                                       << "add+ custom+ custom! panel! panel- delete+ settings! blank+";
        // The two kids' rows are opposites: locked to landscape, blank pages are allowed and page
        // settings hidden; unlocked, it is the other way round.
        QTest::newRow("kids, locked") << kids << landscape << 3 << Ints{1}
                                      << "add+ custom- . . panel- delete+ . blank+";
        QTest::newRow("kids, unlocked") << kids << none << 3 << Ints{1}
                                        << "add+ custom- . . panel- delete+ settings! blank-";
    }
    void actionState()
    {
        QFETCH(int, type);
        QFETCH(int, lock);
        QFETCH(int, pages);
        QFETCH(Ints, selection);
        QFETCH(QString, state);
        // A negative type stands for no book; then the menus are refreshed on a dock that has
        // never loaded one.
        if (type >= 0) {
            BookSpec spec;
            spec.type = BookType(type);
            spec.lock = OrientationLock(lock);
            spec.pages = pages;
            open(spec);
            // Loading selects the first page row if there is one, so an empty selection has to be
            // made by clearing.
            if (selection.isEmpty())
                tree()->clearSelection();
            else
                select(selection);
        } else {
            m_dock->updateContextMenus();
        }
        // Gives "add+" for a true value and "add-" for a false one.
        auto on = [](bool value, const char* name) { return QString::fromLatin1(name) + (value ? "+" : "-"); };
        auto shown = [](bool value, const char* name) {
            return value ? QString::fromLatin1(name) + "!" : QStringLiteral(".");
        };
        // The order must match the words in the table. "add" needs both the button and its action
        // enabled, so either one being off shows as "add-".
        const QStringList actual{
            on(widget<QToolButton>("tbAddPageButton")->isEnabled() && action("actionNewPage")->isEnabled(), "add"),
            on(action("actionAddCustomPage")->isEnabled(), "custom"),
            shown(action("actionAddCustomPage")->isVisible(), "custom"),
            shown(action("actionPaneDetectionSetting")->isVisible(), "panel"),
            on(action("actionPaneDetectionSetting")->isEnabled(), "panel"),
            on(widget<QToolButton>("tbDeletePageButton")->isEnabled(), "delete"),
            shown(!widget<QToolButton>("tbPageSettingButton")->isHidden(), "settings"),
            on(action("actionInsertBlank")->isEnabled(), "blank")};
        if (type < 0) {
            // Visibility is left as it was without a book.
            QStringList expected = state.split(QLatin1Char(' '));
            // Indexes 2 and 3 are the visibility of custom pages and panel detection. Copying the
            // actual values there leaves the other six words to be compared.
            for (int i : {2, 3})
                expected[i] = actual[i];
            QCOMPARE(actual, expected);
            return;
        }
        QCOMPARE(actual.join(QLatin1Char(' ')), state);
    }

    void contextMenus_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("lock");
        // -2 needs its own branch when the point is worked out, because row() gives the book row
        // for any negative number.
        QTest::addColumn<int>("at");       // row, -1 the book row, -2 empty space
        QTest::addColumn<QString>("menu"); // "" for none

        const QString settings = QStringLiteral("Page Settings [Double Page Spread|Facing Pages|Clear|-|"
                                                "Set All Double Page Spread|Set All Facing Pages|Clear All]");
        const int none = int(OrientationLock::None);
        // The three book rows differ in panel detection alone: enabled for a comic, disabled for
        // manga, absent for a kids' book.
        QTest::newRow("comic book row") << int(BookType::Comic) << none << -1 << "Metadata|Panel Detection Settings";
        QTest::newRow("manga book row") << int(BookType::Manga) << none << -1
                                        << "Metadata|Panel Detection Settings (off)";
        QTest::newRow("kids' book row") << int(BookType::Kids) << none << -1 << "Metadata";
        QTest::newRow("comic page") << int(BookType::Comic) << none << 1
                                    << "Add Pages|Add Custom Pages|Delete Page|Add Blank Page...|" + settings;
        // Under the lock, the blank page entry and the page settings submenu are left out of the
        // comic's menu, not just disabled.
        QTest::newRow("locked comic page")
            << int(BookType::Comic) << int(OrientationLock::Portrait) << 1 << "Add Pages|Add Custom Pages|Delete Page";
        // The order of entries is compared too: here the blank page comes before deleting, in the
        // unlocked kids' menu after it.
        QTest::newRow("locked kids' page")
            << int(BookType::Kids) << int(OrientationLock::Landscape) << 1 << "Add Pages|Add Blank Page...|Delete Page";
        QTest::newRow("kids' page") << int(BookType::Kids) << none << 1
                                    << "Add Pages|Delete Page|Add Blank Page... (off)|" + settings;
        QTest::newRow("empty space") << int(BookType::Comic) << none << -2 << "";
    }
    void contextMenus()
    {
        QFETCH(int, type);
        QFETCH(int, lock);
        QFETCH(int, at);
        QFETCH(QString, menu);
        BookSpec spec;
        spec.type = BookType(type);
        spec.lock = OrientationLock(lock);
        spec.pages = 3;
        open(spec);
        // Tall enough for three page rows with room below the last one, which the empty space row
        // needs.
        m_dock->resize(400, 1400);
        // For the book row and the empty space the selection stays as loading left it.
        if (at >= 0)
            select({at});
        LogCapture log;
        // Five pixels above the lower edge of the viewport lies below the rows. Both branches give
        // viewport coordinates, which is what an item view's context menu signal carries.
        const QPoint point = at == -2 ? QPoint(20, tree()->viewport()->height() - 5)
                                      : tree()->visualItemRect(row(at)).center();
        // Emitting the signal stands in for a right click. The menu is opened and answered inside
        // this call, so its text is recorded by the next line.
        emit tree()->customContextMenuRequested(point);
        QCOMPARE(m_dialogs->menus, menu.isEmpty() ? QStringList() : QStringList{menu});
        // The message belongs to the book row, an item without a page. On empty space it must not
        // appear, nor on a page row.
        QCOMPARE(log.contains(QStringLiteral("DEBUG"), QStringLiteral("Page is NULL")), at == -1);
    }

    // A chosen entry runs its command.
    void contextMenuRuns()
    {
        BookSpec spec;
        spec.pages = 3;
        FixedLayoutBook* book = open(spec);
        select({1});
        // Both answers are queued before the signal: the menu picks the command, and the command
        // then asks for confirmation, all within the emit below. With B gone, A and C are left.
        m_dialogs->answerMenu(QStringLiteral("Delete Page"));
        m_dialogs->answerDialog(QDialog::Accepted);
        emit tree()->customContextMenuRequested(tree()->visualItemRect(row(1)).center());
        QCOMPARE(titles(book), QStringLiteral("AC"));
    }

    void languageChange()
    {
        BookSpec spec;
        spec.type = BookType::Kids;
        spec.pages = 2;
        open(spec);
        select({1});
        // The title and the rows are wiped first, so finding them again afterwards proves that the
        // event restored them and that they weren't simply left over.
        m_dock->setWindowTitle(QString());
        tree()->clear();
        QEvent change(QEvent::LanguageChange);
        // sendEvent delivers at once, so the checks can follow without running an event loop.
        QCoreApplication::sendEvent(m_dock.get(), &change);
        QCOMPARE(m_dock->windowTitle(), QStringLiteral("Page Manager"));
        // Clearing a tree widget keeps its header, but the text must still be the one for this
        // kind of book after the change.
        QCOMPARE(tree()->headerItem()->text(0), QStringLiteral("Kids' Book"));
        QCOMPARE(tree()->headerItem()->text(1), QStringLiteral(" "));
        QCOMPARE(rowSizes(), (Ints{1, 1}));
        QCOMPARE(widget<QToolButton>("tbPageSettingButton")->menu()->title(), QStringLiteral("Page Settings"));
    }

    void closing()
    {
        BookSpec spec;
        spec.pages = 2;
        open(spec);
        select({1});
        auto* toolbar = m_dock->pageToolbar();
        // Shows that the field was enabled by the selected page; without this the disabled state
        // after closing would prove nothing.
        QVERIFY(toolbar->findChild<QLineEdit*>(QStringLiteral("pageName"))->isEnabled());
        // Closing goes through the controller, and the dock is not called here; it empties itself
        // by way of the signals connected in init.
        QVERIFY(m_controller->closeBook(false));
        QVERIFY(!m_dock->isVisible());
        QVERIFY(!m_dock->book());
        QCOMPARE(tree()->topLevelItemCount(), 0);
        QCOMPARE(tree()->headerItem()->text(0), QStringLiteral("Book"));
        QVERIFY(!toolbar->findChild<QLineEdit*>(QStringLiteral("pageName"))->isEnabled());
        QVERIFY(toolbar->isHidden());
        // A refill without a book disables what needs one.
        m_dock->updateBookManager();
        // The dock can't be brought back from a window's menu while there is no book; rows()
        // checks that loading enables this again.
        QVERIFY(!m_dock->toggleViewAction()->isEnabled());
        QVERIFY(!widget<QToolButton>("tbAddPageButton")->isEnabled());
    }

    // Showing a page in the toolbar never writes its flags.
    void toolbarShowsWithoutWriting_data()
    {
        QTest::addColumn<int>("lock");
        // The entry the property box should show: 1 for the unlocked book, 0 and disabled under
        // the portrait lock, though the flags are the same in both.
        QTest::addColumn<int>("box");
        QTest::addColumn<bool>("boxEnabled");
        QTest::newRow("unlocked") << int(OrientationLock::None) << 1 << true;
        QTest::newRow("portrait") << int(OrientationLock::Portrait) << 0 << false;
    }
    void toolbarShowsWithoutWriting()
    {
        QFETCH(int, lock);
        QFETCH(int, box);
        QFETCH(bool, boxEnabled);
        BookSpec spec;
        spec.lock = OrientationLock(lock);
        spec.pages = 3;
        FixedLayoutBook* book = adoptBook(m_controller.get(), spec, m_temp->filePath(QStringLiteral("book")));
        // The page gets flags of both kinds, facing and spread. One choice in a box can't stand
        // for both, so writing the shown choice back would change the number.
        book->page(1)->setSpreadFlags(FacingPageLeft | PageSpreadRight);
        // Saving makes the book unmodified before the dock sees it. If it is modified at the end,
        // the dock or its toolbar did it.
        QVERIFY(book->generateOpf());
        m_dock->loadBook(book);
        auto* property = m_dock->pageToolbar()->findChild<QComboBox*>(QStringLiteral("pageProperty"));
        // Going by way of the first page makes the step to the second a real change of page for
        // the toolbar.
        select({0});
        select({1});
        QCOMPARE(property->currentIndex(), box);
        QCOMPARE(property->isEnabled(), boxEnabled);
        QCOMPARE(int(book->page(1)->spreadFlags()), int(FacingPageLeft | PageSpreadRight));
        QVERIFY(!book->isModified());
        // A page flagged without a matching neighbour makes no pair row, so three pages stay three
        // rows.
        QCOMPARE(rowSizes(), (Ints{1, 1, 1}));
    }

    // Deleting selects the row below the last deleted page, else the one
    // above the first; deleting every page leaves nothing selected.
    void deletePages_data()
    {
        QTest::addColumn<Ints>("selection");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("current");
        // Nothing lies below D, so the page above it is taken: C.
        QTest::newRow("the last page") << Ints{3} << int(QDialog::Accepted) << "ABC"
                                       << "C";
        QTest::newRow("the first page") << Ints{0} << int(QDialog::Accepted) << "BCD"
                                        << "B";
        // B and C go; the row below the last of them is D.
        QTest::newRow("two in the middle") << Ints{1, 2} << int(QDialog::Accepted) << "AD"
                                           << "D";
        // Neither rule finds a page here, as nothing is below D or above A. The selection then
        // goes to the first page left, B.
        QTest::newRow("first and last") << Ints{0, 3} << int(QDialog::Accepted) << "BC"
                                        << "B";
        QTest::newRow("every page") << Ints{0, 1, 2, 3} << int(QDialog::Accepted) << ""
                                    << "";
        // After a refusal both the pages and the selection stay as they were.
        QTest::newRow("cancelled") << Ints{1} << int(QDialog::Rejected) << "ABCD"
                                   << "B";
    }
    void deletePages()
    {
        QFETCH(Ints, selection);
        QFETCH(int, answer);
        QFETCH(QString, left);
        QFETCH(QString, current);
        BookSpec spec;
        spec.pages = 4;
        FixedLayoutBook* book = open(spec);
        // Saves the book first, so the page files exist on disk and their removal can be checked.
        QVERIFY(book->generateOpf());
        QStringList files;
        // Paths are collected now, because after the deletion the page objects can't be asked any
        // more.
        for (int r : selection)
            files << book->page(r)->filePath();
        // Without this a file that was never written would later pass as deleted.
        for (const QString& file : files)
            QVERIFY(QFileInfo::exists(file));
        // In the title view a row number is the page's index in the book.
        widget<QPushButton>("pbTitleView")->click();
        select(selection);
        // The spies are connected after the selection was made, so they count just the signals of
        // the deletion.
        QSignalSpy pageChanged(m_dock.get(), &BookManagerDock::pageChanged);
        QSignalSpy selectionChanged(m_dock.get(), &BookManagerDock::itemSelectionChanged);
        // The main window reads the current page on every selection signal.
        QStringList seen;
        // currentPage may be null while the rows are being changed, hence the test. Reading the
        // title in the slot would also show a current page that points to a deleted object.
        connect(m_dock.get(), &BookManagerDock::itemSelectionChanged, this, [&] {
            if (Page* page = m_dock->currentPage())
                seen << page->title();
        });
        // A dialog of another class, or one that offers its check box, is refused; then nothing is
        // deleted and the rows that expect a deletion fail.
        m_dialogs->answerDialog([answer](QDialog* dialog) {
            auto* box = qobject_cast<DeleteConfirmationBox*>(dialog);
            if (!box || box->isCheckBoxVisible())
                return int(QDialog::Rejected);
            return answer;
        });

        // The confirmation runs inside the click, so the deletion is finished or refused when this
        // returns.
        widget<QToolButton>("tbDeletePageButton")->click();

        QCOMPARE(m_dialogs->count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(m_dialogs->last(ScriptedDialogs::Dialog).className, QStringLiteral("DeleteConfirmationBox"));
        QCOMPARE(titles(book), left);
        // this-> is needed as the column of the same name hides the method.
        QCOMPARE(this->current(), current);
        const bool deleted = answer == QDialog::Accepted;
        for (const QString& file : files)
            QCOMPARE(QFileInfo::exists(file), !deleted);
        // One signal for the whole deletion, however many pages go, and none after a refusal.
        QCOMPARE(pageChanged.count(), deleted ? 1 : 0);
        if (deleted) {
            // The signal carries no page, so receivers drop the one they show and don't hold on to
            // a deleted object.
            QCOMPARE(pageChanged.first().first().value<Page*>(), nullptr);
            QVERIFY(!selectionChanged.isEmpty());
            QCOMPARE(rowSizes().size(), book->pageCount());
            // The last page seen through the signals must be the final one; if a selection signal
            // came too early, the window would stay on the wrong page.
            QCOMPARE(seen.isEmpty() ? QString() : seen.last(), current);
        }
    }

    // The OK text of the confirmation box, as the user reads it.
    void deleteConfirmationText()
    {
        BookSpec spec;
        spec.pages = 2;
        open(spec);
        select({0});
        QString okText;
        // The button is read while the box is open, since the box is not available after the
        // command returns. Rejecting leaves the book as it is.
        m_dialogs->answerDialog([&okText](QDialog* dialog) {
            okText = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text();
            return int(QDialog::Rejected);
        });
        action("actionDeletePage")->trigger();
        QCOMPARE(okText, QStringLiteral("Delete Page and Save"));
        QCOMPARE(m_dialogs->last(ScriptedDialogs::Dialog).title, QStringLiteral("Storyloom"));
    }

    // While an image is being scaled nothing is deleted; the user is told.
    void deleteRefusedWhileScaling()
    {
        BookSpec spec;
        spec.pages = 2;
        FixedLayoutBook* book = open(spec);
        select({0});
        // A large source, queued eight times below, keeps the scaling thread at work long enough
        // for both deletions to be tried. The check of isBusy fails the test if it isn't.
        const QString big = solidImage(m_temp->filePath(QStringLiteral("sources")), QStringLiteral("big"), Qt::darkCyan,
                                       QSize(3000, 4200));
        std::vector<std::unique_ptr<Pellix::ImageElement>> queued;
        for (int i = 0; i < 8; ++i) {
            // The elements are held here so that they can be destroyed before the book is.
            queued.emplace_back(new Pellix::ImageElement(book));
            queued.back()->setImagePath(m_temp->filePath(QStringLiteral("scaled-%1.jpg").arg(i)));
            queued.back()->requestScaling(big, QRect(), nullptr);
        }
        QVERIFY(Pellix::ScaleImageThread::isBusy());
        // Two ways into deleting are tried, and each must refuse with a message of its own: two
        // dialogs in all, and both pages still there.
        m_dock->deleteBookPage();
        m_dock->deleteSelectedPage();
        QCOMPARE(titles(book), QStringLiteral("AB"));
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Dialog), 2);
        QCOMPARE(m_dialogs->last(ScriptedDialogs::Dialog).className, QStringLiteral("DontShowAgainDialog"));
        // The elements go first, then the thread gets up to a minute to finish, so that it isn't
        // still running when cleanup takes the book and its files away.
        queued.clear();
        QVERIFY(Pellix::ScaleImageThread::instance(nullptr)->wait(60000));
    }

    // One page of a kids' spread book: both sides go, or one side and the
    // sides after it move up by one.
    void deleteSpreadSide_data()
    {
        // An empty text is an empty side. The lists need an even length, as both loops in the test
        // take the sides two by two.
        QTest::addColumn<QStringList>("before"); // sides, two per page
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("side"); // radio button chosen
        QTest::addColumn<QStringList>("after");
        const QStringList sixSides{"A", "B", "C", "D", "E", "F"};
        // Row 1 holds C and D. Both go with their page, so three pages become two and nothing
        // moves.
        QTest::newRow("both sides") << sixSides << 1 << "both" << QStringList{"A", "B", "E", "F"};
        // Without C the later sides close up: D and E share the second page, and F is left with an
        // empty side. The page count stays at three.
        QTest::newRow("the left side") << sixSides << 1 << "left" << QStringList{"A", "B", "D", "E", "F", ""};
        QTest::newRow("the right side") << sixSides << 1 << "right" << QStringList{"A", "B", "C", "E", "F", ""};
        // Without A the sides B and C fill the first page; the second has nothing left and is
        // removed, so one page remains.
        QTest::newRow("the last page emptied")
            << QStringList{"A", "B", "C", ""} << 0 << "left" << QStringList{"B", "C"};
    }
    void deleteSpreadSide()
    {
        QFETCH(QStringList, before);
        QFETCH(int, row);
        QFETCH(QString, side);
        QFETCH(QStringList, after);
        BookSpec spec;
        spec.type = BookType::Kids;
        spec.lock = OrientationLock::Landscape;
        spec.layout = LayoutType::DoublePageSpread;
        // Null if the controller's book is not a kids' book, which the next check catches before
        // pages are added.
        auto* book = qobject_cast<Pellix::KidsBook*>(
            adoptBook(m_controller.get(), spec, m_temp->filePath(QStringLiteral("book"))));
        QVERIFY(book);
        const QString sources = m_temp->filePath(QStringLiteral("sources"));
        for (int i = 0; i < before.size(); i += 2)
            FakeKidsProcessor::addSpreadPage(*book, sources, before.at(i), before.at(i + 1));
        m_dock->loadBook(book);
        select({row});
        // Kept for comparing the pointer later. It is not used after "both", where this page is
        // deleted.
        Page* selected = m_dock->currentPage();
        // The side column is the object name of a radio button in the dialog; choosing it and
        // accepting is all a user would do.
        m_dialogs->answerDialog([side](QDialog* dialog) {
            dialog->findChild<QRadioButton*>(side)->setChecked(true);
            return int(QDialog::Accepted);
        });
        QSignalSpy pageChanged(m_dock.get(), &BookManagerDock::pageChanged);

        m_dock->deleteBookPage();

        QCOMPARE(m_dialogs->last(ScriptedDialogs::Dialog).className, QStringLiteral("DeletePageDialog"));
        // No second question after the choice of sides.
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(pageChanged.count(), 1);
        // Two sides per page, so four expected sides mean two pages.
        QCOMPARE(book->pageCount(), after.size() / 2);
        for (int i = 0; i < book->pageCount(); ++i) {
            auto* page = static_cast<Pellix::KidsBookPage*>(book->page(i));
            // Compares what each side holds now with what the named source gives, left side at
            // index 0 and right at 1, so a side moved to the wrong half is noticed.
            QCOMPARE(FakeKidsProcessor::side(page, 0), FakeKidsProcessor::sideOf(*book, after.at(2 * i)));
            QCOMPARE(FakeKidsProcessor::side(page, 1), FakeKidsProcessor::sideOf(*book, after.at(2 * i + 1)));
        }
        QCOMPARE(rowSizes().size(), book->pageCount());
        // Moving sides may show progress; no such dialog may be left open.
        QVERIFY(!shownProgressDialog());
        if (side != QLatin1String("both")) {
            // The book was saved, and the page stays selected.
            QVERIFY(!book->isModified());
            QCOMPARE(m_dock->currentPage(), selected);
        }
    }

    // Two pages of a kids' spread book are confirmed like any others.
    void deleteTwoSpreadPages()
    {
        BookSpec spec;
        spec.type = BookType::Kids;
        spec.lock = OrientationLock::Landscape;
        spec.layout = LayoutType::DoublePageSpread;
        auto* book = qobject_cast<Pellix::KidsBook*>(
            adoptBook(m_controller.get(), spec, m_temp->filePath(QStringLiteral("book"))));
        const QString sources = m_temp->filePath(QStringLiteral("sources"));
        // Each page has a left side and an empty right one.
        for (const char* name : {"A", "C", "E"})
            FakeKidsProcessor::addSpreadPage(*book, sources, QLatin1String(name), QString());
        m_dock->loadBook(book);
        // With more than one row selected there is no choice of sides: the usual confirmation box
        // appears, and accepting it leaves one page of three.
        select({0, 1});
        m_dialogs->answerDialog(QDialog::Accepted);
        m_dock->deleteBookPage();
        QCOMPARE(m_dialogs->last(ScriptedDialogs::Dialog).className, QStringLiteral("DeleteConfirmationBox"));
        QCOMPARE(book->pageCount(), 1);
    }

    // Pairs from the first selected page on, two by two; a page whose
    // successor belongs to another pair stays alone.
    void pairing_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("writingMode");
        // This pair is made before the selection, to see whether pairing takes a page away from
        // it.
        QTest::addColumn<int>("takenFrom");  // a facing pair from this page on, -1 none
        QTest::addColumn<Ints>("selection"); // title-view rows
        QTest::addColumn<bool>("spread");
        QTest::addColumn<Ints>("flags");
        // A and B become a left to right spread, 4 and 8; the others keep 0.
        QTest::newRow("two pages") << 4 << int(HorizontalLR) << -1 << Ints{0, 1} << true << Ints{4, 8, 0, 0};
        // A goes with B; C is left over and takes D, which wasn't selected but is free.
        QTest::newRow("three pages, a free successor")
            << 4 << int(HorizontalLR) << -1 << Ints{0, 1, 2} << true << Ints{4, 8, 4, 8};
        // The same selection in a book of three pages: C has no page after it and keeps 0.
        QTest::newRow("three pages, no successor")
            << 3 << int(HorizontalLR) << -1 << Ints{0, 1, 2} << true << Ints{4, 8, 0};
        QTest::newRow("right to left") << 4 << int(HorizontalRL) << -1 << Ints{0, 1} << true << Ints{8, 4, 0, 0};
        // Facing pages use 1 and 2, swapped for right to left, so C gets 2 and D gets 1.
        QTest::newRow("facing, right to left") << 4 << int(VerticalRL) << -1 << Ints{2, 3} << false << Ints{0, 0, 2, 1};
        // B and C are a facing pair, so A can't take B and stays 0. D is selected as well and
        // pairs with E, giving 4 and 8, while 1 and 2 remain untouched.
        QTest::newRow("a taken successor") << 5 << int(HorizontalLR) << 1 << Ints{0, 3} << true << Ints{0, 1, 2, 4, 8};
        // A and B were facing pages. B is selected and pairs with the free C as 4 and 8; A keeps
        // its 1.
        QTest::newRow("a page and its pair's partner")
            << 4 << int(HorizontalLR) << 0 << Ints{1} << true << Ints{1, 4, 8, 0};
    }
    void pairing()
    {
        QFETCH(int, pages);
        QFETCH(int, writingMode);
        QFETCH(int, takenFrom);
        QFETCH(Ints, selection);
        QFETCH(bool, spread);
        QFETCH(Ints, flags);
        BookSpec spec;
        spec.pages = pages;
        spec.writingMode = WritingMode(writingMode);
        FixedLayoutBook* book = open(spec);
        if (takenFrom >= 0)
            Pellix::setPairFlags(book->page(takenFrom), book->page(takenFrom + 1), writingMode, false);
        // Saved after the first pair was set, so a modified book at the end is due to the action
        // alone.
        QVERIFY(book->generateOpf());
        // One row per page, so the selection column can name pages by index although some are
        // paired.
        widget<QPushButton>("pbTitleView")->click();
        select(selection);
        QSignalSpy landscape(m_dock.get(), &BookManagerDock::showLandscapeMode);
        action(spread ? "actionSetDPS" : "actionSetFacingPages")->trigger();
        QCOMPARE(this->flags(book), flags);
        // One signal per command, not one per pair.
        QCOMPARE(landscape.count(), 1);
        QVERIFY(book->isModified());
    }

    // On a selected spread pair: choosing the checked entry again removes
    // the pairing; choosing facing pages replaces the spread at once.
    void choosingOnASpreadPair_data()
    {
        // The entry is an action's object name. The flags and rows are those expected after
        // choosing it once.
        QTest::addColumn<QString>("entry");
        QTest::addColumn<Ints>("flags");
        QTest::addColumn<Ints>("rows");
        QTest::addColumn<bool>("checked");
        // A and B lose their flags, so the shared row splits into two.
        QTest::newRow("spread again") << "actionSetDPS" << Ints{0, 0, 0} << Ints{1, 1, 1} << false;
        QTest::newRow("facing pages") << "actionSetFacingPages" << Ints{1, 2, 0} << Ints{2, 1} << true;
    }
    void choosingOnASpreadPair()
    {
        QFETCH(QString, entry);
        QFETCH(Ints, flags);
        QFETCH(Ints, rows);
        QFETCH(bool, checked);
        BookSpec spec;
        spec.pages = 3;
        FixedLayoutBook* book = open(spec);
        Pellix::setPairFlags(book->page(0), book->page(1), HorizontalLR, true);
        m_dock->updateBookManager();
        select({0});
        // Selecting the pair has to bring the check marks in line with its flags; triggering then
        // acts on that state.
        QVERIFY(action("actionSetDPS")->isChecked());
        QVERIFY(!action("actionSetFacingPages")->isChecked());
        QAction* chosen = m_dock->findChild<QAction*>(entry);
        chosen->trigger();
        QCOMPARE(this->flags(book), flags);
        QCOMPARE(rowSizes(), rows);
        QCOMPARE(chosen->isChecked(), checked);
    }

    void clearingAnOddSelectionClearsThePartner()
    {
        BookSpec spec;
        spec.pages = 4;
        FixedLayoutBook* book = open(spec);
        Pellix::setPairFlags(book->page(0), book->page(1), HorizontalLR, true);
        Pellix::setPairFlags(book->page(2), book->page(3), HorizontalLR, false);
        // Each page has its own row here, so A can be selected without B.
        widget<QPushButton>("pbTitleView")->click();
        select({0});
        action("actionClearPageSettings")->trigger();
        // B loses its 8 together with A, because half a pair must not remain. The facing pair C
        // and D isn't selected and keeps 1 and 2.
        QCOMPARE(flags(book), (Ints{0, 0, 1, 2}));
        QVERIFY(book->isModified());
    }

    void setAllAndClearAll()
    {
        BookSpec spec;
        spec.pages = 5;
        FixedLayoutBook* book = open(spec);
        // The flag reads 16 in the lists below. It has to survive all three commands, which change
        // the pairing of the other pages.
        book->page(4)->setSpreadFlags(LayoutBlank);
        action("actionSetAllDPS")->trigger();
        // A with B and C with D become spreads; the fifth page stays in a row by itself.
        QCOMPARE(flags(book), (Ints{4, 8, 4, 8, 16}));
        QCOMPARE(rowSizes(), (Ints{2, 2, 1}));
        // Runs on pages that are spreads already: 4 and 8 must be replaced by 1 and 2, not
        // combined with them.
        action("actionSetAllFacingPages")->trigger();
        QCOMPARE(flags(book), (Ints{1, 2, 1, 2, 16}));
        action("actionClearAll")->trigger();
        QCOMPARE(flags(book), (Ints{0, 0, 0, 0, 16}));
        QCOMPARE(rowSizes(), (Ints{1, 1, 1, 1, 1}));
    }

    // A drop or a new number moves pages in the book; the moved page stays
    // selected in its new place.
    void reorder()
    {
        BookSpec spec;
        spec.pages = 4;
        FixedLayoutBook* book = open(spec);
        widget<QPushButton>("pbTitleView")->click();
        select({3});
        auto* number = m_dock->pageToolbar()->findChild<QLineEdit*>(QStringLiteral("pageNumber"));
        // The toolbar starts hidden, as form() checks, and belongs to no window here; it is shown
        // so that its field can take key presses.
        m_dock->pageToolbar()->show();
        // Setting the text by itself moves nothing. Return commits it, and D goes from fourth to
        // first place.
        number->setText(QStringLiteral("1"));
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(titles(book), QStringLiteral("DABC"));
        QCOMPARE(current(), QStringLiteral("D"));
        QCOMPARE(tree()->currentItem(), row(0));
        QCOMPARE(number->text(), QStringLiteral("1"));

        select({1, 2});
        // Stands in for a drop. The target counts places before the move: from DABC, moving A and
        // B to place 4, the end, gives DCAB.
        emit tree()->itemMoved({book->page(1), book->page(2)}, 4);
        QCOMPARE(titles(book), QStringLiteral("DCAB"));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(tree()->pageAt(i, 0), book->page(i));
        QVERIFY(book->isModified());
    }

    // The number is a page number also where a row shows a pair: A typed
    // as 4 goes behind D, the row of two pages counting two.
    void reorderPastAPair()
    {
        BookSpec spec;
        spec.pages = 4;
        FixedLayoutBook* book = open(spec);
        Pellix::setPairFlags(book->page(1), book->page(2), HorizontalLR, true);
        m_dock->updateBookManager();
        QCOMPARE(rowSizes(), (Ints{1, 2, 1}));
        select({0});
        auto* number = m_dock->pageToolbar()->findChild<QLineEdit*>(QStringLiteral("pageNumber"));
        m_dock->pageToolbar()->show();
        QCOMPARE(number->text(), QStringLiteral("1"));
        // There are three rows but four pages, so 4 is valid as a page number although it is no
        // row number.
        number->setText(QStringLiteral("4"));
        QTest::keyClick(number, Qt::Key_Return);
        QCOMPARE(titles(book), QStringLiteral("BCDA"));
        QCOMPARE(current(), QStringLiteral("A"));
        QCOMPARE(number->text(), QStringLiteral("4"));
        QVERIFY(book->isModified());
    }

    void viewSwitch()
    {
        BookSpec spec;
        spec.pages = 4;
        spec.writingMode = HorizontalRL;
        FixedLayoutBook* book = open(spec);
        Pellix::setPairFlags(book->page(1), book->page(2), HorizontalRL, true);
        m_dock->updateBookManager();
        // Row 1 holds B and C; column 1 is the second of them.
        select({1}, 1);
        QCOMPARE(current(), QStringLiteral("C"));
        widget<QPushButton>("pbTitleView")->click();
        QVERIFY(widget<QPushButton>("pbTitleView")->isChecked());
        // Switching lists the pages afresh in single rows, so C has to be found again in a row of
        // its own.
        QCOMPARE(rowSizes(), (Ints{1, 1, 1, 1}));
        QCOMPARE(tree()->layoutDirection(), Qt::LeftToRight);
        QCOMPARE(current(), QStringLiteral("C"));
        widget<QPushButton>("pbThumbnailView")->click();
        QVERIFY(widget<QPushButton>("pbThumbnailView")->isChecked());
        QCOMPARE(rowSizes(), (Ints{1, 2, 1}));
        // The direction changes with the view, as the title view runs left to right for any of
        // these books. Flags aren't touched, so the pair row comes back too.
        QCOMPARE(tree()->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(current(), QStringLiteral("C"));
    }

    // Cancel while a book's pages are listed closes the progress dialog and
    // asks to save; the listing stops only when the book is gone.
    void cancelWhileLoading_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("closed");
        QTest::newRow("Discard") << int(QMessageBox::Discard) << true;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false;
        QTest::newRow("Save") << int(QMessageBox::Save) << true;
    }
    void cancelWhileLoading()
    {
        QFETCH(int, answer);
        QFETCH(bool, closed);
        BookSpec spec;
        spec.pages = 5;
        FixedLayoutBook* book = adoptBook(m_controller.get(), spec, m_temp->filePath(QStringLiteral("book")));
        // The question about saving depends on unsaved changes, so the book must not have been
        // saved before this point.
        QVERIFY(book->isModified());
        // Turns null when the book is destroyed, which makes it possible to ask afterwards whether
        // it is gone without touching a dead pointer.
        const QPointer<FixedLayoutBook> guard(book);
        m_dialogs->answerDialog(answer);
        QSignalSpy added(m_dock.get(), &BookManagerDock::pagesAdded);
        bool cancelled = false;
        // Pressed once the listing lets events through.
        QTimer::singleShot(0, this, [&cancelled] {
            // If the dialog isn't there, the flag stays false and the test fails below instead of
            // passing without a cancel.
            if (QProgressDialog* dialog = shownProgressDialog()) {
                QTest::mouseClick(dialog->findChild<QPushButton*>(), Qt::LeftButton);
                cancelled = true;
            }
        });

        m_dock->loadBook(book);

        QVERIFY(cancelled);
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Dialog), 1);
        QVERIFY(!shownProgressDialog());
        QCOMPARE(guard.isNull(), closed);
        QCOMPARE(m_controller->book() == nullptr, closed);
        // A listing that was broken off doesn't report pages added; one that went on after the
        // refused closing reports once.
        QCOMPARE(added.count(), closed ? 0 : 1);
        QCOMPARE(m_dock->isVisible(), !closed);
        QCOMPARE(rowSizes().size(), closed ? 0 : 5);
        // The listing went on to its end, so the first page row is current as after any other
        // loading.
        if (!closed)
            QCOMPARE(tree()->currentItem(), row(0));
    }

    // A listing started while the loading one lets events through (a new
    // interface language) lists the book once; the loading one stops.
    void refillDuringLoading()
    {
        BookSpec spec;
        spec.pages = 5;
        FixedLayoutBook* book = adoptBook(m_controller.get(), spec, m_temp->filePath(QStringLiteral("book")));
        bool changed = false;
        // Fires inside loadBook, as in cancelWhileLoading, and starts a second listing within the
        // first.
        QTimer::singleShot(0, this, [this, &changed] {
            // Returning here leaves the flag false, so the test can't pass if the change came
            // outside the listing.
            if (!shownProgressDialog())
                return;
            QEvent change(QEvent::LanguageChange);
            QCoreApplication::sendEvent(m_dock.get(), &change);
            changed = true;
        });
        QSignalSpy added(m_dock.get(), &BookManagerDock::pagesAdded);

        m_dock->loadBook(book);

        QVERIFY(changed);
        // Two listings were started, and just one may report its end.
        QCOMPARE(added.count(), 1);
        // A second book row or doubled pages would mean that the outer listing went on adding
        // after the inner one had filled the tree.
        QCOMPARE(tree()->topLevelItemCount(), 1);
        QCOMPARE(rowSizes(), (Ints{1, 1, 1, 1, 1}));
        for (int i = 0; i < book->pageCount(); ++i)
            QCOMPARE(tree()->pageAt(i, 0), book->page(i));
        QVERIFY(!shownProgressDialog());
        QCOMPARE(tree()->currentItem(), row(0));
    }

    // Rows make their thumbnails when the view first shows them; each still
    // shows its own page's picture: after scrolling down to it, after a
    // reorder, a deletion, and after a page's picture is replaced.
    void thumbnailsFollowTheirPages_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("kids") << int(BookType::Kids);
        QTest::newRow("comic") << int(BookType::Comic);
        QTest::newRow("manga") << int(BookType::Manga);
    }
    void thumbnailsFollowTheirPages()
    {
        QFETCH(int, type);
        BookSpec spec;
        spec.type = BookType(type);
        const QString sources = m_temp->filePath(QStringLiteral("sources"));
        // More pages than a dock 600 pixels high shows at once, so some thumbnails have yet to be
        // made when the checks begin.
        const int pages = 12;
        QVector<QColor> colours;
        // Hues are spread evenly: 0, 27, 55 and so on up to 304 for the twelfth page. Dividing by
        // 13 and not 12 leaves a gap before 360, which would be red again like the first page.
        for (int i = 0; i < pages; ++i)
            colours << QColor::fromHsv(i * 360 / (pages + 1), 220, 220);
        QString opf;
        {
            // The book is written by one object and read by another: this one is destroyed at the
            // end of the block, before the controller opens the file.
            std::unique_ptr<FixedLayoutBook> made = makeBook(spec, m_temp->filePath(QStringLiteral("book")));
            for (int i = 0; i < pages; ++i) {
                made->createPage(type, i)->setImage(
                    solidImage(sources, QStringLiteral("page%1").arg(i), colours.at(i), QSize(600, 800)), QString(),
                    QRect());
            }
            // Small enough to be taken as they are, without scaling.
            QVERIFY(made->isImageProcessingIdle());
            // Contents are rebuilt first and the package file written last, when the pages and
            // their images are in place.
            made->rebuildNcx(true);
            QVERIFY(made->generateOpf());
            opf = made->opfPath();
        }
        // Opening reaches the dock through the connections made in init; the test never calls
        // loadBook.
        m_controller->openBookFile(opf);
        FixedLayoutBook* book = m_controller->book();
        QVERIFY(book);
        QCOMPARE(book->pageCount(), pages);
        m_dock->resize(300, 600);
        m_dock->show();
        // Thumbnails are made when rows are painted, so the dock has to be on screen before
        // colours are read.
        QVERIFY(QTest::qWaitForWindowExposed(m_dock.get()));

        // The colour a row's thumbnail shows; invalid without a thumbnail.
        const auto shown = [this](int index) {
            // Scrolling brings the row into view, and repaint() paints at once instead of waiting
            // for events, so the icon read next is the one just made. The middle pixel is far from
            // any frame.
            tree()->scrollToItem(row(index));
            tree()->viewport()->repaint();
            const QIcon icon = row(index)->icon(0);
            const QImage image = icon.pixmap(tree()->iconSize()).toImage();
            return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
        };
        // Saving and scaling may shift a colour a little, so 24 per channel is allowed.
        // Neighbouring page colours differ by about 40 or more in some channel, so they can't be
        // mistaken for each other.
        const auto near = [](const QColor& a, const QColor& b) {
            return qAbs(a.red() - b.red()) < 24 && qAbs(a.green() - b.green()) < 24 && qAbs(a.blue() - b.blue()) < 24;
        };
        // Page i of the book shows the picture of the page made i-th.
        const auto check = [&](const Ints& order) {
            // A failing check leaves this lambda alone: the test is marked as failed, and the
            // steps after the call still run.
            QCOMPARE(rowSizes().size(), order.size());
            for (int i = 0; i < order.size(); ++i) {
                const QColor colour = shown(i);
                QVERIFY2(near(colour, colours.at(order.at(i))),
                         qPrintable(QStringLiteral("row %1 shows %2").arg(i).arg(colour.name())));
            }
        };
        // order.at(i) is the original number of the page now at place i. Each change to the book
        // below is repeated on this list.
        Ints order;
        for (int i = 0; i < pages; ++i)
            order << i;
        check(order);

        // Twelve is the place behind the last page, so page 0 goes to the end and the list becomes
        // 1 to 11, then 0.
        emit tree()->itemMoved({book->page(0)}, pages);
        order.append(order.takeFirst());
        check(order);

        // Place 3 now holds the page made with number 4, as the move shifted the others up by one.
        // The book is changed directly, so the dock has to be told to refill.
        book->deletePagePermanently(book->page(3));
        m_dock->updateBookManager(false);
        order.removeAt(3);
        check(order);

        // As the design views do after a picture changed.
        const QColor replacement(Qt::white);
        // The new colour gets index 12, one past those of the pages, so the list can refer to it
        // like to any other.
        colours << replacement;
        book->page(8)->setImage(solidImage(sources, QStringLiteral("new"), replacement, QSize(600, 800)), QString(),
                                QRect());
        QVERIFY(book->isImageProcessingIdle());
        book->page(8)->updateThumbnail(QString(), QRect());
        m_dock->updateBookManager(false);
        // Place 8 must show the new colour, the other ten places what they showed before.
        order[8] = pages;
        check(order);
    }

    void screenshot()
    {
        BookSpec spec;
        spec.writingMode = HorizontalRL;
        FixedLayoutBook* book = adoptBook(m_controller.get(), spec, m_temp->filePath(QStringLiteral("book")));
        const QString sources = m_temp->filePath(QStringLiteral("sources"));
        // One plain colour per page, so the order and the pair can be told at a glance in the
        // picture.
        const QColor colours[] = {QColor(200, 60, 60), QColor(60, 120, 200), QColor(60, 170, 90), QColor(220, 170, 40)};
        for (int i = 0; i < 4; ++i)
            book->createPage(int(BookType::Manga), i)
                ->setImage(solidImage(sources, QStringLiteral("page%1").arg(i + 1), colours[i]), QString(), QRect());
        // Pages two and three form a right to left spread, so the picture shows a pair row between
        // two single ones.
        Pellix::setPairFlags(book->page(1), book->page(2), HorizontalRL, true);
        // Sized before loading, because loading shows the dock.
        m_dock->resize(414, 760);
        m_dock->loadBook(book);
        // Makes the second page of the pair current, so the picture also shows the selection
        // within a pair row.
        select({1}, 1);
        QCOMPARE(tree()->layoutDirection(), Qt::RightToLeft);
        // The window has to be on screen before it is captured, or the picture could come out
        // unpainted.
        QVERIFY(QTest::qWaitForWindowExposed(m_dock.get()));
        // An empty result means that nothing was saved.
        QVERIFY(!Artefacts::save(m_dock.get()).isEmpty());
    }
};

// The class with Q_OBJECT is declared in a .cpp file, so moc's output has to be included below it,
// after the full declaration.
SL_TEST_MAIN(BookManagerDockTest)
#include "tst_bookmanagerdock.moc"
