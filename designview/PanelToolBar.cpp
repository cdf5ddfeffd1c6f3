/*
 * Shows one panel rectangle in four fields and reports the user's changes to it. activateToolBar
 * stores the rectangle and fills the fields; a finished edit runs through panelRectEdited to
 * applyEdits, which compares the fields with the stored values, takes back what overruns the page
 * and emits panelRectChanged for a real change. The stored values are thus the last accepted
 * rectangle. setBoundaries feeds both the field validators and the overrun check.
 */
#include "PanelToolBar.h"

#include "ClassLogger.h"

#include <QAction>
#include <QEvent>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>

namespace {

VL_CLASS_LOGGER(logger, "PanelToolBar")

void setRange(QLineEdit* field, int bottom, int top)
{
    // Found as a child of the field, which works because addField makes the field the validator's
    // parent.
    if (auto* validator = field->findChild<QIntValidator*>())
        validator->setRange(bottom, top);
}

} // namespace

PanelToolBar::PanelToolBar(QWidget* parent)
    : QToolBar(parent)
    , m_title(new QLabel(this))
{
    setObjectName(QStringLiteral("PanelToolbar"));
    placement = int(PluginPlacement::ToolBar);
    visible = false;

    addWidget(m_title);
    m_xField = addField(&m_xLabel);
    m_yField = addField(&m_yLabel);
    m_widthField = addField(&m_widthLabel);
    m_heightField = addField(&m_heightLabel);
    addSeparator();

    retranslateUi();
    // Stays disabled until activateToolBar gets a source id.
    setEnabled(false);
    hide();
}

QLineEdit* PanelToolBar::addField(QLabel** label)
{
    *label = new QLabel(this);
    auto* field = new QLineEdit(this);
    field->setMaxLength(5);
    field->setMaximumWidth(100);
    field->setValidator(new QIntValidator(0, 9999, field));
    (*label)->setBuddy(field);
    addWidget(*label);
    addWidget(field);
    // Emitted on Return or loss of focus when the validator accepts the text, even if nothing was
    // changed; applyEdits therefore compares before it reports.
    connect(field, &QLineEdit::editingFinished, this, &PanelToolBar::panelRectEdited);
    return field;
}

// QWidget's isVisible is not virtual, so this override answers calls made through PluginWidget.
bool PanelToolBar::isVisible() const
{
    return QToolBar::isVisible();
}

void PanelToolBar::setVisible(bool visible)
{
    QToolBar::setVisible(visible);
}

int PanelToolBar::type() const
{
    return int(PluginWidgetType::PanelToolBar);
}

void PanelToolBar::clear() {}

void PanelToolBar::setBoundaries(const QRect& pageRect)
{
    m_pageRect = pageRect;
    updateBoundaries();
}

void PanelToolBar::updateBoundaries()
{
    setRange(m_xField, m_pageRect.left(), m_pageRect.left() + m_pageRect.width());
    setRange(m_yField, m_pageRect.top(), m_pageRect.top() + m_pageRect.height());
    // Sizes start at 1, so an empty rectangle cannot be typed.
    setRange(m_widthField, 1, m_pageRect.width());
    setRange(m_heightField, 1, m_pageRect.height());
}

QAction* PanelToolBar::lastAction() const
{
    // While nothing has been added after the constructor's separator, that separator is the last
    // action; callers test isCheckable to pass over it.
    const QList<QAction*> all = actions();
    return all.isEmpty() ? nullptr : all.last();
}

void PanelToolBar::activateToolBar(QVariant sourceId, QVariant isTarget, QVariantMap positionMap)
{
    if (sourceId.toString().isEmpty()) {
        reset();
        return;
    }
    const bool target = isTarget.toBool();
    m_title->setText(target ? tr("Panel View:") : tr("Active Area:"));
    // A key missing from the map reads as 0, which differs from the -1 that reset stores.
    m_x = positionMap.value(QStringLiteral("left")).toInt();
    m_y = positionMap.value(QStringLiteral("top")).toInt();
    m_width = positionMap.value(QStringLiteral("width")).toInt();
    m_height = positionMap.value(QStringLiteral("height")).toInt();
    // Setting the text from code emits no editingFinished, so showing a rectangle does not report
    // it back.
    showCurrentRect();
    setEnabled(true);
    if (QAction* action = lastAction(); action && action->isCheckable())
        action->setChecked(target);
}

void PanelToolBar::showCurrentRect()
{
    m_xField->setText(QString::number(m_x));
    m_yField->setText(QString::number(m_y));
    m_widthField->setText(QString::number(m_width));
    m_heightField->setText(QString::number(m_height));
}

void PanelToolBar::reset()
{
    // The fields are emptied before the disabling: an empty text is not acceptable to the
    // validator, so focus lost by disabling reports no edit.
    m_xField->clear();
    m_yField->clear();
    m_widthField->clear();
    m_heightField->clear();
    m_x = m_y = m_width = m_height = -1;
    setEnabled(false);
}

void PanelToolBar::panelRectEdited()
{
    applyEdits();
}

void PanelToolBar::applyEdits()
{
    int x = m_xField->text().toInt();
    int y = m_yField->text().toInt();
    int width = m_widthField->text().toInt();
    int height = m_heightField->text().toInt();

    // Each axis is checked by itself, and both of its values go back together. With a page width
    // of 800 and x 100, width 300 stored, typing 600 for x gives 900, so 100 and 300 return while
    // edits to y and height stand.
    if (x + width > m_pageRect.width()) {
        logger().debug(QStringLiteral("Page width: %1").arg(m_pageRect.width()));
        x = m_x;
        width = m_width;
        m_xField->setText(QString::number(x));
        m_widthField->setText(QString::number(width));
    }
    if (y + height > m_pageRect.height()) {
        y = m_y;
        height = m_height;
        m_yField->setText(QString::number(y));
        m_heightField->setText(QString::number(height));
    }
    if (x == m_x && y == m_y && width == m_width && height == m_height)
        return;
    m_x = x;
    m_y = y;
    m_width = width;
    m_height = height;
    // Stored before the signal, so a slot that calls currentRect already gets the new rectangle.
    emit panelRectChanged(x, y, width, height);
}

void PanelToolBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QToolBar::changeEvent(event);
}

void PanelToolBar::retranslateUi()
{
    setWindowTitle(tr("Panel Toolbar"));
    m_xLabel->setText(tr("x(px) :"));
    m_yLabel->setText(tr("y(px) :"));
    m_widthLabel->setText(tr("width (px) :"));
    m_heightLabel->setText(tr("height (px) :"));
    // The title depends on the mode, which is read back from the action's check state; with no
    // checkable action it is the active area.
    QAction* action = lastAction();
    const bool panelView = action && action->isCheckable() && action->isChecked();
    m_title->setText(panelView ? tr("Panel View:") : tr("Active Area:"));
}
