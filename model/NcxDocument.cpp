/*
 * Keeps a book's NCX table of contents as a DOM document, reading it from disk or building it from
 * a template and the package's spine. Entries are added under the navMap element found by the last
 * parse, while title lookups and renames walk the navPoint elements. Changes stay in memory until
 * save writes them out. A file that existed but did not parse is never saved over.
 */
#include "NcxDocument.h"

#include "ClassLogger.h"
#include "GuardedXmlReader.h"
#include "OPFDocument.h"
#include "QDomUtils.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextStream>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.NcxDocument")

const QString templateResource = QStringLiteral(":/html/ncx/template.toc.ncx");

// The content element of the index-th navPoint; null, with a warning, when it has none.
QDomElement navPointContent(const QDomElement& entry, int index)
{
    // The search also descends into nested navPoints, so the first hit is the entry's own target
    // as long as its content element stands before its child entries.
    const QDomElement content = entry.elementsByTagName(QStringLiteral("content")).at(0).toElement();
    if (content.isNull())
        log().warn(QStringLiteral("Content node not found for navPoint %1").arg(index));
    return content;
}

} // namespace

NcxDocument::NcxDocument(const QString& path, OPFDocument* opf)
    : m_path(path)
    , m_folder(QFileInfo(path).absoluteDir())
    , m_opf(opf)
{
    if (QFileInfo::exists(path)) {
        log().info(QStringLiteral("NCX file exists %1").arg(path));
        // The flag makes every later save refuse, so a damaged file keeps its contents instead of
        // being replaced by whatever part was parsed.
        if (!parse(path, QByteArray()))
            m_unreadable = true;
        return;
    }

    log().debug(QStringLiteral("No NCX found at %1").arg(path));
    QFile templateFile(templateResource);
    templateFile.open(QIODevice::ReadOnly);
    const QByteArray templateBytes = templateFile.readAll();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(templateBytes) != templateBytes.size() || !file.commit())
        log().warn(QStringLiteral("Can not write NCX file"));
    // The template itself, not a read-back, so an unwritable folder still
    // leaves a complete document for the next save.
    parse(QString(), templateBytes);
    // Parsing the template comes first because it sets the navMap the entries are appended to and
    // supplies the head that setGenerated looks for. The save then writes both changes.
    fillFromSpine();
    setGenerated(true);
    save();
    if (m_opf)
        m_opf->addNcx(QStringLiteral("toc.ncx"));
}

bool NcxDocument::parse(const QString& path, const QByteArray& bytes)
{
    QString message;
    int line = 0;
    int column = 0;
    // An empty path selects the bytes, otherwise the file is read and the bytes are ignored.
    const bool ok = path.isEmpty() ? GuardedXmlReader::parse(bytes, *this, &message, &line, &column)
                                   : GuardedXmlReader::parseFile(path, *this, &message, &line, &column);
    if (!ok)
        log().warn(QStringLiteral("NCX parse error: %1 on line %2 at column %3").arg(message).arg(line).arg(column));
    // Looked up after a failed parse too. Without a navMap the element is null, and then adding
    // entries or clearing them changes nothing in the document.
    m_navMap = elementsByTagName(QStringLiteral("navMap")).at(0).toElement();
    return ok;
}

void NcxDocument::fillFromSpine()
{
    if (!m_opf)
        return;
    const QDomNodeList itemrefs = m_opf->elementsByTagName(QStringLiteral("itemref"));
    const QDomNodeList items = m_opf->elementsByTagName(QStringLiteral("item"));
    const QList<OPFDocument::SpineItem> spine = m_opf->spineItems();
    // Every item of each id, in order: one walk instead of one per page.
    QHash<QString, QList<int>> itemsOfId;
    for (int j = 0; j < items.count(); ++j)
        itemsOfId[items.at(j).toElement().attribute(QStringLiteral("id"))] << j;
    QList<QPair<QString, QString>> entries;
    for (int i = 0; i < itemrefs.count(); ++i) {
        // Spine items are matched to the itemrefs by position; the size check covers a spine list
        // shorter than the itemrefs. Blank layout pages get no entry.
        if (i < spine.size() && spine.at(i).properties.contains(QLatin1String("layout-blank")))
            continue;
        const QString idref = itemrefs.at(i).toElement().attribute(QStringLiteral("idref"));
        // An idref without a manifest item adds nothing, while an id used by several items adds an
        // entry for each. The idref itself becomes the label until a title is set.
        for (int j : itemsOfId.value(idref)) {
            log().debug(QStringLiteral("Found %1 at %2 in spine and at %3 in menifest").arg(idref).arg(i).arg(j));
            entries << qMakePair(items.at(j).toElement().attribute(QStringLiteral("href")), idref);
        }
    }
    addNavPoints(entries);
}

