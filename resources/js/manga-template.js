/*
 * The emulated device screen of manga pages. The page holds two frames,
 * "frameGrv318-1" and "frameGrv318-2"; the program declares the writing mode
 * and the page file URLs, then asks for one page (loadPage) or two
 * (loadTwoPages). The script loads the page files into the frames, fits them
 * to the screen, places a facing pair or a spread left and right, and zooms
 * into a quarter of a page as a virtual panel.
 *
 * Each frame keeps its state in attributes: "page" (the page number in it or
 * -1), "data-frameStatus" (shown, hidden), "data-pageLoadStatus" (loading,
 * loaded), "data-pageProperty", "side", "data-fitZoom", the unzoomed size
 * "data-originalWidth" and "data-originalHeight", the virtual panel shown
 * ("data-panel..."), the last pan ("data-deltaX", "data-deltaY") and the
 * stored transition ("transition-...").
 */

var MANGA = "manga";
var LOADED = "loaded";
var LOADING = "loading";
var PAGE_SPREAD_LEFT = "page-spread-left";
var PAGE_SPREAD_RIGHT = "page-spread-right";
var currentFrame;
var deviceW = 0;
var deviceH = 0;
var ltr = 1;
var curBasePage;
var curPairedPage;
var writingMode = "horizontal-lr";
var totalPageCount = 1;

