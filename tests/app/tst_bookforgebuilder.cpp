#include "TestMain.h"

#include "TestFiles.h"

#include "BookforgeBuilder.h"
#include "LocalizationUtils.h"
#include "LogCapture.h"

#include <QDir>
#include <QElapsedTimer>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

using Pellix::Bookforge::BookforgeBuilder;
using TestFiles::readAll;
using TestFiles::writeFile;

namespace {

// Upper limit for one build to finish, not a fixed pause: the spy's wait returns as soon as the
// signal arrives.
const int waitMs = 60000;

// Environment for the stand-in compiler while one build starts.
class CompilerKnobs
{
public:
    // Each setting is NAME=value, cut at the first equals sign. The value runs from there to the
    // end, so it may hold further equals signs itself.
    explicit CompilerKnobs(const QStringList& settings)
    {
        for (const QString& setting : settings) {
            const QByteArray name = setting.section(QLatin1Char('='), 0, 0).toUtf8();
            qputenv(name.constData(), setting.section(QLatin1Char('='), 1).toUtf8());
            m_names << name;
        }
    }
    // Unsets the variables rather than restoring earlier values, so one build's settings can't
    // leak into the next.
    ~CompilerKnobs()
    {
        for (const QByteArray& name : qAsConst(m_names))
            qunsetenv(name.constData());
    }

private:
    QList<QByteArray> m_names;
};

} // namespace

class BookforgeBuilderTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;
    // Number of the latest book. It is raised before use, so the first folder is book1, and a test
    // that reads it after writeBook gets the number of its own book.
    int m_books = 0;

    // A small book folder the stand-in can compile; its OPF path.
    QString writeBook()
    {
        const QString folder = m_temp.filePath(QStringLiteral("book%1").arg(++m_books));
        const QString opf = folder + QStringLiteral("/content.opf");
        writeFile(opf, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                       "<package xmlns=\"http://www.idpf.org/2007/opf\" version=\"2.0\">"
                       "<metadata xmlns:dc=\"http://purl.org/dc/elements/1.1/\"><dc:title>Tide</dc:title></metadata>"
                       "<manifest><item id=\"p\" href=\"html/Page-0.html\" media-type=\"application/xhtml+xml\"/>"
                       "</manifest><spine><itemref idref=\"p\"/></spine></package>\n");
        // The path must match the href in the manifest above, which is relative to the OPF's
        // folder.
        writeFile(folder + QStringLiteral("/html/Page-0.html"), "<html><body>tide</body></html>");
        return opf;
    }

