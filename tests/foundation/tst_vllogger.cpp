#include "TestMain.h"

#include "ClassLogger.h"
#include "LogCapture.h"
#include "VLLogger.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <log4cplus/logger.h>

namespace {

// Named like the program's class loggers, the child before its parent.
VL_CLASS_LOGGER(probeChildLog, "LoggerProbe.Child")
VL_CLASS_LOGGER(probeLog, "LoggerProbe")

struct SourceLoggers
{
    QStringList names;
    // Places that make a logger themselves, or name one inside a function:
    // such a logger is made late, while workers may be logging.
    QStringList lateLookups;
};

SourceLoggers loggersInSources()
{
    static const QRegularExpression named(QStringLiteral("^VL_CLASS_LOGGER\\(\\w+, \"([^\"]+)\"\\)"),
                                          QRegularExpression::MultilineOption);
    static const QRegularExpression late(QStringLiteral("^[ \\t]+(VL_CLASS_LOGGER\\(|.*\\bClassLogger\\s+\\w+\\s*[({])"
                                                        "|\\bVLLogger\\s+\\w+\\s*[({]|\\bVLLogger\\s*[({]\\s*Q"),
                                         QRegularExpression::MultilineOption);
    const QString root = QStringLiteral(SL_SOURCE_DIR "/");
    QSet<QString> names;
    SourceLoggers found;
    for (const char* area : {"app", "foundation", "model", "designview", "creation", "services", "purgex"}) {
        QDirIterator it(root + QLatin1String(area), {"*.cpp", "*.h"}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            const QString relative = path.mid(root.size());
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = named.globalMatch(text); match.hasNext();)
                names.insert(match.next().captured(1));
            if (relative.startsWith(QLatin1String("foundation/ClassLogger.")))
                continue;
            for (auto match = late.globalMatch(text); match.hasNext();)
                found.lateLookups << relative + QLatin1String(": ") + match.next().captured(0).trimmed();
        }
    }
    found.names = names.values();
    found.names.sort();
    return found;
}

std::size_t loggerCount()
{
    return log4cplus::Logger::getCurrentLoggers().size();
}

} // namespace

class VLLoggerTest : public QObject
{
    Q_OBJECT

private slots:
    // Every class logger exists once logging is set up: a worker that logs
    // later never meets a logger being made or re-linked.
    void classLoggersMadeAtSetUp()
    {
        VLLogger::ensureInitialized();
        const QStringList names = {QStringLiteral("LoggerProbe"), QStringLiteral("LoggerProbe.Child"),
                                   QStringLiteral("VLSettings"), QStringLiteral("QFileUtils"),
                                   QStringLiteral("FixedLayoutBook.Layout")};
        QStringList missing;
        for (const QString& name : names) {
            if (!log4cplus::Logger::exists(name.toStdString()))
                missing << name;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));

        // Using them makes nothing new, and each logs under its own name.
        const std::size_t before = loggerCount();
        LogCapture capture;
        probeChildLog().warn(QStringLiteral("child line"));
        probeLog().warn(QStringLiteral("parent line"));
        QCOMPARE(capture.lines(), QStringList({QStringLiteral("WARN LoggerProbe.Child - child line"),
                                               QStringLiteral("WARN LoggerProbe - parent line")}));
        QCOMPARE(&probeLog(), &probeLog());
        for (const QString& name : names)
            VLLogger logger(name);
        QCOMPARE(loggerCount(), before);
    }

    void aLoggerNamedAfterSetUpIsMadeAtOnce()
    {
        VLLogger::ensureInitialized();
        QVERIFY(!log4cplus::Logger::exists("LoggerProbe.Late"));
        const ClassLogger late("LoggerProbe.Late");
        QVERIFY(log4cplus::Logger::exists("LoggerProbe.Late"));
    }

    // The sources name their loggers only through the helper, at file level,
    // so that set-up makes all of them.
    void sourcesNameLoggersOnlyAtFileLevel()
    {
        const SourceLoggers found = loggersInSources();
        QVERIFY(found.names.size() > 50);
        QVERIFY(found.names.contains(QStringLiteral("FixedLayoutBook.ComicBook.ComicPage")));
        QVERIFY2(found.lateLookups.isEmpty(), qPrintable(found.lateLookups.join(QLatin1Char('\n'))));
    }
};

SL_TEST_MAIN(VLLoggerTest)
#include "tst_vllogger.moc"
