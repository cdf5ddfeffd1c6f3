/*
 * Start-up and glue of the comic page editor: the constants of the editor,
 * the dispatcher of the program's toolbar events (JSHandler), the handlers
 * of the panel list's actions, the functions that find the parts of a
 * panel, and GView, the one view of the page. The program evaluates
 * "GView.generateCSS();" and then "GView.generateHTML();" to save the page.
 */

// Pixels added to a source's or panel view's top/height and left/width, and
// to the offsets of the image inside a panel view, before converting to percent.
var _aaTFF = 1;
var _aaLFF = 1;
var _vpTFF = -1;
var _vpLFF = -1;
// Decimals of every percentage.
var decimalCount = 2;
// Bounds of a panel's magnification, and that of a new image panel.
var zoomLowerLimit = 1;
var zoomUpperLimit = 2.5;
var zoomCurrentValue = 1.5;

// The program's toolbar events (the same numbers as the comic view's actions).
var eventList = {
    TOGGLE_PARENT_DRAGGING: 0,
    NAVIGATE_NEXT_TARGET: 1,
    NAVIGATE_PREVIOUS_TARGET: 2,
    TOGGLE_AUTO_RESIZE: 3,
    UNDO: 4,
    REDO: 5,
    SORT_PANES: 6,
    MODIFY_ORDINALS: 7
};

var ops = {
    ADD_ZOOM_PANE: 0,
    ADD_TEXT_PANE: 1,
    DELETE: 2,
    CHANGE_MAG_FACTOR: 3
};

var popupType = {
    TEXT_POPUP: 0,
    IMAGE_POPUP: 1
};

// The view of the page; made at start-up.
var GView = null;

