/*
 * Exercises NcxDocument against real files in a temporary folder: building a table of contents
 * from a package's spine, editing entries, looking up titles, and saving or refusing to save. A
 * test normally puts toc.ncx in place first and then constructs the document, because reading the
 * file, or creating it from the OPF, happens in the constructor. Results are checked in memory or
 * by parsing the saved file again, where an empty DOM difference means equal trees. Log messages
 * are checked too, so a LogCapture has to exist before the call whose messages are wanted. Tests
 * that need no package pass nullptr for it.
 */
#include "TestMain.h"

#include "HostileXml.h"

#include "TestFiles.h"

#include "DomCompare.h"
#include "LogCapture.h"
#include "NcxDocument.h"
#include "OPFDocument.h"
#include "VLLogger.h"

#include <QTemporaryDir>

#include <log4cplus/logger.h>

namespace {

using TestFiles::readAll;
using TestFiles::writeFile;

QString fixture(const QString& name)
{
    // The two literals are joined at compile time, so SL_TEST_DATA_DIR must be defined as a quoted
    // string.
    return QStringLiteral(SL_TEST_DATA_DIR "/") + name;
}

// Gives one "id/playOrder" string per navPoint in document order, nested ones included, so a
// single list comparison checks count, order and numbering. An entry with id x and playOrder 7
// becomes "x/7"; a missing attribute leaves its side of the slash empty.
QStringList navPointIds(const NcxDocument& ncx)
{
    QStringList ids;
    const QDomNodeList points = ncx.elementsByTagName(QStringLiteral("navPoint"));
    for (int i = 0; i < points.count(); ++i) {
        const QDomElement p = points.at(i).toElement();
        ids << p.attribute(QStringLiteral("id")) + QLatin1Char('/') + p.attribute(QStringLiteral("playOrder"));
    }
    return ids;
}

// Five entries, each for one case of the title tests. Index 1 has no content element, index 2 has
// a src without a folder, index 3 has the same file name below html, and index 4 has an empty
// label. Changing their order or number breaks the expected lists and the "nav points 5" message.
const char* const navPointFixture =
    "<ncx><head/><navMap>"
    "<navPoint><navLabel><text>One</text></navLabel><content src=\"html/Page-1.html\"/></navPoint>"
    "<navPoint><navLabel><text>Lost</text></navLabel></navPoint>"
    "<navPoint><navLabel><text>Two</text></navLabel><content src=\"Page-2.html\"/></navPoint>"
    "<navPoint><navLabel><text>Two again</text></navLabel><content src=\"html/Page-2.html\"/></navPoint>"
    "<navPoint><navLabel><text/></navLabel><content src=\"html/Page-3.html\"/></navPoint>"
    "</navMap></ncx>";

} // namespace

class NcxDocumentTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_books = 0;

    // Returns a new, existing folder per call. The counter is raised before use, so the first
    // folder is "1", and no test or data row meets the toc.ncx or content.opf of another.
    QString newFolder()
    {
        const QString folder = m_dir.filePath(QString::number(++m_books));
        QDir().mkpath(folder);
        return folder;
    }

