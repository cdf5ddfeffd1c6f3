/*
 * Runs the comic and kids' book wizards through BookController and checks the book they make, both
 * in the controller and in the page manager dock. A test first queues answers in m_dialogs and
 * then calls newComicBook() or newKidsBook(). The queued function runs while the wizard is open,
 * fills in its pages and queues the answers to questions that come up later. init() builds a new
 * folder, controller and dock for each test, and cleanup() takes controller and dock apart again
 * before the dialogs.
 */
#include "TestMain.h"

#include "ComicWizardDriver.h"
#include "ImportFileFixture.h"
#include "PageBooks.h"
#include "ScalingWait.h"
#include "WizardPageFixture.h"

#include "BookController.h"
#include "BookManagerDock.h"
#include "ChooseCoverPage.h"
#include "FileBrowserTree.h"
#include "KidsBookDetailsPage.h"
#include "KidsBookOrientationPage.h"
#include "NewKidsbookWizard.h"
#include "VLLogger.h"

#include <QSignalSpy>
#include <QTemporaryDir>

#include <log4cplus/logger.h>

#include <memory>

using Pellix::FixedLayoutBook;

// New books from the wizards, driven through the dialog seam as a user
// fills them in; the book they make fills the page manager.
class NewBooksTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<BookController> m_controller;
    std::unique_ptr<BookManagerDock> m_dock;

    QString path(const QString& name) const { return m_temp->filePath(name); }
    // Gives an empty path if the file could not be written, so the wizard is never handed the name
    // of a picture that does not exist.
    QString picture(const QString& name, const QColor& colour)
    {
        QImage image(600, 800, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(path(name)) ? path(name) : QString();
    }
    // Looked up on each call, because every test has a new dock. The result is null if the dock
    // has no tree of that name.
    FileBrowserTree* tree() const { return m_dock->findChild<FileBrowserTree*>(QStringLiteral("twComicTree")); }
    // The kids' wizard on its cover page, details filled in.
    static void kidsToCover(NewKidsbookWizard* wizard, const QString& folder)
    {
        // Showing the wizard puts it on its first page, which next() needs as a place to start
        // from. The steps then go in page order: details are page 1, orientation is page 2, and
        // the last next() ends on the cover, page 3.
        wizard->show();
        wizard->next();
        auto* details = qobject_cast<KidsBookDetailsPage*>(wizard->page(1));
        details->setTitle(QStringLiteral("The Moon"));
        details->setAuthor(QStringLiteral("Ann Author"));
        details->setLanguage(QStringLiteral("fr"));
        details->setFolder(folder);
        wizard->next();
        radioButton(wizard->page(2), QStringLiteral("Portrait"))->click();
        wizard->next();
    }

private slots:
    void initTestCase()
    {
        VLLogger::ensureInitialized();
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::INFO_LOG_LEVEL);
    }
    void init()
    {
        // The folder comes first because path() reads it. The dock is given the controller, so the
        // controller has to exist before it.
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(path(QStringLiteral("library"))));
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_controller = std::make_unique<BookController>();
        m_dock = std::make_unique<BookManagerDock>(m_controller.get());
        connectAsTheWindow(m_controller.get(), m_dock.get());
    }
    void cleanup()
    {
        // The dock holds a pointer to the controller and so goes before it. The folder is not
        // removed here; it goes when the next init() replaces it or when the test object ends.
        m_dock.reset();
        m_controller.reset();
        m_dialogs.reset();
    }

    // The comic wizard makes a comic or manga book; the page manager lists
    // it and offers to add its first pages.
    void comicWizard_data()
    {
        QTest::addColumn<bool>("panelViews");
        QTest::addColumn<int>("type");
        // The answer about panel views alone decides the type: with them the wizard makes a comic,
        // without them a manga book.
        QTest::newRow("comic") << true << int(BookType::Comic);
        QTest::newRow("manga") << false << int(BookType::Manga);
    }
    void comicWizard()
    {
        QFETCH(bool, panelViews);
        QFETCH(int, type);
        ComicAnswers answers;
        answers.language = QStringLiteral("en");
        answers.panelViews = panelViews;
        answers.orientation = QStringLiteral("rb_portrait");
        answers.title = QStringLiteral("Night Watch");
        answers.author = QStringLiteral("Rae Penn");
        answers.cover = picture(QStringLiteral("front.png"), QColor(200, 60, 40));
        answers.folder = path(QStringLiteral("library/Night Watch"));
        const QString page = picture(QStringLiteral("page.png"), QColor(20, 160, 40));
        QString title;
        // The function runs inside newComicBook() below, while this test is still on the stack, so
        // it may capture the local variables by reference.
        m_dialogs->answerDialog([&](QDialog* dialog) {
            title = dialog->windowTitle();
            ComicWizardDriver driver(static_cast<NewComicWizard*>(dialog));
            dialog->show();
            // If the wizard cannot get past this page it counts as cancelled. No book is loaded
            // then, and the test fails at the counts below.
            if (!driver.panelPage(answers))
                return int(QDialog::Rejected);
            driver.detailsPage(answers, *m_dialogs);
            // The page manager asks for the first pages once the book is there.
            m_dialogs->answerOpenFiles({page});
            return driver.finish() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
        // bookLoaded has two overloads, so the one without a list of images is named explicitly.
        QSignalSpy loaded(m_controller.get(), qOverload<FixedLayoutBook*>(&BookController::bookLoaded));

        m_controller->newComicBook();

        QCOMPARE(m_dialogs->asked().first().className, QStringLiteral("NewComicWizard"));
        QCOMPARE(title, QStringLiteral("Storyloom"));
        QCOMPARE(loaded.count(), 1);
        FixedLayoutBook* book = m_controller->book();
        QVERIFY(book);
        QCOMPARE(m_dock->book(), book);
        QCOMPARE(book->bookType(), type);
        QCOMPARE(book->metadata().title(), QStringLiteral("Night Watch"));
        QCOMPARE(QFileInfo(book->opfPath()).absolutePath(), answers.folder);
        // The one page comes from the picture given to the page manager's question, not from the
        // cover.
        QCOMPARE(book->pageCount(), 1);
        QCOMPARE(tree()->topLevelItem(0)->text(0), QStringLiteral("Night Watch"));
        QCOMPARE(tree()->topLevelItem(0)->childCount(), 1);
    }

    // Cancelling the wizard keeps the open book.
    void wizardCancelled()
    {
        // Made without a wizard, so there is an open book that cancelling could lose.
        m_controller->createBook(bookMetadata(BookSpec(), path(QStringLiteral("old"))), path(QStringLiteral("old")));
        FixedLayoutBook* old = m_controller->book();
        m_dialogs->answerDialog(QDialog::Rejected);
        m_controller->newComicBook();
        m_dialogs->answerDialog(QDialog::Rejected);
        m_controller->newKidsBook();
        // The same pointer shows that the book was neither closed nor loaded again. The count
        // below shows that both wizards really opened.
        QCOMPARE(m_controller->book(), old);
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Dialog), 2);
    }

    // The kids' wizard with an image cover makes an empty kids' book.
    void kidsWizard()
    {
        const QString folder = path(QStringLiteral("library/The Moon"));
        const QString cover = picture(QStringLiteral("cover.png"), QColor(30, 120, 200));
        m_dialogs->answerDialog([&](QDialog* dialog) {
            auto* wizard = static_cast<NewKidsbookWizard*>(dialog);
            kidsToCover(wizard, folder);
            auto* coverPage = qobject_cast<ChooseCoverPage*>(wizard->page(3));
            CoverPageParts(coverPage).imageOption->click();
            // Queued before the click, because the click opens the file dialog and needs its
            // answer at once.
            m_dialogs->answerOpenFile(cover);
            CoverPageParts(coverPage).choose->click();
            wizard->button(QWizard::FinishButton)->click();
            return wizard->result();
        });

        m_controller->newKidsBook();

        FixedLayoutBook* book = m_controller->book();
        QVERIFY(book);
        QCOMPARE(m_dock->book(), book);
        QCOMPARE(book->bookType(), int(BookType::Kids));
        QCOMPARE(book->metadata().title(), QStringLiteral("The Moon"));
        QCOMPARE(QFileInfo(book->opfPath()).absolutePath(), folder);
        // The cover picture belongs to the metadata and does not count as a page.
        QCOMPARE(book->pageCount(), 0);
    }

    // A multi-page PDF as the cover: its first page is the cover, the
    // others become the pages in order; the copies the wizard made go.
    void kidsBookFromPdf()
    {
        const QString folder = path(QStringLiteral("library/The Moon"));
        const QString pdf = path(QStringLiteral("book.pdf"));
        // Four pages in the PDF: one for the cover and three for the book.
        QVERIFY(writePdf(pdf, 4, 2, 3));
        QStringList handedOver;
        m_dialogs->answerDialog([&](QDialog* dialog) {
            auto* wizard = static_cast<NewKidsbookWizard*>(dialog);
            connect(wizard, &NewKidsbookWizard::multiPagePdfImported, this,
                    [&](const QStringList& files) { handedOver = files; });
            kidsToCover(wizard, folder);
            m_dialogs->answerOpenFile(pdf);
            // Finish is not pressed here: choosing a PDF of several pages ends the wizard by
            // itself, and its result is read straight afterwards.
            CoverPageParts(wizard->page(3)).choose->click();
            return wizard->result();
        });
        QSignalSpy loadedWithImages(m_controller.get(),
                                    qOverload<FixedLayoutBook*, const QStringList&>(&BookController::bookLoaded));

        m_controller->newKidsBook();

        QCOMPARE(loadedWithImages.count(), 1);
        FixedLayoutBook* book = m_controller->book();
        QVERIFY(book);
        QCOMPARE(m_dock->book(), book);
        QCOMPARE(book->pageCount(), 3);
        // The images may not be ready when the book is loaded, so their colours are read only
        // after this wait.
        QVERIFY(waitForImages(book));
        for (int i = 0; i < 3; ++i) {
            const QString image = book->page(i)->imagePath();
            QVERIFY2(image.startsWith(folder), qPrintable(image));
            // Page i of the book shows page i + 1 of the PDF, since PDF page 0 became the cover.
            // The colour may be off by up to 12, as the page was rendered and not copied.
            QVERIFY2(colourNear(centreColour(image), pageColour(i + 1), 12), qPrintable(image));
        }
        // The cover is the book's own copy of the first page.
        const QString cover = QDir(folder).absoluteFilePath(book->metadata().coverImage().path());
        QVERIFY2(cover.startsWith(folder), qPrintable(cover));
        QVERIFY(colourNear(centreColour(cover), pageColour(0), 12));
        QCOMPARE(handedOver.size(), 3);
        // The list names the wizard's own copies. Their folder must be gone, which is possible
        // only because the book has taken in its own images.
        QVERIFY(!QFileInfo::exists(QFileInfo(handedOver.first()).absolutePath()));
        QCOMPARE(tree()->topLevelItem(0)->childCount(), 3);
        // No question before the wizard ended, and no warning after the
        // pages were taken over.
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Message), 0);
        QCOMPARE(m_dialogs->messages, QStringList());
    }
};

SL_TEST_MAIN(NewBooksTest)
#include "tst_newbooks.moc"
