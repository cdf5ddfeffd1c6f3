#pragma once

#include "BookMetadata.h"
#include "UserSaveAction.h"
#include "ValidationMessage.h"

#include <QObject>
#include <QString>
#include <QStringList>

class EditorTabs;
class NewKidsbookWizard;

namespace Pellix {
class FixedLayoutBook;
namespace Bookforge {
class BookforgeBuilder;
}
namespace PellixPreviewer {
class PellixPreviewerHelper;
}
} // namespace Pellix

// Owns the open book and carries out the book-level commands of the main
// window. Everything else borrows the book delivered by bookLoaded and drops
// it on bookClosed().
class BookController : public QObject
{
    Q_OBJECT

public:
    BookController();
    ~BookController() override;

    // The open book, or null.
    Pellix::FixedLayoutBook* book() const { return m_book; }
    // The open book has unsaved changes, in the book or in the editor tabs.
    bool isDirty() const;
    // The editor tabs whose edits a save takes first (borrowed; null for none).
    void setTabManager(EditorTabs* tabs) { m_tabs = tabs; }

    // The unsaved-changes prompt: 0 save, 1 discard, 2 cancel.
    int askToSaveChanges();
    // Opens the book file and adopts the book.
    void openBookFile(const QString& path);
    // Makes a new book of the metadata's kind in folder and adopts it; the
    // images, when given, are still to be added as its pages.
    void createBook(const BookMetadata& metadata, const QString& folder, const QStringList& images = QStringList());

    Pellix::PellixPreviewer::PellixPreviewerHelper* previewerHelper() const { return m_previewer; }
    Pellix::Bookforge::BookforgeBuilder* builder() const { return m_builder; }

    // Saves a dirty book (page files renamed), validates it and runs the
    // compiler under a busy dialog; the built book is copied to target when
    // one is given. A book that could not be saved is not built.
    void buildBook(const QString& target);
    // Repairs and reports; true when there was nothing to report or the
    // report was accepted. Never stops a build.
    bool validateBook();
    bool showValidationResult(const QList<ValidationMessage>& messages);

signals:
    void consoleMessage(const QString& message);
    void bookClosing();
    void bookClosed();
    void showErrorDialog(const QString& message);
    void bookLoaded(Pellix::FixedLayoutBook* book);
    void bookLoaded(Pellix::FixedLayoutBook* book, const QStringList& imageList);
    void valuesChanged();
    void forceShowConsole();

public slots:
    void openBookAction(const QString& openedFile);
    void openBookAction();
    // True when nothing is left unsaved that the caller must not drop: no
    // book, a clean book, Discard, or a save that worked.
    bool saveBook(bool generateNCX, UserSaveAction action);
    bool saveBook(bool generateNCX);
    bool saveBook();
    void previewAction();
    // False keeps the book open: the user cancelled, or saving failed.
    bool closeBook(bool saveChanges, bool isCancelled);
    bool closeBook(bool saveChanges);
    bool closeBook();
    void newComicBook();
    void newKidsBook();
    void exportAction();
    // Starts the previewer on the book a build made, unless the build failed.
    void previewVT9();
    void showMemoryAlert();
    void showBookSizeAlert();
    // False only when memory is short; the alerts are shown as needed.
    bool isBuildFeasible();
    // The kids' wizard took a multi-page PDF as cover: the book is made with
    // the other pages at once and the wizard closed without asking.
    void handleMultiPagePdfImport(QStringList fileList, BookMetadata metadata, QString folderpath,
                                  NewKidsbookWizard* wizard);

private slots:
    // The factory cannot tell the book's kind: the user's choice is written
    // into its package and the book opened again.
    void getBookTypeDialog(const QString& filename);
    void showPublishingInfoMessage();
    void showBookOpenErrorMessage(const QString& filename);

private:
    // Writes the book; false when something could not be written.
    bool saveStep(bool renamePages);
    // Asks before the book makes way for another; false stops the command.
    bool promptBeforeReplacing();
    void dropBook();
    void adoptBook(Pellix::FixedLayoutBook* book);
    // The open sequence from the progress dialog on.
    void openThroughThread(const QString& path);
    // The console's texts while a book enters: the shell empties the console
    // when it shows the book, so they are sent after bookLoaded, and the
    // console is brought up for them.
    void relayConsoleMessage(const QString& message);
    void holdConsoleMessages();
    // Sends what was held; true when there was anything.
    bool releaseConsoleMessages();
    // Forgets the after-build step of an earlier build.
    void disconnectAfterBuild();
    void deleteBook();

    Pellix::FixedLayoutBook* m_book = nullptr;
    Pellix::Bookforge::BookforgeBuilder* m_builder = nullptr;
    Pellix::PellixPreviewer::PellixPreviewerHelper* m_previewer = nullptr;
    EditorTabs* m_tabs = nullptr;
    // Opens under way, and the book-type questions that wait for their end.
    int m_opening = 0;
    QStringList m_bookTypeQuestions;
    int m_holdingMessages = 0;
    QStringList m_heldMessages;
};
