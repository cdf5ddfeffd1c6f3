/*
 * Functions shared by every page script of the editors, the CSS editor, the
 * preview and the help pages. Loaded after jQuery, jQuery UI,
 * custom-values.js, messages.js and the two editor plug-ins.
 */

// Set by the editors once their set-up is done.
var pageLoaded = false;

// The view declares "var locale = '<code>';" before the scripts run; this
// declaration keeps that value.
var locale;
if (locale === undefined || locale === null) {
    locale = "en";
}
var Messages = Object.prototype.hasOwnProperty.call(Messages_L, locale) ? Messages_L[locale] : undefined;
var MenuLabels = Object.prototype.hasOwnProperty.call(MenuLabels_L, locale) ? MenuLabels_L[locale] : undefined;

function isUndefined(value) {
    return value === undefined || value === null;
}

function isEmpty(text) {
    return isUndefined(text) || text.length === 0;
}

// Takes variables a script has to accept but does not read.
function unUsedVariable() {
}

// A DOM element of an element or jQuery object; undefined for nothing.
function domElementOf(element) {
    if (isUndefined(element)) {
        return undefined;
    }
    if (element.jquery !== undefined) {
        return element.length > 0 ? element[0] : undefined;
    }
    return element;
}

function injectAttribute(element, name, value) {
    var attributes = {};
    attributes[name] = value;
    injectAttributes(element, attributes);
}

// Sets the attributes (unless set is false) and records their names as added
// by the editor, so that saving can take them out again.
function injectAttributes(element, attributes, set) {
    if (set === undefined) {
        set = true;
    }
    $(element).each(function () {
        var recorded = getInjectedAttributesList(this);
        var name;
        for (name in attributes) {
            if (Object.prototype.hasOwnProperty.call(attributes, name)) {
                if (set) {
                    this.setAttribute(name, attributes[name]);
                }
                recorded[name] = true;
            }
        }
        recorded[CustomAttributes.addedAttributesJson] = true;
        this.setAttribute(CustomAttributes.addedAttributesJson, JSON.stringify(recorded));
    });
}

function getInjectedAttributesList(element) {
    var dom = domElementOf(element);
    var text = dom && dom.getAttribute ? dom.getAttribute(CustomAttributes.addedAttributesJson) : null;
    if (isEmpty(text)) {
        return {};
    }
    try {
        var recorded = JSON.parse(text);
        return recorded !== null && typeof recorded === "object" ? recorded : {};
    } catch (e) {
        console.log("Ignoring unreadable " + CustomAttributes.addedAttributesJson + ": " + text);
        return {};
    }
}

function getNonExistingId(prefix) {
    var candidate = isUndefined(prefix) ? "" : String(prefix);
    var tries;
    for (tries = 0; tries < 4; tries++) {
        if (document.getElementById(candidate) === null) {
            return candidate;
        }
        candidate = candidate + "-" + new Date().getTime();
    }
    return candidate;
}

function getNewAnchorId(ordinal) {
    return getNonExistingId(crvxIdPrefix + "anchor-" + ordinal);
}

function isEventPresent(element, eventType, namespace) {
    var dom = domElementOf(element);
    var events = dom ? $._data(dom, "events") : undefined;
    if (isUndefined(events) || isUndefined(events[eventType])) {
        return false;
    }
    var handlers = events[eventType];
    var i;
    for (i = 0; i < handlers.length; i++) {
        if (isEmpty(namespace) || $.inArray(namespace, (handlers[i].namespace || "").split(".")) !== -1) {
            return true;
        }
    }
    return false;
}

// The parsed data-app-crvx-magnify attribute, whatever it holds; undefined
// when there is none or it cannot be read.
function readMagnifyAttribute(element) {
    var dom = domElementOf(element);
    var text = dom && dom.getAttribute ? dom.getAttribute(KidsBookConstants.dataAppCrvxMagnifyAttr) : null;
    if (isEmpty(text)) {
        return undefined;
    }
    try {
        var json = JSON.parse(text);
        return json !== null && typeof json === "object" ? json : undefined;
    } catch (e) {
        console.log("Unreadable " + KidsBookConstants.dataAppCrvxMagnifyAttr + ": " + text);
        return undefined;
    }
}

function getParsedMagnificationJson(element) {
    var json = readMagnifyAttribute(element);
    if (isUndefined(json) || isUndefined(json.ordinal) || isUndefined(json.targetId)) {
        return undefined;
    }
    return json;
}

