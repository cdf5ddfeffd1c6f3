/*
 * Checks the wizard's own behaviour without making a book: its buttons and step list, the tabs
 * that follow the panel answer, the question on cancelling and the metadata that accepting gives.
 * init() builds a temporary folder, a cover, the scripted dialogs and a new wizard, and cleanup()
 * takes them down in reverse. Tests that go through both wizard pages hand a ComicAnswers value to
 * the driver, which works the widgets, and then read the pages, the wizard or the settings. The
 * last test leaves the wizard aside and uses the same two page classes as tabs.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "ComicWizardDriver.h"
#include "MetaDataPage.h"
#include "NewComicWizard.h"
#include "PanelSelectionPage.h"
#include "SharedConstants.h"
#include "SideBarWidget.h"
#include "VLSettings.h"
#include "WizardPageFixture.h"

#include <QLabel>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

// Qt Test calls init() and cleanup() around each data row as well as each plain test, so no row
// sees the widgets or files of another.
class NewComicWizardTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Stands between the folder and the wizard, so the members, destroyed in reverse order, go in
    // the same order as in cleanup().
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<NewComicWizard> m_wizard;
    QString m_cover;

    QString path(const QString& name) const { return m_temp->filePath(name); }
    // Built from the current wizard on each call, so there is no driver to renew when init()
    // replaces the wizard.
    ComicWizardDriver driver() const { return ComicWizardDriver(m_wizard.get()); }
    QAbstractButton* button(QWizard::WizardButton which) const { return m_wizard->button(which); }
    // Null if the page with this ID is of another class; construction() checks both pages for
    // that.
    PanelSelectionPage* panelPage() const { return qobject_cast<PanelSelectionPage*>(m_wizard->page(0)); }
    MetaDataPage* detailsPage() const { return qobject_cast<MetaDataPage*>(m_wizard->page(1)); }
    // The answers the tests have in common. Whatever is not set here keeps the default of
    // ComicAnswers until a test changes it.
    ComicAnswers comic() const
    {
        ComicAnswers answers;
        answers.language = QStringLiteral("en");
        answers.title = QStringLiteral("Night Watch");
        answers.author = QStringLiteral("Rae Penn");
        answers.publisher = QStringLiteral("Inkwell");
        answers.cover = m_cover;
        answers.folder = path(QStringLiteral("library/Night Watch"));
        return answers;
    }
    // The row of the step list that shows the arrow.
    int currentStep() const
    {
        // QIcon has no comparison of its own, so the arrow and the icon of each row are drawn at
        // 12x12 and compared as images. The result is -1 when no row shows the arrow.
        auto* list = m_wizard->sideWidget()->findChild<QListWidget*>(QStringLiteral("pagesList"));
        const QImage arrow = QIcon(QStringLiteral(":/icon/icons/next.svg")).pixmap(12, 12).toImage();
        for (int row = 0; row < list->count(); ++row) {
            if (list->item(row)->icon().pixmap(12, 12).toImage() == arrow)
                return row;
        }
        return -1;
    }

private slots:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        QVERIFY(QDir().mkpath(path(QStringLiteral("library"))));
        QImage cover(300, 480, QImage::Format_RGB32);
        cover.fill(QColor(200, 60, 40));
        // The space in the name takes such a path through the whole wizard. save() is given no
        // format and picks JPEG from the suffix.
        m_cover = path(QStringLiteral("front page.jpg"));
        QVERIFY(cover.save(m_cover));
        // The scripted dialogs are in place before the wizard is made.
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_wizard = std::make_unique<NewComicWizard>();
    }
    void cleanup()
    {
        // The wizard goes first, while the dialogs and the files it was given are still there.
        m_wizard.reset();
        m_dialogs.reset();
        m_temp.reset();
    }

    void construction()
    {
        QCOMPARE(m_wizard->windowTitle(), SharedConstants::appDisplayName);
        QCOMPARE(m_wizard->wizardStyle(), QWizard::MacStyle);
        QVERIFY(m_wizard->testOption(QWizard::IgnoreSubTitles));
        QVERIFY(!(m_wizard->windowFlags() & Qt::WindowContextHelpButtonHint));
        // The helpers above and the checks of currentId() rely on these two IDs: 0 for the panel
        // page and 1 for the details page.
        QCOMPARE(m_wizard->pageIds(), (QList<int>{0, 1}));
        QVERIFY(panelPage() && detailsPage());
        QVERIFY(!panelPage()->isCommitPage());
        // QWizard bars the way back once a commit page has been left. Going back from the details
        // page itself still works, and other tests do so.
        QVERIFY(detailsPage()->isCommitPage());
        QCOMPARE(m_wizard->startId(), 0);
        QCOMPARE(m_wizard->sizePolicy().horizontalPolicy(), QSizePolicy::MinimumExpanding);
        QCOMPARE(m_wizard->sizePolicy().verticalPolicy(), QSizePolicy::MinimumExpanding);
        QCOMPARE(m_wizard->buttonText(QWizard::BackButton), QStringLiteral("Go Back"));
        QCOMPARE(m_wizard->buttonText(QWizard::NextButton), QStringLiteral("Continue"));
        QCOMPARE(m_wizard->buttonText(QWizard::CancelButton), QStringLiteral("Cancel"));
        QCOMPARE(m_wizard->buttonText(QWizard::FinishButton), QStringLiteral("Start Adding Pages"));
        QCOMPARE(button(QWizard::NextButton)->focusPolicy(), Qt::StrongFocus);
        QVERIFY(!button(QWizard::NextButton)->isEnabled());
        // Not accepted: the defaults.
        const BookMetadata none = m_wizard->bookMetadata();
        QCOMPARE(none.bookType(), BookMetadata().bookType());
        QVERIFY(none.title().isEmpty());
        // True in a new value. Accepting makes it false, with or without a contents file, as
        // metadata() checks.
        QVERIFY(none.isHtmlTocInBook());

        auto* steps = qobject_cast<SideBarWidget*>(m_wizard->sideWidget());
        QVERIFY(steps);
        auto* list = steps->findChild<QListWidget*>(QStringLiteral("pagesList"));
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(0)->text(), QStringLiteral("Panel Selection"));
        QCOMPARE(list->item(1)->text(), QStringLiteral("Metadata & Settings"));
        QCOMPARE(currentStep(), 0);
    }

    // "Continue" waits for a language; the prompt takes it away again.
    void continueNeedsALanguage()
    {
        m_wizard->show();
        QCOMPARE(m_wizard->currentId(), 0);
        QVERIFY(button(QWizard::CancelButton)->isVisible());
        QVERIFY(!button(QWizard::NextButton)->isEnabled());
        auto* languages = driver().part<QComboBox>("cbLang");
        // The count includes the prompt at index 0, which is chosen again further down.
        QCOMPARE(languages->count(), 34);
        Artefacts::save(m_wizard.get(), QStringLiteral("comic-wizard-0-fresh"));
        // A click on a disabled button does nothing, so the wizard must stay on the first page.
        button(QWizard::NextButton)->click();
        QCOMPARE(m_wizard->currentId(), 0);

        // Looks the entry up by the language code stored as its data, so the test does not depend
        // on the name shown.
        languages->setCurrentIndex(languages->findData(QStringLiteral("ja")));
        QVERIFY(button(QWizard::NextButton)->isEnabled());
        // Every question and answer is shown whole.
        for (QWidget* shown : panelPage()->findChildren<QWidget*>()) {
            // A widget must be as wide as its minimum size hint unless its maximum width caps it:
            // with a hint of 120 and a maximum of 80, a width of 80 is enough.
            if ((qobject_cast<QLabel*>(shown) || qobject_cast<QAbstractButton*>(shown)) && shown->isVisible())
                QVERIFY2(shown->width() >= qMin(shown->minimumSizeHint().width(), shown->maximumWidth()),
                         qPrintable(shown->objectName()));
        }
        Artefacts::save(m_wizard.get(), QStringLiteral("comic-wizard-0-ja"));
        // The button must follow the choice both ways, so going back to the prompt turns it off
        // again.
        languages->setCurrentIndex(0);
        QVERIFY(!button(QWizard::NextButton)->isEnabled());
        button(QWizard::NextButton)->click();
        QCOMPARE(m_wizard->currentId(), 0);
    }

    // The details page: the panel answer opens its advanced tab; the
    // language resets the panel movement; problems keep Finish off.
    void detailsFollowThePanelPage_data()
    {
        QTest::addColumn<bool>("panelViews");
        QTest::newRow("panel views of its own") << true;
        QTest::newRow("virtual panels") << false;
    }
    void detailsFollowThePanelPage()
    {
        QFETCH(bool, panelViews);
        m_wizard->show();
        // Starts from 1, so that the 0 expected after the language is chosen shows a real reset
        // and not just the starting value.
        detailsPage()->setPanelMovementDirection(1);
        ComicAnswers answers = comic();
        answers.panelViews = panelViews;
        QVERIFY(driver().panelPage(answers));
        QCOMPARE(currentStep(), 1);
        QCOMPARE(detailsPage()->panelMovementDirection(), 0);
        auto* tabs = driver().part<QTabWidget>("advancedContainer");
        // Tab 1 belongs to panel views of the book's own and tab 2 to virtual panels, so exactly
        // one of the two is enabled.
        QCOMPARE(tabs->isTabEnabled(1), panelViews);
        QCOMPARE(tabs->isTabEnabled(2), !panelViews);
        QVERIFY(!button(QWizard::FinishButton)->isEnabled());
        // Both pages have a status label: the details page's speaks here.
        auto* status = detailsPage()->findChild<QLabel*>(QStringLiteral("lblStatus"));
        // Tests for one message among possibly several, since other fields are empty too; below,
        // with one problem left, the whole text is compared.
        QVERIFY2(status->text().contains(QStringLiteral("Title is mandatory!")), qPrintable(status->text()));

        driver().detailsPage(answers, *m_dialogs);
        QVERIFY(button(QWizard::FinishButton)->isEnabled());
        QCOMPARE(status->text(), QString());
        // Two spaces must count as no author. With everything else filled in, this is the single
        // problem listed.
        driver().type("txtAuthor", QStringLiteral("  "));
        QVERIFY(!button(QWizard::FinishButton)->isEnabled());
        QCOMPARE(status->text(), QStringLiteral("<ul><li>Author is mandatory!</li></ul>"));
        if (panelViews) {
            // Tab 1 is disabled for virtual panels, so the picture is taken in the other row only.
            tabs->setCurrentIndex(1);
            Artefacts::save(m_wizard.get(), QStringLiteral("comic-wizard-1-problem-advanced"));
        }
        button(QWizard::FinishButton)->click();
        QVERIFY(m_wizard->isVisible());
        // Rejected is also the result a dialog starts with, so together with the visible window
        // this shows that the click did not finish the wizard.
        QCOMPARE(m_wizard->result(), int(QDialog::Rejected));

        // Back and the other way: the tabs follow.
        m_wizard->back();
        QCOMPARE(currentStep(), 0);
        QVERIFY(button(QWizard::NextButton)->isEnabled());
        // Turns the answer round. The details page has been shown before, so it must take up the
        // panel answer each time it is entered, not just the first time.
        driver().click(panelViews ? "rb_virtualPanel" : "rb_userPanel");
        button(QWizard::NextButton)->click();
        QCOMPARE(tabs->isTabEnabled(1), !panelViews);
        QCOMPARE(tabs->isTabEnabled(2), panelViews);
    }

    // What accepting stores, for each kind of book and writing mode.
    void metadata_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("panelViews");
        QTest::addColumn<QString>("orientation");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("hd");
        QTest::addColumn<bool>("toc");
        QTest::addColumn<QString>("folder");
        // Type and lock hold enum values as numbers. Type is 0 for the comic rows and 2 for the
        // manga rows; lock is 0 for portrait, 1 for landscape and 2 when no orientation is given.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("lock");
        // The rows follow one sum: 1 for right to left plus 2 for vertical. Horizontal-lr is 0,
        // horizontal-rl is 1, vertical-lr is 2 and vertical-rl is 1 + 2 = 3.
        QTest::addColumn<int>("mode");
        // Landscape turns the canvas to 1920x1200; portrait and unlocked books both have
        // 1200x1920.
        QTest::addColumn<QSize>("canvas");
        const QString plain = QStringLiteral("library/Night Watch");
        QTest::newRow("comic, portrait, horizontal-lr") << "en" << true << "rb_portrait" << false << false << false
                                                        << false << plain << 0 << 0 << 0 << QSize(1200, 1920);
        QTest::newRow("comic, landscape, horizontal-rl, HD, TOC")
            << "de" << true << "rb_landscape" << true << false << true << true << plain << 0 << 1 << 1
            << QSize(1920, 1200);
        QTest::newRow("manga, unlocked, vertical-rl")
            << "ja" << false << "" << true << true << false << true << plain << 2 << 2 << 3 << QSize(1200, 1920);
        QTest::newRow("manga, portrait, vertical-lr") << "fr" << false << "rb_portrait" << false << true << false
                                                      << false << plain << 2 << 0 << 2 << QSize(1200, 1920);
        QTest::newRow("manga, landscape, horizontal-rl, folder with trailing separator")
            << "zh" << false << "rb_landscape" << true << false << true << false << plain + QStringLiteral("/") << 2
            << 1 << 1 << QSize(1920, 1200);
    }
    void metadata()
    {
        QFETCH(QString, language);
        QFETCH(bool, panelViews);
        QFETCH(QString, orientation);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, vertical);
        QFETCH(bool, hd);
        QFETCH(bool, toc);
        QFETCH(QString, folder);
        QFETCH(int, type);
        QFETCH(int, lock);
        QFETCH(int, mode);
        QFETCH(QSize, canvas);
        const QString tocFile = path(QStringLiteral("contents.html"));
        // Creates an empty file; the temporary QFile closes it at the end of the statement.
        QVERIFY(QFile(tocFile).open(QIODevice::WriteOnly));
        QSignalSpy accepted(m_wizard.get(), &QDialog::accepted);
        m_wizard->show();

        ComicAnswers answers = comic();
        answers.language = language;
        answers.panelViews = panelViews;
        answers.orientation = orientation;
        answers.rightToLeft = rightToLeft;
        answers.hdImages = hd;
        answers.vertical = vertical;
        answers.htmlToc = toc ? tocFile : QString();
        answers.folder = path(folder);
        answers.borderWidth = 5;
        // The short form doubles each digit, so #1F8 is #11FF88, the colour expected below as
        // 0x11, 0xff, 0x88.
        answers.borderColour = QStringLiteral("#1F8");
        QVERIFY(driver().panelPage(answers));
        driver().detailsPage(answers, *m_dialogs);
        QVERIFY(driver().finish());
        QCOMPARE(accepted.count(), 1);
        // Finishing with valid answers must not bring up a message box.
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Message), 0);

        // The same expected folder for every row, without a trailing separator. The last row
        // enters "library/Night Watch/" and so shows that the separator is dropped.
        const QString bookFolder = path(QStringLiteral("library/Night Watch"));
        QCOMPARE(m_wizard->bookFolder(), bookFolder);
        const BookMetadata made = m_wizard->bookMetadata();
        QCOMPARE(int(made.bookType()), type);
        QCOMPARE(made.language(), language);
        QCOMPARE(QSize(made.resolutionWidth(), made.resolutionHeight()), canvas);
        QCOMPARE(made.title(), QStringLiteral("Night Watch"));
        QCOMPARE(made.creator(), QStringLiteral("Rae Penn"));
        QCOMPARE(made.publisher(), QStringLiteral("Inkwell"));
        QCOMPARE(made.folder(), bookFolder);
        QCOMPARE(made.coverImage().id(), QStringLiteral("cover-image"));
        // The path is still that of the user's picture, and the flag below says that it is not in
        // the book. The test of the finished book checks that the cover then lies in the book's
        // folder.
        QCOMPARE(made.coverImage().path(), m_cover);
        QVERIFY(!made.isCoverInBook());
        // The border belongs to panel views. The answers carry 5 and #1F8 in each row, but with
        // virtual panels the metadata must keep a black border of width 3.
        if (panelViews) {
            QCOMPARE(made.borderWidth(), 5);
            QCOMPARE(made.borderColor(), QColor(0x11, 0xff, 0x88));
        } else {
            QCOMPARE(made.borderWidth(), 3);
            QCOMPARE(made.borderColor(), QColor(Qt::black));
        }
        QCOMPARE(int(made.orientationLock()), lock);
        QCOMPARE(int(made.writingMode()), mode);
        QCOMPARE(made.htmlTocPath(), toc ? tocFile : QString());
        QVERIFY(!made.isHtmlTocInBook());
        QCOMPARE(made.hdImages(), hd);
        // The wizard leaves these as a new value has them.
        QCOMPARE(made.layoutType(), BookMetadata().layoutType());
        QCOMPARE(made.startSide(), BookMetadata().startSide());
        QCOMPARE(made.source(), QString());
        // Accepting also remembers two places: the book's folder as the last one opened, and its
        // parent as the library.
        QCOMPARE(VLSettings::instance()->path(VLSettings::LastOpenDir), bookFolder);
        QCOMPARE(VLSettings::instance()->path(VLSettings::LibraryPath), path(QStringLiteral("library")));
    }

    // Escape or the close button asks first; No keeps everything.
    void cancelAsksFirst_data()
    {
        QTest::addColumn<int>("pageId");
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape on the panel page") << 0 << "escape";
        QTest::newRow("Escape on the details page") << 1 << "escape";
        QTest::newRow("Cancel button") << 1 << "button";
        QTest::newRow("window closed") << 0 << "close";
    }
    void cancelAsksFirst()
    {
        QFETCH(int, pageId);
        QFETCH(QString, how);
        m_wizard->show();
        ComicAnswers answers = comic();
        answers.language = QStringLiteral("ja");
        answers.panelViews = false;
        QVERIFY(driver().panelPage(answers));
        driver().detailsPage(answers, *m_dialogs);
        // Filling in both pages ends on the details page, so the rows for page 0 step back.
        // QWizard by default resets a page's registered fields on the way back, so these rows also
        // show that the typed details outlast it.
        if (pageId == 0)
            m_wizard->back();
        // Three ways to leave that must all end in the same question; any value other than "close"
        // and "button" means Escape.
        const auto cancel = [&] {
            if (how == QLatin1String("close"))
                m_wizard->close();
            else if (how == QLatin1String("button"))
                button(QWizard::CancelButton)->click();
            else
                QTest::keyClick(m_wizard.get(), Qt::Key_Escape);
        };
        // The answer has to be set beforehand, because the question is asked and answered while
        // cancel() is still running.
        m_dialogs->answerMessage(QMessageBox::No);
        cancel();
        // Exactly one question for each attempt, also when the window is closed directly.
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Message), 1);
        const ScriptedDialogs::Asked asked = m_dialogs->last(ScriptedDialogs::Message);
        QCOMPARE(asked.title, SharedConstants::appDisplayName);
        QCOMPARE(asked.text, QStringLiteral("Are you sure you want to cancel?"));
        QCOMPARE(asked.buttons, QMessageBox::Yes | QMessageBox::No);
        QCOMPARE(asked.icon, QMessageBox::NoIcon);
        QVERIFY(m_wizard->isVisible());
        QCOMPARE(m_wizard->currentId(), pageId);
        QCOMPARE(panelPage()->language(), QStringLiteral("ja"));
        QVERIFY(panelPage()->isVirtualPanels());
        QCOMPARE(detailsPage()->title(), QStringLiteral("Night Watch"));
        QCOMPARE(detailsPage()->coverImage(), m_cover);
        QCOMPARE(detailsPage()->folder(), path(QStringLiteral("library/Night Watch")));

        m_dialogs->answerMessage(QMessageBox::Yes);
        cancel();
        QVERIFY(!m_wizard->isVisible());
        QCOMPARE(m_wizard->result(), int(QDialog::Rejected));
        // The pages were filled in, yet nothing may be handed out after a cancel: bookMetadata()
        // has a title only once the wizard is accepted.
        QVERIFY(m_wizard->bookMetadata().title().isEmpty());
    }

    void consoleMessagesReachTheWizard()
    {
        // Each page has its own signal of this name and the wizard passes both on. The spy records
        // in order of arrival, so the message from the details page is at index 0.
        QSignalSpy console(m_wizard.get(), &NewComicWizard::emitConsoleMessage);
        emit detailsPage()->emitConsoleMessage(QStringLiteral("from details"));
        emit panelPage()->emitConsoleMessage(QStringLiteral("from panels"));
        QCOMPARE(console.count(), 2);
        QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("from details"));
        QCOMPARE(console.at(1).at(0).toString(), QStringLiteral("from panels"));
    }

    // The two pages as the tabs of the comic book settings: put into edit
    // mode, filled through their setters, checked, read back unchanged.
    void pagesAsSettingsTabs_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("manga");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<bool>("hd");
        QTest::newRow("comic, en") << "en" << false << 1 << false << false << true;
        QTest::newRow("manga, ja") << "ja" << true << 2 << true << true << false;
        // A book can carry a language code that the list does not offer. The page must still count
        // as complete and give the same code back.
        QTest::newRow("manga, unlisted language") << "tlh" << true << 0 << false << true << false;
        QTest::newRow("comic, unlisted regional code") << "pt-BR" << false << 0 << true << false << false;
    }
    void pagesAsSettingsTabs()
    {
        QFETCH(QString, language);
        QFETCH(bool, manga);
        QFETCH(int, orientation);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, vertical);
        QFETCH(bool, hd);
        // A book that exists, with pages.
        const QString folder = path(QStringLiteral("library/Old Book"));
        // The folder exists and has content, and in edit mode validatePage() must accept that.
        QVERIFY(QDir().mkpath(folder + QStringLiteral("/html")));
        QVERIFY(QFile::copy(m_cover, folder + QStringLiteral("/cover.jpg")));
        const QString toc = folder + QStringLiteral("/toc.html");
        QVERIFY(QFile(toc).open(QIODevice::WriteOnly));

        // Lives on the stack and owns both pages as their parent, so they are deleted with it at
        // the end of the test.
        QTabWidget tabs;
        auto* panels = new PanelSelectionPage(&tabs);
        auto* details = new MetaDataPage(&tabs);
        tabs.addTab(panels, QStringLiteral("Panels"));
        tabs.addTab(details, QStringLiteral("Metadata"));
        connect(panels, &PanelSelectionPage::panelMovementUpdated, details, &MetaDataPage::setPanelMovementDirection);
        // Both spies are connected before the setters run, so a signal sent while the pages are
        // being filled in is counted.
        QSignalSpy orientationChanged(panels, &PanelSelectionPage::orientationChanged);
        QSignalSpy movement(panels, &PanelSelectionPage::panelMovementUpdated);

        details->setVirtualPanels(manga);
        // Edit mode is set before the book's values, so the setters below already run under its
        // rules.
        panels->setEditingExistingBook(true);
        details->setEditingExistingBook(true);
        panels->setLanguage(language);
        panels->setVirtualPanels(manga);
        panels->setOrientation(orientation);
        panels->setRightToLeft(rightToLeft);
        // Neither 1024 nor 1536 occurs in the canvases the wizard gives, so reading them back
        // shows that the size is kept and not worked out anew from the orientation.
        panels->setOriginalWidth(1024);
        panels->setOriginalHeight(1536);
        panels->setHDImages(hd);
        details->setTitle(QStringLiteral("Old Book"));
        details->setAuthor(QStringLiteral("Al Older"));
        // The publisher is optional: without one the page must still be complete and valid.
        details->setPublisher(QString());
        details->setFolder(folder);
        details->setCoverImage(folder + QStringLiteral("/cover.jpg"));
        details->setHtmlToc(toc);
        details->setBorderWidth(7);
        details->setBorderColor(QColor(0x12, 0x34, 0x56));
        details->setPanelMovementDirection(vertical ? 1 : 0);
        tabs.show();
        tabs.resize(tabs.sizeHint());
        QVERIFY(panels->isComplete());
        QVERIFY(details->isComplete());
        // Called directly, since there is no wizard here to call it on leaving a page.
        QVERIFY(panels->validatePage());
        QVERIFY(details->validatePage());
        // In the wizard, choosing a language resets the panel movement. Loading a book must not
        // report any change, or the connected details page could lose the direction stored for it.
        QCOMPARE(orientationChanged.count(), 0);
        QCOMPARE(movement.count(), 0);

        QCOMPARE(panels->language(), language);
        QCOMPARE(panels->isVirtualPanels(), manga);
        QCOMPARE(panels->orientation(), orientation);
        QCOMPARE(panels->isRightToLeft(), rightToLeft);
        QCOMPARE(QSize(panels->originalWidth(), panels->originalHeight()), QSize(1024, 1536));
        QCOMPARE(panels->isHDImages(), hd);
        QCOMPARE(details->title(), QStringLiteral("Old Book"));
        QCOMPARE(details->author(), QStringLiteral("Al Older"));
        QCOMPARE(details->publisher(), QString());
        QCOMPARE(details->folder(), folder);
        QCOMPARE(details->coverImage(), folder + QStringLiteral("/cover.jpg"));
        QCOMPARE(details->htmlToc(), toc);
        QCOMPARE(details->borderWidth(), 7);
        QCOMPARE(details->borderColor(), QColor(0x12, 0x34, 0x56));
        QCOMPARE(details->panelMovementDirection(), vertical ? 1 : 0);
        // What cannot change for a book that exists cannot be reached.
        QVERIFY(!details->findChild<QWidget*>(QStringLiteral("folderContainer"))->isEnabled());
        QVERIFY(!panels->findChild<QWidget*>(QStringLiteral("panelTypeContainer"))->isEnabled());
        QVERIFY(!panels->findChild<QWidget*>(QStringLiteral("rb_hdImage"))->isEnabled());
        // Typing a title moves no folder.
        details->setTitle(QStringLiteral("Newer Title"));
        // The folder keeps its old name because the book already lies there.
        QCOMPARE(details->folder(), folder);
        // Pictures are saved for one row only. The tag is wrapped in a QByteArray so that the text
        // is compared and not the pointers.
        if (QByteArray(QTest::currentDataTag()) == "manga, unlisted language") {
            Artefacts::save(&tabs, QStringLiteral("settings-tab-panels"));
            tabs.setCurrentIndex(1);
            Artefacts::save(&tabs, QStringLiteral("settings-tab-metadata"));
        }
    }
};

// As in the other test, the moc output has to follow the full class definition.
SL_TEST_MAIN(NewComicWizardTest)
#include "tst_newcomicwizard.moc"
