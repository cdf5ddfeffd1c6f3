/* Cases of the kids' page editor (kids-book-edit.js and its helpers) on a
   1000 x 600 spread whose editor loaded with stub bridges. */

function kidsCounted() {
    var counted = [];
    metricsBridge.logCounterMetric = function (name) {
        counted.push(name);
    };
    return counted;
}

// The answers given to the confirmations, in order (true when they run out).
function kidsConfirm(answers) {
    var asked = [];
    bridge.showConfirmation = function (message) {
        asked.push(message);
        return answers.length > 0 ? answers.shift() : true;
    };
    return asked;
}

function kidsAnchor(n) {
    return document.getElementById(KidsBookConstants.anchorElementIdPrefix + n);
}

function kidsContainer(n) {
    return document.getElementById(KidsBookConstants.sourceElementIdPrefix + n);
}

function kidsText(n) {
    return document.getElementById(KidsBookConstants.sourceContentIdPrefix + n);
}

function kidsPopup(n) {
    return document.getElementById(KidsBookConstants.targetElementIdPrefix + n);
}

function kidsOrdinal(n) {
    var json = getParsedMagnificationJson(kidsAnchor(n));
    return json === undefined ? -1 : json.ordinal;
}

function kidsLabel(n) {
    return $(kidsContainer(n)).children("a." + CustomTagClasses.ordinalEditable).text();
}

function kidsAddText(left, top, width, height) {
    return VLKidsEdit.addBaseTextWithTextPopup({ left: left, top: top }, width, height, true);
}

function kidsRule(selector) {
    var sheet = $("style." + CustomTagClasses.editingStyle)[0].sheet;
    var i;
    for (i = sheet.cssRules.length - 1; i >= 0; i--) {
        if (sheet.cssRules[i].selectorText === selector) {
            return sheet.cssRules[i].style;
        }
    }
    return null;
}

// Puts the element there and runs its drag's end, as a user's drag does.
function kidsDragTo(container, left, top) {
    container.style.left = left + "px";
    container.style.top = top + "px";
    $(container).draggable("option", "stop")();
}

function kidsWarned(n) {
    return $(kidsContainer(n)).hasClass(CustomClasses.highlightValidationError)
        && $(kidsAnchor(n)).children("div." + CustomTagClasses.overlapValidation).length === 1;
}

// A pop-up's own text, without its tool bar.
function kidsPopupText(n) {
    return $(kidsPopup(n)).clone().find("." + CustomTagClasses.toolBarBar).remove().end().text();
}

function kidsBox(element) {
    var position = $(element).position();
    return [Math.round(position.left), Math.round(position.top)];
}

PageCases.add("kids: the editor's members", function () {
    var names = [];
    var name;
    for (name in VLKidsEdit) {
        if (Object.prototype.hasOwnProperty.call(VLKidsEdit, name)) {
            names.push(name);
        }
    }
    names.sort();
    var expected = ["injectAllCSS", "setCurrentEditElement", "resetCurrentEditElement", "getCurrentEditElement",
        "keypressEditHelper", "addEditingFunctionality", "setContentEditability", "ordinalModified", "editOrdinal",
        "closeTextPopup", "openTextPopup", "getStyleSheetFromDOM", "getHTMLBody", "richTextCallback", "isTapTarget",
        "addBaseTextWithTextPopup", "addBaseTextWithTextPopupSlot", "addTapTargetWithTextPopup", "addTextPopupOnly",
        "removeBaseTextOnly", "removeTextPopupOnly", "removeBaseTextAndTextPopup", "toggleLinkState",
        "renumberOrdinalsAfterDelete", "getNextOrdinal", "getMaxOrdinal", "isContainerOverlapping",
        "resetOverlapWarnings", "getElementsData", "shiftPageLeft", "getStyleProperties",
        "updateTargetContainerStyles"];
    assertEqual(expected.length, 32);
    assertEqual(names, expected.sort());
    var helper = [];
    for (name in hybridTextHelper) {
        if (Object.prototype.hasOwnProperty.call(hybridTextHelper, name)) {
            helper.push(name);
        }
    }
    assertEqual(helper.sort(), ["createLinkToolButton", "isUnlinkedElement", "linkSourceToTarget",
        "linkToolBarPosition", "unlinkSourceFromTarget"]);
    return { elementTypes: ElementTypes, actions: TextPopupActions };
});

