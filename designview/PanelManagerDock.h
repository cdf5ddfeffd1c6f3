#pragma once

#include "PluginWidget.h"

#include <QDockWidget>
#include <QPointer>
#include <QString>

class PanelManagerBridge;
class PanelManagerTree;
class PanelToolBar;
class QAction;
class QSignalMapper;
class QToolBar;
class QVBoxLayout;
class QWebView;

// Where a registered panel action is shown; combinable.
enum PanelActionPlacement : int
{
    ContextMenu = 1,
    DockToolbar = 2,
    PanelToolbar = 4
};

// The comic editor's dock of panels: the panel list under a small tool bar
// of panel actions, and the wiring between the list, the panel toolbar and
// the page script's bridge (which the comic view replaces on every page
// load). Actions registered here reach the script by name.
class PanelManagerDock : public QDockWidget, public PluginWidget
{
    Q_OBJECT

public:
    explicit PanelManagerDock(QWidget* parent = nullptr, PanelManagerBridge* bridge = nullptr);
    ~PanelManagerDock() override;

    bool isVisible() const override;
    void setVisible(bool visible) override;
    int type() const override;

    // The design web view whose page gives the thumbnails.
    void setView(QWebView* view);
    // Null is ignored.
    void setPanelToolBar(PanelToolBar* toolBar);
    // placements: PanelActionPlacement flags.
    void registerAction(const QString& name, QAction* action, int placements);
    // Null leaves the dock without a bridge.
    void setBridge(PanelManagerBridge* bridge);
    PanelManagerBridge* bridge() const { return m_bridge; }

    PanelManagerTree* panelTree() const { return m_tree; }
    QToolBar* toolBar() const { return m_toolBar; }
    QAction* deleteAction() const { return m_deleteAction; }
    QAction* deleteAllAction() const { return m_deleteAllAction; }

public slots:
    // Follows the design web view's loadFinished.
    void initDock(bool viewState);
    void updatePanels();
    // False empties the list first.
    void setEnabled(bool state);
    // Empties the list and disables the tool bar's actions.
    void clear() override;
    void removeAllPanelsHandler();
    void updateActions();
    void actionTriggeredHelper(QString act);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void disconnectBridge();
    void connectPanelToolBar();

    QAction* m_deleteAction;
    QAction* m_deleteAllAction;
    QAction* m_contextDeleteAction;
    QWidget* m_contents;
    QVBoxLayout* m_layout;
    PanelManagerTree* m_tree;
    QToolBar* m_toolBar;
    QSignalMapper* m_mapper;
    QPointer<PanelManagerBridge> m_bridge;
    QPointer<PanelToolBar> m_panelToolBar;
};