function injectRegionMagnifier(sourceAnchor, magnifyFunction, shrinkFunction) {
    var anchor = domElementOf(sourceAnchor);
    var json = getParsedMagnificationJson(anchor);
    if (isUndefined(json)) {
        return;
    }
    if (isEmpty(anchor.id)) {
        anchor.id = getNewAnchorId(json.ordinal);
    }
    injectMagnificationFunctions(anchor.id, json.targetId, magnifyFunction, shrinkFunction);
}

// An id as a single-quoted script string: whatever it holds stays text.
function quotedScriptString(text) {
    return "'" + String(text).replace(/\\/g, "\\\\").replace(/'/g, "\\'").replace(/"/g, "\\x22")
        .replace(/\n/g, "\\n").replace(/\r/g, "\\r").replace(/\u2028/g, "\\u2028").replace(/\u2029/g, "\\u2029") + "'";
}

function injectMagnificationFunctions(anchorId, targetId, magnifyFunction, shrinkFunction) {
    if (isUndefined(anchorId) || isUndefined(targetId) || isUndefined(magnifyFunction) || isUndefined(shrinkFunction)) {
        return;
    }
    var ids = quotedScriptString(anchorId) + ", " + quotedScriptString(targetId);
    var anchor = document.getElementById(anchorId);
    var target = document.getElementById(targetId);
    // The page's content policy compiles no handler attribute: the
    // attribute marks the handler for saving, the function runs it.
    if (anchor !== null) {
        injectAttributes(anchor, { "ondblclick": magnifyFunction + "(" + ids + ");" });
        anchor.ondblclick = function () {
            window[magnifyFunction](anchorId, targetId);
        };
    }
    if (target !== null) {
        injectAttributes(target, { "ondblclick": shrinkFunction + "(" + ids + ");" });
        target.ondblclick = function () {
            window[shrinkFunction](anchorId, targetId);
        };
    }
}

function getFullSpreadDiv() {
    var fs = $(".fs").first();
    if (fs.length > 0 && fs.css("position") !== "static") {
        console.log("getFullSpreadDiv: the page container");
        return fs;
    }
    var added = $("." + VLAddedFullSpreadDivClass).first();
    if (added.length > 0 && added.css("position") === "relative") {
        console.log("getFullSpreadDiv: the container the editor added");
        return added;
    }
    var relative = $("body div").filter(function () {
        return $(this).css("position") === "relative";
    }).first();
    if (relative.length > 0) {
        console.log("getFullSpreadDiv: the first relatively positioned div");
        return relative;
    }
    console.log("getFullSpreadDiv: no container found");
    return null;
}

function setDisplayBlock(element) {
    $(element).removeClass(CustomClasses.displayNone).addClass(CustomClasses.displayBlock);
}

function setDisplayNone(element) {
    $(element).removeClass(CustomClasses.displayBlock).addClass(CustomClasses.displayNone);
}

function shrinkRegion(anchorId, targetId) {
    setDisplayBlock(document.getElementById(anchorId));
    setDisplayNone(document.getElementById(targetId));
}

function magnifyRegion(anchorId, targetId, showBoth) {
    var anchor = document.getElementById(anchorId);
    var target = document.getElementById(targetId);
    if (!showBoth) {
        setDisplayNone(anchor);
    }
    setDisplayBlock(target);
    if (target === null || anchor === null) {
        return;
    }
    var source = getSourceElementFromAnchor(anchor);
    if (isUndefined(source)) {
        return;
    }
    if ($.trim(target.innerHTML).length === 0 || $(target).hasClass(CustomTagContentAppended)) {
        target.innerHTML = source.innerHTML;
        $(target).addClass(CustomTagContentAppended);
    }
}

// Moves an element's box {left, top, width, height} inside the window box
// {left, top, right, bottom}, keeping the margins of pop-ups or of other
// elements. The left and top rules come last: they win for a box larger
// than the window.
function rectifyRegion(elementBox, windowBox, isPopup) {
    var top = isPopup ? TOP_PADDING_POPUP : TOP_PADDING;
    var right = isPopup ? RIGHT_PADDING_POPUP : RIGHT_PADDING;
    var bottom = isPopup ? BOTTOM_PADDING_POPUP : BOTTOM_PADDING;
    var left = isPopup ? LEFT_PADDING_POPUP : LEFT_PADDING;
    var result = { top: elementBox.top, left: elementBox.left };
    if (result.left + elementBox.width + right > windowBox.right) {
        result.left = windowBox.right - elementBox.width - right;
    }
    if (result.top + elementBox.height + bottom > windowBox.bottom) {
        result.top = windowBox.bottom - elementBox.height - bottom;
    }
    if (result.left <= windowBox.left) {
        result.left = windowBox.left + left;
    }
    if (result.top <= windowBox.top) {
        result.top = windowBox.top + top;
    }
    return result;
}

