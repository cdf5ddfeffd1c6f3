/*
 * Keeps three tabs in a fixed list and moves one current page among them as the tab widget's index
 * changes. On a switch the old tab saves the page and is cleared, the widget index is mapped to a
 * list index, and the new tab loads the page. changePage keeps the same order of save, then load,
 * within the tab in front. Taking out the tab in front goes through such a switch first, so its
 * page is saved before the tab leaves the widget.
 */
#include "TabManager.h"

#include "ClassLogger.h"
#include "DesignViewTab.h"
#include "GenericTab.h"
#include "HTMLViewTab.h"
#include "Page.h"
#include "PreviewTab.h"

#include <QCoreApplication>
#include <QIcon>
#include <QTabWidget>

namespace {

VL_CLASS_LOGGER(logger, "TabManager")

const int designTab = 0;
const int htmlTab = 1;
const int previewTab = 2;
const int tabCount = 3;

} // namespace

TabManager::TabManager(QTabWidget* tabWidget, const TabMaker& makeTab)
    : QObject(nullptr)
    , m_tabWidget(tabWidget)
{
    // An empty tab widget reports -1, which is bounded to 0 here.
    m_currentIndex = qBound(0, m_tabWidget->currentIndex(), tabCount - 1);
    m_tabWidget->show();
    setUpTabs(makeTab ? makeTab : TabMaker(&TabManager::makeEditorTab));
}

TabManager::~TabManager()
{
    // The tab widget goes on to the next book's tab manager with all three
    // pages; nothing here follows its switches any more.
    disconnect(m_tabWidget, nullptr, this, nullptr);
    // HTML goes back before the preview, so that the pages stand at 1 and 2 again.
    toggleHtmlView(true);
    togglePreview(true);
    qDeleteAll(m_tabs);
}

GenericTab* TabManager::makeEditorTab(int listIndex, QWidget* tabPage, Pellix::Page* currentPage)
{
    switch (listIndex) {
    case designTab:
        return new DesignViewTab(tabPage);
    case htmlTab:
        return new HTMLViewTab(tabPage, currentPage);
    default:
        return new PreviewTab(tabPage);
    }
}

void TabManager::setUpTabs(const TabMaker& makeTab)
{
    GenericTab* design = makeTab(designTab, m_tabWidget->widget(0), m_currentPage);
    if (!m_currentPage)
        logger().info(QStringLiteral("Page is null"));
    if (!m_tabWidget->widget(1))
        logger().debug(QStringLiteral("Tab is not present"));
    GenericTab* html = makeTab(htmlTab, m_tabWidget->widget(1), m_currentPage);
    GenericTab* preview = makeTab(previewTab, m_tabWidget->widget(2), m_currentPage);
    m_tabs << design << html << preview;

    // The preview's own slots; a tab without them is told nothing.
    if (preview->metaObject()->indexOfSlot("nextPaneView()") >= 0)
        connect(this, SIGNAL(nextPaneRequested()), preview, SLOT(nextPaneView()));
    if (preview->metaObject()->indexOfSlot("previousPaneView()") >= 0)
        connect(this, SIGNAL(previousPaneRequested()), preview, SLOT(previousPaneView()));
    // Connected last, so that a switch finds the list filled.
    connect(m_tabWidget, &QTabWidget::currentChanged, this, &TabManager::tabSwitched);
}

void TabManager::setBook(int bookType)
{
    for (GenericTab* tab : qAsConst(m_tabs))
        tab->setBook(bookType);
}

void TabManager::clearTabs()
{
    for (GenericTab* tab : qAsConst(m_tabs))
        tab->clear();
    m_currentPage = nullptr;
}

bool TabManager::isDirty() const
{
    logger().info(QStringLiteral("Checking if view is dirty"));
    GenericTab* tab = currentTab();
    return tab ? tab->isDirty() : true;
}

GenericTab* TabManager::currentTab() const
{
    return m_tabs.value(m_currentIndex, nullptr);
}

QList<PluginWidget*> TabManager::plugInWidgets() const
{
    QList<PluginWidget*> widgets;
    for (GenericTab* tab : m_tabs)
        widgets << tab->plugInWidgets();
    return widgets;
}

QList<PluginWidget*> TabManager::currentPlugInWidgets() const
{
    GenericTab* tab = currentTab();
    return tab ? tab->plugInWidgets() : QList<PluginWidget*>();
}

void TabManager::saveAndReloadPage()
{
    if (GenericTab* tab = currentTab())
        tab->saveAndReloadPage(m_currentPage);
}

bool TabManager::changePage(Pellix::Page* page, bool reloadCurrentPage)
{
    GenericTab* tab = currentTab();
    if (!tab)
        return false;
    // A null page is not taken as already shown; it goes on to loadPage, which in the preview tab
    // clears the view.
    if (!reloadCurrentPage && m_currentPage && m_currentPage == page)
        return false;
    // Saved while m_currentPage is still the old page.
    tab->savePage(m_currentPage);
    m_currentPage = page;
    tab->loadPage(page);
    return true;
}

bool TabManager::changePage(Pellix::Page* page)
{
    return changePage(page, false);
}

void TabManager::tabSwitched(int newTabIndex)
{
    // m_currentIndex still names the tab being left.
    if (GenericTab* old = currentTab()) {
        old->savePage(m_currentPage);
        old->clear();
    }
    logger().info(QStringLiteral("Tab changed from %1 to %2").arg(m_currentIndex).arg(newTabIndex));
    int index = newTabIndex;
    // Widget and list indexes differ once the HTML tab is out: the preview then sits at widget
    // index 1, where the list holds the disabled HTML tab, so 1 + 1 = 2 picks the preview.
    if (index < 0 || index >= m_tabs.size() || !m_tabs.at(index)->isEnabled())
        index = newTabIndex + 1 < m_tabs.size() ? newTabIndex + 1 : newTabIndex - 1;
    m_currentIndex = qBound(0, index, m_tabs.size() - 1);
    currentTab()->loadPage(m_currentPage);
    emit tabsChanged();
}

void TabManager::toggleHtmlView(bool on)
{
    toggleTab(htmlTab, on);
}

void TabManager::togglePreview(bool on)
{
    toggleTab(previewTab, on);
}

void TabManager::toggleTab(int listIndex, bool on)
{
    GenericTab* tab = m_tabs.value(listIndex, nullptr);
    if (!tab)
        return;
    QWidget* page = tab->tabPage();
    if (on) {
        // Shown already: a second insertion would list it twice.
        if (page && m_tabWidget->indexOf(page) < 0) {
            // With the HTML tab out, the preview's index 2 is past the end, and insertTab appends
            // it at 1.
            if (listIndex == htmlTab)
                m_tabWidget->insertTab(htmlTab, page, QIcon(QStringLiteral(":/icon/icons/text-html.svg")),
                                       QCoreApplication::translate("MainWindow", "HTML"));
            else
                m_tabWidget->insertTab(previewTab, page, QIcon(QStringLiteral(":/icon/icons/preview.svg")),
                                       QCoreApplication::translate("MainWindow", "HTML Preview"));
        }
        tab->setEnabled(true);
        return;
    }
    // Disabled before the removal, so that a switch signalled by it already maps past this tab.
    tab->setEnabled(false);
    // Moving to the design tab runs tabSwitched, which has this tab save the page first.
    if (m_currentIndex == listIndex)
        m_tabWidget->setCurrentIndex(0);
    const int index = page ? m_tabWidget->indexOf(page) : -1;
    // removeTab does not delete the page widget, so turning the tab on again can insert it.
    if (index >= 0)
        m_tabWidget->removeTab(index);
}
