#include "TestMain.h"

#include "Artefacts.h"
#include "ComicWizardDriver.h"
#include "ScriptedDialogs.h"
#include "WizardFixtures.h"

#include "ui_MainWindow.h"

#include "AppFixtures.h"
#include "TestFiles.h"

#include "BookController.h"
#include "BookManagerDock.h"
#include "ChooseCoverPage.h"
#include "DesignView.h"
#include "DesignViewTab.h"
#include "DontShowAgainDialog.h"
#include "FileBrowserTree.h"
#include "KidsBookDesignView.h"
#include "KidsBookToolbar.h"
#include "VLQWebView.h"
#include "PellixPreviewerHelper.h"
#include "TabManager.h"
#include "ValidationResultDialog.h"
#include "FixedLayoutBook.h"
#include "FontManagerDockWidget.h"
#include "KidsBookDetailsPage.h"
#include "MainWindow.h"
#include "NewComicWizard.h"
#include "NewKidsbookWizard.h"
#include "SharedTypes.h"

#include <QDockWidget>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QImage>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>
#include <QWebFrame>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>

using Pellix::FixedLayoutBook;

namespace {
const int waitMs = 60000;
}

// The main window on a display: books of each kind set up through File >
// New and their wizards, each shown in its own kind's arrangement of docks
// and toolbars.
class ShellEndToEndTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<RecordingDialogs> m_dialogs;
    std::unique_ptr<MainWindow> m_window;

    QString path(const QString& name) const { return m_temp->filePath(name); }

    QString picture(const QString& name, const QColor& colour) const
    {
        QImage image(600, 800, QImage::Format_RGB32);
        image.fill(colour);
        return image.save(path(name)) ? path(name) : QString();
    }

    QDockWidget* dock(const char* name) const
    {
        return m_window->findChild<QDockWidget*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }
    QToolBar* toolBar(const char* name) const
    {
        return m_window->findChild<QToolBar*>(QLatin1String(name), Qt::FindDirectChildrenOnly);
    }

    // File > New for the kind: its wizard answered as a user would, then the
    // page manager's offer of first pages answered with pictures (none: the
    // offer turned down).
    FixedLayoutBook* newBook(int type, const QString& title, int pages)
    {
        const QString folder = path(QStringLiteral("library/") + title);
        const QString cover = picture(title + QStringLiteral(".png"), QColor(40 + 60 * type, 120, 200));
        if (type == int(BookType::Kids)) {
            m_dialogs->answerDialog([this, folder, cover, title](QDialog* dialog) {
                auto* wizard = static_cast<NewKidsbookWizard*>(dialog);
                wizard->show();
                wizard->next();
                auto* details = qobject_cast<KidsBookDetailsPage*>(wizard->page(1));
                details->setTitle(title);
                details->setAuthor(QStringLiteral("Ann Author"));
                details->setLanguage(QStringLiteral("en"));
                details->setFolder(folder);
                wizard->next();
                radioButton(wizard->page(2), QStringLiteral("Portrait"))->click();
                wizard->next();
                CoverPageParts(wizard->page(3)).imageOption->click();
                m_dialogs->answerOpenFile(cover);
                CoverPageParts(wizard->page(3)).choose->click();
                wizard->button(QWizard::FinishButton)->click();
                return wizard->result();
            });
        } else {
            ComicAnswers answers;
            answers.language = QStringLiteral("en");
            answers.panelViews = type == int(BookType::Comic);
            answers.orientation = QStringLiteral("rb_portrait");
            answers.title = title;
            answers.author = QStringLiteral("Rae Penn");
            answers.cover = cover;
            answers.folder = folder;
            m_dialogs->answerDialog([this, answers](QDialog* dialog) {
                ComicWizardDriver driver(static_cast<NewComicWizard*>(dialog));
                dialog->show();
                if (!driver.panelPage(answers))
                    return int(QDialog::Rejected);
                driver.detailsPage(answers, *m_dialogs);
                return driver.finish() ? int(QDialog::Accepted) : int(QDialog::Rejected);
            });
        }
        QStringList pictures;
        for (int i = 0; i < pages; ++i)
            pictures << picture(title + QStringLiteral("-page%1.png").arg(i), QColor(200, 80 + 40 * i, 60));
        m_dialogs->answerOpenFiles(pictures);
        QAction* command = type == int(BookType::Kids) ? m_window->form()->actionNewKidsBook
                                                         : m_window->form()->actionNewComic;
        command->trigger();
        FixedLayoutBook* book = m_window->currentBook();
        if (!book || book->metadata().title() != title || book->pageCount() != pages)
            return nullptr;
        QCoreApplication::processEvents();
        return book;
    }

    // Selects the page's row in the page manager as a click does and waits
    // until the design view shows it.
    bool selectPage(int row)
    {
        auto* tree = m_window->pageManager()->findChild<FileBrowserTree*>(QStringLiteral("twComicTree"));
        QTreeWidgetItem* bookRow = tree->topLevelItem(0);
        if (!bookRow || bookRow->childCount() <= row)
            return false;
        DesignView* view = designView();
        if (!view)
            return false;
        QSignalSpy loaded(view, &DesignView::pageLoaded);
        tree->setCurrentItem(bookRow->child(row), 0, QItemSelectionModel::ClearAndSelect);
        emit tree->itemClicked(bookRow->child(row), 0);
        return !loaded.isEmpty() || loaded.wait(waitMs);
    }

    DesignView* designView() const
    {
        TabManager* tabs = m_window->tabManager();
        auto* design = tabs ? qobject_cast<DesignViewTab*>(tabs->tabs().value(0)) : nullptr;
        return design ? design->view() : nullptr;
    }

    QVariant evaluate(const QString& script) const
    {
        auto* view = qobject_cast<KidsBookDesignView*>(designView());
        return view ? DesignView::designFrame(view->webView())->evaluateJavaScript(script) : QVariant();
    }

    // Every dialog of a build answered as a user would: the progress waits
    // for the build's end, results and notes are accepted.
    void answerBuildDialogs()
    {
        for (int i = 0; i < 4; ++i) {
            m_dialogs->answerDialog([](QDialog* dialog) {
                if (qobject_cast<QProgressDialog*>(dialog)) {
                    QSignalSpy finished(dialog, &QDialog::finished);
                    if (dialog->result() == 0 && !finished.wait(waitMs))
                        return int(QDialog::Rejected);
                    return dialog->result();
                }
                return int(QDialog::Accepted);
            });
        }
    }

    // The stand-in previewer's first line, once written.
    static QString previewerCall(const QString& log)
    {
        QFileSystemWatcher watcher({log});
        QSignalSpy changed(&watcher, &QFileSystemWatcher::fileChanged);
        while (!TestFiles::readAll(log).endsWith('\n')) {
            if (!changed.wait(waitMs))
                return QString();
        }
        return QString::fromLocal8Bit(TestFiles::readAll(log)).trimmed();
    }

    // File > Close Book, its unsaved changes discarded.
    void closeBook()
    {
        m_dialogs->answerDialog(int(QMessageBox::Discard));
        m_window->form()->actionCloseBook->trigger();
        QVERIFY(!m_window->currentBook());
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<FixedLayoutBook*>();
        QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"), "runs on a display (xvfb-run)");
    }

    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(QDir().mkpath(path(QStringLiteral("library"))));
        m_dialogs = std::make_unique<RecordingDialogs>();
        m_window = std::make_unique<MainWindow>();
        m_window->showMaximized();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        m_dialogs.reset();
        m_temp.reset();
    }

    // Each kind opens in its own arrangement; a rearranged comic layout
    // comes back with the next comic book, after books of other kinds.
    void eachKindInItsOwnLayout()
    {
        QVERIFY(newBook(int(BookType::Comic), QStringLiteral("Night Watch"), 2));
        QVERIFY(!dock("BookManager")->isHidden());
        QVERIFY(dock("PanelManagerDock")->isHidden());
        QVERIFY(dock("ImageManager")->isHidden());
        QVERIFY(dock("PropertiesDock")->isHidden());
        QVERIFY(dock("FontManagerDockWidget")->isHidden());
        QVERIFY(toolBar("ComicToolBar")->isVisible());
        QVERIFY(toolBar("PanelToolbar")->isHidden());
        QCOMPARE(m_window->toolBarArea(toolBar("ComicToolBar")), Qt::TopToolBarArea);
        // The screenshot shows a page the view has finished loading.
        QVERIFY(selectPage(1));
        Artefacts::save(m_window.get(), QStringLiteral("shell-comic-default"));

        // The author opens the panel list and moves the comic toolbar down.
        dock("PanelManagerDock")->toggleViewAction()->trigger();
        m_window->addToolBar(Qt::BottomToolBarArea, toolBar("ComicToolBar"));
        QVERIFY(dock("PanelManagerDock")->isVisible());
        closeBook();
        QVERIFY(!dock("PanelManagerDock"));
        QVERIFY(!toolBar("ComicToolBar"));

        QVERIFY(newBook(int(BookType::Kids), QStringLiteral("The Moon"), 0));
        QVERIFY(!dock("BookManager")->isHidden());
        QVERIFY(dock("FontManagerDockWidget")->isHidden());
        QVERIFY(!toolBar("FileToolbar"));
        Artefacts::save(m_window.get(), QStringLiteral("shell-kids-default"));
        closeBook();

        QVERIFY(newBook(int(BookType::Manga), QStringLiteral("Paper Lanterns"), 2));
        QVERIFY(!dock("BookManager")->isHidden());
        QVERIFY(dock("ImageManager")->isHidden());
        QVERIFY(toolBar("MangaToolbar")->isVisible());
        QVERIFY(toolBar("ViewToolbar")->isVisible());
        QVERIFY(toolBar("FileToolbar")->isHidden());
        QVERIFY(!dock("PanelManagerDock"));
        Artefacts::save(m_window.get(), QStringLiteral("shell-manga-default"));
        closeBook();

        QVERIFY(newBook(int(BookType::Comic), QStringLiteral("Second Watch"), 1));
        QVERIFY(dock("PanelManagerDock")->isVisible());
        QCOMPARE(m_window->toolBarArea(toolBar("ComicToolBar")), Qt::BottomToolBarArea);
        QVERIFY(toolBar("ComicToolBar")->isVisible());
        Artefacts::save(m_window.get(), QStringLiteral("shell-comic-rearranged"));

        // Quitting with the book open keeps its layout once more.
        m_dialogs->answerDialog(int(QMessageBox::Discard));
        QVERIFY(m_window->close());
        QVERIFY(!m_window->currentBook());
    }

    // A kids' book from its wizard to the previewer and back: a text added
    // on a page in the design view is saved, built, and there again when
    // the book is opened anew; the program then ends normally.
    void kidsBookRoad()
    {
        // The log exists before the build, so that its watcher sees the
        // previewer's line however soon it comes.
        const QString calls = path(QStringLiteral("previewer-calls.log"));
        QVERIFY(TestFiles::writeFile(calls, QByteArray()));
        qputenv("PELLIX_PREVIEWER_LOG", QFile::encodeName(calls));
        QSettings().setValue(Pellix::PellixPreviewer::PellixPreviewerHelper::previewerPathKey,
                             QCoreApplication::applicationDirPath() + QStringLiteral("/PellixPreviewer"));

        FixedLayoutBook* book = newBook(int(BookType::Kids), QStringLiteral("Goodnight Road"), 0);
        QVERIFY(book);
        AppFixtures::addPages(book, BookType::Kids, path(QStringLiteral("pages")), {"dawn", "dusk"});
        m_window->pageManager()->updateBookManager(false);
        QVERIFY(selectPage(0));

        // The text tool of the kids' toolbar the window placed.
        auto* toolbar = qobject_cast<KidsBookToolbar*>(toolBar("RichTextToolbar"));
        QVERIFY(toolbar);
        QVERIFY(toolbar->isVisible());
        m_dialogs->answerDialog(QDialog::Accepted);
        toolbar->addTextButton()->click();
        evaluate(QStringLiteral("document.getElementById('crvx-vl-txt-1').innerHTML = 'Goodnight';"));
        Artefacts::save(m_window.get(), QStringLiteral("shell-kids-page"));

        m_window->form()->actionSave->trigger();
        const QString opf = book->opfPath();
        const QString pageFile = book->page(0)->filePath();
        QVERIFY(TestFiles::readAll(pageFile).contains("Goodnight"));

        answerBuildDialogs();
        m_window->form()->actionBuildAndPreviewVT9->trigger();
        QCOMPARE(previewerCall(calls), book->outputPath());
        QVERIFY(QFileInfo(book->outputPath()).isFile());
        m_dialogs->clear();

        closeBook();
        m_dialogs->clear();

        m_dialogs->answerDialog([&](QDialog* dialog) {
            static_cast<QFileDialog*>(dialog)->selectFile(opf);
            return int(QDialog::Accepted);
        });
        m_window->form()->actionOpen->trigger();
        FixedLayoutBook* reopened = m_window->currentBook();
        QVERIFY(reopened);
        QCOMPARE(reopened->opfPath(), opf);
        QCOMPARE(reopened->pageCount(), 2);
        QVERIFY(selectPage(0));
        QCOMPARE(evaluate(QStringLiteral("$('#crvx-vl-txt-1').text()")).toString(), QStringLiteral("Goodnight"));

        // File > Exit from the running program ends it with 0.
        m_dialogs->answerDialog(int(QMessageBox::Discard));
        QTimer::singleShot(0, m_window->form()->actionExit, &QAction::trigger);
        // A refused exit fails the test instead of keeping the loop.
        QTimer refused;
        refused.setSingleShot(true);
        connect(&refused, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
        refused.start(waitMs);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!m_window->isVisible());
        qunsetenv("PELLIX_PREVIEWER_LOG");
    }
};

SL_TEST_MAIN(ShellEndToEndTest)
#include "tst_shellendtoend.moc"
