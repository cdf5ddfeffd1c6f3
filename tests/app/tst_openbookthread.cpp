/*
 * Opens books through an OpenBookThread from an OPF, an EPUB, a compiled book and an unknown
 * suffix, then checks both the book handed back and what is left on disk. The kids' and comic
 * books are made once at the start, and the cases that extract something work on copies in
 * numbered folders of their own. Two hooked singletons stay installed for the whole run, so a case
 * can slip a step in after the extraction or at the factory's open. Control goes through open(),
 * which starts the thread, runs an event loop until it finishes and takes the book from it.
 */
#include "TestMain.h"

#include "AppFixtures.h"

#include "BookImporters.h"
#include "ImageElement.h"
#include "Layout.h"
#include "OPFDocument.h"
#include "OpenBookThread.h"
#include "QFileUtils.h"
#include "UsageMetrics.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <functional>

using Pellix::BookFactory;
using Pellix::FixedLayoutBook;
using TestFiles::readAll;
using TestFiles::writeFile;

namespace {

// An upper limit in milliseconds, two minutes, and not a delay: the loop in open() and the console
// wait both end as soon as their signal comes.
const int waitMs = 120000;

// The importers, with a step the test runs once the book is extracted.
class HookedImporters : public BookImporters
{
public:
    // Empty unless a case sets it. after() tests it first, because calling an empty std::function
    // throws.
    std::function<void()> afterExtraction;

    Result importEpub(const QString& epubPath, const QString& outputDir) override
    {
        // The base import is the argument, so it has returned before after() is entered, and the
        // step finds the extraction already done.
        return after(BookImporters::importEpub(epubPath, outputDir));
    }
    Result importPebo(const QString& bookPath, const QString& outputDir) override
    {
        return after(BookImporters::importPebo(bookPath, outputDir));
    }

private:
    // The result is passed on unchanged, so a cancel made by the step shows only in the thread's
    // own flag and never as a failed import.
    Result after(const Result& result)
    {
        if (afterExtraction)
            afterExtraction();
        return result;
    }
};

// Usage metrics whose first timing, the factory's open, runs a step of the test.
class HookedMetrics : public UsageMetrics
{
public:
    // Runs at each startTimer call while it is set, so a step has to bear being repeated. The one
    // used here only cancels, which it does.
    std::function<void()> atOpen;

    void ensureStarted() override {}
    Timer startTimer(const QString&) override
    {
        if (atOpen)
            atOpen();
        // A null timer is enough, since stopTimer below ignores what it is given.
        return nullptr;
    }
    void stopTimer(Timer) override {}
    void setBookType(const QString&) override {}
};

// Folders beside and above the input that start with the extraction prefix.
QStringList extractionFolders(const QString& folder)
{
    // Looks at the direct children of the folder only and returns names, not paths. An empty list
    // means that no extraction was left behind.
    return QDir(folder).entryList({QStringLiteral("tzra-*")}, QDir::Dirs | QDir::NoDotAndDotDot);
}

} // namespace

// The cases share the books made in initTestCase and must not change them: only opfInPlace opens
// one where it lies, the others pack or copy it first.
class OpenBookThreadTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;
    // Both hooks are registered as global instances by address, so they have to outlive the
    // threads that call them. cleanupTestCase takes them out again before this object goes.
    HookedImporters m_importers;
    HookedMetrics m_metrics;
    // Numbers the case folders. cancelAtEveryStep also uses its current value to name a
    // destination of its own.
    int m_cases = 0;
    // Books made once, with their compiled books: a kids' book, and a comic
    // book another program wrote, which the factory refuses.
    QString m_kidsOpf;
    QString m_kidsPebo;
    QString m_comicOpf;
    QString m_comicPebo;
    // Paths relative to the package's folder. A moved copy is whole when its own list equals this
    // one.
    QStringList m_kidsFiles;

    QString caseFolder()
    {
        // Counts up first, so the folders are case1, case2 and so on. Each data row calls this
        // anew and never meets what an earlier row left.
        const QString folder = m_temp.filePath(QStringLiteral("case%1").arg(++m_cases));
        QDir().mkpath(folder);
        return folder;
    }
    // Runs the thread to its end, as the controller does.
    static std::unique_ptr<FixedLayoutBook> open(OpenBookThread& thread)
    {
        QEventLoop loop;
        // Queued, so that a thread which finishes before exec() is entered still ends the loop:
        // the quit waits as an event, while a direct call to a loop not yet running would be lost.
        connect(&thread, &QThread::finished, &loop, &QEventLoop::quit, Qt::QueuedConnection);
        QTimer::singleShot(waitMs, &loop, &QEventLoop::quit);
        thread.start();
        loop.exec();
        // The finished signal comes shortly before the thread has really ended. Joining it here
        // makes sure that the book is taken, and the thread object later destroyed, only after its
        // end.
        thread.wait();
        // Queued console messages arrive now.
        QCoreApplication::sendPostedEvents();
        // The caller owns the book from here on. A null pointer stands for a refused, failed or
        // cancelled opening.
        return std::unique_ptr<FixedLayoutBook>(thread.takeBook());
    }

