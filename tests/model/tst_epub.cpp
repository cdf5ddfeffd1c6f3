/*
 * Checks how EPub finds the name of the package file in a zip archive, what it extracts on the
 * way, and how opening and closing behave. The tests write small archives into one shared folder
 * and point EPub at an extraction folder of their own. open() returns true on failure, hence the
 * negated checks, and comes before findOpf() or extract(). findOpf() prefers the path named by
 * META-INF/container.xml and otherwise falls back to an entry whose name ends in opf; the name it
 * finds is kept for later calls.
 */
#include "TestMain.h"

#include "HostileXml.h"

#include "TestFiles.h"

#include "EPub.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using Entries = ZipEntries;
using TestFiles::makeZip;

namespace {

QByteArray container(const QByteArray& fullPath)
{
    // fullPath goes in unescaped, so a row can place an entity reference or a path that climbs out
    // just as it stands.
    return "<?xml version=\"1.0\"?>\n"
           "<container version=\"1.0\" xmlns=\"urn:oasis:names:tc:opendocument:xmlns:container\">"
           "<rootfiles><rootfile full-path=\""
           + fullPath
           + "\" media-type=\"application/oebps-package+xml\"/>"
             "</rootfiles></container>";
}

const QByteArray package("<package version=\"2.0\"/>");

} // namespace

class EPubTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    int m_archives = 0;

    // Numbers the archives from 1, because m_dir lives as long as the test object and rows would
    // otherwise overwrite each other's file. A failed write ends the whole run: QVERIFY returns
    // without a value and cannot be used in a function that returns a path.
    QString archive(const Entries& entries)
    {
        const QString path = m_dir.filePath(QStringLiteral("book-%1.epub").arg(++m_archives));
        if (!makeZip(path, entries))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void findOpf_data()
    {
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<QString>("opf");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("container wins over an earlier package")
            << Entries{{"mimetype", "application/epub+zip"},
                       {"other.opf", package},
                       {"META-INF/container.xml", container("OEBPS/content.opf")},
                       {"OEBPS/content.opf", package}}
            << "OEBPS/content.opf" << QStringList();
        // In this row and the next four the container is of no use, and the name must come from
        // the archive's own entries without a console message.
        QTest::newRow("container names a missing package")
            << Entries{{"META-INF/container.xml", container("OEBPS/none.opf")}, {"OEBPS/content.opf", package}}
            << "OEBPS/content.opf" << QStringList();
        QTest::newRow("container points outside the archive")
            << Entries{{"META-INF/container.xml", container("../../../etc/book.opf")}, {"book/package.opf", package}}
            << "book/package.opf" << QStringList();
        QTest::newRow("container points to an absolute path")
            << Entries{{"META-INF/container.xml", container("/tmp/book.opf")}, {"a.opf", package}} << "a.opf"
            << QStringList();
        QTest::newRow("container not well-formed")
            << Entries{{"META-INF/container.xml", "<container><rootfiles>"}, {"b.opf", package}} << "b.opf"
            << QStringList();
        QTest::newRow("container without rootfile")
            << Entries{{"META-INF/container.xml", "<container/>"}, {"c.opf", package}} << "c.opf" << QStringList();
        // This entry would land above the extraction folder, so it is refused with a message;
        // d.opf is then found by searching the archive.
        QTest::newRow("container name climbing out is not extracted")
            << Entries{{"../container.xml", container("d.opf")}, {"d.opf", package}} << "d.opf"
            << QStringList{"Unable to open container.xml"};
        QTest::newRow("container nested without end")
            << Entries{{"META-INF/container.xml", QByteArray("<container>") + HostileXml::openTags("a", 100000)},
                       {"e.opf", package}}
            << "e.opf" << QStringList();
        QTest::newRow("container declaring entities")
            << Entries{{"META-INF/container.xml", HostileXml::entityDoctype("container") + container("&b;")},
                       {"f.opf", package}}
            << "f.opf" << QStringList();
        // BOOK.OPF comes first in the archive but does not match: the comparison minds letter
        // case, so book.opf is taken.
        QTest::newRow("name ends in opf with other letter case")
            << Entries{{"BOOK.OPF", package}, {"book.opf", package}} << "book.opf" << QStringList();
    }
    void findOpf()
    {
        QFETCH(Entries, entries);
        QFETCH(QString, opf);
        QFETCH(QStringList, messages);
        QTemporaryDir extraction;
        EPub epub(archive(entries), extraction.path());
        // Connected before open(), so messages from opening count as well. The whole list has to
        // match, which also proves the silence of rows that expect no message.
        QSignalSpy spy(&epub, &EPub::emitConsoleMessage);
        QVERIFY(!epub.open());
        QCOMPARE(epub.findOpf(), opf);
        QStringList emitted;
        for (const auto& arguments : spy)
            emitted << arguments.at(0).toString();
        QCOMPARE(emitted, messages);
        // The folder above is where an entry named ../container.xml would have gone.
        QVERIFY(!QFileInfo::exists(extraction.path() + QStringLiteral("/../container.xml")));
    }

    void containerStaysInTheExtractionFolder()
    {
        QTemporaryDir extraction;
        EPub epub(archive({{"META-INF/container.xml", container("OEBPS/content.opf")}, {"OEBPS/content.opf", package}}),
                  extraction.path());
        QVERIFY(!epub.open());
        QCOMPARE(epub.findOpf(), QStringLiteral("OEBPS/content.opf"));
        QVERIFY(QFileInfo::exists(extraction.filePath(QStringLiteral("META-INF/container.xml"))));
        // Finding the name extracts the container alone; the package stays in the archive.
        QVERIFY(!QFileInfo::exists(extraction.filePath(QStringLiteral("OEBPS/content.opf"))));
        // Reading the container closed the archive.
        QVERIFY(!epub.open());
        epub.close();
    }

    void withoutContainerNothingIsExtracted()
    {
        QTemporaryDir extraction;
        EPub epub(archive({{"index.html", "<html/>"}, {"OPS/book.opf", package}}), extraction.path());
        QVERIFY(!epub.open());
        QCOMPARE(epub.findOpf(), QStringLiteral("OPS/book.opf"));
        // The name came from the entry list, so the extraction folder is still empty.
        QVERIFY(QDir(extraction.path()).isEmpty());
    }

    void foundNameIsKept()
    {
        QTemporaryDir extraction;
        const QString path = archive({{"META-INF/container.xml", container("x.opf")}, {"x.opf", package}});
        EPub epub(path, extraction.path());
        QVERIFY(!epub.open());
        QCOMPARE(epub.findOpf(), QStringLiteral("x.opf"));
        // With the archive gone, the second call can answer only from the name kept by the first.
        QVERIFY(QFile::remove(path));
        QCOMPARE(epub.findOpf(), QStringLiteral("x.opf"));
    }

    // A rejected container path is not kept: a later call must not hand it
    // out as if it had been found.
    void rejectedPathIsNotKept()
    {
        QTemporaryDir extraction;
        EPub epub(archive({{"META-INF/container.xml", container("../outside.opf")}, {"readme.txt", "x"}}),
                  extraction.path());
        QSignalSpy spy(&epub, &EPub::emitConsoleMessage);
        QVERIFY(!epub.open());
        // Null and not merely empty. The archive has no entry ending in opf, so the search after
        // the rejected path finds nothing either, and each call reports it once: two calls, two
        // messages.
        QVERIFY(epub.findOpf().isNull());
        // Reading the container closed the archive, so it is opened again before the second
        // search.
        QVERIFY(!epub.open());
        QVERIFY(epub.findOpf().isNull());
        QCOMPARE(spy.count(), 2);
        QCOMPARE(spy.at(0).at(0).toString(), QStringLiteral("OPF file NOT found in %1").arg(epub.archivePath()));
    }

    void openAndClose()
    {
        EPub missing(m_dir.filePath(QStringLiteral("missing.epub")));
        // No extraction folder was given, so the system's temporary folder is used. close() is
        // then called after a failed open and has to cope with that.
        QVERIFY(missing.open());
        QCOMPARE(missing.extractionDir(), QDir::tempPath());
        missing.close();

        QTemporaryDir extraction;
        // The folder out does not exist yet; extract() has to make it, and the subfolder dir
        // inside it.
        EPub epub(archive({{"a.txt", "A"}, {"dir/b.txt", "B"}}), extraction.path() + QStringLiteral("/out"));
        QVERIFY(!epub.open());
        // Opening an archive that is already open succeeds as well, just as the second close()
        // below must do no harm.
        QVERIFY(!epub.open());
        const QDir out = epub.extract();
        QCOMPARE(out.path(), extraction.path() + QStringLiteral("/out"));
        QFile b(out.filePath(QStringLiteral("dir/b.txt")));
        QVERIFY(b.open(QIODevice::ReadOnly));
        QCOMPARE(b.readAll(), QByteArray("B"));
        epub.close();
        epub.close();
    }
};

SL_TEST_MAIN(EPubTest)
#include "tst_epub.moc"
