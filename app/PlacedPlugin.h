#pragma once

#include <QList>
#include <QPointer>

class PluginWidget;
class QAction;
class QDockWidget;
class QObject;
class QToolBar;

// A design view's plug-in as the main window holds it: the toolbar, dock or
// action it is, guarded, so a plug-in deleted meanwhile is never reached.
// A plug-in that is not the widget or action its placement says is skipped.
class PlacedPlugin
{
public:
    // Null when the plug-in is not a QToolBar, QDockWidget or QAction as its
    // placement says.
    static PlacedPlugin of(PluginWidget* plugin);
    // The usable ones of plugins, in order.
    static QList<PlacedPlugin> ofAll(const QList<PluginWidget*>& plugins);

    bool isNull() const { return !m_object; }
    // Null once the plug-in is gone.
    PluginWidget* plugin() const { return m_object ? m_plugin : nullptr; }
    QObject* object() const { return m_object.data(); }
    int placement() const { return m_placement; }
    QToolBar* toolBar() const;
    QDockWidget* dock() const;
    QAction* action() const;

private:
    QPointer<QObject> m_object;
    PluginWidget* m_plugin = nullptr;
    int m_placement = -1;
};
