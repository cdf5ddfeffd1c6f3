#pragma once

#include "ValidationMessage.h"

#include <QDialog>

#include <memory>

namespace Ui {
class ValidationResultDialog;
}

// Lists the book validator's findings, one row each: the finding and the
// page it concerns.
class ValidationResultDialog : public QDialog
{
    Q_OBJECT

public:
    ValidationResultDialog(QWidget* parent, const QList<ValidationMessage>& messages);
    ~ValidationResultDialog() override;

private:
    void fillTable();

    std::unique_ptr<Ui::ValidationResultDialog> m_ui;
    QList<ValidationMessage> m_messages;
};
