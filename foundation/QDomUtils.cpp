/*
 * Finds elements in a DOM tree, appends script elements and compares a view's HTML with the
 * model's. The comparison runs in two stages: the text cut out by body() and reduced by
 * normalized() has to agree first, and only then are both strings parsed and their link elements
 * matched by attribute names.
 */
#include "QDomUtils.h"

#include "ClassLogger.h"

#include <QDomNamedNodeMap>
#include <QDomNodeList>
#include <QList>

namespace {

VL_CLASS_LOGGER(log, "QDomUtils")

// From the first "<body" to the end of the last "</body>"; a missing start
// or end tag leaves the text's start or end in its place.
QString body(const QString& html)
{
    int start = html.indexOf(QLatin1String("<body"));
    if (start < 0)
        start = 0;
    const QString endTag = QStringLiteral("</body>");
    int end = html.lastIndexOf(endTag, -1, Qt::CaseInsensitive);
    // The end tag is kept in the result: found at 20, it gives an end of 27.
    end = end < 0 ? html.size() : end + endTag.size();
    // An end tag ahead of the start tag would make the length negative.
    if (end < start)
        end = html.size();
    return html.mid(start, end - start);
}

// Builds a form fit only for comparing: <img src="a"/> and <img src='a'> both become <img src=a>.
QString normalized(const QString& body)
{
    QString text = body.simplified();
    text.remove(QLatin1Char('/'));
    text.remove(QLatin1Char('"'));
    text.remove(QLatin1String("&quot;"));
    text.remove(QLatin1Char('\''));
    return text;
}

QList<QDomElement> links(const QString& html)
{
    QDomDocument document;
    // Web engine markup is often not well-formed XML: what was parsed is used.
    document.setContent(html, false);
    QList<QDomElement> result;
    const QDomNodeList nodes = document.elementsByTagName(QStringLiteral("link"));
    for (int i = 0; i < nodes.size(); ++i)
        result << nodes.at(i).toElement();
    // QDom elements are reference-counted handles, so their attributes stay readable after the
    // local document is gone.
    return result;
}

// Walks the model's names only, so a view element with additional attributes passes too. The
// caller compares the attribute counts first, which makes the two sets of names equal.
bool sameAttributeNames(const QDomElement& view, const QDomElement& model)
{
    const QDomNamedNodeMap modelAttributes = model.attributes();
    for (int i = 0; i < modelAttributes.size(); ++i) {
        const QString name = modelAttributes.item(i).nodeName();
        if (!view.hasAttribute(name)) {
            log().debug(QStringLiteral("Failed matching attribute %1").arg(name));
            return false;
        }
        log().debug(QStringLiteral("Matched attribute %1").arg(name));
    }
    return true;
}

} // namespace

QDomElement QDomUtils::childElementByAttribute(const QDomNode& parent, const QString& attribute, const QString& value)
{
    for (QDomNode child = parent.firstChild(); !child.isNull(); child = child.nextSibling()) {
        if (child.toElement().attribute(attribute) == value)
            return child.toElement();
    }
    return QDomElement();
}

// With a repeated id the first element in document order wins. An empty id matches the first
// element that has no id.
QDomElement QDomUtils::elementById(const QDomElement& element, const QString& id)
{
    if (element.attribute(QStringLiteral("id")) == id)
        return element;
    for (QDomElement child = element.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QDomElement hit = elementById(child, id);
        if (!hit.isNull())
            return hit;
    }
    return QDomElement();
}

// Serves nodes that are not elements themselves, such as a document; each child's subtree goes to
// the overload above.
QDomElement QDomUtils::elementById(const QDomNode& node, const QString& id)
{
    for (QDomElement child = node.firstChildElement(); !child.isNull(); child = child.nextSiblingElement()) {
        const QDomElement hit = elementById(child, id);
        if (!hit.isNull())
            return hit;
    }
    return QDomElement();
}

// The DOM handles are passed by value but share the caller's tree, so the append shows there.
void QDomUtils::appendScriptElement(QDomDocument document, QDomNode parent, const QString& url)
{
    QDomElement script = document.createElement(QStringLiteral("script"));
    script.setAttribute(QStringLiteral("type"), QStringLiteral("text/javascript"));
    script.setAttribute(QStringLiteral("src"), url);
    // A text child, so that the element gets an end tag of its own.
    script.appendChild(document.createTextNode(QStringLiteral(" ")));
    parent.appendChild(script);
}

bool QDomUtils::isSameHtml(const QString& viewHtml, const QString& modelHtml)
{
    if (normalized(body(viewHtml)) != normalized(body(modelHtml))) {
        log().debug(QStringLiteral("HTML content not same"));
        return false;
    }
    log().debug(QStringLiteral("HTML content same"));

    const QList<QDomElement> viewLinks = links(viewHtml);
    if (viewLinks.isEmpty())
        return true;
    // Matching goes from view to model only: surplus model links do not count, and one model link
    // may serve several view links.
    const QList<QDomElement> modelLinks = links(modelHtml);
    for (const QDomElement& view : viewLinks) {
        bool matched = false;
        for (const QDomElement& model : modelLinks) {
            if (model.attributes().size() != view.attributes().size())
                continue;
            if (sameAttributeNames(view, model)) {
                matched = true;
                break;
            }
        }
        if (!matched) {
            log().debug(QStringLiteral("Failed to find view link tag in model"));
            return false;
        }
        log().debug(QStringLiteral("A link tag matched in model and view"));
    }
    return true;
}
