#include "PageHtmlUtils.h"

#include "ClassLogger.h"
#include "PageDataPictures.h"
#include "VLQWebView.h"

#include <QRegularExpression>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace PageMarkers {
const QString linkMarker = QStringLiteral("data-app-crvx-vl-created-style");
const QString templateStyle = QStringLiteral("data-app-crvx-vl-template-style");
const QString fontStyle = QStringLiteral("data-app-crvx-vl-font-style");
const QString createdStyle = QStringLiteral("data-app-crvx-vl-created-style");
const QString injectedScriptClass = QStringLiteral("data-app-crvx-vl-injected-script");
const QString resourceScheme = QStringLiteral("qrc");
} // namespace PageMarkers

const QString pageContentType = QStringLiteral("text/html;charset=utf-8");

namespace {

bool g_cleanerBypassed = false;
bool g_policyOff = false;

const QString policyMarker = QStringLiteral("data-app-crvx-vl-content-policy");

} // namespace

namespace PageWallTesting {
void setCleanerBypassed(bool bypassed)
{
    g_cleanerBypassed = bypassed;
}
void setPolicyOff(bool off)
{
    g_policyOff = off;
}
} // namespace PageWallTesting

namespace {

QString markerSelector(const QString& markerName, const QString& markerValue)
{
    return QStringLiteral("link[%1=%2]").arg(markerName, markerValue);
}

VL_CLASS_LOGGER(log, "PageHtmlUtils")

} // namespace

namespace {

const QString xlinkNamespace = QStringLiteral("http://www.w3.org/1999/xlink");
const QString xmlNamespace = QStringLiteral("http://www.w3.org/XML/1998/namespace");

// Elements that run script, show another document, change where the page's
// links lead or load another page by themselves. A noscript element is parsed
// one way while scripts are off and another way while they are on: markup
// safe in the first reading can turn into elements in the second.
const char* const removedElements[] = {"script", "iframe", "frame", "object", "embed", "applet", "base", "noscript"};

bool isSchemeCharacter(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('.');
}

// Whether the text holds scheme (lower case, with its colon) where a URL
// could start: not inside a longer word.
bool holdsScheme(const QString& text, const QString& scheme, int* at = nullptr, int from = 0)
{
    for (int i = text.indexOf(scheme, from); i >= 0; i = text.indexOf(scheme, i + 1)) {
        if (i == 0 || !isSchemeCharacter(text.at(i - 1))) {
            if (at)
                *at = i;
            return true;
        }
    }
    return false;
}

// Whether an attribute's value holds a URL that runs script or makes a
// document of its own: javascript:, vbscript:, and data: unless it is a
// picture (an SVG picture can carry script, so it is not one here).
bool isScriptingValue(const QString& value)
{
    // The engine skips white space and control characters inside a URL's
    // scheme: "java&#9;script:" runs like "javascript:".
    QString text;
    text.reserve(value.size());
    for (const QChar c : value) {
        if (c.unicode() > 0x20)
            text += c.toLower();
    }
    if (holdsScheme(text, QStringLiteral("javascript:")) || holdsScheme(text, QStringLiteral("vbscript:")))
        return true;
    int at = -1;
    for (int from = 0; holdsScheme(text, QStringLiteral("data:"), &at, from); from = at + 1) {
        const QStringRef type = text.midRef(at + 5);
        if (!type.startsWith(QLatin1String("image/")) || type.startsWith(QLatin1String("image/svg")))
            return true;
    }
    return false;
}

// An attribute that could run script or send the page elsewhere.
bool isScriptingAttribute(const QString& namespaceUri, const QString& name, const QString& value)
{
    const QString lower = name.toLower();
    const bool handler = namespaceUri.isEmpty() && lower.startsWith(QLatin1String("on"));
    const bool formTarget = namespaceUri.isEmpty()
                            && (lower == QLatin1String("action") || lower == QLatin1String("formaction"));
    // xml:base moves where an SVG element's links lead, as a base element would.
    const bool base = namespaceUri == xmlNamespace && lower == QLatin1String("base");
    return handler || formTarget || base || isScriptingValue(value);
}

// Everything of the document through which the page could run script or
// load what it pleases; how much was removed.
int removeScripting(QWebElement document)
{
    int removed = 0;
    for (const char* name : removedElements) {
        for (QWebElement element : document.findAll(QLatin1String(name))) {
            element.removeFromDocument();
            ++removed;
        }
    }
    for (QWebElement meta : document.findAll(QStringLiteral("meta"))) {
        for (const QString& name : meta.attributeNames()) {
            if (name.compare(QLatin1String("http-equiv"), Qt::CaseInsensitive) == 0
                && meta.attribute(name).trimmed().compare(QLatin1String("refresh"), Qt::CaseInsensitive) == 0) {
                meta.removeFromDocument();
                ++removed;
                break;
            }
        }
    }
    removed += removeAttributesWhere(document, {QString(), xlinkNamespace, xmlNamespace}, isScriptingAttribute);
    // The engine decodes a data: picture whole, past the network manager's bound.
    removed += removeUndecodableDataPictures(document);
    return removed;
}

} // namespace

