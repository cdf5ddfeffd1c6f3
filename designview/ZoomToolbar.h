#pragma once

#include "PluginWidget.h"

#include <QToolBar>

class QLabel;
class ZoomLevelComboBox;

// The kids' view's zoom toolbar: a magnifier icon and the zoom level box.
class ZoomToolbar : public QToolBar, public PluginWidget
{
    Q_OBJECT

public:
    explicit ZoomToolbar(QWidget* parent = nullptr);

    ZoomLevelComboBox* zoomComboBox() const { return m_zoomBox; }

    bool isVisible() const override;
    void setVisible(bool visible) override;
    int type() const override;
    void clear() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();

    QLabel* m_icon;
    ZoomLevelComboBox* m_zoomBox;
};
