/*
 * Keeps an EPUB package document as a DOM tree and edits its metadata, manifest, spine and guide
 * in place. The constructor stores just the path; initialize() must run first, since it parses the
 * file or builds a skeleton and sets the section handles that the other methods work through. A
 * spine entry names a manifest item by id, and that item holds the href, so reading a page takes
 * two steps and adding one writes the manifest before the spine. Edits stay in memory until
 * save(), which addNcx calls itself. The HTML table of contents is held out of the spine after
 * loading, and ensureHtmlTocInSpine puts it back.
 */
#include "OPFDocument.h"

#include "ClassLogger.h"
#include "GuardedXmlReader.h"
#include "PackagePath.h"
#include "PageSpreadProperties.h"
#include "QDomUtils.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <QSet>
#include <QTextStream>
#include <QUuid>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.OPFDocument")

const QString opfNamespace = QStringLiteral("http://www.idpf.org/2007/opf");
const QString dcNamespace = QStringLiteral("http://purl.org/dc/elements/1.1/");
// Given to pages and to the HTML table of contents alike, so the media type does not tell them
// apart; the guide's "toc" reference does.
const QString xhtmlMediaType = QStringLiteral("application/xhtml+xml");
const QString ncxMediaType = QStringLiteral("application/x-dtbncx+xml");

} // namespace

OPFDocument::OPFDocument(const QString& path)
    : m_path(path)
{
    log().info(QStringLiteral("Creating OPF document"));
    log().debug(path);
}

OPFDocument::~OPFDocument() = default;

// Runs once. A second call returns the first result without reading again, so edits held in memory
// are not replaced by what is on disk. A missing file is not an error: a skeleton is built in
// memory and m_ok keeps the value it had.
bool OPFDocument::initialize()
{
    if (m_initialized) {
        log().warn(QStringLiteral("Already Initialized OPF file."));
        return m_ok;
    }
    log().info(QStringLiteral("Initializing OPF file"));
    if (QFileInfo::exists(m_path))
        m_ok = load();
    else
        createSkeleton();
    // Set after a failed load as well, so a broken package is not parsed again; m_ok is what then
    // keeps save() from writing.
    m_initialized = true;
    return m_ok;
}

// Parses into this object itself. The three section members are QDom handles that share nodes with
// the tree, so a change made through them is a change to the document.
bool OPFDocument::load()
{
    bool ok = true;
    QString message;
    int line = 0;
    int column = 0;
    if (GuardedXmlReader::parseFile(m_path, *this, &message, &line, &column)) {
        // at(0) on an empty list gives a null node, so a package without one of these sections
        // leaves a null handle. Methods such as setMetadata, addManifestItem and appendSpineItem
        // test for that before they create anything.
        m_metadata = elementsByTagName(QStringLiteral("metadata")).at(0).toElement();
        m_manifest = elementsByTagName(QStringLiteral("manifest")).at(0).toElement();
        m_spine = elementsByTagName(QStringLiteral("spine")).at(0).toElement();
    } else {
        m_errorString = tr("OPF parse error: %1 on line %2 at column %3").arg(message).arg(line).arg(column);
        log().error(m_errorString);
        ok = false;
    }
    // The HTML table of contents leaves the spine held in memory, so that
    // spine positions are page positions until the pages are saved again.
    const QString tocHref = htmlTocHref();
    if (!tocHref.isEmpty()) {
        // The guide knows the table of contents by href and the spine by id, so the manifest item
        // is needed to get from one to the other. The item itself stays in the manifest; just its
        // spine entry is taken out.
        const QDomElement item = QDomUtils::childElementByAttribute(m_manifest, QStringLiteral("href"), tocHref);
        if (!item.isNull())
            removeSpineItem(item.attribute(QStringLiteral("id")));
    }
    return ok;
}

