/*
 * Drives the background image scaler through ImageElement requests and checks the files it writes,
 * the states and sizes that come back and the book's counters. A typical test queues elements,
 * waits until the worker has run dry and its reports have been delivered as events, and then looks
 * at the results. Where timing matters, a gate or a hook holds the worker at a known point while
 * the test changes the queue. The source pictures are made once and shared, the targets get fresh
 * names, and cleanup() drains the queue so that no job runs on into the next test.
 */
#include "TestMain.h"

#include "DontShowAgainDialog.h"
#include "FakeBookFixture.h"
#include "ImageElement.h"
#include "LogCapture.h"
#include "QFileUtils.h"
#include "ScaleImageThread.h"
#include "ScalingWait.h"
#include "ScriptedDialogs.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QSemaphore>
#include <QTemporaryDir>

#include <memory>
#include <thread>
#include <vector>

using Pellix::ImageElement;
using Pellix::ImageScalingState;
using Pellix::ScaleImageThread;

Q_DECLARE_METATYPE(Pellix::ImageScalingState)

namespace {

// A missing or unreadable file gives an invalid size, which equals no expected size, so a
// comparison also proves that the file is there.
QSize storedSize(const QString& path)
{
    return QImageReader(path).size();
}

QByteArray storedFormat(const QString& path)
{
    QImageReader reader(path);
    // Otherwise the reader could go by the file name, and a png stored under a jpg name could pass
    // unnoticed.
    reader.setDecideFormatFromContent(true);
    return reader.format();
}

// Waits for the worker to run dry, then lets its reports reach the elements.
bool waitUntilIdle()
{
    const bool idle = waitForScalingIdle();
    QCoreApplication::processEvents();
    return idle;
}

// The caller owns the element and deletes it before the book it was made with; tests mostly do so
// by declaring it after the book. The target is set before the request, so that the job has one
// from the start. A null clip takes the whole picture.
ImageElement* queued(FakeBook* book, const QString& source, const QString& target, const QRect& clip = QRect())
{
    auto* element = new ImageElement(book);
    element->setImagePath(target);
    element->requestScaling(source, clip, nullptr);
    return element;
}

} // namespace

class ScaleImageThreadTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_sources;
    // A page as a scanner gives it, and a slow one (noise decodes and
    // encodes slowly) for catching the worker in the middle of a job.
    QString m_page;
    QString m_slow;
    QString m_plain;
    QString m_broken;
    // Numbers sources and targets alike for the whole run, since the data rows share one
    // directory.
    int m_counter = 0;

    // Only forms a path; the file appears when the worker writes it. The out folder has to exist
    // by then, which initTestCase() sees to.
    QString target(const QString& suffix)
    {
        return m_dir.filePath(QStringLiteral("out/image-%1.%2").arg(++m_counter).arg(suffix));
    }

