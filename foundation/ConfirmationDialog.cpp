/*
 * Wraps a generated form and keeps no state of its own, so what the getters return is read back
 * from the widgets the setters wrote to.
 */
#include "ConfirmationDialog.h"

#include "ui_ConfirmationDialog.h"

ConfirmationDialog::ConfirmationDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::ConfirmationDialog)
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

ConfirmationDialog::~ConfirmationDialog() = default;

void ConfirmationDialog::setMessage(const QString& text)
{
    m_ui->textMessage->setText(text);
    adjustSize();
}

QString ConfirmationDialog::message() const
{
    return m_ui->textMessage->text();
}

void ConfirmationDialog::setLearnMoreVisible(bool visible)
{
    m_ui->learnMore->setVisible(visible);
}

bool ConfirmationDialog::isLearnMoreVisible() const
{
    // isHidden() reports the flag setLearnMoreVisible() set; isVisible() would be false as long as
    // the dialog itself is not on screen.
    return !m_ui->learnMore->isHidden();
}

void ConfirmationDialog::setCancelVisible(bool visible)
{
    m_ui->buttonBox->setStandardButtons(visible ? QDialogButtonBox::Ok | QDialogButtonBox::Cancel
                                                : QDialogButtonBox::Ok);
}