// Builds the smallest tree the other methods can work on: a package with empty metadata, manifest
// and spine. There is no guide, which setHtmlToc creates when it is first needed. Nothing reaches
// the disk here.
void OPFDocument::createSkeleton()
{
    QDomElement package = createElement(QStringLiteral("package"));
    package.setAttribute(QStringLiteral("version"), QStringLiteral("2.0"));
    package.setAttribute(QStringLiteral("unique-identifier"), QUuid::createUuid().toString());
    package.setAttribute(QStringLiteral("xmlns"), opfNamespace);
    appendChild(package);

    m_metadata = createElement(QStringLiteral("metadata"));
    m_metadata.setAttribute(QStringLiteral("xmlns:dc"), dcNamespace);
    m_metadata.setAttribute(QStringLiteral("xmlns:opf"), opfNamespace);
    package.appendChild(m_metadata);
    m_manifest = createElement(QStringLiteral("manifest"));
    package.appendChild(m_manifest);
    m_spine = createElement(QStringLiteral("spine"));
    package.appendChild(m_spine);
}

// Writes the tree through QSaveFile, which collects the output in a temporary file and puts it in
// place of the package on commit(). When a step fails, the package on disk stays as it was and the
// result is false.
bool OPFDocument::save()
{
    log().info(QStringLiteral("Saving OPF"));
    log().debug(m_path);
    if (!m_initialized || !m_ok) {
        // What is in memory is not the package on disk: keep the file.
        log().error(QStringLiteral("OPF was not read, not saving over it"));
        return false;
    }
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) {
        log().error(QStringLiteral("Failed to open OPF for saving"));
        log().debug(m_path);
        return false;
    }
    QTextStream stream(&file);
    // The class name is needed because this class's own save() hides the base overload that takes
    // a stream. The 4 is the indent width.
    QDomDocument::save(stream, 4);
    // The stream buffers text, so it has to be flushed before its status means anything and before
    // the file is committed; otherwise the end of the document could be missing.
    stream.flush();
    if (stream.status() != QTextStream::Ok || !file.commit()) {
        file.cancelWriting();
        log().error(QStringLiteral("Failed to write OPF: ") + file.errorString());
        log().debug(m_path);
        return false;
    }
    return true;
}

QString OPFDocument::packageFolder() const
{
    return QFileInfo(m_path).absolutePath();
}

QString OPFDocument::hrefForPath(const QString& filePath) const
{
    return QDir::cleanPath(QDir(packageFolder()).relativeFilePath(filePath));
}

// With isMeta, finds the meta element of that name and reads its content attribute; otherwise
// reads the leading text of the first element with that tag. A null result for a meta means there
// is no such element, while an empty, non-null one means it exists without content. For a plain
// tag, an element that is empty or starts with something other than text also gives null.
QString OPFDocument::metadataValue(const QString& name, bool isMeta) const
{
    if (isMeta) {
        const QDomElement meta = QDomUtils::childElementByAttribute(m_metadata, QStringLiteral("name"), name);
        if (meta.isNull())
            return QString();
        const QString content = meta.attribute(QStringLiteral("content"));
        return content.isNull() ? QStringLiteral("") : content;
    }
    const QDomNode first = m_metadata.elementsByTagName(name).at(0).firstChild();
    return first.isText() ? first.toText().data() : QString();
}

// Tests for the element, not its value: a meta without content counts as present here although
// metadataValue gives an empty string for it.
bool OPFDocument::hasMetadata(const QString& name, bool isMeta) const
{
    if (isMeta)
        return !QDomUtils::childElementByAttribute(m_metadata, QStringLiteral("name"), name).isNull();
    return !m_metadata.elementsByTagName(name).isEmpty();
}

// Reads the "book-type" meta that setFixedLayoutBookType writes. An absent meta and an unknown
// value both end as Other.
BookType OPFDocument::bookType() const
{
    const QString type = metadataValue(QStringLiteral("book-type"), true);
    if (type == QLatin1String("children"))
        return BookType::Kids;
    if (type == QLatin1String("comic"))
        return BookType::Comic;
    return BookType::Other;
}