PageCases.add("kids: loading injects the style sheets and the editing style", function () {
    var injected = $("link." + CustomTagClasses.injectedStyle).map(function () {
        return this.getAttribute("href");
    }).get();
    assertEqual(injected, ["qrc:/css/css/vldraggable.css", "qrc:/css/css/jquery-ui.css", "qrc:/css/css/common.css",
        "qrc:/css/css/kids-book-edit.css"]);
    var style = $("style." + CustomTagClasses.editingStyle);
    assertEqual(style.length, 1);
    assertEqual(style.attr("href"), "file:///book/Page-1.xhtml");
    assertTrue(style.text().indexOf("div.fs") !== -1);
    assertEqual(getStyleSheetPaths(), ["qrc:/css/css/template-kids-style.css"]);
    assertTrue(pageLoaded);
    assertEqual(VlToolBarConstants.toolBarSize, 20);
    assertEqual(VLKidsEdit.getCurrentEditElement(), { elementId: "", elementType: ElementTypes.FS });
});

PageCases.add("kids: new base texts take the next index and ordinal", function () {
    var counted = kidsCounted();
    var first = kidsAddText(100, 100, 200, 100);
    var second = kidsAddText(500, 300, 200, 100);
    assertEqual([first.id, second.id], ["crvx-vl-anchor-1", "crvx-vl-anchor-2"]);
    assertEqual(kidsContainer(1).getAttribute(CustomAttributes.vlTextPopUpIdx), "1");
    assertEqual(kidsPopup(2).getAttribute(CustomAttributes.vlTextPopUpIdx), "2");
    assertEqual(readMagnifyAttribute(first), { sourceId: "crvx-vl-txt-1", targetId: "crvx-vl-txt-mag-1", ordinal: 1 });
    assertEqual([kidsOrdinal(1), kidsOrdinal(2)], [1, 2]);
    assertEqual([kidsLabel(1), kidsLabel(2)], ["1", "2"]);
    assertEqual($(kidsText(1)).text(), "ENTER TEXT HERE");
    assertTrue($(kidsPopup(1)).hasClass("target-mag"));
    assertEqual(kidsContainer(1).nextSibling, kidsPopup(1), "the pop-up follows its container");
    assertEqual(JSON.parse(kidsContainer(1).getAttribute(CustomAttributes.selectorJson)),
        { selector: "#crvx-vl-txt-cont-1" });
    // Placed by rules of the editing style sheet, in percentages of the spread.
    assertEqual(kidsRule("#crvx-vl-txt-cont-1").getPropertyValue("left"), "10%");
    assertEqual(kidsRule("#crvx-vl-txt-cont-2").getPropertyValue("width"), "20%");
    assertEqual(kidsRule("#crvx-vl-txt-1").getPropertyValue("min-height"), "100px");
    assertEqual(kidsContainer(1).getAttribute("style"), null);
    assertEqual(kidsBox(kidsContainer(2)), [500, 300]);
    // The last one made is being edited.
    assertEqual(VLKidsEdit.getCurrentEditElement(), { elementId: "crvx-vl-txt-2",
        elementType: ElementTypes.BASETEXTWITHTEXTPOPUP });
    assertEqual($.grep(counted, function (n) { return n === "text-popup-create"; }).length, 2);
    assertEqual(VLKidsEdit.getMaxOrdinal(), 2);
    assertEqual(VLKidsEdit.getNextOrdinal(), 3);
});

PageCases.add("kids: a tap target and a text without pop-up", function () {
    var tap = VLKidsEdit.addTapTargetWithTextPopup({ left: 100, top: 100 }, 100, 50, true);
    assertTrue(VLKidsEdit.isTapTarget(tap));
    assertEqual(tap.getAttribute(KidsBookConstants.tapTargetAttr), "true");
    assertEqual(kidsText(1).innerHTML, "&nbsp;");
    assertEqual($(kidsPopup(1)).text(), "ENTER TEXT HERE");
    assertFalse($(kidsText(1)).hasClass(CustomClasses.editable), "a tap target's text is not edited");
    assertTrue($(kidsContainer(1)).hasClass(CustomClasses.sourceTapTarget));
    VLKidsEdit.setCurrentEditElement("crvx-vl-txt-1");
    assertEqual(VLKidsEdit.getCurrentEditElement().elementType, ElementTypes.TAPTARGET);

    var plain = createVLKidsEditPopUpAdder({
        modifyStyleRule: function () {}, removeStyleRules: function () {},
        moveRegion: function () {}, resizeRegion: function () {}
    });
    assertTrue(plain !== null);
    assertEqual(createVLKidsEditPopUpAdder({ moveRegion: function () {} }), null);

    VLKidsEdit.setCurrentEditElement("crvx-vl-txt-mag-1");
    assertEqual(VLKidsEdit.getCurrentEditElement(), { elementId: "crvx-vl-txt-mag-1",
        elementType: ElementTypes.TEXTPOPUP });
    VLKidsEdit.resetCurrentEditElement(true);
    assertEqual(VLKidsEdit.getCurrentEditElement(), { elementId: "", elementType: ElementTypes.OUTSIDE });
});

