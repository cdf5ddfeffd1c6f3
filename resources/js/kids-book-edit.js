/*
 * The kids' page editor (VLKidsEdit): base texts, tap targets and their text
 * pop-ups placed over the artwork of a page or spread, moved, resized, filled
 * and deleted; pop-up order numbers (ordinals); overlap warnings; the cleaned
 * page HTML and CSS for saving; and the page-side operations of the
 * off-screen processor (reading and rewriting one side of a spread).
 *
 * Positions, sizes and text styles live as rules of the editing style sheet
 * (a style element in the head), selected by element id.
 */

// What the user is editing; the view uses the same numbers.
var ElementTypes = {
    OUTSIDE: 0,
    FS: 1,
    BASETEXTONLY: 2,
    BASETEXTWITHTEXTPOPUP: 3,
    TAPTARGET: 4,
    TEXTPOPUP: 5
};

// The codes of the view's context menu.
var TextPopupActions = {
    ADD_POPUP_WITH_TEXT: 0,
    ADD_POPUP_WITH_TAPTARGET: 1,
    DELETE_POPUP_ONLY: 2,
    DELETE_POPUP_WITH_TEXT: 3,
    DELETE_POPUP_WITH_TAPTARGET: 4,
    DELETE_TEXT_ONLY: 5,
    ATTACH_POPUP: 6
};

// The editor of this page, made below.
var VLKidsEdit;