// Follows the "cover" meta to a manifest id and from there to the href. A missing link in that
// chain gives a default CoverImage. The path returned is the href as the manifest has it, relative
// to the package, not an absolute path.
CoverImage OPFDocument::coverImage() const
{
    const QString id = metadataValue(QStringLiteral("cover"), true);
    if (id.isEmpty())
        return CoverImage();
    const QDomElement item = manifestItem(id);
    if (item.isNull())
        return CoverImage();
    return CoverImage(id, item.attribute(QStringLiteral("href")));
}

// Counts the spine in memory, where load() has taken out the HTML table of contents. A spine on
// disk of toc, p1, p2 therefore counts 2, and index 0 is p1.
int OPFDocument::spineCount() const
{
    return m_spine.elementsByTagName(QStringLiteral("itemref")).count();
}

// An index past the end gives a null element, from which attributes read as empty strings. The
// callers spineHref and spineProperties rely on this instead of checking the range.
QDomElement OPFDocument::spineItemAt(int index) const
{
    if (index < 0)
        return QDomElement();
    return m_spine.elementsByTagName(QStringLiteral("itemref")).at(index).toElement();
}

// Null when the index is out of range, the entry has no idref or the manifest lacks the item.
QString OPFDocument::spineHref(int index) const
{
    const QString idref = spineItemAt(index).attribute(QStringLiteral("idref"));
    if (idref.isEmpty())
        return QString();
    const QDomElement item = manifestItem(idref);
    return item.isNull() ? QString() : item.attribute(QStringLiteral("href"));
}

QString OPFDocument::spineProperties(int index) const
{
    return spineItemAt(index).attribute(QStringLiteral("properties"));
}

// Gives what spineHref and spineProperties give for each position, but looks items up in a hash
// instead of searching the manifest again for each page.
QList<OPFDocument::SpineItem> OPFDocument::spineItems() const
{
    // The first manifest item of each id, as manifestItem finds it.
    QHash<QString, QDomElement> items;
    for (QDomElement item = m_manifest.firstChildElement(); !item.isNull(); item = item.nextSiblingElement()) {
        const QString id = item.attribute(QStringLiteral("id"));
        // insert() would replace an earlier value, so a repeated id has to be skipped for the
        // first item to win.
        if (!items.contains(id))
            items.insert(id, item);
    }
    QList<SpineItem> result;
    const QDomNodeList itemrefs = m_spine.elementsByTagName(QStringLiteral("itemref"));
    const int count = itemrefs.count();
    result.reserve(count);
    for (int i = 0; i < count; ++i) {
        const QDomElement itemref = itemrefs.at(i).toElement();
        const QString idref = itemref.attribute(QStringLiteral("idref"));
        SpineItem entry;
        // An entry that leads to no manifest item is still added, with an empty href, so that
        // positions in the result stay equal to spine indexes.
        if (!idref.isEmpty())
            entry.href = items.value(idref).attribute(QStringLiteral("href"));
        entry.properties = itemref.attribute(QStringLiteral("properties"));
        result << entry;
    }
    return result;
}

// Resolves the spine's toc attribute, which holds a manifest id. Null means that no NCX is listed;
// an empty, non-null string means that the item is listed but has no href.
QString OPFDocument::ncxHref() const
{
    const QString toc = m_spine.attribute(QStringLiteral("toc"));
    if (toc.isEmpty())
        return QString();
    const QDomElement item = manifestItem(toc);
    if (item.isNull())
        return QString();
    const QString href = item.attribute(QStringLiteral("href"));
    return href.isNull() ? QStringLiteral("") : href;
}

QDomElement OPFDocument::firstGuide() const
{
    return elementsByTagName(QStringLiteral("guide")).at(0).toElement();
}

// Looks in the first guide for the reference of type "toc". Without a guide or such a reference
// the null element yields an empty string, which callers take as having no HTML table of contents.
QString OPFDocument::htmlTocHref() const
{
    return QDomUtils::childElementByAttribute(firstGuide(), QStringLiteral("type"), QStringLiteral("toc"))
        .attribute(QStringLiteral("href"));
}

