/*
 * Shows a notice and remembers in the settings whether the user wants it again.
 * showUnlessDismissed() ties it together: it reads the key, runs the dialog and writes the check
 * box back.
 */
#include "DontShowAgainDialog.h"

#include "SharedConstants.h"
#include "UserDialogs.h"
#include "ui_DontShowAgainDialog.h"

#include <QKeyEvent>
#include <QSettings>

DontShowAgainDialog::DontShowAgainDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::DontShowAgainDialog)
{
    m_ui->setupUi(this);
    // The window type is kept so that a dialog with a parent stays a window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(SharedConstants::appDisplayName);
}

DontShowAgainDialog::~DontShowAgainDialog() = default;

void DontShowAgainDialog::setMessage(const QString& text)
{
    m_ui->text->setText(text);
    adjustSize();
}

bool DontShowAgainDialog::isDontShowChecked() const
{
    return m_ui->isDontShow->isChecked();
}

void DontShowAgainDialog::setDontShowVisible(bool visible)
{
    m_ui->isDontShow->setVisible(visible);
    adjustSize();
}

bool DontShowAgainDialog::showUnlessDismissed(const QString& settingsKey, const QString& message)
{
    QSettings settings;
    // A key that was not stored yet reads as false, so the notice appears the first time.
    if (settings.value(settingsKey, false).toBool())
        return false;
    DontShowAgainDialog dialog;
    dialog.setMessage(message);
    UserDialogs::instance()->execDialog(&dialog);
    settings.setValue(settingsKey, dialog.isDontShowChecked());
    // Writes the choice out now instead of leaving it to a later moment.
    settings.sync();
    return true;
}

void DontShowAgainDialog::keyPressEvent(QKeyEvent* event)
{
    // The base class would answer this key with reject() and close the dialog.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