PageCases.add("kids: the toolbar's Add Text lands in the middle", function () {
    bridge.emitAddBaseTextWithTextPopup.pageCasesEmit([]);
    assertEqual(kidsBox(kidsContainer(1)), [300, 200]);
    bridge.emitAddTapTargetWithTextPopup.pageCasesEmit([]);
    assertTrue(VLKidsEdit.isTapTarget(kidsAnchor(2)));
});

PageCases.add("kids: the context menu adds at the clicked point, once", function () {
    var fs = $("div.fs");
    var offset = fs.offset();
    fs.trigger($.Event("mousedown", { pageX: offset.left + 250, pageY: offset.top + 120, which: 1 }));
    bridge.contextMenuCallback.pageCasesEmit([TextPopupActions.ADD_POPUP_WITH_TEXT]);
    assertEqual(kidsBox(kidsContainer(1)), [250, 120]);
    // The point is used once; the next one goes to the middle.
    bridge.contextMenuCallback.pageCasesEmit([TextPopupActions.ADD_POPUP_WITH_TAPTARGET]);
    assertEqual(kidsBox(kidsContainer(2)), [300, 200]);
});

PageCases.add("kids: deleting the pop-up with ordinal 2 of 3 renumbers the third", function () {
    kidsAddText(20, 20, 100, 50);
    kidsAddText(300, 20, 100, 50);
    kidsAddText(600, 20, 100, 50);
    var counted = kidsCounted();
    var asked = kidsConfirm([true]);
    VLKidsEdit.setCurrentEditElement("crvx-vl-txt-2");
    bridge.contextMenuCallback.pageCasesEmit([TextPopupActions.DELETE_POPUP_WITH_TEXT]);
    assertEqual(asked, [Messages.deletePopupAndText]);
    assertEqual([kidsAnchor(2), kidsPopup(2)], [null, null]);
    assertEqual([kidsOrdinal(1), kidsOrdinal(3)], [1, 2]);
    assertEqual(kidsLabel(3), "2");
    assertEqual(kidsRule("#crvx-vl-txt-cont-2"), null, "its rules went with it");
    assertEqual(counted.filter(function (n) { return n !== "base-text-move" && n !== "base-text-resize"; }),
        ["text-popup-delete", "base-text-delete"]);
});

PageCases.table("kids: deleting asks first", [
    ["pop-up only", TextPopupActions.DELETE_POPUP_ONLY, false, "deletePopupOnly", [true, false, false], true],
    ["pop-up and text", TextPopupActions.DELETE_POPUP_WITH_TEXT, false, "deletePopupAndText", [false, false, false], true],
    ["text only", TextPopupActions.DELETE_TEXT_ONLY, false, "deleteTextOnly", [false, false, false], true],
    ["tap target", TextPopupActions.DELETE_POPUP_WITH_TAPTARGET, true, "deletePopupAndTapTarget", [false, false, false], true],
    ["refused", TextPopupActions.DELETE_POPUP_WITH_TEXT, false, "deletePopupAndText", [true, true, true], false]
], function (action, tap, message, left, answer) {
    if (tap) {
        VLKidsEdit.addTapTargetWithTextPopup({ left: 50, top: 50 }, 100, 50, true);
    } else if (action === TextPopupActions.DELETE_TEXT_ONLY) {
        VLKidsEdit.addBaseTextWithTextPopup({ left: 50, top: 50 }, 100, 50, true);
        VLKidsEdit.removeTextPopupOnly(kidsAnchor(1));
    } else {
        kidsAddText(50, 50, 100, 50);
    }
    var asked = kidsConfirm([answer !== false]);
    VLKidsEdit.setCurrentEditElement("crvx-vl-txt-1");
    bridge.contextMenuCallback.pageCasesEmit([action]);
    assertEqual(asked, [Messages[message]]);
    assertEqual([kidsContainer(1) !== null, kidsAnchor(1) !== null && hasTarget(kidsAnchor(1)), kidsPopup(1) !== null],
        left);
    if (kidsAnchor(1) !== null) {
        assertEqual(kidsAnchor(1).style.backgroundColor, "", "the blue cue goes");
    }
});

