/*
 * Checks by tables which actions are offered, calling the two static functions of
 * PageManagerActions with plain values, so no window or book is made. stateFor() turns facts about
 * the book and selection into flags, and contextEntries() gives the context menu's entries in
 * order. The describe() overloads turn either result into one line of words, so a row states its
 * whole outcome and a failure prints both lines.
 */
#include "TestMain.h"

#include "PageManagerActions.h"
#include "SharedTypes.h"

#include <QStringList>

using Facts = PageManagerActions::Facts;
using State = PageManagerActions::State;
using Entry = PageManagerActions::Entry;

// Lets Facts be the type of a data column, which addColumn and QFETCH need.
Q_DECLARE_METATYPE(PageManagerActions::Facts)

namespace {

// Lists the words of the flags that are set, in the order of the table below, so expected strings
// have to keep that order. With no flag set the result is empty, as in the row without a book.
QString describe(const State& s)
{
    const QList<QPair<bool, const char*>> flags = {
        {s.addEnabled, "add"},
        {s.customEnabled, "custom"},
        {s.customVisible, "customShown"},
        {s.panelEnabled, "panel"},
        {s.panelVisible, "panelShown"},
        {s.deleteEnabled, "delete"},
        {s.pageSettingsShown, "settings"},
        {s.blankEnabled, "blank"},
        {s.pairsFollowSelection, "pairs"},
    };
    QStringList on;
    for (const auto& flag : flags)
        if (flag.first)
            on << QLatin1String(flag.second);
    return on.join(QLatin1Char(' '));
}

QString describe(const QList<Entry>& entries)
{
    // Indexed by the entry's number, so the names must stand in the order of the enum, and a new
    // entry needs its name here. The output follows the list, so the menu's order is tested too.
    static const char* const names[] = {"Metadata", "Panel", "Add", "Custom", "Blank", "Delete", "Settings"};
    QStringList out;
    for (Entry entry : entries)
        out << QLatin1String(names[entry]);
    return out.join(QLatin1Char(' '));
}

// Always a supported book. The row without a book uses default Facts instead.
Facts facts(BookType type, bool unlocked, bool selected, bool hasCurrent, int pageCount)
{
    Facts f;
    f.supported = true;
    f.bookType = int(type);
    f.unlocked = unlocked;
    f.selected = selected;
    f.hasCurrent = hasCurrent;
    f.pageCount = pageCount;
    return f;
}

} // namespace

// Which actions the page manager offers for each kind of book and selection,
// decided without a dock.
class PageManagerActionsTest : public QObject
{
    Q_OBJECT

private slots:
    void stateFollowsBookAndSelection_data()
    {
        QTest::addColumn<Facts>("given");
        QTest::addColumn<QString>("expected");
        QTest::newRow("no book") << Facts() << QString();
        QTest::newRow("comic, free, page selected")
            << facts(BookType::Comic, true, true, true, 3)
            << "add custom customShown panel panelShown delete settings blank pairs";
        // Without pages the panel action stays visible but is disabled.
        QTest::newRow("comic without pages")
            << facts(BookType::Comic, true, false, false, 0) << "add custom customShown panelShown pairs";
        // Against the free comic with the same selection, the lock takes away settings, blank and
        // pairs.
        QTest::newRow("comic, locked") << facts(BookType::Comic, false, true, true, 3)
                                       << "add custom customShown panel panelShown delete";
        QTest::newRow("manga: no panel detection") << facts(BookType::Manga, true, true, true, 3)
                                                   << "add custom customShown panelShown delete settings blank pairs";
        QTest::newRow("kids, free: no blank page")
            << facts(BookType::Kids, true, true, true, 3) << "add delete settings pairs";
        // The lock works the other way round for a kids' blank page: it is offered only when
        // locked, and even without a selection, as the next row shows.
        QTest::newRow("kids, locked: blank page") << facts(BookType::Kids, false, true, true, 3) << "add delete blank";
        QTest::newRow("kids, locked, nothing selected") << facts(BookType::Kids, false, false, false, 0) << "add blank";
    }

    void stateFollowsBookAndSelection()
    {
        QFETCH(Facts, given);
        QFETCH(QString, expected);
        QCOMPARE(describe(PageManagerActions::stateFor(given)), expected);
    }

    void contextMenuEntries_data()
    {
        // The first four columns are the arguments of contextEntries(), in its order.
        QTest::addColumn<bool>("bookRow");
        QTest::addColumn<bool>("kids");
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<bool>("hasCurrent");
        QTest::addColumn<QString>("expected");
        QTest::newRow("book row") << true << false << true << true << "Metadata Panel";
        QTest::newRow("comic page, locked") << false << false << false << true << "Add Custom Delete";
        QTest::newRow("comic page, free") << false << false << true << true << "Add Custom Delete Blank Settings";
        // Only the blank page needs a current page; the settings stay.
        QTest::newRow("comic, free, no current page")
            << false << false << true << false << "Add Custom Delete Settings";
        QTest::newRow("kids page, locked") << false << true << false << true << "Add Custom Blank Delete";
        // Offered twice, the blank page moves to the end instead of showing twice.
        QTest::newRow("kids page, free") << false << true << true << true << "Add Custom Delete Blank Settings";
    }

    void contextMenuEntries()
    {
        QFETCH(bool, bookRow);
        QFETCH(bool, kids);
        QFETCH(bool, unlocked);
        QFETCH(bool, hasCurrent);
        QFETCH(QString, expected);
        QCOMPARE(describe(PageManagerActions::contextEntries(bookRow, kids, unlocked, hasCurrent)), expected);
    }
};

SL_TEST_MAIN(PageManagerActionsTest)
#include "tst_pagemanageractions.moc"
