/* Cases of the rich-text controller (richtext.js) over recording bridges. */

var SET_CURRENT = ";rtbar.setCurrentElement(this);";
var RESET_CURRENT = ";rtbar.resetCurrentElement();";

PageCases.add("rtbar: the action codes", function () {
    return rtbar.m_actions;
});

PageCases.add("rtbar: initialize reports the fonts, disables the toolbar and attaches the handlers", function () {
    var sheet = page('<div id="a" class="ed">A</div><div id="b" class="ed" onmouseup="count()">B</div><div id="c">C</div>');
    var fonts = document.createElement("style");
    fonts.appendChild(document.createTextNode("@font-face { font-family: 'My Font'; src: url(a.ttf); }"
        + " @media screen { @font-face { font-family: Andika; src: url(b.ttf); } }"
        + " @font-face { font-family: Arial; src: url(c.ttf); }"));
    document.getElementsByTagName("head")[0].insertBefore(fonts, document.getElementsByTagName("style")[0]);
    var bridge = richtextBridgeStub();
    var lines = logged(function () {
        rtbar.initialize("ed", bridge, sheet);
    });
    assertEqual(lines.length, 1);
    assertEqual(lines[0].indexOf("RichTextToolbar.initialize: ed, "), 0);
    assertEqual(bridge.methods(), ["setEnabled", "addFonts"]);
    assertEqual(bridge.callsOf("setEnabled"), [[false]]);
    assertEqual(bridge.callsOf("addFonts"), [[["'My Font'", "Andika", "Arial"]]]);
    assertEqual(bridge.updateModel.connections(), 1);
    assertEqual(rtbar.getStylesheet(), sheet);
    assertEqual(byId("a").getAttribute("onmouseup"), SET_CURRENT);
    assertEqual(byId("b").getAttribute("onmouseup"), "count()" + SET_CURRENT);
    assertEqual(byId("a").getAttribute("onkeyup"), SET_CURRENT);
    assertEqual(byId("a").getAttribute("onfocusin"), SET_CURRENT);
    assertEqual(byId("a").getAttribute("onselectionchange"), SET_CURRENT);
    assertEqual(byId("a").getAttribute("onfocusout"), RESET_CURRENT);
    assertFalse(byId("c").hasAttribute("onmouseup"));
    // Saving takes the handlers out again.
    var added = getInjectedAttributesList(byId("a"));
    assertTrue(added.onmouseup && added.onkeyup && added.onfocusin && added.onselectionchange && added.onfocusout);
});

PageCases.add("rtbar: initialize takes the bridge by name and a style element for its sheet", function () {
    page('<div id="a" class="ed">A</div>');
    var bridge = richtextBridgeStub();
    var style = $("style." + CustomTagClasses.editingStyle)[0];
    rtbar.initialize("ed", "richtextBridge", style);
    assertEqual(rtbar.getStylesheet(), style.sheet);
    assertEqual(bridge.callsOf("setEnabled"), [[false]]);
});

PageCases.add("rtbar: without a class name no element gets handlers", function () {
    var sheet = page('<div id="a" class="ed">A</div>');
    var bridge = richtextBridgeStub();
    var lines = logged(function () {
        rtbar.initialize("", bridge, sheet);
    });
    assertEqual(lines[1], "richtext: Empty Class Name");
    assertFalse(byId("a").hasAttribute("onmouseup"));
});

PageCases.add("rtbar: a second start connects once", function () {
    var fixture = editing('<div id="a" class="ed">A</div>');
    rtbar.initialize("ed", fixture.bridge, fixture.sheet);
    assertEqual(fixture.bridge.updateModel.connections(), 1);
});

PageCases.add("rtbar: refresh, removeHandler and destroy", function () {
    editing('<div id="a" class="ed">A</div><div id="b" class="ed">B</div>');
    var a = byId("a");
    rtbar.refresh();
    rtbar.refresh();
    assertEqual(a.getAttribute("onmouseup"), SET_CURRENT, "attached again, not twice");
    assertEqual(a.getAttribute("onfocusout"), RESET_CURRENT);
    rtbar.removeHandler(a);
    $.each(["onmouseup", "onselectionchange", "onkeyup", "onfocusin", "onfocusout"], function (i, name) {
        assertEqual(a.getAttribute(name), "", name);
    });
    rtbar.destroy();
    $.each(["onmouseup", "onselectionchange", "onkeyup", "onfocusin", "onfocusout"], function (i, name) {
        assertFalse(byId("b").hasAttribute(name), name);
    });
});

