/*
 * Drives an update manager from start to close against a local HTTP server, with the install
 * prompt and the desktop shell replaced by recorders. init() provides a fresh server, settings
 * that point at it and an emptied download folder. A test then plants a saved offer, serves a
 * description or hands over an offer directly, and judges the manager by its prompts, opened URLs,
 * server requests and log lines. The expectations treat 1.3 as the running version, so 1.4 is an
 * update and 1.2 is older.
 */
#include "TestMain.h"

#include "LocalHttpServer.h"
#include "LocalizationUtils.h"
#include "LogCapture.h"
#include "SignalWait.h"
#include "TestFiles.h"
#include "UpdateDownloadThread.h"
#include "UpdateInfo.h"
#include "UpdateManager.h"
#include "UpdateUtils.h"

#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <functional>
#include <memory>

using Pellix::Update::UpdateDownloadThread;
using Pellix::Update::UpdateInfo;
using Pellix::Update::UpdateManager;
namespace UpdateUtils = Pellix::Update::UpdateUtils;

namespace {

// A 27-byte line repeated 500 times gives 13500 bytes, so a transfer that stalls after 100 bytes
// is clearly unfinished.
const QByteArray installer = QByteArray("#!installer of version 1.4\n").repeated(500);

QString md5Of(const QByteArray& bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

QByteArray descriptionOf(int major, int minor, const QString& url, const QString& hash)
{
    // The numbers go in one at a time, but the URL and the hash share one arg() call: a percent
    // sequence inside the URL is then not mistaken for the place of the hash.
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><updates><update major=\"any\" minor=\"any\">"
                          "<windows major=\"%1\" minor=\"%2\" minOSVersionRequired=\"48\">"
                          "<url>%3</url><hash>%4</hash><notes locale=\"en\">Fixes</notes></windows>"
                          "</update></updates>")
        .arg(major)
        .arg(minor)
        .arg(url, hash)
        .toUtf8();
}

} // namespace

// What the desktop shell was asked to open.
class ShellRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    // QDesktopServices calls this by the name registered in initTestCase(), so it has to stay an
    // invokable slot that takes one QUrl.
    void open(const QUrl& url) { opened << url; }
};

// The manager with its prompt answered by the test.
class PromptedManager : public UpdateManager
{
public:
    struct Prompt
    {
        QString title, text, informative, detailed;
    };
    QList<Prompt> prompts;
    bool answer = false;
    // Runs before askToInstall() returns its answer, which lets a test change the installer
    // between the check before the prompt and the one after it.
    std::function<void()> whilePromptShown;
    // Replaces the shell when set. When empty, the base class opens the URL and ShellRecorder
    // receives it through the handler for the file scheme.
    std::function<bool(const QUrl&)> shell;

protected:
    bool askToInstall(const QString& title, const QString& text, const QString& informative,
                      const QString& detailed) override
    {
        prompts << Prompt{title, text, informative, detailed};
        if (whilePromptShown)
            whilePromptShown();
        return answer;
    }
    bool openInstaller(const QUrl& url) override { return shell ? shell(url) : UpdateManager::openInstaller(url); }
};

class UpdateManagerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<LocalHttpServer> m_server;
    // Body served for /update.xml. The handler reads it when a request arrives, so a test can set
    // it after init() but before the manager checks.
    QByteArray m_description;
    bool m_stallInstaller = false;
    ShellRecorder m_shell;
    QString m_folder;

    QString installerUrl(const QString& name = QStringLiteral("setup.exe")) const
    {
        return m_server->url(QStringLiteral("/dl/") + name).toString();
    }

    int descriptionRequests() const
    {
        int n = 0;
        for (const auto& request : m_server->requests())
            n += request.target == "/update.xml";
        return n;
    }

    // Counts whatever is not a request for the description, even one answered with 404, so a stray
    // request shows up in the totals.
    int installerRequests() const { return m_server->requestCount() - descriptionRequests(); }

    // Waits until the requests the server had meet the condition.
    bool waitForRequests(const std::function<bool()>& done)
    {
        SignalWait wait;
        wait.on(m_server.get(), &LocalHttpServer::requestReceived);
        return wait.until(done);
    }
    bool waitForDescriptionRequests(int count)
    {
        return waitForRequests([this, count] { return descriptionRequests() >= count; });
    }

    // An offer that an earlier run downloaded completely.
    QString saveCompletedOffer(int major, int minor, const QString& hash, const QString& folder = QString())
    {
        const QString path = (folder.isEmpty() ? m_folder : folder) + QStringLiteral("/setup.exe");
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(installer);
        file.close();
        UpdateInfo offer(
            major, minor, installerUrl(), hash,
            {{QStringLiteral("en"), QStringLiteral("Fixes")}, {QStringLiteral("de"), QStringLiteral("Korrekturen")}});
        // These three fields mark the offer as a finished download: the path, the full size of
        // 13500 bytes and the flag. startupResumesUnfinishedDownload() saves an offer without
        // them, and that one is fetched at start.
        offer.savelocation = path;
        offer.savedbytes = quint64(installer.size());
        offer.completed = true;
        offer.saveUpdateInfo();
        return path;
    }

    // Gives the position of the first line that contains the text, or -1, so that two events can
    // be compared by order.
    static int logIndex(const LogCapture& log, const QString& text)
    {
        const QStringList lines = log.lines();
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i).contains(text))
                return i;
        return -1;
    }

