/*
 * Turns calls made by running work into signals for a progress dialog's slots, and the dialog's
 * canceled signal into an atomic flag that the work polls. connectToDialog() has to run before the
 * first report, since a signal emitted without a connection is lost.
 */
#include "ProgressHandler.h"

#include <QLabel>
#include <QProgressDialog>

ProgressHandler::ProgressHandler(QObject* parent)
    : QObject(parent)
{}

void ProgressHandler::connectToDialog(QProgressDialog* dialog)
{
    if (!dialog)
        return;
    // The messages name files and pages of the book: shown as typed.
    if (auto* label = dialog->findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        label->setTextFormat(Qt::PlainText);
    connect(this, &ProgressHandler::updateMinimumSignal, dialog, &QProgressDialog::setMinimum);
    connect(this, &ProgressHandler::updateMaximumSignal, dialog, &QProgressDialog::setMaximum);
    connect(this, &ProgressHandler::updateProgressSignal, dialog, &QProgressDialog::setValue);
    connect(this, &ProgressHandler::updateMessageSignal, dialog, &QProgressDialog::setLabelText);
    connect(dialog, &QProgressDialog::canceled, this, &ProgressHandler::cancel);
}

void ProgressHandler::setMinimum(int minimum)
{
    emit updateMinimumSignal(minimum);
}

void ProgressHandler::setMaximum(int maximum)
{
    emit updateMaximumSignal(maximum);
}

void ProgressHandler::setMessage(const QString& message)
{
    if (!message.isEmpty())
        emit updateMessageSignal(message);
}

void ProgressHandler::setProgress(int value, const QString& message)
{
    emit updateProgressSignal(value);
    setMessage(message);
}

bool ProgressHandler::wasCanceled() const
{
    return m_canceled.load();
}

void ProgressHandler::cancel()
{
    // The flag is set before the signal goes out, so a directly connected slot that asks
    // wasCanceled() already reads true.
    m_canceled.store(true);
    emit canceled();
}
