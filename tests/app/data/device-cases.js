/*
 * Cases of the device page: manga-template.js and manga-preview.js in the
 * preview's device page, with the fixture pages of data/device (600 x 800
 * pictures whose quarters have colours of their own), after device-frames.js.
 */

var PORTRAIT = [758, 1024];
var LANDSCAPE = [1024, 758];

function bodyOf(number) {
    return frame(number).contentDocument.body;
}

function rectOf(number) {
    var rect = frame(number).getBoundingClientRect();
    return [Math.round(rect.left), Math.round(rect.top), Math.round(rect.width), Math.round(rect.height)];
}

function onePage(size, lock, isLtr) {
    return function () {
        getPagePathDetails("device/page-1.html", "device/page-1.html");
        loadPage(1, "", size[0], size[1], isLtr, lock);
        frame(1).style.left = "";
        frame(1).style.top = "";
    };
}

function twoPages(firstProperty, secondProperty, isLtr) {
    return function () {
        getPagePathDetails("device/page-1.html", "device/page-2.html");
        loadTwoPages(1, 2, firstProperty, secondProperty, LANDSCAPE[0], LANDSCAPE[1], isLtr, "none");
    };
}

function assertClose(actual, expected, what) {
    assertTrue(Math.abs(actual - expected) < 0.0001, what + ": " + actual + " is not " + expected);
}

// The zoom fits the unzoomed content into width by height.
function assertFitted(number, width, height) {
    var originalWidth = parseFloat(attribute(number, "data-originalWidth"));
    var originalHeight = parseFloat(attribute(number, "data-originalHeight"));
    assertEqual(originalWidth, 600);
    assertTrue(originalHeight >= 800 && originalHeight < 810, "unzoomed height " + originalHeight);
    var zoom = Math.min(width / originalWidth, height / originalHeight);
    assertClose(parseFloat(attribute(number, "data-fitZoom")), zoom, "fit zoom");
    assertClose(parseFloat(bodyOf(number).style.zoom), zoom, "body zoom");
    assertEqual(frame(number).style.width, width + "px");
    assertEqual(frame(number).style.height, height + "px");
    return zoom;
}

PageCases.table("one page fills the device screen", [
    ["portrait", PORTRAIT, "portrait"],
    ["landscape lock", LANDSCAPE, "landscape"],
    ["landscape view of an unlocked book", LANDSCAPE, "none"]
], function (size, lock, done) {
    showPages(onePage(size, lock, 1), done, function () {
        assertEqual(attribute(1, "data-pageLoadStatus"), LOADED);
        assertEqual(attribute(1, "data-frameStatus"), "shown");
        assertEqual(attribute(1, "page"), "1");
        assertEqual(attribute(2, "data-frameStatus"), "hidden");
        assertEqual(rectOf(2).slice(2), [0, 0]);
        var zoom = assertFitted(1, size[0], size[1]);
        // The picture is measured at its own size, centred, inside the skin border.
        var image = bodyOf(1).getElementsByTagName("img")[0];
        assertEqual([image.style.width, image.style.height, image.style.marginLeft], ["auto", "auto", "0px"]);
        var originalHeight = parseFloat(attribute(1, "data-originalHeight"));
        assertEqual(bodyOf(1).style.marginTop,
            Math.floor(Math.max(0, size[1] - originalHeight * zoom) / (2 * zoom)) + "px");
        assertEqual(bodyOf(1).style.marginLeft, Math.floor(Math.max(0, size[0] - 600 * zoom) / (2 * zoom)) + "px");
        assertEqual(rectOf(1), [80, 80, size[0], size[1]]);
        assertEqual(totalPageCount, 1);
    });
});

