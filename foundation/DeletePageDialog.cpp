/*
 * Maps three radio buttons to a number for the caller and keeps the note in step with them. A
 * change of button runs updateNoteText(), which picks the warning and then has fitText() make room
 * for it.
 */
#include "DeletePageDialog.h"

#include "ui_DeletePageDialog.h"

#include <QLayout>
#include <QPushButton>

DeletePageDialog::DeletePageDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::DeletePageDialog)
{
    m_ui->setupUi(this);
    setWindowTitle(tr("Delete Page"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    m_ui->buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Delete Page and Save"));
    // Connected after setupUi(), so a button the form checks by itself does not replace the form's
    // note. A switch toggles two buttons, so the slot runs for both.
    for (QRadioButton* button : {m_ui->both, m_ui->left, m_ui->right})
        connect(button, &QRadioButton::toggled, this, &DeletePageDialog::updateNoteText);
    fitText();
}

DeletePageDialog::~DeletePageDialog() = default;

int DeletePageDialog::selectedSide() const
{
    if (m_ui->left->isChecked())
        return 1;
    if (m_ui->right->isChecked())
        return 2;
    return 0;
}

void DeletePageDialog::setQuestionText(const QString& text)
{
    m_ui->infotext->setText(text);
}

void DeletePageDialog::setNoteText(const QString& text)
{
    m_ui->note->setText(text);
    fitText();
}

void DeletePageDialog::setBothText(const QString& text)
{
    m_ui->both->setText(text);
}

void DeletePageDialog::setLeftText(const QString& text)
{
    m_ui->left->setText(text);
}

void DeletePageDialog::setRightText(const QString& text)
{
    m_ui->right->setText(text);
}

// Overwrites what setNoteText() had put there; with no button checked the note stays as it is.
void DeletePageDialog::updateNoteText()
{
    if (m_ui->both->isChecked()) {
        m_ui->note->setText(tr("<b>Note</b>:  Your file will be saved after deleting the page and you cannot "
                               "undo the action."));
    } else if (m_ui->left->isChecked() || m_ui->right->isChecked()) {
        m_ui->note->setText(tr("<b>Note</b>:  When you delete one side of a facing-page spread, all the following "
                               "pages will be reordered. You cannot undo this action. You will need to re-import "
                               "the page if you want to recover it."));
    }
    fitText();
}

void DeletePageDialog::fitText()
{
    // Fonts wider than the form was drawn for wrap the texts onto more lines.
    const int needed = layout()->totalHeightForWidth(width());
    // Grows but does not shrink: at height 200, a need of 230 resizes to 230, while a need of 180
    // changes nothing.
    if (needed > height())
        resize(width(), needed);
}