private slots:
    // File URLs passed to QDesktopServices now go to m_shell.open(), so an accepted installer is
    // not opened on the real desktop.
    void initTestCase() { QDesktopServices::setUrlHandler(QStringLiteral("file"), &m_shell, "open"); }

    void cleanupTestCase() { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }

    void init()
    {
        m_server = std::make_unique<LocalHttpServer>();
        QVERIFY(m_server->start());
        // Without a description set by the test, a check finds no offer and cannot start a
        // download of its own.
        m_description = "<updates/>";
        m_stallInstaller = false;
        m_server->setHandler([this](const LocalHttpServer::Request& request) {
            LocalHttpServer::Response response;
            if (request.target == "/update.xml") {
                response.body = m_description;
            } else if (request.target.startsWith("/dl/")) {
                response.body = installer;
                if (m_stallInstaller)
                    response.stallAfter = 100;
            } else {
                response.status = 404;
            }
            return response;
        });
        QSettings settings;
        settings.clear();
        settings.setValue(UpdateUtils::hostKey, QStringLiteral("127.0.0.1:%1").arg(m_server->port()));
        settings.setValue(UpdateUtils::allowLocalHttpKey, true);
        settings.sync();
        LocalizationUtils::setLanguage(QStringLiteral("en"));
        // The folder is asked for again after its removal, because saveCompletedOffer() writes
        // into it and QFile::open() does not create directories.
        m_folder = UpdateDownloadThread::downloadFolder();
        QDir(m_folder).removeRecursively();
        m_folder = UpdateDownloadThread::downloadFolder();
        m_shell.opened.clear();
    }

    void cleanup() { m_server.reset(); }

    // A finished 1.4 offer is prompted from within init(), so the prompt can be examined without
    // waiting. The notes follow the German setting, while the other prompt texts are expected in
    // English.
    void startupPromptDeclined()
    {
        LocalizationUtils::setLanguage(QStringLiteral("de"));
        saveCompletedOffer(1, 4, md5Of(installer));
        LogCapture log;
        PromptedManager manager;
        QSignalSpy install(&manager, &UpdateManager::installRequested);
        manager.init();
        QCOMPARE(manager.prompts.size(), 1);
        QCOMPARE(manager.prompts[0].title, QStringLiteral("Storyloom"));
        QCOMPARE(manager.prompts[0].text, QStringLiteral("An update for Storyloom is available."));
        QCOMPARE(manager.prompts[0].informative,
                 QStringLiteral("Do you want to install this update? You will be prompted to save your open books."));
        QCOMPARE(manager.prompts[0].detailed, QStringLiteral("Korrekturen"));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Update skipped")));
        // Declining does not stop the regular check. It runs in its own thread, so its request has
        // to be waited for.
        QVERIFY(waitForDescriptionRequests(1));
        QCOMPARE(descriptionRequests(), 1);

        // Declined at start: not asked again at close.
        manager.programClosed();
        QCOMPARE(manager.prompts.size(), 1);
        QCOMPARE(install.count(), 0);
        QVERIFY(m_shell.opened.isEmpty());
    }

    void startupPromptAccepted()
    {
        const QString path = saveCompletedOffer(1, 4, md5Of(installer));
        LogCapture log;
        PromptedManager manager;
        manager.answer = true;
        QSignalSpy install(&manager, &UpdateManager::installRequested);
        manager.init();
        QCOMPARE(manager.prompts.size(), 1);
        QCOMPARE(m_shell.opened, QList<QUrl>{QUrl::fromLocalFile(path)});
        QCOMPARE(install.count(), 1);
        // The program is about to close: no thread was started to ask anything.
        QVERIFY(!log.contains(QStringLiteral("INFO"), QStringLiteral("Launching check thread")));
        QVERIFY(!log.contains(QStringLiteral("INFO"), QStringLiteral("Launching download thread")));
        QCOMPARE(m_server->requestCount(), 0);
    }

    // Each row breaks one condition for offering a saved download: the file exists, it is
    // unchanged, a hash is known, it lies in the download folder, and its version is above 1.3.
    // The other conditions hold, so the broken one must be the cause.
    void startupOfferNotOffered_data()
    {
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("hash");
        QTest::addColumn<QString>("change"); // what happened to the file since
        QTest::newRow("installer gone") << 4 << md5Of(installer) << "delete";
        QTest::newRow("installer changed") << 4 << md5Of(installer) << "append";
        QTest::newRow("no hash") << 4 << QString() << QString();
        QTest::newRow("outside the download folder") << 4 << md5Of(installer) << "outside";
        QTest::newRow("same version") << 3 << md5Of(installer) << QString();
        QTest::newRow("older version") << 2 << md5Of(installer) << QString();
    }
    void startupOfferNotOffered()
    {
        QFETCH(int, minor);
        QFETCH(QString, hash);
        QFETCH(QString, change);
        const QString path = saveCompletedOffer(1, minor, hash, change == "outside" ? QDir::tempPath() : QString());
        if (change == "delete")
            QFile::remove(path);
        // One extra byte makes the file 13501 bytes long instead of the saved 13500 and changes
        // its digest as well.
        if (change == "append") {
            QFile file(path);
            file.open(QIODevice::Append);
            file.write("x");
        }
        LogCapture log;
        PromptedManager manager;
        manager.answer = true;
        manager.init();
        QVERIFY(manager.prompts.isEmpty());
        QVERIFY(m_shell.opened.isEmpty());
        QVERIFY(!log.contains(QStringLiteral("INFO"), QStringLiteral("Ignoring older update")));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Launching check thread")));
        QVERIFY(waitForDescriptionRequests(1));
        QCOMPARE(descriptionRequests(), 1);
        manager.programClosed();
        QVERIFY(manager.prompts.isEmpty());
        // init() empties just the download folder, so the copy in the temporary directory has to
        // be removed here.
        if (change == "outside")
            QFile::remove(path);
    }

    // The saved offer has no path, size or completed flag, so init() starts fetching it and the
    // prompt has to wait until close.
    void startupResumesUnfinishedDownload()
    {
        UpdateInfo unfinished(1, 4, installerUrl(), md5Of(installer),
                              {{QStringLiteral("en"), QStringLiteral("Fixes")}});
        unfinished.saveUpdateInfo();
        LogCapture log;
        PromptedManager manager;
        manager.init();
        const int download = logIndex(log, QStringLiteral("Launching download thread"));
        const int check = logIndex(log, QStringLiteral("Launching check thread"));
        // The saved download must be launched before the check. Indexes 0 and 2 would pass; a
        // missing check line gives -1 and fails the comparison too.
        QVERIFY(download >= 0 && download < check);
        QVERIFY(log.waitFor(QStringLiteral("INFO"), QStringLiteral("Update ready v1.4")));
        QVERIFY(manager.prompts.isEmpty());

        // Declined at close: only logged, no new check.
        manager.programClosed();
        QCOMPARE(manager.prompts.size(), 1);
        QCOMPARE(manager.prompts[0].detailed, QStringLiteral("Fixes"));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Update skipped")));
        QCOMPARE(log.count(QStringLiteral("INFO"), QStringLiteral("Launching check thread")), 1);
    }

    // An empty logged value means the offer must be dropped without a log line. A URL that starts
    // with a slash gets the server address in the test itself, because data functions run before
    // init() and there is no server yet.
    void offersThatAreNotDownloaded_data()
    {
        QTest::addColumn<int>("minOS");
        QTest::addColumn<int>("minor");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("hash");
        QTest::addColumn<QString>("logged");
        const QString md5 = md5Of(installer);
        // One above the running code is the smallest requirement that must be refused; the other
        // rows use 0, which passes.
        QTest::newRow("needs a newer OS")
            << UpdateManager::runningOsVersionCode + 1 << 4 << "/dl/setup.exe" << md5 << "Unsupported OS Version";
        QTest::newRow("running version") << 0 << 3 << "/dl/setup.exe" << md5 << QString();
        QTest::newRow("no hash") << 0 << 4 << "/dl/setup.exe" << QString()
                                 << "Ignoring update without a valid checksum";
        QTest::newRow("hash that is no MD5") << 0 << 4 << "/dl/setup.exe"
                                             << "0x1234"
                                             << "Ignoring update without a valid checksum";
        QTest::newRow("plain http elsewhere") << 0 << 4 << "http://dl.example.com/setup.exe" << md5
                                              << "Ignoring update from an address that is not secure";
    }
    void offersThatAreNotDownloaded()
    {
        QFETCH(int, minOS);
        QFETCH(int, minor);
        QFETCH(QString, url);
        QFETCH(QString, hash);
        QFETCH(QString, logged);
        // Handed over as a raw pointer; the test neither uses nor deletes it after
        // downloadUpdate().
        auto* offer = new UpdateInfo(1, minor, url.startsWith('/') ? m_server->url(url).toString() : url, hash, {});
        offer->minOSVersionRequired = minOS;
        LogCapture log;
        PromptedManager manager;
        manager.downloadUpdate(offer);
        if (logged.isEmpty())
            QVERIFY2(log.lines().isEmpty(), qPrintable(log.lines().join('\n')));
        else
            QVERIFY2(log.lines().join('\n').contains(logged), qPrintable(log.lines().join('\n')));
        // No thread was started to fetch it.
        QVERIFY(!log.contains(QStringLiteral("INFO"), QStringLiteral("Launching download thread")));
        QCOMPARE(m_server->requestCount(), 0);
    }

    // The whole path with nothing saved: init() starts a check, the check finds 1.4, the installer
    // is fetched in the background, and the prompt appears at close.
    void checkDownloadAndInstallAtClose()
    {
        m_description = descriptionOf(1, 4, installerUrl(), md5Of(installer));
        LogCapture log;
        PromptedManager manager;
        manager.answer = true;
        QSignalSpy install(&manager, &UpdateManager::installRequested);
        manager.init();
        QVERIFY(log.waitFor(QStringLiteral("INFO"), QStringLiteral("Update ready v1.4")));
        QCOMPARE(installerRequests(), 1);

        // The next check reports the same offer.
        manager.downloadUpdate(new UpdateInfo(1, 4, installerUrl(), md5Of(installer), {}));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Already downloaded this update")));

        manager.programClosed();
        QCOMPARE(manager.prompts.size(), 1);
        // The repeated offer carried no notes, so this text shows that the first offer was kept.
        QCOMPARE(manager.prompts[0].detailed, QStringLiteral("Fixes"));
        QCOMPARE(m_shell.opened, QList<QUrl>{QUrl::fromLocalFile(m_folder + QStringLiteral("/setup.exe"))});
        QCOMPARE(install.count(), 1);
        QCOMPARE(installerRequests(), 1);
    }

    // A stalled transfer keeps the first download open while two more offers arrive: the same one
    // again, which is dropped, and 1.5, which replaces it.
    void offersWhileDownloading()
    {
        m_stallInstaller = true;
        LogCapture log;
        PromptedManager manager;
        manager.downloadUpdate(new UpdateInfo(1, 4, installerUrl(), md5Of(installer), {}));
        // The partial file is named after the target plus .tmp and the process id: in process
        // 4711, setup.exe is written as setup.exe.tmp4711.
        const QString partial = m_folder + QStringLiteral("/setup.exe.tmp%1").arg(QCoreApplication::applicationPid());
        QVERIFY(TestFiles::waitForSize(partial, 100));
        QCOMPARE(QFileInfo(partial).size(), 100ll);

        // The same digest in upper case must still count as the same update.
        manager.downloadUpdate(new UpdateInfo(1, 4, installerUrl(), md5Of(installer).toUpper(), {}));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Already downloading this update")));
        QCOMPARE(log.count(QStringLiteral("INFO"), QStringLiteral("Launching download thread")), 1);

        manager.downloadUpdate(new UpdateInfo(1, 5, installerUrl(QStringLiteral("setup15.exe")), md5Of(installer), {}));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Stopping out of date download")));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Aborting pending download at 100 bytes")));
        QCOMPARE(log.count(QStringLiteral("INFO"), QStringLiteral("Launching download thread")), 2);
        QVERIFY(waitForRequests([this] { return installerRequests() >= 2; }));
        QCOMPARE(installerRequests(), 2);
        QCOMPARE(m_server->requests().last().target, QByteArray("/dl/setup15.exe"));
        // The 1.5 transfer stalls as well, so its thread is still busy and is ended here.
        manager.closeThreads();
    }

    // Downloading and offering follow different rules: 1.2 is fetched, although an offer of the
    // running version 1.3 is not, and it is turned down for its age at close.
    void olderOfferIsDownloadedButNotOffered()
    {
        LogCapture log;
        PromptedManager manager;
        manager.answer = true;
        manager.downloadUpdate(new UpdateInfo(1, 2, installerUrl(), md5Of(installer), {}));
        QVERIFY(log.waitFor(QStringLiteral("INFO"), QStringLiteral("Update ready v1.2")));
        manager.programClosed();
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Ignoring older update")));
        QVERIFY(manager.prompts.isEmpty());
        QVERIFY(m_shell.opened.isEmpty());
    }

    // The installer is checked again right before it is handed to the shell.
    void installerChangedWhilePromptOpen()
    {
        // The file has to be intact when init() looks at it, or no prompt would appear. The
        // callback then replaces its content, and after that the prompt returns yes.
        const QString path = saveCompletedOffer(1, 4, md5Of(installer));
        LogCapture log;
        PromptedManager manager;
        manager.answer = true;
        manager.whilePromptShown = [path] {
            QFile file(path);
            file.open(QIODevice::WriteOnly | QIODevice::Truncate);
            file.write("#!/bin/sh\nsomething else\n");
        };
        QSignalSpy install(&manager, &UpdateManager::installRequested);
        manager.init();
        QCOMPARE(manager.prompts.size(), 1);
        QVERIFY(m_shell.opened.isEmpty());
        QCOMPARE(install.count(), 0);
        QVERIFY(log.contains(QStringLiteral("ERROR"), QStringLiteral("Not launching the downloaded update")));
        // The program keeps running and keeps checking.
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Launching check thread")));
        // The check thread launched after the refused installation may still be running.
        manager.closeThreads();
    }

    // A shell that reports failure leads to a logged error, yet installRequested is still expected
    // once. With a changed installer, by contrast, the signal must not be emitted.
    void shellCannotOpenTheInstaller()
    {
        saveCompletedOffer(1, 4, md5Of(installer));
        LogCapture log;
        PromptedManager manager;
        manager.answer = true;
        manager.shell = [](const QUrl&) { return false; };
        QSignalSpy install(&manager, &UpdateManager::installRequested);
        manager.init();
        QVERIFY(log.contains(QStringLiteral("ERROR"), QStringLiteral("Couldn't launch downloaded update")));
        QCOMPARE(install.count(), 1);
    }
};

SL_TEST_MAIN(UpdateManagerTest)
#include "tst_updatemanager.moc"