PageCases.add("rtbar: an element made current is marked, reported and enables the toolbar", function () {
    var fixture = editing('<div id="a" class="ed" style="font-size: 20px">Hello <b>you</b></div>');
    var a = byId("a");
    caret(textNode(a, "Hello"), 2);
    fixture.bridge.clearCalls();
    rtbar.setCurrentElement(a);
    assertEqual(a.getAttribute(RTBarAttribute), RTBarAttribute);
    assertEqual(rtbar.currentElement(), a);
    assertEqual(rtbar.getSelector()(a)[0], a);
    assertEqual(fixture.bridge.methods(), ["setEnabled", "updateView(QVariantMap)", "setEnabled"]);
    assertEqual(fixture.bridge.callsOf("setEnabled"), [[false], [true]]);
    assertTrue(rtbar.enabled());
    var report = fixture.bridge.callsOf("updateView(QVariantMap)")[0][0];
    assertEqual(Object.keys(report).sort(), ["1", "10", "2", "3", "4", "5", "6", "7", "8"]);
    assertEqual(report["2"], "20px");
    assertEqual(report["3"], false);
    assertEqual(report["6"], "#000000");
    assertEqual(report["8"], "0.0");

    rtbar.resetCurrentElement();
    assertEqual(rtbar.currentElement(), undefined);
    assertFalse(rtbar.enabled());
    fixture.bridge.clearCalls();
    rtbar.updateView(rtbar.m_actions.RESET);
    assertEqual(fixture.bridge.calls, [{ method: "setEnabled", args: [false] }]);
});

PageCases.add("rtbar: the handlers make an element current and leaving it resets", function () {
    var fixture = editing('<div id="a" class="ed" contenteditable="true">Hello</div><input id="other">');
    var a = byId("a");
    a.focus();
    assertEqual(rtbar.currentElement(), a, "focus");
    byId("other").focus();
    assertEqual(rtbar.currentElement(), undefined, "focus out");
    var up = document.createEvent("MouseEvents");
    up.initMouseEvent("mouseup", true, true, window, 1, 0, 0, 0, 0, false, false, false, false, 0, null);
    a.dispatchEvent(up);
    assertEqual(rtbar.currentElement(), a, "mouse up");
    assertEqual(fixture.bridge.callsOf("setEnabled").pop(), [true]);
});

PageCases.add("rtbar: a selector names the rule of an element without id by the class", function () {
    editing('<div class="ed">no id</div>');
    rtbar.setCurrentElement($(".ed")[0]);
    assertEqual(rtbar.m_selector, ".ed");
    editing('<div class="ed" id="x">id</div>');
    rtbar.setCurrentElement(byId("x"));
    assertEqual(rtbar.m_selector, "#x");
});

PageCases.add("rtbar: a selector function chooses what is current", function () {
    var sheet = page('<div id="box"><div id="a" class="ed">A</div></div>');
    var bridge = richtextBridgeStub();
    rtbar.initialize("ed", bridge, sheet, function (element) { return $(element).parent(); });
    rtbar.setCurrentElement(byId("a"));
    assertEqual(rtbar.currentElement(), byId("box"));
    assertEqual(rtbar.m_selector, "#box");
});

PageCases.add("rtbar: requests without a current element change nothing", function () {
    var fixture = editing('<div id="a" class="ed">Hello</div>');
    var before = document.body.innerHTML;
    fixture.bridge.updateModel.emit(3, { bold: true });
    fixture.bridge.updateModel.emit(7, { lineheight: "2.00em" });
    assertEqual(document.body.innerHTML, before);
    assertEqual(fixture.sheet.cssRules.length, 0);
});

PageCases.add("rtbar: bold over a mixed selection makes all of it bold", function () {
    var fixture = editing('<div id="a" class="ed" contenteditable="true"><span style="font-weight: bold">Bo</span>ld'
        + ' and <span style="font-weight: bold">more</span> plain</div>');
    var a = byId("a");
    a.focus();
    rtbar.setCurrentElement(a);
    selectText(a);
    fixture.bridge.updateModel.emit(3, { bold: true });
    textStyles(a, "font-weight").forEach(function (entry) {
        assertTrue(isBoldWeight(entry.split(":")[1]), entry);
    });
    assertTrue(document.queryCommandState("bold"));
    // And off again: none of it.
    selectText(a);
    fixture.bridge.updateModel.emit(3, { bold: false });
    textStyles(a, "font-weight").forEach(function (entry) {
        assertFalse(isBoldWeight(entry.split(":")[1]), entry);
    });
});

