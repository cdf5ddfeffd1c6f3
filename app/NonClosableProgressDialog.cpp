/*
 * Refuses the two events by which a user could dismiss a progress dialog.
 */
#include "NonClosableProgressDialog.h"

#include "SharedConstants.h"

#include <QCloseEvent>
#include <QKeyEvent>

NonClosableProgressDialog::NonClosableProgressDialog(QWidget* parent, Qt::WindowFlags flags)
    : QProgressDialog(parent, flags)
{
    setWindowTitle(SharedConstants::appDisplayName);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

void NonClosableProgressDialog::closeEvent(QCloseEvent* event)
{
    // QWidget::close() also ends up here, so a close() call from the owner is refused too.
    event->ignore();
}

void NonClosableProgressDialog::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}
