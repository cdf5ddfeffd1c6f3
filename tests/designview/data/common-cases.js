/* Cases of the shared page scripts (common.js and its chain). */

// Replaces the body with the markup and gives the element of the id.
function fixture(markup) {
    document.body.innerHTML = markup;
    return document.body;
}

function byId(id) {
    return document.getElementById(id);
}

PageCases.table("isUndefined", [
    ["undefined", undefined, true],
    ["null", null, true],
    ["zero", 0, false],
    ["empty text", "", false],
    ["false", false, false]
], function (value, expected) {
    assertEqual(isUndefined(value), expected);
});

PageCases.table("isEmpty", [
    ["undefined", undefined, true],
    ["null", null, true],
    ["empty text", "", true],
    ["empty list", [], true],
    ["text", "a", false]
], function (value, expected) {
    assertEqual(isEmpty(value), expected);
});

PageCases.table("sprintf", [
    ["English ordinalChangedMessage with 3 and 4", Messages_L.en.ordinalChangedMessage, [3, 4], "Panel 3 changed to 4"],
    ["a missing value leaves its placeholder", "Panel #1# changed to #2#", [3], "Panel 3 changed to #2#"],
    ["only the first placeholder of a number", "#1# and #1#", ["a"], "a and #1#"],
    ["values are taken literally", "#1#", ["$& $1 $$"], "$& $1 $$"],
    ["values out of order in the text", "#2# before #1#", ["one", "two"], "two before one"],
    ["no values", "#1#", [], "#1#"]
], function (text, values, expected) {
    assertEqual(sprintf.apply(null, [text].concat(values)), expected);
});

PageCases.table("convertRgbToHex", [
    ["rgb(255, 0, 10)", "rgb(255, 0, 10)", "#FF000A"],
    ["without spaces", "rgb(0,128,255)", "#0080FF"],
    ["transparent is returned unchanged", "transparent", "transparent"],
    ["rgba is returned unchanged", "rgba(1, 2, 3, 0.5)", "rgba(1, 2, 3, 0.5)"],
    ["a hex colour is returned unchanged", "#abcdef", "#abcdef"],
    ["null is returned", null, null]
], function (input, expected) {
    assertEqual(convertRgbToHex(input), expected);
});

PageCases.table("convertToEm", [
    ["30px of 20px", "30px", "20px", 1.5],
    ["integer parts only", "30.9px", "20.2px", 1.5],
    ["a missing value", undefined, "20px", 0],
    ["a null value", null, "20px", 0]
], function (value, base, expected) {
    assertEqual(convertToEm(value, base), expected);
});

PageCases.add("getNonExistingId: a free prefix is returned as it is", function () {
    fixture('<div id="taken"></div>');
    assertEqual(getNonExistingId("free"), "free");
    assertEqual(getNonExistingId(), "");
});

PageCases.add("getNonExistingId: a taken prefix gets the time appended", function () {
    fixture('<div id="taken"></div>');
    var id = getNonExistingId("taken");
    assertTrue(/^taken-\d+$/.test(id), "the new id " + id);
    assertEqual(byId(id), null, "the new id is free");
});

PageCases.add("getNonExistingId: the fifth candidate is returned unchecked", function () {
    var getTime = Date.prototype.getTime;
    Date.prototype.getTime = function () { return 7; };
    try {
        fixture('<i id="p"></i><i id="p-7"></i><i id="p-7-7"></i><i id="p-7-7-7"></i><i id="p-7-7-7-7"></i>');
        assertEqual(getNonExistingId("p"), "p-7-7-7-7");
        fixture('<i id="p"></i><i id="p-7"></i><i id="p-7-7"></i>');
        assertEqual(getNonExistingId("p"), "p-7-7-7", "the first free one of the four checked");
    } finally {
        Date.prototype.getTime = getTime;
    }
});

PageCases.add("getNewAnchorId: the id prefix, anchor- and the ordinal", function () {
    fixture("");
    assertEqual(getNewAnchorId(3), "crvx-vl-id-anchor-3");
});