PageCases.add("rtbar: a font size on the element writes em of its parent's size into its rule", function () {
    var calls = [];
    var fixture = editing('<div style="font-size: 20px"><div id="a" class="ed">Hello <span style="font-size: 8px">small</span></div></div>');
    rtbar.setCallbackFunc(function (element, rules) { calls.push([element[0].id, rules]); });
    var a = byId("a");
    rtbar.setCurrentElement(a);
    caret(textNode(a, "Hello"), 1);
    fixture.bridge.updateModel.emit(2, { fontsize: "30px" });
    assertEqual(ruleText(fixture.sheet, "#a"), "font-size: 1.5em;");
    assertEqual(computed(a, "font-size"), "30px");
    assertEqual(a.getElementsByTagName("span")[0].hasAttribute("style"), false, "descendants follow the element");
    assertEqual(calls, [["a", [{ propName: "font-size", propValue: "1.5em" }]]]);
    assertEqual(rtbar.getCallbackFunc() !== null, true);
});

PageCases.add("rtbar: a size on selected text goes to the styler", function () {
    var fixture = editing('<div id="a" class="ed" style="font-size: 20px">Hello there</div>');
    var a = byId("a");
    rtbar.setCurrentElement(a);
    select(textNode(a, "Hello"), 6, textNode(a, "Hello"), 11);
    fixture.bridge.updateModel.emit(2, { fontsize: "30px" });
    assertEqual(a.innerHTML, 'Hello <span style="font-size: 1.5em;">there</span>');
    assertEqual(fixture.sheet.cssRules.length, 0);
});

PageCases.add("rtbar: a relative step of -40 on 30px text gives 1px", function () {
    var fixture = editing('<div id="a" class="ed" style="font-size: 30px">Hello there</div>');
    var a = byId("a");
    rtbar.setCurrentElement(a);
    select(textNode(a, "Hello"), 0, textNode(a, "Hello"), 5);
    fixture.bridge.updateModel.emit(2, { relfontsize: -40 });
    assertEqual(computed(a.firstChild, "font-size"), "1px");
    // Without selected text a relative step does nothing.
    var before = a.innerHTML;
    caret(textNode(a, "there"), 1);
    fixture.bridge.updateModel.emit(2, { relfontsize: 2 });
    assertEqual(a.innerHTML, before);
    assertEqual(fixture.sheet.cssRules.length, 0);
});

PageCases.table("rtbar: element level", [
    ["family", 1, { fontfamily: "Verdana" }, "font-family", "Verdana"],
    ["family already inherited", 1, { fontfamily: "Georgia" }, "font-family", null],
    ["bold", 3, { bold: true }, "font-weight", "bold"],
    ["not bold where nothing is", 3, { bold: false }, "font-weight", null],
    ["italic", 4, { italic: true }, "font-style", "italic"],
    ["colour", 6, { fontcolor: "#00ff00" }, "color", "rgb(0, 255, 0)"],
    ["the colour it has already", 6, { fontcolor: "#ff0000" }, "color", null],
    ["line height", 7, { lineheight: "1.50em" }, "line-height", "1.5em"],
    ["letter spacing", 8, { letterspacing: "-0.10em" }, "letter-spacing", "-0.1em"],
    ["align", 10, { align: "center" }, "text-align", "center"],
    ["no alignment", 10, { align: "" }, "text-align", null]
], function (action, value, property, written) {
    var fixture = editing('<div style="font-family: Georgia; color: #ff0000"><div id="a" class="ed">Hello</div></div>',
        "#a { text-align: right; }");
    var calls = [];
    rtbar.setCallbackFunc(function (element, rules) { calls.push(rules); });
    var a = byId("a");
    rtbar.setCurrentElement(a);
    caret(textNode(a, "Hello"), 1);
    fixture.bridge.updateModel.emit(action, value);
    var rule = ruleValue(fixture.sheet, "#a", property);
    assertEqual(rule === "" ? null : rule, written);
    assertEqual(calls.length, 1, "the callback hears of the change");
    assertEqual(calls[0][0].propName, property);
});