PageCases.add("kids: Create Pop-up gives a text its pop-up with its own index", function () {
    VLKidsEdit.addBaseTextWithTextPopup({ left: 50, top: 50 }, 100, 50, true);
    kidsAddText(400, 50, 100, 50);
    VLKidsEdit.removeTextPopupOnly(kidsAnchor(1));
    assertEqual([kidsOrdinal(1), kidsOrdinal(2)], [-1, 1]);
    assertEqual(kidsLabel(1), "", "no ordinal label without pop-up");
    VLKidsEdit.setCurrentEditElement("crvx-vl-txt-1");
    assertEqual(VLKidsEdit.getCurrentEditElement().elementType, ElementTypes.BASETEXTONLY);
    assertFalse(VLKidsEdit.removeTextPopupOnly(kidsAnchor(1)), "nothing to remove");
    bridge.contextMenuCallback.pageCasesEmit([TextPopupActions.ATTACH_POPUP]);
    assertTrue(kidsPopup(1) !== null);
    assertEqual(kidsOrdinal(1), 2);
    assertEqual(kidsLabel(1), "2");
    assertEqual($(kidsText(1)).hasClass(CustomClasses.editable), true, "still editable");
    assertEqual($(kidsContainer(1)).children("div." + CustomTagClasses.dragStyle).length, 4, "one set of handles");
    assertFalse(VLKidsEdit.removeBaseTextOnly(kidsAnchor(1)), "refused while it has a pop-up");
    assertTrue(kidsContainer(1) !== null);
});

PageCases.table("kids: entering an ordinal", [
    ["5 of 3 is refused", 1, "5", [1, 2, 3]],
    ["letters are refused", 2, "x2", [1, 2, 3]],
    ["0 is refused", 2, "0", [1, 2, 3]],
    ["3 to 1", 3, "1", [2, 3, 1]],
    ["1 to 3", 1, "3", [3, 1, 2]],
    ["2 to 3", 2, " 3 ", [1, 3, 2]]
], function (which, typed, expected) {
    kidsAddText(20, 20, 100, 50);
    kidsAddText(300, 20, 100, 50);
    kidsAddText(600, 20, 100, 50);
    VLKidsEdit.editOrdinal(kidsAnchor(which).id);
    var input = $(kidsContainer(which)).find("a." + CustomTagClasses.ordinalEditable + " input");
    assertEqual(input.length, 1);
    assertEqual(input.val(), String(which));
    input.val(typed);
    VLKidsEdit.ordinalModified(kidsAnchor(which).id);
    assertEqual([kidsOrdinal(1), kidsOrdinal(2), kidsOrdinal(3)], expected);
    assertEqual([kidsLabel(1), kidsLabel(2), kidsLabel(3)], $.map(expected, String));
});

PageCases.add("kids: an unopened pop-up follows its text; an opened one stays", function () {
    kidsAddText(100, 100, 200, 100);
    var popup = kidsPopup(1);
    var counted = kidsCounted();
    kidsDragTo(kidsContainer(1), 300, 150);
    assertEqual([popup.style.left, popup.style.top], ["300px", "150px"]);
    assertEqual(kidsRule("#crvx-vl-txt-cont-1").getPropertyValue("left"), "30%");
    assertEqual(counted, ["base-text-move"]);

    VLKidsEdit.openTextPopup("crvx-vl-anchor-1", "crvx-vl-txt-mag-1");
    assertEqual(popup.getAttribute("isOpened"), "true");
    assertTrue($(popup).hasClass(CustomClasses.displayBlock));
    assertEqual(kidsPopupText(1), "ENTER TEXT HERE", "a linked pop-up shows its text");
    assertEqual(VLKidsEdit.getCurrentEditElement().elementType, ElementTypes.TEXTPOPUP);
    assertEqual($(popup).find("." + CustomTagClasses.linkState).length, 1);
    assertEqual($(kidsAnchor(1)).children("." + CustomTagClasses.toolBarBar).length, 0, "the View Pop-up bar goes");
    VLKidsEdit.closeTextPopup();
    assertTrue($(popup).hasClass(CustomClasses.displayNone));
    assertEqual(VLKidsEdit.getCurrentEditElement().elementId, "crvx-vl-txt-1");
    assertEqual($(kidsAnchor(1)).children("." + CustomTagClasses.toolBarBar).length, 1);

    kidsDragTo(kidsContainer(1), 500, 300);
    assertEqual([popup.style.left, popup.style.top], ["300px", "150px"], "opened once, it stays");
});