PageCases.add("injectAttributes twice records the union of both sets of names", function () {
    fixture('<div id="e"></div>');
    var element = byId("e");
    injectAttributes(element, { "title": "one", "lang": "nl" });
    injectAttribute($(element), "dir", "rtl");
    assertEqual(element.getAttribute("title"), "one");
    assertEqual(element.getAttribute("dir"), "rtl");
    var recorded = getInjectedAttributesList(element);
    assertEqual(Object.keys(recorded).sort(),
        ["data-app-crvx-vl-added-attributes-json", "dir", "lang", "title"]);
    assertTrue(recorded.title && recorded.dir && recorded.lang);
});

PageCases.add("injectAttributes with set false only records the names", function () {
    fixture('<div id="e" title="own"></div>');
    injectAttributes(byId("e"), { "title": "other" }, false);
    assertEqual(byId("e").getAttribute("title"), "own");
    assertTrue(getInjectedAttributesList(byId("e")).title);
});

PageCases.add("getInjectedAttributesList: nothing recorded or unreadable gives an empty object", function () {
    fixture('<div id="none"></div><div id="broken" data-app-crvx-vl-added-attributes-json="{oops"></div>');
    assertEqual(getInjectedAttributesList(byId("none")), {});
    assertEqual(getInjectedAttributesList(byId("broken")), {});
});

PageCases.add("injectMagnificationFunctions: double-clicks call the functions with both ids", function () {
    fixture('<a id="a1">anchor</a><div id="t1">target</div>');
    var calls = [];
    window.recordMagnify = function (anchorId, targetId) { calls.push(["magnify", anchorId, targetId]); };
    window.recordShrink = function (anchorId, targetId) { calls.push(["shrink", anchorId, targetId]); };
    injectMagnificationFunctions("a1", "t1", "recordMagnify", "recordShrink");
    assertEqual(byId("a1").getAttribute("ondblclick"), "recordMagnify('a1', 't1');");
    assertTrue(getInjectedAttributesList(byId("t1")).ondblclick, "recorded as injected");
    $("#a1").trigger("dblclick");
    $("#t1").trigger("dblclick");
    assertEqual(calls, [["magnify", "a1", "t1"], ["shrink", "a1", "t1"]]);
});

PageCases.add("injectMagnificationFunctions: quotes in ids add no code", function () {
    var anchorId = "a'); window.injected = true; ('";
    var targetId = "t\"\\'\n";
    var anchor = document.createElement("a");
    anchor.id = anchorId;
    var target = document.createElement("div");
    target.id = targetId;
    fixture("");
    document.body.appendChild(anchor);
    document.body.appendChild(target);
    var calls = [];
    window.recordMagnify = function (a, t) { calls.push([a, t]); };
    injectMagnificationFunctions(anchorId, targetId, "recordMagnify", "recordMagnify");
    $(anchor).trigger("dblclick");
    $(target).trigger("dblclick");
    assertEqual(window.injected, undefined, "no code ran");
    assertEqual(calls, [[anchorId, targetId], [anchorId, targetId]]);
});

PageCases.add("injectMagnificationFunctions: nothing without all four arguments", function () {
    fixture('<a id="a1"></a><div id="t1"></div>');
    injectMagnificationFunctions("a1", "t1", "magnifyRegion", undefined);
    injectMagnificationFunctions(null, "t1", "magnifyRegion", "shrinkRegion");
    assertEqual(byId("a1").getAttribute("ondblclick"), null);
    assertEqual(byId("t1").getAttribute("ondblclick"), null);
});

