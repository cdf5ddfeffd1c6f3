/*
 * Tests the import of a PDF as page images by an external converter program, from its command line
 * up to the thread that runs it. A helper supplies the program and arguments and runs the process
 * in a given folder; the thread collects the images, announces each one and reports failures. The
 * images live in a temporary folder that goes when the thread object is deleted, so results must
 * be read between wait() and delete. The tests around each layer look at exit codes, messages and
 * leftovers on disk.
 */
#include "TestMain.h"

#include "ImportFileFixture.h"
#include "PDFConversionHelper.h"
#include "PDFImageConversionThread.h"
#include "PDFImporter.h"
#include "PDFToPPMHelper.h"
#include "TestFiles.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Pellix::PDF;

namespace {

// A converter of the test's choosing, to show how output and failures of
// any converter are handled.
class StandInHelper : public PDFConversionHelper
{
public:
    StandInHelper(const QString& program, const QStringList& arguments)
        : m_program(program)
        , m_arguments(arguments)
    {}
    QString program() override { return m_program; }
    // Drops the input path, which is why the tests can hand runConversion() a file that does not
    // exist.
    QStringList arguments(const QString&) override { return m_arguments; }
    void setPageLimit(int) override {}

private:
    QString m_program;
    QStringList m_arguments;
};

// Expected for a failed conversion and for a cancelled one alike; the particular cause is in
// errorLine().
const QString failed = QStringLiteral("PDF Image Extraction failed");

} // namespace

class PdfImportTest : public QObject
{
    Q_OBJECT

    QTemporaryDir* m_dir = nullptr;
    // Valid only between init() and cleanup(), since m_dir is null outside them.
    QString path(const QString& name) const { return m_dir->filePath(name); }

private slots:
    void init()
    {
        // QTemporaryDir replaces the six X with random characters. The prefix "pdf-" keeps this
        // folder out of the search for "pdfimport" two lines on.
        m_dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/pdf-XXXXXX"));
        QVERIFY(m_dir->isValid());
        QCOMPARE(tempFolders(QStringLiteral("pdfimport")), QStringList());
    }
    void cleanup()
    {
        // Deleted before the comparison, because a failing QCOMPARE returns at once and would
        // leave the folder behind.
        delete m_dir;
        m_dir = nullptr;
        QCOMPARE(tempFolders(QStringLiteral("pdfimport")), QStringList());
    }

    void argumentsFollowThePageLimit_data()
    {
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("range");
        QTest::newRow("first page only") << 1 << QStringList{"-f", "1", "-l", "1"};
        QTest::newRow("first five pages") << 5 << QStringList{"-f", "1", "-l", "5"};
        QTest::newRow("zero means all") << 0 << QStringList();
        QTest::newRow("minus one means all") << -1 << QStringList();
        QTest::newRow("any negative means all") << -7 << QStringList();
    }
    void argumentsFollowThePageLimit()
    {
        QFETCH(int, limit);
        QFETCH(QStringList, range);
        PDFToPPMHelper helper;
        helper.setPageLimit(limit);
        // With limit 5 the whole list is -r 300 -f 1 -l 5 /books/a.pdf ./ and with 0 or less the
        // -f and -l pairs drop out. The output argument is relative, so the images land in the
        // process's working folder.
        const QStringList expected = QStringList{"-r", "300"} + range + QStringList{"/books/a.pdf", "./"};
        QCOMPARE(helper.arguments("/books/a.pdf"), expected);
        // runConversion() refuses a bare name (see converterFailures), so the helper has to supply
        // a full path.
        QVERIFY(QFileInfo(helper.program()).isAbsolute());
    }

    // A name that looks like an option is handed over as an absolute path.
    void inputFileIsAlwaysAbsolute()
    {
        PDFToPPMHelper helper;
        const QStringList arguments = helper.arguments("-v.pdf");
        // Without a page limit only -r and 300 come first, which puts the input file at index 2.
        QCOMPARE(arguments.at(2), QDir::current().absoluteFilePath("-v.pdf"));
    }