// The rest stays private to this script.
(function () {
    var KidsEditConstants = {
        defaultWidth: 400,
        defaultHeight: 200,
        deleteKey: 46,
        backspaceKey: 8,
        // The text styles the rich-text toolbar sets and a linked pop-up follows.
        textStyles: ["text-align", "font-family", "font-size", "font-weight", "font-style", "text-decoration",
            "line-height", "letter-spacing", "color"],
        // The styles a side's text data carries.
        dataStyles: ["font-size", "font-family", "font-weight", "text-decoration", "font-style", "line-height",
            "letter-spacing", "color", "text-align"]
    };

    function createVLKidsEdit() {
        var NS = ".vlkids";
        var FS_NS = ".vlkidsfs";
        var POPUP_NS = ".vlkidspopup";

        var current = { elementId: "", elementType: ElementTypes.FS };
        var lastClicked = null;
        var borderSelected = false;
        var settings = {};
        // A mouse event that an element handled already; the page background ignores it.
        var ignoredEvent = null;
        var openPopup = null;
        // While set, overlap warnings wait to be settled once at the end of the operation.
        var overlapsDeferred = false;
        var self = {};

        // ------------------------------------------------------------------
        // Small helpers.

        function countMetric(name) {
            if (typeof metricsBridge !== "undefined" && !isUndefined(metricsBridge)) {
                metricsBridge.logCounterMetric(name);
            }
        }

        // A page that no one sees (the off-screen processor hides its page) gets
        // no interaction wiring: no drag and resize handles, tool bars or element
        // events. Nothing of that wiring reaches the saved page.
        function isUnseen() {
            return document.hidden === true || document.webkitHidden === true;
        }

        function pageBridge() {
            return typeof bridge === "undefined" || isUndefined(bridge) ? null : bridge;
        }

        function byId(id) {
            return isEmpty(id) ? null : document.getElementById(id);
        }

        function fsDiv() {
            var fs = getFullSpreadDiv();
            return isUndefined(fs) || fs.length === 0 ? $("div.fs").first() : fs;
        }

        function spreadSize() {
            var fs = fsDiv();
            return { width: fs.width() || 0, height: fs.height() || 0 };
        }

        function isTapTargetAnchor(anchor) {
            var dom = domElementOf(anchor);
            return !isUndefined(dom) && dom.hasAttribute !== undefined && dom.hasAttribute(KidsBookConstants.tapTargetAttr);
        }

        function allAnchors() {
            return $("a." + KidsBookConstants.appCrvxMagnifyClass).filter(function () {
                return !isUndefined(getSourceContainerElementFromAnchor(this));
            });
        }

        function containerOf(anchor) {
            return getSourceContainerElementFromAnchor(anchor);
        }

        function allContainers() {
            return allAnchors().map(function () {
                return containerOf(this);
            });
        }

        function allTargets() {
            return $("div." + KidsBookConstants.targetClass);
        }

        function selectorOf(element) {
            var dom = domElementOf(element);
            if (isUndefined(dom)) {
                return undefined;
            }
            var text = dom.getAttribute(CustomAttributes.selectorJson);
            if (!isEmpty(text)) {
                try {
                    var json = JSON.parse(text);
                    if (!isUndefined(json) && !isEmpty(json.selector)) {
                        return json.selector;
                    }
                } catch (e) {
                    console.log("Unreadable " + CustomAttributes.selectorJson + ": " + text);
                }
            }
            return undefined;
        }

        function giveSelectorJson(element) {
            if (isUndefined(selectorOf(element)) && !isEmpty(element.id)) {
                element.setAttribute(CustomAttributes.selectorJson, JSON.stringify({ selector: "#" + element.id }));
            }
        }

        // ------------------------------------------------------------------
        // The editing style sheet.

        function editingStyleElement() {
            return $("style." + CustomTagClasses.editingStyle).last()[0];
        }

        function editingSheet() {
            var style = editingStyleElement();
            return isUndefined(style) ? null : style.sheet;
        }

        function findRule(selector) {
            var sheet = editingSheet();
            var i;
            if (sheet === null || isEmpty(selector)) {
                return null;
            }
            for (i = sheet.cssRules.length - 1; i >= 0; i--) {
                if (sheet.cssRules[i].selectorText === selector) {
                    return sheet.cssRules[i];
                }
            }
            return null;
        }

        function declarationsOf(rules) {
            if ($.isArray(rules)) {
                return rules;
            }
            var list = [];
            var name;
            for (name in rules) {
                if (Object.prototype.hasOwnProperty.call(rules, name)) {
                    list.push({ propName: name, propValue: rules[name] });
                }
            }
            return list;
        }

        function modifyStyleRule(selector, rules) {
            var sheet = editingSheet();
            if (sheet === null || isEmpty(selector)) {
                return;
            }
            var rule = findRule(selector);
            if (rule === null) {
                try {
                    rule = sheet.cssRules[sheet.insertRule(selector + " {}", sheet.cssRules.length)];
                } catch (e) {
                    console.log("No rule can be made for " + selector + ": " + e.message);
                    return;
                }
            }
            var list = declarationsOf(rules);
            var i;
            for (i = 0; i < list.length; i++) {
                rule.style.setProperty(list[i].propName, String(list[i].propValue), "");
            }
        }

        // Without names the whole rule goes.
        function removeStyleRules(selector, names) {
            var rule = findRule(selector);
            var sheet = editingSheet();
            var i;
            if (rule === null) {
                return;
            }
            if (isUndefined(names)) {
                for (i = sheet.cssRules.length - 1; i >= 0; i--) {
                    if (sheet.cssRules[i] === rule) {
                        sheet.deleteRule(i);
                        return;
                    }
                }
                return;
            }
            for (i = 0; i < names.length; i++) {
                rule.style.removeProperty(typeof names[i] === "string" ? names[i] : names[i].propName);
            }
        }

        // ------------------------------------------------------------------
        // Boxes, moving and resizing.

        // The element's box in its offset parent; a hidden pop-up is measured shown.
        function boxOf(element) {
            var el = $(element);
            var hidden = el.hasClass(CustomClasses.displayNone) || el.css("display") === "none";
            var classes = el.attr("class");
            if (hidden) {
                setDisplayBlock(el);
            }
            var position = el.position() || { left: 0, top: 0 };
            var box = { left: position.left, top: position.top, width: el.outerWidth(), height: el.outerHeight() };
            if (hidden) {
                el.attr("class", classes);
            }
            return box;
        }

        function nonStaticAncestor(element) {
            var node = element.parentNode;
            while (node !== null && node.nodeType === 1 && node !== document.documentElement) {
                if ($(node).css("position") !== "static") {
                    return node;
                }
                node = node.parentNode;
            }
            return document.documentElement;
        }

        // Runs fn with the element shown (a hidden pop-up has no position or size).
        function whileShown(element, fn) {
            var el = $(element);
            var hidden = el.hasClass(CustomClasses.displayNone) || el.css("display") === "none";
            var classes = el.attr("class");
            if (hidden) {
                setDisplayBlock(el);
            }
            var result = fn();
            if (hidden) {
                el.attr("class", classes);
            }
            return result;
        }

        function percent(value, of) {
            return of > 0 ? (value * 100 / of) + "%" : "0%";
        }

        function clearInline(element, reset) {
            if (reset === false) {
                return;
            }
            var names = ["width", "height", "position", "top", "left"];
            var i;
            for (i = 0; i < names.length; i++) {
                element.style.removeProperty(names[i]);
            }
            if (isEmpty(element.getAttribute("style"))) {
                element.removeAttribute("style");
            }
        }

        function spreadWindow() {
            var size = spreadSize();
            return { left: 0, top: 0, right: size.width, bottom: size.height };
        }

        function isOpened(target) {
            return !isUndefined(target) && String(target.getAttribute("isOpened")) === "true";
        }

        // The anchor gets a rule filling its container unless it fills it already.
        function fillContainer(container) {
            var anchor = $(container).children("a." + KidsBookConstants.appCrvxMagnifyClass)[0];
            if (isUndefined(anchor) || isEmpty(anchor.id)) {
                return;
            }
            var a = $(anchor);
            if (a.css("display") === "block" && Math.abs(a.outerWidth() - $(container).width()) < 1
                && Math.abs(a.outerHeight() - $(container).height()) < 1) {
                return;
            }
            modifyStyleRule("#" + anchor.id, [{ propName: "width", propValue: "100%" },
                { propName: "height", propValue: "100%" }, { propName: "display", propValue: "block" }]);
        }

        // The pop-up follows its text box unless it was opened.
        function placeTargetAtSource(container, size) {
            var anchor = $(container).children("a." + KidsBookConstants.appCrvxMagnifyClass)[0];
            var target = getTargetFromAnchor(anchor);
            if (isUndefined(target) || isOpened(target)) {
                return undefined;
            }
            var position = $(container).position();
            var box = boxOf(target);
            var width = isUndefined(size) ? box.width : size.width;
            var height = isUndefined(size) ? box.height : size.height;
            var fitted = rectifyRegion({ left: position.left, top: position.top, width: width, height: height },
                spreadWindow(), true);
            target.style.left = fitted.left + "px";
            target.style.top = fitted.top + "px";
            return target;
        }

        function moveRegion(element, reset) {
            var dom = domElementOf(element);
            var selector = selectorOf(dom);
            if (isUndefined(selector)) {
                console.log("moveRegion: no selector for " + (dom ? dom.id : dom));
                return;
            }
            var isContainer = !isUndefined(getSourceContainerElementFromAnchor(dom))
                && !$(dom).hasClass(KidsBookConstants.targetClass);
            if (isContainer) {
                placeTargetAtSource(dom);
            }
            var ancestor = nonStaticAncestor(dom);
            var position = whileShown(dom, function () {
                return $(dom).position();
            });
            modifyStyleRule(selector, [{ propName: "left", propValue: percent(position.left, $(ancestor).width()) },
                { propName: "top", propValue: percent(position.top, $(ancestor).height()) }]);
            countMetric("base-text-move");
            clearInline(dom, reset);
            if (isContainer) {
                fillContainer(dom);
                updateOverlapWarnings(dom);
            }
        }

        function writeSize(dom, selector, isContainer) {
            var ancestor = nonStaticAncestor(dom);
            var el = $(dom);
            var size = whileShown(dom, function () {
                return { width: el.width(), height: el.height() };
            });
            var width = size.width;
            var height = size.height;
            modifyStyleRule(selector, [{ propName: "width", propValue: percent(width, $(ancestor).width()) }]);
            if (isContainer) {
                var text = getSourceElementFromAnchor($(dom).children("a." + KidsBookConstants.appCrvxMagnifyClass)[0]);
                if (!isUndefined(text) && !isEmpty(text.id)) {
                    // The text's own border and padding count toward the box.
                    var extra = $(text).outerHeight() - $(text).height();
                    modifyStyleRule("#" + text.id, [{ propName: "min-height",
                        propValue: Math.max(0, Math.round(height - extra)) + "px" }]);
                }
                modifyStyleRule(selector, [{ propName: "height", propValue: "auto" }]);
                removeStyleRules(selector, ["height"]);
            } else {
                modifyStyleRule(selector, [{ propName: "min-height", propValue: percent(height, $(ancestor).height()) }]);
            }
        }

        function resizeRegion(element, reset) {
            var dom = domElementOf(element);
            var selector = selectorOf(dom);
            if (isUndefined(selector)) {
                console.log("resizeRegion: no selector for " + (dom ? dom.id : dom));
                return;
            }
            var anchor = getAnchorElement(dom);
            var isContainer = !isUndefined(anchor) && !$(dom).hasClass(KidsBookConstants.targetClass)
                && getSourceContainerElementFromAnchor(anchor) === dom;
            writeSize(dom, selector, isContainer);
            countMetric("base-text-resize");
            if (isContainer && !isTapTargetAnchor(anchor)) {
                var target = getTargetFromAnchor(anchor);
                if (!isUndefined(target) && !isOpened(target)) {
                    var size = { width: $(dom).width() * KidsBookConstants.targetZoomFactor,
                        height: $(dom).height() * KidsBookConstants.targetZoomFactor };
                    target.style.width = size.width + "px";
                    target.style.height = size.height + "px";
                    placeTargetAtSource(dom, size);
                    moveRegion(target, false);
                    writeSize(target, selectorOf(target), false);
                }
            }
            clearInline(dom, reset);
            if (isContainer) {
                fillContainer(dom);
                updateOverlapWarnings(dom);
            }
        }

        function editorFunctions() {
            return { modifyStyleRule: modifyStyleRule, removeStyleRules: removeStyleRules,
                moveRegion: moveRegion, resizeRegion: resizeRegion };
        }

        function adder() {
            return createVLKidsEditPopUpAdder(editorFunctions());
        }

        // ------------------------------------------------------------------
        // Overlap warnings.

        function overlaps(a, b) {
            return a.left <= b.left + b.width && b.left <= a.left + a.width
                && a.top <= b.top + b.height && b.top <= a.top + a.height;
        }

        function touchesSpreadEdge(box) {
            var fs = fsDiv();
            var position = fs.position() || { left: 0, top: 0 };
            var spread = { left: position.left, top: position.top, width: fs.outerWidth(), height: fs.outerHeight() };
            var within = function (value, from, length) {
                return value >= from && value <= from + length;
            };
            return within(spread.left, box.left, box.width) || within(spread.left + spread.width, box.left, box.width)
                || within(spread.top, box.top, box.height) || within(spread.top + spread.height, box.top, box.height);
        }

        function overlapsAnother(container) {
            var box = boxOf(container);
            var found = false;
            allContainers().each(function () {
                if (this !== container && overlaps(box, boxOf(this))) {
                    found = true;
                    return false;
                }
                return true;
            });
            return found;
        }

        function isContainerOverlapping(container, withoutEdges) {
            var dom = domElementOf(container);
            if (isUndefined(dom)) {
                return false;
            }
            if (!withoutEdges && touchesSpreadEdge(boxOf(dom))) {
                return true;
            }
            return overlapsAnother(dom);
        }

        function warn(container) {
            var anchor = $(container).children("a." + KidsBookConstants.appCrvxMagnifyClass);
            $(container).addClass(CustomClasses.highlightValidationError);
            if (anchor.children("div." + CustomTagClasses.overlapValidation).length > 0) {
                return;
            }
            var div = $("<div></div>").addClass(CustomTagClasses.overlapValidation);
            $("<a></a>").attr("title", Messages.overlappingValidationToolTip).append("<span></span>").appendTo(div);
            anchor.append(div);
        }

        function unwarn(container) {
            $(container).removeClass(CustomClasses.highlightValidationError);
            $(container).find("div." + CustomTagClasses.overlapValidation).remove();
        }

        function settleOverlapWarnings() {
            if (!overlapsDeferred) {
                resetOverlapWarnings();
            }
        }

        function resetOverlapWarnings() {
            allContainers().each(function () {
                if (isContainerOverlapping(this, false)) {
                    warn(this);
                } else {
                    unwarn(this);
                }
            });
        }

        // After the container moved or was resized; its own edges do not count.
        function updateOverlapWarnings(moved) {
            if (overlapsDeferred) {
                return;
            }
            var box = boxOf(moved);
            var any = false;
            allContainers().each(function () {
                if (this === moved) {
                    return;
                }
                if (overlaps(box, boxOf(this))) {
                    any = true;
                    warn(this);
                } else if (!isContainerOverlapping(this, false)) {
                    unwarn(this);
                }
            });
            if (any) {
                warn(moved);
            } else {
                unwarn(moved);
            }
        }

        // ------------------------------------------------------------------
        // Ordinals.

        function ordinalLabelOf(anchor) {
            var container = containerOf(anchor);
            return isUndefined(container) ? $() : $(container).children("a." + CustomTagClasses.ordinalEditable);
        }

        function setOrdinal(anchor, ordinal) {
            var json = readMagnifyAttribute(anchor);
            if (isUndefined(json)) {
                return;
            }
            json.ordinal = ordinal;
            anchor.setAttribute(KidsBookConstants.dataAppCrvxMagnifyAttr,
                JSON.stringify({ sourceId: json.sourceId, targetId: json.targetId, ordinal: ordinal }));
            var label = ordinalLabelOf(anchor);
            if (label.length > 0 && label.children("input").length === 0) {
                label.text(String(ordinal));
            }
        }

        function getMaxOrdinal() {
            return $("a[" + KidsBookConstants.dataAppCrvxMagnifyAttr + "]").length;
        }

        function getNextOrdinal() {
            return getMaxOrdinal() + 1;
        }

        function ordinalOf(anchor) {
            var json = getParsedMagnificationJson(anchor);
            return isUndefined(json) ? -1 : parseInt(json.ordinal, 10);
        }

        function editOrdinal(anchorId) {
            var anchor = byId(anchorId);
            var label = ordinalLabelOf(anchor);
            if (label.length === 0 || label.children("input").length > 0) {
                return;
            }
            var first = ordinalOf(anchor);
            var input = $("<input type=\"text\" maxlength=\"2\" size=\"2\"/>").val(String(first));
            input.attr("data-first-value", String(first));
            label.empty().append(input);
            input.bind("click" + NS + " mousedown" + NS + " mouseup" + NS, function (event) {
                event.stopPropagation();
            });
            input.bind("blur" + NS, function () {
                self.ordinalModified(anchorId);
            });
            input.bind("keypress" + NS, function (event) {
                if ((event.which || event.keyCode) === 13) {
                    event.preventDefault();
                    self.ordinalModified(anchorId);
                }
            });
            input[0].focus();
        }

        function ordinalModified(anchorId) {
            var anchor = byId(anchorId);
            var label = ordinalLabelOf(anchor);
            var input = label.children("input");
            if (input.length === 0) {
                return;
            }
            var first = parseInt(input.attr("data-first-value"), 10);
            var text = $.trim(String(input.val()));
            var wanted = /^[0-9]+$/.test(text) ? parseInt(text, 10) : NaN;
            input.unbind(NS);
            label.empty();
            if (isNaN(wanted) || wanted < 1 || wanted > getMaxOrdinal() || wanted === first) {
                label.text(String(first));
                return;
            }
            $("a[" + KidsBookConstants.dataAppCrvxMagnifyAttr + "]").each(function () {
                if (this === anchor) {
                    return;
                }
                var ordinal = ordinalOf(this);
                if (first < wanted && ordinal > first && ordinal <= wanted) {
                    setOrdinal(this, ordinal - 1);
                } else if (first > wanted && ordinal >= wanted && ordinal < first) {
                    setOrdinal(this, ordinal + 1);
                }
            });
            setOrdinal(anchor, wanted);
            label.text(String(wanted));
        }

        function applyPendingOrdinalEdits() {
            $("a." + CustomTagClasses.ordinalEditable).has("input").each(function () {
                var container = this.parentNode;
                var anchor = $(container).children("a." + KidsBookConstants.appCrvxMagnifyClass)[0];
                if (!isUndefined(anchor)) {
                    self.ordinalModified(anchor.id);
                }
            });
        }

        function renumberOrdinalsAfterDelete(removed) {
            $("a[" + KidsBookConstants.dataAppCrvxMagnifyAttr + "]").each(function () {
                var ordinal = ordinalOf(this);
                if (ordinal > removed) {
                    setOrdinal(this, ordinal - 1);
                }
            });
        }

        // ------------------------------------------------------------------
        // Editability, tool bars and events of one base text or tap target.

        function setContentEditability(element, editable) {
            var dom = domElementOf(element);
            if (isUndefined(dom)) {
                return;
            }
            if (editable) {
                $(dom).addClass(CustomClasses.editable);
                injectAttribute(dom, "contenteditable", "true");
                if (typeof rtbar !== "undefined") {
                    rtbar.insertHandler(dom);
                }
            } else {
                $(dom).removeClass(CustomClasses.editable);
                dom.removeAttribute("contenteditable");
                // The rich-text controller's handlers go with the editability.
                $.each(["onmouseup", "onselectionchange", "onkeyup", "onfocusin", "onfocusout"], function (i, name) {
                    unUsedVariable(i);
                    dom.removeAttribute(name);
                });
            }
        }

        function toolBarOffset() {
            return VlToolBarConstants.toolBarSize + 2 * VlToolBarConstants.activeAreaBorderSize + 4;
        }

        function addToolBar(anchor) {
            var container = containerOf(anchor);
            var a = $(anchor);
            a.vltoolbar("destroy");
            a.vltoolbar({ zoom: 1 / zoomValue });
            var d = toolBarOffset();
            if ($(container).position().top > d) {
                a.vltoolbar("setTopPosition", -d + "px");
            } else {
                a.vltoolbar("setBottomPosition", -(d - 1) + "px");
            }
            var json = getParsedMagnificationJson(anchor);
            var anchorId = anchor.id;
            var item = $("<div></div>");
            if (!isUndefined(json)) {
                item.addClass("open-text-popup").attr("title", Messages.openPopupToolTip)
                    .on("click", function () {
                        VLKidsEdit.openTextPopup(anchorId, json.targetId);
                    });
                $("<span></span>").text(MenuLabels.viewPopup).appendTo(item);
            } else {
                item.addClass("attach-text-popup").attr("title", Messages.attachPopupToolTip)
                    .on("click", function () {
                        VLKidsEdit.addTextPopupOnly(document.getElementById(anchorId));
                    });
                $("<span></span>").text(MenuLabels.addPopupOnly).appendTo(item);
            }
            a.vltoolbar("addItem", item);
        }

        function deleteActionFor(anchor) {
            if (isTapTargetAnchor(anchor)) {
                return TextPopupActions.DELETE_POPUP_WITH_TAPTARGET;
            }
            return hasTarget(anchor) ? TextPopupActions.DELETE_POPUP_WITH_TEXT : TextPopupActions.DELETE_TEXT_ONLY;
        }

        function installElementEvents(anchor) {
            var container = containerOf(anchor);
            var text = getSourceElementFromAnchor(anchor);
            var tap = isTapTargetAnchor(anchor);
            $(anchor).unbind(NS);
            $(container).children("div.ui-resizable-handle, div." + CustomTagClasses.dragStyle).unbind(NS);
            if (!isUndefined(text)) {
                $(text).unbind(NS);
            }
            $(anchor).bind("mousedown" + NS, function (event) {
                if ($(event.target).closest("." + CustomTagClasses.toolBarBar + ", ."
                    + CustomTagClasses.ordinalEditable).length > 0) {
                    ignoredEvent = event.originalEvent;
                    return;
                }
                self.setCurrentEditElement(text.id);
                borderSelected = tap;
                ignoredEvent = event.originalEvent;
            });
            $(container).children("div.ui-resizable-handle, div." + CustomTagClasses.dragStyle)
                .bind("mousedown" + NS, function (event) {
                    self.setCurrentEditElement(text.id);
                    borderSelected = true;
                    ignoredEvent = event.originalEvent;
                });
            injectAttribute(anchor, "tabindex", "0");
            $(anchor).bind("keydown" + NS, function (event) {
                var key = event.which || event.keyCode;
                if ((key === KidsEditConstants.deleteKey || key === KidsEditConstants.backspaceKey) && borderSelected) {
                    event.preventDefault();
                    event.stopPropagation();
                    confirmAndRemoveTextPopUp(anchor, deleteActionFor(anchor));
                }
            });
            if (!isUndefined(text) && !tap) {
                $(text).bind("keypress" + NS, function (event) {
                    borderSelected = false;
                    return keypressEditHelper(event);
                });
            }
        }

        function removeElementEvents(anchor) {
            var container = containerOf(anchor);
            $(anchor).unbind(NS);
            $(container).children("div.ui-resizable-handle, div." + CustomTagClasses.dragStyle).unbind(NS);
            var text = getSourceElementFromAnchor(anchor);
            if (!isUndefined(text)) {
                $(text).unbind(NS);
            }
        }

        function makeMovable(container) {
            var c = $(container);
            if (!c.hasClass("ui-resizable")) {
                c.resizable({
                    handles: "ne, nw, se, sw",
                    // Above the edge handles, which run into the corners.
                    zIndex: 1000,
                    containment: "div.fs",
                    start: function () {
                        removeStyleRules(selectorOf(container), ["min-height"]);
                    },
                    stop: function () {
                        // The size the user gave stays until it is written.
                        moveRegion(container, false);
                        resizeRegion(container);
                    }
                });
            }
            if (!c.hasClass("ui-draggable")) {
                c.vldraggable({
                    containment: "div.fs",
                    stop: function () {
                        moveRegion(container);
                    }
                });
            }
        }

        // Editing state only: editability, dragging and resizing.
        function applyEditingState(anchor) {
            var container = containerOf(anchor);
            var text = getSourceElementFromAnchor(anchor);
            var tap = isTapTargetAnchor(anchor);
            $(anchor).addClass(CustomClasses.togglable);
            $(container).addClass(CustomClasses.source).addClass(tap ? CustomClasses.sourceTapTarget
                : CustomClasses.sourceBaseText).addClass(CustomClasses.positionable);
            if (!tap && !isUndefined(text)) {
                setContentEditability(text, true);
            }
            if (!isUnseen()) {
                makeMovable(container);
            }
            giveSelectorJson(container);
        }

        function prepareBaseText(anchor) {
            var container = containerOf(anchor);
            if (isUndefined(container)) {
                return;
            }
            var json = getParsedMagnificationJson(anchor);
            if (!isUndefined(json) && ordinalLabelOf(anchor).length === 0) {
                var anchorId = anchor.id;
                var label = $("<a></a>").addClass(CustomTagClasses.ordinalEditable)
                    .attr("title", Messages.ordinalToolTip).text(String(json.ordinal))
                    .on("click", function () {
                        VLKidsEdit.editOrdinal(anchorId);
                    })
                    .css("zoom", 1 / zoomValue);
                $(container).append(label);
            }
            applyEditingState(anchor);
            if (!isUnseen()) {
                addToolBar(anchor);
                installBackgroundHandler();
                installElementEvents(anchor);
            }
            settleOverlapWarnings();
        }

        // ------------------------------------------------------------------
        // The page background.

        function backgroundMouseDown(event) {
            var fs = fsDiv();
            var offset = fs.offset();
            lastClicked = { left: event.pageX - offset.left, top: event.pageY - offset.top };
            if (ignoredEvent !== null && ignoredEvent === event.originalEvent) {
                ignoredEvent = null;
                return;
            }
            self.resetCurrentEditElement(false);
            event.stopPropagation();
        }

        function installBackgroundHandler() {
            var fs = fsDiv();
            if (!isEventPresent(fs, "mousedown", FS_NS.substring(1))) {
                fs.bind("mousedown" + FS_NS, backgroundMouseDown);
            }
        }

        // ------------------------------------------------------------------
        // Current edit.

        function resetCurrentEditElement(isOutside) {
            if (typeof rtbar !== "undefined") {
                rtbar.resetCurrentElement();
            }
            current = { elementId: "", elementType: isOutside === true ? ElementTypes.OUTSIDE : ElementTypes.FS };
            $("." + CustomClasses.currentElement).removeClass(CustomClasses.currentElement);
            $("." + CustomClasses.currentAbsoluteElement).removeClass(CustomClasses.currentAbsoluteElement);
        }

        function setCurrentEditElement(elementId) {
            resetCurrentEditElement(false);
            var element = byId(elementId);
            if (element === null) {
                return;
            }
            var anchor = $(element).hasClass(KidsBookConstants.targetClass) ? undefined : getAnchorElement(element);
            var focus = element;
            if (!isUndefined(anchor)) {
                element = getSourceElementFromAnchor(anchor) || element;
                if (isTapTargetAnchor(anchor)) {
                    current.elementType = ElementTypes.TAPTARGET;
                    focus = anchor;
                } else {
                    current.elementType = hasTarget(anchor) ? ElementTypes.BASETEXTWITHTEXTPOPUP
                        : ElementTypes.BASETEXTONLY;
                    if (typeof rtbar !== "undefined") {
                        rtbar.setCurrentElement(element);
                    }
                }
            } else {
                current.elementType = ElementTypes.TEXTPOPUP;
                var popupAnchor = getAnchorFromTarget(element);
                if (hybridTextHelper.isUnlinkedElement(popupAnchor) && typeof rtbar !== "undefined") {
                    rtbar.setCurrentElement(element);
                }
            }
            current.elementId = element.id;
            $(element).addClass(CustomClasses.currentElement);
            $(getAbsoluteContainer(element)).addClass(CustomClasses.currentAbsoluteElement);
            if (focus.focus) {
                focus.focus();
            }
        }

        function getCurrentEditElement() {
            return { elementId: current.elementId, elementType: current.elementType };
        }

        // ------------------------------------------------------------------
        // Pop-ups.

        function anchorsWithPopup() {
            return allAnchors().filter(function () {
                return hasTarget(this);
            });
        }

        function openTextPopup(anchorId, targetId) {
            var anchor = byId(anchorId);
            var target = byId(targetId);
            if (anchor === null || target === null) {
                return;
            }
            if (openPopup !== null) {
                closeTextPopup();
            }
            var text = getSourceElementFromAnchor(anchor);
            var tap = isTapTargetAnchor(anchor);
            injectAttributes(target, { "isOpened": "true" });
            setContentEditability(text, false);
            setContentEditability(target, false);
            magnifyRegion(anchorId, targetId, true);
            if (!tap) {
                setContentEditability(text, true);
            }
            if (hybridTextHelper.isUnlinkedElement(anchor)) {
                setContentEditability(target, true);
            }
            openPopup = { anchorId: anchorId, targetId: targetId };
            setCurrentEditElement(targetId);
            if (!tap) {
                var t = $(target);
                t.vltoolbar("destroy");
                t.vltoolbar({ toolBarType: "always", zoom: 1 / zoomValue,
                    topPosition: hybridTextHelper.linkToolBarPosition(target) });
                t.vltoolbar("addItem", hybridTextHelper.createLinkToolButton(anchor));
            }
            anchorsWithPopup().each(function () {
                $(this).vltoolbar("destroy");
            });
            removeElementEvents(anchor);
            fsDiv().unbind(FS_NS);
            var fs = fsDiv();
            fs.bind("mousedown" + POPUP_NS, function (event) {
                if ($(event.target).closest(target).length > 0) {
                    return;
                }
                if (event.which === RIGHT_CLICK_BUTTON && pageBridge() !== null) {
                    pageBridge().setContextMenuIgnored(true);
                }
                closeTextPopup(anchorId, targetId);
            });
            $(target).bind("mousedown" + POPUP_NS, function (event) {
                event.stopPropagation();
            });
            $(target).bind("keypress" + POPUP_NS, function (event) {
                return keypressEditHelper(event);
            });
        }

        function closeTextPopup(anchorId, targetId) {
            if (isUndefined(anchorId) && openPopup !== null) {
                anchorId = openPopup.anchorId;
                targetId = openPopup.targetId;
            }
            var anchor = byId(anchorId);
            var target = byId(targetId);
            if (anchor === null || target === null) {
                openPopup = null;
                return;
            }
            var text = getSourceElementFromAnchor(anchor);
            setContentEditability(text, false);
            setContentEditability(target, false);
            shrinkRegion(anchorId, targetId);
            if (!isTapTargetAnchor(anchor)) {
                setContentEditability(text, true);
            }
            $(target).vltoolbar("destroy");
            anchorsWithPopup().each(function () {
                addToolBar(this);
            });
            fsDiv().unbind(POPUP_NS);
            $(target).unbind(POPUP_NS);
            openPopup = null;
            installBackgroundHandler();
            installElementEvents(anchor);
            setCurrentEditElement(text.id);
        }

        function getStyleProperties(element, names) {
            var dom = domElementOf(element);
            var list = [];
            var rule = isUndefined(dom) || isEmpty(dom.id) ? null : findRule("#" + dom.id);
            var wanted = isUndefined(names) ? KidsEditConstants.textStyles : names;
            var i;
            if (rule === null) {
                return list;
            }
            for (i = 0; i < wanted.length; i++) {
                var value = rule.style.getPropertyValue(wanted[i]);
                if (!isEmpty(value)) {
                    list.push({ propName: wanted[i], propValue: value });
                }
            }
            return list;
        }

        function popupRules(rules) {
            var list = [];
            var i;
            for (i = 0; i < rules.length; i++) {
                var rule = { propName: rules[i].propName, propValue: rules[i].propValue };
                if (i === 0 && rule.propName === "font-size") {
                    var number = parseFloat(rule.propValue);
                    if (!isNaN(number)) {
                        rule.propValue = (number * KidsBookConstants.targetZoomFactor) + "em";
                    }
                }
                list.push(rule);
            }
            return list;
        }

        // The pop-up takes the base text's text styles (font size one and a half times).
        function updateTargetContainerStyles(anchor) {
            var dom = domElementOf(anchor);
            var target = getTargetFromAnchor(dom);
            var text = getSourceElementFromAnchor(dom);
            if (isUndefined(target) || isUndefined(text)) {
                return;
            }
            removeStyleRules("#" + target.id, KidsEditConstants.textStyles);
            var styles = getStyleProperties(text);
            var i;
            for (i = 0; i < styles.length; i++) {
                self.richTextCallback(text, [styles[i]], true);
            }
        }

        function richTextCallback(element, rules, always) {
            var dom = domElementOf(element);
            if (isUndefined(dom) || isUndefined(rules) || rules.length === 0) {
                return;
            }
            var anchor = getAnchorElement(dom);
            if (isUndefined(anchor) || isTapTargetAnchor(anchor)) {
                return;
            }
            var target = getTargetFromAnchor(anchor);
            if (isUndefined(target) || hybridTextHelper.isUnlinkedElement(anchor)) {
                return;
            }
            if (always !== true && current.elementId !== dom.id) {
                return;
            }
            modifyStyleRule("#" + target.id, popupRules(rules));
            countMetric("text-popup-style");
        }

        function toggleLinkState(anchorId) {
            var anchor = byId(anchorId);
            var json = getParsedMagnificationJson(anchor);
            if (anchor === null || isUndefined(json) || pageBridge() === null) {
                return;
            }
            var unlinked = hybridTextHelper.isUnlinkedElement(anchor);
            if (!pageBridge().showConfirmation(unlinked ? Messages.relinkPopupMessage : Messages.unlinkPopupMessage)) {
                return;
            }
            closeTextPopup(anchorId, json.targetId);
            if (unlinked) {
                hybridTextHelper.linkSourceToTarget(anchor);
            } else {
                hybridTextHelper.unlinkSourceFromTarget(anchor);
            }
            openTextPopup(anchorId, json.targetId);
        }

        // ------------------------------------------------------------------
        // Cleaning.

        function classValues(map) {
            var list = [];
            var key;
            for (key in map) {
                if (Object.prototype.hasOwnProperty.call(map, key)) {
                    list.push(map[key]);
                }
            }
            return list;
        }

        function cleanUp(element) {
            var tagClasses = classValues(CustomTagClasses);
            var editorClasses = classValues(CustomClasses);
            var clean = function (node) {
                var el = $(node);
                var i;
                for (i = 0; i < tagClasses.length; i++) {
                    if (el.hasClass(tagClasses[i])) {
                        el.remove();
                        return;
                    }
                }
                for (i = 0; i < editorClasses.length; i++) {
                    el.removeClass(editorClasses[i]);
                }
                if (el.hasClass(CustomTagContentAppended)) {
                    el.empty();
                    el.removeClass(CustomTagContentAppended);
                }
                if (node.getAttribute("class") !== null && $.trim(node.getAttribute("class")).length === 0) {
                    node.removeAttribute("class");
                }
                var recorded = getInjectedAttributesList(node);
                var name;
                for (name in recorded) {
                    if (Object.prototype.hasOwnProperty.call(recorded, name)) {
                        node.removeAttribute(name);
                    }
                }
                var children = $(node).children().get();
                for (i = 0; i < children.length; i++) {
                    clean(children[i]);
                }
            };
            clean(domElementOf(element));
        }

        // ------------------------------------------------------------------
        // Deleting.

        function removeTextPopupOnly(anchor) {
            var dom = domElementOf(anchor);
            var ordinal = ordinalOf(dom);
            if (openPopup !== null && openPopup.anchorId === dom.id) {
                closeTextPopup();
            }
            if (!adder().removeTextPopupOnly(dom)) {
                return false;
            }
            ordinalLabelOf(dom).remove();
            if (ordinal > 0) {
                renumberOrdinalsAfterDelete(ordinal);
            }
            return true;
        }

        function removeBaseTextOnly(anchor) {
            var removed = adder().removeBaseTextOnly(anchor);
            if (removed) {
                resetCurrentEditElement(false);
                settleOverlapWarnings();
            }
            return removed;
        }

        function removeBaseTextAndTextPopup(anchor) {
            var dom = domElementOf(anchor);
            if (isUndefined(dom)) {
                return false;
            }
            countMetric("text-popup-delete");
            removeTextPopupOnly(dom);
            return removeBaseTextOnly(dom);
        }

        // Un-edits the base text, cleans it, lets fn change it and prepares it again.
        function reworkBaseText(anchor, fn) {
            var container = containerOf(anchor);
            var text = getSourceElementFromAnchor(anchor);
            $(anchor).vltoolbar("destroy");
            // An unseen page made none.
            $(container).filter(".ui-resizable").resizable("destroy");
            $(container).filter(".ui-draggable").vldraggable("destroy");
            removeElementEvents(anchor);
            setContentEditability(text, false);
            cleanUp(container);
            var result = fn();
            prepareBaseText(anchor);
            return result;
        }

        function confirmAndRemoveTextPopUp(anchor, action) {
            var messages = {};
            messages[TextPopupActions.DELETE_POPUP_ONLY] = Messages.deletePopupOnly;
            messages[TextPopupActions.DELETE_POPUP_WITH_TEXT] = Messages.deletePopupAndText;
            messages[TextPopupActions.DELETE_POPUP_WITH_TAPTARGET] = Messages.deletePopupAndTapTarget;
            messages[TextPopupActions.DELETE_TEXT_ONLY] = Messages.deleteTextOnly;
            var dom = domElementOf(anchor);
            if (isUndefined(dom) || isUndefined(messages[action]) || pageBridge() === null) {
                return;
            }
            var style = dom.getAttribute("style");
            dom.style.backgroundColor = "blue";
            var yes = pageBridge().showConfirmation(messages[action]);
            if (yes) {
                if (action === TextPopupActions.DELETE_POPUP_ONLY) {
                    reworkBaseText(dom, function () {
                        return removeTextPopupOnly(dom);
                    });
                } else if (action === TextPopupActions.DELETE_TEXT_ONLY) {
                    removeBaseTextOnly(dom);
                } else {
                    removeBaseTextAndTextPopup(dom);
                }
            }
            if (style === null) {
                dom.removeAttribute("style");
            } else {
                dom.setAttribute("style", style);
            }
        }

        // ------------------------------------------------------------------
        // Creating.

        function addElement(kind, position, width, height, silent) {
            var made = adder();
            var anchor;
            if (kind === ElementTypes.TAPTARGET) {
                anchor = made.addTapTargetWithTextPopup(position, width, height, silent);
            } else if (kind === ElementTypes.BASETEXTWITHTEXTPOPUP) {
                anchor = made.addBaseTextWithTextPopup(position, width, height, silent);
            } else {
                anchor = made.addBaseTextOnly(position, width, height);
            }
            if (isUndefined(anchor)) {
                return undefined;
            }
            var text = getSourceElementFromAnchor(anchor);
            if (kind !== ElementTypes.TAPTARGET && typeof rtbar !== "undefined") {
                rtbar.insertHandler(text);
            }
            prepareBaseText(anchor);
            if (kind !== ElementTypes.TAPTARGET) {
                setCurrentEditElement(text.id);
            }
            return anchor;
        }

        function addTextPopupOnly(anchor) {
            var dom = domElementOf(anchor);
            if (isUndefined(dom)) {
                return undefined;
            }
            return reworkBaseText(dom, function () {
                return adder().addTextPopupOnly(dom);
            });
        }

        function lastClickedOrDefault() {
            var point = lastClicked;
            return isUndefined(point) ? undefined : { left: point.left, top: point.top };
        }

        function currentAnchor() {
            var element = byId(current.elementId);
            if (element === null) {
                return undefined;
            }
            if ($(element).hasClass(KidsBookConstants.targetClass)) {
                return getAnchorFromTarget(element);
            }
            return getAnchorElement(element);
        }

        function contextMenuCallback(action) {
            var code = parseInt(action, 10);
            if (code === TextPopupActions.ADD_POPUP_WITH_TEXT) {
                addElement(ElementTypes.BASETEXTWITHTEXTPOPUP, lastClickedOrDefault());
            } else if (code === TextPopupActions.ADD_POPUP_WITH_TAPTARGET) {
                addElement(ElementTypes.TAPTARGET, lastClickedOrDefault());
            } else if (code === TextPopupActions.ATTACH_POPUP) {
                var anchor = currentAnchor();
                if (!isUndefined(anchor)) {
                    addTextPopupOnly(anchor);
                }
            } else {
                var target = currentAnchor();
                if (!isUndefined(target)) {
                    confirmAndRemoveTextPopUp(target, code);
                }
            }
            lastClicked = null;
        }

        function restoreZoomCallback(z) {
            var value = parseFloat(z);
            if (isUndefined(z) || isNaN(value) || value === 0) {
                return;
            }
            zoomValue = value;
            allAnchors().each(function () {
                $(this).vltoolbar("zoomValue", 1 / value);
            });
            allTargets().each(function () {
                $(this).vltoolbar("zoomValue", 1 / value);
            });
            $("a." + CustomTagClasses.ordinalEditable).css("zoom", 1 / value);
        }

        function stylesheetModified(css) {
            var style = editingStyleElement();
            if (isUndefined(style)) {
                injectEditingStyle("");
                style = editingStyleElement();
            }
            $(style).text(String(css));
        }

        // ------------------------------------------------------------------
        // Loading and saving.

        function injectEditingStyle(cssText) {
            var style = document.createElement("style");
            style.setAttribute("type", "text/css");
            style.className = CustomTagClasses.editingStyle;
            var b = pageBridge();
            style.setAttribute("href", b === null ? "" : String(b.getCSSPath()));
            style.appendChild(document.createTextNode(cssText));
            document.getElementsByTagName("head")[0].appendChild(style);
            return style;
        }

        function injectAllCSS() {
            var head = document.getElementsByTagName("head")[0];
            // The sheet of the drag and resize widgets serves only a page that someone sees.
            var sheets = isUnseen() ? ["qrc:/css/css/common.css", "qrc:/css/css/vldraggable.css"]
                : ["qrc:/css/css/common.css", "qrc:/css/css/jquery-ui.css", "qrc:/css/css/vldraggable.css"];
            var i;
            for (i = 0; i < sheets.length; i++) {
                var link = createLinkTag(sheets[i]);
                link.className = CustomTagClasses.injectedStyle;
                var first = $(head).children("style, link").first()[0];
                if (isUndefined(first)) {
                    head.appendChild(link);
                } else {
                    head.insertBefore(link, first);
                }
            }
            var own = createLinkTag("qrc:/css/css/kids-book-edit.css");
            own.className = CustomTagClasses.injectedStyle;
            head.appendChild(own);
            var b = pageBridge();
            injectEditingStyle(b === null ? "" : String(b.getStyleSheetFromModel()));
        }

        function checkSelection() {
            var selection = window.getSelection();
            if (selection === null || selection.rangeCount === 0 || selection.isCollapsed) {
                return;
            }
            var start = geParentAnchorNode(selection.anchorNode);
            var end = geParentAnchorNode(selection.focusNode);
            var range = selection.getRangeAt(0);
            var ancestor = range.commonAncestorContainer;
            var html = ancestor.nodeType === 1 ? ancestor.innerHTML : "";
            var valid = start === end && String(html).indexOf(KidsBookConstants.appCrvxMagnifyClass) === -1;
            if (!valid) {
                selection.collapseToEnd();
            }
        }

        function connectBridge() {
            var b = pageBridge();
            if (b === null) {
                return;
            }
            b.stylesheetModified.connect(function (css) {
                stylesheetModified(css);
            });
            b.emitAddBaseTextWithTextPopup.connect(function () {
                self.addBaseTextWithTextPopupSlot();
            });
            b.emitAddTapTargetWithTextPopup.connect(function () {
                self.addTapTargetWithTextPopup();
            });
            b.contextMenuCallback.connect(function (action) {
                contextMenuCallback(action);
            });
            b.restoreZoomCallback.connect(function (z) {
                restoreZoomCallback(z);
            });
        }

        function readSettings() {
            var b = pageBridge();
            var map = b === null ? null : b.getSettings();
            settings = isUndefined(map) ? {} : map;
            return settings;
        }

        function addEditingFunctionality() {
            connectBridge();
            readSettings();
            installBackgroundHandler();
            // Each preparation would check every container again; once is enough.
            overlapsDeferred = true;
            try {
                allAnchors().each(function () {
                    prepareBaseText(this);
                });
            } finally {
                overlapsDeferred = false;
            }
            resetOverlapWarnings();
            if (typeof rtbar !== "undefined") {
                rtbar.initialize(CustomClasses.editable, "richtextBridge", editingStyleElement());
                rtbar.setCallbackFunc(function (element, rules) {
                    self.richTextCallback(element, rules);
                });
                rtbar.addRTStyles();
            }
            if (typeof properties !== "undefined") {
                properties.init("propertyBridge");
            }
            resetCurrentEditElement(false);
            $(document).unbind("mouseup" + NS).bind("mouseup" + NS, checkSelection);
        }

        function getStyleSheetFromDOM() {
            if (!pageLoaded) {
                console.log("Page not loaded");
                return "";
            }
            if (typeof rtbar !== "undefined") {
                rtbar.cleanRTStyles();
            }
            var sheet = editingSheet();
            var text = "";
            var i;
            if (sheet === null) {
                return text;
            }
            for (i = 0; i < sheet.cssRules.length; i++) {
                var rule = sheet.cssRules[i];
                var cssText = rule.cssText;
                var element = null;
                try {
                    element = isEmpty(rule.selectorText) ? null : document.querySelector(rule.selectorText);
                } catch (e) {
                    element = null;
                }
                if (element !== null && $(element).hasClass(RTBarImage) && typeof rtbar !== "undefined") {
                    cssText = $.trim(rtbar.ruleContent(rule.selectorText));
                }
                text += cssText + "\r\n";
            }
            return text;
        }

        function getHTMLBody() {
            if (!pageLoaded) {
                return "";
            }
            applyPendingOrdinalEdits();
            $(".ui-resizable").resizable("destroy");
            $(".ui-draggable").vldraggable("destroy");
            var clone = document.body.cloneNode(true);
            cleanUp(clone);
            readSettings();
            var unseen = isUnseen();
            allAnchors().each(function () {
                applyEditingState(this);
                if (!unseen) {
                    installElementEvents(this);
                }
                var target = getTargetFromAnchor(this);
                if (!isUndefined(target) && $(target).hasClass(CustomClasses.displayBlock)) {
                    setDisplayBlock(this);
                    if (hybridTextHelper.isUnlinkedElement(this)) {
                        setContentEditability(target, true);
                    }
                }
            });
            if (typeof rtbar !== "undefined") {
                rtbar.addRTStyles();
            }
            return clone.outerHTML;
        }

        // ------------------------------------------------------------------
        // Page sides (the off-screen processor and the page model).

        function halfWidth() {
            return Math.floor(spreadSize().width / 2);
        }

        function sideOf(element) {
            return boxOf(element).left < halfWidth() ? PageSide.LEFT_PAGE : PageSide.RIGHT_PAGE;
        }

        function sideWindow(side) {
            var size = spreadSize();
            var half = halfWidth();
            return side === PageSide.LEFT_PAGE ? { left: 0, top: 0, right: half, bottom: size.height }
                : { left: half, top: 0, right: size.width, bottom: size.height };
        }

        function moveTo(element, left, top) {
            var box = boxOf(element);
            if (Math.abs(box.left - left) < 0.5 && Math.abs(box.top - top) < 0.5) {
                return;
            }
            element.style.left = left + "px";
            element.style.top = top + "px";
            moveRegion(element);
        }

        function fitInside(element, win, isPopup) {
            var box = boxOf(element);
            var fitted = rectifyRegion(box, win, isPopup);
            moveTo(element, fitted.left, fitted.top);
        }

        function normalizePageData(side) {
            var win = sideWindow(side);
            allAnchors().each(function () {
                var container = containerOf(this);
                if (sideOf(container) !== side) {
                    return;
                }
                fitInside(container, win, false);
                var target = getTargetFromAnchor(this);
                if (isUndefined(target)) {
                    return;
                }
                var box = boxOf(target);
                if (box.left + box.width <= win.left || box.left >= win.right) {
                    var at = $(container).position();
                    moveTo(target, at.left, at.top);
                }
                fitInside(target, win, true);
            });
            allTargets().each(function () {
                if (sideOf(this) !== side) {
                    return;
                }
                var anchor = getAnchorFromTarget(this);
                var container = isUndefined(anchor) ? undefined : containerOf(anchor);
                if (!isUndefined(container) && sideOf(container) !== side) {
                    var at = $(container).position();
                    moveTo(this, at.left, at.top);
                }
                fitInside(this, sideWindow(sideOf(this)), true);
            });
        }

        // Measured shown, like boxOf.
        function dataOf(element, type, side, content) {
            var el = $(element);
            var hidden = el.hasClass(CustomClasses.displayNone) || el.css("display") === "none";
            var classes = el.attr("class");
            if (hidden) {
                setDisplayBlock(el);
            }
            var position = el.position();
            var data = {
                type: type,
                left: Math.floor(position.left) - (side === PageSide.RIGHT_PAGE ? halfWidth() : 0),
                top: position.top,
                width: el.width(),
                height: el.height(),
                content: content.innerHTML,
                styles: getStyleProperties(content, KidsEditConstants.dataStyles)
            };
            if (hidden) {
                el.attr("class", classes);
            }
            return data;
        }

        function collectSide(side) {
            var entries = [];
            allAnchors().each(function (index) {
                var container = containerOf(this);
                if (sideOf(container) !== side) {
                    return;
                }
                var text = getSourceElementFromAnchor(this);
                var entry = dataOf(container, isTapTargetAnchor(this) ? 4 : 2, side, text);
                var target = getTargetFromAnchor(this);
                if (!isUndefined(target)) {
                    entry.target = dataOf(target, 5, side, target);
                }
                entries.push({ ordinal: ordinalOf(this), index: index, data: entry });
            });
            if (entries.length === 0) {
                return undefined;
            }
            entries.sort(function (a, b) {
                return a.ordinal !== b.ordinal ? a.ordinal - b.ordinal : a.index - b.index;
            });
            return $.map(entries, function (entry) {
                return entry.data;
            });
        }

        function getElementsData(side) {
            if (side !== PageSide.LEFT_PAGE && side !== PageSide.RIGHT_PAGE) {
                return undefined;
            }
            normalizePageData(side);
            return collectSide(side);
        }

        function deleteSide(side) {
            allAnchors().each(function () {
                var container = containerOf(this);
                if (sideOf(container) === side) {
                    if (hasTarget(this)) {
                        removeBaseTextAndTextPopup(this);
                    } else {
                        removeBaseTextOnly(this);
                    }
                }
            });
        }

        function recreate(list, side) {
            var offset = side === PageSide.RIGHT_PAGE ? halfWidth() : 0;
            var i;
            if (isUndefined(list) || !$.isArray(list)) {
                return;
            }
            for (i = 0; i < list.length; i++) {
                var entry = list[i];
                var position = { left: Number(entry.left) + offset, top: Number(entry.top) };
                var kind = Number(entry.type) === 4 ? ElementTypes.TAPTARGET
                    : (isUndefined(entry.target) ? ElementTypes.BASETEXTONLY : ElementTypes.BASETEXTWITHTEXTPOPUP);
                var anchor = addElement(kind, position, Number(entry.width), Number(entry.height), true);
                if (isUndefined(anchor)) {
                    continue;
                }
                var text = getSourceElementFromAnchor(anchor);
                text.innerHTML = isUndefined(entry.content) ? "" : String(entry.content);
                if (!isUndefined(entry.styles)) {
                    modifyStyleRule("#" + text.id, entry.styles);
                }
                var target = getTargetFromAnchor(anchor);
                if (!isUndefined(target) && !isUndefined(entry.target)) {
                    var t = entry.target;
                    target.style.left = (Number(t.left) + offset) + "px";
                    target.style.top = Number(t.top) + "px";
                    target.style.width = Number(t.width) + "px";
                    target.style.height = Number(t.height) + "px";
                    moveRegion(target);
                    target.style.width = Number(t.width) + "px";
                    target.style.height = Number(t.height) + "px";
                    resizeRegion(target);
                    target.innerHTML = isUndefined(t.content) ? "" : String(t.content);
                    if (!isUndefined(t.styles)) {
                        modifyStyleRule("#" + target.id, t.styles);
                    }
                }
            }
            resetCurrentEditElement(false);
        }

        function shiftPageLeft(previous, partial) {
            // Warnings show nothing on a page no one sees: settled once at the end.
            var unseen = isUnseen();
            overlapsDeferred = unseen;
            try {
                return shiftSides(previous, partial);
            } finally {
                overlapsDeferred = false;
                if (unseen) {
                    resetOverlapWarnings();
                }
            }
        }

        function shiftSides(previous, partial) {
            var keepLeft = Number(partial) === 1;
            normalizePageData(PageSide.RIGHT_PAGE);
            if (!keepLeft) {
                normalizePageData(PageSide.LEFT_PAGE);
            }
            var right = collectSide(PageSide.RIGHT_PAGE);
            var left = collectSide(PageSide.LEFT_PAGE);
            if (!keepLeft) {
                deleteSide(PageSide.LEFT_PAGE);
                recreate(right, PageSide.LEFT_PAGE);
            }
            // Only what was on the right before: the new left side stays.
            deleteSide(PageSide.RIGHT_PAGE);
            recreate(previous, PageSide.RIGHT_PAGE);
            return left;
        }

        // ------------------------------------------------------------------
        // The editor's members.

        self.injectAllCSS = injectAllCSS;
        self.setCurrentEditElement = setCurrentEditElement;
        self.resetCurrentEditElement = resetCurrentEditElement;
        self.getCurrentEditElement = getCurrentEditElement;
        self.keypressEditHelper = function (event) {
            return keypressEditHelper(event);
        };
        self.addEditingFunctionality = addEditingFunctionality;
        self.setContentEditability = setContentEditability;
        self.ordinalModified = ordinalModified;
        self.editOrdinal = editOrdinal;
        self.closeTextPopup = closeTextPopup;
        self.openTextPopup = openTextPopup;
        self.getStyleSheetFromDOM = getStyleSheetFromDOM;
        self.getHTMLBody = getHTMLBody;
        self.richTextCallback = richTextCallback;
        self.isTapTarget = isTapTargetAnchor;
        self.addBaseTextWithTextPopup = function (position, width, height, silent) {
            return addElement(ElementTypes.BASETEXTWITHTEXTPOPUP, position, width, height, silent);
        };
        self.addBaseTextWithTextPopupSlot = function () {
            return addElement(ElementTypes.BASETEXTWITHTEXTPOPUP);
        };
        self.addTapTargetWithTextPopup = function (position, width, height, silent) {
            return addElement(ElementTypes.TAPTARGET, position, width, height, silent);
        };
        self.addTextPopupOnly = addTextPopupOnly;
        self.removeBaseTextOnly = removeBaseTextOnly;
        self.removeTextPopupOnly = function (anchor) {
            var dom = domElementOf(anchor);
            return isUndefined(dom) ? false : reworkBaseText(dom, function () {
                return removeTextPopupOnly(dom);
            });
        };
        self.removeBaseTextAndTextPopup = removeBaseTextAndTextPopup;
        self.toggleLinkState = toggleLinkState;
        self.renumberOrdinalsAfterDelete = renumberOrdinalsAfterDelete;
        self.getNextOrdinal = getNextOrdinal;
        self.getMaxOrdinal = getMaxOrdinal;
        self.isContainerOverlapping = isContainerOverlapping;
        self.resetOverlapWarnings = resetOverlapWarnings;
        self.getElementsData = getElementsData;
        self.shiftPageLeft = shiftPageLeft;
        self.getStyleProperties = getStyleProperties;
        self.updateTargetContainerStyles = updateTargetContainerStyles;
        return self;
    }

    VLKidsEdit = createVLKidsEdit();
})();