// Stricter than htmlTocHref: the package must have exactly one guide. The answer also depends on
// the spine as it is now, so it stays false for a table of contents that load() took out until a
// spine entry names it again.
bool OPFDocument::isHtmlTocAt(int index) const
{
    const int guides = elementsByTagName(QStringLiteral("guide")).count();
    if (guides != 1) {
        log().debug(QStringLiteral("OPF has %1 guide items").arg(guides));
        return false;
    }
    if (index < 0 || index >= spineCount())
        return false;
    const QString href = htmlTocHref();
    if (href.isEmpty())
        return false;
    const QString id =
        QDomUtils::childElementByAttribute(m_manifest, QStringLiteral("href"), href).attribute(QStringLiteral("id"));
    return !id.isEmpty() && spineItemAt(index).attribute(QStringLiteral("idref")) == id;
}

QDomElement OPFDocument::manifestItem(const QString& id) const
{
    return QDomUtils::childElementByAttribute(m_manifest, QStringLiteral("id"), id);
}

// Creates the element or updates the one already there. "meta" elements share one tag and are told
// apart by their name attribute, so a new name adds an element and a known name is updated. For
// other tags the first element is reused. Attributes that are not passed in keep their values.
void OPFDocument::setMetadata(const QString& tag, const QString& text, const QMap<QString, QString>& attributes)
{
    if (m_metadata.isNull())
        return;
    QDomElement element;
    if (m_metadata.elementsByTagName(tag).isEmpty()) {
        element = createElement(tag);
        m_metadata.appendChild(element);
    } else if (tag == QLatin1String("meta")) {
        element = QDomUtils::childElementByAttribute(m_metadata, QStringLiteral("name"),
                                                     attributes.value(QStringLiteral("name")));
        if (element.isNull()) {
            element = createElement(tag);
            m_metadata.appendChild(element);
        }
    } else {
        element = m_metadata.elementsByTagName(tag).at(0).toElement();
        // The old text goes first, since the new text is appended and would otherwise follow it:
        // "Old" updated to "New" would read "OldNew". With an empty text the element stays,
        // without its leading text.
        if (element.firstChild().isText())
            element.removeChild(element.firstChild());
    }
    if (!text.isEmpty())
        element.appendChild(createTextNode(text));
    for (auto it = attributes.constBegin(); it != attributes.constEnd(); ++it)
        element.setAttribute(it.key(), it.value());
}

void OPFDocument::setMeta(const QString& name, const QString& content)
{
    setMetadata(QStringLiteral("meta"), QString(),
                {{QStringLiteral("name"), name}, {QStringLiteral("content"), content}});
}

void OPFDocument::setFixedLayoutBookType(const QString& bookType)
{
    setMeta(QStringLiteral("fixed-layout"), QStringLiteral("true"));
    setMeta(QStringLiteral("region-mag"), QStringLiteral("true"));
    setMeta(QStringLiteral("book-type"), bookType);
}

// Records the cover in two places that coverImage() later joins: a meta naming the id and a
// manifest item with that id. An absolute path is made relative to the package, and a relative one
// is taken as it is. The media type comes from the lowercased suffix, so art.PNG gives image/png.
void OPFDocument::setCoverImage(const CoverImage& cover)
{
    if (cover.path().isEmpty())
        return;
    setMeta(QStringLiteral("cover"), cover.id());
    const QString href = QDir::isAbsolutePath(cover.path()) ? QDir(packageFolder()).relativeFilePath(cover.path())
                                                            : cover.path();
    // With replace set, choosing another cover under the same id points the existing item at the
    // new file instead of failing as an id clash.
    addManifestItem(href, cover.id(), QStringLiteral("image/") + QFileInfo(cover.path()).suffix().toLower(), true);
}

