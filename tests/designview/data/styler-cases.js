/* Cases of the selection styler (vl-styler.js). */

function leafText(node) {
    if (node === null || node === undefined) {
        return null;
    }
    return node.nodeType === 3 ? node.nodeValue : "<" + node.nodeName.toLowerCase() + ">";
}

PageCases.add("styler: leaves walk across element borders", function () {
    page('<div id="t">one<b>two<i>three</i></b><br><span>four</span></div><p id="after">five</p>');
    var t = byId("t");
    var one = textNode(t, "one");
    var three = textNode(t, "three");
    assertEqual(leafText(styler.getNextLeaf(one)), "two");
    assertEqual(leafText(styler.getNextLeaf(three)), "<br>");
    assertEqual(leafText(styler.getNextLeaf(styler.getNextLeaf(three))), "four");
    assertEqual(leafText(styler.getNextLeaf(textNode(t, "four"))), "five", "on into the next element");
    assertEqual(leafText(styler.getPreviousLeaf(textNode(t, "four"))), "<br>");
    assertEqual(leafText(styler.getPreviousLeaf(textNode(t, "two"))), "one");
    assertEqual(leafText(styler.getLastLeaf(t)), "four");
    assertEqual(styler.getNextLeaf(textNode(document.body, "five")), null);
});

PageCases.add("styler: an unknown style or no selection styles nothing", function () {
    page('<div id="t" style="font-size: 20px">some text</div>');
    var t = byId("t");
    var before = t.innerHTML;
    select(textNode(t, "some"), 0, textNode(t, "some"), 4);
    assertEqual(logged(function () { styler.applyStyleToSelection("color", "red"); }),
        ["styler: Error! No helper found for style"]);
    caret(textNode(t, "some"), 2);
    assertEqual(logged(function () { styler.applyStyleToSelection("font-size", "30px"); }),
        ["styler: Error! Selection Empty"]);
    noSelection();
    assertEqual(logged(function () { styler.applyStyleToSelection("font-size", "30px"); }),
        ["styler: Error! Selection Empty"]);
    assertEqual(t.innerHTML, before);
});

PageCases.add("styler: part of one text node is wrapped in a span in em of its parent", function () {
    page('<div id="t" style="font-size: 20px">some text here</div>');
    var t = byId("t");
    var text = textNode(t, "some");
    select(text, 5, text, 9);
    styler.applyStyleToSelection("font-size", "30px");
    assertEqual(t.innerHTML, 'some <span style="font-size: 1.5em;">text</span> here');
    assertEqual(computed(t.childNodes[1], "font-size"), "30px");
    assertEqual(window.getSelection().toString(), "text", "the styled text stays selected");
});

PageCases.add("styler: the only text of a span styles that span", function () {
    page('<div id="t" style="font-size: 20px">a <span id="s" style="color: red">word</span> b</div>');
    var s = byId("s");
    selectText(s);
    styler.applyStyleToSelection("font-size", "10px");
    assertEqual(byId("t").getElementsByTagName("span").length, 1);
    assertEqual(s.getAttribute("style"), "color: red; font-size: 0.5em;");
});

PageCases.add("styler: a size the parent has already is not written", function () {
    page('<div id="t" style="font-size: 20px">some text</div>');
    var t = byId("t");
    select(textNode(t, "some"), 0, textNode(t, "some"), 4);
    styler.applyStyleToSelection("font-size", "20px");
    assertEqual(t.innerHTML, "<span>some</span> text");
    assertEqual(computed(t.firstChild, "font-size"), "20px");
});

PageCases.add("styler: a selection across elements styles every text in it and stays selected", function () {
    page('<div id="t" style="font-size: 20px">first <b>bold</b>  <i>it</i> last</div>');
    var t = byId("t");
    select(textNode(t, "first"), 2, textNode(t, "last"), 3);
    styler.applyStyleToSelection("font-size", "40px");
    assertEqual(textStyles(t, "font-size"),
        ["fi:20px", "rst :40px", "bold:40px", "it:40px", " la:40px", "st:20px"]);
    assertEqual(window.getSelection().toString(), "rst bold it la");
    // The blank text between the elements is not wrapped.
    assertEqual(t.getElementsByTagName("span").length, 4);
});

PageCases.add("styler: element boundaries of a range", function () {
    page('<div id="t" style="font-size: 20px"><span>one</span><span>two</span><span>three</span></div>');
    var t = byId("t");
    // From before the second span to after it.
    select(t, 1, t, 2);
    styler.applyStyleToSelection("font-size", "10px");
    assertEqual(textStyles(t, "font-size"), ["one:20px", "two:10px", "three:20px"]);
});

PageCases.table("styler: a relative step", [
    ["+2 on 30px", 2, "32px"],
    ["-4 on 30px", -4, "26px"],
    ["-40 on 30px stops at 1px", -40, "1px"]
], function (step, size) {
    page('<div id="t" style="font-size: 30px">some text</div>');
    var t = byId("t");
    select(textNode(t, "some"), 0, textNode(t, "some"), 4);
    styler.applyStyleToSelection("rel-font-size", step);
    assertEqual(computed(t.firstChild, "font-size"), size);
    assertEqual(computed(t, "font-size"), "30px", "the element keeps its size");
});

PageCases.add("styler: relative steps add up", function () {
    page('<div id="t" style="font-size: 20px"><span style="font-size: 1.5em">big</span> text</div>');
    var t = byId("t");
    selectText(t.firstChild);
    styler.applyStyleToSelection("rel-font-size", 2);
    assertEqual(computed(t.firstChild, "font-size"), "32px");
});

PageCases.add("styler: a property leaves the elements the selection holds whole", function () {
    page('<div id="t" ' + RTBarAttribute + '="' + RTBarAttribute + '"><p>a <span id="whole" style="color: red">whole</span>'
        + ' and <span id="part" style="color: blue; font-weight: bold">part of it</span></p></div>');
    var t = byId("t");
    select(textNode(t, "a "), 0, textNode(t, "part"), 4);
    assertEqual(styler.getAncestorNodeForSelection(), t.firstChild);
    styler.removeStyleAttributeFromChildNodes("color");
    assertEqual(byId("whole").hasAttribute("style"), false, "an emptied style goes");
    assertEqual(byId("part").style.cssText, "color: blue; font-weight: bold;");
});

PageCases.add("styler: without a selection the property leaves every element in the rich-text element", function () {
    page('<div id="outer"><div id="t" ' + RTBarAttribute + '="' + RTBarAttribute + '" style="color: green">'
        + '<span id="one" style="color: red">one</span> <b id="two" style="color: blue; font-size: 9px">two</b></div></div>');
    var t = byId("t");
    caret(textNode(t, "one"), 1);
    assertEqual(styler.getAncestorNodeForSelection(), t);
    styler.removeStyleAttributeFromChildNodes("color");
    assertEqual(byId("one").hasAttribute("style"), false);
    assertEqual(byId("two").getAttribute("style"), "font-size: 9px;");
    assertEqual(t.style.cssText, "color: green;", "the element's own style is its rule's business");
});

PageCases.add("styler: a caret outside any rich-text element changes nothing", function () {
    page('<div id="t"><span id="one" style="color: red">one</span></div>');
    caret(textNode(byId("t"), "one"), 1);
    assertEqual(styler.getAncestorNodeForSelection(), null);
    styler.removeStyleAttributeFromChildNodes("color");
    assertEqual(byId("one").style.cssText, "color: red;");
});
