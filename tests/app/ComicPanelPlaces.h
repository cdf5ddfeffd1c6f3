#pragma once

#include "WebTestHarness.h"

#include <QString>
#include <QStringList>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>

namespace ComicPanelPlaces {

// Every panel of the comic page in the frame, in reading order: the places
// its source, its view and the view's picture are given (their own style,
// else the last rule of the page for them), "top: 7.375%; left: ..." for
// each, joined by " | ". The view is in its target once the editor has
// shown the page, in the source's link in a page detection made.
inline QString script()
{
    return QStringLiteral(R"((function () {
    function given(element, selector) {
        return ['top', 'left', 'width', 'height'].map(function (name) {
            var value = element.style.getPropertyValue(name);
            for (var i = document.styleSheets.length - 1; !value && i >= 0; i--) {
                var rules = document.styleSheets[i].cssRules || [];
                for (var j = rules.length - 1; !value && j >= 0; j--) {
                    if (rules[j].selectorText === selector)
                        value = rules[j].style.getPropertyValue(name);
                }
            }
            return name + ': ' + value;
        }).join('; ');
    }
    var rows = [];
    var anchors = document.querySelectorAll('div.fs a.app-crvx-magnify');
    for (var k = 0; k < anchors.length; k++) {
        var anchor = anchors[k];
        var json = JSON.parse(anchor.getAttribute('data-app-crvx-magnify'));
        var source = anchor.parentNode;
        var target = document.getElementById(json.targetId);
        var view = (target && target.querySelector('div.target-mag')) || anchor.querySelector('div.target-mag');
        var image = view ? view.querySelector('img') : null;
        rows[json.ordinal - 1] = [given(source, '#' + source.id), view ? given(view, '#' + view.id) : '',
                                  image ? given(image, '#' + view.id + ' img') : ''].join(' | ');
    }
    return rows;
}()))");
}

// The places of the page file as it is on disk, read without the editor
// (which fits its own frames around the panels); empty when it does not load.
inline QStringList ofPageFile(const QString& path)
{
    QWebPage page;
    if (!WebTestHarness::waitForLoad(
            &page, [&page, &path] { page.mainFrame()->load(QUrl::fromLocalFile(path)); }, 60000))
        return {};
    return page.mainFrame()->evaluateJavaScript(script()).toStringList();
}

} // namespace ComicPanelPlaces
