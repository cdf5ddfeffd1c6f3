/*
 * Runs page imports and blank-page insertions through a BookManagerDock and its BookController,
 * then compares the order of the pages with a short text from pageImages(). init() gives each test
 * a new folder, scripted dialogs, controller and dock; open() loads a book into the dock, and
 * addFiles() comes back when the import has ended. Events still run while an import waits for a
 * converter, so some tests cancel or close the book from a watcher's signal in the middle of that
 * call. Dialog answers must be queued before the action that asks for them.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "FakeKidsProcessor.h"
#include "ImportFileFixture.h"
#include "LogCapture.h"
#include "PageBooks.h"
#include "ScalingWait.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"

#include "BookController.h"
#include "BookManagerDock.h"
#include "ComicImportPageRectItem.h"
#include "ComicImporterDialog.h"
#include "ConfirmationDialog.h"
#include "ConsoleDock.h"
#include "FileBrowserTree.h"
#include "KidsBookPage.h"
#include "MetricManager.h"
#include "VLLogger.h"
#include "VLNonClosingProgressDialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFileSystemWatcher>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>

#include <log4cplus/logger.h>

#include <algorithm>
#include <memory>

using Pellix::FixedLayoutBook;
using Pellix::Page;

namespace {

// The shown progress dialog of the import, if any.
ui::VLNonClosingProgressDialog* importDialog()
{
    // allWidgets() lists hidden dialogs too, so visibility decides. Null means that no import
    // dialog is up, which the tests also use to prove that it has gone.
    for (QWidget* widget : QApplication::allWidgets()) {
        if (auto* dialog = qobject_cast<ui::VLNonClosingProgressDialog*>(widget); dialog && dialog->isVisible())
            return dialog;
    }
    return nullptr;
}

// Answers the add-page dialog with a position text and a page number ("" keeps the default).
std::function<int(QDialog*)> addPageAnswer(const QString& position, const QString& page, bool accept = true)
{
    // The values are captured by copy because the answer runs later, when the dock opens the
    // dialog and the arguments of this call no longer exist.
    return [position, page, accept](QDialog* dialog) {
        auto* positions = dialog->findChild<QComboBox*>(QStringLiteral("cmbPosition"));
        // findText() gives -1 for a text the box does not hold, and that index clears the choice.
        // The position text must match an item exactly.
        positions->setCurrentIndex(positions->findText(position));
        if (!page.isEmpty()) {
            auto* pages = dialog->findChild<QComboBox*>(QStringLiteral("cmbPageNumber"));
            // Page texts count from 1, so "2" means the second page of the book, while rows in the
            // tree and indices in the book count from 0.
            pages->setCurrentIndex(pages->findText(page));
        }
        // No button is clicked; the code returned here stands for the user's OK or Cancel.
        return int(accept ? QDialog::Accepted : QDialog::Rejected);
    };
}

} // namespace

class AddPagesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Members are destroyed in reverse order, so the dock goes before the controller it was given,
    // and the folder with the book's files goes last. Keep this order when adding members.
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<BookController> m_controller;
    std::unique_ptr<BookManagerDock> m_dock;

    // Puts the book in a fixed folder below the test's temporary one and loads it into the dock.
    // Null comes back if the book could not be adopted, and the dock is then left as it was.
    FixedLayoutBook* open(const BookSpec& spec)
    {
        FixedLayoutBook* book = adoptBook(m_controller.get(), spec, m_temp->filePath(QStringLiteral("book")));
        if (book)
            m_dock->loadBook(book);
        return book;
    }
    FileBrowserTree* tree() const { return m_dock->findChild<FileBrowserTree*>(QStringLiteral("twComicTree")); }
    // A negative row clears the current item. Other rows count from 0 below the first top-level
    // item, which exists only after a book has been loaded.
    void selectRow(int row)
    {
        if (row < 0)
            tree()->setCurrentItem(nullptr);
        else
            tree()->setCurrentItem(tree()->topLevelItem(0)->child(row), 0);
    }
    // Writes a plain picture and returns its path. The name matters, because pageImages() shows it
    // in the result; the default size is large enough for the size rule of kids' books.
    QString source(const QString& name, const QSize& size = QSize(500, 700), const QColor& colour = Qt::darkCyan)
    {
        return solidImage(m_temp->filePath(QStringLiteral("sources")), name, colour, size);
    }
    // The list is taken by value because addPages() wants a pointer to one it could change; the
    // caller's list stays untouched. The checks can follow directly, since the call returns after
    // the import.
    void addFiles(QStringList files, Pellix::PAGE_INSERT_POSITION position = Pellix::INSERT_AT_END,
                  bool advanced = false)
    {
        m_dock->addPages(advanced, &files, position);
    }

private slots:
    void initTestCase()
    {
        VLLogger::ensureInitialized();
        // Set after the logger's own start, so that start-up cannot put another level back. The
        // tests read INFO lines and timings from the log, which a higher level could hold back.
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
        Pellix::Metrics::MetricManager::instance();
    }
    void init()
    {
        // QSignalSpy can store a signal's arguments only if their types are known to the meta-type
        // system.
        qRegisterMetaType<Pellix::Page*>();
        // Assigning the new folder removes the one of the test before, since cleanup() leaves it
        // in place until then.
        m_temp = std::make_unique<QTemporaryDir>();
        // The scripted dialogs are in place before the controller and the dock, so no question
        // from either can reach a real dialog.
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_controller = std::make_unique<BookController>();
        m_dock = std::make_unique<BookManagerDock>(m_controller.get());
        connectAsTheWindow(m_controller.get(), m_dock.get());
        FakeKidsProcessor::install();
    }
    void cleanup()
    {
        // The dock is taken down first because it works on the controller and its book. The
        // scripted dialogs stay until both are gone, in case closing asks something.
        m_dock.reset();
        m_controller.reset();
        m_dialogs.reset();
        // The factory is global; an empty one keeps the fake processor from reaching beyond this
        // test.
        Pellix::KidsPageProcessor::setFactory({});
        // Objects handed to deleteLater() go now and not during the next test, where they could
        // still react to its signals.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // Where new pages go: after the current page, at the end, at the
    // beginning, before or after a chosen page; kids' books ask with the
    // add-page dialog once they have pages.
    void positions_data()
    {
        // The position column is the number behind a PAGE_INSERT_POSITION, currentRow counts from
        // 0 and pageNumber is an item text that counts from 1. In the result "-" is a page without
        // an image, and a letter is the new page made from that file.
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("pages");
        QTest::addColumn<int>("currentRow"); // -1: none
        QTest::addColumn<int>("position");
        QTest::addColumn<QString>("answer"); // the dialog's position; "" for no dialog, "reject"
        QTest::addColumn<QString>("pageNumber");
        QTest::addColumn<QString>("result");
        const int comic = int(BookType::Comic);
        const int manga = int(BookType::Manga);
        const int kids = int(BookType::Kids);
        // Row 1 is the second page, so the new pages take the indices 2 and 3 and the old third
        // page moves to index 4, which gives "- - a b -".
        QTest::newRow("comic: after the current page") << comic << 3 << 1 << 1 << ""
                                                       << ""
                                                       << "- - a b -";
        QTest::newRow("manga: after the last page") << manga << 3 << 2 << 1 << ""
                                                    << ""
                                                    << "- - - a b";
        // Without a current page there is nothing to insert after, so the new pages follow the
        // last one.
        QTest::newRow("comic: nothing current, after the last") << comic << 2 << -1 << 1 << ""
                                                                << ""
                                                                << "- - a b";
        QTest::newRow("comic: at the end") << comic << 3 << 0 << 2 << ""
                                           << ""
                                           << "- - - a b";
        QTest::newRow("comic: at the beginning") << comic << 2 << 1 << 3 << ""
                                                 << ""
                                                 << "a b - -";
        QTest::newRow("comic: empty book") << comic << 0 << -1 << 2 << ""
                                           << ""
                                           << "a b";
        // An empty book offers no choice of place, so the row scripts no answer and expects that
        // no dialog was asked for.
        QTest::newRow("kids: empty book, no dialog") << kids << 0 << -1 << 1 << ""
                                                     << ""
                                                     << "a b";
        QTest::newRow("kids: at the end") << kids << 3 << 0 << 1 << "At End of Book"
                                          << ""
                                          << "- - - a b";
        QTest::newRow("kids: at the beginning") << kids << 3 << 1 << 1 << "At Beginning of Book"
                                                << ""
                                                << "a b - - -";
        QTest::newRow("kids: before page 2") << kids << 3 << 0 << 1 << "Before Page"
                                             << "2"
                                             << "- a b - -";
        QTest::newRow("kids: after page 2") << kids << 3 << 0 << 1 << "After Page"
                                            << "2"
                                            << "- - a b -";
        QTest::newRow("kids: after the last page") << kids << 3 << 0 << 1 << "After Page"
                                                   << "3"
                                                   << "- - - a b";
        // The empty page number keeps the dialog's default, which must be the current page: row 2
        // is the third page, and inserting before it gives "- - a b -".
        QTest::newRow("kids: before the current page") << kids << 3 << 2 << 1 << "Before Page"
                                                       << ""
                                                       << "- - a b -";
        QTest::newRow("kids: dialog rejected") << kids << 3 << 0 << 1 << "reject"
                                               << ""
                                               << "- - -";
    }
    void positions()
    {
        QFETCH(int, type);
        QFETCH(int, pages);
        QFETCH(int, currentRow);
        QFETCH(int, position);
        QFETCH(QString, answer);
        QFETCH(QString, pageNumber);
        QFETCH(QString, result);
        BookSpec spec;
        spec.type = BookType(type);
        spec.lock = OrientationLock::Portrait;
        spec.pages = pages;
        FixedLayoutBook* book = open(spec);
        QVERIFY(book);
        selectRow(currentRow);
        // Drops what opening the book may have asked, so the counts below belong to this import.
        // It has to come before the new answer is queued.
        m_dialogs->clear();
        if (!answer.isEmpty()) {
            if (answer == QLatin1String("reject"))
                m_dialogs->answerDialog(addPageAnswer(QStringLiteral("At End of Book"), QString(), false));
            else
                m_dialogs->answerDialog(addPageAnswer(answer, pageNumber));
        }
        // Made after the row was selected, so that the selection is not counted. Two files are
        // added, yet one signal is expected for the whole import.
        QSignalSpy pageChanged(m_dock.get(), &BookManagerDock::pageChanged);

        addFiles({source(QStringLiteral("a")), source(QStringLiteral("b"))}, Pellix::PAGE_INSERT_POSITION(position));

        QCOMPARE(pageImages(book), result);
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Dialog), answer.isEmpty() ? 0 : 1);
        if (!answer.isEmpty())
            QCOMPARE(m_dialogs->last(ScriptedDialogs::Dialog).className, QStringLiteral("AddPageDialog"));
        QCOMPARE(pageChanged.count(), answer == QLatin1String("reject") ? 0 : 1);
        // The tree lists the pages there are.
        QCOMPARE(tree()->topLevelItem(0)->childCount(), book->pageCount());
        QVERIFY(!importDialog());
    }

    // "Add Pages" asks for the files in the remembered folder; an empty
    // choice changes nothing.
    void chooser()
    {
        BookSpec spec;
        spec.type = BookType::Comic;
        spec.pages = 2;
        FixedLayoutBook* book = open(spec);
        selectRow(0);
        const QString a = source(QStringLiteral("a"));
        m_dialogs->answerOpenFiles({a});
        m_dock->displayAddNewPageDialog();
        QCOMPARE(pageImages(book), QStringLiteral("- a -"));
        // The recorded dir holds the start folder with the name filter after it, so its end is
        // checked here and its start further down.
        const ScriptedDialogs::Asked asked = m_dialogs->last(ScriptedDialogs::OpenFiles);
        QCOMPARE(asked.title, QStringLiteral("Add Pages"));
        QVERIFY(asked.dir.endsWith(QStringLiteral(";;Images (*.png *.jpg *.jpeg *.pdf *.tif *.tiff *.ppm)")));

        LogCapture logs;
        // The queued answer was used up by the first call, so this chooser returns no files. It
        // must still open in the folder of the file chosen before.
        m_dock->displayAddNewPageDialog();
        QVERIFY(m_dialogs->last(ScriptedDialogs::OpenFiles).dir.startsWith(QFileInfo(a).absolutePath()));
        QCOMPARE(pageImages(book), QStringLiteral("- a -"));
        QVERIFY(logs.contains(QStringLiteral("INFO"), QStringLiteral("No files selected. Exiting.")));
    }

    // A file chosen twice gives two pages.
    void sameFileTwice()
    {
        BookSpec spec;
        spec.type = BookType::Comic;
        FixedLayoutBook* book = open(spec);
        const QString a = source(QStringLiteral("a"));
        // The same path twice must not be taken for one file; the tree is counted as well, because
        // it could merge the two where the book does not.
        addFiles({a, a});
        QCOMPARE(book->pageCount(), 2);
        QCOMPARE(tree()->topLevelItem(0)->childCount(), 2);
    }

    // Images under 400 x 400 are skipped in kids' books and listed; corrupt
    // files are listed in every book.
    void sizeRule_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("corrupt");
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("message");
        const int kids = int(BookType::Kids);
        const int comic = int(BookType::Comic);
        const QString small = QStringLiteral(
            "\nOne or more images were skipped because they are smaller than 400x400: \n\n");
        const QString corrupt = QStringLiteral("\nOne or more images were skipped because they could be corrupt:\n\n");
        // An image is skipped when both of its sides are below 400: 399 x 399 goes, while 300 x
        // 800 and 400 x 300 stay. The one page left in such a row is the good picture that is
        // added with it.
        QTest::newRow("kids: 300 x 300 skipped") << kids << QSize(300, 300) << false << 1 << small;
        QTest::newRow("comic: 300 x 300 taken") << comic << QSize(300, 300) << false << 2 << "";
        QTest::newRow("manga: 300 x 300 taken") << int(BookType::Manga) << QSize(300, 300) << false << 2 << "";
        QTest::newRow("kids: 300 x 800 taken") << kids << QSize(300, 800) << false << 2 << "";
        QTest::newRow("comic: 300 x 800 taken") << comic << QSize(300, 800) << false << 2 << "";
        QTest::newRow("kids: 399 x 399 skipped") << kids << QSize(399, 399) << false << 1 << small;
        QTest::newRow("kids: 400 x 300 taken") << kids << QSize(400, 300) << false << 2 << "";
        QTest::newRow("kids: corrupt bytes") << kids << QSize() << true << 1 << corrupt;
        QTest::newRow("comic: corrupt bytes") << comic << QSize() << true << 1 << corrupt;
    }
    void sizeRule()
    {
        QFETCH(int, type);
        QFETCH(QSize, size);
        QFETCH(bool, corrupt);
        QFETCH(int, pages);
        QFETCH(QString, message);
        BookSpec spec;
        spec.type = BookType(type);
        spec.lock = OrientationLock::Portrait;
        FixedLayoutBook* book = open(spec);
        QString odd;
        // QFile creates no folders, and in the corrupt case this file is written before source()
        // has made any picture.
        QDir().mkpath(m_temp->filePath(QStringLiteral("sources")));
        if (corrupt) {
            odd = m_temp->filePath(QStringLiteral("sources/broken.png"));
            QFile file(odd);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The bytes begin with the PNG signature, so the file looks like a PNG at first sight
            // and fails only when it is decoded. It is closed at the end of this block, before the
            // import reads it.
            file.write("\x89PNG\r\n\x1a\n not really a picture");
        } else {
            odd = source(QStringLiteral("odd"), size);
        }
        QString shown;
        // The message is copied while the dialog is open, since the dialog need not exist any more
        // when addFiles() returns.
        m_dialogs->answerDialog([&shown](QDialog* dialog) {
            if (auto* confirmation = qobject_cast<ConfirmationDialog*>(dialog))
                shown = confirmation->message();
            return int(QDialog::Accepted);
        });

        addFiles({source(QStringLiteral("fine")), odd});

        QCOMPARE(book->pageCount(), pages);
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Dialog), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) {
            QCOMPARE(m_dialogs->last(ScriptedDialogs::Dialog).title, QStringLiteral("Storyloom"));
            // The message has to end with the path of the odd file, so the good picture must not
            // be listed with it.
            QCOMPARE(shown, message + odd);
        }
    }

    // Every PDF or TIFF that gives no page is named in one dialog with why,
    // in plain words, and in the console with the converter's first error
    // line, shown as written (escaped once); the console is shown. Where the
    // converter's images are all skipped, the skipped-images dialog tells why
    // instead. A good picture beside it still becomes a page.
    void fileWithoutPages_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("withPicture");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("errorLine"); // "" for none
        QTest::addColumn<QString>("why");       // "" where the images are listed as skipped
        const int comic = int(BookType::Comic);
        const int kids = int(BookType::Kids);
        const QString pdf = QStringLiteral("Error importing PDF %1");
        const QString tiff = QStringLiteral("Error importing TIFF %1");
        const QString damagedPdf = QStringLiteral("It is damaged or is not a PDF file.");
        const QString damagedTiff = QStringLiteral("It is damaged or is not a TIFF file.");
        struct File
        {
            QString name;
            QString message;
            QString errorLine;
            QString why;
            QList<int> types;
        };
        // Each entry names a file, what the console and the dialog must say about it, and the
        // kinds of book it is tried in. The small page is listed for kids' books alone, as the
        // size rule does not apply to comics.
        const QList<File> files{
            {"random bytes.pdf",
             pdf,
             "Syntax Warning: May not be a PDF file (continuing anyway)",
             damagedPdf,
             {comic, kids}},
            {"stray angle.pdf", pdf, "Illegal character '>'", damagedPdf, {comic}},
            {"locked.pdf",
             pdf,
             "Command Line Error: Incorrect password",
             "It is protected by a password.",
             {comic, kids}},
            {"no pages.pdf", pdf, "Syntax Error: Invalid page count 0", "It has no pages.", {comic, kids}},
            {"small page.pdf", pdf, "", "", {kids}},
            {"bogus entries.tif",
             tiff,
             "TIFFFetchDirectory: Sanity check on directory count failed",
             damagedTiff,
             {comic, kids}},
            {"random bytes.tiff", tiff, "Not a TIFF or MDI file", damagedTiff, {comic, kids}},
            {"<b>markup</b> & co.pdf", pdf, "Syntax Warning: May not be a PDF file", damagedPdf, {comic}},
            {"unknown compression.tif", tiff, "", "", {comic, kids}}};
        // Each file is tried in its kinds of book, alone and followed by a good picture, with row
        // names such as "kids: locked.pdf, alone". Nine files with fifteen pairs of file and kind
        // make thirty rows.
        for (const File& file : files) {
            for (const int type : file.types) {
                for (const bool mixed : {false, true}) {
                    const QString row = QStringLiteral("%1: %2, %3")
                                            .arg(type == kids ? QStringLiteral("kids") : QStringLiteral("comic"),
                                                 file.name,
                                                 mixed ? QStringLiteral("then a picture") : QStringLiteral("alone"));
                    QTest::newRow(qPrintable(row))
                        << type << file.name << mixed << file.message << file.errorLine << file.why;
                }
            }
        }
    }
    void fileWithoutPages()
    {
        QFETCH(int, type);
        QFETCH(QString, file);
        QFETCH(bool, withPicture);
        QFETCH(QString, message);
        QFETCH(QString, errorLine);
        QFETCH(QString, why);
        BookSpec spec;
        spec.type = BookType(type);
        spec.lock = OrientationLock::Portrait;
        FixedLayoutBook* book = open(spec);
        const QString bad = m_temp->filePath(QStringLiteral("sources/") + file);
        // The slash in the markup name splits it into a folder and a file, so the parent folder is
        // taken from the whole path and not assumed to be "sources".
        QDir().mkpath(QFileInfo(bad).absolutePath());
        // The file's name decides its content. Two TIFFs are damaged in a chosen way, the small
        // page is a valid PDF that the size rule rejects, and names without a case of their own
        // get plain text that is neither PDF nor TIFF.
        if (file == QLatin1String("bogus entries.tif"))
            QVERIFY(writeDamagedTiff(bad, 2, TiffDamage::BogusEntryCount));
        else if (file == QLatin1String("unknown compression.tif"))
            QVERIFY(writeDamagedTiff(bad, 2, TiffDamage::UnknownCompression));
        else if (file == QLatin1String("small page.pdf"))
            QVERIFY(writePdf(bad, 1));
        else
            QVERIFY(TestFiles::writeFile(bad, file == QLatin1String("locked.pdf")     ? passwordPdf()
                                              : file == QLatin1String("no pages.pdf") ? pdfWithoutPages()
                                              : file == QLatin1String("stray angle.pdf")
                                                  ? QByteArray("%PDF-1.4\n>\n")
                                                  : QByteArray("nothing to extract here")));
        QStringList files{bad};
        // At 600 x 800 the picture passes the size rule of kids' books, so its page shows that one
        // bad file does not stop the rest.
        if (withPicture)
            files << source(QStringLiteral("after"), QSize(600, 800));
        QSignalSpy console(m_dock.get(), &BookManagerDock::consoleMessage);
        QSignalSpy shown(m_dock.get(), &BookManagerDock::forceShowConsole);
        QStringList told;
        bool plainShown = false;
        // This runs while the dialog is open, so both the message and the way its label shows it
        // are taken here and checked after the import.
        m_dialogs->answerDialog([&](QDialog* dialog) {
            if (auto* confirmation = qobject_cast<ConfirmationDialog*>(dialog)) {
                told << confirmation->message();
                // A file name that looks like markup is shown as written.
                const QLabel* label = dialog->findChild<QLabel*>(QStringLiteral("textMessage"));
                // Plain format shows a name such as "<b>markup</b>" as it is. Automatic format
                // does so only if Qt does not take the text for rich text, hence the second test.
                plainShown = label
                             && (label->textFormat() == Qt::PlainText
                                 || (label->textFormat() == Qt::AutoText && !Qt::mightBeRichText(label->text())));
                Artefacts::save(dialog, QTest::currentDataTag());
            }
            return int(QDialog::Accepted);
        });

        addFiles(files);

        QCOMPARE(pageImages(book), withPicture ? QStringLiteral("after") : QString());
        // What the console shows: the name and the converter's line as written.
        ConsoleDock dock;
        // The messages go through a console of the test's own, because a path escaped twice, or
        // not at all, would read differently in its plain text.
        for (const QString& text : texts(console))
            dock.appendConsoleMessage(text);
        const QString naming = message.arg(bad);
        const QStringList named = dock.plainText().split(QLatin1Char('\n')).filter(naming);
        // One line must name the file; a second one would mean that the same failure was reported
        // twice.
        QCOMPARE(named.size(), 1);
        // Without a converter error the line ends after the path. Otherwise a colon follows and
        // the error text has to be somewhere behind it, as the converter may put more around it.
        if (errorLine.isEmpty()) {
            QCOMPARE(named.first(), naming);
        } else {
            QVERIFY2(named.first().startsWith(naming + QStringLiteral(": ")), qPrintable(named.first()));
            QVERIFY2(named.first().contains(errorLine), qPrintable(named.first()));
        }
        QVERIFY(shown.count() >= 1);
        // One dialog is expected in each row, either with the reason for the file or with the list
        // of skipped images.
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(told.size(), 1);
        if (why.isEmpty()) {
            QVERIFY2(told.first().contains(QStringLiteral("One or more images were skipped")),
                     qPrintable(told.first()));
        } else {
            // The dialog shows the path with the separators of the platform, while the console
            // line above keeps it as it was passed in.
            QCOMPARE(told.first(), QStringLiteral("\nThese files could not be added as pages:\n\n%1\n%2")
                                       .arg(QDir::toNativeSeparators(bad), why));
            QVERIFY(plainShown);
        }
        // The prefixes cover the working folders of both converters, so nothing may be left behind
        // even when no page came out.
        QCOMPARE(tempFolders(QStringLiteral("pdfimport")) + tempFolders(QStringLiteral("tiffimport")), QStringList());
    }

    // Closing the import dialog of "Add Custom Pages" adds nothing on
    // purpose: the PDF is not named as one that gave no page.
    void customPagesDialogClosed()
    {
        BookSpec spec;
        spec.type = BookType::Comic;
        FixedLayoutBook* book = open(spec);
        const QString pdf = m_temp->filePath(QStringLiteral("sources/scan.pdf"));
        QDir().mkpath(QFileInfo(pdf).absolutePath());
        QVERIFY(writePdf(pdf, 1));
        // Rejecting stands for closing the import dialog. The PDF itself is sound, so any error
        // line would come from taking the empty result for a failure.
        m_dialogs->answerDialog(int(QDialog::Rejected));
        QSignalSpy console(m_dock.get(), &BookManagerDock::consoleMessage);

        addFiles({pdf}, Pellix::INSERT_AT_END, true);

        QCOMPARE(m_dialogs->last(ScriptedDialogs::Dialog).className, QStringLiteral("ComicImporterDialog"));
        QCOMPARE(book->pageCount(), 0);
        // texts() gives what the console was sent, and the filter must find no error line in it.
        // Other messages are allowed.
        QCOMPARE(texts(console).filter(QStringLiteral("Error importing")), QStringList());
    }

    // Cancel while pdftoppm runs: no page from any file, no converter left,
    // no temporary folder; a spread kids' book is saved all the same.
    void cancelDuringExtraction_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("comic") << int(BookType::Comic);
        QTest::newRow("kids' spreads") << int(BookType::Kids);
    }
    void cancelDuringExtraction()
    {
        QFETCH(int, type);
        BookSpec spec;
        spec.type = BookType(type);
        spec.lock = OrientationLock::Landscape;
        spec.layout = type == int(BookType::Kids) ? LayoutType::DoublePageSpread : LayoutType::SinglePage;
        FixedLayoutBook* book = open(spec);
        const QString pdf = m_temp->filePath(QStringLiteral("sources/long-book.pdf"));
        QDir().mkpath(QFileInfo(pdf).absolutePath());
        // The PDF has many pages so that the converter is still at work when the watcher reports
        // its second file.
        QVERIFY(writePdf(pdf, 40, 8, 10, true));
        // Sets the state that the last check reads: a book that is saved loses this mark, and one
        // that is not keeps it.
        book->setModified();

        QString label;
        bool converterRan = false;
        bool cancelled = false;
        // It starts with the temporary folder alone, since the converter's own folder does not
        // exist yet and its name is not known.
        QFileSystemWatcher watcher({QDir::tempPath()});
        // Cancel once pdftoppm has written its second page.
        const auto look = [&](const QString& folder) {
            // A change in the temporary folder may mean that the converter's folder has appeared,
            // so it is added to the watch. Adding one that is already watched changes nothing.
            if (folder == QDir::tempPath()) {
                for (const QString& name : tempFolders(QStringLiteral("pdfimport-")))
                    watcher.addPath(QDir(folder).filePath(name));
                // Pages written before a folder was watched raise no signal, so the watched
                // folders are also counted here and not just when they report a change.
                for (const QString& watched : watcher.directories()) {
                    if (watched != folder && QDir(watched).entryList(QDir::Files).size() >= 2)
                        return watched;
                }
                return QString();
            }
            // A watched converter folder has changed: the answer stays empty until it holds two
            // files, and an empty answer means to wait on.
            return QDir(folder).entryList(QDir::Files).size() < 2 ? QString() : folder;
        };
        connect(&watcher, &QFileSystemWatcher::directoryChanged, this, [&](const QString& changed) {
            // The converter may go on writing for a moment after the click, so later signals must
            // not cancel a second time.
            if (cancelled || look(changed).isEmpty())
                return;
            cancelled = true;
            ui::VLNonClosingProgressDialog* dialog = importDialog();
            // A failed check in here leaves the lambda and not the test; the checks after the
            // import then catch what was not set.
            QVERIFY(dialog);
            label = dialog->labelText();
            // Looked up before the click, because the click stops the converter and the test must
            // know that it was running.
            converterRan = processRunningWith(pdf);
            dialog->findChild<QPushButton*>()->click();
        });
        LogCapture logs;

        // The PDF lies between two pictures, so the test shows that cancelling drops the picture
        // before it as well as the one after it.
        addFiles({source(QStringLiteral("before")), pdf, source(QStringLiteral("after"))});

        // Guards against an empty pass: had the converter finished before the watcher saw it,
        // nothing would have been cancelled.
        QVERIFY(cancelled);
        QVERIFY(converterRan);
        QCOMPARE(label,
                 QStringLiteral("Importing Images from long-book.pdf <br/> Please wait, this may take a while..."));
        QCOMPARE(book->pageCount(), 0);
        // Nothing of the import stays in the book's folder either.
        QCOMPARE(QDir(book->scaledImagesDir()).entryList(QDir::Files), QStringList());
        QVERIFY(logs.contains(QStringLiteral("INFO"), QStringLiteral("PDF import was cancelled!")));
        QVERIFY(!processRunningWith(pdf));
        QCOMPARE(tempFolders(QStringLiteral("pdfimport")), QStringList());
        QVERIFY(!importDialog());
        // Timings are still written after a cancel: one for the PDF and two for the pictures on
        // either side of it.
        QCOMPARE(timings(logs, QStringLiteral("import-pdf")), 1);
        QCOMPARE(timings(logs, QStringLiteral("import-image")), 2);
        // The spread kids' book was saved, so its mark is gone. The comic was not saved and keeps
        // the mark set before the import.
        QCOMPARE(book->isModified(), type != int(BookType::Kids));
    }

    // The book closed while the import waits for pdftoppm: the import stops
    // and touches nothing of it.
    void bookClosedWhileWaiting()
    {
        BookSpec spec;
        spec.type = BookType::Comic;
        // The returned pointer is not kept, because the book is closed in the middle of this test
        // and a pointer to it would dangle.
        open(spec);
        const QString pdf = m_temp->filePath(QStringLiteral("sources/long-book.pdf"));
        QDir().mkpath(QFileInfo(pdf).absolutePath());
        QVERIFY(writePdf(pdf, 30, 8, 10, true));
        bool closed = false;
        QFileSystemWatcher watcher({QDir::tempPath()});
        connect(&watcher, &QFileSystemWatcher::directoryChanged, this, [&] {
            // The folder appears when the extraction starts, so this is the moment at which the
            // import waits for the converter.
            if (closed || tempFolders(QStringLiteral("pdfimport-")).isEmpty())
                return;
            // Set before closing, so that a change reported while the book closes does not try to
            // close it again.
            closed = true;
            QVERIFY(m_controller->closeBook(false, false));
        });
        QSignalSpy pageChanged(m_dock.get(), &BookManagerDock::pageChanged);

        // The picture after the PDF shows that the import does not go on to the next file with a
        // book that is gone.
        addFiles({pdf, source(QStringLiteral("after"))});

        QVERIFY(closed);
        // Both the controller and the dock must have let go of the book, and the dock was still
        // inside addPages() when that happened.
        QVERIFY(!m_controller->book());
        QVERIFY(!m_dock->book());
        QVERIFY(!processRunningWith(pdf));
        QCOMPARE(tempFolders(QStringLiteral("pdfimport")), QStringList());
        QVERIFY(!importDialog());
    }

    // A many-page PDF: the non-closing dialog stays up, events keep running
    // while pdftoppm works, and page creation counts the pages.
    void progress()
    {
        BookSpec spec;
        spec.type = BookType::Comic;
        FixedLayoutBook* book = open(spec);
        const QString pdf = m_temp->filePath(QStringLiteral("sources/many.pdf"));
        QDir().mkpath(QFileInfo(pdf).absolutePath());
        QVERIFY(writePdf(pdf, 12, 2, 3));
        QStringList labels;
        bool shownWhileConverting = false;
        bool cancelShown = false;
        // What the dialog says whenever events run during the import.
        QTimer sampling;
        // An interval of 0 fires whenever the event loop has nothing else to do, so labels are
        // read as often as events run. The timer is started just for the second import.
        sampling.setInterval(0);
        connect(&sampling, &QTimer::timeout, this, [&] {
            if (ui::VLNonClosingProgressDialog* dialog = importDialog()) {
                // A label is noted when it differs from the one before, which keeps the list short
                // and in the order of the work.
                if (labels.isEmpty() || labels.last() != dialog->labelText())
                    labels << dialog->labelText();
            }
        });
        QFileSystemWatcher watcher({QDir::tempPath()});
        connect(&watcher, &QFileSystemWatcher::directoryChanged, this, [&] {
            ui::VLNonClosingProgressDialog* dialog = importDialog();
            // The missing dialog is ruled out first. The label check waits for the conversion, and
            // the flag stops a second Escape.
            if (!dialog || shownWhileConverting || !dialog->labelText().startsWith(QStringLiteral("Importing Images")))
                return;
            shownWhileConverting = dialog->isModal();
            // The button is looked for before its visibility is asked, so a dialog without one
            // fails the check below and does not crash the test.
            cancelShown = dialog->findChild<QPushButton*>() && dialog->findChild<QPushButton*>()->isVisible();
            Artefacts::save(dialog, QStringLiteral("adding-pages-progress"));
            // Escape cancels the work, as the button does.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });

        // The first run is the one that Escape cancels, so it has to end without a page.
        addFiles({pdf});

        QVERIFY(shownWhileConverting);
        QVERIFY(cancelShown);
        QCOMPARE(book->pageCount(), 0);
        QVERIFY(!importDialog());

        // Again, not cancelled this time: the pages are counted.
        disconnect(&watcher, nullptr, this, nullptr);
        sampling.start();
        addFiles({pdf});
        sampling.stop();
        // Without the watcher nothing presses Escape, so the twelve pages of the PDF become twelve
        // pages of the book.
        QCOMPARE(book->pageCount(), 12);
        QVERIFY2(labels.first().startsWith(QStringLiteral("Importing Images from many.pdf")),
                 qPrintable(labels.first()));
        // Pages are counted in order, up to the last one.
        QList<int> counted;
        // The count comes first and the name of the converter's picture after it, and the number
        // is captured to check the order.
        const QRegularExpression page(QStringLiteral("^Processing page (\\d+) of 12: .+\\.ppm$"));
        for (const QString& text : qAsConst(labels)) {
            if (!text.startsWith(QStringLiteral("Processing page ")))
                continue;
            QVERIFY2(page.match(text).hasMatch(), qPrintable(text));
            counted << page.match(text).captured(1).toInt();
        }
        QVERIFY(!counted.isEmpty());
        // The timer can miss labels that change between two turns of the event loop, so gaps are
        // allowed. The last page must be seen, and the numbers must not go back.
        QCOMPARE(counted.last(), 12);
        QVERIFY(std::is_sorted(counted.begin(), counted.end()));
    }

    // Images added to a spread book: the sides after them move along, so
    // the reading order is kept. "Between the Two Sides of Page" re-flows
    // from the chosen page's right side; elsewhere an odd number of images
    // leaves a side free, which the following sides fill; at the end, and
    // with an even number, nothing moves.
    void spreadInsertions_data()
    {
        QTest::addColumn<QString>("position");
        QTest::addColumn<QString>("pageNumber");
        QTest::addColumn<QStringList>("newImages");
        QTest::addColumn<QString>("result");
        QTest::addColumn<bool>("reflows");
        const QStringList one{"a"};
        const QStringList two{"a", "b"};
        const QStringList three{"a", "b", "c"};
        // The six sides read L0 R0 L1 R1 L2 R2. Putting a, b and c after L1 makes nine, so the
        // pairs become L0|R0, L1|a, b|c, R1|L2 and R2 with a free side.
        QTest::newRow("between, three images: two re-flows") << "Between the Two Sides of Page"
                                                             << "2" << three << "L0|R0 L1|a b|c R1|L2 R2|-" << true;
        QTest::newRow("between, two images: one re-flow") << "Between the Two Sides of Page"
                                                          << "2" << two << "L0|R0 L1|a b|R1 L2|R2" << true;
        // The one image goes in before L1, which then takes the side beside it: L0|R0, a|L1, R1|L2
        // and R2|-.
        QTest::newRow("before page 2, one image") << "Before Page"
                                                  << "2" << one << "L0|R0 a|L1 R1|L2 R2|-" << true;
        QTest::newRow("after page 1, three images") << "After Page"
                                                    << "1" << three << "L0|R0 a|b c|L1 R1|L2 R2|-" << true;
        QTest::newRow("at the beginning, one image") << "At Beginning of Book"
                                                     << "" << one << "a|L0 R0|L1 R1|L2 R2|-" << true;
        // Two images fill a page of their own, so the pages after it keep both their sides and no
        // re-flow is expected.
        QTest::newRow("before page 2, two images: nothing moves") << "Before Page"
                                                                  << "2" << two << "L0|R0 a|b L1|R1 L2|R2" << false;
        // Behind the last page there is no side that could move up, so the free side stays beside
        // the image.
        QTest::newRow("after the last page, one image: nothing moves")
            << "After Page"
            << "3" << one << "L0|R0 L1|R1 L2|R2 a|-" << false;
        QTest::newRow("at the end, one image: nothing moves") << "At End of Book"
                                                              << "" << one << "L0|R0 L1|R1 L2|R2 a|-" << false;
    }
    void spreadInsertions()
    {
        QFETCH(QString, position);
        QFETCH(QString, pageNumber);
        QFETCH(QStringList, newImages);
        QFETCH(QString, result);
        QFETCH(bool, reflows);
        BookSpec spec;
        spec.type = BookType::Kids;
        spec.lock = OrientationLock::Landscape;
        spec.layout = LayoutType::DoublePageSpread;
        auto* book = qobject_cast<Pellix::KidsBook*>(
            adoptBook(m_controller.get(), spec, m_temp->filePath(QStringLiteral("book"))));
        QVERIFY(book);
        const QString sources = m_temp->filePath(QStringLiteral("sides"));
        // Each side gets an image and a text of the same name, which lets the test follow both
        // when sides move to other pages.
        FakeKidsProcessor::addSpreadPage(*book, sources, QStringLiteral("L0"), QStringLiteral("R0"));
        FakeKidsProcessor::addSpreadPage(*book, sources, QStringLiteral("L1"), QStringLiteral("R1"));
        FakeKidsProcessor::addSpreadPage(*book, sources, QStringLiteral("L2"), QStringLiteral("R2"));
        // Pictures must be ready before the dock loads the book and the import starts to move
        // them.
        QVERIFY(waitForImages(book));
        m_dock->loadBook(book);
        m_dialogs->answerDialog(addPageAnswer(position, pageNumber));
        QStringList files;
        for (const QString& name : qAsConst(newImages))
            files << source(name, QSize(600, 800));
        // Adding the pages above may have logged events too. Cleared here, the list tells whether
        // this import re-flowed anything.
        FakeKidsProcessor::events.clear();

        // No position is passed, so the place has to come from the scripted add-page dialog.
        addFiles(files, Pellix::INSERT_NONE_CHOSEN);

        QCOMPARE(pageImages(book), result);
        // The texts went with their sides.
        for (int i = 0; i < book->pageCount(); ++i) {
            auto* page = static_cast<Pellix::KidsBookPage*>(book->page(i));
            for (int side = 0; side < 2; ++side) {
                const QString image = QFileInfo(page->imagePath(side)).baseName();
                const QStringList texts = FakeKidsProcessor::side(page, side).texts;
                // Old sides have two-letter names such as "L1" and must carry the text of that
                // name. New images have one letter and a free side has no name at all, so neither
                // may carry a text.
                QCOMPARE(texts, image.size() == 2 ? QStringList{image} : QStringList());
            }
        }
        // In rows where nothing moves the processor must not be called upon, so the list has to be
        // empty there.
        QCOMPARE(!FakeKidsProcessor::events.isEmpty(), reflows);
        // Saved after the re-flow.
        QVERIFY(!book->isModified());
    }

    // "Add Custom Pages": the rectangles marked in the import dialog become
    // pages in the dialog's order; an image without any is one page; a
    // rectangle outside the image gives none.
    void customPages_data()
    {
        QTest::addColumn<QList<QRectF>>("marked");
        QTest::addColumn<QList<QRect>>("cuts");
        // Fractions are cut off: a width of 200.7 and a height of 300.9 give a cut of 200 x 300.
        QTest::newRow("three rectangles")
            << QList<QRectF>{{20, 30, 200, 300}, {260, 30, 200.7, 300.9}, {20, 400, 440, 250}}
            << QList<QRect>{{20, 30, 200, 300}, {260, 30, 200, 300}, {20, 400, 440, 250}};
        QTest::newRow("none: the whole image") << QList<QRectF>{} << QList<QRect>{{0, 0, 500, 700}};
        // The image is 500 x 700, so a rectangle of 200 x 200 at 400, 600 is clipped to 100 x 100.
        // The other one begins outside the image and leaves nothing to cut.
        QTest::newRow("one reaching out, one outside")
            << QList<QRectF>{{400, 600, 200, 200}, {600, 800, 50, 50}} << QList<QRect>{{400, 600, 100, 100}};
    }
    void customPages()
    {
        QFETCH(QList<QRectF>, marked);
        QFETCH(QList<QRect>, cuts);
        BookSpec spec;
        spec.type = BookType::Comic;
        spec.pages = 1;
        FixedLayoutBook* book = open(spec);
        selectRow(0);
        QImage scan(500, 700, QImage::Format_RGB32);
        for (int y = 0; y < 700; ++y) {
            for (int x = 0; x < 500; ++x)
                scan.setPixel(x, y, qRgb(x / 2, y / 3, 90));
        }
        const QString path = m_temp->filePath(QStringLiteral("scan.png"));
        QVERIFY(scan.save(path));
        QString title;
        m_dialogs->answerDialog([&](QDialog* dialog) {
            title = dialog->windowTitle();
            QGraphicsScene* scene = dialog->findChild<QGraphicsView*>(QStringLiteral("gvImage"))->scene();
            for (const QRectF& rect : marked) {
                // The rectangle starts at 0, 0 of its own item and setPos() moves the item, so the
                // place in the scene comes from the item's position.
                auto* item = new Pellix::ComicImportPageRectItem(0, 0, rect.width(), rect.height());
                item->setPos(rect.topLeft());
                scene->addItem(item);
            }
            // Takes the step to the next image; there is just one, so this finishes the dialog and
            // its result can be read.
            static_cast<ComicImporterDialog*>(dialog)->next();
            return dialog->result();
        });

        // The position is left open, so the pages follow the selected one. That is the single page
        // at index 0, and the cuts begin at index 1.
        addFiles({path}, Pellix::INSERT_NONE_CHOSEN, true);

        QCOMPARE(m_dialogs->last(ScriptedDialogs::Dialog).className, QStringLiteral("ComicImporterDialog"));
        QCOMPARE(title, QStringLiteral("Storyloom"));
        QCOMPARE(book->pageCount(), 1 + cuts.size());
        for (int i = 0; i < cuts.size(); ++i) {
            Page* page = book->page(1 + i);
            // A cut is named after its number; the whole image, copied as it is, keeps its name.
            const QString name = marked.isEmpty() ? QStringLiteral("scan") : QStringLiteral("%1scan").arg(i);
            // A cut's file name starts with its number, as in "0scan" for the first one, and so
            // also proves that the order was kept.
            QVERIFY2(QFileInfo(page->imagePath()).fileName().startsWith(name), qPrintable(page->imagePath()));
            // The page shows the cut: its corners carry the source's colours there.
            const QImage shown(page->imagePath());
            QVERIFY(!shown.isNull());
            const QRect cut = cuts.at(i);
            const QColor topLeft = shown.pixelColor(1, 1);
            // For the cut at 260, 30 the pixel at 1, 1 should have red 261 / 2 = 130 and green 31
            // / 3 = 10. A difference of up to 6 is allowed.
            QVERIFY2(qAbs(topLeft.red() - (cut.x() + 1) / 2) <= 6 && qAbs(topLeft.green() - (cut.y() + 1) / 3) <= 6,
                     qPrintable(QStringLiteral("%1 %2").arg(topLeft.name()).arg(i)));
            // The page may be scaled, so the proportions are compared and not the size: a cut of
            // 200 x 300 needs a ratio near 0.667.
            QVERIFY(qAbs(double(shown.width()) / shown.height() - double(cut.width()) / cut.height()) < 0.02);
        }
    }

    void customPagesCancelled()
    {
        BookSpec spec;
        spec.type = BookType::Comic;
        FixedLayoutBook* book = open(spec);
        m_dialogs->answerDialog(QDialog::Rejected);
        // The picture is a good one, so the missing page can come only from the rejected dialog.
        addFiles({source(QStringLiteral("a"))}, Pellix::INSERT_AT_END, true);
        QCOMPARE(book->pageCount(), 0);
    }

    // Blank pages in kids' books: none in an empty book asks where; anywhere
    // but at the end re-flows the sides after it and saves.
    void kidsBlankPage_data()
    {
        QTest::addColumn<int>("pages");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("result");
        QTest::newRow("empty book, no dialog") << 0 << ""
                                               << "-|-";
        // At the end a whole blank spread is added and nothing has to move, unlike the rows below,
        // which put in a single blank side.
        QTest::newRow("at the end") << 2 << "At End of Book"
                                    << "L0|R0 L1|R1 -|-";
        // The blank side goes between L0 and R0, so the five sides pair up as L0|-, R0|L1 and R1
        // with a free side.
        QTest::newRow("between the sides of page 1") << 2 << "Between the Two Sides of Page"
                                                     << "L0|- R0|L1 R1|-";
        // Elsewhere the sides after it move along by one.
        QTest::newRow("before page 1") << 2 << "Before Page"
                                       << "-|L0 R0|L1 R1|-";
        QTest::newRow("after page 1") << 2 << "After Page"
                                      << "L0|R0 -|L1 R1|-";
        QTest::newRow("at the beginning") << 2 << "At Beginning of Book"
                                          << "-|L0 R0|L1 R1|-";
        QTest::newRow("rejected") << 2 << "reject"
                                  << "L0|R0 L1|R1";
    }
    void kidsBlankPage()
    {
        QFETCH(int, pages);
        QFETCH(QString, answer);
        QFETCH(QString, result);
        BookSpec spec;
        spec.type = BookType::Kids;
        spec.lock = OrientationLock::Landscape;
        spec.layout = LayoutType::DoublePageSpread;
        auto* book = qobject_cast<Pellix::KidsBook*>(
            adoptBook(m_controller.get(), spec, m_temp->filePath(QStringLiteral("book"))));
        const QString sources = m_temp->filePath(QStringLiteral("sides"));
        for (int i = 0; i < pages; ++i)
            FakeKidsProcessor::addSpreadPage(*book, sources, QStringLiteral("L%1").arg(i),
                                             QStringLiteral("R%1").arg(i));
        QVERIFY(waitForImages(book));
        m_dock->loadBook(book);
        // Without a current item the page can come only from the scripted dialog, not from a
        // selection.
        tree()->setCurrentItem(nullptr);
        m_dialogs->clear();
        if (answer == QLatin1String("reject"))
            m_dialogs->answerDialog(addPageAnswer(QStringLiteral("At End of Book"), QString(), false));
        else if (!answer.isEmpty())
            m_dialogs->answerDialog(addPageAnswer(answer, QStringLiteral("1")));
        // Makes the later save visible: the mark is gone only if inserting the page saved the
        // book.
        book->setModified();

        m_dock->insertBlankPage();

        QCOMPARE(pageImages(book), result);
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Dialog), answer.isEmpty() ? 0 : 1);
        QCOMPARE(tree()->topLevelItem(0)->childCount(), book->pageCount());
        // The rejected row is left out, since nothing is inserted there and the test sets no rule
        // for saving.
        if (answer != QLatin1String("reject"))
            QVERIFY(!book->isModified());
    }

    // Blank pages in comic and manga books: a white image of the canvas
    // before the current page, marked blank only; none without a current page.
    void comicBlankPage_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("currentRow");
        QTest::newRow("manga, before page 2") << int(BookType::Manga) << 1;
        QTest::newRow("comic, before page 1") << int(BookType::Comic) << 0;
        // Without a current page there is no place to insert before, so the book must keep its two
        // pages.
        QTest::newRow("manga, no current page") << int(BookType::Manga) << -1;
    }
    void comicBlankPage()
    {
        QFETCH(int, type);
        QFETCH(int, currentRow);
        BookSpec spec;
        spec.type = BookType(type);
        spec.pages = 2;
        FixedLayoutBook* book = open(spec);
        selectRow(currentRow);
        // Kept to prove that the page itself moved on by one place and was not replaced by a copy.
        Page* current = m_dock->currentPage();

        m_dock->insertBlankPage();

        // Checked ahead of the early return, so the working folder must also be gone when no page
        // was inserted.
        QCOMPARE(tempFolders(QStringLiteral("blankTmp")), QStringList());
        if (currentRow < 0) {
            QCOMPARE(book->pageCount(), 2);
            return;
        }
        QCOMPARE(book->pageCount(), 3);
        Page* blank = book->page(currentRow);
        QCOMPARE(book->page(currentRow + 1), current);
        // The whole value is compared, so a further flag beside the blank one would fail the test.
        QCOMPARE(int(blank->spreadFlags()), int(LayoutBlank));
        const QImage image(blank->imagePath());
        QCOMPARE(image.size(), QSize(800, 1000));
        // One pixel in the middle stands for the whole white image.
        QCOMPARE(image.pixelColor(400, 500), QColor(Qt::white));
        QCOMPARE(tree()->topLevelItem(0)->childCount(), 3);
    }

    // The tip after the first pages of a book, once per kind.
    void importTips()
    {
        BookSpec spec;
        spec.type = BookType::Manga;
        open(spec);
        m_dialogs->clear();
        // One file is queued for one question. The book has a page afterwards, which is what makes
        // the second call below take the other way.
        m_dialogs->answerOpenFiles({source(QStringLiteral("a"))});
        m_dock->displayAddNewPageForBookLoad();
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(m_dialogs->last(ScriptedDialogs::Dialog).className, QStringLiteral("DontShowAgainDialog"));
        // A book with pages selects its first page instead.
        m_dock->displayAddNewPageForBookLoad();
        // Both counts must stay as they were: a book that has pages brings up neither the tip nor
        // the file chooser again.
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(m_dialogs->count(ScriptedDialogs::OpenFiles), 1);
    }
};

SL_TEST_MAIN(AddPagesTest)
#include "tst_addpages.moc"