PageCases.add("kids: resizing a text resizes its unopened pop-up", function () {
    kidsAddText(100, 100, 200, 100);
    var counted = kidsCounted();
    var container = kidsContainer(1);
    container.style.width = "300px";
    container.style.height = "120px";
    $(container).resizable("option", "stop")();
    var popup = kidsPopup(1);
    assertEqual([popup.style.width, popup.style.height], ["450px", "180px"]);
    assertEqual(kidsRule("#crvx-vl-txt-cont-1").getPropertyValue("width"), "30%");
    assertEqual(kidsRule("#crvx-vl-txt-1").getPropertyValue("min-height"), "120px");
    assertEqual(kidsRule("#crvx-vl-txt-mag-1").getPropertyValue("width"), "45%");
    assertEqual(kidsRule("#crvx-vl-txt-mag-1").getPropertyValue("min-height"), "30%");
    assertTrue($.inArray("base-text-resize", counted) !== -1);
});

PageCases.add("kids: overlap warnings follow moves, with the spread's edges", function () {
    kidsAddText(100, 100, 200, 100);
    kidsAddText(600, 300, 200, 100);
    assertEqual([kidsWarned(1), kidsWarned(2)], [false, false]);
    kidsDragTo(kidsContainer(2), 250, 150);
    assertEqual([kidsWarned(1), kidsWarned(2)], [true, true]);
    assertEqual($(kidsAnchor(1)).find("div." + CustomTagClasses.overlapValidation + " a").attr("title"),
        Messages.overlappingValidationToolTip);
    kidsDragTo(kidsContainer(2), 600, 300);
    assertEqual([kidsWarned(1), kidsWarned(2)], [false, false]);

    // Flush with the spread's left edge: warned by a reset...
    kidsRule("#crvx-vl-txt-cont-1").setProperty("left", "0%");
    VLKidsEdit.resetOverlapWarnings();
    assertEqual([kidsWarned(1), kidsWarned(2)], [true, false]);
    assertTrue(VLKidsEdit.isContainerOverlapping(kidsContainer(1)));
    // ...not after its own move that overlaps nothing, even on the edge...
    kidsDragTo(kidsContainer(1), 0, 50);
    assertFalse(kidsWarned(1));
    // ...and again by the next reset.
    VLKidsEdit.resetOverlapWarnings();
    assertTrue(kidsWarned(1));
});

PageCases.add("kids: the saved body carries no editor traces", function () {
    kidsAddText(100, 100, 200, 100);
    VLKidsEdit.addTapTargetWithTextPopup({ left: 500, top: 100 }, 150, 80, true);
    kidsAddText(120, 120, 200, 100);
    VLKidsEdit.openTextPopup("crvx-vl-anchor-1", "crvx-vl-txt-mag-1");
    VLKidsEdit.editOrdinal("crvx-vl-anchor-3");
    var html = VLKidsEdit.getHTMLBody();
    var saved = $("<div></div>").html(html.replace(/^<body[^>]*>/, "").replace(/<\/body>$/, ""));
    var traces = [];
    saved.find("*").andSelf().each(function () {
        var i;
        var classes = (this.getAttribute("class") || "").split(/\s+/);
        for (i = 0; i < classes.length; i++) {
            if (classes[i].indexOf(crvxPrefix) === 0 || classes[i].indexOf("ui-") === 0) {
                traces.push(classes[i]);
            }
        }
        for (i = 0; i < this.attributes.length; i++) {
            var name = this.attributes[i].name.toLowerCase();
            if (name === "contenteditable" || name === "tabindex" || name === "isopened" || name.indexOf("on") === 0
                || name === CustomAttributes.addedAttributesJson) {
                traces.push(name);
            }
        }
    });
    assertEqual(traces, []);
    assertEqual(saved.find("a.app-crvx-magnify").length, 3);
    assertEqual(saved.find("#crvx-vl-txt-cont-2").attr(CustomAttributes.vlTextPopUpIdx), "2");
    assertEqual(saved.find("#crvx-vl-anchor-2").attr(KidsBookConstants.tapTargetAttr), "true");
    assertEqual(readMagnifyAttribute(saved.find("#crvx-vl-anchor-3")).ordinal, 3, "the pending edit kept its value");
    assertEqual(saved.find("#crvx-vl-txt-mag-1").html(), "", "copied content is not saved");
    // The page itself stays editable.
    assertTrue($(kidsContainer(1)).hasClass("ui-resizable") && $(kidsContainer(1)).hasClass("ui-draggable"));
    assertEqual(kidsText(3).getAttribute("contenteditable"), "true");
    assertTrue($(kidsAnchor(1)).hasClass(CustomClasses.displayBlock), "the text stays shown beside its pop-up");

    var css = VLKidsEdit.getStyleSheetFromDOM();
    assertTrue(css.indexOf("#crvx-vl-txt-cont-1 { position: absolute; left: 10%; top: ") !== -1, css);
    assertEqual(css.substring(css.length - 2), "\r\n");
});

