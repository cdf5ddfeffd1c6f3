/*
 * Holds at most one design view and passes the tab's page calls on to it; without a view they do
 * nothing or give an empty answer. setBook comes before loadPage, which drops the page when there
 * is no view yet.
 */
#include "DesignViewTab.h"

#include "ClassLogger.h"
#include "DesignView.h"
#include "DesignViewFactory.h"

#include <QLayout>
#include <QWidget>

namespace {

VL_CLASS_LOGGER(logger, "DesignViewTab")

} // namespace

DesignViewTab::DesignViewTab(QWidget* tabPage)
    : GenericTab(tabPage)
{}

DesignViewTab::~DesignViewTab()
{
    deleteView();
}

void DesignViewTab::deleteView()
{
    if (!m_view)
        return;
    // The widget leaves the layout while the view still exists to be asked for it.
    QWidget* widget = m_view->getWidget();
    if (widget && tabPage() && tabPage()->layout())
        tabPage()->layout()->removeWidget(widget);
    delete m_view;
    m_view = nullptr;
}

void DesignViewTab::setBook(int bookType)
{
    // The old view goes first, so a type without a view leaves the tab empty.
    deleteView();
    m_view = createDesignView(bookType);
    if (m_view)
        addToTabPage(m_view->getWidget());
}

void DesignViewTab::loadPage(Pellix::Page* page)
{
    if (!m_view)
        return;
    m_view->clearView();
    m_view->setPageAndReload(page);
}

// Only edits are saved: a page saved as it was shown would come back
// spelt otherwise, its places rounded again.
void DesignViewTab::savePage(Pellix::Page* page)
{
    if (page && m_view && m_view->hasUnsavedEdits())
        m_view->save();
}

void DesignViewTab::saveAndReloadPage(Pellix::Page* page)
{
    if (!page || !m_view)
        return;
    // Saved first, so that the reload can show the edits.
    if (m_view->hasUnsavedEdits())
        m_view->save();
    m_view->reload();
}

void DesignViewTab::clear()
{
    if (m_view)
        m_view->setPageAndReload(nullptr);
}

QList<PluginWidget*> DesignViewTab::plugInWidgets()
{
    return m_view ? m_view->getPluginWidgets() : QList<PluginWidget*>();
}

bool DesignViewTab::isDirty()
{
    if (m_view && m_view->getPage()) {
        logger().info(QStringLiteral("Going to current view"));
        // A page on show is not enough: the view must report unsaved edits.
        return m_view->hasUnsavedEdits();
    }
    logger().info(QStringLiteral("No page open."));
    return false;
}
