/*
 * Keeps the titles of a children's book in step with its page order and moves spread content by
 * one side across many pages. The page operations run the base class first and then renumber from
 * the new positions. Shifting walks from the back toward the front with one off-screen view,
 * carrying one image and one set of text data from page to page. Each page is snapshotted before
 * it changes, so a walk that stops can undo itself. Pages and view are held by QPointer because
 * showing a page processes events.
 */
#include "KidsBook.h"

#include "ClassLogger.h"
#include "KidsBookPage.h"
#include "KidsPageProcessor.h"
#include "Layout.h"
#include "OPFDocument.h"
#include "ProgressHandler.h"
#include "SharedConstants.h"

#include <QFileInfo>
#include <QPointer>
#include <QWebFrame>
#include <QtGlobal>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.KidsBook")

const QString kidsTemplate = QStringLiteral(":/css/css/template-kids-style.css");

} // namespace

namespace Pellix {

KidsBook::KidsBook(BookMetadata metadata, QString bookFolder)
    : FixedLayoutBook()
{
    log().info(QStringLiteral("Creating kids book "));
    log().debug(metadata.title());
    log().debug(bookFolder);
    startNewBook(metadata, bookFolder);
    createNewOpf(SharedConstants::bookTypeChildren);
    readLayoutSettings();
    setUpBookLog();
    updateStyleSheet();
    finishNewBook();
}

KidsBook::KidsBook(QString opfPath)
    : FixedLayoutBook(opfPath)
{
    setUpBookLog();
    log().info(QStringLiteral("Opening kids book"));
    log().debug(opfPath);
    const QFileInfo opf(opfPath);
    // The output file sits beside the OPF; baseName stops at the first dot, so /b/my.book.opf
    // gives /b/my.pebo.
    m_outputPath = opf.absolutePath() + QLatin1Char('/') + opf.baseName() + QStringLiteral(".pebo");
    m_metadata.setBookType(BookType::Kids);
    initContentFolders();
    parseOpf();
    createHtmlTocDocument();
}

int KidsBook::bookType() const
{
    return int(BookType::Kids);
}

bool KidsBook::generateOpf()
{
    log().info(QStringLiteral("Generating kids book OPF..."));
    writeCommonMetadata();
    // Only a complete save leaves the book unmodified.
    return savePages();
}

Page* KidsBook::addPage(const QString& filePath, const QString& title)
{
    log().info(QStringLiteral("Adding page"));
    log().debug(filePath);
    return new KidsBookPage(filePath, this, title);
}

Page* KidsBook::makePage(int kind, const QString& imageDir, const QString& filePath, const QString& title)
{
    // Every page of a kids' book is a kids' page.
    if (kind != int(BookType::Kids))
        return nullptr;
    return new KidsBookPage(imageDir, filePath, title, this);
}

Page* KidsBook::createPage(int kind, int index)
{
    Page* page = FixedLayoutBook::createPage(kind, index);
    // A page inserted at index 1 of three pushes the old second page to third place, so the titles
    // behind it are stale until renumbering has run.
    renumberPageTitles();
    return page;
}

void KidsBook::deletePage(Page* page, bool deleteFile)
{
    FixedLayoutBook::deletePage(page, deleteFile);
    renumberPageTitles();
}

void KidsBook::deletePagePermanently(Page* page)
{
    FixedLayoutBook::deletePagePermanently(page);
    renumberPageTitles();
}

void KidsBook::movePages(const QList<Page*>& pages, int toIndex)
{
    FixedLayoutBook::movePages(pages, toIndex);
    renumberPageTitles();
}

QString KidsBook::pageFileBaseName(const QString& label, int index)
{
    Q_UNUSED(label)
    return FixedLayoutBook::tr("Page-%1").arg(index + 1);
}

void KidsBook::renumberPageTitles()
{
    for (int i = 0; i < m_pages.size(); ++i)
        m_pages.at(i)->setTitle(FixedLayoutBook::tr("Page-%1").arg(i + 1));
}

void KidsBook::updateStyleSheet()
{
    log().info(QStringLiteral("Saving stylesheet"));
    log().debug(m_templateCssPath);
    writeBookStyleSheet(kidsTemplate);
}

void KidsBook::shiftContentAfterInsertion(Page* page, int partial, ProgressHandler* progress)
{
    const int start = indexOf(page);
    // A walk that stopped left the pages as they were: the last one too.
    if (!shiftPagesLeft(start, partial, progress, -1, 1, QString(), QVariant()))
        return;
    if (m_pages.isEmpty())
        return;
    // A last spread with image E on the left and nothing on the right hands E to the page before
    // it and ends up without images.
    auto* last = qobject_cast<KidsBookPage*>(m_pages.last());
    if (last && last->isBlankPage())
        deletePage(last, true);
}

void KidsBook::shiftPageContent(Page* page, int partial, int endIndex, int side, ProgressHandler* progress)
{
    const int start = indexOf(page);
    QString image;
    QVariant data;
    auto* kidsPage = qobject_cast<KidsBookPage*>(page);
    // Image and text are read before the walk starts, because the walk overwrites this right side
    // when it reaches the page. A single-page layout has no side 1, so both stay empty there.
    if (kidsPage && start >= 0 && kidsPage->layout()->elementCount() > 1) {
        image = kidsPage->imagePath(1);
        data = kidsPage->elementsData(1);
    }
    shiftPagesLeft(start, partial, progress, endIndex, side, image, data);
}

bool KidsBook::shiftPagesLeft(int start, int partial, ProgressHandler* progress, int endIndex, int side,
                              const QString& image, const QVariant& data)
{
    const int last = m_pages.size() - 1;
    // With five pages, last is 4: an endIndex of -1 or 9 becomes 4, while 2 stays 2.
    const int end = (endIndex == -1 || endIndex > last) ? last : endIndex;
    if (side != 1)
        qWarning("LEFT PAGE is not supported. Will assume right page");
    if (m_metadata.layoutType() != LayoutType::DoublePageSpread) {
        log().warn(QStringLiteral("Page content is only shifted in double-page spreads"));
        return false;
    }

    // Images traced over the spreads A|B, C|D, E|F with X handed in and start 0: the last becomes
    // F|X and carries E, the middle D|E and carries C, the first B|C, and A drops out. With
    // partial 1 the first becomes A|C instead, and B is the one overwritten.
    QVariant carriedData = data;
    QString carriedImage = image;
    KidsPageProcessor* processor = KidsPageProcessor::create();
    if (!processor) {
        emit emitConsoleMessage(tr("The text on the pages could not be moved: the page editor is not available."));
        return false;
    }
    // Watches the view, so that dispose at the end is skipped if the view was destroyed while
    // events ran.
    const QPointer<QObject> view(processor->viewObject());
    QPointer<Page> startPage = page(start);
    if (progress)
        progress->setMaximum(end - start);

    // What each page held before the walk changed it: a walk that stops puts
    // it all back, or the sides already carried toward the front are lost.
    struct Shifted
    {
        QPointer<KidsBookPage> page;
        KidsBookPage::Content before;
    };
    QList<Shifted> shifted;
    QString stopped;
    for (int i = end, n = 0; i >= 0; --i, ++n) {
        QPointer<KidsBookPage> current = qobject_cast<KidsBookPage*>(page(i));
        if (!current || current->layout()->elementCount() < 2) {
            log().error(QStringLiteral("Page %1 is no spread page; its content cannot be shifted").arg(i + 1));
            stopped = tr("Moving the page content stopped at page %1: the page could not be changed.").arg(i + 1);
            break;
        }
        // Taken before anything below touches the page, since save replaces the text this snapshot
        // has to bring back.
        const KidsBookPage::Content before = current->content();
        // The wait processes events: the page may go meanwhile.
        if (!processor->showPage(current) || !current) {
            log().error(QStringLiteral("Page %1 could not be loaded for shifting its content").arg(i + 1));
            stopped = tr("Moving the page content stopped at page %1: the page could not be loaded.").arg(i + 1);
            break;
        }
        QWebFrame* frame = processor->designFrame();
        // The data travels as a property of a bridge object, so the script call only names
        // pageData.data and the value need not be written out as script text. The object is needed
        // for this one call and is deleted right after it.
        auto* pageData = new QObject(this);
        pageData->setProperty("data", carriedData);
        frame->addToJavaScriptWindowObject(QStringLiteral("pageData"), pageData);
        const bool partialHere = current == startPage && partial == 1;
        const QVariant taken = frame->evaluateJavaScript(
            QStringLiteral("VLKidsEdit.shiftPageLeft(%1, %2)")
                .arg(QStringLiteral("pageData") + QLatin1Char('.') + QStringLiteral("data"))
                .arg(partialHere ? 1 : 0));
        delete pageData;
        // The script always answers with a list: nothing means it threw, and
        // what it left in the view is not saved.
        if (!taken.isValid()) {
            log().error(QStringLiteral("The page script could not shift the content of page %1").arg(i + 1));
            stopped = tr("Moving the page content stopped at page %1: the page could not be changed.").arg(i + 1);
            break;
        }
        // Recorded before save and the image changes, so a page is on the undo list before it can
        // differ from its snapshot.
        shifted << Shifted{current, before};
        carriedData = taken;
        processor->save();

        // Both paths are read up front, as setImage(1) overwrites the right side that still has to
        // move left.
        const QString formerLeft = current->imagePath(0);
        const QString formerRight = current->imagePath(1);
        current->setImage(1, carriedImage, QString(), QRect());
        if (partialHere) {
            carriedImage.clear();
        } else {
            current->setImage(0, formerRight, QString(), QRect());
            carriedImage = formerLeft;
        }
        current->updateThumbnail(QString(), QRect());
        // n counts from 0 at the back page: with end 4 and start 2 it runs 0, 1, 2 up to the
        // maximum of 2.
        if (progress)
            progress->setProgress(n, QString());
        if (current == startPage)
            break;
    }
    const bool complete = stopped.isEmpty();
    if (!complete) {
        emit emitConsoleMessage(stopped);
        if (!shifted.isEmpty()) {
            // A page deleted meanwhile has a null pointer and is passed over; the others get text,
            // CSS and images back.
            for (const Shifted& done : qAsConst(shifted)) {
                if (done.page)
                    done.page->restoreContent(done.before);
            }
            log().info(QStringLiteral("The %1 pages already shifted were put back").arg(shifted.size()));
            emit emitConsoleMessage(tr("The pages whose content had been moved were put back as they were."));
        }
    }
    if (view)
        processor->dispose();
    return complete;
}

} // namespace Pellix
