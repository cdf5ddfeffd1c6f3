#include "TestMain.h"

#include "VLLogger.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <log4cplus/logger.h>

namespace {

// The logger names the program's sources look up.
QStringList loggerNamesInSources()
{
    static const QRegularExpression lookup(QStringLiteral("VLLogger\\s+\\w+\\(\\s*QStringLiteral\\(\"([^\"]+)\"\\)\\s*\\)"));
    QSet<QString> names;
    for (const char* area : {"app", "foundation", "model", "designview", "creation", "services"}) {
        QDirIterator it(QStringLiteral(SL_SOURCE_DIR "/") + QLatin1String(area), {"*.cpp", "*.h"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            if (!file.open(QIODevice::ReadOnly))
                continue;
            const QString text = QString::fromUtf8(file.readAll());
            for (auto match = lookup.globalMatch(text); match.hasNext();)
                names.insert(match.next().captured(1));
        }
    }
    QStringList sorted = names.values();
    sorted.sort();
    return sorted;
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
        const QStringList names = loggerNamesInSources();
        QVERIFY(names.size() > 50);
        QVERIFY(names.contains(QStringLiteral("FixedLayoutBook.ComicBook.ComicPage")));

        VLLogger::ensureInitialized();
        QStringList missing;
        for (const QString& name : names) {
            if (!log4cplus::Logger::exists(name.toStdString()))
                missing << name;
        }
        QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));

        // Looking them up makes nothing new.
        const std::size_t before = loggerCount();
        for (const QString& name : names)
            VLLogger logger(name);
        QCOMPARE(loggerCount(), before);
    }
};

SL_TEST_MAIN(VLLoggerTest)
#include "tst_vllogger.moc"
