/*
 * Helpers for comparing XML in tests: two parse bytes or a file into a DOM document, and one walks
 * two trees side by side. The walk goes depth first and stops at the first mismatch, extending a
 * path text on the way down so that the message says where it happened.
 */
#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QDomNamedNodeMap>
#include <QFile>
#include <QMap>
#include <QString>

// Structural comparison of DOM trees: element names, attributes as a set
// (their order is not stable across runs), and child nodes in order.
// Returns an empty text when equal, else where the first difference lies.
inline QString domDifference(const QDomNode& actual, const QDomNode& expected,
                             const QString& where = QStringLiteral("/"))
{
    if (actual.nodeType() != expected.nodeType())
        return where + QStringLiteral(": node type %1, expected %2").arg(actual.nodeType()).arg(expected.nodeType());
    if (actual.nodeName() != expected.nodeName())
        return where + QStringLiteral(": name %1, expected %2").arg(actual.nodeName(), expected.nodeName());
    // These nodes carry their content in the value and have no children, so the comparison ends
    // here.
    if (actual.isText() || actual.isComment() || actual.isCDATASection()) {
        if (actual.nodeValue() != expected.nodeValue())
            return where + QStringLiteral(": text '%1', expected '%2'").arg(actual.nodeValue(), expected.nodeValue());
        return QString();
    }
    if (actual.isElement()) {
        // A QMap sorts by name, which makes both the comparison and the message independent of
        // attribute order.
        auto attributes = [](const QDomNode& n) {
            QMap<QString, QString> map;
            const QDomNamedNodeMap a = n.attributes();
            for (int i = 0; i < a.count(); ++i)
                map.insert(a.item(i).nodeName(), a.item(i).nodeValue());
            return map;
        };
        const auto a = attributes(actual);
        const auto e = attributes(expected);
        if (a != e) {
            QStringList as, es;
            for (auto it = a.begin(); it != a.end(); ++it)
                as << it.key() + QLatin1Char('=') + it.value();
            for (auto it = e.begin(); it != e.end(); ++it)
                es << it.key() + QLatin1Char('=') + it.value();
            return where
                   + QStringLiteral(": attributes [%1], expected [%2]")
                         .arg(as.join(QLatin1Char(' ')), es.join(QLatin1Char(' ')));
        }
    }
    const QDomNodeList ac = actual.childNodes();
    const QDomNodeList ec = expected.childNodes();
    // Runs to the longer of the two lists, so a surplus child on either side is reported at its
    // index. If a book element has two children where three pages are expected, comparing whole
    // documents gives "/#document[0]/book[2]/: missing page".
    for (int i = 0; i < qMax(ac.count(), ec.count()); ++i) {
        const QString child = where + actual.nodeName() + QStringLiteral("[%1]/").arg(i);
        if (i >= ac.count())
            return child + QStringLiteral(": missing ") + ec.at(i).nodeName();
        if (i >= ec.count())
            return child + QStringLiteral(": extra ") + ac.at(i).nodeName();
        const QString d = domDifference(ac.at(i), ec.at(i), child);
        if (!d.isEmpty())
            return d;
    }
    return QString();
}

inline QDomDocument parseXml(const QByteArray& bytes)
{
    QDomDocument doc;
    QString message;
    int line = 0;
    // Namespace processing is off, so prefixed names are compared as written. A parse error only
    // prints a warning, and the caller still receives a document.
    if (!doc.setContent(bytes, false, &message, &line))
        qWarning("fixture does not parse: %s at line %d", qPrintable(message), line);
    return doc;
}

inline QDomDocument parseXmlFile(const QString& path)
{
    QFile file(path);
    // The result of open() is not looked at: an unreadable file gives no bytes and shows up as a
    // parse warning, which does not name the path.
    file.open(QIODevice::ReadOnly);
    return parseXml(file.readAll());
}