PageCases.add("rtbar: line height and alignment apply to the element also with text selected", function () {
    var fixture = editing('<div id="a" class="ed">Hello there</div>');
    var a = byId("a");
    rtbar.setCurrentElement(a);
    select(textNode(a, "Hello"), 0, textNode(a, "Hello"), 5);
    fixture.bridge.updateModel.emit(7, { lineheight: "2.00em" });
    fixture.bridge.updateModel.emit(10, { align: "justify" });
    assertEqual(ruleText(fixture.sheet, "#a"), "line-height: 2em; text-align: justify;");
    assertEqual(a.innerHTML, "Hello there");
});

PageCases.add("rtbar: family and colour of selected text go through the editing commands", function () {
    var fixture = editing('<div id="a" class="ed" contenteditable="true">Hello there</div>');
    var a = byId("a");
    a.focus();
    rtbar.setCurrentElement(a);
    select(textNode(a, "Hello"), 6, textNode(a, "Hello"), 11);
    fixture.bridge.updateModel.emit(1, { fontfamily: "Verdana" });
    select(textNode(a, "there"), 0, textNode(a, "there"), 5);
    fixture.bridge.updateModel.emit(6, { fontcolor: "#00ff00" });
    var there = textNode(a, "there").parentNode;
    assertEqual(computed(there, "font-family"), "Verdana");
    assertEqual(computed(there, "color"), "rgb(0, 255, 0)");
    assertEqual(computed(textNode(a, "Hello").parentNode, "color"), "rgb(0, 0, 0)");
    assertEqual(fixture.sheet.cssRules.length, 0);
});

PageCases.table("rtbar: underline at element level", [
    ["on", "", true, "underline"],
    ["on beside another decoration", ".ed { text-decoration: line-through; }", true, "underline line-through"],
    ["off where the rule had it", "#a { text-decoration: underline; }", false, null],
    ["off where another rule gives it", ".ed { text-decoration: underline; }", false, "none"],
    ["off keeps another decoration", ".ed { text-decoration: underline line-through; }", false, "line-through"]
], function (css, underline, written) {
    var fixture = editing('<div id="a" class="ed">Hello</div>', css);
    var a = byId("a");
    rtbar.setCurrentElement(a);
    caret(textNode(a, "Hello"), 1);
    fixture.bridge.updateModel.emit(5, { underline: underline });
    var rule = ruleValue(fixture.sheet, "#a", "text-decoration");
    assertEqual(rule === "" ? null : rule, written);
    assertEqual(computed(a, "text-decoration").indexOf("underline") !== -1, underline);
});

PageCases.add("rtbar: an unknown action is logged", function () {
    var fixture = editing('<div id="a" class="ed">Hello</div>');
    rtbar.setCurrentElement(byId("a"));
    assertEqual(logged(function () { fixture.bridge.updateModel.emit(42, {}); }),
        ["RichTextToolbar: Unknown Property Action"]);
});

PageCases.table("rtbar: reported line height and letter spacing", [
    ["normal", "", "", "1.0", "0.0"],
    ["from the rule", "#a { line-height: 1.5em; letter-spacing: 0.25em; }", "", "1.5", "0.25"],
    ["pixels in em of the font size", "", "line-height: 30px; letter-spacing: 2px", "1.50", "0.10"],
    ["a rule in pixels as computed", "#a { line-height: 40px; }", "", "2.00", "0.0"],
    ["inherited", "#box { line-height: 50px; }", "", "2.50", "0.0"]
], function (css, inline, lineHeight, letterSpacing) {
    var fixture = editing('<div id="box" style="font-size: 20px"><div id="a" class="ed" style="' + inline + '">Hello</div></div>', css);
    var a = byId("a");
    caret(textNode(a, "Hello"), 1);
    rtbar.setCurrentElement(a);
    var report = fixture.bridge.callsOf("updateView(QVariantMap)")[0][0];
    assertEqual([report["7"], report["8"]], [lineHeight, letterSpacing]);
    assertEqual(a.getAttribute("style"), inline, "the element is left as it was");
});

PageCases.add("rtbar: a mixed selection reports empty values", function () {
    var fixture = editing('<div id="a" class="ed" contenteditable="true" style="font-size: 20px; font-family: Georgia">'
        + 'plain <span style="font-size: 30px; font-weight: bold; color: red; font-family: Verdana">big</span> end</div>');
    var a = byId("a");
    a.focus();
    selectText(a);
    rtbar.setCurrentElement(a);
    // Focus made it current with a caret first; this is the report of the selection.
    var report = fixture.bridge.callsOf("updateView(QVariantMap)").pop()[0];
    assertEqual([report["1"], report["2"], report["3"], report["4"], report["5"], report["6"]],
        ["", "", "", false, false, ""]);
    // One kind of text: its values.
    var big = textNode(a, "big");
    select(big, 0, big, 3);
    fixture.bridge.clearCalls();
    rtbar.setCurrentElement(a);
    report = fixture.bridge.callsOf("updateView(QVariantMap)").pop()[0];
    assertEqual([report["1"], report["2"], report["3"], report["6"]], ["Verdana", "30px", true, "#FF0000"]);
});

