/*
 * Supplies page rows with icons on demand. A decoration request passes an icon set on the item
 * first, then the column's cached one, and only then makes one from the page.
 */
#include "PageRowItem.h"

#include "FileBrowserTree.h"
#include "Layout.h"
#include "Page.h"

namespace {

// The page's thumbnail as a row shows it, or the plain page icon.
QIcon pageIcon(Pellix::Page* page)
{
    Pellix::Layout* layout = page->layout();
    const QPixmap* thumbnail = layout ? layout->thumbnail() : nullptr;
    // Asks for the thumbnail again after the update, as the first pointer was null.
    if (!thumbnail && layout) {
        page->updateThumbnail(QString(), QRect());
        thumbnail = layout->thumbnail();
    }
    if (thumbnail && !thumbnail->isNull())
        return QIcon(*thumbnail);
    return QIcon(QIcon(QStringLiteral(":/icon/icons/page.svg")).pixmap(96, 96));
}

} // namespace

QVariant PageRowItem::data(int column, int role) const
{
    if (role != Qt::DecorationRole || column < 0 || column >= 2)
        return QTreeWidgetItem::data(column, role);
    const QVariant set = QTreeWidgetItem::data(column, role);
    if (set.isValid())
        return set;
    if (m_icons[column].isNull()) {
        Pellix::Page* page = FileBrowserTree::pageOf(QTreeWidgetItem::data(column, Qt::UserRole));
        // Without a page nothing is cached, so a later request tries again.
        if (!page)
            return QVariant();
        m_icons[column] = pageIcon(page);
    }
    return m_icons[column];
}
