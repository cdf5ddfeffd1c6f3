#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class ConfirmationDialog;
}

// A message with OK and, optionally, Cancel. Run modally from the caller's
// stack; accepted means OK.
class ConfirmationDialog : public QDialog
{
    Q_OBJECT

public:
    explicit ConfirmationDialog(QWidget* parent = nullptr);
    ~ConfirmationDialog() override;

    void setMessage(const QString& text);
    QString message() const;

    void setLearnMoreVisible(bool visible);
    bool isLearnMoreVisible() const;

    // False leaves OK alone.
    void setCancelVisible(bool visible);

private:
    std::unique_ptr<Ui::ConfirmationDialog> m_ui;
};
