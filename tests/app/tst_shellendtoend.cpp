#include "TestMain.h"

#include "Artefacts.h"
#include "ComicWizardDriver.h"
#include "ScriptedDialogs.h"
#include "WizardFixtures.h"

#include "ui_MainWindow.h"

#include "BookController.h"
#include "BookManagerDock.h"
#include "ChooseCoverPage.h"
#include "FixedLayoutBook.h"
#include "FontManagerDockWidget.h"
#include "KidsBookDetailsPage.h"
#include "MainWindow.h"
#include "NewComicWizard.h"
#include "NewKidsbookWizard.h"
#include "SharedTypes.h"

#include <QDockWidget>
#include <QImage>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QToolBar>

#include <memory>

using Pellix::FixedLayoutBook;

// The main window on a display: books of each kind set up through their
// wizards, each shown in its own kind's arrangement of docks and toolbars.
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

    // Runs the kind's wizard as File > New does and makes the book from its
    // answers; comic and manga books get two pages.
    FixedLayoutBook* newBook(int type, const QString& title)
    {
        const QString folder = path(QStringLiteral("library/") + title);
        const QString cover = picture(title + QStringLiteral(".png"), QColor(40 + 60 * type, 120, 200));
        BookMetadata metadata;
        QString bookFolder;
        if (type == int(BookType::Kids)) {
            NewKidsbookWizard wizard;
            m_dialogs->answerDialog([&](QDialog*) {
                wizard.show();
                wizard.next();
                auto* details = qobject_cast<KidsBookDetailsPage*>(wizard.page(1));
                details->setTitle(title);
                details->setAuthor(QStringLiteral("Ann Author"));
                details->setLanguage(QStringLiteral("en"));
                details->setFolder(folder);
                wizard.next();
                radioButton(wizard.page(2), QStringLiteral("Portrait"))->click();
                wizard.next();
                CoverPageParts(wizard.page(3)).imageOption->click();
                m_dialogs->answerOpenFile(cover);
                CoverPageParts(wizard.page(3)).choose->click();
                wizard.button(QWizard::FinishButton)->click();
                return wizard.result();
            });
            if (UserDialogs::instance()->execDialog(&wizard) != QDialog::Accepted)
                return nullptr;
            metadata = wizard.bookMetadata();
            bookFolder = wizard.bookFolder();
        } else {
            NewComicWizard wizard;
            ComicAnswers answers;
            answers.language = QStringLiteral("en");
            answers.panelViews = type == int(BookType::Comic);
            answers.orientation = QStringLiteral("rb_portrait");
            answers.title = title;
            answers.author = QStringLiteral("Rae Penn");
            answers.cover = cover;
            answers.folder = folder;
            m_dialogs->answerDialog([&](QDialog*) {
                ComicWizardDriver driver(&wizard);
                wizard.show();
                if (!driver.panelPage(answers))
                    return int(QDialog::Rejected);
                driver.detailsPage(answers, *m_dialogs);
                return driver.finish() ? int(QDialog::Accepted) : int(QDialog::Rejected);
            });
            if (UserDialogs::instance()->execDialog(&wizard) != QDialog::Accepted)
                return nullptr;
            metadata = wizard.bookMetadata();
            bookFolder = wizard.bookFolder();
        }
        m_window->bookController()->createBook(metadata, bookFolder);
        FixedLayoutBook* book = m_window->currentBook();
        if (book && type != int(BookType::Kids)) {
            for (int i = 0; i < 2; ++i)
                book->createPage(type, i);
            m_window->pageManager()->updateBookManager(false);
        }
        QCoreApplication::processEvents();
        return book;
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
        QVERIFY(newBook(int(BookType::Comic), QStringLiteral("Night Watch")));
        QVERIFY(!dock("BookManager")->isHidden());
        QVERIFY(dock("PanelManagerDock")->isHidden());
        QVERIFY(dock("ImageManager")->isHidden());
        QVERIFY(dock("PropertiesDock")->isHidden());
        QVERIFY(dock("FontManagerDockWidget")->isHidden());
        QVERIFY(toolBar("ComicToolBar")->isVisible());
        QVERIFY(toolBar("PanelToolbar")->isHidden());
        QCOMPARE(m_window->toolBarArea(toolBar("ComicToolBar")), Qt::TopToolBarArea);
        Artefacts::save(m_window.get(), QStringLiteral("shell-comic-default"));

        // The author opens the panel list and moves the comic toolbar down.
        dock("PanelManagerDock")->toggleViewAction()->trigger();
        m_window->addToolBar(Qt::BottomToolBarArea, toolBar("ComicToolBar"));
        QVERIFY(dock("PanelManagerDock")->isVisible());
        closeBook();
        QVERIFY(!dock("PanelManagerDock"));
        QVERIFY(!toolBar("ComicToolBar"));

        QVERIFY(newBook(int(BookType::Kids), QStringLiteral("The Moon")));
        QVERIFY(!dock("BookManager")->isHidden());
        QVERIFY(dock("FontManagerDockWidget")->isHidden());
        QVERIFY(!toolBar("FileToolbar"));
        Artefacts::save(m_window.get(), QStringLiteral("shell-kids-default"));
        closeBook();

        QVERIFY(newBook(int(BookType::Manga), QStringLiteral("Paper Lanterns")));
        QVERIFY(!dock("BookManager")->isHidden());
        QVERIFY(dock("ImageManager")->isHidden());
        QVERIFY(toolBar("MangaToolbar")->isVisible());
        QVERIFY(toolBar("ViewToolbar")->isVisible());
        QVERIFY(toolBar("FileToolbar")->isHidden());
        QVERIFY(!dock("PanelManagerDock"));
        Artefacts::save(m_window.get(), QStringLiteral("shell-manga-default"));
        closeBook();

        QVERIFY(newBook(int(BookType::Comic), QStringLiteral("Second Watch")));
        QVERIFY(dock("PanelManagerDock")->isVisible());
        QCOMPARE(m_window->toolBarArea(toolBar("ComicToolBar")), Qt::BottomToolBarArea);
        QVERIFY(toolBar("ComicToolBar")->isVisible());
        Artefacts::save(m_window.get(), QStringLiteral("shell-comic-rearranged"));

        // Quitting with the book open keeps its layout once more.
        m_dialogs->answerDialog(int(QMessageBox::Discard));
        QVERIFY(m_window->close());
        QVERIFY(!m_window->currentBook());
    }
};

SL_TEST_MAIN(ShellEndToEndTest)
#include "tst_shellendtoend.moc"