void OPFDocument::stampSource(const QString& stamp)
{
    if (m_metadata.isNull())
        return;
    // This node list follows the tree: removing a node while walking it by index would shift the
    // rest and skip some. The nodes are therefore copied to a plain list before the first removal.
    const QDomNodeList sources = m_metadata.elementsByTagName(QStringLiteral("dc:source"));
    QList<QDomNode> old;
    for (int i = 0; i < sources.count(); ++i)
        old << sources.at(i);
    for (QDomNode& node : old)
        node.parentNode().removeChild(node);

    const QDomNode title = m_metadata.elementsByTagName(QStringLiteral("dc:title")).at(0);
    if (title.isNull()) {
        log().warn(QStringLiteral("Cannot stamp source! dc:title not found!"));
        return;
    }
    QDomElement source = createElement(QStringLiteral("dc:source"));
    // Appended to the title's own parent rather than to the metadata element, so it lands beside
    // the title even where the title is nested deeper.
    title.parentNode().appendChild(source);
    source.appendChild(createTextNode(stamp));
}

// With 3 children the first try is item-3; if that id is taken, item-4 follows, and so on.
// addPages repeats this rule with its own counters, so the two must change together.
QString OPFDocument::freeGeneratedId() const
{
    // Counted from the children like earlier versions did, but never reusing
    // an id that a removed-and-re-added item left behind.
    int number = m_manifest.childNodes().count();
    while (!manifestItem(QStringLiteral("item-%1").arg(number)).isNull())
        ++number;
    return QStringLiteral("item-%1").arg(number);
}

// Returns the id under which href is listed, which need not be the id asked for: an href already
// in the manifest keeps its item, and id, mediaType and replace are then ignored. An id used for
// another href is re-pointed when replace is set and otherwise refused with a null string. An
// empty id asks for a generated one. Callers must use the returned id when they add a spine entry.
QString OPFDocument::addManifestItem(const QString& href, const QString& id, const QString& mediaType, bool replace)
{
    if (href.isEmpty() || m_manifest.isNull())
        return QString();
    const QDomElement sameHref = QDomUtils::childElementByAttribute(m_manifest, QStringLiteral("href"), href);
    if (!sameHref.isNull())
        return sameHref.attribute(QStringLiteral("id"));
    QString itemId = id;
    if (!itemId.isEmpty()) {
        QDomElement sameId = manifestItem(itemId);
        if (!sameId.isNull()) {
            if (replace) {
                sameId.setAttribute(QStringLiteral("href"), href);
                sameId.setAttribute(QStringLiteral("media-type"), mediaType);
                return itemId;
            }
            log().error(QStringLiteral("ID clash while adding manifest item: ") + itemId);
            return QString();
        }
    } else {
        itemId = freeGeneratedId();
    }
    QDomElement item = createElement(QStringLiteral("item"));
    item.setAttribute(QStringLiteral("id"), itemId);
    item.setAttribute(QStringLiteral("href"), href);
    item.setAttribute(QStringLiteral("media-type"), mediaType);
    m_manifest.appendChild(item);
    return itemId;
}

// Leaves the spine alone, so an entry naming this id has to be removed separately, as removePage
// does.
void OPFDocument::removeManifestItem(const QString& id)
{
    const QDomElement item = manifestItem(id);
    if (item.isNull()) {
        log().warn(QStringLiteral("No manifest item found with id %1").arg(id));
        return;
    }
    if (m_manifest.removeChild(item).isNull())
        log().warn(QStringLiteral("Failed to remvoe manifest item with id %1").arg(id));
}

// The result tells two cases apart: null when no item was removed, and empty but non-null when the
// removed item had no id. removePage depends on that difference.
QString OPFDocument::removeManifestItemByPath(const QString& filePath)
{
    const QString href = hrefForPath(filePath);
    const QDomElement item = QDomUtils::childElementByAttribute(m_manifest, QStringLiteral("href"), href);
    if (href.isEmpty() || item.isNull())
        return QString();
    const QString id = item.attribute(QStringLiteral("id"), QStringLiteral(""));
    m_manifest.removeChild(item);
    return id;
}

// Changes just the href. The id stays, so the spine entry and any other reference by id follow the
// renamed file without being touched.
bool OPFDocument::setManifestItemPath(const QString& filePath, const QString& newFilePath)
{
    const QString href = hrefForPath(filePath);
    QDomElement item = QDomUtils::childElementByAttribute(m_manifest, QStringLiteral("href"), href);
    if (href.isEmpty() || item.isNull())
        return false;
    item.setAttribute(QStringLiteral("href"), hrefForPath(newFilePath));
    return true;
}

