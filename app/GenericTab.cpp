/*
 * Adds content widgets to a borrowed tab page through a guarded pointer; a deleted page is
 * skipped.
 */
#include "GenericTab.h"

#include <QLayout>
#include <QWidget>

GenericTab::GenericTab(QWidget* tabPage)
    : QObject(nullptr)
    , m_tabPage(tabPage)
{}

GenericTab::~GenericTab() = default;

void GenericTab::addToTabPage(QWidget* widget)
{
    if (m_tabPage && m_tabPage->layout())
        m_tabPage->layout()->addWidget(widget);
}
