#include "BookManagerDock.h"

#include "ComicBook.h"
#include "FixedLayoutBook.h"
#include "PaneDetectionSettingsDialog.h"
#include "SharedConstants.h"
#include "UserDialogs.h"

#include <QAction>
#include <QToolBar>

BookManagerDock::BookManagerDock(BookController* controller, QWidget* parent)
    : QDockWidget(parent)
    , m_bookController(controller)
{
    setWindowTitle(tr("Page Manager"));
    setMinimumSize(251, 590);
    m_pageToolbar = new QToolBar;
    m_pageToolbar->setObjectName(QStringLiteral("PageToolbar"));
    m_pageToolbar->setWindowTitle(tr("Page Toolbar"));
    setObjectName(QStringLiteral("BookManager"));
    m_pageToolbar->hide();
}

BookManagerDock::~BookManagerDock()
{
    delete m_pageToolbar;
}

Pellix::FixedLayoutBook* BookManagerDock::book() const
{
    return m_book;
}

Pellix::Page* BookManagerDock::currentPage() const
{
    return nullptr;
}

void BookManagerDock::updateBookManager(bool showDialog)
{
    Q_UNUSED(showDialog)
    updateDockState();
    setVisible(!m_book.isNull());
}

void BookManagerDock::loadBook(Pellix::FixedLayoutBook* book)
{
    loadBook(book, QStringList());
}

void BookManagerDock::loadBook(Pellix::FixedLayoutBook* book, const QStringList& imageList)
{
    Q_UNUSED(imageList)
    m_book = book;
    if (!book)
        return;
    updateBookManager(true);
    emit pagesAdded();
}

void BookManagerDock::closeBook()
{
    m_book = nullptr;
    m_pageToolbar->hide();
    hide();
}

void BookManagerDock::editComicBookPaneDetectionSettings()
{
    auto* comic = qobject_cast<Pellix::ComicBook*>(m_book.data());
    if (!comic)
        return;
    PaneDetectionSettingsDialog dialog(comic);
    dialog.setWindowTitle(SharedConstants::appDisplayName);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    UserDialogs::instance()->execDialog(&dialog);
}

void BookManagerDock::updateDockState()
{
    toggleViewAction()->setEnabled(!m_book.isNull());
    if (m_book) {
        if (m_pageToolbar->parent())
            m_pageToolbar->show();
    } else {
        m_pageToolbar->hide();
    }
    emit menuChanged();
}
