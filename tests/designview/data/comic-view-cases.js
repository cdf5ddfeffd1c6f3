/*
 * The comic page view and controller (toolView.js, toolController.js,
 * comic-edit.js) on the page of comic-fixtures.js. The program's side is
 * played through the recording bridges: its toolbar events are raised on
 * bridge.JSHandler, the panel list's answers on panelManagerBridge.
 */

function styleOf(selector) {
    var style = $(selector)[0].style;
    return [style.left, style.top, style.width, style.height];
}

function stackEvents() {
    var model = GView.model;
    return model._eventStack.slice(0, model._eventStackSize).map(function (entry) { return entry._event; });
}

function undo() {
    bridge.JSHandler.emit(eventList.UNDO, false);
}

PageCases.add("the first undo state is taken 300 ms after opening", function (done) {
    var before = {
        size: GView.model._eventStackSize,
        loaded: pageLoaded,
        html: "",
        lines: []
    };
    before.lines = consoleLinesOf(function () {
        before.html = GView.generateHTML() + GView.generateCSS();
    });
    afterFirstSnapshot(function () {
        try {
            assertEqual([before.size, before.loaded, before.html], [0, false, ""]);
            assertEqual(before.lines, ["Page not loaded", "Page not loaded"]);
            assertEqual(stackEvents(), ["Misc"]);
            assertTrue(pageLoaded);
            assertTrue(GView.generateCSS().indexOf("#p-1 {") !== -1);
            assertEqual(bridge.lastCall("disableEl"), [eventList.UNDO, true]);
            done();
        } catch (e) {
            done.fail(e);
        }
    });
});

PageCases.add("the page reports its state to the program at start", function () {
    assertEqual(bridge.callsOf("initJSStates").length, 1);
    assertEqual(bridge.lastCall("setPaneActionsEnabled"), [true]);
    assertEqual(bridge.lastCall("disableEl"), [eventList.UNDO, true]);
    // The panel list learnt the page box.
    assertEqual([panelManagerBridge.x, panelManagerBridge.y, panelManagerBridge.width, panelManagerBridge.height],
        [0, 0, 500, 1000]);
    // Ordinal labels, and the "sourceId" form is not in use here.
    assertEqual($("p.ordinalLabel").map(function () { return $(this).text(); }).get(), ["#2", "#5", "#9"]);
});

PageCases.table("a new panel is clamped inside the page", [
    ["top-left image panel", ops.ADD_ZOOM_PANE, { x: 0, y: 0 },
        ["0px", "0px", "121px", "246px"], ["0px", "0px", "187.5px", "375px"], ["0px", "0px", "750px", "1500px"]],
    ["bottom-right image panel", ops.ADD_ZOOM_PANE, { x: 500, y: 1000 },
        // Moved in by the panel view's borders (3 px each side).
        ["375px", "750px", "121px", "246px"], ["306.5px", "619px", "187.5px", "375px"],
        ["-562.5px", "-1125px", "750px", "1500px"]],
    ["text panel in the middle", ops.ADD_TEXT_PANE, { x: 250, y: 500 },
        ["187.5px", "375px", "121px", "246px"], ["187.5px", "375px", "125px", "250px"], null]
], function (operation, position, source, panelView, image) {
    var created = GView.handleAdd(GView, operation, position);
    assertEqual(created.sourceId, "p-10");
    assertEqual(styleOf("#p-10"), source);
    assertEqual(styleOf("#p-10-magTarget"), panelView);
    if (image !== null) {
        assertEqual(styleOf("#p-10-magTarget img"), image);
    } else {
        assertEqual($("#p-10-magTarget .target-mag-text").length, 1);
    }
    var added = panelManagerBridge.lastCall("addPanel");
    assertEqual([added[0], added[1], added[6]], ["p-10", operation === ops.ADD_TEXT_PANE, 10]);
    assertEqual($("#p-10 p.ordinalLabel").text(), "#10");
    assertEqual(stackEvents(), ["Add"]);
    assertEqual(bridge.lastCall("setPaneActionsEnabled"), [true]);
});

PageCases.add("a new panel from the page's menu lands where the menu opened", function () {
    $("div.fs").contextMenu({ x: 300, y: 240 });
    var item = $(".context-menu-item").filter(function () { return $(this).data("contextMenuKey") === "newZoomPane"; });
    assertEqual(item.find("span").first().text(), "New Pellix Panel");
    item.trigger("mouseup");
    assertEqual(styleOf("#p-10").slice(0, 2), ["237.5px", "115px"]);
});

