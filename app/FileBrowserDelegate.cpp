/*
 * Paints each cell from a copy of its style option, changed in stages and then handed to the base
 * class. The book row leaves at once; a page of a pair gets its alignment from its spread flags;
 * the current thumbnail is also enlarged and framed. The tree supplies the view mode, the current
 * cell and the page behind an index.
 */
#include "FileBrowserDelegate.h"

#include "ClassLogger.h"
#include "FileBrowserTree.h"
#include "Page.h"
#include "SharedTypes.h"

#include <QPainter>

namespace {

VL_CLASS_LOGGER(log, "FileBrowserDelegate")

} // namespace

FileBrowserDelegate::FileBrowserDelegate(FileBrowserTree* tree)
    : QStyledItemDelegate(tree)
    , m_tree(tree)
{}

void FileBrowserDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem opt(option);
    if (FileBrowserTree::isBookData(index.data(Qt::UserRole))) {
        opt.direction = Qt::LeftToRight;
        QStyledItemDelegate::paint(painter, opt, index);
        return;
    }

    const QModelIndex first = index.sibling(index.row(), 0);
    const QModelIndex second = index.sibling(index.row(), 1);
    const bool rightToLeft = m_tree->layoutDirection() == Qt::RightToLeft;
    // A page alone in its row has no partner to lean against and keeps its alignment.
    if (m_tree->columnCount() > 1 && FileBrowserTree::pageOf(first.data(Qt::UserRole))
        && FileBrowserTree::pageOf(second.data(Qt::UserRole))) {
        if (Pellix::Page* page = FileBrowserTree::pageOf(index.data(Qt::UserRole))) {
            // The halves of a spread lean against the spine.
            const int flags = page->spreadFlags();
            Qt::Alignment side;
            // In a left-to-right tree the left half is aligned right and the right half left, so
            // they meet in the middle.
            if (flags & PageSpreadLeft)
                side = rightToLeft ? Qt::AlignLeft : Qt::AlignRight;
            else if (flags & PageSpreadRight)
                side = rightToLeft ? Qt::AlignRight : Qt::AlignLeft;
            if (side) {
                // Only the horizontal bits are exchanged; the vertical alignment stays.
                opt.displayAlignment = (opt.displayAlignment & ~Qt::AlignHorizontal_Mask) | side;
                opt.decorationAlignment = (opt.decorationAlignment & ~Qt::AlignHorizontal_Mask) | side;
            }
        }
    }

    // Selection covers the whole row, so the column test picks one cell. With several rows
    // selected currentPage() is null and no frame appears.
    const bool highlight = m_tree->viewMode() == FileBrowserTree::ThumbnailView
                           && index.column() == m_tree->currentIndex().column()
                           && (option.state & QStyle::State_Selected) && m_tree->currentPage();
    if (!highlight) {
        QStyledItemDelegate::paint(painter, opt, index);
        return;
    }
    painter->save();
    // A square decoration of 120 by 120 grows to 135 by 135.
    opt.decorationSize = opt.decorationSize.scaled(opt.decorationSize.width() + 15, opt.decorationSize.height() + 15,
                                                   Qt::KeepAspectRatioByExpanding);
    QStyledItemDelegate::paint(painter, opt, index);
    QPen pen(QColor(217, 217, 217, 255));
    pen.setWidth(2);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    const QRect r = option.rect;
    // The pen is two wide and centred on its path; the inset keeps the frame inside the cell.
    painter->drawRect(QRect(QPoint(r.left() + 1, r.top() + 1), QPoint(r.right() - 2, r.bottom() - 2)));
    painter->restore();
}

QWidget* FileBrowserDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const
{
    log().info(QStringLiteral("Creating editor"));
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (editor)
        editor->setLayoutDirection(Qt::LeftToRight);
    return editor;
}
