/*
 * Virtual panels of the manga preview, on top of the device emulation of
 * manga-template.js: double-clicking a quarter of a page zooms into it, a
 * small indicator shows which quarter is shown, and nextPane() and
 * previousPane() walk through the quarters in reading order.
 */

var isZoomed = false;
var currentPage = 1;
var currentPanelString = "start";

var PANEL_ZOOM_RATIO = 1.666;

// The rest stays private to this script.
(function () {
    // Quarters in reading order, per writing mode; "start" is the whole page.
    var PANEL_PROG = {
        "horizontal-lr": ["start", "tl", "tr", "bl", "br", "start"],
        "horizontal-rl": ["start", "tr", "tl", "br", "bl", "start"],
        "vertical-lr": ["start", "tl", "bl", "tr", "br", "start"],
        "vertical-rl": ["start", "tr", "br", "tl", "bl", "start"]
    };
    var TWO_PAGE_PANEL_PROG = ["start", "tl-tr", "bl-br", "tl-tr", "bl-br", "start"];
    var SINGLE_PAGE_PANEL_PROG = ["start", "tl-tr", "bl-br", "start"];
    // A frame lower than this has not been laid out yet.
    var MIN_CLICKABLE_FRAME_HEIGHT = 500;
    var INDICATOR_SIZE = 30;
    var INDICATOR_OFFSET = 25;

    // Called by each frame when it has loaded.
    function setClick(event, page, frameWindow) {
        var doc;
        try {
            doc = frameWindow.document;
        } catch (e) {
            console.log("The page in frame " + page + " cannot be reached: " + e);
            return;
        }
        if (!doc) {
            return;
        }
        doc.addEventListener("dblclick", function (clickEvent) {
            pageDoubleClicked(clickEvent, page, frameWindow.frameElement);
        }, false);
    }

    function quarterAt(x, y, width, height) {
        var top = y <= height / 2;
        if (x <= width / 2) {
            return top ? "tl" : "bl";
        }
        return top ? "tr" : "br";
    }

    function pageDoubleClicked(event, page, frame) {
        if (!frame) {
            return;
        }
        var x = Math.floor(event.clientX);
        var y = Math.floor(event.clientY);
        var width = parseInt(frame.style.width, 10);
        var height = parseInt(frame.style.height, 10);
        if (!(height >= MIN_CLICKABLE_FRAME_HEIGHT)) {
            return;
        }
        var quarter = quarterAt(x, y, width, height);
        console.log("clicked on page " + page + " panel " + quarter);
        if (!isZoomed) {
            enterPanelView(page, quarter);
        } else {
            leavePanelView();
        }
    }

    function enterPanelView(page, quarter) {
        currentPage = page;
        currentPanelString = quarter;
        drawIndicator(page, quarter);
        if (quarter === "st") {
            leavePanelView();
            return;
        }
        transitToVirtualPanel(1, "", page, quarter, 1, 2, PANEL_ZOOM_RATIO);
        var frames = deviceFrames();
        for (var i = 0; i < frames.length; ++i) {
            frames[i].style.left = "";
            frames[i].style.top = "";
            frames[i].style.right = "";
            frames[i].style.bottom = "";
        }
        isZoomed = true;
    }

    function leavePanelView() {
        currentPage = 1;
        currentPanelString = "";
        gotoStandardView();
        var context = indicatorContext();
        if (context) {
            context.clearRect(0, 0, INDICATOR_SIZE, INDICATOR_SIZE);
        }
        isZoomed = false;
    }

    // The progression of the view shown: entries and the page of each entry.
    function panelProgression() {
        if (totalPageCount === 1 && deviceW < deviceH) {
            return { entries: PANEL_PROG[writingMode] || PANEL_PROG["horizontal-lr"], pages: [1, 1, 1, 1, 1, 1] };
        }
        if (totalPageCount === 1) {
            return { entries: SINGLE_PAGE_PANEL_PROG, pages: [1, 1, 1, 1] };
        }
        return { entries: TWO_PAGE_PANEL_PROG, pages: [1, 1, 1, 2, 2, 1] };
    }

    function isCurrentEntry(progression, i) {
        return progression.entries[i].indexOf(currentPanelString) !== -1 && progression.pages[i] === currentPage;
    }

    function nextPane() {
        var progression = panelProgression();
        for (var i = 0; i < progression.entries.length - 1; ++i) {
            if (isCurrentEntry(progression, i)) {
                enterPanelView(progression.pages[i + 1], progression.entries[i + 1].substr(0, 2));
                return;
            }
        }
    }

    function previousPane() {
        var progression = panelProgression();
        for (var i = progression.entries.length - 1; i > 0; --i) {
            if (isCurrentEntry(progression, i)) {
                enterPanelView(progression.pages[i - 1], progression.entries[i - 1].substr(0, 2));
                return;
            }
        }
    }

    function indicatorContext() {
        var canvas = document.getElementById("myCanvas");
        return canvas && canvas.getContext ? canvas.getContext("2d") : null;
    }

    // The rectangle of the indicator that shows where the quarter lies.
    function indicatorRectangle(page, quarter) {
        var upper = quarter === "tl" || quarter === "tr";
        if (totalPageCount === 1 && deviceW < deviceH) {
            switch (quarter) {
            case "tl":
                return [0, 0, 15, 15];
            case "tr":
                return [15, 0, 15, 15];
            case "bl":
                return [0, 15, 15, 15];
            default:
                return [15, 15, 15, 15];
            }
        }
        if (totalPageCount === 1) {
            return upper ? [3, 0, 24, 15] : [3, 15, 24, 15];
        }
        var leftPage = (page === 1 && ltr === 1) || (page === 2 && ltr === 0);
        var x = leftPage ? 0 : 15;
        return [x, upper ? 0 : 15, 15, 15];
    }

    function drawIndicator(page, quarter) {
        var holder = document.getElementById("canvasDiv");
        if (holder) {
            holder.style.left = (deviceW + INDICATOR_OFFSET) + "px";
            holder.style.top = (deviceH + INDICATOR_OFFSET) + "px";
        }
        var context = indicatorContext();
        if (!context) {
            return;
        }
        context.fillStyle = "white";
        context.fillRect(0, 0, INDICATOR_SIZE, INDICATOR_SIZE);
        context.strokeStyle = "black";
        context.strokeRect(0, 0, INDICATOR_SIZE, INDICATOR_SIZE);
        context.strokeRect(1, 1, INDICATOR_SIZE - 2, INDICATOR_SIZE - 2);
        var rectangle = indicatorRectangle(page, quarter);
        context.fillStyle = "black";
        context.fillRect(rectangle[0], rectangle[1], rectangle[2], rectangle[3]);
    }

    // What the program and the other scripts of the page call.
    window.setClick = setClick;
    window.enterPanelView = enterPanelView;
    window.leavePanelView = leavePanelView;
    window.nextPane = nextPane;
    window.previousPane = previousPane;
    window.drawIndicator = drawIndicator;
})();
