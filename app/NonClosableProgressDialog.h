#pragma once

#include <QProgressDialog>

// A progress note the user can neither close nor cancel: no close request
// and no key (Escape included) reaches it. It goes when its owner deletes it.
class NonClosableProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    NonClosableProgressDialog(QWidget* parent, Qt::WindowFlags flags);

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
};
