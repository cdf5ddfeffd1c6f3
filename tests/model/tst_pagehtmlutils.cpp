/*
 * Checks the helpers that put links and scripts into a page's head, find marked links and
 * elements, and rewrite the magnification attribute for storing. Tests of the document helpers
 * load a small page into a WebTestHarness, let a helper work on it and read the document back,
 * while the attribute rewriting takes plain text and can be tested without the web engine. The
 * tests whose names begin with engine pin down how the engine parses and serialises, which the
 * helpers build on. If one of those fails, look at the helpers' assumptions first.
 */
#include "TestMain.h"

#include "PageHtmlUtils.h"
#include "VLQWebView.h"
#include "WebTestHarness.h"

#include <QWebFrame>
#include <QWebPage>

namespace {

// It already has one link without a marker, which the helpers must leave alone: counts of links in
// the tests start from 1.
const QString plainPage = QStringLiteral(
    "<html><head><title>t</title><link rel=\"stylesheet\" href=\"mine.css\"></head>"
    "<body><div id=\"box\">text</div></body></html>");

// Keeps the order in which the engine gives the attributes, so the expected strings below fix the
// order as well as the values.
QString attributes(const QWebElement& element)
{
    QStringList names = element.attributeNames();
    QStringList pairs;
    for (const QString& name : names)
        pairs << name + QLatin1Char('=') + element.attribute(name);
    return pairs.join(QLatin1Char(' '));
}

// The href of the last link so marked, as the page readings take it.
QString markedHref(const QWebElement& document, const QString& markerName, const QString& markerValue)
{
    // A value no link carries gives an empty list, and lastHref turns that into an empty string.
    return lastHref(markedStyleSheetLinks(document, markerName).value(markerValue));
}

} // namespace

class PageHtmlUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    void magnifyQuotes_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QString>("stored");
        QTest::newRow("no attribute") << "<a class=\"x\" title=\"&quot;\">a</a>"
                                      << "<a class=\"x\" title=\"&quot;\">a</a>";
        // The entities become plain quotes, so the outer quotes must change to apostrophes or the
        // value would end at the first inner quote.
        QTest::newRow("engine form")
            << "<a data-app-crvx-magnify=\"{&quot;targetId&quot;:&quot;t1&quot;,&quot;ordinal&quot;:1}\">x</a>"
            << "<a data-app-crvx-magnify='{\"targetId\":\"t1\",\"ordinal\":1}'>x</a>";
        // Text already in the stored form passes unchanged, so converting it a second time does no
        // harm.
        QTest::newRow("already in apostrophes") << "<a data-app-crvx-magnify='{\"a\":1}'>x</a>"
                                                << "<a data-app-crvx-magnify='{\"a\":1}'>x</a>";
        // Inside apostrophes a plain one would end the value, so it becomes an entity.
        QTest::newRow("apostrophe in the value") << "<a data-app-crvx-magnify=\"{&quot;t&quot;:&quot;it's&quot;}\">"
                                                 << "<a data-app-crvx-magnify='{\"t\":\"it&apos;s\"}'>";
        // The first two attributes are the same text: each must be converted once, and the one
        // with 2 must not be confused with them.
        QTest::newRow("two anchors, one text twice")
            << "<a data-app-crvx-magnify=\"{&quot;o&quot;:1}\"></a><a data-app-crvx-magnify=\"{&quot;o&quot;:1}\"></a>"
               "<a data-app-crvx-magnify=\"{&quot;o&quot;:2}\"></a>"
            << "<a data-app-crvx-magnify='{\"o\":1}'></a><a data-app-crvx-magnify='{\"o\":1}'></a>"
               "<a data-app-crvx-magnify='{\"o\":2}'></a>";
        QTest::newRow("empty value") << "<a data-app-crvx-magnify=\"\">"
                                     << "<a data-app-crvx-magnify=''>";
        // The attribute name is matched by letter case.
        QTest::newRow("other letter case untouched") << "<a DATA-APP-CRVX-MAGNIFY=\"{}\">"
                                                     << "<a DATA-APP-CRVX-MAGNIFY=\"{}\">";
    }
    void magnifyQuotes()
    {
        QFETCH(QString, html);
        QFETCH(QString, stored);
        QCOMPARE(escapeMagnifyAttributeQuotes(html), stored);
    }

    // What the page code relies on of the web engine: setHtml has parsed the
    // page when it returns, and the engine writes the magnification JSON in
    // double quotes with &quot; inside, which the stored form turns back into
    // the same value.
    void engineParsesAtOnce()
    {
        Pellix::Utils::VLQWebView view(nullptr, HtmlOnly);
        // No event loop runs between this call and the lookups, so the elements can be there only
        // if setHtml parsed the page itself.
        view.setHtml(plainPage);
        const QWebElement document = view.page()->mainFrame()->documentElement();
        QCOMPARE(document.findFirst(QStringLiteral("#box")).toPlainText(), QStringLiteral("text"));
        QVERIFY(!document.findFirst(QStringLiteral("head")).isNull());
    }

    void engineSerialisesMagnifyInDoubleQuotes()
    {
        const QString json = QStringLiteral("{\"targetId\":\"it's\",\"ordinal\":1}");
        WebTestHarness web(HtmlOnly);
        // The markup delimits the value with apostrophes, so the one in the JSON has to go in as
        // an entity. The parser turns it back into a plain character, which the engine then leaves
        // plain between double quotes.
        QVERIFY(web.loadAndWait(QStringLiteral("<html><head></head><body><a id=\"m\" data-app-crvx-magnify='%1'>x</a>"
                                               "</body></html>")
                                    .arg(QString(json).replace(QLatin1Char('\''), QStringLiteral("&apos;")))));
        const QString serialised = web.frame()->toHtml();
        QVERIFY2(serialised.contains(QStringLiteral(
                     "data-app-crvx-magnify=\"{&quot;targetId&quot;:&quot;it's&quot;,&quot;ordinal&quot;:1}\"")),
                 qPrintable(serialised));

        const QString stored = escapeMagnifyAttributeQuotes(serialised);
        QVERIFY(stored.contains(QStringLiteral("data-app-crvx-magnify='{\"targetId\":\"it&apos;s\",\"ordinal\":1}'")));
        // The stored text goes through the parser again: equal JSON at the end shows that no
        // character was lost on the way.
        QVERIFY(web.loadAndWait(stored));
        QCOMPARE(web.frame()->findFirstElement(QStringLiteral("#m")).attribute(QStringLiteral("data-app-crvx-magnify")),
                 json);
    }

    // The engine parses no markup in the context of a head: links and
    // scripts for the head are made elsewhere and moved there.
    void engineInsertsNoMarkupIntoHead()
    {
        WebTestHarness web(HtmlOnly);
        QVERIFY(web.loadAndWait(plainPage));
        QWebElement head = web.frame()->findFirstElement(QStringLiteral("head"));
        head.appendInside(QStringLiteral("<link id=\"new\">"));
        QVERIFY(web.frame()->findFirstElement(QStringLiteral("#new")).isNull());
    }

    // Pages with a body and pages without one (a frameset) get the link.
    void linkIntoAnyHead_data()
    {
        QTest::addColumn<QString>("html");
        QTest::newRow("body") << plainPage;
        // A frameset page has no body, so a helper can't count on one as the place to build the
        // link.
        QTest::newRow("frameset") << "<html><head><title>t</title></head><frameset><frame></frameset></html>";
    }
    void linkIntoAnyHead()
    {
        QFETCH(QString, html);
        WebTestHarness web(HtmlOnly);
        QVERIFY(web.loadAndWait(html));
        QWebElement document = web.frame()->documentElement();
        addMarkedStyleSheetLink(document, PageMarkers::linkMarker, PageMarkers::templateStyle, QStringLiteral("t.css"));
        const QWebElement head = document.findFirst(QStringLiteral("head"));
        QCOMPARE(head.lastChild().attribute(QStringLiteral("href")), QStringLiteral("t.css"));
        QCOMPARE(head.findFirst(QStringLiteral("title")).toPlainText(), QStringLiteral("t"));
        // No copy of the link may be left in the body.
        QVERIFY(document.findFirst(QStringLiteral("body link")).isNull());
    }

    void resourceStyleSheetLink()
    {
        WebTestHarness web(HtmlOnly);
        QVERIFY(web.loadAndWait(plainPage));
        QWebElement document = web.frame()->documentElement();
        addStyleSheetLink(document, QStringLiteral(":/css/css/page.css"));
        const QWebElement link = document.findFirst(QStringLiteral("head")).lastChild();
        // A path starting with a colon is Qt's resource form; as a URL in the page it needs the
        // qrc scheme in front.
        QCOMPARE(attributes(link), QStringLiteral("rel=stylesheet href=qrc:/css/css/page.css type=text/css"));
        QCOMPARE(document.findAll(QStringLiteral("link")).count(), 2);
    }

    void markedLinks()
    {
        WebTestHarness web(HtmlOnly);
        QVERIFY(web.loadAndWait(plainPage));
        QWebElement document = web.frame()->documentElement();
        const QString& marker = PageMarkers::linkMarker;
        QVERIFY(markedHref(document, marker, PageMarkers::fontStyle).isEmpty());

        addMarkedStyleSheetLink(document, marker, PageMarkers::fontStyle, QStringLiteral("old-fonts.css"));
        addMarkedStyleSheetLink(document, marker, PageMarkers::templateStyle, QStringLiteral("template.css"));
        // This replaces old-fonts.css, which has the same marker value, and goes to the end: the
        // links are mine, template, fonts, so 3 and not 4.
        addMarkedStyleSheetLink(document, marker, PageMarkers::fontStyle, QStringLiteral("fonts.css"));
        const QWebElementCollection links = document.findAll(QStringLiteral("link"));
        QCOMPARE(links.count(), 3);
        QCOMPARE(links.at(0).attribute(QStringLiteral("href")), QStringLiteral("mine.css"));
        QCOMPARE(attributes(links.at(2)),
                 QStringLiteral("data-app-crvx-vl-created-style=data-app-crvx-vl-font-style href=fonts.css "
                                "rel=stylesheet type=text/css"));
        QCOMPARE(document.findFirst(QStringLiteral("head")).lastChild(), links.at(2));
        QCOMPARE(markedHref(document, marker, PageMarkers::fontStyle), QStringLiteral("fonts.css"));
        QCOMPARE(markedHref(document, marker, PageMarkers::templateStyle), QStringLiteral("template.css"));
    }

    void markedHrefIsTheLastOne()
    {
        WebTestHarness web(HtmlOnly);
        // The sheets a and b have the exact value, so b wins as the last. The template link has no
        // href and gives an empty string. The marker of c differs in letter case and that of d by
        // a suffix, so neither counts; e has no marker.
        QVERIFY(web.loadAndWait(QStringLiteral(
            "<html><head><link data-app-crvx-vl-created-style=\"data-app-crvx-vl-created-style\" href=\"a.css\">"
            "<link data-app-crvx-vl-created-style=\"data-app-crvx-vl-created-style\" href=\"b.css\">"
            "<link data-app-crvx-vl-created-style=\"data-app-crvx-vl-template-style\">"
            "<link data-app-crvx-vl-created-style=\"DATA-APP-CRVX-VL-CREATED-STYLE\" href=\"c.css\">"
            "<link data-app-crvx-vl-created-style=\"data-app-crvx-vl-created-style-2\" href=\"d.css\">"
            "<link href=\"e.css\">"
            "</head><body></body></html>")));
        const QWebElement document = web.frame()->documentElement();
        QCOMPARE(markedHref(document, PageMarkers::linkMarker, PageMarkers::createdStyle), QStringLiteral("b.css"));
        QCOMPARE(markedHref(document, PageMarkers::linkMarker, PageMarkers::templateStyle), QString());
        // Matched as a selector of the exact value matches them.
        const auto marked = markedStyleSheetLinks(document, PageMarkers::linkMarker);
        const QWebElementCollection selected = document.findAll(
            QStringLiteral("link[%1=%2]").arg(PageMarkers::linkMarker, PageMarkers::createdStyle));
        QCOMPARE(marked.value(PageMarkers::createdStyle), selected.toList());
        // Four distinct values: created, template, the upper-case one and the one ending in -2.
        // The links to a.css and b.css share an entry, and e.css is in none.
        QCOMPARE(marked.size(), 4);
    }

    void headScripts_data()
    {
        QTest::addColumn<QStringList>("paths");
        QTest::addColumn<QString>("className");
        QTest::newRow("injected") << QStringList{":/js/js/a.js", ":/js/js/b.js"} << PageMarkers::injectedScriptClass;
        QTest::newRow("no class") << QStringList{":/js/js/comic-edit.js"} << QString();
        QTest::newRow("nothing") << QStringList() << PageMarkers::injectedScriptClass;
    }
    void headScripts()
    {
        QFETCH(QStringList, paths);
        QFETCH(QString, className);
        WebTestHarness web(HtmlOnly);
        QVERIFY(web.loadAndWait(plainPage));
        QWebElement document = web.frame()->documentElement();
        addHeadScript(document, paths, className);
        const QWebElementCollection scripts = document.findAll(QStringLiteral("head script"));
        // plainPage has no script of its own, so each one found was added; an empty list adds
        // nothing.
        QCOMPARE(scripts.count(), paths.size());
        for (int i = 0; i < paths.size(); ++i) {
            // The class comes last, and an empty name leaves the attribute out altogether.
            const QString classPart = className.isEmpty() ? QString() : QStringLiteral(" class=") + className;
            QCOMPARE(attributes(scripts.at(i)),
                     QStringLiteral("type=text/javascript src=qrc") + paths.at(i) + classPart);
        }
    }

    void elementLookup()
    {
        WebTestHarness web(HtmlOnly);
        QVERIFY(web.loadAndWait(plainPage));
        const QVariantMap box{{QStringLiteral("id"), QStringLiteral("box")}};
        QCOMPARE(elementById(web.frame(), box).toPlainText(), QStringLiteral("text"));
        // A missing frame, an invalid variant, a map without an id and an id no element has all
        // end in a null element.
        QVERIFY(elementById(nullptr, box).isNull());
        QVERIFY(elementById(web.frame(), QVariant()).isNull());
        QVERIFY(elementById(web.frame(), QVariantMap{{QStringLiteral("name"), QStringLiteral("box")}}).isNull());
        QVERIFY(elementById(web.frame(), QVariantMap{{QStringLiteral("id"), QStringLiteral("none")}}).isNull());
    }

    // A document without a head (an XHTML page that has none) gets nothing.
    void documentWithoutHead()
    {
        WebTestHarness web(HtmlOnly);
        // Given as XHTML because the XML parser takes the document as written, whereas the HTML
        // parser would make up a head and the case couldn't arise.
        QVERIFY(WebTestHarness::waitForLoad(web.page(), [&] {
            web.view()->setContent("<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p>x</p></body></html>",
                                   QStringLiteral("application/xhtml+xml"));
        }));
        QWebElement document = web.frame()->documentElement();
        QVERIFY(document.findFirst(QStringLiteral("head")).isNull());
        addStyleSheetLink(document, QStringLiteral(":/css/a.css"));
        addMarkedStyleSheetLink(document, PageMarkers::linkMarker, PageMarkers::fontStyle, QStringLiteral("f.css"));
        addHeadScript(document, QStringList{QStringLiteral(":/js/a.js")}, QString());
        // Neither a link nor a script may end up elsewhere, such as in the body.
        QCOMPARE(document.findAll(QStringLiteral("link, script")).count(), 0);
    }
};

SL_TEST_MAIN(PageHtmlUtilsTest)
#include "tst_pagehtmlutils.moc"
