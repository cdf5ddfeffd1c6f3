/*
 * Opens the settings dialog of a kids' book on prepared metadata, edits its pages from code and
 * checks what the dialog hands back. A test usually takes the metadata from book(), passes it to
 * setMetadata(), reaches the pages through details(), cover() and orientation(), ends with
 * accept() or Cancel, and then reads metadata(). The edits come after setMetadata(), which fills
 * the pages. The temporary folder is shared by all tests, while the scripted dialogs are made anew
 * for each one.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "ChooseCoverPage.h"
#include "KidsBookDetailsPage.h"
#include "KidsBookMetadataDialog.h"
#include "KidsBookOrientationPage.h"
#include "MetadataFixtures.h"
#include "ScriptedDialogs.h"
#include "UserDialogs.h"

#include <QComboBox>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

// The settings of an open kids' book, on the wizard's own pages.
class KidsBookMetadataDialogTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;
    // Whatever a page asks is answered at once.
    std::unique_ptr<ScriptedDialogs> m_dialogs;

    // The parent folder m_temp lies outside the book, so pictures placed directly in it count as
    // coming from elsewhere.
    QString bookFolder() const { return m_temp.filePath(QStringLiteral("book")); }

    // A landscape spread book starting on the right, with a cover inside
    // its folder, stored relative to it as a book keeps it.
    BookMetadata book()
    {
        // The picture has to exist on disk: a cover that cannot be read keeps the dialog from
        // being accepted, as the "unreadable cover" row shows.
        writePicture(bookFolder() + QStringLiteral("/images/cover-image.jpg"));
        BookMetadata metadata;
        metadata.setBookType(BookType::Kids);
        metadata.setTitle(QStringLiteral("The Owl Who Sang"));
        metadata.setCreator(QStringLiteral("Ada Quill"));
        metadata.setPublisher(QStringLiteral("Fernhouse"));
        metadata.setLanguage(QStringLiteral("en"));
        metadata.setFolder(bookFolder());
        metadata.setOrientationLock(OrientationLock::Landscape);
        metadata.setLayoutType(LayoutType::DoublePageSpread);
        metadata.setStartSide(StartSide::StartRight);
        metadata.setResolutionWidth(2048);
        metadata.setResolutionHeight(1536);
        // The path is relative to the folder set above; the cover page shows it joined to that
        // folder, while the metadata keeps the short form.
        metadata.setCoverImage(CoverImage(QStringLiteral("cover-image"), QStringLiteral("images/cover-image.jpg")));
        return metadata;
    }

    // The pages are found by type alone, which relies on the dialog holding one of each. Taking a
    // plain QDialog lets the scripted answer in the Cancel test use them too.
    static KidsBookDetailsPage* details(QDialog* dialog) { return dialog->findChild<KidsBookDetailsPage*>(); }
    static ChooseCoverPage* cover(QDialog* dialog) { return dialog->findChild<ChooseCoverPage*>(); }
    static KidsBookOrientationPage* orientation(QDialog* dialog)
    {
        return dialog->findChild<KidsBookOrientationPage*>();
    }

private slots:
    // Installed before each test and data row, so the count of dialogs starts at zero every time.
    void init() { m_dialogs.reset(new ScriptedDialogs); }
    void cleanup() { m_dialogs.reset(); }

    void form()
    {
        KidsBookMetadataDialog dialog;
        dialog.setMetadata(book());
        QCOMPARE(dialog.objectName(), QStringLiteral("KidsBookMetadataDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Metadata & Settings"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(!dialog.windowIcon().isNull());
        QCOMPARE(tabTitles(&dialog), (QStringList{"Book Details", "Book Orientation & Layout", "Cover Image"}));
        // The casts bring both sides to QWidget pointers, so the comparison is between the same
        // types; the order of the tabs is fixed here because other tests address them by index.
        QCOMPARE(tabsOf(&dialog)->widget(0), static_cast<QWidget*>(details(&dialog)));
        QCOMPARE(tabsOf(&dialog)->widget(1), static_cast<QWidget*>(orientation(&dialog)));
        QCOMPARE(tabsOf(&dialog)->widget(2), static_cast<QWidget*>(cover(&dialog)));
        QVERIFY(okButtonOf(&dialog)->isEnabled());
        // Shown, not changeable.
        QCOMPARE(orientation(&dialog)->isLandscape(), 1);
        QCOMPARE(orientation(&dialog)->landscapeLayout(), 2);
        QCOMPARE(orientation(&dialog)->isFirstPageRight(), 1);
        // Stored as "images/cover-image.jpg" but shown as a full path under the book folder.
        QCOMPARE(cover(&dialog)->coverImagePath(), bookFolder() + QStringLiteral("/images/cover-image.jpg"));
        // One picture per tab, with the index added to the name so that the three do not overwrite
        // each other.
        for (int tab = 0; tab < 3; ++tab) {
            tabsOf(&dialog)->setCurrentIndex(tab);
            Artefacts::save(&dialog, Artefacts::currentName() + QStringLiteral("-tab%1").arg(tab));
        }
    }

    // What comes back after OK: the details as edited, everything else as
    // the book had it. Languages the list lacks come back unchanged.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("storedLanguage");
        QTest::addColumn<QString>("pickedLanguage"); // "" leaves the list alone
        QTest::addColumn<QString>("expectedLanguage");
        QTest::newRow("listed language kept") << "en"
                                              << ""
                                              << "en";
        // A code the list does not offer must survive an OK in which the user never touched the
        // list, rather than turn into some entry of the list.
        QTest::newRow("unlisted language kept") << "x-elvish"
                                                << ""
                                                << "x-elvish";
        QTest::newRow("unlisted region kept") << "en-NZ"
                                              << ""
                                              << "en-NZ";
        QTest::newRow("another language chosen") << "en"
                                                 << "de"
                                                 << "de";
        QTest::newRow("unlisted, then a listed one chosen") << "x-elvish"
                                                            << "fr"
                                                            << "fr";
    }
    void roundTrip()
    {
        QFETCH(QString, storedLanguage);
        QFETCH(QString, pickedLanguage);
        QFETCH(QString, expectedLanguage);
        BookMetadata stored = book();
        stored.setLanguage(storedLanguage);
        // Neither the source nor the writing mode has a field on the pages. They are given
        // distinct values here so that their loss on the way through the dialog would be noticed.
        stored.setSource(QStringLiteral("urn:isbn:123#TZRA/1.003"));
        stored.setWritingMode(HorizontalRL);

        KidsBookMetadataDialog dialog;
        dialog.setMetadata(stored);
        details(&dialog)->setTitle(QStringLiteral("The Owl Who Sang Twice"));
        details(&dialog)->setAuthor(QStringLiteral("A. Quill"));
        details(&dialog)->setPublisher(QStringLiteral("Fernhouse Press"));
        if (!pickedLanguage.isEmpty()) {
            auto* languages = details(&dialog)->findChild<QComboBox*>();
            QVERIFY(languages);
            // Entries are looked up by language code, not by the name shown. findData() gives -1
            // for a missing code, and the check also refuses index 0, so the choice is never the
            // first entry.
            const int index = languages->findData(pickedLanguage);
            QVERIFY(index > 0);
            languages->setCurrentIndex(index);
        }
        // The spy must exist before accept(), or the signal would be missed. A count of one also
        // proves that no page held the dialog open.
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.accept();
        QCOMPARE(accepted.count(), 1);

        const BookMetadata got = dialog.metadata();
        QCOMPARE(got.title(), QStringLiteral("The Owl Who Sang Twice"));
        QCOMPARE(got.creator(), QStringLiteral("A. Quill"));
        QCOMPARE(got.publisher(), QStringLiteral("Fernhouse Press"));
        // With an empty pick this is the stored code; otherwise the picked one, so "x-elvish"
        // followed by "fr" must give "fr".
        QCOMPARE(got.language(), expectedLanguage);
        // Not shown or not changeable here: as stored.
        QCOMPARE(got.folder(), stored.folder());
        QCOMPARE(got.orientationLock(), stored.orientationLock());
        QCOMPARE(got.layoutType(), stored.layoutType());
        QCOMPARE(got.startSide(), stored.startSide());
        QCOMPARE(got.resolutionWidth(), 2048);
        QCOMPARE(got.resolutionHeight(), 1536);
        QCOMPARE(got.source(), stored.source());
        // Compared as plain integers, so a failure prints numbers.
        QCOMPARE(int(got.writingMode()), int(HorizontalRL));
        QCOMPARE(got.coverImage().id(), QStringLiteral("cover-image"));
        QCOMPARE(got.coverImage().path(), QStringLiteral("images/cover-image.jpg"));
    }

    // The cover shown is the book's own unless the user chose another.
    void coverRule_data()
    {
        QTest::addColumn<QString>("storedId");
        QTest::addColumn<QString>("storedPath"); // relative to the book folder; "<imported>": brought in
        QTest::addColumn<QString>("chosen");     // "" keeps what is shown
        QTest::addColumn<QString>("expectedId");
        QTest::addColumn<QString>("expectedPath"); // "<chosen>", "<stored>"
        QTest::newRow("same cover, relative") << "cover-image"
                                              << "images/cover-image.jpg"
                                              << ""
                                              << "cover-image"
                                              << "<stored>";
        QTest::newRow("same cover, brought in") << "front"
                                                << "<imported>"
                                                << ""
                                                << "front"
                                                << "<stored>";
        // Choosing another picture changes the path but not the id: "front" stays "front". Only a
        // book whose cover has no id gets "cover-image", as in the last two rows.
        QTest::newRow("new cover keeps the id") << "front"
                                                << "images/cover-image.jpg"
                                                << "new.png"
                                                << "front"
                                                << "<chosen>";
        QTest::newRow("new cover replaces one brought in") << "front"
                                                           << "<imported>"
                                                           << "new.png"
                                                           << "front"
                                                           << "<chosen>";
        QTest::newRow("new cover, no id") << ""
                                          << "images/cover-image.jpg"
                                          << "new.png"
                                          << "cover-image"
                                          << "<chosen>";
        QTest::newRow("first cover of a book without one") << ""
                                                           << ""
                                                           << "new.png"
                                                           << "cover-image"
                                                           << "<chosen>";
    }
    void coverRule()
    {
        QFETCH(QString, storedId);
        QFETCH(QString, storedPath);
        QFETCH(QString, chosen);
        QFETCH(QString, expectedId);
        QFETCH(QString, expectedPath);
        BookMetadata stored = book();
        // For a cover brought in, the path changes during the import, so the test does not spell
        // it out and compares with stored afterwards. The check on isCoverInBook() makes sure the
        // row starts from that state.
        if (storedPath == QLatin1String("<imported>")) {
            stored.setCoverImage(CoverImage(storedId, QStringLiteral("images/cover-image.jpg")));
            QVERIFY(stored.importCoverImage(bookFolder() + QStringLiteral("/content.opf")));
            QVERIFY(stored.isCoverInBook());
        } else {
            stored.setCoverImage(CoverImage(storedId, storedPath));
        }
        QString chosenPath;
        // Written beside the book folder, not inside it, so the chosen cover is plainly not part
        // of the book yet.
        if (!chosen.isEmpty())
            chosenPath = writePicture(m_temp.filePath(chosen), QSize(500, 700), Qt::darkGreen);

        KidsBookMetadataDialog dialog;
        dialog.setMetadata(stored);
        // Without a choice the page is left alone, which is the case where the stored cover must
        // come back.
        if (!chosenPath.isEmpty())
            cover(&dialog)->setCoverImagePath(chosenPath);
        QVERIFY(okButtonOf(&dialog)->isEnabled());
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        dialog.accept();
        QCOMPARE(accepted.count(), 1);
        const BookMetadata got = dialog.metadata();
        QCOMPARE(got.coverImage().id(), expectedId);
        if (expectedPath == QLatin1String("<chosen>")) {
            // A new choice comes back with the path the user picked, and is no longer marked as
            // being in the book even if the old cover was.
            QCOMPARE(got.coverImage().path(), chosenPath);
            QVERIFY(!got.isCoverInBook());
        } else {
            // The page shows a full path, yet the stored form must return:
            // "images/cover-image.jpg" stays relative when the user changed nothing.
            QCOMPARE(got.coverImage().path(), stored.coverImage().path());
            QCOMPARE(got.isCoverInBook(), stored.isCoverInBook());
        }
    }

    // OK on an incomplete page shows that page and keeps the dialog open;
    // the OK button follows the details and the orientation only.
    void incompletePage_data()
    {
        // The words are matched by contains(), so "title+no cover" causes two faults in one row.
        // "bad cover" is compared as a whole.
        QTest::addColumn<QString>("fault");
        QTest::addColumn<bool>("okEnabled");
        QTest::addColumn<int>("tab"); // -1: accepted
        QTest::newRow("complete") << "" << true << -1;
        QTest::newRow("no title") << "title" << false << 0;
        QTest::newRow("no author") << "author" << false << 0;
        QTest::newRow("no language") << "language" << false << 0;
        QTest::newRow("no cover") << "no cover" << true << 2;
        QTest::newRow("unreadable cover") << "bad cover" << true << 2;
        // With faults on two pages the first one wins: tab 0 is shown, not tab 2.
        QTest::newRow("no title and no cover") << "title+no cover" << false << 0;
        // Shown as single pages, as the book is laid out.
        QTest::newRow("landscape without a layout") << "layout" << true << -1;
    }
    void incompletePage()
    {
        QFETCH(QString, fault);
        QFETCH(bool, okEnabled);
        QFETCH(int, tab);
        BookMetadata stored = book();
        // These faults are in the book before the dialog sees it; the title and the author are
        // emptied later on the page, as a user would do it.
        if (fault.contains(QLatin1String("language")))
            stored.setLanguage(QString());
        if (fault.contains(QLatin1String("no cover")))
            stored.setCoverImage(CoverImage());
        if (fault.contains(QLatin1String("layout")))
            stored.setLayoutType(LayoutType::None);
        // The file exists and can be opened but holds no image, which separates this case from
        // having no cover at all.
        if (fault == QLatin1String("bad cover")) {
            QFile broken(m_temp.filePath(QStringLiteral("broken.jpg")));
            QVERIFY(broken.open(QIODevice::WriteOnly));
            broken.write("not a picture");
            broken.close();
            stored.setCoverImage(CoverImage(QStringLiteral("cover-image"), broken.fileName()));
        }

        KidsBookMetadataDialog dialog;
        dialog.setMetadata(stored);
        // Two spaces rather than an empty text: a title made of blanks has to count as missing.
        if (fault.contains(QLatin1String("title")))
            details(&dialog)->setTitle(QStringLiteral("  "));
        if (fault.contains(QLatin1String("author")))
            details(&dialog)->setAuthor(QString());
        QCOMPARE(okButtonOf(&dialog)->isEnabled(), okEnabled);

        // No row expects to end on tab 1, so arriving at 0 or 2 proves that accept() switched the
        // page.
        tabsOf(&dialog)->setCurrentIndex(1);
        QSignalSpy finished(&dialog, &QDialog::finished);
        dialog.accept();
        // An accepted dialog emits finished() once; one that stays open emits nothing and moves to
        // the page at fault.
        if (tab < 0) {
            QCOMPARE(finished.count(), 1);
            QCOMPARE(dialog.result(), int(QDialog::Accepted));
            // The orientation page shows a missing layout as single pages, but that must not leak
            // into the result: None goes in and None comes out.
            QCOMPARE(dialog.metadata().layoutType(), stored.layoutType());
        } else {
            QCOMPARE(finished.count(), 0);
            QCOMPARE(tabsOf(&dialog)->currentIndex(), tab);
            // As long as OK has not gone through, metadata() still gives the book's own title,
            // even though the page now holds blanks.
            QCOMPARE(dialog.metadata().title(), stored.title());
        }
        // The unreadable picture makes the dialog ask or tell the user something exactly once; the
        // scripted dialogs answer it, so the test does not wait for input.
        if (fault == QLatin1String("bad cover"))
            QCOMPARE(m_dialogs->count(ScriptedDialogs::Dialog), 1);
    }

    // Cancel hands back the book's metadata as it came, whatever was edited.
    void cancelKeepsTheBook()
    {
        const BookMetadata stored = book();
        KidsBookMetadataDialog dialog;
        dialog.setMetadata(stored);
        // A second script, local to this test, because here the settings dialog itself is the one
        // to be answered.
        ScriptedDialogs dialogs;
        dialogs.answerDialog([](QDialog* shown) {
            details(shown)->setTitle(QStringLiteral("Changed"));
            // No such file is created; the path only has to differ from the stored one, since
            // Cancel discards it.
            cover(shown)->setCoverImagePath(QStringLiteral("/elsewhere/cover.png"));
            shown->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
            // Clicking Cancel has already set the dialog's result, which is passed on as the
            // outcome of execDialog().
            return shown->result();
        });
        // Run through UserDialogs so that the script above receives the dialog; it edits and
        // cancels before this call returns.
        QCOMPARE(UserDialogs::instance()->execDialog(&dialog), int(QDialog::Rejected));
        QCOMPARE(dialog.metadata().title(), stored.title());
        QCOMPARE(dialog.metadata().coverImage().path(), stored.coverImage().path());
    }

    void consoleMessagesPassOn()
    {
        KidsBookMetadataDialog dialog;
        QSignalSpy messages(&dialog, &KidsBookMetadataDialog::emitConsoleMessage);
        // The pages' signals are emitted directly, since only the forwarding is tested. Each must
        // arrive once and in the order sent, with its text unchanged.
        emit details(&dialog)->emitConsoleMessage(QStringLiteral("from the details"));
        emit cover(&dialog)->emitConsoleMessage(QStringLiteral("from the cover"));
        QCOMPARE(messages.count(), 2);
        QCOMPARE(messages.at(0).at(0).toString(), QStringLiteral("from the details"));
        QCOMPARE(messages.at(1).at(0).toString(), QStringLiteral("from the cover"));
    }
};

SL_TEST_MAIN(KidsBookMetadataDialogTest)
#include "tst_kidsbookmetadatadialog.moc"
