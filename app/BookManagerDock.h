#pragma once

#include <QDockWidget>
#include <QPointer>
#include <QStringList>

class BookController;
class QToolBar;

namespace Pellix {
class FixedLayoutBook;
class Page;
}

// The "Page Manager" dock on the left of the main window: the pages of the
// open book, and the page toolbar the main window places among its own.
// Hidden while no book is open.
class BookManagerDock : public QDockWidget
{
    Q_OBJECT

public:
    BookManagerDock(BookController* controller, QWidget* parent = nullptr);
    ~BookManagerDock() override;

    // The selected page; null when none.
    Pellix::Page* currentPage() const;
    // Made and owned by the dock; the main window places it.
    QToolBar* pageToolbar() const { return m_pageToolbar; }
    Pellix::FixedLayoutBook* book() const;

signals:
    void itemSelectionChanged();
    void bookSaved();
    void pageChanged(Pellix::Page* page);
    void consoleMessage(const QString& message);
    void menuChanged();
    void pagesAdded();
    void forceShowConsole();
    void showLandscapeMode();

public slots:
    void updateBookManager(bool showDialog = false);
    void loadBook(Pellix::FixedLayoutBook* book);
    void loadBook(Pellix::FixedLayoutBook* book, const QStringList& imageList);
    void closeBook();
    void editComicBookPaneDetectionSettings();

private:
    void updateDockState();

    QPointer<Pellix::FixedLayoutBook> m_book;
    QToolBar* m_pageToolbar = nullptr;
    BookController* m_bookController = nullptr;
};
