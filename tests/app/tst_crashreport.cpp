/*
 * Follows a crash dump from the crash to its removal: a child process crashes and leaves a dump,
 * the next MainWindow offers to report it by mail, and a normal close deletes it. initTestCase()
 * first points HOME at a folder of its own, because the dump folder is worked out from it, and
 * init() empties that folder before each test. ScriptedDialogs answers the dialogs and
 * MailRecorder catches the mail address, so no test waits for a user or starts a mail program. The
 * support address lives in QSettings, which the tests share.
 */
#include "TestMain.h"

#include "ScriptedDialogs.h"
#include "ShellFixtures.h"
#include "TestFiles.h"

#include "AppInfo.h"
#include "ConfirmationDialog.h"
#include "MainWindow.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QProcess>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <csignal>
#include <memory>

namespace {

// What the desktop shell was asked to open.
class MailRecorder : public QObject
{
    Q_OBJECT
public:
    // The handler is registered for the whole process and calls the slot by its name, so open must
    // stay a slot taking a QUrl. The recorder has to exist before the window sends anything, and
    // it takes itself off again when it goes.
    MailRecorder() { QDesktopServices::setUrlHandler(QStringLiteral("mailto"), this, "open"); }
    ~MailRecorder() override { QDesktopServices::unsetUrlHandler(QStringLiteral("mailto")); }
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

QString field(const QUrl& url, const QString& name)
{
    // Full decoding gives back the text as it was before it went into the address, so a test can
    // compare it with a path that holds & or %20.
    return QUrlQuery(url).queryItemValue(name, QUrl::FullyDecoded);
}

QString dumpFolderPath()
{
    // Spelled out here instead of asking MainWindow::dumpFolder(), so a change of the folder in
    // the application makes these tests fail. The home folder is read at every call and so follows
    // the HOME set in initTestCase().
    return QDir::homePath() + QStringLiteral("/.pellix/TZRA");
}

// Makes a dump file with the given age in seconds.
QString makeDump(const QString& name, int ageSeconds)
{
    QDir().mkpath(dumpFolderPath());
    const QString path = dumpFolderPath() + QLatin1Char('/') + name;
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    file.write("frames");
    // The data must be written before the time is set. Otherwise closing the file would write it
    // out and move the modification time back to now.
    file.flush();
    // The age is subtracted: 3600 gives a file last changed an hour ago. The file has to be open
    // for its time to be set.
    file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds), QFileDevice::FileModificationTime);
    return path;
}

QStringList dumps()
{
    // Takes in hidden files and links but no folders, so folder.dmp needs a check of its own.
    // Entries come sorted by name, which lets the tests compare whole lists.
    return QDir(dumpFolderPath()).entryList({QStringLiteral("*")}, QDir::Files | QDir::System | QDir::Hidden);
}

} // namespace

class CrashReportTest : public QObject
{
    Q_OBJECT

    QString m_home;

private slots:
    void initTestCase()
    {
        // A home folder whose path would break a mail address built as text.
        m_home = QDir::homePath() + QStringLiteral("/a&b#c%20d=e?f");
        QVERIFY(QDir().mkpath(m_home));
        // QDir::homePath() reads HOME each time, so every path worked out from here on lies in
        // this folder. Its name matters to a mail address: & would end a field, # would start a
        // fragment and %20 would decode to a space.
        qputenv("HOME", QFile::encodeName(m_home));
        QCOMPARE(QDir::homePath(), m_home);
        QSettings().setValue(MainWindow::supportAddressKey, QStringLiteral("support@example.org"));
    }
    // Runs before every test and every data row, so a test that expects exactly one dump does not
    // count an earlier one. The folder may be missing afterwards, and makeDump() creates it again
    // when needed.
    void init() { QDir(dumpFolderPath()).removeRecursively(); }

