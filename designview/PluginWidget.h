#pragma once

// Where the main window puts a plug-in.
enum class PluginPlacement : int
{
    ToolBar = 0,
    DockWidget = 1,
    Action = 2
};

// One bit per kind of plug-in; the main window compares these to tell which
// of its toolbars and docks belong to the tab shown now.
enum class PluginWidgetType : int
{
    Properties = 1,
    RichText = 2,
    ImageManager = 4,
    PanelManager = 8,
    PanelToolBar = 16,
    GenericToolBar = 32,
    Zoom = 64,
    Action = 128
};

// What the main window knows of a design view's toolbar, dock or action.
// Mixed into a QToolBar, QDockWidget or QAction as a second base; a plug-in
// is deleted as the widget or action it is, never through this interface.
class PluginWidget
{
public:
    virtual bool isVisible() const = 0;
    virtual void setVisible(bool visible) = 0;
    virtual int type() const = 0;
    // Empties the plug-in's contents; toolbars and actions have none.
    virtual void clear() = 0;

    // The visibility the main window keeps for the plug-in while its tab is
    // not shown; the main window writes it before reading it.
    bool visible = false;
    // A PluginPlacement, set by the plug-in's constructor.
    int placement = int(PluginPlacement::ToolBar);

protected:
    PluginWidget() = default;
    PluginWidget(const PluginWidget&) = default;
    PluginWidget& operator=(const PluginWidget&) = default;
    ~PluginWidget() = default;
};
