/*
 * Drives a KidsBookDetailsPage through its setters, typed keys and scripted dialogs, then compares
 * its folder, its validity and its status text. Before each test a new temporary directory and a
 * new page are made, so no test sees another's input. The title and the folder are linked: while
 * the folder lies under Documents, setting a title replaces it, so the tests that need a certain
 * folder either set it after the title or choose one outside Documents. Table-driven tests take
 * their rows from the slot of the same name ending in _data.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "KidsBookDetailsPage.h"
#include "ScriptedDialogs.h"
#include "SharedConstants.h"
#include "VLLineEdit.h"
#include "VLSettings.h"
#include "WizardPageFixture.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QTemporaryDir>

#include <memory>

class KidsBookDetailsPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Declared after the temporary directory, so it is destroyed first even when cleanup does not
    // run.
    std::unique_ptr<KidsBookDetailsPage> m_page;

    // Recognises the label by its word wrap and expanding vertical policy, not by an object name,
    // so a second label with both properties could be picked instead. init checks the result,
    // which lets the tests use it without a null check.
    QLabel* status() const
    {
        // The status label is the only one that shows rich text lists.
        for (QLabel* label : m_page->findChildren<QLabel*>()) {
            if (label->wordWrap() && label->sizePolicy().verticalPolicy() == QSizePolicy::Expanding)
                return label;
        }
        return nullptr;
    }
    // Searches by type alone and relies on the title being the VLLineEdit that findChild returns;
    // the typing tests confirm this by comparing the page's title with the keys sent here.
    VLLineEdit* titleField() const { return m_page->findChild<VLLineEdit*>(); }
    QComboBox* languageCombo() const { return m_page->findChild<QComboBox*>(); }
    // Matches the exact caption, so rewording the button makes this return nullptr.
    QPushButton* browseButton() const
    {
        for (QPushButton* button : m_page->findChildren<QPushButton*>()) {
            if (button->text() == QLatin1String("Browse..."))
                return button;
        }
        return nullptr;
    }
    // A page whose title, author and language are fine.
    void fillIn()
    {
        // Setting the title also moves a folder that lies under Documents, here to Documents/Moon.
        // Call setFolder after this method, or the title may replace the folder.
        m_page->setAuthor(QStringLiteral("Ann Author"));
        m_page->setLanguage(QStringLiteral("en"));
        m_page->setTitle(QStringLiteral("Moon"));
    }

private slots:
    // The page starts with Documents as its folder, so the directory has to exist for a book below
    // it to pass the check on the parent folder.
    void initTestCase() { QVERIFY(QDir().mkpath(documents())); }
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        m_page = std::make_unique<KidsBookDetailsPage>();
        // When this fails, Qt Test skips the test function, so the tests can rely on the label.
        QVERIFY(status());
    }
    void cleanup()
    {
        // The page goes first, while the directory its folder may point into still exists.
        m_page.reset();
        m_temp.reset();
    }

    void freshPage()
    {
        // The qualified call reads the wizard heading; the page's own title() hides it and returns
        // the book title.
        QCOMPARE(m_page->QWizardPage::title(), QStringLiteral("Create a New Kids' Book"));
        QCOMPARE(m_page->subTitle(), QStringLiteral("Provide Your Book Details"));
        QCOMPARE(m_page->size(), QSize(600, 540));
        QCOMPARE(m_page->folder(), documents());
        for (const QString& text : {m_page->title(), m_page->author(), m_page->publisher(), m_page->language()}) {
            // QCOMPARE treats a null and an empty string as equal, so the accessors are checked
            // for null separately.
            QVERIFY(!text.isNull());
            QVERIFY(text.isEmpty());
        }
        QComboBox* combo = languageCombo();
        QStringList codes;
        QStringList names;
        for (int i = 0; i < combo->count(); ++i) {
            codes << combo->itemData(i).toString();
            names << combo->itemText(i);
        }
        // The prompt carries an empty code, which is how an unchosen language comes out as an
        // empty string.
        QCOMPARE(codes, (QStringList{"", "en", "de", "fr", "it", "es", "pt", "nl", "zh", "ru"}));
        QCOMPARE(names, (QStringList{"Please select language of the book", "English", "German", "French", "Italian",
                                     "Spanish", "Portuguese", "Dutch", "Chinese", "Russian"}));
        QCOMPARE(combo->currentIndex(), 0);
        // Title, author and language missing: no message, the placeholders say it.
        QVERIFY(!m_page->validatePage());
        QVERIFY(!m_page->isComplete());
        QCOMPARE(status()->text(), QString());
        fillIn();
        // The title set by fillIn took the folder along, from Documents to Documents/Moon. That
        // folder does not exist yet but its parent does, so the page is now valid.
        QCOMPARE(m_page->folder(), documents() + QStringLiteral("/Moon"));
        QVERIFY(m_page->validatePage());
        m_page->show();
        Artefacts::save(m_page.get(), QStringLiteral("details-page-fresh"));
    }

    void requiredFields_data()
    {
        // Blank text counts as missing, and an empty language code stands for the prompt. No row
        // sets a publisher, so the valid rows show that it may stay empty.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("author");
        QTest::addColumn<QString>("language");
        QTest::addColumn<bool>("valid");
        QTest::newRow("all given") << "Moon"
                                   << "Ann"
                                   << "de" << true;
        QTest::newRow("blank title") << "   "
                                     << "Ann"
                                     << "de" << false;
        QTest::newRow("blank author") << "Moon"
                                      << " "
                                      << "de" << false;
        QTest::newRow("prompt selected") << "Moon"
                                         << "Ann"
                                         << "" << false;
        QTest::newRow("publisher is optional") << "Moon"
                                               << "Ann"
                                               << "nl" << true;
    }
    void requiredFields()
    {
        QFETCH(QString, title);
        QFETCH(QString, author);
        QFETCH(QString, language);
        QFETCH(bool, valid);
        // A new folder in the temporary directory passes the folder rules, so only the three
        // fields decide. Lying outside Documents, it is not replaced when the title is set next.
        m_page->setFolder(m_temp->filePath(QStringLiteral("book")));
        m_page->setTitle(title);
        m_page->setAuthor(author);
        m_page->setLanguage(language);
        QCOMPARE(m_page->validatePage(), valid);
        QCOMPARE(m_page->isComplete(), valid);
        // The text stays empty for invalid rows as well: a missing field blocks the page without a
        // message.
        QCOMPARE(status()->text(), QString());
    }

    // The folder rules in their order: only the first that fails speaks.
    void folderRules_data()
    {
        // The value is a key, not a path. folderCase turns it into a folder and the message
        // expected for it, except for the two situations that folderRules builds itself.
        QTest::addColumn<QString>("situation");
        QTest::newRow("empty") << "empty";
        QTest::newRow("separators only") << "separators only";
        QTest::newRow("a file in place of the folder") << "file in place";
        QTest::newRow("60-character path") << "60 characters";
        QTest::newRow("folder holding a file") << "not empty";
        QTest::newRow("folder holding only hidden files") << "hidden only";
        QTest::newRow("not empty and a refused name: the first rule speaks") << "not empty, refused name";
        QTest::newRow("a#b.c") << "a#b.c";
        QTest::newRow("a.b#c") << "a.b#c";
        QTest::newRow("missing parent, shown in full") << "missing parent";
        QTest::newRow("bare relative name") << "relative";
        QTest::newRow("trailing separators") << "trailing separators";
        QTest::newRow("new folder") << "new folder";
        QTest::newRow("edit mode with a full folder") << "edit mode";
    }
    void folderRules()
    {
        QFETCH(QString, situation);
        fillIn();
        const QDir temp(m_temp->path());
        // The two branches that build their own case leave the message empty, which further down
        // means that the folder is expected to be valid.
        FolderCase made;
        if (situation == QLatin1String("trailing separators")) {
            made.folder = temp.filePath(QStringLiteral("book///"));
            // Confirms that the title from fillIn has moved the folder, so the setFolder call
            // below really replaces a followed one.
            QCOMPARE(m_page->folder(), documents() + QStringLiteral("/Moon"));
        } else if (situation == QLatin1String("edit mode")) {
            made.folder = temp.filePath(QStringLiteral("book"));
            QVERIFY(temp.mkdir(QStringLiteral("book")));
            // A folder with a file in it would be refused for a new book; in edit mode it is the
            // book's own folder and has to pass.
            QVERIFY(makeFile(made.folder + QStringLiteral("/content.opf")));
            m_page->setEditingExistingBook(true);
        } else {
            made = folderCase(situation, temp);
            QVERIFY(made.ok);
        }
        // Comes after fillIn, because setting the title later could move the folder again.
        m_page->setFolder(made.folder);
        const QString message = made.message;
        const bool valid = message.isEmpty();
        QCOMPARE(m_page->validatePage(), valid);
        // Compares the whole text, so a second message from a later rule would fail the test too.
        QCOMPARE(status()->text(), statusOf(valid ? QStringList() : QStringList{message}));
        QCOMPARE(m_page->isComplete(), valid);
    }

    void folderAccessor_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "/books/moon"
                               << "/books/moon";
        QTest::newRow("trailing separator") << "/books/moon/"
                                            << "/books/moon";
        QTest::newRow("several") << "/books/moon///"
                                 << "/books/moon";
        QTest::newRow("blanks around") << "  /books/moon  "
                                       << "/books/moon";
        // Separators are taken off before the blanks.
        QTest::newRow("separator before a blank") << "/books/moon/ "
                                                  << "/books/moon/";
    }
    // In the last row the text ends in a blank, so no separator is stripped; trimming then leaves
    // "/books/moon/" with its separator.
    void folderAccessor()
    {
        QFETCH(QString, text);
        QFETCH(QString, folder);
        m_page->setFolder(text);
        QCOMPARE(m_page->folder(), folder);
    }

    // The folder follows the title only while it lies under Documents,
    // judged on whole path components.
    void folderFollowsTitle_data()
    {
        // The start is appended to the Documents path, except "!", which stands for a folder in
        // the temporary directory. "2/x" gives a sibling whose path begins with the same
        // characters as Documents, so a plain prefix comparison would wrongly let it follow.
        QTest::addColumn<QString>("start");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<bool>("follows");
        QTest::newRow("Documents itself") << "" << false << true;
        QTest::newRow("below Documents") << "/series/old title" << false << true;
        QTest::newRow("a sibling sharing the name's start") << "2/x" << false << false;
        QTest::newRow("elsewhere") << "!" << false << false;
        QTest::newRow("edit mode") << "" << true << false;
    }
    // Types the title key by key and checks the folder after each one. A following folder becomes
    // Documents/M, then Documents/Mo, and so on. From "/series/old title" the result is the same:
    // the series level is dropped, not kept.
    void folderFollowsTitle()
    {
        QFETCH(QString, start);
        QFETCH(bool, editing);
        QFETCH(bool, follows);
        const QString startFolder = start == QLatin1String("!") ? m_temp->filePath(QStringLiteral("mine"))
                                                                : documents() + start;
        m_page->setFolder(startFolder);
        m_page->setEditingExistingBook(editing);
        m_page->show();
        titleField()->setFocus();
        QString typed;
        for (const QChar c : QStringLiteral("Moon")) {
            QTest::keyClick(titleField(), c.toLatin1());
            typed += c;
            QCOMPARE(m_page->folder(), follows ? documents() + QLatin1Char('/') + typed : startFolder);
        }
        QCOMPARE(m_page->title(), QStringLiteral("Moon"));
    }

    void chosenFolderStopsFollowing()
    {
        ScriptedDialogs dialogs;
        const QString chosen = m_temp->filePath(QStringLiteral("library"));
        // Only one answer is scripted for two clicks; the second click finds none and counts as
        // cancelled.
        dialogs.answerDirectory(chosen);
        QPushButton* browse = browseButton();
        QVERIFY(browse);
        // Created before the click so that it can show that choosing a folder announces the change
        // exactly once.
        QSignalSpy complete(m_page.get(), &QWizardPage::completeChanged);
        browse->click();
        QCOMPARE(dialogs.count(ScriptedDialogs::Directory), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Directory).title, QStringLiteral("Select Folder for Kids Book"));
        // The chooser opens at the stored library path, not at the folder the page currently
        // shows.
        QCOMPARE(dialogs.last(ScriptedDialogs::Directory).dir, VLSettings::instance()->path(VLSettings::LibraryPath));
        QCOMPARE(m_page->folder(), chosen);
        QCOMPARE(complete.count(), 1);

        // The chosen folder lies outside Documents, so a new title must leave it alone.
        m_page->setTitle(QStringLiteral("Moon"));
        QCOMPARE(m_page->folder(), chosen);
        // A cancelled chooser changes nothing.
        browse->click();
        QCOMPARE(m_page->folder(), chosen);
    }

    // Each refused character is not taken; the page says why until the
    // title field is left, then shows its problems again.
    void refusedTitleCharacter_data()
    {
        QTest::addColumn<QString>("character");
        // The character serves as row name and as test value.
        for (const char* c : {"*", "\"", "/", "\\", ":", "<", ">", "?", "|", "#"})
            QTest::newRow(c) << QString::fromLatin1(c);
    }
    void refusedTitleCharacter()
    {
        QFETCH(QString, character);
        m_page->setAuthor(QStringLiteral("Ann"));
        m_page->setLanguage(QStringLiteral("en"));
        // The missing parent is a lasting problem with a message of its own. Without it the status
        // would be empty, and the return from the notice to the problems could not be seen.
        m_page->setFolder(m_temp->filePath(QStringLiteral("missing/book")));
        m_page->show();
        titleField()->setFocus();
        // The refused character is typed in mid-word: the letters before and after it must
        // survive, giving "Moon".
        QTest::keyClicks(titleField(), QStringLiteral("Mo"));
        QTest::keyClicks(titleField(), character);
        QTest::keyClicks(titleField(), QStringLiteral("on"));
        QCOMPARE(m_page->title(), QStringLiteral("Moon"));
        // Validating replaces the notice left by the typed character with the page's problems,
        // which are kept for the comparison below.
        QVERIFY(!m_page->validatePage());
        const QString errors = status()->text();
        QVERIFY(errors.contains(QStringLiteral(" should exist")));

        QTest::keyClicks(titleField(), character);
        QCOMPARE(status()->text(), QStringLiteral("A character you typed is not supported in a book title. The "
                                                  "character has been removed."));
        // Return ends editing in a line edit, which stands in for leaving the field; the very same
        // problems must come back.
        QTest::keyClick(titleField(), Qt::Key_Return);
        QCOMPARE(status()->text(), errors);
        // One picture is enough, as the page looks the same for the other characters.
        if (character == QLatin1String("*"))
            Artefacts::save(m_page.get(), QStringLiteral("details-page-problems"));
    }

    // A book's language survives the page, listed or not.
    void languages_data()
    {
        // The combo box has ten entries, the prompt included, and an unlisted code adds one.
        // Setting "ja", "en" and "ja" again still gives 11, so an added entry is reused. A code
        // without a known name is shown as it is, and "EN" does not match "en".
        QTest::addColumn<QStringList>("set");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("items");
        QTest::newRow("listed") << QStringList{"de"} << "de"
                                << "German" << 10;
        QTest::newRow("unlisted, named") << QStringList{"ja"} << "ja"
                                         << "Japanese" << 11;
        QTest::newRow("unlisted, regional") << QStringList{"cy-GB"} << "cy-GB"
                                            << "Welsh" << 11;
        QTest::newRow("unknown code") << QStringList{"tlh"} << "tlh"
                                      << "tlh" << 11;
        QTest::newRow("unlisted twice") << QStringList{"ja", "en", "ja"} << "ja"
                                        << "Japanese" << 11;
        QTest::newRow("codes are exact") << QStringList{"EN"} << "EN"
                                         << "EN" << 11;
        QTest::newRow("empty selects the prompt") << QStringList{"de", ""} << ""
                                                  << "Please select language of the book" << 10;
    }
    void languages()
    {
        QFETCH(QStringList, set);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        QFETCH(int, items);
        // Codes are set one after the other on the same page, so a row can show what an earlier
        // language leaves behind.
        for (const QString& code : set)
            m_page->setLanguage(code);
        QCOMPARE(m_page->language(), language);
        QCOMPARE(languageCombo()->currentText(), shown);
        QCOMPARE(languageCombo()->count(), items);
        m_page->setTitle(QStringLiteral("Moon"));
        m_page->setAuthor(QStringLiteral("Ann"));
        // Title, author and folder are in order here, so an empty language is the one thing that
        // can make the page invalid.
        QCOMPARE(m_page->validatePage(), !language.isEmpty());
    }

    void editMode()
    {
        // Only the folder is out of reach.
        m_page->setEditingExistingBook(true);
        // isEnabledTo looks at the button and its parents up to the page, so it also notices a
        // disabled container in between.
        QVERIFY(!browseButton()->isEnabledTo(m_page.get()));
        QVERIFY(titleField()->isEnabledTo(m_page.get()));
        QVERIFY(languageCombo()->isEnabledTo(m_page.get()));
        m_page->setEditingExistingBook(false);
        QVERIFY(browseButton()->isEnabledTo(m_page.get()));
    }

    void help()
    {
        RecordedHelp help;
        const QList<HelpButton*> buttons = helpButtons(m_page.get());
        QCOMPARE(buttons.size(), 3);
        for (HelpButton* button : buttons) {
            // Without keyboard focus the help buttons do not interrupt tabbing through the fields.
            QCOMPARE(button->focusPolicy(), Qt::NoFocus);
            QCOMPARE(button->cursor().shape(), Qt::PointingHandCursor);
            button->click();
        }
        QCOMPARE(help.requests.size(), 3);
        // The order matches that of helpButtons. The middle entry is empty because the language
        // help passes its text directly instead of naming a page.
        const QStringList pages{"kids_book_metadata.html", "", "kids_book_location.html"};
        for (int i = 0; i < 3; ++i) {
            const HelpRequest& request = help.requests.at(i);
            QCOMPARE(request.parent, static_cast<QWidget*>(m_page.get()));
            QCOMPARE(request.title, SharedConstants::appDisplayName);
            QCOMPARE(request.page, pages.at(i));
        }
        QCOMPARE(help.requests.at(1).text,
                 QStringLiteral("The language of your book will determine defaults for various book settings."));
        QCOMPARE(help.requests.at(1).size, QSize(400, 100));
        // An invalid size means that the request for a help page set none, unlike the short text,
        // which asks for 400 by 100.
        QVERIFY(!help.requests.at(0).size.isValid());
    }
};

SL_TEST_MAIN(KidsBookDetailsPageTest)
#include "tst_kidsbookdetailspage.moc"
