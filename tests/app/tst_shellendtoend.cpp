#include "TestMain.h"

#include "Artefacts.h"
#include "ComicWizardDriver.h"
#include "ScriptedDialogs.h"
#include "WizardPageFixture.h"

#include "ui_MainWindow.h"

#include "AppFixtures.h"
#include "ComicPanelPlaces.h"
#include "DevicePageWaits.h"
#include "SignalWait.h"
#include "TestFiles.h"

#include "BookController.h"
#include "BookManagerDock.h"
#include "ChooseCoverPage.h"
#include "ComicDesignView.h"
#include "ComicPage.h"
#include "DesignView.h"
#include "DesignViewTab.h"
#include "DontShowAgainDialog.h"
#include "FileBrowserTree.h"
#include "FixedLayoutBook.h"
#include "FontManagerDockWidget.h"
#include "ImageManagerDock.h"
#include "KidsBookDesignView.h"
#include "KidsBookDetailsPage.h"
#include "KidsBookToolbar.h"
#include "MainWindow.h"
#include "NewComicWizard.h"
#include "NewKidsbookWizard.h"
#include "PagePairing.h"
#include "PanelImages.h"
#include "PanelManagerBridge.h"
#include "PanelManagerDock.h"
#include "PanelManagerTree.h"
#include "PanelManagerTreeItem.h"
#include "PellixPreviewerHelper.h"
#include "PreviewTab.h"
#include "RegionPanelDetector.h"
#include "SharedTypes.h"
#include "TabManager.h"
#include "VLQWebView.h"
#include "ValidationResultDialog.h"
#include "WebTestHarness.h"
#include "WelcomeScreen.h"
#include "ZoomLevelComboBox.h"

