/*
 * Passes texts and states on to the widgets of a generated form. The check box's visibility is
 * also kept in a field, which the answer is combined with.
 */
#include "DeleteConfirmationBox.h"

#include "SharedConstants.h"
#include "ui_DeleteConfirmationBox.h"

#include <QPushButton>

DeleteConfirmationBox::DeleteConfirmationBox(QWidget* parent, bool checkBoxVisible)
    : QDialog(parent)
    , m_ui(new Ui::DeleteConfirmationBox)
{
    m_ui->setupUi(this);
    setWindowTitle(SharedConstants::appDisplayName);
    setCheckBoxVisible(checkBoxVisible);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

DeleteConfirmationBox::~DeleteConfirmationBox() = default;

void DeleteConfirmationBox::setMessageText(const QString& text)
{
    m_ui->deleteText->setText(text);
}

void DeleteConfirmationBox::setNoteText(const QString& text)
{
    m_ui->deleteObjects->setText(text);
}

void DeleteConfirmationBox::setCheckBoxText(const QString& text)
{
    m_ui->additionalCheckBox->setText(text);
}

void DeleteConfirmationBox::setCheckBoxVisible(bool visible)
{
    // The field remembers the wish itself: the widget's isVisible() would still be false before
    // the dialog is shown, and the answer would be lost.
    m_checkBoxVisible = visible;
    m_ui->additionalCheckBox->setVisible(visible);
}

void DeleteConfirmationBox::setCheckBoxChecked(bool checked)
{
    m_ui->additionalCheckBox->setChecked(checked);
}

bool DeleteConfirmationBox::isDeletePermanentlyChecked() const
{
    return m_checkBoxVisible && m_ui->additionalCheckBox->isChecked();
}

void DeleteConfirmationBox::setOkButtonText(const QString& text)
{
    // button() gives null when the form's box has no OK button; the text is then dropped.
    if (QPushButton* ok = m_ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setText(text);
}
