/*
 * Creates a comic book from given metadata or opens one from its OPF file, adding the
 * comic-specific steps to the fixed layout base class. Both constructors write the style sheet
 * from the comic template, and the pages they work with are ComicPage objects. Generating the OPF
 * writes metadata and border settings, then the pages, then the style sheet, and succeeds when
 * both of the last two steps do.
 */
#include "ComicBook.h"

#include "ClassLogger.h"
#include "ComicPage.h"
#include "OPFDocument.h"
#include "SharedConstants.h"

#include <QFileInfo>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.ComicBook")

const QString styleTemplate = QStringLiteral(":/css/css/template-style.css");

} // namespace

namespace Pellix {

ComicBook::ComicBook(BookMetadata metadata, QString bookFolder)
    : FixedLayoutBook()
{
    log().info(QStringLiteral("Creating comic book "));
    log().debug(metadata.title());
    log().debug(bookFolder);
    startNewBook(metadata, bookFolder);
    createNewOpf(SharedConstants::bookTypeComic);
    readLayoutSettings();
    setUpBookLog();
    ComicBook::updateStyleSheet();
    finishNewBook();
}

ComicBook::ComicBook(const QString& opfPath)
    : FixedLayoutBook(opfPath)
{
    setUpBookLog();
    log().info(QStringLiteral("Opening comic book"));
    log().debug(opfPath);
    m_bookFolder = QFileInfo(opfPath).absolutePath();
    initContentFolders();
    parseOpf();
    m_metadata.setBookType(BookType::Comic);
    // An opened comic does not keep the value None: it becomes Portrait, which is also the default
    // of fresh metadata.
    if (m_metadata.orientationLock() == OrientationLock::None)
        m_metadata.setOrientationLock(OrientationLock::Portrait);
    initBookFolders();
    ComicBook::updateStyleSheet();
    createHtmlTocDocument();
}

int ComicBook::bookType() const
{
    return int(BookType::Comic);
}

Page* ComicBook::makePage(int kind, const QString& imageDir, const QString& filePath, const QString& title)
{
    if (kind == int(BookType::Comic))
        return new ComicPage(imageDir, filePath, title, this);
    return FixedLayoutBook::makePage(kind, imageDir, filePath, title);
}

Page* ComicBook::addPage(const QString& filePath, const QString& title)
{
    log().info(QStringLiteral("Adding page"));
    log().debug(filePath);
    return new ComicPage(filePath, title, this);
}

// The index counts from zero while the name counts from one, so index 0 without a label gives
// "Page-1". With a label the result is a null string.
QString ComicBook::pageFileBaseName(const QString& label, int index)
{
    if (!label.isEmpty())
        return QString();
    return QStringLiteral("Page-%1").arg(index + 1);
}

void ComicBook::setPaneDetectionParams(const Comic::PaneDetectionParams& params)
{
    m_paneDetectionParams = params;
    for (Page* page : qAsConst(m_pages)) {
        // The cast yields null for pages of another kind, which are skipped.
        auto* comic = qobject_cast<ComicPage*>(page);
        if (comic && !comic->paneDetectionParams().overrideBookSetting)
            comic->setPaneDetectionParams(m_paneDetectionParams);
    }
}

void ComicBook::updateStyleSheet()
{
    writeStyleSheet();
}

bool ComicBook::writeStyleSheet()
{
    log().info(QStringLiteral("Saving stylesheet"));
    log().debug(m_templateCssPath);
    return writeBookStyleSheet(styleTemplate);
}

bool ComicBook::generateOpf()
{
    log().info(QStringLiteral("Generating comic book OPF..."));
    writeCommonMetadata();
    writeBorderSettings();
    // savePages leaves the book modified when anything failed.
    const bool saved = savePages();
    // Runs even after savePages failed, so one failure does not keep the other output from being
    // written.
    const bool styled = writeStyleSheet();
    if (!styled)
        m_modified = true;
    return saved && styled;
}

} // namespace Pellix
