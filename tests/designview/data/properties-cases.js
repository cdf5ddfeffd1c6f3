/* Cases of the page side of the Properties dock (properties.js). */

function propertiesPage(markup) {
    page(markup);
    var bridge = propertyBridgeStub();
    properties.init(bridge);
    bridge.clearCalls();
    return bridge;
}

PageCases.add("properties: the item types", function () {
    return ITEM_TYPE;
});

PageCases.add("properties: init resets, connects and watches the selection", function () {
    page('<div id="a">A</div>');
    var bridge = propertyBridgeStub();
    var lines = logged(function () {
        properties.init(bridge);
    });
    assertEqual(lines, ["Initialized Properties"]);
    // Reset before the bridge is known: nothing to tell yet.
    assertEqual(bridge.methods(), []);
    assertEqual(bridge.valueChanged.connections(), 1);
    assertEqual(typeof document.onselectionchange, "function");
    properties.init(bridge);
    assertEqual(bridge.valueChanged.connections(), 1, "a second start connects once");
});

PageCases.add("properties: a caret reports its element, a range clears", function () {
    var bridge = propertiesPage('<div id="a" class="one two" style="color: red; margin-top: 2px">Hello <b id="b">you</b></div>');
    var a = byId("a");
    caret(textNode(a, "Hello"), 2);
    properties.elementChanged(null);
    assertEqual(bridge.methods(), ["setEnabled", "elementChanged"]);
    assertEqual(bridge.callsOf("setEnabled"), [[true]]);
    assertEqual(bridge.callsOf("elementChanged")[0][0],
        { "1": ["one", "two", CustomClasses.currentProperty], "2": { "color": "red", "margin-top": "2px" } });
    assertTrue($(a).hasClass(CustomClasses.currentProperty));

    bridge.clearCalls();
    select(textNode(a, "Hello"), 0, textNode(a, "Hello"), 4);
    properties.elementChanged(null);
    assertEqual(bridge.calls, [{ method: "clear", args: [] }, { method: "setEnabled", args: [false] }]);
    assertEqual(a.getAttribute("class"), "one two");

    // The same element again is reported again.
    bridge.clearCalls();
    caret(textNode(a, "Hello"), 3);
    properties.elementChanged(null);
    assertEqual(bridge.methods(), ["setEnabled", "elementChanged"]);

    // No selection at all is no caret either.
    bridge.clearCalls();
    noSelection();
    properties.elementChanged(null);
    assertEqual(bridge.methods(), ["clear", "setEnabled"]);
});

PageCases.add("properties: moving within the same element reports it once", function () {
    var bridge = propertiesPage('<div id="a">Hello <b id="b">you</b></div>');
    var a = byId("a");
    caret(textNode(a, "Hello"), 1);
    properties.elementChanged(null);
    caret(textNode(a, "Hello"), 4);
    properties.elementChanged(null);
    assertEqual(bridge.methods(), ["setEnabled", "elementChanged", "setEnabled"]);
    // Another element: the mark moves with the report.
    caret(textNode(a, "you"), 1);
    properties.elementChanged(null);
    assertEqual(bridge.callsOf("elementChanged").length, 2);
    assertEqual(bridge.callsOf("elementChanged")[1][0], { "1": [CustomClasses.currentProperty], "2": {} });
    assertFalse(a.hasAttribute("class"));
    assertTrue($(byId("b")).hasClass(CustomClasses.currentProperty));
});

PageCases.add("properties: the document's selection changes reach it", function (done) {
    var bridge = propertiesPage('<div id="a" class="x" contenteditable="true">Hello</div>');
    bridge.elementChanged = function (report) {
        done(report);
    };
    caret(textNode(byId("a"), "Hello"), 2);
});

PageCases.table("properties: edits", [
    ["a class renamed", { itemType: 1, oldPropertyName: "a", oldPropertyValue: "", newPropertyName: "b", newPropertyValue: "" },
        "keep b", "color: red;"],
    ["a class deleted", { itemType: 1, oldPropertyName: "a", oldPropertyValue: "", newPropertyName: "", newPropertyValue: "" },
        "keep", "color: red;"],
    ["a class added", { itemType: 1, oldPropertyName: "", oldPropertyValue: "", newPropertyName: "New Class", newPropertyValue: "" },
        "a keep New Class", "color: red;"],
    ["a style value", { itemType: 2, oldPropertyName: "color", oldPropertyValue: "red", newPropertyName: "color", newPropertyValue: "blue" },
        "a keep", "color: blue;"],
    ["a style renamed", { itemType: 2, oldPropertyName: "color", oldPropertyValue: "red", newPropertyName: "background-color", newPropertyValue: "red" },
        "a keep", "background-color: red;"],
    ["a style with an empty value only goes", { itemType: 2, oldPropertyName: "color", oldPropertyValue: "red", newPropertyName: "color", newPropertyValue: "" },
        "a keep", ""],
    ["a style added untrimmed", { itemType: 2, oldPropertyName: "", oldPropertyValue: "", newPropertyName: " top ", newPropertyValue: " 3px " },
        "a keep", "color: red; top: 3px;"],
    ["an unknown type", { itemType: 0, oldPropertyName: "a", oldPropertyValue: "", newPropertyName: "", newPropertyValue: "" },
        "a keep", "color: red;"]
], function (edit, classes, style) {
    var bridge = propertiesPage('<div id="e" class="a keep" style="color: red">Hello</div>');
    var e = byId("e");
    caret(textNode(e, "Hello"), 1);
    properties.elementChanged(null);
    var lines = logged(function () {
        bridge.valueChanged.emit(edit);
    });
    assertEqual(lines, edit.itemType === 0 ? ["Unknown type"] : []);
    $(e).removeClass(CustomClasses.currentProperty);
    assertEqual(e.className, classes);
    assertEqual(e.style.cssText, style);
});

PageCases.add("properties: an edit with no element changes nothing", function () {
    var bridge = propertiesPage('<div id="e" class="a" style="color: red">Hello</div>');
    var before = document.body.innerHTML;
    var lines = logged(function () {
        bridge.valueChanged.emit({ itemType: 1, oldPropertyName: "a", oldPropertyValue: "", newPropertyName: "b",
            newPropertyValue: "" });
    });
    assertEqual(lines, ["Properties: No element selected!"]);
    assertEqual(document.body.innerHTML, before);
    // Nor after a reset.
    caret(textNode(byId("e"), "Hello"), 1);
    properties.elementChanged(null);
    properties.reset();
    bridge.valueChanged.emit({ itemType: 2, oldPropertyName: "color", oldPropertyValue: "red", newPropertyName: "",
        newPropertyValue: "" });
    assertEqual(byId("e").style.cssText, "color: red;");
});
