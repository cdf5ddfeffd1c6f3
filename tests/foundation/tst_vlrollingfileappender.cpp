/*
 * Checks that an appender which may hold lines back while a hold is alive still writes the same
 * log as one writing line by line. ProbeLog ties a named logger to a fresh appender on a file in a
 * temporary folder; the tests log through it and read the files back as bytes. One test compares
 * rolled-over files from a held and an unheld run, one pins the moments at which held text must
 * reach the disk, and one logs from two threads at once. Holds are scoped objects, so the order in
 * which blocks end decides what has been written.
 */
#include "TestMain.h"

#include "TestFiles.h"
#include "VLLogger.h"
#include "VLRollingFileAppender.h"

#include <QDir>
#include <QTemporaryDir>

#include <log4cplus/layout.h>
#include <log4cplus/logger.h>

#include <memory>
#include <thread>

namespace {

// A logger of its own, writing only to the appenders a test gives it.
class ProbeLog
{
public:
    // getInstance returns the same logger for the same name, so successive ProbeLogs share one
    // logger and differ in the appender they attach.
    ProbeLog(const QString& folder, long maxFileSize, int backups)
        : m_logger(log4cplus::Logger::getInstance("AppenderProbe"))
        , m_path(folder + QStringLiteral("/probe.log"))
    {
        m_appender = new VLRollingFileAppender(m_path.toStdString(), maxFileSize, backups);
        // The message alone: files written at other times compare byte for byte.
        m_appender->setLayout(std::unique_ptr<log4cplus::Layout>(new log4cplus::PatternLayout("%m%n")));
        // Without this the lines would also climb to the appenders of the root logger.
        m_logger.setAdditivity(false);
        m_logger.setLogLevel(log4cplus::INFO_LOG_LEVEL);
        m_logger.addAppender(m_appender);
    }
    ~ProbeLog()
    {
        // The logger outlives this object, so an appender left attached would go on receiving the
        // lines of the next ProbeLog. Closing comes after detaching, when no new line can arrive
        // through the logger.
        m_logger.removeAllAppenders();
        m_appender->close();
    }

    void line(const QString& text) { m_logger.forcedLog(log4cplus::INFO_LOG_LEVEL, text.toStdString()); }
    QByteArray file() const { return TestFiles::readAll(m_path); }
    log4cplus::SharedAppenderPtr appender() const { return m_appender; }

private:
    log4cplus::Logger m_logger;
    QString m_path;
    log4cplus::SharedAppenderPtr m_appender;
};

QString numbered(int i)
{
    return QStringLiteral("line %1 ").arg(i) + QString(i % 7 * 90, QLatin1Char('x'));
}

// Every file of the log, oldest backup first, by name.
QMap<QString, QByteArray> logFiles(const QString& folder)
{
    QMap<QString, QByteArray> files;
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        files.insert(name, TestFiles::readAll(folder + QLatin1Char('/') + name));
    return files;
}

} // namespace

class VLRollingFileAppenderTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VLLogger::ensureInitialized(); }

    // Held or not, the same lines make the same files, rolled over at the
    // same lines; a file there before is continued.
    void heldLinesMakeTheSameFiles_data()
    {
        QTest::addColumn<int>("lines");
        QTest::addColumn<long>("maxFileSize");
        QTest::addColumn<int>("backups");
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("files");
        QTest::addColumn<int>("lineWidth");
        QTest::newRow("a few lines") << 5 << 1048576L << 2 << QByteArray() << 1 << 0;
        QTest::newRow("continues a file") << 5 << 1048576L << 2 << QByteArray("earlier\n") << 1 << 0;
        // A width above 0 replaces the numbered text: line i repeats the letter 'a' + i, 40000
        // times for even i and 39999 times for odd i.
        QTest::newRow("lines longer than what is held") << 6 << 1048576L << 1 << QByteArray() << 1 << 40000;
        // The library's smallest size.
        const long small = 204800;
        // The 3000 lines come to about 841000 bytes, a little over four times the limit. That
        // makes four rollovers, but three backups and the current file are all that may remain, so
        // the oldest part is dropped and four files are left.
        QTest::newRow("rolls over") << 3000 << small << 3 << QByteArray() << 4 << 0;
        // The earlier file has 204801 bytes, one past the limit, so it has to become the backup
        // before the three short lines start a new file.
        QTest::newRow("a full file rolls over first") << 3 << small << 1 << QByteArray(small, 'e') + '\n' << 2 << 0;
    }
    void heldLinesMakeTheSameFiles()
    {
        QFETCH(int, lines);
        QFETCH(long, maxFileSize);
        QFETCH(int, backups);
        QFETCH(QByteArray, before);
        QFETCH(int, files);
        QFETCH(int, lineWidth);
        QMap<QString, QByteArray> written[2];
        for (int held = 0; held < 2; ++held) {
            QTemporaryDir folder;
            QVERIFY(folder.isValid());
            if (!before.isEmpty())
                QVERIFY(TestFiles::writeFile(folder.path() + QStringLiteral("/probe.log"), before));
            {
                ProbeLog log(folder.path(), maxFileSize, backups);
                // Declared after log and so destroyed before it: the hold ends while the appender
                // is still attached and open.
                std::unique_ptr<VLLogger::HeldLines> holding(held ? new VLLogger::HeldLines : nullptr);
                for (int i = 0; i < lines; ++i)
                    log.line(lineWidth ? QString(lineWidth - i % 2, QLatin1Char('a' + i)) : numbered(i));
            }
            // Read after the inner block, when both the hold and the appender are finished with.
            written[held] = logFiles(folder.path());
        }
        QCOMPARE(written[1], written[0]);
        // Equal maps could both be wrong in the same way, so the number of files is checked on its
        // own.
        QCOMPARE(written[0].size(), files);
    }

    // What is held reaches the file when the last hold ends, when the file
    // is closed, or with the next line once it has waited long enough.
    void heldLinesAreWrittenOut()
    {
        QTemporaryDir folder;
        ProbeLog log(folder.path(), 1048576, 1);
        log.line(QStringLiteral("at once"));
        QCOMPARE(log.file(), QByteArray("at once\n"));
        {
            const VLLogger::HeldLines outer;
            {
                const VLLogger::HeldLines inner;
                log.line(QStringLiteral("held"));
            }
            // The outer hold still holds.
            QCOMPARE(log.file(), QByteArray("at once\n"));
            // Sleeping writes nothing by itself. The next line finds the held one overdue, and
            // both must then be in the file although the outer hold is still alive.
            QTest::qSleep(2 * VLRollingFileAppender::heldLinesMs);
            log.line(QStringLiteral("after a wait"));
            QCOMPARE(log.file(), QByteArray("at once\nheld\nafter a wait\n"));
            log.line(QStringLiteral("held again"));
        }
        QCOMPARE(log.file(), QByteArray("at once\nheld\nafter a wait\nheld again\n"));

        // This hold lives to the end of the function, so the line found below can have been
        // written by close() alone.
        const VLLogger::HeldLines holding;
        log.line(QStringLiteral("before the close"));
        log.appender()->close();
        QCOMPARE(log.file(), QByteArray("at once\nheld\nafter a wait\nheld again\nbefore the close\n"));
    }

    // Lines held from two threads arrive whole, each thread's in its order.
    void linesOfTwoThreads()
    {
        QTemporaryDir folder;
        ProbeLog log(folder.path(), 1048576, 1);
        const int count = 2000;
        {
            const VLLogger::HeldLines holding;
            std::thread worker([&log] {
                for (int i = 0; i < count; ++i)
                    log.line(QStringLiteral("worker %1").arg(i));
            });
            for (int i = 0; i < count; ++i)
                log.line(QStringLiteral("main %1").arg(i));
            // The worker uses log by reference and must be finished before the hold ends and the
            // file is counted.
            worker.join();
        }
        const QList<QByteArray> lines = log.file().split('\n');
        // The text ends in a newline, so split() yields one empty piece after the 4000 lines.
        QCOMPARE(lines.size(), 2 * count + 1);
        // The number expected next from the main thread and from the worker. How the two
        // interleave is left open, but a lost, repeated or swapped line breaks the count of its
        // thread.
        int next[2] = {0, 0};
        for (int i = 0; i < 2 * count; ++i) {
            const QList<QByteArray> words = lines.at(i).split(' ');
            // Two lines run together, such as "worker 5main 6", would give three words.
            QCOMPARE(words.size(), 2);
            const int which = words.at(0) == "worker" ? 1 : 0;
            QCOMPARE(words.at(1).toInt(), next[which]++);
        }
        QCOMPARE(next[0], count);
        QCOMPARE(next[1], count);
    }
};

SL_TEST_MAIN(VLRollingFileAppenderTest)
#include "tst_vlrollingfileappender.moc"