// The manifest comes first because it supplies the id. If the item is refused, the id is null and
// appendSpineItem adds nothing. A page already in the manifest gets a further spine entry but no
// second item.
void OPFDocument::addPage(const QString& href, PageSpreadFlags flags)
{
    appendSpineItem(addManifestItem(href, QString(), xhtmlMediaType, false), flags);
}

// Has the same result as calling addPage for each pair in order, without searching the manifest
// again per page. The three lookups below stand in for those searches, so each item added has to
// be entered in them too.
void OPFDocument::addPages(const QList<QPair<QString, PageSpreadFlags>>& pages)
{
    if (m_manifest.isNull())
        return;
    // What addManifestItem looks up for every page, gathered once: the id of
    // the first item of each href, the ids taken and the number of children
    // generated ids are counted from.
    QHash<QString, QString> idOfHref;
    QSet<QString> ids;
    int children = 0;
    for (QDomNode child = m_manifest.firstChild(); !child.isNull(); child = child.nextSibling()) {
        // Nodes that are not elements, such as comments, are counted as well, because
        // freeGeneratedId counts them; skipping them would produce different ids.
        ++children;
        const QDomElement item = child.toElement();
        if (item.isNull())
            continue;
        ids.insert(item.attribute(QStringLiteral("id")));
        const QString href = item.attribute(QStringLiteral("href"));
        if (!idOfHref.contains(href))
            idOfHref.insert(href, item.attribute(QStringLiteral("id")));
    }
    for (const auto& page : pages) {
        const QString& href = page.first;
        if (href.isEmpty())
            continue;
        auto listed = idOfHref.constFind(href);
        if (listed != idOfHref.constEnd()) {
            appendSpineItem(*listed, page.second);
            continue;
        }
        // With 2 children and item-2 already taken, the first new page gets item-3. The count is
        // then 3, so the next page tries item-3, finds it taken and gets item-4.
        int number = children;
        while (ids.contains(QStringLiteral("item-%1").arg(number)))
            ++number;
        const QString id = QStringLiteral("item-%1").arg(number);
        QDomElement item = createElement(QStringLiteral("item"));
        item.setAttribute(QStringLiteral("id"), id);
        item.setAttribute(QStringLiteral("href"), href);
        item.setAttribute(QStringLiteral("media-type"), xhtmlMediaType);
        m_manifest.appendChild(item);
        ++children;
        ids.insert(id);
        // Makes a page that occurs twice in the list reuse this item the second time.
        idOfHref.insert(href, id);
        appendSpineItem(id, page.second);
    }
}

// Ignores an empty idref, which is how a failed addManifestItem reaches it. It does not check that
// the id exists in the manifest or that the page is already in the spine.
void OPFDocument::appendSpineItem(const QString& idref, PageSpreadFlags flags)
{
    if (idref.isEmpty() || m_spine.isNull())
        return;
    QDomElement itemref = createElement(QStringLiteral("itemref"));
    itemref.setAttribute(QStringLiteral("idref"), idref);
    itemref.setAttribute(QStringLiteral("linear"), QStringLiteral("yes"));
    const QString properties = spreadFlagsToProperties(flags);
    // The properties attribute is left out for a page without spread flags, rather than written
    // empty.
    if (flags != 0 && !properties.isEmpty())
        itemref.setAttribute(QStringLiteral("properties"), properties);
    m_spine.appendChild(itemref);
}

// Takes out the first entry with this idref; if the page is in the spine more than once, later
// entries stay.
void OPFDocument::removeSpineItem(const QString& idref)
{
    if (idref.isEmpty())
        return;
    const QDomElement itemref = QDomUtils::childElementByAttribute(m_spine, QStringLiteral("idref"), idref);
    if (!itemref.isNull())
        m_spine.removeChild(itemref);
}

void OPFDocument::removePage(const QString& filePath)
{
    const QString id = removeManifestItemByPath(filePath);
    if (!id.isNull())
        removeSpineItem(id);
}

