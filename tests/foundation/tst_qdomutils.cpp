/*
 * Checks the DOM helpers of QDomUtils: finding elements by attribute or id, appending a script
 * element, and deciding whether two HTML pages count as the same. Table-driven slots come in
 * pairs, where the _data slot fills the rows and the slot of the same name runs once per row.
 * Inputs for the element searches go through parse(), while the page comparison gets plain strings
 * put together by page() from the link constants and a body. The log test depends on the DEBUG
 * level that initTestCase sets before the other slots run.
 */
#include "LogCapture.h"
#include "QDomUtils.h"
#include "TestMain.h"
#include "VLLogger.h"

#include <log4cplus/logger.h>

namespace {

// The false turns namespace processing off, so tag and attribute names stay as they are written in
// the fixture. A fixture that is not well-formed ends the whole run through qFatal, so callers
// need not check for a null document.
QDomDocument parse(const QString& xml)
{
    QDomDocument document;
    if (!document.setContent(xml, false))
        qFatal("bad fixture");
    return document;
}

// Wraps the head text in its tags but takes the body with its own, so that rows can vary the body
// tags themselves. Both texts go in with one arg() call, so a "%2" inside the head text would not
// be replaced.
QString page(const QString& head, const QString& body)
{
    return QStringLiteral("<html xmlns=\"http://www.w3.org/1999/xhtml\"><head>%1</head>%2</html>").arg(head, body);
}

// The three links differ in their attribute names, which is what the comparison rows play on: this
// one and fontLink each carry a data attribute of their own beside rel, type and href, while
// pageLink has just those three.
const QString templateLink = QStringLiteral(
    "<link rel=\"stylesheet\" type=\"text/css\" href=\"../crvx-vl-style-template.css\" "
    "data-app-crvx-vl-created-style=\"data-app-crvx-vl-template-style\"/>");
const QString fontLink = QStringLiteral(
    "<link rel=\"stylesheet\" type=\"text/css\" href=\"../crvx-vl-style-fonts.css\" "
    "data-app-crvx-vl-font-style=\"data-app-crvx-vl-font-style\"/>");
const QString pageLink = QStringLiteral(
    "<link href=\"crvx-vl-style-Page-1.css\" rel=\"stylesheet\" type=\"text/css\"/>");

} // namespace

