/*
 * panelmanager.js over a bridge made here: its methods record the calls the
 * script makes, its signals take handlers and are emitted by the cases.
 * The page holds div.fs at the document origin with the panels #p1
 * (10, 20, 100 x 80), #p2 (200, 50, 150 x 100) and #plain (not a panel).
 */

function fakeBridge() {
    var bridge = { calls: [], x: 0, y: 0, width: 0, height: 0 };
    ["addPanel", "updatePanel", "removePanelRequest", "removeOnUndo", "updateImage", "updateOrdinals",
        "itemSelectionChanged", "clear"].forEach(function (name) {
        bridge[name] = function () {
            bridge.calls.push([name, Array.prototype.slice.call(arguments)]);
        };
    });
    ["ordinalModified", "setCurrentItem", "removePanel", "panelRectChanged", "actionTriggered"].forEach(function (name) {
        var handlers = [];
        bridge[name] = {
            connect: function (handler) { handlers.push(handler); },
            disconnect: function (handler) {
                handlers = handlers.filter(function (entry) { return entry !== handler; });
            },
            emit: function () {
                var args = arguments;
                handlers.slice().forEach(function (handler) { handler.apply(null, args); });
            },
            handlerCount: function () { return handlers.length; }
        };
    });
    bridge.callsOf = function (name) {
        return bridge.calls.filter(function (call) { return call[0] === name; }).map(function (call) { return call[1]; });
    };
    return bridge;
}

// The console lines the body writes.
function consoleLines(body) {
    var lines = [];
    var original = console.log;
    console.log = function (message) { lines.push(String(message)); };
    try {
        body();
    } finally {
        console.log = original;
    }
    return lines;
}

function initialised() {
    var bridge = fakeBridge();
    panelManager.init(bridge);
    return bridge;
}

PageCases.table("a list answer without an editor handler is logged", [
    ["reorder", "ordinalModified", [{ p1: "1", length: 1 }], "modifyOrdinals"],
    ["removal", "removePanel", ["p1", true], "removePanel"],
    ["typed rectangle", "panelRectChanged", [1, 2, 3, 4], "modifyPanel"],
    ["action", "actionTriggered", ["setMagFactor"], "setMagFactor"]
], function (signal, args, operation) {
    var bridge = initialised();
    var lines = consoleLines(function () {
        bridge[signal].emit.apply(null, args);
    });
    assertEqual(lines, ["Panel Manager: Invalid handler for Operation : " + operation]);
});

PageCases.add("the editor's handlers receive the list's answers", function () {
    var bridge = initialised();
    var heard = [];
    panelManager.setModifyOrdinalsHandler(function (map) { heard.push(["ordinals", map]); });
    panelManager.setRemovePanelHandler(function (id, removeContent) { heard.push(["remove", id, removeContent]); });
    panelManager.setModifyPanelHandler(function (x, y, w, h) { heard.push(["rect", x, y, w, h]); });
    panelManager.addActionHandler("showPanelView", function (name) { heard.push(["action", name]); });
    var lines = consoleLines(function () {
        bridge.ordinalModified.emit({ p1: "2", p2: "1", length: 2 });
        bridge.removePanel.emit("p2", false);
        bridge.panelRectChanged.emit(5, 6, 70, 80);
        bridge.actionTriggered.emit("showPanelView");
        bridge.actionTriggered.emit("editPanelView");
    });
    assertEqual(heard, [["ordinals", { p1: "2", p2: "1", length: 2 }], ["remove", "p2", false],
        ["rect", 5, 6, 70, 80], ["action", "showPanelView"]]);
    assertEqual(lines, ["Panel Manager: Invalid handler for Operation : editPanelView"]);
});

PageCases.add("a handler that is no function leaves the fallback", function () {
    var bridge = initialised();
    panelManager.setRemovePanelHandler("not a function");
    var lines = consoleLines(function () { bridge.removePanel.emit("p1", false); });
    assertEqual(lines, ["Panel Manager: Invalid handler for Operation : removePanel"]);
});

PageCases.add("init with a second bridge clears and leaves the first", function () {
    var first = initialised();
    var heard = [];
    panelManager.setRemovePanelHandler(function (id) { heard.push(id); });
    panelManager.addPanel("p1", false);
    var second = fakeBridge();
    panelManager.init(second);
    assertEqual(first.callsOf("clear"), [[]]);
    assertEqual(first.removePanel.handlerCount(), 0);
    assertEqual(second.removePanel.handlerCount(), 1);
    assertFalse($("#p1").hasClass(CustomClasses.source));
    first.removePanel.emit("p1", false);
    assertEqual(heard, []);
});

