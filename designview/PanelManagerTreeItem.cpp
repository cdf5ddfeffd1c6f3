/*
 * Ties each row's icon to the page's render state and gives rows a numeric order, so that a
 * repaint shows current thumbnails and sorting follows ordinals.
 */
#include "PanelManagerTreeItem.h"

#include "PanelManagerTree.h"

#include <QTreeWidget>
#include <QVariant>

PanelManagerTreeItem::PanelManagerTreeItem(QTreeWidget* parent)
    : QTreeWidgetItem(parent)
{
    setFlags(flags() | Qt::ItemIsDragEnabled);
}

PanelData PanelManagerTreeItem::panelData() const
{
    return data(0, Qt::UserRole).value<PanelData>();
}

void PanelManagerTreeItem::setPanelData(const PanelData& data)
{
    setData(0, Qt::UserRole, QVariant::fromValue(data));
}

QVariant PanelManagerTreeItem::data(int column, int role) const
{
    // Other roles skip the render, so reading text or PanelData stays cheap.
    if (role == Qt::DecorationRole) {
        if (const auto* tree = qobject_cast<const PanelManagerTree*>(treeWidget()))
            tree->updateImageIfDue();
    }
    return QTreeWidgetItem::data(column, role);
}

bool PanelManagerTreeItem::operator<(const QTreeWidgetItem& other) const
{
    const QTreeWidget* tree = treeWidget();
    // Without a tree, or with a negative sort column, column 0 is compared.
    const int column = tree ? qMax(0, tree->sortColumn()) : 0;
    return text(column).toInt() < other.text(column).toInt();
}