function createLinkTag(href) {
    var link = document.createElement("link");
    link.setAttribute("rel", "stylesheet");
    link.setAttribute("type", "text/css");
    link.setAttribute("href", href);
    return link;
}

function injectCSS(href) {
    var link = createLinkTag(href);
    document.getElementsByTagName("head")[0].appendChild(link);
    return link;
}

function getSourceElementFromAnchor(anchor) {
    var dom = domElementOf(anchor);
    if (isUndefined(dom)) {
        return undefined;
    }
    var json = readMagnifyAttribute(dom);
    if (!isUndefined(json) && !isEmpty(json.sourceId)) {
        var source = document.getElementById(json.sourceId);
        if (source !== null) {
            return source;
        }
    }
    if ($(dom).hasClass(KidsBookConstants.sourceClass)) {
        return dom;
    }
    return $(dom).find("." + KidsBookConstants.sourceClass)[0];
}

function getSourceContainerElementFromAnchor(element) {
    var dom = domElementOf(element);
    if (isUndefined(dom)) {
        return undefined;
    }
    if ($(dom).css("position") === "absolute"
        && $(dom).find("a." + KidsBookConstants.appCrvxMagnifyClass).length === 1) {
        return dom;
    }
    if ($(dom).is("a." + KidsBookConstants.appCrvxMagnifyClass)) {
        return dom.parentNode === null ? undefined : dom.parentNode;
    }
    return undefined;
}

function getAbsoluteContainer(element) {
    var container = getSourceContainerElementFromAnchor(element);
    return isUndefined(container) ? getAbsolutelyPositionedDOMNode(element) : container;
}

function getTargetFromAnchor(anchor) {
    var json = readMagnifyAttribute(anchor);
    if (isUndefined(json) || isEmpty(json.targetId)) {
        return undefined;
    }
    var target = document.getElementById(json.targetId);
    return target === null ? undefined : target;
}

function hasTarget(anchor) {
    var dom = domElementOf(anchor);
    return !isUndefined(dom) && dom.hasAttribute !== undefined
        && dom.hasAttribute(KidsBookConstants.dataAppCrvxMagnifyAttr);
}

function getAnchorFromTarget(target) {
    var dom = domElementOf(target);
    if (isUndefined(dom) || !$(dom).hasClass(KidsBookConstants.targetClass) || isEmpty(dom.id)) {
        return undefined;
    }
    var found;
    $("a[" + KidsBookConstants.dataAppCrvxMagnifyAttr + "]").each(function () {
        var json = readMagnifyAttribute(this);
        if (!isUndefined(json) && json.targetId === dom.id) {
            found = this;
            return false;
        }
        return true;
    });
    return found;
}

function getAnchorElement(element) {
    var dom = domElementOf(element);
    if (isUndefined(dom)) {
        return undefined;
    }
    if ($(dom).is("a." + KidsBookConstants.appCrvxMagnifyClass)) {
        return dom;
    }
    var inside = $(dom).find("a." + KidsBookConstants.appCrvxMagnifyClass);
    if (inside.length === 1) {
        return inside[0];
    }
    if (inside.length > 1) {
        return undefined;
    }
    var above = $(dom).parentsUntil("body").filter("a." + KidsBookConstants.appCrvxMagnifyClass);
    return above.length > 0 ? above[0] : undefined;
}

function getPropertyStyle(element, property) {
    var dom = domElementOf(element);
    if (isUndefined(dom)) {
        return undefined;
    }
    // Script names ("fontSize") as well as CSS names ("font-size").
    var style = window.getComputedStyle(dom, null);
    var value = style.getPropertyValue(property);
    if (isEmpty(value) && style[property] !== undefined) {
        value = style[property];
    }
    return value;
}

function getAbsolutelyPositionedDOMNode(element) {
    var node = domElementOf(element);
    while (!isUndefined(node) && node.nodeType === 1) {
        if (window.getComputedStyle(node, null).getPropertyValue("position") === "absolute") {
            return node;
        }
        node = node.parentNode;
    }
    return undefined;
}

