#pragma once

#include "BookFactory.h"
#include "BookMetadata.h"
#include "KidsBook.h"
#include "KidsBookPage.h"

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QString>

#include <functional>
#include <memory>

// Kids' books made by the book factory for the design-view tests: a spread
// book is 1000 x 600 with two 500 x 600 images a page, a single-page book
// 500 x 600. Page images are generated into the sources folder.
namespace KidsBooks {

inline BookMetadata metadata(bool spread, const QString& language = QStringLiteral("en"))
{
    BookMetadata m;
    m.setTitle(QStringLiteral("The Moon"));
    m.setCreator(QStringLiteral("A. Author"));
    m.setLanguage(language);
    m.setBookType(BookType::Kids);
    m.setResolutionWidth(spread ? 1000 : 500);
    m.setResolutionHeight(600);
    m.setLayoutType(spread ? LayoutType::DoublePageSpread : LayoutType::SinglePage);
    return m;
}

// A plain picture, or one with a line of printed text in its middle.
inline QImage picture(const QColor& colour, const QString& text = QString())
{
    QImage image(500, 600, QImage::Format_RGB32);
    image.fill(colour);
    if (!text.isEmpty()) {
        QPainter painter(&image);
        painter.setPen(Qt::black);
        QFont font(QStringLiteral("DejaVu Sans"));
        font.setPixelSize(40);
        painter.setFont(font);
        painter.drawText(QRect(0, 250, 500, 100), Qt::AlignCenter, text);
    }
    return image;
}

using PictureMaker = std::function<QImage(int page, int side)>;

inline QImage defaultPicture(int page, int side)
{
    return picture(QColor::fromHsv((page * 70 + side * 35) % 360, 60, 230));
}

// A new kids' book with pages, saved.
inline std::unique_ptr<Pellix::KidsBook> make(const QString& folder, const QString& sources, bool spread, int pages,
                                              const PictureMaker& pictures = defaultPicture,
                                              const QString& language = QStringLiteral("en"))
{
    std::unique_ptr<Pellix::KidsBook> book(
        qobject_cast<Pellix::KidsBook*>(Pellix::BookFactory::instance()->newBook(metadata(spread, language), folder)));
    if (!book)
        return book;
    QDir().mkpath(sources);
    for (int i = 0; i < pages; ++i) {
        auto* page = static_cast<Pellix::KidsBookPage*>(book->createPage(1, i));
        for (int side = 0; side < (spread ? 2 : 1); ++side) {
            const QString path = QDir(sources).filePath(QStringLiteral("p%1-%2.png").arg(i).arg(side));
            pictures(i, side).save(path);
            page->setImage(side, path, QString(), QRect());
        }
    }
    book->generateOpf();
    return book;
}

inline Pellix::KidsBookPage* page(Pellix::KidsBook* book, int index)
{
    return static_cast<Pellix::KidsBookPage*>(book->page(index));
}

// Waits for the view's next pageLoaded() after the call.
template<typename View, typename Call> bool loadedAfter(View* view, Call call, int timeoutMs = 30000)
{
    QSignalSpy loaded(view, SIGNAL(pageLoaded()));
    call();
    return loaded.count() > 0 || loaded.wait(timeoutMs);
}

} // namespace KidsBooks
