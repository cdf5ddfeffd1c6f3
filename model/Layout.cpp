#include "Layout.h"

#include "BookContext.h"
#include "ClassLogger.h"
#include "ImageElement.h"
#include "ImageUtils.h"
#include "PackagePath.h"
#include "Page.h"
#include "PageHtmlUtils.h"
#include "QFileUtils.h"
#include "SharedConstants.h"
#include "ThumbnailWriter.h"
#include "VLQWebView.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QWebSettings>

#include <stdexcept>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.Layout")

const int largestSide = 1920;
const int smallestSide = 400;
// Tries at reserving a name that another process might take at the same time.
const int reserveAttempts = 16;
// Side of the reduced decode that checks a source before it is queued.
const int probeSide = 64;

QByteArray fileDigest(const QString& path)
{
    QFile file;
    if (!QFileUtils::openRegularFile(&file, path))
        return QByteArray();
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return QByteArray();
    return hash.result();
}

bool sameContent(const QString& first, const QString& second)
{
    if (QFileInfo(first).size() != QFileInfo(second).size())
        return false;
    const QByteArray digest = fileDigest(first);
    return !digest.isEmpty() && digest == fileDigest(second);
}

// A file as it is now: a file written anew has another size or time.
struct FileStamp
{
    qint64 size = -1;
    qint64 modified = 0;

    static FileStamp of(const QFileInfo& file)
    {
        if (!file.isFile())
            return FileStamp();
        return {file.size(), file.lastModified().toMSecsSinceEpoch()};
    }
    bool operator==(const FileStamp& other) const { return size == other.size && modified == other.modified; }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};

// Images of the book that were read whole and given their thumbnail file, as
// the file was then. Moving the content of a spread hands every image of the
// book on to another side or page; it need not be read and its thumbnail
// written again unless the file changed meanwhile.
class ReadImages
{
public:
    static ReadImages& instance()
    {
        static ReadImages images;
        return images;
    }

    // read: the file as it was before it was read.
    void remember(const QString& path, const FileStamp& read, const QSize& size)
    {
        const QFileInfo file(path);
        const QFileInfo thumbnail(QFileUtils::thumbnailPath(path));
        if (!file.isFile() || !thumbnail.isFile())
            return;
        QMutexLocker locker(&m_mutex);
        // A bound, not a cache policy: a book has far fewer images.
        if (m_images.size() >= maxImages)
            m_images.clear();
        m_images.insert(file.canonicalFilePath(), {read, FileStamp::of(thumbnail), size});
    }

    // The size read before, when the file and its thumbnail are as they were
    // then; invalid otherwise.
    QSize sizeIfUnchanged(const QString& path)
    {
        const QFileInfo file(path);
        const QString key = file.canonicalFilePath();
        if (key.isEmpty())
            return QSize();
        QMutexLocker locker(&m_mutex);
        const auto it = m_images.constFind(key);
        if (it == m_images.constEnd())
            return QSize();
        const QFileInfo thumbnail(QFileUtils::thumbnailPath(path));
        if (it->file != FileStamp::of(file) || it->thumbnail != FileStamp::of(thumbnail))
            return QSize();
        return it->size;
    }

private:
    struct Entry
    {
        FileStamp file;
        FileStamp thumbnail;
        QSize size;
    };

    static const int maxImages = 10000;
    QMutex m_mutex;
    QHash<QString, Entry> m_images;
};

// Page thumbnails are made of small reads of the page images. Moving the
// content of a spread makes every page's thumbnail again from images that
// another page showed a moment before: each is read once while its file
// stays as it was.
class SmallImages
{
public:
    static SmallImages& instance()
    {
        static SmallImages images;
        return images;
    }

