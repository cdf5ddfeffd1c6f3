// TZRA as a process on a virtual display (the test runs under xvfb-run).
#include "TestMain.h"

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

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("No display: run this test under xvfb-run.");
    }

    void startsMaximizedLogsAndExitsThroughTheMenu()
    {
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
        tzra.start(QCoreApplication::applicationDirPath() + QStringLiteral("/TZRA"), QStringList());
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

        // The log of a fresh home folder.
        const QString log = home.filePath(QStringLiteral(".pellix/TZRA.log"));
        QVERIFY(QFileInfo(log).isFile());
        QVERIFY(QFileInfo(home.filePath(QStringLiteral(".pellix/TZRA"))).isDir());

        // File > Exit, by the keyboard.
        QVERIFY(xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window}));
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("alt+f"),
                         QStringLiteral("x")}));
        QVERIFY(tzra.waitForFinished(60000));
        QCOMPARE(tzra.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tzra.exitCode(), 0);

        QFile file(log);
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QString text = QString::fromUtf8(file.readAll());
        for (const char* line : {"Version: 1.003", "Setting up UI", "Completed setting up UI", "Shutting down",
                                 "Application terminated"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        QVERIFY(text.indexOf(QStringLiteral("Version: 1.003")) < text.indexOf(QStringLiteral("Setting up UI")));
    }
};

SL_TEST_MAIN(TzraProcessTest)
#include "tst_tzraprocess.moc"
