/*
 * Exercises OPFDocument and the two functions that translate page spread flags to and from the
 * spine's properties text. An OPFDocument is built with a path, then initialize() reads that file
 * or, if there is none, builds an empty package; only after that do the edits and save() make
 * sense. Many tests save and read the package with a second object, which shows what reached the
 * disk and what reading changes, such as the table of contents leaving the spine. Files live in
 * one temporary folder shared by the class, so tests use distinct names or numbered copies.
 * Packages that could not be read must stay byte for byte as they were.
 */
#include "TestMain.h"

#include "HostileXml.h"

#include "TestFiles.h"

#include "DomCompare.h"
#include "LogCapture.h"
#include "OPFDocument.h"
#include "PageSpreadProperties.h"
#include "VLLogger.h"

#include <QRegularExpression>
#include <QTemporaryDir>

#include <log4cplus/logger.h>

namespace {

using TestFiles::readAll;
using TestFiles::writeFile;

QString fixture(const QString& name)
{
    return QStringLiteral(SL_TEST_DATA_DIR "/") + name;
}

// Lists the name attribute of each meta element in document order. A meta without a name adds an
// empty string, so the list is as long as the number of metas.
QStringList metaNames(const OPFDocument& opf)
{
    QStringList names;
    const QDomNodeList metas = opf.elementsByTagName(QStringLiteral("meta"));
    for (int i = 0; i < metas.count(); ++i)
        names << metas.at(i).toElement().attribute(QStringLiteral("name"));
    return names;
}

// Collects one attribute over all elements with the given tag, in document order. An element
// without the attribute gives an empty string rather than being skipped, so positions in the list
// match positions in the document.
QStringList attributeValues(const OPFDocument& opf, const QString& tag, const QString& attribute)
{
    QStringList values;
    const QDomNodeList nodes = opf.elementsByTagName(tag);
    for (int i = 0; i < nodes.count(); ++i)
        values << nodes.at(i).toElement().attribute(attribute);
    return values;
}

// Tells a missing properties attribute from an empty one, which attribute() alone can't do. An
// index past the end gives a null element and so false.
bool hasProperties(const OPFDocument& opf, int index)
{
    return opf.elementsByTagName(QStringLiteral("itemref"))
        .at(index)
        .toElement()
        .hasAttribute(QStringLiteral("properties"));
}

} // namespace

class OPFDocumentTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

    // A copy of a fixture package in a fresh folder, so tests may save it.
    QString copyFixture(const QString& name)
    {
        // Each copy gets a numbered folder of its own, since the file is always named content.opf
        // and tests put other files, such as toc.html, beside it.
        const QString folder = m_dir.path() + QStringLiteral("/") + QString::number(++m_copies);
        QDir().mkpath(folder);
        const QString path = folder + QStringLiteral("/content.opf");
        QFile::copy(fixture(name), path);
        return path;
    }
    int m_copies = 0;

