#include "TestMain.h"

#include "Artefacts.h"
#include "PageBooks.h"
#include "ScriptedDialogs.h"

#include "ui_MainWindow.h"

#include "BookController.h"
#include "BookManagerDock.h"
#include "FileBrowserTree.h"
#include "LocalizationUtils.h"
#include "MainWindow.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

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
        LocalizationUtils::setLanguage(LocalizationUtils::defaultLanguage);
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

    // The dock's tool buttons show their whole texts in every language, at
    // the width the window gives the dock and at the dock's least width:
    // where they do not fit side by side they take another row.
    void toolButtonTextsFit_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : LocalizationUtils::supportedLanguages)
            QTest::newRow(qPrintable(code)) << code;
    }
    void toolButtonTextsFit()
    {
        QFETCH(QString, code);
        BookSpec spec;
        spec.type = BookType::Manga;
        spec.pages = 3;
        BookManagerDock* dock = m_window->pageManager();
        m_window->show();
        QSignalSpy added(dock, &BookManagerDock::pagesAdded);
        const QString folder = m_temp->filePath(QStringLiteral("new"));
        m_window->bookController()->createBook(bookMetadata(spec, folder), folder);
        for (int i = 0; i < spec.pages; ++i)
            m_window->currentBook()->createPage(int(spec.type), i);
        dock->updateBookManager();
        QVERIFY(added.count() == 1 || added.wait(30000));
        QCOMPARE(m_window->currentBook()->bookType(), int(BookType::Manga));

        // Switched while the book is open, as a user would.
        QAction* language = nullptr;
        for (QAction* action : m_window->languageMenu()->actions())
            if (action->data().toString() == code)
                language = action;
        QVERIFY2(language, qPrintable(QStringLiteral("the Language menu has no entry for ") + code));
        language->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        // A selected page of a book without orientation lock shows all four.
        auto* tree = dock->findChild<FileBrowserTree*>(QStringLiteral("twComicTree"));
        tree->setCurrentItem(tree->topLevelItem(0)->child(1), 0);
        const QList<QToolButton*> buttons{dock->findChild<QToolButton*>(QStringLiteral("tbAddPageButton")),
                                          dock->findChild<QToolButton*>(QStringLiteral("tbDeletePageButton")),
                                          dock->findChild<QToolButton*>(QStringLiteral("tbBookSettingButton")),
                                          dock->findChild<QToolButton*>(QStringLiteral("tbPageSettingButton"))};
        if (code != LocalizationUtils::defaultLanguage)
            QVERIFY2(buttons.at(2)->text() != QLatin1String("Book Settings"), "the dock is not translated");

        const QList<QPair<QString, int>> widths{{QStringLiteral("default"), dock->width()},
                                                {QStringLiteral("narrowest"), dock->minimumWidth()}};
        for (const auto& [widthName, width] : widths) {
            m_window->resizeDocks({dock}, {width}, Qt::Horizontal);
            m_window->layout()->activate();
            QCOMPARE(dock->width(), width);
            QVERIFY(!Artefacts::save(dock, Artefacts::currentName() + QLatin1Char('-') + widthName).isEmpty());
            const QRect contents = dock->widget()->rect();
            int bottom = 0;
            for (QToolButton* button : buttons) {
                QVERIFY2(button->isVisible(), qPrintable(button->objectName()));
                const QString text = button->text();
                // The button is as wide as its text asks, and nothing of it
                // is outside the dock.
                QVERIFY2(button->width() >= button->sizeHint().width(),
                         qPrintable(QStringLiteral("\"%1\" is cut at %2 px: %3 px wide, needs %4")
                                        .arg(text)
                                        .arg(width)
                                        .arg(button->width())
                                        .arg(button->sizeHint().width())));
                QVERIFY2(button->fontMetrics().horizontalAdvance(text) < button->width(), qPrintable(text));
                const QRect placed(button->mapTo(dock->widget(), QPoint(0, 0)), button->size());
                QVERIFY2(contents.contains(placed),
                         qPrintable(QStringLiteral("\"%1\" lies outside the dock at %2 px").arg(text).arg(width)));
                bottom = qMax(bottom, placed.bottom());
            }
            // The rows push the page list down rather than covering it.
            QVERIFY(tree->mapTo(dock->widget(), QPoint(0, 0)).y() > bottom);
        }
    }
};

SL_TEST_MAIN(PageManagerWindowTest)
#include "tst_pagemanagerwindow.moc"
