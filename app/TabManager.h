#pragma once

#include "EditorTabs.h"
#include "Page.h"
#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class GenericTab;
class PluginWidget;
class QTabWidget;
class QWidget;

// The three editor tabs of the open book: design (list index 0), HTML (1)
// and preview (2) over the pages of the main window's tab widget. It knows
// the page shown, tells the tab in front about page changes and saves, and
// moves the page from tab to tab when the user switches tabs. The HTML and
// preview tabs can be taken out of the tab widget; a tab's list index stays
// fixed while its tab widget index changes. Lives while a book is loaded;
// the book controller has it save the view's edits before every save.
class TabManager : public QObject, public EditorTabs
{
    Q_OBJECT

public:
    // Makes the tab of a list index over its tab page; the tab manager owns it.
    using TabMaker = std::function<GenericTab*(int listIndex, QWidget* tabPage, Pellix::Page* currentPage)>;

    // The tab widget holds the design, HTML and preview pages at 0, 1 and 2.
    explicit TabManager(QTabWidget* tabWidget, const TabMaker& makeTab = TabMaker());
    ~TabManager() override;

    void setBook(int bookType);
    void clearTabs();
    bool isDirty() const override;
    GenericTab* currentTab() const;
    int currentIndex() const { return m_currentIndex; }
    Pellix::Page* currentPage() const { return m_currentPage; }
    QList<GenericTab*> tabs() const { return m_tabs; }
    // Of every tab, in list order.
    QList<PluginWidget*> plugInWidgets() const;
    QList<PluginWidget*> currentPlugInWidgets() const;

    static GenericTab* makeEditorTab(int listIndex, QWidget* tabPage, Pellix::Page* currentPage);

signals:
    // A tab switch ended; the main window shows the new tab's plug-ins.
    void tabsChanged();
    void nextPaneRequested();
    void previousPaneRequested();

public slots:
    void saveAndReloadPage() override;
    // False when the page is shown already and no reload was asked for.
    bool changePage(Pellix::Page* page, bool reloadCurrentPage);
    bool changePage(Pellix::Page* page);
    void toggleHtmlView(bool on);
    void togglePreview(bool on);

protected slots:
    void tabSwitched(int newTabIndex);

private:
    void setUpTabs(const TabMaker& makeTab);
    void toggleTab(int listIndex, bool on);

    int m_currentIndex = 0;
    // Borrowed from the book; a page deleted meanwhile reads as none.
    QPointer<Pellix::Page> m_currentPage;
    QList<GenericTab*> m_tabs;
    QTabWidget* m_tabWidget;
};
