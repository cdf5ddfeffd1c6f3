/*
 * Checks that DesignViewTab makes the view that fits the book type and passes page operations on
 * to it in the right order. The DesignTab fixture installs a maker that returns recording views,
 * and these write each call into one log that the tests compare. A test calls setBook() first,
 * since that makes the view, and then loads a page and marks the view ready. One test leaves the
 * fixture aside and asks createDesignView() for the real views.
 */
#include "TestMain.h"

#include "DesignView.h"
#include "DesignViewFactory.h"
#include "DesignViewTab.h"
#include "FakeBookFixture.h"
#include "LogCapture.h"
#include "PluginWidget.h"
#include "RecordingDesignView.h"

#include <QHBoxLayout>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>

namespace {

// Holds everything a tab needs and takes it down in a fixed order. The views write to the log and
// the maker points back to this object, so the tab and its view have to go while both are still
// there.
struct DesignTab
{
    DesignTab()
    {
        new QHBoxLayout(&tabPage);
        book = std::make_unique<FakeBook>(folder.path());
        page = new TestPage(folder.filePath(QStringLiteral("p1.html")), book.get());
        page->setTitle(QStringLiteral("p1"));
        // The maker is a global setting that captures this fixture. It knows the types 0 to 2 and
        // returns null for others, which is how a test gets a tab without a view.
        setDesignViewMaker([this](int bookType) -> DesignView* {
            if (bookType < 0 || bookType > 2)
                return nullptr;
            auto* made = new RecordingDesignView(bookType, &log);
            view = made;
            return made;
        });
        tab = std::make_unique<DesignViewTab>(&tabPage);
    }
    ~DesignTab()
    {
        // The tab goes first, while the log its view writes to still exists. Then the maker is
        // cleared, as it would otherwise point to a destroyed fixture.
        tab.reset();
        setDesignViewMaker(nullptr);
    }

    QTemporaryDir folder;
    QWidget tabPage;
    std::unique_ptr<FakeBook> book;
    TestPage* page = nullptr;
    QStringList log;
    // Becomes null by itself when the view is deleted, so a test can see the view go without
    // owning it.
    QPointer<RecordingDesignView> view;
    std::unique_ptr<DesignViewTab> tab;
};

} // namespace

class DesignViewTabTest : public QObject
{
    Q_OBJECT

private slots:
    void theBookTypeChoosesTheView_data()
    {
        QTest::addColumn<int>("bookType");
        QTest::addColumn<bool>("hasView");

        QTest::newRow("comic") << 0 << true;
        QTest::newRow("kids") << 1 << true;
        QTest::newRow("manga") << 2 << true;
        QTest::newRow("other") << 3 << false;
    }

    void theBookTypeChoosesTheView()
    {
        QFETCH(int, bookType);
        QFETCH(bool, hasView);
        DesignTab design;
        design.tab->setBook(bookType);
        QCOMPARE(design.tab->view() != nullptr, hasView);
        // For type 1 the log must be exactly "made(1)": one view, made with the type passed
        // through unchanged. Type 3 leaves the log empty.
        QCOMPARE(design.log, hasView ? QStringList{QStringLiteral("made(%1)").arg(bookType)} : QStringList());
        QCOMPARE(design.tabPage.layout()->count(), hasView ? 1 : 0);
        if (hasView)
            QCOMPARE(design.tabPage.layout()->itemAt(0)->widget(), design.view.data());
        QCOMPARE(design.tab->plugInWidgets().size(), hasView ? 1 : 0);
    }

    // The kinds whose design views exist make them; the others get none.
    void theRealViews_data()
    {
        QTest::addColumn<int>("bookType");
        QTest::addColumn<QString>("view");
        QTest::newRow("comic") << 0 << "ComicDesignView";
        QTest::newRow("kids") << 1 << "KidsBookDesignView";
        QTest::newRow("manga") << 2 << "MangaDesignView";
        // An empty name stands for no view. It equals the null string that the test builds when
        // createDesignView() returns nothing.
        QTest::newRow("other") << 3 << "";
        QTest::newRow("negative") << -1 << "";
    }
    void theRealViews()
    {
        QFETCH(int, bookType);
        QFETCH(QString, view);
        // The view comes back without a parent, so the caller owns it and has to delete it or give
        // it to a parent.
        std::unique_ptr<DesignView> made(createDesignView(bookType));
        QCOMPARE(made ? QString::fromLatin1(made->metaObject()->className()) : QString(), view);
        if (made)
            QVERIFY(!made->parent());
    }

