/*
 * Opens real books through BookController::openBookAction, answers the dialogs it raises by
 * script, and checks the book held, the signals, the log and the settings. Template books are
 * saved once for the whole run, while each test row gets a new controller and empty settings; a
 * test that alters a package works on a copy. Script, spies and log capture have to be set up
 * before the open, because the dialogs come and go inside that call. The dialog handlers therefore
 * only note what they see in local variables, and the checks follow once the call has returned.
 */
#include "TestMain.h"

#include "AppFixtures.h"
#include "Artefacts.h"
#include "LogCapture.h"
#include "ScriptedDialogs.h"

#include "BookController.h"
#include "BookImporters.h"
#include "Layout.h"
#include "OPFDocument.h"
#include "OpenBookThread.h"
#include "Page.h"
#include "QFileUtils.h"
#include "SharedConstants.h"
#include "SystemUtils.h"
#include "VLSettings.h"

#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>

#include <memory>

using Pellix::BookFactory;
using Pellix::FixedLayoutBook;
using TestFiles::readAll;
using TestFiles::writeFile;

class BookOpeningTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;
    // Counts on over the whole run and is not reset between tests, so no two calls of caseFolder()
    // share a folder in the common temporary directory.
    int m_cases = 0;
    // Made in init() and destroyed in cleanup(), so a raw book pointer taken from it holds only
    // within one test row.
    std::unique_ptr<BookController> m_controller;
    // The source of the copies and of the compiled books. Tests read from it and do not write to
    // it, since later tests start from the same files.
    QString m_kidsFolder;
    // Comic and manga books made here, and a comic book another program wrote.
    QString m_comicOpf;
    QString m_mangaOpf;
    QString m_foreignComicOpf;

    // Each call makes a new folder: the first gives case1, the next case2. A test that needs two
    // paths side by side has to keep the result, not call again.
    QString caseFolder()
    {
        const QString folder = m_temp.filePath(QStringLiteral("case%1").arg(++m_cases));
        QDir().mkpath(folder);
        return folder;
    }
    // A copy of the saved kids' book, its package renamed when asked.
    QString kidsBookCopy(const QString& opfName = QStringLiteral("content.opf"))
    {
        // The result is the path of the copied package, or an empty string when the copy or the
        // rename fails. QVERIFY returns from a void function and cannot be used here, so the
        // failure is left for the caller to check.
        const QString folder = caseFolder() + QStringLiteral("/book");
        if (!QFileUtils::copyDirRecursively(m_kidsFolder, folder))
            return QString();
        const QString opf = folder + QLatin1Char('/') + opfName;
        // The default name skips the rename: QFile::rename refuses a target that exists, so
        // renaming content.opf to itself would count as a failure.
        if (opfName != QLatin1String("content.opf") && !QFile::rename(folder + QStringLiteral("/content.opf"), opf))
            return QString();
        return opf;
    }
    // A spy keeps each emission as a list of its arguments; the text is the first one. The order
    // of the emissions is kept.
    static QStringList consoleTexts(const QSignalSpy& spy)
    {
        QStringList texts;
        for (const QList<QVariant>& call : spy)
            texts << call.first().toString();
        return texts;
    }