PageCases.add("injectRegionMagnifier: an anchor without id gets one from its ordinal", function () {
    fixture('<a class="app-crvx-magnify" data-app-crvx-magnify=\'{"sourceId": "s", "targetId": "t", "ordinal": 3}\'>'
        + '<div id="s" class="txt">Hi</div></a><div id="t" class="target-mag"></div>');
    var anchor = $("a.app-crvx-magnify")[0];
    injectRegionMagnifier(anchor, "magnifyRegion", "shrinkRegion");
    assertEqual(anchor.id, "crvx-vl-id-anchor-3");
    assertEqual(anchor.getAttribute("ondblclick"), "magnifyRegion('crvx-vl-id-anchor-3', 't');");
    assertEqual(byId("t").getAttribute("ondblclick"), "shrinkRegion('crvx-vl-id-anchor-3', 't');");
});

PageCases.add("injectRegionMagnifier: an anchor without ordinal is left alone", function () {
    fixture('<a id="a" class="app-crvx-magnify" data-app-crvx-magnify=\'{"targetId": "t"}\'></a><div id="t"></div>');
    injectRegionMagnifier(byId("a"), "magnifyRegion", "shrinkRegion");
    assertEqual(byId("a").getAttribute("ondblclick"), null);
});

PageCases.add("getParsedMagnificationJson", function () {
    fixture('<a id="full" data-app-crvx-magnify=\'{"sourceId": "s", "targetId": "t", "ordinal": 2}\'></a>'
        + '<a id="noOrdinal" data-app-crvx-magnify=\'{"targetId": "t"}\'></a>'
        + '<a id="noTarget" data-app-crvx-magnify=\'{"ordinal": 1}\'></a>'
        + '<a id="broken" data-app-crvx-magnify="{oops"></a><a id="none"></a>');
    assertEqual(getParsedMagnificationJson(byId("full")), { sourceId: "s", targetId: "t", ordinal: 2 });
    assertEqual(getParsedMagnificationJson(byId("noOrdinal")), undefined);
    assertEqual(getParsedMagnificationJson(byId("noTarget")), undefined);
    assertEqual(getParsedMagnificationJson(byId("broken")), undefined);
    assertEqual(getParsedMagnificationJson(byId("none")), undefined);
    assertTrue(hasTarget(byId("broken")));
    assertFalse(hasTarget(byId("none")));
});

// A base text with its pop-up, as the kids' editor writes them.
var kidsMarkup = '<div class="fs" style="position: relative; width: 600px; height: 400px">'
    + '<div id="crvx-vl-txt-cont-1" style="position: absolute; left: 10px; top: 10px">'
    + '<a id="crvx-vl-anchor-1" class="app-crvx-magnify" '
    + 'data-app-crvx-magnify=\'{"sourceId": "crvx-vl-txt-1", "targetId": "crvx-vl-txt-mag-1", "ordinal": 1}\'>'
    + '<div id="crvx-vl-txt-1" class="txt"><b>Once</b> upon</div></a></div>'
    + '<div id="crvx-vl-txt-mag-1" class="target-mag"></div></div>';

PageCases.add("magnifyRegion copies the source into an empty target and marks it", function () {
    fixture(kidsMarkup);
    magnifyRegion("crvx-vl-anchor-1", "crvx-vl-txt-mag-1");
    var target = byId("crvx-vl-txt-mag-1");
    assertEqual(target.innerHTML, "<b>Once</b> upon");
    assertTrue($(target).hasClass(CustomTagContentAppended));
    assertTrue($(target).hasClass(CustomClasses.displayBlock));
    assertTrue($("#crvx-vl-anchor-1").hasClass(CustomClasses.displayNone));
    shrinkRegion("crvx-vl-anchor-1", "crvx-vl-txt-mag-1");
    assertTrue($(target).hasClass(CustomClasses.displayNone));
    assertTrue($("#crvx-vl-anchor-1").hasClass(CustomClasses.displayBlock));
    // A copied target follows the source.
    byId("crvx-vl-txt-1").innerHTML = "changed";
    magnifyRegion("crvx-vl-anchor-1", "crvx-vl-txt-mag-1", true);
    assertEqual(target.innerHTML, "changed");
    assertTrue($("#crvx-vl-anchor-1").hasClass(CustomClasses.displayBlock), "show both");
});

