#pragma once

#include "PluginWidget.h"

#include <QToolBar>

// A plain toolbar that a design view fills with its own actions and widgets
// and hands to the main window as one of its plug-ins.
class ToolBarPlugin : public QToolBar, public PluginWidget
{
    Q_OBJECT

public:
    ToolBarPlugin(const QString& name, const QString& title, QWidget* parent = nullptr);

    bool isVisible() const override;
    void setVisible(bool visible) override;
    int type() const override;
    void clear() override;
};