PageCases.table("two pages stand side by side inside the skin border", [
    // properties of pages 1 and 2, ltr: sides of pages 1 and 2, their left edges, alignment of page 1 and 2
    ["spread, left to right", "page-spread-left", "page-spread-right", 1, ["left", "right"], [80, 592],
        ["right", "none"]],
    ["spread, right to left", "page-spread-right", "page-spread-left", 0, ["right", "left"], [592, 80],
        ["none", "right"]],
    ["facing pair, left to right", "facing-page-left", "facing-page-right", 1, ["left", "right"], [80, 592],
        ["none", "none"]],
    ["no properties, left to right", "", "", 1, ["left", "right"], [80, 592], ["none", "none"]],
    ["no properties, right to left", "", "", 0, ["right", "left"], [592, 80], ["none", "none"]]
], function (first, second, isLtr, sides, lefts, floats, done) {
    showPages(twoPages(first, second, isLtr), done, function () {
        var properties = [first, second];
        for (var i = 1; i <= 2; ++i) {
            assertEqual(attribute(i, "data-pageLoadStatus"), LOADED);
            assertEqual(attribute(i, "data-frameStatus"), "shown");
            assertEqual(attribute(i, "side"), sides[i - 1]);
            assertFitted(i, 512, 758);
            assertEqual(rectOf(i), [lefts[i - 1], 80, 512, 758]);
            var body = bodyOf(i);
            assertEqual(body.style.cssFloat, floats[i - 1], "float of page " + i);
            // Spread pages meet at the spine; anything else is centred in its half.
            if (properties[i - 1] === PAGE_SPREAD_LEFT) {
                assertEqual(body.style.marginRight, "0px");
            } else if (properties[i - 1] === PAGE_SPREAD_RIGHT) {
                assertEqual(body.style.marginLeft, "0px");
            } else {
                var zoom = parseFloat(attribute(i, "data-fitZoom"));
                assertEqual(body.style.marginLeft, Math.floor((512 - 600 * zoom) / (2 * zoom)) + "px");
            }
        }
        assertEqual([currentFrame, totalPageCount], ["frameGrv318-1", 2]);
    });
});

PageCases.add("a frame that reports a load without a page is neither fitted nor loaded", function () {
    frameLoaded(frame(1));
    assertEqual(attribute(1, "data-pageLoadStatus"), null);
    assertEqual(attribute(1, "data-fitZoom"), null);
});

PageCases.table("a free frame for the base page", [
    // pages and states of the two frames, base page: the frame taken
    ["both empty", [-1, -1], ["hidden", "hidden"], 1, "frameGrv318-1"],
    ["the first shows page 1", [1, -1], ["shown", "hidden"], 1, "frameGrv318-2"],
    ["a hidden neighbour is kept", [2, 5], ["hidden", "hidden"], 1, "frameGrv318-2"],
    ["hidden pages far away are reused", [7, 8], ["hidden", "hidden"], 2, "frameGrv318-1"],
    ["none is free", [1, 2], ["hidden", "shown"], 1, null]
], function (pages, states, basePage, expected) {
    for (var i = 1; i <= 2; ++i) {
        frame(i).setAttribute("page", pages[i - 1]);
        frame(i).setAttribute("data-frameStatus", states[i - 1]);
    }
    var free = freeFrame(basePage);
    assertEqual(free === null ? null : free.id, expected);
});

// Where the walk goes: [page, quarter, zoomed] after each step.
function walk(step, count) {
    var visited = [];
    for (var i = 0; i < count; ++i) {
        step();
        visited.push([currentPage, currentPanelString, isZoomed]);
    }
    return visited;
}

PageCases.table("the panel commands walk the quarters in reading order", [
    ["horizontal-lr forwards", "horizontal-lr", onePage(PORTRAIT, "portrait", 1), nextPane,
        [[1, "tl", true], [1, "tr", true], [1, "bl", true], [1, "br", true], [1, "", false], [1, "tl", true]]],
    ["horizontal-rl forwards", "horizontal-rl", onePage(PORTRAIT, "portrait", 0), nextPane,
        [[1, "tr", true], [1, "tl", true], [1, "br", true], [1, "bl", true], [1, "", false], [1, "tr", true]]],
    ["horizontal-rl backwards", "horizontal-rl", onePage(PORTRAIT, "portrait", 0), previousPane,
        [[1, "bl", true], [1, "br", true], [1, "tl", true], [1, "tr", true], [1, "", false], [1, "bl", true]]],
    ["vertical-lr forwards", "vertical-lr", onePage(PORTRAIT, "portrait", 1), nextPane,
        [[1, "tl", true], [1, "bl", true], [1, "tr", true], [1, "br", true], [1, "", false]]],
    ["vertical-rl forwards", "vertical-rl", onePage(PORTRAIT, "portrait", 0), nextPane,
        [[1, "tr", true], [1, "br", true], [1, "tl", true], [1, "bl", true], [1, "", false]]],
    ["vertical-rl backwards", "vertical-rl", onePage(PORTRAIT, "portrait", 0), previousPane,
        [[1, "bl", true], [1, "tl", true], [1, "br", true], [1, "tr", true], [1, "", false]]],
    ["one landscape page: top, bottom, whole", "horizontal-lr", onePage(LANDSCAPE, "none", 1), nextPane,
        [[1, "tl", true], [1, "bl", true], [1, "", false], [1, "tl", true]]],
    ["one landscape page backwards", "horizontal-lr", onePage(LANDSCAPE, "landscape", 1), previousPane,
        [[1, "bl", true], [1, "tl", true], [1, "", false]]],
    ["two pages forwards", "horizontal-lr", twoPages("page-spread-left", "page-spread-right", 1), nextPane,
        [[1, "tl", true], [1, "bl", true], [2, "tl", true], [2, "bl", true], [1, "", false], [1, "tl", true]]],
    ["two pages backwards", "horizontal-rl", twoPages("page-spread-right", "page-spread-left", 0), previousPane,
        [[2, "bl", true], [2, "tl", true], [1, "bl", true], [1, "tl", true], [1, "", false]]]
], function (mode, statements, step, expected, done) {
    showPages(function () {
        setWritingMode(mode);
        statements();
    }, done, function () {
        assertEqual(walk(step, expected.length), expected);
    });
});