private slots:
    void initTestCase() { QVERIFY(m_temp.isValid()); }
    // Qt Test calls this after each row, so a language set by one row doesn't reach the next.
    void cleanup() { QSettings().remove(LocalizationUtils::localeKey); }

    // The command line the compiler gets: options first, the OPF last and
    // absolute, the locale always.
    void arguments_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("compression");
        QTest::addColumn<bool>("verbose");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QStringList>("expected");
        // The word OPF holds the place of the real path, which isn't known until the test has
        // written its book.
        QTest::newRow("as a build asks") << "en"
                                         << "c1" << true << "content.pebo"
                                         << QStringList(
                                                {"-verbose", "-locale", "en", "-c1", "-o", "content.pebo", "OPF"});
        // An empty compression, an empty output and no verbose drop their options altogether. The
        // locale stays, and it follows the stored language.
        QTest::newRow("bare") << "de"
                              << "" << false << "" << QStringList({"-locale", "de", "OPF"});
    }
    void arguments()
    {
        QFETCH(QString, language);
        QFETCH(QString, compression);
        QFETCH(bool, verbose);
        QFETCH(QString, output);
        QFETCH(QStringList, expected);
        QSettings().setValue(LocalizationUtils::localeKey, language);
        // Must come before the next line, which uses the number that writeBook has just raised.
        const QString opf = writeBook();
        const QString recorded = m_temp.filePath(QStringLiteral("arguments%1.txt").arg(m_books));
        BookforgeBuilder builder;
        QSignalSpy finished(&builder, &BookforgeBuilder::buildFinished);
        {
            // The block ends before the wait: a child process gets its environment when it starts,
            // so the variables are needed just around buildFile.
            CompilerKnobs knobs({"BOOKFORGE_ARGUMENTS_FILE=" + recorded});
            // A relative OPF path is made absolute.
            const QString relative = QDir::current().relativeFilePath(opf);
            builder.buildFile(relative, output, QString(), compression, verbose);
        }
        QVERIFY(finished.wait(waitMs));
        // The replacement works on parts of strings and heeds case, so content.pebo is left alone
        // and just the last entry changes.
        expected.replaceInStrings(QStringLiteral("OPF"), QDir::toNativeSeparators(opf));
        // The record holds one argument a line, and skipping empty parts drops the piece after a
        // final line end.
        QCOMPARE(QString::fromUtf8(readAll(recorded)).split(QLatin1Char('\n'), Qt::SkipEmptyParts), expected);
        // The output name is resolved against the OPF's folder, not against the current folder of
        // the test.
        QCOMPARE(builder.builtFile(), QDir::toNativeSeparators(QFileInfo(opf).absoluteDir().absoluteFilePath(output)));
    }

    // How a run ends: what reaches the console, the exit code, and whether
    // the built book replaced the target.
    void runs_data()
    {
        // The console column lists the texts in order, and its closing empty string is the text
        // that marks the end of the output.
        QTest::addColumn<QStringList>("knobs");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QStringList>("console");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QString>("logLine");
        // "@saved" stands for the line naming the user's copy.
        QTest::newRow("success, silent") << QStringList({"BOOKFORGE_SILENT=1"}) << 0 << QStringList({"@saved", ""})
                                         << true << "VT9 Built Successfully.";
        QTest::newRow("exit 1 counts as success") << QStringList({"BOOKFORGE_SILENT=1", "BOOKFORGE_EXIT_CODE=1"}) << 1
                                                  << QStringList({"@saved", ""}) << true << "VT9 Built Successfully.";
        QTest::newRow("exit 2 copies nothing") << QStringList({"BOOKFORGE_SILENT=1", "BOOKFORGE_EXIT_CODE=2"}) << 2
                                               << QStringList({""}) << false << "Building VT9 Failed.";
        // A crash has no exit code of its own to pass on, so the builder reports 2, and the reason
        // goes to the console ahead of the end mark.
        QTest::newRow("crash by signal") << QStringList({"BOOKFORGE_SILENT=1", "BOOKFORGE_CRASH=11"}) << 2
                                         << QStringList({"The book compiler stopped unexpectedly: Process crashed", ""})
                                         << false << "Building VT9 Failed.";
        // Percent codes give the raw bytes, so the compiler prints a &amp;lt; b and a line end.
        // Unescaping turns &amp;lt; into &lt; and then into <, and the line end doesn't reach the
        // console.
        QTest::newRow("entities and a line end")
            << QStringList({"BOOKFORGE_OUTPUT=a %26amp;lt; b%0D%0A"}) << 0 << QStringList({"a < b", "@saved", ""})
            << true << "VT9 Built Successfully.";
        // Chunks split a character and an entity: one decoder for the run.
        QTest::newRow("split chunks") << QStringList(
            {"BOOKFORGE_OUTPUT=%C3%A9t%C3|%A9 %26am|p;lt;%26g|t; %E2%82|%AC%0D%0A", "BOOKFORGE_CHUNK_DELAY_MS=150"})
                                      << 0 << QStringList({"été <> €", "@saved", ""}) << true
                                      << "VT9 Built Successfully.";
    }
    // In the split chunks row a bar separates the pieces and the delay keeps them apart in time.
    // The two bytes of the second é, C3 and A9, arrive separately, as do the bytes of the euro
    // sign and the halves of &amp; and &gt;. Decoding each piece alone would give broken
    // characters and leave entities in the text.
    void runs()
    {
        QFETCH(QStringList, knobs);
        QFETCH(int, exitCode);
        QFETCH(QStringList, console);
        QFETCH(bool, copied);
        QFETCH(QString, logLine);
        const QString opf = writeBook();
        const QString target = m_temp.filePath(QStringLiteral("published%1.pebo").arg(m_books));
        // The target starts with known content, so that a replaced file and an untouched one can
        // be told apart below.
        QVERIFY(writeFile(target, "an earlier book"));
        BookforgeBuilder builder;
        QSignalSpy finished(&builder, &BookforgeBuilder::buildFinished);
        QStringList output;
        // Checks on each text that the finish signal hasn't come yet. A failing check returns from
        // the lambda alone: the test is marked as failed but goes on, without that text in the
        // list.
        connect(&builder, &BookforgeBuilder::buildOutputReady, this, [&](const QString& text) {
            QCOMPARE(finished.count(), 0);
            output << text;
        });
        LogCapture log;
        {
            CompilerKnobs set(knobs);
            builder.buildFile(opf, QStringLiteral("content.pebo"), target, QStringLiteral("c1"), true);
        }
        // The wait runs the event loop, and the lambda above collects the texts meanwhile.
        QVERIFY(finished.wait(waitMs));
        QCOMPARE(finished.count(), 1);
        QCOMPARE(builder.exitCode(), exitCode);
        console.replaceInStrings(QStringLiteral("@saved"),
                                 QStringLiteral("The book was saved to %1.").arg(QDir::toNativeSeparators(target)));
        // Chunks may arrive joined: the text is what counts.
        QCOMPARE(output.join(QString()), console.join(QString()));
        // The end mark has to be its own last signal, which the joined comparison above can't show
        // because an empty string adds nothing.
        QCOMPARE(output.last(), QString());
        // A book is expected even in the rows that fail, so there the exit code or the crash is
        // what prevents the copy, not a missing file.
        const QByteArray built = readAll(QDir::fromNativeSeparators(builder.builtFile()));
        QVERIFY(!built.isEmpty());
        QCOMPARE(readAll(target), copied ? built : QByteArray("an earlier book"));
        QVERIFY(log.contains(copied ? QStringLiteral("INFO") : QStringLiteral("ERROR"), logLine));
    }

    // Programs that are not the compiler: one that cannot start, and ones
    // that end well without writing a book, also where an earlier build left
    // one. Each run fails: nothing is copied and nothing counts as built.
    void otherPrograms_data()
    {
        // An empty script stands for a program that can't be started.
        QTest::addColumn<QString>("script");
        QTest::addColumn<bool>("earlierBook");
        QTest::addColumn<QString>("console");
        QTest::newRow("cannot start") << "" << false << "Permission denied";
        QTest::newRow("writes no book") << "exit 0" << false << "The book compiler ended without writing the book ";
        QTest::newRow("exit 1, writes no book")
            << "exit 1" << false << "The book compiler ended without writing the book ";
        // A file from an earlier build lies exactly where the output belongs, so its mere presence
        // must not count as success.
        QTest::newRow("an earlier book left in place")
            << "exit 0" << true << "The book compiler ended without writing the book ";
    }
    void otherPrograms()
    {
        QFETCH(QString, script);
        QFETCH(bool, earlierBook);
        QFETCH(QString, console);
        const QString opf = writeBook();
        const QString target = m_temp.filePath(QStringLiteral("published%1.pebo").arg(m_books));
        QVERIFY(writeFile(target, "an earlier book"));
        // Where a compiler would have put the book: the output name inside the OPF's folder.
        const QString built = QFileInfo(opf).absolutePath() + QStringLiteral("/content.pebo");
        if (earlierBook)
            QVERIFY(writeFile(built, "an earlier build"));
        // The script helper returns the path to run, which replaces the one composed here.
        QString program = m_temp.filePath(QStringLiteral("compiler%1").arg(m_books));
        if (script.isEmpty())
            QVERIFY(writeFile(program, "not a program"));
        else
            program = TestFiles::writeScript(program, script);
        BookforgeBuilder builder;
        builder.setProgram(program);
        QSignalSpy finished(&builder, &BookforgeBuilder::buildFinished);
        QSignalSpy output(&builder, &BookforgeBuilder::buildOutputReady);
        LogCapture log;
        builder.buildFile(opf, QStringLiteral("content.pebo"), target);
        // Told from the event loop, never before the caller waits.
        QCOMPARE(finished.count(), 0);
        QVERIFY(finished.wait(waitMs));
        // The builder's own verdict, whatever the program returned: the scripts end with 0 or 1,
        // which would count as success had a book been written.
        QCOMPARE(builder.exitCode(), 2);
        QVERIFY2(output.first().first().toString().contains(console), qPrintable(output.first().first().toString()));
        QCOMPARE(readAll(target), QByteArray("an earlier book"));
        QVERIFY(log.contains(QStringLiteral("ERROR"), QStringLiteral("Building VT9 Failed.")));
        QVERIFY(!log.contains(QStringLiteral("INFO"), QStringLiteral("VT9 Built Successfully.")));
        // Without an earlier book the read gives nothing, and with one the old content must still
        // be there, neither removed nor changed.
        QCOMPARE(readAll(built), earlierBook ? QByteArray("an earlier build") : QByteArray());
    }

    // A book built but not copied where asked: the console says where it
    // is, the book stays in the book folder, and what was at the target
    // stays as it was.
    void copyToTargetFails_data()
    {
        QTest::addColumn<QString>("obstacle");
        QTest::newRow("a folder where the book should go") << "folder";
        QTest::newRow("a file where its folder should be") << "file";
        QTest::newRow("a target that cannot be replaced") << "immutable";
    }
    void copyToTargetFails()
    {
        QFETCH(QString, obstacle);
        const QString opf = writeBook();
        const QString place = m_temp.filePath(QStringLiteral("shop%1").arg(m_books));
        QString target = place + QStringLiteral("/published.pebo");
        if (obstacle == QLatin1String("folder")) {
            // Creates published.pebo itself as a folder, together with its parent, so no file can
            // take that name.
            QVERIFY(QDir().mkpath(target));
        } else if (obstacle == QLatin1String("file")) {
            // The parent of the target is a plain file here, so the folder for the book can't be
            // created.
            QVERIFY(writeFile(place, "not a folder"));
        } else {
            QVERIFY(writeFile(target, "an earlier book"));
            if (!TestFiles::makeImmutable(target, true))
                QSKIP("This file system cannot make a file immutable");
        }
        BookforgeBuilder builder;
        QSignalSpy finished(&builder, &BookforgeBuilder::buildFinished);
        QSignalSpy output(&builder, &BookforgeBuilder::buildOutputReady);
        LogCapture log;
        {
            CompilerKnobs knobs({"BOOKFORGE_SILENT=1"});
            builder.buildFile(opf, QStringLiteral("content.pebo"), target);
        }
        // The result is kept and checked later, because a failing check leaves the function at
        // once. The target would then stay immutable, and the temporary folder couldn't be
        // removed.
        const bool ended = finished.wait(waitMs);
        if (obstacle == QLatin1String("immutable"))
            TestFiles::makeImmutable(target, false);
        QVERIFY(ended);
        // The exit code speaks for the compiler alone: a failed copy shows in the console and the
        // log, and the code remains 0.
        QCOMPARE(builder.exitCode(), 0);
        QStringList console;
        // Each entry of the spy is the argument list of one signal, with the text as its first
        // argument. The const view keeps the loop from detaching the list.
        for (const QList<QVariant>& text : qAsConst(output))
            console << text.first().toString();
        QCOMPARE(
            console,
            QStringList(
                {QStringLiteral("Couldn't save file at the specified location. Saved to %1").arg(builder.builtFile()),
                 QString()}));
        QVERIFY(log.contains(QStringLiteral("ERROR"), QStringLiteral("Couldn't copy file to requested location")));
        QVERIFY(!readAll(QDir::fromNativeSeparators(builder.builtFile())).isEmpty());
        if (obstacle == QLatin1String("folder"))
            QVERIFY(QFileInfo(target).isDir());
        else if (obstacle == QLatin1String("file"))
            QCOMPARE(readAll(place), QByteArray("not a folder"));
        else
            QCOMPARE(readAll(target), QByteArray("an earlier book"));
        // Nothing half-written is left beside the target.
        if (obstacle != QLatin1String("file"))
            QCOMPARE(QDir(place).entryList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot),
                     QStringList({QStringLiteral("published.pebo")}));
    }

    // Cancel kills the compiler at once and nothing of that run is told.
    void cancelKillsInTime()
    {
        const QString opf = writeBook();
        BookforgeBuilder builder;
        QSignalSpy finished(&builder, &BookforgeBuilder::buildFinished);
        QSignalSpy output(&builder, &BookforgeBuilder::buildOutputReady);
        {
            // The delay of 120 seconds is far beyond the 20 second limit below, so a quick return
            // can't come from the compiler ending by itself.
            CompilerKnobs knobs({"BOOKFORGE_DELAY_MS=120000"});
            builder.buildFile(opf, QStringLiteral("content.pebo"), QString());
        }
        QVERIFY(builder.isRunning());
        QElapsedTimer clock;
        clock.start();
        builder.cancelBuild();
        QVERIFY(clock.elapsed() < 20000);
        QVERIFY(!builder.isRunning());

        // A later run is told alone.
        {
            CompilerKnobs knobs({"BOOKFORGE_OUTPUT=next"});
            builder.buildFile(opf, QStringLiteral("content.pebo"), QString());
        }
        QVERIFY(finished.wait(waitMs));
        // The spies have listened since before the cancelled run, so a single finish signal proves
        // that the cancelled run sent none.
        QCOMPARE(finished.count(), 1);
        // The two texts are next and the empty end mark. No line about a saved copy comes between
        // them, since the target is empty.
        QCOMPARE(output.count(), 2);
        QCOMPARE(output.first().first().toString(), QStringLiteral("next"));
    }

    void unescaping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("expected");
        // The order matters: &amp; goes first and gives &lt;, which then becomes <. Taken the
        // other way round, the result would stop at &lt;.
        QTest::newRow("amp first") << "&amp;lt;"
                                   << "<";
        QTest::newRow("all three") << "&lt;b&gt; &amp; x"
                                   << "<b> & x";
        // An ampersand that doesn't begin an entity stays as it is.
        QTest::newRow("plain") << "a & b"
                               << "a & b";
    }
    void unescaping()
    {
        QFETCH(QString, text);
        QFETCH(QString, expected);
        // Works in place, so the fetched text is both input and result.
        Pellix::Bookforge::unescapeXmlEntities(text);
        QCOMPARE(text, expected);
    }
};

// The moc output is included below because a class with Q_OBJECT declared in a source file needs
// its generated code in the same file, after the class.
SL_TEST_MAIN(BookforgeBuilderTest)
#include "tst_bookforgebuilder.moc"