PageCases.add("rtbar: insert image at the caret", function () {
    var fixture = editing('<div id="a" class="ed" contenteditable="true">Hello there</div>');
    var a = byId("a");
    rtbar.setCurrentElement(a);
    caret(textNode(a, "Hello"), 6);
    fixture.bridge.updateModel.emit(9, { imagesrc: "file:///books/tale/html/scaled-images/cat.png", width: "40px", height: "30px" });
    var image = a.getElementsByClassName(RTBarImage)[0];
    assertEqual(image.previousSibling.nodeValue, "Hello ");
    assertEqual(image.nextSibling.nodeValue, "there");
    assertEqual(image.getAttribute("contenteditable"), "false");
    assertEqual(image.className, RTBarImage);
    assertEqual([image.style.display, image.style.width, image.style.height, image.style.backgroundRepeat],
        ["inline-block", "40px", "30px", "no-repeat"]);
    assertEqual(image.style.backgroundImage, "url(file:///books/tale/html/scaled-images/cat.png)");
    assertEqual(image.style.getPropertyValue("background-size"), "100% 100%");
});

PageCases.add("rtbar: insert image without a caret inserts nothing", function () {
    var fixture = editing('<div id="a" class="ed" contenteditable="true">Hello</div><p id="elsewhere">other</p>');
    var a = byId("a");
    rtbar.setCurrentElement(a);
    noSelection();
    var request = { imagesrc: "file:///cat.png", width: "4px", height: "3px" };
    assertEqual(logged(function () { fixture.bridge.updateModel.emit(9, request); }),
        ["Error: Invalid cursor location to insert the image"]);
    // A caret outside the element being edited is no place for it either.
    caret(textNode(byId("elsewhere"), "other"), 2);
    assertEqual(logged(function () { fixture.bridge.updateModel.emit(9, request); }),
        ["Error: Invalid cursor location to insert the image"]);
    assertEqual(document.getElementsByClassName(RTBarImage).length, 0);
});

PageCases.add("rtbar: cleanRTStyles and addRTStyles round trip", function () {
    var marked = RTBarAttribute + '="' + RTBarAttribute + '"';
    var markup = '<div id="t" ' + marked + '>'
        + '<span style="color: red;">one</span>'
        + '<span>plain</span>'
        + '<div><span style="font-size: 1.5em;">two</span></div>'
        + '<span class="' + RTBarImage + '" contenteditable="false" style="display: inline-block; width: 4px;"></span>'
        + '<span id="own" style="font-weight: bold;">mine</span>'
        + '</div><div id="u"><span style="color: blue;">not rich text</span></div>';
    var fixture = editing(markup, "#keep { color: green; }", "");
    var t = byId("t");
    rtbar.cleanRTStyles();
    var spans = t.getElementsByTagName("span");
    assertEqual([spans[0].id, spans[1].id, spans[2].id, spans[3].id, spans[4].id],
        [RTBarPrefix + "t-1", "", RTBarPrefix + "t-4", RTBarPrefix + "t-5", "own"]);
    assertEqual(t.querySelectorAll("[style]").length, 0);
    assertFalse(spans[3].hasAttribute("contenteditable"));
    assertEqual(ruleText(fixture.sheet, "#" + RTBarPrefix + "t-1"), "color: red;");
    assertEqual(ruleText(fixture.sheet, "#" + RTBarPrefix + "t-4"), "font-size: 1.5em;");
    assertEqual(ruleText(fixture.sheet, "#own"), "font-weight: bold;");
    assertEqual(computed(spans[0], "color"), "rgb(255, 0, 0)", "the rule styles it meanwhile");
    assertEqual(byId("u").firstChild.getAttribute("style"), "color: blue;");

    rtbar.addRTStyles();
    assertEqual(spans[0].getAttribute("style"), "color: red;");
    assertEqual(spans[2].getAttribute("style"), "font-size: 1.5em;");
    assertEqual(spans[3].getAttribute("contenteditable"), "false");
    assertEqual(spans[3].style.width, "4px");
    assertFalse(spans[0].hasAttribute("id"));
    assertEqual(ruleText(fixture.sheet, "#" + RTBarPrefix + "t-1"), null);
    assertEqual(ruleText(fixture.sheet, "#keep"), "color: green;");
    assertEqual(ruleText(fixture.sheet, "#own"), "font-weight: bold;", "an own id keeps its rule");
    assertEqual(fixture.sheet.cssRules.length, 2);
});

