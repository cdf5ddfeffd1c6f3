/*
 * Drives a ChooseCoverPage through its own buttons and checks what it shows, stores, signals, logs
 * and records. Every test gets a new page, new recorders and a new temporary folder. Answers to
 * dialogs are queued before the click that opens them, and an import runs to its end inside that
 * click, so results can be checked on the next line. PDFs are generated with a known colour per
 * page, which lets the tests recognise a page by the centre colour of its image. After each test
 * the cleanup also requires that no import folder is left over.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "ChooseCoverPage.h"
#include "ImportFileFixture.h"
#include "LogCapture.h"
#include "QFileUtils.h"
#include "SharedConstants.h"
#include "VLSettings.h"
#include "WizardPageFixture.h"

#include <QElapsedTimer>
#include <QFileSystemWatcher>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

#include <ctime>
#include <memory>

namespace {

// Counts only the calling thread, so neither sleep nor work in other threads and processes adds to
// it. Seconds and nanoseconds are joined into milliseconds: 2 s and 500000000 ns give 2000 + 500 =
// 2500.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1000.0 + now.tv_nsec / 1e6;
}

const QString cannotImport = QStringLiteral(
    "The PDF you selected cannot be imported and may be damaged. Please select a different PDF.");
// The trailing space is part of the expected text, because messages are compared whole.
const QString corruptImage = QStringLiteral(
    "Could not read image - selected image file might be corrupt. Cover image is not updated. ");
const QString onePageQuestion = QStringLiteral(
    "Cannot create your book because the selected PDF has only one page. Click OK if you want to use the PDF page "
    "as your book cover. Click Cancel if you want to choose another PDF to use for your book.");

} // namespace

class ChooseCoverPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Must go before the recorders and the folder that its cover path may point into. One test
    // destroys it early to see what disappears with it; the reset in cleanup then does nothing.
    std::unique_ptr<ChooseCoverPage> m_page;
    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<RecordingMetrics> m_metrics;
    // What the stand-in receiver of imagesImported saw: the centre colour
    // of each image while the signal was handled.
    QList<QColor> m_received;

    QString path(const QString& name) const { return m_temp->filePath(name); }
    // Returns a null string when saving fails, so a caller never gets the path of a file that was
    // not written. The suffix of the name decides the image format.
    QString image(const QString& name, const QColor& colour)
    {
        QImage picture(200, 300, QImage::Format_RGB32);
        picture.fill(colour);
        return picture.save(path(name)) ? path(name) : QString();
    }
    CoverPageParts parts() const { return CoverPageParts(m_page.get()); }
    // The answer has to be queued first: click() runs the page's handler, including the file
    // chooser, before it returns.
    void choose(const QString& file)
    {
        m_dialogs->answerOpenFile(file);
        parts().choose->click();
    }
    // A cover image chosen with the image option, then back to the PDF option.
    QString previousCover()
    {
        // Gives the failure and cancel tests a known path to compare with, so that a cover that
        // was kept can be told from one that was never set.
        const QString cover = image(QStringLiteral("cover.png"), QColor(200, 40, 40));
        parts().imageOption->click();
        choose(cover);
        parts().pdfOption->click();
        // Forgets the image chooser opened above; otherwise onePagePdf would count one opening too
        // many.
        m_dialogs->clear();
        return cover;
    }
    // Stands in for the wizard: copies the images while the signal is
    // handled and makes the first one the cover.
    void receiveLikeTheWizard()
    {
        // Runs directly during the emission, since both objects live in the same thread, so the
        // images are read while the importer still has them. Call it once per test: a second
        // connection would record every colour twice, and its copy would fail because QFile::copy
        // does not overwrite.
        connect(m_page.get(), &ChooseCoverPage::imagesImported, this, [this](const QStringList& images) {
            for (const QString& image : images)
                m_received << centreColour(image);
            // The prefix lets pdfOutcomes see that the cover is this copy and not the importer's
            // own file. The list must not be empty, as first() needs an element.
            const QString copy = path(QStringLiteral("received-") + QFileInfo(images.first()).fileName());
            QVERIFY(QFile::copy(images.first(), copy));
            m_page->setCoverImagePath(copy);
        });
    }

private slots:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        // The recorders are created before the page, so they are in place for whatever the page
        // does from its construction on.
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_metrics = std::make_unique<RecordingMetrics>();
        m_page = std::make_unique<ChooseCoverPage>();
        QVERIFY(parts().complete());
        m_received.clear();
    }
    void cleanup()
    {
        m_page.reset();
        m_metrics.reset();
        m_dialogs.reset();
        m_temp.reset();
        // Checked after the resets, so that whatever the page holds until its destruction has
        // already been released.
        QCOMPARE(tempFolders(QStringLiteral("pdfimport")), QStringList());
    }

    void startsWithThePdfOption()
    {
        QCOMPARE(m_page->title(), QStringLiteral("Create a New Kids' Book"));
        QCOMPARE(m_page->subTitle(), QStringLiteral("Add Your Cover and Pages"));
        QCOMPARE(m_page->size(), QSize(600, 540));
        const CoverPageParts p = parts();
        QVERIFY(p.pdfOption->isChecked());
        QCOMPARE(p.choose->text(), QStringLiteral("Create Book from PDF..."));
        // The page has not been shown yet, so isVisible() would be false for every child.
        // isVisibleTo() tells whether the child would appear once the page does.
        QVERIFY(!p.thumbnail->isVisibleTo(m_page.get()));
        QVERIFY(!p.caption->isVisibleTo(m_page.get()));
        QVERIFY(!p.tip->isVisibleTo(m_page.get()));
        QVERIFY(m_page->coverImagePath().isNull());
        QVERIFY(!m_page->validatePage());
        QVERIFY(!m_page->isComplete());

        // The chooser offers PDFs from the remembered resources folder.
        parts().choose->click();
        const ScriptedDialogs::Asked asked = m_dialogs->last(ScriptedDialogs::OpenFile);
        QCOMPARE(asked.title, QStringLiteral("Create Book from PDF..."));
        // The recorder keeps the start folder and the file filter as one string joined by ";;",
        // which is why other tests check only its end.
        QCOMPARE(asked.dir,
                 VLSettings::instance()->path(VLSettings::ResourcesDir) + QStringLiteral(";;PDF Files (*.pdf)"));
        m_page->show();
        Artefacts::save(m_page.get(), QStringLiteral("cover-page-pdf-option"));
    }

    void imageOption()
    {
        QSignalSpy complete(m_page.get(), &QWizardPage::completeChanged);
        parts().imageOption->click();
        QCOMPARE(parts().choose->text(), QStringLiteral("Choose Your Cover Image..."));
        QVERIFY(parts().thumbnail->isVisibleTo(m_page.get()));
        // A wizard updates its buttons on this signal, so switching the option must emit it. More
        // than one emission is accepted.
        QVERIFY(complete.count() >= 1);

        const QString cover = image(QStringLiteral("front.png"), Qt::blue);
        choose(cover);
        QCOMPARE(m_dialogs->last(ScriptedDialogs::OpenFile).title, QStringLiteral("Choose Your Cover image..."));
        QVERIFY(m_dialogs->last(ScriptedDialogs::OpenFile)
                    .dir.endsWith(QStringLiteral(";;Images (*.png *.jpg *.jpeg *.bmp)")));
        QCOMPARE(m_page->coverImagePath(), cover);
        QCOMPARE(parts().caption->text(), QStringLiteral("Cover: front.png"));
        QCOMPARE(parts().choose->text(), QStringLiteral("Replace Cover Image..."));
        QVERIFY(!parts().thumbnail->pixmap(Qt::ReturnByValue).isNull());
        // The source image is 200 pixels wide, so this holds only if the thumbnail was scaled
        // down.
        QVERIFY(parts().thumbnail->pixmap(Qt::ReturnByValue).width() <= 120);
        QCOMPARE(parts().thumbnail->styleSheet(), QString());
        // Choosing a file makes its folder the remembered one. The image lies directly in the
        // temporary folder, so that path is expected.
        QCOMPARE(VLSettings::instance()->path(VLSettings::ResourcesDir), m_temp->path());
        QVERIFY(m_page->validatePage());
        QVERIFY(parts().tip->isVisibleTo(m_page.get()));
        QVERIFY(m_page->isComplete());

        // Back to the PDF option and again: the cover is kept.
        parts().pdfOption->click();
        // A cover alone is not enough while the PDF option is selected, although the page still
        // keeps it.
        QVERIFY(!m_page->validatePage());
        parts().imageOption->click();
        // Coming back with a cover set gives a different wording from the "Replace Cover Image..."
        // seen right after choosing.
        QCOMPARE(parts().choose->text(), QStringLiteral("Replace Your Cover Image..."));
        QVERIFY(m_page->validatePage());
        m_page->show();
        Artefacts::save(m_page.get(), QStringLiteral("cover-page-image-option"));
    }

    void corruptImageKeepsTheCover()
    {
        parts().imageOption->click();
        const QString cover = image(QStringLiteral("front.png"), Qt::blue);
        choose(cover);
        // Taken before the bad choice and compared as an image afterwards, so a changed picture is
        // noticed even if the caption stays the same.
        const QImage thumbnail = parts().thumbnail->pixmap(Qt::ReturnByValue).toImage();
        const QString corrupt = path(QStringLiteral("broken.png"));
        QFile file(corrupt);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // Sixty bytes hold the PNG signature and header chunk (8 + 25 = 33 bytes) but not the
        // complete picture data. The file looks like a PNG at its start and still fails to decode.
        file.write(QFileUtils::readFile(cover).left(60));
        // Closing flushes the bytes to disk before the page reads the file.
        file.close();

        choose(corrupt);
        QCOMPARE(m_dialogs->messages, QStringList{corruptImage});
        QCOMPARE(m_dialogs->last(ScriptedDialogs::Dialog).title, SharedConstants::appDisplayName);
        QCOMPARE(m_page->coverImagePath(), cover);
        QCOMPARE(parts().thumbnail->pixmap(Qt::ReturnByValue).toImage(), thumbnail);
        QCOMPARE(parts().caption->text(), QStringLiteral("Cover: front.png"));
        QVERIFY(m_page->validatePage());
    }

    // Real conversions of generated PDFs: what the page does with the pages
    // it gets, and which timings it reports.
    void pdfOutcomes_data()
    {
        // A page count of 0 stands for a file with a PDF header and no PDF content. The received
        // column is the number of images handed over by the signal.
        QTest::addColumn<QString>("file");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("received");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QStringList>("timings");
        const QStringList handedOver{"start import-pdf", "stop import-pdf"};
        // An import that hands nothing over leaves a start without a stop.
        const QStringList abandoned{"start import-pdf"};
        QTest::newRow("three pages") << "book.pdf" << 3 << 3 << QStringList() << handedOver;
        QTest::newRow("upper-case suffix") << "cover.PDF" << 2 << 2 << QStringList() << handedOver;
        QTest::newRow("not a PDF inside") << "x.pdf" << 0 << 0 << QStringList{cannotImport} << abandoned;
    }
    void pdfOutcomes()
    {
        QFETCH(QString, file);
        QFETCH(int, pages);
        QFETCH(int, received);
        QFETCH(QStringList, messages);
        QFETCH(QStringList, timings);
        const QString cover = previousCover();
        const QString pdf = path(file);
        if (pages > 0) {
            QVERIFY(writePdf(pdf, pages));
        } else {
            QFile fake(pdf);
            QVERIFY(fake.open(QIODevice::WriteOnly));
            fake.write("%PDF-1.4\nthis is not a PDF at all\n");
        }
        receiveLikeTheWizard();
        LogCapture logs;
        // Drops what the setup recorded, so the exact comparison below covers this import alone.
        m_metrics->calls.clear();

        choose(pdf);
        QCOMPARE(m_received.size(), received);
        // Image n must show the colour of page n, so pages in the wrong order fail even when their
        // number is right.
        for (int page = 0; page < m_received.size(); ++page)
            QVERIFY2(colourNear(m_received.at(page), pageColour(page), 3), qPrintable(QString::number(page)));
        QCOMPARE(m_dialogs->messages, messages);
        QCOMPARE(m_metrics->calls, timings);
        // Expected for the damaged file too: extraction is attempted before the import is given
        // up.
        QVERIFY(logs.contains(QStringLiteral("INFO"), QStringLiteral("Extracting images")));
        if (received > 0) {
            // The receiver made its copy of page 1 the cover.
            QVERIFY(m_page->coverImagePath().startsWith(path(QStringLiteral("received-"))));
            QVERIFY(colourNear(centreColour(m_page->coverImagePath()), pageColour(0), 3));
        } else {
            QCOMPARE(m_page->coverImagePath(), cover);
        }
        // The busy dialog must be deleted by now; a hidden one would still be found as a child of
        // the page.
        QVERIFY(!m_page->findChild<QProgressDialog*>());
    }

    // One page: OK takes it as the cover and switches to the image option;
    // Cancel opens the PDF chooser again and keeps the cover.
    void onePagePdf_data()
    {
        QTest::addColumn<bool>("accept");
        QTest::newRow("OK") << true;
        QTest::newRow("Cancel") << false;
    }
    void onePagePdf()
    {
        QFETCH(bool, accept);
        const QString cover = previousCover();
        const QString pdf = path(QStringLiteral("single.pdf"));
        QVERIFY(writePdf(pdf, 1));
        receiveLikeTheWizard();
        m_metrics->calls.clear();
        // Queued before the click because the one-page question appears while the import is
        // running inside it.
        m_dialogs->answerDialog(accept ? QDialog::Accepted : QDialog::Rejected);

        choose(pdf);
        QCOMPARE(m_dialogs->messages.value(0), onePageQuestion);
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Dialog), 1);
        // Neither answer records a stop, even though OK does hand over an image. On Cancel the
        // single start also shows that the reopened chooser began no second import.
        QCOMPARE(m_metrics->calls, QStringList{"start import-pdf"});
        if (accept) {
            QCOMPARE(m_received.size(), 1);
            QVERIFY(parts().imageOption->isChecked());
            QVERIFY(colourNear(centreColour(m_page->coverImagePath()), pageColour(0), 3));
            // The caption names the receiver's copy, not single.pdf, so it must follow the change
            // of path made during the signal.
            QCOMPARE(parts().caption->text(),
                     QStringLiteral("Cover: ") + QFileInfo(m_page->coverImagePath()).fileName());
            QVERIFY(m_page->validatePage());
            QCOMPARE(m_dialogs->count(ScriptedDialogs::OpenFile), 1);
        } else {
            QCOMPARE(m_received.size(), 0);
            QVERIFY(parts().pdfOption->isChecked());
            // One opening comes from choose() and the other from the page itself after Cancel.
            QCOMPARE(m_dialogs->count(ScriptedDialogs::OpenFile), 2);
            const ScriptedDialogs::Asked again = m_dialogs->last(ScriptedDialogs::OpenFile);
            QCOMPARE(again.title, QStringLiteral("Create Book from PDF..."));
            QVERIFY(again.dir.endsWith(QStringLiteral(";;PDF Files (*.pdf)")));
            QCOMPARE(m_page->coverImagePath(), cover);
        }
    }

    // In edit mode a PDF gives its first page as the cover, copied, and
    // nothing else; the copy goes with the page.
    void editModeTakesPageOne()
    {
        m_page->setEditingExistingBook(true);
        const CoverPageParts p = parts();
        // The casts give the differently typed widgets one common type, which the braced list
        // needs for the loop.
        for (QWidget* hidden : {static_cast<QWidget*>(p.header), static_cast<QWidget*>(p.pdfOption),
                                static_cast<QWidget*>(p.imageOption), static_cast<QWidget*>(p.tip)})
            QVERIFY(!hidden->isVisibleTo(m_page.get()));
        QVERIFY(p.thumbnail->isVisibleTo(m_page.get()));
        QCOMPARE(p.choose->text(), QStringLiteral("Choose Your Cover Image..."));
        const QString cover = image(QStringLiteral("front.png"), Qt::blue);
        m_page->setCoverImagePath(cover);
        QVERIFY(m_page->validatePage());
        // Outside edit mode a valid cover makes the tip visible; here it must stay hidden.
        QVERIFY(!p.tip->isVisibleTo(m_page.get()));

        const QString pdf = path(QStringLiteral("book.pdf"));
        QVERIFY(writePdf(pdf, 4));
        QSignalSpy imported(m_page.get(), &ChooseCoverPage::imagesImported);
        m_metrics->calls.clear();
        choose(pdf);
        QCOMPARE(m_dialogs->last(ScriptedDialogs::OpenFile).title, QStringLiteral("Choose Your Cover image..."));
        QVERIFY(m_dialogs->last(ScriptedDialogs::OpenFile)
                    .dir.endsWith(QStringLiteral(";;Images (*.png *.jpg *.jpeg *.bmp *.pdf)")));
        QCOMPARE(imported.count(), 0);
        // The stop is recorded although no signal was sent, unlike in the one-page case.
        QCOMPARE(m_metrics->calls, (QStringList{"start import-pdf", "stop import-pdf"}));
        // Holds the path on its own, so the folder can still be checked after the page is gone.
        const QFileInfo copy(m_page->coverImagePath());
        QVERIFY(copy.absolutePath().startsWith(QDir::tempPath()));
        // The PDF has four pages, so a single file shows that the others were not left beside the
        // cover.
        QCOMPARE(QDir(copy.absolutePath()).entryList(QDir::Files).size(), 1);
        QVERIFY(colourNear(centreColour(copy.filePath()), pageColour(0), 3));
        QCOMPARE(parts().caption->text(), QStringLiteral("Cover: ") + copy.fileName());
        QVERIFY(m_page->validatePage());
        m_page->show();
        Artefacts::save(m_page.get(), QStringLiteral("cover-page-edit-mode"));

        m_page.reset();
        QVERIFY(!QFileInfo::exists(copy.absolutePath()));
    }

    // Cancelled while pdftoppm works: by the Cancel button, Escape, or
    // closing the busy dialog. The conversion stops at once; the interface
    // thread sleeps while it waits.
    void cancelWhileConverting_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "button";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("window closed") << "close";
    }
    void cancelWhileConverting()
    {
        QFETCH(QString, how);
        const QString cover = previousCover();
        const QString pdf = path(QStringLiteral("long-book.pdf"));
        // The book must be long enough for the converter to be still at work when its second page
        // appears, since the test cancels at that moment and expects a running process.
        QVERIFY(writePdf(pdf, 40, 8, 10, true));
        QSignalSpy imported(m_page.get(), &ChooseCoverPage::imagesImported);
        LogCapture logs;
        m_metrics->calls.clear();

        // These are filled in by the handler during the import, because the dialog and the
        // converter no longer exist when choose() returns.
        QString label;
        bool dialogShown = false;
        bool converterRan = false;
        bool cancelled = false;
        double cpuStart = 0;
        QElapsedTimer wall;
        // Cancel once pdftoppm has begun its second page in the importer's folder.
        QFileSystemWatcher watcher({QDir::tempPath()});
        // Returns the import folder once it holds two files, otherwise a null string. A change in
        // the temp folder first puts new import folders under watch and then looks into them at
        // once, since files made before the watch began would raise no signal. With one file there
        // it returns null, and the next change in that folder is checked by the last line.
        const auto look = [&](const QString& folder) {
            if (folder == QDir::tempPath()) {
                for (const QString& name : tempFolders(QStringLiteral("pdfimport-")))
                    watcher.addPath(QDir(folder).filePath(name));
                for (const QString& watched : watcher.directories()) {
                    // The temp folder is watched as well, and its unrelated files must not count
                    // as pages.
                    if (watched != folder && QDir(watched).entryList(QDir::Files).size() >= 2)
                        return watched;
                }
                return QString();
            }
            return QDir(folder).entryList(QDir::Files).size() < 2 ? QString() : folder;
        };
        const auto cancelNow = [&](const QString& changed) {
            // Folder changes can keep coming after the cancel, and the flag makes all later ones
            // do nothing.
            if (cancelled || look(changed).isEmpty())
                return;
            cancelled = true;
            auto* progress = m_page->findChild<QProgressDialog*>();
            QVERIFY(progress);
            label = progress->labelText();
            dialogShown = progress->isVisible() && progress->isModal();
            // Must be read before the dialog is dismissed, as the converter is expected to be gone
            // afterwards.
            converterRan = processRunningWith(pdf);
            if (how == QLatin1String("button"))
                progress->findChild<QPushButton*>()->click();
            else if (how == QLatin1String("escape"))
                QTest::keyClick(progress, Qt::Key_Escape);
            else
                progress->close();
        };
        connect(&watcher, &QFileSystemWatcher::directoryChanged, this, cancelNow);
        // Fires only when the import lets events through, so both clocks start inside choose() and
        // leave out the work before that.
        QTimer::singleShot(0, this, [&] {
            cpuStart = threadCpuMs();
            wall.start();
        });

        choose(pdf);
        const double cpuMs = threadCpuMs() - cpuStart;
        const qint64 wallMs = wall.elapsed();

        // Comes first because the values below mean nothing if the handler never reached the
        // cancel.
        QVERIFY(cancelled);
        QVERIFY2(label.startsWith(QStringLiteral("Importing Images from ") + pdf), qPrintable(label));
        QVERIFY(dialogShown);
        QVERIFY(converterRan);
        QCOMPARE(logs.count(QStringLiteral("INFO"), QStringLiteral("PDF import was cancelled!")), 1);
        QCOMPARE(m_page->coverImagePath(), cover);
        QCOMPARE(imported.count(), 0);
        QCOMPARE(m_dialogs->messages, QStringList());
        QCOMPARE(m_metrics->calls, QStringList{"start import-pdf"});
        // Checked right after the click returned and with the page still alive, so the import
        // itself must have ended the process and removed its folder.
        QVERIFY(!processRunningWith(pdf));
        QCOMPARE(tempFolders(QStringLiteral("pdfimport")), QStringList());
        QVERIFY(!m_page->findChild<QProgressDialog*>());
        // Bounds the CPU share at a quarter: over 1000 ms of waiting the thread may use less than
        // 250 ms. A loop that polls without sleeping would use nearly all of it.
        QVERIFY2(wallMs > 0 && cpuMs < wallMs / 4.0,
                 qPrintable(QStringLiteral("%1 ms CPU in %2 ms").arg(cpuMs).arg(wallMs)));
    }

    void help()
    {
        // Has to exist before the click so that it can record the request.
        RecordedHelp help;
        const QList<HelpButton*> buttons = helpButtons(m_page.get());
        QCOMPARE(buttons.size(), 1);
        buttons.first()->click();
        QCOMPARE(help.requests.size(), 1);
        QCOMPARE(help.requests.first().page, QStringLiteral("kids_book_cover.html"));
        QVERIFY(!help.requests.first().parent);
        QCOMPARE(help.requests.first().title, SharedConstants::appDisplayName);
    }
};

// The moc output is included below the class because a Q_OBJECT class defined in a .cpp file needs
// its full definition to come first.
SL_TEST_MAIN(ChooseCoverPageTest)
#include "tst_choosecoverpage.moc"