// Empties the spine and removes the manifest items its entries name. Images, styles and other
// items that no entry names stay listed. The files themselves are not deleted.
void OPFDocument::clearPages()
{
    if (!m_spine.hasChildNodes())
        return;
    const QDomNodeList itemrefs = m_spine.elementsByTagName(QStringLiteral("itemref"));
    // Copied out for the same reason as in stampSource: the node list changes as entries are
    // removed.
    QList<QDomElement> items;
    for (int i = 0; i < itemrefs.count(); ++i)
        items << itemrefs.at(i).toElement();
    // Gathered once instead of per entry: the id of the HTML table of
    // contents' item (what isHtmlTocAt compares with), and the manifest items
    // of each id in order (what removeManifestItem takes, first one first).
    QString tocId;
    // Stays empty unless there is exactly one guide with a table of contents. When it is set, that
    // item survives in the manifest while its spine entry is removed like the others.
    if (elementsByTagName(QStringLiteral("guide")).count() == 1 && !htmlTocHref().isEmpty())
        tocId = QDomUtils::childElementByAttribute(m_manifest, QStringLiteral("href"), htmlTocHref())
                    .attribute(QStringLiteral("id"));
    QHash<QString, QList<QDomElement>> manifestItems;
    for (QDomElement item = m_manifest.firstChildElement(); !item.isNull(); item = item.nextSiblingElement())
        manifestItems[item.attribute(QStringLiteral("id"))] << item;
    for (int i = items.size() - 1; i >= 0; --i) {
        const QString idref = items.at(i).attribute(QStringLiteral("idref"));
        if (!idref.isEmpty() && (tocId.isEmpty() || idref != tocId)) {
            // takeFirst() uses up an item so that it is not removed twice. Two entries naming p1
            // with one p1 item remove the item for the later entry and log a warning for the
            // earlier one, as the loop runs from the end.
            QList<QDomElement>& listed = manifestItems[idref];
            if (listed.isEmpty())
                log().warn(QStringLiteral("No manifest item found with id %1").arg(idref));
            else if (m_manifest.removeChild(listed.takeFirst()).isNull())
                log().warn(QStringLiteral("Failed to remvoe manifest item with id %1").arg(idref));
        }
        if (m_spine.removeChild(items.at(i)).isNull())
            log().info(QStringLiteral("Node not delete from spine(id:%1)").arg(idref));
    }
}

// Links the NCX both ways that ncxHref needs: the spine's toc attribute and a manifest item with
// id "ncx". Does nothing if the attribute is there, even with an empty value, or if the id is
// taken, so existing references are not redirected. When it does add the item, it writes the whole
// package at once, including other edits pending in memory.
void OPFDocument::addNcx(const QString& href)
{
    if (m_spine.hasAttribute(QStringLiteral("toc"))) {
        log().debug(QStringLiteral("NCX already present."));
        return;
    }
    if (!manifestItem(QStringLiteral("ncx")).isNull()) {
        log().debug(QStringLiteral("Other element with ncx id present in manifest"));
        return;
    }
    m_spine.setAttribute(QStringLiteral("toc"), QStringLiteral("ncx"));
    QDomElement item = createElement(QStringLiteral("item"));
    item.setAttribute(QStringLiteral("id"), QStringLiteral("ncx"));
    item.setAttribute(QStringLiteral("href"), href);
    item.setAttribute(QStringLiteral("media-type"), ncxMediaType);
    m_manifest.appendChild(item);
    save();
}

