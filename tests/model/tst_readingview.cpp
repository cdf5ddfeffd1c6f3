#include "TestMain.h"

#include "ReadingView.h"
#include "SharedTypes.h"
#include "TestFiles.h"
#include "VLQWebView.h"
#include "WebTestHarness.h"

#include <QPointer>
#include <QTemporaryDir>
#include <QWebElement>
#include <QWebFrame>

using Pellix::ReadingView;
using Pellix::Utils::VLQWebView;

namespace {

// The page's paragraph colour once the view has loaded the page file.
QString colourIn(VLQWebView* view, const QString& page)
{
    const QString html = QString::fromUtf8(TestFiles::readAll(page));
    if (!WebTestHarness::waitForLoad(view->page(), [&] { view->setHtml(html, QUrl::fromLocalFile(page)); }))
        return QStringLiteral("<not loaded>");
    return view->page()
        ->mainFrame()
        ->findFirstElement(QStringLiteral("p"))
        .styleProperty(QStringLiteral("color"), QWebElement::ComputedStyle);
}

} // namespace

class ReadingViewTest : public QObject
{
    Q_OBJECT

private slots:
    // In a session a reading borrows the kept view of its access mode; one
    // that starts while it is lent, or of another mode, never shares it. A
    // discarded view is not lent again, and the kept ones go with the last
    // session.
    void lending()
    {
        QPointer<Pellix::Utils::VLQWebView> kept;
        {
            const ReadingView::Session outer;
            {
                ReadingView reading(HtmlAndCss);
                kept = reading.view();
                ReadingView nested(HtmlAndCss);
                QVERIFY(nested.view() != reading.view());
                ReadingView other(HtmlOnly);
                QVERIFY(other.view() != reading.view());
            }
            QVERIFY(kept);
            {
                const ReadingView::Session inner;
                ReadingView again(HtmlAndCss);
                QCOMPARE(again.view(), kept.data());
            }
            QVERIFY(kept);
            {
                ReadingView again(HtmlAndCss);
                QCOMPARE(again.view(), kept.data());
                again.discard();
            }
            QVERIFY(!kept);
            ReadingView fresh(HtmlAndCss);
            kept = fresh.view();
        }
        QVERIFY(!kept);

        // Outside a session every reading has a view of its own.
        {
            ReadingView reading(HtmlAndCss);
            kept = reading.view();
        }
        QVERIFY(!kept);
    }

    // The sheets a session's readings keep serve its later readings only:
    // a view with a manager of its own never gets them, and once the session
    // is over a changed sheet is read afresh everywhere.
    void keptSheetsStayWithTheSession()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QByteArray page = "<html><head><link rel=\"stylesheet\" href=\"shared.css\"/></head>"
                                "<body><p>text</p></body></html>";
        QVERIFY(TestFiles::writeFile(dir.filePath("one.html"), page));
        QVERIFY(TestFiles::writeFile(dir.filePath("two.html"), page));
        QVERIFY(TestFiles::writeFile(dir.filePath("shared.css"), "p { color: rgb(1, 2, 3); }"));
        const QString black = QStringLiteral("rgb(0, 0, 0)");
        const QString before = QStringLiteral("rgb(1, 2, 3)");
        const QString after = QStringLiteral("rgb(4, 5, 6)");

        // Made before the session: one that refuses sheets, one that reads them.
        VLQWebView refusing(nullptr, HtmlOnly);
        refusing.confineToFolder(dir.path());
        VLQWebView reading(nullptr, HtmlAndCss);
        reading.confineToFolder(dir.path());
        {
            const ReadingView::Session session;
            for (const char* name : {"one.html", "two.html"}) {
                ReadingView kept(HtmlAndCss);
                kept.view()->confineToFolder(dir.path());
                QCOMPARE(colourIn(kept.view(), dir.filePath(name)), before);
            }
            QCOMPARE(colourIn(&refusing, dir.filePath("one.html")), black);
            ReadingView kept(HtmlAndCss);
            kept.view()->confineToFolder(dir.path());
            QCOMPARE(colourIn(kept.view(), dir.filePath("two.html")), before);
            QCOMPARE(colourIn(&refusing, dir.filePath("two.html")), black);
        }

        QVERIFY(TestFiles::writeFile(dir.filePath("shared.css"), "p { color: rgb(4, 5, 6); }"));
        QCOMPARE(colourIn(&reading, dir.filePath("one.html")), after);
        {
            const ReadingView::Session session;
            ReadingView kept(HtmlAndCss);
            kept.view()->confineToFolder(dir.path());
            QCOMPARE(colourIn(kept.view(), dir.filePath("two.html")), after);
        }
    }
};

SL_TEST_MAIN(ReadingViewTest)
#include "tst_readingview.moc"
