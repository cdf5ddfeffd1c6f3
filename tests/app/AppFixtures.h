#pragma once

#include "TestFiles.h"

#include "BookController.h"
#include "BookFactory.h"
#include "BookMetadata.h"
#include "ExternalProgram.h"
#include "FixedLayoutBook.h"
#include "Page.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>

#include <memory>

// Books of every kind made by the model, compiled by the stand-in compiler
// or packed as an EPUB, for the shell's tests.
namespace AppFixtures {

inline BookMetadata metadata(BookType type, const QString& title = QStringLiteral("Lantern Bay"))
{
    BookMetadata m;
    m.setTitle(title);
    m.setCreator(QStringLiteral("R. Fenwick"));
    m.setLanguage(QStringLiteral("en"));
    m.setBookType(type);
    m.setResolutionWidth(600);
    m.setResolutionHeight(800);
    m.setLayoutType(LayoutType::SinglePage);
    return m;
}

// A page image with its name written on it, so that pages can be told apart.
inline QString pageImage(const QString& folder, const QString& name)
{
    const QString path = folder + QLatin1Char('/') + name + QStringLiteral(".png");
    if (QFileInfo::exists(path))
        return path;
    QDir().mkpath(folder);
    QImage image(300, 400, QImage::Format_RGB32);
    image.fill(QColor(60 + int(qHash(name) % 150), 120, 200));
    QPainter painter(&image);
    painter.drawText(image.rect(), Qt::AlignCenter, name);
    painter.end();
    image.save(path);
    return path;
}

// One page per name, each showing an image of that name made beside folder.
inline void addPages(Pellix::FixedLayoutBook* book, BookType type, const QString& folder, const QStringList& pageNames)
{
    const QString images = QFileInfo(folder).absolutePath() + QStringLiteral("/images");
    for (const QString& name : pageNames) {
        Pellix::Page* page = book->createPage(int(type), book->pageCount());
        page->setImage(pageImage(images, name), QString(), QRect());
    }
}

// A new book of the kind in folder with one page per name; not saved.
inline std::unique_ptr<Pellix::FixedLayoutBook> newBook(BookType type, const QString& folder,
                                                        const QStringList& pageNames)
{
    std::unique_ptr<Pellix::FixedLayoutBook> book(Pellix::BookFactory::instance()->newBook(metadata(type), folder));
    if (book)
        addPages(book.get(), type, folder, pageNames);
    return book;
}

// The same book made and owned by the controller; modified until saved.
inline Pellix::FixedLayoutBook* adoptNewBook(BookController* controller, BookType type, const QString& folder,
                                             const QStringList& pageNames)
{
    controller->createBook(metadata(type), folder);
    Pellix::FixedLayoutBook* book = controller->book();
    if (book)
        addPages(book, type, folder, pageNames);
    return book;
}

// A saved book of the kind; its OPF path, or "" when it could not be made.
inline QString savedBook(BookType type, const QString& folder, const QStringList& pageNames)
{
    auto book = newBook(type, folder, pageNames);
    if (!book || !book->generateOpf())
        return QString();
    return book->opfPath();
}

// The stand-in compiler's book of the OPF, renamed to target; "" on failure.
inline QString compiledBook(const QString& opfPath, const QString& target)
{
    QProcess compiler;
    compiler.start(ExternalProgram::resolve(QStringLiteral("bookforge")),
                   {QStringLiteral("-o"), QStringLiteral("built.pebo"), QFileInfo(opfPath).absoluteFilePath()});
    if (!compiler.waitForFinished(120000) || compiler.exitStatus() != QProcess::NormalExit || compiler.exitCode() != 0)
        return QString();
    const QString built = QFileInfo(opfPath).absolutePath() + QStringLiteral("/built.pebo");
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile::remove(target);
    return QFile::rename(built, target) ? target : QString();
}

// Every file under folder with its bytes, by relative path.
inline QMap<QString, QByteArray> filesOf(const QString& folder)
{
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files.insert(QDir(folder).relativeFilePath(path), TestFiles::readAll(path));
    }
    return files;
}

// The book folder packed as an EPUB at target; false on failure.
inline bool epubOf(const QString& folder, const QString& target)
{
    ZipEntries entries;
    const QMap<QString, QByteArray> files = filesOf(folder);
    for (auto it = files.cbegin(); it != files.cend(); ++it)
        entries.append(qMakePair(it.key(), it.value()));
    return TestFiles::makeZip(target, entries);
}

// The image each page shows, by file name.
inline QStringList pageImages(const Pellix::FixedLayoutBook& book)
{
    QStringList images;
    for (int i = 0; i < book.pageCount(); ++i) {
        book.page(i)->parse();
        images << QFileInfo(book.page(i)->imagePath()).fileName();
    }
    return images;
}

} // namespace AppFixtures
