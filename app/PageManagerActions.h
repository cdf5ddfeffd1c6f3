#pragma once

#include <QList>

#include <functional>

class QMenu;
class QPoint;
class QWidget;
class Ui_BookManagerDock;

namespace Pellix {
class FixedLayoutBook;
}

// The page manager's tool buttons and menus, and which of its actions each kind of book and
// selection offers. The decisions are plain functions of the facts, so that
// they can be checked without a dock; the instance applies them to the form.
class PageManagerActions
{
public:
    // What the state of the actions depends on.
    struct Facts
    {
        bool supported = false; // a comic, kids' or manga book is open
        int bookType = 0;
        bool unlocked = false;   // the book's orientation is not locked
        bool selected = false;   // the tree has selected pages
        bool hasCurrent = false; // the tree has a current page
        int pageCount = 0;
    };
    struct State
    {
        bool supported = false; // without a book the visibilities stay as they are
        bool addEnabled = false;
        bool customEnabled = false;
        bool customVisible = false;
        bool panelEnabled = false;
        bool panelVisible = false;
        bool deleteEnabled = false;
        bool pageSettingsShown = false;
        bool blankEnabled = false;
        // The pair actions are checked as the selected row's pair is.
        bool pairsFollowSelection = false;
    };
    enum Entry
    {
        Metadata,
        PanelDetection,
        AddPages,
        AddCustomPages,
        AddBlankPage,
        DeletePage,
        PageSettings
    };

    static State stateFor(const Facts& facts);
    // The tree's context menu over the book row or a page row, in menu order.
    static QList<Entry> contextEntries(bool bookRow, bool kids, bool unlocked, bool hasCurrent);

    // Lays out the tool buttons and builds their menus.
    PageManagerActions(Ui_BookManagerDock& form, QWidget* owner);

    void retranslate();
    // Sets the actions for the book (null when none) and the tree's
    // selection; isPair(dps) tells whether the selected row is such a pair.
    void update(Pellix::FixedLayoutBook* book, const std::function<bool(bool dps)>& isPair);
    // The tree's context menu for the row at point, run at the cursor.
    void execContextMenu(Pellix::FixedLayoutBook* book, const QPoint& point);
    // The book settings, run below the book settings button.
    void execSettingMenu();

private:
    void apply(const State& state, const std::function<bool(bool dps)>& isPair);
    void fill(QMenu& menu, const QList<Entry>& entries) const;

    Ui_BookManagerDock& m_form;
    QMenu* m_pageSettingMenu = nullptr;
};