PageCases.add("a virtual panel zooms into its quarter and the whole page comes back", function (done) {
    showPages(onePage(PORTRAIT, "portrait", 1), done, function () {
        var fitZoom = parseFloat(attribute(1, "data-fitZoom"));
        nextPane();
        nextPane();
        assertEqual(currentPanelString, "tr");
        assertClose(parseFloat(attribute(1, "data-panelFitZoom")), fitZoom * PANEL_ZOOM_RATIO, "panel zoom");
        assertClose(parseFloat(bodyOf(1).style.zoom), fitZoom * PANEL_ZOOM_RATIO, "body zoom");
        assertEqual(attribute(1, "data-panelType"), MANGA);
        assertClose(parseFloat(attribute(1, "data-panelWidth")), 600 * fitZoom, "panel width");
        assertEqual([attribute(1, "transition-srcPanel"), attribute(1, "transition-dstPanel")], ["tr", ""]);
        // From the right edge half way back to the left.
        var distance = parseInt(attribute(1, "transition-distanceX"), 10);
        assertTrue(distance < 0, "distance " + distance);
        assertEqual(parseInt(attribute(1, "data-deltaX"), 10), Math.round(distance / 2));
        assertClose(Math.round(frame(1).contentWindow.pageXOffset -
            (parseFloat(attribute(1, "data-panelLeft")) + Math.round(distance / 2))), 0, "scrolled");

        leavePanelView();
        assertEqual(attribute(1, "data-panelFitZoom"), null);
        assertEqual(attribute(1, "data-panelType"), null);
        assertClose(parseFloat(attribute(1, "data-fitZoom")), fitZoom, "fit zoom again");
        assertEqual(frame(1).contentWindow.pageXOffset, 0);
    });
});

PageCases.table("a panel of a landscape page is the whole width of the page", [
    ["portrait quarter", onePage(PORTRAIT, "portrait", 1), 1 / PANEL_ZOOM_RATIO],
    ["landscape half", onePage(LANDSCAPE, "none", 1), 1],
    ["landscape lock quarter", onePage(LANDSCAPE, "landscape", 1), 1 / PANEL_ZOOM_RATIO]
], function (statements, share, done) {
    showPages(statements, done, function () {
        enterPanelView(1, "tl");
        var zoom = parseFloat(attribute(1, "data-panelFitZoom"));
        assertClose(parseFloat(attribute(1, "data-panelWidth")), 600 * zoom * share, "panel width");
        assertClose(parseFloat(attribute(1, "data-panelHeight")),
            parseFloat(attribute(1, "data-originalHeight")) * zoom / PANEL_ZOOM_RATIO, "panel height");
    });
});

PageCases.add("leaving the panels of two pages puts both pages back in place", function (done) {
    showPages(twoPages("page-spread-left", "page-spread-right", 1), done, function () {
        nextPane();
        nextPane();
        nextPane();
        assertEqual([currentPage, currentPanelString], [2, "tl"]);
        // The zoomed page fills the screen alone.
        assertEqual(attribute(2, "data-frameStatus"), "shown");
        assertEqual(attribute(1, "data-frameStatus"), "hidden");
        assertEqual(rectOf(2), [80, 80, 1024, 758]);
        leavePanelView();
        assertEqual([rectOf(1), rectOf(2)], [[80, 80, 512, 758], [592, 80, 512, 758]]);
        assertEqual([attribute(1, "data-frameStatus"), attribute(2, "data-frameStatus")], ["shown", "shown"]);
    });
});

// A double-click at x, y of the frame's page.
function doubleClick(number, x, y) {
    var doc = frame(number).contentDocument;
    var event = doc.createEvent("MouseEvents");
    event.initMouseEvent("dblclick", true, true, doc.defaultView, 2, x, y, x, y, false, false, false, false, 0, null);
    doc.body.dispatchEvent(event);
}

