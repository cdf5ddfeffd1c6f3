/*
 * Checks that a manga page marked as half of a pair loses the mark when its other half is missing,
 * and that the two windows around validation behave. pagePairs() takes its cases from
 * pagePairs_data(): it builds a book, sets the flags, saves the package, validates, then compares
 * the messages, the flags in memory and the package on disk. The package has to be saved before
 * validation, because its bytes show afterwards whether the validator rewrote it. The other tests
 * need no book.
 */
#include "TestMain.h"

#include "AppFixtures.h"
#include "Artefacts.h"

#include "FixedLayoutBookValidator.h"
#include "NonClosableProgressDialog.h"
#include "OPFDocument.h"
#include "PageSpreadProperties.h"
#include "ValidationResultDialog.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>

using Pellix::FixedLayoutBook;
using Pellix::Validator::FixedLayoutBookValidator;

// addColumn() and QFETCH carry the flag lists through the metatype system, so QList<int> has to be
// known to it.
Q_DECLARE_METATYPE(QList<int>)

class BookValidatorTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;
    // Counted up before use, so the rows build in book1, book2 and so on, and no row finds files
    // left by an earlier one.
    int m_books = 0;

private slots:
    void initTestCase() { QVERIFY(m_temp.isValid()); }

    // Manga pages marked as half a pair need their other half next to them
    // in reading order; one without becomes single again and the package
    // says so. Comic and kids' books are left as they are.
    void pagePairs_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("writingMode");
        QTest::addColumn<QList<int>>("flags");
        // A message is written as "index:properties". pagePairs() expands it to the full text, so
        // a row names just the page and the reverted flags.
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QList<int>>("after");
        // Kept as ints because a page holds a set of flags: one row gives a page both sl and
        // blank.
        const int fl = FacingPageLeft, fr = FacingPageRight, sl = PageSpreadLeft, sr = PageSpreadRight,
                  blank = LayoutBlank;
        QTest::newRow("last page a left half") << int(BookType::Manga) << 0 << QList<int>{0, 0, sl}
                                               << QStringList({"2:page-spread-left"}) << QList<int>{0, 0, 0};
        QTest::newRow("spread, left to right")
            << int(BookType::Manga) << 0 << QList<int>{sl, sr} << QStringList() << QList<int>{sl, sr};
        // The order of the halves depends on the reading direction. Read right to left, the right
        // half must come first, so {sl, sr} fails for both pages and gives two messages, while the
        // next row's {sr, sl} passes.
        QTest::newRow("same spread, right to left")
            << int(BookType::Manga) << 1 << QList<int>{sl, sr}
            << QStringList({"0:page-spread-left", "1:page-spread-right"}) << QList<int>{0, 0};
        QTest::newRow("spread, right to left")
            << int(BookType::Manga) << 1 << QList<int>{sr, sl} << QStringList() << QList<int>{sr, sl};
        QTest::newRow("spread, vertical right to left")
            << int(BookType::Manga) << 3 << QList<int>{0, sr, sl} << QStringList() << QList<int>{0, sr, sl};
        QTest::newRow("facing pair") << int(BookType::Manga) << 0 << QList<int>{fl, fr, 0} << QStringList()
                                     << QList<int>{fl, fr, 0};
        // Left followed by right is not enough: both halves must be of the same sort, facing or
        // spread. Here both pages revert.
        QTest::newRow("facing then spread is no pair")
            << int(BookType::Manga) << 0 << QList<int>{fl, sr}
            << QStringList({"0:facing-page-left", "1:page-spread-right"}) << QList<int>{0, 0};
        // Just the pairing flag is removed. The message names both properties the page had, but
        // layout-blank stays set afterwards.
        QTest::newRow("layout blank kept") << int(BookType::Manga) << 0 << QList<int>{sl | blank, 0}
                                           << QStringList({"0:page-spread-left layout-blank"}) << QList<int>{blank, 0};
        QTest::newRow("comic untouched") << int(BookType::Comic) << 0 << QList<int>{sl, 0} << QStringList()
                                         << QList<int>{sl, 0};
        QTest::newRow("kids untouched") << int(BookType::Kids) << 1 << QList<int>{fr} << QStringList()
                                        << QList<int>{fr};
    }
    void pagePairs()
    {
        QFETCH(int, kind);
        const BookType type = BookType(kind);
        QFETCH(int, writingMode);
        QFETCH(QList<int>, flags);
        QFETCH(QStringList, messages);
        QFETCH(QList<int>, after);
        QStringList names;
        for (int i = 0; i < flags.size(); ++i)
            names << QStringLiteral("p%1").arg(i);
        auto book = AppFixtures::newBook(type, m_temp.filePath(QStringLiteral("book%1").arg(++m_books)), names);
        QVERIFY(book);
        BookMetadata m = book->metadata();
        // The metadata is changed in a local variable, so it has to be handed back with
        // setMetadata() before the validator can see the new writing mode.
        m.setWritingMode(WritingMode(writingMode));
        book->setMetadata(m);
        for (int i = 0; i < flags.size(); ++i)
            book->page(i)->setSpreadFlags(flags.at(i));
        // Writes the package with the unrepaired flags still in it. The bytes read next are the
        // reference for the rows that expect no rewrite.
        QVERIFY(book->generateOpf());
        const QByteArray package = TestFiles::readAll(book->opfPath());

        FixedLayoutBookValidator validator(book.get());
        const QList<ValidationMessage> found = validator.validate();
        QStringList expected;
        for (const QString& message : qAsConst(messages)) {
            // Splits at the first colon: "2:page-spread-left" gives page 2 and the text put
            // between the brackets. The page's display name goes in front, so a message reported
            // for the wrong page fails too.
            const int index = message.section(QLatin1Char(':'), 0, 0).toInt();
            expected << book->page(index)->displayName() + QLatin1Char('|')
                            + QStringLiteral(
                                  "Corresponding Facing or Double Page not found. Reverting [ %1 ] to single page.")
                                  .arg(message.section(QLatin1Char(':'), 1));
        }
        QStringList actual;
        for (const ValidationMessage& message : found)
            actual << message.fileName + QLatin1Char('|') + message.message;
        QCOMPARE(actual, expected);
        QList<int> now;
        for (int i = 0; i < book->pageCount(); ++i)
            now << book->page(i)->spreadFlags();
        QCOMPARE(now, after);

        // The package follows a repair; otherwise it is not written.
        if (messages.isEmpty()) {
            QCOMPARE(TestFiles::readAll(book->opfPath()), package);
        } else {
            // Reads the package afresh from disk, so a repair made just in memory would fail here.
            // Spine entry i belongs to page i, and outer spaces are ignored on both sides.
            OPFDocument opf(book->opfPath());
            QVERIFY(opf.initialize());
            for (int i = 0; i < after.size(); ++i)
                QCOMPARE(opf.spineProperties(i).trimmed(), spreadFlagsToProperties(after.at(i)).trimmed());
        }
        // A second run finds nothing left to repair.
        QCOMPARE(validator.validate(), QList<ValidationMessage>());
    }

    void noBookNoMessages()
    {
        // A null book is a valid argument: validate() must return an empty list and not touch the
        // pointer.
        FixedLayoutBookValidator validator(nullptr);
        QCOMPARE(validator.validate(), QList<ValidationMessage>());
    }

    // The note shown while validating can be neither closed nor cancelled.
    void progressNoteCannotBeClosed()
    {
        NonClosableProgressDialog note(nullptr, Qt::WindowSystemMenuHint);
        // Without its button the dialog can still be cancelled from the keyboard or closed by the
        // window system, which is what the steps below try.
        note.setCancelButton(nullptr);
        note.setLabelText(QStringLiteral("Validating Book ..."));
        // An equal minimum and maximum turn the bar into a busy indicator with no percentage.
        note.setRange(0, 0);
        QSignalSpy canceled(&note, &QProgressDialog::canceled);
        note.show();
        QVERIFY(QTest::qWaitForWindowExposed(&note));
        QCOMPARE(note.windowTitle(), QStringLiteral("Storyloom"));
        QVERIFY(!(note.windowFlags() & Qt::WindowContextHelpButtonHint));
        // In a plain progress dialog Escape cancels. The spy was set up before this, so a cancel
        // from here or from close() would be counted.
        QTest::keyClick(&note, Qt::Key_Escape);
        // close() returns false when the dialog refuses the close event.
        QVERIFY(!note.close());
        QVERIFY(note.isVisible());
        QCOMPARE(canceled.count(), 0);
        Artefacts::save(&note);
    }

    // One row per finding: the finding, then the page.
    void resultDialogListsTheFindings()
    {
        // A finding is given as page name, then text. The table shows them the other way round, so
        // the checks below expect the text in column 0.
        const QList<ValidationMessage> messages = {{QStringLiteral("Page-3"), QStringLiteral("first finding")},
                                                   {QStringLiteral("Page-7"), QStringLiteral("second finding")}};
        ValidationResultDialog dialog(nullptr, messages);
        QCOMPARE(dialog.objectName(), QStringLiteral("ValidationResultDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Validation Results"));
        QCOMPARE(dialog.size(), QSize(490, 294));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        // Table and button box are looked up by object name, so renaming either in the dialog
        // breaks this test.
        auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("tblMsg"));
        QVERIFY(table);
        QCOMPARE(table->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(table->columnCount(), 2);
        QCOMPARE(table->horizontalHeaderItem(0)->text(), QStringLiteral("Warning"));
        QCOMPARE(table->horizontalHeaderItem(1)->text(), QStringLiteral("Filename"));
        QCOMPARE(table->rowCount(), 2);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("first finding"));
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("Page-3"));
        QCOMPARE(table->item(1, 0)->text(), QStringLiteral("second finding"));
        QCOMPARE(table->columnWidth(0), 300);
        QCOMPARE(table->columnWidth(1), 150);
        Artefacts::save(&dialog);

        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QVERIFY(buttons);
        QSignalSpy accepted(&dialog, &QDialog::accepted);
        buttons->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(accepted.count(), 1);
    }
};

// The class is declared in a source file, so its moc output has to be included below for the slots
// to be found.
SL_TEST_MAIN(BookValidatorTest)
#include "tst_bookvalidator.moc"
