/*
 * Requests local files through FontResourceTracker and compares the signals it emits with the
 * bytes it serves. The fixture folder is filled once and shared by the rows of requests(), which
 * only read it; the test that changes a font on disk works on a file of its own. A served font
 * differs from its file in the family name, so the tests read that name back from the reply.
 */
#include "TestMain.h"

#include "FontResourceTracker.h"
#include "TestFiles.h"
#include "TestReplies.h"

#include <QDir>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// This font's own family name is "DejaVu Sans", which the served copy must no longer carry.
const QString dejaVuSans = QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");

} // namespace

class FontResourceTrackerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        const QByteArray font = TestFiles::readAll(dejaVuSans);
        // Stops here if the system font is not installed; otherwise the fixtures would be empty
        // files and the rows would fail for the wrong reason.
        QVERIFY(!font.isEmpty());
        // The same bytes go under both names, so these two rows differ only in suffix and letter
        // case.
        for (const char* name : {"font.ttf", "Font.OTF"})
            QVERIFY(TestFiles::writeFile(m_dir.filePath(name), font));
        // Identical content, so it does not matter if a file system that ignores case makes one
        // file of the two.
        for (const char* name : {"sheet.css", "SHEET.CSS"})
            QVERIFY(TestFiles::writeFile(m_dir.filePath(name), "p { color: red; }"));
        QVERIFY(TestFiles::writeFile(m_dir.filePath("page.html"), "<html><body>page</body></html>"));
        // A folder with a style sheet's suffix: the name alone must not be enough for a report.
        QVERIFY(QDir(m_dir.path()).mkdir(QStringLiteral("folder.css")));
    }

    // A report needs three things at once: a GET, a font or style sheet suffix in either case, and
    // an existing file. The rows that expect no report each break one of them, for example HEAD on
    // font.ttf or GET on missing.ttf.
    void requests_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("name");     // in the fixture folder
        QTest::addColumn<QString>("reported"); // "font", "css" or ""

        QTest::newRow("font") << "GET"
                              << "font.ttf"
                              << "font";
        QTest::newRow("open type font, capitals") << "GET"
                                                  << "Font.OTF"
                                                  << "font";
        QTest::newRow("style sheet") << "GET"
                                     << "sheet.css"
                                     << "css";
        QTest::newRow("style sheet, capitals") << "GET"
                                               << "SHEET.CSS"
                                               << "css";
        QTest::newRow("font, head") << "HEAD"
                                    << "font.ttf"
                                    << "";
        QTest::newRow("font, posted") << "POST"
                                      << "font.ttf"
                                      << "";
        QTest::newRow("style sheet, head") << "HEAD"
                                           << "sheet.css"
                                           << "";
        QTest::newRow("style sheet, posted") << "POST"
                                             << "sheet.css"
                                             << "";
        QTest::newRow("missing font") << "GET"
                                      << "missing.ttf"
                                      << "";
        QTest::newRow("missing style sheet") << "GET"
                                             << "missing.css"
                                             << "";
        QTest::newRow("folder named like a style sheet") << "GET"
                                                         << "folder.css"
                                                         << "";
        QTest::newRow("page") << "GET"
                              << "page.html"
                              << "";
    }
    // Fonts are reported and served renamed; style sheets are reported and
    // served as they are; nothing else is reported.
    void requests()
    {
        QFETCH(QString, operation);
        QFETCH(QString, name);
        QFETCH(QString, reported);

        FontResourceTracker tracker;
        QSignalSpy fonts(&tracker, &FontResourceTracker::fontRequested);
        QSignalSpy sheets(&tracker, &FontResourceTracker::cssFileRequested);
        const QString path = m_dir.filePath(name);
        QNetworkReply* reply = TestReplies::send(tracker, operation, QUrl::fromLocalFile(path));
        QVERIFY(reply);

        // Counted before waiting for the reply, so the tracker has to report when the request is
        // made and not when it finishes.
        QCOMPARE(fonts.count(), reported == QLatin1String("font") ? 1 : 0);
        QCOMPARE(sheets.count(), reported == QLatin1String("css") ? 1 : 0);
        // The signal carries a plain local path, not the file URL that was requested. The counts
        // above ensure that the chosen spy has an entry.
        if (!reported.isEmpty())
            QCOMPARE((reported == QLatin1String("font") ? fonts : sheets).first().first().toString(), path);

        // Rows without a report are waited for as well: a missing file must still end in a
        // finished reply.
        QVERIFY(TestReplies::waitFinished(reply));
        const QByteArray served = reply->readAll();
        if (reported == QLatin1String("font")) {
            const QString family = TestReplies::fontFamily(served);
            QVERIFY(!family.isEmpty());
            QVERIFY(family != QStringLiteral("DejaVu Sans"));
        } else if (reported == QLatin1String("css")) {
            QCOMPARE(served, QByteArray("p { color: red; }"));
        }
    }

    // Page after page asks for the same font: it is renamed once while the
    // file stays the same, and again once the file changed.
    void aFontIsRenamedOnceWhileUnchanged()
    {
        // Kept apart from font.ttf because this test overwrites it.
        const QString path = m_dir.filePath(QStringLiteral("changing.ttf"));
        QVERIFY(TestFiles::writeFile(path, TestFiles::readAll(dejaVuSans)));
        FontResourceTracker tracker;
        // A reply that does not finish gives an empty array, which the check for a family name
        // then turns into a failure.
        const auto served = [&tracker, &path] {
            QNetworkReply* reply = tracker.get(QNetworkRequest(QUrl::fromLocalFile(path)));
            return TestReplies::waitFinished(reply) ? reply->readAll() : QByteArray();
        };
        const QByteArray first = served();
        const QString family = TestReplies::fontFamily(first);
        QVERIFY(!family.isEmpty());
        // The bytes must be equal, family name included; a fresh name for each request would show
        // up here.
        QCOMPARE(served(), first);

        // Another font under the same path: a result remembered by path alone would be served
        // again and fail the next checks.
        QVERIFY(TestFiles::writeFile(
            path, TestFiles::readAll(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSerif.ttf"))));
        const QByteArray changed = served();
        QVERIFY(changed != first);
        QVERIFY(!TestReplies::fontFamily(changed).isEmpty());
        // New bytes are not enough; the two versions must not share a family name either.
        QVERIFY(TestReplies::fontFamily(changed) != family);
    }
};

SL_TEST_MAIN(FontResourceTrackerTest)
#include "tst_fontresourcetracker.moc"
