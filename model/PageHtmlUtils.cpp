#include "PageHtmlUtils.h"

#include <QRegularExpression>
#include <QWebFrame>

namespace PageMarkers {
const QString linkMarker = QStringLiteral("data-app-crvx-vl-created-style");
const QString templateStyle = QStringLiteral("data-app-crvx-vl-template-style");
const QString fontStyle = QStringLiteral("data-app-crvx-vl-font-style");
const QString createdStyle = QStringLiteral("data-app-crvx-vl-created-style");
const QString injectedScriptClass = QStringLiteral("data-app-crvx-vl-injected-script");
const QString resourceScheme = QStringLiteral("qrc");
} // namespace PageMarkers

namespace {

QString markerSelector(const QString& markerName, const QString& markerValue)
{
    return QStringLiteral("link[%1=%2]").arg(markerName, markerValue);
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

QString markedStyleSheetHref(QWebElement document, const QString& markerName, const QString& markerValue)
{
    const QWebElementCollection links = document.findAll(markerSelector(markerName, markerValue));
    if (links.count() == 0)
        return QString();
    return links.last().attribute(QStringLiteral("href"));
}

void removePageScripts(QWebElement document)
{
    for (QWebElement script : document.findAll(QStringLiteral("script")))
        script.removeFromDocument();
    const QList<QWebElement> elements = QList<QWebElement>() << document << document.findAll(QStringLiteral("*")).toList();
    for (QWebElement element : elements) {
        for (const QString& name : element.attributeNames()) {
            if (name.startsWith(QLatin1String("on"), Qt::CaseInsensitive))
                element.removeAttribute(name);
        }
    }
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
