/*
 * Runs a page toolbar and a book tree together under Qt Test, checking that the name, number and
 * property fields follow the tree's current cell and that edits in them reach the pages. Tests
 * that need pages build a saved book in a temporary directory, fill a Bench with it and then
 * select a cell. The selection travels through the Bench's connections to the toolbar, and edits
 * travel back to the book and the tree. The fixture owns the book while the Bench is local to a
 * test, so the widgets are gone before cleanup() releases the pages they point to.
 */
#include "TestMain.h"

#include "FileBrowserTree.h"
#include "PageBooks.h"
#include "PageToolbar.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using Pellix::Page;

namespace {

// The toolbar wired to a tree as the page manager wires them.
struct Bench
{
    // Declared before the toolbar, which is handed a pointer to it. Members are destroyed in
    // reverse order, so the toolbar goes first.
    FileBrowserTree tree;
    PageToolbar toolbar;
    // These three point at children owned by the toolbar and are looked up by object name. A
    // renamed child would leave a null pointer here.
    QLineEdit* name;
    QLineEdit* number;
    QComboBox* property;

    // Three signals lead to the same slot: a selection change, a click, which can pick another
    // cell of a row already selected, and an edit, after which the shown text may be stale.
    Bench()
    {
        toolbar.setTree(&tree);
        QObject::connect(&tree, &QTreeWidget::itemSelectionChanged, &toolbar, &PageToolbar::updatePageSelection);
        QObject::connect(&tree, &QTreeWidget::itemClicked, &toolbar, &PageToolbar::updatePageSelection);
        QObject::connect(&tree, &FileBrowserTree::itemEdited, &toolbar, &PageToolbar::updatePageSelection);
        name = toolbar.findChild<QLineEdit*>(QStringLiteral("pageName"));
        number = toolbar.findChild<QLineEdit*>(QStringLiteral("pageNumber"));
        property = toolbar.findChild<QComboBox*>(QStringLiteral("pageProperty"));
    }
    // The list holds the number of pages per child row, so {1, 2} puts page 0 in the first row and
    // pages 1 and 2 in the second. The tests pass lists whose sum is the book's page count.
    void fill(Pellix::FixedLayoutBook* book, const QList<int>& rows)
    {
        fillTree(tree, book, rows, QStringLiteral("Book"));
    }
    // A negative index gives the book's own row. fill() must have run before, since an empty tree
    // has no top-level item to ask for children.
    QTreeWidgetItem* row(int index) const
    {
        return index < 0 ? tree.topLevelItem(0) : tree.topLevelItem(0)->child(index);
    }
};

} // namespace

class PageToolbarTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Declared after the directory its files lie in, so it is destroyed before that directory is
    // removed.
    std::unique_ptr<Pellix::FixedLayoutBook> m_book;

    // The returned pointer stays owned by the fixture and is valid until the next call or
    // cleanup(). Saving at once gives the tests an unmodified book, so a later isModified() tells
    // what the test itself did.
    Pellix::FixedLayoutBook* book(BookType type, OrientationLock lock, int pages)
    {
        BookSpec spec;
        spec.type = type;
        spec.lock = lock;
        spec.pages = pages;
        m_book = makeBook(spec, m_temp->filePath(QStringLiteral("book")));
        m_book->savePages();
        return m_book.get();
    }