private slots:
    void initTestCase()
    {
        VLLogger::ensureInitialized();
        // Several tests wait for DEBUG messages, so the root logger has to let that level through.
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
    }

    void templateKeepsItsLineEnds()
    {
        const QByteArray bytes = readAll(QStringLiteral(":/html/ncx/template.toc.ncx"));
        QVERIFY(bytes.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<!DOCTYPE ncx PUBLIC"));
        // Equal counts mean that no line feed stands without a carriage return before it. The file
        // written from this template is different: createdFromTheSpine expects a bare line feed
        // after its XML declaration.
        QCOMPARE(bytes.count('\n'), bytes.count("\r\n"));
    }

    // A new book: the NCX comes from the template, holds one entry per page
    // that is not blank, and the package lists it.
    void createdFromTheSpine()
    {
        const QString folder = newFolder();
        OPFDocument opf(folder + QStringLiteral("/content.opf"));
        QVERIFY(opf.initialize());
        opf.addPage(QStringLiteral("html/Page-0.html"), PageSpreadLeft);
        // The blank page takes spine position 1 and the id item-1 but gets no entry. That is why
        // the second navPoint below has playOrder 2 while its label is item-2.
        opf.addPage(QStringLiteral("html/Page-1.html"), PageSpreadRight | LayoutBlank);
        opf.addPage(QStringLiteral("html/Page-2.html"), 0);
        QVERIFY(opf.save());

        const QString path = folder + QStringLiteral("/toc.ncx");
        // Must come before the constructor, which already looks for the file, walks the spine and
        // logs both messages.
        LogCapture log;
        NcxDocument ncx(path, &opf);
        QVERIFY(log.contains(QStringLiteral("DEBUG"), QStringLiteral("No NCX found at ") + path));
        QVERIFY(
            log.contains(QStringLiteral("DEBUG"), QStringLiteral("Found item-2 at 2 in spine and at 2 in menifest")));
        QCOMPARE(ncx.folder(), QDir(folder));

        const QByteArray bytes = readAll(path);
        QVERIFY(bytes.startsWith("<?xml version='1.0' encoding='UTF-8'?>\n<!DOCTYPE ncx PUBLIC"));
        const QDomDocument saved = parseXml(bytes);
        QCOMPARE(saved.doctype().name(), QStringLiteral("ncx"));
        QCOMPARE(saved.doctype().publicId(), QStringLiteral("-//NISO//DTD ncx 2005-1//EN"));
        const QDomDocument expected = parseXml(
            "<ncx xmlns=\"http://www.daisy.org/z3986/2005/ncx/\" version=\"2005-1\" xml:lang=\"en-US\">"
            "<head><meta name=\"dtb:uid\" content=\"\"/><meta name=\"dtb:depth\" content=\"\"/>"
            "<meta name=\"dtb:totalPageCount\" content=\"0\"/><meta name=\"dtb:maxPageNumber\" content=\"0\"/>"
            "<meta name=\"generated\" content=\"true\"/></head>"
            "<docTitle><text/></docTitle><navMap>"
            "<navPoint id=\"toc-1\" playOrder=\"1\"><navLabel><text>item-0</text></navLabel>"
            "<content src=\"html/Page-0.html\"/></navPoint>"
            "<navPoint id=\"toc-2\" playOrder=\"2\"><navLabel><text>item-2</text></navLabel>"
            "<content src=\"html/Page-2.html\"/></navPoint>"
            "</navMap></ncx>");
        // Only the root elements are compared, since the expected text has no doctype; the doctype
        // of the saved file was checked on its own above.
        QCOMPARE(domDifference(saved.documentElement(), expected.documentElement()), QString());

        QCOMPARE(opf.ncxHref(), QStringLiteral("toc.ncx"));
        // The package is not saved again by the test after the NCX was created, so finding the
        // href here shows that registering the NCX also wrote content.opf.
        OPFDocument reread(folder + QStringLiteral("/content.opf"));
        QVERIFY(reread.initialize());
        QCOMPARE(reread.ncxHref(), QStringLiteral("toc.ncx"));
        // The title is found from an absolute path because that path ends with the entry's src,
        // html/Page-2.html.
        QCOMPARE(ncx.pageTitle(folder + QStringLiteral("/html/Page-2.html")), QStringLiteral("item-2"));
    }

    void entriesAreRenumbered()
    {
        const QString path = newFolder() + QStringLiteral("/toc.ncx");
        QVERIFY(writeFile(path, "<ncx><head/><navMap><navPoint id=\"x\" playOrder=\"7\"/></navMap></ncx>"));
        NcxDocument ncx(path, nullptr);
        ncx.addNavPoint(QStringLiteral("a.html"), QStringLiteral("A"));
        // A new entry is numbered by its position, not from the highest playOrder: with one entry
        // present it becomes toc-2/2, not 8. The existing entry keeps its own id and number.
        QCOMPARE(navPointIds(ncx), (QStringList{"x/7", "toc-2/2"}));
        ncx.clearNavMap();
        for (const char* page : {"a.html", "b.html", "c.html"})
            ncx.addNavPoint(QString::fromLatin1(page), QStringLiteral("L"));
        // Clearing the map restarts the count, so ids begin at toc-1 again.
        QCOMPARE(navPointIds(ncx), (QStringList{"toc-1/1", "toc-2/2", "toc-3/3"}));
    }

    // Repeated calls change the content of one meta element instead of adding more. The head
    // starts with one other meta, so the total must be 2, with the mark at index 1 holding the
    // value of the last call.
    void generatedMarkIsOne()
    {
        const QString path = newFolder() + QStringLiteral("/toc.ncx");
        QVERIFY(writeFile(path, "<ncx><head><meta name=\"dtb:uid\" content=\"\"/></head><navMap/></ncx>"));
        NcxDocument ncx(path, nullptr);
        ncx.setGenerated(false);
        ncx.setGenerated(true);
        ncx.setGenerated(false);
        const QDomNodeList metas = ncx.elementsByTagName(QStringLiteral("meta"));
        QCOMPARE(metas.count(), 2);
        QCOMPARE(metas.at(1).toElement().attribute(QStringLiteral("name")), QStringLiteral("generated"));
        QCOMPARE(metas.at(1).toElement().attribute(QStringLiteral("content")), QStringLiteral("false"));
    }

    // Another tool's NCX: nested entries count, and everything the program
    // does not know is written back.
    void foreignNcxRoundTrip()
    {
        const QString path = newFolder() + QStringLiteral("/toc.ncx");
        // The test saves over its input, so it works on a copy and leaves the fixture unchanged.
        QVERIFY(QFile::copy(fixture(QStringLiteral("foreign.ncx")), path));
        NcxDocument ncx(path, nullptr);
        ncx.addNavPoint(QStringLiteral("html/Page-3.html"), QStringLiteral("Epilogue"));
        ncx.setGenerated(false);
        QVERIFY(ncx.save());
        const QDomDocument saved = parseXmlFile(path);
        QCOMPARE(saved.doctype().publicId(), QStringLiteral("-//NISO//DTD ncx 2005-1//EN"));
        QCOMPARE(domDifference(saved, parseXmlFile(fixture(QStringLiteral("foreign-saved.ncx")))), QString());
        // The path is given with its fragment, so #c1 takes part in the match against the src.
        QCOMPARE(ncx.pageTitle(QStringLiteral("/b/html/Page-1.html#c1")), QStringLiteral("Chapter 1"));
    }

    void pageTitle_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("letter case ignored") << "html/PAGE-1.HTML"
                                             << "One";
        // Both index 2 (Page-2.html) and index 3 (html/Page-2.html) are endings of this path. The
        // search stops at the first, so the title is "Two" and not "Two again", although the later
        // src is the closer match.
        QTest::newRow("first src the path ends with") << "/book/html/Page-2.html"
                                                      << "Two";
        QTest::newRow("no match") << "html/Page-9.html" << QString();
        // The label is found but has no text, so the result is an empty string that is not null. A
        // null string is kept for "no match".
        QTest::newRow("empty label") << "html/Page-3.html"
                                     << "";
    }
    void pageTitle()
    {
        QFETCH(QString, path);
        QFETCH(QString, title);
        const QString file = newFolder() + QStringLiteral("/toc.ncx");
        QVERIFY(writeFile(file, navPointFixture));
        NcxDocument ncx(file, nullptr);
        LogCapture log;
        const QString found = ncx.pageTitle(path);
        QCOMPARE(found, title);
        // QCOMPARE treats a null and an empty QString as equal, so the difference between "no
        // match" and "empty label" needs its own check.
        QCOMPARE(found.isNull(), title.isNull());
        QVERIFY(log.contains(QStringLiteral("DEBUG"),
                             QStringLiteral("Searching for path %1 in ncx with nav points 5").arg(path)));
        // Without a match the search has passed every entry, including index 1, whose missing
        // content element is logged as a warning.
        if (title.isNull()) {
            QVERIFY(log.contains(QStringLiteral("WARN"), QStringLiteral("Content node not found for navPoint 1")));
            QVERIFY(log.contains(QStringLiteral("WARN"), QStringLiteral("returning null string")));
        }
    }

    void setPageTitle_data()
    {
        // Setting a title matches more strictly than reading one: the cleaned path must equal the
        // src resolved against the NCX's folder, letter case included. Page-2.html therefore
        // changes only index 2, while index 3 resolves to html/Page-2.html and stays as it was.
        QTest::addColumn<QString>("path"); // below the NCX's folder
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QString>("log");
        QTest::newRow("cleaned path") << "html/./Page-1.html" << QStringList{"New", "Lost", "Two", "Two again", ""}
                                      << "Match found, setting New as page title";
        QTest::newRow("letter case counts")
            << "html/PAGE-1.HTML" << QStringList{"One", "Lost", "Two", "Two again", ""} << "New not set.";
        QTest::newRow("resolved src") << "Page-2.html" << QStringList{"One", "Lost", "New", "Two again", ""}
                                      << "Match found, setting New as page title";
        // The entry matches and the log says so, yet the label list is unchanged; here the log
        // column is what tells this row from a failed match.
        QTest::newRow("empty label stays empty")
            << "html/Page-3.html" << QStringList{"One", "Lost", "Two", "Two again", ""}
            << "Match found, setting New as page title";
    }
    void setPageTitle()
    {
        QFETCH(QString, path);
        QFETCH(QStringList, titles);
        QFETCH(QString, log);
        const QString folder = newFolder();
        QVERIFY(writeFile(folder + QStringLiteral("/toc.ncx"), navPointFixture));
        NcxDocument ncx(folder + QStringLiteral("/toc.ncx"), nullptr);
        LogCapture capture;
        ncx.setPageTitle(folder + QLatin1Char('/') + path, QStringLiteral("New"));
        // The rows give only the message text. A match and a miss may be logged at different
        // levels, so either one is accepted.
        QVERIFY(capture.contains(QStringLiteral("INFO"), log) || capture.contains(QStringLiteral("WARN"), log));
        QStringList labels;
        const QDomNodeList texts = ncx.elementsByTagName(QStringLiteral("text"));
        for (int i = 0; i < texts.count(); ++i)
            labels << texts.at(i).toElement().text();
        QCOMPARE(labels, titles);
    }

    void saveWithoutPath()
    {
        NcxDocument ncx(QString(), nullptr);
        LogCapture log;
        QVERIFY(!ncx.save());
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("No NCX file yet, cant save NCX")));
        // The refusal has to come before the save begins, hence no "Saving NCX" message.
        QCOMPARE(log.count(QStringLiteral("INFO"), QStringLiteral("Saving NCX")), 0);
    }

    // An NCX that could not be read is never replaced by what is in memory.
    void unreadableNcxIsKept_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("not well-formed") << QByteArray(
            "<ncx><head/><navMap><navPoint><content src=\"a.html\"></navMap></ncx>");
        // Empty content is the sign for the test body to create a folder named toc.ncx instead of
        // a file.
        QTest::newRow("folder in its place") << QByteArray();
        QTest::newRow("nested without end")
            << QByteArray("<ncx><head/><navMap>") + HostileXml::openTags("navPoint", 100000);
        QTest::newRow("entities without end")
            << HostileXml::entityDoctype("ncx") + "<ncx><head/><navMap><navPoint><navLabel><text>"
                   + HostileXml::entityReferences(1000) + "</text></navLabel></navPoint></navMap></ncx>";
    }
    void unreadableNcxIsKept()
    {
        QFETCH(QByteArray, content);
        const QString folder = newFolder();
        const QString path = folder + QStringLiteral("/toc.ncx");
        if (content.isEmpty())
            QVERIFY(QDir().mkpath(path));
        else
            QVERIFY(writeFile(path, content));
        OPFDocument opf(folder + QStringLiteral("/content.opf"));
        QVERIFY(opf.initialize());
        NcxDocument ncx(path, &opf);
        QCOMPARE(ncx.folder(), QDir(folder));
        // These edits make the tree in memory differ from the file, so a save that went through
        // would show in the comparison below.
        ncx.clearNavMap();
        ncx.addNavPoint(QStringLiteral("b.html"), QStringLiteral("B"));
        LogCapture log;
        QVERIFY(!ncx.save());
        QVERIFY(log.contains(QStringLiteral("WARN"), QStringLiteral("not saving over it")));
        if (content.isEmpty())
            QVERIFY(QFileInfo(path).isDir());
        else
            QCOMPARE(readAll(path), content);
        // An existing file is not registered again.
        QVERIFY(opf.ncxHref().isNull());
    }

    // The folder could not take the new file: the entries stay in memory and
    // reach the disk with the next save that works.
    void failedWriteKeepsTheEntries()
    {
        // The folder is named but not created yet, so the write attempted by the constructor fails
        // and logs its warning.
        const QString folder = newFolder() + QStringLiteral("/later");
        OPFDocument opf(folder + QStringLiteral("/content.opf"));
        QVERIFY(opf.initialize());
        opf.addPage(QStringLiteral("html/Page-0.html"), 0);
        LogCapture log;
        NcxDocument ncx(folder + QStringLiteral("/toc.ncx"), &opf);
        QVERIFY(log.contains(QStringLiteral("WARN"), QStringLiteral("Can not write NCX file")));
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/toc.ncx")));
        QVERIFY(QDir().mkpath(folder));
        // The same object saves once the folder exists. The single entry made from the spine is
        // still held in memory and needs no rebuilding.
        QVERIFY(ncx.save());
        QCOMPARE(ncx.pageTitle(QStringLiteral("html/Page-0.html")), QStringLiteral("item-0"));
        const QDomDocument saved = parseXmlFile(folder + QStringLiteral("/toc.ncx"));
        QCOMPARE(saved.elementsByTagName(QStringLiteral("navPoint")).count(), 1);
    }
};

SL_TEST_MAIN(NcxDocumentTest)
#include "tst_ncxdocument.moc"
