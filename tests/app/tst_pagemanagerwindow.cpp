#include "TestMain.h"

#include "PageBooks.h"
#include "ScriptedDialogs.h"

#include "ui_MainWindow.h"

#include "BookController.h"
#include "BookManagerDock.h"
#include "FileBrowserTree.h"
#include "MainWindow.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>

// A book opened or made in the main window reaches the page manager, and the
// window's menus and toolbars follow the book's kind.
class PageManagerWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    std::unique_ptr<MainWindow> m_window;

    // The book saved to disk as its own package; its OPF path.
    QString savedBook(const BookSpec& spec)
    {
        const QString folder = m_temp->filePath(QStringLiteral("shelf/book"));
        std::unique_ptr<Pellix::FixedLayoutBook> book = makeBook(spec, folder);
        const QString images = m_temp->filePath(QStringLiteral("images"));
        for (int i = 0; i < book->pageCount(); ++i)
            book->page(i)->setImage(solidImage(images, QStringLiteral("page%1").arg(i), QColor(40 * i, 90, 160)),
                                    QString(), QRect());
        if (!book->savePages() || !book->generateOpf())
            return QString();
        return book->opfPath();
    }

private slots:
    void init()
    {
        qRegisterMetaType<Pellix::Page*>();
        m_temp = std::make_unique<QTemporaryDir>();
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_window = std::make_unique<MainWindow>();
    }
    void cleanup()
    {
        m_window.reset();
        m_dialogs.reset();
        m_temp.reset();
    }

    void openedBookFillsTheDock_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<bool>("fromDisk");      // opened from its package, else made new
        QTest::addColumn<bool>("toolbarPlaced"); // the page toolbar among the window's
        QTest::addColumn<bool>("customPages");   // "Add Custom Pages" offered
        QTest::addColumn<bool>("comicsMenu");    // the comic tools' menu enabled
        QTest::newRow("kids, opened") << int(BookType::Kids) << true << false << false << false;
        QTest::newRow("comic, made") << int(BookType::Comic) << false << true << true << true;
        QTest::newRow("manga, made") << int(BookType::Manga) << false << true << true << false;
    }
    void openedBookFillsTheDock()
    {
        QFETCH(int, type);
        QFETCH(bool, fromDisk);
        QFETCH(bool, toolbarPlaced);
        QFETCH(bool, customPages);
        QFETCH(bool, comicsMenu);
        BookSpec spec;
        spec.type = BookType(type);
        spec.pages = 3;
        const QString opf = fromDisk ? savedBook(spec) : QString();
        QVERIFY(!fromDisk || !opf.isEmpty());
        BookManagerDock* dock = m_window->pageManager();
        auto* tree = dock->findChild<FileBrowserTree*>(QStringLiteral("twComicTree"));
        m_window->show();
        QVERIFY(dock->isHidden());
        QSignalSpy added(dock, &BookManagerDock::pagesAdded);

        if (fromDisk) {
            m_window->bookController()->openBookAction(opf);
        } else {
            // Its pages come from the import; a made book is listed with them.
            const QString folder = m_temp->filePath(QStringLiteral("new"));
            m_window->bookController()->createBook(bookMetadata(spec, folder), folder);
            for (int i = 0; i < spec.pages; ++i)
                m_window->currentBook()->createPage(type, i);
            m_window->pageManager()->updateBookManager();
        }
        QVERIFY(added.count() == 1 || added.wait(30000));

        Pellix::FixedLayoutBook* book = m_window->currentBook();
        QVERIFY(book);
        QCOMPARE(book->bookType(), type);
        QCOMPARE(dock->book(), book);
        QVERIFY(!dock->isHidden());
        QCOMPARE(tree->topLevelItem(0)->childCount(), 3);
        for (int i = 0; i < 3; ++i)
            QCOMPARE(tree->pageAt(i, 0), book->page(i));
        QCOMPARE(dock->currentPage(), book->page(0));
        // Listing and showing the pages changes nothing in an opened book
        // (the design tab still counts its shown page as one to save).
        if (fromDisk)
            QVERIFY(!book->isModified());
        QCOMPARE(tree->headerItem()->text(0), bookTypeDisplayName(BookType(type)));

        Ui_MainWindow* f = m_window->form();
        QCOMPARE(dock->pageToolbar()->parentWidget() == m_window.get(), toolbarPlaced);
        QCOMPARE(dock->findChild<QAction*>(QStringLiteral("actionAddCustomPage"))->isVisible(), customPages);
        QCOMPARE(f->actionPaneDetectionSetting->isVisible(), type != int(BookType::Kids));
        QCOMPARE(f->menuComics->isEnabled(), comicsMenu);
        QVERIFY(f->actionBookManager->isEnabled());
        QVERIFY(f->actionBookManager->isChecked());

        QVERIFY(m_window->bookController()->closeBook(false));
        QVERIFY(dock->isHidden());
        QCOMPARE(tree->topLevelItemCount(), 0);
        QVERIFY(!f->actionBookManager->isChecked());
    }
};

SL_TEST_MAIN(PageManagerWindowTest)
#include "tst_pagemanagerwindow.moc"
