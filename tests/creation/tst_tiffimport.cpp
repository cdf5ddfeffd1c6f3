/*
 * Runs the TIFF import against real files and external tools at two levels.
 * TIFFImageConversionThread is tested from start to page images, error line and message, while
 * TIFFSplitter is called directly where a test must replace a tool by a script or cancel at a
 * known moment. YCbCr input takes an extra step, a colour conversion into out.tiff, before it is
 * split. Each test gets its own folder, and cleanup() demands that no import folder outlives it,
 * so a test has to delete its thread before it returns.
 */
#include "TestMain.h"

#include "TestFiles.h"

#include "ImportFileFixture.h"
#include "TIFFImageConversionThread.h"
#include "TIFFSplitter.h"

#include <QSignalSpy>
#include <QTemporaryDir>

using namespace Pellix::TIFF;

namespace {

// The real splitter with the probe or the colour conversion of the test's choosing.
class StandInTools : public TIFFSplitter
{
public:
    // An empty path means the real tool, so a test sets only the one it wants to replace.
    QString info;
    QString toRgba;
    QString tiffInfoPath() override { return info.isEmpty() ? TIFFSplitter::tiffInfoPath() : info; }
    QString tiff2RgbaPath() override { return toRgba.isEmpty() ? TIFFSplitter::tiff2RgbaPath() : toRgba; }
};

// Error output is merged into the result. A tool that does not start or takes over 30 seconds
// yields an empty string.
QString runTool(const QString& name, const QStringList& arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(ExternalProgram::resolve(name), arguments);
    return process.waitForFinished(30000) ? QString::fromLocal8Bit(process.readAll()) : QString();
}

const QString failed = QStringLiteral("TIFF Image Extraction failed");

} // namespace

class TiffImportTest : public QObject
{
    Q_OBJECT

    QTemporaryDir* m_dir = nullptr;
    QString path(const QString& name) const { return m_dir->filePath(name); }

    QString script(const QString& name, const QString& body) const { return TestFiles::writeScript(path(name), body); }

private slots:
    void init()
    {
        m_dir = new QTemporaryDir(QDir::tempPath() + QStringLiteral("/tiff-XXXXXX"));
        QVERIFY(m_dir->isValid());
    }
    // The folder is deleted before the comparison because QCOMPARE returns from the function on
    // failure, which would otherwise leak it.
    void cleanup()
    {
        delete m_dir;
        m_dir = nullptr;
        QCOMPARE(tempFolders(QStringLiteral("tiffimport")), QStringList());
    }

    void splitsEveryPageInOrder_data()
    {
        QTest::addColumn<bool>("ycbcr");
        QTest::addColumn<int>("pages");
        QTest::newRow("RGB, one page") << false << 1;
        QTest::newRow("RGB, five pages") << false << 5;
        QTest::newRow("YCbCr, four pages") << true << 4;
    }
    void splitsEveryPageInOrder()
    {
        QFETCH(bool, ycbcr);
        QFETCH(int, pages);
        const QString tiff = path("scan.tiff");
        QVERIFY(writeTiff(tiff, pages, ycbcr));
        // Confirms that the written file really has the colour model of the row, since that
        // decides whether the conversion step is exercised at all.
        QCOMPARE(runTool("tiffinfo", {tiff}).contains("Photometric Interpretation: YCbCr"), ycbcr);

        auto* thread = new TIFFImageConversionThread(tiff);
        // The spy is connected before start() so that no early message is missed.
        QSignalSpy messages(thread, &TIFFImageConversionThread::emitImageConversionMessage);
        thread->start();
        QVERIFY(thread->wait(60000));
        const QStringList images = thread->images();
        QCOMPARE(images.size(), pages);

        const QStringList folders = tempFolders(QStringLiteral("tiffimport-"));
        // Exactly one folder can be expected only because cleanup() found none left after the test
        // before.
        QCOMPARE(folders.size(), 1);
        const QDir folder(QDir(QDir::tempPath()).absoluteFilePath(folders.first()));
        // The converted copy is split, never taken for a page.
        QCOMPARE(folder.exists("out.tiff"), ycbcr);
        for (int page = 0; page < pages; ++page) {
            // Page order is checked through colour: every page was written with its own
            // pageColour(), so swapped pages would fail below.
            const QFileInfo image(images.at(page));
            QCOMPARE(image.absolutePath(), folder.absolutePath());
            QVERIFY(image.fileName() != "out.tiff");
            QCOMPARE(QImage(image.filePath()).size(), QSize(120, 90));
            // JPEG storage shifts colours a little.
            QVERIFY2(colourNear(centreColour(image.filePath()), pageColour(page), ycbcr ? 12 : 0),
                     qPrintable(image.fileName()));
            if (ycbcr)
                QVERIFY(!runTool("tiffinfo", {image.filePath()}).contains("YCbCr"));
        }
        // Lets whatever is still queued for this thread arrive before the message list is required
        // to be empty.
        QCoreApplication::processEvents();
        QCOMPARE(texts(messages), QStringList());

        // The page images live as long as the thread object, whose destruction removes their
        // folder. That is why it is deleted by hand here and the folder checked afterwards.
        delete thread;
        QVERIFY(!folder.exists());
    }

