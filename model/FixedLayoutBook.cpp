/*
 * Holds a fixed-layout book in memory and keeps its pages, package document, table of contents,
 * style sheets and log in step with one folder on disk. Opening from an OPF path loads the package
 * and the NCX, after which parseOpf turns the spine into Page objects; a new book goes through
 * startNewBook, createNewOpf and finishNewBook in that order. Page edits change m_pages and set
 * m_modified, and savePages writes pages, OPF and NCX. Hrefs from the package pass through
 * PackagePath::resolveInside, where an empty result means refusal. Two atomic counters track image
 * scaling.
 */
#include "FixedLayoutBook.h"

#include "ClassLogger.h"
#include "HtmlTocDocument.h"
#include "Layout.h"
#include "MangaPage.h"
#include "NcxDocument.h"
#include "OPFDocument.h"
#include "PackagePath.h"
#include "Page.h"
#include "PageSpreadProperties.h"
#include "QFileUtils.h"
#include "SharedConstants.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <log4cplus/logger.h>

#include <algorithm>
#include <utility>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook")

const QString bookLogId = QStringLiteral("vl-book-log");
const QString bookLogMediaType = QStringLiteral("corvex/data-log");
// Relative to the book folder. It is the fallback when the manifest lists no log or lists one that
// resolves outside the book.
const QString defaultBookLogHref = QStringLiteral("misc/vl_book.log");
// 512 x 1024 bytes, the size limit handed to the rolling appender in setUpBookLog.
const long bookLogMaxSize = 524288;
const int bookLogBackups = 1;
// Size of one decoded image at which estimatedBuildMemory changes from doubling the largest image
// to adding this fixed amount to it.
const qint64 largeImageBytes = 14745600; // 1920 x 1920 x 4

// A CSS string in single quotes: what would end it or start an escape is
// escaped, control characters become hexadecimal escapes.
QString cssQuoted(const QString& text)
{
    // A double quote needs no escape because the string is delimited by single ones: it's becomes
    // 'it\'s'. The space after a hexadecimal escape ends it; a newline followed by b gives "\a b",
    // while without the space CSS would read "\ab" as one character.
    QString quoted = QStringLiteral("'");
    for (const QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('\''))
            quoted += QLatin1Char('\\') + QString(c);
        else if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            quoted += QStringLiteral("\\%1 ").arg(c.unicode(), 0, 16);
        else
            quoted += c;
    }
    return quoted + QLatin1Char('\'');
}

} // namespace

