/*
 * Exercises a MetaDataPage through its setters, the widgets of its form and scripted dialogs, then
 * compares accessors, validity and status text. Unlike a page that reports one problem at a time,
 * it is expected to list the folder, colour, cover, author and title problems together in that
 * order. Each test gets a new page and temporary directory, and Documents is emptied afterwards
 * because the page starts with it as its folder. Settings outlive the page, so a test that changes
 * them has to put them back.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "MetaDataPage.h"
#include "ScriptedDialogs.h"
#include "SharedConstants.h"
#include "VLSettings.h"
#include "WizardPageFixture.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>

#include <memory>

namespace {

// The texts the page is expected to show, word for word. Their order here has no meaning; the
// order of the checks is laid down in the rows of everyProblemAtOnce.
const QString emptyFolder = QStringLiteral("Please specify an empty folder.");
const QString noCover = QStringLiteral("Please specify a cover image");
const QString noAuthor = QStringLiteral("Author is mandatory!");
const QString noTitle = QStringLiteral("Title is mandatory!");
const QString badColour = QStringLiteral("Invalid color!");

} // namespace

class MetaDataPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Declared after the temporary directory, so it is destroyed before it if cleanup does not
    // run.
    std::unique_ptr<MetaDataPage> m_page;
    QString m_cover;

    // Finds a widget by its object name in the form, so renaming one there means changing the
    // tests. Without a type argument it returns a plain QWidget, enough for checks such as
    // isEnabled.
    template<typename T = QWidget> T* part(const char* name) const { return formPart<T>(m_page.get(), name); }
    QLabel* status() const { return part<QLabel>("lblStatus"); }
    QLineEdit* line(const char* name) const { return part<QLineEdit>(name); }
    // The box is flat and fills its own background, so the Window role of its palette is the
    // colour a user sees.
    QColor swatch() const { return part<QPushButton>("btnColorBox")->palette().color(QPalette::Window); }
    // Everything but the folder in order.
    void fillIn()
    {
        // The title moves a folder that lies under Documents, so tests that need another folder
        // set it after this call.
        m_page->setTitle(QStringLiteral("Moon"));
        m_page->setAuthor(QStringLiteral("Ann Author"));
        m_page->setCoverImage(m_cover);
    }
    QString path(const QString& name) const { return m_temp->filePath(name); }

private slots:
    // cleanup deletes Documents with all its contents, so the path is first required to lie under
    // the home directory.
    void initTestCase()
    {
        // The test's own HOME: Documents starts empty.
        QVERIFY(documents().startsWith(QDir::homePath()));
        QVERIFY(QDir().mkpath(documents()));
    }
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        // A real image file, used by fillIn as the cover and copied by fileChoosers to have
        // something to choose.
        QImage cover(60, 90, QImage::Format_RGB32);
        cover.fill(Qt::darkCyan);
        m_cover = path(QStringLiteral("cover.png"));
        QVERIFY(cover.save(m_cover));
        // Made last, when the directory and the cover image are ready.
        m_page = std::make_unique<MetaDataPage>();
    }
    void cleanup()
    {
        // The page is released before the directory its folder and cover may point into.
        m_page.reset();
        m_temp.reset();
        // Documents starts empty again.
        QVERIFY(QDir(documents()).removeRecursively());
        // Tests such as everyProblemAtOnce put files into Documents. Left there, they would add an
        // empty-folder message to later tests that expect none, so the directory is made anew.
        QVERIFY(QDir().mkpath(documents()));
    }

    void form()
    {
        QCOMPARE(m_page->objectName(), QStringLiteral("MetaDataPage"));
        QCOMPARE(m_page->minimumSize(), QSize(470, 515));
        // The qualified call gives the wizard heading; the page's own title() returns the book
        // title.
        QCOMPARE(m_page->QWizardPage::title(), QStringLiteral("Create a New Book"));
        QCOMPARE(m_page->subTitle(), QStringLiteral("Metadata & Settings"));
        QVERIFY(part<QLabel>("lblMetadata")->font().bold());
        QVERIFY(part<QLabel>("lblFolderMsg")->font().bold());
        QVERIFY(part<QLabel>("lblVirtualPanelMovement")->font().bold());
        // These two lines are filled by their choosers and cannot be typed into. The folder and
        // the colour below can, which is why their text needs checking.
        QVERIFY(line("txtCoverImage")->isReadOnly());
        QVERIFY(line("txtHtmlToc")->isReadOnly());
        QVERIFY(!line("txtFolder")->isReadOnly());
        QVERIFY(!line("txtBorderColor")->isReadOnly());
        QCOMPARE(part<QPushButton>("btnCoverImage")->focusPolicy(), Qt::TabFocus);
        QCOMPARE(part<QPushButton>("btnHtmlTocBrowse")->focusPolicy(), Qt::TabFocus);
        QCOMPARE(part<QPushButton>("btnAdvanced")->focusPolicy(), Qt::StrongFocus);
        QCOMPARE(part<QPushButton>("btnCoverHelp")->maximumSize(), QSize(24, 24));
        auto* tabs = part<QTabWidget>("advancedContainer");
        // The page is not shown here, so isVisible would be false in any case; isHidden proves
        // that the container itself is hidden.
        QVERIFY(tabs->isHidden());
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->widget(0)->objectName(), QStringLiteral("generalPage"));
        QCOMPARE(tabs->widget(1)->objectName(), QStringLiteral("userPage"));
        QCOMPARE(tabs->widget(2)->objectName(), QStringLiteral("virtualPage"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("Pellix Panels"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("Virtual Panels"));
        auto* width = part<QSpinBox>("spnBorderWidth");
        QCOMPARE(width->minimum(), 1);
        QCOMPARE(width->suffix(), QStringLiteral("px"));
        auto* box = part<QPushButton>("btnColorBox");
        QVERIFY(box->isFlat());
        QVERIFY(box->autoFillBackground());
        QVERIFY(box->text().isEmpty());
        QCOMPARE(box->maximumWidth(), 40);
        // Neither direction is selected on a new page, yet panelMovementDirection answers 0, as
        // checked further down.
        QVERIFY(!part<QRadioButton>("rb_horizontal")->isChecked());
        QVERIFY(!part<QRadioButton>("rb_vertical")->isChecked());
        QCOMPARE(status()->styleSheet(), QStringLiteral("color:red;"));
        QVERIFY(status()->wordWrap());
        QCOMPARE(status()->minimumHeight(), 50);

        // The defaults.
        QCOMPARE(m_page->folder(), documents());
        QCOMPARE(m_page->borderWidth(), 3);
        QCOMPARE(line("txtBorderColor")->text(), QStringLiteral("#000000"));
        QCOMPARE(m_page->borderColor(), QColor(0, 0, 0));
        QCOMPARE(m_page->panelMovementDirection(), 0);
        for (const QString& text :
             {m_page->title(), m_page->author(), m_page->publisher(), m_page->coverImage(), m_page->htmlToc()}) {
            // A null string would pass the comparison with an empty one, so null is ruled out on
            // its own.
            QVERIFY(!text.isNull());
            QVERIFY(text.isEmpty());
        }
    }

    // All five checks run, in order, each with at most one message.
    void everyProblemAtOnce_data()
    {
        // No row sets a cover or an author, so these two messages appear in every row. A colour
        // name such as "black" is refused, and a title of blanks counts as missing.
        QTest::addColumn<bool>("documentsFull");
        QTest::addColumn<QString>("colour");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("problems");
        QTest::newRow("fresh page, Documents holding a file")
            << true << "#000000"
            << "" << QStringList{emptyFolder, noCover, noAuthor, noTitle};
        // An existing but empty Documents directory is accepted as the book's folder, so the
        // folder message is absent.
        QTest::newRow("fresh page, empty Documents") << false << "#000000"
                                                     << "" << QStringList{noCover, noAuthor, noTitle};
        QTest::newRow("all five") << true << "black"
                                  << "   " << QStringList{emptyFolder, badColour, noCover, noAuthor, noTitle};
    }
    void everyProblemAtOnce()
    {
        QFETCH(bool, documentsFull);
        QFETCH(QString, colour);
        QFETCH(QString, title);
        QFETCH(QStringList, problems);
        if (documentsFull)
            QVERIFY(makeFile(documents() + QStringLiteral("/notes.txt")));
        // The title takes the folder below Documents: set it back.
        m_page->setTitle(title);
        // Has to follow setTitle: with a title of three blanks or none, the row still needs
        // Documents itself as the folder.
        m_page->setFolder(documents());
        line("txtBorderColor")->setText(colour);
        QVERIFY(!m_page->validatePage());
        QVERIFY(!m_page->isComplete());
        // Compares the complete text, so order, wording and number of messages all count.
        QCOMPARE(status()->text(), statusOf(problems));
        // Only the row with all five problems is saved as a picture, since it shows the status
        // label at its fullest.
        if (problems.size() == 5) {
            m_page->show();
            Artefacts::save(m_page.get(), QStringLiteral("comic-details-page-problems"));
        }
    }

    // The folder rules in their order: only the first that fails speaks.
    void folderRules_data()
    {
        // The value is a key that folderCase turns into a folder and its expected message; "edit
        // mode" is the one that folderRules sets up itself.
        QTest::addColumn<QString>("situation");
        QTest::newRow("Documents, empty") << "documents empty";
        QTest::newRow("Documents, a file inside") << "documents not empty";
        QTest::newRow("Documents, only hidden files") << "documents hidden only";
        QTest::newRow("a file in place of the folder") << "file in place";
        QTest::newRow("a folder holding only hidden files") << "hidden only";
        QTest::newRow("missing parent, shown in full") << "missing parent";
        QTest::newRow("relative path") << "relative";
        QTest::newRow("a#b.c") << "a#b.c";
        QTest::newRow("a.b#c") << "a.b#c";
        QTest::newRow("60-character path, elided") << "60 characters";
        QTest::newRow("empty") << "empty";
        QTest::newRow("new folder") << "new folder";
        QTest::newRow("edit mode, a book's folder") << "edit mode";
    }
    void folderRules()
    {
        QFETCH(QString, situation);
        // Puts the colour, cover, author and title in order, so any message that appears comes
        // from the folder.
        fillIn();
        const QDir temp(m_temp->path());
        FolderCase made;
        if (situation == QLatin1String("edit mode")) {
            made.folder = temp.filePath(QStringLiteral("book"));
            QVERIFY(temp.mkdir(QStringLiteral("book")));
            // For a new book this file would make the folder unacceptable; in edit mode it belongs
            // to the book being edited.
            QVERIFY(makeFile(made.folder + QStringLiteral("/content.opf")));
            m_page->setEditingExistingBook(true);
        } else {
            made = folderCase(situation, temp);
            QVERIFY(made.ok);
        }
        // Set after fillIn, whose title would otherwise take the folder below Documents.
        m_page->setFolder(made.folder);
        const QString message = made.message;
        // An empty message stands for a valid folder, which is also what the edit mode branch
        // relies on by leaving it unset.
        const bool valid = message.isEmpty();
        QCOMPARE(m_page->validatePage(), valid);
        QCOMPARE(status()->text(), statusOf(valid ? QStringList() : QStringList{message}));
        QCOMPARE(m_page->isComplete(), valid);
    }

    void folderAccessor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "/books/moon"
                               << "/books/moon";
        QTest::newRow("trailing separators") << "/books/moon///"
                                             << "/books/moon";
        QTest::newRow("blanks around") << "  /books/moon  "
                                       << "/books/moon";
    }
    // setFolder accepts the text as given; what folder() returns is free of surrounding blanks and
    // trailing separators, so "/books/moon///" comes back as "/books/moon".
    void folderAccessor()
    {
        QFETCH(QString, text);
        QFETCH(QString, folder);
        m_page->setFolder(text);
        QCOMPARE(m_page->folder(), folder);
    }

    // The colour text decides; the swatch keeps the last valid colour.
    void borderColour_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");
        QTest::addColumn<QColor>("shown");
        // The colour that borderColour sets before the text; a row with refused text expects it
        // unchanged.
        const QColor kept(10, 20, 30);
        // In the short form each digit is doubled, so "#abc" means aa, bb, cc.
        QTest::newRow("#abc") << "#abc" << true << QColor(0xaa, 0xbb, 0xcc);
        QTest::newRow("#ABC") << "#ABC" << true << QColor(0xaa, 0xbb, 0xcc);
        QTest::newRow("#FfF") << "#FfF" << true << QColor(Qt::white);
        QTest::newRow("#a0b1c2") << "#a0b1c2" << true << QColor(0xa0, 0xb1, 0xc2);
        // QColor itself knows this name, but the page accepts only a hash with three or six
        // hexadecimal digits.
        QTest::newRow("red") << "red" << false << kept;
        QTest::newRow("#abcd") << "#abcd" << false << kept;
        QTest::newRow("#ffff") << "#ffff" << false << kept;
        QTest::newRow("blank") << "" << false << kept;
        QTest::newRow("trailing blank") << "#abc " << false << kept;
        // A pattern ending in a dollar sign would let this through, because the sign also matches
        // before a final line feed.
        QTest::newRow("trailing line feed") << "#abc\n" << false << kept;
    }
    void borderColour()
    {
        QFETCH(QString, text);
        QFETCH(bool, valid);
        QFETCH(QColor, shown);
        fillIn();
        // A new folder outside Documents passes the folder rules, leaving the colour as the only
        // possible problem.
        m_page->setFolder(path(QStringLiteral("book")));
        m_page->setBorderColor(QColor(10, 20, 30));
        // The setter also writes the text, in lower case with two digits per part: 10, 20, 30
        // become 0a, 14, 1e.
        QCOMPARE(line("txtBorderColor")->text(), QStringLiteral("#0a141e"));
        // Created after setBorderColor, so it counts only the signal caused by the new text.
        QSignalSpy complete(m_page.get(), &QWizardPage::completeChanged);
        line("txtBorderColor")->setText(text);
        QCOMPARE(complete.count(), 1);
        QCOMPARE(m_page->validatePage(), valid);
        QCOMPARE(status()->text(), statusOf(valid ? QStringList() : QStringList{badColour}));
        QCOMPARE(swatch(), shown);
        // The getter follows the swatch, not the text: with "red" in the line it still returns 10,
        // 20, 30. Only validatePage tells that the text is wrong.
        QCOMPARE(m_page->borderColor(), shown);
        // The comparison is case-sensitive, so the row "#ABC" does not save the picture a second
        // time.
        if (QByteArray(QTest::currentDataTag()) == "#abc") {
            part("btnAdvanced")->setFocus();
            m_page->show();
            QTest::mouseClick(part("btnAdvanced"), Qt::LeftButton);
            part<QTabWidget>("advancedContainer")->setCurrentIndex(1);
            Artefacts::save(m_page.get(), QStringLiteral("comic-details-page-advanced"));
        }
    }

    // The folder follows the title only while it lies under Documents,
    // judged on whole path components.
    void folderFollowsTitle_data()
    {
        // "!" stands for a folder in the temporary directory; other values are appended to the
        // Documents path. With "2/x" this gives a neighbour of Documents whose path merely starts
        // with the same characters, and it must not follow.
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("follows");
        QTest::newRow("Documents itself") << "" << false << true;
        QTest::newRow("below Documents") << "/series/old title" << false << true;
        QTest::newRow("a sibling sharing the name's start") << "2/x" << false << false;
        QTest::newRow("elsewhere") << "!" << false << false;
        QTest::newRow("edit mode") << "" << true << false;
    }
    // Checks the folder after every key, so a following one has to go through Documents/M and
    // Documents/Mo up to Documents/Moon. One that does not follow must equal its start each time.
    void folderFollowsTitle()
    {
        QFETCH(QString, start);
        QFETCH(bool, editing);
        QFETCH(bool, follows);
        const QString startFolder = start == QLatin1String("!") ? path(QStringLiteral("mine")) : documents() + start;
        m_page->setFolder(startFolder);
        // Set after the folder, so the edit mode row starts at Documents and shows that the mode
        // alone stops the folder from following.
        m_page->setEditingExistingBook(editing);
        m_page->show();
        line("txtTitle")->setFocus();
        QString typed;
        for (const QChar c : QStringLiteral("Moon")) {
            QTest::keyClick(line("txtTitle"), c.toLatin1());
            typed += c;
            QCOMPARE(m_page->folder(), follows ? documents() + QLatin1Char('/') + typed : startFolder);
        }
        QCOMPARE(m_page->title(), QStringLiteral("Moon"));
    }

    void refusedTitleCharacter_data()
    {
        QTest::addColumn<QString>("character");
        // The character is both the name of the row and its value.
        for (const char* c : {"*", "\"", "/", "\\", ":", "<", ">", "?", "|", "#"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void refusedTitleCharacter()
    {
        QFETCH(QString, character);
        m_page->show();
        line("txtTitle")->setFocus();
        // Typed key by key, only the refused character is dropped; the letters around it stay.
        QTest::keyClicks(line("txtTitle"), QStringLiteral("Mo") + character + QStringLiteral("on"));
        QCOMPARE(m_page->title(), QStringLiteral("Moon"));
        line("txtTitle")->selectAll();
        // Inserted as one piece, the text is refused as a whole: not even the "a" arrives, and the
        // selected "Moon" is not replaced.
        line("txtTitle")->insert(QStringLiteral("a") + character);
        QCOMPARE(m_page->title(), QStringLiteral("Moon"));
    }

    // The cover and TOC choosers: the line takes the answer, cancelling
    // empties it; only a chosen file's folder is remembered.
    void fileChoosers_data()
    {
        // Both choosers share one test, so the rows name the button and the line by object name
        // together with the dialog's expected caption and filter.
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("lineName");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("filter");
        QTest::newRow("cover") << "btnCoverImage"
                               << "txtCoverImage"
                               << "Choose Cover image"
                               << "Images (*.png *.jpg *.jpeg *.bmp)";
        QTest::newRow("HTML TOC") << "btnHtmlTocBrowse"
                                  << "txtHtmlToc"
                                  << "Choose HTML TOC"
                                  << "HTML (*.html *.htm *.xhtml)";
    }
    void fileChoosers()
    {
        QFETCH(QString, button);
        QFETCH(QString, lineName);
        QFETCH(QString, caption);
        QFETCH(QString, filter);
        ScriptedDialogs dialogs;
        const QString start = VLSettings::instance()->path(VLSettings::ResourcesDir);
        // Both rows count on starting from Documents, which holds only if the previous row
        // restored the setting at its end.
        QCOMPARE(start, documents());
        // The chosen file sits in a folder of its own, so the remembered folder can be told apart
        // from the one the dialog started in.
        QVERIFY(QDir().mkpath(path(QStringLiteral("art"))));
        const QString chosen = path(QStringLiteral("art/front.png"));
        QVERIFY(QFile::copy(m_cover, chosen));
        // One answer for two clicks: the second click finds none left and acts as a cancelled
        // dialog.
        dialogs.answerOpenFile(chosen);
        part<QPushButton>(qPrintable(button))->click();
        QCOMPARE(dialogs.count(ScriptedDialogs::OpenFile), 1);
        const ScriptedDialogs::Asked asked = dialogs.last(ScriptedDialogs::OpenFile);
        QCOMPARE(asked.title, caption);
        // The recorded value holds the start folder and the filter, joined by two semicolons.
        QCOMPARE(asked.dir, start + QStringLiteral(";;") + filter);
        QCOMPARE(line(qPrintable(lineName))->text(), chosen);
        // The folder of the file is stored, not the file's own path.
        QCOMPARE(VLSettings::instance()->path(VLSettings::ResourcesDir), path(QStringLiteral("art")));

        // Cancelled: the line empties; the remembered folder stays.
        part<QPushButton>(qPrintable(button))->click();
        QCOMPARE(dialogs.count(ScriptedDialogs::OpenFile), 2);
        // The second dialog already starts in the folder remembered from the first choice.
        QCOMPARE(dialogs.last(ScriptedDialogs::OpenFile).dir,
                 path(QStringLiteral("art")) + QStringLiteral(";;") + filter);
        QCOMPARE(line(qPrintable(lineName))->text(), QString());
        QCOMPARE(VLSettings::instance()->path(VLSettings::ResourcesDir), path(QStringLiteral("art")));
        // An empty cover line makes the page invalid. fillIn sets a cover, so it is cleared again
        // afterwards, and the folder is set last to keep the title from moving it; the missing
        // cover is then the only message.
        if (lineName == QLatin1String("txtCoverImage")) {
            fillIn();
            m_page->setCoverImage(QString());
            m_page->setFolder(path(QStringLiteral("book")));
            QVERIFY(!m_page->validatePage());
            QCOMPARE(status()->text(), statusOf({noCover}));
        }
        // The settings object is shared by all tests in the program, so the folder is put back for
        // the next row.
        VLSettings::instance()->setPath(VLSettings::ResourcesDir, documents());
    }

    void folderChooser()
    {
        ScriptedDialogs dialogs;
        const QString chosen = path(QStringLiteral("library"));
        // Scripted for the first click only; the last one in this test is the cancelled chooser.
        dialogs.answerDirectory(chosen);
        QSignalSpy complete(m_page.get(), &QWizardPage::completeChanged);
        part<QPushButton>("btnFolder")->click();
        QCOMPARE(dialogs.count(ScriptedDialogs::Directory), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Directory).title, QStringLiteral("Select Folder for Comic"));
        QCOMPARE(dialogs.last(ScriptedDialogs::Directory).dir, VLSettings::instance()->path(VLSettings::LibraryPath));
        QCOMPARE(m_page->folder(), chosen);
        // Choosing a folder announces the change once, not once for each widget involved.
        QCOMPARE(complete.count(), 1);
        // The folder no longer follows the title; a cancelled chooser changes nothing.
        m_page->setTitle(QStringLiteral("Moon"));
        // The chosen folder is outside Documents, so the title leaves it alone.
        QCOMPARE(m_page->folder(), chosen);
        part<QPushButton>("btnFolder")->click();
        QCOMPARE(m_page->folder(), chosen);
    }

    void colourChooser()
    {
        ScriptedDialogs dialogs;
        // Watches from before setBorderColor, so the single message counted below also shows that
        // the setter sends none.
        QSignalSpy console(m_page.get(), &MetaDataPage::emitConsoleMessage);
        m_page->setBorderColor(QColor(1, 2, 3));
        dialogs.answerColor(QColor(0xAB, 0xCD, 0xEF));
        part<QPushButton>("btnChooseColor")->click();
        QCOMPARE(dialogs.count(ScriptedDialogs::Color), 1);
        // The dialog is opened with the current colour, recorded by name as "#010203".
        QCOMPARE(dialogs.last(ScriptedDialogs::Color).text, QColor(1, 2, 3).name());
        // The line takes the lower-case name of the colour, a form that the page's own colour
        // check accepts.
        QCOMPARE(line("txtBorderColor")->text(), QStringLiteral("#abcdef"));
        QCOMPARE(swatch(), QColor(0xAB, 0xCD, 0xEF));
        QCOMPARE(m_page->borderColor(), QColor(0xAB, 0xCD, 0xEF));
        QCOMPARE(console.count(), 1);
        QCOMPARE(console.at(0).at(0).toString(),
                 QStringLiteral("WARNING : Border Styles will work only with pages created with ")
                     + SharedConstants::appDisplayName);
        // Cancelled: nothing changes, nothing said.
        part<QPushButton>("btnChooseColor")->click();
        QCOMPARE(dialogs.count(ScriptedDialogs::Color), 2);
        QCOMPARE(line("txtBorderColor")->text(), QStringLiteral("#abcdef"));
        QCOMPARE(m_page->borderColor(), QColor(0xAB, 0xCD, 0xEF));
        // The count is still one: the message belongs to an accepted colour, not to opening the
        // dialog.
        QCOMPARE(console.count(), 1);
    }

    // The advanced tabs: shown and hidden by the button; the panel type
    // decides which tab is open.
    void advancedSettings_data()
    {
        QTest::addColumn<bool>("virtualPanels");
        QTest::newRow("panel views of its own") << false;
        QTest::newRow("virtual panels") << true;
    }
    void advancedSettings()
    {
        QFETCH(bool, virtualPanels);
        auto* tabs = part<QTabWidget>("advancedContainer");
        // isVisible is true only if the parents are shown too, so the page has to be on screen
        // before the button is tried.
        m_page->show();
        part<QPushButton>("btnAdvanced")->click();
        QVERIFY(tabs->isVisible());
        part<QPushButton>("btnAdvanced")->click();
        QVERIFY(!tabs->isVisible());
        part<QPushButton>("btnAdvanced")->click();
        // Shown, hidden and shown again: the third click proves that the button toggles and does
        // not work just once.
        QVERIFY(tabs->isVisible());

        m_page->setVirtualPanels(virtualPanels);
        m_page->setEditingExistingBook(true);
        QVERIFY(tabs->isTabEnabled(0));
        // Exactly one of the two panel tabs is enabled, depending on the panel type, while the
        // general tab stays enabled for both.
        QCOMPARE(tabs->isTabEnabled(1), !virtualPanels);
        QCOMPARE(tabs->isTabEnabled(2), virtualPanels);
        // Edit mode disables the whole folder container, so the line and its button cannot be used
        // to move an existing book.
        QVERIFY(!part("folderContainer")->isEnabled());

        // The 7 stands for an unknown value, which is treated like 0 and selects the horizontal
        // button. The final 1 shows that the vertical direction can still be chosen after it.
        for (int direction : {1, 0, 7, 1}) {
            m_page->setPanelMovementDirection(direction);
            QCOMPARE(m_page->panelMovementDirection(), direction == 1 ? 1 : 0);
            QCOMPARE(part<QRadioButton>("rb_horizontal")->isChecked(), direction != 1);
        }
    }

    void help()
    {
        RecordedHelp help;
        part<QPushButton>("btnCoverHelp")->click();
        QCOMPARE(help.requests.size(), 1);
        const HelpRequest& request = help.requests.first();
        // This request comes without a parent widget.
        QCOMPARE(request.parent, nullptr);
        QCOMPARE(request.title, SharedConstants::appDisplayName);
        // The help is a short text of its own, so no page is named.
        QCOMPARE(request.page, QString());
        QCOMPARE(request.text,
                 QStringLiteral("A cover image is required. You can change the cover image later if you prefer."));
        QCOMPARE(request.size, QSize(350, 110));
        // A default QSize is invalid, meaning that the request sets a size but no minimum.
        QCOMPARE(request.minimumSize, QSize());
    }
};

SL_TEST_MAIN(MetaDataPageTest)
#include "tst_metadatapage.moc"