// Enter inserts a line break, not a new block.
function keypressEditHelper(event) {
    var key = event.which || event.keyCode;
    if (key === 13) {
        document.execCommand("insertLineBreak", false, null);
        if (event.preventDefault) {
            event.preventDefault();
        }
        return false;
    }
    return true;
}

function convertToEm(value, base) {
    if (isUndefined(value) || isUndefined(base)) {
        console.log("richtext: convertToEm is taking null arguments");
        return 0;
    }
    return parseInt(value, 10) / parseInt(base, 10);
}

function convertRgbToHex(color) {
    if (isUndefined(color)) {
        console.log("convertrgbtohex is taking null argument");
        return color;
    }
    var parts = /^\s*rgb\(\s*(\d{1,3})\s*,\s*(\d{1,3})\s*,\s*(\d{1,3})\s*\)\s*$/.exec(String(color));
    if (parts === null) {
        return color;
    }
    var hex = "#";
    var i;
    for (i = 1; i <= 3; i++) {
        var digits = Math.min(parseInt(parts[i], 10), 255).toString(16).toUpperCase();
        hex += digits.length < 2 ? "0" + digits : digits;
    }
    return hex;
}

// The selection, or undefined when nothing is selected.
function getSelected() {
    var selection = window.getSelection();
    if (selection === null || selection.rangeCount === 0 || selection.isCollapsed) {
        return undefined;
    }
    return selection;
}

function extractSelectedDocumentFragment() {
    var selection = window.getSelection();
    if (selection === null || selection.rangeCount === 0) {
        return undefined;
    }
    return selection.getRangeAt(0).extractContents();
}

function geParentAnchorNode(node) {
    var current = node;
    while (!isUndefined(current) && current !== document) {
        if (current.nodeType === 1 && current.nodeName.toLowerCase() === "a"
            && (current.className || "").indexOf(KidsBookConstants.appCrvxMagnifyClass) !== -1) {
            return current;
        }
        current = current.parentNode;
    }
    return undefined;
}

function isChildOfAnchorNode(node) {
    return !isUndefined(geParentAnchorNode(node));
}

function getCSSPath(styleSheet) {
    if (isUndefined(styleSheet) || isUndefined(styleSheet.ownerNode) || !styleSheet.ownerNode.getAttribute) {
        return "";
    }
    var href = styleSheet.ownerNode.getAttribute("href");
    return isUndefined(href) ? "" : href;
}

// sprintf("Panel #1# changed to #2#", 3, 4): each value fills the first
// placeholder of its number; a missing value leaves its placeholder.
function sprintf(text) {
    var result = String(text);
    var i;
    for (i = 1; i < arguments.length; i++) {
        if (arguments[i] !== undefined) {
            var value = String(arguments[i]);
            // A pattern, not a text: this engine reads "$&" in what a function
            // gives for a text pattern.
            result = result.replace(new RegExp("#" + i + "#"), function () {
                return value;
            });
        }
    }
    return result;
}

// The page's own style sheets, in document order, without those the
// editor injected.
function getStyleSheetPaths() {
    var paths = [];
    $("link[href]").each(function () {
        var rel = (this.getAttribute("rel") || "").toLowerCase().split(/\s+/);
        if ($.inArray("stylesheet", rel) !== -1 && !$(this).hasClass(CustomTagClasses.injectedStyle)) {
            paths.push(this.getAttribute("href"));
        }
    });
    return paths;
}

function getStyleValue(element, property) {
    return getPropertyStyle(element, property);
}

// The property's computed value in pixels; a percentage is taken of the
// page container's width (along x) or height, at most that size.
function getValuesInPixels(element, property, alongX) {
    if (isUndefined(element) || isUndefined(property)) {
        console.log("getValuesInPixels: missing argument");
        return 0;
    }
    var value = getPropertyStyle(element, property);
    if (isEmpty(value)) {
        return 0;
    }
    value = String(value);
    if (value.charAt(value.length - 1) === "%") {
        var container = $(paneParentElement).first();
        var size = alongX ? container.width() : container.height();
        if (isUndefined(size)) {
            return 0;
        }
        return Math.min(parseFloat(value) * size / 100, size);
    }
    var pixels = parseFloat(value);
    return isNaN(pixels) ? 0 : pixels;
}

function disableImageDragging() {
    $("img").attr("draggable", "false");
}