private slots:
    void initTestCase()
    {
        QVERIFY(QDir().mkpath(m_dir.filePath(QStringLiteral("out"))));
        m_page = m_dir.filePath(QStringLiteral("page.jpg"));
        QVERIFY(plainImage(2400, 3600).save(m_page));
        m_slow = m_dir.filePath(QStringLiteral("slow.jpg"));
        QVERIFY(noiseImage(3000, 4500).save(m_slow));
        m_plain = m_dir.filePath(QStringLiteral("plain.png"));
        QVERIFY(plainImage(1000, 800).save(m_plain));
        m_broken = m_dir.filePath(QStringLiteral("broken.png"));
        QFile broken(m_broken);
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("not an image at all");
    }

    // Runs after failed tests too, whose early return may leave jobs in the queue.
    void cleanup() { QVERIFY(waitUntilIdle()); }

    // The stored image, its sizes on the element and its thumbnail.
    void scaledResult_data()
    {
        QTest::addColumn<QSize>("sourceSize");
        QTest::addColumn<QRect>("clip");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<int>("bookType");
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<int>("layoutType");
        QTest::addColumn<QSize>("stored");
        QTest::addColumn<QSize>("shown");
        QTest::newRow("clipped into a jpeg") << QSize(1000, 800) << QRect(100, 50, 500, 600) << "jpg" << 0
                                             << QSize(1200, 1920) << 1 << QSize(500, 600) << QSize(500, 600);
        // Held to a height of 1920, the 2:3 page is stored 1280 wide. To be shown it must also fit
        // a width of 1200, which gives 1200 * 3 / 2 = 1800 for the height.
        QTest::newRow("large kids' page") << QSize(2400, 3600) << QRect() << "jpg" << 1 << QSize(1200, 1920) << 1
                                          << QSize(1280, 1920) << QSize(1200, 1800);
        // With layout type 2 the width of 2400 leaves 2400 / 2 = 1200 for the picture, so it is
        // shown at 1200 although 1800 is stored.
        QTest::newRow("spread halves the box") << QSize(1800, 1800) << QRect() << "png" << 1 << QSize(2400, 1920) << 2
                                               << QSize(1800, 1800) << QSize(1200, 1200);
        QTest::newRow("small comic picture")
            << QSize(300, 300) << QRect() << "png" << 0 << QSize(1200, 1920) << 1 << QSize(400, 400) << QSize(400, 400);
    }
    void scaledResult()
    {
        QFETCH(QSize, sourceSize);
        QFETCH(QRect, clip);
        QFETCH(QString, suffix);
        QFETCH(int, bookType);
        QFETCH(QSize, resolution);
        QFETCH(int, layoutType);
        QFETCH(QSize, stored);
        QFETCH(QSize, shown);
        FakeBook book(m_dir.path());
        book.meta().setBookType(BookType(bookType));
        book.meta().setResolutionWidth(resolution.width());
        book.meta().setResolutionHeight(resolution.height());
        book.meta().setLayoutType(LayoutType(layoutType));
        const QString source = m_dir.filePath(QStringLiteral("source-%1.png").arg(++m_counter));
        QVERIFY(plainImage(sourceSize.width(), sourceSize.height()).save(source));
        const QString out = target(suffix);

        std::unique_ptr<ImageElement> element(queued(&book, source, out, clip));
        QCOMPARE(element->scalingSourcePath(), source);
        QCOMPARE(element->clip(), clip);
        QVERIFY(waitUntilIdle());

        QCOMPARE(element->state(), ImageScalingState::Done);
        QCOMPARE(storedSize(out), stored);
        QCOMPARE(storedFormat(out), suffix == QLatin1String("jpg") ? QByteArray("jpeg") : QByteArray("png"));
        QCOMPARE(element->imageSize(), stored);
        QCOMPARE(element->fileSize(), QFileInfo(out).size());
        QCOMPARE(element->scaledSize(), shown);
        const QSize thumb = storedSize(QFileUtils::thumbnailPath(out));
        // The thumbnail keeps the picture's size up to 1000 on the longer side: 1920 shrinks to
        // 1000, while 600 stays 600.
        QCOMPARE(std::max(thumb.width(), thumb.height()), std::min(1000, std::max(stored.width(), stored.height())));
    }

    void oldestFirst()
    {
        FakeBook book(m_dir.path());
        LogCapture log;
        std::vector<std::unique_ptr<ImageElement>> elements;
        QStringList targets;
        for (int i = 0; i < 5; ++i) {
            targets << target(QStringLiteral("png"));
            elements.emplace_back(queued(&book, m_plain, targets.last()));
        }
        QVERIFY(waitUntilIdle());
        QStringList order;
        for (const QString& line : log.lines()) {
            for (const QString& path : targets) {
                // The log serves as the trace of the order. A path ends in its suffix, so
                // image-1.png is not found in a line about image-11.png.
                if (line.contains(QStringLiteral("Scaling not done for ") + path))
                    order << path;
            }
        }
        QCOMPARE(order, targets);
    }

    // The book's two counters move in pairs around the work, and every
    // failure ends in Failed with one console message.
    void countersAndMessages_data()
    {
        QTest::addColumn<QString>("source");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<ImageScalingState>("state");
        // The lowest value the scaling counter reaches: -1 once the source has been read, 0 if
        // loading fails and the counter never drops.
        QTest::addColumn<int>("lowest");
        QTest::addColumn<QString>("message");
        QTest::newRow("scaled") << "page" << true << ImageScalingState::Done << -1 << "";
        QTest::newRow("unreadable source")
            << "broken" << true << ImageScalingState::Failed << 0 << "Failed loading SOURCE";
        QTest::newRow("missing source") << "missing" << true << ImageScalingState::Failed << 0
                                        << "Failed loading SOURCE";
        // The 1000 by 800 picture needs no scaling and is saved as it is, while the page in the
        // next row is scaled first, hence the different messages.
        QTest::newRow("target cannot be written")
            << "plain" << false << ImageScalingState::Failed << -1 << "Failed to save actual image TARGET";
        QTest::newRow("scaled image cannot be written")
            << "page" << false << ImageScalingState::Failed << -1 << "Failed to save scaled image TARGET";
    }
    void countersAndMessages()
    {
        QFETCH(QString, source);
        QFETCH(bool, writable);
        QFETCH(ImageScalingState, state);
        QFETCH(int, lowest);
        QFETCH(QString, message);
        const QString sourcePath = source == QLatin1String("page")     ? m_page
                                   : source == QLatin1String("plain")  ? m_plain
                                   : source == QLatin1String("broken") ? m_broken
                                                                       : m_dir.filePath(QStringLiteral("none.jpg"));
        const QString out = writable ? target(QStringLiteral("jpg")) : m_dir.filePath(QStringLiteral("no/such.jpg"));
        FakeBook book(m_dir.path());
        // Built by hand and not by queued(), because the message handler has to be connected
        // before the request is made.
        auto* element = new ImageElement(&book);
        QStringList messages;
        connect(element, &ImageElement::emitConsoleMessage, [&messages](const QString& text) { messages << text; });
        element->setImagePath(out);
        element->requestScaling(sourcePath, QRect(), nullptr);
        QVERIFY(waitUntilIdle());

        QCOMPARE(element->state(), state);
        QCOMPARE(book.lowestCounter, lowest);
        QCOMPARE(book.scalingCounter, 0);
        QCOMPARE(book.buildScalingCounter, 0);
        message.replace(QStringLiteral("SOURCE"), sourcePath).replace(QStringLiteral("TARGET"), out);
        QCOMPARE(messages, message.isEmpty() ? QStringList() : QStringList{message});
        delete element;
    }

    void settledBeforeItsTurnIsSkipped()
    {
        FakeBook book(m_dir.path());
        LogCapture log;
        // Has to be in place before the first request, or the worker could run past the point
        // where it is to be held.
        ScalingGate gate;
        std::unique_ptr<ImageElement> first(queued(&book, m_slow, target(QStringLiteral("jpg"))));
        const QString skippedTarget = target(QStringLiteral("png"));
        std::unique_ptr<ImageElement> skipped(queued(&book, m_plain, skippedTarget));
        QVERIFY(gate.waitUntilHeld());
        // Settles the second element while the worker is still held on the first, so the worker
        // has to look at the state when the job's turn comes.
        skipped->setState(ImageScalingState::Done);
        gate.open();
        QVERIFY(waitUntilIdle());
        QCOMPARE(first->state(), ImageScalingState::Done);
        QCOMPARE(skipped->state(), ImageScalingState::Done);
        QVERIFY(!QFileInfo::exists(skippedTarget));
        // A missing file alone could also mean a failed attempt; the absence of a log line shows
        // that the job was never begun.
        QCOMPARE(log.count(QStringLiteral("INFO"), skippedTarget), 0);
    }

    // A new request that comes while the worker scales the old one is
    // scaled after it, not swallowed by the old one's end.
    void requestWhileScalingIsKept()
    {
        FakeBook book(m_dir.path());
        book.meta().setBookType(BookType::Kids);
        const QString out = target(QStringLiteral("jpg"));
        ScalingGate gate;
        std::unique_ptr<ImageElement> element(queued(&book, m_slow, out, QRect(0, 0, 1500, 1800)));
        QVERIFY(gate.waitUntilHeld());
        QVERIFY(ScaleImageThread::isScaling(element.get()));
        // Same element and same target as the job under way, so the old job's end must neither
        // mark this request done nor be the last to write the file.
        element->requestScaling(m_plain, QRect(0, 0, 600, 700), nullptr);
        QCOMPARE(element->state(), ImageScalingState::Pending);
        gate.open();
        QVERIFY(waitUntilIdle());
        QCOMPARE(element->state(), ImageScalingState::Done);
        QCOMPARE(storedSize(out), QSize(600, 700));
        QCOMPARE(element->imageSize(), QSize(600, 700));
        QCOMPARE(book.scalingCounter, 0);
    }

    // The next source is read ahead while the worker scales; a request that
    // changes meanwhile is scaled from its new source.
    void changedAfterReadAhead()
    {
        FakeBook book(m_dir.path());
        book.meta().setBookType(BookType::Kids);
        ScalingGate gate;
        // Held on a job of its own, so that both are queued when it takes the first.
        std::unique_ptr<ImageElement> ahead(queued(&book, m_plain, target(QStringLiteral("png"))));
        QVERIFY(gate.waitUntilHeld());
        std::unique_ptr<ImageElement> first(queued(&book, m_slow, target(QStringLiteral("jpg"))));
        const QString out = target(QStringLiteral("png"));
        std::unique_ptr<ImageElement> second(queued(&book, m_page, out));
        // Lets the held job go but keeps the gate shut for the next one, unlike open(), so the
        // worker stops again on the slow picture.
        gate.release();
        QVERIFY(gate.waitUntilHeld());
        QVERIFY(ScaleImageThread::isScaling(first.get()));
        // By now the worker may already have read m_page for this element; 1000 by 800 in the end
        // shows that the portrait page was not used.
        second->requestScaling(m_plain, QRect(), nullptr);
        gate.open();
        QVERIFY(waitUntilIdle());
        QCOMPARE(second->state(), ImageScalingState::Done);
        QCOMPARE(storedSize(out), QSize(1000, 800));
        QCOMPARE(second->imageSize(), QSize(1000, 800));
    }

    // Appending while the worker has given up but its thread has not ended
    // yet must still get the request scaled.
    void noRequestIsStranded()
    {
        FakeBook book(m_dir.path());
        // Holds the worker after it found the queue empty, before its thread ends.
        QSemaphore ending;
        QSemaphore proceed;
        // Reports first that the worker has reached its end, then blocks it, for a minute at most
        // so that a failing test cannot hang.
        ScaleImageThread::setWorkerEndHook([&ending, &proceed] {
            ending.release();
            proceed.tryAcquire(1, 60000);
        });
        std::unique_ptr<ImageElement> first(queued(&book, m_broken, target(QStringLiteral("png"))));
        const bool reachedEnd = ending.tryAcquire(1, 60000);
        // Taken off again before the second request, so the next worker is not held as well; the
        // hook also refers to semaphores local to this test.
        ScaleImageThread::setWorkerEndHook(nullptr);
        std::unique_ptr<ImageElement> second;
        if (reachedEnd) {
            // enqueue() waits for the ending worker once it has appended: the
            // worker is let go from another thread as soon as the queue holds
            // the request again.
            std::thread appended([&proceed] {
                const QDeadlineTimer bound(60000);
                // Nothing else is queued at this point, so busy means that the second request has
                // been appended.
                while (!ScaleImageThread::isBusy() && !bound.hasExpired())
                    QThread::yieldCurrentThread();
                proceed.release();
            });
            second.reset(queued(&book, m_plain, target(QStringLiteral("png"))));
            appended.join();
        }
        // Also frees the worker where its end was not reached in time and no helper thread ran. It
        // comes before the checks, since a failed check returns at once.
        proceed.release();
        QVERIFY(reachedEnd);
        QVERIFY(waitUntilIdle());
        QCOMPARE(first->state(), ImageScalingState::Failed);
        QCOMPARE(second->state(), ImageScalingState::Done);
    }

    // Closing the book deletes its elements with their images still queued:
    // nothing reaches them any more, and the files the saved pages name are
    // still written.
    void bookClosedWhileQueued()
    {
        auto* book = new FakeBook(m_dir.path());
        std::vector<ImageElement*> elements;
        QStringList targets;
        for (int i = 0; i < 6; ++i) {
            targets << target(QStringLiteral("jpg"));
            elements.push_back(queued(book, m_page, targets.last()));
            connect(elements.back(), &ImageElement::emitConsoleMessage, [] { QFAIL("reported to a closed book"); });
        }
        // Without work left in the queue the deletions below would prove nothing.
        QVERIFY(ScaleImageThread::isBusy());
        for (ImageElement* element : elements)
            delete element;
        delete book;
        QVERIFY(waitUntilIdle());
        // The full result, 1280 by 1920, must come from what the job itself carries, since element
        // and book are gone.
        for (const QString& path : targets)
            QCOMPARE(storedSize(path), QSize(1280, 1920));
    }

    // A page deleted while its image is being scaled leaves the book's
    // counters as if nothing had run.
    void elementGoneWhileScaling()
    {
        FakeBook book(m_dir.path());
        // The counters are lowered once the image is read; its result comes
        // later, in a message after that one.
        QEventLoop loop;
        // Set before the request, so that the drop below zero cannot be missed.
        book.scalingCounterChanged = [&loop, &book] {
            if (book.scalingCounter < 0)
                loop.quit();
        };
        // Ends the loop if the counter never drops; the check for -1 then fails instead of the
        // test hanging.
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        auto* element = queued(&book, m_slow, target(QStringLiteral("jpg")));
        loop.exec();
        // The callback refers to the loop, which is destroyed before the book, so it must not stay
        // attached.
        book.scalingCounterChanged = nullptr;
        QCOMPARE(book.scalingCounter, -1);
        delete element;
        QVERIFY(waitUntilIdle());
        QCOMPARE(book.scalingCounter, 0);
        QCOMPARE(book.buildScalingCounter, 0);
    }

    // At quit the instance goes with its parent: the worker finishes the
    // queue and is joined, and a later request makes a new worker.
    void destroyedWorkerIsJoined()
    {
        FakeBook book(m_dir.path());
        std::vector<std::unique_ptr<ImageElement>> elements;
        QStringList targets;
        for (int i = 0; i < 4; ++i) {
            targets << target(QStringLiteral("jpg"));
            elements.emplace_back(queued(&book, m_page, targets.last()));
        }
        ScaleImageThread* worker = ScaleImageThread::instance(nullptr);
        QVERIFY(ScaleImageThread::isBusy());
        // Returns only when the queue is finished, so the files are checked without a wait for
        // idle.
        delete worker;
        QVERIFY(!ScaleImageThread::isBusy());
        for (const QString& path : targets)
            QCOMPARE(storedSize(path), QSize(1280, 1920));

        std::unique_ptr<ImageElement> later(queued(&book, m_plain, target(QStringLiteral("png"))));
        QVERIFY(ScaleImageThread::instance(nullptr) != nullptr);
        QVERIFY(waitUntilIdle());
        QCOMPARE(later->state(), ImageScalingState::Done);
    }

    void waitPrompt_data()
    {
        QTest::addColumn<bool>("dismissed");
        QTest::newRow("shown") << false;
        QTest::newRow("turned off") << true;
    }
    void waitPrompt()
    {
        QFETCH(bool, dismissed);
        QSettings().setValue(QStringLiteral("dontshow.scaletask"), dismissed);
        QString seen;
        ScriptedDialogs dialogs;
        dialogs.answerDialog([&](QDialog* shown) {
            // An unexpected kind of dialog is turned down and leaves the text empty, which fails
            // the comparison in the first row.
            auto* dialog = qobject_cast<DontShowAgainDialog*>(shown);
            if (!dialog)
                return int(QDialog::Rejected);
            seen = dialog->findChild<QLabel*>(QStringLiteral("text"))->text();
            // The ticked box is what has to turn the setting from false to true in the first row;
            // in the second it is true from the start.
            dialog->findChild<QCheckBox*>(QStringLiteral("isDontShow"))->setChecked(true);
            return int(QDialog::Accepted);
        });
        ScaleImageThread::warnStillProcessing();
        QCOMPARE(seen, dismissed ? QString()
                                 : QStringLiteral("<br><p><b><center>Please wait. An image is still being "
                                                  "processed.<center></b></p>"));
        QVERIFY(QSettings().value(QStringLiteral("dontshow.scaletask")).toBool());
    }
};

SL_TEST_MAIN(ScaleImageThreadTest)
#include "tst_scaleimagethread.moc"