// The rest stays private to this script.
(function () {
    var FACING_PAGE_LEFT = "facing-page-left";
    var FACING_PAGE_RIGHT = "facing-page-right";
    var CENTER = "center";
    var INVALID_PAGE_VALUE = -1;

    // Width of the device's skin border around the screen, in px.
    var SKIN_BORDER_WIDTH = 80;
    var FRAME_IDS = ["frameGrv318-1", "frameGrv318-2"];
    var SHOWN = "shown";
    var HIDDEN = "hidden";
    var PANEL_ATTRIBUTES = ["data-panelFitZoom", "data-panelLeft", "data-panelTop", "data-panelWidth",
        "data-panelHeight", "data-panelType"];
    var SIZE_ATTRIBUTES = ["data-originalWidth", "data-originalHeight"];
    currentFrame = FRAME_IDS[0];
    var orientationLock = "unlocked";
    curBasePage = INVALID_PAGE_VALUE;
    curPairedPage = INVALID_PAGE_VALUE;
    var firstPagePath = "";
    var secondPagePath = "";

    function deviceFrames() {
        return document.getElementsByTagName("iframe");
    }

    function frameOfPage(page) {
        var frames = deviceFrames();
        for (var i = 0; i < frames.length; ++i) {
            if (pageOfFrame(frames[i]) === page) {
                return frames[i];
            }
        }
        return null;
    }

    function pageOfFrame(frame) {
        var page = parseInt(frame.getAttribute("page"), 10);
        return isNaN(page) ? INVALID_PAGE_VALUE : page;
    }

    function pagePath(page) {
        return page === 1 ? firstPagePath : secondPagePath;
    }

    function frameDocument(frame) {
        try {
            return frame.contentDocument;
        } catch (e) {
            console.log("The frame " + frame.id + " cannot be reached: " + e);
            return null;
        }
    }

    function frameBody(frame) {
        var doc = frame ? frameDocument(frame) : null;
        return doc ? doc.body : null;
    }

    function halfDeviceWidth() {
        return Math.floor(deviceW / 2);
    }

    function removeAttributes(frame, names) {
        for (var i = 0; i < names.length; ++i) {
            frame.removeAttribute(names[i]);
        }
    }

    function clearPanelAttributes(frame) {
        if (frame) {
            removeAttributes(frame, PANEL_ATTRIBUTES);
        }
    }

    function setFrameStatus(frame, status) {
        if (frame) {
            frame.setAttribute("data-frameStatus", status);
        }
    }

    // The frame holds a page file, not the blank document it starts with.
    function hasSource(frame) {
        if (!frame.getAttribute("src")) {
            return false;
        }
        var doc = frameDocument(frame);
        return doc !== null && doc.URL !== "about:blank";
    }

    // The view shows two pages side by side.
    function isTwoPageView() {
        return deviceW > deviceH && orientationLock !== "landscape" && curPairedPage !== INVALID_PAGE_VALUE;
    }

    function setWritingMode(mode) {
        writingMode = mode;
    }

    function getPagePathDetails(first, second) {
        firstPagePath = first;
        secondPagePath = second;
        totalPageCount = first === second ? 1 : 2;
    }

    // A frame for basePage: the first hidden frame whose page is not the base
    // page or one next to it, or the first that holds no page.
    function freeFrame(basePage) {
        var frames = deviceFrames();
        for (var i = 0; i < frames.length; ++i) {
            var page = pageOfFrame(frames[i]);
            var hidden = frames[i].getAttribute("data-frameStatus") === HIDDEN;
            if ((hidden && page !== basePage && page !== basePage + 1 && page !== basePage - 1) ||
                    page === INVALID_PAGE_VALUE) {
                return frames[i];
            }
        }
        return null;
    }

    function startLoading(frame, page) {
        frame.setAttribute("data-pageLoadStatus", LOADING);
        // Emptied first, so that the same file loads again.
        frame.src = "";
        frame.src = pagePath(page);
    }

    function loadPage(basePage, basePageProperty, deviceWidth, deviceHeight, isLtr, lock) {
        deviceW = deviceWidth;
        deviceH = deviceHeight;
        orientationLock = lock;
        ltr = isLtr;
        setFrameStatus(frameOfPage(curBasePage), HIDDEN);

        var frame = frameOfPage(basePage);
        curBasePage = basePage;
        curPairedPage = INVALID_PAGE_VALUE;
        if (frame === null) {
            frame = freeFrame(basePage);
            if (frame === null) {
                console.log("No free frame for page " + basePage);
                return;
            }
            clearPanelAttributes(frame);
            startLoading(frame, basePage);
            setFrameStatus(frame, SHOWN);
            frame.setAttribute("page", basePage);
            frame.setAttribute("data-pageProperty", basePageProperty);
            currentFrame = frame.id;
            makeFullPage(frame, false);
            return;
        }
        currentFrame = frame.id;
        setFrameStatus(frame, SHOWN);
        makeFullPage(frame, frame.getAttribute("data-pageLoadStatus") === LOADED);
    }

    function loadTwoPages(basePage, pairedPage, basePageProperty, pairedPageProperty, deviceWidth, deviceHeight,
                          isLtr, lock) {
        console.log("loadTwoPages(" + [basePage, pairedPage, basePageProperty, pairedPageProperty, deviceWidth,
            deviceHeight, isLtr, lock].join(", ") + ")");
        setFrameStatus(frameOfPage(curBasePage), HIDDEN);
        setFrameStatus(frameOfPage(curPairedPage), HIDDEN);
        deviceW = deviceWidth;
        deviceH = deviceHeight;
        orientationLock = lock;
        ltr = isLtr;
        curBasePage = basePage;
        curPairedPage = pairedPage;

        var pages = [[basePage, basePageProperty], [pairedPage, pairedPageProperty]];
        var shown = [];
        for (var i = 0; i < pages.length; ++i) {
            var page = pages[i][0];
            var frame = frameOfPage(page);
            if (frame === null) {
                frame = freeFrame(basePage);
                if (frame === null) {
                    console.log("No free frame for page " + page);
                    continue;
                }
                startLoading(frame, page);
            }
            frame.setAttribute("page", page);
            frame.setAttribute("data-pageProperty", pages[i][1]);
            clearPanelAttributes(frame);
            setFrameStatus(frame, SHOWN);
            if (i === 0) {
                currentFrame = frame.id;
            }
            shown.push(frame);
        }
        for (var j = 0; j < shown.length; ++j) {
            if (shown[j].getAttribute("data-pageLoadStatus") === LOADED) {
                fitContent(shown[j], halfDeviceWidth(), deviceH);
            }
        }
    }

    function frameLoaded(frame) {
        console.log("frame loaded: " + frame.id);
        if (hasSource(frame)) {
            // A new document: its size is measured afresh.
            removeAttributes(frame, SIZE_ATTRIBUTES);
            if (isTwoPageView()) {
                fitContent(frame, halfDeviceWidth(), deviceH);
            } else {
                fitContent(frame, deviceW, deviceH);
            }
            var doc = frameDocument(frame);
            var head = doc.getElementsByTagName("head")[0] || doc.documentElement;
            var style = doc.createElement("style");
            style.setAttribute("type", "text/css");
            style.appendChild(doc.createTextNode("img { margin: 0px !important; padding: 0px !important; }"));
            head.appendChild(style);
            frame.setAttribute("data-pageLoadStatus", LOADED);
        }
        if (frame.id === FRAME_IDS[1]) {
            showTwoPages();
            lineUpWithSkinBorder();
        } else if (frame.id === FRAME_IDS[0]) {
            if (isTwoPageView()) {
                // The second page may have loaded first.
                lineUpWithSkinBorder();
            } else {
                frame.style.left = "";
                frame.style.top = "";
            }
        }
    }

    // Puts the pages of the two-page view inside the skin border, page 1 on the
    // left for left-to-right books and on the right otherwise.
    function lineUpWithSkinBorder() {
        var first = document.getElementById(FRAME_IDS[0]);
        var second = document.getElementById(FRAME_IDS[1]);
        var left = ltr === 1 ? first : second;
        var right = ltr === 1 ? second : first;
        left.style.left = "";
        left.style.top = "";
        right.style.top = "";
        right.style.left = (halfDeviceWidth() + SKIN_BORDER_WIDTH) + "px";
    }

    function showTwoPages() {
        curBasePage = 1;
        curPairedPage = 2;
        var base = frameOfPage(curBasePage);
        if (base === null) {
            return;
        }
        currentFrame = base.id;
        if (base.hasAttribute("data-panelFitZoom")) {
            showFrameAlone(base);
            return;
        }
        var paired = frameOfPage(curPairedPage);
        if (paired === null) {
            makeFullPage(base, true);
            return;
        }
        var frames = deviceFrames();
        for (var i = 0; i < frames.length; ++i) {
            if (frames[i] !== base && frames[i] !== paired) {
                setFrameStatus(frames[i], HIDDEN);
                frames[i].style.display = "inline";
                frames[i].style.position = "absolute";
                frames[i].style.left = deviceW + "px";
                frames[i].style.top = "0px";
            }
        }
        setFrameStatus(base, SHOWN);
        setFrameStatus(paired, SHOWN);
        var property = base.getAttribute("data-pageProperty");
        if (property === PAGE_SPREAD_LEFT || property === FACING_PAGE_LEFT) {
            makeLeftPage(base);
            makeRightPage(paired);
        } else if (property === PAGE_SPREAD_RIGHT || property === FACING_PAGE_RIGHT) {
            makeRightPage(base);
            makeLeftPage(paired);
        } else {
            var first = pageOfFrame(base) < pageOfFrame(paired) ? base : paired;
            var second = first === base ? paired : base;
            if (ltr === 1) {
                makeLeftPage(first);
                makeRightPage(second);
            } else {
                makeRightPage(first);
                makeLeftPage(second);
            }
        }
    }

    function placeFrame(frame, left, top) {
        frame.style.display = "inline";
        frame.style.position = "absolute";
        frame.style.left = left + "px";
        frame.style.top = top + "px";
        frame.style.margin = "0px";
        frame.style.border = "none";
    }

    function makeLeftPage(frame) {
        placeFrame(frame, 0, 0);
        frame.setAttribute("side", "left");
        fitContent(frame, halfDeviceWidth(), deviceH);
    }

    function makeRightPage(frame) {
        placeFrame(frame, halfDeviceWidth(), 0);
        frame.setAttribute("side", "right");
        fitContent(frame, halfDeviceWidth(), deviceH);
    }

    function hideOtherFrames(frame) {
        var frames = deviceFrames();
        for (var i = 0; i < frames.length; ++i) {
            if (frames[i] !== frame) {
                frames[i].style.display = "inline";
                frames[i].style.position = "absolute";
                frames[i].style.width = "0px";
                frames[i].style.height = "0px";
                setFrameStatus(frames[i], HIDDEN);
            }
        }
    }

    function showFrameAlone(frame) {
        hideOtherFrames(frame);
        setFrameStatus(frame, SHOWN);
    }

    function makeFullPage(frame, fit) {
        hideOtherFrames(frame);
        placeFrame(frame, 0, 0);
        if (fit) {
            fitContent(frame, deviceW, deviceH);
        }
    }

    function resetBodyStyle(body) {
        body.style.margin = "0px";
        body.style.border = "none";
        body.style.cssFloat = "none";
    }

    // Fits the frame's content to width by height.
    function fitContent(frame, width, height) {
        var scroll = document.getElementById("divScroll");
        if (scroll) {
            scroll.style.overflow = "hidden";
            scroll.scrollLeft = 0;
            scroll.scrollTop = 0;
        }
        var body = frameBody(frame);
        if (body === null) {
            return;
        }
        resetBodyStyle(body);
        frame.style.width = "0px";
        frame.style.height = "0px";
        body.style.overflow = "hidden";

        // Images sized in percent would follow the frame's size and spoil the
        // measurement.
        var images = body.getElementsByTagName("img");
        for (var i = 0; i < images.length; ++i) {
            var image = images[i];
            image.style.width = "auto";
            image.style.height = "auto";
            image.style.margin = "0px";
            image.style.textAlign = "left";
            for (var node = image.parentNode; node && node !== body; node = node.parentNode) {
                node.style.textAlign = "left";
            }
        }

        var originalWidth;
        var originalHeight;
        if (!frame.hasAttribute("data-originalWidth")) {
            body.style.zoom = 1;
            originalWidth = body.scrollWidth;
            originalHeight = body.scrollHeight;
        } else {
            originalWidth = parseFloat(frame.getAttribute("data-originalWidth"));
            originalHeight = parseFloat(frame.getAttribute("data-originalHeight"));
        }
        if (!(originalWidth > 0) || !(originalHeight > 0)) {
            console.log("The page in " + frame.id + " has no size to fit");
            return;
        }
        var fitZoom = Math.min(width / originalWidth, height / originalHeight);
        frame.setAttribute("data-fitZoom", fitZoom);
        body.style.zoom = fitZoom;

        var property = frame.getAttribute("data-pageProperty");
        alignContent(frame, originalWidth, originalHeight, width, height,
            isTwoPageView() && property ? property : CENTER);

        frame.style.width = width + "px";
        frame.style.height = height + "px";
        frame.setAttribute("data-originalWidth", originalWidth);
        frame.setAttribute("data-originalHeight", originalHeight);
    }

    // Places the zoomed content in the width by height area: the left page of a
    // spread against the spine on its right, the right page against the spine on
    // its left, anything else centred.
    function alignContent(frame, originalWidth, originalHeight, width, height, alignment) {
        var body = frameBody(frame);
        if (body === null) {
            return;
        }
        var zoom = parseFloat(body.style.zoom) || 1;
        var left = originalWidth * zoom < width ? Math.floor((width - originalWidth * zoom) / (2 * zoom)) : 0;
        var top = originalHeight * zoom < height ? Math.floor((height - originalHeight * zoom) / (2 * zoom)) : 0;
        if (alignment === PAGE_SPREAD_LEFT) {
            body.style.cssFloat = "right";
            body.style.marginRight = "0px";
            body.style.marginTop = top + "px";
        } else if (alignment === PAGE_SPREAD_RIGHT) {
            body.style.marginLeft = "0px";
            body.style.marginTop = top + "px";
        } else {
            body.style.cssFloat = "none";
            body.style.marginLeft = left + "px";
            body.style.marginTop = top + "px";
        }
    }

    // The scroll position of a quarter of the zoomed page.
    function quarterScrollPosition(body, panel, zoom) {
        var right = body.scrollWidth - body.clientWidth * zoom;
        switch (panel) {
        case "tr":
            return { x: right, y: 0 };
        case "bl":
        case "bottom":
            return { x: 0, y: deviceH };
        case "br":
            return { x: right, y: deviceH };
        default:
            return { x: 0, y: 0 };
        }
    }

    function scrollFrameTo(frame, x, y) {
        var win = frame.contentWindow;
        if (win) {
            win.scrollTo(x, y);
        }
    }

    // Zooms into a quarter of the page ("tl", "tr", "bl", "br"; "top" acts as
    // "tl", "bottom" as "bl") at ratio times its fit zoom.
    function gotoVirtualPanel(page, panel, ratio) {
        clearPanelAttributes(document.getElementById(currentFrame));
        var frame = frameOfPage(page);
        if (frame === null) {
            return;
        }
        frame.style.width = "0px";
        frame.style.height = "0px";
        currentFrame = frame.id;
        if (isTwoPageView()) {
            showTwoPages();
        } else {
            makeFullPage(frame, true);
        }
        var body = frameBody(frame);
        if (body === null) {
            return;
        }
        var zoom = parseFloat(frame.getAttribute("data-fitZoom")) * ratio;
        body.style.zoom = zoom;
        body.style.overflow = "hidden";
        var position = quarterScrollPosition(body, panel, zoom);
        frame.setAttribute("data-panelFitZoom", zoom);
        frame.setAttribute("data-panelLeft", position.x);
        frame.setAttribute("data-panelTop", position.y);

        var originalWidth = parseFloat(frame.getAttribute("data-originalWidth"));
        var originalHeight = parseFloat(frame.getAttribute("data-originalHeight"));
        // In landscape a single page splits into a top and a bottom half.
        var quarterWide = panel === "tr" || panel === "br" ||
            ((panel === "tl" || panel === "bl") && (deviceW < deviceH || orientationLock === "landscape"));
        frame.setAttribute("data-panelHeight", originalHeight * zoom / ratio);
        frame.setAttribute("data-panelWidth", quarterWide ? originalWidth * zoom / ratio : originalWidth * zoom);

        if (isTwoPageView()) {
            frame.style.width = deviceW + "px";
            frame.style.height = deviceH + "px";
            showFrameAlone(frame);
        }
        resetBodyStyle(body);
        alignContent(frame, originalWidth, originalHeight, deviceW, deviceH, CENTER);
        frame.setAttribute("data-panelType", MANGA);
        scrollFrameTo(frame, position.x, position.y);
    }

    // The scroll position of a panel's corner in the frame's document; "top"
    // and "bottom" take the corner on the frame's side.
    function panelCorner(frame, panel) {
        var body = frameBody(frame);
        if (body === null) {
            return { x: 0, y: 0 };
        }
        var right = body.scrollWidth - body.clientWidth;
        var bottom = body.scrollHeight - body.clientHeight;
        var onRight = frame.getAttribute("side") === "right";
        switch (panel) {
        case "tl":
            return { x: 0, y: 0 };
        case "tr":
            return { x: right, y: 0 };
        case "bl":
            return { x: 0, y: bottom };
        case "br":
            return { x: right, y: bottom };
        case "top":
            return { x: onRight ? right : 0, y: 0 };
        case "bottom":
            return { x: onRight ? right : 0, y: bottom };
        default:
            return { x: 0, y: 0 };
        }
    }

    function transitToVirtualPanel(dstPage, dstPanel, srcPage, srcPanel, frameNumber, totalFrames, ratio) {
        gotoVirtualPanel(srcPage, srcPanel, ratio);
        var frame = frameOfPage(dstPage);
        if (frame === null) {
            return;
        }
        var source = panelCorner(frame, srcPanel);
        var target = panelCorner(frame, dstPanel);
        var distanceX = Math.round(target.x - source.x);
        var distanceY = Math.round(target.y - source.y);
        frame.setAttribute("transition-dstPage", dstPage);
        frame.setAttribute("transition-dstPanel", dstPanel);
        frame.setAttribute("transition-srcPage", srcPage);
        frame.setAttribute("transition-srcPanel", srcPanel);
        frame.setAttribute("transition-totalFrames", totalFrames);
        frame.setAttribute("transition-distanceX", distanceX);
        frame.setAttribute("transition-distanceY", distanceY);
        var step = Math.pow(2, frameNumber);
        panWithoutLimit(Math.round(distanceX / step), Math.round(distanceY / step));
    }

    // Pans by dx, dy px: the two-page view outside a virtual panel scrolls as a
    // whole, anything else scrolls the current frame's page.
    function panWithoutLimit(dx, dy) {
        var frame = document.getElementById(currentFrame);
        if (frame === null) {
            return;
        }
        var deltaX;
        var deltaY;
        if (isTwoPageView() && !frame.hasAttribute("data-panelFitZoom")) {
            var scroll = document.getElementById("divScroll");
            var startX = scroll.scrollLeft;
            var startY = scroll.scrollTop;
            scroll.scrollLeft = startX + dx;
            scroll.scrollTop = startY + dy;
            deltaX = scroll.scrollLeft - startX;
            deltaY = scroll.scrollTop - startY;
        } else {
            var win = frame.contentWindow;
            if (!win) {
                return;
            }
            var x = win.pageXOffset;
            var y = win.pageYOffset;
            win.scrollTo(x + dx, y + dy);
            deltaX = win.pageXOffset - x;
            deltaY = win.pageYOffset - y;
        }
        frame.setAttribute("data-deltaX", deltaX);
        frame.setAttribute("data-deltaY", deltaY);
    }

    function gotoStandardView() {
        if (!isTwoPageView()) {
            var frame = document.getElementById(currentFrame);
            if (frame === null) {
                return;
            }
            clearPanelAttributes(frame);
            removeAttributes(frame, SIZE_ATTRIBUTES);
            fitContent(frame, deviceW, deviceH);
            scrollFrameTo(frame, 0, 0);
            return;
        }
        var frames = deviceFrames();
        for (var i = 0; i < frames.length; ++i) {
            clearPanelAttributes(frames[i]);
            scrollFrameTo(frames[i], 0, 0);
        }
        showTwoPages();
        lineUpWithSkinBorder();
    }

    window.addEventListener("load", function () {
        var frames = deviceFrames();
        for (var i = 0; i < frames.length; ++i) {
            (function (frame) {
                frame.addEventListener("load", function () {
                    frameLoaded(frame);
                }, false);
            }(frames[i]));
            setFrameStatus(frames[i], HIDDEN);
            frames[i].setAttribute("page", INVALID_PAGE_VALUE);
        }
    }, false);

    // What the program and the other scripts of the page call.
    window.deviceFrames = deviceFrames;
    window.isTwoPageView = isTwoPageView;
    window.setWritingMode = setWritingMode;
    window.getPagePathDetails = getPagePathDetails;
    window.freeFrame = freeFrame;
    window.loadPage = loadPage;
    window.loadTwoPages = loadTwoPages;
    window.frameLoaded = frameLoaded;
    window.transitToVirtualPanel = transitToVirtualPanel;
    window.gotoStandardView = gotoStandardView;
})();
