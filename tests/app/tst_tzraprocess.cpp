// TZRA as a process on a virtual display (the test runs under xvfb-run).
#include "TestMain.h"

#include "ShellFixtures.h"
#include "TestFiles.h"

#include <QFileSystemWatcher>

#include <QProcess>
#include <QTemporaryDir>

namespace {

// Runs xdotool; false when it failed. Its standard output goes to output.
bool xdotool(const QStringList& arguments, QString* output = nullptr)
{
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(60000)) {
        tool.kill();
        tool.waitForFinished(5000);
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

} // namespace

class TzraProcessTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_books;
    QString m_book;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("No display: run this test under xvfb-run.");
        BookController maker;
        ShellFixtures::createBook(&maker, BookType::Kids, m_books.filePath(QStringLiteral("moon")), 1);
        QVERIFY(maker.saveBook());
        m_book = maker.book()->opfPath();
    }

    void startsMaximizedLogsAndExitsThroughTheMenu_data()
    {
        QTest::addColumn<int>("books");
        QTest::addColumn<bool>("opened");
        QTest::newRow("no argument") << 0 << false;
        QTest::newRow("one book") << 1 << true;
        // Only exactly one argument names a book to open.
        QTest::newRow("two books") << 2 << false;
    }
    void startsMaximizedLogsAndExitsThroughTheMenu()
    {
        QFETCH(int, books);
        QFETCH(bool, opened);
        QTemporaryDir home;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), home.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));

        QProcess tzra;
        tzra.setProcessEnvironment(environment);
        tzra.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        QStringList arguments;
        for (int i = 0; i < books; ++i)
            arguments << m_book;
        tzra.start(QCoreApplication::applicationDirPath() + QStringLiteral("/TZRA"), arguments);
        QVERIFY(tzra.waitForStarted(30000));

        QString found;
        QVERIFY2(xdotool({QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
                          QStringLiteral("--pid"), QString::number(tzra.processId()), QStringLiteral("--name"),
                          QStringLiteral("^Storyloom$")},
                         &found),
                 "the main window did not appear");
        const QString window = found.section(QLatin1Char('\n'), 0, 0);

        // Maximized: the window asks for both maximized states (with no
        // window manager on the display nothing resizes it).
        QProcess xprop;
        xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")});
        QVERIFY(xprop.waitForFinished(60000));
        const QString state = QString::fromLocal8Bit(xprop.readAllStandardOutput());
        QVERIFY2(state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"))
                     && state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")),
                 qPrintable(state));

        // The log of a fresh home folder; the book is open once it says so.
        const QString log = home.filePath(QStringLiteral(".pellix/TZRA.log"));
        QVERIFY(QFileInfo(log).isFile());
        QVERIFY(QFileInfo(home.filePath(QStringLiteral(".pellix/TZRA"))).isDir());
        const QString ready = opened ? QStringLiteral("Opened the book ") : QStringLiteral("Completed setting up UI");
        QFileSystemWatcher watcher({log});
        QSignalSpy written(&watcher, &QFileSystemWatcher::fileChanged);
        while (!TestFiles::readAll(log).contains(ready.toUtf8()))
            QVERIFY2(written.wait(60000), qPrintable(ready));

        // File > Exit, by the keyboard. The window may still be busy with the
        // book it opened (a progress note taking the keys or the focus), so
        // the keys go again, focused anew, when the program has not ended.
        bool ended = false;
        for (int attempt = 0; attempt < 4 && !ended; ++attempt) {
            if (!xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window})
                || !xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+f"),
                             QStringLiteral("x")})) {
                // The window went: the program is on its way out.
                ended = tzra.waitForFinished(60000);
                break;
            }
            ended = tzra.waitForFinished(20000);
        }
        QVERIFY(ended);
        QCOMPARE(tzra.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tzra.exitCode(), 0);

        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const char* line : {"Version: 1.003", "Setting up UI", "Completed setting up UI", "Shutting down",
                                 "Application terminated"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        QVERIFY(text.indexOf(QStringLiteral("Version: 1.003")) < text.indexOf(QStringLiteral("Setting up UI")));
        QCOMPARE(text.contains(QStringLiteral("Opened the book ") + m_book), opened);
        QCOMPARE(text.contains(QStringLiteral("Attempting to open file")), opened);
    }
};

SL_TEST_MAIN(TzraProcessTest)
#include "tst_tzraprocess.moc"
