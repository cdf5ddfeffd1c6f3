/*
 * Builds the page manager's modal dialogs, one per call, and turns the way each one closes into a
 * plain return value. The dialogs are stack objects run through the shared UserDialogs instance,
 * so they are gone when the call returns and nothing is remembered between calls. Calls that ask
 * something compare the outcome with QDialog::Accepted, and an output parameter is meant to be
 * read only after a true result. The two list messages only assemble their text and leave the rest
 * to one helper.
 */
#include "PageManagerDialogs.h"

#include "BookMetadata.h"
#include "BookMetadataDialog.h"
#include "ComicBook.h"
#include "ComicImporterDialog.h"
#include "ConfirmationDialog.h"
#include "DeleteConfirmationBox.h"
#include "DeletePageDialog.h"
#include "FixedLayoutBook.h"
#include "KidsBookMetadataDialog.h"
#include "PaneDetectionSettingsDialog.h"
#include "SharedConstants.h"
#include "SharedTypes.h"
#include "UserDialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include <type_traits>

namespace {

// A message with OK only.
void showNotice(const QString& text)
{
    ConfirmationDialog dialog;
    dialog.setWindowTitle(SharedConstants::appDisplayName);
    dialog.setCancelVisible(false);
    dialog.setLearnMoreVisible(false);
    dialog.setMessage(text);
    // The size is worked out last, when the text is set and both unused buttons are hidden;
    // earlier it would fit other content.
    dialog.adjustSize();
    UserDialogs::instance()->execDialog(&dialog);
}

} // namespace

void PageManagerDialogs::showSkippedImages(int kind, const QStringList& images)
{
    const QString list = images.join(QLatin1Char('\n'));
    // The three-string form of arg() fills its markers in one pass, so a file name in the list
    // that contains %1 or %2 is shown as written. Any kind other than 0 gets the size message.
    const QString text = kind == 0
                             ? QCoreApplication::translate(
                                   "BookManagerDock",
                                   "\nOne or more images were skipped because they could be corrupt:\n\n%1")
                                   .arg(list)
                             : QCoreApplication::translate(
                                   "BookManagerDock",
                                   "\nOne or more images were skipped because they are smaller than %1x%2: \n\n%3")
                                   .arg(QString::number(400), QString::number(400), list);
    showNotice(text);
}

void PageManagerDialogs::showFilesWithoutPages(const QList<QPair<QString, QString>>& files)
{
    QStringList lines;
    for (const QPair<QString, QString>& file : files)
        lines << QDir::toNativeSeparators(file.first) + QLatin1Char('\n') + file.second;
    // Plain text: the first line holds no markup, so a file name that looks
    // like some is shown as it is.
    const QString text = QCoreApplication::translate("BookManagerDock",
                                                     "\nThese files could not be added as pages:\n\n%1")
                             .arg(lines.join(QStringLiteral("\n\n")));
    showNotice(text);
}

bool PageManagerDialogs::markPages(QWidget* parent, const QStringList& images, QMap<QString, QList<QRectF>>* rects)
{
    ComicImporterDialog dialog(images, parent,
                               Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                                   | Qt::WindowCloseButtonHint);
    dialog.setWindowTitle(SharedConstants::appDisplayName);
    // Acceptance alone is not enough, because the dialog also keeps a cancelled flag of its own.
    // Either way out leaves rects as the caller passed it.
    if (UserDialogs::instance()->execDialog(&dialog) != QDialog::Accepted || dialog.isCancelled())
        return false;
    *rects = dialog.pageRects();
    dialog.close();
    return true;
}

void PageManagerDialogs::editPanelDetection(Pellix::ComicBook* comic)
{
    PaneDetectionSettingsDialog dialog(comic);
    dialog.setWindowTitle(SharedConstants::appDisplayName);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    UserDialogs::instance()->execDialog(&dialog);
}

bool PageManagerDialogs::editMetadata(Pellix::FixedLayoutBook* book, const BookMetadata& current, BookMetadata* edited,
                                      const std::function<void(const QString&)>& console)
{
    bool accepted = false;
    // The two metadata dialogs are separate types with the same calls, so a generic lambda runs
    // whichever one is built below.
    auto run = [&](auto& dialog) {
        using Dialog = std::decay_t<decltype(dialog)>;
        dialog.setWindowTitle(SharedConstants::appDisplayName);
        dialog.setMetadata(current);
        // The condition is decided at compile time, so the kids' dialog does not need to have this
        // setter.
        if constexpr (std::is_same_v<Dialog, BookMetadataDialog>)
            dialog.setOriginalResolutionDisabled(book->pageCount() > 0);
        QObject::connect(&dialog, &Dialog::emitConsoleMessage, &dialog, console);
        // The dialog's values are copied to edited after a rejection as well, so callers must go
        // by the return value.
        accepted = UserDialogs::instance()->execDialog(&dialog) == QDialog::Accepted;
        *edited = dialog.metadata();
    };
    if (book->bookType() == int(BookType::Kids)) {
        KidsBookMetadataDialog dialog;
        run(dialog);
    } else {
        BookMetadataDialog dialog;
        run(dialog);
    }
    return accepted;
}

// Cancelling gives -1 because 0 is already a real answer.
int PageManagerDialogs::askSpreadSide()
{
    DeletePageDialog dialog;
    if (UserDialogs::instance()->execDialog(&dialog) != QDialog::Accepted)
        return -1;
    return dialog.selectedSide();
}

bool PageManagerDialogs::confirmDeletion()
{
    DeleteConfirmationBox box(nullptr, true);
    box.setCheckBoxVisible(false);
    box.setOkButtonText(QCoreApplication::translate("BookManagerDock", "Delete Page and Save"));
    return UserDialogs::instance()->execDialog(&box) == QDialog::Accepted;
}
