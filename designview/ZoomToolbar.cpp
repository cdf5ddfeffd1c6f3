/*
 * Builds a toolbar from an icon label and an editable zoom box, and sets its translated title at
 * construction and again on each language change.
 */
#include "ZoomToolbar.h"

#include "ZoomLevelComboBox.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>

ZoomToolbar::ZoomToolbar(QWidget* parent)
    : QToolBar(parent)
    , m_icon(new QLabel)
    , m_zoomBox(new ZoomLevelComboBox)
{
    setObjectName(QStringLiteral("zoomToolbar"));
    placement = int(PluginPlacement::ToolBar);

    m_icon->setPixmap(QPixmap(QStringLiteral(":/icon/icons/zoom_icon.png")).scaledToHeight(32, Qt::FastTransformation));
    m_icon->setFixedSize(32, 32);

    m_zoomBox->setEditable(true);
    m_zoomBox->setCurrentIndex(-1);
    m_zoomBox->setMinimumContentsLength(1);
    // Typed values are zoom levels, never new items.
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);
    m_zoomBox->reset();

    m_icon->setBuddy(m_zoomBox);
    // Both widgets were created without a parent; addWidget gives them to the toolbar, which then
    // deletes them.
    addWidget(m_icon);
    addWidget(m_zoomBox);
    retranslateUi();
}

// QWidget::isVisible is not virtual, so this override serves calls made through PluginWidget; the
// qualified call inside keeps it from calling itself.
bool ZoomToolbar::isVisible() const
{
    return QToolBar::isVisible();
}

void ZoomToolbar::setVisible(bool visible)
{
    QToolBar::setVisible(visible);
}

int ZoomToolbar::type() const
{
    return int(PluginWidgetType::Zoom);
}

void ZoomToolbar::clear() {}

void ZoomToolbar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QToolBar::changeEvent(event);
}

void ZoomToolbar::retranslateUi()
{
    setWindowTitle(tr("Zoom"));
}
