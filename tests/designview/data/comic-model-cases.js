/*
 * The comic page model (toolModel.js) and roundToDecimal, on the page of
 * comic-fixtures.js.
 */

PageCases.add("the editor reads the page's panels", function () {
    assertEqual(ordinalsOf(), ["p-2=2", "p-5=5", "p-9=9"]);
    assertEqual(GView.model._arrayOfEls.map(function (entry) { return entry.popupType; }),
        [popupType.IMAGE_POPUP, popupType.IMAGE_POPUP, popupType.TEXT_POPUP]);
    assertEqual(GView.model._targetNamePrefix, "p");
    assertEqual(GView.model._nextTargetOrdinal, 10);
    assertEqual(GView.model._imgFileName, "images/page.png");
    assertEqual(bridge.callsOf("emitLoadingDone").length, 1);
    // Each panel went to the panel list with its box, text flag and ordinal.
    assertEqual(panelManagerBridge.callsOf("addPanel"), [
        ["p-2", false, 50, 100, 200, 300, 2],
        ["p-5", false, 280, 100, 160, 300, 5],
        ["p-9", true, 50, 500, 400, 400, 9]
    ]);
});

PageCases.table("roundToDecimal", [
    ["a third", 1, 3, 2, 33.33],
    ["two thirds are cut", 2, 3, 2, 66.66],
    ["zero numerator", 0, 5, 2, 0],
    ["zero denominator", 5, 0, 2, 0],
    ["missing numerator", undefined, 5, 2, 0],
    ["29 of 100", 29, 100, 2, 29],
    ["57 of 100", 57, 100, 2, 57],
    ["a fraction that float division cuts short", 0.29, 1, 2, 29],
    ["no decimals means one", 1, 3, 0, 33.3],
    ["missing decimals means one", 1, 3, undefined, 33.3],
    ["negative, cut towards zero", -1, 3, 2, -33.33],
    ["negative exact", -150, 450, 2, -33.33],
    ["whole", 750, 500, 2, 150]
], function (numerator, denominator, decimals, expected) {
    assertEqual(roundToDecimal(numerator, denominator, decimals), expected);
});

PageCases.add("roundToDecimal agrees with exact arithmetic on whole pixels", function () {
    var sizes = [3, 7, 100, 240, 450, 500, 600, 758, 768, 1000, 1024, 1536, 1920];
    var checked = 0;
    sizes.forEach(function (size) {
        var n;
        for (n = 0; n <= size; n++) {
            var scaled = n * 10000;
            var exact = (scaled - scaled % size) / size;
            var got = roundToDecimal(n, size, 2);
            if (got !== exact / 100) {
                throw new Error(n + "/" + size + " gave " + got + ", exactly " + exact / 100);
            }
            checked++;
        }
    });
    return checked;
});

PageCases.table("the id prefix of new panels", [
    ["a dashed id", "reg-12", "reg"],
    ["several dashes", "a-b-3", "a-b"],
    ["no dash", "panel7", "panel"],
    ["underscores", "my_panel-3", "my_panel"],
    ["no id", null, "reg"],
    ["digits only", "7", "reg"],
    ["a quote", "x'y-2", "reg"],
    ["a space", "a b3", "reg"],
    ["markup", "<b>-1", "reg"]
], function (id, expected) {
    var holder = document.createElement("div");
    if (id !== null) {
        holder.setAttribute("id", id);
    }
    holder.appendChild(document.createElement("a"));
    document.body.insertBefore(holder, document.body.firstChild);
    try {
        assertEqual(GView.model.namePrefix(), expected);
    } finally {
        document.body.removeChild(holder);
    }
});

PageCases.table("create() writes the markup of a new panel", [
    ["image panel", popupType.IMAGE_POPUP,
        "<div id=\"p-10\">\n\t<a class=\"app-crvx-magnify\" data-app-crvx-magnify='{\"targetId\": \"p-10-magTargetParent\","
        + " \"ordinal\": 10}'></a>\n</div>\n\n<div id=\"p-10-magTargetParent\" class=\"target-mag-parent\">\n"
        + "\t<div class=\"target-mag-lb\"></div>\n\t<div id=\"p-10-magTarget\" class=\"target-mag\">\n"
        + "\t\t<img src=\"images/page.png\"/>\n\t</div>\n</div>\n"],
    ["text panel", popupType.TEXT_POPUP,
        "<div id=\"p-10\">\n\t<a class=\"app-crvx-magnify\" data-app-crvx-magnify='{\"targetId\": \"p-10-magTargetParent\","
        + " \"ordinal\": 10}'></a>\n</div>\n\n<div id=\"p-10-magTargetParent\" class=\"target-mag-parent\">\n"
        + "\t<div class=\"target-mag-lb\"></div>\n\t<div id=\"p-10-magTarget\" class=\"target-mag\">\n"
        + "<div class=\"target-mag-text\">&nbsp;</div>\t</div>\n</div>\n"]
], function (type, expected) {
    var model = GView.model;
    var created = model.create({ x: 0, y: 0 }, type);
    assertEqual(created.html, expected);
    assertEqual([created.sourceId, created.ordinal, created.popupType], ["p-10", 10, type]);
    assertEqual(model._nextTargetOrdinal, 11);
    assertEqual(ordinalsOf(), ["p-2=2", "p-5=5", "p-9=9", "p-10=10"]);
});

