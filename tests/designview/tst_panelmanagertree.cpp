/*
 * Exercises the panel list directly, mostly without a web page, and with a framed page where
 * thumbnails matter. Panels enter through addPanel(), which settles their ordinal and row; moves,
 * drops and removals then change the rows and report through signals that the tests spy on.
 * Lookups by id or ordinal must agree with the visible rows after each change. Questions to the
 * user are answered by callbacks queued in ScriptedDialogs, so a callback has to be in place
 * before the call that asks. Without a view the list still works but logs a warning when it
 * renders.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "LogCapture.h"
#include "PanelData.h"
#include "PanelManagerTree.h"
#include "PanelManagerTreeItem.h"
#include "PanelPages.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "VLQWebView.h"
#include "WebTestHarness.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QDropEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QWebFrame>

#include <algorithm>

namespace {

// A list whose drops come from the widget the test names, as a drag of the
// window system would report it. Drops are handed to it directly: the
// application delivers them only during a drag of the window system.
class DropTree : public PanelManagerTree
{
public:
    // Has to be set before drop() is called. It decides whether the list takes the drop for one of
    // its own rows.
    QObject* source = nullptr;
    using PanelManagerTree::dropEvent;

protected:
    // An event built by hand has no running drag behind it and so cannot name its source. This
    // override supplies one.
    QObject* dropSource(QDropEvent*) const override { return source; }
};

// The comic page in the frame of an outer page, as the design view shows it.
struct PanelView
{
    PanelView()
    {
        // The inner page is written to disk because the iframe loads it by URL. The frame sits 30
        // by 45 pixels inside the outer page, so a picture cut with outer coordinates would be
        // visibly shifted.
        const QString inner = dir.filePath(QStringLiteral("page.html"));
        TestFiles::writeFile(inner, htmlPage(panelPageStyle(), panelPageBody()).toUtf8());
        const QString outer = htmlPage(
            QStringLiteral("<style>body { margin: 0; background: #888; }</style>"),
            QStringLiteral("<iframe style=\"position: absolute; left: 30px; top: 45px; width: 400px; height: 600px;"
                           " border: 0\" src=\"%1\"></iframe>")
                .arg(QUrl::fromLocalFile(inner).toString()));
        loaded = web.loadAndWait(outer, QUrl::fromLocalFile(dir.filePath(QStringLiteral("outer.html"))));
        // Large enough for the whole frame, which reaches to 430 by 645.
        web.view()->resize(500, 700);
    }

    // Declared before the web harness and therefore destroyed after it, so the files outlive the
    // view that shows them.
    QTemporaryDir dir;
    WebTestHarness web;
    bool loaded = false;
};

// The cast relies on the list holding PanelManagerTreeItem rows at its top level. A row out of
// range gives null.
PanelManagerTreeItem* itemAt(PanelManagerTree& tree, int row)
{
    return static_cast<PanelManagerTreeItem*>(tree.topLevelItem(row));
}

QStringList ordinals(const PanelManagerTree& tree)
{
    QStringList texts;
    for (int row = 0; row < tree.topLevelItemCount(); ++row)
        texts << tree.topLevelItem(row)->text(0);
    return texts;
}

QStringList sourceIds(const PanelManagerTree& tree)
{
    QStringList ids;
    for (int row = 0; row < tree.topLevelItemCount(); ++row)
        ids << static_cast<PanelManagerTreeItem*>(tree.topLevelItem(row))->panelData().sourceId();
    return ids;
}

// Panels A, B, C (or as many as named) at the given ordinals, without a view.
void addPanels(PanelManagerTree& tree, const QStringList& ids, const QList<int>& ordinalNumbers = {},
               bool withContent = false)
{
    // Ids beyond the given ordinals are numbered by position: with none given, three ids get 1, 2
    // and 3. The rectangles differ as well, so the third panel lies at (20, 20).
    for (int i = 0; i < ids.size(); ++i)
        tree.addPanel(ids.at(i), withContent, 10 * i, 10 * i, 20, 20,
                      i < ordinalNumbers.size() ? ordinalNumbers.at(i) : i + 1);
}

QImage thumbnailOf(PanelManagerTreeItem* item)
{
    const QIcon icon = item->icon(0);
    // Takes the picture in a size the icon really holds, so its pixels are not scaled. A row
    // without a thumbnail gives a null image, which isPlain() rejects.
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? QImage() : icon.pixmap(sizes.first()).toImage();
}

// (source id, ordinal text) of every row, in row order.
using Rows = QList<QPair<QString, QString>>;

// Reads the order and the texts as the user sees them, so the result can be compared with the rows
// computed by addedAndSorted().
Rows rowsOf(const PanelManagerTree& tree)
{
    Rows rows;
    for (int row = 0; row < tree.topLevelItemCount(); ++row) {
        auto* item = static_cast<PanelManagerTreeItem*>(tree.topLevelItem(row));
        rows.append({item->panelData().sourceId(), item->text(0)});
    }
    return rows;
}

// The rows after adding one panel the plain way: its ordinal chosen among
// all rows, appended, then the whole list sorted again (stably).
Rows addedAndSorted(Rows rows, const QString& sourceId, int requested)
{
    const auto shown = [&rows](int ordinal) {
        return std::any_of(rows.cbegin(), rows.cend(),
                           [ordinal](const auto& row) { return row.second == QString::number(ordinal); });
    };
    const bool free = requested >= 1 && !shown(requested);
    // With ordinals 1 and 3 listed and none requested, the count suggests 3. That one is shown
    // already, so the largest ordinal plus one, 4, is used. With 1 and 2 listed, a repeated
    // request for 2 simply gives 3.
    int ordinal = free ? requested : rows.size() + 1;
    if (!free && shown(ordinal)) {
        ordinal = 0;
        for (const auto& row : qAsConst(rows))
            ordinal = qMax(ordinal, row.second.toInt());
        ++ordinal;
    }
    rows.append({sourceId, QString::number(ordinal)});
    // The texts are compared as numbers, since as text "10" would come before "9".
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.second.toInt() < b.second.toInt(); });
    return rows;
}

// Whether every pixel of the image is the colour.
bool isPlain(const QImage& image, const QColor& colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != colour)
                return false;
        }
    }
    // A null image has no pixels that could fail the loop, so it needs this test of its own to
    // count as not plain.
    return !image.isNull();
}

// Whether the drop was accepted.
bool drop(DropTree& tree, const QPoint& position)
{
    QMimeData data;
    data.setText(QStringLiteral("panel"));
    QDropEvent event(position, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    // The event starts out refused, so a true result can only come from the list accepting it.
    event.setAccepted(false);
    tree.dropEvent(&event);
    // Accepted as nothing: the dragging list must not remove the rows.
    return event.isAccepted() && event.dropAction() == Qt::IgnoreAction;
}

} // namespace

// The panel list beside a comic page: thumbnails cut from the rendered
// design frame, ordinals, reordering by dragging, selection and removal.
class PanelManagerTreeTest : public QObject
{
    Q_OBJECT

private slots:
    void panelDataThroughVariant()
    {
        const QVariant empty = QVariant::fromValue(PanelData());
        QVERIFY(QMetaType::type("PanelData") != QMetaType::UnknownType);
        // The type id found through the variant must be the registered one; signals and spies
        // carry PanelData by that id.
        QCOMPARE(empty.userType(), qMetaTypeId<PanelData>());
        const PanelData back = empty.value<PanelData>();
        QCOMPARE(back.sourceId(), QString());
        QVERIFY(back.rect().isEmpty());
        QCOMPARE(back.rect().topLeft(), QPoint(0, 0));
        // A default PanelData counts as having content, although its id and rectangle are empty.
        QVERIFY(back.withContent());

        PanelData data(QStringLiteral("crvx-vl-id-1"), QRect(1, 2, 3, 4), false);
        PanelData copy;
        copy = QVariant::fromValue(data).value<PanelData>();
        QCOMPARE(copy.sourceId(), QStringLiteral("crvx-vl-id-1"));
        QCOMPARE(copy.rect(), QRect(1, 2, 3, 4));
        QVERIFY(!copy.withContent());

        // Through a signal, as the list reports an updated panel.
        PanelManagerTree tree;
        addPanels(tree, {QStringLiteral("A")});
        QSignalSpy updated(&tree, &PanelManagerTree::panelUpdated);
        tree.updatePanel(QStringLiteral("A"), 5, 6, 7, 8);
        QCOMPARE(updated.count(), 1);
        QCOMPARE(updated.at(0).at(0).value<PanelData>().rect(), QRect(5, 6, 7, 8));
        // The signal and the stored row must both carry the new rectangle, so a listener and a
        // later lookup agree.
        QCOMPARE(itemAt(tree, 0)->panelData().rect(), QRect(5, 6, 7, 8));
    }

    void thumbnailsMatchThePanelsAtAnyZoom_data()
    {
        QTest::addColumn<qreal>("zoom");
        QTest::newRow("100%") << qreal(1.0);
        QTest::newRow("50%") << qreal(0.5);
        QTest::newRow("175%") << qreal(1.75);
    }

    void thumbnailsMatchThePanelsAtAnyZoom()
    {
        QFETCH(qreal, zoom);
        // The page is declared before the list, so the view outlives the list that points to it.
        PanelView page;
        QVERIFY(page.loaded);
        // The zoom is set first, because setView() already renders the page.
        page.web.view()->setZoomFactor(zoom);
        PanelManagerTree tree;
        tree.setView(page.web.view());
        // Given out of order: the list sorts them.
        const QList<ColouredPanel> panels = colouredPanels();
        // Adding from the last panel to the first puts each newcomer in front of the rows already
        // there, so keeping the order of arrival would fail the test.
        for (int i = panels.size() - 1; i >= 0; --i)
            tree.addPanel(panels.at(i).id, false, panels.at(i).rect.x(), panels.at(i).rect.y(),
                          panels.at(i).rect.width(), panels.at(i).rect.height(), i + 1);

        // The picture has the size of the unzoomed frame at 50% and 175% too. Rendering must also
        // leave the user's zoom as it was, which the next line checks.
        QCOMPARE(tree.pageImage().size(), QSize(400, 600));
        QCOMPARE(page.web.view()->zoomFactor(), zoom);
        QCOMPARE(ordinals(tree), (QStringList{"1", "2", "3"}));
        for (int row = 0; row < panels.size(); ++row) {
            PanelManagerTreeItem* item = itemAt(tree, row);
            // The id is turned into rich text for the tooltip, so characters such as "<" in an id
            // would be shown and not read as markup.
            QCOMPARE(item->toolTip(0), Qt::convertFromPlainText(panels.at(row).id, Qt::WhiteSpaceNormal));
            const QImage thumbnail = thumbnailOf(item);
            QCOMPARE(thumbnail.size(), panels.at(row).rect.size());
            QVERIFY2(isPlain(thumbnail, panels.at(row).colour), qPrintable(panels.at(row).id));
        }

        // A moved panel is cut again from its new place: half white, half red.
        tree.updatePanel(QStringLiteral("p1"), 60, 20, 100, 80);
        // The red area spans x 10 to 109 of the page and the new rectangle starts at 60. Pixel 10
        // of the thumbnail is therefore page x 70, still red, while pixel 90 is page x 150 and
        // white.
        const QImage moved = thumbnailOf(itemAt(tree, 0));
        QCOMPARE(moved.pixelColor(10, 40), QColor(255, 0, 0));
        QCOMPARE(moved.pixelColor(90, 40), QColor(255, 255, 255));
    }

    void screenshotOfTheListWithThumbnails()
    {
        PanelView page;
        QVERIFY(page.loaded);
        PanelManagerTree tree;
        tree.setView(page.web.view());
        tree.resize(240, 760);
        for (const ColouredPanel& panel : colouredPanels())
            tree.addPanel(panel.id, panel.id == QLatin1String("p2"), panel.rect.x(), panel.rect.y(), panel.rect.width(),
                          panel.rect.height());
        // The list has its own setCurrentItem(), which takes an id and hides the one of
        // QTreeWidget. The base class is named here to select by row.
        tree.QTreeWidget::setCurrentItem(tree.topLevelItem(1));
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        QVERIFY(!Artefacts::save(&tree).isEmpty());
    }

    void ordinalsSortAsNumbers()
    {
        PanelManagerTree tree;
        addPanels(tree, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"), QStringLiteral("D")},
                  {10, 9, 2, 100});
        // Sorted as text, these would come out as 10, 100, 2, 9.
        QCOMPARE(ordinals(tree), (QStringList{"2", "9", "10", "100"}));
        QCOMPARE(sourceIds(tree), (QStringList{"C", "B", "A", "D"}));
    }

    void ordinalFallbacks_data()
    {
        QTest::addColumn<QList<int>>("listed");
        QTest::addColumn<int>("requested");
        QTest::addColumn<QString>("given");
        QTest::addColumn<bool>("duplicate");
        QTest::newRow("free ordinal") << QList<int>{1, 2} << 7 << "7" << false;
        QTest::newRow("first panel") << QList<int>{} << -1 << "1" << false;
        // Missing, zero and negative ordinals are treated alike: the panel gets the number of rows
        // plus one, and nothing is logged.
        QTest::newRow("none given") << QList<int>{1, 2} << -1 << "3" << false;
        QTest::newRow("zero") << QList<int>{1, 2} << 0 << "3" << false;
        QTest::newRow("negative") << QList<int>{1, 2} << -5 << "3" << false;
        // A positive ordinal that is taken falls back in the same way, but this case is logged as
        // a warning.
        QTest::newRow("already shown") << QList<int>{1, 2} << 2 << "3" << true;
        // Two rows would suggest 3, but 3 is in use after the gap, so the largest ordinal plus one
        // is given.
        QTest::newRow("gap left by a removal") << QList<int>{1, 3} << -1 << "4" << false;
    }

    void ordinalFallbacks()
    {
        QFETCH(QList<int>, listed);
        QFETCH(int, requested);
        QFETCH(QString, given);
        QFETCH(bool, duplicate);
        PanelManagerTree tree;
        QStringList ids;
        for (int i = 0; i < listed.size(); ++i)
            ids << QStringLiteral("listed%1").arg(i);
        addPanels(tree, ids, listed);
        QSignalSpy counted(&tree, &PanelManagerTree::panelCountChanged);
        // The spy and the log start after the first panels are in, so they cover the one addition
        // under test.
        LogCapture log;
        tree.addPanel(QStringLiteral("new"), false, 0, 0, 10, 10, requested);
        QCOMPARE(tree.itemBySourceId(QStringLiteral("new"))->text(0), given);
        QCOMPARE(log.contains("WARN", "Pane with ordinal number already found."), duplicate);
        QCOMPARE(counted.count(), 1);
        const QStringList texts = ordinals(tree);
        // A set drops duplicates, so equal sizes mean that no two rows show the same ordinal.
        QCOMPARE(QSet<QString>(texts.cbegin(), texts.cend()).size(), texts.size());
    }

    // A page reports its panels one by one; the list keeps them in order
    // without sorting itself again for each, and finds them by index.
    void manyPanelsListAsIfSortedOneByOne_data()
    {
        QTest::addColumn<QList<int>>("requested");
        QTest::addColumn<int>("movedFrom");
        QList<int> inOrder;
        QList<int> backwards;
        QList<int> mixed;
        // A fixed start value makes the mixed list the same on each run, so a failing row can be
        // repeated.
        quint32 seed = 7;
        for (int i = 0; i < 400; ++i) {
            inOrder << i + 1;
            backwards << 400 - i;
            // The unsigned multiplication wraps by definition. The upper bits taken modulo 260,
            // less 10, give requests from -10 to 249; as that is 260 different values for 400
            // panels, repeats are certain.
            seed = seed * 1103515245u + 12345u;
            // Free, repeated, missing and zero ordinals.
            mixed << int((seed >> 16) % 260) - 10;
        }
        QTest::newRow("in reading order") << inOrder << -1;
        QTest::newRow("backwards") << backwards << -1;
        QTest::newRow("repeated, missing and negative ordinals") << mixed << -1;
        QTest::newRow("the user moved a panel half way") << mixed << 150;
    }

    void manyPanelsListAsIfSortedOneByOne()
    {
        QFETCH(QList<int>, requested);
        QFETCH(int, movedFrom);
        PanelManagerTree tree;
        Rows expected;
        for (int i = 0; i < requested.size(); ++i) {
            if (i == movedFrom) {
                tree.QTreeWidget::setCurrentItem(tree.topLevelItem(3));
                // At this point 150 panels are listed, so the panel in row 3 moves to row 145.
                tree.moveCurrentPanel(tree.topLevelItemCount() - 5);
                // A move renumbers the rows, which addedAndSorted() does not model. The expected
                // rows are therefore read from the list once and carried on from there.
                expected = rowsOf(tree);
            }
            // Every 37th panel repeats an earlier source id.
            const QString sourceId = QStringLiteral("p%1").arg(i % 37 == 36 ? i / 2 : i);
            // At i = 36 the id is p18 for the second time. A repeated id gets a row of its own and
            // does not replace the first one.
            tree.addPanel(sourceId, false, i, i, 10, 10, requested.at(i));
            expected = addedAndSorted(expected, sourceId, requested.at(i));
        }
        QCOMPARE(rowsOf(tree), expected);

        // Lookups find the first row of a source id or ordinal.
        for (int row = expected.size() - 1; row >= 0; --row) {
            // For a repeated id both rows lead to the same first index, so the lookup must return
            // the upper row even when the loop stands on the lower one.
            const int first = std::find_if(expected.cbegin(), expected.cend(),
                                           [&](const auto& other) { return other.first == expected.at(row).first; })
                              - expected.cbegin();
            QCOMPARE(tree.itemBySourceId(expected.at(row).first), itemAt(tree, first));
            QCOMPARE(tree.itemByOrdinal(expected.at(row).second.toInt()),
                     itemAt(tree, std::find_if(expected.cbegin(), expected.cend(), [&](const auto& other) {
                                      return other.second == expected.at(row).second;
                                  }) - expected.cbegin()));
        }
    }

    void duplicateOrdinalsAreLogged()
    {
        PanelManagerTree tree;
        addPanels(tree, {QStringLiteral("A"), QStringLiteral("B")});
        // B is set to 1 while A, not named in the map, keeps its 1. updateOrdinals() takes the
        // numbers as given, which makes it a way to get a duplicate.
        tree.updateOrdinals({{QStringLiteral("B"), 1}});
        LogCapture log;
        // The lookup still answers with the first matching row and logs the error besides.
        QCOMPARE(tree.itemByOrdinal(1), itemAt(tree, 0));
        QVERIFY(log.contains("ERROR", "Multiple panes with the same ordinal number"));
    }

    void ordinalsFromTheScript_data()
    {
        QTest::addColumn<QVariantMap>("map");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("texts");
        // The "length" entry comes with the script's map and matches no panel, so it must not
        // disturb the rows.
        QTest::newRow("new order") << QVariantMap{{"A", 3}, {"B", 1}, {"C", 2}, {"length", 3}}
                                   << QStringList{"B", "C", "A"} << QStringList{"1", "2", "3"};
        // C is not in the map and keeps its 3, which puts it ahead of 9 and 10.
        QTest::newRow("to ten and more") << QVariantMap{{"A", 10}, {"B", 9}} << QStringList{"C", "B", "A"}
                                         << QStringList{"3", "9", "10"};
        QTest::newRow("no matching key") << QVariantMap{{"X", 1}, {"length", 0}} << QStringList{"A", "B", "C"}
                                         << QStringList{"1", "2", "3"};
    }

    void ordinalsFromTheScript()
    {
        QFETCH(QVariantMap, map);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, texts);
        PanelManagerTree tree;
        addPanels(tree, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        QSignalSpy modified(&tree, &PanelManagerTree::ordinalModified);
        LogCapture log;
        tree.updateOrdinals(map);
        QCOMPARE(sourceIds(tree), ids);
        QCOMPARE(ordinals(tree), texts);
        // Numbers that came from the script are not reported back to it, otherwise each update
        // would produce an answer.
        QCOMPARE(modified.count(), 0);
        // Rendered again: without a view that is the warning.
        QVERIFY(log.contains("WARN", "View is null"));
    }

    void movingAPanelRenumbersAndReportsTheMap()
    {
        PanelManagerTree tree;
        addPanels(tree, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        tree.setCurrentItem(QStringLiteral("C"));
        QSignalSpy modified(&tree, &PanelManagerTree::ordinalModified);
        tree.moveCurrentPanel(0);
        QCOMPARE(sourceIds(tree), (QStringList{"C", "A", "B"}));
        QCOMPARE(ordinals(tree), (QStringList{"1", "2", "3"}));
        // The three rows all change their number, but the move is reported once with the complete
        // map.
        QCOMPARE(modified.count(), 1);
        const QVariantMap map = modified.at(0).at(0).toMap();
        QCOMPARE(map, (QVariantMap{{"C", "1"}, {"A", "2"}, {"B", "3"}, {"length", 3}}));
        // Comparing variants may convert between text and number, so the map comparison alone
        // would not notice a length sent as text. The type is checked separately.
        QCOMPARE(map.value(QStringLiteral("length")).userType(), int(QMetaType::Int));
        // The moved panel stays current, so the next move below acts on C again.
        QCOMPARE(tree.currentItem(), tree.topLevelItem(0));

        // A row past the end moves the panel to the end, never out of the list.
        tree.moveCurrentPanel(7);
        QCOMPARE(sourceIds(tree), (QStringList{"A", "B", "C"}));
    }

    void drops_data()
    {
        QTest::addColumn<QString>("dragged");
        QTest::addColumn<QString>("onto");
        QTest::addColumn<bool>("fromThisList");
        QTest::addColumn<QStringList>("order");
        // A dropped panel takes the row it is dropped on, and the panels from there on shift down
        // by one.
        QTest::newRow("onto another row") << "C"
                                          << "A" << true << QStringList{"C", "A", "B"};
        QTest::newRow("onto empty space") << "A"
                                          << "" << true << QStringList{"B", "C", "A"};
        QTest::newRow("onto its own row") << "B"
                                          << "B" << true << QStringList{"A", "B", "C"};
        QTest::newRow("from another widget") << "A"
                                             << "C" << false << QStringList{"A", "B", "C"};
    }

    void drops()
    {
        QFETCH(QString, dragged);
        QFETCH(QString, onto);
        QFETCH(bool, fromThisList);
        QFETCH(QStringList, order);
        DropTree tree;
        QListWidget elsewhere;
        tree.source = fromThisList ? static_cast<QObject*>(&tree) : &elsewhere;
        // The height leaves free space below the three rows, which the drop onto empty space
        // needs.
        tree.resize(240, 900);
        addPanels(tree, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        tree.setCurrentItem(dragged);
        QSignalSpy modified(&tree, &PanelManagerTree::ordinalModified);

        const QRect lastRow = tree.visualItemRect(tree.topLevelItem(2));
        // Makes sure that the point 30 pixels below the last row is still inside the viewport and
        // not on a row.
        QVERIFY(lastRow.bottom() + 40 < tree.viewport()->height());
        const QPoint position = onto.isEmpty() ? QPoint(lastRow.center().x(), lastRow.bottom() + 30)
                                               : tree.visualItemRect(tree.itemBySourceId(onto)).center();
        const bool accepted = drop(tree, position);

        QCOMPARE(sourceIds(tree), order);
        // A drop that changes nothing must also be refused and stay silent, so acceptance and
        // signal count both follow from whether the order changed.
        const bool moved = order != QStringList{"A", "B", "C"};
        QCOMPARE(accepted, moved);
        QCOMPARE(modified.count(), moved ? 1 : 0);
        QCOMPARE(ordinals(tree), (QStringList{"1", "2", "3"}));
        if (moved) {
            QVariantMap expected{{"length", 3}};
            for (int row = 0; row < order.size(); ++row)
                expected.insert(order.at(row), QString::number(row + 1));
            QCOMPARE(modified.at(0).at(0).toMap(), expected);
        }
    }

    void removingOnePanel_data()
    {
        QTest::addColumn<bool>("textPanel");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("tick");
        QTest::addColumn<bool>("removed");
        QTest::addColumn<bool>("removeContent");
        QTest::newRow("text panel, box ticked") << true << int(QDialog::Accepted) << true << true << true;
        QTest::newRow("text panel, box not ticked") << true << int(QDialog::Accepted) << false << true << false;
        // The callback ticks the box here too, but it is hidden for an image panel. A hidden tick
        // must not lead to the removal of content.
        QTest::newRow("image panel, no box") << false << int(QDialog::Accepted) << true << true << false;
        QTest::newRow("cancelled") << true << int(QDialog::Rejected) << true << false << false;
    }

    void removingOnePanel()
    {
        QFETCH(bool, textPanel);
        QFETCH(int, answer);
        QFETCH(bool, tick);
        QFETCH(bool, removed);
        QFETCH(bool, removeContent);
        PanelManagerTree tree;
        addPanels(tree, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {}, textPanel);
        tree.setCurrentItem(QStringLiteral("B"));
        ScriptedDialogs dialogs;
        QString note;
        bool boxShown = false;
        // Capturing by reference works because the callback runs inside removePanelHandler(),
        // while the local variables still exist.
        dialogs.answerDialog([&](QDialog* box) {
            note = box->findChild<QLabel*>(QStringLiteral("deleteObjects"))->text();
            auto* check = box->findChild<QCheckBox*>(QStringLiteral("additionalCheckBox"));
            // Asks whether the box was hidden on purpose. isVisible() would also be false when the
            // dialog around it is not on screen.
            boxShown = !check->isHidden();
            check->setChecked(tick);
            return answer;
        });
        QSignalSpy removal(&tree, &PanelManagerTree::removePanel);
        QSignalSpy counted(&tree, &PanelManagerTree::panelCountChanged);

        tree.removePanelHandler();

        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).title, QStringLiteral("Delete Panel"));
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).className, QStringLiteral("DeleteConfirmationBox"));
        QCOMPARE(note, QStringLiteral("Panel Number:2"));
        QCOMPARE(boxShown, textPanel);
        QCOMPARE(removal.count(), removed ? 1 : 0);
        QCOMPARE(counted.count(), removed ? 1 : 0);
        if (removed) {
            QCOMPARE(removal.at(0), (QVariantList{QStringLiteral("B"), removeContent}));
            // The others keep their numbers.
            QCOMPARE(ordinals(tree), (QStringList{"1", "3"}));
        } else {
            QCOMPARE(ordinals(tree), (QStringList{"1", "2", "3"}));
        }
    }

    void removingByIdAsksOnlyForAListedPanel()
    {
        PanelManagerTree tree;
        addPanels(tree, {QStringLiteral("A"), QStringLiteral("B")});
        ScriptedDialogs dialogs;
        QSignalSpy removal(&tree, &PanelManagerTree::removePanel);

        // Neither a call without a current panel nor an unknown id may open a dialog. No answer is
        // queued yet, so the count of zero covers both.
        tree.removePanelHandler(); // nothing current
        tree.removePanelHandler(QStringLiteral("nothing"));
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 0);

        dialogs.answerDialog(QDialog::Accepted);
        tree.removePanelHandler(QStringLiteral("B"));
        QCOMPARE(removal.count(), 1);
        QCOMPARE(removal.at(0), (QVariantList{QStringLiteral("B"), false}));
        QCOMPARE(sourceIds(tree), QStringList{"A"});
    }

    void removingAllPanels_data()
    {
        QTest::addColumn<int>("answer");
        QTest::newRow("accepted") << int(QDialog::Accepted);
        QTest::newRow("cancelled") << int(QDialog::Rejected);
    }

    void removingAllPanels()
    {
        QFETCH(int, answer);
        PanelManagerTree tree;
        // The ordinals put the rows in the order B, C, A. The panels have content, so the hidden
        // box checked below cannot be explained by image panels.
        addPanels(tree, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}, {3, 1, 2}, true);
        ScriptedDialogs dialogs;
        QString question;
        bool boxShown = true;
        dialogs.answerDialog([&](QDialog* box) {
            question = box->findChild<QLabel*>(QStringLiteral("deleteText"))->text();
            boxShown = !box->findChild<QCheckBox*>(QStringLiteral("additionalCheckBox"))->isHidden();
            return answer;
        });
        QStringList heard;
        // The lambda runs during the emission, so it can count the rows at that moment. Taking
        // rows out one at a time would give 3, 2 and 1 where the test expects 3 each time.
        connect(&tree, &PanelManagerTree::removePanel, this, [&](const QString& id, bool removeContent) {
            // Each removal is told while the list still holds the panels.
            heard << QStringLiteral("%1:%2:%3").arg(id).arg(removeContent).arg(tree.topLevelItemCount());
        });
        QSignalSpy counted(&tree, &PanelManagerTree::panelCountChanged);

        tree.removeAllPanelHandler();

        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).title, QStringLiteral("Delete All Panels"));
        QCOMPARE(question, QStringLiteral("Are you sure you want to delete all the panels?"));
        QVERIFY(!boxShown);
        if (answer == QDialog::Accepted) {
            QCOMPARE(heard, (QStringList{"B:0:3", "C:0:3", "A:0:3"}));
            QCOMPARE(tree.topLevelItemCount(), 0);
            // The change in count is reported once for the whole list, not once per panel.
            QCOMPARE(counted.count(), 1);
        } else {
            QVERIFY(heard.isEmpty());
            QCOMPARE(tree.topLevelItemCount(), 3);
        }

        // An empty list asks nothing.
        dialogs.clear();
        // Empties the list in the cancelled case as well, so both rows of data reach the check
        // below with nothing listed.
        tree.clear();
        tree.removeAllPanelHandler();
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 0);
    }

    void undoRemovesWithoutAsking()
    {
        PanelManagerTree tree;
        addPanels(tree, {QStringLiteral("A"), QStringLiteral("B")});
        ScriptedDialogs dialogs;
        QSignalSpy removal(&tree, &PanelManagerTree::removePanel);
        QSignalSpy counted(&tree, &PanelManagerTree::panelCountChanged);
        tree.removeOnUndo(QStringLiteral("A"));
        tree.removeOnUndo(QStringLiteral("unknown"));
        QCOMPARE(sourceIds(tree), QStringList{"B"});
        // An undo comes from the script's side, so the list does not send a removal back for it.
        QCOMPARE(removal.count(), 0);
        // The unknown id removes no row but is still followed by panelCountChanged, hence two
        // signals for one removed panel.
        QCOMPARE(counted.count(), 2);
        QCOMPARE(dialogs.asked().size(), 0);
    }

    void selection()
    {
        PanelManagerTree tree;
        addPanels(tree, {QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
        // QTreeWidget has a signal of the same name without an argument. The overload picks the
        // one that carries the source id.
        QSignalSpy selected(&tree, qOverload<QString>(&PanelManagerTree::itemSelectionChanged));

        tree.setCurrentItem(QStringLiteral("B"));
        QCOMPARE(tree.currentItem(), tree.itemBySourceId(QStringLiteral("B")));
        QVERIFY(!selected.isEmpty());
        QCOMPARE(selected.last().at(0).toString(), QStringLiteral("B"));

        // A user's click reports the clicked panel.
        tree.resize(240, 900);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        selected.clear();
        // visualItemRect() gives viewport coordinates, so the click goes to the viewport and not
        // to the list itself.
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, Qt::NoModifier,
                          tree.visualItemRect(tree.itemBySourceId(QStringLiteral("C"))).center());
        QCOMPARE(tree.currentItem(), tree.itemBySourceId(QStringLiteral("C")));
        QVERIFY(!selected.isEmpty());
        // The number of signals is left open, but each one must name C. A passing report of B or
        // of an empty id would fail here.
        for (const QList<QVariant>& emitted : qAsConst(selected))
            QCOMPARE(emitted.at(0).toString(), QStringLiteral("C"));

        // An unknown id clears the selection and is still reported.
        selected.clear();
        LogCapture log;
        tree.setCurrentItem(QStringLiteral("nothing"));
        QCOMPARE(tree.currentItem(), nullptr);
        QVERIFY(tree.selectedItems().isEmpty());
        QVERIFY(log.contains("WARN", "Cannot set current item.Invalid source id."));
        // The unknown id is passed on as it was given, so a listener hears "nothing" although no
        // row is current.
        QCOMPARE(selected.last().at(0).toString(), QStringLiteral("nothing"));
        for (const QList<QVariant>& emitted : qAsConst(selected))
            QCOMPARE(emitted.at(0).toString(), QStringLiteral("nothing"));
    }

    void panelViewActionOnlyForImagePanels()
    {
        PanelManagerTree tree;
        tree.addPanel(QStringLiteral("image"), false, 0, 0, 10, 10, 1);
        tree.addPanel(QStringLiteral("text"), true, 0, 0, 10, 10, 2);
        auto* edit = new QAction(QStringLiteral("Edit Panel"), this);
        tree.addContextAction(QStringLiteral("editPanelView"), edit);
        QCOMPARE(edit->objectName(), QStringLiteral("editPanelView"));
        // The action was created as a child of the test object and now belongs to the context
        // menu.
        QCOMPARE(edit->parent(), tree.contextMenu());

        tree.setCurrentItem(QStringLiteral("text"));
        // The text panel was added with content and the image panel without. For this key the list
        // switches the action by that flag whenever the current panel changes.
        QVERIFY(!edit->isEnabled());
        tree.setCurrentItem(QStringLiteral("image"));
        QVERIFY(edit->isEnabled());
        // Nothing current: unchanged.
        tree.setCurrentItem(QStringLiteral("text"));
        // A null id matches no panel. Going there from the text panel shows that the action keeps
        // its disabled state and is not reset.
        tree.setCurrentItem(QString());
        QVERIFY(!edit->isEnabled());
    }

    void contextMenuOnlyOverAPanel()
    {
        PanelManagerTree tree;
        tree.resize(240, 900);
        addPanels(tree, {QStringLiteral("A")});
        auto* action = new QAction(QStringLiteral("Show Panel"), this);
        tree.addContextAction(QStringLiteral("showPanelView"), action);
        QSignalSpy triggered(action, &QAction::triggered);
        ScriptedDialogs dialogs;
        dialogs.answerMenu(QStringLiteral("Show Panel"));

        // This point lies far below the single row. The queued menu answer stays unused here and
        // serves the second call, which is made over the row.
        tree.showContextMenu(QPoint(100, 850));
        QCOMPARE(dialogs.count(ScriptedDialogs::Menu), 0);
        tree.showContextMenu(tree.visualItemRect(tree.topLevelItem(0)).center());
        QCOMPARE(dialogs.count(ScriptedDialogs::Menu), 1);
        QCOMPARE(triggered.count(), 1);
    }

    void renderingWithoutAView()
    {
        PanelView page;
        QVERIFY(page.loaded);
        PanelManagerTree tree;
        LogCapture log;
        tree.setView(nullptr);
        QVERIFY(log.contains("WARN", "View is null"));
        tree.updateImage();
        // One warning comes from setView() and one from updateImage(), so each of them tries to
        // render on its own.
        QCOMPARE(log.count("WARN", "View is null"), 2);
        QVERIFY(tree.pageImage().isNull());

        // A view set later renders; a null one then keeps it.
        tree.setView(page.web.view());
        tree.addPanel(QStringLiteral("p1"), false, 10, 20, 100, 80, 1);
        tree.setView(nullptr);
        QCOMPARE(tree.view(), page.web.view());
        // The thumbnail is read after the null view was passed in, so a red picture means that the
        // call took neither the view nor the rendered image away.
        const QImage before = thumbnailOf(itemAt(tree, 0));
        QVERIFY(isPlain(before, QColor(255, 0, 0)));
    }
};

SL_TEST_MAIN(PanelManagerTreeTest)
#include "tst_panelmanagertree.moc"
