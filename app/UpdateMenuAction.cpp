/*
 * Runs one pass over the main window's menus: the View menu is rebuilt from the window's own popup
 * menu, then actions are enabled, shown or ticked from the open book's type, readiness and
 * orientation lock. State between passes lives in the widgets and in the window's landscapeView,
 * so a branch has to undo what another may have left behind. The console dock and the language
 * menu may be absent.
 */
#include "UpdateMenuAction.h"

#include "ui_MainWindow.h"

#include "BookController.h"
#include "BookMetadata.h"
#include "ConsoleDock.h"
#include "FixedLayoutBook.h"
#include "MainWindow.h"
#include "VLSettings.h"

#include <QMenuBar>

UpdateMenuAction::UpdateMenuAction(MainWindow* window, QObject* parent)
    : QObject(parent)
    , m_window(window)
{}

void UpdateMenuAction::refillViewMenu()
{
    QMenu* view = m_window->form()->menuView;
    // Submenus taken over by an earlier refill go with their entries.
    const QList<QMenu*> taken = view->findChildren<QMenu*>(QString(), Qt::FindDirectChildrenOnly);
    view->clear();
    // Nested submenus die with their parents, so the list holds direct children only; with them in
    // it they would be deleted twice.
    qDeleteAll(taken);
    QMenu* popup = m_window->createPopupMenu();
    for (QAction* action : popup->actions()) {
        if (action->isSeparator()) {
            // The popup's own separator is deleted with the popup, so the view menu gets a new
            // one.
            view->addSeparator();
        } else if (QMenu* submenu = action->menu()) {
            // A submenu owned by the popup would be deleted with it below. Passing the window
            // flags on keeps it a popup window, since setParent() without flags resets them.
            if (submenu->parent() == popup)
                submenu->setParent(view, submenu->windowFlags());
            view->addAction(action);
        } else {
            view->addAction(action);
        }
    }
    delete popup;
}

void UpdateMenuAction::perform()
{
    refillViewMenu();

    Ui_MainWindow* f = m_window->form();
    QMenuBar* menuBar = f->menuBar;
    Pellix::FixedLayoutBook* book = m_window->bookController()->book();
    QMenu* languageMenu = m_window->languageMenu();
    // None yet while the window is being built.
    auto* console = m_window->findChild<ConsoleDock*>(QString(), Qt::FindDirectChildrenOnly);

    // A language menu without entries has nothing to offer.
    if (languageMenu)
        languageMenu->setEnabled(!languageMenu->actions().isEmpty());

    if (!book) {
        for (QAction* action : {f->actionBuildAndPreviewVT9, f->actionAsVT9, f->actionSave, f->actionCloseBook,
                                f->actionPaneDetectionSetting, f->actionDetectAllPages, f->actionAddEmbeddedFont,
                                f->actionBookManager, f->actionHtml_View, f->actionPreview, f->actionConsole})
            action->setEnabled(false);
        // The entry leaves the bar without being deleted, so a later pass for a kids' book can
        // insert it again.
        menuBar->removeAction(f->menuEdit->menuAction());
        f->menuTools->removeAction(f->menuComics->menuAction());
        f->menuComics->setEnabled(false);
        f->menuTools->removeAction(f->menuDevice_Mode->menuAction());
        // The kids branch turns this menu off, and the comic and manga branch puts it back without
        // turning it on, so it is turned on here.
        f->menuDevice_Mode->setEnabled(true);
        f->actionPellix_Wren->setEnabled(false);
        f->actionPellix_Wren->setChecked(false);
        for (QAction* action :
             {f->actionViewPortrait, f->actionViewLandscape, f->actionNextPane, f->actionPreviousPane})
            action->setVisible(false);
        f->tbFileAction->setVisible(false);
        f->tbViewAction->setVisible(false);
        if (console) {
            console->toggleViewAction()->setEnabled(false);
            console->hide();
        }
        m_window->setDockTogglesEnabled(false);
        return;
    }

    const int type = book->bookType();
    // For another type the pass ends with the View and language menus refreshed; the remaining
    // entries stay as the previous pass left them.
    if (type != int(BookType::Kids) && type != int(BookType::Comic) && type != int(BookType::Manga))
        return;
    const bool kids = type == int(BookType::Kids);
    const bool comic = type == int(BookType::Comic);
    const bool manga = type == int(BookType::Manga);
    const BookMetadata metadata = book->metadata();

    // Readiness and idle state are read once per pass, so a change in either reaches the menus
    // when perform() runs again.
    f->actionBuildAndPreviewVT9->setEnabled(book->isReadyForBuild());
    f->actionAsVT9->setEnabled(book->isReadyForBuild());
    f->actionSave->setEnabled(book->isImageProcessingIdle());
    f->actionCloseBook->setEnabled(true);
    // Hidden for kids, enabled for comics, visible but greyed for manga.
    for (QAction* action : {f->actionPaneDetectionSetting, f->actionDetectAllPages}) {
        action->setVisible(!kids);
        action->setEnabled(comic);
    }
    f->actionAddEmbeddedFont->setEnabled(!manga);
    f->actionBookManager->setEnabled(true);

    if (kids)
        menuBar->insertAction(f->menuView->menuAction(), f->menuEdit->menuAction());
    else
        menuBar->removeAction(f->menuEdit->menuAction());

    if (kids) {
        f->menuTools->removeAction(f->menuComics->menuAction());
        f->menuComics->setEnabled(false);
        f->menuTools->removeAction(f->menuDevice_Mode->menuAction());
        f->menuDevice_Mode->setEnabled(false);
    } else {
        // addAction() moves an entry that is already present to the end, so repeated passes make
        // no duplicates and the comics menu stays ahead of the device mode menu.
        f->menuTools->addAction(f->menuComics->menuAction());
        f->menuComics->setEnabled(comic);
        f->menuTools->addAction(f->menuDevice_Mode->menuAction());
    }

    if (comic) {
        f->actionPellix_Wren->setEnabled(true);
        f->actionPellix_Nova->setEnabled(true);
        // The tick shows the stored mode again after a state that cleared it.
        const QString mode = VLSettings::instance()->deviceMode();
        // A stored mode equal to neither action's text leaves both ticks as they are.
        for (QAction* action : {f->actionPellix_Nova, f->actionPellix_Wren})
            if (action->text() == mode)
                action->setChecked(true);
    } else if (manga) {
        // Checking here does not trigger: the stored device mode is the user's.
        f->actionPellix_Wren->setEnabled(true);
        f->actionPellix_Wren->setChecked(true);
        f->actionPellix_Nova->setEnabled(false);
        f->actionPellix_Nova->setChecked(false);
    }

    const bool unlocked = metadata.orientationLock() == OrientationLock::None;
    f->actionViewPortrait->setVisible(manga && unlocked);
    f->actionViewLandscape->setVisible(manga && unlocked);

    f->actionHtml_View->setEnabled(true);
    f->actionPreview->setEnabled(true);
    f->actionConsole->setEnabled(true);
    if (console)
        console->toggleViewAction()->setEnabled(true);
    m_window->setDockTogglesEnabled(true);

    const int lock = int(metadata.orientationLock());
    // Kids' books and locked books take the lock's value as it is. An unlocked comic resets to 0,
    // while an unlocked manga keeps a current 1 and turns another value, say 2, into 0.
    if (kids || !unlocked)
        m_window->landscapeView = lock;
    else if (comic)
        m_window->landscapeView = 0;
    else
        m_window->landscapeView = m_window->landscapeView == 1 ? 1 : 0;
}