private slots:
    // A check that fails here makes Qt Test skip every test function, so the tests can rely on
    // these books being there.
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        // Signal spies store arguments as QVariant, and calls queued between threads copy them
        // through the meta type system; both need the pointer type to be known.
        qRegisterMetaType<FixedLayoutBook*>();
        BookImporters::install();
        // Two names make two pages, with the pictures sun.png and moon.png. Later tests count on
        // both the number and the order.
        const QString kidsOpf = AppFixtures::savedBook(BookType::Kids, m_temp.filePath(QStringLiteral("kids")),
                                                       {"sun", "moon"});
        QVERIFY(!kidsOpf.isEmpty());
        m_kidsFolder = QFileInfo(kidsOpf).absolutePath();
        m_comicOpf = AppFixtures::savedBook(BookType::Comic, m_temp.filePath(QStringLiteral("comic")), {"panel"});
        QVERIFY(!m_comicOpf.isEmpty());
        m_mangaOpf = AppFixtures::savedBook(BookType::Manga, m_temp.filePath(QStringLiteral("manga")),
                                            {"leaf", "fold"});
        QVERIFY(!m_mangaOpf.isEmpty());
        m_foreignComicOpf = AppFixtures::savedBook(BookType::Comic, m_temp.filePath(QStringLiteral("foreign")),
                                                   {"panel"});
        OPFDocument foreign(m_foreignComicOpf);
        QVERIFY(foreign.initialize());
        // The book is saved by the same fixture as the others, so this generator entry is what
        // sets it apart from m_comicOpf. The save below puts it on disk, where the open will read
        // it.
        foreign.setMeta(QStringLiteral("generator"), QStringLiteral("Calibre"));
        QVERIFY(foreign.save());
    }
    void init()
    {
        // Settings outlast a controller. Without the clearing, a path remembered by an earlier
        // test would break the check that a cancelled dialog stores nothing.
        QSettings().clear();
        // Makes memory plentiful whatever the machine has, so that no memory question turns up
        // among the dialogs a test counts. The cast comes before the shift because 1 << 40 does
        // not fit a 32-bit int; the value is 1099511627776.
        SystemUtils::setAvailableMemorySource([] { return quint64(1) << 40; });
        m_controller = std::make_unique<BookController>();
    }
    void cleanup()
    {
        // The controller goes first, while the test's memory source is still set, so nothing it
        // does on its way out depends on the machine's real memory.
        m_controller.reset();
        SystemUtils::setAvailableMemorySource(nullptr);
    }

    // The open dialog cancelled: the book stays, nothing is remembered.
    void cancelledOpenDialogStoresNothing()
    {
        ScriptedDialogs dialogs;
        // A book without pages is enough: the test needs only something that could be wrongly
        // closed or replaced.
        FixedLayoutBook* book = AppFixtures::adoptNewBook(m_controller.get(), BookType::Kids, caseFolder() + "/b", {});
        QVERIFY(book);
        QVERIFY(book->generateOpf());
        dialogs.answerDialog(QDialog::Rejected);
        // Called without a path, the action asks for one with a file dialog; the other tests pass
        // a path and skip that step.
        m_controller->openBookAction();
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).className, QStringLiteral("QFileDialog"));
        // Compares pointers, so a book closed and opened again would not pass for the one adopted
        // above.
        QCOMPARE(m_controller->book(), book);
        QVERIFY(!QSettings().contains(QStringLiteral("book/lastopen")));
        QVERIFY(!QSettings().contains(QStringLiteral("ui/recent")));
    }

    // The open runs under a busy progress that names the file. Cancel or
    // Escape, even once the thread has made the book, reaches the thread:
    // the book it made is deleted and nothing is opened.
    void cancelWhileOpening_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("Cancel") << false;
        QTest::newRow("Escape") << true;
    }
    void cancelWhileOpening()
    {
        QFETCH(bool, escape);
        const QString opf = kidsBookCopy(QStringLiteral("tide.opf"));
        QVERIFY(!opf.isEmpty());
        ScriptedDialogs dialogs;
        LogCapture log;
        QString label, cancelText;
        bool modal = false;
        bool made = false;
        QPointer<FixedLayoutBook> book;
        // Runs while openBookAction waits. A QVERIFY in here would leave only the lambda and let
        // the test go on, so an early return leaves the variables at their starting values, and
        // the checks after the call fail on those.
        dialogs.answerShown([&](QDialog* dialog) {
            auto* progress = qobject_cast<QProgressDialog*>(dialog);
            auto* thread = m_controller->findChild<OpenBookThread*>();
            if (!progress || !thread)
                return;
            Artefacts::save(progress);
            label = progress->labelText();
            modal = progress->isModal();
            // Waits up to two minutes for the worker to finish. This blocks the thread that runs
            // the dialogs, so nothing queued for it is handled meanwhile, and the cancel below
            // comes when the book is made but not yet taken over.
            if (!thread->wait(120000))
                return;
            // The QPointer turns null when the book is deleted. As null could also mean that there
            // never was a book, made records that there was one at this moment.
            book = thread->book();
            made = !book.isNull();
            auto* cancel = progress->findChild<QPushButton*>();
            cancelText = cancel->text();
            if (escape)
                QTest::keyClick(progress, Qt::Key_Escape);
            else
                cancel->click();
        });
        // bookLoaded has more than one overload, so the wanted one has to be picked by its
        // argument type.
        QSignalSpy loaded(m_controller.get(), qOverload<FixedLayoutBook*>(&BookController::bookLoaded));
        QSignalSpy forced(m_controller.get(), &BookController::forceShowConsole);

        m_controller->openBookAction(opf);

        QCOMPARE(dialogs.count(ScriptedDialogs::Shown), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Shown).title, QStringLiteral("Storyloom"));
        QCOMPARE(label, QStringLiteral("Opening tide.opf..."));
        QCOMPARE(cancelText, QStringLiteral("Cancel"));
        QVERIFY(modal);
        QVERIFY(made);
        // Together with made above, this proves that the book existed and was deleted, not merely
        // that none was opened.
        QVERIFY(!book);
        QVERIFY(!m_controller->book());
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(forced.count(), 0);
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("User cancelled opening the book")));
    }

    // A book adopted while another was being opened (something opened it
    // during the open's wait): the one being opened is deleted, the adopted
    // one stays.
    void bookArrivingWhileAnotherIsOpen()
    {
        const QString opf = kidsBookCopy();
        QVERIFY(!opf.isEmpty());
        ScriptedDialogs dialogs;
        LogCapture log;
        bool made = false;
        QPointer<FixedLayoutBook> opened;
        FixedLayoutBook* meanwhile = nullptr;
        dialogs.answerShown([&](QDialog*) {
            auto* thread = m_controller->findChild<OpenBookThread*>();
            // The worker has to be done before the second book is adopted; otherwise there might
            // be no opened book yet whose deletion could be watched.
            if (!thread || !thread->wait(120000))
                return;
            opened = thread->book();
            made = !opened.isNull();
            // Adopted from inside the wait of the open, so the controller already holds a book
            // when the opened one is ready to be handed over.
            meanwhile = AppFixtures::adoptNewBook(m_controller.get(), BookType::Kids, caseFolder() + "/meanwhile", {});
        });

        m_controller->openBookAction(opf);

        QVERIFY(made);
        QVERIFY(meanwhile);
        QCOMPARE(m_controller->book(), meanwhile);
        QVERIFY(!opened);
        QVERIFY(log.contains(QStringLiteral("ERROR"), QStringLiteral("Book already open!")));
    }

    // A compiled book asks where its extracted book is to live, whatever
    // the case of its suffix; no answer opens nothing.
    void compiledBookAsksForItsDestination_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("answered");
        QTest::newRow("capitals, cancelled") << "STORY.PEBO" << false;
        QTest::newRow("small letters, answered") << "story.pebo" << true;
    }
    void compiledBookAsksForItsDestination()
    {
        QFETCH(QString, name);
        QFETCH(bool, answered);
        // Kept in a variable because the input, the destination and the expected last folder all
        // have to refer to the same case folder.
        const QString folder = caseFolder();
        const QString input = AppFixtures::compiledBook(m_kidsFolder + QStringLiteral("/content.opf"),
                                                        folder + QLatin1Char('/') + name);
        QVERIFY(!input.isEmpty());
        const QString destination = folder + QStringLiteral("/library");
        ScriptedDialogs dialogs;
        // An empty string stands for the user cancelling the save dialog.
        dialogs.answerSaveFile(answered ? destination : QString());
        QSignalSpy loaded(m_controller.get(), qOverload<FixedLayoutBook*>(&BookController::bookLoaded));
        m_controller->openBookAction(input);

        QCOMPARE(dialogs.count(ScriptedDialogs::SaveFile), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::SaveFile).title, QStringLiteral("Save As.."));
        // Stands before the branch on purpose: the folder of the chosen input is remembered even
        // when the question about the destination is cancelled.
        QCOMPARE(VLSettings::instance()->path(VLSettings::LastOpenDir), folder);
        if (!answered) {
            QCOMPARE(loaded.count(), 0);
            QVERIFY(!m_controller->book());
            return;
        }
        QCOMPARE(loaded.count(), 1);
        // The answer of the save dialog is used as a folder: for the answer library the package is
        // library/content.opf.
        QCOMPARE(m_controller->book()->opfPath(), destination + QStringLiteral("/content.opf"));
        QCOMPARE(AppFixtures::pageImages(*m_controller->book()), QStringList({"sun.png", "moon.png"}));
    }

    // A number sign in the book's name opens the book and warns.
    void numberSignWarnsInTheConsole()
    {
        const QString opf = kidsBookCopy(QStringLiteral("tide#1.opf"));
        QVERIFY(!opf.isEmpty());
        // Listens from before the open, as the warning is sent during it. The check looks for the
        // text among all the messages, so others may come along with it.
        QSignalSpy console(m_controller.get(), &BookController::consoleMessage);
        m_controller->openBookAction(opf);
        QVERIFY(m_controller->book());
        QVERIFY(
            consoleTexts(console).contains(QStringLiteral("A character you typed in the path is not supported. Please "
                                                          "avoid punctuation and other special characters.")));
    }

    // What the book says while it opens (its pages missing or too large)
    // reaches the console after the book is handed on, since the shell
    // empties the console when it shows a book, and brings the console up.
    // The names are escaped for the console's markup.
    void openingMessagesFollowTheBook_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<qint64>("size"); // of the page file; -1: none
        QTest::addColumn<QString>("message");
        const QString notFound = QStringLiteral("File Not Found: %1");
        const QString tooLarge = QStringLiteral("File Too Large: %1 (page files over 2 MB are not opened)");
        // One byte past the limit, the smallest size that is over it.
        const qint64 over = FixedLayoutBook::maxPageFileSize + 1;
        QTest::newRow("missing") << QStringLiteral("html/Page-9.html") << qint64(-1) << notFound;
        QTest::newRow("missing, named as a picture")
            << QStringLiteral("html/<img src=\"/dev/zero\">.html") << qint64(-1) << notFound;
        QTest::newRow("too large") << QStringLiteral("html/Big.html") << over << tooLarge;
        // The slashes inside this name count as folder separators, so the page file lies several
        // folders below html. The & is there because it needs escaping too.
        QTest::newRow("too large, named as a link")
            << QStringLiteral("html/<a href=\"file:///etc/passwd\">Big & bold</a>.html") << over << tooLarge;
    }
    void openingMessagesFollowTheBook()
    {
        QFETCH(QString, href);
        QFETCH(qint64, size);
        QFETCH(QString, message);
        const QString opf = kidsBookCopy();
        QVERIFY(!opf.isEmpty());
        const QString folder = QFileInfo(opf).absolutePath();
        // With -1 no file is written and the package points at nothing, which is the missing case.
        if (size >= 0)
            QVERIFY(writeFile(folder + QLatin1Char('/') + href, QByteArray(int(size), ' ')));
        {
            // The block ends the life of this package object, and its save, before the controller
            // opens the same file.
            OPFDocument package(opf);
            QVERIFY(package.initialize());
            package.addPage(href, PageSpreadFlags());
            QVERIFY(package.save());
        }

        ScriptedDialogs dialogs;
        // All three signals write into one list, because the order between them is what is tested;
        // separate spies would give only their counts.
        QStringList events;
        connect(m_controller.get(), qOverload<FixedLayoutBook*>(&BookController::bookLoaded), this,
                [&events] { events << QStringLiteral("loaded"); });
        connect(m_controller.get(), &BookController::consoleMessage, this,
                [&events](const QString& text) { events << text; });
        connect(m_controller.get(), &BookController::forceShowConsole, this,
                [&events] { events << QStringLiteral("shown"); });
        m_controller->openBookAction(opf);
        QVERIFY(m_controller->book());
        // The two pages of the saved book open; the one added above is left out, and the book
        // opens all the same.
        QCOMPARE(m_controller->book()->pageCount(), 2);

        // The whole path is escaped, not just the name: <a becomes &lt;a and Big & bold becomes
        // Big &amp; bold.
        const QString expected = message.arg((folder + QLatin1Char('/') + href).toHtmlEscaped());
        const int loaded = events.indexOf(QStringLiteral("loaded"));
        const int said = events.indexOf(expected);
        QVERIFY2(said >= 0, qPrintable(events.join(QLatin1Char('\n'))));
        QVERIFY(loaded >= 0 && loaded < said);
        // Searches from the message onwards, so an earlier request to show the console does not
        // count. A result of -1 also fails, since said is at least 0 here.
        QVERIFY(events.indexOf(QStringLiteral("shown"), said) > said);
        QCOMPARE(events.count(expected), 1);
        // Once the book is in use its messages go straight through.
        emit m_controller->book()->emitConsoleMessage(QStringLiteral("later"));
        QCOMPARE(events.last(), QStringLiteral("later"));
        // Nothing is held back any more: the messages of the opening have been taken, and the
        // later one was passed on without being stored.
        QVERIFY(m_controller->book()->takeOpeningMessages().isEmpty());
    }

    // The progress names the package as it is spelled: a name with markup
    // is no markup (a picture in it would be read). Control: the toolkit's
    // label would take the name for markup.
    void progressNamesThePackageAsTyped()
    {
        // Mixes tags with an entity that is already escaped, so both reading it as markup and
        // escaping it again would change the label. It has no closing tag because a slash cannot
        // be part of a file name.
        const QString name = QStringLiteral("<b>Tide<b> &amp; <img src=\"zero\">.opf");
        const QString opf = kidsBookCopy(name);
        QVERIFY(!opf.isEmpty());
        ScriptedDialogs dialogs;
        QString label;
        Qt::TextFormat format = Qt::AutoText;
        dialogs.answerShown([&](QDialog* dialog) {
            auto* progress = qobject_cast<QProgressDialog*>(dialog);
            if (!progress)
                return;
            label = progress->labelText();
            // The format is taken only when there is exactly one label directly in the dialog.
            // With none or several it stays AutoText, and the comparison with PlainText fails.
            const QList<QLabel*> labels = progress->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
            if (labels.size() == 1)
                format = labels.first()->textFormat();
            Artefacts::save(progress);
        });
        m_controller->openBookAction(opf);
        QVERIFY(m_controller->book());
        QCOMPARE(label, QStringLiteral("Opening %1...").arg(name));
        // Shows that the name is a real trial: under AutoText, Qt would render this label as rich
        // text.
        QVERIFY(Qt::mightBeRichText(label));
        QCOMPARE(format, Qt::PlainText);
    }

    // Comic and manga books made here open like kids' books: no alert, the
    // book handed on with its pages.
    void opensOwnComicAndMangaBooks_data()
    {
        QTest::addColumn<bool>("manga");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("pages");
        // The type is the number bookType() returns: 0 for comic and 2 for manga, with 1 expected
        // for kids' books in bookTypePrompt(). The pages match the pictures given in
        // initTestCase(): one for the comic, two for the manga.
        QTest::newRow("comic") << false << 0 << 1;
        QTest::newRow("manga") << true << 2 << 2;
    }
    void opensOwnComicAndMangaBooks()
    {
        QFETCH(bool, manga);
        QFETCH(int, type);
        QFETCH(int, pages);
        ScriptedDialogs dialogs;
        QSignalSpy loaded(m_controller.get(), qOverload<FixedLayoutBook*>(&BookController::bookLoaded));
        QSignalSpy forced(m_controller.get(), &BookController::forceShowConsole);
        LogCapture log;
        // Opened where it was saved, not from a copy, so this test must leave the package as it
        // is.
        const QString opf = manga ? m_mangaOpf : m_comicOpf;
        m_controller->openBookAction(opf);
        FixedLayoutBook* book = m_controller->book();
        QVERIFY(book);
        QCOMPARE(book->bookType(), type);
        QCOMPARE(book->pageCount(), pages);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(forced.count(), 0);
        QCOMPARE(dialogs.count(ScriptedDialogs::Message), 0);
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Opened the book ") + opf));
    }

    // A book this program did not make: the alert, the console in view, no
    // book.
    void notMadeHereAlert()
    {
        ScriptedDialogs dialogs;
        QSignalSpy forced(m_controller.get(), &BookController::forceShowConsole);
        m_controller->openBookAction(m_foreignComicOpf);
        QVERIFY(!m_controller->book());
        QCOMPARE(forced.count(), 1);
        QCOMPARE(dialogs.count(ScriptedDialogs::Message), 1);
        const ScriptedDialogs::Asked alert = dialogs.last(ScriptedDialogs::Message);
        QCOMPARE(alert.icon, QMessageBox::Critical);
        QCOMPARE(alert.title, QStringLiteral("Unable to open this book"));
        QCOMPARE(alert.text, QStringLiteral("Unable to open this book. It was not created with Storyloom."));
    }

    // An opened book is checked for memory once it is adopted (its own
    // question came while it was made, before anyone listened), and later
    // questions of the book reach the controller.
    void openedBookIsCheckedForMemory()
    {
        ScriptedDialogs dialogs;
        // Replaces the plentiful memory set in init(), so that any estimate above 1 is more than
        // there is. cleanup() removes it again.
        SystemUtils::setAvailableMemorySource([] { return quint64(1); });
        LogCapture log;
        m_controller->openBookAction(kidsBookCopy());
        FixedLayoutBook* book = m_controller->book();
        QVERIFY(book);
        QVERIFY(
            log.contains(QStringLiteral("INFO"), QStringLiteral("MemoryTotal::%1").arg(book->estimatedBuildMemory())));
        // The layout is asked for after the page is parsed. The file size set on it then raises
        // the estimate of the book, which the check below confirms before the question is put.
        book->page(0)->parse();
        QVERIFY(book->page(0)->layout());
        book->page(0)->layout()->setFileSize(4096, 0);
        QVERIFY(book->estimatedBuildMemory() > 1);
        // isBuildFeasible is a signal of the book, so sending it by hand tests the link to the
        // controller. The count after it covers the open as well: one alert in the whole test.
        emit book->isBuildFeasible();
        QCOMPARE(dialogs.count(ScriptedDialogs::Message), 1);
        QVERIFY(dialogs.last(ScriptedDialogs::Message).text.contains(QStringLiteral("running low on memory")));
    }

    // The factory asks for a book's kind from the worker while another open
    // waits for it: the question comes once that open has ended, not inside
    // its wait.
    void bookTypeQuestionAfterTheOpen()
    {
        const QString untyped = kidsBookCopy();
        QVERIFY(!untyped.isEmpty());
        QString text = QString::fromUtf8(readAll(untyped));
        // [^>]* cannot run past the end of a tag, so only the meta element naming book-type is cut
        // out and its neighbours stay.
        text.remove(QRegularExpression(QStringLiteral("<meta[^>]*name=\"book-type\"[^>]*/>")));
        QVERIFY(writeFile(untyped, text.toUtf8()));
        BookFactory* factory = BookFactory::instance();
        // The direct connection runs the lambda in whichever thread sends notCreatedByTool, so the
        // question about the second book is raised from the worker in the middle of the first
        // open. A queued one would put it off and miss the case.
        const QMetaObject::Connection asking = connect(
            factory, &BookFactory::notCreatedByTool, factory,
            [factory, untyped] { emit factory->invalidBookType(untyped); }, Qt::DirectConnection);

        ScriptedDialogs dialogs;
        QSignalSpy forced(m_controller.get(), &BookController::forceShowConsole);
        // Starts at -1 to tell a question that never came from one that came too early, which
        // would give 0.
        int endedOpensAtQuestion = -1;
        dialogs.answerDialog([&](QDialog* dialog) {
            // The failed open sends forceShowConsole once, so a count of 1 at this point means
            // that it has already ended.
            endedOpensAtQuestion = forced.count();
            auto* box = qobject_cast<QMessageBox*>(dialog);
            for (QAbstractButton* b : box->buttons()) {
                if (b->text() == QLatin1String("Children's Book"))
                    b->click();
            }
            return box->result();
        });
        m_controller->openBookAction(m_foreignComicOpf);
        // The factory is shared by all tests and outlives the controller, so the link would raise
        // this question again in later ones. No check stands between connecting and here, because
        // a failing one would return and leave it in place.
        disconnect(asking);

        QCOMPARE(endedOpensAtQuestion, 1);
        QVERIFY(m_controller->book());
        // The book now open is the one without a kind, not the foreign one that was asked for.
        QCOMPARE(m_controller->book()->opfPath(), untyped);
    }

    // A book whose kind the factory cannot tell: the user's choice is
    // written into the package and the book opened again.
    void bookTypePrompt_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("opened");
        QTest::addColumn<QString>("console");
        QTest::newRow("comic") << "Comic book"
                               << "comic" << true << "";
        QTest::newRow("children") << "Children's Book"
                                  << "children" << true << "";
        // An empty written means that the package must still name no kind. The %1 is filled with
        // the package's path in the test, as the path is not known here.
        QTest::newRow("cancel") << "Cancel"
                                << "" << false << "Could not open %1.";
    }
    void bookTypePrompt()
    {
        QFETCH(QString, button);
        QFETCH(QString, written);
        QFETCH(bool, opened);
        QFETCH(QString, console);
        const QString opf = kidsBookCopy();
        QVERIFY(!opf.isEmpty());
        // A package that does not say its kind.
        QString text = QString::fromUtf8(readAll(opf));
        text.remove(QRegularExpression(QStringLiteral("<meta[^>]*name=\"book-type\"[^>]*/>")));
        QVERIFY(writeFile(opf, text.toUtf8()));
        QVERIFY(!OPFDocument(opf).hasMetadata(QStringLiteral("book-type"), true));

        ScriptedDialogs dialogs;
        QString question, informative;
        // Starts as AutoText so that the comparison with PlainText fails if the handler never gets
        // to read the label.
        Qt::TextFormat informativeFormat = Qt::AutoText;
        QStringList buttons;
        dialogs.answerDialog([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            Artefacts::save(box);
            question = box->text();
            informative = box->informativeText();
            // The informative text names the package: shown as typed.
            informativeFormat = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel"))->textFormat();
            // Goes on after the click, so that the texts of all the buttons are collected for the
            // checks below.
            for (QAbstractButton* b : box->buttons()) {
                buttons << b->text();
                if (b->text() == button)
                    b->click();
            }
            // The click has already set the box's result; handing it back makes the scripted
            // answer the same as a user's click.
            return box->result();
        });
        QSignalSpy consoleSpy(m_controller.get(), &BookController::consoleMessage);
        // Puts the question directly, without an open that fails first. The spy and the answer are
        // ready by now, as the dialog, the writing and the second open are over when this returns.
        emit BookFactory::instance()->invalidBookType(opf);

        QCOMPARE(question, QStringLiteral("Choose Book Type"));
        QCOMPARE(informative, QStringLiteral("%1 is in an unknown format and cannot be opened.").arg(opf));
        QCOMPARE(informativeFormat, Qt::PlainText);
        QVERIFY(buttons.contains(QStringLiteral("Comic book")));
        QVERIFY(buttons.contains(QStringLiteral("Children's Book")));
        // Reads the package from disk again, so the check is on what was saved and not on what the
        // controller holds.
        OPFDocument package(opf);
        QVERIFY(package.initialize());
        QCOMPARE(package.metadataValue(QStringLiteral("book-type"), true), written.isEmpty() ? QString() : written);
        QCOMPARE(bool(m_controller->book()), opened);
        // The copy was saved as a kids' book, yet choosing Comic book gives type 0: the kind
        // follows the entry written into the package, not the pages. When cancelled there is no
        // book to ask.
        if (opened) {
            // Opened again as the kind chosen: the program made the book.
            QCOMPARE(m_controller->book()->bookType(), written == QLatin1String("comic") ? 0 : 1);
            QCOMPARE(dialogs.count(ScriptedDialogs::Message), 0);
        }
        if (!console.isEmpty())
            QVERIFY(consoleTexts(consoleSpy).contains(console.arg(opf)));
    }
};

// The class uses Q_OBJECT inside a .cpp file, so the code moc makes for it has to be included
// after the class, as below.
SL_TEST_MAIN(BookOpeningTest)
#include "tst_bookopening.moc"