PageCases.add("rtbar: getStyleContent", function () {
    var marked = RTBarAttribute + '="' + RTBarAttribute + '"';
    var fixture = editing('<div id="t" ' + marked + '><span id="s1">one</span><span id="empty">x</span>'
        + '<span id="img" class="' + RTBarImage + '">i</span></div>',
        "#t { color: red; } #s1 { font-size: 2em; } #empty { } "
        + "#img { width: 4px; background-image: url(file:///books/tale/html/scaled-images/cat.png); }");
    assertEqual(rtbar.getStyleContent(), "#t { color: red; }\n#s1 { font-size: 2em; }\n#empty { }\n"
        + "#img { width: 4px; background-image: url(file:///books/tale/html/scaled-images/cat.png); }\n");
    assertEqual(rtbar.getStyleContent("#s1"), "#s1 { font-size: 2em; }");
    assertEqual(rtbar.getStyleContent("#empty"), "");
    assertEqual(rtbar.getStyleContent("#missing"), "");
    assertEqual(rtbar.getStyleContent("#img"), "#img { width: 4px; background-image: url(scaled-images/cat.png); }\n");
    assertEqual(fixture.bridge.callsOf("getRelativizedPath"),
        [["file:///books/tale/html/Page-1.html", "file:///books/tale/html/scaled-images/cat.png"]]);
    assertEqual(rtbar.getStyleContent("#t", true), "#t { color: red; }#s1 { font-size: 2em; }"
        + "#img { width: 4px; background-image: url(scaled-images/cat.png); }\n");
});

PageCases.table("rtbar: getRelativeBgPath", [
    ["a URL", "file:///books/tale/html/Page-1.html", "url(file:///books/tale/html/scaled-images/cat.png)",
        "url(scaled-images/cat.png)", 1],
    ["a quoted URL", "file:///books/tale/html/Page-1.html", "url(\"file:///books/tale/html/scaled-images/cat.png\")",
        "url(scaled-images/cat.png)", 1],
    ["no sheet address", "", "url(file:///cat.png)", "url()", 0],
    ["no image", "file:///books/tale/html/Page-1.html", "url()", "url()", 0]
], function (href, imagePath, expected, asked) {
    var sheet = page("", "", href);
    if (href === "") {
        sheet.ownerNode.removeAttribute("href");
    }
    var bridge = richtextBridgeStub({ getRelativizedPath: "scaled-images/cat.png" });
    rtbar.initialize("ed", bridge, sheet);
    assertEqual(rtbar.getRelativeBgPath(imagePath), expected);
    assertEqual(bridge.callsOf("getRelativizedPath").length, asked);
    if (asked > 0) {
        assertEqual(bridge.callsOf("getRelativizedPath")[0][1], "file:///books/tale/html/scaled-images/cat.png");
    }
});

PageCases.add("rtbar: the rule helpers", function () {
    editing('<div id="a" class="ed">Hello</div>', "#a { color: red; } #a { color: blue; top: 1px; }");
    var sheet = rtbar.getStylesheet();
    // The last rule of a selector is the one changed.
    rtbar.addRule("#a", [{ propName: "left", propValue: "2px" }]);
    assertEqual(sheet.cssRules[1].style.cssText, "color: blue; top: 1px; left: 2px;");
    rtbar.removeRule("#a", ["top", { propName: "left" }]);
    assertEqual(sheet.cssRules[1].style.cssText, "color: blue;");
    assertEqual(sheet.cssRules[0].style.cssText, "color: red;");
    rtbar.removeRule("#none", ["top"]);
    rtbar.addRule("#new", [{ propName: "top", propValue: "3px" }]);
    assertEqual(ruleText(sheet, "#new"), "top: 3px;");
    assertEqual(logged(function () { rtbar.addRule("#1bad", [{ propName: "top", propValue: "3px" }]); }).length, 1);
    assertEqual(rtbar.isContentSelected(), false);
    selectText(byId("a"));
    assertTrue(rtbar.isContentSelected());
    assertEqual(rtbar.getCurrentPropertyValue("color"), "rgb(0, 0, 255)");
});
