/*
 * Adapts a plain toolbar to the plug-in interface by forwarding visibility to QToolBar and
 * recording a fixed placement and type.
 */
#include "ToolBarPlugin.h"

ToolBarPlugin::ToolBarPlugin(const QString& name, const QString& title, QWidget* parent)
    : QToolBar(name, parent)
{
    setWindowTitle(title);
    setObjectName(name);
    visible = true;
    placement = int(PluginPlacement::ToolBar);
}

bool ToolBarPlugin::isVisible() const
{
    return QToolBar::isVisible();
}

void ToolBarPlugin::setVisible(bool visible)
{
    QToolBar::setVisible(visible);
}

int ToolBarPlugin::type() const
{
    return int(PluginWidgetType::GenericToolBar);
}

// Actions and widgets added to the toolbar stay on it.
void ToolBarPlugin::clear() {}