private slots:
    void initTestCase()
    {
        VLLogger::ensureInitialized();
        // Some tests look for DEBUG messages, such as the number of guide items, which a higher
        // root level would drop.
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
    }

    // Fixes the order of precedence when flags conflict: spread left, then spread right, then the
    // facing flags. At most one of these four is written, and layout-blank is added after it.
    void spreadFlagsToProperties_data()
    {
        QTest::addColumn<int>("flags");
        QTest::addColumn<QString>("properties");
        QTest::newRow("none") << 0 << "";
        QTest::newRow("spread left wins over facing right")
            << int(PageSpreadLeft | FacingPageRight) << "page-spread-left";
        QTest::newRow("spread right wins over facing left")
            << int(PageSpreadRight | FacingPageLeft) << "page-spread-right";
        QTest::newRow("spread left wins over spread right")
            << int(PageSpreadLeft | PageSpreadRight) << "page-spread-left";
        QTest::newRow("facing left") << int(FacingPageLeft) << "facing-page-left";
        QTest::newRow("facing right") << int(FacingPageRight) << "facing-page-right";
        // The blank part is added with its separating space even when nothing stands before it, so
        // the text starts with a space. The reader accepts that, as the "blank" row of
        // spinePropertiesBothWays shows.
        QTest::newRow("blank alone keeps its space") << int(LayoutBlank) << " layout-blank";
        QTest::newRow("facing right and blank")
            << int(FacingPageRight | LayoutBlank) << "facing-page-right layout-blank";
    }
    void spreadFlagsToProperties()
    {
        QFETCH(int, flags);
        QFETCH(QString, properties);
        // The slot has the same name as the function under test; without the leading :: the call
        // would find the slot and not compile.
        QCOMPARE(::spreadFlagsToProperties(flags), properties);
    }

    // The reader is more lenient than the writer in some ways and stricter in others: extra spaces
    // and unknown parts are skipped, but names must match in letter case and only a space
    // separates them.
    void propertiesToSpreadFlags_data()
    {
        QTest::addColumn<QString>("properties");
        QTest::addColumn<int>("flags");
        QTest::newRow("empty") << "" << 0;
        QTest::newRow("null") << QString() << 0;
        QTest::newRow("double and outer spaces")
            << " facing-page-left  layout-blank " << int(FacingPageLeft | LayoutBlank);
        QTest::newRow("capitals are not names") << "Page-Spread-Left" << 0;
        // Reading keeps both flags of a pair, while writing them would keep only spread left. The
        // two functions are therefore not exact inverses for such input.
        QTest::newRow("several pair flags combine")
            << "page-spread-left page-spread-right" << int(PageSpreadLeft | PageSpreadRight);
        QTest::newRow("unknown parts ignored") << "rendition:spread-none facing-page-right" << int(FacingPageRight);
        // With the tab kept inside, the text is one single part that equals no known name, so not
        // even layout-blank is recognised.
        QTest::newRow("tab is not a separator") << "layout-blank\tfacing-page-left" << 0;
    }
    void propertiesToSpreadFlags()
    {
        QFETCH(QString, properties);
        QFETCH(int, flags);
        QCOMPARE(::propertiesToSpreadFlags(properties), flags);
    }

    void newPackageIsTheSkeleton()
    {
        const QString path = m_dir.filePath(QStringLiteral("new/content.opf"));
        // Saving does not create folders, so the parent has to exist first; failedSaveKeepsEdits
        // covers the case where it doesn't.
        QDir().mkpath(QFileInfo(path).path());
        OPFDocument opf(path);
        QVERIFY(opf.initialize());
        QVERIFY(opf.save());

        const QByteArray bytes = readAll(path);
        // A package built from nothing is written without an XML declaration, whereas one that was
        // read with a declaration gets it back, as editedPackage checks. The second check fixes
        // the indent at four spaces.
        QVERIFY(!bytes.startsWith("<?xml"));
        QVERIFY(bytes.contains("\n    <metadata"));
        QDomDocument saved = parseXml(bytes);
        QDomElement package = saved.documentElement();
        // The identifier differs for every new package. Its form, a lower-case UUID in braces, is
        // checked by pattern, and then the value is replaced by X so the rest of the tree can be
        // compared with fixed text.
        const QString uid = package.attribute(QStringLiteral("unique-identifier"));
        QVERIFY2(
            QRegularExpression(QStringLiteral("^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                .match(uid)
                .hasMatch(),
            qPrintable(uid));
        package.setAttribute(QStringLiteral("unique-identifier"), QStringLiteral("X"));
        const QDomDocument expected = parseXml(
            "<package version=\"2.0\" unique-identifier=\"X\" xmlns=\"http://www.idpf.org/2007/opf\">"
            "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\""
            " xmlns:opf=\"http://www.idpf.org/2007/opf\"/>"
            "<manifest/><spine/></package>");
        QCOMPARE(domDifference(saved, expected), QString());

        // This one is never saved: the identifier is made by initialize() and is already in the
        // tree.
        OPFDocument other(m_dir.filePath(QStringLiteral("other.opf")));
        QVERIFY(other.initialize());
        QVERIFY(other.documentElement().attribute(QStringLiteral("unique-identifier")) != uid);
    }

    // A second initialize() must not read again but repeat the first result, for success and
    // failure alike.
    void initializeOnlyOnce_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("result");
        QTest::newRow("readable") << QByteArray("<package><metadata/></package>") << true;
        QTest::newRow("not xml") << QByteArray("<package><metadata></package>") << false;
    }
    void initializeOnlyOnce()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, result);
        // The bool is formatted as 1 or 0, so the two rows use different files.
        const QString path = m_dir.filePath(QStringLiteral("once-%1.opf").arg(result));
        QVERIFY(writeFile(path, content));
        OPFDocument opf(path);
        QCOMPARE(opf.initialize(), result);
        // The file is now well-formed. In the "not xml" row a second read would succeed, so still
        // getting false proves that the first result was kept. In the other row both outcomes are
        // true, and the warning is the evidence.
        writeFile(path, "<package/>");
        LogCapture log;
        QCOMPARE(opf.initialize(), result);
        QVERIFY(log.contains(QStringLiteral("WARN"), QStringLiteral("Already Initialized OPF file.")));
    }

    // A package that could not be read must not be replaced by what little
    // the parser built.
    void unreadablePackageIsKept()
    {
        const QString path = m_dir.filePath(QStringLiteral("broken.opf"));
        // The metadata element is still open when </package> arrives on the fourth line, which is
        // the line the error text must name.
        const QByteArray broken("<package>\n<metadata>\n<dc:title>A</dc:title>\n</package>\n");
        QVERIFY(writeFile(path, broken));
        OPFDocument opf(path);
        LogCapture log;
        QVERIFY(!opf.initialize());
        QVERIFY2(opf.errorString().startsWith(QStringLiteral("OPF parse error: ")), qPrintable(opf.errorString()));
        QVERIFY2(opf.errorString().contains(QStringLiteral(" on line 4 at column ")), qPrintable(opf.errorString()));
        QVERIFY(log.contains(QStringLiteral("ERROR"), QStringLiteral("OPF parse error: ")));
        QCOMPARE(opf.spineCount(), 0);
        QVERIFY(opf.metadataValue(QStringLiteral("dc:title"), false).isNull());

        // Gives save() a change it could write. It must refuse all the same, because initialize()
        // failed, and leave the file's bytes untouched.
        opf.setMeta(QStringLiteral("book-type"), QStringLiteral("children"));
        QVERIFY(!opf.save());
        QCOMPARE(readAll(path), broken);
    }

    // A package made to exhaust the reader is refused like a broken one.
    void hostilePackageIsRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("reason");
        // 100000 open tags lie far beyond the limit of 256 named in the message. The reason column
        // makes sure the file is refused for its depth and not merely because its tags are never
        // closed.
        QTest::newRow("nested without end")
            << QByteArray("<package><metadata>") + HostileXml::openTags("a", 100000) << "nested deeper than 256";
        QTest::newRow("entities without end")
            << HostileXml::entityDoctype("package") + "<package><metadata><dc:title>"
                   + HostileXml::entityReferences(1000) + "</dc:title></metadata></package>"
            << "declares entities";
        // Empty bytes tell the test body to grow the file there instead of carrying the large
        // content in the data table.
        QTest::newRow("larger than any package") << QByteArray() << "larger than";
    }
    void hostilePackageIsRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, reason);
        const QString path = m_dir.filePath(QStringLiteral("hostile.opf"));
        QVERIFY(writeFile(path, bytes));
        if (bytes.isEmpty()) {
            QFile large(path);
            QVERIFY(large.open(QIODevice::ReadWrite));
            // 64 * 1024 * 1024 is 67108864 bytes. The file was created empty just before, and
            // opening it with ReadWrite lets it be extended in place.
            QVERIFY(large.resize(64 * 1024 * 1024));
        }
        const QByteArray before = readAll(path);
        OPFDocument opf(path);
        QVERIFY(!opf.initialize());
        QVERIFY2(opf.errorString().startsWith(QStringLiteral("OPF parse error: ")), qPrintable(opf.errorString()));
        QVERIFY2(opf.errorString().contains(reason), qPrintable(opf.errorString()));
        QVERIFY(!opf.save());
        // As with a broken package, the refused save must leave the content exactly as read before
        // initialize().
        QVERIFY(readAll(path) == before);
    }

    // A folder at the path exists but can't be read as a file. It must count as a failed read, not
    // as a missing package, or initialize() would build a new one and succeed.
    void folderInPlaceOfPackage()
    {
        const QString path = m_dir.filePath(QStringLiteral("folder.opf"));
        QVERIFY(QDir().mkpath(path));
        OPFDocument opf(path);
        QVERIFY(!opf.initialize());
        QVERIFY(!opf.errorString().isEmpty());
        QVERIFY(!opf.save());
        QVERIFY(QFileInfo(path).isDir());
    }

    void failedSaveKeepsEdits()
    {
        // The folder does not exist yet. For initialize() that is simply a package that isn't
        // there, so it succeeds, and only the save fails.
        const QString folder = m_dir.filePath(QStringLiteral("later"));
        OPFDocument opf(folder + QStringLiteral("/content.opf"));
        QVERIFY(opf.initialize());
        opf.setMeta(QStringLiteral("book-type"), QStringLiteral("comic"));
        LogCapture log;
        QVERIFY(!opf.save());
        QVERIFY(log.contains(QStringLiteral("ERROR"), QStringLiteral("Failed to open OPF for saving")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/content.opf")));

        QVERIFY(QDir().mkpath(folder));
        // Unlike a failed read, a failed write does not block later saves: the same object still
        // holds the book-type edit and writes it once the folder is there.
        QVERIFY(opf.save());
        OPFDocument reread(folder + QStringLiteral("/content.opf"));
        QVERIFY(reread.initialize());
        QCOMPARE(reread.bookType(), BookType::Comic);
    }

    void readsPackageOfAnotherTool()
    {
        OPFDocument opf(copyFixture(QStringLiteral("package.opf")));
        QVERIFY(opf.initialize());
        QVERIFY(opf.errorString().isEmpty());
        QCOMPARE(opf.metadataValue(QStringLiteral("dc:title"), false), QStringLiteral("Harbour Lights"));
        QCOMPARE(opf.metadataValue(QStringLiteral("dc:source"), false), QStringLiteral("isbn:123"));
        QCOMPARE(opf.metadataValue(QStringLiteral("generator"), true), QStringLiteral("Panelloom-1.0"));
        // The second argument chooses where to look: false for an element of that name, true for a
        // meta with that name attribute. The same name can thus be present in one and absent in
        // the other.
        QVERIFY(opf.hasMetadata(QStringLiteral("dc:language"), false));
        QVERIFY(!opf.hasMetadata(QStringLiteral("dc:language"), true));
        QVERIFY(opf.hasMetadata(QStringLiteral("cover"), true));
        QCOMPARE(opf.bookType(), BookType::Kids);
        QCOMPARE(opf.coverImage().id(), QStringLiteral("cover-image"));
        QCOMPARE(opf.coverImage().path(), QStringLiteral("cover-image.jpg"));
        QCOMPARE(opf.ncxHref(), QStringLiteral("toc.ncx"));
        QCOMPARE(opf.htmlTocHref(), QStringLiteral("toc.html"));
        QCOMPARE(opf.manifestItem(QStringLiteral("ncx")).attribute(QStringLiteral("href")), QStringLiteral("toc.ncx"));

        // The table of contents left the spine: positions are pages.
        QCOMPARE(opf.spineCount(), 2);
        QCOMPARE(opf.spineHref(0), QStringLiteral("html/Page-0.html"));
        QCOMPARE(opf.spineHref(1), QStringLiteral("html/Page-1.html"));
        // Positions outside 0 to spineCount() - 1, negative ones included, give a null string
        // instead of an error.
        QVERIFY(opf.spineHref(2).isNull());
        QVERIFY(opf.spineHref(-1).isNull());
        QCOMPARE(::propertiesToSpreadFlags(opf.spineProperties(0)), int(PageSpreadLeft));
        QCOMPARE(::propertiesToSpreadFlags(opf.spineProperties(1)), int(FacingPageLeft | LayoutBlank));
        QVERIFY(opf.spineProperties(5).isNull());
        // Position 0 is the first page here. The table of contents is at the front only after
        // ensureHtmlTocInSpine().
        QVERIFY(!opf.isHtmlTocAt(0));
    }

    // Whether a value is null and whether the entry is present are separate answers. An element
    // without text is present but null, a meta without content is present and empty, and an absent
    // entry is null and not present.
    void missingAndEmptyValues_data()
    {
        QTest::addColumn<QByteArray>("metadata");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("isMeta");
        QTest::addColumn<bool>("null");
        QTest::addColumn<bool>("present");
        QTest::newRow("title without text") << QByteArray("<dc:title/>") << "dc:title" << false << true << true;
        // Only text directly inside the element counts. The x in the nested b element is not
        // gathered, so the value is null.
        QTest::newRow("title holding an element")
            << QByteArray("<dc:title><b>x</b></dc:title>") << "dc:title" << false << true << true;
        QTest::newRow("no cover meta") << QByteArray("<dc:title>t</dc:title>") << "cover" << true << true << false;
        QTest::newRow("meta without content")
            << QByteArray("<meta name=\"cover\"/>") << "cover" << true << false << true;
        QTest::newRow("meta name compared with case")
            << QByteArray("<meta name=\"Cover\" content=\"c\"/>") << "cover" << true << true << false;
        // Only direct children of metadata are searched, although elementsByTagName would find
        // this meta.
        QTest::newRow("meta below another element is not seen")
            << QByteArray("<x><meta name=\"cover\" content=\"c\"/></x>") << "cover" << true << true << false;
        QTest::newRow("other dc prefix is not seen")
            << QByteArray("<dcterms:title>t</dcterms:title>") << "dc:title" << false << true << false;
    }
    void missingAndEmptyValues()
    {
        QFETCH(QByteArray, metadata);
        QFETCH(QString, name);
        QFETCH(bool, isMeta);
        QFETCH(bool, null);
        QFETCH(bool, present);
        const QString path = m_dir.filePath(QStringLiteral("values.opf"));
        // The comment node before each value makes the search step over children that are not
        // elements.
        QVERIFY(writeFile(path, "<package><metadata><!-- c -->" + metadata + "</metadata></package>"));
        OPFDocument opf(path);
        QVERIFY(opf.initialize());
        const QString value = opf.metadataValue(name, isMeta);
        QCOMPARE(value.isNull(), null);
        // QCOMPARE can't tell null from empty, so null was checked first; what remains must be the
        // empty string.
        if (!null)
            QCOMPARE(value, QStringLiteral(""));
        QCOMPARE(opf.hasMetadata(name, isMeta), present);
    }

    // Tags are compared with their prefix, so opf:metadata, opf:manifest and opf:spine are not
    // found. The file is well-formed and initialize() succeeds, but values read as null and edits
    // find no parent to add to, leaving the tree without a meta or an item.
    void namespacedPackageIsNotRecognised()
    {
        const QString path = m_dir.filePath(QStringLiteral("prefixed.opf"));
        QVERIFY(writeFile(path, "<opf:package xmlns:opf=\"http://www.idpf.org/2007/opf\">"
                                "<opf:metadata><dc:title>t</dc:title></opf:metadata>"
                                "<opf:manifest/><opf:spine/></opf:package>"));
        OPFDocument opf(path);
        QVERIFY(opf.initialize());
        QVERIFY(opf.metadataValue(QStringLiteral("dc:title"), false).isNull());
        opf.setMeta(QStringLiteral("book-type"), QStringLiteral("comic"));
        opf.addPage(QStringLiteral("html/Page-0.html"), 0);
        QVERIFY(opf.elementsByTagName(QStringLiteral("meta")).isEmpty());
        QVERIFY(opf.elementsByTagName(QStringLiteral("item")).isEmpty());
    }

    // What saving the pages and the metadata of an opened book does to it.
    void editedPackage()
    {
        const QString path = copyFixture(QStringLiteral("package.opf"));
        OPFDocument opf(path);
        QVERIFY(opf.initialize());
        opf.clearPages();
        // Comes after clearing and before the pages, so that the table of contents ends up ahead
        // of them in the spine.
        opf.ensureHtmlTocInSpine();
        opf.addPage(QStringLiteral("html/Page-1.html"), FacingPageLeft);
        // The pages are added in another order than they had, which shows that the spine follows
        // the order of the calls and not the file names.
        opf.addPage(QStringLiteral("html/Page-0.html"), PageSpreadRight | LayoutBlank);
        opf.addPage(QStringLiteral("html/Page-2.html"), 0);
        opf.setMetadata(QStringLiteral("dc:title"), QStringLiteral("Harbour Lights at Night"), {});
        opf.setMeta(QStringLiteral("vl-border-width"), QStringLiteral("5"));
        opf.stampSource(QStringLiteral("isbn:123#TZRA/1.003/0000000/linux"));
        opf.setMeta(QStringLiteral("orientation-lock"), QStringLiteral("landscape"));
        QVERIFY(opf.save());

        const QByteArray bytes = readAll(path);
        QVERIFY(bytes.startsWith("<?xml version='1.0' encoding='UTF-8'?>\n<package"));
        // Compares the whole document and not just the edited parts, so that loss of content the
        // program doesn't use would show as well.
        QCOMPARE(domDifference(parseXml(bytes), parseXmlFile(fixture(QStringLiteral("package-edited.opf")))),
                 QString());

        // Read back, the spine again lists pages only.
        OPFDocument reread(path);
        QVERIFY(reread.initialize());
        // Four itemrefs were added, the table of contents and three pages. initialize() takes the
        // first out of the spine again, which is why index 0 is Page-1.
        QCOMPARE(reread.spineCount(), 3);
        QCOMPARE(reread.spineHref(0), QStringLiteral("html/Page-1.html"));
        QCOMPARE(::propertiesToSpreadFlags(reread.spineProperties(1)), int(PageSpreadRight | LayoutBlank));
        // The third page was added with flags 0, and then the attribute is left out entirely
        // rather than written empty.
        QVERIFY(!hasProperties(reread, 2));
    }

    void encodingOfTheDeclarationIsKept()
    {
        const QString path = m_dir.filePath(QStringLiteral("latin1.opf"));
        // The byte e9 is é in ISO-8859-1 but would not be valid UTF-8 at this place. Reading it
        // correctly depends on the encoding named in the declaration.
        QVERIFY(writeFile(path, "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
                                "<package><metadata><dc:title>Caf\xe9</dc:title></metadata></package>"));
        OPFDocument opf(path);
        QVERIFY(opf.initialize());
        QCOMPARE(opf.metadataValue(QStringLiteral("dc:title"), false), QStringLiteral("Caf\u00e9"));
        opf.setMetadata(QStringLiteral("dc:title"), QStringLiteral("Gar\u00e7on"), {});
        QVERIFY(opf.save());
        const QByteArray bytes = readAll(path);
        QVERIFY(bytes.startsWith("<?xml version='1.0' encoding='ISO-8859-1'?>"));
        // ç must be the single byte e7. Written as UTF-8 it would be the two bytes c3 a7, which
        // would contradict the declaration kept on the first line.
        QVERIFY(bytes.contains("Gar\xe7on"));
    }

    // A meta that already exists is changed in place; only a new name is appended.
    void metasKeepTheirOrder()
    {
        OPFDocument opf(m_dir.filePath(QStringLiteral("metas.opf")));
        QVERIFY(opf.initialize());
        opf.setFixedLayoutBookType(QStringLiteral("children"));
        opf.setMeta(QStringLiteral("zero-gutter"), QStringLiteral("true"));
        // region-mag is already there from the first book type call, so it keeps its second place
        // ahead of zero-gutter. The second book type call then turns this false back into true and
        // changes children to comic, giving true, true, comic, true.
        opf.setMeta(QStringLiteral("region-mag"), QStringLiteral("false"));
        opf.setFixedLayoutBookType(QStringLiteral("comic"));
        QCOMPARE(metaNames(opf), (QStringList{"fixed-layout", "region-mag", "book-type", "zero-gutter"}));
        QCOMPARE(attributeValues(opf, QStringLiteral("meta"), QStringLiteral("content")),
                 (QStringList{"true", "true", "comic", "true"}));
        QCOMPARE(opf.bookType(), BookType::Comic);

        // The file keeps the order in which the names were first written.
        QVERIFY(opf.save());
        // Reads the file with a second object, since the first would only repeat what it has in
        // memory.
        OPFDocument reread(opf.path());
        QVERIFY(reread.initialize());
        QCOMPARE(metaNames(reread), metaNames(opf));
        QCOMPARE(attributeValues(reread, QStringLiteral("meta"), QStringLiteral("content")),
                 (QStringList{"true", "true", "comic", "true"}));

        // The book type is compared with letter case: "comic" was recognised above, while
        // "Children" falls to Other.
        opf.setMeta(QStringLiteral("book-type"), QStringLiteral("Children"));
        QCOMPARE(opf.bookType(), BookType::Other);
    }

    // Setting the same name twice must leave one element with the last value. A null value empties
    // the element but does not remove it, so the count stays 1 while the value reads as null.
    void dublinCoreValueIsReplaced()
    {
        OPFDocument opf(m_dir.filePath(QStringLiteral("dc.opf")));
        QVERIFY(opf.initialize());
        opf.setMetadata(QStringLiteral("dc:creator"), QStringLiteral("A"), {});
        opf.setMetadata(QStringLiteral("dc:creator"), QStringLiteral("B"), {});
        QCOMPARE(opf.elementsByTagName(QStringLiteral("dc:creator")).count(), 1);
        QCOMPARE(opf.metadataValue(QStringLiteral("dc:creator"), false), QStringLiteral("B"));
        opf.setMetadata(QStringLiteral("dc:creator"), QString(), {});
        QCOMPARE(opf.elementsByTagName(QStringLiteral("dc:creator")).count(), 1);
        QVERIFY(opf.metadataValue(QStringLiteral("dc:creator"), false).isNull());
    }

    // Stamping replaces every dc:source with one new element at the end of metadata, and it needs
    // a dc:title to do so.
    void stampSource()
    {
        const QString path = m_dir.filePath(QStringLiteral("stamp.opf"));
        // The two sources stand on either side of the title, with a meta after them, so the test
        // can see that both are removed and that the new one comes last, behind the meta.
        QVERIFY(writeFile(path, "<package><metadata><dc:source>a</dc:source><dc:title>t</dc:title>"
                                "<dc:source>b</dc:source><meta name=\"x\" content=\"y\"/>"
                                "</metadata></package>"));
        OPFDocument opf(path);
        QVERIFY(opf.initialize());
        opf.stampSource(QStringLiteral("s"));
        const QDomNodeList sources = opf.elementsByTagName(QStringLiteral("dc:source"));
        QCOMPARE(sources.count(), 1);
        QCOMPARE(sources.at(0).toElement().text(), QStringLiteral("s"));
        QCOMPARE(sources.at(0).parentNode().lastChild(), sources.at(0));
        QCOMPARE(sources.at(0).parentNode().nodeName(), QStringLiteral("metadata"));

        const QString untitled = m_dir.filePath(QStringLiteral("untitled.opf"));
        QVERIFY(writeFile(untitled, "<package><metadata><dc:source>a</dc:source></metadata></package>"));
        OPFDocument noTitle(untitled);
        QVERIFY(noTitle.initialize());
        LogCapture log;
        noTitle.stampSource(QStringLiteral("s"));
        QVERIFY(log.contains(QStringLiteral("WARN"), QStringLiteral("Cannot stamp source! dc:title not found!")));
        // Without a title the old source is gone and no new one is added, so the package ends with
        // none; the warning is the only sign of it.
        QCOMPARE(noTitle.elementsByTagName(QStringLiteral("dc:source")).count(), 0);
    }

    // An absolute path is stored relative to the package's folder, while a relative one is stored
    // as given, even with x/../ in it. The media type is "image/" and the extension in lower case,
    // so .JPG gives image/jpg and .jpeg gives image/jpeg.
    void coverImage_data()
    {
        QTest::addColumn<QString>("path"); // relative paths are given as they are
        QTest::addColumn<bool>("absolute");
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("mediaType");
        QTest::newRow("in the package folder") << "cover-image.PNG" << true << "cover-image.PNG"
                                               << "image/png";
        QTest::newRow("in a sub-folder") << "images/c.jpeg" << true << "images/c.jpeg"
                                         << "image/jpeg";
        QTest::newRow("relative, unchanged") << "x/../c.JPG" << false << "x/../c.JPG"
                                             << "image/jpg";
    }
    void coverImage()
    {
        QFETCH(QString, path);
        QFETCH(bool, absolute);
        QFETCH(QString, href);
        QFETCH(QString, mediaType);
        const QString opfPath = copyFixture(QStringLiteral("package.opf"));
        const QString folder = QFileInfo(opfPath).absolutePath();
        OPFDocument opf(opfPath);
        QVERIFY(opf.initialize());
        // Counted before the change, because the fixture already has an item with the id
        // cover-image, which must be updated and not doubled.
        const int items = opf.elementsByTagName(QStringLiteral("item")).count();
        opf.setCoverImage(CoverImage(QStringLiteral("cover-image"), absolute ? folder + "/" + path : path));
        // The existing cover item is reused.
        QCOMPARE(opf.elementsByTagName(QStringLiteral("item")).count(), items);
        QCOMPARE(opf.coverImage().id(), QStringLiteral("cover-image"));
        QCOMPARE(opf.coverImage().path(), href);
        QCOMPARE(opf.manifestItem(QStringLiteral("cover-image")).attribute(QStringLiteral("media-type")), mediaType);

        // A cover with an empty path is ignored, so the cover set before stays, together with its
        // id.
        opf.setCoverImage(CoverImage(QStringLiteral("other"), QString()));
        QCOMPARE(opf.coverImage().id(), QStringLiteral("cover-image"));
    }

    // The rules in order of the rows: an empty href is refused, a known href returns its present
    // id whatever id is asked for, a taken id either moves to the new href or is refused, and an
    // empty id is generated. The returned id is null when nothing was added or changed.
    void addManifestItem_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("id");
        QTest::addColumn<bool>("replace");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("hrefs");
        QTest::addColumn<QString>("error");
        const QStringList ids{"a", "b"};
        const QStringList hrefs{"a.html", "b.png"};
        QTest::newRow("new") << "c.css"
                             << "c" << false << "c" << QStringList{"a", "b", "c"}
                             << QStringList{"a.html", "b.png", "c.css"} << "";
        QTest::newRow("empty href") << ""
                                    << "c" << true << QString() << ids << hrefs << "";
        // The id z is ignored even though replace is true, since one href must not have two items.
        QTest::newRow("known href keeps its id") << "b.png"
                                                 << "z" << true << "b" << ids << hrefs << "";
        // The item b stays at its place in the manifest and only its href changes from b.png to
        // n.png.
        QTest::newRow("taken id replaced") << "n.png"
                                           << "b" << true << "b" << ids << QStringList{"a.html", "n.png"} << "";
        QTest::newRow("taken id clashes")
            << "n.png"
            << "b" << false << QString() << ids << hrefs << "ID clash while adding manifest item: b";
        // The manifest has two children, so the generated id is item-2.
        QTest::newRow("generated from the child count") << "p.html"
                                                        << "" << false << "item-2" << QStringList{"a", "b", "item-2"}
                                                        << QStringList{"a.html", "b.png", "p.html"} << "";
    }
    void addManifestItem()
    {
        QFETCH(QString, href);
        QFETCH(QString, id);
        QFETCH(bool, replace);
        QFETCH(QString, result);
        QFETCH(QStringList, ids);
        QFETCH(QStringList, hrefs);
        QFETCH(QString, error);
        OPFDocument opf(m_dir.filePath(QStringLiteral("manifest.opf")));
        QVERIFY(opf.initialize());
        // Fills the manifest with the two items a and b that the rows start from. They are added
        // before the LogCapture, so its messages come from the tested call alone.
        QCOMPARE(opf.addManifestItem(QStringLiteral("a.html"), QStringLiteral("a"), QStringLiteral("t"), false),
                 QStringLiteral("a"));
        QCOMPARE(opf.addManifestItem(QStringLiteral("b.png"), QStringLiteral("b"), QStringLiteral("t"), false),
                 QStringLiteral("b"));
        LogCapture log;
        const QString added = opf.addManifestItem(href, id, QStringLiteral("t"), replace);
        QCOMPARE(added, result);
        // A refused item gives null, which QCOMPARE alone would accept as equal to an empty id.
        QCOMPARE(added.isNull(), result.isNull());
        QCOMPARE(attributeValues(opf, QStringLiteral("item"), QStringLiteral("id")), ids);
        QCOMPARE(attributeValues(opf, QStringLiteral("item"), QStringLiteral("href")), hrefs);
        if (!error.isEmpty())
            QVERIFY(log.contains(QStringLiteral("ERROR"), error));
    }

    // Adding a page writes an item and an itemref that refer to each other by id, so a repeated id
    // would tie a spine entry to the wrong page. Removing a page has to take away both.
    void pagesGetFreshIds()
    {
        OPFDocument opf(m_dir.filePath(QStringLiteral("pages.opf")));
        QVERIFY(opf.initialize());
        for (int i = 0; i < 3; ++i)
            opf.addPage(QStringLiteral("html/Page-%1.html").arg(i), 0);
        QCOMPARE(attributeValues(opf, QStringLiteral("item"), QStringLiteral("id")),
                 (QStringList{"item-0", "item-1", "item-2"}));
        QCOMPARE(attributeValues(opf, QStringLiteral("itemref"), QStringLiteral("idref")),
                 (QStringList{"item-0", "item-1", "item-2"}));

        // Removing the first page leaves two children; the next generated
        // id must not be item-2 again.
        opf.removePage(QFileInfo(opf.path()).absolutePath() + QStringLiteral("/html/./Page-0.html"));
        QCOMPARE(attributeValues(opf, QStringLiteral("item"), QStringLiteral("id")), (QStringList{"item-1", "item-2"}));
        QCOMPARE(attributeValues(opf, QStringLiteral("itemref"), QStringLiteral("idref")),
                 (QStringList{"item-1", "item-2"}));
        opf.addPage(QStringLiteral("html/Page-3.html"), 0);
        const QStringList ids = attributeValues(opf, QStringLiteral("item"), QStringLiteral("id"));
        QCOMPARE(ids.size(), 3);
        // The set drops duplicates, so a size of 3 means that the ids differ without fixing what
        // the new one is called.
        QCOMPARE(QSet<QString>(ids.begin(), ids.end()).size(), 3);
        QCOMPARE(opf.spineHref(2), QStringLiteral("html/Page-3.html"));

        // A page already listed gets an itemref for its item, and no item.
        opf.addPage(QStringLiteral("html/Page-1.html"), FacingPageRight);
        QCOMPARE(opf.elementsByTagName(QStringLiteral("item")).count(), 3);
        QCOMPARE(attributeValues(opf, QStringLiteral("itemref"), QStringLiteral("idref")).last(),
                 QStringLiteral("item-1"));
        QCOMPARE(opf.spineProperties(3), QStringLiteral("facing-page-right"));
    }

    // Flags are written to a file and read back. Only conflicting flags change on the way, and 0
    // leaves no attribute at all.
    void spinePropertiesBothWays_data()
    {
        QTest::addColumn<int>("written");
        QTest::addColumn<int>("read");
        QTest::addColumn<bool>("attribute");
        QTest::newRow("none") << 0 << 0 << false;
        QTest::newRow("spread left") << int(PageSpreadLeft) << int(PageSpreadLeft) << true;
        QTest::newRow("spread right") << int(PageSpreadRight) << int(PageSpreadRight) << true;
        QTest::newRow("facing left") << int(FacingPageLeft) << int(FacingPageLeft) << true;
        QTest::newRow("facing right") << int(FacingPageRight) << int(FacingPageRight) << true;
        QTest::newRow("blank") << int(LayoutBlank) << int(LayoutBlank) << true;
        QTest::newRow("spread right and blank")
            << int(PageSpreadRight | LayoutBlank) << int(PageSpreadRight | LayoutBlank) << true;
        // Written as "facing-page-left layout-blank": of the two facing flags left is kept, so
        // reading gives FacingPageLeft and LayoutBlank.
        QTest::newRow("one pair flag survives")
            << int(FacingPageLeft | FacingPageRight | LayoutBlank) << int(FacingPageLeft | LayoutBlank) << true;
    }
    void spinePropertiesBothWays()
    {
        QFETCH(int, written);
        QFETCH(int, read);
        QFETCH(bool, attribute);
        const QString path = m_dir.filePath(QStringLiteral("spine.opf"));
        // All rows use the same path. A file left by the row before would be opened instead of a
        // new package, and its page would be at index 0.
        QFile::remove(path);
        {
            // The writing object lives only in this block, so what follows can know the flags from
            // the file alone.
            OPFDocument opf(path);
            QVERIFY(opf.initialize());
            opf.addPage(QStringLiteral("html/Page-0.html"), written);
            QVERIFY(opf.save());
        }
        OPFDocument opf(path);
        QVERIFY(opf.initialize());
        QCOMPARE(hasProperties(opf, 0), attribute);
        QCOMPARE(::propertiesToSpreadFlags(opf.spineProperties(0)), read);
    }

    // The table of contents is in the spine only on request. Asking puts it at the front, so the
    // count goes from 2 pages to 3 entries, and asking again adds nothing.
    void clearPagesKeepsTheTableOfContents()
    {
        OPFDocument opf(copyFixture(QStringLiteral("package.opf")));
        QVERIFY(opf.initialize());
        opf.ensureHtmlTocInSpine();
        QCOMPARE(opf.spineCount(), 3);
        QVERIFY(opf.isHtmlTocAt(0));
        QVERIFY(!opf.isHtmlTocAt(1));
        // Position 3 is just past the last entry and gives false.
        QVERIFY(!opf.isHtmlTocAt(3));
        opf.ensureHtmlTocInSpine();
        QCOMPARE(opf.spineCount(), 3);

        opf.clearPages();
        QCOMPARE(opf.spineCount(), 0);
        // Clearing removes the items of the pages as well as their itemrefs. The contents page
        // leaves the spine but keeps its item, like the cover and the NCX, and a second call finds
        // nothing more to remove.
        QCOMPARE(attributeValues(opf, QStringLiteral("item"), QStringLiteral("id")),
                 (QStringList{"toc", "cover-image", "ncx"}));
        opf.clearPages();
        QCOMPARE(opf.elementsByTagName(QStringLiteral("item")).count(), 3);
    }

    void tableOfContentsNeedsOneGuide()
    {
        const QString path = m_dir.filePath(QStringLiteral("guides.opf"));
        // The second, empty guide is what matters here. The contents page can still be put into
        // the spine, but isHtmlTocAt() answers false as soon as the number of guides isn't one.
        QVERIFY(writeFile(path, "<package><metadata/><manifest>"
                                "<item id=\"toc\" href=\"toc.html\" media-type=\"application/xhtml+xml\"/>"
                                "</manifest><spine/>"
                                "<guide><reference type=\"toc\" title=\"Contents\" href=\"toc.html\"/></guide>"
                                "<guide/></package>"));
        OPFDocument opf(path);
        QVERIFY(opf.initialize());
        opf.ensureHtmlTocInSpine();
        QCOMPARE(opf.spineCount(), 1);
        LogCapture log;
        QVERIFY(!opf.isHtmlTocAt(0));
        QVERIFY(log.contains(QStringLiteral("DEBUG"), QStringLiteral("OPF has 2 guide items")));
    }

    // Setting a contents page on a new package creates the guide as the last child of the root and
    // a manifest item with the id toc. The spine is left alone until ensureHtmlTocInSpine() is
    // called.
    void newTableOfContents()
    {
        const QString path = m_dir.filePath(QStringLiteral("newtoc.opf"));
        OPFDocument opf(path);
        QVERIFY(opf.initialize());
        opf.setHtmlToc(QStringLiteral("toc.html"));
        const QDomElement guide = opf.documentElement().lastChildElement();
        QCOMPARE(guide.tagName(), QStringLiteral("guide"));
        QCOMPARE(domDifference(guide, parseXml("<guide><reference type=\"toc\" title=\"Contents\""
                                               " href=\"toc.html\"/></guide>")
                                          .documentElement()),
                 QString());
        QCOMPARE(opf.manifestItem(QStringLiteral("toc")).attribute(QStringLiteral("href")), QStringLiteral("toc.html"));
        QCOMPARE(opf.spineCount(), 0);
        opf.ensureHtmlTocInSpine();
        opf.addPage(QStringLiteral("html/Page-0.html"), 0);
        // The page's id is item-1 and not item-0, because the toc item was already in the manifest
        // when it was generated.
        QCOMPARE(attributeValues(opf, QStringLiteral("itemref"), QStringLiteral("idref")),
                 (QStringList{"toc", "item-1"}));
    }

    void movedTableOfContents()
    {
        const QString path = copyFixture(QStringLiteral("package.opf"));
        const QString folder = QFileInfo(path).absolutePath();
        // The old contents page must exist on disk for its removal to be seen below.
        QVERIFY(writeFile(folder + QStringLiteral("/toc.html"), "<html/>"));
        OPFDocument opf(path);
        QVERIFY(opf.initialize());

        // Setting the href it already has must change nothing, so the whole text of the package is
        // compared.
        const QString before = opf.toString();
        opf.setHtmlToc(QStringLiteral("toc.html"));
        QCOMPARE(opf.toString(), before);

        // A new href deletes the old file from the book's folder and updates the item and the
        // guide reference in place. The number of items therefore stays 5, and the other guide
        // reference is kept.
        opf.setHtmlToc(QStringLiteral("contents.html"));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/toc.html")));
        QCOMPARE(opf.htmlTocHref(), QStringLiteral("contents.html"));
        QCOMPARE(opf.manifestItem(QStringLiteral("toc")).attribute(QStringLiteral("href")),
                 QStringLiteral("contents.html"));
        QCOMPARE(attributeValues(opf, QStringLiteral("reference"), QStringLiteral("type")),
                 (QStringList{"text", "toc"}));
        QCOMPARE(opf.elementsByTagName(QStringLiteral("item")).count(), 5);
    }

    // The old href is read from the package: it must not delete anything
    // outside the book.
    void movedTableOfContentsOutsideIsNotDeleted()
    {
        // The package sits one folder deeper than the file, so ../outside.html in the manifest
        // leads out of inner to a file that really exists.
        const QString path = m_dir.filePath(QStringLiteral("inner/content.opf"));
        QDir().mkpath(QFileInfo(path).path());
        const QString outside = m_dir.filePath(QStringLiteral("outside.html"));
        QVERIFY(writeFile(outside, "<html/>"));
        QVERIFY(writeFile(path, "<package><metadata/><manifest>"
                                "<item id=\"toc\" href=\"../outside.html\" media-type=\"application/xhtml+xml\"/>"
                                "</manifest><spine/><guide>"
                                "<reference type=\"toc\" title=\"Contents\" href=\"../outside.html\"/>"
                                "</guide></package>"));
        OPFDocument opf(path);
        QVERIFY(opf.initialize());
        LogCapture log;
        opf.setHtmlToc(QStringLiteral("toc.html"));
        QVERIFY(QFileInfo::exists(outside));
        QVERIFY(log.contains(QStringLiteral("WARN"), QStringLiteral("File ../outside.html could not be deleted")));
        // The refused deletion does not stop the change: the package points to the new page and
        // the old file stays where it is.
        QCOMPARE(opf.htmlTocHref(), QStringLiteral("toc.html"));
    }

    void removedTableOfContents()
    {
        OPFDocument opf(copyFixture(QStringLiteral("package.opf")));
        QVERIFY(opf.initialize());
        opf.ensureHtmlTocInSpine();
        // An href of spaces only counts as none and removes the contents page from the guide, the
        // manifest and the spine. Calling ensureHtmlTocInSpine() first gives the spine an entry
        // that has to go too.
        opf.setHtmlToc(QStringLiteral("   "));
        QVERIFY(opf.htmlTocHref().isNull());
        QVERIFY(opf.manifestItem(QStringLiteral("toc")).isNull());
        QCOMPARE(attributeValues(opf, QStringLiteral("itemref"), QStringLiteral("idref")),
                 (QStringList{"item-1", "item-2"}));
        QCOMPARE(attributeValues(opf, QStringLiteral("reference"), QStringLiteral("type")), QStringList{"text"});
        // With no contents page left, removing it again has no effect: 4 of the 5 items remain
        // after both calls.
        opf.setHtmlToc(QString());
        QCOMPARE(opf.elementsByTagName(QStringLiteral("item")).count(), 4);
    }

    // Registering writes the package at once, so the file exists though the test never calls
    // save(). It also sets the spine's toc attribute to the id of the new item, and a second call,
    // even with another href, changes nothing.
    void ncxIsRegisteredOnce()
    {
        const QString path = m_dir.filePath(QStringLiteral("ncx.opf"));
        OPFDocument opf(path);
        QVERIFY(opf.initialize());
        QVERIFY(opf.ncxHref().isNull());
        opf.addNcx(QStringLiteral("toc.ncx"));
        QVERIFY(QFileInfo::exists(path));
        QCOMPARE(opf.ncxHref(), QStringLiteral("toc.ncx"));
        QCOMPARE(opf.documentElement().firstChildElement(QStringLiteral("spine")).attribute(QStringLiteral("toc")),
                 QStringLiteral("ncx"));
        QCOMPARE(opf.manifestItem(QStringLiteral("ncx")).attribute(QStringLiteral("media-type")),
                 QStringLiteral("application/x-dtbncx+xml"));
        LogCapture log;
        opf.addNcx(QStringLiteral("other.ncx"));
        QVERIFY(log.contains(QStringLiteral("DEBUG"), QStringLiteral("NCX already present.")));
        QCOMPARE(opf.elementsByTagName(QStringLiteral("item")).count(), 1);
    }
};

SL_TEST_MAIN(OPFDocumentTest)
#include "tst_opfdocument.moc"
