/*
 * Lays out the panel list with its tool bar and routes signals between the list, the panel tool
 * bar and the page's bridge. Panels reported by the bridge go straight to the list; removals,
 * selections and new orders go straight back. Registered actions take another path: a signal
 * mapper turns a triggered action into its name, which is sent through the current bridge. A
 * bridge and a panel tool bar may arrive in either order and are joined once both are known.
 */
#include "PanelManagerDock.h"

#include "PanelManagerBridge.h"
#include "PanelManagerTree.h"
#include "PanelToolBar.h"

#include <QAction>
#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QSignalMapper>
#include <QToolBar>
#include <QVBoxLayout>

PanelManagerDock::PanelManagerDock(QWidget* parent, PanelManagerBridge* bridge)
    : QDockWidget(parent)
    , m_deleteAction(new QAction(QIcon(QStringLiteral(":/icon/icons/delete-pane.svg")), QString(), this))
    , m_deleteAllAction(new QAction(QIcon(QStringLiteral(":/icon/icons/delete-all-panes.svg")), QString(), this))
    , m_contextDeleteAction(new QAction(this))
    , m_contents(new QWidget(this))
    , m_layout(new QVBoxLayout(m_contents))
    , m_tree(new PanelManagerTree(m_contents))
    , m_toolBar(new QToolBar(m_contents))
    , m_mapper(new QSignalMapper(this))
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("PanelManagerDock"));
    placement = int(PluginPlacement::DockWidget);
    visible = true;
    resize(240, 320);

    m_deleteAction->setObjectName(QStringLiteral("actionDelete_Pane"));
    m_deleteAllAction->setObjectName(QStringLiteral("actionDelete_All_Pane"));
    m_contents->setObjectName(QStringLiteral("dockWidgetContents"));
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_tree->setObjectName(QStringLiteral("twPanelTree"));
    m_tree->setColumnCount(1);
    m_tree->header()->setVisible(false);
    m_layout->addWidget(m_tree);
    m_toolBar->addAction(m_deleteAction);
    m_toolBar->addAction(m_deleteAllAction);
    // The tool bar takes the layout's menu bar place, so it sits above the list although it is set
    // later.
    m_layout->setMenuBar(m_toolBar);
    setWidget(m_contents);
    setAllowedAreas(Qt::AllDockWidgetAreas);

    // The list's menu has an entry of its own, named apart from the tool bar's.
    m_tree->addContextAction(QStringLiteral("actionDeletePane"), m_contextDeleteAction);
    m_contextDeleteAction->setIcon(m_deleteAction->icon());

    connect(m_deleteAction, &QAction::triggered, m_tree, qOverload<>(&PanelManagerTree::removePanelHandler));
    connect(m_contextDeleteAction, &QAction::triggered, m_tree, qOverload<>(&PanelManagerTree::removePanelHandler));
    connect(m_deleteAllAction, &QAction::triggered, this, &PanelManagerDock::removeAllPanelsHandler);

    retranslateUi();
    setBridge(bridge);
}

PanelManagerDock::~PanelManagerDock() = default;

bool PanelManagerDock::isVisible() const
{
    return QDockWidget::isVisible();
}

void PanelManagerDock::setVisible(bool visible)
{
    QDockWidget::setVisible(visible);
}

int PanelManagerDock::type() const
{
    return int(PluginWidgetType::PanelManager);
}

void PanelManagerDock::setView(QWebView* view)
{
    m_tree->setView(view);
}

void PanelManagerDock::setPanelToolBar(PanelToolBar* toolBar)
{
    if (!toolBar)
        return;
    if (m_panelToolBar)
        disconnect(m_panelToolBar, nullptr, nullptr, nullptr);
    m_panelToolBar = toolBar;
    connectPanelToolBar();
}

// Called from both setters, as either object may come first. The unique connection keeps repeated
// calls from delivering one rectangle change twice.
void PanelManagerDock::connectPanelToolBar()
{
    if (m_panelToolBar && m_bridge)
        connect(m_panelToolBar, &PanelToolBar::panelRectChanged, m_bridge, &PanelManagerBridge::panelRectChanged,
                Qt::UniqueConnection);
}

// The flags are tested one by one: ContextMenu | DockToolbar, 1 + 2 = 3, puts the same action in
// both places. PanelToolbar has an effect only if setPanelToolBar was called before.
void PanelManagerDock::registerAction(const QString& name, QAction* action, int placements)
{
    if (!action)
        return;
    if (placements & DockToolbar)
        m_toolBar->addAction(action);
    // The list makes its menu the action's parent, so from here the menu owns the action, wherever
    // else it is shown.
    if (placements & ContextMenu)
        m_tree->addContextAction(name, action);
    if ((placements & PanelToolbar) && m_panelToolBar)
        m_panelToolBar->addAction(action);
    connect(action, &QAction::triggered, m_mapper, qOverload<>(&QSignalMapper::map));
    m_mapper->setMapping(action, name);
}

void PanelManagerDock::disconnectBridge()
{
    if (!m_bridge)
        return;
    // Cuts everything that leaves the bridge, including connections made outside the dock.
    disconnect(m_bridge, nullptr, nullptr, nullptr);
    disconnect(m_tree, nullptr, m_bridge, nullptr);
    if (m_panelToolBar)
        disconnect(m_panelToolBar, nullptr, m_bridge, nullptr);
    // These links end at the dock, not at the bridge, so they are cut separately; setBridge makes
    // them again.
    disconnect(m_mapper, nullptr, this, nullptr);
    disconnect(m_tree, &PanelManagerTree::panelCountChanged, this, &PanelManagerDock::updateActions);
}

