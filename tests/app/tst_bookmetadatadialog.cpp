/*
 * Drives a BookMetadataDialog in the same process and checks what it shows, what it asks and what
 * it hands back. A typical test builds a book with book(), passes it to setMetadata(), edits it
 * through the pages found by panels() and details(), then calls accept() and reads metadata().
 * Questions raised on the way are answered by ScriptedDialogs, so an answer has to be queued
 * before the click that causes the question. That script is renewed for each test row, while the
 * temporary folder with the book's files is shared by them all.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "BookMetadataDialog.h"
#include "LogCapture.h"
#include "MetaDataPage.h"
#include "MetadataFixtures.h"
#include "PanelSelectionPage.h"
#include "ScriptedDialogs.h"
#include "UserDialogs.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>

#include <memory>

namespace {

// Compared word for word with the text of each question in orientationSwap, so a change of wording
// in the dialog has to be made here too.
const QString modeQuestion = QStringLiteral("Changing the mode may degrade the images. Do you want to continue?");

// Searches the whole child tree by type, so the tests don't depend on the dialog's layout. Callers
// use the result directly, which means the page must exist once the dialog is constructed.
PanelSelectionPage* panels(QDialog* dialog)
{
    return dialog->findChild<PanelSelectionPage*>();
}

MetaDataPage* details(QDialog* dialog)
{
    return dialog->findChild<MetaDataPage*>();
}

// The user clicks an orientation: 0 portrait, 1 landscape, 2 none.
void clickOrientation(QDialog* dialog, int orientation)
{
    // The order matters: the index is also the number that orientationSwap casts to
    // OrientationLock and compares with the page's orientation(). Only 0 to 2 are valid.
    static const char* const names[] = {"rb_portrait", "rb_landscape", "rb_unlocked"};
    auto* button = panels(dialog)->findChild<QRadioButton*>(QLatin1String(names[orientation]));
    // A failed QVERIFY returns from this helper only. The failure is recorded, but the calling
    // test carries on with its next line.
    QVERIFY(button);
    // click() emits its signals before it returns, so a question caused by the choice has been
    // asked and answered by the next line of the test.
    button->click();
}

} // namespace

// The settings of an open comic or manga book, on the wizard's own pages.
class BookMetadataDialogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;
    // Holds the queued answers and the record of what was asked. It is replaced for each row, so
    // the counts in the tests start from zero.
    std::unique_ptr<ScriptedDialogs> m_dialogs;

    QString bookFolder() const { return m_temp.filePath(QStringLiteral("book")); }

    // A portrait comic book with its cover and HTML table of contents inside
    // its folder, stored relative to it as a book keeps them.
    BookMetadata book(OrientationLock lock = OrientationLock::Portrait)
    {
        // The picture goes first because QFile::open creates no folders: the book folder has to
        // exist by the time toc.html is written into it. Both files are written again on each
        // call.
        writePicture(bookFolder() + QStringLiteral("/images/cover-image.jpg"));
        QFile toc(bookFolder() + QStringLiteral("/toc.html"));
        if (toc.open(QIODevice::WriteOnly))
            toc.write("<html><body><p>Contents</p></body></html>");
        BookMetadata metadata;
        metadata.setBookType(BookType::Comic);
        metadata.setTitle(QStringLiteral("Harbour Lights"));
        metadata.setCreator(QStringLiteral("Ivo Marsh"));
        metadata.setPublisher(QStringLiteral("Tidewater"));
        metadata.setLanguage(QStringLiteral("en"));
        metadata.setFolder(bookFolder());
        metadata.setOrientationLock(lock);
        // Only landscape gets the wide canvas. Portrait and unlocked books both start at 1200 x
        // 1920, which is why the "none" rows of orientationSwap begin with a tall page.
        const bool landscape = lock == OrientationLock::Landscape;
        metadata.setResolutionWidth(landscape ? 1920 : 1200);
        metadata.setResolutionHeight(landscape ? 1200 : 1920);
        metadata.setCoverImage(CoverImage(QStringLiteral("cover-image"), QStringLiteral("images/cover-image.jpg")));
        metadata.setHtmlTocPath(QStringLiteral("toc.html"));
        // Width 5 and this red differ from the 8 and the green that roundTrip sets, so a page
        // value that was not written back would show.
        metadata.setBorderWidth(5);
        metadata.setBorderColor(QColor(200, 30, 30));
        // Set to true so that roundTrip can switch it off on the page and still tell that the
        // book's own value came back.
        metadata.setHdImages(true);
        return metadata;
    }

private slots:
    // Qt Test runs this before each data row, not once per test function. cleanup() has already
    // emptied the pointer, so the old script is gone before the new one is constructed.
    void init() { m_dialogs.reset(new ScriptedDialogs); }
    void cleanup() { m_dialogs.reset(); }

    void form_data()
    {
        // The enum travels as an int, which QFETCH can read without registering BookType as a
        // metatype. The test casts it back.
        QTest::addColumn<int>("type");
        QTest::newRow("comic") << int(BookType::Comic);
        QTest::newRow("manga") << int(BookType::Manga);
    }
    void form()
    {
        QFETCH(int, type);
        BookMetadata stored = book();
        stored.setBookType(BookType(type));
        BookMetadataDialog dialog;
        dialog.setMetadata(stored);
        QCOMPARE(dialog.objectName(), QStringLiteral("BookMetadataDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Metadata & Settings"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(!dialog.windowIcon().isNull());
        QCOMPARE(tabTitles(&dialog), (QStringList{"Panels", "Metadata"}));
        // QCOMPARE needs both sides to be of one type, hence the cast. Comparing pointers shows
        // that the page itself is the tab's widget, not something wrapped around it.
        QCOMPARE(tabsOf(&dialog)->widget(0), static_cast<QWidget*>(panels(&dialog)));
        QCOMPARE(tabsOf(&dialog)->widget(1), static_cast<QWidget*>(details(&dialog)));
        QVERIFY(okButtonOf(&dialog)->isEnabled());
        // Virtual panels follow the book type: false for the comic row, true for the manga row.
        QCOMPARE(panels(&dialog)->isVirtualPanels(), type == int(BookType::Manga));
        // The book stores "images/cover-image.jpg", and the page has to show it joined to the book
        // folder. The same goes for the table of contents.
        QCOMPARE(details(&dialog)->coverImage(), bookFolder() + QStringLiteral("/images/cover-image.jpg"));
        QCOMPARE(details(&dialog)->htmlToc(), bookFolder() + QStringLiteral("/toc.html"));
        // Each tab is brought to the front before saving, as a page behind another is not drawn.
        // The names end in -tab0 and -tab1.
        for (int tab = 0; tab < 2; ++tab) {
            tabsOf(&dialog)->setCurrentIndex(tab);
            Artefacts::save(&dialog, Artefacts::currentName() + QStringLiteral("-tab%1").arg(tab));
        }
    }

    // Clicks on the orientation buttons, each answered OK ("1>ok") or
    // Cancel ("1>cancel"); a click that asks nothing needs no answer ("0").
    void orientationSwap_data()
    {
        QTest::addColumn<int>("type"); // "none" is a choice of manga books
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("clicks");
        QTest::addColumn<int>("questions");
        QTest::addColumn<int>("orientation"); // shown, and written back on OK
        QTest::addColumn<QSize>("canvas");
        // Turning the book swaps the two sides and does not scale them: 1200 x 1920 becomes 1920 x
        // 1200.
        const QSize tall(1200, 1920);
        const QSize wide(1920, 1200);
        // The same numbers as in clickOrientation, so "2>ok" means a click on none that is
        // confirmed.
        const int portrait = 0, landscape = 1, none = 2;
        const int comic = int(BookType::Comic), manga = int(BookType::Manga);
        QTest::newRow("portrait to none keeps the canvas")
            << manga << portrait << QStringList{"2>ok"} << 1 << none << tall;
        QTest::newRow("portrait to landscape turns it")
            << comic << portrait << QStringList{"1>ok"} << 1 << landscape << wide;
        QTest::newRow("landscape to portrait turns it")
            << comic << landscape << QStringList{"0>ok"} << 1 << portrait << tall;
        // An unlocked book counts as upright here: leaving landscape for none swaps 1920 x 1200
        // back to 1200 x 1920, while portrait to none changes nothing.
        QTest::newRow("landscape to none turns it") << manga << landscape << QStringList{"2>ok"} << 1 << none << tall;
        QTest::newRow("none to portrait keeps it") << manga << none << QStringList{"0>ok"} << 1 << portrait << tall;
        QTest::newRow("none to landscape turns it") << manga << none << QStringList{"1>ok"} << 1 << landscape << wide;
        QTest::newRow("cancel puts the choice back")
            << comic << portrait << QStringList{"1>cancel"} << 1 << portrait << tall;
        QTest::newRow("the confirmed one asks nothing")
            << comic << portrait << QStringList{"0"} << 0 << portrait << tall;
        QTest::newRow("there and back") << comic << portrait << QStringList{"1>ok", "0>ok"} << 2 << portrait << tall;
        QTest::newRow("confirmed landscape, clicked again")
            << comic << portrait << QStringList{"1>ok", "1"} << 1 << landscape << wide;
        // The cancelled click must leave no trace. The second question starts from portrait again,
        // so the canvas stays tall, and both questions are counted although only one was
        // confirmed.
        QTest::newRow("cancelled, then none")
            << manga << portrait << QStringList{"1>cancel", "2>ok"} << 2 << none << tall;
        QTest::newRow("via none to landscape")
            << manga << portrait << QStringList{"2>ok", "1>ok"} << 2 << landscape << wide;
        // After the cancel, landscape is still the confirmed choice, so clicking it asks nothing
        // and the total stays at one.
        QTest::newRow("landscape, cancelled back to it")
            << comic << landscape << QStringList{"0>cancel", "1"} << 1 << landscape << wide;
    }
    void orientationSwap()
    {
        QFETCH(int, type);
        QFETCH(int, stored);
        QFETCH(QStringList, clicks);
        QFETCH(int, questions);
        QFETCH(int, orientation);
        QFETCH(QSize, canvas);
        BookMetadata metadata = book(OrientationLock(stored));
        metadata.setBookType(BookType(type));
        BookMetadataDialog dialog;
        dialog.setMetadata(metadata);
        // Created after setMetadata(), so the capture covers the clicks and not the loading of the
        // book.
        LogCapture log;
        int confirmed = 0;
        for (const QString& click : clicks) {
            // section() from field 1 gives "ok" for "1>ok" and an empty string for a plain "0",
            // which marks a click that should ask nothing.
            const QString answer = click.section(QLatin1Char('>'), 1);
            if (answer == QLatin1String("ok"))
                ++confirmed;
            // Queued before the click, because the question comes up while the click is still
            // being handled.
            if (!answer.isEmpty())
                m_dialogs->answerMessage(answer == QLatin1String("ok") ? QMessageBox::Ok : QMessageBox::Cancel);
            clickOrientation(&dialog, click.section(QLatin1Char('>'), 0, 0).toInt());
        }
        // Questions include the cancelled ones, but the log line further down is expected only for
        // confirmed ones. For "1>cancel" then "2>ok" that is two questions and one log line.
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Message), questions);
        for (const ScriptedDialogs::Asked& asked : m_dialogs->asked()) {
            QCOMPARE(asked.title, QStringLiteral("Storyloom"));
            QCOMPARE(asked.text, modeQuestion);
            QCOMPARE(asked.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        }
        QCOMPARE(log.count(QStringLiteral("INFO"), QStringLiteral("Changing orientation of the book")), confirmed);
        // Checked on the page first and in the metadata after accept(), so a failure tells whether
        // the click or the writing back went wrong.
        QCOMPARE(panels(&dialog)->orientation(), orientation);
        QCOMPARE(QSize(panels(&dialog)->originalWidth(), panels(&dialog)->originalHeight()), canvas);

        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(int(dialog.metadata().orientationLock()), orientation);
        QCOMPARE(QSize(dialog.metadata().resolutionWidth(), dialog.metadata().resolutionHeight()), canvas);
    }

    // Each dialog confirms anew: the next one starts from the book again.
    void confirmedOrientationBelongsToOneDialog()
    {
        const BookMetadata metadata = book(OrientationLock::Portrait);
        {
            // The inner scope destroys the first dialog before the second is constructed. It is
            // never accepted, and the book is const, so a confirmed landscape could reach the
            // second only through shared state.
            BookMetadataDialog first;
            first.setMetadata(metadata);
            m_dialogs->answerMessage(QMessageBox::Ok);
            clickOrientation(&first, 1);
        }
        BookMetadataDialog second;
        second.setMetadata(metadata);
        // Portrait is what the second dialog was loaded with, so this click must ask nothing. The
        // count of one below is the question of the first dialog.
        clickOrientation(&second, 0);
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Message), 1);
    }

    // What comes back after OK: the pages' values, and what the dialog does
    // not edit as the book had it. Languages the list lacks come back unchanged.
    void roundTrip_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("storedLanguage");
        QTest::addColumn<QString>("pickedLanguage"); // "" leaves the list alone
        QTest::addColumn<QString>("expectedLanguage");
        QTest::newRow("comic, listed language") << int(BookType::Comic) << "en"
                                                << ""
                                                << "en";
        QTest::newRow("comic, unlisted language") << int(BookType::Comic) << "x-elvish"
                                                  << ""
                                                  << "x-elvish";
        // The full tag has to survive; shortening it to "ja" would fail the row.
        QTest::newRow("manga, unlisted region") << int(BookType::Manga) << "ja-Hira"
                                                << ""
                                                << "ja-Hira";
        QTest::newRow("manga, another language") << int(BookType::Manga) << "ja"
                                                 << "fr"
                                                 << "fr";
    }
    void roundTrip()
    {
        QFETCH(int, type);
        QFETCH(QString, storedLanguage);
        QFETCH(QString, pickedLanguage);
        QFETCH(QString, expectedLanguage);
        BookMetadata stored = book();
        stored.setBookType(BookType(type));
        stored.setLanguage(storedLanguage);
        // No page value for these three is touched below, so they show whether the dialog starts
        // from the stored book or builds a new one from its pages.
        stored.setSource(QStringLiteral("urn:isbn:99#TZRA/1.003"));
        stored.setLayoutType(LayoutType::DoublePageSpread);
        stored.setStartSide(StartSide::StartRight);

        BookMetadataDialog dialog;
        dialog.setMetadata(stored);
        if (!pickedLanguage.isEmpty()) {
            auto* languages = panels(&dialog)->findChild<QComboBox*>(QStringLiteral("cbLang"));
            QVERIFY(languages);
            // findData() looks for the language code kept with the entry, not for the visible
            // name. The check after it rejects -1, which means not found, and the first entry as
            // well.
            const int index = languages->findData(pickedLanguage);
            QVERIFY(index > 0);
            languages->setCurrentIndex(index);
        }
        details(&dialog)->setTitle(QStringLiteral("Harbour Lights II"));
        details(&dialog)->setAuthor(QStringLiteral("I. Marsh"));
        details(&dialog)->setPublisher(QStringLiteral("Tidewater Books"));
        details(&dialog)->setBorderWidth(8);
        details(&dialog)->setBorderColor(QColor(10, 120, 10));
        // Reading direction and panel movement are separate inputs that combine into one writing
        // mode: right to left with vertical movement must come back as VerticalRL.
        panels(&dialog)->setRightToLeft(true);
        // Signals are public in Qt, so the test emits the page's own one in place of the control
        // that would cause it.
        emit panels(&dialog)->panelMovementUpdated(1);
        panels(&dialog)->setOriginalWidth(1000);
        panels(&dialog)->setOriginalHeight(1600);
        // Locked in edit mode, and never written back.
        panels(&dialog)->setHDImages(false);
        details(&dialog)->setFolder(m_temp.filePath(QStringLiteral("elsewhere")));

        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        const BookMetadata got = dialog.metadata();
        QCOMPARE(got.language(), expectedLanguage);
        QCOMPARE(got.title(), QStringLiteral("Harbour Lights II"));
        QCOMPARE(got.creator(), QStringLiteral("I. Marsh"));
        QCOMPARE(got.publisher(), QStringLiteral("Tidewater Books"));
        QCOMPARE(got.borderWidth(), 8);
        QCOMPARE(got.borderColor(), QColor(10, 120, 10));
        QVERIFY(got.isRightToLeft());
        QVERIFY(got.isVertical());
        QCOMPARE(int(got.writingMode()), int(VerticalRL));
        QCOMPARE(got.resolutionWidth(), 1000);
        QCOMPARE(got.resolutionHeight(), 1600);
        // The untouched cover comes back in its stored relative form, while the table of contents
        // below comes back as the full path shown on the page.
        QCOMPARE(got.coverImage().path(), QStringLiteral("images/cover-image.jpg"));
        QCOMPARE(got.htmlTocPath(), bookFolder() + QStringLiteral("/toc.html"));
        QCOMPARE(got.folder(), stored.folder());
        QCOMPARE(int(got.bookType()), type);
        QVERIFY(got.hdImages());
        QCOMPARE(got.source(), stored.source());
        QCOMPARE(got.layoutType(), LayoutType::DoublePageSpread);
        QCOMPARE(got.startSide(), StartSide::StartRight);
    }

    void coverRule_data()
    {
        // The rule for the id: a stored one is kept even when the picture changes, and a book
        // without one gets "cover-image" once a cover is chosen.
        QTest::addColumn<QString>("storedId");
        QTest::addColumn<QString>("storedPath");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<QString>("expectedId");
        QTest::newRow("same cover") << "front"
                                    << "images/cover-image.jpg" << false << "front";
        QTest::newRow("new cover keeps the id") << "front"
                                                << "images/cover-image.jpg" << true << "front";
        QTest::newRow("new cover, no id") << ""
                                          << "images/cover-image.jpg" << true << "cover-image";
        QTest::newRow("first cover of a book without one") << ""
                                                           << "" << true << "cover-image";
    }
    void coverRule()
    {
        QFETCH(QString, storedId);
        QFETCH(QString, storedPath);
        QFETCH(bool, choose);
        QFETCH(QString, expectedId);
        BookMetadata stored = book();
        stored.setCoverImage(CoverImage(storedId, storedPath));
        // The picture lies outside the book folder and is called new.png, so the expected id
        // "cover-image" cannot have been taken from its file name.
        const QString chosen = writePicture(m_temp.filePath(QStringLiteral("new.png")), QSize(500, 700), Qt::darkGreen);
        BookMetadataDialog dialog;
        dialog.setMetadata(stored);
        if (choose)
            details(&dialog)->setCoverImage(chosen);
        dialog.accept();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.metadata().coverImage().id(), expectedId);
        // A chosen picture comes back with exactly the path it was given, and an unchanged cover
        // with its stored one.
        QCOMPARE(dialog.metadata().coverImage().path(), choose ? chosen : storedPath);
    }

    // OK on an incomplete page shows that page and keeps the dialog open.
    void incompletePage_data()
    {
        // Searched with contains(), so "language+title" sets off both faults in one row.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<int>("tab"); // -1: accepted
        QTest::newRow("complete") << "" << -1;
        QTest::newRow("no language") << "language" << 0;
        QTest::newRow("no title") << "title" << 1;
        QTest::newRow("no author") << "author" << 1;
        QTest::newRow("no cover") << "cover" << 1;
        // Both pages are incomplete here, and the first tab is the one that must be shown.
        QTest::newRow("no language and no title") << "language+title" << 0;
    }
    void incompletePage()
    {
        QFETCH(QString, fault);
        QFETCH(int, tab);
        BookMetadata stored = book();
        // Language and cover are emptied in the book before it is loaded; title and author are
        // emptied on the page afterwards. OK must notice both ways.
        if (fault.contains(QLatin1String("language")))
            stored.setLanguage(QString());
        if (fault.contains(QLatin1String("cover")))
            stored.setCoverImage(CoverImage());
        BookMetadataDialog dialog;
        dialog.setMetadata(stored);
        if (fault.contains(QLatin1String("title")))
            details(&dialog)->setTitle(QString());
        // A single space, not an empty string: an author made of blanks has to count as missing.
        if (fault.contains(QLatin1String("author")))
            details(&dialog)->setAuthor(QStringLiteral(" "));
        // The button is already off for an incomplete book. accept() is called directly below, so
        // the dialog's own check is tested apart from the button.
        QCOMPARE(okButtonOf(&dialog)->isEnabled(), tab < 0);

        // Starts on the tab that is not expected, so the final index proves a switch. If tab 1 is
        // at fault the dialog starts on 0, and the other way round.
        tabsOf(&dialog)->setCurrentIndex(tab == 0 ? 1 : 0);
        // QDialog emits finished() whenever it closes with a result, so a count of zero means that
        // accept() was refused.
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.accept();
        if (tab < 0) {
            QCOMPARE(finished.count(), 1);
        } else {
            QCOMPARE(finished.count(), 0);
            QCOMPARE(tabsOf(&dialog)->currentIndex(), tab);
        }
    }

    void canvasSizeLockedForABookWithPages()
    {
        BookMetadataDialog dialog;
        // Locked before the book is loaded, so the check also shows that setMetadata() does not
        // enable the field again.
        dialog.setOriginalResolutionDisabled(true);
        dialog.setMetadata(book());
        auto* width = panels(&dialog)->findChild<QSpinBox*>(QStringLiteral("spnWidth"));
        QVERIFY(width);
        QVERIFY(!width->isEnabled());
        dialog.setOriginalResolutionDisabled(false);
        QVERIFY(width->isEnabled());
    }

    // Cancel hands back the book's metadata as it came, whatever was edited.
    void cancelKeepsTheBook()
    {
        const BookMetadata stored = book();
        BookMetadataDialog dialog;
        dialog.setMetadata(stored);
        // A script of its own for this test: the answers are queued on it and the question is
        // counted on it, not on m_dialogs.
        ScriptedDialogs dialogs;
        // Queued ahead of time for the question that the landscape click raises inside the
        // callback below.
        dialogs.answerMessage(QMessageBox::Ok);
        // The callback plays the user while the dialog is being run. It has to close the dialog
        // itself, and it presses the real Cancel button so that the normal reject path is taken.
        dialogs.answerDialog([](QDialog* shown) {
            details(shown)->setTitle(QStringLiteral("Changed"));
            clickOrientation(shown, 1);
            shown->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            return shown->result();
        });
        QCOMPARE(UserDialogs::instance()->execDialog(&dialog), int(QDialog::Rejected));
        QCOMPARE(dialogs.count(ScriptedDialogs::Message), 1);
        const BookMetadata got = dialog.metadata();
        // The title was changed and landscape was confirmed, yet none of it may leak out: the book
        // is still portrait at 1200 x 1920.
        QCOMPARE(got.title(), stored.title());
        QCOMPARE(got.orientationLock(), OrientationLock::Portrait);
        QCOMPARE(got.resolutionWidth(), 1200);
        QCOMPARE(got.resolutionHeight(), 1920);
    }

    void consoleMessagesPassOn()
    {
        BookMetadataDialog dialog;
        QSignalSpy messages(&dialog, &BookMetadataDialog::emitConsoleMessage);
        // Emitted straight from the pages, so the test needs no action that would cause a message
        // and checks the forwarding alone.
        emit panels(&dialog)->emitConsoleMessage(QStringLiteral("from the panels"));
        emit details(&dialog)->emitConsoleMessage(QStringLiteral("from the details"));
        QCOMPARE(messages.count(), 2);
        // The first index picks the emission and the second its argument. The order shows that
        // messages are passed on as they come.
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("from the panels"));
        QCOMPARE(messages.at(1).at(0).toString(), QStringLiteral("from the details"));
    }
};

// The Q_OBJECT class is defined in this source file, so the moc output has to be included after
// it. Qt Test finds the private slots through it and pairs each with the slot of the same name
// ending in _data.
SL_TEST_MAIN(BookMetadataDialogTest)
#include "tst_bookmetadatadialog.moc"
