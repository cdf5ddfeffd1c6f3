#pragma once

#include "PluginWidget.h"

#include <QAction>

// A plain action as a plug-in (the "Edit CSS" action); its creator sets text,
// icon and connections.
class ActionPluginWidget : public QAction, public PluginWidget
{
    Q_OBJECT

public:
    explicit ActionPluginWidget(QObject* parent = nullptr);

    bool isVisible() const override;
    void setVisible(bool visible) override;
    int type() const override;
    void clear() override;
};