#include <QDockWidget>
#include <QFileDialog>
#include <QFileSystemWatcher>
#include <QImage>
#include <QListWidget>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QWebFrame>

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
    int m_builds = 0;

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
            answerComicWizard(answers);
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

    // The comic wizard, when it comes, answered as a user would.
    void answerComicWizard(const ComicAnswers& answers)
    {
        m_dialogs->answerDialog([this, answers](QDialog* dialog) {
            ComicWizardDriver driver(static_cast<NewComicWizard*>(dialog));
            dialog->show();
            if (!driver.panelPage(answers))
                return int(QDialog::Rejected);
            driver.detailsPage(answers, *m_dialogs);
            return driver.finish() ? int(QDialog::Accepted) : int(QDialog::Rejected);
        });
    }

    // The welcome screen's new comic book button, its wizard answered, then
    // the page manager's offer of first pages answered with the pictures.
    FixedLayoutBook* newComicFromWelcome(const ComicAnswers& answers, const QStringList& pictures)
    {
        answerComicWizard(answers);
        m_dialogs->answerOpenFiles(pictures);
        auto* button = m_window->form()->welcomeTab->findChild<QPushButton*>(QStringLiteral("btnNewComic"));
        if (!button || !button->isVisible())
            return nullptr;
        QTest::mouseClick(button, Qt::LeftButton);
        FixedLayoutBook* book = m_window->currentBook();
        if (!book || book->metadata().title() != answers.title || book->pageCount() != pictures.size())
            return nullptr;
        QCoreApplication::processEvents();
        return book;
    }

    // A scanned comic page: black panel frames on white, a number drawn.
    QString comicScan(const QString& name, const QList<QRect>& panels, const QColor& ink,
                      const QString& suffix = QStringLiteral("png")) const
    {
        QImage image = panelImage(QSize(600, 800), panels);
        QPainter painter(&image);
        painter.setPen(ink);
        QFont font = painter.font();
        font.setPixelSize(60);
        painter.setFont(font);
        painter.drawText(QRect(0, 720, 600, 80), Qt::AlignCenter, name);
        painter.end();
        const QString file = path(name + QLatin1Char('.') + suffix);
        return image.save(file) ? file : QString();
    }

    ComicDesignView* comicView() const { return qobject_cast<ComicDesignView*>(designView()); }

    // Waits until the design view shows the page (any, when null) and its
    // script is ready: a reload it started has ended.
    bool settled(Pellix::Page* page = nullptr) const
    {
        DesignView* view = designView();
        if (!view)
            return false;
        SignalWait wait;
        wait.on(view, &DesignView::pageLoaded);
        return wait.until([view, page] { return (!page || view->getPage() == page) && view->isViewReady(); }, waitMs);
    }

    // Shows the page of the row (one page a row) in the design view.
    bool showPage(int row)
    {
        FixedLayoutBook* book = m_window->currentBook();
        DesignView* view = designView();
        if (!book || !view || row >= book->pageCount())
            return false;
        if (view->getPage() != book->page(row)) {
            auto* tree = m_window->pageManager()->findChild<FileBrowserTree*>(QStringLiteral("twComicTree"));
            QTreeWidgetItem* item = tree->topLevelItem(0)->child(row);
            tree->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
            emit tree->itemClicked(item, 0);
        }
        return settled(book->page(row));
    }

    // The comic page shown, as its script holds it and as the panel list
    // lists it: the two must agree, row for row.
    QStringList shownPanels(QString* failure) const
    {
        ComicDesignView* view = comicView();
        if (!view)
            return {};
        const QStringList panels = DesignView::designFrame(view->webView())
                                       ->evaluateJavaScript(QStringLiteral(
                                           "GView.model._arrayOfEls.slice(0).sort(function (a, b) {"
                                           " return a.ordinal - b.ordinal; }).map(function (e) {"
                                           " return e.sourceId + ' ' + e.targetId + ' ' + e.ordinal; })"))
                                       .toStringList();
        QStringList listed;
        PanelManagerTree* tree = view->panelManagerDock()->panelTree();
        for (int row = 0; row < tree->topLevelItemCount(); ++row) {
            auto* item = static_cast<PanelManagerTreeItem*>(tree->topLevelItem(row));
            listed << item->panelData().sourceId() + QLatin1Char(' ') + item->text(0);
        }
        QStringList expected;
        for (const QString& panel : panels) {
            const QStringList parts = panel.split(QLatin1Char(' '));
            expected << parts.first() + QLatin1Char(' ') + parts.last();
        }
        if (listed != expected)
            *failure = QStringLiteral("listed %1, the page has %2")
                           .arg(listed.join(QLatin1Char(',')), expected.join(QLatin1Char(',')));
        return panels;
    }

    // Waits until the comic page shown has taken its first undo state: from
    // then on the view has something to save when the user moves on.
    bool editable() const
    {
        ComicDesignView* view = comicView();
        return view
               && waitInPage(DesignView::designFrame(view->webView()),
                             QStringLiteral("window.setTimeout(function () { pageSignal.done(); }, VL_TIMEOUT + 1);"),
                             waitMs);
    }

    // Every page of the comic book shown in turn, as a user looks at each:
    // its panel list matches its panels, as many as the page counts. The
    // pages' panels, page by page.
    bool panelListsTrue(const QList<int>& counts, QList<QStringList>* pages, QString* failure,
                        QList<QStringList>* places = nullptr)
    {
        FixedLayoutBook* book = m_window->currentBook();
        if (!book || book->pageCount() != counts.size()) {
            *failure = QStringLiteral("not the book");
            return false;
        }
        pages->clear();
        for (int i = 0; i < counts.size(); ++i) {
            if (!showPage(i) || !editable()) {
                *failure = QStringLiteral("page %1 not shown").arg(i);
                return false;
            }
            const QStringList panels = shownPanels(failure);
            auto* page = qobject_cast<Pellix::ComicPage*>(book->page(i));
            if (!failure->isEmpty() || panels.size() != counts.at(i) || !page || page->panelCount() != counts.at(i)) {
                *failure = QStringLiteral("page %1: %2 (%3 panels)").arg(i).arg(*failure).arg(panels.size());
                return false;
            }
            *pages << panels;
            if (places)
                *places << ComicPanelPlaces::ofPageFile(book->page(i)->filePath());
        }
        return true;
    }

    // Build and preview, all its dialogs answered; the file the stand-in
    // previewer was started with.
    QString buildAndPreview()
    {
        const QString calls = path(QStringLiteral("previewer-%1.log").arg(++m_builds));
        if (!TestFiles::writeFile(calls, QByteArray()))
            return QString();
        qputenv("PELLIX_PREVIEWER_LOG", QFile::encodeName(calls));
        answerBuildDialogs();
        m_window->form()->actionBuildAndPreviewVT9->trigger();
        const QString started = previewerCall(calls);
        m_dialogs->clear();
        return started;
    }

    // File > Open with the package chosen in its dialog.
    FixedLayoutBook* openFromFileMenu(const QString& opf)
    {
        m_dialogs->answerDialog([opf](QDialog* dialog) {
            static_cast<QFileDialog*>(dialog)->selectFile(opf);
            return int(QDialog::Accepted);
        });
        m_window->form()->actionOpen->trigger();
        FixedLayoutBook* book = m_window->currentBook();
        return book && book->opfPath() == opf ? book : nullptr;
    }

    // File > Close Book, its changes saved.
    void closeBookSaving()
    {
        m_dialogs->answerDialog(int(QMessageBox::Save));
        m_window->form()->actionCloseBook->trigger();
        QVERIFY(!m_window->currentBook());
        m_dialogs->clear();
    }

    QString step(const char* name) const { return Artefacts::currentName() + QLatin1Char('-') + QLatin1String(name); }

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
        RegionPanelDetector::install();
        QSettings().setValue(Pellix::PellixPreviewer::PellixPreviewerHelper::previewerPathKey,
                             QCoreApplication::applicationDirPath() + QStringLiteral("/PellixPreviewer"));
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

    // A comic book from a fresh start: the welcome screen's button and the
    // wizard make it, the page manager adds its pictures, panels are found
    // on every page, and each page lists its panels once through a save, a
    // build and an image replacement. Closed and opened again from the File
    // menu, the book has the same pages, panels, targets and order; it builds
    // and goes to the previewer. The same at any zoom.
    void comicBookRoad_data()
    {
        QTest::addColumn<QString>("zoom");
        QTest::newRow("25%") << QStringLiteral("25%");
        QTest::newRow("100%") << QStringLiteral("100%");
    }
    void comicBookRoad()
    {
        QFETCH(QString, zoom);
        ComicAnswers answers;
        answers.language = QStringLiteral("en");
        answers.panelViews = true;
        answers.orientation = QStringLiteral("rb_portrait");
        answers.title = QStringLiteral("Harbour Lights");
        answers.author = QStringLiteral("Rae Penn");
        answers.cover = picture(QStringLiteral("harbour-cover.png"), QColor(20, 60, 120));
        answers.folder = path(QStringLiteral("library/Harbour Lights"));
        const QList<QList<QRect>> layouts{{QRect(40, 40, 240, 300), QRect(320, 40, 240, 300), QRect(40, 400, 520, 300)},
                                          {QRect(40, 40, 520, 300), QRect(40, 400, 520, 300)},
                                          {QRect(60, 60, 480, 620)}};
        const QList<int> counts{3, 2, 1};
        QStringList pictures;
        for (int i = 0; i < layouts.size(); ++i)
            pictures << comicScan(QStringLiteral("harbour-%1").arg(i + 1), layouts.at(i), Qt::darkRed);

        FixedLayoutBook* book = newComicFromWelcome(answers, pictures);
        QVERIFY(book);
        QCOMPARE(book->bookType(), int(BookType::Comic));
        // Room for the page beside the docks (no window manager maximizes
        // the window); the whole page in view.
        m_window->resize(1600, 1150);
        QVERIFY(showPage(0));
        comicView()->zoomBox()->setCurrentText(zoom);
        QVERIFY(dock("PanelManagerDock"));
        if (dock("PanelManagerDock")->isHidden())
            dock("PanelManagerDock")->toggleViewAction()->trigger();
        Artefacts::save(m_window.get(), step("1-created"));

        // Tools > Comics > Detect Pellix Panels in all Pages.
        m_dialogs->answerMessage(QMessageBox::Ok);
        QVERIFY(m_window->form()->actionDetectAllPages->isEnabled());
        m_window->form()->actionDetectAllPages->trigger();
        QVERIFY(settled());
        QList<QStringList> panels;
        QString failure;
        QVERIFY2(panelListsTrue(counts, &panels, &failure), qPrintable(failure));
        // What detection made: nothing after it is an edit of the panels.
        const QList<QStringList> detected = panels;
        QVERIFY(showPage(0));
        Artefacts::save(m_window.get(), step("2-panels-detected"));

        // File > Save: the files hold what detection made.
        m_window->form()->actionSave->trigger();
        QVERIFY(settled());
        QList<QStringList> places;
        QVERIFY2(panelListsTrue(counts, &panels, &failure, &places), qPrintable(failure));

        // Build and preview.
        QCOMPARE(buildAndPreview(), book->outputPath());
        QVERIFY(QFileInfo(book->outputPath()).isFile());
        QVERIFY(settled());
        QVERIFY2(panelListsTrue(counts, &panels, &failure), qPrintable(failure));

        // The first page's picture replaced through the image manager.
        QVERIFY(showPage(0));
        ImageManagerDock* images = comicView()->imageManager();
        const QString pageImage = QFileInfo(book->page(0)->imagePath()).canonicalFilePath();
        int row = -1;
        for (int i = 0; i < images->paths().size() && row < 0; ++i)
            row = QFileInfo(images->paths().at(i)).canonicalFilePath() == pageImage ? i : -1;
        QVERIFY2(row >= 0, qPrintable(pageImage + QStringLiteral(" among ") + images->paths().join(QLatin1Char(','))));
        images->imageList()->setCurrentRow(row);
        m_dialogs->answerOpenFile(
            comicScan(QStringLiteral("harbour-1b"), layouts.at(0), Qt::darkGreen, QFileInfo(pageImage).suffix()));
        QSignalSpy replaced(images, &ImageManagerDock::imageReplaced);
        images->replaceAction()->trigger();
        QCOMPARE(replaced.count(), 1);
        QVERIFY(settled());
        QVERIFY2(panelListsTrue(counts, &panels, &failure), qPrintable(failure));
        QVERIFY(showPage(0));
        Artefacts::save(m_window.get(), step("3-image-replaced"));

        QStringList pageImages;
        for (int i = 0; i < book->pageCount(); ++i)
            pageImages << book->page(i)->imagePath();
        const QString opf = book->opfPath();
        closeBookSaving();
        // The window laid out without the book's docks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        Artefacts::save(m_window.get(), step("4-closed"));

        // File > Open brings it back as it was.
        book = openFromFileMenu(opf);
        QVERIFY(book);
        QCOMPARE(book->bookType(), int(BookType::Comic));
        QStringList reopenedImages;
        for (int i = 0; i < book->pageCount(); ++i) {
            book->page(i)->parse();
            reopenedImages << book->page(i)->imagePath();
        }
        QCOMPARE(reopenedImages, pageImages);
        // The panels come back as detection made them and File > Save wrote
        // them: ids, order and places.
        QList<QStringList> reopened;
        QList<QStringList> reopenedPlaces;
        QVERIFY2(panelListsTrue(counts, &reopened, &failure, &reopenedPlaces), qPrintable(failure));
        for (int i = 0; i < counts.size(); ++i) {
            QCOMPARE(reopened.at(i), detected.at(i));
            QCOMPARE(places.at(i).size(), counts.at(i));
            QCOMPARE(reopenedPlaces.at(i), places.at(i));
        }
        // Looked at in the zoom of the row once its editor is ready, as a
        // user does.
        QVERIFY(showPage(0));
        QVERIFY(editable());
        comicView()->zoomBox()->setCurrentText(zoom);
        if (dock("PanelManagerDock")->isHidden())
            dock("PanelManagerDock")->toggleViewAction()->trigger();
        Artefacts::save(m_window.get(), step("5-reopened"));

        // Building the untouched book leaves its pages as they are.
        const auto pageFiles = [&answers] {
            QMap<QString, QByteArray> files = AppFixtures::filesOf(answers.folder);
            for (const QString& name : files.keys()) {
                if (!name.endsWith(QLatin1String("html")) && !name.endsWith(QLatin1String(".css")))
                    files.remove(name);
            }
            return files;
        };
        const QMap<QString, QByteArray> unbuilt = pageFiles();
        QVERIFY(!unbuilt.isEmpty());
        QCOMPARE(buildAndPreview(), book->outputPath());
        QVERIFY(settled());
        QCOMPARE(pageFiles(), unbuilt);
        Artefacts::save(m_window.get(), step("6-built"));
        closeBookSaving();
        qunsetenv("PELLIX_PREVIEWER_LOG");
    }

    // A manga book made right to left from the same button: pages paired
    // into a spread and facing pages in the page manager, the device
    // preview shows the spread right to left. Closed and opened again from
    // the File menu it keeps its order, pairs and direction, and builds.
    void mangaBookRoad()
    {
        ComicAnswers answers;
        answers.language = QStringLiteral("ja");
        answers.panelViews = false;
        answers.orientation = QStringLiteral("rb_unlocked");
        answers.rightToLeft = true;
        answers.title = QStringLiteral("Paper Cranes");
        answers.author = QStringLiteral("Mio Arata");
        answers.cover = picture(QStringLiteral("cranes-cover.png"), QColor(160, 40, 40));
        answers.folder = path(QStringLiteral("library/Paper Cranes"));
        QStringList pictures;
        for (int i = 0; i < 5; ++i)
            pictures << comicScan(QStringLiteral("crane-%1").arg(i + 1), {QRect(30, 30, 540, 660)},
                                  QColor(40 * i, 0, 160));

        FixedLayoutBook* book = newComicFromWelcome(answers, pictures);
        QVERIFY(book);
        QCOMPARE(book->bookType(), int(BookType::Manga));
        QCOMPARE(book->metadata().writingMode(), HorizontalRL);
        QCOMPARE(book->metadata().orientationLock(), OrientationLock::None);
        m_window->resize(1600, 1150);
        Artefacts::save(m_window->pageManager(), step("1-created"));

        // Page settings of the page manager: pages 2 and 3 a double page
        // spread, pages 4 and 5 facing pages.
        auto* tree = m_window->pageManager()->findChild<FileBrowserTree*>(QStringLiteral("twComicTree"));
        const auto pair = [&](int row, const char* actionName) {
            QTreeWidgetItem* item = tree->topLevelItem(0)->child(row);
            tree->setCurrentItem(item, 0, QItemSelectionModel::ClearAndSelect);
            auto* action = m_window->pageManager()->findChild<QAction*>(QLatin1String(actionName));
            QVERIFY(action && action->isEnabled());
            action->trigger();
        };
        pair(1, "actionSetDPS");
        QVERIFY(!QTest::currentTestFailed());
        // Rows now: page 1, pages 2 and 3, page 4, page 5.
        pair(2, "actionSetFacingPages");
        QVERIFY(!QTest::currentTestFailed());
        QCOMPARE(tree->topLevelItem(0)->childCount(), 3);
        QVERIFY(Pellix::isSpreadPair(book->page(1), book->page(2), HorizontalRL));
        QVERIFY(Pellix::isFacingPair(book->page(3), book->page(4), HorizontalRL));
        QCOMPARE(tree->layoutDirection(), Qt::RightToLeft);
        m_window->form()->actionSave->trigger();
        QVERIFY(!book->isModified());
        Artefacts::save(m_window->pageManager(), step("2-pairs"));

        // The device preview of the spread: its first page on the right.
        const auto previewSpread = [&](const QString& name) {
            tree->setCurrentItem(tree->topLevelItem(0)->child(1), 0, QItemSelectionModel::ClearAndSelect);
            emit tree->itemClicked(tree->topLevelItem(0)->child(1), 0);
            m_window->form()->actionViewLandscape->trigger();
            QCOMPARE(m_window->landscapeView, 1);
            if (!m_window->form()->actionPreview->isChecked())
                m_window->form()->actionPreview->trigger();
            auto* preview = qobject_cast<PreviewTab*>(m_window->tabManager()->tabs().value(2));
            QVERIFY(preview);
            QTabWidget* tabs = m_window->form()->pageTabWidget;
            QVERIFY(WebTestHarness::waitForLoad(
                preview->webView()->page(), [&] { tabs->setCurrentWidget(preview->tabPage()); }, waitMs));
            QWebFrame* device = preview->webView()->page()->mainFrame();
            QVERIFY(waitForDevicePages(device, 2));
            const auto side = [&](int number, const QString& what) {
                return device->evaluateJavaScript(
                    QStringLiteral("(function () { var f = document.getElementById('frameGrv318-%1');"
                                   " return %2; }())")
                        .arg(number)
                        .arg(what));
            };
            QCOMPARE(side(1, QStringLiteral("f.getAttribute('side')")).toString(), QStringLiteral("right"));
            QCOMPARE(side(2, QStringLiteral("f.getAttribute('side')")).toString(), QStringLiteral("left"));
            QVERIFY(side(1, QStringLiteral("f.getBoundingClientRect().left")).toInt()
                    > side(2, QStringLiteral("f.getBoundingClientRect().left")).toInt());
            QVERIFY(side(1, QStringLiteral("f.contentDocument.getElementsByTagName('img')[0].naturalWidth")).toInt()
                    > 0);
            Artefacts::save(m_window.get(), step(qPrintable(name)));
            tabs->setCurrentIndex(0);
        };
        previewSpread(QStringLiteral("3-preview-right-to-left"));
        QVERIFY(!QTest::currentTestFailed());

        QStringList pageImages;
        QList<int> flags;
        for (int i = 0; i < book->pageCount(); ++i) {
            pageImages << book->page(i)->imagePath();
            flags << book->page(i)->spreadFlags();
        }
        const QString opf = book->opfPath();
        closeBookSaving();

        book = openFromFileMenu(opf);
        QVERIFY(book);
        QCOMPARE(book->bookType(), int(BookType::Manga));
        QCOMPARE(book->metadata().writingMode(), HorizontalRL);
        QCOMPARE(book->metadata().orientationLock(), OrientationLock::None);
        QStringList reopenedImages;
        QList<int> reopenedFlags;
        for (int i = 0; i < book->pageCount(); ++i) {
            book->page(i)->parse();
            reopenedImages << book->page(i)->imagePath();
            reopenedFlags << book->page(i)->spreadFlags();
        }
        QCOMPARE(reopenedImages, pageImages);
        QCOMPARE(reopenedFlags, flags);
        QVERIFY(Pellix::isSpreadPair(book->page(1), book->page(2), HorizontalRL));
        QVERIFY(Pellix::isFacingPair(book->page(3), book->page(4), HorizontalRL));
        QCOMPARE(tree->topLevelItem(0)->childCount(), 3);
        QCOMPARE(tree->layoutDirection(), Qt::RightToLeft);
        previewSpread(QStringLiteral("4-reopened-preview"));
        QVERIFY(!QTest::currentTestFailed());

        QCOMPARE(buildAndPreview(), book->outputPath());
        Artefacts::save(m_window.get(), step("5-built"));
        closeBookSaving();
        qunsetenv("PELLIX_PREVIEWER_LOG");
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
