/*
 * Decides which cells of the properties tree open an editor, refusing the value column under the
 * class heading.
 */
#include "PropertiesItemDelegate.h"

#include "PropertiesTree.h"

PropertiesItemDelegate::PropertiesItemDelegate(QObject* parent)
    : QItemDelegate(parent)
{}

QWidget* PropertiesItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                              const QModelIndex& index) const
{
    if (index.column() == 1) {
        // The kind sits in the heading's column 0. A heading has no parent, so its lookup yields
        // no Int.
        const QVariant heading = index.parent().siblingAtColumn(0).data(Qt::UserRole);
        if (heading.type() == QVariant::Int && heading.toInt() == PropertiesTree::CLASS)
            return nullptr;
    }
    return QItemDelegate::createEditor(parent, option, index);
}
