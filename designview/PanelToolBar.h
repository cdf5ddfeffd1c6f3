#pragma once

#include "PluginWidget.h"

#include <QRect>
#include <QToolBar>
#include <QVariant>
#include <QVariantMap>

class QIntValidator;
class QLabel;
class QLineEdit;

// The rectangle of the selected comic panel's active area, or of its panel
// view while that is shown, as four whole-pixel fields the user can type
// into. An edit that would reach beyond the page is taken back; a changed
// rectangle goes to the page script through the panel manager dock.
class PanelToolBar : public QToolBar, public PluginWidget
{
    Q_OBJECT

public:
    explicit PanelToolBar(QWidget* parent = nullptr);

    bool isVisible() const override;
    void setVisible(bool visible) override;
    int type() const override;
    void clear() override;

    // The page container's position and size in the design frame document.
    void setBoundaries(const QRect& pageRect);
    QRect boundaries() const { return m_pageRect; }
    // The rectangle shown; -1 each while none is.
    QRect currentRect() const { return QRect(m_x, m_y, m_width, m_height); }

signals:
    void panelRectChanged(int x, int y, int w, int h);

public slots:
    // An empty source id resets the tool bar.
    void activateToolBar(QVariant sourceId, QVariant isTarget, QVariantMap positionMap);
    void updateBoundaries();
    void reset();
    void panelRectEdited();

protected:
    void changeEvent(QEvent* event) override;

private:
    QLineEdit* addField(QLabel** label);
    void retranslateUi();
    void applyEdits();
    void showCurrentRect();
    // The show-panel-view action the dock placed last, if any.
    QAction* lastAction() const;

    QLabel* m_title;
    QLabel* m_xLabel;
    QLabel* m_yLabel;
    QLabel* m_widthLabel;
    QLabel* m_heightLabel;
    QLineEdit* m_xField;
    QLineEdit* m_yField;
    QLineEdit* m_widthField;
    QLineEdit* m_heightField;
    QRect m_pageRect{0, 0, 0, 0};
    int m_x = -1;
    int m_y = -1;
    int m_width = -1;
    int m_height = -1;
};
