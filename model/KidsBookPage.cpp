/*
 * Joins the stored state of a page with answers that only a rendered page can give. HTML, images
 * and scaled sizes are handed to the layout object that init creates, so init has to run before
 * anything that touches m_layout; the page's own CSS is held here. Questions about the text go to
 * a temporary view that lives for one query. content and restoreContent form a pair that lets a
 * change over several pages be undone.
 */
#include "KidsBookPage.h"

#include "BookContext.h"
#include "ClassLogger.h"
#include "FixedLayoutBook.h"
#include "KidsBookPageLayout.h"
#include "KidsPageProcessor.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThread>
#include <QWebElement>
#include <QWebFrame>

namespace {

VL_CLASS_LOGGER(log, "KidsBookPage")

// Shows the page in a new off-screen kids' view, runs the query on the frame
// that shows it and disposes of the view. False when the page could not be shown.
template<typename Query> bool queryInProcessor(Pellix::Page* page, Query query)
{
    Pellix::KidsPageProcessor* processor = Pellix::KidsPageProcessor::create();
    if (!processor)
        return false;
    // Showing a page can process events that destroy the view, and dispose must not run then. The
    // query runs before dispose, so it has to copy out what it needs and not keep the frame.
    const QPointer<QObject> view(processor->viewObject());
    const bool shown = processor->showPage(page);
    QWebFrame* frame = shown ? processor->designFrame() : nullptr;
    if (frame)
        query(frame);
    if (view)
        processor->dispose();
    return frame != nullptr;
}

} // namespace

namespace Pellix {

KidsBookPage::KidsBookPage(const QString& filePath, BookContext* book, const QString& title)
    : Page(filePath, book)
{
    init(filePath, title);
    // Margins of the page's image boxes are measured against the page size.
    if (book) {
        const BookMetadata metadata = book->metadata();
        setSize(QSize(metadata.resolutionWidth(), metadata.resolutionHeight()));
    }
    parse();
}

KidsBookPage::KidsBookPage(const QString& imageDir, const QString& filePath, const QString& title, BookContext* book)
    : Page(filePath, book)
{
    setImageDir(imageDir);
    init(filePath, title);
    if (book) {
        const BookMetadata metadata = book->metadata();
        const int width = metadata.resolutionWidth();
        const int height = metadata.resolutionHeight();
        // A spread book of 1600 x 1200 gives each side a box of 800 x 1200; a single page gets the
        // whole 1600 x 1200.
        if (metadata.layoutType() == LayoutType::DoublePageSpread && m_layout->elementCount() > 1) {
            m_layout->setScaledSize(QSize(width / 2, height), 0);
            m_layout->setScaledSize(QSize(width / 2, height), 1);
        } else {
            m_layout->setScaledSize(QSize(width, height), 0);
        }
        setSize(QSize(width, height));
    }
    m_modified = true;
    parse();
}

KidsBookPage::~KidsBookPage() = default;

void KidsBookPage::init(const QString& filePath, const QString& title)
{
    m_title = title;
    m_layout = new KidsBookPageLayout(this, nullptr);
    connectLayoutSignals();
    m_layout->setFilePath(filePath, 0);
}

KidsBookPageLayout* KidsBookPage::kidsLayout() const
{
    // The static cast relies on init having put a KidsBookPageLayout into m_layout.
    return static_cast<KidsBookPageLayout*>(m_layout);
}

QString KidsBookPage::toHtml()
{
    return kidsLayout()->toHtml();
}

QString KidsBookPage::designViewHtml()
{
    return kidsLayout()->designViewHtml();
}

QString KidsBookPage::editedHtml()
{
    return kidsLayout()->editedHtml();
}

void KidsBookPage::setEditedHtml(const QString& html)
{
    kidsLayout()->setEditedHtml(html);
}

// Null when the page has no CSS of its own. The pointer is borrowed: setPageLevelCss and
// restoreContent replace the string behind it, so copy the text before calling either.
QString* KidsBookPage::pageLevelCss()
{
    return m_pageLevelCss.get();
}

void KidsBookPage::setPageLevelCss(QString css)
{
    if (css.isEmpty()) {
        log().warn(QStringLiteral("New page level CSS is empty !!!"));
        return;
    }
    m_pageLevelCss = std::make_unique<QString>(std::move(css));
}

void KidsBookPage::parse()
{
    // Parsing uses QtWebKit views, which belong to the GUI thread. On another thread the page
    // stays unloaded, and a later call can still load it.
    if (QCoreApplication::instance() && thread() != QCoreApplication::instance()->thread()) {
        log().warn(QStringLiteral("Parsing page: Non UI Thread"));
        return;
    }
    if (!m_layout->isLoaded())
        m_layout->ensureLoaded();
}

QString KidsBookPage::displayName()
{
    return FixedLayoutBook::tr("Page-%1").arg(index() + 1);
}

void KidsBookPage::setImage(int index, const QString& imagePath, const QString& namePrefix, const QRect& clip)
{
    m_layout->setImage(imagePath, namePrefix, clip, index);
}

QString KidsBookPage::imagePath(int index) const
{
    return m_layout->imagePath(index);
}

void KidsBookPage::setBodyHtml(const QString& bodyHtml)
{
    kidsLayout()->setBodyHtml(bodyHtml);
}

bool KidsBookPage::isBlankPage()
{
    // The cheap test comes first, so a page with an image never starts a view.
    if (!hasNoImages())
        return false;
    bool blank = false;
    const bool answered = queryInProcessor(this, [&blank](QWebFrame* frame) {
        blank = frame->findFirstElement(QStringLiteral("a.app-crvx-magnify")).isNull();
    });
    // An unanswered query must not count as blank, because KidsBook deletes a last page that is
    // blank.
    return answered && blank;
}

KidsBookPage::Content KidsBookPage::content() const
{
    Content result;
    // Left unset when no edited text is stored, so that restoring can tell "none" from "empty".
    if (const QString* html = kidsLayout()->storedEditedHtml())
        result.html = *html;
    if (m_pageLevelCss)
        result.css = *m_pageLevelCss;
    for (int index = 0; index < m_layout->elementCount(); ++index)
        result.images << imagePath(index);
    result.imagesChanged = m_layout->isImageChanged();
    return result;
}

void KidsBookPage::restoreContent(const Content& content)
{
    // Goes past setEditedHtml, which refuses an empty text and could not take the page back to
    // having none.
    kidsLayout()->setStoredEditedHtml(content.html);
    m_pageLevelCss = content.css ? std::make_unique<QString>(*content.css) : nullptr;
    for (int index = 0; index < m_layout->elementCount() && index < content.images.size(); ++index) {
        if (imagePath(index) != content.images.at(index))
            setImage(index, content.images.at(index), QString(), QRect());
    }
    // The CSS put back already fits the images put back.
    m_layout->setImageChanged(content.imagesChanged);
    updateThumbnail(QString(), QRect());
}

QVariant KidsBookPage::elementsData(int side)
{
    if (!book() || book()->metadata().layoutType() != LayoutType::DoublePageSpread)
        return QVariant();
    QVariant result;
    // If the view cannot be shown, the query never runs and the result stays invalid, the same
    // answer as for a book without spreads.
    queryInProcessor(this, [&result, side](QWebFrame* frame) {
        result = frame->evaluateJavaScript(QStringLiteral("VLKidsEdit.getElementsData(%1)").arg(side));
    });
    return result;
}

} // namespace Pellix
