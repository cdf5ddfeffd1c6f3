// TZRA as a process on a virtual display (the test runs under xvfb-run).
#include "TestMain.h"

#include "MappedWindows.h"
#include "ShellFixtures.h"
#include "SignalWait.h"
#include "TestFiles.h"

#include <QFileSystemWatcher>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const int waitMs = 60000;
const QString appTitle = QStringLiteral("Storyloom");

// Runs an X tool; false when it failed. Its standard output goes to output.
bool runTool(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(waitMs)) {
        tool.kill();
        tool.waitForFinished(5000);
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool xdotool(const QStringList& arguments)
{
    return runTool(QStringLiteral("xdotool"), arguments);
}

// Waits until the log holds the text, woken by the file system's notices
// about the log and the folders on its way (none of them may exist yet).
bool waitForLogLine(const QString& home, const QString& log, const QString& text)
{
    QFileSystemWatcher watcher({home});
    SignalWait wait;
    wait.on(&watcher, &QFileSystemWatcher::directoryChanged).on(&watcher, &QFileSystemWatcher::fileChanged);
    return wait.until(
        [&] {
            for (const QString& path : {QFileInfo(log).path(), log}) {
                if (QFileInfo::exists(path) && !watcher.files().contains(path)
                    && !watcher.directories().contains(path))
                    watcher.addPath(path);
            }
            return TestFiles::readAll(log).contains(text.toUtf8());
        },
        waitMs);
}

// Gives the window the keyboard and types the keys. With no window manager
// on the display nobody hands the focus back to the main window when a
// dialog goes, so the test does before each key sequence.
bool typeInto(const QString& window, const QStringList& keys)
{
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window})
           && xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + keys);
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
        // Long enough that listing its pages, under a progress note that
        // blocks the window, takes a while.
        BookController maker;
        ShellFixtures::createBook(&maker, BookType::Kids, m_books.filePath(QStringLiteral("moon")), 120);
        QVERIFY(maker.saveBook());
        m_book = maker.book()->opfPath();
    }

    void startsMaximizedLogsAndExitsThroughTheMenu_data()
    {
        QTest::addColumn<int>("books");
        QTest::addColumn<bool>("opened");
        QTest::newRow("no argument") << 0 << false;
        // The kids' design view shows the first page, untouched: closing
        // asks nothing.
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

        MappedWindows display;
        QVERIFY2(display.start(), "no display to watch");

        QProcess tzra;
        tzra.setProcessEnvironment(environment);
        tzra.setProcessChannelMode(QProcess::ForwardedChannels);
        QStringList arguments;
        for (int i = 0; i < books; ++i)
            arguments << m_book;
        tzra.start(QCoreApplication::applicationDirPath() + QStringLiteral("/TZRA"), arguments);
        QVERIFY(tzra.waitForStarted(waitMs));

        // The main window is the program's first.
        const QString window = display.next(tzra.processId(), appTitle, waitMs);
        QVERIFY2(!window.isEmpty(), "the main window did not appear");

        // Maximized: the window asks for both maximized states (with no
        // window manager on the display nothing resizes it).
        QString state;
        QVERIFY(runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")},
                        &state));
        QVERIFY2(state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"))
                     && state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")),
                 qPrintable(state));

        // The window takes keys once the program says it is done: set up, or
        // the book opened and listed. The line that ends the opening comes
        // after the page list's progress note went. The book factory's line
        // ("BookFactory: Opened the book ...") comes before the list is made:
        // keys typed then reach a window blocked by that note, and are lost.
        const QString log = home.filePath(QStringLiteral(".pellix/TZRA.log"));
        const QString ready = opened ? QStringLiteral("- Opened the book ") + m_book
                                     : QStringLiteral("Completed setting up UI");
        QVERIFY2(waitForLogLine(home.path(), log, ready), qPrintable(ready));
        QVERIFY(QFileInfo(home.filePath(QStringLiteral(".pellix/TZRA"))).isDir());

        // File > Exit, by the keyboard.
        display.forget();
        QVERIFY(typeInto(window, {QStringLiteral("alt+f"), QStringLiteral("x")}));
        QVERIFY(tzra.waitForFinished(waitMs));
        QCOMPARE(tzra.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tzra.exitCode(), 0);

        const QString text = QString::fromUtf8(TestFiles::readAll(log));
        for (const char* line : {"Version: 1.003", "Setting up UI", "Completed setting up UI", "Shutting down",
                                 "Application terminated"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        QVERIFY(text.indexOf(QStringLiteral("Version: 1.003")) < text.indexOf(QStringLiteral("Setting up UI")));
        QCOMPARE(text.contains(QStringLiteral("Opened the book ") + m_book), opened);
        QCOMPARE(text.contains(QStringLiteral("Attempting to open file")), opened);
        // Nothing was edited: nothing asked, nothing saved.
        QVERIFY(!text.contains(QStringLiteral("Saving book...")));
    }
};

SL_TEST_MAIN(TzraProcessTest)
#include "tst_tzraprocess.moc"
