#pragma once

#include "Layout.h"

#include <QDomDocument>
#include <QDomElement>
#include <QRectF>
#include <QString>
#include <QWebElement>

#include <memory>

namespace Pellix {

namespace Utils {
class VLQWebView;
}

class ComicPage;

// The layout of a comic page: generates the page XHTML from the model (the
// page image centred on the book's canvas and one magnification region per
// detected panel), parses page files of both markup forms (the generated one
// and the one the comic design view's script writes) back into the model,
// prepares the design view's HTML and the HTML the page saves, and makes the
// thumbnail. Parsing and loading use off-screen web views on the
// user-interface thread.
class ComicPageLayout : public Layout
{
    Q_OBJECT

public:
    // The page owns the layout; pass no parent.
    ComicPageLayout(ComicPage* page, QObject* parent);
    ~ComicPageLayout() override;

    // Parses the page file once.
    void ensureLoaded() override;
    void updateThumbnail(const QString& imagePath, const QRect& clip, int index) override;
    // Keeps the HTML and parses it; empty HTML is refused.
    virtual void setEditedHtml(const QString& html);

    // The page document generated from the model.
    QString toHtml();
    QDomElement createHead(QDomDocument document);
    // May hand new page-level CSS to the page.
    QDomElement createBody(QDomDocument document);
    QDomElement createRegionElement(QDomDocument document, const QRectF& region, int ordinal);
    QDomElement createPanelViewParent(QDomDocument document, int ordinal);

    void parse(const QString& html);
    // The absolute path of the page image the document names; empty when it
    // names none.
    QString imagePathFromPage(QWebElement document);
    int countPanels(QWebElement document);
    QString readGenerator(QWebElement document);

    // Puts the page's current HTML into the view (the edited HTML, the page
    // file, or a generated page) and takes what the view holds as the new
    // edited HTML.
    void loadIntoView(Utils::VLQWebView* view);
    QString designViewHtml();
    // The page's HTML for saving, with its own style sheet written and linked.
    QString editedHtml();
    // The last HTML taken from a view or set by the design view; null while
    // there is none.
    const QString* editedHtmlText() const { return m_editedHtml.get(); }

    // Returns once image 0 needs no more scaling. Waits in a local event
    // loop of the calling thread (so events are processed meanwhile), woken
    // when a scaling settles. Another thread passes the image path it knows
    // for the messages; the element's own is the user-interface thread's.
    void finishImageScaling(const QString& knownImagePath = QString());

private:
    ComicPage* comicPage() const;
    QString imageSource() const;

    std::unique_ptr<QString> m_editedHtml;
};

} // namespace Pellix
