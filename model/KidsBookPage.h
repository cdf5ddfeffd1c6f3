#pragma once

#include "Page.h"

#include <QRect>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

namespace Pellix {

class BookContext;
class KidsBookPageLayout;

// A page of a kids' book: one page image, or the two images of a spread
// addressed by index (0 single or left, 1 right), with the text the kids'
// page scripts put over them. Questions about that text go through an
// off-screen kids' design view (KidsPageProcessor). User-interface thread.
class KidsBookPage : public Page
{
    Q_OBJECT

public:
    // The page of an existing page file.
    KidsBookPage(const QString& filePath, BookContext* book, const QString& title);
    // A new page whose images go into imageDir.
    KidsBookPage(const QString& imageDir, const QString& filePath, const QString& title, BookContext* book);
    ~KidsBookPage() override;

    QString toHtml() override;
    QString designViewHtml() override;
    QString editedHtml() override;
    void setEditedHtml(const QString& html) override;
    QString* pageLevelCss() override;
    // An empty text is refused.
    void setPageLevelCss(QString css) override;
    void parse() override;
    QString displayName() override;

    void setImage(int index, const QString& imagePath, const QString& namePrefix, const QRect& clip);
    QString imagePath(int index) const;
    using Page::imagePath;
    using Page::setImage;
    // The design view saves the body it shows through this.
    void setBodyHtml(const QString& bodyHtml);

    // No image and no text block or tap target left. Without a processor
    // the page counts as not blank.
    bool isBlankPage();
    // The text containers of one side (0 left, 1 right) as the page scripts
    // give them; invalid unless the book is a double-page spread.
    QVariant elementsData(int side);

    // The page's text, own CSS and images as they stand. A change that runs
    // over several pages takes them first and puts them back when it stops
    // half-way, so that nothing it took off a page is lost.
    struct Content
    {
        std::optional<QString> html;
        std::optional<QString> css;
        QStringList images;
        // Whether the image boxes' CSS still has to follow the images.
        bool imagesChanged = false;
    };
    Content content() const;
    void restoreContent(const Content& content);

    KidsBookPageLayout* kidsLayout() const;

private:
    void init(const QString& filePath, const QString& title);
};

} // namespace Pellix
