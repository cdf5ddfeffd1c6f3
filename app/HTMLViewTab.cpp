/*
 * Shows the markup of one page as editable text and hands edits back to that page. loadPage()
 * remembers the page and fills the editor; savePage() and isDirty() compare the editor's text with
 * the page's markup, so a change that isSameHtml() does not count leaves the book unmodified.
 */
#include "HTMLViewTab.h"

#include "ClassLogger.h"
#include "HTMLHighlighter.h"
#include "Page.h"
#include "PageHtmlUtils.h"
#include "QDomUtils.h"
#include "SearchToolBar.h"
#include "SearchableTextEdit.h"

#include <QLayout>
#include <QWidget>

namespace {

VL_CLASS_LOGGER(logger, "HTMLViewTab")

} // namespace

HTMLViewTab::HTMLViewTab(QWidget* tabPage, Pellix::Page* page)
    : GenericTab(tabPage)
    , m_textEdit(new SearchableTextEdit(nullptr))
    , m_page(page)
{
    // Markup is text: nothing pasted or typed may turn into rich text.
    m_textEdit->setAcceptRichText(false);
    addToTabPage(m_textEdit);
    // The document owns the highlighter, so it goes when the editor is deleted.
    m_highlighter = new HTMLHighlighter(m_textEdit->document());
    setUpSearch();
}

HTMLViewTab::~HTMLViewTab()
{
    // The tab page is not owned by this tab and would otherwise keep the editor in its layout.
    delete m_textEdit;
    // The next book's tab brings its own bar: two would share Ctrl+F, which
    // then opens neither.
    delete m_searchBar;
}

void HTMLViewTab::setUpSearch()
{
    // As the layout's menu bar, the search bar sits above the editor and is hidden until needed.
    m_searchBar = new SearchToolBar(tabPage());
    if (tabPage() && tabPage()->layout())
        tabPage()->layout()->setMenuBar(m_searchBar);
    m_searchBar->hide();
    connect(m_searchBar, &SearchToolBar::wordSearched, m_textEdit, &SearchableTextEdit::search);
}

void HTMLViewTab::setBook(int bookType)
{
    Q_UNUSED(bookType)
}

void HTMLViewTab::loadPage(Pellix::Page* page)
{
    if (!page) {
        clear();
        return;
    }
    m_page = page;
    m_textEdit->setPlainText(escapeMagnifyAttributeQuotes(page->editedHtml()));
}

void HTMLViewTab::savePage(Pellix::Page* page)
{
    // The text is the markup of the page shown; no other page takes it.
    if (!page || page != m_page)
        return;
    const QString text = m_textEdit->toPlainText();
    // The book has to be saved anyway, so the text is taken without a comparison.
    if (page->isBookModified()) {
        logger().info(QStringLiteral("Book is already marked dirty."));
        page->setEditedHtml(text);
        return;
    }
    const QString model = page->editedHtml();
    logger().debug(QStringLiteral("View: %1 and model %2").arg(text, model));
    if (QDomUtils::isSameHtml(text, model)) {
        logger().debug(QStringLiteral("HTML not dirty in HTML tab"));
        return;
    }
    logger().info(QStringLiteral("Either book is dirty or only this page dirty in HTML tab"));
    page->setEditedHtml(text);
    page->setBookModified();
}

void HTMLViewTab::saveAndReloadPage(Pellix::Page* page)
{
    // Saving comes first, because loading replaces the editor's text.
    savePage(page);
    loadPage(page);
}

void HTMLViewTab::clear()
{
    m_textEdit->clear();
    // With no page remembered, savePage() refuses each page, so the emptied text cannot overwrite
    // one.
    m_page = nullptr;
}

QList<PluginWidget*> HTMLViewTab::plugInWidgets()
{
    return QList<PluginWidget*>();
}

bool HTMLViewTab::isDirty()
{
    if (!m_page)
        return false;
    const QString model = m_page->editedHtml();
    const QString text = m_textEdit->toPlainText();
    logger().debug(QStringLiteral("Comparing %1 and %2").arg(model, text));
    if (QDomUtils::isSameHtml(text, model))
        return false;
    logger().info(QStringLiteral("Page is dirty"));
    logger().debug(m_page->filePath());
    return true;
}
