/*
 * Exercises UpdateInfo from both ends: building it from an update description in XML, and saving
 * it to, restoring it from and clearing it from QSettings. Small helpers assemble description
 * strings around one offered version, 1.4, and the data functions pair each string with the field
 * values expected after parsing. The expected values treat the running program as version 1.3, so
 * a result of 1 and 3 means that nothing was taken from the description. Every test starts from
 * emptied settings, and the test of library loading has to stay ahead of those that parse.
 */
#include "TestMain.h"

#include "HostileXml.h"

#include "LogCapture.h"
#include "UpdateInfo.h"

#include <QFile>
#include <QSettings>
#include <QTextCodec>

using Pellix::Update::UpdateInfo;

namespace {

QString description(const QString& updates)
{
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<updates>\n%1\n</updates>\n").arg(updates);
}

// The two-argument arg() fills both places in one pass, so a %1 inside the children survives. The
// row with child names in other case relies on that and fills in its hash afterwards.
QString windows(const QString& version, const QString& children)
{
    return QStringLiteral("<windows %1>%2</windows>").arg(version, children);
}

// The offered version differs from the running 1.3 in its minor number, which is how the tests
// tell a read description from an ignored one. All three attributes are given because a windows
// element lacking minOSVersionRequired is skipped.
const QString v14 = QStringLiteral("major=\"1\" minor=\"4\" minOSVersionRequired=\"48\"");
const QString hash14 = QStringLiteral("0123456789abcdef0123456789abcdef");

// Gives the notes the same type as the "notes" column and the literal maps in the tests, since the
// comparison macros want one type on both sides.
QVariantMap toVariant(const QMap<QString, QString>& map)
{
    QVariantMap result;
    for (auto it = map.begin(); it != map.end(); ++it)
        result.insert(it.key(), it.value());
    return result;
}

// Looks for the library's name among the files mapped into this process, which needs Linux's
// /proc. A failed open aborts the run, because returning false would let the check for "not
// loaded" pass without having looked.
bool queryLibraryLoaded()
{
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly))
        qFatal("cannot read /proc/self/maps");
    return maps.readAll().contains("libQt5XmlPatterns");
}

// Reads the settings file itself rather than asking QSettings, which could answer from memory with
// values that have not been written yet.
QString settingsText()
{
    QFile file(QSettings().fileName());
    file.open(QIODevice::ReadOnly);
    return QString::fromUtf8(file.readAll());
}

} // namespace

