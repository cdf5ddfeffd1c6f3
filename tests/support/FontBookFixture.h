#pragma once

#include "BookMetadata.h"
#include "FixedLayoutBook.h"
#include "MangaBook.h"
#include "Page.h"
#include "SharedTypes.h"
#include "TestFiles.h"

#include <QFileInfo>
#include <QString>
#include <QStringList>

#include <memory>

// Generated books whose pages use embedded fonts: a manga book made through
// the model with the given DejaVu fonts embedded (each font's family is its
// file's base name, as the book declares it), whose pages link the book's
// font style sheet and, through extra head markup, the captions that use
// the fonts.
namespace FontBooks {

inline QString dejaVu(const QString& fileName)
{
    return QStringLiteral("/usr/share/fonts/truetype/dejavu/") + fileName;
}

inline BookMetadata metadata(const QString& folder)
{
    BookMetadata m;
    m.setTitle(QStringLiteral("Lantern Nights"));
    m.setLanguage(QStringLiteral("en"));
    m.setBookType(BookType::Manga);
    m.setResolutionWidth(600);
    m.setResolutionHeight(800);
    m.setLayoutType(LayoutType::SinglePage);
    m.setFolder(folder);
    return m;
}

// The book's pages with head markup (links) and body markup (captions)
// added to their saved files. Null when anything could not be made.
inline std::unique_ptr<Pellix::FixedLayoutBook> makeBook(const QString& folder, int pages, const QStringList& fonts,
                                                         const QString& head, const QString& body)
{
    auto book = std::make_unique<Pellix::MangaBook>(metadata(folder), folder);
    for (int i = 0; i < pages; ++i) {
        if (!book->createPage(int(BookType::Manga), i))
            return nullptr;
    }
    for (const QString& font : fonts) {
        if (!book->addFont(dejaVu(font)))
            return nullptr;
    }
    if (!book->generateOpf())
        return nullptr;
    for (int i = 0; i < book->pageCount(); ++i) {
        const QString path = book->page(i)->filePath();
        QString html = QString::fromUtf8(TestFiles::readAll(path));
        if (!html.contains(QLatin1String("</head>")) || !html.contains(QLatin1String("</body>")))
            return nullptr;
        const QString fontsLink = QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"%1\"/>")
                                      .arg(QFileInfo(book->fontsCssPath()).fileName());
        html.replace(QLatin1String("</head>"), fontsLink + head + QStringLiteral("</head>"));
        html.replace(QLatin1String("</body>"), body + QStringLiteral("</body>"));
        if (!TestFiles::writeFile(path, html.toUtf8()))
            return nullptr;
    }
    return book;
}

} // namespace FontBooks
