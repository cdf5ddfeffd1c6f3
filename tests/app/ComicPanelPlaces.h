#pragma once

#include <QString>

namespace ComicPanelPlaces {

// Every panel of the comic page shown, in reading order: the places its
// source, its view and the view's picture are given (their own style, else
// the last rule of the page for them), "top: 7.375%; left: ..." for each,
// joined by " | ".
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
    $('div.fs a.app-crvx-magnify').each(function () {
        var json = JSON.parse(this.getAttribute('data-app-crvx-magnify'));
        var source = this.parentNode;
        var view = $(document.getElementById(json.targetId)).find('div.target-mag')[0];
        var image = $(view).find('img')[0];
        rows[json.ordinal - 1] = [given(source, '#' + source.id), given(view, '#' + view.id),
                                  image ? given(image, '#' + view.id + ' img') : ''].join(' | ');
    });
    return rows;
}()))");
}

} // namespace ComicPanelPlaces
