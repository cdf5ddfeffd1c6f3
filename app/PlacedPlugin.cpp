/*
 * Checks a plug-in's declared placement against its real Qt class once, in of, and keeps a guarded
 * QObject pointer beside the plug-in pointer. The typed getters cast that object again and give
 * null for another placement or after deletion.
 */
#include "PlacedPlugin.h"

#include "PluginWidget.h"

#include <QAction>
#include <QDockWidget>
#include <QToolBar>

PlacedPlugin PlacedPlugin::of(PluginWidget* plugin)
{
    PlacedPlugin placed;
    // A null plug-in also casts to null and comes back as a null result.
    auto* object = dynamic_cast<QObject*>(plugin);
    if (!object)
        return placed;
    bool fits = false;
    // A placement value outside the three cases leaves fits false, so the plug-in is refused.
    switch (PluginPlacement(plugin->placement)) {
    case PluginPlacement::ToolBar:
        fits = qobject_cast<QToolBar*>(object);
        break;
    case PluginPlacement::DockWidget:
        fits = qobject_cast<QDockWidget*>(object);
        break;
    case PluginPlacement::Action:
        fits = qobject_cast<QAction*>(object);
        break;
    }
    if (!fits)
        return placed;
    placed.m_object = object;
    placed.m_plugin = plugin;
    placed.m_placement = plugin->placement;
    return placed;
}

QList<PlacedPlugin> PlacedPlugin::ofAll(const QList<PluginWidget*>& plugins)
{
    QList<PlacedPlugin> placed;
    for (PluginWidget* plugin : plugins) {
        const PlacedPlugin one = of(plugin);
        if (!one.isNull())
            placed << one;
    }
    return placed;
}

QToolBar* PlacedPlugin::toolBar() const
{
    return m_placement == int(PluginPlacement::ToolBar) ? qobject_cast<QToolBar*>(m_object.data()) : nullptr;
}

QDockWidget* PlacedPlugin::dock() const
{
    return m_placement == int(PluginPlacement::DockWidget) ? qobject_cast<QDockWidget*>(m_object.data()) : nullptr;
}

QAction* PlacedPlugin::action() const
{
    return m_placement == int(PluginPlacement::Action) ? qobject_cast<QAction*>(m_object.data()) : nullptr;
}