PageCases.add("undo takes an added panel away again", function (done) {
    afterFirstSnapshot(function () {
        try {
            GView.handleAdd(GView, ops.ADD_ZOOM_PANE, { x: 0, y: 0 });
            assertEqual(stackEvents(), ["Misc", "Add"]);
            undo();
            assertEqual($("#p-10, #p-10-magTargetParent").length, 0);
            assertEqual(ordinalsOf(), ["p-2=2", "p-5=5", "p-9=9"]);
            assertEqual(panelManagerBridge.lastCall("removeOnUndo"), ["p-10"]);
            assertEqual(stackEvents(), ["Misc"]);
            assertEqual(bridge.lastCall("disableEl"), [eventList.UNDO, true]);
            done();
        } catch (e) {
            done.fail(e);
        }
    });
});

PageCases.add("undo brings a deleted panel back with its place, size and ordinal", function (done) {
    afterFirstSnapshot(function () {
        try {
            var source = boxOf("#p-5");
            var view = styleOf("#p-5-magTarget");
            // The panel list asked and answers.
            panelManagerBridge.removePanel.emit("p-5", false);
            assertEqual($("#p-5").length, 0);
            assertEqual(stackEvents(), ["Misc", "Delete"]);
            assertEqual(bridge.lastCall("itemSelectionChanged"), ["", "", {}]);
            undo();
            assertEqual(ordinalsOf(), ["p-2=2", "p-5=5", "p-9=9"]);
            assertEqual(boxOf("#p-5"), source);
            assertEqual(styleOf("#p-5-magTarget"), ["48%", "2.5%", "48%", "45%"]);
            assertEqual(view.length, 4);
            assertEqual($("#p-5 p.ordinalLabel").text(), "#5");
            var added = panelManagerBridge.lastCall("addPanel");
            assertEqual([added[0], added[1], added[6]], ["p-5", false, 5]);
            assertEqual(stackEvents(), ["Misc"]);
            done();
        } catch (e) {
            done.fail(e);
        }
    });
});

PageCases.table("undo puts the ordinals back", [
    ["after a sort", function () {
        $("#p-2").css("top", "700px");
        bridge.JSHandler.emit(eventList.SORT_PANES, false);
    }, ["p-5=1", "p-9=2", "p-2=3"], eventList.SORT_PANES],
    ["after a reorder in the panel list", function () {
        panelManagerBridge.ordinalModified.emit({ "p-2": "3", "p-5": "1", "p-9": "2", length: 3 });
    }, ["p-5=1", "p-9=2", "p-2=3"], eventList.MODIFY_ORDINALS]
], function (change, changed, event, done) {
    afterFirstSnapshot(function () {
        try {
            change();
            assertEqual(ordinalsOf(), changed);
            assertEqual(stackEvents(), ["Misc", event]);
            assertEqual($("#p-2 p.ordinalLabel").text(), "#3");
            undo();
            assertEqual(ordinalsOf(), ["p-2=2", "p-5=5", "p-9=9"]);
            assertEqual(anchorOf("p-2").getAttribute("data-app-crvx-magnify"),
                "{\"targetId\":\"p-2-magTargetParent\",\"ordinal\":2}");
            assertEqual($("#p-2 p.ordinalLabel").text(), "#2");
            assertEqual(stackEvents(), ["Misc"]);
            done();
        } catch (e) {
            done.fail(e);
        }
    });
});

PageCases.add("a sort sends the new ordinals to the panel list", function () {
    bridge.JSHandler.emit(eventList.SORT_PANES, false);
    assertEqual(panelManagerBridge.lastCall("updateOrdinals"), [{ "p-2": 1, "p-5": 2, "p-9": 3 }]);
});

PageCases.add("undo right after opening does nothing", function (done) {
    afterFirstSnapshot(function () {
        try {
            bridge.clearCalls();
            undo();
            assertEqual(stackEvents(), ["Misc"]);
            assertEqual(ordinalsOf(), ["p-2=2", "p-5=5", "p-9=9"]);
            assertEqual(bridge.callsOf("disableEl"), []);
            done();
        } catch (e) {
            done.fail(e);
        }
    });
});

