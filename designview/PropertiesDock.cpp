/*
 * Joins the properties tree, its three actions and the page's bridge in one dock. Element reports
 * go from the bridge straight to the tree, and the tree's changes go straight back to the bridge;
 * the dock itself handles just clearing and enabling. setBridge rewires these connections for each
 * new page, while the connections between actions and tree last as long as the dock.
 */
#include "PropertiesDock.h"

#include "PropertiesBridge.h"
#include "PropertiesTree.h"
#include "ui_PropertiesDock.h"

#include <QEvent>
#include <QToolBar>

PropertiesDock::PropertiesDock(QWidget* parent)
    : QDockWidget(parent)
    , m_ui(std::make_unique<Ui::PropertiesDock>())
    , m_toolBar(new QToolBar)
{
    m_ui->setupUi(this);
    setAllowedAreas(Qt::AllDockWidgetAreas);

    m_toolBar->addAction(m_ui->actionNewClass);
    m_toolBar->addAction(m_ui->actionNewStyle);
    m_toolBar->addAction(m_ui->actionDelete);
    connect(m_ui->actionNewClass, &QAction::triggered, m_ui->twPropertiesTree, &PropertiesTree::newClassItem);
    connect(m_ui->actionNewStyle, &QAction::triggered, m_ui->twPropertiesTree, &PropertiesTree::newStyleItem);
    connect(m_ui->actionDelete, &QAction::triggered, m_ui->twPropertiesTree, &PropertiesTree::deleteCurrentItem);
    // The layout takes the toolbar into the contents widget.
    m_ui->verticalLayout->setMenuBar(m_toolBar);

    clear();
    // Disables the contents and not the dock, whose title bar stays usable.
    m_ui->propertiespDockContents->setEnabled(false);
    retranslateUi();

    hide();
    visible = false;
    placement = int(PluginPlacement::DockWidget);
}

// Defined here because the unique_ptr needs the complete Ui::PropertiesDock to delete it.
PropertiesDock::~PropertiesDock() = default;

PropertiesTree* PropertiesDock::tree() const
{
    return m_ui->twPropertiesTree;
}

QAction* PropertiesDock::newClassAction() const
{
    return m_ui->actionNewClass;
}

QAction* PropertiesDock::newStyleAction() const
{
    return m_ui->actionNewStyle;
}

QAction* PropertiesDock::deleteAction() const
{
    return m_ui->actionDelete;
}

void PropertiesDock::setBridge(PropertiesBridge* bridge)
{
    PropertiesTree* tree = m_ui->twPropertiesTree;
    // If the old bridge was already deleted, the pointer is null and Qt has dropped its
    // connections. Otherwise both its receivers, dock and tree, are cut off.
    if (m_bridge) {
        disconnect(m_bridge, nullptr, this, nullptr);
        disconnect(m_bridge, nullptr, tree, nullptr);
        // Restricted to this bridge, so other listeners to the tree's valueChanged keep their
        // connection.
        disconnect(tree, &PropertiesTree::valueChanged, m_bridge, nullptr);
    }
    m_bridge = bridge;
    if (!bridge)
        return;
    connect(bridge, &PropertiesBridge::elementChanged, tree, &PropertiesTree::dataHandler);
    connect(tree, &PropertiesTree::valueChanged, bridge, &PropertiesBridge::valueChanged);
    connect(bridge, &PropertiesBridge::clear, this, &PropertiesDock::clear);
    connect(bridge, &PropertiesBridge::setEnabled, this, &PropertiesDock::setEnabled);
    // Concerns the tree's own flag; the contents widget stays as setEnabled last left it.
    tree->setEnabled(true);
}

void PropertiesDock::clear()
{
    m_ui->twPropertiesTree->resetItems();
}

// Hides QWidget::setEnabled, which is not virtual: a call through a QWidget pointer would switch
// the whole dock and leave the rows. Passing true restores no rows; they come with the next
// elementChanged.
void PropertiesDock::setEnabled(bool state)
{
    if (!state)
        clear();
    m_ui->propertiespDockContents->setEnabled(state);
}

bool PropertiesDock::isVisible() const
{
    return QDockWidget::isVisible();
}

void PropertiesDock::setVisible(bool visible)
{
    QDockWidget::setVisible(visible);
}

int PropertiesDock::type() const
{
    return int(PluginWidgetType::Properties);
}

void PropertiesDock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        retranslateUi();
    }
    QDockWidget::changeEvent(event);
}

void PropertiesDock::retranslateUi()
{
    m_toolBar->setWindowTitle(tr("Properties Toolbar"));
}