namespace Pellix {

// Wraps the log4cplus pointer so that the type is needed in this source alone. The destructor and
// closeBookLog are defined below it, where the type is complete and can be deleted.
struct FixedLayoutBook::BookLog
{
    log4cplus::SharedAppenderPtr appender;
};

FixedLayoutBook::FixedLayoutBook()
    : QObject(nullptr)
{}

// The order matters: the message collector is connected before anything can report, the folder
// comes from the OPF path, and openNcx needs the loaded package to find the NCX href. Pages are
// not read here; parseOpf does that.
FixedLayoutBook::FixedLayoutBook(const QString& opfPath)
    : QObject(nullptr)
    , m_opfPath(QFileInfo(opfPath).absoluteFilePath())
{
    // While the constructor runs, no outside receiver can be connected to the signal yet, so
    // messages are kept in m_openingMessages until takeOpeningMessages fetches them.
    m_gatheringMessages = connect(this, &FixedLayoutBook::emitConsoleMessage, this,
                                  [this](const QString& message) { m_openingMessages << message; });
    m_bookFolder = QFileInfo(m_opfPath).absolutePath();
    m_opfDocument = std::make_unique<OPFDocument>(m_opfPath);
    m_opfDocument->initialize();
    initBookFolders();
    openNcx();
    // The href comes from the package: a page outside the book is never read
    // as its table of contents.
    const QString tocHref = m_opfDocument->htmlTocHref();
    if (!tocHref.isEmpty() && PackagePath::resolveInside(opfFolder(), tocHref).isEmpty())
        log().warn(QStringLiteral("HTML table of contents %1 is not inside the book folder").arg(tocHref));
    else
        m_metadata.setHtmlTocPath(tocHref);
}

// Ends the gathering and hands the messages over, leaving the list empty. A second call returns an
// empty list. Until the first call, later console messages are gathered too, besides reaching the
// connected receivers.
QStringList FixedLayoutBook::takeOpeningMessages()
{
    disconnect(m_gatheringMessages);
    return std::exchange(m_openingMessages, QStringList());
}

// Pages are deleted here and not left to QObject, which would delete its children after the
// counters and other members of this class are gone. The log closes last, so lines written during
// the teardown still reach it.
FixedLayoutBook::~FixedLayoutBook()
{
    // Pages first: an image element gives its scaling counters back to the
    // book when it goes.
    const QList<Page*> pages = m_pages;
    // Emptied before the deletes: a dying page can change a scaling counter, which emits
    // valuesChanged, and a receiver that then walks the pages must not meet a deleted one.
    m_pages.clear();
    for (Page* page : pages)
        delete page;
    m_opfDocument.reset();
    m_ncxDocument.reset();
    m_htmlTocDocument.reset();
    closeBookLog();
}

// mkpath also creates missing parents and succeeds when the folder is already there, so repeated
// calls are harmless. A refused folder is logged and not reported to the caller, whose member
// still holds the path.
void FixedLayoutBook::makeFolderInside(const QString& path) const
{
    // A folder of the book may be a link that leads elsewhere: nothing is
    // made there.
    if (PackagePath::resolveInside(m_bookFolder, path).isEmpty())
        log().warn(QStringLiteral("Folder %1 is not inside the book folder").arg(path));
    else
        QDir().mkpath(path);
}

// Base for the hrefs of the package. For a book opened from a path it is the same folder as
// m_bookFolder, so the hrefs savePages writes relative to it are the ones parseOpf resolves
// against m_bookFolder.
QString FixedLayoutBook::opfFolder() const
{
    return QFileInfo(m_opfPath).absolutePath();
}

QString FixedLayoutBook::defaultPageTitle(int number) const
{
    return tr("Page-%1").arg(number);
}

// Gives -1 for a page that is not in the book, null included. The cast is there because the list
// holds non-const pointers; the page is compared by address and not changed.
int FixedLayoutBook::indexOf(const Page* page) const
{
    return m_pages.indexOf(const_cast<Page*>(page));
}

// Returns nullptr for an index outside 0 to size - 1, so a caller can pass the -1 of indexOf
// straight on.
Page* FixedLayoutBook::page(int index) const
{
    if (index < 0 || index >= m_pages.size())
        return nullptr;
    return m_pages.at(index);
}

// An empty path is ignored, which keeps the default from initContentFolders or the last path that
// was set.
void FixedLayoutBook::setTemplateCssPath(const QString& path)
{
    if (!path.isEmpty())
        m_templateCssPath = path;
}

void FixedLayoutBook::setFontsCssPath(const QString& path)
{
    if (!path.isEmpty())
        m_fontsCssPath = path;
}

// Each increase needs its matching decrease, or isImageProcessingIdle stays false for good. The
// addition is atomic, so calls from several threads lose no count; valuesChanged tells receivers
// to ask again.
void FixedLayoutBook::adjustScalingCounter(bool increase)
{
    m_scalingCounter.fetchAndAddOrdered(increase ? 1 : -1);
    emit valuesChanged();
}

// Counts separately from adjustScalingCounter: this one holds back isReadyForBuild, the other
// isImageProcessingIdle.
void FixedLayoutBook::adjustBuildScalingCounter(bool increase)
{
    m_buildScalingCounter.fetchAndAddOrdered(increase ? 1 : -1);
    emit valuesChanged();
}

void FixedLayoutBook::setScaledImagesDir(const QString& path)
{
    m_scaledImagesFolder = path;
}

// Passes the new values on to the HTML table of contents when there is one, since that document
// was given the metadata at its creation. The OPF is not touched here; writeCommonMetadata copies
// the values into it.
void FixedLayoutBook::setMetadata(const BookMetadata& metadata)
{
    m_metadata = metadata;
    if (m_htmlTocDocument)
        m_htmlTocDocument->setMetadata(m_metadata);
    m_modified = true;
}

// The name comes without extension: "demo" in /books/x gives /books/x/demo.pebo. It replaces the
// name initBookFolders derived from the OPF file.
void FixedLayoutBook::setOutputBaseName(const QString& name)
{
    m_outputPath = m_bookFolder + QLatin1Char('/') + name + QStringLiteral(".pebo");
}

bool FixedLayoutBook::isImageProcessingIdle() const
{
    return m_scalingCounter.loadAcquire() == 0;
}

// A book without pages is not ready, whatever the counter says. The general scaling counter plays
// no part in the answer.
bool FixedLayoutBook::isReadyForBuild() const
{
    return !m_pages.isEmpty() && m_buildScalingCounter.loadAcquire() == 0;
}

qint64 FixedLayoutBook::totalImageFileSize() const
{
    qint64 total = 0;
    for (const Page* page : m_pages) {
        if (page->layout())
            total += page->layout()->totalFileSize();
    }
    return total;
}

// Estimates bytes from the image files and the largest decoded image at four bytes per pixel. With
// 10,000,000 bytes of files, a largest image of 1000 x 1000 (4,000,000) gives 28,000,000, and one
// of 2400 x 3840 (36,864,000) gives 20,000,000 + 14,745,600 + 36,864,000 = 71,609,600.
qint64 FixedLayoutBook::estimatedBuildMemory() const
{
    const qint64 files = totalImageFileSize();
    qint64 largest = 0;
    for (const Page* page : m_pages) {
        const Layout* layout = page->layout();
        if (!layout || layout->elementCount() == 0)
            continue;
        // The first element alone stands for the page. A size below 1 in either direction, as for
        // an image that has none, is left out.
        const QSize size = layout->imageSize(0);
        if (size.width() < 1 || size.height() < 1)
            continue;
        // The width is widened to 64 bits before multiplying, so the product of a very large image
        // does not overflow int.
        largest = std::max(largest, qint64(size.width()) * size.height() * 4);
    }
    // Both formulas give the same result at the limit itself, 2 * files + 29,491,200, so the
    // estimate does not jump there.
    if (largest <= largeImageBytes)
        return 2 * (files + largest);
    return 2 * files + largeImageBytes + largest;
}

// ---------------------------------------------------------------------------
// Building blocks

void FixedLayoutBook::startNewBook(const BookMetadata& metadata, const QString& bookFolder)
{
    m_bookFolder = bookFolder;
    m_metadata = metadata;
    m_pages.clear();
    initBookFolders();
    initContentFolders();
}

// Last step of a new book: m_opfDocument must exist, as it is used here without a check. The NCX
// is opened before the HTML table of contents is created, because that document receives a pointer
// to it.
void FixedLayoutBook::finishNewBook()
{
    openNcx();
    m_metadata.setHtmlTocPath(m_opfDocument->htmlTocHref());
    createHtmlTocDocument();
}

// The book folder is made absolute and created first, since makeFolderInside checks the other
// folders against it. An OPF path that is already set stays. The output name uses baseName, which
// stops at the first dot: "my.book.opf" gives "my.pebo".
void FixedLayoutBook::initBookFolders()
{
    m_bookFolder = QDir::cleanPath(QFileInfo(m_bookFolder).absoluteFilePath());
    QDir().mkpath(m_bookFolder);
    m_htmlFolder = m_bookFolder + QLatin1Char('/') + SharedConstants::htmlFolderName;
    makeFolderInside(m_htmlFolder);
    m_scaledImagesFolder = m_htmlFolder + QLatin1Char('/') + SharedConstants::scaledImagesFolderName;
    makeFolderInside(m_scaledImagesFolder);
    if (m_opfPath.isEmpty())
        m_opfPath = m_bookFolder + QLatin1Char('/') + SharedConstants::opfFileName;
    m_outputPath = m_bookFolder + QLatin1Char('/') + QFileInfo(m_opfPath).baseName() + QStringLiteral(".pebo");
}

// Sets the fonts folder and the two style sheet paths, which initBookFolders leaves alone. No
// sheet is written here; writeBookStyleSheet and addFont do that.
void FixedLayoutBook::initContentFolders()
{
    m_htmlFolder = m_bookFolder + QLatin1Char('/') + SharedConstants::htmlFolderName;
    makeFolderInside(m_htmlFolder);
    m_fontsFolder = m_bookFolder + QLatin1Char('/') + SharedConstants::fontsFolderName;
    makeFolderInside(m_fontsFolder);
    m_templateCssPath = m_htmlFolder + QLatin1Char('/') + SharedConstants::templateCssFileName;
    m_fontsCssPath = m_htmlFolder + QLatin1Char('/') + SharedConstants::fontsCssFileName;
}

// Tries the href of the package first, then the default name in the OPF folder. The result is
// empty when both are refused, and openNcx passes that on as it is.
QString FixedLayoutBook::ncxFilePath() const
{
    const QString folder = opfFolder();
    const QString href = m_opfDocument ? m_opfDocument->ncxHref() : QString();
    QString path;
    if (!href.isEmpty()) {
        // The href comes from the package: only ever a file of the book.
        path = PackagePath::resolveInside(folder, href);
        if (path.isEmpty())
            log().warn(QStringLiteral("NCX %1 is not inside the book folder").arg(href));
    }
    if (path.isEmpty()) {
        // The book folder may hold a link of that name.
        path = PackagePath::resolveInside(folder, SharedConstants::ncxFileName);
        if (path.isEmpty())
            log().warn(QStringLiteral("NCX %1 is not inside the book folder; it is neither read nor written")
                           .arg(SharedConstants::ncxFileName));
    }
    return path;
}

void FixedLayoutBook::openNcx()
{
    m_ncxDocument = std::make_unique<NcxDocument>(ncxFilePath(), m_opfDocument.get());
}

// Needs m_opfPath, so it comes after startNewBook. These are starting values; writeCommonMetadata
// sets region magnification again, and to "false" for a manga.
void FixedLayoutBook::createNewOpf(const QString& bookTypeText)
{
    m_opfDocument = std::make_unique<OPFDocument>(m_opfPath);
    m_opfDocument->initialize();
    m_opfDocument->setMeta(SharedConstants::metaBookType, bookTypeText);
    m_opfDocument->setMeta(SharedConstants::metaRegionMag, QStringLiteral("true"));
    m_opfDocument->setMeta(SharedConstants::metaFixedLayout, QStringLiteral("true"));
    m_opfDocument->setMeta(SharedConstants::metaZeroGutter, QStringLiteral("true"));
    m_opfDocument->setMeta(SharedConstants::metaZeroMargin, QStringLiteral("true"));
    m_opfDocument->setMeta(SharedConstants::metaGenerator, QStringLiteral("Panelloom-1.0"));
}

// Border colour, border width and the HD flag fall back to defaults when the package has no value.
// Layout type and start side go to their parsers even when empty.
void FixedLayoutBook::readLayoutSettings()
{
    if (!m_opfDocument)
        return;
    const auto meta = [this](const QString& name, const QString& fallback) {
        const QString value = m_opfDocument->metadataValue(name, true);
        return value.isEmpty() ? fallback : value;
    };
    const QString colour = meta(SharedConstants::metaBorderColor, SharedConstants::defaultBorderColor);
    const QString width = meta(SharedConstants::metaBorderWidth, SharedConstants::defaultBorderWidth);
    const QString hd = meta(SharedConstants::metaHdImages, SharedConstants::falseText);
    m_metadata.setLayoutType(parseLayoutType(m_opfDocument->metadataValue(SharedConstants::metaLayoutType, true)));
    m_metadata.setStartSide(parseStartSide(m_opfDocument->metadataValue(SharedConstants::metaStartSide, true)));
    m_metadata.setBorderColor(QColor(colour));
    // Text that is not a whole number gives 0: "4" becomes 4, "4px" becomes 0.
    m_metadata.setBorderWidth(width.toInt());
    // Exact comparison: "True" or "1" counts as false.
    m_metadata.setHdImages(hd == QLatin1String("true"));
}

// Can be called again, as the previous log is closed first. The href stays at the default unless
// the manifest entry is accepted, so the manifest and the file on disk name the same place. When
// no usable file is found, the method returns before an appender is made.
void FixedLayoutBook::setUpBookLog()
{
    if (m_bookFolder.isEmpty())
        return;
    closeBookLog();

    QString href = defaultBookLogHref;
    QString path;
    if (m_opfDocument) {
        const QDomElement item = m_opfDocument->manifestItem(bookLogId);
        if (!item.isNull()) {
            const QString listed = item.attribute(QStringLiteral("href"));
            // The href comes from the package: the log never lands outside.
            path = PackagePath::resolveInside(m_bookFolder, listed);
            if (path.isEmpty())
                log().warn(QStringLiteral("Book log %1 is not inside the book folder").arg(listed));
            else
                href = listed;
        }
    }
    if (path.isEmpty())
        path = PackagePath::resolveInside(m_bookFolder, defaultBookLogHref);
    // Appending to a pipe or a device would block or never end.
    if (path.isEmpty() || (QFileInfo::exists(path) && !QFileInfo(path).isFile())) {
        log().warn(QStringLiteral("Book log %1 is not a file inside the book folder; the book keeps no log").arg(href));
        return;
    }
    m_bookLogHref = href;
    QDir().mkpath(QFileInfo(path).absolutePath());

    auto bookLog = std::make_unique<BookLog>();
    bookLog->appender = VLLogger::makeRollingFileAppender(path, bookLogMaxSize, bookLogBackups,
                                                          QStringLiteral("book-log"));
    // Attached to the root logger, so it receives the lines that reach the root from the whole
    // program, not just from this class. That is why closeBookLog has to take it off again.
    log4cplus::Logger::getRoot().addAppender(bookLog->appender);
    m_bookLog = std::move(bookLog);
}

// The appender leaves the root logger before it is closed, so no later line is sent to a closed
// appender. Without an open log the call does nothing, which lets setUpBookLog and the destructor
// call it freely.
void FixedLayoutBook::closeBookLog()
{
    if (!m_bookLog)
        return;
    log4cplus::Logger::getRoot().removeAppender(m_bookLog->appender);
    m_bookLog->appender->close();
    m_bookLog.reset();
}

// savePages calls this just before it saves the OPF, so the entry is part of that save. Nothing is
// added when setUpBookLog has not chosen a log.
void FixedLayoutBook::addBookLogToManifest()
{
    if (m_opfDocument && !m_bookLogHref.isEmpty())
        m_opfDocument->addManifestItem(m_bookLogHref, bookLogId, bookLogMediaType, false);
}

void FixedLayoutBook::createHtmlTocDocument()
{
    m_htmlTocDocument = std::make_unique<HtmlTocDocument>(m_ncxDocument.get(), m_metadata);
}

// Fills border colour and width into the template and writes it to m_templateCssPath. A failure is
// logged, sent to the console and added to m_unsavedFiles; savePages and renamePageFiles empty
// that list when they start, so it has to be read before either runs.
bool FixedLayoutBook::writeBookStyleSheet(const QString& templateResource)
{
    QMap<QString, QString> placeholders;
    placeholders.insert(SharedConstants::borderColorPlaceholder, m_metadata.borderColor().name());
    placeholders.insert(SharedConstants::borderWidthPlaceholder, QString::number(m_metadata.borderWidth()));
    // The conditions below run in order and stop at the first failure: the path must lie inside
    // the book and end in a style sheet suffix before anything is written, or a wrong path could
    // overwrite another kind of file.
    const QString sheet = PackagePath::resolveInside(m_bookFolder, m_templateCssPath);
    if (sheet.isEmpty() || !QFileUtils::isCssSuffix(QFileInfo(sheet).suffix())
        || !QFileUtils::writeTemplateFile(sheet, QFileUtils::readHtmlFile(templateResource), placeholders)) {
        log().error(QStringLiteral("Failed to write the book style sheet %1").arg(m_templateCssPath.toHtmlEscaped()));
        emit emitConsoleMessage(tr("Failed to write the book style sheet %1").arg(m_templateCssPath.toHtmlEscaped()));
        m_unsavedFiles << m_templateCssPath;
        return false;
    }
    return true;
}

// Copies the metadata into the OPF document in memory; savePages is what puts it on disk. The
// border values are not among them and have their own method, writeBorderSettings.
void FixedLayoutBook::writeCommonMetadata()
{
    OPFDocument* opf = m_opfDocument.get();
    if (!opf)
        return;
    const QMap<QString, QString> none;
    opf->setMetadata(SharedConstants::dcTitle, m_metadata.title(), none);
    opf->setMetadata(SharedConstants::dcLanguage, m_metadata.language(), none);
    opf->setMetadata(SharedConstants::dcCreator, m_metadata.creator(), none);
    opf->setMetadata(SharedConstants::dcPublisher, m_metadata.publisher(), none);
    opf->stampSource(m_metadata.updateSourceStamp());

    opf->setMeta(SharedConstants::metaOrientationLock, orientationLockName(m_metadata.orientationLock()));
    opf->setMeta(SharedConstants::metaPrimaryWritingMode, writingModeName(m_metadata.writingMode()));
    // Written in the form parseOpf splits again, such as "1200x1920".
    opf->setMeta(SharedConstants::metaOriginalResolution,
                 QStringLiteral("%1x%2").arg(m_metadata.resolutionWidth()).arg(m_metadata.resolutionHeight()));
    opf->setMeta(SharedConstants::metaFixedLayout, QStringLiteral("true"));
    opf->setMeta(SharedConstants::metaRegionMag,
                 m_metadata.bookType() == BookType::Manga ? QStringLiteral("false") : QStringLiteral("true"));
    opf->setMeta(SharedConstants::metaLayoutType, layoutTypeName(m_metadata.layoutType()));
    opf->setMeta(SharedConstants::metaStartSide, startSideName(m_metadata.startSide()));
    opf->setMeta(SharedConstants::metaHdImages,
                 m_metadata.hdImages() ? QStringLiteral("true") : QStringLiteral("false"));
    opf->setCoverImage(m_metadata.coverImage());
    opf->setHtmlToc(m_metadata.htmlTocPath());
}

void FixedLayoutBook::writeBorderSettings()
{
    if (!m_opfDocument)
        return;
    m_opfDocument->setMeta(SharedConstants::metaBorderColor, m_metadata.borderColor().name());
    m_opfDocument->setMeta(SharedConstants::metaBorderWidth, QString::number(m_metadata.borderWidth()));
}

// Fills the metadata from the OPF, then makes one page per usable spine entry. A missing,
// oversized or refused page is skipped with a message and does not change the result, which is
// true even then, so a caller has to look at m_pages or the messages.
bool FixedLayoutBook::parseOpf()
{
    log().info(QStringLiteral("Parsing OPF..."));
    OPFDocument* opf = m_opfDocument.get();
    if (!opf)
        return true;
    m_metadata.setTitle(opf->metadataValue(SharedConstants::dcTitle, false));
    m_metadata.setCreator(opf->metadataValue(SharedConstants::dcCreator, false));
    m_metadata.setPublisher(opf->metadataValue(SharedConstants::dcPublisher, false));
    m_metadata.setLanguage(opf->metadataValue(SharedConstants::dcLanguage, false));
    m_metadata.setSource(opf->metadataValue(SharedConstants::dcSource, false));
    m_metadata.setOrientationLock(parseOrientationLock(opf->metadataValue(SharedConstants::metaOrientationLock, true)));
    m_metadata.setWritingMode(parseWritingMode(opf->metadataValue(SharedConstants::metaPrimaryWritingMode, true)));
    readLayoutSettings();

    const QString resolution = opf->metadataValue(SharedConstants::metaOriginalResolution, true);
    const int x = resolution.indexOf(QLatin1Char('x'));
    bool widthOk = false;
    bool heightOk = false;
    // "1200x1920" gives 1200 and 1920. Without an x both sides read the whole text, so "1200"
    // gives 1200 twice. "1200x" has no height, which becomes 1920 and brings the warning; an empty
    // value gives 1200 and 1920 with the warning.
    int width = resolution.left(x < 0 ? resolution.size() : x).toInt(&widthOk, 10);
    int height = resolution.mid(x < 0 ? 0 : x + 1).toInt(&heightOk, 10);
    if (!widthOk)
        width = 1200;
    if (!heightOk)
        height = 1920;
    if (!widthOk || !heightOk)
        emit emitConsoleMessage(tr("WARNING: Invalid Original Resolution"));
    m_metadata.setResolutionWidth(width);
    m_metadata.setResolutionHeight(height);

    m_metadata.setCoverImage(opf->coverImage());
    m_metadata.setFolder(m_bookFolder);

    // Each lookup once for the whole book, not once per page.
    const QList<OPFDocument::SpineItem> spine = opf->spineItems();
    const NcxDocument::TitleIndex titles = m_ncxDocument ? m_ncxDocument->titleIndex() : NcxDocument::TitleIndex();
    const int count = spine.size();
    log().debug(QStringLiteral("%1 pages in OPF").arg(count));
    const VLLogger::HeldLines held;
    for (int i = 0; i < count; ++i) {
        log().debug(QStringLiteral("Parsing page %1").arg(i));
        const QString href = spine.at(i).href;
        const QString joined = m_bookFolder + QLatin1Char('/') + href;
        log().debug(QStringLiteral("Opening page: ") + joined);
        // The href comes from the package: a page is only ever a file of the
        // book, or the book would read, save over and delete files elsewhere.
        const QString path = PackagePath::resolveInside(m_bookFolder, href);
        // Being inside the book is not enough: a folder or a pipe can carry the name of a page, so
        // a regular file is required.
        if (path.isEmpty() || !QFileUtils::fileExists(path) || !QFileInfo(path).isFile()) {
            emit emitConsoleMessage(tr("File Not Found: %1").arg(joined.toHtmlEscaped()));
            continue;
        }
        if (QFileInfo(path).size() > maxPageFileSize) {
            log().warn(QStringLiteral("Page file %1 is larger than %2 bytes; it is not opened")
                           .arg(path)
                           .arg(maxPageFileSize));
            emit emitConsoleMessage(tr("File Too Large: %1 (page files over %2 MB are not opened)")
                                        .arg(joined.toHtmlEscaped())
                                        .arg(maxPageFileSize / (1024 * 1024)));
            continue;
        }
        QString title;
        // The title index is asked with paths relative to the folder of the NCX, so the resolved
        // path is converted first. The title may be replaced by pageFileBaseName just below, when
        // that returns text.
        if (m_ncxDocument)
            title = titles.title(m_ncxDocument->folder().relativeFilePath(path));
        const QString answer = pageFileBaseName(title, i);
        if (!answer.isEmpty())
            title = answer;
        Page* page = addPage(path, title);
        if (!page)
            continue;
        // Spread properties belong to the spine entry and not to the page file, so they are copied
        // here; savePages hands them back to the OPF through spreadFlags.
        page->setSpreadFlags(propertiesToSpreadFlags(spine.at(i).properties));
        connectPage(page, false);
        m_pages.append(page);
        // The images of a saved page are scaled already: both sides of a
        // spread, or a wait for the page would never end.
        if (Layout* layout = page->layout()) {
            for (int side = 0; side < layout->elementCount(); ++side)
                layout->setScalingState(ImageScalingState::Done, side);
        }
    }
    // New pages are to put their images where the existing ones do. If no page could be opened,
    // the folder from initBookFolders remains.
    if (count != 0 && !m_pages.isEmpty())
        m_scaledImagesFolder = m_pages.first()->imageDir();
    // Counts the spine entries, skipped ones included: ten entries of which two are missing give
    // 11, so the title of the next created page is "Page-11".
    m_pageCounter = count + 1;
    emit isBuildFeasible();
    return true;
}

// ---------------------------------------------------------------------------
// Pages

Page* FixedLayoutBook::makePage(int kind, const QString& imageDir, const QString& filePath, const QString& title)
{
    if (kind == int(BookType::Manga))
        return new MangaPage(imageDir, filePath, title, this);
    return nullptr;
}

void FixedLayoutBook::connectPage(Page* page, bool forwardImageCorrupted)
{
    if (forwardImageCorrupted)
        connect(page, &Page::imageCorrupted, this, &FixedLayoutBook::imageCorrupted);
    connect(page, &Page::emitConsoleMessage, this, &FixedLayoutBook::emitConsoleMessage);
}

// Gives the first free name: Page-3.html, then Page-3-1.html, Page-3-2.html and so on. Both the
// disk and the paths of pages in memory are checked, and the latter are cleaned and made absolute
// so that two spellings of one path compare equal.
QString FixedLayoutBook::newPageFilePath(int number) const
{
    const QString baseName = QStringLiteral("Page-%1").arg(number);
    const QString suffix = QStringLiteral("html");
    QStringList used;
    for (const Page* page : m_pages)
        used << QDir::cleanPath(QFileInfo(page->filePath()).absoluteFilePath());
    // A page made since the last save has no file yet: its name is taken all
    // the same, or two pages would share one file.
    QString candidate = m_htmlFolder + QLatin1Char('/') + baseName + QLatin1Char('.') + suffix;
    for (int n = 1; QFileUtils::fileExists(candidate) || used.contains(QDir::cleanPath(candidate)); ++n)
        candidate = QStringLiteral("%1/%2-%3.%4").arg(m_htmlFolder, baseName).arg(n).arg(suffix);
    return candidate;
}

// Makes a page and inserts it without writing a file; savePages does that later. It returns
// nullptr for a kind out of range or one makePage does not know, with the page list and counter
// unchanged.
Page* FixedLayoutBook::createPage(int kind, int index)
{
    if (m_scaledImagesFolder.isEmpty()) {
        if (!m_pages.isEmpty()) {
            m_scaledImagesFolder = m_pages.first()->imageDir();
        } else {
            m_scaledImagesFolder = m_htmlFolder + QLatin1Char('/') + SharedConstants::scaledImagesFolderName;
            makeFolderInside(m_scaledImagesFolder);
        }
    }
    if (kind < int(BookType::Comic) || kind > int(BookType::Manga))
        return nullptr;

    // Titles count pages ever created, file names the present number of pages. With four pages and
    // the counter at 6, the title is "Page-6" and the file Page-4.html, which is also the name
    // renamePageFiles wants for a page at index 4.
    const int number = m_pageCounter;
    const QString title = kind == int(BookType::Kids) ? defaultPageTitle(number)
                                                      : QStringLiteral("Page-%1").arg(number);
    const QString path = newPageFilePath(m_pages.size());
    Page* page = makePage(kind, m_scaledImagesFolder, path, title);
    if (!page)
        return nullptr;
    ++m_pageCounter;
    connectPage(page, kind == int(BookType::Kids));
    // An index out of range is brought to the nearer end: -1 puts the page first, 99 in a book of
    // five puts it last.
    m_pages.insert(std::clamp(index, 0, int(m_pages.size())), page);
    m_modified = true;
    return page;
}

// Saves right after the removal, so the package on disk stops listing the page.
// deletePagePermanently leaves the saving to its caller.
void FixedLayoutBook::deletePage(Page* page, bool deleteFile)
{
    dropPage(page, deleteFile);
    savePages();
    m_modified = true;
}

void FixedLayoutBook::deletePagePermanently(Page* page)
{
    dropPage(page, true);
}

// Takes the page out of the list, the OPF and, on request, the disk. A page that is not in the
// list is not deleted as an object, but its file and OPF entry are still removed. After this call
// the pointer of a listed page is invalid.
void FixedLayoutBook::dropPage(Page* page, bool deleteFile)
{
    if (!page)
        return;
    // Copied before the page is deleted, because the file and the OPF entry are handled
    // afterwards.
    const QString path = page->filePath();
    const int index = m_pages.indexOf(page);
    if (index >= 0) {
        log().info(QStringLiteral("Deleting page from index %1").arg(index));
        m_pages.removeAt(index);
        delete page;
    }
    if (deleteFile) {
        // Only ever a file of the book.
        const QString inside = PackagePath::resolveInside(m_bookFolder, path);
        if (inside.isEmpty() || !QFile::remove(inside))
            log().warn(QStringLiteral("File %1 could not be deleted").arg(path));
    }
    if (m_opfDocument)
        m_opfDocument->removePage(path);
    // The whole navigation map is emptied, not just the entry of this page; rebuildNcx fills it
    // again.
    if (m_ncxDocument)
        m_ncxDocument->clearNavMap();
    m_modified = true;
}

// toIndex is a position counted after the page has been taken out. Moving D and E of A B C D E to
// 1 puts D at 1 and E at 2: A D E B C. Moving A and B to 4 keeps the target at 4, since taking out
// B shifts A down: C D E A B. Pages not in the book are skipped.
void FixedLayoutBook::movePages(const QList<Page*>& pages, int toIndex)
{
    int target = toIndex;
    for (Page* page : pages) {
        const int from = m_pages.indexOf(page);
        if (from < 0)
            continue;
        log().info(QStringLiteral("Moving page from %1 to %2").arg(from).arg(target));
        m_pages.removeAt(from);
        m_pages.insert(std::clamp(target, 0, int(m_pages.size())), page);
        // The next page lands after this one; also when this one was
        // already in place, or dropping pages onto their own place would
        // reorder them.
        if (target <= from)
            ++target;
    }
    if (m_ncxDocument)
        m_ncxDocument->clearNavMap();
    m_modified = true;
}

// Goes on after a failure so that as much as possible is written, and collects what failed in
// m_unsavedFiles. m_modified becomes false when everything was saved; one failure leaves the book
// marked as changed.
bool FixedLayoutBook::savePages()
{
    m_unsavedFiles.clear();
    OPFDocument* opf = m_opfDocument.get();
    if (!opf) {
        log().error(QStringLiteral("No OPF document, the book cannot be saved"));
        emit emitConsoleMessage(tr("The book could not be saved"));
        m_unsavedFiles << m_opfPath;
        return false;
    }
    // The page entries are rebuilt from m_pages on each save, which is how moves and insertions
    // reach the spine.
    opf->clearPages();
    opf->ensureHtmlTocInSpine();
    log().info(QStringLiteral("Saving pages..."));

    bool ok = true;
    const QDir packageDir(opfFolder());
    QList<QPair<QString, PageSpreadFlags>> entries;
    for (Page* page : qAsConst(m_pages)) {
        if (!page->save()) {
            ok = false;
            m_unsavedFiles << page->unsavedFile();
        }
        // A page whose own save failed is listed all the same, so a single bad file does not drop
        // it from the book. Paths are relative to the OPF folder, as the package stores them.
        entries << qMakePair(QDir::cleanPath(packageDir.relativeFilePath(page->filePath())), page->spreadFlags());
    }
    opf->addPages(entries);
    if (!m_ncxDocument) {
        // Only ever a file of the book, whatever the folder holds under that name.
        const QString ncxPath = PackagePath::resolveInside(opfFolder(), SharedConstants::ncxFileName);
        m_ncxDocument = std::make_unique<NcxDocument>(ncxPath, opf);
        if (!QFileInfo(ncxPath).isFile())
            log().warn(QStringLiteral("Failed to create NCX File"));
    }
    // Has to come before the OPF is saved, or the log entry would miss this save.
    addBookLogToManifest();

    if (!opf->save()) {
        ok = false;
        emit emitConsoleMessage(tr("Failed to save %1").arg(m_opfPath.toHtmlEscaped()));
        m_unsavedFiles << m_opfPath;
    }
    if (m_ncxDocument && !m_ncxDocument->save()) {
        ok = false;
        const QString ncxPath = packageDir.filePath(SharedConstants::ncxFileName);
        emit emitConsoleMessage(tr("Failed to save the table of contents %1").arg(ncxPath.toHtmlEscaped()));
        m_unsavedFiles << ncxPath;
    }
    if (!ok) {
        log().error(QStringLiteral("The book was not saved completely"));
        m_modified = true;
        return false;
    }
    m_modified = false;
    return true;
}

// Empties the navigation map and, with addEntries, lists the pages in their present order. A label
// is the page's display name, or the default title counted from 1 when that is empty, so the first
// page gets number 1; text from pageFileBaseName, which gets the index from 0, overrides both.
void FixedLayoutBook::rebuildNcx(bool addEntries)
{
    if (!m_ncxDocument)
        return;
    m_ncxDocument->clearNavMap();
    if (!addEntries)
        return;
    QList<QPair<QString, QString>> entries;
    for (int i = 0; i < m_pages.size(); ++i) {
        Page* page = m_pages.at(i);
        QString label = page->displayName();
        if (label.isEmpty())
            label = defaultPageTitle(i + 1);
        const QString answer = pageFileBaseName(label, i);
        if (!answer.isEmpty())
            label = answer;
        entries << qMakePair(m_ncxDocument->folder().relativeFilePath(page->filePath()), label);
    }
    m_ncxDocument->addNavPoints(entries);
    m_ncxDocument->setGenerated(true);
}

// ---------------------------------------------------------------------------
// Fonts

bool FixedLayoutBook::addFont(const QString& fontPath)
{
    log().info(QStringLiteral("Copying font"));
    log().debug(m_fontsFolder);
    bool ok = true;
    const QFileInfo font(fontPath);
    const QString target = m_fontsFolder + QLatin1Char('/') + font.fileName();
    // The file name is empty when the path ends in a slash. QFile::copy does not overwrite, so a
    // font whose name is already in the folder fails here.
    if (font.fileName().isEmpty() || PackagePath::resolveInside(m_bookFolder, target).isEmpty()
        || !QFile::copy(fontPath, target)) {
        log().error(QStringLiteral("Failed to copy font."));
        log().debug(fontPath);
        emit emitConsoleMessage(tr("Failed to copy font %1").arg(fontPath.toHtmlEscaped()));
        ok = false;
    }

    // The family is the part before the first dot: "Serif.Bold.ttf" gives "Serif". It also serves
    // as the manifest id.
    const QString family = font.fileName().section(QLatin1Char('.'), 0, 0);
    const QString url = QFileUtils::relativePath(m_fontsCssPath, target);
    if (m_opfDocument)
        m_opfDocument->addManifestItem(QDir::cleanPath(QDir(opfFolder()).relativeFilePath(target)), family,
                                       QStringLiteral("application/x-font-") + font.suffix(), false);

    // The family and the address come from a file name, which may hold an apostrophe or a
    // backslash; cssQuoted keeps such a name from ending the string early.
    const QString rule = QStringLiteral("@font-face {\n") + QStringLiteral("font-family: ") + cssQuoted(family)
                         + QStringLiteral(";\n") + QStringLiteral("font-style: normal;\nfont-weight: normal;\n")
                         + QStringLiteral("src: url(") + cssQuoted(url) + QStringLiteral(");\n")
                         + QStringLiteral("}\n");

    // The sheet's path may come from a page file: write only inside the book.
    const QString sheet = PackagePath::resolveInside(m_bookFolder, m_fontsCssPath);
    if (sheet.isEmpty()) {
        log().error(
            QStringLiteral("Font style sheet %1 is not inside the book folder").arg(m_fontsCssPath.toHtmlEscaped()));
        emit emitConsoleMessage(tr("Failed to write the font style sheet %1").arg(m_fontsCssPath.toHtmlEscaped()));
        return false;
    }
    // The existing sheet is read whole and written back with the rule at its end, so earlier fonts
    // stay.
    QString text = QFileUtils::readHtmlFile(sheet);
    if (!text.contains(QLatin1String("@charset"), Qt::CaseInsensitive))
        text.prepend(QStringLiteral("@charset UTF-8;\n"));
    text += rule;
    if (!QFileUtils::writeUtf8TemplateFile(sheet, text, QMap<QString, QString>())) {
        log().error(QStringLiteral("Failed to write the font style sheet %1").arg(sheet));
        emit emitConsoleMessage(tr("Failed to write the font style sheet %1").arg(sheet.toHtmlEscaped()));
        return false;
    }
    return ok;
}

// ---------------------------------------------------------------------------
// Page file names

namespace {

// One file to rename. The caller sets from and to; renameAll fills in temporary.
struct FileMove
{
    QString from;
    QString to;
    QString temporary;
};

// exists follows a link and is false when its target is missing, yet the link still occupies the
// name. Both checks together tell whether a name is in use.
bool existsOrIsLink(const QString& path)
{
    const QFileInfo info(path);
    return info.exists() || info.isSymLink();
}

// A short name in the folder of path that nothing uses yet (a long file
// name would leave no room for a suffix).
QString unusedNameBeside(const QString& path)
{
    const QString folder = QFileInfo(path).absolutePath();
    for (;;) {
        const quint32 salt = QRandomGenerator::global()->generate();
        const QString candidate = QStringLiteral("%1/.renaming-%2").arg(folder).arg(salt, 8, 16, QLatin1Char('0'));
        if (!existsOrIsLink(candidate))
            return candidate;
    }
}

// Renames every file through a temporary name first, so files that trade
// names never meet. On failure every file gets its old name back.
bool renameAll(QList<FileMove>& moves, QString* stuck)
{
    for (FileMove& move : moves)
        move.temporary = unusedNameBeside(move.from);
    int moved = 0;
    bool ok = true;
    // The counter is raised once more after a failed rename, so the file that failed is at moved -
    // 1. If the third one fails, moved is 3, and entries 0 and 1 get their names back.
    for (; moved < moves.size() && ok; ++moved)
        ok = QFile::rename(moves.at(moved).from, moves.at(moved).temporary);
    if (!ok) {
        *stuck = moves.at(moved - 1).from;
        log().error(QStringLiteral("Could not rename %1").arg(moves.at(moved - 1).from));
        for (int i = 0; i < moved - 1; ++i)
            QFile::rename(moves.at(i).temporary, moves.at(i).from);
        return false;
    }
    int placed = 0;
    for (; placed < moves.size() && ok; ++placed)
        ok = QFile::rename(moves.at(placed).temporary, moves.at(placed).to);
    if (ok)
        return true;
    *stuck = moves.at(placed - 1).from;
    log().error(QStringLiteral("Could not rename %1 to %2").arg(moves.at(placed - 1).from, moves.at(placed - 1).to));
    // Files already placed go back to their temporary names first: a new name may be the old name
    // of another file, and restoring directly would run into it. After that, every file is at its
    // temporary name and can take its old one.
    for (int i = 0; i < placed - 1; ++i)
        QFile::rename(moves.at(i).to, moves.at(i).temporary);
    for (const FileMove& move : qAsConst(moves)) {
        if (!QFile::rename(move.temporary, move.from))
            log().error(QStringLiteral("Could not give %1 its name back from %2").arg(move.from, move.temporary));
    }
    return false;
}

} // namespace

// Gives each page file the name Page-<index>, counted from 0, and takes its own style sheet along.
// All names are planned first, then the files are moved in one batch, and the layouts, OPF and NCX
// are changed last, so a failed batch leaves them matching the old names. The pages are not saved
// here; that is for the caller.
bool FixedLayoutBook::renamePageFiles(bool listNcx)
{
    log().info(QStringLiteral("Renaming page files"));
    m_unsavedFiles.clear();
    struct Plan
    {
        Page* page;
        QString from;
        QString to;
        QString sheetFrom;
        QString sheetTo;
    };

    // Pages whose file is to get a new name. A page whose own style sheet
    // its layout does not know keeps its name: its file links the sheet by
    // the old name, and a later page of that name would take the sheet over.
    QList<Plan> plans;
    // Pages without a layout or a path, and those that already have the right name, get no plan. A
    // file keeps its folder and suffix: ch/intro.xhtml at index 3 becomes ch/Page-3.xhtml, and a
    // file without suffix gets html.
    for (int i = 0; i < m_pages.size(); ++i) {
        Page* page = m_pages.at(i);
        Layout* layout = page->layout();
        if (!layout || page->filePath().isEmpty())
            continue;
        const QString from = QDir::cleanPath(QFileInfo(page->filePath()).absoluteFilePath());
        const QFileInfo current(from);
        const QString suffix = current.suffix().isEmpty() ? QStringLiteral("html") : current.suffix();
        const QString wanted = current.absolutePath() + QStringLiteral("/Page-%1.").arg(i) + suffix;
        if (wanted == from)
            continue;
        // Stays empty when there is no sheet to move, which includes a page that has no file yet.
        QString sheetFrom;
        if (existsOrIsLink(from)) {
            // The style sheet link is known to the layout once the page has been parsed, so an
            // unloaded page is parsed before it is asked.
            if (!layout->isLoaded())
                page->parse();
            const QString ownSheet = SharedConstants::styleSheetPrefix + current.baseName() + QStringLiteral(".css");
            if (layout->createdStyleHref().isEmpty()
                && existsOrIsLink(current.absolutePath() + QLatin1Char('/') + ownSheet)) {
                log().warn(QStringLiteral("Page %1 keeps its name: its style sheet is not known").arg(from));
                continue;
            }
            const QFileInfo sheet(page->resolveHref(layout->createdStyleHref()));
            // A sheet is moved if it is a regular file, not a link, and carries the name derived
            // from this page. One with another name may be used by other pages and stays where it
            // is.
            if (sheet.isFile() && !sheet.isSymLink() && sheet.fileName() == ownSheet)
                sheetFrom = QDir::cleanPath(sheet.absoluteFilePath());
        }
        plans.append({page, from, wanted, sheetFrom, QString()});
    }

    // The page files' new names: the wanted one, else the first free
    // "Page-<i>-<n>". A name is free when nothing is there or a renamed file
    // leaves it.
    QSet<QString> leaving;
    for (const Plan& plan : qAsConst(plans)) {
        if (existsOrIsLink(plan.from))
            leaving.insert(plan.from);
    }
    QSet<QString> taken;
    // With the files Page-1 and Page-0 at indexes 0 and 1, both wanted names exist, but both are
    // being left, so the two can trade. A file that keeps its name blocks it for the others.
    const auto isFree = [&](const QString& path) {
        return !taken.contains(path) && (leaving.contains(path) || !existsOrIsLink(path));
    };
    for (Plan& plan : plans) {
        // Taken before the loop changes plan.to, so the numbers are put on the original name:
        // Page-2-1, then Page-2-2, not Page-2-1-2.
        const QFileInfo wanted(plan.to);
        for (int n = 1; !isFree(plan.to); ++n)
            plan.to = QStringLiteral("%1/%2-%3.%4")
                          .arg(wanted.absolutePath(), wanted.completeBaseName())
                          .arg(n)
                          .arg(wanted.suffix());
        taken.insert(plan.to);
    }

    // The style sheets follow their pages where their new name is free; one
    // that cannot keeps its name, which its page's link then keeps too.
    for (Plan& plan : plans) {
        if (!plan.sheetFrom.isEmpty())
            plan.sheetTo = QFileInfo(plan.sheetFrom).absolutePath() + QLatin1Char('/')
                           + SharedConstants::styleSheetPrefix + QFileInfo(plan.to).baseName() + QStringLiteral(".css");
    }
    // Keeping one sheet in place means its name is no longer free, which can block another. If A
    // wants the name of B, and B wants a name held by a foreign file, the first pass drops B and
    // the second drops A. Each pass starts over with fresh sets and drops at most one, so the loop
    // ends.
    for (bool dropped = true; dropped;) {
        dropped = false;
        QSet<QString> sheetsLeaving;
        for (const Plan& plan : qAsConst(plans)) {
            if (!plan.sheetTo.isEmpty())
                sheetsLeaving.insert(plan.sheetFrom);
        }
        QSet<QString> sheetsTaken;
        for (Plan& plan : plans) {
            if (plan.sheetTo.isEmpty())
                continue;
            if (sheetsTaken.contains(plan.sheetTo)
                || (existsOrIsLink(plan.sheetTo) && !sheetsLeaving.contains(plan.sheetTo))) {
                log().warn(
                    QStringLiteral("Style sheet %1 keeps its name: %2 is taken").arg(plan.sheetFrom, plan.sheetTo));
                // An empty sheetTo marks a sheet that stays; the file moves and the change of the
                // link further down both skip it.
                plan.sheetTo.clear();
                dropped = true;
                break;
            }
            sheetsTaken.insert(plan.sheetTo);
        }
    }

    // Pages and sheets go in one batch, so a failure undoes both together. A page without a file
    // has nothing to move, but it is still in renamed and gets its new path below.
    QList<FileMove> moves;
    QMap<QString, QString> renamed;
    for (const Plan& plan : qAsConst(plans)) {
        renamed.insert(plan.from, plan.to);
        if (leaving.contains(plan.from))
            moves.append({plan.from, plan.to, QString()});
        if (!plan.sheetTo.isEmpty())
            moves.append({plan.sheetFrom, plan.sheetTo, QString()});
    }
    QString stuck;
    if (!renameAll(moves, &stuck)) {
        m_unsavedFiles << stuck;
        emit emitConsoleMessage(tr("The page files could not be renamed; the book was not saved."));
        return false;
    }

    for (const Plan& plan : qAsConst(plans)) {
        Layout* layout = plan.page->layout();
        // Several sides of a page may come from the same file; each one that points at the old
        // path is changed, and a side with another file keeps it.
        for (int side = 0; side < layout->elementCount(); ++side) {
            if (QDir::cleanPath(QFileInfo(layout->filePath(side)).absoluteFilePath()) == plan.from)
                layout->setFilePath(plan.to, side);
        }
        // The link is written relative to the folder of the page, as its file uses it.
        if (!plan.sheetTo.isEmpty())
            layout->setCreatedStyleHref(QDir(QFileInfo(plan.to).absolutePath()).relativeFilePath(plan.sheetTo));
        if (m_opfDocument)
            m_opfDocument->setManifestItemPath(plan.from, plan.to);
        log().debug(QStringLiteral("Renamed %1 to %2").arg(plan.from, plan.to));
    }
    // Either the navigation is made anew from the present pages, or its existing entries just
    // follow the new file names. A rebuild also takes place when no file needed a new name.
    if (listNcx)
        rebuildNcx(true);
    else if (m_ncxDocument)
        m_ncxDocument->renamePages(renamed);
    if (!plans.isEmpty())
        m_modified = true;
    return true;
}

// ---------------------------------------------------------------------------
// Threads

void FixedLayoutBook::moveAllToThread(QThread* thread)
{
    for (Page* page : qAsConst(m_pages)) {
        if (page->layout())
            page->layout()->moveToThreadWithElements(thread);
        // Pages are the book's children and go with it.
        if (page->parent() != this)
            page->moveToThread(thread);
    }
    if (m_opfDocument)
        m_opfDocument->moveToThread(thread);
    moveToThread(thread);
}

} // namespace Pellix
