#pragma once

#include "BookController.h"
#include "BookManagerDock.h"
#include "ComicBook.h"
#include "FileBrowserTree.h"
#include "FixedLayoutBook.h"
#include "KidsBook.h"
#include "KidsBookPage.h"
#include "LogCapture.h"
#include "MangaBook.h"
#include "Page.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>

#include <memory>

// The page manager follows the controller's books as the main window wires it.
inline void connectAsTheWindow(BookController* controller, BookManagerDock* dock)
{
    using Loaded = void (BookController::*)(Pellix::FixedLayoutBook*);
    using LoadedWithImages = void (BookController::*)(Pellix::FixedLayoutBook*, const QStringList&);
    using Load = void (BookManagerDock::*)(Pellix::FixedLayoutBook*);
    using LoadWithImages = void (BookManagerDock::*)(Pellix::FixedLayoutBook*, const QStringList&);
    QObject::connect(controller, Loaded(&BookController::bookLoaded), dock, Load(&BookManagerDock::loadBook));
    QObject::connect(controller, LoadedWithImages(&BookController::bookLoaded), dock,
                     LoadWithImages(&BookManagerDock::loadBook));
    QObject::connect(controller, &BookController::bookClosed, dock, &BookManagerDock::closeBook);
}

// Books of every kind made by the model, for the page manager's tests.
struct BookSpec
{
    BookType type = BookType::Manga;
    OrientationLock lock = OrientationLock::None;
    WritingMode writingMode = HorizontalLR;
    LayoutType layout = LayoutType::SinglePage;
    int pages = 0;
};

inline BookMetadata bookMetadata(const BookSpec& spec, const QString& folder)
{
    BookMetadata metadata;
    metadata.setTitle(QStringLiteral("Harbour Lights"));
    metadata.setLanguage(QStringLiteral("en"));
    metadata.setBookType(spec.type);
    metadata.setOrientationLock(spec.lock);
    metadata.setWritingMode(spec.writingMode);
    metadata.setLayoutType(spec.layout);
    metadata.setResolutionWidth(spec.layout == LayoutType::DoublePageSpread ? 1600 : 800);
    metadata.setResolutionHeight(1000);
    metadata.setFolder(folder);
    return metadata;
}

// A new book in folder with spec.pages pages without images.
inline std::unique_ptr<Pellix::FixedLayoutBook> makeBook(const BookSpec& spec, const QString& folder)
{
    const BookMetadata metadata = bookMetadata(spec, folder);
    std::unique_ptr<Pellix::FixedLayoutBook> book;
    switch (spec.type) {
    case BookType::Kids:
        book = std::make_unique<Pellix::KidsBook>(metadata, folder);
        break;
    case BookType::Comic:
        book = std::make_unique<Pellix::ComicBook>(metadata, folder);
        break;
    default:
        book = std::make_unique<Pellix::MangaBook>(metadata, folder);
        break;
    }
    // A new package does not hold every setting yet; the factory gives them back.
    book->setMetadata(metadata);
    for (int i = 0; i < spec.pages; ++i)
        book->createPage(int(spec.type), i);
    return book;
}

// A solid picture saved as PNG; its path.
inline QString solidImage(const QString& folder, const QString& name, const QColor& colour,
                          const QSize& size = QSize(400, 500))
{
    QDir().mkpath(folder);
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    image.save(path);
    return path;
}

// The book as the shell gets it: made by the controller, which owns it and
// announces it; then spec.pages pages without images.
inline Pellix::FixedLayoutBook* adoptBook(BookController* controller, const BookSpec& spec, const QString& folder)
{
    controller->createBook(bookMetadata(spec, folder), folder);
    Pellix::FixedLayoutBook* book = controller->book();
    for (int i = 0; book && i < spec.pages; ++i)
        book->createPage(int(spec.type), i);
    return book;
}

// The tree as the page manager fills it: a book row, then per entry of rows
// a page alone (1) or a pair (2), in book order.
inline void fillTree(FileBrowserTree& tree, Pellix::FixedLayoutBook* book, const QList<int>& rows,
                     const QString& typeLabel = QStringLiteral("Comic Book"))
{
    tree.clear();
    tree.addBookItem(book->metadata().title(), typeLabel);
    int next = 0;
    for (int size : rows) {
        if (size == 2)
            tree.addPagePairItem(book->page(next), book->page(next + 1));
        else
            tree.addPageItem(book->page(next));
        next += size;
    }
    tree.expandAll();
}

// The pages of the book by the names of their images ("-" for none); a
// kids' spread page shows both sides as "left|right".
inline QString pageImages(Pellix::FixedLayoutBook* book)
{
    QStringList pages;
    auto name = [](const QString& path) { return path.isEmpty() ? QStringLiteral("-") : QFileInfo(path).baseName(); };
    for (int i = 0; i < book->pageCount(); ++i) {
        auto* kids = qobject_cast<Pellix::KidsBookPage*>(book->page(i));
        if (kids && book->metadata().layoutType() == LayoutType::DoublePageSpread)
            pages << name(kids->imagePath(0)) + QLatin1Char('|') + name(kids->imagePath(1));
        else
            pages << name(book->page(i)->imagePath());
    }
    return pages.join(QLatin1Char(' '));
}

// The timings the metrics recorded under a name.
inline int timings(const LogCapture& logs, const QString& metric)
{
    return logs.count(QStringLiteral("INFO"), QStringLiteral("%1:").arg(metric));
}
