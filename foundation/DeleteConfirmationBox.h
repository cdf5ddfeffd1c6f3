#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class DeleteConfirmationBox;
}

// Asks before something is deleted: a question, a note and an optional check
// box ("Delete File Permanently" unless the caller words it otherwise). It
// deletes nothing; the caller runs it and acts on the answer.
class DeleteConfirmationBox : public QDialog
{
    Q_OBJECT

public:
    explicit DeleteConfirmationBox(QWidget* parent = nullptr, bool checkBoxVisible = true);
    ~DeleteConfirmationBox() override;

    void setMessageText(const QString& text);
    void setNoteText(const QString& text);
    void setCheckBoxText(const QString& text);
    void setCheckBoxVisible(bool visible);
    bool isCheckBoxVisible() const { return m_checkBoxVisible; }
    void setCheckBoxChecked(bool checked);
    // A hidden check box reads false, whatever its state.
    bool isDeletePermanentlyChecked() const;
    void setOkButtonText(const QString& text);

private:
    std::unique_ptr<Ui::DeleteConfirmationBox> m_ui;
    bool m_checkBoxVisible = true;
};
