/*
 * Supplies the style and body of a page of plain coloured boxes, the script tags a page needs, and
 * a shell that joins head and body into a document. colouredPanels() is the source of the
 * positions and colours, so a test can compare what is drawn with the same list that built the
 * page.
 */
#pragma once

#include "ScriptRequires.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QUrl>

// A comic page of coloured panels: div.fs at the document origin, 400 x 600,
// white, with one absolutely placed div per panel.
struct ColouredPanel
{
    QString id;
    QRect rect;
    QColor colour;
};

inline QList<ColouredPanel> colouredPanels()
{
    return {{QStringLiteral("p1"), QRect(10, 20, 100, 80), QColor(255, 0, 0)},
            {QStringLiteral("p2"), QRect(200, 50, 150, 100), QColor(0, 170, 0)},
            {QStringLiteral("p3"), QRect(40, 300, 300, 200), QColor(0, 0, 255)}};
}

inline QString panelPageStyle()
{
    // The relative position makes div.fs the origin for the panels, and the zero margin puts that
    // origin at the document's corner.
    return QStringLiteral("<style>body { margin: 0; } div.fs { position: relative; width: 400px; height: 600px;"
                          " background: #ffffff; } div.fs div { position: absolute; }</style>\n");
}

inline QString panelPageBody(const QList<ColouredPanel>& panels = colouredPanels())
{
    QString body = QStringLiteral("<div class=\"fs\">");
    for (const ColouredPanel& panel : panels)
        body += QStringLiteral("<div id=\"%1\" style=\"left: %2px; top: %3px; width: %4px; height: %5px;"
                               " background: %6\"></div>")
                    .arg(panel.id)
                    .arg(panel.rect.x())
                    .arg(panel.rect.y())
                    .arg(panel.rect.width())
                    .arg(panel.rect.height())
                    .arg(panel.colour.name());
    // A box with no colour of its own that is not in the list; it ends at 560 + 40 = 600, the
    // page's lower edge.
    body += QStringLiteral("<div id=\"plain\" style=\"left: 0px; top: 560px; width: 40px; height: 40px\"></div>");
    return body + QStringLiteral("</div>");
}

// Script tags for the script and what it requires, in load order.
inline QString scriptTags(const QString& script)
{
    QString tags;
    // Resource paths start with a colon, so ":/js/a.js" becomes "qrc:/js/a.js".
    for (const QString& resource : ScriptRequires::resolveScripts(script, QStringList()))
        tags += QStringLiteral("<script type=\"text/javascript\" src=\"qrc%1\"></script>\n").arg(resource);
    return tags;
}

inline QString htmlPage(const QString& head, const QString& body)
{
    // Both texts go in with one call, so a %2 inside head is not taken for a place to fill.
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"/><title>page</title>\n%1</head>"
                          "<body>%2</body></html>\n")
        .arg(head, body);
}