    QImage read(const QString& path, const QSize& box)
    {
        const QFileInfo file(path);
        const QString key = file.canonicalFilePath();
        if (key.isEmpty())
            return ImageUtils::readImageFitting(path, box);
        const FileStamp stamp = FileStamp::of(file);
        {
            QMutexLocker locker(&m_mutex);
            const auto it = m_images.constFind(key);
            if (it != m_images.constEnd() && it->box == box && it->file == stamp)
                return it->image;
        }
        const QImage image = ImageUtils::readImageFitting(path, box);
        if (image.isNull())
            return image;
        QMutexLocker locker(&m_mutex);
        const auto old = m_images.constFind(key);
        if (old != m_images.constEnd())
            m_bytes -= old->image.sizeInBytes();
        // A bound on memory, not a policy: a book's thumbnails take far less.
        if (m_bytes + image.sizeInBytes() > maxBytes) {
            m_images.clear();
            m_bytes = 0;
        }
        m_images.insert(key, {stamp, box, image});
        m_bytes += image.sizeInBytes();
        return image;
    }

private:
    struct Entry
    {
        FileStamp file;
        QSize box;
        QImage image;
    };

    static const qsizetype maxBytes = 64 * 1024 * 1024;
    QMutex m_mutex;
    QHash<QString, Entry> m_images;
    qsizetype m_bytes = 0;
};

} // namespace