    void operations_data()
    {
        QTest::addColumn<QString>("operation");
        QTest::addColumn<bool>("withPage");
        QTest::addColumn<QStringList>("calls");

        // Loading clears the view first, even when there is no page to show. Saving without a page
        // asks nothing of the view. Save and reload keeps the view as it is between the two steps,
        // with no clearView, and clear is a load of no page.
        QTest::newRow("load") << "load" << true << QStringList{"clearView", "loadPage(p1)"};
        QTest::newRow("load nothing") << "load" << false << QStringList{"clearView", "loadPage(null)"};
        QTest::newRow("save") << "save" << true << QStringList{"savePage"};
        QTest::newRow("save nothing") << "save" << false << QStringList();
        QTest::newRow("save and reload") << "saveAndReload" << true << QStringList{"savePage", "loadPage(p1)"};
        QTest::newRow("save and reload nothing") << "saveAndReload" << false << QStringList();
        QTest::newRow("clear") << "clear" << true << QStringList{"loadPage(null)"};
    }

    // The view shows p1 and is ready; what each operation asks of it.
    void operations()
    {
        QFETCH(QStringList, calls);
        QFETCH(QString, operation);
        QFETCH(bool, withPage);
        DesignTab design;
        design.tab->setBook(1);
        design.tab->loadPage(design.page);
        design.view->setViewReady();
        // Making the view and loading p1 have left entries of their own. They are dropped so that
        // only the calls of the operation under test are compared.
        design.log.clear();

        Pellix::Page* page = withPage ? design.page : nullptr;
        if (operation == QLatin1String("load"))
            design.tab->loadPage(page);
        else if (operation == QLatin1String("save"))
            design.tab->savePage(page);
        else if (operation == QLatin1String("saveAndReload"))
            design.tab->saveAndReloadPage(page);
        else
            design.tab->clear();
        QCOMPARE(design.log, calls);
    }

    void dirtyWhilePageIsOpen()
    {
        DesignTab design;
        design.tab->setBook(0);
        LogCapture capture;
        QVERIFY(!design.tab->isDirty());
        QVERIFY(capture.contains(QStringLiteral("INFO"), QStringLiteral("No page open.")));
        design.tab->loadPage(design.page);
        design.view->edits = 0;
        design.view->setViewReady();
        // Emptied before each further question, so that a message logged earlier cannot satisfy
        // the next check.
        capture.clear();
        // A page shown is dirty only with edits the model has not got.
        QVERIFY(!design.tab->isDirty());
        QVERIFY(capture.contains(QStringLiteral("INFO"), QStringLiteral("Going to current view")));
        design.view->edits = 1;
        QVERIFY(design.tab->isDirty());
        design.tab->savePage(design.page);
        // Saving hands the edits to the model. The view then has nothing left to give, and the
        // change is found in the book, which counts as modified.
        QVERIFY(!design.tab->isDirty());
        QVERIFY(design.book->isModified());
        design.tab->clear();
        capture.clear();
        QVERIFY(!design.tab->isDirty());
        QVERIFY(capture.contains(QStringLiteral("INFO"), QStringLiteral("No page open.")));
    }

    void withoutAViewNothingHappens()
    {
        DesignTab design;
        // Type 7 makes no view, so each call below has to manage without one.
        design.tab->setBook(7);
        design.tab->loadPage(design.page);
        design.tab->savePage(design.page);
        design.tab->saveAndReloadPage(design.page);
        design.tab->clear();
        QVERIFY(!design.tab->isDirty());
        QVERIFY(design.tab->plugInWidgets().isEmpty());
        QVERIFY(design.log.isEmpty());
    }

    void theViewGoesWithTheTab()
    {
        DesignTab design;
        design.tab->setBook(2);
        QVERIFY(design.view);
        design.tab.reset();
        QVERIFY(!design.view);
        // The page widget outlives the tab here, so the empty layout shows that the tab removed
        // its view itself and did not leave that to the parent widget.
        QCOMPARE(design.tabPage.layout()->count(), 0);
    }
};

SL_TEST_MAIN(DesignViewTabTest)
#include "tst_designviewtab.moc"