// The web engine parses no markup in the context of a head, so the element is
// made at the end of the body and moved; a page without body has its head
// parsed anew.
QWebElement appendToHead(QWebElement head, const QString& markup)
{
    QWebElement body = head.document().findFirst(QStringLiteral("body"));
    if (!body.isNull()) {
        const QWebElement before = body.lastChild();
        body.appendInside(markup);
        QWebElement made = body.lastChild();
        if (!made.isNull() && made != before) {
            head.appendInside(made.takeFromDocument());
            return head.lastChild();
        }
    }
    head.setInnerXml(head.toInnerXml() + markup);
    return head.lastChild();
}

int removeAttributesWhere(
    QWebElement document, const QStringList& namespaces,
    const std::function<bool(const QString& namespaceUri, const QString& name, const QString& value)>& unwanted)
{
    int removed = 0;
    const QList<QWebElement> elements = QList<QWebElement>()
                                        << document << document.findAll(QStringLiteral("*")).toList();
    for (QWebElement element : elements) {
        for (const QString& namespaceUri : namespaces) {
            for (const QString& name : element.attributeNames(namespaceUri)) {
                if (!unwanted(namespaceUri, name, element.attributeNS(namespaceUri, name)))
                    continue;
                if (namespaceUri.isEmpty())
                    element.removeAttribute(name);
                else
                    element.removeAttributeNS(namespaceUri, name);
                ++removed;
            }
        }
    }
    return removed;
}

QString escapeMagnifyAttributeQuotes(const QString& html)
{
    static const QRegularExpression attribute(QStringLiteral("(data-app-crvx-magnify=\"[^\"]*\")"));
    QString result;
    result.reserve(html.size());
    int copied = 0;
    QRegularExpressionMatchIterator it = attribute.globalMatch(html);
    while (it.hasNext()) {
        const QRegularExpressionMatch match = it.next();
        QString rewritten = match.captured(1);
        rewritten.replace(QLatin1Char('\''), QStringLiteral("&apos;"));
        rewritten.replace(QLatin1Char('"'), QLatin1Char('\''));
        rewritten.replace(QStringLiteral("&quot;"), QStringLiteral("\""));
        result += html.midRef(copied, match.capturedStart(1) - copied);
        result += rewritten;
        copied = match.capturedEnd(1);
    }
    result += html.midRef(copied);
    return result;
}

void addStyleSheetLink(QWebElement document, const QString& resourcePath)
{
    QWebElement head = document.findFirst(QStringLiteral("head"));
    if (head.isNull())
        return;
    QWebElement link = appendToHead(head, QStringLiteral("<link>"));
    link.setAttribute(QStringLiteral("rel"), QStringLiteral("stylesheet"));
    link.setAttribute(QStringLiteral("href"), PageMarkers::resourceScheme + resourcePath);
    link.setAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
}

void addMarkedStyleSheetLink(QWebElement document, const QString& markerName, const QString& markerValue,
                             const QString& href)
{
    const QWebElementCollection old = document.findAll(markerSelector(markerName, markerValue));
    for (QWebElement link : old)
        link.removeFromDocument();
    QWebElement head = document.findFirst(QStringLiteral("head"));
    if (head.isNull())
        return;
    QWebElement link = appendToHead(head, QStringLiteral("<link>"));
    link.setAttribute(markerName, markerValue);
    link.setAttribute(QStringLiteral("href"), href);
    link.setAttribute(QStringLiteral("rel"), QStringLiteral("stylesheet"));
    link.setAttribute(QStringLiteral("type"), QStringLiteral("text/css"));
}

QHash<QString, QList<QWebElement>> markedStyleSheetLinks(QWebElement document, const QString& markerName)
{
    QHash<QString, QList<QWebElement>> links;
    for (const QWebElement& link : document.findAll(QStringLiteral("link[%1]").arg(markerName)))
        links[link.attribute(markerName)] << link;
    return links;
}

