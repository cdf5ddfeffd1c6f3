/*
 * Exercises the handler that carries progress, messages and cancellation between a running job and
 * a progress dialog. Values set on the handler leave as signals, which a connected dialog shows; a
 * click on the dialog's button travels back and sets the handler's cancel flag, which the job
 * polls. The tests start with the handler alone, then connect a dialog on one thread, and finally
 * report from a worker thread.
 */
#include "ProgressHandler.h"
#include "TestMain.h"

#include "SignalWait.h"
#include "VLNonClosingProgressDialog.h"

#include <QAtomicInt>
#include <QPushButton>
#include <QThread>

class ProgressHandlerTest : public QObject
{
    Q_OBJECT

private slots:
    // The trailing underscore is needed because Qt defines "signals" as a macro.
    void signals_()
    {
        ProgressHandler handler;
        QSignalSpy minimum(&handler, &ProgressHandler::updateMinimumSignal);
        QSignalSpy maximum(&handler, &ProgressHandler::updateMaximumSignal);
        QSignalSpy progress(&handler, &ProgressHandler::updateProgressSignal);
        QSignalSpy message(&handler, &ProgressHandler::updateMessageSignal);

        handler.setMinimum(2);
        handler.setMaximum(9);
        // An empty text sends the value without a message. With the empty setMessage() below also
        // dropped, two progress signals and two messages remain.
        handler.setProgress(5, QString());
        handler.setProgress(6, QStringLiteral("Page 6"));
        handler.setMessage(QString());
        handler.setMessage(QStringLiteral("Done"));

        QCOMPARE(minimum.takeFirst().at(0).toInt(), 2);
        QCOMPARE(maximum.takeFirst().at(0).toInt(), 9);
        QCOMPARE(progress.count(), 2);
        QCOMPARE(progress.at(0).at(0).toInt(), 5);
        QCOMPARE(progress.at(1).at(0).toInt(), 6);
        QCOMPARE(message.count(), 2);
        QCOMPARE(message.at(0).at(0).toString(), QStringLiteral("Page 6"));
        QCOMPARE(message.at(1).at(0).toString(), QStringLiteral("Done"));
    }

    void cancelOnlyOnce()
    {
        ProgressHandler handler;
        QSignalSpy canceled(&handler, &ProgressHandler::canceled);
        QVERIFY(!handler.wasCanceled());
        handler.cancel();
        QVERIFY(handler.wasCanceled());
        QCOMPARE(canceled.count(), 1);
    }

    void nullDialogConnectsNothing()
    {
        ProgressHandler handler;
        // A null dialog is accepted, and the handler must go on emitting its signals.
        handler.connectToDialog(nullptr);
        QSignalSpy progress(&handler, &ProgressHandler::updateProgressSignal);
        handler.setProgress(1, QStringLiteral("x"));
        QCOMPARE(progress.count(), 1);
    }

    void drivesConnectedDialog()
    {
        ui::VLNonClosingProgressDialog dialog;
        dialog.setLabelText(QStringLiteral("Adding Pages ..."));
        ProgressHandler handler;
        handler.connectToDialog(&dialog);
        dialog.show();

        handler.setMinimum(1);
        handler.setMaximum(20);
        // No event loop runs between setting and checking, so on one thread the dialog has to be
        // updated within the call itself.
        QCOMPARE(dialog.minimum(), 1);
        QCOMPARE(dialog.maximum(), 20);
        handler.setProgress(5, QString());
        QCOMPARE(dialog.value(), 5);
        // The empty message must leave the existing label alone.
        QCOMPARE(dialog.labelText(), QStringLiteral("Adding Pages ..."));
        handler.setProgress(6, QStringLiteral("Page 6"));
        QCOMPARE(dialog.value(), 6);
        QCOMPARE(dialog.labelText(), QStringLiteral("Page 6"));
    }

    void dialogCancelReachesHandler()
    {
        ui::VLNonClosingProgressDialog dialog;
        dialog.setRange(0, 10);
        ProgressHandler handler;
        handler.connectToDialog(&dialog);
        QSignalSpy canceled(&handler, &ProgressHandler::canceled);
        dialog.show();
        dialog.setValue(1);

        auto* cancelButton = dialog.findChild<QPushButton*>();
        QVERIFY(cancelButton);
        // The click is delivered synchronously, so the flag and the single signal can be checked
        // right after it.
        QTest::mouseClick(cancelButton, Qt::LeftButton);
        QVERIFY(handler.wasCanceled());
        QCOMPARE(canceled.count(), 1);
    }

    void workerThreadReportsAndStopsOnCancel()
    {
        ui::VLNonClosingProgressDialog dialog;
        ProgressHandler handler;
        handler.connectToDialog(&dialog);
        dialog.setRange(0, 1000000);
        dialog.show();

        // Stays at -1 until the worker leaves its loop, so a positive value at the end shows that
        // it got there.
        QAtomicInt reachedValue(-1);
        QAtomicInt reportsOffThread(0);
        connect(
            &handler, &ProgressHandler::updateProgressSignal, &handler,
            [&](int) {
                if (QThread::currentThread() != qApp->thread())
                    reportsOffThread.ref();
            },
            Qt::DirectConnection);
        QThread* worker = QThread::create([&] {
            int i = 0;
            // At 200 microseconds or more per step the full count takes at least 200 seconds, so
            // only a cancel can end the loop within the 10 second wait below.
            for (; i < 1000000 && !handler.wasCanceled(); ++i) {
                // Every hundredth step carries a text, beginning with "Page 0" at step 0. The
                // label is therefore already set when the value reaches 20.
                handler.setProgress(i, i % 100 == 0 ? QStringLiteral("Page %1").arg(i) : QString());
                QThread::usleep(200);
            }
            reachedValue.storeRelaxed(i);
        });
        worker->start();

        // The reports reach the dialog on this thread, queued.
        SignalWait reported;
        reported.on(&handler, &ProgressHandler::updateProgressSignal);
        // Compared with >= because several queued reports may be handled between two checks, so
        // exactly 20 could be missed.
        QVERIFY(reported.until([&dialog] { return dialog.value() >= 20; }));
        QVERIFY(dialog.labelText().startsWith(QStringLiteral("Page ")));
        QVERIFY(reportsOffThread.loadRelaxed() > 0);

        QTest::mouseClick(dialog.findChild<QPushButton*>(), Qt::LeftButton);
        QVERIFY(handler.wasCanceled());
        // The worker's lambda uses this function's locals by reference, so it must have ended
        // before they go away. Its final count is also complete only after this.
        QVERIFY(worker->wait(10000));
        delete worker;
        QVERIFY(reachedValue.loadRelaxed() > 0);
        // Staying below the limit shows that the cancel stopped the loop, not its own end
        // condition.
        QVERIFY(reachedValue.loadRelaxed() < 1000000);
    }
};

SL_TEST_MAIN(ProgressHandlerTest)
#include "tst_progresshandler.moc"
