/*
 * Builds, reads and edits the HTML and CSS of a page whose pictures are the backgrounds of one box
 * or two. parse loads the page file in a reading view and takes image paths and sizes from the
 * rendered boxes. loadIntoView decides which text stands for the page: the stored edited text, the
 * file or a generated document; setBodyHtml, editedHtml and designViewHtml all start from it.
 * toHtml brings the box rules in line with the current images and clears the image-changed flag,
 * which is what sends loadIntoView there.
 */
#include "KidsBookPageLayout.h"

#include "AppInfo.h"
#include "BookContext.h"
#include "BoundedEventLoop.h"
#include "CSSUtils.h"
#include "ClassLogger.h"
#include "ImageElement.h"
#include "ImageUtils.h"
#include "Page.h"
#include "PageHtmlUtils.h"
#include "QDomUtils.h"
#include "QFileUtils.h"
#include "ReadingView.h"
#include "ScriptRequires.h"
#include "SharedConstants.h"
#include "VLQWebView.h"

#include <QFileInfo>
#include <QPixmap>
#include <QPointer>
#include <QRegularExpression>
#include <QTextStream>
#include <QUrl>
#include <QWebFrame>

#include <cmath>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.KidsBookPageLayout")

const QString xhtmlNamespace = QStringLiteral("http://www.w3.org/1999/xhtml");
// Handed over as the name of the document type, which QDom writes as it stands, so the system
// identifier lands in the DOCTYPE line with it.
const QString xhtmlDoctype = QStringLiteral("html SYSTEM \"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\"");
const QString editLoaderScript = QStringLiteral(":/js/js/kids-book-edit-loader.js");
const int pageLoadTimeoutMs = 30000;

QString px(int value)
{
    return QString::number(value) + QStringLiteral("px");
}

// The integer nearest to x, halves going up.
int nearest(double x)
{
    // nearest(400.5) gives 401 and nearest(-2.6) gives -3; a plain int cast would give 400 and -2.
    return int(std::floor(x + 0.5));
}

// Integer division by two, truncating toward zero.
int halfOf(int n)
{
    // An odd number loses its remainder: halfOf(199) is 99 and halfOf(-3) is -1.
    return n / 2;
}

QString declaration(const QString& name, const QString& value)
{
    return name + value + QLatin1Char(';');
}

QString fsRule(const QSize& resolution)
{
    return QStringLiteral("div.fs {") + declaration(QStringLiteral("width: "), px(resolution.width()))
           + declaration(QStringLiteral("height: "), px(resolution.height())) + QStringLiteral(" }\n");
}

// Runs a local event loop until the view finished loading the HTML (or the
// time is up). The engine may finish before setHtml returns.
bool setHtmlAndWait(QWebView* view, const QString& html, const QUrl& baseUrl)
{
    BoundedEventLoop loop;
    bool finished = false;
    // The loop is the context object of the connection, so the connection ends with it and the
    // lambda cannot touch these locals later. The result of the load is ignored: a failed load
    // also counts as finished.
    QObject::connect(view, &QWebView::loadFinished, &loop, [&finished, &loop](bool) {
        finished = true;
        loop.quit();
    });
    view->setHtml(html, baseUrl);
    // Entering the loop after the signal has already come would miss the quit and sit out the
    // whole timeout.
    if (!finished)
        loop.execFor(pageLoadTimeoutMs);
    return finished;
}

QWebFrame* mainFrame(QWebView* view)
{
    return view->page()->mainFrame();
}

} // namespace