PageCases.add("create() steps over ids the page has and says so", function () {
    $("div.fs").append("<div id=\"p-10\"></div><div id=\"p-11-magTargetParent\"></div>");
    var created = GView.model.create({ x: 0, y: 0 }, popupType.IMAGE_POPUP);
    assertEqual(created.sourceId, "p-12");
    assertEqual(GView.model._nextTargetOrdinal, 13);
    assertEqual(bridge.lastCall("log"), ["<div id=p-12> already exists. Possible naming conflict", "warn"]);
});

PageCases.add("create() escapes the image it writes", function () {
    GView.model._imgFileName = "images/a \"b\" & <c>.png";
    var created = GView.model.create({ x: 0, y: 0 }, popupType.IMAGE_POPUP);
    assertTrue(created.html.indexOf("<img src=\"images/a &quot;b&quot; &amp; &lt;c&gt;.png\"/>") !== -1, created.html);
    var probe = $("<div></div>").html(created.html);
    assertEqual(probe.find("img").attr("src"), "images/a \"b\" & <c>.png");
    assertEqual(probe.find("a").length, 1);
});

PageCases.table("the reading order of two sources", [
    ["same row, a on the right", { top: 100, left: 300, height: 200 }, { top: 140, left: 50, height: 200 }, 1],
    ["same row, a on the left", { top: 140, left: 50, height: 200 }, { top: 100, left: 300, height: 200 }, -1],
    ["bottoms on one line", { top: 100, left: 300, height: 400 }, { top: 300, left: 50, height: 200 }, 1],
    ["a quarter apart is the next row", { top: 150, left: 50, height: 200 }, { top: 100, left: 300, height: 200 }, 1],
    ["a lower row comes after", { top: 500, left: 0, height: 100 }, { top: 100, left: 300, height: 100 }, 1],
    ["a higher row comes first", { top: 100, left: 300, height: 100 }, { top: 500, left: 0, height: 100 }, -1],
    ["never equal", { top: 100, left: 100, height: 100 }, { top: 100, left: 100, height: 100 }, -1]
], function (a, b, expected) {
    assertEqual(GView.model.compareReadingOrder(a, b), expected);
});

PageCases.add("sorting renumbers in reading order with compact JSON", function () {
    // p-9 goes to the top right, p-2 below everything.
    $("#p-9").css({ top: "100px", left: "460px", width: "30px", height: "280px" });
    $("#p-2").css({ top: "700px" });
    GView.model.sortPanes();
    assertEqual(ordinalsOf(), ["p-5=1", "p-9=2", "p-2=3"]);
    assertEqual(anchorOf("p-5").getAttribute("data-app-crvx-magnify"), "{\"targetId\":\"p-5-magTargetParent\",\"ordinal\":1}");
    assertEqual(anchorOf("p-2").getAttribute("data-app-crvx-magnify"), "{\"targetId\":\"p-2-magTargetParent\",\"ordinal\":3}");
    assertEqual(GView.model._eventStack[GView.model._eventStackSize - 1]._event, eventList.SORT_PANES);
});

PageCases.table("ordinals from a map", [
    ["all given", { "p-2": "3", "p-5": "1", "p-9": "2", length: 3 }, ["p-5=1", "p-9=2", "p-2=3"], true],
    ["a length that does not match", { "p-2": "3", "p-5": "1", length: 2 }, ["p-2=2", "p-5=5", "p-9=9"], false]
], function (map, expected, applied) {
    var result;
    var lines = consoleLinesOf(function () {
        result = GView.model.updateOrdinalsFromData(map);
    });
    assertEqual(result, applied);
    assertEqual(ordinalsOf(), expected);
    assertEqual(lines, applied ? [] : ["Event Stack: Ordinal Info length mismatch"]);
});

// Validation: the page's panels moved into place, then validated.
function validated(setUp) {
    setUp();
    bridge.clearCalls();
    var stats = {};
    var valid = GView.model.validateContents(GView.model, stats);
    return { valid: valid, stats: stats, errors: logMessages("error") };
}

function borderOf(id) {
    return document.getElementById(id).style.border;
}

PageCases.add("validation: the page as saved has only its panel views overlapping", function () {
    var result = validated(function () {});
    assertEqual(result.stats, { errors: 6, warnings: 1 });
    assertFalse(result.valid);
    // Ordinals 1, 3, 4, 6, 7 and 8 are unused; the two image views share space.
    assertEqual([borderOf("p-2"), borderOf("p-5"), borderOf("p-9")],
        ["2px solid lime", "2px solid lime", "2px solid lime"]);
    assertEqual([$("#p-2-magTarget")[0].style.outline, $("#p-5-magTarget")[0].style.outline],
        ["rgb(255, 0, 0) solid 2px", "rgb(255, 0, 0) solid 2px"]);
});

