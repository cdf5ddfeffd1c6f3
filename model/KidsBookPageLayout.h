#pragma once

#include "Layout.h"

#include <QDomDocument>
#include <QDomElement>
#include <QString>
#include <QWebElement>

#include <memory>
#include <optional>

class QWebView;

namespace Pellix {

class Page;

// The layout of a kids' page: one page image, or two side by side for a
// double-page spread, each the background of an absolutely placed box that
// the page's own CSS positions. Text blocks, pop-ups and tap targets are
// written by the kids' page scripts and reach the model only as the page's
// edited HTML. Pages are read and prepared in off-screen web views, so
// everything here runs on the user-interface thread.
class KidsBookPageLayout : public Layout
{
    Q_OBJECT

public:
    explicit KidsBookPageLayout(QObject* parent = nullptr);
    KidsBookPageLayout(Page* page, QObject* parent);
    ~KidsBookPageLayout() override;

    // The page XHTML. A page that has its own CSS already only gets its
    // image box rules brought up to date and keeps its current HTML.
    QString toHtml();
    QDomElement createHead(QDomDocument& document);
    QDomElement createBody(QDomDocument& document);
    QDomElement createSinglePageBody(QDomDocument& document);
    QDomElement createSpreadBody(QDomDocument& document);

    // Any layout but a double-page spread has one box, "page-img".
    static QString imageBoxId(int side, int layoutType);
    // The declarations of one image box, without selector or braces.
    QString imageBoxCss(int side, int layoutType) const;
    // A whole rule for one side of a spread.
    QString spreadImageBoxRule(const QString& id, int side) const;

    // Reads the page's images, generator mark and own style sheet out of
    // its HTML, then makes the thumbnail.
    void parse(const QString& html);
    // The local file shown as the box's background; empty when there is
    // none, it is missing or it lies outside the book.
    QString backgroundImagePath(const QWebElement& box) const;
    static QString readGenerator(const QWebElement& document);
    void ensureLoaded() override;

    // Puts the page's current HTML into the (new) view's main frame.
    void loadIntoView(QWebView* view);
    // Replaces the body of the current HTML, as the design view saves it.
    void setBodyHtml(const QString& bodyHtml);
    // What the page file gets: the page's own style sheet is written and
    // linked, the book's style sheets linked.
    QString editedHtml();
    // The current HTML with the editing scripts for the design view.
    QString designViewHtml();
    void injectEditScripts(QWebElement document);

    // An empty text is refused.
    virtual void setEditedHtml(const QString& html);
    // Null until the page was first prepared or saved from a view.
    const QString* storedEditedHtml() const { return m_editedHtml.get(); }
    // Puts back what storedEditedHtml held, none included.
    void setStoredEditedHtml(const std::optional<QString>& html);

    // Made from the page's own images; path and index are not used.
    void updateThumbnail(const QString& imagePath, const QRect& clip, int index) override;

    // The HTML parser reads "<title/>" as an open title that swallows the
    // rest of the page; older pages were written that way.
    static QString closeEmptyTitles(const QString& html);

private:
    int layoutType() const;
    bool isSpread() const;
    QSize resolution() const;
    QString imageUrl(int side) const;
    QString generateDocument(bool createCss);
    QString currentFileHtml() const;

    std::unique_ptr<QString> m_editedHtml;
    // Whether generation may give the page new CSS of its own.
    bool m_createCss = true;
};

} // namespace Pellix