QString lastHref(const QList<QWebElement>& links)
{
    return links.isEmpty() ? QString() : links.last().attribute(QStringLiteral("href"));
}

void removePageScripts(QWebElement document)
{
    if (!g_cleanerBypassed)
        removeScripting(document);
}

void declareUtf8(QWebElement document)
{
    for (QWebElement meta : document.findAll(QStringLiteral("meta"))) {
        for (const QString& name : meta.attributeNames()) {
            const QString value = meta.attribute(name);
            if (name.compare(QLatin1String("charset"), Qt::CaseInsensitive) == 0) {
                if (value != QLatin1String("utf-8"))
                    meta.setAttribute(name, QStringLiteral("utf-8"));
            } else if (name.compare(QLatin1String("http-equiv"), Qt::CaseInsensitive) == 0
                       && value.trimmed().compare(QLatin1String("content-type"), Qt::CaseInsensitive) == 0) {
                const QString content = QStringLiteral("text/html; charset=utf-8");
                if (meta.attribute(QStringLiteral("content")) != content)
                    meta.setAttribute(QStringLiteral("content"), content);
            }
        }
    }
}

QString contentPolicy()
{
    return QStringLiteral("script-src %1:; connect-src 'none'; object-src 'none'; frame-src 'none'; "
                          "child-src 'none'")
        .arg(PageMarkers::resourceScheme);
}

void addContentPolicy(QWebElement document)
{
    if (g_policyOff)
        return;
    QWebElement head = document.findFirst(QStringLiteral("head"));
    if (head.isNull())
        return;
    QWebElement meta = appendToHead(head, QStringLiteral("<meta>"));
    if (meta.isNull())
        return;
    meta.setAttribute(QStringLiteral("http-equiv"), QStringLiteral("Content-Security-Policy"));
    meta.setAttribute(QStringLiteral("content"), contentPolicy());
    meta.setAttribute(policyMarker, QStringLiteral("true"));
    head.prependInside(meta.takeFromDocument());
}

QString withContentPolicy(const QString& html)
{
    Pellix::Utils::VLQWebView reader(nullptr, -1);
    reader.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    reader.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    reader.setHtml(html, QUrl());
    QWebFrame* frame = reader.page()->mainFrame();
    addContentPolicy(frame->documentElement());
    return frame->toHtml();
}

void removeContentPolicy(QWebElement document)
{
    for (QWebElement meta : document.findAll(QStringLiteral("meta[%1]").arg(policyMarker)))
        meta.removeFromDocument();
}

QString withoutPageScripts(const QString& html)
{
    if (g_cleanerBypassed)
        return html;
    // Engines read a serialised document back differently from how they
    // wrote it in places (markup inside a noscript, say): a single pass
    // could hand a view markup that becomes a handler on the next reading.
    const int passes = 4;
    QString current = html;
    for (int pass = 0; pass < passes; ++pass) {
        // Its manager refuses every request.
        Pellix::Utils::VLQWebView reader(nullptr, -1);
        reader.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
        reader.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
        reader.setHtml(current, QUrl());
        QWebFrame* frame = reader.page()->mainFrame();
        const int removed = removeScripting(frame->documentElement());
        declareUtf8(frame->documentElement());
        const QString written = frame->toHtml();
        if (removed == 0 && written == current)
            return current;
        current = written;
    }
    log().error(QStringLiteral("The page's markup does not settle; it is not shown"));
    return QString();
}

void addHeadScript(QWebElement document, const QStringList& resourcePaths, const QString& className)
{
    QWebElement head = document.findFirst(QStringLiteral("head"));
    if (head.isNull())
        return;
    for (const QString& path : resourcePaths) {
        QWebElement script = appendToHead(head, QStringLiteral("<script> </script>"));
        script.setAttribute(QStringLiteral("type"), QStringLiteral("text/javascript"));
        script.setAttribute(QStringLiteral("src"), PageMarkers::resourceScheme + path);
        if (!className.isEmpty())
            script.addClass(className);
    }
}

QWebElement elementById(QWebFrame* frame, const QVariant& value)
{
    if (!frame || value.isNull())
        return QWebElement();
    const QVariantMap map = value.toMap();
    if (!map.contains(QStringLiteral("id")))
        return QWebElement();
    return frame->findFirstElement(QLatin1Char('#') + map.value(QStringLiteral("id")).toString());
}
