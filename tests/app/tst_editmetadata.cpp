/*
 * Runs BookManagerDock::editMetadata() on real books in a temporary folder and then compares the
 * book, its files, the tree, the console messages and the log. init() builds a new controller and
 * dock for each data row, and open() makes the book, adds its pages and loads it into the dock.
 * The dialog is answered by a function that each test hands to ScriptedDialogs before the call,
 * because the call does not return until the dialog is closed. The last test asks the rule in
 * BookMetadataChange directly, without a dialog.
 */
#include "TestMain.h"

#include "LogCapture.h"
#include "MetadataFixtures.h"
#include "PageBooks.h"
#include "ScriptedDialogs.h"
#include "WizardPageFixture.h"

#include "BookController.h"
#include "BookManagerDock.h"
#include "BookMetadataChange.h"
#include "ChooseCoverPage.h"
#include "FileBrowserTree.h"
#include "KidsBookDetailsPage.h"
#include "VLLogger.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <log4cplus/logger.h>

#include <memory>

using Pellix::FixedLayoutBook;

namespace {

QStringList coverFiles(const FixedLayoutBook* book)
{
    // The number of these files tells whether a cover was copied: one after the book is made, and
    // a second beside it when a new cover is brought in.
    return QDir(book->bookFolder()).entryList({QStringLiteral("cover-image*")}, QDir::Files);
}

QStringList messages(const QSignalSpy& spy)
{
    // Collects the first argument of every signal caught, which for consoleMessage is its text.
    QStringList result;
    for (const QList<QVariant>& arguments : spy)
        result << arguments.at(0).toString();
    return result;
}

} // namespace

// Editing a book's metadata from the page manager: the dialog of the book's
// kind, its answer written to the book, the cover brought in only when it
// changed, and in every case the tree listed again and the book saved.
class EditMetadataTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<BookController> m_controller;
    // Declared after the controller it points to, so it would also be destroyed before it if
    // cleanup() did not run.
    std::unique_ptr<BookManagerDock> m_dock;

    QString picture(const QString& name, const QColor& colour = QColor(40, 90, 160))
    {
        return writePicture(m_temp->filePath(QStringLiteral("pictures/") + name), QSize(600, 800), colour);
    }
    // A book with a cover, as read back from its package: the cover counts
    // as not brought in.
    FixedLayoutBook* open(const BookSpec& spec)
    {
        // The folder name is fixed, so a test can open one book per temporary folder.
        const QString folder = m_temp->filePath(QStringLiteral("book"));
        BookMetadata metadata = bookMetadata(spec, folder);
        metadata.setCreator(QStringLiteral("Ann Author"));
        metadata.setCoverImage(CoverImage(QStringLiteral("cover-image"), picture(QStringLiteral("first.png"))));
        m_controller->createBook(metadata, folder);
        // Null when the book could not be made. The callers check for it before they go on.
        FixedLayoutBook* book = m_controller->book();
        if (!book)
            return nullptr;
        for (int i = 0; i < spec.pages; ++i)
            book->createPage(int(spec.type), i);
        BookMetadata reread = book->metadata();
        // Setting the cover to itself is not idle: it is the step that makes the cover count as
        // not brought in. Without it the unchanged-cover rows would start from another state and
        // test less.
        reread.setCoverImage(reread.coverImage());
        book->setMetadata(reread);
        // Comes after the pages and metadata are in place, so the tree starts out in step with the
        // book.
        m_dock->loadBook(book);
        // Forgets what was asked while the book was being made, so last() in the tests can only
        // mean the metadata dialog.
        m_dialogs->clear();
        return book;
    }
    FileBrowserTree* tree() const { return m_dock->findChild<FileBrowserTree*>(QStringLiteral("twComicTree")); }