PageCases.add("addPanel measures the element, marks it a panel and makes room for the border", function () {
    var bridge = initialised();
    panelManager.addPanel("p1", false);
    assertEqual(bridge.callsOf("addPanel"), [["p1", false, 10, 20, 100, 80, -1]]);
    assertEqual([$("#p1").width(), $("#p1").height()], [100 - 2 * PANEL_BORDER_SIZE, 80 - 2 * PANEL_BORDER_SIZE]);
    assertTrue($("#p1").hasClass(CustomClasses.source));
});

PageCases.add("addPanel passes a given rectangle and ordinal as they are", function () {
    var bridge = initialised();
    panelManager.addPanel("p2", true, 1, 2, 30, 40, 5);
    assertEqual(bridge.callsOf("addPanel"), [["p2", true, 1, 2, 30, 40, 5]]);
    assertEqual([$("#p2").width(), $("#p2").height()], [146, 96]);
});

PageCases.add("addPanel of a missing element reports nothing", function () {
    var bridge = initialised();
    var lines = consoleLines(function () { panelManager.addPanel("nothing", false); });
    assertEqual(bridge.callsOf("addPanel"), []);
    assertEqual(lines.length, 1);
});

PageCases.table("updatePanel adds the border to the size", [
    ["given", [1, 2, 30, 40], [1, 2, 34, 44]],
    ["measured after addPanel", [], [10, 20, 100, 80]]
], function (args, expected) {
    var bridge = initialised();
    panelManager.addPanel("p1", false);
    panelManager.updatePanel.apply(panelManager, ["p1"].concat(args));
    assertEqual(bridge.callsOf("updatePanel"), [["p1"].concat(expected)]);
});

PageCases.add("updateAllPanels reports every panel and nothing else", function () {
    var bridge = initialised();
    panelManager.addPanel("p1", false);
    panelManager.addPanel("p2", true);
    panelManager.updateAllPanels();
    assertEqual(bridge.callsOf("updatePanel"), [["p1", 10, 20, 100, 80], ["p2", 200, 50, 150, 100]]);
});

PageCases.table("requests go to the bridge", [
    ["removal asks about the list's current item", "removePanelRequest", [], "removePanelRequest", [""]],
    ["undo", "removeOnUndo", ["p1"], "removeOnUndo", ["p1"]],
    ["thumbnails", "updateImage", [], "updateImage", []],
    ["ordinals", "updateOrdinals", [{ p1: 2, p2: 1 }], "updateOrdinals", [{ p1: 2, p2: 1 }]]
], function (method, args, bridgeMethod, expected) {
    var bridge = initialised();
    panelManager[method].apply(panelManager, args);
    assertEqual(bridge.callsOf(bridgeMethod), [expected]);
});

PageCases.add("updateBoundaries gives the bridge the page container's box", function () {
    var bridge = initialised();
    $("div.fs").css({ marginLeft: "7px", marginTop: "5px" });
    panelManager.updateBoundaries();
    assertEqual([bridge.x, bridge.y, bridge.width, bridge.height], [7, 5, 400, 600]);
});

PageCases.add("the list's current item marks a panel source only", function () {
    var bridge = initialised();
    panelManager.addPanel("p1", false);
    panelManager.addPanel("p2", false);
    bridge.setCurrentItem.emit("p2");
    assertEqual(panelManager.currentItem(), document.getElementById("p2"));
    assertTrue($("#p2").hasClass(CustomClasses.currentPanel));
    bridge.setCurrentItem.emit("p1");
    assertFalse($("#p2").hasClass(CustomClasses.currentPanel));
    bridge.setCurrentItem.emit("plain");
    bridge.setCurrentItem.emit("nothing");
    bridge.setCurrentItem.emit("");
    assertEqual(panelManager.currentItem(), document.getElementById("p1"));
    assertEqual($("." + CustomClasses.currentPanel).length, 1);
});

PageCases.add("a press on a panel selects it, a press elsewhere clears the selection", function () {
    var bridge = initialised();
    panelManager.addPanel("p1", false);
    bridge.setCurrentItem.emit("p1");
    $("#p1").trigger("mousedown");
    assertEqual(bridge.callsOf("itemSelectionChanged"), [["p1"]]);
    assertEqual(panelManager.currentItem(), document.getElementById("p1"));
    $("#plain").trigger("mousedown");
    assertEqual(bridge.callsOf("itemSelectionChanged"), [["p1"], [""]]);
    assertEqual(panelManager.currentItem(), undefined);
});

PageCases.add("reset forgets the bridge and the page's panels", function () {
    var bridge = initialised();
    panelManager.addPanel("p1", false);
    bridge.setCurrentItem.emit("p1");
    panelManager.reset();
    assertEqual(bridge.callsOf("clear"), [[]]);
    assertEqual(panelManager.currentItem(), undefined);
    assertEqual($("." + CustomClasses.source).length, 0);
    assertEqual(bridge.setCurrentItem.handlerCount(), 0);
    $("#p1").trigger("mousedown");
    $("#plain").trigger("mousedown");
    assertEqual(bridge.callsOf("itemSelectionChanged"), []);
});
