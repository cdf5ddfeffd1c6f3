/*
 * Checks which requests a VLNetworkAccessManager answers, with which bytes, and how it refuses the
 * others. initTestCase fills a temporary book folder, a resource folder and an outside folder, and
 * writes the settings that later slots share; init names the open book again before each test,
 * because some tests change that static state. A typical test builds a manager with a mode, may
 * confine it to a folder, sends a request, counts signals and log lines, waits for the reply and
 * compares its bytes with a file. Further slots check the in-memory reply by itself, the order of
 * a refused reply's signals, and real pages in a web view.
 */
#include "TestMain.h"

#include "ImageBombs.h"
#include "LogCapture.h"
#include "QFileUtils.h"
#include "SignalWait.h"
#include "TestReplies.h"
#include "VLLogger.h"
#include "VLNetworkAccessManager.h"
#include "VLQByteArrayNetworkReply.h"
#include "VLSettings.h"
#include "WebTestHarness.h"

#include <QCryptographicHash>
#include <QEventLoop>
#include <QFontDatabase>
#include <QImage>
#include <QNetworkReply>
#include <QTemporaryDir>
#include <QThread>

#include <atomic>
#include <memory>

#include <unistd.h>

using Pellix::Utils::VLNetworkAccessManager;
using Pellix::Utils::VLQByteArrayNetworkReply;
using TestReplies::send;
using TestReplies::waitFinished;

namespace {

// The fixtures are copied from this system folder, so DejaVuSans.ttf and DejaVuSansMono.ttf must
// be installed or initTestCase fails. The closing slash is needed because file names are appended
// directly.
const QString dejavu = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

// Reads raced against a name turned by another thread: enough to meet the
// race often, fewer where the sanitizers slow every read down a hundredfold.
#if defined(__SANITIZE_ADDRESS__)
constexpr int turnedReads = 200;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
// The feature test sits in an #if of its own because a compiler that lacks __has_feature could not
// parse the call, even behind a defined() check in the same condition.
constexpr int turnedReads = 200;
#else
constexpr int turnedReads = 3000;
#endif
#else
constexpr int turnedReads = 3000;
#endif
// initTestCase stores this salt together with a digest made from inspectorValue followed by the
// salt. Changing either constant is fine as long as the digest is still computed from both.
const QString lockSalt = QStringLiteral("qwertyuiopasdfghjklzxcvbnmq");
const QString inspectorValue = QStringLiteral("let me in");

// Makes the parent folders first, so callers can name files in folders that do not exist yet. An
// existing file is overwritten, and a short write counts as failure. The file is closed on return,
// so the next reader finds the bytes there.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened reads as empty, the same as a file of no bytes.
QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The format is given explicitly, so the content is PNG whatever the case or extension of the
// name. Like writeBytes it makes the parent folders first.
bool writeImage(const QString& path, int width, int height, Qt::GlobalColor colour)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path, "PNG");
}

// Makes managers with local serving on or off: the lock is read live.
void setInspectorUnlocked(bool unlocked)
{
    // Locking overwrites the value with an empty string and leaves the key in place. QSettings
    // objects in one process that name the same store see each other's changes at once, so the
    // next manager built reads the new value without a sync.
    QSettings().setValue(QStringLiteral("settings/webinspector"), unlocked ? inspectorValue : QString());
}

// Notes a signal connected by its signature.
class SignalRecorder : public QObject
{
    Q_OBJECT

public:
    // The list is borrowed, not owned, and has to outlive the recorder; the recorder itself
    // belongs to its parent, here the reply it listens to.
    SignalRecorder(QStringList* events, const QString& name, QObject* parent)
        : QObject(parent)
        , m_events(events)
        , m_name(name)
    {}

public slots:
    // Takes no argument although the signal carries an error code: a connection made by signature
    // allows a slot with fewer parameters than the signal.
    void record() { m_events->append(m_name); }

private:
    QStringList* m_events;
    QString m_name;
};

// Notes what a reply does, in order, and how it ends.
void recordReply(QNetworkReply* reply, QStringList* events)
{
    // The lambdas keep a bare pointer to the list, so the list must still exist whenever the reply
    // sends a signal. Connect before the event loop runs again, or signals already queued by the
    // reply are missed.
    QObject::connect(reply, &QNetworkReply::metaDataChanged, [events] { events->append("metaDataChanged"); });
    QObject::connect(reply, &QNetworkReply::readyRead, [events] { events->append("readyRead"); });
    QObject::connect(reply, &QNetworkReply::errorOccurred,
                     [events](QNetworkReply::NetworkError code) { events->append(QString("error %1").arg(code)); });
    // The old name of the signal, which the web engine listens to: Qt sends
    // it with the new one.
    auto* oldName = new SignalRecorder(events, QStringLiteral("error (old name)"), reply);
    // The macro form names the signal by its text, which tests the same kind of lookup a listener
    // by signature depends on.
    QObject::connect(reply, SIGNAL(error(QNetworkReply::NetworkError)), oldName, SLOT(record()));
    QObject::connect(reply, &QNetworkReply::downloadProgress, [events](qint64 got, qint64 total) {
        events->append(QString("progress %1/%2").arg(got).arg(total));
    });
    // The final state goes into a single string, so two replies can be compared by comparing their
    // lists. The error text and the URL are filled in by one arg call, so a percent marker inside
    // the error text is not replaced by the URL.
    QObject::connect(reply, &QNetworkReply::finished, [events, reply] {
        events->append(QString("finished %1 '%2' url '%3' operation %4 bytes %5")
                           .arg(reply->error())
                           .arg(reply->errorString(), reply->url().toString())
                           .arg(reply->operation())
                           .arg(reply->bytesAvailable()));
    });
}

} // namespace

// The slots run in the order they are declared and share the folders below, so files written by
// one test are still there for the next. For example, the refusal test near the end overwrites
// a.css and a.png; a test added after it sees a 4 by 4 picture, not the 40 by 20 one.
class VLNetworkAccessManagerTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // Stands for whatever lies outside the book. Its files hold recognisable content, so a test
    // can tell when bytes from here come through.
    QTemporaryDir m_outside;
    // The folder that unlocked managers take resources from in place of the bundle.
    QTemporaryDir m_resources;

    QUrl fileUrl(const QString& name) const { return QUrl::fromLocalFile(m_dir.filePath(name)); }

    // "@name" is a file of the fixture folder; anything else is a URL as written.
    QUrl urlOf(const QString& text) const
    {
        // "@a.css" becomes the file URL of a.css in the fixture folder; mid(1) drops the mark.
        return text.startsWith(QLatin1Char('@')) ? fileUrl(text.mid(1)) : QUrl(text);
    }

