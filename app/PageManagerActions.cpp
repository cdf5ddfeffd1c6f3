/*
 * Decides which page manager commands are offered and puts that on the form's buttons, actions and
 * menus. update() gathers facts about the book and the selection, stateFor() turns them into a
 * state without touching any widget, and apply() sets it. Context menus are built for each use
 * from an entry list, but share the form's actions, so they show the enabled and visible flags
 * that the last update() left.
 */
#include "PageManagerActions.h"

#include "ClassLogger.h"
#include "FileBrowserTree.h"
#include "FixedLayoutBook.h"
#include "FlowLayout.h"
#include "PagePairing.h"
#include "SharedTypes.h"
#include "UserDialogs.h"

#include "ui_BookManagerDock.h"

#include <QApplication>
#include <QCursor>
#include <QMenu>

namespace {

VL_CLASS_LOGGER(log, "BookManagerDock")

bool unlocked(Pellix::FixedLayoutBook* book)
{
    // No book counts as unlocked. execContextMenu() can ask this with a null book, while update()
    // asks only for a supported one.
    return !book || book->metadata().orientationLock() == OrientationLock::None;
}

} // namespace

PageManagerActions::State PageManagerActions::stateFor(const Facts& facts)
{
    State state;
    // Without a supported book the facts are not looked at, and the default State is returned.
    if (!facts.supported)
        return state;
    const bool kids = facts.bookType == int(BookType::Kids);
    state.supported = true;
    state.addEnabled = true;
    state.customEnabled = !kids;
    state.customVisible = !kids;
    state.panelVisible = !kids;
    // Panel detection is visible for every kind but kids' books, yet can be used only in a comic
    // with at least one page.
    state.panelEnabled = facts.bookType == int(BookType::Comic) && facts.pageCount > 0;
    state.deleteEnabled = facts.selected;
    state.pageSettingsShown = facts.unlocked && facts.selected;
    // The lock reverses the rule. Unlocked, a blank page needs a current page and a book that is
    // not for kids; locked, only a kids' book may have one. So a locked kids' book gives true even
    // without a current page, and an unlocked one gives false.
    state.blankEnabled = facts.unlocked ? facts.hasCurrent && !kids : kids;
    state.pairsFollowSelection = facts.unlocked;
    return state;
}

QList<PageManagerActions::Entry> PageManagerActions::contextEntries(bool bookRow, bool kids, bool unlocked,
                                                                    bool hasCurrent)
{
    // The book's own row has no page commands, so the other arguments do not matter.
    if (bookRow)
        return {Metadata, PanelDetection};
    QList<Entry> entries;
    // As in a menu, adding an entry it holds moves that entry to the end.
    auto add = [&entries](Entry entry) {
        // For an unlocked kids' book with a current page, AddBlankPage is added twice. The first
        // gives AddPages, AddCustomPages, AddBlankPage, DeletePage; the second moves it behind
        // DeletePage, and PageSettings follows.
        entries.removeAll(entry);
        entries.append(entry);
    };
    add(AddPages);
    // Listed for kids' books too, where apply() hides the shared action and so the menu entry.
    add(AddCustomPages);
    if (kids)
        add(AddBlankPage);
    add(DeletePage);
    if (unlocked) {
        if (hasCurrent)
            add(AddBlankPage);
        add(PageSettings);
    }
    return entries;
}

PageManagerActions::PageManagerActions(Ui_BookManagerDock& form, QWidget* owner)
    : m_form(form)
{
    // The tool buttons wrap into another row where the dock is too narrow
    // for all of their texts side by side.
    auto* buttons = new FlowLayout(form.wToolButtons);
    buttons->setObjectName(QStringLiteral("toolButtonLayout"));
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->setSpacing(1);
    for (QWidget* button :
         {form.tbAddPageButton, form.tbDeletePageButton, form.tbBookSettingButton, form.tbPageSettingButton})
        buttons->addWidget(button);

    // A tool button does not take ownership of its menu, so the owner widget is made the parent of
    // each.
    auto* addPageMenu = new QMenu(owner);
    addPageMenu->addActions({form.actionNewPage, form.actionAddCustomPage, form.actionInsertBlank});
    form.tbAddPageButton->setMenu(addPageMenu);

    auto* bookSettingMenu = new QMenu(owner);
    bookSettingMenu->addActions({form.actionPaneDetectionSetting, form.actionMetaDataSetting});
    form.tbBookSettingButton->setMenu(bookSettingMenu);

    // Kept in a member because it serves twice: under the tool button and as a submenu of the
    // context menu.
    m_pageSettingMenu = new QMenu(owner);
    m_pageSettingMenu->addActions({form.actionSetDPS, form.actionSetFacingPages, form.actionClearPageSettings});
    m_pageSettingMenu->addSeparator();
    m_pageSettingMenu->addActions({form.actionSetAllDPS, form.actionSetAllFacingPages, form.actionClearAll});
    form.tbPageSettingButton->setMenu(m_pageSettingMenu);
}

