#pragma once

#include "GenericTab.h"
#include "Page.h"
#include "SearchToolBar.h"

#include <QPointer>

class HTMLHighlighter;
class SearchableTextEdit;

// The "HTML" tab: the page's markup as coloured, editable text with a
// search bar (Ctrl+F). Edited text goes back into the page when the user
// leaves the tab, changes the page or saves the book; markup that only
// differs in white space or quoting counts as unchanged.
class HTMLViewTab : public GenericTab
{
    Q_OBJECT

public:
    HTMLViewTab(QWidget* tabPage, Pellix::Page* page);
    ~HTMLViewTab() override;

    void setBook(int bookType) override;
    void loadPage(Pellix::Page* page) override;
    void savePage(Pellix::Page* page) override;
    void saveAndReloadPage(Pellix::Page* page) override;
    void clear() override;
    QList<PluginWidget*> plugInWidgets() override;
    bool isDirty() override;

    SearchableTextEdit* textEdit() const { return m_textEdit; }
    SearchToolBar* searchBar() const { return m_searchBar; }
    HTMLHighlighter* highlighter() const { return m_highlighter; }

private:
    void setUpSearch();

    SearchableTextEdit* m_textEdit;
    HTMLHighlighter* m_highlighter;
    QPointer<SearchToolBar> m_searchBar;
    QPointer<Pellix::Page> m_page;
};
