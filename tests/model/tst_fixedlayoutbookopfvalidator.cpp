/*
 * Feeds small package files to the validator and pins both its verdict and the exact wording of
 * its report. A data row gives a title flag and a list of metas; package() turns them into bytes,
 * validate() saves these under the row's name, and the validator receives just the path. Verdict
 * and report are separate results: a report can hold warnings, or even an error line, while the
 * verdict is true. Two further tests cover a package that does not parse and a path without a
 * file.
 */
#include "TestMain.h"

#include "FixedLayoutBookOPFValidator.h"

#include <QTemporaryDir>

namespace {

// A package whose metadata holds the title (when given) and the named metas.
QByteArray package(bool title, const QList<QPair<QString, QString>>& metas)
{
    // Metas keep the order of the list, and nothing is escaped, so a quote, an ampersand or an
    // angle bracket in a value would make the package malformed.
    QString metadata;
    if (title)
        metadata += QStringLiteral("<dc:title>Moon</dc:title>");
    for (const auto& meta : metas)
        metadata += QStringLiteral("<meta name=\"%1\" content=\"%2\"/>").arg(meta.first, meta.second);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                          "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\" unique-identifier=\"id\">"
                          "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\">%1</metadata>"
                          "<manifest/><spine/></package>")
        .arg(metadata)
        .toUtf8();
}

using Metas = QList<QPair<QString, QString>>;

// Together with a title these four metas give an empty report; a row provokes a message by leaving
// one out or replacing its value.
const QPair<QString, QString> fixedLayout{QStringLiteral("fixed-layout"), QStringLiteral("true")};
const QPair<QString, QString> bookType{QStringLiteral("book-type"), QStringLiteral("children")};
const QPair<QString, QString> orientation{QStringLiteral("orientation-lock"), QStringLiteral("landscape")};
const QPair<QString, QString> resolution{QStringLiteral("original-resolution"), QStringLiteral("1024x768")};

} // namespace

// The macro takes one argument, so the pair type with its comma needs the alias, and it has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Metas)

class FixedLayoutBookOPFValidatorTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void validate_data()
    {
        QTest::addColumn<bool>("title");
        QTest::addColumn<Metas>("metas");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QString>("report");

        QTest::newRow("complete") << true << Metas{fixedLayout, bookType, orientation, resolution} << true << "";
        QTest::newRow("defaults applied in order")
            << true << Metas{bookType} << true
            << "Warning: fixed-layout not found!\nfixed-layout is set to true\n"
               "Warning: orientation-lock not found!\norientation-lock is set to portrait\n"
               "Warning: original-resolution not found!\noriginal-resolution is set to 600x1024\n";
        // The value is compared with case, and this error ends the check: the missing orientation
        // and resolution are not reported.
        QTest::newRow("fixed layout in capitals")
            << true << Metas{{QStringLiteral("fixed-layout"), QStringLiteral("TRUE")}, bookType} << false
            << "Error: Not a Fixed Layout Book\n";
        QTest::newRow("fixed layout false") << true << Metas{{QStringLiteral("fixed-layout"), QStringLiteral("false")}}
                                            << false << "Error: Not a Fixed Layout Book\n";
        // The book type is missing here too, but the check stops at the title.
        QTest::newRow("no title, no book type")
            << false << Metas{fixedLayout} << false << "Error: dc:title not found!\n";
        QTest::newRow("no book type ends the check")
            << true << Metas{fixedLayout, resolution} << true << "Error: book-type not found!\n";
        QTest::newRow("no book type after a warning")
            << true << Metas{} << true
            << "Warning: fixed-layout not found!\nfixed-layout is set to true\nError: book-type not found!\n";
        QTest::newRow("only the resolution missing")
            << true << Metas{fixedLayout, bookType, orientation} << true
            << "Warning: original-resolution not found!\noriginal-resolution is set to 600x1024\n";
    }
    void validate()
    {
        QFETCH(bool, title);
        QFETCH(Metas, metas);
        QFETCH(bool, valid);
        QFETCH(QString, report);
        // The row name serves as the file name, so rows sharing the folder do not overwrite each
        // other.
        const QString path = m_dir.filePath(QStringLiteral("%1.opf").arg(QTest::currentDataTag()));
        const QByteArray bytes = package(title, metas);
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        // Closing flushes the buffered bytes; the validator opens the path on its own.
        file.close();

        FixedLayoutBookOPFValidator validator(path);
        QCOMPARE(validator.validate(), valid);
        QCOMPARE(validator.report(), report);
        // A second run reports the same, not twice as much.
        QCOMPARE(validator.validate(), valid);
        QCOMPARE(validator.report(), report);
        // The defaults that the report calls "set" must not reach the disk: the package keeps its
        // bytes.
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), bytes);
    }

    void unreadablePackage()
    {
        const QString path = m_dir.filePath(QStringLiteral("broken.opf"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<package><metadata>");
        file.close();
        FixedLayoutBookOPFValidator validator(path);
        // The parse error is already in the report before validate() runs, and the call must
        // neither clear it nor turn the verdict to true.
        QVERIFY(validator.report().startsWith(QStringLiteral("OPF parse error: ")));
        QVERIFY(!validator.validate());
        QVERIFY(validator.report().startsWith(QStringLiteral("OPF parse error: ")));
        QVERIFY(!validator.report().endsWith(QLatin1Char('\n')));
    }

    // A path without a file gives an empty package: no title.
    void missingPackage()
    {
        const QString path = m_dir.filePath(QStringLiteral("none.opf"));
        FixedLayoutBookOPFValidator validator(path);
        QVERIFY(!validator.validate());
        QCOMPARE(validator.report(), QStringLiteral("Error: dc:title not found!\n"));
        // Checking a missing package must not create it as a side effect.
        QVERIFY(!QFileInfo::exists(path));
    }
};

SL_TEST_MAIN(FixedLayoutBookOPFValidatorTest)
#include "tst_fixedlayoutbookopfvalidator.moc"
