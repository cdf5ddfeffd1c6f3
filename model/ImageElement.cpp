/*
 * Scales page images to the book's size rules and keeps the owning element and book informed.
 * requestScaling() captures everything a job needs in a ScalingRequest, stores it in the shared
 * handle and queues the element. scale() then reads, clips, fits and saves the image from that
 * request alone, reporting back through the handle by generation number. The fitting itself is
 * split into static steps: fitRule() picks the rule, sizeLimitTarget() computes the box and
 * fitImage() writes the file. The book's two counters go down when a decoded job starts and up
 * when it ends.
 */
#include "ImageElement.h"

#include "BookContext.h"
#include "ClassLogger.h"
#include "ImageFileWriter.h"
#include "ImageUtils.h"
#include "ScaleImageThread.h"
#include "ScalingEvents.h"
#include "ThumbnailWriter.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.Layout")

const qint64 largeFileLimit = 4194304;
const qint64 smallFileLimit = 819200;
// Allows for 1.3 times the size limit when the reduction is computed, so an oversized image is
// shrunk less than its plain excess would ask.
const double oversizeReserve = 1.3;
const int smallestLimitedWidth = 1200;
const int limitedBoxHeight = 1920;
const int largestSide = 1920;
const int smallestWidth = 400;

// Each side is rounded on its own, so the aspect ratio can shift slightly; the results serve as
// boxes for a scaling that keeps the ratio.
QSize divided(const QSize& size, double factor)
{
    return QSize(qRound(size.width() / factor), qRound(size.height() / factor));
}

} // namespace