PageCases.table("magnification", [
    // Nothing written inline: the panel view keeps the place its sheet gives it.
    ["cancelled", -1, ["", "", "", ""], ["Misc"]],
    ["unchanged", 1.5, ["", "", "", ""], ["Misc"]],
    ["2.5 fills the page's width", 2.5, ["0px", "0px", "494px", "750px"], ["Misc", "Misc"]]
], function (factor, panelView, events, done) {
    afterFirstSnapshot(function () {
        try {
            bridge.returns.getMagnificationFactor = factor;
            GView.handleMagFactor(GView, anchorOf("p-2"));
            assertEqual(bridge.lastCall("getMagnificationFactor"), [150]);
            assertEqual(styleOf("#p-2-magTarget"), panelView);
            assertEqual(stackEvents(), events);
            assertEqual(anchorOf("p-2").style.backgroundColor, "transparent");
            done();
        } catch (e) {
            done.fail(e);
        }
    });
});

PageCases.add("magnification 2.5 of a tall panel leaves the page and is marked", function () {
    $("#p-2").css("height", "446px");
    GView.modifyTargetRegion(GView, $("#p-2")[0], 2.5);
    assertEqual(styleOf("#p-2-magTarget"), ["0px", "-125px", "500px", "1125px"]);
    GView.controller.validateContents(GView.controller, true);
    assertEqual($("#p-2-magTarget")[0].style.outline, "rgb(255, 0, 0) solid 2px");
});

PageCases.table("magnification refused", [
    ["a text panel", "p-9", ["Magnification Level cannot be set to Text Source Element"]],
    ["not a panel", null, ["Please select inside a Source element"]]
], function (sourceId, alerts) {
    var shown = alertsOf(function () {
        GView.handleMagFactor(GView, sourceId === null ? $("div.fs")[0] : anchorOf(sourceId));
    });
    assertEqual(shown, alerts);
    assertEqual(bridge.callsOf("getMagnificationFactor"), []);
});

PageCases.table("events the page does not handle", [
    ["redo", eventList.REDO, ["Unhandled eventId 5"]],
    ["ordinal change", eventList.MODIFY_ORDINALS, ["Unhandled eventId 7"]],
    ["unknown", 42, ["Unhandled eventId 42"]]
], function (eventId, alerts) {
    assertEqual(alertsOf(function () { bridge.JSHandler.emit(eventId, false); }), alerts);
});

function shownTargets() {
    return $("div.fs div.displayblock").map(function () { return this.id; }).get();
}

PageCases.add("navigation walks the panel views in order and wraps", function () {
    var seen = [];
    [eventList.NAVIGATE_NEXT_TARGET, eventList.NAVIGATE_NEXT_TARGET, eventList.NAVIGATE_NEXT_TARGET,
        eventList.NAVIGATE_NEXT_TARGET, eventList.NAVIGATE_PREVIOUS_TARGET].forEach(function (eventId) {
        bridge.JSHandler.emit(eventId, false);
        seen.push(shownTargets().join());
    });
    assertEqual(seen, ["p-2-magTargetParent", "p-5-magTargetParent", "p-9-magTargetParent", "p-2-magTargetParent",
        "p-9-magTargetParent"]);
    // While a view is shown the anchors are hidden and the page's menu is off.
    assertTrue($(anchorOf("p-2")).hasClass("hide"));
    assertTrue($("div.fs").hasClass("context-menu-disabled"));
    var selected = bridge.lastCall("itemSelectionChanged");
    assertEqual([selected[0], selected[1]], ["p-9", true]);
    GView.hidePanelView();
    assertEqual(shownTargets(), []);
    assertFalse($(anchorOf("p-2")).hasClass("hide"));
    assertFalse($("div.fs").hasClass("context-menu-disabled"));
});

PageCases.add("navigation with one panel shows that panel again", function () {
    GView.model.removeElement(2);
    GView.model.removeElement(1);
    bridge.JSHandler.emit(eventList.NAVIGATE_NEXT_TARGET, false);
    var first = shownTargets();
    bridge.JSHandler.emit(eventList.NAVIGATE_NEXT_TARGET, false);
    var second = shownTargets();
    bridge.JSHandler.emit(eventList.NAVIGATE_PREVIOUS_TARGET, false);
    assertEqual([first, second, shownTargets()], [["p-2-magTargetParent"], ["p-2-magTargetParent"],
        ["p-2-magTargetParent"]]);
});

function menuItemOf(sourceId, key) {
    var anchor = anchorOf(sourceId);
    var box = anchor.getBoundingClientRect();
    $(anchor).contextMenu({ x: box.left + 10, y: box.top + 10 });
    return $(".context-menu-list:visible .context-menu-item").filter(function () {
        return $(this).data("contextMenuKey") === key;
    });
}

