#pragma once

#include "BookController.h"
#include "BookMetadata.h"
#include "FixedLayoutBook.h"
#include "MainWindow.h"
#include "PellixPreviewerHelper.h"
#include "RegistryStore.h"
#include "ScriptedDialogs.h"

#include <QDir>
#include <QSignalSpy>
#include <QString>
#include <QtTest>

// Books of each kind as the shell gets them from the book controller.
namespace ShellFixtures {

inline BookMetadata metadata(BookType type, OrientationLock lock = OrientationLock::Portrait,
                             WritingMode mode = HorizontalLR)
{
    BookMetadata m;
    m.setTitle(QStringLiteral("Moon"));
    m.setCreator(QStringLiteral("Ada"));
    m.setLanguage(QStringLiteral("en"));
    m.setBookType(type);
    m.setOrientationLock(lock);
    m.setWritingMode(mode);
    m.setResolutionWidth(1200);
    m.setResolutionHeight(1600);
    return m;
}

// Creates the book in folder through the controller; with pages > 0 it gets
// that many empty pages. The book is modified until it is saved. The page
// manager's offer to add the first pages of a new book is turned down.
inline Pellix::FixedLayoutBook* createBook(BookController* controller, BookType type, const QString& folder,
                                           int pages = 0, OrientationLock lock = OrientationLock::Portrait)
{
    UserDialogs* answering = UserDialogs::instance();
    {
        ScriptedDialogs noFirstPages;
        controller->createBook(metadata(type, lock), folder);
    }
    UserDialogs::setInstance(answering);
    Pellix::FixedLayoutBook* book = controller->book();
    if (book)
        for (int i = 0; i < pages; ++i)
            book->createPage(int(type), i);
    return book;
}

// Records the previewer's install location where its installer would.
inline void setPreviewerInstallLocation(const QString& folder)
{
    RegistryStore::setValue(Pellix::PellixPreviewer::PellixPreviewerHelper::uninstallRegistryPath,
                            Pellix::PellixPreviewer::PellixPreviewerHelper::installLocationValue, folder);
}

} // namespace ShellFixtures
