/*
 * Holds one image page as text and as a layout, and generates its XHTML from the layout.
 * Construction sets up the layout with the book's resolution and then asks it to load, which
 * happens on the user-interface thread. Edited HTML is cached in the page; storing it also parses
 * it into the layout, so the text and the image data change together. When there is no page file,
 * the text is generated from the layout.
 */
#include "MangaPage.h"

#include "AppInfo.h"
#include "BookContext.h"
#include "ClassLogger.h"
#include "MangaPageLayout.h"
#include "PageHtmlUtils.h"
#include "QFileUtils.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QThread>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.ComicBook.MangaPage")

} // namespace

namespace Pellix {

MangaPage::MangaPage(const QString& filePath, const QString& title, BookContext* book)
    : Page(filePath, book)
{
    init(filePath, title);
    parse();
}

MangaPage::MangaPage(const QString& imageDir, const QString& filePath, const QString& title, BookContext* book)
    : Page(filePath, book)
{
    setImageDir(imageDir);
    init(filePath, title);
    m_modified = true;
    parse();
}

MangaPage::~MangaPage()
{
    m_editedHtml.reset();
}

void MangaPage::init(const QString& filePath, const QString& title)
{
    m_title = title;
    // mangaLayout casts m_layout without a check, so the layout made here has to stay a
    // MangaPageLayout. It must also exist before the parse that follows init in both constructors.
    m_layout = new MangaPageLayout(this, nullptr);
    connectLayoutSignals();
    m_layout->setFilePath(filePath, 0);
    const BookMetadata metadata = book() ? book()->metadata() : BookMetadata();
    m_layout->setScaledSize(QSize(metadata.resolutionWidth(), metadata.resolutionHeight()), 0);
    // The page box takes the book resolution now. If the image's scaled size is changed later,
    // this size stays, and createBody centres the one within the other.
    setSize(m_layout->scaledSize(0));
}

MangaPageLayout* MangaPage::mangaLayout() const
{
    return static_cast<MangaPageLayout*>(m_layout);
}

QString MangaPage::toHtml()
{
    QDomDocument document(QStringLiteral("html"));
    QDomElement html = document.createElement(QStringLiteral("html"));
    document.appendChild(html);
    html.appendChild(createHead(document));
    html.appendChild(createBody(document));
    return document.toString(4);
}

QDomElement MangaPage::createHead(QDomDocument& document)
{
    log().info(QStringLiteral("Creating head tag for comic page"));
    QDomElement head = document.createElement(QStringLiteral("head"));
    QDomElement meta = document.createElement(QStringLiteral("meta"));
    meta.setAttribute(QStringLiteral("name"), QStringLiteral("generator"));
    meta.setAttribute(QStringLiteral("content"), appVersionStamp());
    head.appendChild(meta);
    QDomElement title = document.createElement(QStringLiteral("title"));
    // Always a text node: an empty <title/> would swallow the page when it
    // is read back as HTML.
    title.appendChild(document.createTextNode(QFileInfo(m_layout->imagePath(0)).baseName()));
    head.appendChild(title);
    return head;
}

QDomElement MangaPage::createBody(QDomDocument& document)
{
    log().info(QStringLiteral("Creating body tag for comic page"));
    QDomElement body = document.createElement(QStringLiteral("body"));
    QDomElement box = document.createElement(QStringLiteral("div"));
    QDomElement image = document.createElement(QStringLiteral("img"));
    image.setAttribute(QStringLiteral("src"), QFileUtils::percentEncodePath(QFileUtils::relativePath(
                                                  m_layout->filePath(0), m_layout->imagePath(0))));
    // Half of the free space goes to each side: a 1200x1600 image in a 1200x1920 box gets margins
    // of 0 and 160. The division drops the remainder, so an odd difference leaves one pixel
    // unused, and an image larger than the box gets negative margins.
    const QSize shown = m_layout->scaledSize(0);
    const int x = (size().width() - shown.width()) / 2;
    const int y = (size().height() - shown.height()) / 2;
    // The markers %3 and %4 occur twice, and arg() fills every occurrence of a marker at once, so
    // four values serve six places.
    image.setAttribute(QStringLiteral("style"),
                       QStringLiteral("width:%1px;height:%2px;margin-left:%3px;margin-top:%4px;"
                                      "margin-right:%3px;margin-bottom:%4px;")
                           .arg(shown.width())
                           .arg(shown.height())
                           .arg(x)
                           .arg(y));
    box.appendChild(image);
    body.appendChild(box);
    return body;
}

QString MangaPage::designViewHtml()
{
    return QString(QLatin1String(""));
}

QString MangaPage::editedHtml()
{
    log().info(QStringLiteral("Get edited HTML for comic page"));
    // Empty cached text counts as none, so the page file is looked at again.
    if (m_editedHtml && !m_editedHtml->isEmpty())
        return *m_editedHtml;
    const QString path = m_layout->filePath(0);
    if (!QFileUtils::fileExists(path)) {
        const QString html = toHtml();
        // A page outside the book gets no file, but its generated text is still cached and parsed
        // below.
        if (isInsideBook(path))
            QFileUtils::writeUtf8TemplateFile(path, html, QMap<QString, QString>());
        setEditedHtml(html);
    } else {
        // Saved as read, the page would keep what the views refuse to run.
        setEditedHtml(withoutPageScripts(QFileUtils::readHtmlFile(path)));
    }
    return m_editedHtml ? *m_editedHtml : QString();
}

void MangaPage::setEditedHtml(const QString& html)
{
    // The text is stored before it is parsed, so the cache already holds the new page while the
    // layout takes it in. Parsing uses a web view, which ties this method to the user-interface
    // thread.
    m_editedHtml = std::make_unique<QString>(html);
    mangaLayout()->parseHtml(html);
}

QString* MangaPage::pageLevelCss()
{
    // The page keeps ownership. The pointer is null until a style sheet is set, and each
    // setPageLevelCss replaces the string, so an earlier pointer must not be kept across that
    // call.
    return m_pageLevelCss.get();
}

void MangaPage::setPageLevelCss(QString css)
{
    m_pageLevelCss = std::make_unique<QString>(css);
}

void MangaPage::parse()
{
    // Parsing needs a web view, a widget.
    if (thread() != QCoreApplication::instance()->thread()) {
        // The layout stays unloaded here, so a later call on the user-interface thread can still
        // load it.
        log().warn(QStringLiteral("Parsing page: Non UI Thread"));
        return;
    }
    if (!m_layout->isLoaded())
        m_layout->ensureLoaded();
}

QString MangaPage::displayName()
{
    // Asking for the name can trigger the page's first load. If the layout is still not loaded
    // afterwards, the title is returned even when empty; otherwise an empty title falls back to
    // the page file's name, then to the image's.
    parse();
    if (!m_layout->isLoaded())
        return m_title;
    if (!m_title.isEmpty())
        return m_title;
    const QString file = m_layout->filePath(0);
    if (!file.isEmpty())
        return QFileInfo(file).fileName();
    return QFileInfo(m_layout->imagePath(0)).fileName();
}

} // namespace Pellix
