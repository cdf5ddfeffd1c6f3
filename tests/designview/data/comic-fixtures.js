/*
 * Recording stand-ins of the comic page's four bridges, made before the
 * editor starts (case files load before the window's load event). Methods
 * record their calls and answer from bridge.returns; signals take handlers
 * and are raised with emit. The page (see tst_comicscripts) holds div.fs
 * 500 x 1000 px at the document origin with three panels: p-2 (ordinal 2,
 * image, 50,100 200x300), p-5 (ordinal 5, image, 280,100 160x300) and p-9
 * (ordinal 9, text "Look out!", 50,500 400x400); panel views magnify 1.5
 * times and have a 3 px border.
 */

function recordingBridge(methods, signals, returns) {
    var bridge = { calls: [], returns: returns || {} };
    methods.forEach(function (name) {
        bridge[name] = function () {
            var args = Array.prototype.slice.call(arguments);
            bridge.calls.push([name, args]);
            var answer = bridge.returns[name];
            return typeof answer === "function" ? answer.apply(null, args) : answer;
        };
    });
    signals.forEach(function (name) {
        var handlers = [];
        bridge[name] = {
            connect: function (first, second) {
                handlers.push(second === undefined ? { target: null, handler: first } : { target: first, handler: second });
            },
            disconnect: function (first, second) {
                var handler = second === undefined ? first : second;
                handlers = handlers.filter(function (entry) { return entry.handler !== handler; });
            },
            emit: function () {
                var args = arguments;
                handlers.slice().forEach(function (entry) {
                    entry.handler.apply(entry.target, args);
                });
            }
        };
    });
    bridge.callsOf = function (name) {
        return bridge.calls.filter(function (call) { return call[0] === name; }).map(function (call) { return call[1]; });
    };
    bridge.lastCall = function (name) {
        var calls = bridge.callsOf(name);
        return calls.length === 0 ? undefined : calls[calls.length - 1];
    };
    bridge.clearCalls = function () {
        bridge.calls = [];
    };
    return bridge;
}

var bridge = recordingBridge(
    ["initJSStates", "emitLoadingDone", "setPaneActionsEnabled", "disableEl", "defineZoom", "itemSelectionChanged",
        "detectPanesInThisPage", "detectPanesInAllPages", "getMagnificationFactor", "log"],
    ["JSHandler", "zoomRectChanged", "stylesheetModified"],
    { getMagnificationFactor: -1 });

var panelManagerBridge = recordingBridge(
    ["addPanel", "updatePanel", "removePanelRequest", "removeOnUndo", "updateImage", "updateOrdinals",
        "itemSelectionChanged", "clear"],
    ["ordinalModified", "setCurrentItem", "removePanel", "panelRectChanged", "actionTriggered"]);
panelManagerBridge.x = 0;
panelManagerBridge.y = 0;
panelManagerBridge.width = 0;
panelManagerBridge.height = 0;

var richtextBridge = recordingBridge(
    ["setEnabled", "addFonts", "updateView", "updateView(QVariantMap)", "emitConsoleLog", "getRelativizedPath"],
    ["updateModel"]);

var propertyBridge = recordingBridge(["setEnabled", "clear", "elementChanged"], ["valueChanged"]);

// Runs fn once the editor took its first undo state (VL_TIMEOUT after start).
function afterFirstSnapshot(fn) {
    window.setTimeout(fn, VL_TIMEOUT + 1);
}

// The alerts the body shows.
function alertsOf(body) {
    var alerts = [];
    var original = window.alert;
    window.alert = function (message) { alerts.push(String(message)); };
    try {
        body();
    } finally {
        window.alert = original;
    }
    return alerts;
}

// The console lines the body writes.
function consoleLinesOf(body) {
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

function anchorOf(sourceId) {
    return $("#" + sourceId).children("a.app-crvx-magnify")[0];
}

// A box relative to div.fs in whole pixels: left, top, outer width and height.
function boxOf(selector) {
    var element = $(selector)[0];
    var page = $("div.fs")[0].getBoundingClientRect();
    var box = element.getBoundingClientRect();
    return [Math.round(box.left - page.left), Math.round(box.top - page.top), Math.round(box.width),
        Math.round(box.height)];
}

function ordinalsOf() {
    return GView.model._arrayOfEls.map(function (entry) { return entry.sourceId + "=" + entry.ordinal; });
}

function logMessages(level) {
    return bridge.callsOf("log").filter(function (args) {
        return level === undefined || args[1] === level;
    }).map(function (args) { return args[0]; });
}
