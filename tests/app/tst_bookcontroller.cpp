/*
 * Drives a BookController through creating, saving, closing and opening books, and checks what
 * reaches the disk, which signals are emitted and which dialogs appear. A fresh temporary folder
 * and controller are made before each test and each data row, so every run starts with no open
 * book. Answers to dialogs are scripted before the call that raises them and are used up in the
 * order given. Failed saves are provoked on the real file system, by taking away write access or
 * by putting a folder where a file belongs, and the same book is then saved or closed again once
 * the obstacle is gone.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "LogCapture.h"
#include "ScriptedDialogs.h"
#include "ShellFixtures.h"
#include "TestFiles.h"

#include "BookController.h"
#include "GenericTab.h"
#include "Layout.h"
#include "MainWindow.h"
#include "OPFDocument.h"
#include "Page.h"
#include "SharedConstants.h"
#include "TabManager.h"
#include "VLNetworkAccessManager.h"
#include "VLSettings.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <sys/fsuid.h>
#include <unistd.h>

#include <memory>

using Pellix::FixedLayoutBook;

namespace {

// Takes away the right to write the book folder for as long as it lives:
// the folder becomes read-only, and a privileged test process also gives up
// its file-system privileges, which would otherwise let it write anyway.
class ReadOnlyFolder
{
public:
    // The old permissions are read in the initializer list, before the body changes them, so the
    // destructor can put back exactly what was there.
    explicit ReadOnlyFolder(const QString& folder)
        : m_folder(folder)
        , m_permissions(QFile::permissions(folder))
    {
        // Reading and entering stay allowed, so files in the folder can still be found and read;
        // only creating, removing and renaming entries is refused. This must come before the
        // switch of user below, because afterwards the process could no longer change a folder
        // that belongs to root.
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                          | QFile::ReadOther | QFile::ExeOther);
        if (geteuid() == 0) {
            // Only the identity used for file access changes. The effective user stays 0, so the
            // destructor's own geteuid() test still holds and it can switch back. On Linux this
            // applies to the calling thread alone, so a save has to write from this thread to be
            // stopped.
            setfsgid(65534);
            setfsuid(65534);
        }
    }
    ~ReadOnlyFolder()
    {
        // The identity is restored before the permissions, since the unprivileged user may not
        // change the permissions of a folder owned by root.
        if (geteuid() == 0) {
            setfsuid(0);
            setfsgid(0);
        }
        QFile::setPermissions(m_folder, m_permissions);
    }

private:
    QString m_folder;
    QFile::Permissions m_permissions;
};

// The signals a book's departure gives, in order.
class Departures : public QObject
{
public:
    // Only signals emitted after construction are recorded, so create this once the book is open
    // and before the close under test. Passing this as the context ends the connections together
    // with the object.
    explicit Departures(BookController* controller)
    {
        connect(controller, &BookController::bookClosing, this, [this] { events << QStringLiteral("closing"); });
        connect(controller, &BookController::bookClosed, this, [this] { events << QStringLiteral("closed"); });
    }
    // Stays empty when a close is refused before it begins, which is how the tests tell a kept
    // book from a closed one.
    QStringList events;
};

} // namespace

// An editor tab that holds edits when told so and records its saves.
class EditingTab : public GenericTab
{
public:
    using GenericTab::GenericTab;
    void setBook(int) override {}
    void loadPage(Pellix::Page*) override {}
    void savePage(Pellix::Page*) override {}
    // Stands in for handing edits to the page: clearing the flag is what lets the controller
    // report a clean state after a save, and the counter shows whether the tab was asked at all.
    void saveAndReloadPage(Pellix::Page*) override
    {
        ++saves;
        dirty = false;
    }
    void clear() override {}
    QList<PluginWidget*> plugInWidgets() override { return {}; }
    // Answers from the plain field, so a test can make the tab hold edits without any editor
    // behind it.
    bool isDirty() override { return dirty; }

    bool dirty = false;
    int saves = 0;
};

class BookControllerTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Declared after the folder so that it is also destroyed before it.
    std::unique_ptr<BookController> m_controller;

    // Gives a path inside the temporary folder without creating anything there.
    QString folder(const QString& name = QStringLiteral("book")) const { return m_temp->filePath(name); }

    // Whether the book's pages reached its package on disk.
    static bool pagesSaved(FixedLayoutBook* book)
    {
        // A package that does not exist or cannot be opened counts as not saved. An itemref is a
        // spine entry in an OPF package, so one that lists no pages counts as not saved either.
        QFile opf(book->opfPath());
        return opf.open(QIODevice::ReadOnly) && opf.readAll().contains("itemref");
    }

private slots:
    // QSignalSpy stores signal arguments as QVariants, which needs the pointer type to be
    // registered before the first spy is made.
    void initTestCase() { qRegisterMetaType<FixedLayoutBook*>(); }
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        m_controller = std::make_unique<BookController>();
    }
    void cleanup()
    {
        // The controller goes first, so an open book never outlives the folder its files are in.
        m_controller.reset();
        m_temp.reset();
    }

    void createdBooksOfEachKind_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("kind");
        QTest::newRow("comic") << int(BookType::Comic) << "Comic Book";
        QTest::newRow("kids") << int(BookType::Kids) << "Kids' Book";
        // Manga is expected to be logged under the same words as a comic, so the log text alone
        // does not tell these two types apart.
        QTest::newRow("manga") << int(BookType::Manga) << "Comic Book";
    }
    void createdBooksOfEachKind()
    {
        QFETCH(int, type);
        QFETCH(QString, kind);
        LogCapture log;
        // bookLoaded has two overloads; a spy on each shows that creating a book without images
        // emits the short form once and the form with images not at all.
        QSignalSpy loaded(m_controller.get(), qOverload<FixedLayoutBook*>(&BookController::bookLoaded));
        QSignalSpy loadedWithImages(m_controller.get(),
                                    qOverload<FixedLayoutBook*, const QStringList&>(&BookController::bookLoaded));
        // The slot ignores its argument and asks the controller instead. If the controller emitted
        // the signal before storing its book, seen would differ from book and the comparison below
        // would fail.
        FixedLayoutBook* seen = nullptr;
        connect(m_controller.get(), qOverload<FixedLayoutBook*>(&BookController::bookLoaded), this,
                [&](FixedLayoutBook*) { seen = m_controller->book(); });
        FixedLayoutBook* book = ShellFixtures::createBook(m_controller.get(), BookType(type), folder());
        QVERIFY(book);
        QCOMPARE(book->bookType(), type);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(loadedWithImages.count(), 0);
        // Receivers may ask the controller for the book at once.
        QCOMPARE(seen, book);
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Loaded the book: ") + kind));
        // Thumbnails are written only into the open book's folder.
        QCOMPARE(Pellix::Utils::VLNetworkAccessManager::bookFolder(), book->bookFolder());

        // The book's messages and changes reach the shell through the controller.
        QSignalSpy console(m_controller.get(), &BookController::consoleMessage);
        QSignalSpy values(m_controller.get(), &BookController::valuesChanged);
        emit book->emitConsoleMessage(QStringLiteral("hello"));
        emit book->valuesChanged();
        QCOMPARE(console.count(), 1);
        QCOMPARE(values.count(), 1);

        // Closing with false asks nothing, so this test needs no scripted answer.
        QVERIFY(m_controller->closeBook(false));
        // The folder is held statically and outlives any one controller, so a close has to clear
        // it; otherwise the next test would start with the folder of a closed book.
        QVERIFY(Pellix::Utils::VLNetworkAccessManager::bookFolder().isEmpty());
    }

    void createdWithImagesTheyAreHandedOn()
    {
        QSignalSpy loaded(m_controller.get(),
                          qOverload<FixedLayoutBook*, const QStringList&>(&BookController::bookLoaded));
        const QStringList images{QStringLiteral("/pictures/a.png"), QStringLiteral("/pictures/b.png")};
        m_controller->createBook(ShellFixtures::metadata(BookType::Kids), folder(), images);
        QCOMPARE(loaded.count(), 1);
        // The first index picks the emission and the second the argument, here the image list,
        // which has to arrive complete and in the same order.
        QCOMPARE(loaded.at(0).at(1).toStringList(), images);
    }

    void aBookThatCannotBeMadeIsLogged()
    {
        LogCapture log;
        QSignalSpy loaded(m_controller.get(), qOverload<FixedLayoutBook*>(&BookController::bookLoaded));
        // No book can be made for this type. The controller must then hold no book and emit
        // nothing, so the log entry is what tells of the failure.
        m_controller->createBook(ShellFixtures::metadata(BookType::Other), folder());
        QVERIFY(!m_controller->book());
        QCOMPARE(loaded.count(), 0);
        QVERIFY(log.contains(QStringLiteral("ERROR"), QStringLiteral("Could not load the book: Book")));
    }

    void savingAnswersThePrompt_data()
    {
        // The result says whether the caller may go on, not whether anything was written: Discard
        // gives true with nothing saved, while Cancel gives false.
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("saved");
        QTest::newRow("Save") << int(QMessageBox::Save) << true << true;
        QTest::newRow("Discard") << int(QMessageBox::Discard) << true << false;
        QTest::newRow("Cancel") << int(QMessageBox::Cancel) << false << false;
        // Dismissing the prompt without choosing a button returns Rejected, which has to count as
        // Cancel and not as Discard.
        QTest::newRow("closed") << int(QDialog::Rejected) << false << false;
    }
    void savingAnswersThePrompt()
    {
        QFETCH(int, answer);
        QFETCH(bool, result);
        QFETCH(bool, saved);
        ScriptedDialogs dialogs;
        QString text, informative;
        int defaultButton = 0;
        QMessageBox::StandardButtons buttons;
        // The function runs while the box is open, so everything to be checked is copied out here
        // rather than read from the box after saveBook() returns.
        dialogs.answerDialog([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            text = box->text();
            informative = box->informativeText();
            buttons = box->standardButtons();
            defaultButton = box->standardButton(box->defaultButton());
            return answer;
        });
        FixedLayoutBook* book = ShellFixtures::createBook(m_controller.get(), BookType::Kids, folder(), 1);
        QVERIFY(book->isModified());
        QCOMPARE(m_controller->saveBook(false, UserSaveAction::Ask), result);
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).title, SharedConstants::appDisplayName);
        QCOMPARE(text, QStringLiteral("Your book has unsaved changes."));
        QCOMPARE(informative, QStringLiteral("Do you want to save your changes?"));
        QCOMPARE(buttons, QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        QCOMPARE(defaultButton, int(QMessageBox::Save));
        QCOMPARE(pagesSaved(book), saved);
        // Discarding leaves the book marked as modified: in that row saveBook() returns true, the
        // pages are not in the package and isModified() is still true.
        QCOMPARE(book->isModified(), !saved);
    }

    void savingWithoutAsking_data()
    {
        QTest::addColumn<int>("action");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("saved");
        // The actions give the same results as the matching buttons in the prompt, but no dialog
        // may appear, which the count of 0 at the end checks.
        QTest::newRow("Save") << int(UserSaveAction::Save) << true << true;
        QTest::newRow("Discard") << int(UserSaveAction::Discard) << true << false;
        QTest::newRow("Cancel") << int(UserSaveAction::Cancel) << false << false;
    }
    void savingWithoutAsking()
    {
        QFETCH(int, action);
        QFETCH(bool, result);
        QFETCH(bool, saved);
        ScriptedDialogs dialogs;
        FixedLayoutBook* book = ShellFixtures::createBook(m_controller.get(), BookType::Comic, folder(), 1);
        QCOMPARE(m_controller->saveBook(false, UserSaveAction(action)), result);
        QCOMPARE(pagesSaved(book), saved);
        QCOMPARE(dialogs.asked().size(), 0);
    }

    void aCleanBookIsNotWritten()
    {
        // With no book there is nothing to lose, so saving reports success and callers can go on.
        QVERIFY(m_controller->saveBook()); // no book
        FixedLayoutBook* book = ShellFixtures::createBook(m_controller.get(), BookType::Manga, folder(), 1);
        QVERIFY(m_controller->saveBook());
        QVERIFY(!book->isModified());
        // Removing the package turns it into a marker: if the file exists again after the next
        // save, that save wrote a clean book.
        QFile::remove(book->opfPath());
        LogCapture log;
        QVERIFY(m_controller->saveBook(true, UserSaveAction::Ask));
        QVERIFY(!QFileInfo::exists(book->opfPath()));
        QVERIFY(!log.contains(QStringLiteral("INFO"), QStringLiteral("Saving book...")));
    }

    // Edits held in the tab in front make the book dirty and reach it before
    // it is written; without any the book is written only when modified.
    void editsInTheTabAreSavedFirst_data()
    {
        // The expected outcome is modified or tabDirty: either one is enough for a prompt and a
        // write, and only the row with both false leaves the disk alone.
        QTest::addColumn<bool>("modified");
        QTest::addColumn<bool>("tabDirty");
        QTest::addColumn<bool>("written");
        QTest::newRow("clean book, clean tab") << false << false << false;
        QTest::newRow("clean book, edits in the tab") << false << true << true;
        QTest::newRow("modified book, clean tab") << true << false << true;
        QTest::newRow("modified book, edits in the tab") << true << true << true;
    }
    void editsInTheTabAreSavedFirst()
    {
        QFETCH(bool, modified);
        QFETCH(bool, tabDirty);
        QFETCH(bool, written);
        QTabWidget tabWidget;
        for (int i = 0; i < 3; ++i) {
            auto* page = new QWidget;
            new QHBoxLayout(page);
            tabWidget.addTab(page, QString::number(i));
        }
        // Filled by the factory below as the manager asks for tabs. The first one is taken as the
        // tab in front, since a new QTabWidget shows its first page.
        QList<EditingTab*> tabs;
        auto manager = std::make_unique<TabManager>(&tabWidget, [&tabs](int, QWidget* tabPage, Pellix::Page*) {
            tabs << new EditingTab(tabPage);
            return tabs.last();
        });
        FixedLayoutBook* book = ShellFixtures::createBook(m_controller.get(), BookType::Comic, folder(), 1);
        // A book created with a page starts out modified, so the rows with a clean book need one
        // real save first. The package is then removed for all rows, so that its existence later
        // proves a new write.
        if (!modified)
            QVERIFY(m_controller->saveBook());
        QFile::remove(book->opfPath());
        m_controller->setTabManager(manager.get());
        tabs.first()->dirty = tabDirty;
        QCOMPARE(m_controller->isDirty(), written);

        ScriptedDialogs dialogs;
        // Scripted for every row, even where no prompt is due; the dialog count shows whether it
        // was used.
        dialogs.answerDialog([](QDialog*) { return int(QMessageBox::Save); });
        QVERIFY(m_controller->saveBook(false, UserSaveAction::Ask));
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), written ? 1 : 0);
        // The tab is asked to save whenever the book is written, even with no edits of its own: in
        // the row with a modified book and a clean tab, dirty is false and saves still ends at 1.
        QCOMPARE(tabs.first()->saves, written ? 1 : 0);
        QCOMPARE(QFileInfo::exists(book->opfPath()), written);
        QVERIFY(!m_controller->isDirty());

        // Tabs taken away are no longer asked.
        tabs.first()->dirty = true;
        QVERIFY(m_controller->isDirty());
        // Also needed for lifetime: the manager is local to this test, while the controller lives
        // on until cleanup() and must not keep a pointer to it.
        m_controller->setTabManager(nullptr);
        QVERIFY(!m_controller->isDirty());
    }

    void closing_data()
    {
        // A prompt is due only when the book is dirty and saveChanges is true. The answer of 0 in
        // the rows without a prompt is a filler that is never used.
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<bool>("saveChanges");
        QTest::addColumn<bool>("isCancelled");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("events");
        QTest::addColumn<bool>("asked");
        const QStringList both{"closing", "closed"};
        const QStringList closedOnly{"closed"};
        QTest::newRow("clean") << false << true << false << 0 << true << both << false;
        QTest::newRow("dirty, save") << true << true << false << int(QMessageBox::Save) << true << both << true;
        QTest::newRow("dirty, discard") << true << true << false << int(QMessageBox::Discard) << true << both << true;
        QTest::newRow("dirty, cancel") << true << true << false << int(QMessageBox::Cancel) << false << QStringList()
                                       << true;
        // With isCancelled set, a close that goes through gives only the closed signal, without
        // closing before it. A cancelled prompt gives neither signal, whatever the flag.
        QTest::newRow("(true, true) cancel")
            << true << true << true << int(QMessageBox::Cancel) << false << QStringList() << true;
        QTest::newRow("(true, true) discard")
            << true << true << true << int(QMessageBox::Discard) << true << closedOnly << true;
        QTest::newRow("(true, true) save")
            << true << true << true << int(QMessageBox::Save) << true << closedOnly << true;
        QTest::newRow("without saving") << true << false << false << 0 << true << both << false;
    }
    void closing()
    {
        QFETCH(bool, dirty);
        QFETCH(bool, saveChanges);
        QFETCH(bool, isCancelled);
        QFETCH(int, answer);
        QFETCH(bool, result);
        QFETCH(QStringList, events);
        QFETCH(bool, asked);
        ScriptedDialogs dialogs;
        dialogs.answerDialog(answer);
        FixedLayoutBook* book = ShellFixtures::createBook(m_controller.get(), BookType::Kids, folder(), 1);
        if (!dirty)
            QVERIFY(m_controller->saveBook());
        Departures departures(m_controller.get());
        QCOMPARE(m_controller->closeBook(saveChanges, isCancelled), result);
        QCOMPARE(departures.events, events);
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), asked ? 1 : 0);
        // Only the pointers are compared, because after a successful close the book must not be
        // used any more.
        QCOMPARE(m_controller->book() == book, !result);
    }

    void closingWithoutABook()
    {
        Departures departures(m_controller.get());
        // Closing nothing succeeds and emits nothing, with or without the cancel flag.
        QVERIFY(m_controller->closeBook());
        QVERIFY(m_controller->closeBook(true, true));
        QVERIFY(departures.events.isEmpty());
    }

    void aFailedSaveKeepsTheBookOpen()
    {
        ScriptedDialogs dialogs;
        FixedLayoutBook* book = ShellFixtures::createBook(m_controller.get(), BookType::Comic, folder(), 1);
        Departures departures(m_controller.get());
        {
            // The inner scope limits how long the folder is locked; it must end before the retry
            // further down, which expects the save to work.
            ReadOnlyFolder readOnly(book->bookFolder());
            dialogs.answerDialog(QMessageBox::Save);
            QVERIFY(!m_controller->saveBook(false, UserSaveAction::Ask));
            dialogs.answerDialog(QMessageBox::Save);
            QVERIFY(!m_controller->closeBook(true, true));
            // Replacing the book stops too: opening another asks, fails to
            // save, and keeps this one.
            dialogs.answerDialog(QMessageBox::Save);
            // No book exists at this path. It is never reached, since the failed save of the
            // current book ends the action first.
            m_controller->openBookAction(folder(QStringLiteral("other/content.opf")));
        }
        QCOMPARE(m_controller->book(), book);
        QVERIFY(book->isModified());
        QVERIFY(departures.events.isEmpty());
        // One prompt for each of the three attempts. A further dialog would mean that an attempt
        // went on after its save had failed.
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 3);
        // Each failed save was told.
        QCOMPARE(dialogs.count(ScriptedDialogs::Message), 3);
        QCOMPARE(dialogs.last(ScriptedDialogs::Message).icon, QMessageBox::Critical);
        // Once the folder can be written again the same close saves it.
        dialogs.answerDialog(QMessageBox::Save);
        QVERIFY(m_controller->closeBook(true, true));
        // Read by path, since the book is gone once the close succeeds.
        QFile opf(folder() + QStringLiteral("/content.opf"));
        QVERIFY(opf.open(QIODevice::ReadOnly));
        QVERIFY(opf.readAll().contains("itemref"));
    }

    // A file the save cannot write is named in a critical message; the book
    // stays open and modified, and the same save works once the file can be
    // written.
    void aFailedSaveNamesTheFile_data()
    {
        // Each row pairs a file the save has to write with an obstacle in its way, so that every
        // kind of file is shown to report its own failure. The last row moves a page first, so the
        // save has to rename files too.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("obstacle");
        QTest::addColumn<bool>("renaming");
        const int comic = int(BookType::Comic);
        const int kids = int(BookType::Kids);
        const int manga = int(BookType::Manga);
        QTest::newRow("comic: a folder where the page file goes") << comic << "page"
                                                                  << "folder" << false;
        QTest::newRow("manga: a read-only page file") << manga << "page"
                                                      << "read-only" << false;
        QTest::newRow("kids: a read-only folder") << kids << "page"
                                                  << "read-only folder" << false;
        QTest::newRow("kids: a folder where the page's style sheet goes") << kids << "style"
                                                                          << "folder" << false;
        QTest::newRow("comic: a folder where the package goes") << comic << "package"
                                                                << "folder" << false;
        QTest::newRow("comic: a folder where the book style sheet goes") << comic << "book style"
                                                                         << "folder" << false;
        QTest::newRow("kids: a folder where the table of contents goes") << kids << "contents"
                                                                         << "folder" << false;
        QTest::newRow("manga: a page file that cannot be renamed") << manga << "page"
                                                                   << "read-only" << true;
    }
    void aFailedSaveNamesTheFile()
    {
        QFETCH(int, kind);
        QFETCH(QString, target);
        QFETCH(QString, obstacle);
        QFETCH(bool, renaming);
        ScriptedDialogs dialogs;
        FixedLayoutBook* book = ShellFixtures::createBook(m_controller.get(), BookType(kind), folder(), 2);
        // Puts all files on disk first, so that each target is an existing file with known content
        // when the obstacle is set up.
        QVERIFY(m_controller->saveBook());
        // Moving the second page to the front makes the order on disk out of date; otherwise the
        // book is only marked. Either way it is modified, and without that the save would have
        // nothing to do. The page looked up next is the one now in front.
        if (renaming)
            book->movePages({book->page(1)}, 0);
        else
            book->setModified();
        Pellix::Page* page = book->page(0);
        // Any target not named here, such as "style", falls through to the page's own style sheet.
        QString path = target == QLatin1String("page")         ? page->filePath()
                       : target == QLatin1String("package")    ? book->opfPath()
                       : target == QLatin1String("book style") ? book->templateCssPath()
                       : target == QLatin1String("contents")
                           ? QFileInfo(book->opfPath()).absolutePath() + QStringLiteral("/toc.ncx")
                           : page->resolveHref(page->layout()->createdStyleHref());
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(path));
        const QByteArray saved = TestFiles::readAll(path);
        Departures departures(m_controller.get());
        bool written = false;
        // A directory at the path cannot be opened for writing as a file. Since rmdir() removes
        // only empty directories, its success also shows that the failed save left nothing inside.
        if (obstacle == QLatin1String("folder")) {
            QVERIFY(QFile::remove(path));
            QVERIFY(QDir().mkdir(path));
            written = m_controller->saveBook(renaming);
            QVERIFY(QDir().rmdir(path));
        } else if (obstacle == QLatin1String("read-only")) {
            if (!TestFiles::makeImmutable(path, true))
                QSKIP("This file system cannot make a file read-only for the superuser");
            written = m_controller->saveBook(renaming);
            // Lifted before anything is checked, because a failing check leaves the function at
            // once and a locked file would then stay behind in the temporary folder.
            TestFiles::makeImmutable(path, false);
        } else {
            ReadOnlyFolder readOnly(QFileInfo(path).absolutePath());
            written = m_controller->saveBook(renaming);
        }

        // The result is checked only here, after every branch has removed its obstacle.
        QVERIFY(!written);
        QCOMPARE(m_controller->book(), book);
        QVERIFY(book->isModified());
        QVERIFY(departures.events.isEmpty());
        QCOMPARE(dialogs.count(ScriptedDialogs::Message), 1);
        const ScriptedDialogs::Asked told = dialogs.last(ScriptedDialogs::Message);
        QCOMPARE(told.icon, QMessageBox::Critical);
        QCOMPARE(told.title, QStringLiteral("Storyloom"));
        QVERIFY2(told.text.startsWith(QStringLiteral("Your book could not be saved. These files could not be "
                                                     "written:\n\n")),
                 qPrintable(told.text));
        // Compares whole lines, so the full path has to stand on a line of its own; a path that
        // merely begins with it would not do.
        QVERIFY2(told.text.split(QLatin1Char('\n')).contains(path), qPrintable(told.text));
        // A failed save must leave the old content as it was. In the folder rows the test itself
        // deleted the file, so there is nothing to compare.
        if (obstacle != QLatin1String("folder"))
            QCOMPARE(TestFiles::readAll(path), saved);

        // Repeats the save with the same argument: a failed attempt, even one that had to rename
        // files, must leave the book in a state that can still be saved. The message count stays
        // at 1, so the retry reports nothing.
        QVERIFY(m_controller->saveBook(renaming));
        QVERIFY(!book->isModified());
        QCOMPARE(dialogs.count(ScriptedDialogs::Message), 1);
    }

    void quittingWithAFailedSaveKeepsRunning()
    {
        ScriptedDialogs dialogs;
        MainWindow window;
        // The window brings its own controller, so the book is made with that one and the
        // fixture's controller stays unused.
        FixedLayoutBook* book = ShellFixtures::createBook(window.bookController(), BookType::Manga, folder(), 1);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        {
            ReadOnlyFolder readOnly(book->bookFolder());
            dialogs.answerDialog(QMessageBox::Save);
            // close() returns false when the window refuses the close event, here because the Save
            // answer led to a failed save.
            QVERIFY(!window.close());
        }
        QVERIFY(window.isVisible());
        QCOMPARE(window.currentBook(), book);
        dialogs.answerDialog(QMessageBox::Cancel);
        QVERIFY(!window.close());
        QCOMPARE(window.currentBook(), book);
        // The book is still modified after the failed save and the cancelled prompt, so the window
        // asks once more; discarding lets it close without writing.
        dialogs.answerDialog(QMessageBox::Discard);
        QVERIFY(window.close());
        QVERIFY(!window.currentBook());
    }

    void openingAskedForAFileRemembersIt()
    {
        // A book saved earlier, opened through the open dialog.
        const QString opf = [&] {
            // This controller lives only inside the lambda. The path is copied out before it is
            // destroyed, so just the saved files remain for the test to open.
            BookController maker;
            ShellFixtures::createBook(&maker, BookType::Kids, folder(QStringLiteral("saved")), 1);
            maker.saveBook();
            return maker.book()->opfPath();
        }();
        ScriptedDialogs dialogs;
        dialogs.answerDialog([&](QDialog* dialog) {
            // Picks the file in the dialog itself, so the path takes the same way as a user's
            // choice.
            auto* chooser = qobject_cast<QFileDialog*>(dialog);
            chooser->selectFile(opf);
            return int(QDialog::Accepted);
        });
        QSignalSpy loaded(m_controller.get(), qOverload<FixedLayoutBook*>(&BookController::bookLoaded));
        m_controller->openBookAction();
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).className, QStringLiteral("QFileDialog"));
        QCOMPARE(loaded.count(), 1);
        QVERIFY(m_controller->book());
        // Canonical paths are compared because the temporary folder may be reached through a
        // symbolic link and so have two spellings.
        QCOMPARE(QFileInfo(m_controller->book()->opfPath()).canonicalFilePath(), QFileInfo(opf).canonicalFilePath());
        // The newest book comes first in the list, and value(0) gives an empty string instead of
        // failing when the list is empty.
        QCOMPARE(VLSettings::instance()->recentBooks().value(0), opf);
        QCOMPARE(VLSettings::instance()->path(VLSettings::LastOpenDir), QFileInfo(opf).absolutePath());
    }

    // The open dialog opens large enough to show its fields: the folder
    // box, the file list, the name and type fields, and the note below
    // them whole.
    void theOpenDialogShowsItsFields()
    {
        ScriptedDialogs dialogs;
        QMap<QString, QRect> shown;
        QString screenshot;
        int noteNeeds = 0;
        dialogs.answerDialog([&](QDialog* dialog) {
            dialog->show();
            // If the dialog never appears nothing is measured, and the check that a screenshot was
            // saved fails after the call.
            if (!QTest::qWaitForWindowExposed(dialog))
                return int(QDialog::Rejected);
            // Records only widgets that exist and are visible, in the dialog's own coordinates, so
            // that places of widgets with different parents can be compared.
            const auto place = [&](const QString& name, QWidget* widget) {
                if (widget && widget->isVisible())
                    shown.insert(name, QRect(widget->mapTo(dialog, QPoint()), widget->size()));
            };
            // These are the object names Qt gives the widgets of its own file dialog; a native
            // dialog would have none of them.
            for (const char* name : {"lookInCombo", "fileNameEdit", "fileTypeCombo"})
                place(QLatin1String(name), dialog->findChild<QWidget*>(QLatin1String(name)));
            // The list or the details, as the dialog shows the files.
            for (const char* name : {"listView", "treeView"})
                place(QStringLiteral("files"), dialog->findChild<QWidget*>(QLatin1String(name)));
            for (QLabel* label : dialog->findChildren<QLabel*>()) {
                if (label->text().startsWith(QLatin1String("If you have saved changes"))) {
                    place(QStringLiteral("note"), label);
                    // The height the text needs at the label's present width, with its line
                    // breaks; a lower label would cut the note off.
                    noteNeeds = label->heightForWidth(label->width());
                }
            }
            shown.insert(QStringLiteral("dialog"), dialog->rect());
            screenshot = Artefacts::save(dialog, QStringLiteral("open-book-dialog"));
            return int(QDialog::Rejected);
        });
        m_controller->openBookAction();
        QVERIFY(!screenshot.isEmpty());
        // A QMap returns its keys sorted, so the expected names are in that order and not in the
        // order they were recorded. A hidden or absent widget shows up here as a name left out.
        QCOMPARE(shown.keys(),
                 (QStringList{"dialog", "fileNameEdit", "fileTypeCombo", "files", "lookInCombo", "note"}));
        QVERIFY(shown.value(QStringLiteral("dialog")).width() >= 700);
        for (const char* name : {"lookInCombo", "fileNameEdit", "fileTypeCombo"}) {
            const int width = shown.value(QLatin1String(name)).width();
            QVERIFY2(width >= 300, qPrintable(QStringLiteral("%1 is %2 wide").arg(name).arg(width)));
        }
        QVERIFY(shown.value(QStringLiteral("files")).height() >= 200);
        const QRect note = shown.value(QStringLiteral("note"));
        QVERIFY(shown.value(QStringLiteral("dialog")).contains(note));
        QVERIFY2(note.height() >= noteNeeds, qPrintable(QStringLiteral("%1 < %2").arg(note.height()).arg(noteNeeds)));
        // The note must lie clear of every field, as overlapping rectangles would mean that one
        // covers the other.
        for (const QString field : {"lookInCombo", "files", "fileNameEdit", "fileTypeCombo"})
            QVERIFY2(!note.intersects(shown.value(field)), qPrintable(field));
    }

    void aCancelledOpenKeepsTheOpenBook()
    {
        ScriptedDialogs dialogs;
        FixedLayoutBook* book = ShellFixtures::createBook(m_controller.get(), BookType::Kids, folder(), 1);
        // The order of the two answers matters: the open book is dealt with before the file dialog
        // appears. Cancelling that dialog therefore leaves the book open but already saved, which
        // is why it is expected to be unmodified.
        dialogs.answerDialog(QMessageBox::Save);      // the prompt
        dialogs.answerDialog(int(QDialog::Rejected)); // the open dialog
        Departures departures(m_controller.get());
        m_controller->openBookAction();
        QCOMPARE(m_controller->book(), book);
        QVERIFY(!book->isModified());
        QVERIFY(departures.events.isEmpty());
    }
};

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
SL_TEST_MAIN(BookControllerTest)
#include "tst_bookcontroller.moc"
