#pragma once

#include <QProgressDialog>

namespace ui {

// A modal progress dialog without a close button; the owner may also take
// away the user's means to cancel it.
class VLNonClosingProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    explicit VLNonClosingProgressDialog(QWidget* parent = nullptr);

    bool allowCancel() const { return m_allowCancel; }

public slots:
    // False also removes the cancel button; true again lets Escape cancel
    // but does not bring the button back.
    void setAllowCancel(bool allow);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool m_allowCancel = true;
};

} // namespace ui
