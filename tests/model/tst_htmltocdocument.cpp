/*
 * Checks how a book's HTML table of contents is located and read. The metadata() helper supplies a
 * book folder and a page path; the document resolves them to one path and loads the page found
 * there, both on construction and when setMetadata() is called later. Path rules are tested
 * without files, reading is tested with pages in a temporary folder. A relative path that leaves
 * the book folder gives no path, and nothing is loaded from it.
 */
#include "TestMain.h"

#include "TestFiles.h"

#include "HtmlTocDocument.h"
#include "LogCapture.h"

#include <QTemporaryDir>

namespace {

using TestFiles::writeFile;

BookMetadata metadata(const QString& folder, const QString& tocPath)
{
    BookMetadata m;
    m.setFolder(folder);
    m.setHtmlTocPath(tocPath);
    return m;
}

// Without a title element, at(0) yields a null node whose text is empty, so an unloaded document
// gives an empty string and no crash.
QString title(const QDomDocument& document)
{
    return document.elementsByTagName(QStringLiteral("title")).at(0).toElement().text();
}

} // namespace

class HtmlTocDocumentTest : public QObject
{
    Q_OBJECT

private slots:
    void withoutTableOfContents()
    {
        HtmlTocDocument toc(nullptr, BookMetadata());
        QVERIFY(toc.path().isNull());
        QVERIFY(toc.documentElement().isNull());
    }

    void path_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("tocPath");
        QTest::addColumn<QString>("path");
        QTest::newRow("bare name inside the book") << "/Books/MyManga"
                                                   << "toc.html"
                                                   << "/Books/MyManga/toc.html";
        QTest::newRow("sub-folder") << "/Books/MyManga"
                                    << "text/./toc.html"
                                    << "/Books/MyManga/text/toc.html";
        // An absolute path is taken as it is, even outside the book folder; the containment rule
        // shows in the next row, with a relative path.
        QTest::newRow("absolute unchanged") << "/Books/MyManga"
                                            << "/elsewhere/toc.html"
                                            << "/elsewhere/toc.html";
        // QCOMPARE treats a null and an empty string as equal, so these rows prove just that no
        // path came out.
        QTest::newRow("climbing out") << "/Books/MyManga"
                                      << "../Other/toc.html" << QString();
        QTest::newRow("no book folder") << ""
                                        << "toc.html" << QString();
    }
    void path()
    {
        QFETCH(QString, folder);
        QFETCH(QString, tocPath);
        QFETCH(QString, path);
        HtmlTocDocument toc(nullptr, metadata(folder, tocPath));
        QCOMPARE(toc.path(), path);
    }

    void readsThePage()
    {
        QTemporaryDir dir;
        const QString book = dir.filePath(QStringLiteral("book"));
        // The byte e9 is an accented e in ISO-8859-1 but not valid UTF-8 at this place, so the
        // title comes out right only if the charset named in the page is obeyed.
        QVERIFY(writeFile(book + QStringLiteral("/toc.html"),
                          "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=ISO-8859-1\"/>"
                          "<title>Caf\xe9</title></head><body/></html>"));
        QVERIFY(writeFile(book + QStringLiteral("/other.html"), "<html><head><title>Other</title></head></html>"));
        HtmlTocDocument toc(nullptr, metadata(book, QStringLiteral("toc.html")));
        QCOMPARE(title(toc), QStringLiteral("Caf\u00e9"));

        // Metadata without a page keeps the path and reads the page again.
        QVERIFY(writeFile(book + QStringLiteral("/toc.html"), "<html><head><title>Changed</title></head></html>"));
        toc.setMetadata(metadata(book, QString()));
        QCOMPARE(toc.path(), book + QStringLiteral("/toc.html"));
        QCOMPARE(title(toc), QStringLiteral("Changed"));

        toc.setMetadata(metadata(book, book + QStringLiteral("/other.html")));
        QCOMPARE(title(toc), QStringLiteral("Other"));

        // A page outside the book is not read, and the old one is dropped.
        QVERIFY(
            writeFile(dir.filePath(QStringLiteral("secret.html")), "<html><head><title>Secret</title></head></html>"));
        // The capture starts here so that the warning checked below comes from this last
        // setMetadata() call.
        LogCapture log;
        toc.setMetadata(metadata(book, QStringLiteral("../secret.html")));
        QVERIFY(toc.path().isNull());
        QVERIFY(title(toc).isEmpty());
        QVERIFY(log.contains(QStringLiteral("WARN"), QStringLiteral("is not inside the book folder")));
    }

    void pageThatIsNotXml()
    {
        QTemporaryDir dir;
        // Neither the meta nor the p element is closed: fine as HTML, but not well-formed XML. The
        // path is still reported while the document stays without a body.
        QVERIFY(writeFile(dir.filePath(QStringLiteral("toc.html")),
                          "<html><head><meta charset=\"utf-8\"><title>T</title></head><body><p>x</body></html>"));
        HtmlTocDocument toc(nullptr, metadata(dir.path(), QStringLiteral("toc.html")));
        QCOMPARE(toc.path(), dir.filePath(QStringLiteral("toc.html")));
        QVERIFY(toc.elementsByTagName(QStringLiteral("body")).isEmpty());
    }
};

SL_TEST_MAIN(HtmlTocDocumentTest)
#include "tst_htmltocdocument.moc"
