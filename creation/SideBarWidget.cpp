/*
 * Fills a list with captions and marks one row by giving it a different icon from the rest.
 */
#include "SideBarWidget.h"

#include "ui_SideBarWidget.h"

#include <QIcon>

namespace {

// Every row carries an icon of the same size, so the captions stay aligned.
const QString emptyIcon = QStringLiteral(":/icon/icons/empty.png");
const QString currentIcon = QStringLiteral(":/icon/icons/next.svg");

} // namespace

SideBarWidget::SideBarWidget(QWidget* parent)
    : QWidget(parent)
    , ui(new Ui::SideBarWidget)
{
    ui->setupUi(this);
    ui->pagesList->setMinimumWidth(280);
}

SideBarWidget::~SideBarWidget() = default;

void SideBarWidget::addItem(const QString& caption)
{
    ui->pagesList->addItem(new QListWidgetItem(caption));
}

void SideBarWidget::setCurrentItem(int index)
{
    const QIcon empty(emptyIcon);
    // Every row is reset first, so the old mark goes without its index being remembered.
    for (int row = 0; row < ui->pagesList->count(); ++row)
        ui->pagesList->item(row)->setIcon(empty);
    // item() returns null outside the list, for example for the id -1 of a wizard without a
    // current page.
    if (QListWidgetItem* current = ui->pagesList->item(index))
        current->setIcon(QIcon(currentIcon));
}