// Keeps no state between slots: each parses or builds its own input, so one can be run alone once
// initTestCase has set up the logging.
class QDomUtilsTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        VLLogger::ensureInitialized();
        // isSameHtmlLogs looks for DEBUG messages, which a higher root level would drop. Set after
        // the logger is initialized, so that this level has the last word.
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
    }

    void childElementByAttribute_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("attribute");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("found"); // tag name, empty for a null element

        // Two children share the id "b" but have different tags, so the tag name that comes back
        // tells which of them was picked.
        const QString manifest = QStringLiteral(
            "<manifest><item id=\"a\" href=\"a.html\"/><item id=\"b\" href=\"b.html\"/>"
            "<other id=\"b\"/></manifest>");
        QTest::newRow("first of two matches") << manifest << "id"
                                              << "b"
                                              << "item";
        QTest::newRow("no match") << manifest << "id"
                                  << "c"
                                  << "";
        QTest::newRow("case-sensitive value") << manifest << "id"
                                              << "B"
                                              << "";
        QTest::newRow("other attribute") << manifest << "href"
                                         << "a.html"
                                         << "item";
        QTest::newRow("only direct children") << "<r><a><b id=\"x\"/></a></r>"
                                              << "id"
                                              << "x"
                                              << "";
        // A missing attribute reads as an empty string in QDom, so a search for "" also accepts a
        // child that lacks the attribute: <a> has "x" and is passed over, <b> has none and is the
        // hit.
        QTest::newRow("empty value: child without the attribute") << "<r><a id=\"x\"/><b/></r>"
                                                                  << "id"
                                                                  << ""
                                                                  << "b";
        QTest::newRow("empty value: child with it empty") << "<r><a id=\"x\"/><c id=\"\"/></r>"
                                                          << "id"
                                                          << ""
                                                          << "c";
        // <b/> would match by the rule of the rows before, yet the expected result is null: the
        // search does not get past the text node in front of it.
        QTest::newRow("empty value: a text node first gives null") << "<r>text<b/></r>"
                                                                   << "id"
                                                                   << ""
                                                                   << "";
    }
    void childElementByAttribute()
    {
        QFETCH(QString, xml);
        QFETCH(QString, attribute);
        QFETCH(QString, value);
        QFETCH(QString, found);
        // The parsed document is a temporary that is gone after this statement. The element holds
        // its own reference to its node, so its tag and attributes can still be read below.
        const QDomElement hit = QDomUtils::childElementByAttribute(parse(xml).documentElement(), attribute, value);
        // A null element has an empty tag name, so the same comparison covers hits and misses. The
        // attribute is then checked for hits alone, as a null element would give "" where a row
        // such as "no match" searched for "c".
        QCOMPARE(hit.tagName(), found);
        if (!found.isEmpty())
            QCOMPARE(hit.attribute(attribute), value);
    }

    void elementById_data()
    {
        QTest::addColumn<QString>("xml");
        QTest::addColumn<QString>("id");
        QTest::addColumn<QString>("found"); // tag name, empty for none

        // <b> lies deeper than <c> but comes earlier in the document, so "k" must give <b>; a
        // search level by level would give <c>. The ids "k" and "K" tell whether letter case
        // counts.
        const QString tree = QStringLiteral("<r><a><b id=\"k\"/></a><c id=\"k\"/><d id=\"d\"><e id=\"K\"/></d></r>");
        QTest::newRow("depth first, pre-order") << tree << "k"
                                                << "b";
        QTest::newRow("case-sensitive") << tree << "K"
                                        << "e";
        QTest::newRow("none") << tree << "z"
                              << "";
        // Both elements carry the id, so this fixes that the starting element is tested before its
        // descendants.
        QTest::newRow("the element itself") << "<r id=\"r\"><a id=\"r\"/></r>"
                                            << "r"
                                            << "r";
        QTest::newRow("empty id: the element without an id") << "<r><a/></r>"
                                                             << ""
                                                             << "r";
        QTest::newRow("empty id: first descendant without one") << "<r id=\"r\"><a id=\"a\"/><b/></r>"
                                                                << ""
                                                                << "b";
    }
    void elementById()
    {
        QFETCH(QString, xml);
        QFETCH(QString, id);
        QFETCH(QString, found);
        const QDomDocument document = parse(xml);
        QCOMPARE(QDomUtils::elementById(document.documentElement(), id).tagName(), found);
    }

    void elementByIdFromNode()
    {
        const QDomDocument document = parse(QStringLiteral("<r id=\"r\"><a><b id=\"k\"/></a></r>"));
        // The conversion to QDomNode selects the overload for nodes. Seen from the document node,
        // the root <r> is a child element and is therefore found by its own id, unlike in the last
        // check, which starts at <r>.
        QCOMPARE(QDomUtils::elementById(QDomNode(document), QStringLiteral("k")).tagName(), QStringLiteral("b"));
        QCOMPARE(QDomUtils::elementById(QDomNode(document), QStringLiteral("r")).tagName(), QStringLiteral("r"));
        // The node itself is not looked at, only its child elements.
        const QDomNode root = document.documentElement();
        QVERIFY(QDomUtils::elementById(root, QStringLiteral("r")).isNull());
    }

    void appendScriptElement()
    {
        QDomDocument document = parse(QStringLiteral("<html><head/></html>"));
        QDomElement head = document.documentElement().firstChildElement();
        // head refers to the node inside document, so the appended element also appears when the
        // document is written out below. That output uses an indent of -1, which adds no white
        // space, so the blank between the script tags has to be content of the element.
        QDomUtils::appendScriptElement(document, head, QStringLiteral("qrc:/js/js/a.js"));
        const QDomElement script = head.lastChildElement();
        QCOMPARE(script.tagName(), QStringLiteral("script"));
        QCOMPARE(script.attributes().size(), 2);
        QCOMPARE(script.attribute(QStringLiteral("type")), QStringLiteral("text/javascript"));
        QCOMPARE(script.attribute(QStringLiteral("src")), QStringLiteral("qrc:/js/js/a.js"));
        // Written with an end tag of its own, never as <script/>.
        QVERIFY(document.toString(-1).contains(QStringLiteral("\"> </script>")));
    }

    void isSameHtml_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("model");
        QTest::addColumn<bool>("same");

        const QString body = QStringLiteral("<body><div class=\"fs\"><p>Hello world</p></div></body>");
        QTest::newRow("identical") << page(templateLink, body) << page(templateLink, body) << true;
        // Runs of white space count as equal whatever their length and characters, as with three
        // blanks against one. Both sides have white space in the same places; the row "white space
        // against none" shows that its presence still matters.
        QTest::newRow("line breaks and indentation")
            << page("", "<body>\r\n    <div class=\"fs\">\r\n\t<p>Hello   world</p>\r\n    </div>\r\n</body>")
            << page("", "<body>\n<div class=\"fs\">\n<p>Hello world</p>\n</div>\n</body>") << true;
        QTest::newRow("quote styles") << page("", "<body><div class='fs'><p>Hello world</p></div></body>")
                                      << page("", "<body><div class=&quot;fs&quot;><p>Hello world</p></div></body>")
                                      << true;
        QTest::newRow("slashes") << page("", "<body><br/>a</body>") << page("", "<body><br>a</body>") << true;
        QTest::newRow("different text") << page("", "<body><p>Hello</p></body>")
                                        << page("", "<body><p>Hallo</p></body>") << false;
        QTest::newRow("only the body counts")
            << page("<title>One</title>", body) << page("<title>Two</title>", body) << true;
        // The view has a paragraph behind </BODY> that the model lacks. The two are still the
        // same, so the comparison must stop at the end tag although it is in capitals.
        QTest::newRow("last end tag found in any letter case")
            << page("", "<body><p>a</p></BODY><p>tail</p>") << page("", "<body><p>a</p></BODY>") << true;
        QTest::newRow("white space against none")
            << page("", "<body> <p>a</p></body>") << page("", "<body><p>a</p></body>") << false;
        QTest::newRow("text after the body is ignored") << page("", body) + "<!-- x -->" << page("", body) << true;
        // This row and the next fix the direction of the link check: a link that only the model
        // has is ignored, while a link of the view without a partner in the model makes the pages
        // differ.
        QTest::newRow("no link in the view") << page("", body) << page(templateLink, body) << true;
        QTest::newRow("view link without a model link") << page(templateLink, body) << page("", body) << false;
        QTest::newRow("attribute names differ") << page(templateLink, body) << page(fontLink, body) << false;
        // The links have the same attribute names and differ in one value, so href values take no
        // part in the match.
        QTest::newRow("only href differs")
            << page(templateLink, body) << page(QString(templateLink).replace("template.css", "other.css"), body)
            << true;
        QTest::newRow("three links in another order")
            << page(templateLink + fontLink + pageLink, body) << page(pageLink + templateLink + fontLink, body) << true;
        // Three attributes in the view against four in the model: finding the view's names among
        // the model's is not enough for a match.
        QTest::newRow("model link with an extra attribute")
            << page(pageLink, body) << page(QString(pageLink).replace("/>", " media=\"all\"/>"), body) << false;
        // Web engine markup is rarely well-formed XML: links parsed before
        // the first error still count.
        QTest::newRow("ill-formed view, links matched")
            << page(templateLink + "<meta charset=utf-8>", "<body><br>x</body>")
            << page(templateLink, "<body><br/>x</body>") << true;
        QTest::newRow("ill-formed view, link not matched")
            << page(templateLink + "<meta charset=utf-8>", "<body><br>x</body>")
            << page(fontLink, "<body><br/>x</body>") << false;
    }
    void isSameHtml()
    {
        QFETCH(QString, view);
        QFETCH(QString, model);
        QFETCH(bool, same);
        QCOMPARE(QDomUtils::isSameHtml(view, model), same);
    }

    void isSameHtmlLogs()
    {
        const QString body = QStringLiteral("<body><p>a</p></body>");
        LogCapture log;
        QVERIFY(!QDomUtils::isSameHtml(page("", body), page("", "<body><p>b</p></body>")));
        QVERIFY(log.contains("DEBUG", "HTML content not same"));
        // "HTML content same" is not contained in "HTML content not same", so this check really
        // tells the two outcomes apart.
        QVERIFY(!log.contains("DEBUG", "HTML content same"));

        // Messages pile up in the capture, so it is emptied before each comparison; otherwise a
        // line from the previous one could satisfy a check.
        log.clear();
        // The font link comes first in the model on purpose: the view's template link is tried
        // against it and fails, then matches the second link, so one call logs both the failure
        // and the match.
        QVERIFY(QDomUtils::isSameHtml(page(templateLink, body), page(fontLink + templateLink, body)));
        QVERIFY(log.contains("DEBUG", "HTML content same"));
        QVERIFY(log.contains("DEBUG", "Failed matching attribute data-app-crvx-vl-font-style"));
        QVERIFY(log.contains("DEBUG", "Matched attribute data-app-crvx-vl-created-style"));
        QVERIFY(log.contains("DEBUG", "A link tag matched in model and view"));

        log.clear();
        QVERIFY(!QDomUtils::isSameHtml(page(templateLink, body), page(fontLink, body)));
        QVERIFY(log.contains("DEBUG", "Failed to find view link tag in model"));
    }
};

// The class is declared in a .cpp file, so the generated meta-object code has to be included below
// it; without that include the test would not link.
SL_TEST_MAIN(QDomUtilsTest)
#include "tst_qdomutils.moc"
