/*
 * Tests TutorialPage in two ways: what it shows once loaded, and how its step index moves. The
 * shown text is compared with the same help file rendered in a second web view, so both sides have
 * gone through the same HTML processing. The stepping test replays short scripts of calls and
 * counts the page loads they start.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "QFileUtils.h"
#include "TutorialPage.h"
#include "WebTestHarness.h"

#include <QSignalSpy>
#include <QWebFrame>
#include <QWebView>

class TutorialPageTest : public QObject
{
    Q_OBJECT

private slots:
    void showsTheIntroduction()
    {
        TutorialPage page;
        QCOMPARE(page.title(), QStringLiteral("Create a New Kids' Book"));
        QCOMPARE(page.subTitle(), QStringLiteral("Getting Started"));
        QCOMPARE(page.size(), QSize(600, 540));
        QVERIFY(page.isComplete());
        QVERIFY(page.validatePage());

        auto* view = page.findChild<QWebView*>();
        QVERIFY(view);
        page.show();
        QVERIFY(WebTestHarness::waitForLoad(view->page(), [&] { page.showStep(); }));
        // The help page of the interface language, whole.
        const QString help = QFileUtils::readHtmlFile(QFileUtils::helpPath() + QStringLiteral("new-kids-book.html"));
        // An empty help text would let the comparison below succeed with two blank pages.
        QVERIFY(!help.isEmpty());
        QWebView reference;
        QVERIFY(WebTestHarness::waitForLoad(reference.page(), [&] { reference.setHtml(help); }));
        QCOMPARE(view->page()->mainFrame()->toPlainText(), reference.page()->mainFrame()->toPlainText());
        QVERIFY(view->page()->mainFrame()->toPlainText().contains(QStringLiteral("Create a New Kids' Book")));
        Artefacts::save(&page, QStringLiteral("tutorial-page"));
    }

    // Calls from a fresh page, each with the index it returns; every call
    // but a "next" past the last step starts loading the introduction again.
    void steps_data()
    {
        QTest::addColumn<QStringList>("calls");
        QTest::addColumn<int>("loads");
        // The index runs from 0 to 3. Three steps forward load three times; the two further calls
        // return -1 and load nothing.
        QTest::newRow("forward past the end") << QStringList{"next=1", "next=2", "next=3", "next=-1", "next=-1"} << 3;
        // Going back at index 0 stays there but still counts as a load.
        QTest::newRow("back at the start") << QStringList{"prev=0"} << 1;
        QTest::newRow("forward and back") << QStringList{"next=1", "next=2", "prev=1", "prev=0", "prev=0"} << 5;
        // The reset accounts for one of the five loads and returns to index 0, as the following
        // "next=1" shows.
        QTest::newRow("reset") << QStringList{"next=1", "next=2", "reset", "next=1", "prev=0"} << 5;
        // A refused "next" leaves the index at 3, so going back gives 2 and adds the fourth load.
        QTest::newRow("the end stays reachable") << QStringList{"next=1", "next=2", "next=3", "next=-1", "prev=2"} << 4;
    }
    void steps()
    {
        QFETCH(QStringList, calls);
        QFETCH(int, loads);
        TutorialPage page;
        // The spy is attached after construction, so only loads caused by the calls are counted.
        QSignalSpy loaded(page.findChild<QWebView*>(), &QWebView::loadStarted);
        for (const QString& call : calls) {
            const QString name = call.section(QLatin1Char('='), 0, 0);
            const QString expected = call.section(QLatin1Char('='), 1);
            // A reset has no index to compare; its effect shows in the next call and in the load
            // count.
            if (name == QLatin1String("reset")) {
                page.reset();
                continue;
            }
            const int got = name == QLatin1String("next") ? page.nextPage() : page.prevPage();
            QCOMPARE(QString::number(got), expected);
        }
        // No event loop runs between the calls and this line, so each load has to announce its
        // start during the call itself.
        QCOMPARE(loaded.count(), loads);
    }
};

SL_TEST_MAIN(TutorialPageTest)
#include "tst_tutorialpage.moc"
