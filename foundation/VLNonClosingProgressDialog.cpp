#include "VLNonClosingProgressDialog.h"

#include "SharedConstants.h"

#include <QIcon>
#include <QKeyEvent>

namespace ui {

VLNonClosingProgressDialog::VLNonClosingProgressDialog(QWidget* parent)
    : QProgressDialog(parent)
{
    // The window type is kept so that a dialog with a parent stays a window.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowTitle(SharedConstants::appDisplayName);
    setWindowIcon(QIcon(QStringLiteral(":/icon/icons/pellixnova.ico")));
    setModal(true);
    setMinimumDuration(0);
}

void VLNonClosingProgressDialog::setAllowCancel(bool allow)
{
    m_allowCancel = allow;
    if (!allow)
        setCancelButton(nullptr);
}

void VLNonClosingProgressDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        // The base dialog would only hide itself on Escape and leave the work
        // running; cancel as the button does instead.
        if (m_allowCancel)
            emit canceled();
        event->accept();
        return;
    }
    QProgressDialog::keyPressEvent(event);
}

} // namespace ui