void PanelManagerDock::setBridge(PanelManagerBridge* bridge)
{
    disconnectBridge();
    m_bridge = bridge;
    if (!bridge)
        return;

    // The form without an ordinal lets the list choose the number.
    connect(bridge, qOverload<QString, bool, int, int, int, int>(&PanelManagerBridge::addPanel), m_tree,
            qOverload<QString, bool, int, int, int, int>(&PanelManagerTree::addPanel));
    connect(bridge, qOverload<QString, bool, int, int, int, int, int>(&PanelManagerBridge::addPanel), m_tree,
            qOverload<QString, bool, int, int, int, int, int>(&PanelManagerTree::addPanel));
    connect(bridge, &PanelManagerBridge::updatePanel, m_tree, &PanelManagerTree::updatePanel);
    connect(bridge, qOverload<QString>(&PanelManagerBridge::removePanelRequest), m_tree,
            qOverload<QString>(&PanelManagerTree::removePanelHandler));
    connect(m_tree, &PanelManagerTree::removePanel, bridge, &PanelManagerBridge::removePanel);
    connect(bridge, &PanelManagerBridge::removeOnUndo, m_tree, &PanelManagerTree::removeOnUndo);
    // The two directions use different bridge signals, so the list's answer through setCurrentItem
    // does not by itself come back as another itemSelectionChanged.
    connect(bridge, &PanelManagerBridge::itemSelectionChanged, m_tree, &PanelManagerTree::setCurrentItem);
    connect(m_tree, qOverload<QString>(&PanelManagerTree::itemSelectionChanged), bridge,
            &PanelManagerBridge::setCurrentItem);
    connect(m_tree, &PanelManagerTree::ordinalModified, bridge, &PanelManagerBridge::ordinalModified);
    connect(bridge, &PanelManagerBridge::updateOrdinals, m_tree, &PanelManagerTree::updateOrdinals);
    connect(bridge, &PanelManagerBridge::updateImage, m_tree, &PanelManagerTree::updateImage);
    connect(bridge, &PanelManagerBridge::clear, this, &PanelManagerDock::clear);
    connect(m_mapper, &QSignalMapper::mappedString, this, &PanelManagerDock::actionTriggeredHelper);
    connect(m_tree, &PanelManagerTree::panelCountChanged, this, &PanelManagerDock::updateActions);
    connectPanelToolBar();
}

void PanelManagerDock::initDock(bool viewState)
{
    if (!viewState)
        return;
    m_tree->updateImage();
    // The rectangle is what the page last wrote into the bridge's properties, all 0 if it wrote
    // nothing, so the bridge has to be set and filled before this runs.
    if (m_bridge && m_panelToolBar)
        m_panelToolBar->setBoundaries(QRect(m_bridge->x(), m_bridge->y(), m_bridge->width(), m_bridge->height()));
}

void PanelManagerDock::updatePanels()
{
    m_tree->updateImage();
}

// Hides QWidget::setEnabled, which is not virtual, and switches only the contents, not the dock
// itself. Through a QWidget pointer the base version runs and the list is kept.
void PanelManagerDock::setEnabled(bool state)
{
    if (!state)
        m_tree->clear();
    m_contents->setEnabled(state);
}

void PanelManagerDock::clear()
{
    m_tree->clear();
    // Disabled directly, because the list's count signal reaches updateActions only once a bridge
    // has been connected.
    for (QAction* action : m_toolBar->actions())
        action->setEnabled(false);
}

void PanelManagerDock::removeAllPanelsHandler()
{
    m_tree->removeAllPanelHandler();
    if (m_panelToolBar)
        m_panelToolBar->reset();
}

void PanelManagerDock::updateActions()
{
    // An action that is also in the context menu is the same object, so it changes there too.
    const bool any = m_tree->topLevelItemCount() > 0;
    for (QAction* action : m_toolBar->actions())
        action->setEnabled(any);
}

void PanelManagerDock::actionTriggeredHelper(QString act)
{
    // Without a current row the first one is chosen, which sends its source id to the bridge
    // before the action's name follows. The call is qualified because the list's own
    // setCurrentItem, which takes a source id, hides the base one.
    if (!m_tree->currentItem() && m_tree->topLevelItemCount() > 0)
        m_tree->QTreeWidget::setCurrentItem(m_tree->topLevelItem(0));
    if (m_bridge)
        m_bridge->emitActionTriggered(act);
}

void PanelManagerDock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDockWidget::changeEvent(event);
}

void PanelManagerDock::retranslateUi()
{
    setWindowTitle(tr("Panel Manager"));
    m_deleteAction->setText(tr("Delete Panel"));
    m_deleteAction->setToolTip(tr("Delete Panel"));
    m_contextDeleteAction->setText(tr("Delete Panel"));
    m_contextDeleteAction->setToolTip(tr("Delete Panel"));
    m_deleteAllAction->setText(tr("Delete All Panels"));
    m_deleteAllAction->setToolTip(tr("Delete All Panels"));
    m_toolBar->setWindowTitle(tr("Panel Manager Controls"));
}