namespace Pellix {

KidsBookPageLayout::KidsBookPageLayout(QObject* parent)
    : Layout(parent)
{}

KidsBookPageLayout::KidsBookPageLayout(Page* page, QObject* parent)
    : Layout(page, parent)
{}

KidsBookPageLayout::~KidsBookPageLayout() = default;

int KidsBookPageLayout::layoutType() const
{
    BookContext* book = page() ? page()->book() : nullptr;
    return book ? int(book->metadata().layoutType()) : int(LayoutType::SinglePage);
}

bool KidsBookPageLayout::isSpread() const
{
    // The layout has a second element only then.
    return layoutType() == int(LayoutType::DoublePageSpread) && elementCount() > 1;
}

QSize KidsBookPageLayout::resolution() const
{
    BookContext* book = page() ? page()->book() : nullptr;
    if (!book)
        return QSize(0, 0);
    const BookMetadata metadata = book->metadata();
    return QSize(metadata.resolutionWidth(), metadata.resolutionHeight());
}

QString KidsBookPageLayout::imageUrl(int side) const
{
    // A side without an element gives an empty address; the spread rules then leave out the
    // background.
    if (side < 0 || side >= elementCount())
        return QString();
    BookContext* book = page() ? page()->book() : nullptr;
    const QString templateCss = book ? book->templateCssPath() : QString();
    // A url() in a style sheet is resolved against the sheet and not the page, so the path is made
    // relative to the template CSS. Percent-encoding keeps spaces and similar characters from
    // breaking it.
    return QFileUtils::percentEncodePath(QFileUtils::relativePath(templateCss, imagePath(side)));
}

QString KidsBookPageLayout::imageBoxId(int side, int layoutType)
{
    // Any side other than 0 counts as the right one; only the first box depends on the layout
    // type. The ids must match those written by createSinglePageBody and createSpreadBody, or the
    // rules apply to nothing.
    if (side != 0)
        return QStringLiteral("page-img-right");
    return layoutType == int(LayoutType::DoublePageSpread) ? QStringLiteral("page-img-left")
                                                           : QStringLiteral("page-img");
}

// Returns the declarations only, without selector or braces, as toHtml hands the selector to
// CSSUtils::setRule separately.
QString KidsBookPageLayout::imageBoxCss(int side, int layoutType) const
{
    const QSize scaled = (side >= 0 && side < elementCount()) ? scaledSize(side) : QSize();
    const int w = scaled.width();
    const int h = scaled.height();
    const QString url = imageUrl(side);
    QString css;

    if (layoutType != int(LayoutType::DoublePageSpread)) {
        const QSize pageSize = page() ? page()->size() : QSize();
        // Centres the image on the page: a width of 1000 with an image of 800 leaves 100 on each
        // side. An odd rest drops a pixel, so an image of 801 gets 99 twice.
        const int hm = halfOf(pageSize.width() - w);
        const int vm = halfOf(pageSize.height() - h);
        css += declaration(QStringLiteral("background-image: url("), url + QLatin1Char(')'));
        css += declaration(QStringLiteral("background-size: "), px(w) + QLatin1Char(' ') + px(h));
        css += declaration(QStringLiteral("margin-top: "), px(vm));
        css += declaration(QStringLiteral("margin-bottom: "), px(vm));
        css += declaration(QStringLiteral("margin-left: "), px(hm));
        css += declaration(QStringLiteral("margin-right: "), px(hm));
        css += declaration(QStringLiteral("width: "), px(w));
        css += declaration(QStringLiteral("height: "), px(h));
        return css;
    }

    const QSize book = resolution();
    const double half = book.width() * 0.5;
    // On a spread the free width goes to the outer edges, so the two images meet in the middle.
    // For a book 1601 wide, half is 800.5: an image 700 wide gets a gap of 101, and the right box
    // starts at 801.
    const int gap = nearest(half - w);
    const int vm = halfOf(book.height() - h);
    if (side == 0) {
        css += declaration(QStringLiteral("margin-left: "), px(gap));
        css += QStringLiteral("margin-right: 0px;");
    } else if (side == 1) {
        css += QStringLiteral("margin-left: 0px;");
        css += declaration(QStringLiteral("margin-right: "), px(gap));
        css += declaration(QStringLiteral("left:"), px(nearest(half)));
    }
    css += declaration(QStringLiteral("margin-top: "), px(vm));
    css += declaration(QStringLiteral("margin-bottom: "), px(vm));
    // A blank side keeps its box and size but gets no background.
    if (!url.isEmpty()) {
        css += declaration(QStringLiteral("background-image: url("), url + QLatin1Char(')'));
        css += declaration(QStringLiteral("background-size: "), px(w) + QLatin1Char(' ') + px(h));
    }
    css += declaration(QStringLiteral("width: "), px(w));
    css += declaration(QStringLiteral("height: "), px(h));
    return css;
}

// Has the same geometry as the spread part of imageBoxCss, but returns a whole rule for a new
// style sheet. A change to margins or offset belongs in both, or the images jump once toHtml
// rewrites the rules.
QString KidsBookPageLayout::spreadImageBoxRule(const QString& id, int side) const
{
    const QSize scaled = (side >= 0 && side < elementCount()) ? scaledSize(side) : QSize();
    const int w = scaled.width();
    const int h = scaled.height();
    const QString url = imageUrl(side);
    const QSize book = resolution();
    const double half = book.width() * 0.5;
    const int gap = nearest(half - w);
    const int vm = halfOf(book.height() - h);

    QString rule = QLatin1Char('#') + id + QStringLiteral(" {");
    if (side == 0) {
        rule += declaration(QStringLiteral("margin-left: "), px(gap));
        rule += QStringLiteral("margin-right: 0px;");
    } else if (side == 1) {
        rule += QStringLiteral("margin-left: 0px;");
        rule += declaration(QStringLiteral("margin-right: "), px(gap));
    }
    rule += declaration(QStringLiteral("margin-top: "), px(vm));
    rule += declaration(QStringLiteral("margin-bottom: "), px(vm));
    if (side == 1)
        rule += declaration(QStringLiteral("left:"), px(nearest(half)));
    if (!url.isEmpty()) {
        rule += declaration(QStringLiteral("background-image: url("), url + QLatin1Char(')'));
        rule += declaration(QStringLiteral("background-size: "), px(w) + QLatin1Char(' ') + px(h));
    }
    rule += declaration(QStringLiteral("width: "), px(w));
    rule += declaration(QStringLiteral("height: "), px(h));
    rule += QStringLiteral(" }");
    return rule;
}

// Empty without a page. When the page has CSS, its box rules are renewed from the current images
// and existing HTML is reused where there is some; when it has none, the document is generated
// anew.
QString KidsBookPageLayout::toHtml()
{
    if (!page())
        return QString();
    QString result;
    const QString* css = page()->pageLevelCss();
    if (css && !css->isEmpty()) {
        // A copy, because setPageLevelCss below replaces the string that css points to.
        QString text = *css;
        const int type = layoutType();
        CSSUtils::setRule(&text, QLatin1Char('#') + imageBoxId(0, type), imageBoxCss(0, type));
        if (isSpread())
            CSSUtils::setRule(&text, QLatin1Char('#') + imageBoxId(1, type), imageBoxCss(1, type));
        page()->setPageLevelCss(text);
        if (m_editedHtml) {
            result = *m_editedHtml;
        } else {
            // Not shown in a view yet: the page as its file holds it, or
            // as generated when it has no file, keeping the CSS just made.
            result = currentFileHtml();
            if (result.isEmpty())
                result = generateDocument(false);
        }
    } else {
        result = generateDocument(true);
    }
    // With the flag cleared, loadIntoView goes back to the stored text or the file instead of
    // coming here.
    setImageChanged(false);
    return result;
}

QString KidsBookPageLayout::generateDocument(bool createCss)
{
    // The choice reaches the body builders through this member. It goes back to true afterwards,
    // so one call with false does not switch off the CSS for later ones.
    m_createCss = createCss;
    QDomDocument document(xhtmlDoctype);
    QDomElement html = document.createElement(QStringLiteral("html"));
    html.setAttribute(QStringLiteral("xmlns"), xhtmlNamespace);
    document.appendChild(html);
    html.appendChild(createHead(document));
    html.appendChild(createBody(document));
    m_createCss = true;

    QString result;
    QTextStream stream(&result);
    document.save(stream, 4);
    stream.flush();
    return result;
}

QString KidsBookPageLayout::currentFileHtml() const
{
    const QString path = page() ? page()->filePath() : QString();
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return QString();
    return closeEmptyTitles(QFileUtils::readHtmlFile(path));
}

QDomElement KidsBookPageLayout::createHead(QDomDocument& document)
{
    log().info(QStringLiteral("Creating head tag for kids page"));
    QDomElement head = document.createElement(QStringLiteral("head"));
    BookContext* book = page() ? page()->book() : nullptr;
    const QString pagePath = page() ? page()->filePath() : QString();

    QDomElement contentType = document.createElement(QStringLiteral("meta"));
    contentType.setAttribute(QStringLiteral("http-equiv"), QStringLiteral("content-type"));
    contentType.setAttribute(QStringLiteral("content"), QStringLiteral("text/html; charset=utf-8"));
    head.appendChild(contentType);

    auto styleLink = [&document, &head](const QString& href, const QString& marker) {
        QDomElement link = document.createElement(QStringLiteral("link"));
        link.setAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
        link.setAttribute(QStringLiteral("rel"), QStringLiteral("stylesheet"));
        link.setAttribute(QStringLiteral("href"), href);
        link.setAttribute(PageMarkers::linkMarker, marker);
        head.appendChild(link);
    };
    // The order matters for the cascade: template, fonts, then the page's own sheet, so that at
    // equal specificity the page's rules win.
    styleLink(QFileUtils::relativePath(pagePath, book ? book->templateCssPath() : QString()),
              PageMarkers::templateStyle);
    styleLink(QFileUtils::relativePath(pagePath, book ? book->fontsCssPath() : QString()), PageMarkers::fontStyle);
    if (!createdStyleHref().isEmpty()) {
        log().info(QStringLiteral("Creating page level CSS link"));
        styleLink(createdStyleHref(), PageMarkers::createdStyle);
    }

    QDomElement generator = document.createElement(QStringLiteral("meta"));
    generator.setAttribute(QStringLiteral("name"), QStringLiteral("generator"));
    // parse reads this stamp back to tell whether the app generated the page.
    generator.setAttribute(QStringLiteral("content"), appVersionStamp());
    head.appendChild(generator);

    QDomElement title = document.createElement(QStringLiteral("title"));
    // baseName stops at the first dot, so cover.v2.png gives the title "cover"; a page without a
    // first image gets an empty title.
    const QString image = elementCount() > 0 ? imagePath(0) : QString();
    // Always a text node: an empty element would be written "<title/>".
    title.appendChild(document.createTextNode(image.isEmpty() ? QString() : QFileInfo(image).baseName()));
    head.appendChild(title);
    return head;
}

QDomElement KidsBookPageLayout::createBody(QDomDocument& document)
{
    return isSpread() ? createSpreadBody(document) : createSinglePageBody(document);
}

QDomElement KidsBookPageLayout::createSinglePageBody(QDomDocument& document)
{
    log().info(QStringLiteral("Creating body tag for kids page"));
    QDomElement body = document.createElement(QStringLiteral("body"));
    QDomElement fs = document.createElement(QStringLiteral("div"));
    fs.setAttribute(QStringLiteral("class"), QStringLiteral("fs"));
    QDomElement box = document.createElement(QStringLiteral("div"));
    box.setAttribute(QStringLiteral("class"), QStringLiteral("singlePage"));
    box.setAttribute(QStringLiteral("id"), QStringLiteral("page-img"));
    box.appendChild(document.createTextNode(QString()));
    fs.appendChild(box);
    body.appendChild(fs);

    // CSS is made only when no created sheet is linked yet and the caller asked for it; otherwise
    // rules the page already has would be overwritten.
    if (createdStyleHref().isEmpty() && m_createCss && page()) {
        log().info(QStringLiteral("Creating page level CSS as there is none"));
        const QSize pageSize = page()->size();
        const QSize scaled = scaledSize(0);
        const int hm = halfOf(pageSize.width() - scaled.width());
        const int vm = halfOf(pageSize.height() - scaled.height());
        const QString url = imageUrl(0);
        QString css = fsRule(resolution());
        css += QStringLiteral("#page-img {");
        css += declaration(QStringLiteral("margin-top: "), px(vm));
        css += declaration(QStringLiteral("margin-bottom: "), px(vm));
        css += declaration(QStringLiteral("margin-left: "), px(hm));
        css += declaration(QStringLiteral("margin-right: "), px(hm));
        if (!url.isEmpty()) {
            css += declaration(QStringLiteral("background-image: url("), url + QLatin1Char(')'));
            css += declaration(QStringLiteral("background-size: "),
                               px(scaled.width()) + QLatin1Char(' ') + px(scaled.height()));
        }
        css += declaration(QStringLiteral("width: "), px(scaled.width()));
        css += declaration(QStringLiteral("height: "), px(scaled.height()));
        css += QStringLiteral(" }\n");
        page()->setPageLevelCss(css);
    }
    return body;
}

QDomElement KidsBookPageLayout::createSpreadBody(QDomDocument& document)
{
    log().info(QStringLiteral("Creating body tag for kids page spread"));
    QDomElement body = document.createElement(QStringLiteral("body"));
    QDomElement fs = document.createElement(QStringLiteral("div"));
    fs.setAttribute(QStringLiteral("class"), QStringLiteral("fs"));
    const QString sides[2][2] = {{QStringLiteral("leftPage"), QStringLiteral("page-img-left")},
                                 {QStringLiteral("rightPage"), QStringLiteral("page-img-right")}};
    for (const auto& side : sides) {
        QDomElement box = document.createElement(QStringLiteral("div"));
        box.setAttribute(QStringLiteral("class"), side[0]);
        box.setAttribute(QStringLiteral("id"), side[1]);
        // The empty text node forces a separate closing tag. An HTML parser ignores the slash of a
        // self-closed div, so without it the right box would end up inside the left one.
        box.appendChild(document.createTextNode(QString()));
        fs.appendChild(box);
    }
    body.appendChild(fs);

    if (createdStyleHref().isEmpty() && m_createCss && page()) {
        log().info(QStringLiteral("Creating page level CSS as there is none"));
        page()->setPageLevelCss(fsRule(resolution()) + spreadImageBoxRule(QStringLiteral("page-img-left"), 0)
                                + spreadImageBoxRule(QStringLiteral("page-img-right"), 1));
    }
    return body;
}

QString KidsBookPageLayout::closeEmptyTitles(const QString& html)
{
    // An HTML parser takes a self-closed title for an open one and swallows the rest of the page
    // as title text. The replacement keeps attributes, so a title with lang="en" still has it
    // afterwards; a title that is already opened and closed does not match.
    static const QRegularExpression emptyTitle(QStringLiteral("<title(\\s[^>]*)?/>"),
                                               QRegularExpression::CaseInsensitiveOption);
    QString result = html;
    result.replace(emptyTitle, QStringLiteral("<title\\1></title>"));
    return result;
}

void KidsBookPageLayout::parse(const QString& html)
{
    if (!html.isEmpty() && page()) {
        QPointer<KidsBookPageLayout> alive(this);
        ReadingView reading(HtmlAndCss);
        makeReadingView(reading.view());
        // The page's own file is the base address, so that relative style sheet links resolve;
        // without the CSS the boxes would have no background to read.
        if (!setHtmlAndWait(reading.view(), closeEmptyTitles(html), QUrl::fromLocalFile(page()->filePath())))
            reading.discard();
        // The wait processes events, which may have closed the book.
        if (!alive)
            return;
        QWebElement document = mainFrame(reading.view())->documentElement();

        const QSize book = resolution();
        const bool spread = isSpread();
        // For a book of 1600 x 1200 each side of a spread is fitted into 800 x 1200, a single page
        // into 1600 x 1200.
        const int boxWidth = spread ? book.width() / 2 : book.width();
        const QStringList selectors = spread ? QStringList{QStringLiteral(".leftPage"), QStringLiteral(".rightPage")}
                                             : QStringList{QStringLiteral(".singlePage")};
        for (int i = 0; i < selectors.size(); ++i) {
            const QString path = backgroundImagePath(document.findFirst(selectors.at(i)));
            imageElement(i)->setImagePath(path);
            const QSize size = ImageUtils::imageSize(path);
            setImageSize(size, i);
            setFileSize(path.isEmpty() ? 0 : QFileInfo(path).size(), i);
            setScaledSize(fitSize(size.width(), size.height(), boxWidth, book.height()), i);
        }

        // The image folder is the one the page already uses: that of the left image, else of the
        // right one, else of the page file. The left side of a spread can be blank while the right
        // still has an image.
        QString folderOf = imagePath(0);
        if (folderOf.isEmpty() && spread)
            folderOf = imagePath(1);
        if (folderOf.isEmpty()) {
            log().warn(
                QStringLiteral("Could not set image directory for page, falling back to default html directory"));
            folderOf = page()->filePath();
        }
        page()->setImageDir(QFileInfo(folderOf).absolutePath());

        const QString generator = readGenerator(document);
        // Only the start is compared, so what follows the name in the stamp does not matter. A
        // page without the generator entry yields an empty string and counts as made elsewhere.
        if (generator.startsWith(appShortName())) {
            log().info(QStringLiteral("Page generated by %1").arg(SharedConstants::appDisplayName));
            page()->setGeneratedByApp(true);
        } else {
            log().info(QStringLiteral("Non %1 generated page").arg(SharedConstants::appDisplayName));
            page()->setGeneratedByApp(false);
        }
        // The reading view's document is dropped: its links stay.
        readCreatedStyleSheet(document, false);
    } else if (page() && page()->imageDir().isEmpty() && !page()->filePath().isEmpty()) {
        // New images of the page must land beside it, not in a folder named "".
        log().warn(QStringLiteral("Could not set image directory for page, falling back to default html directory"));
        page()->setImageDir(QFileInfo(page()->filePath()).absolutePath());
    }
    // Set even when the HTML was empty, so that ensureLoaded does not read the file again on each
    // call. It comes before the thumbnail request because updateThumbnail on an unloaded layout
    // only starts loading.
    setLoaded(true);
    requestThumbnail();
}

QString KidsBookPageLayout::backgroundImagePath(const QWebElement& box) const
{
    log().info(QStringLiteral("Parsing kids page for image path"));
    if (box.isNull() || !page())
        return QString();
    // The computed style is asked because the image is set by a rule in a style sheet and not on
    // the element; the engine also gives the address in absolute form.
    QString value = box.styleProperty(QStringLiteral("background-image"), QWebElement::ComputedStyle);
    const int open = value.indexOf(QLatin1Char('('));
    // Searched from the end, so that a name such as page(1).jpg is not cut at its own bracket.
    const int close = value.lastIndexOf(QLatin1Char(')'));
    if (open < 0 || close <= open)
        return QString();
    value = value.mid(open + 1, close - open - 1).trimmed();
    if (value.size() >= 2 && (value.startsWith(QLatin1Char('"')) || value.startsWith(QLatin1Char('\''))))
        value = value.mid(1, value.size() - 2);
    // Decoded by the URL itself, so that an encoded "#" stays in the name.
    value = QUrl(value).toLocalFile();
    // An address that is no local file, such as an http one, ends here as an empty path.
    if (value.isEmpty())
        return value;
    // Page files come from outside too: only images inside the book count.
    value = page()->resolveHref(value);
    if (value.isEmpty() || !QFileInfo(value).isFile())
        return QString();
    return value;
}

QString KidsBookPageLayout::readGenerator(const QWebElement& document)
{
    const QWebElement meta = document.findFirst(QStringLiteral("meta[name=generator]"));
    return meta.isNull() ? QString() : meta.attribute(QStringLiteral("content"));
}

void KidsBookPageLayout::ensureLoaded()
{
    if (isLoaded())
        return;
    parse(QFileUtils::readHtmlFile(filePath(0)));
}

// Tries the stored edited text, then the page file, then a generated document. Changed images go
// straight to toHtml, since only that renews the box rules; it may still return the stored text
// with new CSS beside it.
void KidsBookPageLayout::loadIntoView(QWebView* view)
{
    if (!view)
        return;
    // setHtml parses the text at once and fetches only linked resources later, so the document can
    // be changed and read right after the call.
    QWebFrame* frame = mainFrame(view);
    if (!isImageChanged() && m_editedHtml && !m_editedHtml->isEmpty()) {
        // Only read: whoever changes the HTML marks the book.
        frame->setHtml(*m_editedHtml, QUrl());
        removeContentPolicy(frame->documentElement());
        declareUtf8(frame->documentElement());
        return;
    }
    const QString path = page() ? page()->filePath() : QString();
    if (!isImageChanged() && !path.isEmpty() && QFileInfo(path).isFile()) {
        // Decoded here, once: from now on the page is this text, handed to
        // the engine as UTF-8 and declared so.
        frame->setHtml(closeEmptyTitles(QFileUtils::readHtmlFile(path)), QUrl());
        declareUtf8(frame->documentElement());
    } else {
        log().info(QStringLiteral("Generating HTML for kids page for loading HTML"));
        frame->setHtml(toHtml(), QUrl());
    }
    // Storing the engine's own output makes the next load take the first branch, until the images
    // change or the stored text is dropped.
    setEditedHtml(frame->toHtml());
}

void KidsBookPageLayout::setBodyHtml(const QString& bodyHtml)
{
    Utils::VLQWebView view(nullptr, HtmlOnly);
    makeReadingView(&view);
    loadIntoView(&view);
    QWebElement document = mainFrame(&view)->documentElement();
    QWebElement body = document.findFirst(QStringLiteral("body"));
    if (!body.isNull()) {
        // The whole body element is replaced, so bodyHtml has to include the body tag itself. The
        // head comes from the page loaded above and is kept.
        body.setOuterXml(bodyHtml);
        removePageScripts(document);
        // The engine parses the new body with an implied empty head in front
        // of it; every save would add one more.
        const QWebElementCollection heads = document.findAll(QStringLiteral("head"));
        // Starts at 1 to keep the page's own head, and removes a further one only when it is
        // empty, so that real head content is not lost.
        for (int i = 1; i < heads.count(); ++i) {
            QWebElement head = heads.at(i);
            if (head.firstChild().isNull() && head.toInnerXml().trimmed().isEmpty())
                head.removeFromDocument();
        }
    }
    setEditedHtml(mainFrame(&view)->toHtml());
}

QString KidsBookPageLayout::editedHtml()
{
    Utils::VLQWebView view(nullptr, HtmlOnly);
    makeReadingView(&view);
    loadIntoView(&view);
    QWebElement document = mainFrame(&view)->documentElement();
    if (page()) {
        // Asked after loadIntoView, which may just have renewed the CSS for changed images.
        if (const QString* css = page()->pageLevelCss())
            page()->writeCreatedStyleSheet(document, *css);
        page()->addBookStyleSheetLinks(document);
    }
    return mainFrame(&view)->toHtml();
}

QString KidsBookPageLayout::designViewHtml()
{
    Utils::VLQWebView view(nullptr, HtmlOnly);
    makeReadingView(&view);
    loadIntoView(&view);
    // Only the editor's scripts run beside its bridges.
    const QString safe = withoutPageScripts(mainFrame(&view)->toHtml());
    if (safe.isEmpty())
        return QString();
    // Loaded again so that the editor's scripts go into the cleaned text. The result is returned
    // and not stored, which keeps those scripts out of the page's edited text.
    mainFrame(&view)->setHtml(safe, QUrl());
    injectEditScripts(mainFrame(&view)->documentElement());
    // Whatever the cleaning missed still runs nothing and reaches nothing.
    addContentPolicy(mainFrame(&view)->documentElement());
    return mainFrame(&view)->toHtml();
}

void KidsBookPageLayout::injectEditScripts(QWebElement document)
{
    const QStringList scripts = ScriptRequires::resolveScripts(editLoaderScript, QStringList());
    addHeadScript(document, scripts, PageMarkers::injectedScriptClass);
    readCreatedStyleSheet(document);
    if (page())
        page()->addBookStyleSheetLinks(document);
}

void KidsBookPageLayout::setEditedHtml(const QString& html)
{
    // Refusing keeps the last text in place, so an empty result from a view cannot wipe the page.
    if (html.isEmpty()) {
        log().warn(QStringLiteral("New Edited HTML is empty!!!"));
        return;
    }
    m_editedHtml = std::make_unique<QString>(html);
}

void KidsBookPageLayout::setStoredEditedHtml(const std::optional<QString>& html)
{
    // Without a value the stored text is dropped, and loadIntoView turns to the file again. Unlike
    // setEditedHtml, this accepts an empty text.
    m_editedHtml = html ? std::make_unique<QString>(*html) : nullptr;
}

void KidsBookPageLayout::updateThumbnail(const QString& imagePath, const QRect& clip, int index)
{
    Q_UNUSED(imagePath)
    Q_UNUSED(index)
    if (!isLoaded()) {
        // Loading ends with its own thumbnail request, so nothing has to be drawn in this call.
        ensureLoaded();
        return;
    }
    if (elementCount() == 0)
        return;
    const QString left = this->imagePath(0);
    // A missing file leaves the old thumbnail standing. An empty path is a different case: it
    // means a blank side.
    if (!left.isEmpty() && !QFileInfo::exists(left)) {
        log().warn(QStringLiteral("Updating thumbnail: Image does not exist in the specified path"));
        return;
    }
    const bool spread = isSpread();
    const QString right = spread ? this->imagePath(1) : QString();
    if (!right.isEmpty() && !QFileInfo::exists(right)) {
        log().warn(QStringLiteral("Updating thumbnail: (Right side) Image does not exist in the specified path"));
        return;
    }

    // The blank thumbnail keeps the shape of the book: with a side of 200, 1600 x 1200 becomes 200
    // x 150.
    QSize size = resolution();
    size.scale(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio);
    if (left.isEmpty() && right.isEmpty()) {
        QPixmap white(size);
        white.fill(Qt::white);
        setThumbnail(white);
        return;
    }

    // The two sides of a spread share the width of one thumbnail: a side of 200 gives each a box
    // of 100 x 200.
    const QSize half(thumbnailSide / 2, thumbnailSide);
    QImage image = spread ? ImageUtils::joinImagesSideBySide(readImageFitting(left, half),
                                                             readImageFitting(right, half), half.width(), half.height())
                          : readImageFitting(left, QSize(thumbnailSide, thumbnailSide));
    setThumbnailFromImage(image, clip);
}

} // namespace Pellix
