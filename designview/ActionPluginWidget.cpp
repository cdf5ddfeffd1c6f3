/*
 * Joins QAction to the PluginWidget interface, with visibility kept by the action itself.
 */
#include "ActionPluginWidget.h"

ActionPluginWidget::ActionPluginWidget(QObject* parent)
    : QAction(parent)
{
    placement = int(PluginPlacement::Action);
}

bool ActionPluginWidget::isVisible() const
{
    // Qualified, because the plain name would call this override again without end.
    return QAction::isVisible();
}

void ActionPluginWidget::setVisible(bool visible)
{
    QAction::setVisible(visible);
}

int ActionPluginWidget::type() const
{
    return int(PluginWidgetType::Action);
}

void ActionPluginWidget::clear() {}
