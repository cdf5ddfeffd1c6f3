/*
 * Guides the adding of pages from choosing files to reporting what was skipped. Both public ways
 * in wrap their actual work in a function and give it to placeAndRun(), which asks for the
 * position, announces the change and runs the work while a busy dialog is up. Each stage may run
 * events, so the book noted at the start is compared with the operations' current one before going
 * on.
 */
#include "PageAdding.h"

#include "ClassLogger.h"
#include "FileBrowserTree.h"
#include "FixedLayoutBook.h"
#include "ImageUtils.h"
#include "PageManagerDialogs.h"
#include "PagePlacement.h"
#include "ProgressHandler.h"
#include "UserDialogs.h"
#include "VLNonClosingProgressDialog.h"
#include "VLSettings.h"

#include <QCoreApplication>
#include <QFileInfo>

using Pellix::FixedLayoutBook;

namespace {

VL_CLASS_LOGGER(log, "BookManagerDock")

} // namespace

PageAdding::PageAdding(PageOperations* operations, FileBrowserTree* tree, QWidget* view)
    : QObject(view)
    , m_operations(operations)
    , m_tree(tree)
    , m_view(view)
{}

bool PageAdding::bookGone(const QPointer<FixedLayoutBook>& book) const
{
    // The QPointer turns null when the book is deleted; the comparison catches a book that still
    // exists but is no longer the current one.
    return !book || m_operations->book() != book;
}

bool PageAdding::addFiles(bool isAdvanced, QStringList* selectedFiles, Pellix::PAGE_INSERT_POSITION position)
{
    // Dialogs and waits run events: whatever closes the book meanwhile ends
    // the import without touching it.
    const QPointer<FixedLayoutBook> book = m_operations->book();
    log().info(QStringLiteral("Adding page(s) to book..."));

    QStringList files;
    // A list that is given but empty does not open the file dialog; it ends below like a dialog
    // without a choice.
    if (selectedFiles) {
        files = *selectedFiles;
    } else {
        files = UserDialogs::instance()->openFileNames(
            m_view, QCoreApplication::translate("BookManagerDock", "Add Pages"),
            VLSettings::instance()->path(VLSettings::ResourcesDir), ImageUtils::importImageFilter(), nullptr);
    }
    if (files.isEmpty()) {
        log().info(QStringLiteral("No files selected. Exiting."));
        return false;
    }
    // The first file's folder is remembered even if the book has gone by now, so the next dialog
    // starts there.
    VLSettings::instance()->setPath(VLSettings::ResourcesDir, QFileInfo(files.first()).absolutePath());
    if (bookGone(book))
        return false;

    // The position here is the one placeAndRun() passes on, and it hides the outer parameter.
    // Capturing by reference is sound because placeAndRun() calls the function before it returns.
    auto add = [&](Pellix::PAGE_INSERT_POSITION position, int insertIndex, ProgressHandler* handler) {
        const PageOperations::Result result = m_operations->addFiles(files, isAdvanced, position, insertIndex, handler);
        if (!bookGone(book))
            showSkipped(result);
    };
    return placeAndRun(false, position, QCoreApplication::translate("BookManagerDock", "Adding Pages ..."), add);
}

bool PageAdding::insertKidsBlankPage()
{
    log().info(QStringLiteral("Adding blank page to kids book"));
    auto insert = [this](Pellix::PAGE_INSERT_POSITION position, int insertIndex, ProgressHandler* handler) {
        m_operations->insertKidsBlankPage(position, insertIndex, handler);
    };
    return placeAndRun(true, Pellix::INSERT_AT_END,
                       QCoreApplication::translate("BookManagerDock", "Adding Blank Page..."), insert);
}

void PageAdding::showSkipped(const PageOperations::Result& result)
{
    if (!result.withoutPages.isEmpty())
        PageManagerDialogs::showFilesWithoutPages(result.withoutPages);
    if (!result.unreadable.isEmpty())
        PageManagerDialogs::showSkippedImages(0, result.unreadable);
    if (!result.tooSmall.isEmpty())
        PageManagerDialogs::showSkippedImages(1, result.tooSmall);
}

void PageAdding::showKeptSkipped()
{
    // The kinds match those in showSkipped(): 0 for unreadable pictures, 1 for those too small.
    for (int kind : {0, 1}) {
        const QStringList skipped = m_operations->takeSkipped(kind);
        if (!skipped.isEmpty())
            PageManagerDialogs::showSkippedImages(kind, skipped);
    }
}

bool PageAdding::placeAndRun(bool blankPage, Pellix::PAGE_INSERT_POSITION position, const QString& label,
                             const Work& work)
{
    const QPointer<FixedLayoutBook> book = m_operations->book();
    int insertIndex = 0;
    // The predicate lets the placement ask, while it is at work, whether the book is still there.
    if (!PagePlacement::choose(m_view, book, m_tree, blankPage, position, insertIndex,
                               [this, &book] { return !bookGone(book); }))
        return false;
    emit pagesChanging();
    // Slots connected to the signal may have closed the book, so it is checked again before any
    // work starts.
    if (bookGone(book))
        return false;
    ui::VLNonClosingProgressDialog dialog(m_view);
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setLabelText(label);
    // An equal minimum and maximum give a busy indicator without a percentage.
    dialog.setRange(0, 0);
    ProgressHandler handler;
    handler.connectToDialog(&dialog);
    // The cancel button goes once the work can no longer stop.
    connect(m_operations, &PageOperations::cancellingEnds, &dialog, [&dialog] { dialog.setAllowCancel(false); });
    dialog.show();
    work(position, insertIndex, &handler);
    dialog.close();
    // True means that the book is still current; skipped files do not turn it into false.
    return !bookGone(book);
}
