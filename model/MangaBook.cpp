/*
 * Creates, opens and saves books whose pages are single full-page images, building on the
 * fixed-layout base. One constructor starts a new folder and package, the other reads an existing
 * package; both share the metadata and the package document with the base. Pages are built with
 * the book as their context, and saving writes the common metadata before the pages.
 */
#include "MangaBook.h"

#include "ClassLogger.h"
#include "MangaPage.h"
#include "OPFDocument.h"
#include "SharedConstants.h"

#include <QFileInfo>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.ComicBook")

} // namespace

namespace Pellix {

MangaBook::MangaBook(BookMetadata metadata, QString bookFolder)
    : FixedLayoutBook()
{
    log().info(QStringLiteral("Creating manga book "));
    log().debug(metadata.title());
    log().debug(bookFolder);
    startNewBook(metadata, bookFolder);
    // The package has to exist before the next steps: setMetadata is called on it directly, and
    // readHdImagesSetting looks its value up there.
    createNewOpf(SharedConstants::bookTypeComic);
    m_opfDocument->setMetadata(QStringLiteral("meta"), QString(),
                               {{QStringLiteral("name"), SharedConstants::metaRegionMag},
                                {QStringLiteral("content"), QStringLiteral("false")}});
    readHdImagesSetting();
    setUpBookLog();
    finishNewBook();
}

MangaBook::MangaBook(const QString& opfPath)
    : FixedLayoutBook(opfPath)
{
    setUpBookLog();
    log().info(QStringLiteral("Opening manga book"));
    log().debug(opfPath);
    m_bookFolder = QFileInfo(opfPath).absolutePath();
    initContentFolders();
    parseOpf();
    // Unlike a comic book, a manga book may stay unlocked: its spreads turn
    // with the device.
    m_metadata.setBookType(BookType::Manga);
    initBookFolders();
    createHtmlTocDocument();
}

int MangaBook::bookType() const
{
    return int(BookType::Manga);
}

void MangaBook::readHdImagesSetting()
{
    QString hd = m_opfDocument ? m_opfDocument->metadataValue(SharedConstants::metaHdImages, true) : QString();
    if (hd.isEmpty())
        hd = SharedConstants::falseText;
    // The comparison is exact, so "True" or "1" leaves HD images off, as does a book without a
    // package document.
    m_metadata.setHdImages(hd == QLatin1String("true"));
}

bool MangaBook::generateOpf()
{
    log().info(QStringLiteral("Generating manga book OPF..."));
    m_metadata.setBookType(BookType::Manga);
    writeCommonMetadata();
    // savePages leaves the book modified when anything failed.
    return savePages();
}

void MangaBook::updateStyleSheet() {}

Page* MangaBook::addPage(const QString& filePath, const QString& title)
{
    log().info(QStringLiteral("Adding page"));
    log().debug(filePath);
    return new MangaPage(filePath, title, this);
}

QString MangaBook::pageFileBaseName(const QString& label, int index)
{
    if (!label.isEmpty())
        return QString();
    // The index counts from 0 and the name from 1: index 4 without a label gives "Page-5".
    return QStringLiteral("Page-%1").arg(index + 1);
}

} // namespace Pellix