// Points the guide at href and keeps the manifest in step. A blank href removes the table of
// contents. If an old one has a manifest item, that item is re-pointed, so its id and any spine
// entry naming it stay valid; otherwise an item is added. The spine is not extended here;
// ensureHtmlTocInSpine does that.
void OPFDocument::setHtmlToc(const QString& href)
{
    log().debug(QStringLiteral("Toc %1").arg(href));
    if (href.trimmed().isEmpty()) {
        log().debug(QStringLiteral("Deleting HTML TOC from book"));
        removeHtmlToc();
        return;
    }
    QDomElement guide = firstGuide();
    bool movedItem = false;
    if (guide.isNull()) {
        log().debug(QStringLiteral("No guide node in opf, creating one"));
        guide = createElement(QStringLiteral("guide"));
        elementsByTagName(QStringLiteral("package")).at(0).appendChild(guide);
    } else {
        log().debug(QStringLiteral("guide node found"));
        const QDomElement reference = QDomUtils::childElementByAttribute(guide, QStringLiteral("type"),
                                                                         QStringLiteral("toc"));
        if (!reference.isNull()) {
            log().debug(QStringLiteral("removing old toc reference node"));
            const QString oldHref = reference.attribute(QStringLiteral("href"));
            QDomElement item = QDomUtils::childElementByAttribute(m_manifest, QStringLiteral("href"), oldHref);
            // Both conditions are needed: with the same href but no manifest item, the code goes
            // on to rebuild the reference and add the missing item.
            if (!item.isNull() && oldHref == href)
                return;
            guide.removeChild(reference);
            if (!item.isNull()) {
                movedItem = true;
                item.setAttribute(QStringLiteral("href"), href);
                // The old href comes from the package: delete only inside the book.
                const QString oldFile = PackagePath::resolveInside(packageFolder(), oldHref);
                if (oldFile.isEmpty() || !QFile::remove(oldFile))
                    log().warn(QStringLiteral("File %1 could not be deleted").arg(oldHref));
            }
        }
    }
    QDomElement reference = createElement(QStringLiteral("reference"));
    reference.setAttribute(QStringLiteral("type"), QStringLiteral("toc"));
    reference.setAttribute(QStringLiteral("title"), QStringLiteral("Contents"));
    reference.setAttribute(QStringLiteral("href"), href);
    guide.appendChild(reference);
    if (!movedItem)
        addManifestItem(href, QStringLiteral("toc"), xhtmlMediaType, true);
}

// Undoes the guide reference, the manifest item and the spine entry, in that order, as each gives
// the key to the next: href, then id. It stops at the first link that is missing. The file on disk
// is kept.
void OPFDocument::removeHtmlToc()
{
    QDomElement guide = firstGuide();
    if (guide.isNull())
        return;
    const QDomElement reference = QDomUtils::childElementByAttribute(guide, QStringLiteral("type"),
                                                                     QStringLiteral("toc"));
    if (reference.isNull())
        return;
    const QString href = reference.attribute(QStringLiteral("href"));
    guide.removeChild(reference);
    if (href.isEmpty())
        return;
    const QDomElement item = QDomUtils::childElementByAttribute(m_manifest, QStringLiteral("href"), href);
    if (item.isNull())
        return;
    const QString id = item.attribute(QStringLiteral("id"));
    m_manifest.removeChild(item);
    removeSpineItem(id);
}

// The counterpart of the removal in load(), for use before the package is written. Once it has
// run, spine positions are shifted by one against page positions. An entry already present is left
// where it is, so calling it twice adds nothing.
void OPFDocument::ensureHtmlTocInSpine()
{
    const QString href = htmlTocHref();
    if (href.isEmpty())
        return;
    const QDomElement item = QDomUtils::childElementByAttribute(m_manifest, QStringLiteral("href"), href);
    if (item.isNull()) {
        log().debug(QStringLiteral("toc: manifest item empty"));
        return;
    }
    const QString id = item.attribute(QStringLiteral("id"));
    if (id.isEmpty() || m_spine.isNull())
        return;
    if (QDomUtils::childElementByAttribute(m_spine, QStringLiteral("idref"), id).isNull()) {
        log().debug(QStringLiteral("toc not found in spine"));
        QDomElement itemref = createElement(QStringLiteral("itemref"));
        itemref.setAttribute(QStringLiteral("idref"), id);
        itemref.setAttribute(QStringLiteral("linear"), QStringLiteral("yes"));
        // In QDom, insertBefore with a null reference node makes the new node the first child, so
        // the table of contents comes ahead of the pages. appendChild would put it last.
        m_spine.insertBefore(itemref, QDomNode());
    }
}