PageCases.add("magnifyRegion keeps a target with text of its own", function () {
    fixture(kidsMarkup);
    byId("crvx-vl-txt-mag-1").innerHTML = "Own words";
    magnifyRegion("crvx-vl-anchor-1", "crvx-vl-txt-mag-1");
    assertEqual(byId("crvx-vl-txt-mag-1").innerHTML, "Own words");
    byId("crvx-vl-txt-mag-1").innerHTML = "  \n ";
    magnifyRegion("crvx-vl-anchor-1", "crvx-vl-txt-mag-1");
    assertEqual(byId("crvx-vl-txt-mag-1").innerHTML, "<b>Once</b> upon", "a blank target is filled");
});

PageCases.table("rectifyRegion", [
    ["inside stays", { left: 50, top: 50, width: 100, height: 100 }, false, { top: 50, left: 50 }],
    ["past the right edge", { left: 450, top: 50, width: 100, height: 100 }, false, { top: 50, left: 390 }],
    ["past the bottom edge", { left: 50, top: 350, width: 100, height: 100 }, false, { top: 290, left: 50 }],
    ["at the left edge", { left: 0, top: 50, width: 100, height: 100 }, false, { top: 50, left: 10 }],
    ["above the top", { left: 50, top: -20, width: 100, height: 100 }, false, { top: 10, left: 50 }],
    ["a pop-up keeps 30 px", { left: 450, top: 350, width: 100, height: 100 }, true, { top: 270, left: 370 }],
    ["larger than the window ends at the left and top margins",
        { left: 20, top: 20, width: 900, height: 900 }, false, { top: 10, left: 10 }]
], function (box, isPopup, expected) {
    assertEqual(rectifyRegion(box, { left: 0, top: 0, right: 500, bottom: 400 }, isPopup), expected);
});

PageCases.add("getFullSpreadDiv: a positioned .fs container", function () {
    fixture('<div class="vl-crvx-fs" style="position: relative"></div><div class="fs" style="position: absolute"></div>');
    assertTrue(getFullSpreadDiv().hasClass("fs"));
});

PageCases.add("getFullSpreadDiv: else the container the editor added", function () {
    fixture('<div class="fs"></div><div id="other" style="position: relative"></div>'
        + '<div class="vl-crvx-fs" style="position: relative"></div>');
    assertTrue(getFullSpreadDiv().hasClass("vl-crvx-fs"));
});

PageCases.add("getFullSpreadDiv: else the first relatively positioned div, else null", function () {
    fixture('<div class="fs"></div><p style="position: relative"></p><div><div id="inner" style="position: relative"></div></div>');
    assertEqual(getFullSpreadDiv().attr("id"), "inner");
    fixture('<div class="fs"></div>');
    assertEqual(getFullSpreadDiv(), null);
});

PageCases.add("getStyleSheetPaths: the page's own sheets in document order", function () {
    $("head").append('<link rel="stylesheet" type="text/css" href="../css/template.css"/>'
        + '<link rel="stylesheet" href="qrc:/css/css/common.css" class="data-app-crvx-vl-injected-style"/>'
        + '<link rel="icon" href="icon.png"/><link rel="stylesheet"/>'
        + '<link rel="alternate stylesheet" href="alt.css"/><link rel="Stylesheet" href="page.css"/>');
    assertEqual(getStyleSheetPaths(), ["../css/template.css", "alt.css", "page.css"]);
});

PageCases.add("getCSSPath: the href attribute of the sheet's link", function () {
    $("head").append('<style id="inline">b {}</style>');
    var inline = byId("inline").sheet;
    assertEqual(getCSSPath(inline), "");
    assertEqual(getCSSPath(null), "");
    var link = injectCSS("data:text/css,i{}");
    assertEqual(link.parentNode.nodeName.toLowerCase(), "head");
    assertEqual([link.getAttribute("rel"), link.getAttribute("type")], ["stylesheet", "text/css"]);
    assertEqual(createLinkTag("x.css").getAttribute("href"), "x.css");
});