// The rest stays private to this script.
(function () {
    // numerator / denominator in percent, cut (not rounded) to decimals places
    // (0 or none: 1). Multiplied out before the one division, with a tolerance,
    // so that 29 / 100 gives 29 and not 28.99. 0 for a zero or missing operand.
    function roundToDecimal(numerator, denominator, decimals) {
        var places = decimals ? decimals : 1;
        var base = Math.pow(10, places);
        if (!numerator || !denominator) {
            return 0;
        }
        var value = numerator * 100 * base / denominator;
        if (!isFinite(value)) {
            return 0;
        }
        var cut = value >= 0 ? Math.floor(value + 1e-7) : Math.ceil(value - 1e-7);
        return cut / base;
    }

    // func with the given arguments first and its own after.
    function partial(func) {
        var bound = Array.prototype.slice.call(arguments, 1);
        return function () {
            return func.apply(this, bound.concat(Array.prototype.slice.call(arguments)));
        };
    }

    function unexpectedElement(functionName, el) {
        var dom = domElementOf(el);
        var id = isUndefined(dom) || isUndefined(dom.id) ? "" : dom.id;
        window.alert(functionName + "() - unexpected element, element (id=\"" + id
            + "\") did not have class app-crvx-magnify specified");
    }

    // The element itself when it is an anchor, else its anchor children.
    function getActiveAreaEl(el) {
        var element = $(el);
        if (element.hasClass(KidsBookConstants.appCrvxMagnifyClass)) {
            return element[0];
        }
        return element.children("a." + KidsBookConstants.appCrvxMagnifyClass)[0];
    }

    // The anchor beside an element (an ordinal label).
    function getActiveAreaElFromOrdinal(el) {
        var element = $(el);
        if (element.hasClass(KidsBookConstants.appCrvxMagnifyClass)) {
            return element[0];
        }
        return element.siblings("a." + KidsBookConstants.appCrvxMagnifyClass)[0];
    }

    function getActiveAreaContainer(el) {
        if (!$(el).hasClass(KidsBookConstants.appCrvxMagnifyClass)) {
            unexpectedElement("getActiveAreaContainer", el);
            return null;
        }
        return domElementOf(el).parentNode;
    }

    function getActiveAreaData(el) {
        if (!$(el).hasClass(KidsBookConstants.appCrvxMagnifyClass)) {
            unexpectedElement("getActiveAreaData", el);
            return null;
        }
        var json = readMagnifyAttribute(el);
        return isUndefined(json) ? null : json;
    }

    function getActiveAreaViewPanelEl(el) {
        if (!$(el).hasClass(KidsBookConstants.appCrvxMagnifyClass)) {
            unexpectedElement("getActiveAreaViewPanelEl", el);
            return $();
        }
        var target = getTargetFromAnchor(el);
        return isUndefined(target) ? $() : $(target).children("div.target-mag");
    }

    // The anchor whose panel view is targetEl (or lies inside it).
    function getActiveAreaFromPanel(targetEl) {
        var panel = $(targetEl).hasClass("target-mag") && $(targetEl).is("div")
            ? $(targetEl) : $(targetEl).find("div.target-mag").first();
        if (panel.length === 0) {
            panel = $(targetEl).closest("div.target-mag");
        }
        var parent = panel.closest(".target-mag-parent");
        if (parent.length === 0 || isEmpty(parent.attr("id"))) {
            return undefined;
        }
        var found;
        $(paneParentElement + " a." + KidsBookConstants.appCrvxMagnifyClass).each(function () {
            var json = readMagnifyAttribute(this);
            if (!isUndefined(json) && json.targetId === parent.attr("id")) {
                found = this;
                return false;
            }
            return true;
        });
        return found;
    }

    // The anchor of the panel list's current panel, or undefined.
    function currentPanelAnchor() {
        var current = panelManager.currentItem();
        return isUndefined(current) ? undefined : getActiveAreaEl(current);
    }

    // A rectangle typed into the panel toolbar, in page coordinates.
    function modifyPanelHandler(x, y, w, h) {
        GView.modifyPanel(x, y, w, h);
    }

    function editPanelViewHandler() {
        var anchor = currentPanelAnchor();
        if (!isUndefined(anchor)) {
            GView.showDefineZoomDialog(GView, anchor);
        }
    }

    function togglePanelViewHandler() {
        if (GView.model._isTargetPopped) {
            GView.hidePanelView();
            return;
        }
        var anchor = currentPanelAnchor();
        if (!isUndefined(anchor)) {
            GView.showPanelView(anchor);
        }
    }

    function setMagFactorHandler() {
        var anchor = currentPanelAnchor();
        if (!isUndefined(anchor)) {
            GView.handleMagFactor(GView, anchor);
        }
    }

    // A rectangle chosen in the program's panel view dialog.
    function defineZoomHandler(x, y, w, h) {
        GView.defineZoomHandler(GView, x, y, w, h);
    }

    function JSHandler(eventID, state) {
        var controller = GView.controller;
        switch (eventID) {
        case eventList.TOGGLE_PARENT_DRAGGING:
            controller.toggleParentDragging(controller, state);
            break;
        case eventList.NAVIGATE_NEXT_TARGET:
            GView.navigateTargets(1);
            break;
        case eventList.NAVIGATE_PREVIOUS_TARGET:
            GView.navigateTargets(-1);
            break;
        case eventList.TOGGLE_AUTO_RESIZE:
            controller.toggleResize(controller, state);
            break;
        case eventList.UNDO:
            controller.undoStep(controller);
            break;
        case eventList.SORT_PANES:
            controller.sortPanes(controller);
            break;
        default:
            GView.viewAlert("Unhandled eventId " + eventID);
        }
    }

    // The editing style sheet: the last sheet of a style element of that class.
    function getComicStyleSheet() {
        var i;
        for (i = document.styleSheets.length - 1; i >= 0; i--) {
            var owner = document.styleSheets[i].ownerNode;
            if (!isUndefined(owner) && $(owner).hasClass(CustomTagClasses.editingStyle)) {
                return document.styleSheets[i];
            }
        }
        return null;
    }

    function injectEditingStyle(css, path) {
        var style = $("<style></style>").addClass(CustomTagClasses.editingStyle).text(isUndefined(css) ? "" : css);
        if (!isEmpty(path)) {
            style.attr("href", path);
        }
        $("head").first().append(style);
        return style[0];
    }

    // The page-level CSS edited in the program's CSS dialog.
    function loadEditingStyle(css) {
        var style = $("style." + CustomTagClasses.editingStyle).last();
        if (style.length === 0) {
            injectEditingStyle(css);
        } else {
            // The rich-text styles go back into rules under their ids first,
            // so that the new sheet's rules for them take effect.
            rtbar.cleanRTStyles();
            style.text(isUndefined(css) ? "" : css);
        }
        rtbar.setStylesheet(getComicStyleSheet());
    }

    function initializeCorvexComicEditor() {
        panelManager.init(window.panelManagerBridge);
        var model = new toolModel(window.bridge);
        var controller = new toolController(model);
        GView = new toolView(model, controller);
        controller.initialise();

        panelManager.setModifyOrdinalsHandler(function (ordinalMap) {
            controller.modifyOrdinalsFromData(controller, ordinalMap);
        });
        panelManager.setRemovePanelHandler(function (sourceId) {
            var source = document.getElementById(sourceId);
            GView.handleDelete(GView, source === null ? undefined : getActiveAreaEl(source));
        });
        panelManager.setModifyPanelHandler(modifyPanelHandler);
        panelManager.addActionHandler("setMagFactor", setMagFactorHandler);
        panelManager.addActionHandler("editPanelView", editPanelViewHandler);
        panelManager.addActionHandler("showPanelView", togglePanelViewHandler);

        if (!isUndefined(window.panelManagerBridge) && !isUndefined(panelManagerBridge.setCurrentItem)) {
            panelManagerBridge.setCurrentItem.connect(function (sourceId) {
                var source = isEmpty(sourceId) ? null : document.getElementById(sourceId);
                if (source !== null && $(source).hasClass(panelManager.sourceClass)) {
                    GView.notifyChanged(getActiveAreaEl(source));
                } else {
                    console.log("Panel Manager: Not a valid source");
                }
            });
        }
        panelManager.updateBoundaries();
        bridge.initJSStates();

        rtbar.initialize("", "richtextBridge", getComicStyleSheet());
        rtbar.addRTStyles();
        properties.init("propertyBridge");

        bridge.stylesheetModified.connect(loadEditingStyle);
        disableImageDragging();
    }

    $(window).load(function () {
        try {
            initializeCorvexComicEditor();
        } catch (e) {
            console.log("Error in loading the functionalies ... " + (e && e.message ? e.message : e));
        }
        if (!isUndefined(window.bridge)) {
            bridge.emitLoadingDone();
        }
        console.log("loading done ...");
    });

    // What the program and the other scripts of the page call.
    window.roundToDecimal = roundToDecimal;
    window.partial = partial;
    window.getActiveAreaEl = getActiveAreaEl;
    window.getActiveAreaElFromOrdinal = getActiveAreaElFromOrdinal;
    window.getActiveAreaContainer = getActiveAreaContainer;
    window.getActiveAreaData = getActiveAreaData;
    window.getActiveAreaViewPanelEl = getActiveAreaViewPanelEl;
    window.getActiveAreaFromPanel = getActiveAreaFromPanel;
    window.defineZoomHandler = defineZoomHandler;
    window.JSHandler = JSHandler;
    window.getComicStyleSheet = getComicStyleSheet;
})();
