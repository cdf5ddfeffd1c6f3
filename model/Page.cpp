/*
 * Holds the state common to page kinds and hands image work to the layout, using slot 0 for the
 * page and slot 1 as well for a double-page spread. Without a layout or a book, the methods fall
 * back to neutral answers such as a null path or -1. A save writes the XHTML supplied by the
 * derived class, and m_unsavedFile ties it to writeCreatedStyleSheet(): a sheet that fails
 * meanwhile fails the save.
 */
#include "Page.h"

#include "BookContext.h"
#include "ClassLogger.h"
#include "Layout.h"
#include "PackagePath.h"
#include "PageHtmlUtils.h"
#include "QFileUtils.h"
#include "SharedConstants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.Page")

} // namespace

namespace Pellix {

// The book's object becomes the QObject parent, so deleting it deletes the page. m_layout stays
// null until the derived constructor sets it.
Page::Page(const QString& filePath, BookContext* book)
    : QObject(book ? book->bookObject() : nullptr)
    , m_book(book)
{
    Q_UNUSED(filePath)
}

Page::~Page()
{
    // The derived part is already destroyed here; disconnecting first keeps a half-destroyed page
    // from passing on signals of the dying layout.
    if (m_layout) {
        disconnect(m_layout, nullptr, this, nullptr);
        delete m_layout;
        m_layout = nullptr;
    }
}

void Page::connectLayoutSignals()
{
    connect(m_layout, &Layout::emitConsoleMessage, this, &Page::emitConsoleMessage);
    connect(m_layout, &Layout::emitConsoleDebugMessage, this, &Page::emitConsoleDebugMessage);
    connect(m_layout, &Layout::imageCorrupted, this, &Page::imageCorrupted);
}

bool Page::save()
{
    // Cleared before editedHtml() runs, since a style sheet that fails to be written meanwhile
    // leaves its path here for the check further down. An old entry would make a good save return
    // false.
    m_unsavedFile.clear();
    const QString path = filePath();
    if (!isInsideBook(path)
        || !QFileUtils::writeUtf8TemplateFile(path, escapeMagnifyAttributeQuotes(editedHtml()),
                                              QMap<QString, QString>())) {
        log().error(QStringLiteral("Failed to save page %1").arg(path));
        emit emitConsoleMessage(tr("Failed to save page %1").arg(path.toHtmlEscaped()));
        m_unsavedFile = path;
        return false;
    }
    // The page file links a style sheet that holds nothing of the page:
    // reported already, and the page stays modified.
    if (!m_unsavedFile.isEmpty())
        return false;
    m_modified = false;
    return true;
}

void Page::setModified()
{
    m_modified = true;
}

bool Page::isModified() const
{
    return m_modified;
}

void Page::parse() {}

QString Page::imagePath() const
{
    return m_layout ? m_layout->imagePath(0) : QString();
}

QString Page::filePath() const
{
    return m_layout ? m_layout->filePath(0) : QString();
}

void Page::setSpreadFlags(int flags)
{
    // The new flags are ORed in, so a LayoutBlank among them sets the bit, but leaving it out does
    // not clear it.
    m_spreadFlags = (m_spreadFlags & LayoutBlank) | flags;
}

int Page::index() const
{
    return m_book ? m_book->indexOf(this) : -1;
}

bool Page::isBookModified() const
{
    return m_book && m_book->isModified();
}

void Page::setBookModified()
{
    if (m_book)
        m_book->setModified();
}

bool Page::isDoublePageSpread() const
{
    return m_book && m_book->metadata().layoutType() == LayoutType::DoublePageSpread;
}

void Page::setImage(const QString& imagePath, const QString& namePrefix, const QRect& clip)
{
    if (m_layout)
        m_layout->setImage(imagePath, namePrefix, clip, 0);
}

void Page::requestImageScaling(const QString& imagePath, const QRect& clip)
{
    if (m_layout)
        m_layout->requestImageScaling(imagePath, clip, 0);
}

void Page::updateThumbnail(const QString& imagePath, const QRect& clip)
{
    if (m_layout)
        m_layout->updateThumbnail(imagePath, clip, 0);
}

bool Page::hasNoImages() const
{
    return !m_layout || m_layout->hasNoImages();
}

bool Page::isImageScaling() const
{
    return m_layout && m_layout->isScaling(0);
}

bool Page::isImageScalingPending() const
{
    return m_layout && m_layout->isScalingPending(0);
}

bool Page::isImageProcessingDone() const
{
    if (!m_layout)
        return true;
    if (!m_layout->isImageProcessingDone(0))
        return false;
    return !isDoublePageSpread() || m_layout->isImageProcessingDone(1);
}

QStringList Page::imagePaths() const
{
    QStringList paths;
    if (!m_layout)
        return paths;
    // Empty paths are kept, so a double-page spread gives two entries whatever its layout returns.
    paths << m_layout->imagePath(0);
    if (isDoublePageSpread())
        paths << m_layout->imagePath(1);
    return paths;
}

QString Page::resolveHref(const QString& href) const
{
    if (href.trimmed().isEmpty())
        return QString();
    const QString pageDir = QFileInfo(filePath()).absolutePath();
    QString root = m_book ? m_book->bookFolder() : QString();
    if (root.isEmpty())
        root = pageDir;
    // Made absolute against the page's folder first, because resolveInside() would take a relative
    // href from the root. With book /b and page /b/text/1.xhtml, ../css/a.css becomes
    // /b/css/a.css, while ../../a.css leads to /a.css and gives a null string.
    return PackagePath::resolveInside(QFileInfo(root).absoluteFilePath(), QDir(pageDir).absoluteFilePath(href));
}

bool Page::isInsideBook(const QString& path) const
{
    // Also when a folder of the book is a link that leads elsewhere.
    const QString bookFolder = m_book ? m_book->bookFolder() : QString();
    // Unlike in resolveHref(), a relative path counts from the book folder. An empty path is
    // refused when there is a book folder, so save() fails for a page without a layout.
    return bookFolder.isEmpty() || !PackagePath::resolveInside(bookFolder, path).isEmpty();
}

void Page::addBookStyleSheetLinks(QWebElement document)
{
    if (!m_book)
        return;
    const QString fontsCss = m_book->fontsCssPath();
    if (!fontsCss.isEmpty() && QFileUtils::fileExists(fontsCss)) {
        log().info(QStringLiteral("Adding book level link tag for font css"));
        // An earlier link with the same marker is replaced, so repeated calls add no duplicates.
        // The template link is appended after this one and wins where rules are otherwise equal.
        addMarkedStyleSheetLink(document, PageMarkers::linkMarker, PageMarkers::fontStyle,
                                QFileUtils::relativePath(filePath(), fontsCss));
    }
    const QString templateCss = m_book->templateCssPath();
    if (!templateCss.isEmpty() && QFileUtils::fileExists(templateCss)) {
        log().info(QStringLiteral("Adding book level link tag for template css"));
        addMarkedStyleSheetLink(document, PageMarkers::linkMarker, PageMarkers::templateStyle,
                                QFileUtils::relativePath(filePath(), templateCss));
    }
}

void Page::readCreatedStyleSheet(QWebElement document)
{
    Layout::readCreatedStyleSheet(this, document, log());
}

bool Page::writeCreatedStyleSheet(QWebElement document, const QString& css)
{
    if (!m_layout)
        return false;
    QString href = m_layout->createdStyleHref();
    if (css.isEmpty()) {
        log().warn(QStringLiteral("No %1 created styles available for this page").arg(SharedConstants::appDisplayName));
        if (!href.isEmpty()) {
            // An href that leads outside the book deletes nothing. The layout keeps its href, so
            // CSS added later goes to the same file.
            const QString path = resolveHref(href);
            if (!path.isEmpty())
                QFile::remove(path);
        }
        return true;
    }
    if (href.isEmpty()) {
        const QWebElement firstLink = document.findFirst(QStringLiteral("link"));
        href = createdStyleSheetHref(firstLink.isNull() ? QString() : firstLink.attribute(QStringLiteral("href")));
        m_layout->setCreatedStyleHref(href);
    }
    addMarkedStyleSheetLink(document, PageMarkers::linkMarker, PageMarkers::createdStyle, href);
    const QString path = resolveHref(href);
    if (path.isEmpty() || !QFileUtils::writeTemplateFile(path, css, QMap<QString, QString>())) {
        log().error(QStringLiteral("Failed to write the page style sheet %1").arg(href));
        emit emitConsoleMessage(tr("Failed to write the page style sheet %1").arg(href.toHtmlEscaped()));
        // A refused href has no path, so the href itself is stored: save() detects the failure by
        // this text not being empty.
        m_unsavedFile = path.isEmpty() ? href : path;
        return false;
    }
    return true;
}

QString Page::createdStyleSheetHref(const QString& referenceHref) const
{
    const QFileInfo page(filePath());
    const QDir pageDir(page.absolutePath());
    QString targetDir = pageDir.absolutePath();
    if (!referenceHref.trimmed().isEmpty()) {
        const QFileInfo reference(pageDir.absoluteFilePath(referenceHref));
        // The folder has to exist, not the file named. For page /b/text/p1.xhtml and reference
        // ../css/main.css the result is ../css/ followed by the prefix and p1.css, or the bare
        // name if /b/css is missing.
        if (QFileInfo(reference.absolutePath()).isDir())
            targetDir = reference.absolutePath();
    }
    const QString name = SharedConstants::styleSheetPrefix + page.baseName() + QStringLiteral(".css");
    return pageDir.relativeFilePath(QDir(targetDir).filePath(name));
}

} // namespace Pellix