PageCases.table("the panel menu's Edit Panel", [
    ["disabled for a text panel", "p-9", true],
    ["enabled for an image panel", "p-2", false]
], function (sourceId, disabled) {
    var item = menuItemOf(sourceId, "editPanelView");
    assertEqual(item.find("span").first().text(), "Edit Panel");
    assertEqual(item.hasClass("disabled"), disabled);
});

PageCases.add("Edit Panel sends the magnified rectangle and takes the chosen one", function (done) {
    afterFirstSnapshot(function () {
        try {
            menuItemOf("p-2", "editPanelView").trigger("mouseup");
            assertEqual(bridge.lastCall("defineZoom"), ["50px", "100px", "200px", "300px"]);
            // The panel list made it current; the dialog answers with a rectangle.
            panelManager.markCurrent("p-2");
            bridge.zoomRectChanged.emit(100, 200, 100, 100);
            assertEqual(styleOf("#p-2-magTarget"), ["75px", "175px", "150px", "150px"]);
            assertEqual(styleOf("#p-2-magTarget img"), ["-150px", "-300px", "750px", "1500px"]);
            assertEqual(stackEvents(), ["Misc", "Misc"]);
            done();
        } catch (e) {
            done.fail(e);
        }
    });
});

PageCases.add("Delete Panel goes through the panel list", function () {
    menuItemOf("p-5", "deletePane").trigger("mouseup");
    assertEqual(panelManagerBridge.lastCall("itemSelectionChanged"), ["p-5"]);
    assertEqual(panelManagerBridge.callsOf("removePanelRequest").length, 1);
    assertEqual($("#p-5").length, 1);
});

PageCases.add("the panel list's actions reach its current panel", function () {
    panelManager.markCurrent("p-5");
    panelManagerBridge.actionTriggered.emit("showPanelView");
    assertEqual(shownTargets(), ["p-5-magTargetParent"]);
    panelManagerBridge.actionTriggered.emit("showPanelView");
    assertEqual(shownTargets(), []);
    panelManagerBridge.actionTriggered.emit("setMagFactor");
    assertEqual(bridge.lastCall("getMagnificationFactor"), [150]);
    panelManagerBridge.actionTriggered.emit("editPanelView");
    assertEqual(bridge.lastCall("defineZoom"), ["280px", "100px", "160px", "300px"]);
});

PageCases.add("a rectangle typed into the panel toolbar moves the current panel", function () {
    panelManager.markCurrent("p-2");
    panelManagerBridge.panelRectChanged.emit(20, 30, 100, 120);
    assertEqual(boxOf("#p-2"), [20, 30, 100, 120]);
    var updated = panelManagerBridge.lastCall("updatePanel");
    assertEqual(updated, ["p-2", 20, 30, 100, 120]);
});

PageCases.add("the selection report follows the shown view", function () {
    $(anchorOf("p-5")).parent().trigger("mousedown");
    assertEqual(bridge.lastCall("itemSelectionChanged"), ["p-5", false, { left: 280, top: 100, width: 160, height: 300 }]);
    GView.showPanelView(anchorOf("p-5"));
    assertEqual(bridge.lastCall("itemSelectionChanged"), ["p-5", true, { left: 240, top: 25, width: 246, height: 456 }]);
    $("div.fs").trigger("mousedown");
    assertEqual(bridge.lastCall("itemSelectionChanged"), ["", "", {}]);
});

PageCases.table("source dragging follows the program's toggle", [
    ["off", false, 0],
    ["on", true, 3]
], function (state, draggables) {
    bridge.JSHandler.emit(eventList.TOGGLE_PARENT_DRAGGING, state);
    assertEqual($("#p-2, #p-5, #p-9").filter(".ui-draggable").length, draggables);
    assertEqual(GView.model._isParentDraggable, state);
});

PageCases.add("auto adjust off leaves the panel view where it is", function () {
    bridge.JSHandler.emit(eventList.TOGGLE_AUTO_RESIZE, false);
    $("#p-2").css("left", "100px");
    GView.onResizeActiveArea(GView, $("#p-2")[0]);
    var target = $("#p-2-magTargetParent")[0];
    target.style.display = "block";
    assertEqual(boxOf("#p-2-magTarget"), [0, 25, 306, 456]);
    target.style.display = "";
    bridge.JSHandler.emit(eventList.TOGGLE_AUTO_RESIZE, true);
    GView.onResizeActiveArea(GView, $("#p-2")[0]);
    assertEqual(styleOf("#p-2-magTarget").slice(0, 2), ["50px", "25px"]);
});

