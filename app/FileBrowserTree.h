#pragma once

#include <QList>
#include <QPair>
#include <QPointer>
#include <QTreeWidget>

class FileBrowserDelegate;

namespace Pellix {
class Page;
}

// The pages of the open book under one book row: one row per page, or, in
// the thumbnail view, one row per pair that the page manager shows side by
// side. Each page column keeps a guarded pointer to its page, so a row whose
// page went reads as holding none. The tree never reorders the book itself:
// it reports moves through itemMoved() and the page manager refills it.
// Names and spread properties it sets on the pages directly.
class FileBrowserTree : public QTreeWidget
{
    Q_OBJECT

public:
    enum ViewMode
    {
        ThumbnailView = 0,
        TitleView = 1
    };
    // What lies under a point.
    enum ItemKind
    {
        BookRow = 0,
        PageRow = 1,
        NoRow = 2
    };

    explicit FileBrowserTree(QWidget* parent = nullptr);

    void setViewMode(int mode);
    int viewMode() const { return m_viewMode; }

    // The one top-level row; also sets the header labels.
    void addBookItem(const QString& title, const QString& typeLabel);
    // Rows under the book row, appended; null before the book row exists.
    QTreeWidgetItem* addPageItem(Pellix::Page* page);
    QTreeWidgetItem* addPagePairItem(Pellix::Page* first, Pellix::Page* second);
    void setHeaderTexts(const QString& typeLabel);
    void setBookTitle(const QString& title);

    // The page in a column of a row under the book row; null for none.
    Pellix::Page* pageAt(int row, int column) const;
    int itemKindAt(const QPoint& pos) const;
    // The page to select once the pages from first to last go: the first page
    // of the row below last's row, else of the row above first's; null for none.
    Pellix::Page* pageNextTo(Pellix::Page* last, Pellix::Page* first) const;
    // The page of the current cell of the one selected row (the filler
    // column 2 counts as column 1); null otherwise.
    Pellix::Page* currentPage() const;
    // Both pages of the one selected row in the thumbnail view; nulls otherwise.
    QPair<Pellix::Page*, Pellix::Page*> selectedPagePair() const;
    // Every page of every selected row, or, with one row selected and
    // wholeRows false, the page of the current cell (both for column 2).
    QList<Pellix::Page*> selectedPages(bool wholeRows) const;

    // What the rows keep under Qt::UserRole.
    static Pellix::Page* pageOf(const QVariant& data);
    static bool isBookData(const QVariant& data);

public slots:
    // An inline edit was committed.
    void dataModified(QWidget* editor);
    void changePageName(const QString& name);
    // Moves the current page to a 1-based page number, whichever row holds
    // that page now.
    void changePageIndex(const QString& number);
    void changePageProperty(int flags);

signals:
    // The pages to move and the page index to move them to.
    void itemMoved(const QList<Pellix::Page*>& pages, int index);
    // A row was renamed in place: its position under the book row and the
    // page's new display name.
    void itemEdited(int index, const QString& text);
    void itemPropertyChanged(Pellix::Page* page);

protected:
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void drawRow(QPainter* painter, const QStyleOptionViewItem& options, const QModelIndex& index) const override;
    // Where a drop comes from.
    virtual QObject* dropSource(const QDropEvent* event) const;

private:
    QTreeWidgetItem* bookItem() const;
    // The row under the book row that shows the page, or -1.
    int rowOf(Pellix::Page* page) const;
    // The current cell's column, the filler column 2 counting as 1.
    int currentPageColumn() const;

    FileBrowserDelegate* m_delegate = nullptr;
    // The pages of the rows selected when the last drag entered.
    QList<QPointer<Pellix::Page>> m_draggedPages;
    int m_viewMode = TitleView;
};