private slots:
    // A check that fails here keeps the cases from running at all, so they may rely on the paths
    // below being set.
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        BookImporter::setInstance(&m_importers);
        UsageMetrics::setInstance(&m_metrics);
        m_kidsOpf = AppFixtures::savedBook(BookType::Kids, m_temp.filePath(QStringLiteral("kids/book")),
                                           {"sun", "moon", "star"});
        QVERIFY(!m_kidsOpf.isEmpty());
        m_kidsPebo = AppFixtures::compiledBook(m_kidsOpf, m_temp.filePath(QStringLiteral("kids.pebo")));
        QVERIFY(!m_kidsPebo.isEmpty());
        m_kidsFiles = AppFixtures::filesOf(QFileInfo(m_kidsOpf).absolutePath()).keys();
        m_comicOpf = AppFixtures::savedBook(BookType::Comic, m_temp.filePath(QStringLiteral("comic/book")), {"panel"});
        QVERIFY(!m_comicOpf.isEmpty());
        // The generator is changed and saved before the book is compiled, so the package and
        // comic.pebo both carry the foreign name, and each can serve as a refused input.
        OPFDocument foreign(m_comicOpf);
        QVERIFY(foreign.initialize());
        foreign.setMeta(QStringLiteral("generator"), QStringLiteral("Calibre"));
        QVERIFY(foreign.save());
        m_comicPebo = AppFixtures::compiledBook(m_comicOpf, m_temp.filePath(QStringLiteral("comic.pebo")));
        QVERIFY(!m_comicPebo.isEmpty());
    }
    void cleanup()
    {
        // The steps capture a thread that lives on the stack of its case. Left in place, they
        // would be called in the next row with a dangling reference.
        m_importers.afterExtraction = nullptr;
        m_metrics.atOpen = nullptr;
    }
    void cleanupTestCase()
    {
        UsageMetrics::setInstance(nullptr);
        BookImporter::setInstance(nullptr);
    }

    // An OPF opens where it is; the book and everything it owns live on the
    // user-interface thread, so what reaches its pages later arrives.
    void opfInPlace()
    {
        // The destination is given only to show that an OPF ignores it: the folder must not exist
        // after the opening.
        OpenBookThread thread(m_kidsOpf, nullptr, m_temp.filePath(QStringLiteral("unused")));
        auto book = open(thread);
        QVERIFY(book);
        QCOMPARE(book->opfPath(), m_kidsOpf);
        QCOMPARE(AppFixtures::pageImages(*book), QStringList({"sun.png", "moon.png", "star.png"}));
        QVERIFY(!QFileInfo::exists(m_temp.filePath(QStringLiteral("unused"))));

        // A scaling that fails is told by the worker through the element:
        // the message reaches the book's console signal.
        QSignalSpy console(book.get(), &FixedLayoutBook::emitConsoleMessage);
        // The file is never written, so loading it must fail, and the expected message ends with
        // exactly this path.
        const QString missing = m_temp.filePath(QStringLiteral("gone.png"));
        book->page(1)->layout()->requestImageScaling(missing, QRect(0, 0, 10, 10), 0);
        // The wait runs an event loop on this thread. An element still belonging to the opening
        // thread, which has ended, would never receive the worker's queued answer, and the wait
        // would run out.
        QVERIFY(console.wait(waitMs));
        QCOMPARE(console.first().first().toString(), QStringLiteral("Failed loading ") + missing);

        QThread* ui = QCoreApplication::instance()->thread();
        QCOMPARE(book->thread(), ui);
        QCOMPARE(book->opfDocument()->thread(), ui);
        // Moving a QObject to another thread takes only its children along, so an object without a
        // parent would stay behind. That is why each page, layout and image element is asked by
        // itself.
        for (int i = 0; i < book->pageCount(); ++i) {
            Pellix::Layout* layout = book->page(i)->layout();
            QCOMPARE(book->page(i)->thread(), ui);
            QCOMPARE(layout->thread(), ui);
            QCOMPARE(layout->imageElement(0)->thread(), ui);
        }
    }

    // An EPUB opens from the folder extracted beside it, also when a
    // destination was given: only compiled books move.
    void epubFromItsSibling()
    {
        const QString folder = caseFolder();
        const QString epub = folder + QStringLiteral("/story.epub");
        QVERIFY(AppFixtures::epubOf(QFileInfo(m_kidsOpf).absolutePath(), epub));
        OpenBookThread thread(epub, nullptr, folder + QStringLiteral("/elsewhere"));
        auto book = open(thread);
        QVERIFY(book);
        // The extraction folder is the prefix and the input's base name, so story.epub goes to
        // tzra-story in the same folder.
        QCOMPARE(QFileInfo(book->opfPath()).absolutePath(), folder + QStringLiteral("/tzra-story"));
        QCOMPARE(AppFixtures::pageImages(*book).size(), 3);
        QVERIFY(!QFileInfo::exists(folder + QStringLiteral("/elsewhere")));
    }

    // A compiled book is extracted, moved whole to the destination and
    // opened there; nothing is left beside it.
    void compiledBookMovedToItsDestination()
    {
        const QString folder = caseFolder();
        const QString input = folder + QStringLiteral("/story.pebo");
        QVERIFY(QFile::copy(m_kidsPebo, input));
        const QString destination = m_temp.filePath(QStringLiteral("library/story"));
        // Only the parent is made. The destination itself must be absent, since a folder that
        // already exists there is not replaced, as the refused rows show.
        QDir().mkpath(m_temp.filePath(QStringLiteral("library")));
        OpenBookThread thread(input, nullptr, destination);
        auto book = open(thread);
        QVERIFY(book);
        QCOMPARE(book->opfPath(), destination + QStringLiteral("/content.opf"));
        QCOMPARE(AppFixtures::pageImages(*book), QStringList({"sun.png", "moon.png", "star.png"}));
        QCOMPARE(extractionFolders(folder), QStringList());
        // Looks for more than the extraction prefix: whatever else the opening left beside the
        // input would show up here.
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"story.pebo"}));
    }

    // A book the factory refuses loses the folder its extraction made and
    // nothing else: not the input's folder or its parent, not the user's
    // destination, wherever it lies.
    void refusedBookLosesOnlyItsExtraction_data()
    {
        // A destination is relative to the input's folder, so "../out" lies beside that folder and
        // "mine" inside it. The last column tells whether a copy is expected there after the
        // refusal.
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("destination");
        QTest::addColumn<bool>("destinationExists");
        QTest::addColumn<bool>("moved");
        QTest::newRow("compiled, destination outside") << "comic.pebo"
                                                       << "../out" << false << true;
        QTest::newRow("compiled, destination inside") << "comic.pebo"
                                                      << "mine" << false << true;
        QTest::newRow("compiled, existing destination") << "comic.pebo"
                                                        << "../out" << true << false;
        QTest::newRow("compiled, no destination") << "comic.pebo"
                                                  << "" << false << false;
        QTest::newRow("epub") << "comic.epub"
                              << "" << false << false;
        // Nothing is extracted for an OPF, so the user's own package has to survive the refusal
        // complete.
        QTest::newRow("an outside OPF") << "content.opf"
                                        << "" << false << false;
    }
    void refusedBookLosesOnlyItsExtraction()
    {
        QFETCH(QString, input);
        QFETCH(QString, destination);
        QFETCH(bool, destinationExists);
        QFETCH(bool, moved);
        const QString top = caseFolder();
        const QString folder = top + QStringLiteral("/in");
        QVERIFY(writeFile(top + QStringLiteral("/sentinel.txt"), "above"));
        // This write also brings the folder "in" into being, which the copies below need. The two
        // sentinels would betray a removal that went one level too high.
        QVERIFY(writeFile(folder + QStringLiteral("/sentinel.txt"), "beside"));
        QString inputPath = folder + QLatin1Char('/') + input;
        if (input.endsWith(QLatin1String(".pebo"))) {
            QVERIFY(QFile::copy(m_comicPebo, inputPath));
        } else if (input.endsWith(QLatin1String(".epub"))) {
            QVERIFY(AppFixtures::epubOf(QFileInfo(m_comicOpf).absolutePath(), inputPath));
        } else {
            QVERIFY(QFileUtils::copyDirRecursively(QFileInfo(m_comicOpf).absolutePath(),
                                                   folder + QStringLiteral("/comic")));
            inputPath = folder + QStringLiteral("/comic/content.opf");
        }
        // The cleaned path turns ".../in/../out" into ".../out", so that the relative prefix
        // worked out below matches the keys of the file map.
        const QString target = destination.isEmpty() ? QString()
                                                     : QDir::cleanPath(folder + QLatin1Char('/') + destination);
        if (destinationExists)
            QVERIFY(writeFile(target + QStringLiteral("/sentinel.txt"), "mine"));
        // Taken after the last file of the setup and before the opening, with contents, so that
        // the later comparison finds lost, added and changed files alike.
        const QMap<QString, QByteArray> before = AppFixtures::filesOf(top);

        QSignalSpy refused(BookFactory::instance(), &BookFactory::notCreatedByTool);
        OpenBookThread thread(inputPath, nullptr, target);
        auto book = open(thread);
        QVERIFY(!book);
        // A null book alone could also come from a failed extraction. One refusal signal proves
        // that the factory was reached and turned the book down.
        QCOMPARE(refused.count(), 1);

        QCOMPARE(extractionFolders(folder), QStringList());
        QMap<QString, QByteArray> after = AppFixtures::filesOf(top);
        if (moved) {
            // The copy the user asked for stays where it was put.
            const QString prefix = QDir(top).relativeFilePath(target) + QLatin1Char('/');
            // Has to be checked before the copy is taken out of the map, or a destination that was
            // never filled would pass unnoticed.
            QVERIFY(after.contains(prefix + QStringLiteral("content.opf")));
            for (auto it = after.begin(); it != after.end();) {
                // erase() hands back the next valid iterator, so the loop must not advance by
                // itself. With the prefix "out/", the key "out/content.opf" goes and
                // "in/comic.pebo" stays.
                it = it.key().startsWith(prefix) ? after.erase(it) : std::next(it);
            }
        }
        QCOMPARE(after.keys(), before.keys());
        QCOMPARE(after, before);
    }

    // A suffix the thread does not open gives no book and exactly one message, which names the
    // input with its full path.
    void otherSuffix()
    {
        const QString input = caseFolder() + QStringLiteral("/notes.txt");
        QVERIFY(writeFile(input, "not a book"));
        OpenBookThread thread(input, nullptr, QString());
        QSignalSpy console(&thread, &OpenBookThread::emitConsoleMessage);
        QVERIFY(!open(thread));
        QCOMPARE(console.count(), 1);
        QCOMPARE(console.first().first().toString(),
                 QStringLiteral("Could not open %1. Valid OPF not found.").arg(input));
    }

    // Cancelled at any step: no book, nothing extracted left beside the
    // input, and the destination either untouched or a whole copy.
    void cancelAtEveryStep_data()
    {
        QTest::addColumn<QString>("step");
        QTest::newRow("before it starts") << "start";
        QTest::newRow("after extracting") << "extracted";
        QTest::newRow("while opening") << "opening";
    }
    void cancelAtEveryStep()
    {
        QFETCH(QString, step);
        const QString folder = caseFolder();
        const QString input = folder + QStringLiteral("/story.pebo");
        QVERIFY(QFile::copy(m_kidsPebo, input));
        // For case7 this is moved7, beside the case folder and not in it, because that folder may
        // hold nothing but the input at the end.
        const QString destination = folder + QStringLiteral("/../moved") + QString::number(m_cases);
        OpenBookThread thread(input, nullptr, destination);
        // Cancelled before start(), the thread has to keep the request until it runs, and nothing
        // may be moved.
        if (step == QLatin1String("start"))
            thread.cancel();
        else if (step == QLatin1String("extracted"))
            m_importers.afterExtraction = [&thread] { thread.cancel(); };
        else
            m_metrics.atOpen = [&thread] { thread.cancel(); };

        QVERIFY(!open(thread));
        QVERIFY(thread.isCancelled());
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), QStringList({"story.pebo"}));
        // By the time the factory opens the book the move is done, so a whole copy is expected. At
        // the two earlier steps the move has not happened, and the destination must not exist.
        if (step == QLatin1String("opening")) {
            QCOMPARE(AppFixtures::filesOf(destination).keys(), m_kidsFiles);
        } else {
            QVERIFY(!QFileInfo::exists(destination));
        }
    }
};

SL_TEST_MAIN(OpenBookThreadTest)
#include "tst_openbookthread.moc"