PageCases.add("getValuesInPixels: pixels as they are, percentages of the .fs container", function () {
    fixture('<div class="fs" style="position: relative; width: 400px; height: 200px">'
        + '<div id="px" style="position: absolute; left: 12px; top: 7px"></div>'
        + '<div id="pc" style="position: absolute; left: 25%; top: 50%"></div>'
        + '<div id="far" style="position: absolute; left: 150%"></div></div>');
    assertEqual(getValuesInPixels(byId("px"), "left", true), 12);
    assertEqual(getValuesInPixels(byId("pc"), "left", true), 100);
    assertEqual(getValuesInPixels(byId("pc"), "top", false), 100);
    assertEqual(getValuesInPixels(byId("far"), "left", true), 400, "at most the container's size");
    assertEqual(getValuesInPixels(null, "left", true), 0);
    assertEqual(getValuesInPixels(byId("px"), undefined, true), 0);
});

PageCases.add("getStyleValue and getPropertyStyle: the computed value", function () {
    fixture('<div id="e" style="font-size: 13px"></div>');
    assertEqual(getStyleValue(byId("e"), "font-size"), "13px");
    assertEqual(getPropertyStyle($("#e"), "fontSize"), "13px");
});

PageCases.add("anchors, sources and targets of a base text", function () {
    fixture(kidsMarkup + '<div id="nottarget"></div><div id="two"><a class="app-crvx-magnify"></a>'
        + '<a class="app-crvx-magnify"></a></div>');
    var anchor = byId("crvx-vl-anchor-1");
    var container = byId("crvx-vl-txt-cont-1");
    assertEqual(getSourceElementFromAnchor(anchor).id, "crvx-vl-txt-1");
    assertEqual(getTargetFromAnchor(anchor).id, "crvx-vl-txt-mag-1");
    assertEqual(getAnchorFromTarget(byId("crvx-vl-txt-mag-1")), anchor);
    assertEqual(getAnchorFromTarget(byId("nottarget")), undefined, "not of class target-mag");
    assertEqual(getAnchorElement(anchor), anchor, "itself");
    assertEqual(getAnchorElement(container), anchor, "its only anchor");
    assertEqual(getAnchorElement(byId("crvx-vl-txt-1")), anchor, "its anchor above");
    assertEqual(getAnchorElement(byId("two")), undefined, "several anchors");
    assertEqual(getSourceContainerElementFromAnchor(container), container, "an absolute container");
    assertEqual(getSourceContainerElementFromAnchor(anchor), container, "the anchor's parent");
    assertEqual(getSourceContainerElementFromAnchor(byId("crvx-vl-txt-1")), undefined);
    assertEqual(getAbsoluteContainer(byId("crvx-vl-txt-1")), container, "the absolute ancestor");
    assertEqual(getAbsolutelyPositionedDOMNode(byId("nottarget")), undefined);
});

PageCases.add("getSourceElementFromAnchor without a sourceId: itself or its first .txt", function () {
    fixture('<a id="self" class="app-crvx-magnify txt"></a>'
        + '<a id="outer" class="app-crvx-magnify"><span><i id="first" class="txt"></i></span><i class="txt"></i></a>'
        + '<a id="gone" class="app-crvx-magnify" data-app-crvx-magnify=\'{"sourceId": "missing"}\'><b class="txt" id="b"></b></a>');
    assertEqual(getSourceElementFromAnchor(byId("self")).id, "self");
    assertEqual(getSourceElementFromAnchor(byId("outer")).id, "first");
    assertEqual(getSourceElementFromAnchor(byId("gone")).id, "b");
});