namespace Pellix {

Layout::Layout(QObject* parent)
    : QObject(parent)
{}

Layout::Layout(Page* page, QObject* parent)
    : QObject(parent)
    , m_page(page)
{
    BookContext* book = page ? page->book() : nullptr;
    const bool spread = book && book->metadata().layoutType() == LayoutType::DoublePageSpread;
    const int count = spread ? 2 : 1;
    for (int i = 0; i < count; ++i) {
        auto* element = new ImageElement(book);
        // Scaling failures are told through the element; they reach the
        // console by the page and the book like the layout's own messages.
        connect(element, &Element::emitConsoleMessage, this, &Layout::emitConsoleMessage);
        connect(element, &Element::emitConsoleDebugMessage, this, &Layout::emitConsoleDebugMessage);
        m_elements.push_back(element);
    }
}

Layout::~Layout()
{
    for (auto it = m_elements.rbegin(); it != m_elements.rend(); ++it)
        delete *it;
    m_elements.clear();
}

void Layout::moveToThreadWithElements(QThread* thread)
{
    for (Element* element : m_elements)
        element->moveToThread(thread);
    moveToThread(thread);
}

void Layout::ensureLoaded()
{
    if (!m_loaded)
        m_loaded = true;
}

ImageElement* Layout::imageElement(int index) const
{
    if (index < 0 || index >= int(m_elements.size()))
        throw std::out_of_range("image element index out of range");
    auto* element = qobject_cast<ImageElement*>(m_elements[size_t(index)]);
    if (!element)
        throw std::out_of_range("no image element at this index");
    return element;
}

QString Layout::imagePath(int index) const
{
    return imageElement(index)->imagePath();
}

QString Layout::filePath(int index) const
{
    return imageElement(index)->filePath();
}

void Layout::setFilePath(const QString& path, int index)
{
    imageElement(index)->setFilePath(path);
}

QSize Layout::imageSize(int index) const
{
    return imageElement(index)->imageSize();
}

void Layout::setImageSize(const QSize& size, int index)
{
    imageElement(index)->setImageSize(size);
}

qint64 Layout::fileSize(int index) const
{
    return imageElement(index)->fileSize();
}

void Layout::setFileSize(qint64 size, int index)
{
    imageElement(index)->setFileSize(size);
}

QSize Layout::scaledSize(int index) const
{
    return imageElement(index)->scaledSize();
}

void Layout::setScaledSize(const QSize& size, int index)
{
    imageElement(index)->setScaledSize(size);
}

ImageScalingState Layout::scalingState(int index) const
{
    return imageElement(index)->state();
}

void Layout::setScalingState(ImageScalingState state, int index)
{
    imageElement(index)->setState(state);
}

bool Layout::isScaling(int index) const
{
    return imageElement(index)->isScaling();
}

bool Layout::isScalingPending(int index) const
{
    return imageElement(index)->isScalingPending();
}

bool Layout::isImageProcessingDone(int index) const
{
    const ImageElement* element = imageElement(index);
    return element->hasNoImage() || element->isProcessed();
}

void Layout::requestImageScaling(const QString& path, const QRect& clip, int index)
{
    ImageElement* element = imageElement(index);
    element->requestScaling(path, clip, threadParent());
}

void Layout::rescaleImage(int index)
{
    ImageElement* element = imageElement(index);
    // The element's own image may be the very file a pending scaling has not
    // written yet: scale from where the last request read.
    const QString source = element->scalingSourcePath();
    if (source.isEmpty())
        element->requestScaling(element->imagePath(), element->clip(), threadParent());
    else
        element->requestScaling(source, element->clip(), threadParent());
}

qint64 Layout::totalFileSize() const
{
    qint64 total = 0;
    for (Element* element : m_elements) {
        if (auto* image = qobject_cast<ImageElement*>(element))
            total += image->fileSize();
    }
    return total;
}

bool Layout::hasNoImages() const
{
    for (Element* element : m_elements) {
        auto* image = qobject_cast<ImageElement*>(element);
        if (!image || !image->hasNoImage())
            return false;
    }
    return true;
}

const QPixmap* Layout::thumbnail()
{
    if (m_thumbnailRequested) {
        m_thumbnailRequested = false;
        updateThumbnail(QString(), QRect(), 0);
    }
    return m_thumbnail.get();
}

void Layout::setThumbnail(const QPixmap& thumbnail)
{
    m_thumbnailRequested = false;
    m_thumbnail = std::make_unique<QPixmap>(thumbnail);
}

void Layout::setThumbnailFromImage(QImage image, const QRect& clip)
{
    if (image.isNull()) {
        emit emitConsoleMessage(tr("Content for thumbnail is missing"));
        return;
    }
    if (!clip.isNull()) {
        image = image.copy(clip);
        if (image.isNull()) {
            emit emitConsoleMessage(tr("Failed to get thumbnail "));
            return;
        }
    }
    const QImage scaled = image.scaled(thumbnailSide, thumbnailSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    if (scaled.isNull())
        emit emitConsoleMessage(tr("Thumbnail Scaling failed"));
    setThumbnail(QPixmap::fromImage(scaled));
}

void Layout::setThumbnailFromFile(const QString& imagePath, const QRect& clip, int index)
{
    QString path = imagePath;
    if (path.isEmpty())
        path = this->imagePath(index);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    setThumbnailFromImage(ImageUtils::readImageFitting(path, thumbnailSide), clip);
}

QImage Layout::readImageFitting(const QString& path, const QSize& box)
{
    if (path.isEmpty())
        return QImage();
    return SmallImages::instance().read(path, box);
}

void Layout::makeReadingView(Utils::VLQWebView* view) const
{
    view->settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    BookContext* book = m_page ? m_page->book() : nullptr;
    view->confineToFolder(book ? book->bookFolder() : QString());
}

QObject* Layout::threadParent() const
{
    BookContext* book = m_page ? m_page->book() : nullptr;
    QObject* bookObject = book ? book->bookObject() : nullptr;
    return bookObject ? bookObject->parent() : nullptr;
}

bool Layout::needsScaling(int width, int height, const QRect& clip, bool isPpm) const
{
    const bool result = isPpm || width > largestSide || height > largestSide || clip.isValid();
    BookContext* book = m_page ? m_page->book() : nullptr;
    if ((book && book->bookType() == int(BookType::Kids)) || width >= smallestSide)
        return result;
    if (height < smallestSide)
        return true;
    return result;
}

QString Layout::copyIntoBook(const QString& imagePath, const QString& folder)
{
    const QFileInfo source(imagePath);
    QString target = folder + QLatin1Char('/') + source.fileName();
    const QFileInfo existing(target);
    if (existing.exists()) {
        if (existing.canonicalFilePath() == source.canonicalFilePath() || sameContent(imagePath, target))
            return target;
        // Another picture already has this name in the book: never take it
        // for this one.
        target = QFileUtils::uniqueFilePath(folder, source.completeBaseName(), source.suffix());
    }
    if (!QFile::copy(imagePath, target)) {
        log().error(QStringLiteral("Failed to copy %1 to %2").arg(imagePath, target));
        emit emitConsoleMessage(tr("Image file could not be copied into the book %1").arg(imagePath.toHtmlEscaped()));
        return QString();
    }
    return target;
}

QString Layout::reserveScaledName(const QString& folder, const QString& baseName, const QString& suffix)
{
    // The scaled file is written later by the worker; an empty file holds its
    // name meanwhile, so the next image with the same name gets another one.
    QString candidate;
    for (int attempt = 0; attempt < reserveAttempts; ++attempt) {
        candidate = QFileInfo(QFileUtils::uniqueFilePath(folder, baseName, suffix)).absoluteFilePath();
        QFile placeholder(candidate);
        if (placeholder.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            return candidate;
        if (!QFileInfo(folder).isDir())
            break;
    }
    return candidate;
}

void Layout::setImage(const QString& imagePath, const QString& namePrefix, const QRect& clip, int index)
{
    ImageElement* element = imageElement(index);
    if (imagePath.isEmpty()) {
        element->setImagePath(QString());
        element->setImageSize(QSize(-1, -1));
        element->setScaledSize(QSize(-1, -1));
        element->setFileSize(0);
        m_imageChanged = true;
        return;
    }

    const QString folder = m_page ? m_page->imageDir() : QString();
    // Images are written only inside the book, also when a folder of the
    // book is a link that leads elsewhere.
    BookContext* book = m_page ? m_page->book() : nullptr;
    if (book && !book->bookFolder().isEmpty() && PackagePath::resolveInside(book->bookFolder(), folder).isEmpty()) {
        log().error(QStringLiteral("Image folder %1 is not inside the book folder").arg(folder));
        emit emitConsoleMessage(tr("Image file could not be copied into the book %1").arg(imagePath.toHtmlEscaped()));
        return;
    }
    const QSize size = ImageUtils::imageSize(imagePath);
    const bool isPpm = QFileUtils::isPpmImage(imagePath);
    const bool exists = QFileInfo(imagePath).isFile();
    const bool copyAsItIs = !isPpm && size.width() <= largestSide && size.height() <= largestSide && !clip.isValid();

    // The size of the image as read; invalid when it did not read.
    QSize readSize;
    if (copyAsItIs) {
        if (exists) {
            const QString target = copyIntoBook(imagePath, folder);
            if (target.isEmpty())
                return;
            element->setImagePath(target);
            const bool ownFile = QFileInfo(target).canonicalFilePath() == QFileInfo(imagePath).canonicalFilePath();
            if (ownFile)
                readSize = ReadImages::instance().sizeIfUnchanged(target);
            if (!readSize.isValid()) {
                const FileStamp read = FileStamp::of(QFileInfo(target));
                const QImage image = ImageUtils::readImage(imagePath);
                if (!image.isNull()) {
                    readSize = image.size();
                    if (saveImageWithThumbnail(image, target))
                        ReadImages::instance().remember(target, read, readSize);
                }
            }
        } else {
            element->setImagePath(folder + QLatin1Char('/') + QFileInfo(imagePath).fileName());
        }
    } else {
        const QFileInfo source(imagePath);
        const QString suffix = ImageUtils::outputFormat(source.suffix());
        const QString baseName = namePrefix + source.completeBaseName();
        element->setImagePath(exists
                                  ? reserveScaledName(folder, baseName, suffix)
                                  : QFileInfo(QFileUtils::uniqueFilePath(folder, baseName, suffix)).absoluteFilePath());
        // The scaling task decodes the whole image; here a reduced decode
        // proves that it reads, at a fraction of the time and memory, so that
        // adding many large pages does not decode each one twice.
        if (exists) {
            const QImage probe = ImageUtils::readImageFitting(imagePath, QSize(probeSide, probeSide));
            // Without a size in its header the image was read whole.
            if (!probe.isNull())
                readSize = size.isValid() ? size : probe.size();
        }
    }

    if (!exists) {
        log().error(QStringLiteral("Image file given for scaling does not exist"));
        emit emitConsoleMessage(tr("Image file does not exist %1").arg(imagePath.toHtmlEscaped()));
        // No scaling will ever settle it: whoever waits for the page's image
        // must not wait forever.
        element->setState(ImageScalingState::Failed);
        return;
    }
    if (!readSize.isValid()) {
        if (!copyAsItIs && QFileInfo(element->imagePath()).size() == 0)
            QFile::remove(element->imagePath());
        element->setState(ImageScalingState::Failed);
        emit imageCorrupted(imagePath);
        return;
    }

    element->setImageSize(readSize);
    element->setFileSize(QFileInfo(imagePath).size());
    QSize box;
    if (book) {
        const BookMetadata metadata = book->metadata();
        int width = metadata.resolutionWidth();
        if (metadata.layoutType() == LayoutType::DoublePageSpread)
            width /= 2;
        box = QSize(width, metadata.resolutionHeight());
    }
    element->setScaledSize(fitSize(readSize.width(), readSize.height(), box.width(), box.height()));

    if (!needsScaling(size.width(), size.height(), clip, isPpm))
        element->setState(ImageScalingState::Done);
    else
        element->requestScaling(imagePath, clip, threadParent());
    m_imageChanged = true;
}

void Layout::readCreatedStyleSheet(QWebElement document, bool removeLinks)
{
    readCreatedStyleSheet(m_page, document, log(), removeLinks);
}

void Layout::readCreatedStyleSheet(Page* page, QWebElement document, const VLLogger& logger, bool removeLinks)
{
    if (!page)
        return;
    const QString& appName = SharedConstants::appDisplayName;
    // One query for the three kinds of marked link: every page read while a
    // long book is listed pays for each.
    const QHash<QString, QList<QWebElement>> marked = markedStyleSheetLinks(document, PageMarkers::linkMarker);
    const QList<QWebElement> links = marked.value(PageMarkers::createdStyle);
    if (links.isEmpty()) {
        logger.info(QStringLiteral("%1 created stylesheet not found").arg(appName));
        return;
    }
    Layout* layout = page->layout();
    const QString createdHref = lastHref(links);
    if (layout)
        layout->setCreatedStyleHref(createdHref);

    BookContext* book = page->book();
    const QString templateHref = lastHref(marked.value(PageMarkers::templateStyle));
    if (!templateHref.isEmpty()) {
        logger.info(QStringLiteral("Obtained book level template CSS path from HTML"));
        const QString path = page->resolveHref(templateHref);
        if (book && !path.isEmpty())
            book->setTemplateCssPath(path);
    }
    const QString fontHref = lastHref(marked.value(PageMarkers::fontStyle));
    if (!fontHref.isEmpty()) {
        logger.info(QStringLiteral("Obtained book level font CSS path from HTML"));
        const QString path = page->resolveHref(fontHref);
        if (book && !path.isEmpty())
            book->setFontsCssPath(path);
    }

    if (removeLinks) {
        logger.info(QStringLiteral("Removing the %1 created style sheet links from DOM").arg(appName));
        for (QWebElement link : links)
            link.removeFromDocument();
    }

    if (createdHref.isEmpty() || page->pageLevelCss()) {
        logger.info(QStringLiteral("%1 created stylesheet not found and already stripped.").arg(appName));
        logger.debug(page->filePath());
        return;
    }
    logger.info(QStringLiteral("Reading the content from %1 created style sheet").arg(appName));
    const QString cssPath = page->resolveHref(createdHref);
    if (cssPath.isEmpty())
        return;
    page->setPageLevelCss(QFileUtils::readHtmlFile(cssPath));
}

} // namespace Pellix
