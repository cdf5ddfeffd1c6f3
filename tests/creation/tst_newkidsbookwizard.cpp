/*
 * Walks a real NewKidsbookWizard through its four pages by clicking its buttons, with file and
 * message dialogs answered by prepared replies, and checks what comes out: a finished book
 * description, or pages of a PDF handed to a receiver. Some tests go on to create a book from that
 * result and open it again from disk. Every test gets a new temporary folder, recorders and wizard
 * from init, and cleanup destroys them and then looks for import folders left behind. The one
 * state carried between tests is the list of handed-over folders, which the three-page PDF test
 * fills and the last test needs, so the order of the slots matters.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "BookFactory.h"
#include "ChooseCoverPage.h"
#include "FixedLayoutBook.h"
#include "ImportFileFixture.h"
#include "KidsBookDetailsPage.h"
#include "KidsBookOrientationPage.h"
#include "LogCapture.h"
#include "NewKidsbookWizard.h"
#include "Page.h"
#include "QFileUtils.h"
#include "ScalingWait.h"
#include "SharedConstants.h"
#include "SideBarWidget.h"
#include "TutorialPage.h"
#include "VLSettings.h"
#include "WebTestHarness.h"
#include "WizardPageFixture.h"

#include <QListWidget>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebView>

#include <functional>
#include <memory>

using Pellix::BookFactory;
using Pellix::FixedLayoutBook;

namespace {

// What a receiver of multiPagePdfImported was given.
struct HandOver
{
    QStringList files;
    BookMetadata metadata;
    QString folder;
    NewKidsbookWizard* wizard = nullptr;
    // Centre colours of the files, in the same order, so colours.at(1) belongs to files.at(1).
    // They are sampled during the signal because a test may delete the files before it looks at
    // them.
    QList<QColor> colours;
    QColor coverColour;
    // Tells "never handed over" (0) from "handed over once" (1), which the other fields cannot
    // show by themselves.
    int calls = 0;
};

} // namespace

// Qt Test runs all the slots on one object, in the order they are declared, and calls init and
// cleanup around each of them and around each data row.
class NewKidsbookWizardTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // The recorders are set up before the wizard and dropped after it, so they cover its whole
    // life.
    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<RecordingMetrics> m_metrics;
    std::unique_ptr<NewKidsbookWizard> m_wizard;

    // Only builds the name inside the temporary folder; nothing is created on disk.
    QString path(const QString& name) const { return m_temp->filePath(name); }
    // Gives null when the page with this id is of another type, so a non-null result also proves
    // the type.
    template<typename T> T* page(int id) const { return qobject_cast<T*>(m_wizard->page(id)); }
    QAbstractButton* button(QWizard::WizardButton which) const { return m_wizard->button(which); }
    void next()
    {
        // Read before the click, since the click changes it. Page ids run 0, 1, 2, 3, so one step
        // forward is always id + 1.
        const int id = m_wizard->currentId();
        // A failed check here leaves this helper only. The test is marked as failed, but its
        // remaining lines still run.
        QVERIFY2(button(QWizard::NextButton)->isEnabled(), qPrintable(QString::number(id)));
        button(QWizard::NextButton)->click();
        QCOMPARE(m_wizard->currentId(), id + 1);
    }
    // Shown, on the details page, filled in with a fresh folder.
    void toDetails()
    {
        // A QWizard has no current page until it is shown, and showing it enters page 0. When it
        // is already visible the call changes nothing, so a test may show the wizard first and
        // still call this, as long as it is on page 0.
        m_wizard->show();
        next();
        auto* details = page<KidsBookDetailsPage>(1);
        details->setTitle(QStringLiteral("The Moon"));
        details->setAuthor(QStringLiteral("Ann Author"));
        details->setPublisher(QStringLiteral("Small Press"));
        details->setLanguage(QStringLiteral("fr"));
        // The parent "library" was made by init, which the details page insists on; "The Moon"
        // itself does not exist yet.
        details->setFolder(path(QStringLiteral("library/The Moon")));
    }
    void toCover()
    {
        // Goes from page 1 over 2 to 3 without touching the layout page, so the book keeps the
        // default landscape layout.
        toDetails();
        next();
        next();
    }
    void choose(const QString& file)
    {
        // The reply has to be in place before the click, because the click opens the file dialog
        // and uses it at once. Tests that pass a picture select the image option first; a PDF can
        // be chosen straight after toCover.
        m_dialogs->answerOpenFile(file);
        CoverPageParts(page<ChooseCoverPage>(3)).choose->click();
    }
    QString image(const QString& name, const QColor& colour)
    {
        // One flat colour, so sampling the centre is enough to recognise the picture later, even
        // after it has been copied into a book.
        QImage picture(600, 800, QImage::Format_RGB32);
        picture.fill(colour);
        // An empty name means the picture could not be saved.
        return picture.save(path(name)) ? path(name) : QString();
    }
    // Stands in for the controller's slot: what it got, then the wizard ends.
    void receive(HandOver* handOver, const std::function<void(HandOver&)>& more = {})
    {
        // Sender and receiver share a thread, so the lambda runs inside the emission and is done
        // when choose returns. It keeps the bare pointer, so the HandOver must live as long as the
        // wizard can still emit.
        connect(m_wizard.get(), &NewKidsbookWizard::multiPagePdfImported, this,
                [handOver, more](const QStringList& files, const BookMetadata& metadata, const QString& folder,
                                 NewKidsbookWizard* wizard) {
                    ++handOver->calls;
                    handOver->files = files;
                    handOver->metadata = metadata;
                    handOver->folder = folder;
                    handOver->wizard = wizard;
                    for (const QString& file : files)
                        handOver->colours << centreColour(file);
                    handOver->coverColour = centreColour(metadata.coverImage().path());
                    // Ends the wizard from within its own signal. It is only closed here, not
                    // destroyed, and the result is Rejected although the import worked. The extra
                    // step runs after this, when the samples are already taken and the files may
                    // be deleted.
                    wizard->closeWithoutConfirmation();
                    if (more)
                        more(*handOver);
                });
    }

private slots:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        // Parent for the book folder that toDetails enters; without it Continue would stay off on
        // the details page.
        QVERIFY(QDir().mkpath(path(QStringLiteral("library"))));
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_metrics = std::make_unique<RecordingMetrics>();
        m_wizard = std::make_unique<NewKidsbookWizard>();
    }
    void cleanup()
    {
        // The wizard goes first: its temporary folders vanish with it, and only then does the
        // search below say something about leftovers.
        m_wizard.reset();
        m_metrics.reset();
        m_dialogs.reset();
        m_temp.reset();
        // Only the copies handed over stay, until the program quits.
        QStringList left = tempFolders(QStringLiteral("pdfimport"));
        // The list holds bare folder names while m_handedOver holds full paths, so a kept /tmp/abc
        // is taken out as "abc".
        for (const QString& kept : qAsConst(m_handedOver))
            left.removeAll(QFileInfo(kept).fileName());
        // Comparing with an empty list makes a failure print the names of the folders that stayed.
        QCOMPARE(left, QStringList());
    }

    void construction()
    {
        QCOMPARE(m_wizard->windowTitle(), SharedConstants::appDisplayName);
        QVERIFY(!m_wizard->windowIcon().isNull());
        QCOMPARE(m_wizard->wizardStyle(), QWizard::MacStyle);
        QVERIFY(m_wizard->testOption(QWizard::IgnoreSubTitles));
        QVERIFY(!(m_wizard->windowFlags() & Qt::WindowContextHelpButtonHint));
        // The helper next relies on these ids having no gaps.
        QCOMPARE(m_wizard->pageIds(), (QList<int>{0, 1, 2, 3}));
        QVERIFY(page<TutorialPage>(0) && page<KidsBookDetailsPage>(1) && page<KidsBookOrientationPage>(2)
                && page<ChooseCoverPage>(3));
        QVERIFY(page<ChooseCoverPage>(3)->isCommitPage());
        QCOMPARE(m_wizard->buttonText(QWizard::BackButton), QStringLiteral("Go Back"));
        QCOMPARE(m_wizard->buttonText(QWizard::NextButton), QStringLiteral("Continue"));
        QCOMPARE(m_wizard->buttonText(QWizard::CancelButton), QStringLiteral("Cancel"));
        QCOMPARE(m_wizard->buttonText(QWizard::FinishButton), QStringLiteral("Start Adding Pages"));
        QCOMPARE(button(QWizard::NextButton)->focusPolicy(), Qt::StrongFocus);
        // Not shown yet, so there is no current page to go on from. The same button is on once
        // page 0 is entered.
        QVERIFY(!button(QWizard::NextButton)->isEnabled());
        QVERIFY(m_wizard->bookMetadata().title().isEmpty());
        // Compared with a default BookMetadata rather than a fixed value: until the wizard is
        // finished the type is untouched.
        QCOMPARE(m_wizard->bookMetadata().bookType(), BookMetadata().bookType());

        auto* steps = qobject_cast<SideBarWidget*>(m_wizard->sideWidget());
        QVERIFY(steps);
        auto* list = steps->findChild<QListWidget*>(QStringLiteral("pagesList"));
        QStringList captions;
        for (int row = 0; row < list->count(); ++row)
            captions << list->item(row)->text();
        QCOMPARE(captions, (QStringList{"Getting Started", "Provide Your Book Details", "Choose Your Book Layout",
                                        "Add Your Cover and Pages"}));

        // Continue is there at once; Cancel never is, on any page.
        m_wizard->show();
        QCOMPARE(m_wizard->currentId(), 0);
        QVERIFY(button(QWizard::NextButton)->isEnabled());
        QVERIFY(!button(QWizard::CancelButton)->isVisible());
        // Rendered at the same 12 by 12 size as the row icons and compared as QImage, because
        // QPixmap has no comparison of its own.
        const QPixmap arrow = QIcon(QStringLiteral(":/icon/icons/next.svg")).pixmap(12, 12);
        // Row of the first step that carries the arrow, or -1 when no row does. Rows and page ids
        // match, so on page 2 the answer should be 2.
        const auto arrowRow = [&] {
            for (int row = 0; row < list->count(); ++row) {
                if (list->item(row)->icon().pixmap(12, 12).toImage() == arrow.toImage())
                    return row;
            }
            return -1;
        };
        QCOMPARE(arrowRow(), 0);
        auto* tutorial = page<TutorialPage>(0);
        // The step is shown from within the wait, so that its load cannot finish before anyone
        // listens. The saved picture then has the loaded page in it.
        QVERIFY(WebTestHarness::waitForLoad(tutorial->findChild<QWebView*>()->page(), [&] { tutorial->showStep(); }));
        Artefacts::save(m_wizard.get(), QStringLiteral("wizard-0-tutorial"));
        toDetails();
        QCOMPARE(arrowRow(), 1);
        QVERIFY(!button(QWizard::CancelButton)->isVisible());
        Artefacts::save(m_wizard.get(), QStringLiteral("wizard-1-details"));
        // Clicking a step does not move.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(3)).center());
        QCOMPARE(m_wizard->currentId(), 1);
        next();
        QCOMPARE(arrowRow(), 2);
        QVERIFY(!button(QWizard::CancelButton)->isVisible());
        Artefacts::save(m_wizard.get(), QStringLiteral("wizard-2-layout"));
        next();
        QCOMPARE(arrowRow(), 3);
        QVERIFY(!button(QWizard::CancelButton)->isVisible());
        QVERIFY(button(QWizard::FinishButton)->isVisible());
        // Visible but off, since no cover has been chosen yet.
        QVERIFY(!button(QWizard::FinishButton)->isEnabled());
        Artefacts::save(m_wizard.get(), QStringLiteral("wizard-3-cover"));
    }

    // The details page keeps Continue off while it has problems, and says so.
    void continueFollowsTheDetails()
    {
        toDetails();
        auto* details = page<KidsBookDetailsPage>(1);
        QVERIFY(button(QWizard::NextButton)->isEnabled());
        details->setAuthor(QString());
        QVERIFY(!button(QWizard::NextButton)->isEnabled());
        details->setAuthor(QStringLiteral("Ann"));
        QVERIFY(button(QWizard::NextButton)->isEnabled());
        // Unlike "library", the parent "nowhere" was never created.
        details->setFolder(path(QStringLiteral("nowhere/book")));
        QVERIFY(!button(QWizard::NextButton)->isEnabled());
        // Any label with the words will do, so the test does not depend on which one shows the
        // problem.
        bool shown = false;
        for (QLabel* label : details->findChildren<QLabel*>())
            shown = shown || label->text().contains(QStringLiteral("should exist"));
        QVERIFY(shown);
        // A click on a disabled button does nothing, so the wizard has to stay on page 1.
        button(QWizard::NextButton)->click();
        QCOMPARE(m_wizard->currentId(), 1);
    }

    // Each layout, with an image cover, to Finish; the book is made as the
    // controller makes it, and opens again as it was made.
    void finishWithImageCover_data()
    {
        // Orientation lock, layout type and start side as stored.
        QTest::addColumn<QStringList>("choices");
        // Plain integers, matching the casts in the test. Each row gives its values in the order
        // of the columns: "portrait" expects lock 0, 1200 x 1920, layout 1 and side 1.
        QTest::addColumn<int>("lock");
        QTest::addColumn<QSize>("resolution");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("side");
        QTest::newRow("portrait") << QStringList{"Portrait"} << 0 << QSize(1200, 1920) << 1 << 1;
        // The side is chosen while the layout is still the default spread, and then Portrait is
        // clicked. The layout drops from 2 to 1 but the side stays 0, so the order of the two
        // choices matters.
        QTest::newRow("portrait, side chosen before")
            << QStringList{"Left side", "Portrait"} << 0 << QSize(1200, 1920) << 1 << 0;
        QTest::newRow("landscape, one image") << QStringList{"One image at a time"} << 1 << QSize(1920, 1200) << 1 << 1;
        // No clicks at all: these are the defaults of the layout page.
        QTest::newRow("spread, first page right") << QStringList() << 1 << QSize(1920, 1200) << 2 << 1;
        QTest::newRow("spread, first page left") << QStringList{"Left side"} << 1 << QSize(1920, 1200) << 2 << 0;
    }
    void finishWithImageCover()
    {
        QFETCH(QStringList, choices);
        QFETCH(int, lock);
        QFETCH(QSize, resolution);
        QFETCH(int, layout);
        QFETCH(int, side);
        toDetails();
        // The layout page must be entered before its radio buttons are clicked, because entering
        // it resets them.
        next();
        for (const QString& choice : choices)
            radioButton(page<KidsBookOrientationPage>(2), choice)->click();
        next();
        CoverPageParts(page<ChooseCoverPage>(3)).imageOption->click();
        // Selecting the kind of cover is not enough; Finish waits for a file.
        QVERIFY(!button(QWizard::FinishButton)->isEnabled());
        const QString cover = image(QStringLiteral("front.png"), QColor(30, 120, 200));
        choose(cover);
        QVERIFY(button(QWizard::FinishButton)->isEnabled());
        // Must be listening before the click, as the signal is sent during it.
        QSignalSpy accepted(m_wizard.get(), &QDialog::accepted);
        button(QWizard::FinishButton)->click();
        QCOMPARE(accepted.count(), 1);
        QCOMPARE(m_wizard->result(), int(QDialog::Accepted));
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Message), 0);

        const QString folder = path(QStringLiteral("library/The Moon"));
        QCOMPARE(m_wizard->bookFolder(), folder);
        const BookMetadata made = m_wizard->bookMetadata();
        QCOMPARE(made.bookType(), BookType::Kids);
        QCOMPARE(made.title(), QStringLiteral("The Moon"));
        QCOMPARE(made.creator(), QStringLiteral("Ann Author"));
        QCOMPARE(made.publisher(), QStringLiteral("Small Press"));
        QCOMPARE(made.language(), QStringLiteral("fr"));
        QCOMPARE(made.folder(), folder);
        QCOMPARE(made.coverImage().id(), QStringLiteral("cover-image"));
        // Still the user's own file: finishing the wizard only records the path. Copying it is
        // left to the creation of the book.
        QCOMPARE(made.coverImage().path(), cover);
        QVERIFY(!made.isCoverInBook());
        QCOMPARE(int(made.orientationLock()), lock);
        QCOMPARE(QSize(made.resolutionWidth(), made.resolutionHeight()), resolution);
        QCOMPARE(int(made.writingMode()), 0);
        QCOMPARE(int(made.layoutType()), layout);
        QCOMPARE(int(made.startSide()), side);
        // Two different folders are remembered: the book's own folder as the last one opened, and
        // its parent as the library.
        QCOMPARE(VLSettings::instance()->path(VLSettings::LastOpenDir), folder);
        QCOMPARE(VLSettings::instance()->path(VLSettings::LibraryPath), path(QStringLiteral("library")));

        // As the controller creates it.
        QString opf;
        {
            // The inner scope destroys this book before the same one is opened again, so the
            // comparison below reads what was written to disk and not what is still in memory.
            std::unique_ptr<FixedLayoutBook> book(BookFactory::instance()->newBook(made, m_wizard->bookFolder()));
            QVERIFY(book);
            QVERIFY(book->generateOpf());
            opf = book->opfPath();
        }
        std::unique_ptr<FixedLayoutBook> book(BookFactory::instance()->openBook(opf));
        QVERIFY(book);
        const BookMetadata opened = book->metadata();
        QCOMPARE(book->bookType(), int(BookType::Kids));
        QCOMPARE(opened.title(), made.title());
        QCOMPARE(opened.creator(), made.creator());
        QCOMPARE(opened.publisher(), made.publisher());
        QCOMPARE(opened.language(), made.language());
        QCOMPARE(int(opened.orientationLock()), lock);
        QCOMPARE(QSize(opened.resolutionWidth(), opened.resolutionHeight()), resolution);
        QCOMPARE(int(opened.writingMode()), 0);
        QCOMPARE(int(opened.layoutType()), layout);
        QCOMPARE(int(opened.startSide()), side);
        // The cover was brought into the book.
        QCOMPARE(opened.coverImage().id(), QStringLiteral("cover-image"));
        // Works for a relative and an absolute cover path, since absoluteFilePath returns an
        // absolute one unchanged. The slash in the check below keeps a sibling such as "The Moon
        // 2" from passing as the book's folder.
        const QString coverInBook = QDir(folder).absoluteFilePath(opened.coverImage().path());
        QVERIFY2(coverInBook.startsWith(folder + QLatin1Char('/')), qPrintable(coverInBook));
        QVERIFY(colourNear(centreColour(coverInBook), QColor(30, 120, 200), 3));
        // The cover does not count as a page.
        QCOMPARE(book->pageCount(), 0);
    }

    // Escape (or the close button) on any page asks first; No keeps all.
    void cancelAsksFirst_data()
    {
        QTest::addColumn<int>("pageId");
        QTest::addColumn<bool>("byClosing");
        // Four rows for Escape, one per page, and a fifth that closes the window on page 1.
        for (int id = 0; id < 4; ++id)
            QTest::newRow(qPrintable(QStringLiteral("Escape on page %1").arg(id))) << id << false;
        QTest::newRow("window closed") << 1 << true;
    }
    void cancelAsksFirst()
    {
        QFETCH(int, pageId);
        QFETCH(bool, byClosing);
        // Details are filled in first even for page 0, so there is a title that could be lost.
        // From page 1 the loops then go twice forward for page 3, or once back for page 0.
        toDetails();
        while (m_wizard->currentId() < pageId)
            next();
        while (m_wizard->currentId() > pageId)
            m_wizard->back();
        const auto cancel = [&] {
            if (byClosing)
                m_wizard->close();
            else
                QTest::keyClick(m_wizard.get(), Qt::Key_Escape);
        };
        // Set before cancelling, because the question is asked and answered inside that call.
        m_dialogs->answerMessage(QMessageBox::No);
        cancel();
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Message), 1);
        const ScriptedDialogs::Asked asked = m_dialogs->last(ScriptedDialogs::Message);
        QCOMPARE(asked.title, SharedConstants::appDisplayName);
        QCOMPARE(asked.text, QStringLiteral("Are you sure you want to cancel?"));
        QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(asked.icon, QMessageBox::NoIcon);
        QVERIFY(m_wizard->isVisible());
        QCOMPARE(m_wizard->currentId(), pageId);
        QCOMPARE(page<KidsBookDetailsPage>(1)->title(), QStringLiteral("The Moon"));

        // The wizard is still open after the No, so the same action can be repeated with the other
        // answer.
        m_dialogs->answerMessage(QMessageBox::Yes);
        cancel();
        QVERIFY(!m_wizard->isVisible());
        QCOMPARE(m_wizard->result(), int(QDialog::Rejected));
    }

    // Every forward visit of the layout page starts from its defaults.
    void layoutPageStartsAfresh()
    {
        toDetails();
        next();
        auto* orientation = page<KidsBookOrientationPage>(2);
        radioButton(orientation, QStringLiteral("Portrait"))->click();
        QCOMPARE(orientation->isLandscape(), 0);
        // Going back and then forward makes QWizard initialise the page again, which brings back
        // landscape (1), the spread (2) and first page right (1) in place of the Portrait just
        // chosen.
        m_wizard->back();
        next();
        QCOMPARE(orientation->isLandscape(), 1);
        QCOMPARE(orientation->landscapeLayout(), 2);
        QCOMPARE(orientation->isFirstPageRight(), 1);
    }

    // A three-page PDF: the two pages after the cover go to the receiver,
    // copied into one new folder that also holds the cover; the copies
    // outlive the wizard, the conversion's folder does not.
    void threePagePdfHandedOver()
    {
        toCover();
        const QString pdf = path(QStringLiteral("book.pdf"));
        QVERIFY(writePdf(pdf, 3));
        HandOver handOver;
        receive(&handOver);
        // Drops what was recorded on the way to this page, so that only the import is compared.
        m_metrics->calls.clear();
        choose(pdf);

        QCOMPARE(handOver.calls, 1);
        QCOMPARE(handOver.wizard, m_wizard.get());
        QCOMPARE(handOver.files.size(), 2);
        // Taken from the first file; the last file and the cover are then held against it to show
        // that all three share one folder.
        const QString copies = QFileInfo(handOver.files.first()).absolutePath();
        QVERIFY(copies.startsWith(QDir::tempPath()));
        QVERIFY(!QFileInfo(copies).fileName().isEmpty());
        QCOMPARE(QFileInfo(handOver.files.last()).absolutePath(), copies);
        QCOMPARE(QFileInfo(handOver.metadata.coverImage().path()).absolutePath(), copies);
        // PDF pages count from 0: page 0 became the cover, and pages 1 and 2 became files 0 and 1.
        QVERIFY(colourNear(handOver.coverColour, pageColour(0), 3));
        QCOMPARE(handOver.colours.size(), 2);
        QVERIFY(colourNear(handOver.colours.at(0), pageColour(1), 3));
        QVERIFY(colourNear(handOver.colours.at(1), pageColour(2), 3));
        QCOMPARE(handOver.folder, path(QStringLiteral("library/The Moon")));
        QCOMPARE(handOver.metadata.folder(), handOver.folder);
        QCOMPARE(handOver.metadata.title(), QStringLiteral("The Moon"));
        // The description is complete at the handover although Finish was never clicked; 1 is the
        // untouched landscape default.
        QCOMPARE(int(handOver.metadata.orientationLock()), 1);
        QCOMPARE(m_metrics->calls, (QStringList{"start import-pdf", "stop import-pdf"}));
        // Ended without the question.
        QVERIFY(!m_wizard->isVisible());
        // Rejected because the receiver closed the wizard, not because the import failed.
        QCOMPARE(m_wizard->result(), int(QDialog::Rejected));
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Message), 0);
        QCOMPARE(m_dialogs->messages, QStringList());

        // Destroyed here rather than in cleanup, so that the files can be looked for once it is
        // gone.
        m_wizard.reset();
        for (const QString& file : handOver.files)
            QVERIFY(QFileInfo::exists(file));
        // Without this entry cleanup would count the folder as a leftover, and the last test would
        // have nothing to look for.
        m_handedOver << copies;
    }

    // One page accepted as the cover: nothing is handed over; Finish
    // becomes possible; the copy goes with the wizard.
    void onePageBecomesTheCover()
    {
        toCover();
        const QString pdf = path(QStringLiteral("single.pdf"));
        QVERIFY(writePdf(pdf, 1));
        HandOver handOver;
        // Connected only to show that it is not called.
        receive(&handOver);
        // Accepts the dialog that a one-page PDF brings up; the three-page import needs no such
        // answer.
        m_dialogs->answerDialog(QDialog::Accepted);
        choose(pdf);
        QCOMPARE(handOver.calls, 0);
        QVERIFY(m_wizard->isVisible());
        QCOMPARE(m_wizard->currentId(), 3);
        const QString cover = page<ChooseCoverPage>(3)->coverImagePath();
        QVERIFY(cover.startsWith(QDir::tempPath()));
        QVERIFY(colourNear(centreColour(cover), pageColour(0), 3));
        QCOMPARE(CoverPageParts(page<ChooseCoverPage>(3)).caption->text(),
                 QStringLiteral("Cover: ") + QFileInfo(cover).fileName());
        QVERIFY(button(QWizard::FinishButton)->isEnabled());
        Artefacts::save(m_wizard.get(), QStringLiteral("wizard-3-cover-from-one-page-pdf"));
        button(QWizard::FinishButton)->click();
        QCOMPARE(m_wizard->result(), int(QDialog::Accepted));
        QCOMPARE(m_wizard->bookMetadata().coverImage().path(), cover);

        // The cover lies in a temporary folder that goes with the wizard, so a book has to be
        // created from the description while the wizard still exists.
        m_wizard.reset();
        QVERIFY(!QFileInfo::exists(QFileInfo(cover).absolutePath()));
    }

    // Pages that could not all be copied are not handed over: the user is
    // told, the cover stays, the partial copy goes, the timing is not ended.
    void failedCopyHandsNothingOver()
    {
        toCover();
        auto* cover = page<ChooseCoverPage>(3);
        // Gives the page a cover to keep; otherwise a failed import could not be told from one
        // that cleared it.
        CoverPageParts(cover).imageOption->click();
        const QString front = image(QStringLiteral("front.png"), Qt::darkGreen);
        choose(front);
        CoverPageParts(cover).pdfOption->click();
        const QString pdf = path(QStringLiteral("book.pdf"));
        QVERIFY(writePdf(pdf, 3));
        // The last page goes missing before the wizard copies the pages.
        QVERIFY(disconnect(cover, &ChooseCoverPage::imagesImported, m_wizard.get(),
                           &NewKidsbookWizard::processImportedPdfPages));
        QString converted;
        connect(cover, &ChooseCoverPage::imagesImported, this, [this, &converted](const QStringList& images) {
            // Folder of the conversion, remembered so that its removal can be checked afterwards.
            converted = QFileInfo(images.first()).absolutePath();
            QVERIFY(QFile::remove(images.last()));
            m_wizard->processImportedPdfPages(images);
        });
        HandOver handOver;
        receive(&handOver);
        m_metrics->calls.clear();

        choose(pdf);
        QVERIFY(!converted.isEmpty());
        QCOMPARE(handOver.calls, 0);
        QCOMPARE(m_dialogs->messages, QStringList{"The PDF you selected cannot be imported and may be damaged. "
                                                  "Please select a different PDF."});
        QCOMPARE(cover->coverImagePath(), front);
        QCOMPARE(CoverPageParts(cover).caption->text(), QStringLiteral("Cover: front.png"));
        // Only the start is recorded; the stop comes with a successful handover.
        QCOMPARE(m_metrics->calls, QStringList{"start import-pdf"});
        // Covers the conversion's folder. The partial copy is not added to m_handedOver, so
        // cleanup fails if it is still there.
        QCOMPARE(tempFolders(QFileInfo(converted).fileName()), QStringList());
        QVERIFY(m_wizard->isVisible());
        QCOMPARE(m_wizard->currentId(), 3);
    }

    // End to end from a four-page PDF: the receiver does what the
    // controller's slot does, the copies going once the pages hold theirs,
    // and the book opens again with the three pages in order. Nothing warns.
    void bookFromPdf()
    {
        toDetails();
        next();
        radioButton(page<KidsBookOrientationPage>(2), QStringLiteral("Portrait"))->click();
        next();
        const QString pdf = path(QStringLiteral("book.pdf"));
        QVERIFY(writePdf(pdf, 4));
        HandOver handOver;
        QString opf;
        // This step runs inside choose, after the wizard has been closed but while it still
        // exists.
        receive(&handOver, [&opf](HandOver& got) {
            std::unique_ptr<FixedLayoutBook> book(BookFactory::instance()->newBook(got.metadata, got.folder));
            QVERIFY(book);
            for (const QString& file : got.files) {
                // The current page count as index appends: 0, then 1, then 2, which keeps the
                // order of the PDF.
                Pellix::Page* page = book->createPage(int(BookType::Kids), book->pageCount());
                QVERIFY(page);
                page->setImage(file, QString(), QRect());
            }
            // Every page must have its image before the book is written and before the source
            // files are deleted below.
            QVERIFY(waitForImages(book.get(), 60000));
            QVERIFY(book->generateOpf());
            opf = book->opfPath();
            // Removes the copies itself, so this test adds nothing to m_handedOver and cleanup
            // should find nothing.
            QVERIFY(QFileUtils::removeDirRecursively(QFileInfo(got.files.first()).absolutePath()));
        });
        // Has to exist before the import starts in order to see its messages.
        LogCapture log;
        choose(pdf);
        QCOMPARE(handOver.calls, 1);
        // A check that fails inside the receiver returns from the lambda only; an empty path here
        // shows that it did not get that far.
        QVERIFY(!opf.isEmpty());
        // A successful import warns of nothing and is not logged as cancelled.
        QCOMPARE(m_dialogs->messages, QStringList());
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Dialog), 0);
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Message), 0);
        QVERIFY(!log.contains(QStringLiteral("INFO"), QStringLiteral("PDF import was cancelled!")));
        m_wizard.reset();

        std::unique_ptr<FixedLayoutBook> book(BookFactory::instance()->openBook(opf));
        QVERIFY(book);
        QCOMPARE(int(book->metadata().orientationLock()), 0);
        const QString cover = QFileInfo(opf).dir().absoluteFilePath(book->metadata().coverImage().path());
        QVERIFY2(cover.startsWith(QFileInfo(opf).absolutePath() + QLatin1Char('/')), qPrintable(cover));
        QVERIFY(colourNear(centreColour(cover), pageColour(0), 3));
        QCOMPARE(book->pageCount(), 3);
        // Book page i is PDF page i + 1, since the first one became the cover; book page 2
        // therefore has the colour of PDF page 3.
        for (int i = 0; i < 3; ++i)
            QVERIFY2(colourNear(centreColour(book->page(i)->imagePath()), pageColour(i + 1), 3),
                     qPrintable(QString::number(i)));
    }

    // Last: quitting the application removes the handed-over copies.
    void handedOverCopiesGoAtQuit()
    {
        // Depends on threePagePdfHandedOver having passed earlier in the same run, so this test
        // cannot be run alone.
        QVERIFY(!m_handedOver.isEmpty());
        for (const QString& folder : qAsConst(m_handedOver))
            QVERIFY(QFileInfo::exists(folder));
        // Quitting before the event loop runs has no effect, so the call is queued and carried out
        // once exec has started.
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        qApp->exec();
        for (const QString& folder : qAsConst(m_handedOver))
            QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));
    }

private:
    // Full paths of folders meant to outlive their wizard. Neither init nor cleanup clears the
    // list, which is how it reaches the last test.
    QStringList m_handedOver;
};

// The moc file has to be included after the class, because a class with Q_OBJECT is defined in
// this source file and not in a header.
SL_TEST_MAIN(NewKidsbookWizardTest)
#include "tst_newkidsbookwizard.moc"
