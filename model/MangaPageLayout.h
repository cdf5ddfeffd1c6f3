#pragma once

#include "Layout.h"

#include <QWebElement>

namespace Pellix {

// The layout of a manga page: one image, read out of the page XHTML (its
// image path and generator mark) and measured, with the page thumbnail.
class MangaPageLayout : public Layout
{
    Q_OBJECT

public:
    MangaPageLayout(Page* page, QObject* parent);

    // Parses the page file once.
    void ensureLoaded() override;
    void updateThumbnail(const QString& imagePath, const QRect& clip, int index) override;

    // Takes page HTML into the model: image path, image folder, generator
    // mark, then the image's sizes. User-interface thread (a web view parses).
    void parseHtml(const QString& html);
    // The absolute path of the page image the document names.
    QString imagePathFromPage(QWebElement document) const;
    QString generatorContent(QWebElement document) const;
};

} // namespace Pellix
