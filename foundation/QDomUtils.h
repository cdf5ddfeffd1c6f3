#pragma once

#include <QDomDocument>
#include <QDomElement>
#include <QDomNode>
#include <QString>

// Look-ups over the DOM and the comparison that tells whether a web view's
// page still equals the model's page.
class QDomUtils
{
public:
    // The first direct child whose attribute equals the value (an absent
    // attribute reads as empty); a null element when there is none, or when
    // that child is not an element.
    static QDomElement childElementByAttribute(const QDomNode& parent, const QString& attribute, const QString& value);

    // Depth-first, the given element first.
    static QDomElement elementById(const QDomElement& element, const QString& id);
    // The first hit among the node's child elements and their subtrees.
    static QDomElement elementById(const QDomNode& node, const QString& id);

    // A script element written with a separate end tag.
    static void appendScriptElement(QDomDocument document, QDomNode parent, const QString& url);

    // True when the bodies agree up to white space, slashes and quotes, and
    // every link of the view has a link in the model with the same attribute
    // names (values, such as a changed href, do not count).
    static bool isSameHtml(const QString& viewHtml, const QString& modelHtml);
};
