#pragma once

#include <QIcon>
#include <QTreeWidgetItem>

// A page manager row of one or two pages whose thumbnails are made when the
// view first asks for them: a long book lists all its rows at once, but only
// the few on screen are ever drawn. Each page column keeps its page under
// Qt::UserRole, as FileBrowserTree sets it.
class PageRowItem : public QTreeWidgetItem
{
public:
    QVariant data(int column, int role) const override;

private:
    mutable QIcon m_icons[2];
};
