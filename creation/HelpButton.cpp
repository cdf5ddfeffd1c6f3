/*
 * Makes a flat icon button whose fixed size comes from its picture, and sets it at the far end of
 * a question's row.
 */
#include "HelpButton.h"

#include <QHBoxLayout>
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

QHBoxLayout* HelpButton::rowAfter(QWidget* question)
{
    // The row has no parent yet; the caller adds it to its own layout, which then owns it.
    auto* row = new QHBoxLayout;
    row->addWidget(question);
    row->addStretch();
    row->addWidget(this);
    return row;
}