    void extractsEveryPageInOrder_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("expected");
        QTest::newRow("one page") << 1 << -1 << 1;
        // Twelve pages reach two-digit numbers, where sorting names as plain text could put page
        // 10 before page 2.
        QTest::newRow("twelve pages") << 12 << -1 << 12;
        QTest::newRow("twelve pages, limit 0") << 12 << 0 << 12;
        QTest::newRow("twelve pages, limit 3") << 12 << 3 << 3;
        QTest::newRow("twelve pages, limit 1") << 12 << 1 << 1;
        QTest::newRow("limit past the last page") << 2 << 5 << 2;
    }
    void extractsEveryPageInOrder()
    {
        QFETCH(int, pages);
        QFETCH(int, limit);
        QFETCH(int, expected);
        QVERIFY(writePdf(path("book.pdf"), pages));

        auto* thread = new PDFImageConversionThread(path("book.pdf"));
        QSignalSpy messages(thread, &PDFImageConversionThread::emitImageConversionMessage);
        // Announced on the conversion's thread, each once it is whole.
        QStringList announced;
        QStringList unreadable;
        // The thread object belongs to the test's thread, so an automatic connection would queue
        // these calls and none would run during wait(). The direct one opens each image at the
        // moment it is announced. The two lists have no lock and are read only after wait() has
        // returned.
        connect(
            thread, &PDFImageConversionThread::imageExtracted, thread,
            [&](const QString& image) {
                announced << image;
                // At 300 dpi this is a page one inch square. A file that cannot be read gives a
                // null image of size 0 x 0 and is caught here too.
                if (QImage(image).size() != QSize(300, 300))
                    unreadable << image;
            },
            Qt::DirectConnection);
        thread->setPageLimit(limit);
        thread->start();
        QVERIFY(thread->wait(60000));
        const QStringList images = thread->images();
        QCOMPARE(images.size(), expected);
        QCOMPARE(announced, images);
        QCOMPARE(unreadable, QStringList());

        const QStringList folders = tempFolders(QStringLiteral("pdfimport-"));
        QCOMPARE(folders.size(), 1);
        const QString folder = QDir(QDir::tempPath()).absoluteFilePath(folders.first());
        for (int page = 0; page < images.size(); ++page) {
            const QFileInfo image(images.at(page));
            QVERIFY(image.isAbsolute());
            QCOMPARE(image.absolutePath(), folder);
            QCOMPARE(QImage(image.filePath()).size(), QSize(300, 300));
            QVERIFY2(colourNear(centreColour(image.filePath()), pageColour(page), 3), qPrintable(image.fileName()));
        }
        // Delivers whatever the conversion's thread may have queued for this one, so that an empty
        // list means nothing was reported.
        QCoreApplication::processEvents();
        QCOMPARE(texts(messages), QStringList());

        // The thread object owns the folder: its images are gone after this, and a caller has to
        // be done with them before.
        delete thread;
        QVERIFY(!QFileInfo::exists(folder));
        for (const QString& image : images)
            QVERIFY(!QFileInfo::exists(image));
    }

    // The converter's first error line is kept for the one who names the file.
    void failedConversionLeavesNoImages_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("errorLine");
        QTest::newRow("not a PDF") << QByteArray("%PDF-1.4 but nothing after it")
                                   << "Syntax Error: Couldn't find trailer dictionary";
        // Empty content means that no file is written. The %1 becomes the full path of broken.pdf;
        // the other rows have no placeholder and pass through arg() unchanged.
        QTest::newRow("missing file") << QByteArray()
                                      << "I/O Error: Couldn't open file '%1': No such file or directory.";
        QTest::newRow("locked") << passwordPdf() << "Command Line Error: Incorrect password";
    }
    void failedConversionLeavesNoImages()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, errorLine);
        if (!content.isEmpty()) {
            QFile file(path("broken.pdf"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        auto* thread = new PDFImageConversionThread(path("broken.pdf"));
        QSignalSpy messages(thread, &PDFImageConversionThread::emitImageConversionMessage);
        thread->start();
        QVERIFY(thread->wait(30000));
        QCOMPARE(thread->images(), QStringList());
        QCOMPARE(thread->errorLine(), errorLine.arg(path("broken.pdf")));
        QVERIFY(waitForTexts(thread, messages, {failed}));
        delete thread;
    }

    // Stopping by request and by deleting the running thread both kill the
    // converter at once and leave nothing behind.
    void cancelMidWayLeavesNothingBehind_data()
    {
        QTest::addColumn<bool>("byDeleting");
        QTest::newRow("stop request") << false;
        QTest::newRow("thread deleted while running") << true;
    }
    void cancelMidWayLeavesNothingBehind()
    {
        QFETCH(bool, byDeleting);
        const QString pdf = path("long-book.pdf");
        QVERIFY(writePdf(pdf, 40, 8, 10, true));

        auto* thread = new PDFImageConversionThread(pdf);
        QSignalSpy messages(thread, &PDFImageConversionThread::emitImageConversionMessage);
        thread->start();
        // Looked up with no wait after start(), so the folder must exist by the time start()
        // returns.
        const QStringList folders = tempFolders(QStringLiteral("pdfimport-"));
        QCOMPARE(folders.size(), 1);
        const QDir folder(QDir(QDir::tempPath()).absoluteFilePath(folders.first()));
        // Waits for the first page file, so that the cancel comes when there is already output to
        // clear away.
        QVERIFY(TestFiles::waitInFolder(
            folder.path(), [&folder] { return !folder.entryList({"*.ppm"}, QDir::Files).isEmpty(); }, 60000));
        QVERIFY2(thread->isRunning(), "the conversion ended before the cancel");
        // Gives the opposite check after the cancel its meaning: the same search did find the
        // converter while it ran.
        QVERIFY(processRunningWith(pdf));

        // The whole conversion takes several times longer than the bound.
        QDeadlineTimer stopping(10000);
        if (byDeleting) {
            // No stop request and no wait() here: the destructor has to do both before it returns.
            delete thread;
            thread = nullptr;
        } else {
            thread->stopConversion();
            QVERIFY(thread->wait(10000));
            // Pages were already written, yet a cancelled conversion hands out none of them.
            QCOMPARE(thread->images(), QStringList());
            QVERIFY(waitForTexts(thread, messages, {failed}));
            delete thread;
        }
        QVERIFY(!stopping.hasExpired());
        QVERIFY(!processRunningWith(pdf));
        QVERIFY(!folder.exists());
    }

    // A cancel that comes before the converter starts keeps it from starting;
    // one that comes after the end changes nothing.
    void cancelBeforeStartAndAfterEnd()
    {
        QVERIFY(writePdf(path("book.pdf"), 3));
        PDFImageConversionThread early(path("book.pdf"));
        QSignalSpy earlyMessages(&early, &PDFImageConversionThread::emitImageConversionMessage);
        // The request must survive the start() that follows; resetting it there would let the
        // conversion run.
        early.stopConversion();
        early.start();
        QVERIFY(early.wait(30000));
        QCOMPARE(early.images(), QStringList());
        QVERIFY(waitForTexts(&early, earlyMessages, {failed}));

        PDFImageConversionThread late(path("book.pdf"));
        late.start();
        QVERIFY(late.wait(30000));
        // The three images must stay listed and on disk after this late request.
        late.stopConversion();
        QCOMPARE(late.images().size(), 3);
        for (const QString& image : late.images())
            QVERIFY(QFileInfo(image).isFile());
    }

    void converterOutputReachesTheConsole_data()
    {
        QTest::addColumn<QByteArray>("output");
        QTest::addColumn<QString>("shown");
        // Carriage returns vanish and the final line feed is cut. Output that ended in a line feed
        // is expected inside a pre element, the partial output of the next row without one.
        QTest::newRow("two lines") << QByteArray("first line\r\nsecond line\r\n")
                                   << "<pre>first line\nsecond line</pre>";
        QTest::newRow("no final line feed") << QByteArray("50%\rdone\r\npartial") << "50%done\npartial";
        QTest::newRow("markup is shown as text") << QByteArray("<img src=x onerror=alert(1)> & more\n")
                                                 << "<pre>&lt;img src=x onerror=alert(1)&gt; &amp; more</pre>";
    }
    void converterOutputReachesTheConsole()
    {
        QFETCH(QByteArray, output);
        QFETCH(QString, shown);
        // The text goes in as an argument to "%s", since printf would take the "50%" in it for a
        // format directive.
        StandInHelper helper(ExternalProgram::resolve("printf"), {"%s", QString::fromLatin1(output)});
        QSignalSpy messages(&helper, &PDFConversionHelper::conversionMessageReady);
        QCOMPARE(helper.runConversion("/ignored.pdf", m_dir->path()), 0);
        QCOMPARE(texts(messages), QStringList{shown});
    }

    // Only a converter that ran and exited 0 counts as success.
    void converterFailures_data()
    {
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("message");
        QTest::newRow("exit code") << "/bin/sh" << QStringList{"-c", "exit 3"} << 3 << QString();
        // The shell kills itself by its own process number. A crash gives -1, as does a program
        // that never started, but without a message.
        QTest::newRow("crash") << "/bin/sh" << QStringList{"-c", "kill -SEGV $$"} << -1 << QString();
        // The "*" stands for exactly one message of whatever wording.
        QTest::newRow("missing program") << "/nonexistent/pdftoppm" << QStringList() << -1 << "*";
        // A shell found through the search path would exit 0 here, so -1 proves that no lookup
        // took place.
        QTest::newRow("bare name is not looked up")
            << "sh" << QStringList{"-c", "exit 0"} << -1 << "Program not found: sh";
    }
    void converterFailures()
    {
        QFETCH(QString, program);
        QFETCH(QStringList, arguments);
        QFETCH(int, result);
        QFETCH(QString, message);
        StandInHelper helper(program, arguments);
        QSignalSpy messages(&helper, &PDFConversionHelper::conversionMessageReady);
        QCOMPARE(helper.runConversion("/ignored.pdf", m_dir->path()), result);
        if (message.isEmpty())
            QCOMPARE(texts(messages), QStringList());
        else if (message == "*")
            QCOMPARE(messages.size(), 1);
        else
            QCOMPARE(texts(messages), QStringList{message});
    }

    void missingWorkingFolderIsAFailure()
    {
        // The command itself would succeed, so the -1 can only come from the folder, which is
        // never created.
        StandInHelper helper("/bin/sh", {"-c", "exit 0"});
        QSignalSpy messages(&helper, &PDFConversionHelper::conversionMessageReady);
        QCOMPARE(helper.runConversion("/ignored.pdf", path("gone")), -1);
        QCOMPARE(messages.size(), 1);
    }
};

SL_TEST_MAIN(PdfImportTest)
#include "tst_pdfimport.moc"
