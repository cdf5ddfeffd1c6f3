#pragma once

#include "Page.h"

#include <QDomDocument>
#include <QDomElement>

#include <memory>

namespace Pellix {

class MangaPageLayout;

// A manga page: one image centred in a page box of the book's source
// resolution, with no style sheets, scripts or editor markup. The page file
// is what editedHtml holds; toHtml generates it afresh from the model.
class MangaPage : public Page
{
    Q_OBJECT

public:
    // The page of an existing page file.
    MangaPage(const QString& filePath, const QString& title, BookContext* book);
    // A new page whose images go into imageDir; it starts modified.
    MangaPage(const QString& imageDir, const QString& filePath, const QString& title, BookContext* book);
    ~MangaPage() override;

    QString toHtml() override;
    // Manga pages have no design view of their own.
    QString designViewHtml() override;
    QString editedHtml() override;
    void setEditedHtml(const QString& html) override;
    QString* pageLevelCss() override;
    void setPageLevelCss(QString css) override;
    void parse() override;
    QString displayName() override;

    QDomElement createHead(QDomDocument& document);
    QDomElement createBody(QDomDocument& document);

private:
    void init(const QString& filePath, const QString& title);
    MangaPageLayout* mangaLayout() const;

    std::unique_ptr<QString> m_editedHtml;
};

} // namespace Pellix
