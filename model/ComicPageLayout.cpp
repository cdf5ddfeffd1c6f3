/*
 * Moves a comic page between model values, page HTML and the document in a web view. Text from the
 * page file or given to setEditedHtml() goes through parse(), which copies image path, panel count
 * and sizes into the model. The other way, toHtml() builds the document, and loadIntoView()
 * chooses the text that designViewHtml() and editedHtml() work on. They share m_editedHtml and the
 * image-changed flag: while the flag is set, stored text is passed over and the page is generated
 * anew. Sizes are usable only once scaling has settled, which finishImageScaling() sees to.
 */
#include "ComicPageLayout.h"

#include "AppInfo.h"
#include "BookContext.h"
#include "ClassLogger.h"
#include "ComicPage.h"
#include "ImageElement.h"
#include "ImageUtils.h"
#include "PackagePath.h"
#include "PageHtmlUtils.h"
#include "QDomUtils.h"
#include "QFileUtils.h"
#include "ReadingView.h"
#include "SharedConstants.h"
#include "SharedTypes.h"
#include "VLQWebView.h"

#include <QDir>
#include <QFileInfo>
#include <QTextStream>
#include <QThread>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.ComicPageLayout")

const QString createdStyleMarker = QStringLiteral("data-app-crvx-vl-created-style");

// The marker attribute is the same on each link made here; its value, kind, tells template, font
// and page-level sheets apart.
QDomElement styleSheetLink(QDomDocument document, const QString& href, const QString& kind)
{
    QDomElement link = document.createElement(QStringLiteral("link"));
    link.setAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
    link.setAttribute(QStringLiteral("rel"), QStringLiteral("stylesheet"));
    link.setAttribute(QStringLiteral("href"), href);
    link.setAttribute(createdStyleMarker, kind);
    return link;
}

// The semicolon is part of the result, so declarations can be joined without a separator: 12 gives
// "12px;".
QString pixels(int value)
{
    return QString::number(value) + QStringLiteral("px;");
}

// Ordinals start at 1, so the first panel is "reg-1"; the other ids of a region are built on this
// one.
QString regionId(int ordinal)
{
    return QStringLiteral("reg-%1").arg(ordinal);
}

QString anchorId(int ordinal)
{
    return regionId(ordinal) + QStringLiteral("-txt");
}

// For ordinal 1 this is "mag-reg-1-txt". The anchor's JSON and the panel view parent both take the
// id from here, which keeps them matched.
QString panelViewParentId(int ordinal)
{
    return QStringLiteral("mag-") + anchorId(ordinal);
}

// The same file, however the two paths are spelled.
bool samePath(const QString& first, const QString& second)
{
    // An empty path equals only another empty one, so a page that loses its image counts as
    // changed.
    if (first.isEmpty() || second.isEmpty())
        return first.isEmpty() && second.isEmpty();
    // Compares spellings after making both absolute and removing "." and ".." parts; symbolic
    // links are not followed, and relative paths depend on the working directory.
    return QDir::cleanPath(QFileInfo(first).absoluteFilePath())
           == QDir::cleanPath(QFileInfo(second).absoluteFilePath());
}

} // namespace

