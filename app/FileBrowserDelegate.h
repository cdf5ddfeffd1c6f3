#pragma once

#include <QStyledItemDelegate>

class FileBrowserTree;

// Draws the page tree's cells: the two halves of a spread against the spine,
// a frame around the current thumbnail, and the book row always left to
// right. Editors are typed left to right too.
class FileBrowserDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit FileBrowserDelegate(FileBrowserTree* tree);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    FileBrowserTree* m_tree;
};