class UpdateInfoTest : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls this before each test function and before each data row. It empties the whole
    // default store, not just the update group, and sync() puts that state on disk for the tests
    // that read the file directly.
    void init()
    {
        QSettings settings;
        settings.clear();
        settings.sync();
    }

    // The query library comes with the first description read, not with the
    // program's start. Runs before any description is read.
    void queryLibraryLoadsWithTheFirstDescription()
    {
        // Holds because Qt Test runs slots in declaration order and this one is declared first. A
        // slot placed above it that builds an UpdateInfo from XML would already have the library
        // mapped and make this fail.
        QVERIFY(!queryLibraryLoaded());
        UpdateInfo info(description(QStringLiteral("<update major=\"any\" minor=\"any\">%1</update>")
                                        .arg(windows(v14, QStringLiteral("<url>https://dl.example/setup.exe</url>")))));
        QVERIFY(queryLibraryLoaded());
        QCOMPARE(info.major, 1);
        QCOMPARE(info.minor, 4);
        QCOMPARE(info.url, QStringLiteral("https://dl.example/setup.exe"));
    }

    void parseXML_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<int>("major");
        QTest::addColumn<int>("minor");
        QTest::addColumn<int>("minOS");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("hash");
        QTest::addColumn<QVariantMap>("notes");

        const QString full = QStringLiteral(
                                 "<url>https://dl.example/setup.exe</url><hash>%1</hash>"
                                 "<notes locale=\"en\">Fixes</notes><notes locale=\"de\">Korrekturen</notes>")
                                 .arg(hash14);
        const QVariantMap bothNotes{{"en", "Fixes"}, {"de", "Korrekturen"}};
        // A decoy whose values appear in no expected result: if the wrong update block is chosen,
        // major reads 9 instead of 1.
        const QString other = windows(QStringLiteral("major=\"9\" minor=\"9\" minOSVersionRequired=\"1\""),
                                      QStringLiteral("<url>https://other</url>"));

        QTest::newRow("major matches, minor any")
            << description(QStringLiteral("<update major=\"1\" minor=\"any\">%1</update>").arg(windows(v14, full))) << 1
            << 4 << 48 << "https://dl.example/setup.exe" << hash14 << bothNotes;
        // The any/any block comes first in the document, so taking the first block that fits would
        // give 9.9. The expected 1.4 shows that precision of the match counts, not position.
        QTest::newRow("exact match wins over any/any")
            << description(QStringLiteral("<update major=\"any\" minor=\"any\">%1</update>"
                                          "<update major=\"1\" minor=\"3\">%2</update>")
                               .arg(other, windows(v14, full)))
            << 1 << 4 << 48 << "https://dl.example/setup.exe" << hash14 << bothNotes;
        QTest::newRow("major/any wins over any/any")
            << description(QStringLiteral("<update major=\"any\" minor=\"any\">%1</update>"
                                          "<update major=\"1\" minor=\"any\">%2</update>")
                               .arg(other, windows(v14, full)))
            << 1 << 4 << 48 << "https://dl.example/setup.exe" << hash14 << bothNotes;
        QTest::newRow("any/any at some depth")
            << description(QStringLiteral("<channel><stable><update major=\"any\" minor=\"any\">%1</update>"
                                          "</stable></channel>")
                               .arg(windows(v14, full)))
            << 1 << 4 << 48 << "https://dl.example/setup.exe" << hash14 << bothNotes;
        // Version 2.0 is not the running one, so 1.3 stays, the required OS version stays 0 and
        // the strings and notes stay empty. The rows for unusable descriptions expect this same
        // set.
        QTest::newRow("only other versions keep the defaults")
            << description(QStringLiteral("<update major=\"2\" minor=\"0\">%1</update>").arg(windows(v14, full))) << 1
            << 3 << 0 << QString() << QString() << QVariantMap();
        // The exact 1.3 block is chosen though it holds just a linux element. There is no falling
        // back to the any/any block, which would have given 1.4.
        QTest::newRow("exact match without windows ends parsing")
            << description(QStringLiteral("<update major=\"1\" minor=\"3\"><linux/></update>"
                                          "<update major=\"any\" minor=\"any\">%1</update>")
                               .arg(windows(v14, full)))
            << 1 << 3 << 0 << QString() << QString() << QVariantMap();
        // The missing attribute discards the entire element: major, minor, url, hash and notes are
        // all present here, yet the defaults remain.
        QTest::newRow("windows without minOSVersionRequired is not read at all")
            << description(QStringLiteral("<update major=\"1\" minor=\"any\">%1</update>")
                               .arg(windows(QStringLiteral("major=\"1\" minor=\"4\""), full)))
            << 1 << 3 << 0 << QString() << QString() << QVariantMap();
        QTest::newRow("child names in other case")
            << description(QStringLiteral("<update major=\"1\" minor=\"any\">%1</update>")
                               .arg(windows(v14, QStringLiteral("<URL>https://a/b.exe</URL><Hash>%1</Hash>"
                                                                "<Notes locale=\"en\">Hi</Notes>")
                                                     .arg(hash14))))
            << 1 << 4 << 48 << "https://a/b.exe" << hash14 << QVariantMap{{"en", "Hi"}};
        // The url keeps its two leading spaces and trailing newline, while the notes lose blank
        // space at both ends but keep the line break between their two lines. The second "en" text
        // replaces "old", the unknown element is skipped, and the absent hash stays empty.
        QTest::newRow("url untouched, notes trimmed, later notes replace earlier")
            << description(
                   QStringLiteral("<update major=\"1\" minor=\"any\">%1</update>")
                       .arg(windows(v14, QStringLiteral("<url>  https://a/b.exe\n</url>"
                                                        "<notes locale=\"en\">old</notes>"
                                                        "<notes locale=\"en\">\n\n  New line one\nline two \n\n</notes>"
                                                        "<other>ignored</other>"))))
            << 1 << 4 << 48 << "  https://a/b.exe\n"
            << QString() << QVariantMap{{"en", "New line one\nline two"}};
        // "one" and "XP" each become 0 while the valid minor is still read as 4, so one bad number
        // does not discard the element. Having no children is accepted too.
        QTest::newRow("numbers that are not numbers read as 0") << description(
            QStringLiteral("<update major=\"1\" minor=\"any\">%1</update>")
                .arg(windows(QStringLiteral("major=\"one\" minor=\"4\" minOSVersionRequired=\"XP\""), QString())))
                                                                << 0 << 4 << 0 << QString() << QString()
                                                                << QVariantMap();
        // What the server sends is outside input: a crafted description is refused whole.
        QString laughs = description(QStringLiteral("<update major=\"1\" minor=\"any\">%1</update>")
                                         .arg(windows(v14, QStringLiteral("<url>https://a/&b;</url>"))));
        // XML allows a document type just between the declaration and the root element, so it is
        // spliced in ahead of the root tag. Since the expected values are the defaults, not even
        // the 1.4 in the attributes may be kept.
        laughs.replace(QStringLiteral("<updates>"),
                       QString::fromLatin1(HostileXml::entityDoctype("updates")) + QStringLiteral("<updates>"));
        QTest::newRow("entities") << laughs << 1 << 3 << 0 << QString() << QString() << QVariantMap();
        // A complete, matching 1.4 block comes before the run of opened tags. Expecting 1.3
        // therefore means that values met before the document is refused must not remain in the
        // object.
        QTest::newRow("nested without end")
            << description(QStringLiteral("<update major=\"1\" minor=\"any\">%1</update>%2")
                               .arg(windows(v14, full), QString::fromLatin1(HostileXml::openTags("u", 100000))))
            << 1 << 3 << 0 << QString() << QString() << QVariantMap();
        // The html element is never closed, so this is not well-formed XML, as can happen when an
        // error page arrives in place of a description.
        QTest::newRow("not a description")
            << QStringLiteral("<html><body>Not found</body>") << 1 << 3 << 0 << QString() << QString() << QVariantMap();
    }
    void parseXML()
    {
        QFETCH(QString, xml);
        UpdateInfo info(xml);
        QTEST(info.major, "major");
        QTEST(info.minor, "minor");
        QTEST(info.minOSVersionRequired, "minOS");
        QTEST(info.url, "url");
        QTEST(info.hash, "hash");
        QTEST(toVariant(info.notes), "notes");
        // Parsing fills in the offer alone; the download state must still be at its starting
        // values, whatever the row contains.
        QVERIFY(!info.completed);
        QCOMPARE(info.savedbytes, quint64(0));
    }

    void notesWithoutUsableLocale_data()
    {
        QTest::addColumn<QString>("notes");
        QTest::addColumn<QString>("logged");
        QTest::newRow("no locale") << "<notes>Fixes</notes>"
                                   << "Ignoring the release notes since no locale is specified";
        QTest::newRow("empty locale") << "<notes locale=\"\">Fixes</notes>"
                                      << "Ignoring the release notes since no locale is empty";
    }
    // The usable "fr" note follows the unusable one, so the test also shows that reading goes on
    // after the error. A missing locale and an empty one are told apart by their log texts, which
    // must match the parser's wording.
    void notesWithoutUsableLocale()
    {
        QFETCH(QString, notes);
        QFETCH(QString, logged);
        // Has to exist before the UpdateInfo, because the constructor does the parsing and logs
        // the error.
        LogCapture log;
        UpdateInfo info(
            description(QStringLiteral("<update major=\"1\" minor=\"any\">%1</update>")
                            .arg(windows(v14, notes + QStringLiteral("<notes locale=\"fr\">Oui</notes>")))));
        QVERIFY(log.contains(QStringLiteral("ERROR"), logged));
        QCOMPARE(toVariant(info.notes), (QVariantMap{{"fr", "Oui"}}));
    }

    // The description arrives as bytes; its notes must come out as written,
    // whatever encoding the document declares.
    void decodeDescription_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        // The literal is split after \x9c because a hex escape takes in every hex digit that
        // follows, and the "be" of the next word would be read as part of it.
        const QString notes = QString::fromUtf8("Fehlerbehebungen f\xc3\xbcr \xc3\x9c"
                                                "bersetzung");
        const QString body = QStringLiteral("<updates><update major=\"1\" minor=\"any\"><windows %1>"
                                            "<notes locale=\"de\">%2</notes></windows></update></updates>")
                                 .arg(v14, notes);
        // Produces bytes that really are in the declared encoding: ü is the single byte FC in
        // ISO-8859-1 but the two bytes C3 BC in UTF-8. A decoder that ignores the declaration
        // would garble the note.
        auto encode = [](const char* codec, const QString& text) {
            return QTextCodec::codecForName(codec)->fromUnicode(text);
        };
        QTest::newRow("ISO-8859-1 declared")
            << encode("ISO-8859-1", QStringLiteral("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>") + body);
        QTest::newRow("windows-1252 declared in single quotes")
            << encode("windows-1252", QStringLiteral("<?xml version='1.0' encoding='windows-1252'?>") + body);
        QTest::newRow("UTF-8 declared")
            << (QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>") + body).toUtf8();
        // Without a declaration or byte-order mark, XML is taken to be UTF-8.
        QTest::newRow("no declaration") << body.toUtf8();
        QTest::newRow("UTF-16 with byte-order mark")
            << encode("UTF-16", QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-16\"?>") + body);
    }
    void decodeDescription()
    {
        QFETCH(QByteArray, bytes);
        UpdateInfo info(UpdateInfo::decodeDescription(bytes));
        // Shows that the decoded text was parsed at all, as a failed read would leave minor at 3.
        QCOMPARE(info.minor, 4);
        QCOMPARE(info.notes.value(QStringLiteral("de")), QString::fromUtf8("Fehlerbehebungen f\xc3\xbcr \xc3\x9c"
                                                                           "bersetzung"));
    }

    void saveAndRestore()
    {
        UpdateInfo saved(2, 7, QStringLiteral("https://dl.example/setup.exe"), hash14,
                         {{QStringLiteral("en"), QStringLiteral("Fixes")},
                          {QStringLiteral("cy-GB"), QStringLiteral("Atgyweiriadau")}});
        saved.minOSVersionRequired = 160;
        saved.savelocation = QStringLiteral("/some/where/setup.exe.tmp12");
        // Larger than 4294967295, the most that 32 bits hold, so a narrowing anywhere on the way
        // to the settings and back would show.
        saved.savedbytes = Q_UINT64_C(5000000000);
        saved.forget = true;
        saved.completed = true;
        saved.saveUpdateInfo();

        // On disk at once, for the other running instances.
        const QString text = settingsText();
        // Pins the stored form as well as the round trip: major is kept under the key
        // "majorversion", and the byte count is written as plain decimal digits.
        QVERIFY(text.contains(QStringLiteral("majorversion=2")));
        QVERIFY(text.contains(QStringLiteral("savedbytes=5000000000")));
        QVERIFY(!text.contains(QStringLiteral("minOSVersionRequired"), Qt::CaseInsensitive));

        UpdateInfo restored;
        restored.restoreUpdateInfo();
        QCOMPARE(restored.major, 2);
        QCOMPARE(restored.minor, 7);
        // The 160 set above is not stored, so the restored object keeps its initial 0.
        QCOMPARE(restored.minOSVersionRequired, 0);
        QCOMPARE(restored.url, saved.url);
        QCOMPARE(restored.hash, saved.hash);
        QCOMPARE(toVariant(restored.notes), toVariant(saved.notes));
        QCOMPARE(restored.savelocation, saved.savelocation);
        QCOMPARE(restored.savedbytes, saved.savedbytes);
        QCOMPARE(restored.forget, true);
        QCOMPARE(restored.completed, true);
    }

    // With init() having emptied the store, restoring must leave a default object as it was, at
    // version 1.3, rather than overwrite its fields with zeros.
    void restoreWithNothingSaved()
    {
        UpdateInfo restored;
        restored.restoreUpdateInfo();
        QCOMPARE(restored.major, 1);
        QCOMPARE(restored.minor, 3);
        QVERIFY(restored.url.isEmpty());
        QVERIFY(restored.hash.isEmpty());
        QCOMPARE(restored.savedbytes, quint64(0));
        QVERIFY(!restored.completed);
        QVERIFY(!restored.forget);
    }

    // Notes of an earlier offer stay in the settings and come back.
    void releaseNotesOfEarlierOffersRemain()
    {
        // The second save overwrites "en" but does not remove "de", which belongs to the first
        // one.
        UpdateInfo(1, 4, QString(), QString(), {{"en", "Old"}, {"de", "Alt"}}).saveUpdateInfo();
        UpdateInfo(1, 5, QString(), QString(), {{"en", "New"}}).saveUpdateInfo();

        // Restoring merges into the notes already held: the stored "en" replaces the one given
        // here, "de" is added from the store, and "fr", which was never saved, is kept.
        UpdateInfo restored(1, 3, QString(), QString(), {{"fr", "Gardé"}, {"en", "Replaced"}});
        restored.restoreUpdateInfo();
        QCOMPARE(restored.minor, 5);
        QCOMPARE(toVariant(restored.notes), (QVariantMap{{"en", "New"}, {"de", "Alt"}, {"fr", "Gardé"}}));
    }

    void clearRemovesTheUpdateGroup()
    {
        UpdateInfo(1, 4, QStringLiteral("https://a/b"), hash14, {{"en", "Fixes"}}).saveUpdateInfo();
        // These keys are written directly into the group, next to what saveUpdateInfo() stored,
        // and must go as well. The "ui/locale" key lies outside the group and has to survive.
        QSettings().setValue(QStringLiteral("update/progress"), true);
        QSettings().setValue(QStringLiteral("update/started"), QDateTime::currentDateTimeUtc());
        QSettings().setValue(QStringLiteral("ui/locale"), QStringLiteral("de"));

        UpdateInfo().clearUpdateInfo();
        QSettings settings;
        settings.beginGroup(QStringLiteral("update"));
        QVERIFY(settings.allKeys().isEmpty());
        settings.endGroup();
        QCOMPARE(settings.value(QStringLiteral("ui/locale")).toString(), QStringLiteral("de"));
        // Checks the file as well as the values QSettings reports: the group's section header must
        // be gone too.
        QVERIFY(!settingsText().contains(QStringLiteral("[update]")));
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file
// instead of a header.
SL_TEST_MAIN(UpdateInfoTest)
#include "tst_updateinfo.moc"