private slots:
    void initTestCase()
    {
        VLLogger::ensureInitialized();
        // The tests look for INFO lines, which a higher log level would drop before LogCapture
        // could see them.
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::INFO_LOG_LEVEL);
    }
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_controller = std::make_unique<BookController>();
        m_dock = std::make_unique<BookManagerDock>(m_controller.get());
        using Loaded = void (BookController::*)(FixedLayoutBook*);
        using Load = void (BookManagerDock::*)(FixedLayoutBook*);
        // The casts to Loaded and Load choose the overload that takes a book, as the bare names
        // would not tell connect() which one is meant.
        connect(m_controller.get(), Loaded(&BookController::bookLoaded), m_dock.get(),
                Load(&BookManagerDock::loadBook));
        connect(m_controller.get(), &BookController::bookClosed, m_dock.get(), &BookManagerDock::closeBook);
    }
    void cleanup()
    {
        // The dock goes first because it was given a plain pointer to the controller.
        m_dock.reset();
        m_controller.reset();
        m_dialogs.reset();
    }

    // Each kind gets its dialog; an edit, a cancel, an unchanged cover and a
    // new cover whose copy fails.
    void edit_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("how"); // "title", "cancel", "unchanged", "failed cover", "new cover"
        QTest::addColumn<QString>("dialogClass");
        // Three kinds and five ways to answer give 15 rows. Only kids books have a dialog class of
        // their own, while comic and manga share one.
        for (int type : {int(BookType::Kids), int(BookType::Comic), int(BookType::Manga)}) {
            const QString kind = bookTypeDisplayName(BookType(type));
            const QString dialog = type == int(BookType::Kids) ? QStringLiteral("KidsBookMetadataDialog")
                                                               : QStringLiteral("BookMetadataDialog");
            for (const char* how : {"title", "cancel", "unchanged", "failed cover", "new cover"})
                QTest::addRow("%s: %s", qPrintable(kind), how) << type << QString::fromLatin1(how) << dialog;
        }
    }
    void edit()
    {
        QFETCH(int, type);
        QFETCH(QString, how);
        QFETCH(QString, dialogClass);
        BookSpec spec;
        spec.type = BookType(type);
        spec.lock = OrientationLock::Portrait;
        spec.pages = 2;
        FixedLayoutBook* book = open(spec);
        QVERIFY(book);
        const BookMetadata before = book->metadata();
        QCOMPARE(coverFiles(book).size(), 1);
        const bool kids = type == int(BookType::Kids);
        // Another colour makes this a different picture from the first cover. It is written for
        // every row but chosen only in the two whose name ends in "cover".
        const QString newCover = picture(QStringLiteral("second.png"), Qt::darkRed);

        QString title;
        // This runs while the dialog is open inside editMetadata(). What it returns is taken as
        // the dialog's result.
        m_dialogs->answerDialog([&](QDialog* dialog) {
            title = dialog->windowTitle();
            if (how == QLatin1String("cancel"))
                return int(QDialog::Rejected);
            if (how == QLatin1String("title") && kids)
                dialog->findChild<KidsBookDetailsPage*>()->setTitle(QStringLiteral("Low Tide"));
            else if (how == QLatin1String("title"))
                dialog->findChild<QLineEdit*>(QStringLiteral("txtTitle"))->setText(QStringLiteral("Low Tide"));
            if (how.endsWith(QLatin1String("cover"))) {
                // The file dialog opens within the click, so its answer has to be set before the
                // button is pressed.
                m_dialogs->answerOpenFile(newCover);
                if (kids)
                    CoverPageParts(dialog->findChild<ChooseCoverPage*>()).choose->click();
                else
                    dialog->findChild<QAbstractButton*>(QStringLiteral("btnCoverImage"))->click();
            }
            // Accepting comes before the file is removed, so the dialog still finds the picture it
            // was given. The copy made afterwards is what fails.
            dialog->accept();
            // The chosen file is gone before it could be copied in.
            if (how == QLatin1String("failed cover"))
                QFile::remove(newCover);
            return dialog->result();
        });
        // The spies and the log capture start after open(), so that signals and lines from making
        // the book are not counted.
        QSignalSpy console(m_dock.get(), &BookManagerDock::consoleMessage);
        QSignalSpy saved(m_dock.get(), &BookManagerDock::bookSaved);
        LogCapture logs;

        m_dock->editMetadata();

        QCOMPARE(m_dialogs->last(ScriptedDialogs::Dialog).className, dialogClass);
        QCOMPARE(title, QStringLiteral("Storyloom"));
        QVERIFY(logs.contains(QStringLiteral("INFO"), QStringLiteral("Editing metadata...")));
        QCOMPARE(logs.count(QStringLiteral("INFO"), QStringLiteral("CounterMetricEntry : ")), 1);
        QCOMPARE(logs.count(QStringLiteral("INFO"), QStringLiteral("metadata-edit incremented")), 1);
        // One save is expected in every row, the cancelled one included.
        QCOMPARE(saved.count(), 1);
        const BookMetadata after = book->metadata();
        const bool failed = how == QLatin1String("failed cover");
        // Checks both ways: the message has to appear when the copy fails and must be absent in
        // all other rows.
        QCOMPARE(messages(console).contains(QStringLiteral("Cover image could not be copied!")), failed);
        QCOMPARE(after.title(), how == QLatin1String("title") ? QStringLiteral("Low Tide") : before.title());
        // The tree shows the book as it is now.
        QCOMPARE(tree()->topLevelItem(0)->text(0), after.title());
        QCOMPARE(tree()->topLevelItem(0)->childCount(), 2);
        if (how == QLatin1String("new cover")) {
            // The earlier cover file is not deleted, so both are in the folder, and the metadata
            // points to the copy inside the book rather than to the chosen file.
            QCOMPARE(coverFiles(book).size(), 2);
            QVERIFY(after.isCoverInBook());
            QVERIFY2(after.coverImage().path().startsWith(book->bookFolder()), qPrintable(after.coverImage().path()));
        } else {
            // Nothing copied again, whatever was answered.
            QCOMPARE(coverFiles(book).size(), 1);
        }
        // Leaves out the two rows that chose another picture. For title, cancel and unchanged the
        // path must be exactly what it was before.
        if (!failed && how != QLatin1String("new cover"))
            QCOMPARE(after.coverImage().path(), before.coverImage().path());
    }

    // A manga book leaving "no orientation lock" loses its spreads and
    // facing pages; keeping the lock keeps them.
    void mangaLockClearsPairs_data()
    {
        QTest::addColumn<int>("lock");
        QTest::addColumn<QString>("clicked");
        QTest::addColumn<QList<int>>("flags");
        QTest::newRow("none to portrait") << int(OrientationLock::None) << "rb_portrait" << QList<int>{0, 0, 0, 0};
        // No button to click means that the dialog is accepted as it opened, so the lock stays and
        // the four flags must come back as set.
        QTest::newRow("none kept") << int(OrientationLock::None) << "" << QList<int>{4, 8, 1, 2};
    }
    void mangaLockClearsPairs()
    {
        QFETCH(int, lock);
        QFETCH(QString, clicked);
        QFETCH(QList<int>, flags);
        BookSpec spec;
        spec.type = BookType::Manga;
        spec.lock = OrientationLock(lock);
        spec.pages = 4;
        FixedLayoutBook* book = open(spec);
        QVERIFY(book);
        const int pairs[] = {4, 8, 1, 2};
        for (int i = 0; i < 4; ++i)
            book->page(i)->setSpreadFlags(pairs[i]);
        // The flags were written straight to the pages, so the dock is brought up to date before
        // the edit begins.
        m_dock->updateBookManager(false);
        m_dialogs->answerDialog([&](QDialog* dialog) {
            if (!clicked.isEmpty()) {
                // Set before the click, so that a message box raised by changing the lock is
                // answered and does not hold up the test.
                m_dialogs->answerMessage(QMessageBox::Ok);
                dialog->findChild<QAbstractButton*>(clicked)->click();
            }
            dialog->accept();
            return dialog->result();
        });

        m_dock->editMetadata();

        QList<int> result;
        for (int i = 0; i < book->pageCount(); ++i)
            result << int(book->page(i)->spreadFlags());
        QCOMPARE(result, flags);
        // With rb_portrait clicked the book must end up locked to portrait. With nothing clicked
        // it keeps the lock the row started from.
        QCOMPARE(int(book->metadata().orientationLock()), clicked.isEmpty() ? lock : int(OrientationLock::Portrait));
    }

    // Only a comic or manga book whose metadata was manga without a lock
    // and gains one has its pairs cleared.
    void locksOrientation_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        QTest::addColumn<bool>("locks");
        const int none = int(OrientationLock::None);
        const int portrait = int(OrientationLock::Portrait);
        const int landscape = int(OrientationLock::Landscape);
        QTest::newRow("manga, none to portrait") << int(BookType::Manga) << none << portrait << true;
        QTest::newRow("manga, none to landscape") << int(BookType::Manga) << none << landscape << true;
        QTest::newRow("manga, none kept") << int(BookType::Manga) << none << none << false;
        // The book was locked already, so there is no step from unlocked to locked and the rule
        // says no. Only the two rows that start from none and end in a lock, on a manga book, say
        // yes.
        QTest::newRow("manga, portrait to landscape") << int(BookType::Manga) << portrait << landscape << false;
        QTest::newRow("comic, none to portrait") << int(BookType::Comic) << none << portrait << false;
        QTest::newRow("kids, none to portrait") << int(BookType::Kids) << none << portrait << false;
    }
    void locksOrientation()
    {
        QFETCH(int, type);
        QFETCH(int, before);
        QFETCH(int, after);
        QFETCH(bool, locks);
        BookSpec spec;
        spec.type = BookType(type);
        spec.lock = OrientationLock(before);
        FixedLayoutBook* book = open(spec);
        QVERIFY(book);
        const BookMetadata current = book->metadata();
        // The copy differs from the current metadata in the lock alone, so the answer depends on
        // nothing but the book's type and the two lock values.
        BookMetadata edited = current;
        edited.setOrientationLock(OrientationLock(after));
        QCOMPARE(BookMetadataChange::locksOrientation(book, current, edited), locks);
    }
};

SL_TEST_MAIN(EditMetadataTest)
#include "tst_editmetadata.moc"
