/*
 * Checks which XML GuardedXmlReader accepts and how it refuses the rest, for text in memory and
 * for files on disk. The table in texts_data pairs each input with a verdict and, where it
 * matters, a fragment of the reason; texts runs it through parse and check and expects the same
 * answer from both. The files cases create one kind of path each and pass it to parseFile.
 * Throughout, a refusal must leave the document empty and give an error, while success leaves the
 * error empty.
 */
#include "TestMain.h"

#include "HostileXml.h"

#include "GuardedXmlReader.h"

#include <QTemporaryDir>

#include <sys/stat.h>

namespace {

QByteArray nested(int depth)
{
    // For a depth of 2 this gives <a><a></a></a>; the text is well-formed, so depth is the one
    // thing that can refuse it.
    return QByteArray("<a>").repeated(depth) + QByteArray("</a>").repeated(depth);
}

// A gigabyte of text once the entities are expanded.
QByteArray laughs()
{
    return HostileXml::entityDoctype("r") + "<r>" + HostileXml::entityReferences(1000) + "</r>";
}

} // namespace

class GuardedXmlReaderTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void texts_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("reason");
        QTest::newRow("package") << QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                               "<package version=\"2.0\"><metadata/><manifest/><spine/></package>")
                                 << true << QString();
        QTest::newRow("doctype naming its DTD")
            << QByteArray("<!DOCTYPE ncx PUBLIC \"-//NISO//DTD ncx 2005-1//EN\" "
                          "\"http://www.daisy.org/z3986/2005/ncx-2005-1.dtd\"><ncx><navMap/></ncx>")
            << true << QString();
        // The entity is defined in a DTD that the text merely names. It is accepted, in contrast
        // to the rows below whose text declares entities itself.
        QTest::newRow("entity of the external DTD left unresolved")
            << QByteArray("<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" "
                          "\"http://www.w3.org/TR/xhtml11/DTD/xhtml11.dtd\"><html><p>a&nbsp;b</p></html>")
            << true << QString();
        QTest::newRow("character and predefined references")
            << QByteArray("<r a=\"&lt;&#65;\">&amp;&#x42;</r>") << true << QString();
        // 256 levels are still accepted and 257 are not, so these two rows pin the bound from both
        // sides.
        QTest::newRow("nested 256 deep") << nested(256) << true << QString();
        QTest::newRow("nested 257 deep") << nested(257) << false << "nested deeper than 256";
        QTest::newRow("nested 100,000 deep") << nested(100000) << false << "nested deeper than 256";
        // The tags are never closed, so the text is not well-formed either. Expecting the depth as
        // the reason shows that reading stops at the bound and does not go on to the missing end.
        QTest::newRow("nested deep without end")
            << HostileXml::openTags("a", 300000) << false << "nested deeper than 256";
        QTest::newRow("entity referenced a million times") << laughs() << false << "declares entities";
        QTest::newRow("entity declared, never used")
            << QByteArray("<!DOCTYPE r [<!ENTITY e \"x\">]><r/>") << false << "declares entities";
        QTest::newRow("external entity") << QByteArray(
            "<!DOCTYPE r [<!ENTITY e SYSTEM \"file:///etc/passwd\">]><r>&e;</r>")
                                         << false << "declares entities";
        // An empty reason accepts any message, since each string contains the empty one; it also
        // skips the second parse in texts.
        QTest::newRow("parameter entities")
            << QByteArray("<!DOCTYPE r [<!ENTITY % p \"<!ENTITY e 'zz'>\"> %p; ]><r>&e;</r>") << false << "";
        // The text alone fills the bound, and the 7 bytes of the two tags take it over.
        QTest::newRow("larger than the bound")
            << QByteArray("<r>") + QByteArray(GuardedXmlReader::maxBytes, 'x') + QByteArray("</r>") << false
            << "larger than";
        QTest::newRow("not well-formed") << QByteArray("<a><b></a>") << false << "";
        QTest::newRow("nothing") << QByteArray() << false << "";
    }
    void texts()
    {
        QFETCH(QByteArray, xml);
        QFETCH(bool, accepted);
        QFETCH(QString, reason);
        QDomDocument document;
        // The document starts with content, so a refusal that merely left it untouched would be
        // noticed below.
        document.setContent(QByteArray("<old/>"));
        QString error;
        QCOMPARE(GuardedXmlReader::parse(xml, document, &error), accepted);
        QCOMPARE(GuardedXmlReader::check(xml), accepted);
        if (accepted) {
            QVERIFY(!document.documentElement().isNull());
            QVERIFY(error.isEmpty());
            return;
        }
        // Nothing of a refused text, nor of what the document held, is left.
        QVERIFY(document.documentElement().isNull());
        QVERIFY2(!error.isEmpty(), "a reason is given");
        QVERIFY2(error.contains(reason), qPrintable(error));

        // The text as characters is held to the same bounds.
        if (!reason.isEmpty()) {
            QString textError;
            // Takes the overload for QString, where the size is given in characters and no longer
            // in bytes of a file.
            QVERIFY(!GuardedXmlReader::parse(QString::fromUtf8(xml), document, &textError));
            QVERIFY2(textError.contains(reason), qPrintable(textError));
        }
    }

    void locatesWhatItRefuses()
    {
        QDomDocument document;
        QString error;
        int line = 0;
        int column = 0;
        QVERIFY(!GuardedXmlReader::parse(QByteArray("<r>\n") + nested(300), document, &error, &line, &column));
        QCOMPARE(line, 2);
        QVERIFY(column > 0);
    }

    void files_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("regular file") << "file" << true;
        QTest::newRow("link to a regular file") << "link" << true;
        QTest::newRow("missing") << "missing" << false;
        QTest::newRow("folder") << "folder" << false;
        QTest::newRow("pipe without a writer") << "fifo" << false;
        QTest::newRow("device without end") << "device" << false;
        QTest::newRow("larger than the bound") << "large" << false;
    }
    void files()
    {
        QFETCH(QString, kind);
        QFETCH(bool, accepted);
        const QString file = m_dir.filePath(QStringLiteral("file.xml"));
        QFile out(file);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("<package/>");
        out.close();
        // Each kind doubles as the name of its path. "missing" has no branch below, so nothing
        // exists there.
        QString path = m_dir.filePath(kind);
        if (kind == QLatin1String("file")) {
            path = file;
        } else if (kind == QLatin1String("link")) {
            QVERIFY(QFile::link(file, path));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("fifo")) {
            // Opening a pipe for reading normally waits until someone writes, so a reader that
            // opened it by name would hang here instead of failing.
            QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        } else if (kind == QLatin1String("device")) {
            // The device delivers zeros without end, so reading until the end would never return.
            path = QStringLiteral("/dev/zero");
        } else if (kind == QLatin1String("large")) {
            // Sparse: the bound is checked before anything is read.
            QFile large(path);
            QVERIFY(large.open(QIODevice::WriteOnly));
            // One byte above the bound, and the one thing wrong that the file's size shows.
            QVERIFY(large.resize(GuardedXmlReader::maxBytes + 1));
        }
        QDomDocument document;
        QString error;
        QCOMPARE(GuardedXmlReader::parseFile(path, document, &error), accepted);
        // A cleared document has a null root element, whose tag name is empty.
        QCOMPARE(document.documentElement().tagName(), accepted ? QStringLiteral("package") : QString());
        QCOMPARE(error.isEmpty(), accepted);
    }
};

SL_TEST_MAIN(GuardedXmlReaderTest)
#include "tst_guardedxmlreader.moc"