PageCases.add("isChildOfAnchorNode: nodes inside a magnification anchor", function () {
    fixture(kidsMarkup + '<a id="plain"><span id="inPlain">x</span></a>');
    var text = byId("crvx-vl-txt-1").firstChild.firstChild;
    assertTrue(isChildOfAnchorNode(text));
    assertEqual(geParentAnchorNode(text).id, "crvx-vl-anchor-1");
    assertFalse(isChildOfAnchorNode(byId("inPlain")));
    assertEqual(geParentAnchorNode(byId("inPlain")), undefined);
});

PageCases.add("isEventPresent: a handler of that type and namespace", function () {
    fixture('<div id="e"></div>');
    $("#e").bind("click.editor", function () {});
    assertTrue(isEventPresent(byId("e"), "click", "editor"));
    assertTrue(isEventPresent($("#e"), "click"));
    assertFalse(isEventPresent(byId("e"), "click", "other"));
    assertFalse(isEventPresent(byId("e"), "dblclick", "editor"));
    assertFalse(isEventPresent(null, "click", "editor"));
});

PageCases.add("setDisplayBlock and setDisplayNone swap the classes", function () {
    fixture('<div id="e"></div>');
    setDisplayNone(byId("e"));
    assertEqual(byId("e").className, "data-app-crvx-vl-display-none");
    setDisplayBlock(byId("e"));
    assertEqual(byId("e").className, "data-app-crvx-vl-display-block");
});

PageCases.add("disableImageDragging makes every image not draggable", function () {
    fixture('<img src="data:image/png;base64,iVBORw0KGgo="/><p><img draggable="true"/></p>');
    disableImageDragging();
    assertEqual($("img").map(function () { return this.getAttribute("draggable"); }).get(), ["false", "false"]);
});

PageCases.add("keypressEditHelper: Enter inserts a line break", function () {
    fixture('<div id="e" contenteditable="true">ab</div>');
    var text = byId("e").firstChild;
    var range = document.createRange();
    range.setStart(text, 1);
    range.collapse(true);
    window.getSelection().removeAllRanges();
    window.getSelection().addRange(range);
    var prevented = false;
    var enter = { which: 13, keyCode: 13, preventDefault: function () { prevented = true; } };
    assertFalse(keypressEditHelper(enter));
    assertTrue(prevented);
    assertEqual(byId("e").innerHTML, "a<br>b");
    assertTrue(keypressEditHelper({ which: 65, keyCode: 65 }));
});

PageCases.add("getSelected and extractSelectedDocumentFragment", function () {
    fixture('<p id="p">one <b id="b">two</b> three</p>');
    var selection = window.getSelection();
    selection.removeAllRanges();
    assertEqual(getSelected(), undefined, "nothing selected");
    var range = document.createRange();
    range.setStart(byId("p").firstChild, 2);
    range.collapse(true);
    selection.addRange(range);
    assertEqual(getSelected(), undefined, "a caret");
    range = document.createRange();
    range.setStart(byId("p").firstChild, 2);
    range.setEnd(byId("b").firstChild, 2);
    selection.removeAllRanges();
    selection.addRange(range);
    assertTrue(getSelected() === selection, "across nodes with equal offsets");
    var fragment = extractSelectedDocumentFragment();
    assertEqual(fragment.textContent, "e tw");
    assertEqual(byId("p").textContent, "ono three");
});

PageCases.add("every editor class and attribute starts with the editor prefix", function () {
    var groups = [CustomAttributes, CustomClasses, CustomTagClasses];
    var offenders = [];
    $.each(groups, function (index, group) {
        $.each(group, function (key, value) {
            if (value.indexOf(crvxPrefix) !== 0) {
                offenders.push(key);
            }
        });
    });
    assertEqual(offenders, []);
    assertEqual(crvxPrefix, "data-app-crvx-vl-");
    assertEqual(RTBarImage, "crvx-vl-id-rtbar-image");
});

PageCases.add("a page that declares no language gets English", function () {
    assertEqual(locale, "en");
    assertTrue(Messages === Messages_L.en && MenuLabels === MenuLabels_L.en);
    assertEqual(pageLoaded, false);
});