void NcxDocument::addNavPoint(const QString& src, const QString& label)
{
    addNavPoints({qMakePair(src, label)});
}

void NcxDocument::addNavPoints(const QList<QPair<QString, QString>>& entries)
{
    // Numbered after every entry of the document, nested ones included.
    int number = elementsByTagName(QStringLiteral("navPoint")).count();
    // With three entries in the document, two new ones become toc-4 and toc-5 with play orders 4
    // and 5. Counting walks the whole document, so it is done once for the batch.
    for (const auto& entry : entries)
        appendNavPoint(++number, entry.first, entry.second);
}

void NcxDocument::appendNavPoint(int number, const QString& src, const QString& label)
{
    QDomElement navPoint = createElement(QStringLiteral("navPoint"));
    navPoint.setAttribute(QStringLiteral("id"), QStringLiteral("toc-%1").arg(number));
    navPoint.setAttribute(QStringLiteral("playOrder"), QString::number(number));
    QDomElement navLabel = createElement(QStringLiteral("navLabel"));
    QDomElement text = createElement(QStringLiteral("text"));
    QDomElement content = createElement(QStringLiteral("content"));
    content.setAttribute(QStringLiteral("src"), src);
    text.appendChild(createTextNode(label));
    navLabel.appendChild(text);
    navPoint.appendChild(navLabel);
    navPoint.appendChild(content);
    if (!m_navMap.isNull())
        m_navMap.appendChild(navPoint);
}

void NcxDocument::clearNavMap()
{
    // Nested entries go with their parents. The navMap element itself stays in the document, so
    // new entries can be appended right away.
    while (m_navMap.hasChildNodes())
        m_navMap.removeChild(m_navMap.lastChild());
}

void NcxDocument::setGenerated(bool generated)
{
    QDomElement head = elementsByTagName(QStringLiteral("head")).at(0).toElement();
    if (head.isNull())
        return;
    const QString value = generated ? QStringLiteral("true") : QStringLiteral("false");
    // An existing mark is reused, so repeated calls change its value instead of adding a second
    // meta element.
    QDomElement meta = QDomUtils::childElementByAttribute(head, QStringLiteral("name"), QStringLiteral("generated"));
    if (meta.isNull()) {
        meta = createElement(QStringLiteral("meta"));
        meta.setAttribute(QStringLiteral("name"), QStringLiteral("generated"));
        head.appendChild(meta);
    }
    meta.setAttribute(QStringLiteral("content"), value);
}

bool NcxDocument::save()
{
    if (m_path.isEmpty()) {
        log().info(QStringLiteral("No NCX file yet, cant save NCX"));
        return false;
    }
    log().info(QStringLiteral("Saving NCX"));
    log().debug(m_path);
    if (m_unreadable) {
        log().warn(QStringLiteral("NCX file could not be read, not saving over it"));
        return false;
    }
    // QSaveFile writes to a temporary file and replaces the old one at commit, so a failure on the
    // way leaves the previous NCX as it was.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        log().warn(QStringLiteral("Can not write NCX file"));
        return false;
    }
    QTextStream stream(&file);
    // The class name is needed because this class's own save() hides the base overload.
    QDomDocument::save(stream, 4);
    // The stream buffers its text. It has to be flushed before the status check and the commit, or
    // the end of the document could be missing from the file.
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.commit()) {
        file.cancelWriting();
        log().warn(QStringLiteral("Can not write NCX file"));
        return false;
    }
    return true;
}

QString NcxDocument::pageTitle(const QString& pagePath) const
{
    // Builds the whole index for one lookup; for many pages, take titleIndex once and ask it
    // repeatedly.
    return titleIndex().title(pagePath);
}

