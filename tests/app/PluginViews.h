/*
 * Supplies a stub design view and a stub dock for tests that place a view's plug-ins in a window.
 * PluginsDesignView makes a toolbar, a dock and an action in its constructor and hands them out
 * through getPluginWidgets(). FakeDockPlugin writes to a string list owned by the test, which must
 * therefore outlive the dock. The view holds its plug-ins by QPointer, so they read as null once
 * something else has deleted them.
 */
#pragma once

#include "ActionPluginWidget.h"
#include "DesignView.h"
#include "Page.h"
#include "PluginWidget.h"
#include "ToolBarPlugin.h"

#include <QDockWidget>
#include <QLabel>
#include <QPointer>
#include <QStringList>

// A dock plug-in that notes when it is cleared.
class FakeDockPlugin : public QDockWidget, public PluginWidget
{
public:
    explicit FakeDockPlugin(QStringList* log)
        : QDockWidget(QStringLiteral("Fake Dock"))
        , m_log(log)
    {
        setObjectName(QStringLiteral("FakeDock"));
        setWidget(new QLabel(QStringLiteral("fake")));
        placement = int(PluginPlacement::DockWidget);
    }
    // The qualified call reaches the widget's own state; a plain isVisible() would call this
    // override again without end.
    bool isVisible() const override { return QDockWidget::isVisible(); }
    void setVisible(bool visible) override { QDockWidget::setVisible(visible); }
    int type() const override { return int(PluginWidgetType::Properties); }
    void clear() override { *m_log << QStringLiteral("clear(FakeDock)"); }

private:
    QStringList* m_log;
};

// The least view with one plug-in of each placement: a toolbar, a dock and
// an action, made without a parent as the real views make theirs.
class PluginsDesignView : public DesignView
{
public:
    explicit PluginsDesignView(QStringList* log)
        : toolBar(new ToolBarPlugin(QStringLiteral("FakeToolbar"), QStringLiteral("Fake Toolbar")))
        , dock(new FakeDockPlugin(log))
        , action(new ActionPluginWidget(this))
    {
        toolBar->addAction(QStringLiteral("Fake Tool"));
        action->setText(QStringLiteral("Fake Action"));
    }
    ~PluginsDesignView() override
    {
        // The pointer may have turned null if the window deleted the plug-in first. deleteLater()
        // leaves the deletion to the event loop, so the dock can live on for a while after the
        // view.
        for (QObject* plugin : {static_cast<QObject*>(toolBar.data()), static_cast<QObject*>(dock.data())})
            if (plugin)
                plugin->deleteLater();
    }

    QWidget* getWidget() override { return this; }
    void clearView() override {}
    QList<PluginWidget*> getPluginWidgets() override { return {toolBar.data(), dock.data(), action.data()}; }
    bool isDirty() override { return false; }
    void savePage() override {}
    void loadPage() override {}
    void setPage(Pellix::Page* page) override { m_page = page; }
    void setScriptLocale() override {}
    QString getCSSFromView() override { return QString(); }
    QString getHTMLFromView() override { return QString(); }
    QStringList getStyleSheetPaths() override { return QStringList(); }

    QPointer<ToolBarPlugin> toolBar;
    QPointer<FakeDockPlugin> dock;
    QPointer<ActionPluginWidget> action;
};