namespace Pellix {

ComicPageLayout::ComicPageLayout(ComicPage* page, QObject* parent)
    : Layout(page, parent)
{}

ComicPageLayout::~ComicPageLayout() = default;

ComicPage* ComicPageLayout::comicPage() const
{
    // The cast is unchecked and relies on the constructor accepting only a ComicPage. A null page
    // stays null, hence the tests in the callers.
    return static_cast<ComicPage*>(page());
}

void ComicPageLayout::ensureLoaded()
{
    // parse() sets the loaded flag even for empty text, so a page file that yields nothing is not
    // read again by later calls.
    if (!isLoaded())
        parse(QFileUtils::readHtmlFile(filePath(0)));
}

void ComicPageLayout::setEditedHtml(const QString& html)
{
    if (html.isEmpty()) {
        log().warn(QStringLiteral("New Edited HTML is empty!!!"));
        return;
    }
    // Stored before parsing, and from then on preferred by loadIntoView(). This replaces the
    // string object, so a pointer taken earlier from editedHtmlText() is no longer valid.
    m_editedHtml = std::make_unique<QString>(html);
    parse(html);
}

QString ComicPageLayout::imageSource() const
{
    // Written relative to the page file and percent-encoded; imagePathFromPage() undoes both steps
    // when the page is read back.
    return QFileUtils::percentEncodePath(QFileUtils::relativePath(filePath(0), imagePath(0)));
}

QString ComicPageLayout::toHtml()
{
    QDomDocument document(QStringLiteral("html"));
    QDomElement html = document.createElement(QStringLiteral("html"));
    document.appendChild(html);
    // The head comes first and links a page-level sheet only if one already exists. CSS that
    // createBody() then hands to the page is therefore not linked here; editedHtml() has it
    // written and linked later.
    html.appendChild(createHead(document));
    html.appendChild(createBody(document));
    QString text;
    QTextStream stream(&text);
    document.save(stream, 4);
    stream.flush();
    return text;
}

QDomElement ComicPageLayout::createHead(QDomDocument document)
{
    log().info(QStringLiteral("Creating head tag for comic page"));
    QDomElement head = document.createElement(QStringLiteral("head"));
    BookContext* book = page() ? page()->book() : nullptr;
    const QString pageFile = filePath(0);
    const QString templateCss = book ? book->templateCssPath() : QString();
    const QString fontsCss = book ? book->fontsCssPath() : QString();
    head.appendChild(styleSheetLink(document, QFileUtils::relativePath(pageFile, templateCss),
                                    QStringLiteral("data-app-crvx-vl-template-style")));
    head.appendChild(styleSheetLink(document, QFileUtils::relativePath(pageFile, fontsCss),
                                    QStringLiteral("data-app-crvx-vl-font-style")));
    if (!createdStyleHref().isEmpty()) {
        log().info(QStringLiteral("Creating page level CSS link"));
        head.appendChild(styleSheetLink(document, createdStyleHref(), createdStyleMarker));
    }
    QDomElement meta = document.createElement(QStringLiteral("meta"));
    meta.setAttribute(QStringLiteral("name"), QStringLiteral("generator"));
    // parse() reads this text back through readGenerator() and tests whether it begins with
    // appShortName().
    meta.setAttribute(QStringLiteral("content"), appVersionStamp());
    head.appendChild(meta);
    QDomElement title = document.createElement(QStringLiteral("title"));
    // baseName() stops at the first dot, so "page.01.jpg" gives the title "page".
    title.appendChild(document.createTextNode(QFileInfo(imagePath(0)).baseName()));
    head.appendChild(title);
    return head;
}

QDomElement ComicPageLayout::createBody(QDomDocument document)
{
    log().info(QStringLiteral("Creating body tag for comic page"));
    // Must come before scaledSize(0) is read below, since the widths, heights and margins are all
    // derived from that size.
    finishImageScaling();

    QDomElement body = document.createElement(QStringLiteral("body"));
    QDomElement fs = document.createElement(QStringLiteral("div"));
    fs.setAttribute(QStringLiteral("class"), QStringLiteral("fs"));
    body.appendChild(fs);
    QDomElement imageBox = document.createElement(QStringLiteral("div"));
    fs.appendChild(imageBox);
    QDomElement image = document.createElement(QStringLiteral("img"));
    image.setAttribute(QStringLiteral("src"), imageSource());
    image.setAttribute(QStringLiteral("class"), QStringLiteral("singlePage"));
    imageBox.appendChild(image);

    ComicPage* comic = comicPage();
    const QSize scaled = scaledSize(0);
    const QSize canvas = comic ? comic->size() : QSize();
    const QString width = pixels(scaled.width());
    const QString height = pixels(scaled.height());
    // Half of the space left over goes to each side: a 1000 x 1400 image on a 1000 x 1600 canvas
    // gets 0px at left and right and 100px above and below. Integer division drops an odd pixel.
    const QString marginX = pixels((canvas.width() - scaled.width()) / 2);
    const QString marginY = pixels((canvas.height() - scaled.height()) / 2);
    // Only a page without its own sheet gets generated CSS; an existing sheet is left as it
    // stands, even if the image size has changed since.
    if (createdStyleHref().isEmpty() && comic) {
        log().info(QStringLiteral("Creating page level CSS as there is none"));
        comic->setPageLevelCss(QStringLiteral("div.fs {") + QStringLiteral("margin-top: ") + marginY
                               + QStringLiteral("margin-bottom: ") + marginY + QStringLiteral("margin-left: ") + marginX
                               + QStringLiteral("margin-right: ") + marginX + QStringLiteral("width: ") + width
                               + QStringLiteral("height: ") + height + QStringLiteral(" }")
                               + QStringLiteral("img.singlePage {") + QStringLiteral("width: ") + width
                               + QStringLiteral("height: ") + height + QStringLiteral(" }"));
    }

    // The position in this list decides the ordinal, and with it the ids. Reordering the regions
    // renumbers the panels.
    const QList<QRectF> regions = comic ? comic->regions() : QList<QRectF>();
    for (int i = 0; i < regions.size(); ++i)
        fs.appendChild(createRegionElement(document, regions.at(i), i + 1));
    // A second pass puts the parents after all regions, as children of the same div, using the
    // same ordinals as the first pass.
    for (int i = 0; i < regions.size(); ++i)
        fs.appendChild(createPanelViewParent(document, i + 1));
    return body;
}

// Builds one nested block: the outer div carries the region's position, the anchor inside it the
// magnify data, and the anchor holds the light box and the frame with a second copy of the page
// image. The styles from the page decide which part of that copy shows.
QDomElement ComicPageLayout::createRegionElement(QDomDocument document, const QRectF& region, int ordinal)
{
    const QString blockId = regionId(ordinal);
    const QString sourceId = anchorId(ordinal);
    const QString frameId = blockId + QStringLiteral("-magTarget");
    // The JSON names the separate panel view parent as target, not the frame below. For ordinal 2
    // it reads targetId "mag-reg-2-txt", sourceId "reg-2-txt" and ordinal 2, the last as a number
    // without quotes.
    const QString targetId = panelViewParentId(ordinal);
    ComicPage* comic = comicPage();

    QDomElement block = document.createElement(QStringLiteral("div"));
    block.setAttribute(QStringLiteral("id"), blockId);
    block.setAttribute(QStringLiteral("style"), comic ? comic->regionStyle(region) : QString());

    QDomElement anchor = document.createElement(QStringLiteral("a"));
    anchor.setAttribute(QStringLiteral("id"), sourceId);
    // countPanels() looks for exactly this class value, so a second class added here would make
    // the panel disappear from the count.
    anchor.setAttribute(QStringLiteral("class"), QStringLiteral("app-crvx-magnify"));
    // Written by hand: the page scripts and the devices read exactly this
    // key order, without spaces.
    anchor.setAttribute(QStringLiteral("data-app-crvx-magnify"),
                        QStringLiteral("{\"targetId\":\"%1\",\"sourceId\":\"%2\",\"ordinal\":%3}")
                            .arg(targetId, sourceId)
                            .arg(ordinal));
    block.appendChild(anchor);

    QDomElement lightBox = document.createElement(QStringLiteral("div"));
    lightBox.setAttribute(QStringLiteral("class"), QStringLiteral("target-mag-lb"));
    // The blank gives the div a child, so it is saved with an end tag instead of as a self-closed
    // element.
    lightBox.appendChild(document.createTextNode(QStringLiteral(" ")));
    anchor.appendChild(lightBox);

    QString targetStyle;
    QString imageStyle;
    // Without a page both strings stay null and the elements get empty style attributes.
    if (comic)
        comic->magnifiedTargetStyles(region, &targetStyle, &imageStyle);
    QDomElement frame = document.createElement(QStringLiteral("div"));
    frame.setAttribute(QStringLiteral("id"), frameId);
    frame.setAttribute(QStringLiteral("style"), targetStyle);
    frame.setAttribute(QStringLiteral("class"), QStringLiteral("target-mag"));
    anchor.appendChild(frame);

    QDomElement image = document.createElement(QStringLiteral("img"));
    image.setAttribute(QStringLiteral("src"), imageSource());
    image.setAttribute(QStringLiteral("class"), QStringLiteral("target-mag"));
    image.setAttribute(QStringLiteral("style"), imageStyle);
    frame.appendChild(image);
    return block;
}

QDomElement ComicPageLayout::createPanelViewParent(QDomDocument document, int ordinal)
{
    QDomElement parent = document.createElement(QStringLiteral("div"));
    // Has to equal the targetId that createRegionElement() wrote for the same ordinal.
    parent.setAttribute(QStringLiteral("id"), panelViewParentId(ordinal));
    parent.setAttribute(QStringLiteral("class"), QStringLiteral("target-mag-parent"));
    // An empty text node keeps the end tag: the page is read as HTML, where
    // <div/> does not end the element.
    parent.appendChild(document.createTextNode(QString()));
    return parent;
}

// Reads the page's links, image, panel count and generator from the HTML, then refreshes the image
// figures. Empty HTML skips the first part and keeps the current image path, but still ends with a
// loaded page and a thumbnail request.
void ComicPageLayout::parse(const QString& html)
{
    ComicPage* comic = comicPage();
    if (!html.isEmpty()) {
        ReadingView reading(HtmlOnly);
        makeReadingView(reading.view());
        // The markup is parsed at once, so the document can be queried on the next line. There is
        // no base URL, which is why imagePathFromPage() resolves the image path itself.
        reading.view()->setHtml(html, QUrl());
        QWebElement document = reading.view()->page()->mainFrame()->documentElement();

        // The reading view's document is dropped: its links stay.
        readCreatedStyleSheet(document, false);

        const QString path = imagePathFromPage(document);
        ImageElement* element = imageElement(0);
        // Only a different file is a new image: renaming the same one would
        // drop its scaling that may still be waiting.
        if (!samePath(path, element->imagePath()))
            element->setImagePath(path);

        // A page that names no image leaves the image folder as it was.
        if (comic && !path.isEmpty()) {
            const QString folder = QFileInfo(path).absolutePath();
            QString root = comic->book() ? comic->book()->bookFolder() : QString();
            // Without a book folder, the folder of the page file serves as the boundary.
            if (root.isEmpty())
                root = QFileInfo(filePath(0)).absolutePath();
            // Both sides are made absolute and clean so that equal folders compare equal. With
            // root /b/book, an image in /b/book/images is accepted, while a source leading to
            // /b/other/x.jpg is not; the root itself is accepted by the separate comparison.
            root = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
            // New images of the page are written into its image folder: never
            // into one outside the book that a page file names.
            if (QDir::cleanPath(folder) == root || !PackagePath::resolveInside(root, folder).isEmpty()) {
                comic->setImageDir(folder);
            } else {
                log().warn(QStringLiteral("Image folder %1 lies outside the book; the page keeps its image folder")
                               .arg(folder));
                // The fallback applies only when there is no image folder yet; one set earlier is
                // kept.
                if (comic->imageDir().isEmpty())
                    comic->setImageDir(QFileInfo(filePath(0)).absolutePath());
            }
        }

        if (comic)
            comic->setPanelCount(countPanels(document));

        const QString& appName = SharedConstants::appDisplayName;
        const bool ours = readGenerator(document).startsWith(appShortName(), Qt::CaseSensitive);
        if (ours)
            log().info(QStringLiteral("Page generated by %1").arg(appName));
        else
            log().info(QStringLiteral("Non %1 generated page").arg(appName));
        if (comic)
            comic->setGeneratedByApp(ours);
    }

    // Asked again rather than taken from above, because this part also runs for empty HTML, where
    // no path was parsed.
    const QString image = imagePath(0);
    setImageSize(ImageUtils::imageSize(image), 0);
    setFileSize(image.isEmpty() ? 0 : QFileInfo(image).size(), 0);
    // The flag is set before the thumbnail is requested, since updateThumbnail() draws nothing
    // while the layout is not loaded and would call ensureLoaded() instead.
    setLoaded(true);
    requestThumbnail();
}

QString ComicPageLayout::imagePathFromPage(QWebElement document)
{
    log().info(QStringLiteral("Parsing comic page for image path"));
    // The first match in document order is taken. In a generated page that is the page image,
    // because its box precedes the regions with their magnified copies.
    const QWebElement image = document.findFirst(QStringLiteral("div img"));
    const QString source = image.isNull() ? QString() : image.attribute(QStringLiteral("src"));
    const QString decoded = QUrl::fromPercentEncoding(source.toUtf8());
    // An empty src names no image (resolved, it would name the page folder).
    if (decoded.trimmed().isEmpty()) {
        log().info(QStringLiteral("No image path in comic page"));
        return QString();
    }
    if (QDir::isAbsolutePath(decoded)) {
        log().info(QStringLiteral("Found absolute image path in comic page"));
        return decoded;
    }
    log().info(QStringLiteral("Found relative image path in comic page"));
    // For the page /b/html/p1.html, the source "../images/my%20page.jpg" is decoded and becomes
    // /b/images/my page.jpg.
    return QDir::cleanPath(QFileInfo(filePath(0)).absolutePath() + QLatin1Char('/') + decoded);
}

int ComicPageLayout::countPanels(QWebElement document)
{
    log().info(QStringLiteral("Parsing comic page for counting number of panes"));
    // The selector compares the whole class attribute, so an anchor with further classes is not
    // counted.
    return document.findAll(QStringLiteral("a[class=app-crvx-magnify]")).count();
}

QString ComicPageLayout::readGenerator(QWebElement document)
{
    const QWebElement meta = document.findFirst(QStringLiteral("meta[name=generator]"));
    if (meta.isNull())
        return QString(QLatin1String(""));
    // A missing content attribute gives the same empty string as a missing tag.
    return meta.attribute(QStringLiteral("content"), QStringLiteral(""));
}

// The sources are tried in order: edited HTML, page file, generated page. The last two are stored
// through setEditedHtml(), so the next call normally takes the first branch.
void ComicPageLayout::loadIntoView(Utils::VLQWebView* view)
{
    if (!view)
        return;
    QWebFrame* frame = view->page()->mainFrame();
    // A changed image rules out both the edited HTML and the file, as they still describe the old
    // one.
    if (!isImageChanged() && m_editedHtml && !m_editedHtml->isEmpty()) {
        // Only read: whoever changes the HTML marks the book.
        log().info(QStringLiteral("Loading HTML already edited HTML"));
        frame->setHtml(*m_editedHtml, QUrl());
        // The page the editor gives back keeps the policy it was shown with.
        removeContentPolicy(frame->documentElement());
        declareUtf8(frame->documentElement());
        return;
    }
    const QString pageFile = filePath(0);
    if (!isImageChanged() && QFileUtils::fileExists(pageFile)) {
        log().info(QStringLiteral("Reading HTML for comic page from file for loading HTML"));
        // Decoded here, once: from now on the page is this text, handed to
        // the engine as UTF-8 and declared so.
        frame->setHtml(QFileUtils::readHtmlFile(pageFile), QUrl());
        declareUtf8(frame->documentElement());
    } else {
        log().info(QStringLiteral("Generating HTML for comic page for loading HTML"));
        frame->setHtml(toHtml(), QUrl());
        // Cleared once the new page is in the view; left set, each later load would generate again
        // and pass over the edits made since.
        setImageChanged(false);
    }
    // Stores the engine's own serialisation, not the source text. parse() works in a separate
    // reading view, so the caller's view keeps its document.
    setEditedHtml(frame->toHtml());
}

// The steps depend on their order: load, strip the page's scripts, add what the editor needs, then
// add the policy. The result is only returned; the stored edited HTML does not receive these
// additions.
QString ComicPageLayout::designViewHtml()
{
    ensureLoaded();
    log().info(QStringLiteral("Get design view HTML for comic page"));
    finishImageScaling();
    Utils::VLQWebView view(nullptr, HtmlOnly);
    makeReadingView(&view);
    loadIntoView(&view);
    QWebFrame* frame = view.page()->mainFrame();
    // Only the editor's scripts run beside its bridges.
    const QString safe = withoutPageScripts(frame->toHtml());
    if (safe.isEmpty())
        return QString();
    frame->setHtml(safe, QUrl());
    // Runs after the stripping, so that what it adds for the editor is not removed with the page's
    // own scripts.
    if (ComicPage* comic = comicPage())
        comic->prepareDesignView(frame->documentElement());
    // Whatever the cleaning missed still runs nothing and reaches nothing.
    addContentPolicy(frame->documentElement());
    return frame->toHtml();
}

QString ComicPageLayout::editedHtml()
{
    log().info(QStringLiteral("Get edited HTML for comic page"));
    Utils::VLQWebView view(nullptr, HtmlOnly);
    makeReadingView(&view);
    loadIntoView(&view);
    QWebFrame* frame = view.page()->mainFrame();
    QWebElement document = frame->documentElement();
    if (ComicPage* comic = comicPage()) {
        // Read only after loadIntoView(), because generating the page there can be what hands this
        // CSS to the page in createBody().
        const QString* css = comic->pageLevelCss();
        if (css && !css->trimmed().isEmpty()) {
            log().info(QStringLiteral("Added the page level created stylesheet to the HTML"));
            comic->writeCreatedStyleSheet(document, *css);
        }
        // The book's links are added even when the page has no CSS of its own.
        comic->addBookStyleSheetLinks(document);
    }
    return frame->toHtml();
}

// Ends at once if the image is done, scales it on this thread if it is still pending, and
// otherwise waits for the scaling already running. As events are handled during the wait, callers
// should not rely on state read before the call.
void ComicPageLayout::finishImageScaling(const QString& knownImagePath)
{
    if (isImageProcessingDone(0))
        return;
    ImageElement* element = imageElement(0);
    if (isScalingPending(0)) {
        // Tests for null, not empty: another thread that passes an empty path still avoids reading
        // the element's path.
        const QString shown = knownImagePath.isNull() ? imagePath(0) : knownImagePath;
        log().info(QStringLiteral("<font style=\"color:orange\">Stopping the background scaling thread for %1 </font>")
                       .arg(shown));
        if (!element->hasScalingRequest()) {
            // Nothing was ever queued for this image. Asking for it reads the
            // book, which only the user-interface thread may do.
            if (QThread::currentThread() != thread()) {
                log().warn(QStringLiteral("No scaling requested for %1; using the image as it is").arg(shown));
                // Leaves without waiting, as no queued scaling exists that could end the wait.
                return;
            }
            rescaleImage(0);
        }
        // Scaled here and now rather than after everything queued before it;
        // false when the worker took it meanwhile.
        element->scalePendingNow();
    }
    // Reached whether the scaling was done here or taken by the worker; in the second case this is
    // where the result is awaited.
    element->waitUntilProcessed();
}

void ComicPageLayout::updateThumbnail(const QString& imagePath, const QRect& clip, int index)
{
    if (!isLoaded()) {
        // The arguments are dropped here: loading ends in parse(), which requests a thumbnail
        // itself once the image is known.
        ensureLoaded();
        return;
    }
    setThumbnailFromFile(imagePath, clip, index);
}

} // namespace Pellix
