/*
 * Copies the findings into the form's table once, at construction.
 */
#include "ValidationResultDialog.h"

#include "ui_ValidationResultDialog.h"

ValidationResultDialog::ValidationResultDialog(QWidget* parent, const QList<ValidationMessage>& messages)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::ValidationResultDialog>())
    , m_messages(messages)
{
    // setupUi() creates the table that fillTable() writes to, so it comes first.
    m_ui->setupUi(this);
    fillTable();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

ValidationResultDialog::~ValidationResultDialog() = default;

void ValidationResultDialog::fillTable()
{
    QTableWidget* table = m_ui->tblMsg;
    for (const ValidationMessage& message : qAsConst(m_messages)) {
        // The row count is the index of the new last row: with two rows present, the next goes in
        // at 2.
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, new QTableWidgetItem(message.message));
        table->setItem(row, 1, new QTableWidgetItem(message.fileName));
    }
    table->setColumnWidth(0, 300);
    table->setColumnWidth(1, 150);
}
