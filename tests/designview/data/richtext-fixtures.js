/*
 * Helpers of the rich-text, styler and properties cases: recording bridges,
 * fixture markup with an editing style sheet, selections and log capture.
 */

// A bridge that records every call, with signals the page connects to and
// the case emits. answers: method name -> value or function.
function recordingBridge(methods, signalNames, answers) {
    var bridge = { calls: [] };
    methods.forEach(function (method) {
        bridge[method] = function () {
            var args = Array.prototype.slice.call(arguments);
            bridge.calls.push({ method: method, args: args });
            var answer = answers === undefined ? undefined : answers[method];
            return typeof answer === "function" ? answer.apply(null, args) : answer;
        };
    });
    signalNames.forEach(function (signalName) {
        var handlers = [];
        bridge[signalName] = {
            connect: function (target, handler) {
                handlers.push(handler === undefined ? { target: null, handler: target }
                    : { target: target, handler: handler });
            },
            disconnect: function (target, handler) {
                var wanted = handler === undefined ? target : handler;
                handlers = handlers.filter(function (entry) { return entry.handler !== wanted; });
            },
            emit: function () {
                var args = arguments;
                handlers.slice().forEach(function (entry) {
                    entry.handler.apply(entry.target, args);
                });
            },
            connections: function () { return handlers.length; }
        };
    });
    // The calls of one method, as their argument lists.
    bridge.callsOf = function (method) {
        return bridge.calls.filter(function (call) { return call.method === method; })
            .map(function (call) { return call.args; });
    };
    bridge.methods = function () {
        return bridge.calls.map(function (call) { return call.method; });
    };
    bridge.clearCalls = function () {
        bridge.calls = [];
    };
    return bridge;
}

function richtextBridgeStub(answers) {
    var bridge = recordingBridge(["setEnabled", "updateView(QVariantMap)", "addFonts", "emitConsoleLog",
        "getRelativizedPath"], ["updateModel"], answers);
    window.richtextBridge = bridge;
    return bridge;
}

function propertyBridgeStub() {
    var bridge = recordingBridge(["setEnabled", "elementChanged", "clear"], ["valueChanged"]);
    window.propertyBridge = bridge;
    return bridge;
}

// The page: body markup and the editing style sheet with the page's CSS
// ("href" names the page's CSS URL, as the editors give it).
function page(markup, css, href) {
    document.body.innerHTML = markup;
    $("style." + CustomTagClasses.editingStyle).remove();
    var style = document.createElement("style");
    style.className = CustomTagClasses.editingStyle;
    style.setAttribute("href", href === undefined ? "file:///books/tale/html/Page-1.html" : href);
    style.appendChild(document.createTextNode(css === undefined ? "" : css));
    document.getElementsByTagName("head")[0].appendChild(style);
    return style.sheet;
}

function byId(id) {
    return document.getElementById(id);
}

// The first text node under the element whose text contains the text.
function textNode(element, text) {
    var found = null;
    (function walk(node) {
        var i;
        for (i = 0; found === null && i < node.childNodes.length; i++) {
            var child = node.childNodes[i];
            if (child.nodeType === 3 && child.nodeValue.indexOf(text) !== -1) {
                found = child;
            } else {
                walk(child);
            }
        }
    }(element));
    if (found === null) {
        throw new Error("No text node holds " + text);
    }
    return found;
}

function select(startNode, startOffset, endNode, endOffset) {
    var range = document.createRange();
    range.setStart(startNode, startOffset);
    range.setEnd(endNode, endOffset);
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
    return range;
}

// The whole text of an element selected.
function selectText(element) {
    var range = document.createRange();
    range.selectNodeContents(element);
    var selection = window.getSelection();
    selection.removeAllRanges();
    selection.addRange(range);
    return range;
}

function caret(node, offset) {
    return select(node, offset, node, offset);
}

function noSelection() {
    window.getSelection().removeAllRanges();
}

// What the body logs to the console while it runs.
function logged(body) {
    var lines = [];
    var log = console.log;
    console.log = function (text) {
        lines.push(String(text));
    };
    try {
        body();
    } finally {
        console.log = log;
    }
    return lines;
}

function ruleText(sheet, selector) {
    var i;
    for (i = sheet.cssRules.length - 1; i >= 0; i--) {
        if (sheet.cssRules[i].selectorText === selector) {
            return sheet.cssRules[i].style.cssText;
        }
    }
    return null;
}

function ruleValue(sheet, selector, property) {
    var i;
    for (i = sheet.cssRules.length - 1; i >= 0; i--) {
        if (sheet.cssRules[i].selectorText === selector) {
            return sheet.cssRules[i].style.getPropertyValue(property);
        }
    }
    return null;
}

function computed(element, property) {
    return window.getComputedStyle(element, null).getPropertyValue(property);
}

// The computed value of the property for each non-blank text of the element.
function textStyles(element, property) {
    var values = [];
    (function walk(node) {
        var i;
        for (i = 0; i < node.childNodes.length; i++) {
            var child = node.childNodes[i];
            if (child.nodeType === 3 && $.trim(child.nodeValue).length > 0) {
                values.push(child.nodeValue + ":" + computed(child.parentNode, property));
            } else if (child.nodeType === 1) {
                walk(child);
            }
        }
    }(element));
    return values;
}

function isBoldWeight(value) {
    return value === "bold" || parseInt(value, 10) >= 600;
}

// An editable element made current for the controller over a fresh bridge.
function editing(markup, css, className) {
    var sheet = page(markup, css);
    var bridge = richtextBridgeStub({ getRelativizedPath: "scaled-images/cat.png" });
    rtbar.initialize(className === undefined ? "ed" : className, bridge, sheet);
    return { sheet: sheet, bridge: bridge };
}
