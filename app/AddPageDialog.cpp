/*
 * Fills a position box and a page number box and turns the user's selection back into an insert
 * position and a zero-based page index. Positions are recognised by their translated text, not by
 * their row. The caller sets the number of pages before the default page, then reads both answers.
 */
#include "AddPageDialog.h"

#include "SharedConstants.h"
#include "ui_AddPageDialog.h"

#include <QPushButton>

namespace {

// The texts of the position box, translated in the dialog's own context.
QString positionText(const QString& text)
{
    // The result matches a box entry only while the shared constant holds the same source text as
    // the literal given to tr() in the constructor.
    return AddPageDialog::tr(text.toUtf8().constData());
}

} // namespace

AddPageDialog::AddPageDialog(LayoutType layoutType, QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::AddPageDialog)
    , m_layoutType(layoutType)
{
    m_ui->setupUi(this);
    setWindowTitle(SharedConstants::appDisplayName);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_ui->cmbPosition, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &AddPageDialog::handlePositionComboChange);

    m_ui->cmbPosition->addItem(tr("At Beginning of Book"));
    m_ui->cmbPosition->addItem(tr("At End of Book"));
    m_ui->cmbPosition->addItem(tr("Before Page"));
    m_ui->cmbPosition->addItem(tr("After Page"));
    if (m_layoutType == LayoutType::DoublePageSpread)
        m_ui->cmbPosition->addItem(tr("Between the Two Sides of Page"));
    // The explicit call below sets the page number box even when this selection changes nothing
    // and so emits no signal.
    m_ui->cmbPosition->setCurrentText(positionText(SharedConstants::insertAfterPageText));
    handlePositionComboChange();
    if (QPushButton* ok = m_ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setText(tr("Add Page"));
}

AddPageDialog::~AddPageDialog() = default;

void AddPageDialog::handlePositionComboChange()
{
    const QString text = m_ui->cmbPosition->currentText();
    const bool namesPage = text == positionText(SharedConstants::insertAfterPageText)
                           || text == positionText(SharedConstants::insertBeforePageText)
                           || text == positionText(SharedConstants::insertBetweenSidesText);
    m_ui->cmbPageNumber->setEnabled(namesPage);
}

void AddPageDialog::setNumberOfPages(int n)
{
    // Clearing first lets a second call replace the numbers. With n of 0 or less the box stays
    // empty and getPageNumber() returns -1.
    m_ui->cmbPageNumber->clear();
    for (int number = 1; number <= n; ++number)
        m_ui->cmbPageNumber->addItem(QString::number(number));
}

void AddPageDialog::setDefaultPage(int x)
{
    // The numbers must already be in the box: x = 4 looks for the entry "5".
    const int index = m_ui->cmbPageNumber->findText(QString::number(x + 1), Qt::MatchExactly);
    m_ui->cmbPageNumber->setCurrentIndex(index >= 0 ? index : 0);
}

int AddPageDialog::getPageNumber()
{
    const QString text = m_ui->cmbPageNumber->currentText();
    if (text.isEmpty())
        return -1;
    // Back from the shown number to an index: "7" gives 6.
    return text.toInt() - 1;
}

Pellix::PAGE_INSERT_POSITION AddPageDialog::getPageInsertPosition()
{
    // Text that matches none of the five positions falls through to INSERT_NONE_CHOSEN.
    const QString text = m_ui->cmbPosition->currentText();
    if (text == positionText(SharedConstants::insertAfterPageText))
        return Pellix::INSERT_AFTER_PAGE;
    if (text == positionText(SharedConstants::insertBeforePageText))
        return Pellix::INSERT_BEFORE_PAGE;
    if (text == positionText(SharedConstants::insertAtBeginningText))
        return Pellix::INSERT_AT_BEGINNING;
    if (text == positionText(SharedConstants::insertAtEndText))
        return Pellix::INSERT_AT_END;
    if (text == positionText(SharedConstants::insertBetweenSidesText))
        return Pellix::INSERT_BETWEEN_SIDES;
    return Pellix::INSERT_NONE_CHOSEN;
}

void AddPageDialog::setIsBlankPage(bool isBlank)
{
    m_ui->lblAddPages->setText(isBlank ? tr("Add a Blank Page") : tr("Add Page"));
}