void PageManagerActions::retranslate()
{
    // The title is the text of the submenu entry in the context menu.
    m_pageSettingMenu->setTitle(QCoreApplication::translate("BookManagerDock", "Page Settings"));
}

void PageManagerActions::update(Pellix::FixedLayoutBook* book, const std::function<bool(bool dps)>& isPair)
{
    Facts facts;
    facts.supported = Pellix::isSupportedBookType(book);
    // The book is read only once it is known to be supported; otherwise the facts keep their
    // defaults.
    if (facts.supported) {
        facts.bookType = book->bookType();
        facts.unlocked = unlocked(book);
        // Selection and current page are separate facts: deleting and page settings depend on the
        // first, blank pages in an unlocked book on the second.
        facts.selected = !m_form.twComicTree->selectedPages(false).isEmpty();
        facts.hasCurrent = m_form.twComicTree->currentPage();
        facts.pageCount = book->pageCount();
    }
    apply(stateFor(facts), isPair);
}

void PageManagerActions::execContextMenu(Pellix::FixedLayoutBook* book, const QPoint& point)
{
    FileBrowserTree* tree = m_form.twComicTree;
    const int kind = tree->itemKindAt(point);
    if (kind == FileBrowserTree::NoRow)
        return;
    if (kind == FileBrowserTree::BookRow)
        log().debug(QStringLiteral("Page is NULL"));
    // The menu can live on the stack: addAction() and addMenu() leave ownership of existing
    // actions and menus where it was, so nothing of the form goes with it.
    QMenu menu(tree);
    menu.setLayoutDirection(QApplication::layoutDirection());
    const bool kids = book && book->bookType() == int(BookType::Kids);
    fill(menu, contextEntries(kind == FileBrowserTree::BookRow, kids, unlocked(book), tree->currentPage()));
    UserDialogs::instance()->execMenu(&menu, QCursor::pos());
}

void PageManagerActions::execSettingMenu()
{
    QMenu menu(m_form.twComicTree);
    fill(menu, {Metadata, PanelDetection});
    // The menu opens at the button's lower right corner, not at the cursor as the context menu
    // does.
    QToolButton* button = m_form.tbBookSettingButton;
    UserDialogs::instance()->execMenu(&menu, button->mapToGlobal(button->rect().bottomRight()));
}

void PageManagerActions::apply(const State& state, const std::function<bool(bool dps)>& isPair)
{
    Ui_BookManagerDock& f = m_form;
    f.tbAddPageButton->setEnabled(state.addEnabled);
    f.actionNewPage->setEnabled(state.addEnabled);
    f.actionAddCustomPage->setEnabled(state.customEnabled);
    f.actionPaneDetectionSetting->setEnabled(state.panelEnabled);
    f.tbDeletePageButton->setEnabled(state.deleteEnabled);
    // This button is hidden where it does not apply, while the others around it are merely
    // disabled.
    f.tbPageSettingButton->setVisible(state.pageSettingsShown);
    f.actionInsertBlank->setEnabled(state.blankEnabled);
    // Without a supported book everything is disabled as far as the state says, but visibility and
    // check marks stay as they were.
    if (!state.supported)
        return;
    f.actionAddCustomPage->setVisible(state.customVisible);
    f.actionPaneDetectionSetting->setVisible(state.panelVisible);
    // isPair is called only here, so a locked or unsupported book never asks it, and the check
    // marks keep their last values. True asks about the DPS action, false about facing pages.
    if (state.pairsFollowSelection) {
        f.actionSetDPS->setChecked(isPair(true));
        f.actionSetFacingPages->setChecked(isPair(false));
    }
}

void PageManagerActions::fill(QMenu& menu, const QList<Entry>& entries) const
{
    // The order of the list is the order in the menu.
    for (Entry entry : entries) {
        switch (entry) {
        case Metadata:
            menu.addAction(m_form.actionMetaDataSetting);
            break;
        case PanelDetection:
            menu.addAction(m_form.actionPaneDetectionSetting);
            break;
        case AddPages:
            menu.addAction(m_form.actionNewPage);
            break;
        case AddCustomPages:
            menu.addAction(m_form.actionAddCustomPage);
            break;
        case AddBlankPage:
            menu.addAction(m_form.actionInsertBlank);
            break;
        case DeletePage:
            menu.addAction(m_form.actionDeletePage);
            break;
        case PageSettings:
            menu.addMenu(m_pageSettingMenu);
            break;
        }
    }
}