PageCases.table("a double-click zooms into the quarter clicked", [
    ["top left", 10, 10, "tl"],
    ["top right", 700, 10, "tr"],
    ["bottom left", 10, 1000, "bl"],
    ["bottom right", 700, 1000, "br"],
    ["the centre is top left", 379, 512, "tl"]
], function (x, y, quarter, done) {
    showPages(onePage(PORTRAIT, "portrait", 1), done, function () {
        doubleClick(1, x, y);
        assertEqual([currentPanelString, isZoomed], [quarter, true]);
        assertEqual(attribute(1, "data-panelType"), MANGA);
        // Anywhere on the zoomed page leaves it.
        doubleClick(1, 700, 1000);
        assertEqual([currentPanelString, isZoomed], ["", false]);
    });
});

PageCases.add("clicks on a frame that has not been laid out are ignored", function (done) {
    showPages(onePage(PORTRAIT, "portrait", 1), done, function () {
        frame(1).style.height = "400px";
        doubleClick(1, 10, 10);
        assertEqual([currentPanelString, isZoomed], ["start", false]);
    });
});

// The red of the indicator's pixel at x, y (grey throughout).
function indicatorShade(x, y) {
    return document.getElementById("myCanvas").getContext("2d").getImageData(x, y, 1, 1).data[0];
}

function indicatorIsBlack(x, y) {
    return indicatorShade(x, y) < 64;
}

PageCases.table("the indicator shows where the quarter lies", [
    // pages, device size, ltr, page, quarter: black points, white points
    ["portrait tl", 1, PORTRAIT, 1, 1, "tl", [[7, 7]], [[22, 7], [7, 22], [22, 22]]],
    ["portrait tr", 1, PORTRAIT, 1, 1, "tr", [[22, 7]], [[7, 7], [7, 22], [22, 22]]],
    ["portrait bl", 1, PORTRAIT, 1, 1, "bl", [[7, 22]], [[7, 7], [22, 7], [22, 22]]],
    ["portrait br", 1, PORTRAIT, 1, 1, "br", [[22, 22]], [[7, 7], [22, 7], [7, 22]]],
    ["landscape top", 1, LANDSCAPE, 1, 1, "tl", [[5, 7], [24, 7]], [[15, 22]]],
    ["landscape bottom", 1, LANDSCAPE, 1, 1, "bl", [[5, 22], [24, 22]], [[15, 7]]],
    ["two pages, left to right, page 1 top", 2, LANDSCAPE, 1, 1, "tl", [[7, 7]], [[22, 7], [7, 22]]],
    ["two pages, left to right, page 2 bottom", 2, LANDSCAPE, 1, 2, "bl", [[22, 22]], [[7, 22], [22, 7]]],
    ["two pages, right to left, page 1 top", 2, LANDSCAPE, 0, 1, "tl", [[22, 7]], [[7, 7]]],
    ["two pages, right to left, page 2 bottom", 2, LANDSCAPE, 0, 2, "br", [[7, 22]], [[22, 22]]]
], function (pages, size, isLtr, page, quarter, black, white) {
    totalPageCount = pages;
    deviceW = size[0];
    deviceH = size[1];
    ltr = isLtr;
    drawIndicator(page, quarter);
    var holder = document.getElementById("canvasDiv");
    assertEqual([holder.style.left, holder.style.top], [(size[0] + 25) + "px", (size[1] + 25) + "px"]);
    for (var i = 0; i < black.length; ++i) {
        assertTrue(indicatorIsBlack(Math.floor(black[i][0]), black[i][1]), "black at " + black[i]);
    }
    for (var j = 0; j < white.length; ++j) {
        assertFalse(indicatorIsBlack(Math.floor(white[j][0]), white[j][1]), "white at " + white[j]);
    }
    // The frame of the indicator.
    assertTrue(indicatorShade(0, 15) < 200 && indicatorShade(29, 15) < 200, "frame");
});

PageCases.table("page 1 loading after page 2 keeps its place and is measured afresh", [
    ["left to right", "page-spread-left", "page-spread-right", 1, [80, 592]],
    ["right to left", "page-spread-right", "page-spread-left", 0, [592, 80]]
], function (first, second, isLtr, lefts, done) {
    showPages(twoPages(first, second, isLtr), done, function () {
        // What page 1's frame held before its file loaded is no measure of it.
        frame(1).setAttribute("data-originalWidth", "300");
        frameLoaded(frame(1));
        assertFitted(1, 512, 758);
        assertEqual([rectOf(1)[0], rectOf(2)[0]], lefts);
    });
});
