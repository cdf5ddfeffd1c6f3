#pragma once

#include "PanelData.h"

#include <QTreeWidgetItem>

class QTreeWidget;

// One panel of the panel list: its ordinal as text, its thumbnail as icon,
// its PanelData under the user role and its source id as tool tip.
class PanelManagerTreeItem : public QTreeWidgetItem
{
public:
    explicit PanelManagerTreeItem(QTreeWidget* parent);

    PanelData panelData() const;
    void setPanelData(const PanelData& data);

    // The thumbnail asked for is cut from the page as it is now: a render
    // of the page that is due is done first.
    QVariant data(int column, int role) const override;

    // Ordinals compare as numbers, so that "9" comes before "10"; a text
    // that is no number counts as 0.
    bool operator<(const QTreeWidgetItem& other) const override;
};