PageCases.table("validation: sources that touch", [
    // p-2 is 196 px wide inside its border: its right edge counts 198 px on.
    ["a shared edge overlaps", 248, true],
    ["a pixel apart does not", 249, false]
], function (left, overlaps) {
    var result = validated(function () {
        $("#p-5").css("left", left + "px");
        GView.model._errorStates.OVERLAPPING_ELEMENTS = false;
    });
    var colour = overlaps ? "2px solid rgb(255, 0, 0)" : "2px solid lime";
    assertEqual([borderOf("p-2"), borderOf("p-5"), borderOf("p-9")], [colour, colour, "2px solid lime"]);
    assertEqual($("#p-5 .warning-tool-button").css("display") !== "none", overlaps);
    assertEqual(GView.model._overlappingElements, overlaps ? ["2", "1"] : []);
    assertEqual(result.errors, ["Source/Target Elements are overlapping at places"]);
    assertEqual(result.stats.warnings, overlaps ? 2 : 1);
});

PageCases.add("validation: overlaps are listed in page order, whatever the order of the left edges", function () {
    // p-5 lies left of p-9 and p-9 left of p-2; p-9 overlaps both, which do
    // not overlap each other.
    validated(function () {
        $("#p-5").css({ left: "0px", top: "0px" });
        $("#p-2").css({ left: "300px", top: "0px" });
        $("#p-9").css({ left: "100px", top: "100px" });
    });
    assertEqual(GView.model._overlappingElements, ["3", "3", "1,2"]);
    assertEqual([borderOf("p-2"), borderOf("p-5"), borderOf("p-9")],
        ["2px solid rgb(255, 0, 0)", "2px solid rgb(255, 0, 0)", "2px solid rgb(255, 0, 0)"]);
});

PageCases.add("validation: the overlap message comes only when overlaps begin", function () {
    var first = validated(function () {
        GView.model._errorStates.OVERLAPPING_ELEMENTS = false;
    });
    var second = validated(function () {});
    assertEqual(first.errors, ["Source/Target Elements are overlapping at places"]);
    assertEqual(second.errors, []);
});

PageCases.add("validation: a missing target and a repeated ordinal", function () {
    var result = validated(function () {
        $("#p-9-magTargetParent").remove();
        anchorOf("p-5").setAttribute("data-app-crvx-magnify", "{\"targetId\": \"p-5-magTargetParent\", \"ordinal\": 2}");
        $("div.fs").append("<div id=\"p-4\" style=\"left: 0px; top: 950px; width: 10px; height: 10px\">"
            + "<a class=\"app-crvx-magnify\" data-app-crvx-magnify='{\"targetId\": \"p-4-magTargetParent\"}'></a></div>");
    });
    assertEqual(result.errors, [
        "Overlapping with Panel #2",
        "Element #p-9  has no corresponding Target element",
        "Element #p-4  has no corresponding Target element",
        "Element #p-4  has no valid Ordinal specified"
    ]);
});

PageCases.table("validation: panel views beyond the device", [
    ["900 x 1536 fits", 900, 1536, false],
    ["wider than 900", 901, 1000, true],
    ["higher than 1536", 600, 1537, true]
], function (width, height, outlined) {
    // The other image view is out of the way.
    $("#p-5-magTarget").css({ left: "0px", top: "1700px" });
    validated(function () {
        $("#p-2-magTarget").css({ left: "0px", top: "0px", width: width + "px", height: height + "px" });
    });
    assertEqual($("#p-2-magTarget")[0].style.outline !== "", outlined);
});

PageCases.add("validation: a panel view left of the page", function () {
    $("#p-5-magTarget").css({ left: "0px", top: "1700px" });
    validated(function () {
        $("#p-2-magTarget").css({ left: "-1px" });
    });
    assertEqual($("#p-2-magTarget")[0].style.outline, "rgb(255, 0, 0) solid 2px");
});

PageCases.add("the zoom level of a panel is its image's width on the page", function () {
    $("#p-5-magTarget img").css("width", "1125px");
    assertEqual([GView.model.getZoomLevel(0), GView.model.getZoomLevel(1)], [150, 225]);
});

PageCases.add("deleting and re-creating a panel", function () {
    var model = GView.model;
    model.removeElement(1);
    assertEqual(ordinalsOf(), ["p-2=2", "p-9=9"]);
    assertEqual($("#p-5, #p-5-magTargetParent").length, 0);
    var entry = model._eventStack[model._eventStackSize - 1];
    assertEqual(entry._event, "Delete");
    assertEqual(entry._deleteInfo, { sourceId: "p-5", targetId: "p-5-magTargetParent", ordinal: 5,
        popupType: popupType.IMAGE_POPUP, targetChildId: "p-5-magTarget" });
    model._eventStackSize--;
    var created = model.create();
    assertEqual([created.sourceId, created.ordinal], ["p-5", 5]);
    assertTrue(created.html.indexOf("<div id=\"p-5-magTarget\" class=\"target-mag\">") !== -1, created.html);
    assertEqual(ordinalsOf(), ["p-2=2", "p-5=5", "p-9=9"]);
    assertEqual(model._nextTargetOrdinal, 10);
});