private slots:
    void init()
    {
        // QSignalSpy can record arguments only of types the meta-object system knows. Repeating
        // the registration for later tests does no harm.
        qRegisterMetaType<Pellix::Page*>();
        // Runs before each data row as well, and the assignment removes the previous directory,
        // whose book cleanup() has already released.
        m_temp = std::make_unique<QTemporaryDir>();
    }
    void cleanup() { m_book.reset(); }

    void form()
    {
        Bench bench;
        PageToolbar& toolbar = bench.toolbar;
        QCOMPARE(toolbar.objectName(), QStringLiteral("PageToolbar"));
        QCOMPARE(toolbar.windowTitle(), QStringLiteral("Page Toolbar"));
        QStringList order;
        // Captions are told by their text and inputs by their object name, so one list checks both
        // the order and which caption stands before which field.
        for (QAction* action : toolbar.actions()) {
            QWidget* widget = toolbar.widgetForAction(action);
            auto* label = qobject_cast<QLabel*>(widget);
            order << (label ? label->text() : widget->objectName());
        }
        QCOMPARE(order, (QStringList{"Name", "pageName", "Page", "pageNumber", "Page Property", "pageProperty"}));
        QCOMPARE(bench.name->maxLength(), 20);
        QCOMPARE(bench.name->maximumWidth(), 90);
        QCOMPARE(bench.name->toolTip(), QStringLiteral("Edit to change page name in NCX"));
        QCOMPARE(bench.number->maxLength(), 5);
        QCOMPARE(bench.number->maximumWidth(), 40);
        QCOMPARE(bench.number->toolTip(), QStringLiteral("Edit to change page order"));
        QCOMPARE(bench.property->toolTip(), QStringLiteral("Select to change page properties in Spine"));
        // The list type is spelled out because pointers to two different widget classes give
        // nothing to deduce it from.
        for (QWidget* input : std::initializer_list<QWidget*>{bench.name, bench.number, bench.property})
            QVERIFY(!input->isEnabled());
        QStringList items;
        QList<int> values;
        for (int i = 0; i < bench.property->count(); ++i) {
            items << bench.property->itemText(i);
            values << bench.property->itemData(i).toInt();
        }
        QCOMPARE(items, (QStringList{"Default Page", "Facing Page Left", "Facing Page Right",
                                     "Double Page Spread - Left", "Double Page Spread - Right"}));
        // Index and value part ways after 2: the entry at index 3 carries 4 and the one at index 4
        // carries 8.
        QCOMPARE(values, (QList<int>{0, 1, 2, 4, 8}));
    }

    // What the fields show and allow for the current cell; showing a page
    // never changes it.
    void refresh_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("lock");
        QTest::addColumn<int>("flags"); // of page 1
        QTest::addColumn<int>("row");   // -1 the book row, -2 nothing
        QTest::addColumn<int>("column");
        QTest::addColumn<bool>("nameEnabled");
        QTest::addColumn<bool>("numberEnabled");
        QTest::addColumn<bool>("boxEnabled");
        QTest::addColumn<QString>("number");
        // -1 leaves the index unchecked, for cases where the box is disabled with no page to show.
        QTest::addColumn<int>("box");

        const int manga = int(BookType::Manga);
        const int none = int(OrientationLock::None);
        // Rows: 0 page 0, 1 pages 1 and 2.
        QTest::newRow("plain page") << manga << none << 0 << 1 << 0 << true << true << true << "2" << 0;
        QTest::newRow("facing left") << manga << none << 1 << 1 << 0 << true << true << true << "2" << 1;
        // 1 | 8 fits the entries at index 1 and index 4, and the lower index is expected. Likewise
        // 2 | 4 below fits 2 and 3 and shows 2.
        QTest::newRow("facing left and spread right: first match")
            << manga << none << (1 | 8) << 1 << 0 << true << true << true << "2" << 1;
        QTest::newRow("facing right and spread left")
            << manga << none << (2 | 4) << 1 << 0 << true << true << true << "2" << 2;
        QTest::newRow("spread left") << manga << none << 4 << 1 << 0 << true << true << true << "2" << 3;
        QTest::newRow("spread right") << manga << none << 8 << 1 << 0 << true << true << true << "2" << 4;
        // 16 is the value of no entry, so the box falls back to index 0.
        QTest::newRow("blank only") << manga << none << 16 << 1 << 0 << true << true << true << "2" << 0;
        QTest::newRow("comic page") << int(BookType::Comic) << none << 4 << 1 << 0 << true << true << true << "2" << 3;
        QTest::newRow("kids' page: no renaming")
            << int(BookType::Kids) << none << 8 << 1 << 0 << false << true << true << "2" << 4;
        // A locked orientation disables the box and shows index 0 even though page 1 carries
        // flags. The comparison of flags at the end of refresh() proves they were not overwritten
        // by that 0.
        QTest::newRow("portrait book") << manga << int(OrientationLock::Portrait) << (1 | 8) << 1 << 0 << true << true
                                       << false << "2" << 0;
        QTest::newRow("landscape kids' book") << int(BookType::Kids) << int(OrientationLock::Landscape) << 4 << 1 << 0
                                              << false << true << false << "2" << 0;
        // Column 1 of the pair is page 2, hence the number 3. The flags were set on page 1, so the
        // box shows index 0.
        QTest::newRow("second page of a pair") << manga << none << 4 << 1 << 1 << true << true << true << "3" << 0;
        QTest::newRow("filler column") << manga << none << 4 << 1 << 2 << false << false << false << "" << -1;
        QTest::newRow("book row") << manga << none << 4 << -1 << 0 << false << false << false << "" << -1;
        QTest::newRow("nothing") << manga << none << 4 << -2 << 0 << false << false << false << "" << -1;
    }
    void refresh()
    {
        QFETCH(int, type);
        QFETCH(int, lock);
        QFETCH(int, flags);
        QFETCH(int, row);
        QFETCH(int, column);
        QFETCH(bool, nameEnabled);
        QFETCH(bool, numberEnabled);
        QFETCH(bool, boxEnabled);
        QFETCH(QString, number);
        QFETCH(int, box);

        Pellix::FixedLayoutBook* b = book(BookType(type), OrientationLock(lock), 3);
        b->page(1)->setSpreadFlags(flags);
        QVERIFY(b->savePages());
        // Read back after saving instead of reusing the column, so the final comparison measures
        // just what showing the page did.
        const int before = b->page(1)->spreadFlags();
        Bench bench;
        bench.tree.setViewMode(FileBrowserTree::ThumbnailView);
        bench.fill(b, {1, 2});
        QSignalSpy changed(&bench.tree, &FileBrowserTree::itemPropertyChanged);
        // Something else first, so the fields have something to lose, and
        // in the box what it still showed of another book.
        bench.tree.setCurrentItem(bench.row(0), 0);
        {
            // Without the blocker this index change would count as a choice for page 0, and the
            // spy would no longer end at zero. The inner scope lifts the block before the next
            // selection.
            const QSignalBlocker blocker(bench.property);
            bench.property->setCurrentIndex(4);
        }
        // The "nothing" case selects a page row first and then clears the selection. Clearing
        // leaves Qt's current index in place, so the fields must empty although a row is still
        // current.
        bench.tree.setCurrentItem(bench.row(row < -1 ? 0 : row), column);
        if (row == -2)
            bench.tree.clearSelection();

        QCOMPARE(bench.name->isEnabled(), nameEnabled);
        QCOMPARE(bench.number->isEnabled(), numberEnabled);
        QCOMPARE(bench.property->isEnabled(), boxEnabled);
        QCOMPARE(bench.number->text(), number);
        Page* shown = bench.tree.currentPage();
        // The page pointer is followed only when a number is expected, because the other cases
        // have no page to name.
        QCOMPARE(bench.name->text(), number.isEmpty() ? QString() : shown->displayName());
        if (box >= 0) {
            QCOMPARE(bench.property->currentIndex(), box);
            QCOMPARE(bench.property->currentText(), bench.property->itemText(box));
        }
        // Showing is not choosing.
        QCOMPARE(int(b->page(1)->spreadFlags()), before);
        QCOMPARE(changed.count(), 0);
        QVERIFY(!b->isModified());
    }

    // A choice of the user reaches the current page.
    void choosingAProperty()
    {
        Pellix::FixedLayoutBook* b = book(BookType::Manga, OrientationLock::None, 2);
        Bench bench;
        bench.fill(b, {1, 1});
        QSignalSpy changed(&bench.tree, &FileBrowserTree::itemPropertyChanged);
        bench.tree.setCurrentItem(bench.row(1), 0);
        // Setting the index from code emits the same change signal as a pick by the user. The page
        // starts at index 0, so 3 is a real change.
        bench.property->setCurrentIndex(3);
        QCOMPARE(int(b->page(1)->spreadFlags()), int(PageSpreadLeft));
        QCOMPARE(changed.count(), 1);
        QVERIFY(b->isModified());
        // Going back to the default must clear the earlier flag, not merely add nothing to it.
        // Page 0 is checked as the neighbour that was never current.
        bench.property->setCurrentIndex(0);
        QCOMPARE(int(b->page(1)->spreadFlags()), 0);
        QCOMPARE(int(b->page(0)->spreadFlags()), 0);
    }

    void renaming()
    {
        Pellix::FixedLayoutBook* b = book(BookType::Comic, OrientationLock::None, 2);
        Bench bench;
        bench.fill(b, {1, 1});
        bench.toolbar.show();
        bench.tree.setCurrentItem(bench.row(1), 0);
        // Selecting the shown name lets the typed text replace it instead of being added to it.
        bench.name->selectAll();
        QTest::keyClicks(bench.name, QStringLiteral("Ocean"));
        QTest::keyClick(bench.name, Qt::Key_Return);
        QCOMPARE(b->page(1)->title(), QStringLiteral("Ocean"));
        QCOMPARE(bench.row(1)->text(0), QStringLiteral("Ocean"));
        QVERIFY(b->isModified());
    }

    void numberField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digits") << "12"
                                << "12";
        QTest::newRow("zero") << "0"
                              << "0";
        QTest::newRow("at most 9999") << "99999"
                                      << "9999";
        // Keys arrive one by one and a refused one leaves the text as it was: "1" stays, "a" is
        // dropped, "2" follows. In the case above, the fifth 9 is refused although the field's
        // maximum length is 5.
        QTest::newRow("letters dropped") << "1a2"
                                         << "12";
        QTest::newRow("no sign") << "-3"
                                 << "3";
    }
    void numberField()
    {
        QFETCH(QString, typed);
        QFETCH(QString, kept);
        Bench bench;
        // No page is selected here, so the field is disabled and would not take the keys.
        bench.number->setEnabled(true);
        bench.toolbar.show();
        QTest::keyClicks(bench.number, typed);
        QCOMPARE(bench.number->text(), kept);
    }

    // A number moves the page through the tree; one that moves nothing
    // leaves the next selection to show as usual.
    void numbering_data()
    {
        QTest::addColumn<QString>("typed");
        // The typed number counts from 1 and the destination from 0, so "4" in a book of four
        // pages means index 3. Both "0" and "9" can be typed but name no page.
        QTest::addColumn<int>("destination"); // -1 none
        QTest::newRow("to the front") << "1" << 0;
        QTest::newRow("to the end") << "4" << 3;
        QTest::newRow("zero") << "0" << -1;
        QTest::newRow("beyond the end") << "9" << -1;
    }
    void numbering()
    {
        QFETCH(QString, typed);
        QFETCH(int, destination);
        Pellix::FixedLayoutBook* b = book(BookType::Manga, OrientationLock::None, 4);
        Bench bench;
        bench.fill(b, {1, 1, 1, 1});
        bench.toolbar.show();
        // What the page manager does with a move, short of refilling.
        QObject::connect(&bench.tree, &FileBrowserTree::itemMoved, b,
                         [b](const QList<Page*>& pages, int index) { b->movePages(pages, index); });
        QSignalSpy moved(&bench.tree, &FileBrowserTree::itemMoved);
        // Kept as a pointer because the index changes with the move; the checks below follow the
        // page itself.
        Page* page = b->page(1);
        bench.tree.setCurrentItem(bench.row(1), 0);
        // Otherwise the digit would join the number already shown, and "4" would become "24".
        bench.number->clear();
        QTest::keyClicks(bench.number, typed);
        QTest::keyClick(bench.number, Qt::Key_Return);

        QCOMPARE(moved.count(), destination < 0 ? 0 : 1);
        QCOMPARE(page->index(), destination < 0 ? 1 : destination);
        QCOMPARE(bench.tree.currentPage(), page);
        // After a number that moves nothing, the field must return to the page's real one: typing
        // "9" on page 1 ends with "2" again.
        QCOMPARE(bench.number->text(), QString::number(page->index() + 1));
        QCOMPARE(bench.name->text(), page->displayName());

        Page* other = b->page(page->index() == 2 ? 3 : 2);
        bench.tree.setCurrentItem(bench.tree.topLevelItem(0)->child(2), 0);
        // The expected page is asked from the tree, since a move may change which page the third
        // row stands for.
        QCOMPARE(bench.tree.currentPage(), bench.tree.pageAt(2, 0));
        QCOMPARE(bench.name->text(), bench.tree.currentPage()->displayName());
        Q_UNUSED(other)
    }

    void cleared()
    {
        Pellix::FixedLayoutBook* b = book(BookType::Manga, OrientationLock::None, 2);
        Bench bench;
        bench.fill(b, {1, 1});
        bench.tree.setCurrentItem(bench.row(1), 0);
        QVERIFY(bench.name->isEnabled());
        // Called while the page is still selected, so the fields empty by this call alone and not
        // through a selection change.
        bench.toolbar.clearFields();
        for (QLineEdit* field : {bench.name, bench.number}) {
            QVERIFY(!field->isEnabled());
            QVERIFY(field->text().isEmpty());
        }
        QVERIFY(!bench.property->isEnabled());
    }

    // Texts again in the new language; the choice shown stays and reaches
    // no page.
    void languageChange()
    {
        Pellix::FixedLayoutBook* b = book(BookType::Manga, OrientationLock::None, 2);
        // Two flags make a stray write visible: the box shows index 1, whose value is 1, so
        // writing it back would lose the 8.
        b->page(1)->setSpreadFlags(FacingPageLeft | PageSpreadRight);
        QVERIFY(b->savePages());
        Bench bench;
        bench.fill(b, {1, 1});
        bench.tree.setCurrentItem(bench.row(1), 0);
        QCOMPARE(bench.property->currentIndex(), 1);
        // Blanked first, so that finding the texts again proves the event set them.
        bench.toolbar.setWindowTitle(QString());
        bench.name->setToolTip(QString());
        QEvent change(QEvent::LanguageChange);
        // sendEvent() delivers before it returns, so the checks can follow directly and the event
        // can live on the stack.
        QCoreApplication::sendEvent(&bench.toolbar, &change);
        QCOMPARE(bench.toolbar.windowTitle(), QStringLiteral("Page Toolbar"));
        QCOMPARE(bench.name->toolTip(), QStringLiteral("Edit to change page name in NCX"));
        // Guards against the entries being added a second time beside the old ones.
        QCOMPARE(bench.property->count(), 5);
        QCOMPARE(bench.property->currentIndex(), 1);
        QCOMPARE(int(b->page(1)->spreadFlags()), int(FacingPageLeft | PageSpreadRight));
        QVERIFY(!b->isModified());
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in a source file,
// not in a header.
SL_TEST_MAIN(PageToolbarTest)
#include "tst_pagetoolbar.moc"
