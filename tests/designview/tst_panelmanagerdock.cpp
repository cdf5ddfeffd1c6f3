/*
 * Runs the panel dock against a live web page and checks both directions of traffic. DockedPage
 * joins a dock, a panel toolbar and a bridge to a page whose script adds three panels and records
 * in "heard" what its handlers receive. Script calls travel over the bridge into the list.
 * Selection, reordering, removal, typed rectangles and registered actions travel back, and the
 * tests read them from that record. The wiring has to be complete before the page loads, because
 * the script uses the bridge as soon as its window has loaded.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "LogCapture.h"
#include "PageScriptHarness.h"
#include "PanelManagerBridge.h"
#include "PanelManagerDock.h"
#include "PanelManagerTree.h"
#include "PanelManagerTreeItem.h"
#include "PanelPages.h"
#include "PanelToolBar.h"
#include "ScriptedDialogs.h"
#include "VLQWebView.h"
#include "WebTestHarness.h"

#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QJsonDocument>
#include <QMenu>
#include <QSignalSpy>
#include <QToolBar>
#include <QWebFrame>

namespace {

// The page script's side: the comic editor's handlers record what they hear.
const char editorScript[] = R"(
<script type="text/javascript">
var heard = [];
$(window).load(function () {
    panelManager.init(panelManagerBridge);
    panelManager.setModifyOrdinalsHandler(function (map) { heard.push(["ordinals", map]); });
    panelManager.setRemovePanelHandler(function (id, removeContent) { heard.push(["remove", id, removeContent]); });
    panelManager.setModifyPanelHandler(function (x, y, w, h) { heard.push(["rect", x, y, w, h]); });
    panelManager.addActionHandler("showPanelView", function (name) {
        var current = panelManager.currentItem();
        heard.push(["action", name, current ? current.id : null]);
    });
    panelManager.addPanel("p1", false, undefined, undefined, undefined, undefined, 1);
    panelManager.addPanel("p2", true, undefined, undefined, undefined, undefined, 2);
    panelManager.addPanel("p3", false);
    panelManager.updateBoundaries();
});
</script>
)";

// The dock wired as the comic view wires it, over a page running panelmanager.js.
struct DockedPage
{
    // The action is created without a parent and is not deleted here, because registerAction()
    // makes the list's context menu its parent.
    DockedPage()
        : bridge(new PanelManagerBridge)
        , showPanelView(new QAction(QStringLiteral("Show Panel"), nullptr))
    {
        showPanelView->setCheckable(true);
        dock.setView(web.view());
        dock.setPanelToolBar(&panelToolBar);
        dock.registerAction(QStringLiteral("showPanelView"), showPanelView, ContextMenu | DockToolbar | PanelToolbar);
        dock.setBridge(bridge.get());
        // The bridge must be known to the page under this name before loading starts: the load
        // handler in editorScript passes panelManagerBridge to init() straight away.
        web.addBridge(QStringLiteral("panelManagerBridge"), bridge.get());
        // The signal's success flag becomes the argument of initDock(), which is how a failed load
        // is told from a good one.
        QObject::connect(web.view(), &QWebView::loadFinished, &dock, &PanelManagerDock::initDock);
        loaded = web.loadAndWait(htmlPage(panelPageStyle() + scriptTags(QStringLiteral(":/js/js/panelmanager.js"))
                                              + QString::fromUtf8(editorScript),
                                          panelPageBody()),
                                 QUrl(QStringLiteral("file:///comic/page.html")));
    }

    PanelManagerTree* tree() const { return dock.panelTree(); }
    // Going through JSON turns the nested script arrays into nested QVariantLists that can be
    // compared in one step. The record grows over the life of the page, so later checks in a test
    // see the earlier entries too.
    QVariantList heard() const
    {
        return QJsonDocument::fromJson(web.evaluate(QStringLiteral("JSON.stringify(heard)")).toString().toUtf8())
            .toVariant()
            .toList();
    }
    QStringList sourceIds() const
    {
        QStringList ids;
        for (int row = 0; row < tree()->topLevelItemCount(); ++row)
            ids << static_cast<PanelManagerTreeItem*>(tree()->topLevelItem(row))->panelData().sourceId();
        return ids;
    }

    WebTestHarness web;
    std::unique_ptr<PanelManagerBridge> bridge;
    PanelToolBar panelToolBar;
    PanelManagerDock dock;
    QAction* showPanelView;
    bool loaded = false;
};

// States follow the order of the toolbar. For a DockedPage that is Delete Panel, Delete All Panels
// and then the registered Show Panel, hence the three values in the tests.
QList<bool> enabledStates(QToolBar* toolBar)
{
    QList<bool> states;
    for (QAction* action : toolBar->actions())
        states << action->isEnabled();
    return states;
}

// Both the function that lists the cases and the one that runs them build their page here, so each
// row runs in the same page that its name was read from.
PageFixture casesFixture()
{
    PageFixture page;
    page.scripts = QStringList{QStringLiteral(":/js/js/panelmanager.js")};
    page.caseFiles = QStringList{QStringLiteral(SL_TEST_DATA_DIR "/panelmanager-cases.js")};
    page.headHtml = panelPageStyle();
    page.bodyHtml = panelPageBody();
    return page;
}

} // namespace

// The panel manager dock with its bridge, and the page script on the other
// side of the bridge.
class PanelManagerDockTest : public QObject
{
    Q_OBJECT

private slots:
    void scriptCases_data() { PageScriptHarness::addCaseRows(casesFixture()); }
    void scriptCases() { PageScriptHarness::runCaseRow(casesFixture()); }

    void dockLayout()
    {
        PanelManagerDock dock;
        QCOMPARE(dock.objectName(), QStringLiteral("PanelManagerDock"));
        QCOMPARE(dock.windowTitle(), QStringLiteral("Panel Manager"));
        QCOMPARE(dock.type(), 8);
        QCOMPARE(dock.placement, int(PluginPlacement::DockWidget));
        QVERIFY(dock.visible);
        QCOMPARE(dock.panelTree()->objectName(), QStringLiteral("twPanelTree"));
        QVERIFY(dock.panelTree()->isHeaderHidden());
        QCOMPARE(dock.toolBar()->windowTitle(), QStringLiteral("Panel Manager Controls"));
        QCOMPARE(dock.toolBar()->actions(), (QList<QAction*>{dock.deleteAction(), dock.deleteAllAction()}));
        QCOMPARE(dock.deleteAction()->objectName(), QStringLiteral("actionDelete_Pane"));
        QCOMPARE(dock.deleteAllAction()->objectName(), QStringLiteral("actionDelete_All_Pane"));

        // The comic view's three actions, as it registers them.
        PanelToolBar panelToolBar;
        // The panel toolbar is handed over before any action is registered, in the same order as
        // in DockedPage, since two of the actions ask for a place on it.
        dock.setPanelToolBar(&panelToolBar);
        QAction* magnification = new QAction(QStringLiteral("Set Magnification Factor"), &dock);
        QAction* edit = new QAction(QStringLiteral("Edit Panel"), &dock);
        QAction* show = new QAction(QStringLiteral("Show Panel"), &dock);
        // This action is registered without PanelToolbar. That is why the end of the panel
        // toolbar, checked below, holds just the edit and show actions.
        dock.registerAction(QStringLiteral("setMagFactor"), magnification, ContextMenu | DockToolbar);
        dock.registerAction(QStringLiteral("editPanelView"), edit, ContextMenu | DockToolbar | PanelToolbar);
        dock.registerAction(QStringLiteral("showPanelView"), show, ContextMenu | DockToolbar | PanelToolbar);

        QStringList menu;
        for (QAction* action : dock.panelTree()->contextMenu()->actions())
            menu << action->text() + QLatin1Char('=') + action->objectName();
        // Each entry pairs the text with the object name, which shows that registering renames an
        // action to its key. The menu's delete action, actionDeletePane, is a different object
        // from the toolbar's actionDelete_Pane.
        QCOMPARE(menu, (QStringList{"Delete Panel=actionDeletePane", "Set Magnification Factor=setMagFactor",
                                    "Edit Panel=editPanelView", "Show Panel=showPanelView"}));
        QStringList bar;
        for (QAction* action : dock.toolBar()->actions())
            bar << action->text();
        QCOMPARE(bar, (QStringList{"Delete Panel", "Delete All Panels", "Set Magnification Factor", "Edit Panel",
                                   "Show Panel"}));
        const QList<QAction*> panelBar = panelToolBar.actions();
        // Only the last two actions are compared, so the test does not depend on what the panel
        // toolbar already holds in front of them.
        QCOMPARE(panelBar.mid(panelBar.size() - 2), (QList<QAction*>{edit, show}));
        // Registering moves ownership: the action was created as a child of the dock and now
        // belongs to the context menu.
        QCOMPARE(magnification->parent(), dock.panelTree()->contextMenu());
    }

    void theScriptsPanelsAreListed()
    {
        DockedPage page;
        QVERIFY(page.loaded);
        QCOMPARE(page.sourceIds(), (QStringList{"p1", "p2", "p3"}));
        PanelManagerTree* tree = page.tree();
        QStringList texts;
        for (int row = 0; row < 3; ++row)
            texts << tree->topLevelItem(row)->text(0);
        // The script gave p3 no ordinal. With two panels listed before it, it receives 3.
        QCOMPARE(texts, (QStringList{"1", "2", "3"}));
        const QList<ColouredPanel> panels = colouredPanels();
        for (int row = 0; row < 3; ++row) {
            const PanelData data = static_cast<PanelManagerTreeItem*>(tree->topLevelItem(row))->panelData();
            QCOMPARE(data.rect(), panels.at(row).rect);
            // Row 1 is p2, the one panel that the script added with its second argument set to
            // true.
            QCOMPARE(data.withContent(), row == 1);
        }
        // The page's box reached the panel toolbar after the load.
        QCOMPARE(page.panelToolBar.boundaries(), QRect(0, 0, 400, 600));
        QCOMPARE(enabledStates(page.dock.toolBar()), (QList<bool>{true, true, true}));

        page.dock.resize(260, 760);
        page.dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page.dock));
        QVERIFY(!Artefacts::save(&page.dock).isEmpty());
    }

    void aReorderReachesTheScript()
    {
        DockedPage page;
        QVERIFY(page.loaded);
        page.tree()->setCurrentItem(QStringLiteral("p3"));
        // Selecting in the list has already reached the script when setCurrentItem() returns, so
        // no waiting is needed before asking the page.
        QCOMPARE(page.web.evaluate(QStringLiteral("panelManager.currentItem().id")).toString(), QStringLiteral("p3"));
        page.tree()->moveCurrentPanel(0);
        const QVariantList heard = page.heard();
        QCOMPARE(heard.size(), 1);
        QCOMPARE(heard.at(0).toList().at(0).toString(), QStringLiteral("ordinals"));
        // p3 moves from row 2 to row 0 and the rows are numbered afresh, giving p3 1, p1 2 and p2
        // 3. Besides the ids, the map carries the number of panels under "length".
        QCOMPARE(heard.at(0).toList().at(1).toMap(),
                 (QVariantMap{{"p3", "1"}, {"p1", "2"}, {"p2", "3"}, {"length", 3}}));
    }

    void aClickOnThePageSelectsInTheList()
    {
        DockedPage page;
        QVERIFY(page.loaded);
        page.web.evaluate(QStringLiteral("$('#p2').trigger('mousedown');"));
        QCOMPARE(page.tree()->currentItem(), page.tree()->itemBySourceId(QStringLiteral("p2")));
        QCOMPARE(page.web.evaluate(QStringLiteral("panelManager.currentItem().id")).toString(), QStringLiteral("p2"));
        // The element "plain" is not a panel. Pressing on it clears the current panel on both
        // sides of the bridge, which is the way back to no selection.
        page.web.evaluate(QStringLiteral("$('#plain').trigger('mousedown');"));
        QCOMPARE(page.tree()->currentItem(), nullptr);
        QVERIFY(page.web.evaluate(QStringLiteral("panelManager.currentItem() === undefined")).toBool());
    }

    void aTypedRectangleReachesTheScript()
    {
        DockedPage page;
        QVERIFY(page.loaded);
        // Emitting the toolbar's signal takes the place of typing numbers. The rectangle is passed
        // on as four values without a panel id.
        emit page.panelToolBar.panelRectChanged(11, 22, 33, 44);
        QCOMPARE(page.heard(), (QVariantList{QVariantList{"rect", 11, 22, 33, 44}}));
    }

    void aRegisteredActionSelectsTheFirstPanelFirst()
    {
        DockedPage page;
        QVERIFY(page.loaded);
        QCOMPARE(page.tree()->currentItem(), nullptr);
        page.showPanelView->trigger();
        // The script's handler notes its current panel at the moment it is called. Finding "p1"
        // there proves that the selection crossed the bridge before the action did; in the other
        // order the entry would hold null.
        QCOMPARE(page.heard(), (QVariantList{QVariantList{"action", "showPanelView", "p1"}}));

        // With a panel current, that one stays.
        page.tree()->setCurrentItem(QStringLiteral("p3"));
        page.showPanelView->trigger();
        QCOMPARE(page.heard().last(), QVariant(QVariantList{"action", "showPanelView", "p3"}));
    }

    void removalAskedByTheScript()
    {
        DockedPage page;
        QVERIFY(page.loaded);
        ScriptedDialogs dialogs;
        // The callback ticks the box before it accepts, and this tick is what arrives in the
        // script as the third value, true.
        dialogs.answerDialog([](QDialog* box) {
            box->findChild<QCheckBox*>(QStringLiteral("additionalCheckBox"))->setChecked(true);
            return int(QDialog::Accepted);
        });
        // The press makes p2 current first, because removePanelRequest() takes no id.
        page.web.evaluate(QStringLiteral("$('#p2').trigger('mousedown'); panelManager.removePanelRequest();"));
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(page.heard(), (QVariantList{QVariantList{"remove", "p2", true}}));
        QCOMPARE(page.sourceIds(), (QStringList{"p1", "p3"}));
    }

    void toolBarActionsFollowTheList()
    {
        DockedPage page;
        QVERIFY(page.loaded);
        // Gives the panel toolbar a rectangle and an active state to lose. Without this step the
        // checks further down for an empty rectangle and a disabled toolbar could pass on a
        // toolbar that was never in use.
        page.panelToolBar.activateToolBar(QStringLiteral("p1"), false,
                                          {{"left", 10}, {"top", 20}, {"width", 100}, {"height", 80}});
        ScriptedDialogs dialogs;
        dialogs.answerDialog(QDialog::Accepted);
        page.dock.deleteAllAction()->trigger();

        // Three panels lead to one question, but the script is told about each of them separately.
        // The flag is false even for p2, which has content.
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(page.heard(), (QVariantList{QVariantList{"remove", "p1", false}, QVariantList{"remove", "p2", false},
                                             QVariantList{"remove", "p3", false}}));
        QCOMPARE(page.tree()->topLevelItemCount(), 0);
        QCOMPARE(enabledStates(page.dock.toolBar()), (QList<bool>{false, false, false}));
        QVERIFY(!page.showPanelView->isEnabled());
        QCOMPARE(page.panelToolBar.currentRect(), QRect(-1, -1, -1, -1));
        QVERIFY(!page.panelToolBar.isEnabled());

        page.web.evaluate(QStringLiteral("panelManager.addPanel('p1', false);"));
        // One panel in the list is enough to enable all three actions again, including Delete All
        // Panels.
        QCOMPARE(enabledStates(page.dock.toolBar()), (QList<bool>{true, true, true}));

        // Undone by the script: removed without a question, actions off again.
        page.web.evaluate(QStringLiteral("panelManager.removeOnUndo('p1');"));
        QCOMPARE(page.tree()->topLevelItemCount(), 0);
        QCOMPARE(enabledStates(page.dock.toolBar()), (QList<bool>{false, false, false}));
        // The count is still 1 from the earlier Delete All, which shows that the undo opened no
        // dialog.
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
    }

    void theScriptsResetEmptiesTheDock()
    {
        DockedPage page;
        QVERIFY(page.loaded);
        page.web.evaluate(QStringLiteral("panelManager.reset();"));
        QCOMPARE(page.tree()->topLevelItemCount(), 0);
        QCOMPARE(enabledStates(page.dock.toolBar()), (QList<bool>{false, false, false}));
    }

    void aReplacedBridgeReachesNothing()
    {
        DockedPage page;
        QVERIFY(page.loaded);
        // The fixture keeps owning the first bridge, so it stays alive and can still emit after
        // the dock has moved on to the next one.
        PanelManagerBridge* old = page.bridge.get();
        PanelManagerBridge next;
        page.dock.setBridge(&next);

        // A connection left behind would show in the list: a row named ghost, an emptied list, or
        // p2 as the current panel.
        emit old->addPanel(QStringLiteral("ghost"), false, 0, 0, 10, 10, 9);
        emit old->updateImage();
        emit old->clear();
        emit old->itemSelectionChanged(QStringLiteral("p2"));
        QCOMPARE(page.sourceIds(), (QStringList{"p1", "p2", "p3"}));
        QCOMPARE(page.tree()->currentItem(), nullptr);

        QSignalSpy oldSelection(old, &PanelManagerBridge::setCurrentItem);
        QSignalSpy oldOrdinals(old, &PanelManagerBridge::ordinalModified);
        QSignalSpy oldActions(old, &PanelManagerBridge::actionTriggered);
        QSignalSpy oldRect(old, &PanelManagerBridge::panelRectChanged);
        QSignalSpy nextActions(&next, &PanelManagerBridge::actionTriggered);
        QSignalSpy nextRect(&next, &PanelManagerBridge::panelRectChanged);
        // These four steps cover the four signals spied on at the old bridge: selecting, moving,
        // triggering and typing a rectangle. Since counts cannot be negative, a sum of zero proves
        // each of them silent.
        page.tree()->setCurrentItem(QStringLiteral("p3"));
        page.tree()->moveCurrentPanel(0);
        page.showPanelView->trigger();
        emit page.panelToolBar.panelRectChanged(1, 2, 3, 4);
        QCOMPARE(oldSelection.count() + oldOrdinals.count() + oldActions.count() + oldRect.count(), 0);
        QCOMPARE(nextActions.count(), 1);
        QCOMPARE(nextRect.count(), 1);

        // The new bridge is heard.
        emit next.addPanel(QStringLiteral("p4"), true, 0, 0, 10, 10, 4);
        QCOMPARE(page.tree()->topLevelItemCount(), 4);

        // Without a bridge, actions reach nobody and nothing breaks.
        page.dock.setBridge(nullptr);
        // Dropping the earlier trigger from the spy lets the next count start at zero.
        nextActions.clear();
        page.showPanelView->trigger();
        QCOMPARE(nextActions.count(), 0);
        // The page's script listens to the old bridge only: it heard none of it.
        QCOMPARE(page.heard(), QVariantList());
    }

    void aFailedLoadChangesNothing()
    {
        DockedPage page;
        QVERIFY(page.loaded);
        const QImage before = page.tree()->pageImage().toImage();
        // Changes the page in two visible ways, its picture and its width. The width is written to
        // the bridge after updateBoundaries(), so the bridge holds 300 when initDock() is next
        // called.
        page.web.evaluate(QStringLiteral("$('#p1').css('background', '#000000'); panelManager.updateBoundaries();"
                                         " panelManagerBridge.width = 300;"));
        page.dock.initDock(false);
        // Both changes are already waiting, yet a failed load keeps the old picture and the old
        // box. The successful call below then picks up both at once.
        QCOMPARE(page.tree()->pageImage().toImage(), before);
        QCOMPARE(page.panelToolBar.boundaries(), QRect(0, 0, 400, 600));

        page.dock.initDock(true);
        QVERIFY(page.tree()->pageImage().toImage() != before);
        QCOMPARE(page.panelToolBar.boundaries(), QRect(0, 0, 300, 600));
    }

    void disablingEmptiesTheList()
    {
        DockedPage page;
        QVERIFY(page.loaded);
        page.dock.setEnabled(false);
        QCOMPARE(page.tree()->topLevelItemCount(), 0);
        QVERIFY(!page.dock.widget()->isEnabled());
        // Enabling again is checked on the dock's inner widget alone. The test does not expect the
        // emptied list to fill itself again.
        page.dock.setEnabled(true);
        QVERIFY(page.dock.widget()->isEnabled());
    }
};

SL_TEST_MAIN(PanelManagerDockTest)
#include "tst_panelmanagerdock.moc"
