#pragma once

#include "UserSaveAction.h"

#include <QObject>
#include <QString>
#include <QStringList>

class BookMetadata;

namespace Pellix {
class FixedLayoutBook;
namespace PellixPreviewer {
class PellixPreviewerHelper;
}
}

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
    // The open book has unsaved changes.
    bool isDirty() const;

    // The unsaved-changes prompt: 0 save, 1 discard, 2 cancel.
    int askToSaveChanges();
    // Opens the book file and adopts the book.
    void openBookFile(const QString& path);
    // Makes a new book of the metadata's kind in folder and adopts it; the
    // images, when given, are still to be added as its pages.
    void createBook(const BookMetadata& metadata, const QString& folder,
                    const QStringList& images = QStringList());

    Pellix::PellixPreviewer::PellixPreviewerHelper* previewerHelper() const { return m_previewer; }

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

private:
    // Writes the book; false when something could not be written.
    bool saveStep(bool renamePages);
    // Asks before the book makes way for another; false stops the command.
    bool promptBeforeReplacing();
    void dropBook();
    void adoptBook(Pellix::FixedLayoutBook* book);
    void deleteBook();

    Pellix::FixedLayoutBook* m_book = nullptr;
    Pellix::PellixPreviewer::PellixPreviewerHelper* m_previewer = nullptr;
};