PageCases.add("kids: nothing to save before the page loaded", function () {
    pageLoaded = false;
    var result = [VLKidsEdit.getHTMLBody(), VLKidsEdit.getStyleSheetFromDOM()];
    pageLoaded = true;
    return result;
});

PageCases.add("kids: relinking and unlinking a pop-up", function () {
    kidsAddText(100, 100, 200, 100);
    kidsText(1).innerHTML = "Once upon a time";
    var counted = kidsCounted();
    var asked = kidsConfirm([true, true]);
    VLKidsEdit.openTextPopup("crvx-vl-anchor-1", "crvx-vl-txt-mag-1");
    assertFalse(hybridTextHelper.isUnlinkedElement(kidsAnchor(1)));
    VLKidsEdit.toggleLinkState("crvx-vl-anchor-1");
    assertEqual(asked, [Messages.unlinkPopupMessage]);
    assertTrue(hybridTextHelper.isUnlinkedElement(kidsAnchor(1)));
    assertEqual(kidsPopup(1).innerHTML.indexOf("Once upon a time"), 0);
    assertEqual(kidsPopup(1).getAttribute("contenteditable"), "true", "an unlinked pop-up is edited");
    assertEqual($(kidsPopup(1)).find(".link-state-unlink-cue").length, 1);
    assertTrue($.inArray("text-popup-unlink", counted) !== -1);

    kidsPopup(1).innerHTML = "Own text";
    VLKidsEdit.toggleLinkState("crvx-vl-anchor-1");
    assertEqual(asked, [Messages.unlinkPopupMessage, Messages.relinkPopupMessage]);
    assertFalse(hybridTextHelper.isUnlinkedElement(kidsAnchor(1)));
    assertEqual(kidsPopupText(1), "Once upon a time", "the page text again");

    // A refused change changes nothing.
    kidsConfirm([false]);
    VLKidsEdit.toggleLinkState("crvx-vl-anchor-1");
    assertFalse(hybridTextHelper.isUnlinkedElement(kidsAnchor(1)));
});

PageCases.add("kids: a linked pop-up follows its text's styles", function () {
    kidsAddText(100, 100, 200, 100);
    var counted = kidsCounted();
    VLKidsEdit.setCurrentEditElement("crvx-vl-txt-1");
    VLKidsEdit.richTextCallback(kidsText(1), [{ propName: "font-size", propValue: "1.5em" },
        { propName: "color", propValue: "red" }]);
    assertEqual(kidsRule("#crvx-vl-txt-mag-1").getPropertyValue("font-size"), "2.25em");
    assertEqual(kidsRule("#crvx-vl-txt-mag-1").getPropertyValue("color"), "red");
    assertEqual(counted, ["text-popup-style"]);
    // Not for a text that is not being edited.
    VLKidsEdit.resetCurrentEditElement(false);
    VLKidsEdit.richTextCallback(kidsText(1), [{ propName: "color", propValue: "blue" }]);
    assertEqual(kidsRule("#crvx-vl-txt-mag-1").getPropertyValue("color"), "red");
});