private slots:
    void initTestCase()
    {
        VLLogger::ensureInitialized();
        // Several tests count DEBUG lines, so the root logger has to let that level through. This
        // comes after the logging set-up, which could otherwise set the level again.
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
        QSettings settings;
        settings.setValue(VLSettings::lockSaltKey, lockSalt);
        // The stored digest covers the value followed by the salt, as hex text.
        // setInspectorUnlocked later writes the bare value, which is what has to match this digest
        // for the lock to open.
        settings.setValue(
            VLSettings::lockDigestKeyPrefix + QStringLiteral("webinspector"),
            QString::fromLatin1(
                QCryptographicHash::hash((inspectorValue + lockSalt).toUtf8(), QCryptographicHash::Md5).toHex()));
        // missingResourceFolderTurnsLocalServingOff changes this path for a moment and then puts
        // the same one back.
        settings.setValue(QStringLiteral("settings/resrootpath"), m_resources.path());
        settings.sync();
        // Starts locked, so resource requests in the tests that follow are answered from the
        // bundle unless a test unlocks first.
        setInspectorUnlocked(false);

        QVERIFY(writeBytes(m_dir.filePath("page.html"), "<html><body>page</body></html>"));
        QVERIFY(writeBytes(m_dir.filePath("page.XHTML"), "<html/>"));
        QVERIFY(writeBytes(m_dir.filePath("a.css"), "body {}"));
        QVERIFY(writeImage(m_dir.filePath("a.png"), 40, 20, Qt::red));
        // The thumbnail is made by hand in another size and colour, so its bytes differ from those
        // of a.png and a reply shows which of the two was served.
        QVERIFY(writeImage(m_dir.filePath("a_thumb.png"), 4, 2, Qt::blue));
        // No thumbnail is placed for this one: the row for capitals expects the picture itself.
        QVERIFY(writeImage(m_dir.filePath("A.PNG"), 40, 20, Qt::red));
        QVERIFY(QFile::copy(dejavu + "DejaVuSans.ttf", m_dir.filePath("font.ttf")));
        QVERIFY(QFile::copy(dejavu + "DejaVuSans.ttf", m_dir.filePath("A.TTF")));
        QVERIFY(QFile::copy(dejavu + "DejaVuSansMono.ttf", m_dir.filePath("mono.ttf")));
        // Has a font's extension but not its content, so it gets as far as the renaming and fails
        // there.
        QVERIFY(writeBytes(m_dir.filePath("broken.ttf"), "not a font at all"));
        // A folder with a page's extension: a check by name alone would let it through.
        QVERIFY(QDir(m_dir.path()).mkdir("folder.html"));

        // The bundle holds a script of the same name that says 'bundle' where this one says
        // 'folder', so the bytes of a reply show which source was used.
        QVERIFY(writeBytes(m_resources.filePath("webtest/probe.js"), "var probe = 'folder';"));
        QVERIFY(writeBytes(m_resources.filePath("webtest/probe.css"), "body { color: rgb(9, 9, 9); }"));
        QVERIFY(writeBytes(m_outside.filePath("secret.js"), "var secret = 1;"));
    }

    // Runs before each test and, in a test with data, before each row. The book folder is static,
    // so without this a row that closed the book or opened another would affect the ones after it.
    void init() { VLNetworkAccessManager::setBookFolder(m_dir.path()); }

    // As the rows name them, mode 0 is any local file, 1 is pages and style sheets, and 2 is pages
    // alone. Modes 3 and -1 match none of these and are expected to refuse even a page.
    void createRequest_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("operation");
        QTest::addColumn<QString>("url");
        // rejected, passed (by the toolkit's manager), served (the file's bytes
        // as opened), renamed, thumbnail, or typed (the bytes with their type)
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<bool>("imageAnnounced");

        // A loopback address, so a request that did get through would still not leave the machine.
        const QString web = QStringLiteral("http://127.0.0.1:9/page.html");
        // Makes five rows, one for each mode, with the mode in the row's name; a web address is
        // refused in all of them.
        for (int mode : {0, 1, 2, 3, -1})
            QTest::addRow("web address, mode %d", mode) << mode << "GET" << web << "rejected" << false;
        QTest::newRow("data url") << 0 << "GET"
                                  << "data:text/html,<p>x</p>"
                                  << "rejected" << false;
        QTest::newRow("folder") << 0 << "GET"
                                << "@folder.html"
                                << "rejected" << false;
        // A missing file counts as a rejection in a manager that is not confined, too.
        QTest::newRow("missing file") << 0 << "GET"
                                      << "@missing.html"
                                      << "rejected" << false;

        QTest::newRow("page, any local") << 0 << "GET"
                                         << "@page.html"
                                         << "served" << false;
        QTest::newRow("resource, any local") << 0 << "GET"
                                             << "qrc:/webtest/webtest/probe.js"
                                             << "passed" << false;
        // Style sheets from the book are allowed in this mode, yet one from the bundle is refused:
        // the narrower modes take no resources.
        QTest::newRow("resource, html and css") << 1 << "GET"
                                                << "qrc:/webtest/webtest/probe.css"
                                                << "rejected" << false;
        QTest::newRow("resource, html only") << 2 << "GET"
                                             << "qrc:/webtest/webtest/probe.js"
                                             << "rejected" << false;
        // The extension is compared without regard to case for pages.
        QTest::newRow("upper-case page, html and css") << 1 << "GET"
                                                       << "@page.XHTML"
                                                       << "served" << false;
        // In this mode a style sheet is expected to arrive with its content type set, which the
        // plain "served" outcome does not check.
        QTest::newRow("style sheet, html and css") << 1 << "GET"
                                                   << "@a.css"
                                                   << "typed" << false;
        // The picture is refused and still announced: addImage is sent whether or not the mode
        // lets the picture load.
        QTest::newRow("image, html and css") << 1 << "GET"
                                             << "@a.png"
                                             << "rejected" << true;
        QTest::newRow("page, html only") << 2 << "GET"
                                         << "@page.html"
                                         << "served" << false;
        QTest::newRow("style sheet, html only") << 2 << "GET"
                                                << "@a.css"
                                                << "rejected" << false;
        QTest::newRow("image, html only") << 2 << "GET"
                                          << "@a.png"
                                          << "rejected" << true;
        QTest::newRow("page, mode 3") << 3 << "GET"
                                      << "@page.html"
                                      << "rejected" << false;
        QTest::newRow("page, mode -1") << -1 << "GET"
                                       << "@page.html"
                                       << "rejected" << false;

        // Only a GET leads to renaming. The POST and HEAD rows below expect the same font to go to
        // the toolkit's manager untouched.
        QTest::newRow("font file") << 0 << "GET"
                                   << "@font.ttf"
                                   << "renamed" << false;
        QTest::newRow("font file in capitals") << 0 << "GET"
                                               << "@A.TTF"
                                               << "renamed" << false;
        QTest::newRow("font file posted") << 0 << "POST"
                                          << "@font.ttf"
                                          << "passed" << false;
        QTest::newRow("font file, head") << 0 << "HEAD"
                                         << "@font.ttf"
                                         << "passed" << false;
        QTest::newRow("font resource") << 0 << "GET"
                                       << "qrc:/webtest/webtest/font.ttf"
                                       << "renamed" << false;
        // Unlike a font file on disk, whose extension may be in capitals, a resource is recognised
        // by the lower-case extension alone. This row and "font file in capitals" pin that
        // difference.
        QTest::newRow("font resource in capitals") << 0 << "GET"
                                                   << "qrc:/webtest/webtest/FONT.TTF"
                                                   << "passed" << false;
        QTest::newRow("font resource, head") << 0 << "HEAD"
                                             << "qrc:/webtest/webtest/font.ttf"
                                             << "passed" << false;
        QTest::newRow("style sheet resource") << 0 << "GET"
                                              << "qrc:/webtest/webtest/probe.css"
                                              << "passed" << false;

        QTest::newRow("image with thumbnail") << 0 << "GET"
                                              << "@a.png"
                                              << "thumbnail" << true;
        // A picture in capitals is neither announced nor replaced by a thumbnail; its own bytes
        // are served.
        QTest::newRow("image in capitals") << 0 << "GET"
                                           << "@A.PNG"
                                           << "served" << false;
    }
    // Sends one request and sorts the reply by its class, its URL and its bytes. A row's outcome
    // selects one branch below, and an outcome matching no earlier branch is checked as a
    // thumbnail.
    void createRequest()
    {
        QFETCH(int, mode);
        QFETCH(QString, operation);
        QFETCH(QString, url);
        QFETCH(QString, outcome);
        QFETCH(bool, imageAnnounced);

        VLNetworkAccessManager manager(mode);
        QSignalSpy rejected(&manager, &VLNetworkAccessManager::requestRejected);
        QSignalSpy images(&manager, &VLNetworkAccessManager::addImage);
        const QUrl requested = urlOf(url);
        QNetworkReply* reply = send(manager, operation, requested);
        QVERIFY(reply);

        // Both signals are counted before the reply is waited for, so they have to be sent while
        // the request is being created.
        QCOMPARE(images.count(), imageAnnounced ? 1 : 0);
        if (imageAnnounced)
            QCOMPARE(images.first().first().toString(), requested.toLocalFile());
        QCOMPARE(rejected.count(), outcome == QLatin1String("rejected") ? 1 : 0);
        // The class tells the two sources apart: bytes held in memory by the manager come as this
        // type, while a request passed on gets Qt's own reply.
        auto* inMemory = qobject_cast<VLQByteArrayNetworkReply*>(reply);
        QVERIFY(waitFinished(reply));

        if (outcome == QLatin1String("rejected")) {
            QCOMPARE(rejected.first().first().toUrl(), requested);
            // A refused reply carries an empty URL. The address that was asked for is found in the
            // signal's argument instead.
            QVERIFY(reply->url().isEmpty());
            QVERIFY(reply->error() != QNetworkReply::NoError);
        } else if (outcome == QLatin1String("passed")) {
            QVERIFY(!inMemory);
            QCOMPARE(reply->url(), requested);
        } else if (outcome == QLatin1String("served")) {
            QVERIFY(inMemory);
            QCOMPARE(reply->url(), requested);
            QCOMPARE(reply->readAll(), bytesOf(requested.toLocalFile()));
        } else if (outcome == QLatin1String("typed")) {
            QVERIFY(inMemory);
            QCOMPARE(reply->header(QNetworkRequest::ContentTypeHeader).toString(), QStringLiteral("text/css"));
            QCOMPARE(reply->readAll(), bytesOf(requested.toLocalFile()));
        } else if (outcome == QLatin1String("renamed")) {
            QVERIFY(inMemory);
            // The family is read back from the served bytes, which proves that the font data
            // itself was changed and not just a label beside it.
            const QString family = TestReplies::fontFamily(reply->readAll());
            QCOMPARE(family.size(), 24);
            QVERIFY(family.endsWith(QLatin1String("33")));
        } else {
            // What remains is the thumbnail case: the reply has to match the small blue picture
            // made in initTestCase, not the red one that was requested.
            QVERIFY(inMemory);
            QCOMPARE(reply->readAll(), bytesOf(QFileUtils::thumbnailPath(requested.toLocalFile())));
        }
    }

    void rejectionIsLoggedAndAnnounced()
    {
        LogCapture logs;
        VLNetworkAccessManager manager(AnyLocal);
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl("http://127.0.0.1:9/x.css")));
        // Both lines are looked for before the wait, since they are logged while get() runs. The
        // texts are matched as written, so a change in wording or spacing shows up here.
        QVERIFY(logs.contains("DEBUG", "Requesting http://127.0.0.1:9/x.css"));
        QVERIFY(logs.contains("DEBUG", "Rejectinghttp://127.0.0.1:9/x.css"));
        QVERIFY(waitFinished(reply));
        QVERIFY(reply->readAll().isEmpty());
    }

    void setModeTakesEffectOnTheNextRequest()
    {
        VLNetworkAccessManager manager(HtmlOnly);
        QSignalSpy rejected(&manager, &VLNetworkAccessManager::requestRejected);
        manager.get(QNetworkRequest(fileUrl("a.css")));
        QCOMPARE(rejected.count(), 1);
        manager.setMode(HtmlAndCss);
        QCOMPARE(manager.mode(), int(HtmlAndCss));
        manager.get(QNetworkRequest(fileUrl("a.css")));
        // Still one: the first request was refused under HtmlOnly and added the single entry, and
        // the same URL under HtmlAndCss added none.
        QCOMPARE(rejected.count(), 1);
    }

    void everyRequestGetsANewFamily()
    {
        LogCapture logs;
        VLNetworkAccessManager manager(AnyLocal);
        QStringList families;
        for (int i = 0; i < 2; ++i) {
            // The same manager is asked for the same file twice. Two different families show that
            // a renamed font is made for each request and not kept for reuse.
            QNetworkReply* reply = manager.get(QNetworkRequest(fileUrl("font.ttf")));
            QVERIFY(waitFinished(reply));
            QCOMPARE(reply->error(), QNetworkReply::NoError);
            families << TestReplies::fontFamily(reply->readAll());
            QVERIFY(logs.contains("DEBUG", "Successfully renamed font to " + families.last()));
        }
        // A repeated family would let the web engine confuse two fonts that share a name, so the
        // two must differ.
        QVERIFY(families.at(0) != families.at(1));
        QCOMPARE(logs.count("DEBUG", "Requested url is a font file. So renaming the font"), 2);
        QCOMPARE(logs.count("DEBUG", "Changing the font name in the font data"), 2);
    }

    void fontFailures_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("error");
        QTest::newRow("missing resource") << "qrc:/webtest/webtest/missing.ttf"
                                          << "Opening the font file for renaming failed";
        QTest::newRow("not a font") << "@broken.ttf"
                                    << "Unable to rename the font to ";
    }
    // Covers both ways a rename can fail: the font cannot be opened, or its data cannot be
    // changed. In neither case are the original bytes served; the caller gets a reply with an
    // empty URL that is not the in-memory kind.
    void fontFailures()
    {
        QFETCH(QString, url);
        QFETCH(QString, error);
        LogCapture logs;
        VLNetworkAccessManager manager(AnyLocal);
        QNetworkReply* reply = manager.get(QNetworkRequest(urlOf(url)));
        QVERIFY(logs.contains("ERROR", error));
        QVERIFY(!qobject_cast<VLQByteArrayNetworkReply*>(reply));
        QVERIFY(reply->url().isEmpty());
    }

    void missingThumbnailIsMadeOnce()
    {
        const QString image = m_dir.filePath("images/big.png");
        // Larger than a thumbnail may be: the width of 1500 comes down to 1000, and the height
        // follows in proportion, 750 * 1000 / 1500 = 500.
        QVERIFY(writeImage(image, 1500, 750, Qt::green));
        const QString thumb = QFileUtils::thumbnailPath(image);

        LogCapture logs;
        VLNetworkAccessManager manager(AnyLocal);
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl::fromLocalFile(image)));
        QVERIFY(qobject_cast<VLQByteArrayNetworkReply*>(reply));
        // The first attempt to open the thumbnail fails and is logged once; the thumbnail is then
        // made and loaded from the path checked on the next line.
        QCOMPARE(logs.count("ERROR", "Opening the image Bfile failed"), 1);
        QCOMPARE(logs.count("INFO", "Loading image " + thumb), 1);
        QCOMPARE(QImage(thumb).size(), QSize(1000, 500));
        QVERIFY(waitFinished(reply));
        QCOMPARE(reply->readAll(), bytesOf(thumb));

        // With the log emptied, a second request that still had to make the thumbnail would log
        // the failed opening again.
        logs.clear();
        manager.get(QNetworkRequest(QUrl::fromLocalFile(image)));
        QVERIFY(!logs.contains("ERROR", "Opening the image Bfile failed"));
    }

    void unreadableImageIsServedAsItIs()
    {
        const QString image = m_dir.filePath("junk/junk.png");
        // Named like a picture but made of text, so no thumbnail can be made. The request is still
        // answered, with the file's own bytes and an error in the log.
        QVERIFY(writeBytes(image, "no image here"));
        LogCapture logs;
        VLNetworkAccessManager manager(AnyLocal);
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl::fromLocalFile(image)));
        QVERIFY(logs.contains("ERROR", "Image failed to load"));
        QVERIFY(waitFinished(reply));
        QCOMPARE(reply->readAll(), QByteArray("no image here"));
    }

    // Thumbnails are written only inside the open book's folder.
    void thumbnailsStayInTheBook_data()
    {
        QTest::addColumn<QString>("bookFolder");
        QTest::addColumn<QString>("requested");  // relative to the outside folder, or "@" + book-relative
        QTest::addColumn<QString>("notWritten"); // the thumbnail that must not appear, outside folder
        // With no book open there is no folder a thumbnail may go into, so none is written even
        // next to a picture that can be read.
        QTest::newRow("no book open") << ""
                                      << "one.png"
                                      << "one_thumb.png";
        QTest::newRow("another folder") << "@"
                                        << "two.png"
                                        << "two_thumb.png";
        // The path reads as if it were inside the book, but "linked" leads to the outside folder.
        // A check of the path's text would pass; a check of the real location does not.
        QTest::newRow("through a link out of the book") << "@"
                                                        << "@linked/three.png"
                                                        << "three_thumb.png";
        // The picture is inside the book, but its thumbnail's name is already a link to an absent
        // file outside. Writing to that name would follow the link and create the target.
        QTest::newRow("thumbnail is a link") << "@"
                                             << "@four.png"
                                             << "target-of-link.png";
    }
    void thumbnailsStayInTheBook()
    {
        QFETCH(QString, bookFolder);
        QFETCH(QString, requested);
        QFETCH(QString, notWritten);
        const QString book = m_dir.filePath("confined");
        QDir().mkpath(book);
        QVERIFY(writeImage(m_outside.filePath("one.png"), 20, 20, Qt::red));
        QVERIFY(writeImage(m_outside.filePath("two.png"), 20, 20, Qt::red));
        QVERIFY(writeImage(m_outside.filePath("three.png"), 20, 20, Qt::red));
        // The links stay in place after the first row, so in later rows this call finds the name
        // taken and returns false; the result is therefore not checked.
        QFile::link(m_outside.path(), book + "/linked");
        QVERIFY(writeImage(book + "/four.png", 20, 20, Qt::red));
        QFile::link(m_outside.filePath("target-of-link.png"), book + "/four_thumb.png");

        // The book here is the subfolder "confined", not the whole fixture folder. init sets the
        // usual folder again before the next row.
        VLNetworkAccessManager::setBookFolder(bookFolder.isEmpty() ? QString() : book);
        const QString image = requested.startsWith('@') ? book + "/" + requested.mid(1) : m_outside.filePath(requested);
        LogCapture logs;
        VLNetworkAccessManager manager(AnyLocal);
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl::fromLocalFile(image)));
        // Can be checked straight after get(), because a thumbnail is made while the request is
        // being created.
        QVERIFY(!QFileInfo::exists(m_outside.filePath(notWritten)));
        QVERIFY(logs.contains("WARN", "outside the open book's folder"));
        QVERIFY(waitFinished(reply));
        // Only the thumbnail is held back. This manager is not confined, so the picture itself is
        // still served in full.
        QCOMPARE(reply->readAll(), bytesOf(image));
    }

    void thumbnailInsideTheBookIsWritten()
    {
        const QString image = m_dir.filePath("inside/five.png");
        QVERIFY(writeImage(image, 20, 20, Qt::red));
        // The path is left unresolved on purpose: "inside/.." is the fixture folder again, so the
        // picture counts as inside only if the folder is resolved before the comparison.
        VLNetworkAccessManager::setBookFolder(m_dir.path() + "/inside/../");
        VLNetworkAccessManager manager(AnyLocal);
        manager.get(QNetworkRequest(QUrl::fromLocalFile(image)));
        QVERIFY(QFileInfo::exists(QFileUtils::thumbnailPath(image)));
    }

    // A confined manager serves files whose real path lies in its folder
    // and the bundle's resources; it refuses anything else with one warning
    // naming the URL, and announces no image from outside.
    void confinedToTheFolder_data()
    {
        // The two flags differ in one case. A file that is missing inside the folder is not
        // served, yet gives no warning, so both are false there.
        QTest::addColumn<QString>("folder");    // "@": the fixture folder
        QTest::addColumn<QString>("requested"); // "@name" in the fixture folder, "^name" outside, else a URL
        QTest::addColumn<bool>("served");
        QTest::addColumn<bool>("refused"); // with the warning; a missing file of the book is not
        QTest::newRow("page inside") << "@"
                                     << "@page.html" << true << false;
        QTest::newRow("style sheet inside") << "@"
                                            << "@a.css" << true << false;
        QTest::newRow("font inside") << "@"
                                     << "@font.ttf" << true << false;
        QTest::newRow("image inside") << "@"
                                      << "@a.png" << true << false;
        QTest::newRow("link inside to inside") << "@"
                                               << "@alias.css" << true << false;
        QTest::newRow("resource") << "@"
                                  << "qrc:/webtest/webtest/probe.js" << true << false;
        // Works because both temporary folders have the same parent: from "sub", the first ".."
        // gives the fixture folder, the second gives that parent, and the outside folder's name
        // leads down again to secret.css.
        QTest::newRow("climbs out with ../")
            << "@"
            << "@sub/../../" + QFileInfo(m_outside.path()).fileName() + "/secret.css" << false << true;
        QTest::newRow("absolute path outside") << "@"
                                               << "^secret.css" << false << true;
        QTest::newRow("file URL outside") << "@"
                                          << "file://" + m_outside.filePath("secret.css") << false << true;
        // The name is inside the folder and its target is outside, so it is the target that has to
        // decide.
        QTest::newRow("link inside to outside") << "@"
                                                << "@escape.css" << false << true;
        QTest::newRow("linked folder inside") << "@"
                                              << "@outward/secret.css" << false << true;
        QTest::newRow("image outside through a link") << "@"
                                                      << "@escape.png" << false << true;
        // Written, it names probe.css inside; followed, the one outside.
        QTest::newRow("climbs out of a linked folder with ../") << "@"
                                                                << "@deepward/../probe.css" << false << true;
        QTest::newRow("missing inside") << "@"
                                        << "@missing.css" << false << false;
        QTest::newRow("web address") << "@"
                                     << "http://127.0.0.1:9/a.css" << false << true;
        QTest::newRow("data URL") << "@"
                                  << "data:text/css,p{}" << false << true;
        // An empty folder confines the manager to no files at all rather than lifting the limit;
        // resources of the bundle are still served.
        QTest::newRow("no folder: a file") << ""
                                           << "@page.html" << false << true;
        QTest::newRow("no folder: a resource") << ""
                                               << "qrc:/webtest/webtest/probe.js" << true << false;
    }
    // Sets up the links, sends one request from a confined manager and checks four things
    // together: the rejection signal, the warning, the bytes and any picture announced.
    void confinedToTheFolder()
    {
        QFETCH(QString, folder);
        QFETCH(QString, requested);
        QFETCH(bool, served);
        QFETCH(bool, refused);
        // The colour rgb(7, 7, 31) marks content from outside. Further down the reply is searched
        // for it, so a leak is noticed whichever file it came from.
        QVERIFY(writeBytes(m_outside.filePath("secret.css"), "p { color: rgb(7, 7, 31); }"));
        QVERIFY(writeImage(m_outside.filePath("secret.png"), 31, 7, Qt::black));
        QFile::link(m_dir.filePath("a.css"), m_dir.filePath("alias.css"));
        QFile::link(m_outside.filePath("secret.css"), m_dir.filePath("escape.css"));
        QFile::link(m_outside.filePath("secret.png"), m_dir.filePath("escape.png"));
        QFile::link(m_outside.path(), m_dir.filePath("outward"));
        QDir(m_dir.path()).mkpath("sub");
        QVERIFY(writeBytes(m_dir.filePath("probe.css"), "p { color: green; }"));
        QVERIFY(writeBytes(m_outside.filePath("probe.css"), "p { color: rgb(7, 7, 31); }"));
        // "deepward" is a link to this folder. On disk "deepward/.." is therefore the outside
        // folder, whose probe.css has the marked colour, while shortening the path as text gives
        // the green probe.css of the fixture folder.
        QDir(m_outside.path()).mkpath("deep");
        // Either the link is made now or it is left from an earlier row; the row that climbs out
        // through it proves nothing without it.
        QVERIFY(QFile::link(m_outside.filePath("deep"), m_dir.filePath("deepward"))
                || QFileInfo(m_dir.filePath("deepward")).isSymLink());

        // "^secret.css" becomes a file URL in the outside folder and "@page.html" one in the
        // fixture folder; the rest is taken as a URL already.
        const QUrl url = requested.startsWith('@')   ? fileUrl(requested.mid(1))
                         : requested.startsWith('^') ? QUrl::fromLocalFile(m_outside.filePath(requested.mid(1)))
                                                     : QUrl(requested);
        LogCapture logs;
        VLNetworkAccessManager manager(AnyLocal);
        // "/sub/.." names the fixture folder in a roundabout way, so the folder given has to be
        // resolved just as the requested files are.
        manager.confineToFolder(folder.isEmpty() ? QString() : m_dir.path() + "/sub/..");
        // Holds for the empty folder as well: confined to nothing is not the same as not confined.
        QVERIFY(manager.isConfined());
        QSignalSpy rejected(&manager, &VLNetworkAccessManager::requestRejected);
        QSignalSpy images(&manager, &VLNetworkAccessManager::addImage);
        QNetworkReply* reply = manager.get(QNetworkRequest(url));
        QVERIFY(waitFinished(reply));
        const QByteArray bytes = reply->readAll();
        // Anything not served is rejected, including a missing file; the warning counted next is
        // kept for requests that lead elsewhere.
        QCOMPARE(rejected.count(), served ? 0 : 1);
        QCOMPARE(logs.count("WARN", "Refused to load " + url.toString()), refused ? 1 : 0);
        // The same number with no text given, so the refusal has to be the one warning logged.
        QCOMPARE(logs.count("WARN", QString()), refused ? 1 : 0);
        QVERIFY(!bytes.contains("rgb(7, 7, 31)"));
        if (served)
            QVERIFY(!bytes.isEmpty());
        else
            QVERIFY(reply->url().isEmpty() && bytes.isEmpty());
        // The announced path is resolved before the comparison, since a link inside the book would
        // otherwise look like a file of the book.
        for (const QList<QVariant>& announced : images)
            QVERIFY(!QFileInfo(announced.first().toString()).canonicalFilePath().startsWith(m_outside.path()));
    }

    // A confined read serves what it opened and checked: a name of the book
    // turned again and again between a link to a file of the book and a
    // link out never gives the outside file's bytes, however the turns fall
    // between the check and the read. Both ends are met: the book's bytes
    // are served and the link out is refused.
    void nameTurnedWhileRead()
    {
        const QString book = m_dir.filePath("turned");
        // The two files differ in content, so the bytes of each reply tell which end of the link
        // was read.
        QVERIFY(writeBytes(book + "/real.txt", "inside"));
        QVERIFY(writeBytes(m_outside.filePath("turned-secret.txt"), "outside"));
        const QString name = book + "/page.txt";
        QVERIFY(QFile::link(book + "/real.txt", name));
        // Written by this thread and read by the turning one, hence atomic.
        std::atomic<bool> stop{false};
        std::unique_ptr<QThread> turner(QThread::create([&] {
            const QByteArray targets[] = {QFile::encodeName(m_outside.filePath("turned-secret.txt")),
                                          QFile::encodeName(book + "/real.txt")};
            // Each new link is prepared under this second name and then moved over the one being
            // read.
            const QByteArray next = QFile::encodeName(book + "/next.txt");
            for (int i = 0; !stop; ++i) {
                ::unlink(next.constData());
                // Even turns point outside and odd ones back to the book. The rename replaces the
                // old link in one step, so a reader finds one target or the other but no gap
                // without a file.
                if (::symlink(targets[i % 2].constData(), next.constData()) == 0)
                    ::rename(next.constData(), QFile::encodeName(name).constData());
            }
        }));
        VLNetworkAccessManager manager(AnyLocal);
        manager.confineToFolder(book);
        turner->start();
        int inside = 0;
        int refused = 0;
        int outside = 0;
        // Each pass is a full request. A reply is expected to hold the book's bytes or nothing,
        // and the comparisons add 1 or 0 to the matching count.
        for (int i = 0; i < turnedReads; ++i) {
            QNetworkReply* reply = manager.get(QNetworkRequest(QUrl::fromLocalFile(name)));
            QVERIFY(waitFinished(reply));
            const QByteArray bytes = reply->readAll();
            inside += bytes == "inside";
            outside += bytes == "outside";
            refused += bytes.isEmpty();
            // Deleted at once, since the manager would otherwise keep thousands of replies until
            // it goes itself.
            delete reply;
        }
        // Has to come before the wait: the thread's loop ends on this flag alone.
        stop = true;
        turner->wait();
        QCOMPARE(outside, 0);
        // Without at least one of each, the turns never met the reads and the zero above would
        // prove nothing.
        QVERIFY(inside > 0);
        QVERIFY(refused > 0);
        // The two counts must add up to the number of requests, which rules out a reply with other
        // or partial content.
        QCOMPARE(inside + refused, turnedReads);
    }

    // A file the book names but does not have is not refused: every page
    // that asks for it fails to get it, and the log names it once per book.
    void missingBookFileIsLoggedOncePerBook()
    {
        // Closing the book and opening it again clears the record of names already logged, so the
        // count below starts afresh whatever earlier tests asked for.
        VLNetworkAccessManager::setBookFolder(QString());
        VLNetworkAccessManager::setBookFolder(m_dir.path());
        LogCapture logs;
        // Builds a new manager for each call, as separate pages would have. The record of logged
        // names must therefore outlive a single manager, or three calls would log three lines.
        auto request = [this](const QString& name) {
            VLNetworkAccessManager manager(HtmlAndCss);
            manager.confineToFolder(m_dir.path());
            QSignalSpy rejected(&manager, &VLNetworkAccessManager::requestRejected);
            QNetworkReply* reply = manager.get(QNetworkRequest(fileUrl(name)));
            return waitFinished(reply) && reply->readAll().isEmpty() && rejected.count() == 1;
        };
        const QString sheet = m_dir.filePath("css/crvx-vl-style-fonts.css");
        for (int page = 0; page < 3; ++page)
            QVERIFY(request("css/crvx-vl-style-fonts.css"));
        // Three requests give three rejections, no warning and a single debug line.
        QCOMPARE(logs.count("WARN", QString()), 0);
        QCOMPARE(logs.count("DEBUG", "Missing from the book: " + sheet), 1);
        // Another book, then this one again: named again.
        VLNetworkAccessManager::setBookFolder(m_outside.path());
        // Reopening the book starts a new record, so the same missing sheet is logged a second
        // time, bringing the total to two.
        VLNetworkAccessManager::setBookFolder(m_dir.path());
        QVERIFY(request("css/crvx-vl-style-fonts.css"));
        QCOMPARE(logs.count("DEBUG", "Missing from the book: " + sheet), 2);
        // A missing file outside is still refused by name.
        const QUrl outside = QUrl::fromLocalFile(m_outside.filePath("gone.css"));
        // The file is missing here too, but its place is outside the folder, and that is what
        // decides: it gets the warning and not the debug line.
        VLNetworkAccessManager manager(HtmlAndCss);
        manager.confineToFolder(m_dir.path());
        QVERIFY(waitFinished(manager.get(QNetworkRequest(outside))));
        QCOMPARE(logs.count("WARN", "Refused to load " + outside.toString()), 1);
    }

    // Confined anew, the manager serves the new folder's files only; a folder
    // that was missing when it was named counts once it is there.
    void confiningAgainFollowsTheFolder()
    {
        QVERIFY(writeBytes(m_outside.filePath("other.css"), "p {}"));
        const QString later = m_outside.filePath("later");
        VLNetworkAccessManager manager(AnyLocal);
        // An empty reply counts as not served, so the files used with this helper must have
        // content.
        auto served = [&manager](const QUrl& url) {
            QNetworkReply* reply = manager.get(QNetworkRequest(url));
            return waitFinished(reply) && !reply->readAll().isEmpty();
        };
        manager.confineToFolder(m_outside.path());
        QVERIFY(served(QUrl::fromLocalFile(m_outside.filePath("other.css"))));
        QVERIFY(!served(fileUrl("a.css")));
        manager.confineToFolder(m_dir.path());
        QVERIFY(served(fileUrl("a.css")));
        QVERIFY(!served(QUrl::fromLocalFile(m_outside.filePath("other.css"))));
        // The folder does not exist yet. Until it does, the manager serves no files, including
        // those of the folder it was confined to before.
        manager.confineToFolder(later);
        QVERIFY(!served(fileUrl("a.css")));
        QVERIFY(writeBytes(later + "/b.css", "p {}"));
        // writeBytes has just created the folder, but the manager still holds what it found when
        // the folder was named, so the request fails.
        QVERIFY(!served(QUrl::fromLocalFile(later + "/b.css")));
        // Naming the folder again makes the manager look it up anew, and now the file is served.
        manager.confineToFolder(later);
        QVERIFY(served(QUrl::fromLocalFile(later + "/b.css")));
    }

    // A picture whose header declares more pixels than are decoded is never
    // handed to the web engine, whatever its name, and no thumbnail of it is
    // made; a thumbnail that is such a picture is made anew from its image.
    void picturesTooLargeAreRefused_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("name");
        QTest::newRow("png") << "png"
                             << "bomb.png";
        QTest::newRow("jpeg") << "jpeg"
                              << "bomb.jpg";
        QTest::newRow("tiff") << "tiff"
                              << "bomb.tif";
        QTest::newRow("png in capitals") << "png"
                                         << "bomb.PNG";
        // Neither the name nor the extension says picture, so this one can be caught only by
        // looking at the content.
        QTest::newRow("png under another name") << "png"
                                                << "bomb.dat";
    }
    void picturesTooLargeAreRefused()
    {
        QFETCH(QString, kind);
        QFETCH(QString, name);
        const QString bomb = m_dir.filePath("bombs/" + name);
        // 11000 by 11000 makes 121 million pixels, which is above what the manager lets through.
        QVERIFY(ImageBombs::write(kind, bomb, 11000, 11000));
        LogCapture logs;
        VLNetworkAccessManager manager(AnyLocal);
        QSignalSpy rejected(&manager, &VLNetworkAccessManager::requestRejected);
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl::fromLocalFile(bomb)));
        QVERIFY(waitFinished(reply));
        QCOMPARE(rejected.count(), 1);
        QVERIFY(reply->readAll().isEmpty());
        QCOMPARE(logs.count("WARN", "Refused to load " + QUrl::fromLocalFile(bomb).toString()), 1);
        // Making a thumbnail would mean decoding the picture first, so its absence shows that the
        // refusal came earlier.
        QVERIFY(!QFileInfo::exists(QFileUtils::thumbnailPath(bomb)));
    }
    void thumbnailTooLargeIsMadeAnew()
    {
        const QString image = m_dir.filePath("bombthumb/page.png");
        QVERIFY(writeImage(image, 1500, 750, Qt::green));
        const QString thumb = QFileUtils::thumbnailPath(image);
        // Puts an oversized picture where the thumbnail belongs. Since a file is already there,
        // checking that it exists would not be enough to have it replaced.
        QVERIFY(ImageBombs::writePng(thumb, 11000, 11000));
        VLNetworkAccessManager manager(AnyLocal);
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl::fromLocalFile(image)));
        QVERIFY(waitFinished(reply));
        // The same 1500 by 750 source gives 1000 by 500 again, which shows that the thumbnail was
        // written anew over the oversized one.
        QCOMPARE(QImage(thumb).size(), QSize(1000, 500));
        QCOMPARE(reply->readAll(), bytesOf(thumb));
    }

    void resourcesFromTheDeveloperFolder_data()
    {
        QTest::addColumn<bool>("unlocked");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("expected"); // the bytes served; "rejected" when refused
        // While locked, the bundle answers even though the folder has a file of the same name; the
        // next row expects the folder's text for the same URL.
        QTest::newRow("script, locked") << false << "qrc:/webtest/webtest/probe.js"
                                        << "var probe = 'bundle';\n";
        QTest::newRow("script, unlocked") << true << "qrc:/webtest/webtest/probe.js"
                                          << "var probe = 'folder';";
        QTest::newRow("style sheet, unlocked") << true << "qrc:/webtest/webtest/probe.css"
                                               << "body { color: rgb(9, 9, 9); }";
        // The dots climb above the resource folder before the path goes down to the outside file,
        // so the joined path must be checked and not just its beginning.
        QTest::newRow("dot-dot out of the folder")
            << true << "qrc:/webtest/webtest/../../../" + m_outside.path() + "/secret.js"
            << "rejected";
        // The folder's path starts with a slash, so the URL has three slashes, an empty host and
        // an absolute path.
        QTest::newRow("absolute path") << true << "qrc://" + m_outside.path() + "/secret.js"
                                       << "rejected";
    }
    void resourcesFromTheDeveloperFolder()
    {
        QFETCH(bool, unlocked);
        QFETCH(QString, url);
        QFETCH(QString, expected);
        setInspectorUnlocked(unlocked);
        VLNetworkAccessManager manager(AnyLocal);
        // Turning the lock the other way right after construction shows when it is read: a manager
        // that looked again at request time would answer from the wrong source.
        setInspectorUnlocked(!unlocked); // decided when made
        QSignalSpy rejected(&manager, &VLNetworkAccessManager::requestRejected);
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl(url)));
        // Locked again before the first check, because a failing check leaves the slot at once and
        // later tests expect the locked state.
        setInspectorUnlocked(false);
        QVERIFY(waitFinished(reply));
        if (expected == QLatin1String("rejected")) {
            QCOMPARE(rejected.count(), 1);
            QVERIFY(reply->readAll().isEmpty());
        } else {
            QCOMPARE(rejected.count(), 0);
            QCOMPARE(reply->readAll(), expected.toUtf8());
        }
    }

    void missingResourceFolderTurnsLocalServingOff()
    {
        QSettings().setValue(QStringLiteral("settings/resrootpath"), m_dir.filePath("no-such-folder"));
        setInspectorUnlocked(true);
        // The lock is open but the folder is missing, so the manager falls back to the bundle
        // instead of failing resource requests.
        VLNetworkAccessManager manager(AnyLocal);
        // Both settings are put back before anything is checked, so a failure here does not spill
        // into other tests.
        setInspectorUnlocked(false);
        QSettings().setValue(QStringLiteral("settings/resrootpath"), m_resources.path());
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl("qrc:/webtest/webtest/probe.js")));
        QVERIFY(waitFinished(reply));
        QCOMPARE(reply->readAll(), QByteArray("var probe = 'bundle';\n"));
    }

    void byteArrayReplyReadsInChunks()
    {
        const QByteArray data = "0123456789abcdefghij";
        VLNetworkAccessManager manager(AnyLocal);
        // Made directly, without a request through the manager; the manager is the parent and
        // deletes it.
        auto* reply = new VLQByteArrayNetworkReply(QNetworkAccessManager::GetOperation, QNetworkRequest(QUrl("qrc:/x")),
                                                   data, &manager);
        QCOMPARE(reply->url(), QUrl("qrc:/x"));
        QCOMPARE(reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(), reply->bytesAvailable());
        QStringList events;
        connect(reply, &QNetworkReply::readyRead, [&] { events << "readyRead"; });
        connect(reply, &QNetworkReply::finished, [&] { events << "finished"; });
        // Nothing is sent during construction, so a caller has time to connect before the event
        // loop runs.
        QVERIFY(events.isEmpty());
        SignalWait finished;
        finished.on(reply, &QNetworkReply::finished);
        // Waits for both signals and then checks the order: the data must be announced before the
        // end.
        QVERIFY(finished.until([&events] { return events.size() >= 2; }));
        QCOMPARE(events, QStringList({"readyRead", "finished"}));
        QVERIFY(reply->isFinished());
        QCOMPARE(reply->error(), QNetworkReply::NoError);

        // A read of nothing, as the web engine asks for it: no buffer.
        QCOMPARE(reply->read(nullptr, 0), qint64(0));
        QByteArray read;
        char buffer[7];
        qint64 n;
        // Twenty bytes through a buffer of seven come as 7, 7 and 6; the next read gives -1 and
        // ends the loop.
        while ((n = reply->read(buffer, sizeof(buffer))) > 0)
            read.append(buffer, int(n));
        QCOMPARE(read, data);
        QCOMPARE(reply->bytesAvailable(), 0);
        // At the end of the data a read reports -1, not 0, which a reader would take for "nothing
        // yet".
        QCOMPARE(reply->read(buffer, sizeof(buffer)), qint64(-1));
    }

    // A refused request fails as Qt's own reply to a request of nothing
    // does: the web engine and the logs see the same.
    void refusedRequestFailsAsARequestOfNothing_data()
    {
        // The rows reach a refusal by different routes: the mode, a missing file, a remote address
        // and a failed renaming. The last counts no rejection signal but has to fail in the same
        // way.
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("confined");
        QTest::addColumn<QString>("url");
        QTest::addColumn<int>("rejections");
        QTest::newRow("style sheet, page-only view") << int(HtmlOnly) << false << "@a.css" << 1;
        QTest::newRow("picture, page-and-style view") << int(HtmlAndCss) << true << "@a.png" << 1;
        QTest::newRow("missing sheet, confined") << int(HtmlAndCss) << true << "@missing.css" << 1;
        QTest::newRow("remote") << int(AnyLocal) << false << "http://127.0.0.1:9/x.css" << 1;
        // Refused by the font renaming, not for where it leads.
        QTest::newRow("font that cannot be renamed") << int(AnyLocal) << false << "@broken.ttf" << 0;
    }

    // Runs an empty request through Qt's plain manager and a refused one through ours, then
    // compares the recorded signals item by item.
    void refusedRequestFailsAsARequestOfNothing()
    {
        QFETCH(int, mode);
        QFETCH(bool, confined);
        QFETCH(QString, url);
        QFETCH(int, rejections);
        // Writes the files afresh, whatever the earlier tests left under these names.
        QVERIFY(writeBytes(m_dir.filePath("a.css"), "p { color: red; }"));
        QVERIFY(writeImage(m_dir.filePath("a.png"), 4, 4, Qt::red));
        QVERIFY(writeBytes(m_dir.filePath("broken.ttf"), "not a font"));

        QNetworkAccessManager plain;
        QStringList expected;
        // The model is recorded from the Qt in use rather than written down here, so the
        // expectation follows that library's own order of signals.
        QNetworkReply* nothing = plain.get(QNetworkRequest(QUrl()));
        recordReply(nothing, &expected);
        QVERIFY(waitFinished(nothing));

        VLNetworkAccessManager manager(mode);
        if (confined)
            manager.confineToFolder(m_dir.path());
        QSignalSpy rejected(&manager, &VLNetworkAccessManager::requestRejected);
        // The spy has to store the reply pointer that finished carries, which needs the type
        // registered first.
        qRegisterMetaType<QNetworkReply*>();
        QSignalSpy managerFinished(&manager, &QNetworkAccessManager::finished);
        QStringList events;
        QNetworkReply* reply = manager.get(QNetworkRequest(urlOf(url)));
        // The reply must fail later and not during get(): this gives the web engine, and
        // recordReply below, time to connect.
        QVERIFY(!reply->isFinished());
        recordReply(reply, &events);
        QVERIFY(waitFinished(reply));
        // Compares the order as well as the content, including the error text, empty URL and
        // operation in the finished entry.
        QCOMPARE(events, expected);
        QVERIFY(reply->isFinished() && !reply->isRunning());
        QCOMPARE(reply->readAll(), QByteArray());
        QCOMPARE(managerFinished.count(), 1);
        QCOMPARE(rejected.count(), rejections);
    }

    // Aborted before it fails, a refused request is cancelled at once as
    // Qt's reply is, and then ends no second time (Qt's finishes again and
    // warns that it must finish only once).
    void abortedRefusalIsCancelledOnce()
    {
        QNetworkAccessManager plain;
        QStringList expected;
        QNetworkReply* nothing = plain.get(QNetworkRequest(QUrl()));
        recordReply(nothing, &expected);
        // Called before the event loop has run, so the events recorded come from the abort itself.
        nothing->abort();
        // Makes sure that the model really shows a cancellation; two empty lists would otherwise
        // agree.
        QVERIFY(expected.contains(QStringLiteral("error %1").arg(QNetworkReply::OperationCanceledError)));
        // What Qt's reply does later is not the model.
        delete nothing;

        VLNetworkAccessManager manager(AnyLocal);
        QStringList events;
        QNetworkReply* reply = manager.get(QNetworkRequest(QUrl("http://127.0.0.1:9/x.css")));
        recordReply(reply, &events);
        // The same moment as with Qt's reply: the refusal is queued but has not been delivered.
        reply->abort();
        QCOMPARE(events, expected);
        QVERIFY(reply->isFinished() && !reply->isOpen());

        // The failure it had queued comes after the abort, and is dropped.
        QEventLoop turn;
        // Posted events arrive in order. The refusal was queued during get(), so it is delivered
        // before this quit and has had its chance to do harm by the time the loop ends.
        QMetaObject::invokeMethod(&turn, &QEventLoop::quit, Qt::QueuedConnection);
        turn.exec();
        QCOMPARE(events, expected);
        // Aborting a reply that has already ended must add nothing.
        reply->abort();
        QCOMPARE(events, expected);
    }

    void repliesGoWithTheManager()
    {
        auto* manager = new VLNetworkAccessManager(AnyLocal);
        // The guarded pointer turns null when the reply is destroyed. The reply is not waited for,
        // so the manager goes while it may still have signals to send.
        QPointer<QNetworkReply> reply = manager->get(QNetworkRequest(fileUrl("font.ttf")));
        QVERIFY(reply);
        delete manager;
        QVERIFY(!reply);
    }

    // The manager behind a real page: a font served under a new name, an
    // image served from its thumbnail, a style sheet refused by the mode.
    void servesAPageInTheView()
    {
        // 1600 pixels wide, so a natural width of 1000 in the page can only come from the
        // thumbnail.
        const QString image = m_dir.filePath("view/wide.png");
        QVERIFY(writeImage(image, 1600, 400, Qt::yellow));
        // The same eight letters are set twice, once in the monospaced Probe font and once in
        // serif. An "i" is much wider in a monospaced face, so the widths tell whether the renamed
        // font was applied.
        const QString html = QStringLiteral(
            "<html><head><style>@font-face { font-family: 'Probe'; src: url('../mono.ttf'); }</style></head>"
            "<body><img id='img' src='wide.png'>"
            "<span id='probe' style=\"font-family: 'Probe', serif\">iiiiiiii</span>"
            "<span id='plain' style='font-family: serif'>iiiiiiii</span></body></html>");
        QVERIFY(writeBytes(m_dir.filePath("view/page.html"), html.toUtf8()));

        WebTestHarness web(AnyLocal);
        QVERIFY(web.loadUrlAndWait(QUrl::fromLocalFile(m_dir.filePath("view/page.html"))));
        QCOMPARE(web.evaluate("document.getElementById('img').naturalWidth").toInt(), 1000);
        QVERIFY(QFileInfo::exists(QFileUtils::thumbnailPath(image)));
        // The web font may come after the load: each reply the manager
        // finishes and each repaint is a moment to look again (reading the
        // widths lays the page out).
        SignalWait fontApplied;
        fontApplied.on(web.page()->networkAccessManager(), &QNetworkAccessManager::finished)
            .on(web.page(), &QWebPage::repaintRequested);
        // The widths are compared rather than fixed, since the serif font depends on the system.
        QVERIFY(fontApplied.until([&web] {
            return web.evaluate("document.getElementById('probe').offsetWidth").toInt()
                   > web.evaluate("document.getElementById('plain').offsetWidth").toInt();
        }));
    }

    void refusedStyleSheetIsMissingFromThePage()
    {
        QVERIFY(writeBytes(m_dir.filePath("styled/red.css"), "p { color: rgb(255, 0, 0); }"));
        QVERIFY(
            writeBytes(m_dir.filePath("styled/page.html"),
                       "<html><head><link rel='stylesheet' href='red.css'></head><body><p id='p'>x</p></body></html>"));
        const QString colour = "getComputedStyle(document.getElementById('p')).color";

        // The page itself is allowed in this mode and loads normally; the sheet it links to is
        // what gets refused.
        WebTestHarness htmlOnly(HtmlOnly);
        auto* manager = qobject_cast<VLNetworkAccessManager*>(htmlOnly.page()->networkAccessManager());
        QVERIFY(manager);
        QSignalSpy rejected(manager, &VLNetworkAccessManager::requestRejected);
        QVERIFY(htmlOnly.loadUrlAndWait(QUrl::fromLocalFile(m_dir.filePath("styled/page.html"))));
        QCOMPARE(rejected.count(), 1);
        QCOMPARE(rejected.first().first().toUrl(), QUrl::fromLocalFile(m_dir.filePath("styled/red.css")));
        QVERIFY(htmlOnly.evaluate(colour).toString() != "rgb(255, 0, 0)");

        // The same page in the wider mode, as a control: the text turns red, so the colour missing
        // above was due to the refusal and not to a faulty page.
        WebTestHarness withCss(HtmlAndCss);
        QVERIFY(withCss.loadUrlAndWait(QUrl::fromLocalFile(m_dir.filePath("styled/page.html"))));
        QCOMPARE(withCss.evaluate(colour).toString(), QString("rgb(255, 0, 0)"));
    }
};

// The moc output included below covers both Q_OBJECT classes defined here, SignalRecorder and the
// test class.
SL_TEST_MAIN(VLNetworkAccessManagerTest)
#include "tst_vlnetworkaccessmanager.moc"
