/*
 * Cases of the device screen's style sheet, shared by the manga view's
 * device page and the preview's, in a page of the bundle (the rules of a
 * sheet of the bundle are hidden from the pages of the book's folder).
 */

// The rule of the page's style sheets that names the selector.
function ruleOf(selector) {
    for (var i = 0; i < document.styleSheets.length; ++i) {
        var rules = document.styleSheets[i].cssRules;
        for (var j = 0; j < rules.length; ++j) {
            if (rules[j].selectorText && rules[j].selectorText.split(/\s*,\s*/).indexOf(selector) >= 0) {
                return rules[j];
            }
        }
    }
    throw new Error("no rule " + selector);
}

PageCases.table("the scroll bars of the scroll box are black on white", [
    ["bar width", "#divScroll::-webkit-scrollbar", "width", "12px"],
    ["bar height", "#divScroll::-webkit-scrollbar", "height", "12px"],
    ["bar colour", "#divScroll::-webkit-scrollbar", "background-color", "white"],
    ["vertical track", "#divScroll::-webkit-scrollbar-track:vertical", "border-width", "0px 5px 0px 6px"],
    ["horizontal track", "#divScroll::-webkit-scrollbar-track:horizontal", "border-width", "6px 0px 5px"],
    ["track colour", "#divScroll::-webkit-scrollbar-track", "background-color", "black"],
    ["track border colour", "#divScroll::-webkit-scrollbar-track", "border-color", "white"],
    ["vertical thumb", "#divScroll::-webkit-scrollbar-thumb:vertical", "border-width", "0px 3px 0px 4px"],
    ["horizontal thumb", "#divScroll::-webkit-scrollbar-thumb:horizontal", "border-width", "4px 0px 3px"],
    ["thumb colour", "#divScroll::-webkit-scrollbar-thumb", "background-color", "black"],
    ["thumb border colour", "#divScroll::-webkit-scrollbar-thumb", "border-color", "white"]
], function (selector, property, expected) {
    assertEqual(ruleOf(selector).style.getPropertyValue(property), expected);
});
