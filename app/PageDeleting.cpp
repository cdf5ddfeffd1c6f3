/*
 * Guards and frames page deletion. The caller can ask scalingIdle() first; deleteSpreadSide() does
 * not check it itself, but announces the change and runs the deletion behind a dialog that cannot
 * be cancelled.
 */
#include "PageDeleting.h"

#include "FixedLayoutBook.h"
#include "PageOperations.h"
#include "ProgressHandler.h"
#include "ScaleImageThread.h"
#include "VLNonClosingProgressDialog.h"

#include <QCoreApplication>
#include <QPointer>

PageDeleting::PageDeleting(PageOperations* operations, QWidget* view)
    : QObject(view)
    , m_operations(operations)
    , m_view(view)
{}

bool PageDeleting::scalingIdle()
{
    if (!Pellix::ScaleImageThread::isBusy())
        return true;
    Pellix::ScaleImageThread::warnStillProcessing();
    return false;
}

bool PageDeleting::deleteSpreadSide(Pellix::Page* page, int side)
{
    ui::VLNonClosingProgressDialog dialog(m_view);
    dialog.setAllowCancel(false);
    dialog.setLabelText(
        QCoreApplication::translate("BookManagerDock", "Deleting the selection and updating the book..."));
    dialog.setRange(0, 0);
    dialog.show();

    emit pagesChanging();
    const QPointer<Pellix::FixedLayoutBook> book = m_operations->book();
    ProgressHandler handler;
    handler.connectToDialog(&dialog);
    m_operations->deleteSpreadSide(page, side, &handler);
    dialog.close();
    // A deleted book has made the pointer null, and a replaced one fails the comparison; both give
    // false.
    return book && m_operations->book() == book;
}
