/*
 * Builds one saved comic page as strings, its head, its body and its picture, and packs them into
 * a PageFixture for script tests. The parts are tied by ids and numbers: savedCss() styles ids
 * that source(), imagePanel() and body() form, and its boxes lie over the rectangles
 * writePageImage() paints. Call writePageImage() with the same folder as fixture(), or the
 * relative image addresses lead to no file.
 */
#pragma once

#include "PageScriptHarness.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QStringList>
#include <QUrl>

// A comic page as the editor saved it: div.fs 500 x 1000 px with three
// panels numbered 2, 5 and 9 (two image panels on one row, a text panel
// below), the page-level CSS in the editing style and the book's rules.
namespace ComicPages {

inline QString bookRules()
{
    return QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"qrc:/css/css/template-style.css\"/>\n"
                          "<style type=\"text/css\">div.target-mag { border: 3px solid #000000; }</style>\n");
}

// The percentages are of the 500 x 1000 page: #p-2 at left 10%, top 10%, 40% x 30% is the box 50,
// 100, 200 x 300. Its view is 60% x 45%, or 300 x 450, which is 1.5 times that. So the picture in
// it is 750 x 1500, shifted by -75 and -150.
inline QString savedCss()
{
    return QStringLiteral(
        "div.fs { margin-top: 0px; margin-bottom: 0px; margin-left: 0px; margin-right: 0px; width: 500px; "
        "height: 1000px; }\n"
        "img.singlePage { width: 500px; height: 1000px; }\n"
        "#p-2 { top: 10%; left: 10%; height: 30%; width: 40%; }\n"
        "#p-2-magTarget { top: 2.5%; left: 0%; height: 45%; width: 60%; }\n"
        "#p-2-magTarget img { top: -150px; left: -75px; width: 750px; height: 1500px; }\n"
        "#p-5 { top: 10%; left: 56%; height: 30%; width: 32%; }\n"
        "#p-5-magTarget { top: 2.5%; left: 48%; height: 45%; width: 48%; }\n"
        "#p-5-magTarget img { top: -150px; left: -420px; width: 750px; height: 1500px; }\n"
        "#p-9 { top: 50%; left: 10%; height: 40%; width: 80%; }\n"
        "#p-9-magTarget { top: 50%; left: 10%; height: 40%; width: 80%; font-size: 20px; }\n"
        "#crvx-vl-id-rtbar-crvx-vl-id-rtbar-p-9-magTarget-1 { color: red; }\n");
}

// The editing style comes after the book's rules, so it wins where both have equal weight.
inline QString head()
{
    return bookRules() + QStringLiteral("<style class=\"data-app-crvx-vl-editing-style\">\n") + savedCss()
           + QStringLiteral("</style>\n");
}

// One arg() call fills both %1 places, so the parent and the view get the same number.
inline QString imagePanel(int number)
{
    return QStringLiteral("<div id=\"p-%1-magTargetParent\" class=\"target-mag-parent\">\n"
                          "\t<div class=\"target-mag-lb\"></div>\n"
                          "\t<div id=\"p-%1-magTarget\" class=\"target-mag\" >\n"
                          "\t\t<img src=\"images/page.png\" class=\"target-mag\"/>\n"
                          "\t</div>\n</div>\n\n\n")
        .arg(number);
}

// The attribute is in single quotes because its JSON needs the double ones. The ordinal equals the
// number in the id, so the saved ordinals 2, 5 and 9 have gaps.
inline QString source(int number)
{
    return QStringLiteral("<div id=\"p-%1\">\n\t<a class=\"app-crvx-magnify\" "
                          "data-app-crvx-magnify='{\"targetId\": \"p-%1-magTargetParent\", \"ordinal\": %1}'></a>\n"
                          "</div>\n\n")
        .arg(number);
}

// Panel 9 is written out here because its view holds text instead of a picture. The last rule of
// savedCss() colours its span by id.
inline QString body()
{
    return QStringLiteral("\n<div class=\"fs\">\n\n<div>\n\t<img src=\"images/page.png\" class=\"singlePage\"/>\n"
                          "</div>\n\n")
           + source(2) + source(5) + source(9) + imagePanel(2) + imagePanel(5)
           + QStringLiteral("<div id=\"p-9-magTargetParent\" class=\"target-mag-parent\">\n"
                            "\t<div class=\"target-mag-lb\"></div>\n"
                            "\t<div id=\"p-9-magTarget\" class=\"target-mag\" crvx-vl-id-rtbar=\"crvx-vl-id-rtbar\" >\n"
                            "\t\t<div class=\"target-mag-text\" id=\"crvx-vl-id-rtbar-p-9-magTarget\">\n"
                            "Look <span id=\"crvx-vl-id-rtbar-crvx-vl-id-rtbar-p-9-magTarget-1\">out</span>!\n"
                            "</div>\n\t</div>\n</div>\n\n\n</div>\n");
}

// The page image, 500 x 1000, in folder/images/page.png.
inline bool writePageImage(const QString& folder)
{
    // QImage::save() makes no folders, so this one has to exist first.
    QDir(folder).mkpath(QStringLiteral("images"));
    QImage image(500, 1000, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.fillRect(50, 100, 200, 300, QColor(220, 60, 60));
    painter.fillRect(280, 100, 160, 300, QColor(60, 160, 60));
    painter.fillRect(50, 500, 400, 400, QColor(60, 60, 200));
    painter.end();
    return image.save(folder + QStringLiteral("/images/page.png"));
}

// The comic editor's scripts on the page, with the case files; the page
// lives in folder (see writePageImage).
inline PageFixture fixture(const QString& folder, const QStringList& caseFiles, const QString& headHtml = head(),
                           const QString& bodyHtml = body())
{
    PageFixture page;
    page.scripts = QStringList{QStringLiteral(":/js/js/comic-edit.js")};
    page.caseFiles = caseFiles;
    page.headHtml = headHtml;
    page.bodyHtml = bodyHtml;
    page.baseUrl = QUrl::fromLocalFile(folder + QStringLiteral("/page.html"));
    page.viewSize = QSize(700, 1100);
    return page;
}

} // namespace ComicPages
