#pragma once

#include <QObject>

class PageOperations;
class QWidget;

namespace Pellix {
class Page;
}

// The page manager's side of deleting pages: nothing is deleted while
// pictures are still being scaled, and a side of a kids' spread goes behind
// a busy dialog. The pages themselves are deleted by PageOperations.
class PageDeleting : public QObject
{
    Q_OBJECT

public:
    PageDeleting(PageOperations* operations, QWidget* view);

    // False, after telling the user, while pictures are still being scaled.
    static bool scalingIdle();
    // Deletes one side (0 left, 1 right) of the page; false when the book
    // went meanwhile.
    bool deleteSpreadSide(Pellix::Page* page, int side);

signals:
    // Before the pages change, so that nothing shows a page about to go.
    void pagesChanging();

private:
    PageOperations* m_operations;
    QWidget* m_view;
};
