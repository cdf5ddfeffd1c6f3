#pragma once

#include "PluginWidget.h"
#include "PropertiesBridge.h"

#include <QDockWidget>
#include <QPointer>

#include <memory>

namespace Ui {
class PropertiesDock;
}

class PropertiesTree;
class QToolBar;

// The Properties dock of the kids' and comic editors: the classes and
// inline styles of the element under the caret, editable, with New Class,
// New Style and Delete. It meets the page script through the attached
// PropertiesBridge; while none is attached, edits go nowhere.
class PropertiesDock : public QDockWidget, public PluginWidget
{
    Q_OBJECT

public:
    explicit PropertiesDock(QWidget* parent = nullptr);
    ~PropertiesDock() override;

    // Detaches the current bridge, if any, and attaches this one (null only
    // detaches). Not owned: a bridge deleted meanwhile is simply gone.
    void setBridge(PropertiesBridge* bridge);
    PropertiesBridge* bridge() const { return m_bridge; }

    PropertiesTree* tree() const;
    QToolBar* propertiesToolBar() const { return m_toolBar; }
    QAction* newClassAction() const;
    QAction* newStyleAction() const;
    QAction* deleteAction() const;

    bool isVisible() const override;
    void setVisible(bool visible) override;
    int type() const override;

public slots:
    // Back to the two empty headings.
    void clear() override;
    // false also empties the tree.
    void setEnabled(bool state);

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    std::unique_ptr<Ui::PropertiesDock> m_ui;
    // The bridge is the view's child and may go first.
    QPointer<PropertiesBridge> m_bridge;
    QToolBar* m_toolBar;
};