    // The splitter's first error line is kept for the one who names the file.
    void failedSplitLeavesNoImages_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("errorLine");
        // The length is given because the text holds a zero byte; without it the array would end
        // after "II*". The 21 bytes are 4 up to and including the zero and 17 after it.
        QTest::newRow("not a TIFF") << QByteArray("II*\0 and then nothing", 21)
                                    << "TIFFFetchDirectory: Can not read TIFF directory count.";
        QTest::newRow("missing file") << QByteArray() << "TIFFOpen: %1: No such file or directory.";
    }
    void failedSplitLeavesNoImages()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, errorLine);
        // Empty content stands for the missing file, so nothing is written for that row.
        if (!content.isEmpty()) {
            QFile file(path("broken.tif"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
        auto* thread = new TIFFImageConversionThread(path("broken.tif"));
        QSignalSpy messages(thread, &TIFFImageConversionThread::emitImageConversionMessage);
        thread->start();
        QVERIFY(thread->wait(30000));
        QCOMPARE(thread->images(), QStringList());
        // Only the missing-file row has a %1 for the path; the other text passes through arg()
        // unchanged.
        QCOMPARE(thread->errorLine(), errorLine.arg(path("broken.tif")));
        QVERIFY(waitForTexts(thread, messages, {failed}));
        delete thread;
    }

    // A cancel during the probe or the colour conversion kills that tool and
    // keeps the splitter from running; so does one before the start.
    void cancelStopsEveryLaterTool_data()
    {
        QTest::addColumn<bool>("slowProbe");
        QTest::newRow("during the probe") << true;
        QTest::newRow("during the colour conversion") << false;
    }
    void cancelStopsEveryLaterTool()
    {
        QFETCH(bool, slowProbe);
        const QString tiff = path("scan.tiff");
        // YCbCr input is needed in both rows, as the colour conversion would not be reached
        // otherwise.
        QVERIFY(writeTiff(tiff, 2, true));
        QTemporaryDir work(QDir::tempPath() + "/work-XXXXXX");
        const QString marker = path("slow-tool-ran");
        StandInTools tools;
        // The marker file tells the test that the tool is running. With exec, sleep takes the
        // place of the shell, so killing the started process ends the sleep as well.
        const QString slow = script("slow", QStringLiteral("touch '%1'\nexec sleep 30").arg(marker));
        if (slowProbe)
            tools.info = slow;
        else
            tools.toRgba = slow;

        int result = 0;
        // runConversion() blocks until its tools are done, so it runs on a worker while this
        // thread cancels. The result starts at 0 so that -1 can only come from the call.
        QThread* worker = QThread::create([&] { result = tools.runConversion(tiff, work.path()); });
        worker->start();
        QVERIFY(
            TestFiles::waitInFolder(QFileInfo(marker).absolutePath(), [&marker] { return QFileInfo::exists(marker); }));
        tools.cancelConversion();
        // The slow tool would run for 30 s more.
        QVERIFY(worker->wait(20000));
        delete worker;
        QCOMPARE(result, -1);
        QVERIFY(!processRunningWith(slow));
        QCOMPARE(QDir(work.path()).entryList({"xa*"}, QDir::Files), QStringList());

        StandInTools early;
        // A cancel is remembered: runConversion() does not clear it on entry. The folder is the
        // one from the first run, so its emptiness also shows that neither run left a file.
        early.cancelConversion();
        QCOMPARE(early.runConversion(tiff, work.path()), -1);
        QCOMPARE(QDir(work.path()).entryList(QDir::Files), QStringList());
    }

    // A colour conversion that fails leaves nothing to split, whatever file
    // it left behind.
    void failedColourConversionIsNotSplit_data()
    {
        QTest::addColumn<QString>("body");
        // Arguments 3 and 4 are the source and the target. Copying one to the other leaves a
        // complete TIFF in out.tiff, so only the exit status can keep it from being split.
        QTest::newRow("exits non-zero") << "cp \"$3\" \"$4\"; exit 1";
        QTest::newRow("crashes") << "cp \"$3\" \"$4\"; kill -KILL $$";
    }
    void failedColourConversionIsNotSplit()
    {
        QFETCH(QString, body);
        const QString tiff = path("scan.tiff");
        QVERIFY(writeTiff(tiff, 2, true));
        QTemporaryDir work(QDir::tempPath() + "/work-XXXXXX");
        StandInTools tools;
        tools.toRgba = script("failing", body);
        QCOMPARE(tools.runConversion(tiff, work.path()), -1);
        // Without this check the test could pass merely because there was no file to split.
        QVERIFY(QFileInfo::exists(work.filePath("out.tiff")));
        QCOMPARE(QDir(work.path()).entryList({"xa*"}, QDir::Files), QStringList());
    }

    void splitterArgumentIsAbsolute()
    {
        TIFFSplitter splitter;
        // A bare "-x.tif" would be read as an option by the tool; an absolute path begins with the
        // folder instead.
        QCOMPARE(splitter.arguments("-x.tif"), QStringList{QDir::current().absoluteFilePath("-x.tif")});
        QVERIFY(QFileInfo(splitter.program()).isAbsolute());
        QVERIFY(QFileInfo(splitter.tiffInfoPath()).isAbsolute());
        QVERIFY(QFileInfo(splitter.tiff2RgbaPath()).isAbsolute());
    }
};

SL_TEST_MAIN(TiffImportTest)
#include "tst_tiffimport.moc"
