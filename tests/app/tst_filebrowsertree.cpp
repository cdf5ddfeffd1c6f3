/*
 * Drives FileBrowserTree, a tree with one book row on top and rows of one or two pages beneath it,
 * through view changes, selection, moves, drops, renames, flag changes and drawing. A test
 * normally builds a book in a temporary directory, lays its pages out with fillTree(), makes a row
 * current, calls the tree, and then compares page indexes, row texts and spied signals. The number
 * list given to fillTree() is the row layout: {1, 2, 1} puts page 0 in row 0, pages 1 and 2 in row
 * 1, and page 3 in row 2. Trees are locals of the test functions, so they are gone before
 * cleanup() frees the book whose pages they show.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "FileBrowserTree.h"
#include "LogCapture.h"
#include "NcxDocument.h"
#include "PageBooks.h"
#include "PagePairing.h"

#include <QHeaderView>
#include <QLineEdit>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using Pellix::Page;

// Lets a QVariant carry the page list, which the tests need to read it back from a spied itemMoved
// signal. The macro specialises a Qt template, so it has to stand at global scope, outside the
// unnamed namespace below.
Q_DECLARE_METATYPE(QList<Pellix::Page*>)

namespace {

// A tree whose drops come from where the test says: a drag in progress
// cannot be had on the offscreen platform. As for a real drag of its own
// rows, the view takes the drag in, so the drop is delivered to it.
class DropTree : public FileBrowserTree
{
public:
    // Not owned. Pointing it at the tree itself plays a drag of its own rows; another object plays
    // a foreign drag.
    QObject* source = nullptr;

protected:
    // The event is ignored, so the answer depends on the field alone and can be changed between
    // events.
    QObject* dropSource(const QDropEvent*) const override { return source; }
    void dragEnterEvent(QDragEnterEvent* event) override
    {
        // The base class decides first and its answer is overridden just for an own drag. A
        // foreign drag keeps the base class's answer, so the test of a foreign source still
        // exercises the real code.
        FileBrowserTree::dragEnterEvent(event);
        if (source == this)
            event->acceptProposedAction();
    }
};

// Stands for page indexes in some columns and for rows or pages per row in others. Having no comma
// or nested brackets, the name also passes through the test macros unharmed.
typedef QList<int> Ints;

} // namespace

class FileBrowserTreeTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Declared after the directory and so destroyed before it, as the book is made under a path
    // inside that directory.
    std::unique_ptr<Pellix::FixedLayoutBook> m_book;

    // The pointer is borrowed and stays valid until cleanup() or the next call, which replaces the
    // book. Call it once per test, before the tree is filled.
    Pellix::FixedLayoutBook* book(const BookSpec& spec)
    {
        m_book = makeBook(spec, m_temp->filePath(QStringLiteral("book")));
        return m_book.get();
    }
    // A negative index gives the book row, otherwise the page row counted from 0. The tree must be
    // filled first, since a page row is reached through the book row.
    static QTreeWidgetItem* row(FileBrowserTree& tree, int index)
    {
        return index < 0 ? tree.topLevelItem(0) : tree.topLevelItem(0)->child(index);
    }
    // Pages turn into numbers so that a failed comparison prints something readable. A null page
    // becomes -1 and shows up as a mismatch, where dereferencing it would crash.
    Ints indexes(const QList<Page*>& pages) const
    {
        Ints result;
        for (Page* page : pages)
            result << (page ? page->index() : -1);
        return result;
    }
    // The first page of every row, in row order.
    Ints rowPages(FileBrowserTree& tree) const
    {
        // Each row must hold a living page in column 0, as the result of pageAt() is dereferenced.
        // A pair row adds just its first page: the layout {1, 2, 1} gives 0, 1, 3.
        Ints result;
        for (int i = 0; i < tree.topLevelItem(0)->childCount(); ++i)
            result << tree.pageAt(i, 0)->index();
        return result;
    }

private slots:
    // Runs before each data row as well as before each plain test, so no test sees files that an
    // earlier one wrote.
    void init()
    {
        // QSignalSpy can only record arguments whose types are known to the meta-object system at
        // run time. Registering again on later calls is harmless.
        qRegisterMetaType<QList<Pellix::Page*>>();
        qRegisterMetaType<Pellix::Page*>();
        m_temp = std::make_unique<QTemporaryDir>();
    }
    // Runs even when a comparison failed and returned early from the test. The book goes here,
    // while its directory still exists; init() replaces the directory afterwards.
    void cleanup() { m_book.reset(); }

    void constructedInTitleView()
    {
        FileBrowserTree tree;
        QCOMPARE(tree.viewMode(), int(FileBrowserTree::TitleView));
        QCOMPARE(tree.columnCount(), 1);
        QCOMPARE(tree.iconSize(), QSize(20, 20));
        QCOMPARE(tree.indentation(), 15);
        QCOMPARE(tree.headerItem()->text(0), QStringLiteral("Book"));
        QCOMPARE(tree.dragDropMode(), QAbstractItemView::InternalMove);
        QCOMPARE(tree.defaultDropAction(), Qt::MoveAction);
        QCOMPARE(tree.selectionMode(), QAbstractItemView::ExtendedSelection);
        QVERIFY(!tree.expandsOnDoubleClick());

        // The direction is set before the mode changes to show that the two switches treat it
        // differently: entering the thumbnail view keeps right to left, while going back to the
        // title view resets it to left to right.
        tree.setLayoutDirection(Qt::RightToLeft);
        tree.setViewMode(FileBrowserTree::ThumbnailView);
        QCOMPARE(tree.columnCount(), 3);
        QCOMPARE(tree.columnWidth(0), 120);
        QCOMPARE(tree.iconSize(), QSize(120, 120));
        QCOMPARE(tree.indentation(), 0);
        QCOMPARE(tree.layoutDirection(), Qt::RightToLeft);
        tree.setViewMode(FileBrowserTree::TitleView);
        QCOMPARE(tree.columnCount(), 1);
        QCOMPARE(tree.layoutDirection(), Qt::LeftToRight);
    }

    void rowsAsTheBookKindWants_data()
    {
        // Enums travel as int columns, which spares registering them as meta types; the test casts
        // back.
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("editable");
        QTest::newRow("comic") << int(BookType::Comic) << true;
        QTest::newRow("manga") << int(BookType::Manga) << true;
        // Rows of this kind can be dragged like the others but not edited in place.
        QTest::newRow("kids") << int(BookType::Kids) << false;
    }
    void rowsAsTheBookKindWants()
    {
        QFETCH(int, type);
        QFETCH(bool, editable);
        BookSpec spec;
        spec.type = BookType(type);
        spec.pages = 3;
        Pellix::FixedLayoutBook* b = book(spec);
        FileBrowserTree tree;
        tree.setViewMode(FileBrowserTree::ThumbnailView);
        // Row 0 gets page 0 alone and row 1 gets pages 1 and 2, so the second column of row 1 is
        // expected to show page 2.
        fillTree(tree, b, {1, 2});
        QCOMPARE(tree.headerItem()->text(0), QStringLiteral("Comic Book"));
        QCOMPARE(tree.headerItem()->text(1), QStringLiteral(" "));
        QTreeWidgetItem* bookRow = row(tree, -1);
        QCOMPARE(bookRow->text(0), QStringLiteral("Harbour Lights"));
        QVERIFY(bookRow->font(0).bold());
        QVERIFY(!(bookRow->flags() & Qt::ItemIsDragEnabled));
        QVERIFY(bookRow->flags() & Qt::ItemIsDropEnabled);
        QVERIFY(!row(tree, 0)->icon(0).isNull());

        for (int i : {0, 1}) {
            QCOMPARE(bool(row(tree, i)->flags() & Qt::ItemIsEditable), editable);
            QVERIFY(row(tree, i)->flags() & Qt::ItemIsDragEnabled);
            QCOMPARE(row(tree, i)->sizeHint(0), QSize(130, 170));
        }
        QCOMPARE(row(tree, 0)->text(0), b->page(0)->displayName());
        QCOMPARE(row(tree, 1)->text(1), b->page(2)->displayName());
        QCOMPARE(row(tree, 1)->font(1).family(), QStringLiteral("Georgia"));
        // A lone page spreads over all columns of its row. A pair must not, or its second page
        // would be hidden.
        QVERIFY(row(tree, 0)->isFirstColumnSpanned());
        QVERIFY(!row(tree, 1)->isFirstColumnSpanned());
        QCOMPARE(tree.pageAt(1, 1), b->page(2));
        // Both misses give null: a column without a page in an existing row, and a row past the
        // last one.
        QCOMPARE(tree.pageAt(0, 1), nullptr);
        QCOMPARE(tree.pageAt(2, 0), nullptr);

        // A single row has no size of its own in the title view.
        tree.setViewMode(FileBrowserTree::TitleView);
        fillTree(tree, b, {1, 2});
        // An invalid size means that no hint is set and the delegate works out the height. The
        // pair row keeps its fixed size in this view too.
        QCOMPARE(row(tree, 0)->sizeHint(0), QSize(-1, -1));
        QCOMPARE(row(tree, 1)->sizeHint(0), QSize(130, 170));
    }

    // A page deleted behind the tree's back is no page of its row any more.
    void rowOfADeletedPageHoldsNone()
    {
        BookSpec spec;
        spec.pages = 2;
        Pellix::FixedLayoutBook* b = book(spec);
        FileBrowserTree tree;
        fillTree(tree, b, {1, 1});
        // The row becomes current while its page still exists, so a tree holding on to a plain
        // pointer would now return a dangling page from currentPage().
        tree.setCurrentItem(row(tree, 1), 0);
        b->deletePagePermanently(b->page(1));
        QCOMPARE(tree.currentPage(), nullptr);
        QCOMPARE(tree.pageAt(1, 0), nullptr);
        QVERIFY(tree.selectedPages(true).isEmpty());
        // The item itself stays in the tree, but without a page it is no longer reported as a page
        // row.
        QCOMPARE(tree.itemKindAt(tree.visualItemRect(row(tree, 1)).center()), int(FileBrowserTree::BookRow));
    }

    // The columns separate three questions: which page is current, which pages the selected cells
    // stand for, and which pages the selected rows hold. They give different answers as soon as a
    // row holds two pages.
    void selection_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<Ints>("rows");      // the book's 4 pages as rows
        QTest::addColumn<int>("currentRow"); // -1 the book row, -2 nothing selected
        QTest::addColumn<int>("currentColumn");
        // Rows added to the selection after the current one, in this order. The expected page
        // lists follow the order of selection and not the order of the book.
        QTest::addColumn<Ints>("alsoSelected");
        QTest::addColumn<int>("current");    // page index, -1 none
        QTest::addColumn<Ints>("cellPages"); // selectedPages(false)
        QTest::addColumn<Ints>("rowPages");  // selectedPages(true)
        QTest::addColumn<Ints>("pair");

        const int title = FileBrowserTree::TitleView;
        const int thumbs = FileBrowserTree::ThumbnailView;
        const Ints singles{1, 1, 1, 1};
        const Ints withPair{1, 2, 1};
        QTest::newRow("title, one row") << title << singles << 1 << 0 << Ints() << 1 << Ints{1} << Ints{1} << Ints();
        // The title view has a single column, so the cell stands for page 1 alone although the row
        // holds pages 1 and 2. No pair is reported in this view.
        QTest::newRow("title, a row of two")
            << title << withPair << 1 << 0 << Ints() << 1 << Ints{1} << Ints{1, 2} << Ints();
        QTest::newRow("thumbnails, pair, column 0")
            << thumbs << withPair << 1 << 0 << Ints() << 1 << Ints{1} << Ints{1, 2} << Ints{1, 2};
        QTest::newRow("thumbnails, pair, column 1")
            << thumbs << withPair << 1 << 1 << Ints() << 2 << Ints{2} << Ints{1, 2} << Ints{1, 2};
        // Column 2 belongs to the row as a whole: both pages count as selected even by cell, and
        // the second one, page 2, is the current page.
        QTest::newRow("thumbnails, pair, column 2")
            << thumbs << withPair << 1 << 2 << Ints() << 2 << Ints{1, 2} << Ints{1, 2} << Ints{1, 2};
        // In a row with one page, column 2 has no current page, yet page 3 still counts as
        // selected.
        QTest::newRow("thumbnails, single, column 2")
            << thumbs << withPair << 2 << 2 << Ints() << -1 << Ints{3} << Ints{3} << Ints();
        QTest::newRow("thumbnails, single, column 0")
            << thumbs << withPair << 0 << 0 << Ints() << 0 << Ints{0} << Ints{0} << Ints();
        QTest::newRow("book row") << thumbs << withPair << -1 << 0 << Ints() << -1 << Ints() << Ints() << Ints();
        // With more than one row selected there is neither a current page nor a pair. Row 1 was
        // selected first, so its pages 1 and 2 come before page 0.
        QTest::newRow("two rows") << thumbs << withPair << 1 << 1 << Ints{0} << -1 << Ints{1, 2, 0} << Ints{1, 2, 0}
                                  << Ints();
        QTest::newRow("three rows, title")
            << title << singles << 3 << 0 << Ints{0, 2} << -1 << Ints{3, 0, 2} << Ints{3, 0, 2} << Ints();
        // Clearing the selection leaves Qt's current item in place, so this shows that
        // currentPage() depends on the selection too.
        QTest::newRow("nothing") << thumbs << withPair << -2 << 0 << Ints() << -1 << Ints() << Ints() << Ints();
    }
    void selection()
    {
        QFETCH(int, mode);
        QFETCH(Ints, rows);
        QFETCH(int, currentRow);
        QFETCH(int, currentColumn);
        QFETCH(Ints, alsoSelected);
        QFETCH(int, current);
        QFETCH(Ints, cellPages);
        QFETCH(Ints, rowPages);
        QFETCH(Ints, pair);

        BookSpec spec;
        spec.pages = 4;
        Pellix::FixedLayoutBook* b = book(spec);
        FileBrowserTree tree;
        tree.setViewMode(mode);
        fillTree(tree, b, rows);
        // The -2 case also needs a real item to make current, so it borrows row 0 before the
        // selection is cleared.
        tree.setCurrentItem(row(tree, currentRow < -1 ? 0 : currentRow), currentColumn);
        if (currentRow == -2)
            tree.clearSelection();
        // Selecting an item directly adds to the selection, whereas setCurrentItem() would replace
        // it.
        for (int r : alsoSelected)
            row(tree, r)->setSelected(true);

        QCOMPARE(tree.currentPage() ? tree.currentPage()->index() : -1, current);
        QCOMPARE(indexes(tree.selectedPages(false)), cellPages);
        QCOMPARE(indexes(tree.selectedPages(true)), rowPages);
        const QPair<Page*, Page*> selectedPair = tree.selectedPagePair();
        // Either both halves are set or neither is, which is why looking at the first one is
        // enough below.
        QCOMPARE(selectedPair.first == nullptr, selectedPair.second == nullptr);
        const Ints pairIndexes = selectedPair.first ? Ints{selectedPair.first->index(), selectedPair.second->index()}
                                                    : Ints();
        QCOMPARE(pairIndexes, pair);
    }

    // Where the selection goes once pages leave: the first page of the row
    // below the last one, else of the row above the first; pair rows count whole.
    void pageNextTo_data()
    {
        QTest::addColumn<Ints>("rows");
        // Page indexes, not rows, in the order in which pageNextTo() takes them: the last leaving
        // page first.
        QTest::addColumn<int>("last");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("next");
        const Ints singles{1, 1, 1, 1};
        const Ints withPair{1, 2, 1};
        QTest::newRow("first row") << singles << 0 << 0 << 1;
        QTest::newRow("last row") << singles << 3 << 3 << 2;
        QTest::newRow("middle rows") << singles << 2 << 1 << 3;
        // Pages 1 and 2 fill row 1. The row below starts with page 3, which is the answer.
        QTest::newRow("a pair row") << withPair << 2 << 1 << 3;
        QTest::newRow("before a pair row") << withPair << 0 << 0 << 1;
        // Page 3 is in the last row, so the search turns upwards. The row above holds pages 1 and
        // 2, and its first page counts, hence 1 and not 2.
        QTest::newRow("after a pair row") << withPair << 3 << 3 << 1;
        // No row is left on either side, so the result is null, written as -1.
        QTest::newRow("every row") << singles << 3 << 0 << -1;
    }
    void pageNextTo()
    {
        QFETCH(Ints, rows);
        QFETCH(int, last);
        QFETCH(int, first);
        QFETCH(int, next);
        BookSpec spec;
        spec.pages = 4;
        Pellix::FixedLayoutBook* b = book(spec);
        FileBrowserTree tree;
        tree.setViewMode(rows.size() == 4 ? FileBrowserTree::TitleView : FileBrowserTree::ThumbnailView);
        // Asked before the tree is filled, when it has no book row yet: the answer must be null
        // and not a crash.
        QCOMPARE(tree.pageNextTo(b->page(last), b->page(first)), nullptr);
        fillTree(tree, b, rows);
        Page* page = tree.pageNextTo(b->page(last), b->page(first));
        QCOMPARE(page ? page->index() : -1, next);
    }

    void itemKinds()
    {
        BookSpec spec;
        spec.pages = 2;
        FileBrowserTree tree;
        // The book row and two page rows need far less than this height, which leaves free space
        // at the bottom for the last check.
        tree.resize(300, 600);
        fillTree(tree, book(spec), {1, 1});
        QCOMPARE(tree.itemKindAt(tree.visualItemRect(row(tree, -1)).center()), int(FileBrowserTree::BookRow));
        QCOMPARE(tree.itemKindAt(tree.visualItemRect(row(tree, 1)).center()), int(FileBrowserTree::PageRow));
        QCOMPARE(tree.itemKindAt(QPoint(5, tree.viewport()->height() - 5)), int(FileBrowserTree::NoRow));
    }

    // The number is a page number; in thumbnail view a pair row holds two
    // pages (rows: pages a row, B and C paired in the "pair" rows).
    void changePageIndex_data()
    {
        QTest::addColumn<Ints>("rows");
        QTest::addColumn<int>("currentRow");
        QTest::addColumn<QString>("number");
        // The typed number counts from 1 and the reported destination from 0, so "4" is reported
        // as 3.
        QTest::addColumn<int>("destination"); // a page index; -1: nothing moves
        QTest::addColumn<int>("movedToRow");
        // First page of each row after the move, as rowPages() returns it.
        QTest::addColumn<Ints>("order");
        const Ints singles{1, 1, 1, 1};
        const Ints pair{1, 2, 1};
        QTest::newRow("to the front") << singles << 1 << "1" << 0 << 0 << Ints{1, 0, 2, 3};
        QTest::newRow("to the end") << singles << 1 << "4" << 3 << 3 << Ints{0, 2, 3, 1};
        QTest::newRow("forward") << singles << 3 << "2" << 1 << 1 << Ints{0, 3, 1, 2};
        QTest::newRow("0") << singles << 1 << "0" << -1 << -1 << Ints{0, 1, 2, 3};
        QTest::newRow("beyond the end") << singles << 1 << "5" << -1 << -1 << Ints{0, 1, 2, 3};
        QTest::newRow("text") << singles << 1 << "two" << -1 << -1 << Ints{0, 1, 2, 3};
        QTest::newRow("negative") << singles << 1 << "-2" << -1 << -1 << Ints{0, 1, 2, 3};
        // Page 1 already has number 2, so nothing is reported, just as for numbers that are out of
        // range or not numbers.
        QTest::newRow("its own place") << singles << 1 << "2" << -1 << -1 << Ints{0, 1, 2, 3};
        QTest::newRow("book row current") << singles << -1 << "1" << -1 << -1 << Ints{0, 1, 2, 3};
        // Page 0 goes to page index 3, which lies in row 2 because the pair takes one row for two
        // pages. Row and page index therefore differ.
        QTest::newRow("pair: to the last page") << pair << 0 << "4" << 3 << 2 << Ints{1, 3, 0};
        // Number 3 is page index 2, the second half of the pair in row 1. The moved row ends up at
        // row 1 and the pair slides up: 1, 0, 3.
        QTest::newRow("pair: into the pair's row") << pair << 0 << "3" << 2 << 1 << Ints{1, 0, 3};
        QTest::newRow("pair: to the front") << pair << 2 << "1" << 0 << 0 << Ints{3, 0, 1};
        // A page taken out of a pair is reported with destination 3, but its row stays where it
        // is, since the other page still lives there.
        QTest::newRow("pair: a page of the pair") << pair << 1 << "4" << 3 << 1 << Ints{0, 1, 3};
        // The limit is the number of pages, 4, and not the number of rows, 3.
        QTest::newRow("pair: beyond the pages") << pair << 0 << "5" << -1 << -1 << Ints{0, 1, 3};
        QTest::newRow("pair: its own place") << pair << 2 << "4" << -1 << -1 << Ints{0, 1, 3};
    }
    void changePageIndex()
    {
        QFETCH(Ints, rows);
        QFETCH(int, currentRow);
        QFETCH(QString, number);
        QFETCH(int, destination);
        QFETCH(int, movedToRow);
        QFETCH(Ints, order);
        BookSpec spec;
        spec.pages = 4;
        Pellix::FixedLayoutBook* b = book(spec);
        FileBrowserTree tree;
        // Lists of single rows keep the title view in which the tree starts.
        if (rows.contains(2))
            tree.setViewMode(0);
        fillTree(tree, b, rows);
        tree.setCurrentItem(row(tree, currentRow), 0);
        // Taken before the call, so that the same page can be recognised afterwards wherever its
        // row went. It is null when the book row is current.
        Page* moved = tree.currentPage();
        QSignalSpy spy(&tree, &FileBrowserTree::itemMoved);

        tree.changePageIndex(number);
        QCOMPARE(spy.count(), destination < 0 ? 0 : 1);
        if (destination >= 0) {
            QCOMPARE(spy.at(0).at(0).value<QList<Page*>>(), QList<Page*>{moved});
            QCOMPARE(spy.at(0).at(1).toInt(), destination);
            QCOMPARE(tree.currentPage(), moved);
            QCOMPARE(tree.currentItem(), row(tree, movedToRow));
            // Spanning is kept by the view and not by the item, so a row taken out and put back
            // has to get it again. A single page must span and a pair must not.
            QCOMPARE(row(tree, movedToRow)->isFirstColumnSpanned(), !tree.pageAt(movedToRow, 1));
        }
        QCOMPARE(rowPages(tree), order);
        // The tree only reports: the book keeps its order until asked.
        for (int i = 0; i < 4; ++i)
            QCOMPARE(b->page(i)->index(), i);
    }

    void drops_data()
    {
        QTest::addColumn<Ints>("dragged"); // rows
        QTest::addColumn<int>("target");   // row, -1 the book row, -2 empty space
        QTest::addColumn<bool>("ownDrag");
        QTest::addColumn<Ints>("pages"); // moved, empty for none
        QTest::addColumn<int>("destination");
        // Rows: 0 p0, 1 p1, 2 p2+p3, 3 p4, 4 p5.
        QTest::newRow("onto the book row") << Ints{3} << -1 << true << Ints{4} << 0;
        // Coming from above, the page lands behind the whole pair: the destination is the pair's
        // last page, 3, and not its first.
        QTest::newRow("onto a pair from above") << Ints{0} << 2 << true << Ints{0} << 3;
        // Coming from below, the page lands in front of the pair, so the destination is the pair's
        // first page, 2. Neither direction splits the pair.
        QTest::newRow("onto a pair from below") << Ints{4} << 2 << true << Ints{5} << 2;
        QTest::newRow("onto a single page from above") << Ints{0} << 3 << true << Ints{0} << 4;
        // Rows 0 and 2 yield pages 0, 2 and 3, both halves of the pair included, and travel
        // together to page 5 in row 4.
        QTest::newRow("a pair and a page") << Ints{0, 2} << 4 << true << Ints{0, 2, 3} << 5;
        // Dropping a pair on its own row is still reported, with its first page as the
        // destination.
        QTest::newRow("a pair onto a pair") << Ints{2} << 2 << true << Ints{2, 3} << 2;
        QTest::newRow("empty space") << Ints{1} << -2 << true << Ints() << -1;
        QTest::newRow("foreign source") << Ints{1} << 3 << false << Ints() << -1;
    }
    void drops()
    {
        QFETCH(Ints, dragged);
        QFETCH(int, target);
        QFETCH(bool, ownDrag);
        QFETCH(Ints, pages);
        QFETCH(int, destination);
        BookSpec spec;
        spec.pages = 6;
        Pellix::FixedLayoutBook* b = book(spec);
        DropTree tree;
        QWidget other;
        tree.source = ownDrag ? static_cast<QObject*>(&tree) : &other;
        // Five page rows of 170 pixels take 850, so this height leaves free space under them for
        // the empty space case.
        tree.resize(400, 1400);
        tree.setViewMode(FileBrowserTree::ThumbnailView);
        fillTree(tree, b, {1, 1, 2, 1, 1});
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        // Making the first row current drops any earlier selection; the loop then adds the rest,
        // so exactly the dragged rows are selected.
        tree.setCurrentItem(row(tree, dragged.first()), 0);
        for (int r : dragged)
            row(tree, r)->setSelected(true);
        QSignalSpy spy(&tree, &FileBrowserTree::itemMoved);

        const QPoint at = target == -2 ? QPoint(20, tree.viewport()->height() - 10)
                                       : tree.visualItemRect(row(tree, target)).center();
        // Makes sure the point chosen for empty space really hits no row, since otherwise that
        // case would test something else.
        QVERIFY(target != -2 || !tree.itemAt(at));
        // What the tree's own drags offer.
        const Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction;
        // Stays empty, as the pages to move come from the tree's selection and not from the
        // dragged data.
        QMimeData data;
        // Both events go to the viewport, where a scroll area receives its drags and passes them
        // to its own handlers. The enter event comes first, as in a real drag.
        QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree.viewport(), &enter);
        QDropEvent drop(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(tree.viewport(), &drop);

        QCOMPARE(spy.count(), pages.isEmpty() ? 0 : 1);
        if (!pages.isEmpty()) {
            QCOMPARE(indexes(spy.at(0).at(0).value<QList<Page*>>()), pages);
            QCOMPARE(spy.at(0).at(1).toInt(), destination);
            // Not a move for the drag: that would take the rows away.
            QCOMPARE(drop.dropAction(), Qt::CopyAction);
        }
        // The rows stay where they are; the page manager refills them.
        QCOMPARE(tree.topLevelItem(0)->childCount(), 5);
        // The extra parentheses keep the preprocessor from splitting the braced list at its
        // commas.
        QCOMPARE(rowPages(tree), (Ints{0, 1, 2, 4, 5}));
    }

    void inlineEdit_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("title");
        QTest::newRow("a name") << "Sunrise"
                                << "Sunrise";
        // An empty name is stored as an empty title, while the row and the NCX go back to the
        // page's default name.
        QTest::newRow("emptied") << ""
                                 << "";
    }
    void inlineEdit()
    {
        QFETCH(QString, typed);
        QFETCH(QString, title);
        BookSpec spec;
        Pellix::FixedLayoutBook* b = book(spec);
        const QString images = m_temp->filePath(QStringLiteral("images"));
        for (int i = 0; i < 2; ++i)
            b->createPage(int(BookType::Manga), i)
                ->setImage(solidImage(images, QStringLiteral("art%1").arg(i), Qt::gray), QString(), QRect());
        // The NCX must list the pages before the edit, as the test later looks up the new name
        // there by the page's file path.
        b->rebuildNcx(true);
        // Saving clears the modified state, so a modified book at the end can be put down to the
        // edit.
        QVERIFY(b->savePages());
        Page* page = b->page(1);
        // Without a title the page falls back to a non-empty display name. It is kept for the
        // comparison, and the check below shows that this step does not mark the book as modified.
        page->setTitle(QString());
        const QString untitled = page->displayName();
        QVERIFY(!untitled.isEmpty());
        QCOMPARE(b->isModified(), false);

        FileBrowserTree tree;
        fillTree(tree, b, {1, 1});
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QSignalSpy edited(&tree, &FileBrowserTree::itemEdited);
        tree.setCurrentItem(row(tree, 1), 0);
        // Starts right before the editor opens, so the message looked for must come from this
        // edit.
        LogCapture log;
        tree.editItem(row(tree, 1), 0);
        // An open editor is a child of the viewport, and editItem() creates it before returning.
        auto* editor = tree.viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        QCOMPARE(editor->layoutDirection(), Qt::LeftToRight);
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Creating editor")));
        editor->setText(typed);
        QTest::keyClick(editor, Qt::Key_Return);
        // The editor commits once control is back in the event loop.
        QVERIFY(edited.count() == 1 || edited.wait(10000));

        const QString shown = typed.isEmpty() ? untitled : typed;
        QCOMPARE(edited.count(), 1);
        QCOMPARE(edited.at(0).at(0).toInt(), 1);
        QCOMPARE(edited.at(0).at(1).toString(), shown);
        QCOMPARE(row(tree, 1)->text(0), shown);
        // The page stores what was typed, even when empty, while the row, the signal and the NCX
        // carry the name shown.
        QCOMPARE(page->title(), title);
        QCOMPARE(b->ncxDocument()->pageTitle(page->filePath()), shown);
        QVERIFY(b->isModified());
    }

    void renameFromTheToolbar()
    {
        BookSpec spec;
        spec.pages = 3;
        Pellix::FixedLayoutBook* b = book(spec);
        b->rebuildNcx(true);
        QVERIFY(b->savePages());
        FileBrowserTree tree;
        tree.setViewMode(FileBrowserTree::ThumbnailView);
        fillTree(tree, b, {1, 2});
        QSignalSpy edited(&tree, &FileBrowserTree::itemEdited);
        // Column 1 of the pair row makes page 2 current, so the new name must go to that page and
        // not to page 1.
        tree.setCurrentItem(row(tree, 1), 1);
        tree.changePageName(QStringLiteral("Night"));
        QCOMPARE(b->page(2)->title(), QStringLiteral("Night"));
        QCOMPARE(row(tree, 1)->text(1), QStringLiteral("Night"));
        QCOMPARE(b->ncxDocument()->pageTitle(b->page(2)->filePath()), QStringLiteral("Night"));
        QVERIFY(b->isModified());
        // This path changes the page, row, NCX and modified state like an inline edit, but sends
        // no itemEdited signal.
        QCOMPARE(edited.count(), 0);

        // Without a current page nothing is renamed.
        tree.setCurrentItem(row(tree, -1), 0);
        tree.changePageName(QStringLiteral("Day"));
        QCOMPARE(row(tree, -1)->text(0), QStringLiteral("Harbour Lights"));
    }

    void changePageProperty_data()
    {
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("flags");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("reported");
        QTest::newRow("set") << 0 << int(PageSpreadLeft) << int(PageSpreadLeft) << true;
        // The new flags replace the old ones; combining them would leave the page facing both
        // ways.
        QTest::newRow("changed") << int(FacingPageLeft) << int(FacingPageRight) << int(FacingPageRight) << true;
        // LayoutBlank outlives a clearing that removes the spread flag next to it.
        QTest::newRow("cleared, blank kept") << int(LayoutBlank | PageSpreadRight) << 0 << int(LayoutBlank) << true;
        QTest::newRow("the same") << int(FacingPageLeft) << int(FacingPageLeft) << int(FacingPageLeft) << false;
        // The mark is set, yet a change in LayoutBlank alone is neither signalled nor counted as a
        // modification. Leaving it aside, both sides are 0.
        QTest::newRow("blank only") << 0 << int(LayoutBlank) << int(LayoutBlank) << false;
        QTest::newRow("blank kept, nothing else") << int(LayoutBlank) << 0 << int(LayoutBlank) << false;
    }
    void changePageProperty()
    {
        QFETCH(int, before);
        QFETCH(int, flags);
        QFETCH(int, after);
        QFETCH(bool, reported);
        BookSpec spec;
        spec.pages = 2;
        Pellix::FixedLayoutBook* b = book(spec);
        QVERIFY(b->savePages());
        // The blank mark is the kinds' own: set it through a page the model reads.
        Page* page = b->page(1);
        page->setSpreadFlags(before);
        QCOMPARE(int(page->spreadFlags()), before);
        // Setting the starting flags is part of the preparation, so the book is saved again and
        // its modified state afterwards reflects changePageProperty() alone.
        QVERIFY(b->savePages());
        FileBrowserTree tree;
        fillTree(tree, b, {1, 1});
        tree.setCurrentItem(row(tree, 1), 0);
        QSignalSpy spy(&tree, &FileBrowserTree::itemPropertyChanged);
        tree.changePageProperty(flags);
        QCOMPARE(int(page->spreadFlags()), after);
        QCOMPARE(spy.count(), reported ? 1 : 0);
        QCOMPARE(b->isModified(), reported);
    }

    // The halves of a spread lean against the spine in both progressions;
    // other pairs stay centred. The current thumbnail gets a grey frame.
    void thumbnailsDrawn_data()
    {
        QTest::addColumn<int>("writingMode");
        QTest::addColumn<bool>("spread");
        QTest::addColumn<bool>("atSpine");
        QTest::newRow("left to right spread") << int(HorizontalLR) << true << true;
        QTest::newRow("right to left spread") << int(HorizontalRL) << true << true;
        QTest::newRow("facing pages") << int(HorizontalLR) << false << false;
    }
    void thumbnailsDrawn()
    {
        QFETCH(int, writingMode);
        QFETCH(bool, spread);
        QFETCH(bool, atSpine);
        BookSpec spec;
        spec.writingMode = WritingMode(writingMode);
        Pellix::FixedLayoutBook* b = book(spec);
        const QString images = m_temp->filePath(QStringLiteral("images"));
        // Two strong hues far apart on the colour circle, 0 and 240 degrees, let each page be
        // found in the picture without confusion.
        const QColor colours[] = {Qt::red, Qt::blue};
        for (int i = 0; i < 2; ++i)
            b->createPage(int(BookType::Manga), i)
                ->setImage(solidImage(images, QStringLiteral("p%1").arg(i), colours[i]), QString(), QRect());
        // The flags are set before the tree is filled, so the rows are built from pages that
        // already know whether they form a spread.
        Pellix::setPairFlags(b->page(0), b->page(1), writingMode, spread);

        FileBrowserTree tree;
        tree.resize(400, 400);
        tree.setViewMode(FileBrowserTree::ThumbnailView);
        // Mirroring the columns puts column 0, and with it the first page, on the right.
        if (!Pellix::isLeftToRightMode(writingMode))
            tree.setLayoutDirection(Qt::RightToLeft);
        fillTree(tree, b, {2});
        // Makes the second, blue page current, so the frame is expected around column 1 and not
        // around column 0.
        tree.setCurrentItem(row(tree, 0), 1);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        const QImage shot = tree.viewport()->grab().toImage();
        Artefacts::save(shot);

        // Horizontal extent of a hue, in viewport pixels (selected icons are tinted).
        auto extent = [&shot](int hue) {
            // Starting values that any match replaces. If the hue is missing, right stays at -1,
            // which the check after the two calls catches.
            int left = shot.width(), right = -1;
            for (int y = 0; y < shot.height(); ++y) {
                for (int x = 0; x < shot.width(); ++x) {
                    const QColor pixel(shot.pixel(x, y));
                    const int distance = std::abs(pixel.hue() - hue);
                    // Hue is a circle, so 355 is 5 away from 0 and not 355. The saturation limit
                    // is needed because greys report hue -1, which would otherwise pass as red.
                    if (pixel.saturation() > 150 && std::min(distance, 360 - distance) < 12) {
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
                }
            }
            return qMakePair(left, right);
        };
        const auto red = extent(QColor(Qt::red).hue());
        const auto blue = extent(QColor(Qt::blue).hue());
        QVERIFY(red.second >= 0 && blue.second >= 0);
        // The first page is on the left in a left-to-right book.
        const bool redLeft = Pellix::isLeftToRightMode(writingMode);
        // Distance from the last column of the left page to the first column of the right one.
        // Pages that touch give 1, and overlapping or swapped pages give 0 or less.
        const int gap = redLeft ? blue.first - red.second : red.first - blue.second;
        QVERIFY2(gap > 0, qPrintable(QString::number(gap)));
        // The ranges from 7 to 11 pass in neither case, which keeps a spread at the spine clearly
        // apart from a centred pair.
        QVERIFY2(atSpine ? gap <= 6 : gap >= 12, qPrintable(QString::number(gap)));

        const QRect current = tree.visualRect(tree.currentIndex());
        // The sibling is the other page of the same row, in column 0.
        const QRect other = tree.visualRect(tree.currentIndex().sibling(0, 0));
        const QColor frame(217, 217, 217);
        // Sampled one pixel inside the left edge at half height, where the frame runs and the
        // thumbnail does not reach.
        QCOMPARE(QColor(shot.pixel(current.left() + 1, current.center().y())), frame);
        QVERIFY(QColor(shot.pixel(other.left() + 1, other.center().y())) != frame);
    }
};

// The test class has Q_OBJECT but no header, so the generated moc source must be included after
// the class definition for its slots to be found.
SL_TEST_MAIN(FileBrowserTreeTest)
#include "tst_filebrowsertree.moc"