PageCases.add("kids: zoom and style sheet from the view", function () {
    kidsAddText(100, 100, 200, 100);
    bridge.restoreZoomCallback.pageCasesEmit([0]);
    assertEqual(zoomValue, 1);
    bridge.restoreZoomCallback.pageCasesEmit([2]);
    assertEqual(zoomValue, 2);
    assertEqual($(kidsContainer(1)).children("a." + CustomTagClasses.ordinalEditable).css("zoom"), "0.5");
    bridge.stylesheetModified.pageCasesEmit(["div.fs { width: 1000px; height: 600px; position: relative; color: red }"]);
    assertEqual($("style." + CustomTagClasses.editingStyle).text().indexOf("color: red") !== -1, true);
});

PageCases.add("kids: elements data of a side", function () {
    assertEqual(VLKidsEdit.getElementsData(2), undefined);
    assertEqual(VLKidsEdit.getElementsData(PageSide.LEFT_PAGE), undefined, "an empty side gives nothing");
    kidsAddText(600, 100, 200, 100);
    kidsText(1).innerHTML = "Right <b>one</b>";
    VLKidsEdit.addTapTargetWithTextPopup({ left: 700, top: 400 }, 100, 50, true);
    VLKidsEdit.addBaseTextWithTextPopup({ left: 520, top: 250 }, 300, 50, true);
    VLKidsEdit.removeTextPopupOnly(kidsAnchor(3));
    var data = VLKidsEdit.getElementsData(PageSide.RIGHT_PAGE);
    assertEqual($.map(data, function (d) { return d.type; }), [2, 2, 4], "no ordinal first, then by ordinal");
    assertEqual([data[0].left, data[0].top, data[0].width, data[0].height], [20, 250, 300, 50]);
    assertEqual([data[1].left, data[1].content], [100, "Right <b>one</b>"]);
    assertEqual(data[0].target, undefined);
    assertEqual([data[1].target.type, data[1].target.left, data[1].target.width], [5, 100, 300]);
    assertEqual(data[2].target.content, "ENTER TEXT HERE");
});

PageCases.table("kids: shifting a spread one side left", [
    ["full", 0, ["R"], ["P"]],
    ["partial keeps the left", 1, ["L"], ["P"]]
], function (partial, left, right) {
    kidsAddText(100, 100, 200, 100);
    kidsText(1).innerHTML = "L";
    kidsAddText(600, 100, 200, 100);
    kidsText(2).innerHTML = "R";
    var previous = [{ type: 2, left: 50, top: 300, width: 200, height: 100, content: "P",
        styles: [{ propName: "color", propValue: "red" }],
        target: { type: 5, left: 60, top: 310, width: 300, height: 150, content: "", styles: [] } }];
    var returned = VLKidsEdit.shiftPageLeft(previous, partial);
    assertEqual($.map(returned, function (d) { return d.content; }), ["L"]);
    var sides = [[], []];
    $("a.app-crvx-magnify").each(function () {
        var text = getSourceElementFromAnchor(this);
        var side = $(this.parentNode).position().left < 500 ? 0 : 1;
        sides[side].push(text.innerHTML);
    });
    assertEqual(sides, [left, right]);
    var created = VLKidsEdit.getElementsData(PageSide.RIGHT_PAGE)[0];
    assertEqual([created.left, created.top, created.width, created.height], [50, 300, 200, 100]);
    assertEqual(created.styles, [{ propName: "color", propValue: "red" }]);
    assertEqual([created.target.left, created.target.top], [60, 310]);
});

PageCases.add("kids: shifting with nothing carried leaves the right side empty", function () {
    kidsAddText(600, 100, 200, 100);
    assertEqual(VLKidsEdit.shiftPageLeft(undefined, 0), undefined);
    assertEqual(VLKidsEdit.getElementsData(PageSide.RIGHT_PAGE), undefined);
    assertEqual(VLKidsEdit.getElementsData(PageSide.LEFT_PAGE).length, 1);
});

// A page's content policy compiles no handler attribute, the editor's
// neither: its controls carry functions.
PageCases.add("kids: the editor's controls run without handler attributes", function () {
    kidsAddText(100, 100, 200, 100);
    var label = $(kidsContainer(1)).children("a." + CustomTagClasses.ordinalEditable)[0];
    assertEqual(label.getAttribute("onclick"), null);
    var asked = [];
    var editOrdinal = VLKidsEdit.editOrdinal;
    VLKidsEdit.editOrdinal = function (id) {
        asked.push(id);
    };
    try {
        $(label).trigger("click");
    } finally {
        VLKidsEdit.editOrdinal = editOrdinal;
    }
    assertEqual(asked, [kidsAnchor(1).id]);
});
