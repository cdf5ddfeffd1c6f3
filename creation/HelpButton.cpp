#include "HelpButton.h"

#include <QPixmap>

HelpButton::HelpButton(QWidget* parent)
    : QPushButton(parent)
{
    const QPixmap pixmap(QStringLiteral(":/icon/icons/question_mark_icon.svg"));
    setIcon(QIcon(pixmap));
    setIconSize(pixmap.size());
    setFixedSize(pixmap.size());
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("background: transparent;"));
}