    void crashesLeaveDumps_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGSEGV") << "segv" << int(SIGSEGV);
        QTest::newRow("abort()") << "abort" << int(SIGABRT);
        // An uncaught exception ends in std::terminate(), which calls abort(), so the signal is
        // the same as in the row above.
        QTest::newRow("uncaught exception") << "throw" << int(SIGABRT);
    }
    void crashesLeaveDumps()
    {
        QFETCH(QString, how);
        QFETCH(int, signal);
        // The child dies while the lines it logged are held for a batch.
        QTemporaryDir logFolder;
        QVERIFY(logFolder.isValid());
        const QString logPath = logFolder.filePath(QStringLiteral("child.log"));
        QProcess child;
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/crashchild"),
                    {MainWindow::dumpFolder().absolutePath(), how, logPath});
        QVERIFY(child.waitForFinished(60000));
        // Writing the dump must not swallow the signal: the child still has to end as crashed, and
        // with the signal that the row names.
        QCOMPARE(child.exitStatus(), QProcess::CrashExit);
        QCOMPARE(child.exitCode(), signal);
        // The child prints the path of its dump to standard output, which is how the test learns a
        // name it cannot know beforehand.
        const QString announced = QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed();
        QVERIFY(announced.startsWith(dumpFolderPath() + QLatin1Char('/')));
        QVERIFY(announced.endsWith(QStringLiteral(".dmp")));
        const QFileInfo dump(announced);
        QVERIFY(dump.isFile());
        QVERIFY(dump.size() > 0);
        QCOMPARE(dumps(), QStringList{dump.fileName()});
        // Nothing logged is lost with the crash, and nothing is written twice.
        const QString logged = QString::fromUtf8(TestFiles::readAll(logPath));
        // Each line has to be there exactly once. A count of 0 means that the held batch was lost
        // in the crash, and 2 that it was written both by the crash handling and by the normal
        // way.
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(logged.count(QStringLiteral("WARN CrashChild <> - held line %1\n").arg(i)), 1);
    }

    void theNextStartOffersTheNewest()
    {
        // Two runs that crashed, and what is not a dump.
        QProcess child;
        child.start(QCoreApplication::applicationDirPath() + QStringLiteral("/crashchild"),
                    {MainWindow::dumpFolder().absolutePath(), QStringLiteral("segv")});
        QVERIFY(child.waitForFinished(60000));
        // Only the file name is kept, since listCrashDumps() and the mail both name the dump
        // without its full path.
        const QString newest = QFileInfo(QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed()).fileName();
        makeDump(QStringLiteral("older.dmp"), 3600);
        // Written after the crash, so it is newer than the real dump. Picking the latest file
        // without looking at its ending would offer this one.
        makeDump(QStringLiteral("notes.txt"), 0);
        QDir(dumpFolderPath()).mkdir(QStringLiteral("folder.dmp"));
        const QString precious = m_home + QStringLiteral("/precious.dmp");
        QFile(precious).open(QIODevice::WriteOnly);
        // A folder and a link that both end in .dmp. The link leads to a file outside the dump
        // folder, which must neither be offered nor be lost when the dumps are deleted.
        QFile::link(precious, dumpFolderPath() + QStringLiteral("/link.dmp"));

        ScriptedDialogs dialogs;
        MailRecorder mail;
        QString prompt;
        bool learnMore = true;
        // The answer has to be in place before checkCrashReport() opens its dialog. The text is
        // copied out while the dialog is still there, to be compared afterwards.
        dialogs.answerDialog([&](QDialog* dialog) {
            auto* confirmation = qobject_cast<ConfirmationDialog*>(dialog);
            prompt = confirmation->message();
            learnMore = confirmation->isLearnMoreVisible();
            return int(QDialog::Accepted);
        });
        MainWindow window;
        QCOMPARE(window.listCrashDumps(), newest);
        window.checkCrashReport();
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).title, QStringLiteral("Storyloom"));
        QCOMPARE(prompt, QStringLiteral("The application closed unexpectedly the last time it was used. \n\n Do you "
                                        "wish to send the error report to Corvex?"));
        QVERIFY(!learnMore);

        QCOMPARE(mail.urls.size(), 1);
        const QUrl url = mail.urls.constFirst();
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(url.path(), QStringLiteral("support@example.org"));
        QCOMPARE(field(url, QStringLiteral("subject")), QStringLiteral("Storyloom - Crash Report"));
        QCOMPARE(field(url, QStringLiteral("body")),
                 QStringLiteral("Application : ") + appVersionStamp() + QStringLiteral(" \n\n1. Please go to location ")
                     + m_home + QStringLiteral("/.pellix\n\n2. Attach files TZRA.log and TZRA/") + newest
                     + QStringLiteral("\n\n3. Please provide any other comments"));
        // Read back from its text form, the address gives the same fields.
        const QUrl reparsed(QString::fromLatin1(url.toEncoded()), QUrl::StrictMode);
        QVERIFY(reparsed.isValid());
        // A # from the home path left unescaped would appear here as a fragment, and an unescaped
        // & would split the body into more query items than the first address has.
        QVERIFY(reparsed.fragment().isNull());
        QCOMPARE(QUrlQuery(reparsed).queryItems(QUrl::FullyDecoded), QUrlQuery(url).queryItems(QUrl::FullyDecoded));

        // The report leaves the dumps for the user to attach.
        QCOMPARE(window.listCrashDumps(), newest);
        // A normal close deletes the dumps and only them.
        window.show();
        QVERIFY(window.close());
        // The real dump and older.dmp are gone. The link stays because it is not a plain file, and
        // notes.txt because of its ending.
        QCOMPARE(dumps(), (QStringList{"link.dmp", "notes.txt"}));
        QVERIFY(QFileInfo(dumpFolderPath() + QStringLiteral("/folder.dmp")).isDir());
        QVERIFY(QFileInfo::exists(precious));
        QVERIFY(window.listCrashDumps().isEmpty());
    }

    void decliningKeepsTheDumps()
    {
        makeDump(QStringLiteral("one.dmp"), 10);
        ScriptedDialogs dialogs;
        MailRecorder mail;
        dialogs.answerDialog(int(QDialog::Rejected));
        MainWindow window;
        window.checkCrashReport();
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
        QVERIFY(mail.urls.isEmpty());
        QCOMPARE(dumps(), QStringList{"one.dmp"});
    }

    void noDumpsNoOffer()
    {
        ScriptedDialogs dialogs;
        MainWindow window;
        window.checkCrashReport();
        QVERIFY(dialogs.asked().isEmpty());
        // Not even a folder to look into.
        QDir(dumpFolderPath()).removeRecursively();
        QVERIFY(window.listCrashDumps().isEmpty());
        // There is nothing to compare: deleting has to cope with a folder that does not exist.
        window.deleteCrashDumps();
    }

    void cancellingTheCloseKeepsTheDumps()
    {
        makeDump(QStringLiteral("one.dmp"), 10);
        QTemporaryDir books;
        ScriptedDialogs dialogs;
        MainWindow window;
        // The new book makes close() ask a question first, which gives the test a close that can
        // be cancelled.
        ShellFixtures::createBook(window.bookController(), BookType::Kids, books.filePath(QStringLiteral("b")), 1);
        window.show();
        dialogs.answerDialog(QMessageBox::Cancel);
        // A refused close must leave the dumps alone, so they may be deleted only once the close
        // is certain. Answering Discard below lets the same window close, and then they go.
        QVERIFY(!window.close());
        QCOMPARE(dumps(), QStringList{"one.dmp"});
        dialogs.answerDialog(QMessageBox::Discard);
        QVERIFY(window.close());
        QVERIFY(dumps().isEmpty());
    }

    void feedbackMail()
    {
        MailRecorder mail;
        MainWindow window;
        window.sendFeedback();
        QCOMPARE(mail.urls.size(), 1);
        const QUrl url = mail.urls.constFirst();
        QCOMPARE(url.path(), QStringLiteral("support@example.org"));
        QCOMPARE(field(url, QStringLiteral("subject")), QStringLiteral("Storyloom - 1.003 Feedback"));
        QCOMPARE(field(url, QStringLiteral("body")),
                 QStringLiteral("Application : ") + appVersionStamp()
                     + QStringLiteral(" \n\n We always appreciate your feedback.\n\n If you are reporting a problem "
                                      "with the application, please describe the steps you took when you "
                                      "encountered the problem."));
    }

    void noAddressConfigured()
    {
        QSettings().remove(MainWindow::supportAddressKey);
        MailRecorder mail;
        MainWindow window;
        window.sendFeedback();
        // Put back before the checks, because a failing QCOMPARE returns at once and would leave
        // later tests without an address.
        QSettings().setValue(MainWindow::supportAddressKey, QStringLiteral("support@example.org"));
        QCOMPARE(mail.urls.size(), 1);
        // Without an address the mail is still opened, with its subject filled in and the
        // recipient left empty.
        QVERIFY(mail.urls.constFirst().path().isEmpty());
        QCOMPARE(field(mail.urls.constFirst(), QStringLiteral("subject")),
                 QStringLiteral("Storyloom - 1.003 Feedback"));
    }
};

SL_TEST_MAIN(CrashReportTest)
#include "tst_crashreport.moc"
