/*
 * Wraps items into rows, with arrange() as the one routine that works out positions.
 * heightForWidth() runs it only to measure and setGeometry() runs it to place, so the height
 * promised to the parent matches the rows later made. Changes to the item list call invalidate()
 * to drop cached sizes.
 */
#include "FlowLayout.h"

#include <QGuiApplication>
#include <QStyle>
#include <QWidget>

FlowLayout::FlowLayout(QWidget* parent)
    : QLayout(parent)
{}

// The layout owns its items, and takeAt() hands that ownership over, here to the loop.
FlowLayout::~FlowLayout()
{
    while (QLayoutItem* item = takeAt(0))
        delete item;
}

void FlowLayout::addItem(QLayoutItem* item)
{
    m_items.append(item);
    invalidate();
}

int FlowLayout::count() const
{
    return m_items.size();
}

QLayoutItem* FlowLayout::itemAt(int index) const
{
    // value() gives null for an index out of range, which is how Qt's loops over a layout find the
    // end.
    return m_items.value(index);
}

QLayoutItem* FlowLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    QLayoutItem* item = m_items.takeAt(index);
    invalidate();
    return item;
}

Qt::Orientations FlowLayout::expandingDirections() const
{
    return {};
}

bool FlowLayout::hasHeightForWidth() const
{
    return true;
}

int FlowLayout::heightForWidth(int width) const
{
    return arrange(QRect(0, 0, width, 0), false);
}

QSize FlowLayout::sizeHint() const
{
    QSize size(0, 0);
    int shown = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize hint = item->sizeHint();
        size.rwidth() += hint.width();
        size.setHeight(qMax(size.height(), hint.height()));
        ++shown;
    }
    // Gaps lie between shown items: widths 50 and 70 with a gap of 6 give 126, plus margins.
    if (shown > 1)
        size.rwidth() += (shown - 1) * gap();
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

QSize FlowLayout::minimumSize() const
{
    QSize size(0, 0);
    // An item is placed at its hinted size, so that is the least it needs.
    for (QLayoutItem* item : m_items)
        if (!item->isEmpty())
            size = size.expandedTo(item->sizeHint().expandedTo(item->minimumSize()));
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

void FlowLayout::setGeometry(const QRect& rect)
{
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int FlowLayout::gap() const
{
    // A negative spacing would make the items overlap.
    return qMax(0, spacing());
}

int FlowLayout::arrange(const QRect& rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const Qt::LayoutDirection direction = parentWidget() ? parentWidget()->layoutDirection()
                                                         : QGuiApplication::layoutDirection();
    // With width 100, gap 5 and three items of 40 x 20, x runs 0, 45, 90; the third would end at
    // 130, so it starts a row at y 25 and the height is 45.
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem* item : m_items) {
        if (item->isEmpty())
            continue;
        const QSize size = item->sizeHint().expandedTo(item->minimumSize());
        // A new row, unless the item is the first of its row.
        if (x > area.x() && x + size.width() > area.x() + area.width()) {
            x = area.x();
            y += rowHeight + gap();
            rowHeight = 0;
        }
        // x counts from the left; visualRect() mirrors it for right-to-left layouts.
        if (apply)
            item->setGeometry(QStyle::visualRect(direction, area, QRect(QPoint(x, y), size)));
        x += size.width() + gap();
        rowHeight = qMax(rowHeight, size.height());
    }
    // y began below the top margin, so only the bottom one is still to be added.
    return y + rowHeight - rect.y() + contentsMargins().bottom();
}