PageCases.add("a source dragged past the page's edge is put back inside", function () {
    $("#p-5").css({ left: "400px", top: "900px" });
    GView.controller.onDragStop.call($("#p-5")[0], GView.controller);
    assertEqual(boxOf("#p-5"), [340, 700, 160, 300]);
});

PageCases.add("CSS edited in the program's dialog replaces the editing style", function () {
    var css = "div.fs { width: 500px; height: 1000px; } #p-2 { top: 20%; left: 10%; width: 40%; height: 30%; }";
    bridge.stylesheetModified.emit(css);
    assertEqual($("style.data-app-crvx-vl-editing-style").text(), css);
    assertEqual(boxOf("#p-2")[1], 200);
    assertTrue(rtbar.getStylesheet() === getComicStyleSheet());
});

PageCases.table("the functions that find the parts of a panel", [
    ["the anchor itself", function () { return getActiveAreaEl(anchorOf("p-2")) === anchorOf("p-2"); }],
    ["the anchor of a source", function () { return getActiveAreaEl($("#p-2")[0]) === anchorOf("p-2"); }],
    ["the anchor beside a label", function () {
        return getActiveAreaElFromOrdinal($("#p-5 p.ordinalLabel")[0]) === anchorOf("p-5");
    }],
    ["the container", function () { return getActiveAreaContainer(anchorOf("p-9")) === $("#p-9")[0]; }],
    ["the data", function () {
        return getActiveAreaData(anchorOf("p-9")).targetId === "p-9-magTargetParent";
    }],
    ["the panel view", function () { return getActiveAreaViewPanelEl(anchorOf("p-5"))[0] === $("#p-5-magTarget")[0]; }],
    ["the anchor of a panel view", function () {
        return getActiveAreaFromPanel($("#p-5-magTarget")[0]) === anchorOf("p-5");
    }],
    ["partial", function () {
        return partial(function (a, b, c) { return [a, b, c].join(); }, 1, 2)(3) === "1,2,3";
    }]
], function (found) {
    assertTrue(found());
});

PageCases.table("the finders refuse an element that is no anchor", [
    ["container", function (el) { return getActiveAreaContainer(el); }, "getActiveAreaContainer", null],
    ["data", function (el) { return getActiveAreaData(el); }, "getActiveAreaData", null],
    ["panel view", function (el) { return getActiveAreaViewPanelEl(el).length; }, "getActiveAreaViewPanelEl", 0]
], function (find, name, result) {
    var value;
    var alerts = alertsOf(function () { value = find($("#p-2")[0]); });
    assertEqual(value, result);
    assertEqual(alerts, [name + "() - unexpected element, element (id=\"p-2\") did not have class app-crvx-magnify"
        + " specified"]);
});

// The program compares the page's edit state with the one it read when the
// page became ready: reading it, and what the editor does by itself, leave
// it alone; each edit a save keeps changes it.
PageCases.add("reading the edit state changes nothing, nor does the first undo state", function (done) {
    var state = GView.editState();
    var body = document.body.innerHTML;
    assertEqual(GView.editState(), state);
    assertEqual(document.body.innerHTML, body);
    assertEqual(JSON.parse(state).ordinals, { length: 3, "p-2": 2, "p-5": 5, "p-9": 9 });
    afterFirstSnapshot(function () {
        try {
            assertEqual(GView.editState(), state);
            done();
        } catch (e) {
            done.fail(e);
        }
    });
});

PageCases.table("each edit changes the edit state", [
    ["a panel added", function () { GView.handleAdd(GView, ops.ADD_ZOOM_PANE, { x: 0, y: 0 }); }],
    ["a panel moved", function () { $("#p-2").css("top", "700px"); }],
    ["a panel view resized", function () { $("#p-5-magTarget").css("width", "20%"); }],
    ["a panel resized", function () { $("#p-5").css("height", "100px"); }],
    ["a panel's picture moved in its view", function () { $("#p-2-magTarget img").css("left", "-10px"); }],
    ["a panel's text changed", function () { $("#p-9-magTarget .target-mag-text").html("Watch out!"); }],
    ["the panels renumbered", function () {
        panelManagerBridge.ordinalModified.emit({ "p-2": "3", "p-5": "1", "p-9": "2", length: 3 });
    }],
    ["the page CSS edited", function () { bridge.stylesheetModified.emit("div.fs { color: red; }"); }]
], function (edit) {
    var state = GView.editState();
    edit();
    assertTrue(GView.editState() !== state);
});