namespace Pellix {

ImageElement::ImageElement(BookContext* book)
    : Element(nullptr)
    , m_book(book)
    , m_handle(std::make_shared<ScalingHandle>(this))
{}

ImageElement::~ImageElement()
{
    // Queued jobs share the handle and may outlive this element, so the link back is cut before
    // anything else is torn down.
    m_handle->detach();
    // A task that started but whose end will never reach this element must
    // not leave the book counting it as running.
    if (m_book) {
        for (; m_countersLowered > 0; --m_countersLowered) {
            m_book->adjustScalingCounter(true);
            m_book->adjustBuildScalingCounter(true);
        }
    }
}

void ImageElement::setImagePath(const QString& path)
{
    // An earlier request carries the old path as its target, so it is superseded; setting the same
    // path again leaves a running job alone.
    if (path != m_imagePath)
        m_handle->supersede();
    m_imagePath = path;
    setNoImage(path.isEmpty());
}

QString ImageElement::scalingSourcePath() const
{
    return m_handle->lastRequest().sourcePath;
}

QRect ImageElement::clip() const
{
    return m_handle->lastRequest().clip;
}

bool ImageElement::isProcessed() const
{
    const ImageScalingState current = state();
    return current == ImageScalingState::Done || current == ImageScalingState::Failed;
}

bool ImageElement::hasScalingRequest() const
{
    return m_handle->generation() > 0;
}

bool ImageElement::scalePendingNow()
{
    // This copy keeps the handle alive through the whole scaling, even if the element is destroyed
    // meanwhile; nothing after scale() touches the element.
    const std::shared_ptr<ScalingHandle> handle = m_handle;
    const quint64 generation = handle->generation();
    ScalingRequest request;
    // Generation 0 means no request was ever made. begin() claims the job and fills in the
    // request; when it refuses, somebody else has the job.
    if (generation == 0 || !handle->begin(generation, &request))
        return false;
    // The worker skips the queued entry: it is no longer pending.
    scale(handle, generation, request);
    return true;
}

void ImageElement::waitUntilProcessed()
{
    // The local event loop can run code that deletes this element, so the check goes through a
    // guarded pointer and its own copy of the handle.
    QPointer<ImageElement> self(this);
    const std::shared_ptr<ScalingHandle> handle = m_handle;
    const auto settled = [&self, &handle] {
        if (!self || self->hasNoImage())
            return true;
        const ImageScalingState current = handle->state();
        return current == ImageScalingState::Done || current == ImageScalingState::Failed;
    };
    if (settled())
        return;
    QEventLoop loop;
    // Connected before the state is looked at again, so no settling can slip
    // in between the last look and the wait.
    QObject::connect(ScalingEvents::instance(), &ScalingEvents::settled, &loop, &QEventLoop::quit);
    // The signal is shared by all elements, so a wake-up may concern another image and the state
    // has to be checked again.
    while (!settled())
        loop.exec();
}

qint64 ImageElement::maxFileSize(int bookType, bool hdImages)
{
    return (bookType == int(BookType::Kids) || hdImages) ? largeFileLimit : smallFileLimit;
}

void ImageElement::requestScaling(const QString& sourcePath, const QRect& clip, QObject* threadParent)
{
    ScalingRequest request;
    request.sourcePath = sourcePath;
    request.clip = clip;
    request.targetPath = m_imagePath;
    // The limits are copied out of the book now, so the job does not have to ask it for them
    // later.
    if (m_book) {
        const BookMetadata metadata = m_book->metadata();
        request.maxFileSize = maxFileSize(int(metadata.bookType()), metadata.hdImages());
        int width = metadata.resolutionWidth();
        // A spread shows two pages side by side, so each page gets half the width: 1200x1024 gives
        // a box of 600x1024.
        if (metadata.layoutType() == LayoutType::DoublePageSpread)
            width /= 2;
        request.box = QSize(width, metadata.resolutionHeight());
    } else {
        request.maxFileSize = smallFileLimit;
    }
    // The request has to be in the handle before the element is queued, or the worker could reach
    // the entry without it.
    m_handle->request(request);
    ScaleImageThread::instance(threadParent)->enqueue(this);
}

void ImageElement::lowerBookCounters()
{
    // Counted even without a book, so that each raise can be matched to an earlier lowering.
    ++m_countersLowered;
    if (m_book) {
        m_book->adjustScalingCounter(false);
        m_book->adjustBuildScalingCounter(false);
    }
}

void ImageElement::raiseBookCounters()
{
    // A raise without a matching lowering is ignored, which keeps the book's counters from
    // climbing past their starting value.
    if (m_countersLowered == 0)
        return;
    --m_countersLowered;
    if (m_book) {
        m_book->adjustScalingCounter(true);
        m_book->adjustBuildScalingCounter(true);
    }
}

void ImageElement::scale(const std::shared_ptr<ScalingHandle>& handle, quint64 generation,
                         const ScalingRequest& request, const QImage& decoded)
{
    const auto message = [&handle](const QString& text) {
        // The text is captured by value because the posted function may run after this call's
        // strings are gone.
        handle->post([text](ImageElement* element) { emit element->emitConsoleMessage(text); });
    };
    const auto raiseCounters = [&handle] { handle->post([](ImageElement* element) { element->raiseBookCounters(); }); };

    log().info(QStringLiteral("Loading the image"));
    QImage image = decoded.isNull() ? ImageUtils::readImage(request.sourcePath) : decoded;
    if (image.isNull()) {
        log().error(QStringLiteral("Image failed to load for pane detection"));
        message(tr("Failed loading %1").arg(request.sourcePath.toHtmlEscaped()));
        handle->finish(generation, ImageScalingState::Failed);
        return;
    }
    // Lowered only once the image is decoded, so the failure return above owes nothing. From here
    // on, each way out must call raiseCounters() exactly once.
    handle->post([](ImageElement* element) { element->lowerBookCounters(); });

    // A null clip stands for the whole image.
    if (!request.clip.isNull()) {
        log().info(QStringLiteral("Clipping the image"));
        image = image.copy(request.clip);
    }

    QImage out;
    if (!fitImage(image, request.maxFileSize, request.targetPath, &out, message)) {
        handle->finish(generation, ImageScalingState::Failed);
        raiseCounters();
        return;
    }
    if (out.isNull()) {
        log().error(QStringLiteral("Image scaling failed!"));
        message(tr("Image scaling failed"));
        handle->finish(generation, ImageScalingState::Failed);
        raiseCounters();
        return;
    }

    // A failure here is only reported; the image file is already written, so the job still ends as
    // Done.
    if (!saveImageWithThumbnail(out, request.targetPath))
        message(tr("Failed to save scaled thumb image of %1").arg(request.targetPath.toHtmlEscaped()));

    const QSize imageSize = out.size();
    const qint64 fileSize = QFileInfo(request.targetPath).size();
    // The display size comes from the final image, not the source, and is fitted to the page box
    // captured with the request.
    const QSize scaled = fitSize(imageSize.width(), imageSize.height(), request.box.width(), request.box.height());
    handle->finish(generation, ImageScalingState::Done, imageSize, fileSize, scaled);
    raiseCounters();
}

// With a limit of 819200 bytes, a 300-pixel-wide image of 100000 bytes is Small, and the same file
// at 800 pixels is Keep, provided the resolution is within the maximum. A narrow image exactly at
// the limit falls to SizeLimits, because Small needs a strictly smaller file.
ImageElement::FitRule ImageElement::fitRule(const QSize& size, qint64 fileSize, qint64 maxFileSize)
{
    const bool withinLargest = ImageUtils::isWithinMaxResolution(size.width(), size.height());
    if (fileSize <= maxFileSize && size.width() >= smallestWidth && withinLargest)
        return FitRule::Keep;
    if (fileSize < maxFileSize && withinLargest)
        return FitRule::Small;
    return FitRule::SizeLimits;
}

QSize ImageElement::sizeLimitTarget(const QSize& size, qint64 fileSize, qint64 maxFileSize)
{
    QSize target = size;
    if (fileSize >= maxFileSize) {
        // For 2129920 bytes against a limit of 819200 the factor is 2.0, so 3000x4000 becomes
        // 1500x2000.
        target = divided(size, double(fileSize) / (double(maxFileSize) * oversizeReserve));
        // Stops the reduction from going too far: 2000x3000 halved would be 1000 wide, so the box
        // becomes 1200x1920 and the image ends up 1200x1800.
        if (target.width() < smallestLimitedWidth)
            target = QSize(smallestLimitedWidth, limitedBoxHeight);
    }
    const int larger = std::max(target.width(), target.height());
    // Applies to files under the limit as well. The 1500x2000 from above is divided by 2000/1920
    // and becomes 1440x1920.
    if (larger > largestSide)
        target = divided(target, double(larger) / largestSide);
    return target;
}

QImage ImageElement::applySizeLimits(const QImage& image, qint64 fileSize, qint64 maxFileSize)
{
    return image.scaled(sizeLimitTarget(image.size(), fileSize, maxFileSize), Qt::KeepAspectRatio,
                        Qt::SmoothTransformation);
}

bool ImageElement::fitImage(const QImage& image, qint64 maxFileSize, const QString& imagePath, QImage* out,
                            const MessageSink& message)
{
    const auto tell = [&message](const QString& text) {
        if (message)
            message(text);
    };
    if (image.isNull()) {
        log().error(QStringLiteral("Image is corrupted"));
        tell(tr("Image cannot be read %1").arg(imagePath.toHtmlEscaped()));
        return false;
    }
    // Encoded in memory first: its size decides, and the file is written once.
    const QByteArray actual = ImageFileWriter::encode(image, imagePath);
    const FitRule rule = fitRule(image.size(), actual.size(), maxFileSize);
    // An empty encoding fails under any rule. The unscaled bytes are written only for Keep; the
    // other rules write their scaled version further down.
    if (actual.isEmpty() || (rule == FitRule::Keep && !ImageFileWriter::write(imagePath, actual))) {
        log().error(QStringLiteral("Failed to save actual image"));
        tell(tr("Failed to save actual image %1").arg(imagePath.toHtmlEscaped()));
        return false;
    }
    if (rule == FitRule::Keep) {
        log().info(QStringLiteral("Scaling not done for %1, since the image meets the guidelines.").arg(imagePath));
        *out = image;
        return true;
    }
    if (rule == FitRule::Small) {
        log().info(QStringLiteral("Minimum width not satisfied. Scaling the image %1").arg(imagePath));
        *out = image.scaled(smallestWidth, smallestWidth, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    } else {
        *out = applySizeLimits(image, actual.size(), maxFileSize);
    }
    // The scaled pixels need their own encoding, since the bytes above belong to the unscaled
    // image.
    const QByteArray scaled = ImageFileWriter::encode(*out, imagePath);
    if (scaled.isEmpty() || !ImageFileWriter::write(imagePath, scaled)) {
        log().error(QStringLiteral("Failed to save scaled image"));
        tell(tr("Failed to save scaled image %1").arg(imagePath.toHtmlEscaped()));
        return false;
    }
    return true;
}

} // namespace Pellix

QSize fitSize(int width, int height, int boxWidth, int boxHeight)
{
    // Never enlarges: an image smaller than the box keeps its size.
    if (width <= boxWidth && height <= boxHeight)
        return QSize(width, height);
    // Degenerate boxes and images give what the ratios give, without
    // dividing by zero.
    if (boxWidth <= 0 || boxHeight <= 0)
        return QSize(0, 0);
    // Has to come before the ratio, which divides by the height.
    if (height <= 0)
        return QSize(boxWidth, 0);
    const double ratio = double(width) / height;
    const double boxRatio = double(boxWidth) / boxHeight;
    // The box is relatively wider than the image, so the height decides: 600x1200 in a 600x1024
    // box gives 512x1024. Otherwise the width decides: 1200x1600 gives 600x800. Truncating keeps
    // the computed side from exceeding the box.
    if (boxRatio >= ratio)
        return QSize(int(std::trunc(boxHeight * ratio)), boxHeight);
    return QSize(boxWidth, int(std::trunc(boxWidth / ratio)));
}