NcxDocument::TitleIndex NcxDocument::titleIndex() const
{
    // The index is a snapshot, so entries or titles changed later do not show in it.
    TitleIndex index;
    const QDomNodeList entries = elementsByTagName(QStringLiteral("navPoint"));
    index.m_entries = entries.count();
    for (int i = 0; i < index.m_entries; ++i) {
        const QDomElement entry = entries.at(i).toElement();
        QString title = entry.elementsByTagName(QStringLiteral("text")).at(0).firstChild().nodeValue();
        // Every entry adds a title, even one without a content element, so list positions equal
        // entry numbers. The stored title is never null, which keeps a null result free to mean
        // that no entry matched.
        index.m_titles << (title.isNull() ? QStringLiteral("") : title);
        const QDomElement content = navPointContent(entry, i);
        if (content.isNull())
            continue;
        const QString src = content.attribute(QStringLiteral("src")).toCaseFolded();
        // When several entries name the same src, the earliest one keeps it.
        if (!src.isEmpty() && !index.m_firstEntry.contains(src))
            index.m_firstEntry.insert(src, i);
    }
    return index;
}

QString NcxDocument::TitleIndex::title(const QString& pagePath) const
{
    log().debug(QStringLiteral("Searching for path %1 in ncx with nav points %2").arg(pagePath).arg(m_entries));
    // The first entry whose src ends the path, compared without case: every
    // ending of the path is looked up.
    const QString path = pagePath.toCaseFolded();
    // The lowest entry number wins, not the longest ending. For "/b/html/page-1.xhtml", if entry 5
    // has "page-1.xhtml" and entry 2 has "html/page-1.xhtml", length 12 finds 5, then length 17
    // finds 2, and entry 2 gives the title.
    int first = -1;
    for (int length = 1; length <= path.size(); ++length) {
        const auto hit = m_firstEntry.constFind(path.right(length));
        if (hit != m_firstEntry.constEnd() && (first < 0 || *hit < first))
            first = *hit;
    }
    if (first < 0) {
        log().warn(QStringLiteral("returning null string"));
        return QString();
    }
    log().info(QStringLiteral("Match found, returning %1 as page title").arg(m_titles.at(first)));
    return m_titles.at(first);
}

void NcxDocument::setPageTitle(const QString& pagePath, const QString& title)
{
    const QString path = QDir::cleanPath(pagePath);
    const QDomNodeList entries = elementsByTagName(QStringLiteral("navPoint"));
    log().debug(QStringLiteral("Searching for path %1 in ncx with nav points %2").arg(path).arg(entries.count()));
    for (int i = 0; i < entries.count(); ++i) {
        const QDomElement entry = entries.at(i).toElement();
        const QDomElement content = navPointContent(entry, i);
        if (content.isNull())
            continue;
        // The src is resolved against the NCX folder: "../html/a.xhtml" in "/b/toc" becomes
        // "/b/html/a.xhtml". Unlike the title index, this match respects case; it stops at the
        // first entry whose target ends with the given path.
        const QString target = QDir::cleanPath(m_folder.absoluteFilePath(content.attribute(QStringLiteral("src"))));
        if (!target.endsWith(path, Qt::CaseSensitive))
            continue;
        QDomNode text = entry.elementsByTagName(QStringLiteral("text")).at(0).firstChild();
        text.setNodeValue(title);
        log().info(QStringLiteral("Match found, setting %1 as page title").arg(title));
        return;
    }
    log().warn(QStringLiteral("%1 not set.").arg(title));
}

// The map goes from old to new page paths, and its keys must be absolute and cleaned to match the
// targets built here. Each entry is looked up once by its old target, so two pages can swap names
// in one call.
void NcxDocument::renamePages(const QMap<QString, QString>& renamed)
{
    const QDomNodeList entries = elementsByTagName(QStringLiteral("navPoint"));
    for (int i = 0; i < entries.count(); ++i) {
        QDomElement content = navPointContent(entries.at(i).toElement(), i);
        if (content.isNull())
            continue;
        const QString src = content.attribute(QStringLiteral("src"));
        const int hash = src.indexOf(QLatin1Char('#'));
        const QString file = hash < 0 ? src : src.left(hash);
        const QString fragment = hash < 0 ? QString() : src.mid(hash);
        const QString target = QDir::cleanPath(m_folder.absoluteFilePath(file));
        const auto to = renamed.constFind(target);
        // A src that is just a fragment has no file part and would resolve to the NCX folder
        // itself, so it is left alone.
        if (file.isEmpty() || to == renamed.constEnd())
            continue;
        // The fragment still carries its "#": with the NCX in "/b" and a.xhtml renamed to c.xhtml,
        // "html/a.xhtml#p2" becomes "html/c.xhtml#p2". The element is a handle to the node, so
        // this changes the document itself.
        content.setAttribute(QStringLiteral("src"), m_folder.relativeFilePath(to.value()) + fragment);
    }
}
