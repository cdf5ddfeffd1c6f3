/*
 * Cases of the manga view's device page, filled for the landscape view
 * (1024 x 758), in a window lower than the device page. The fixture pages of data/manga
 * show pictures of 600 x 900 (page 1) and 450 x 800 (page 2). After
 * device-frames.js.
 */

var DEVICE = [1024, 758];
var PICTURES = [[600, 900], [450, 800]];

function imageOf(number) {
    return frame(number).contentDocument.getElementsByTagName("img")[0];
}

function rectOf(element) {
    var rect = element.getBoundingClientRect();
    return [Math.round(rect.left + window.pageXOffset), Math.round(rect.top + window.pageYOffset),
        Math.round(rect.width), Math.round(rect.height)];
}

function assertClose(actual, expected, what) {
    assertTrue(Math.abs(actual - expected) < 0.0001, what + ": " + actual + " is not " + expected);
}

// The statements the program gives the page for one page or a pair, then
// check() once the pages have loaded.
function showPagesOf(pages, properties, isLtr, done, check) {
    var paths = [];
    for (var i = 0; i < pages.length; ++i) {
        paths.push("manga/page-" + pages[i] + ".html");
    }
    showPages(function () {
        setWritingMode(isLtr ? "horizontal-lr" : "horizontal-rl");
        if (pages.length === 1) {
            getPagePathDetails(paths[0], paths[0]);
            loadPage(1, properties[0], DEVICE[0], DEVICE[1], isLtr, "none");
            frame(1).style.left = "";
            frame(1).style.top = "";
        } else {
            getPagePathDetails(paths[0], paths[1]);
            loadTwoPages(1, 2, properties[0], properties[1], DEVICE[0], DEVICE[1], isLtr, "none");
        }
        disableImageDragging();
    }, done, check);
}

// The page in the frame is zoomed so that its picture fits width by height.
function assertFitted(number, picture, width, height) {
    assertEqual([parseFloat(attribute(number, "data-originalWidth")),
        parseFloat(attribute(number, "data-originalHeight"))], picture);
    var zoom = Math.min(width / picture[0], height / picture[1]);
    assertClose(parseFloat(attribute(number, "data-fitZoom")), zoom, "fit zoom of page " + number);
    assertClose(parseFloat(frame(number).contentDocument.body.style.zoom), zoom, "body zoom of page " + number);
    assertEqual([frame(number).style.width, frame(number).style.height], [width + "px", height + "px"]);
}

// A drag of the picture is refused.
function dragStarts(image) {
    var event = image.ownerDocument.createEvent("MouseEvents");
    event.initMouseEvent("dragstart", true, true, image.ownerDocument.defaultView, 0, 0, 0, 0, 0,
        false, false, false, false, 0, null);
    return image.dispatchEvent(event);
}

PageCases.table("the body is the device screen", [
    ["width", "width", "1024px"],
    ["height", "height", "758px"],
    ["no margin", "margin-top", "0px"],
    ["top border", "border-top-width", "80px"],
    ["left border", "border-left-width", "80px"],
    ["border style", "border-bottom-style", "solid"],
    ["border colour", "border-right-color", "rgb(255, 255, 255)"],
    ["background", "background-color", "rgb(255, 255, 255)"]
], function (property, expected) {
    assertEqual(window.getComputedStyle(document.body).getPropertyValue(property), expected);
});

PageCases.add("the skin border is drawn with the border picture", function () {
    var image = window.getComputedStyle(document.body).getPropertyValue("-webkit-border-image");
    // All four slices 8 px.
    assertEqual(image.indexOf("url(qrc:/html/html/page-border.png) 8 "), 0, image);
    assertEqual(document.documentElement.outerHTML.indexOf("%%"), -1);
});

PageCases.add("two empty frames wait in the scroll box", function () {
    var scroll = document.getElementById("divScroll");
    assertEqual(scroll.getElementsByTagName("iframe").length, 2);
    assertEqual(document.getElementsByTagName("iframe").length, 2);
    for (var number = 1; number <= 2; ++number) {
        var element = frame(number);
        var style = window.getComputedStyle(element);
        assertEqual([element.name, element.parentNode.id], ["frameGrv318-" + number, "divScroll"]);
        assertEqual([element.getAttribute("width"), element.getAttribute("height")], ["0", "0"]);
        assertEqual(rectOf(element).slice(2), [0, 0]);
        assertEqual([style.borderTopWidth, style.marginLeft, style.marginTop], ["0px", "0px", "0px"]);
        assertFalse(element.hasAttribute("src"));
        // The device page's script took them on at load.
        assertEqual([attribute(number, "page"), attribute(number, "data-frameStatus")], ["-1", "hidden"]);
    }
});

PageCases.add("the frames and scroll bars follow the device screen's sheet", function () {
    assertEqual(document.styleSheets[0].href, "qrc:/css/css/device-screen.css");
});

PageCases.add("the emulation script comes last in the body, without the preview's panel script", function () {
    var last = document.body.lastElementChild;
    assertEqual([last.tagName, last.getAttribute("src")], ["SCRIPT", "qrc:/js/js/manga-template.js"]);
    assertEqual([typeof loadPage, typeof loadTwoPages, typeof getPagePathDetails, typeof setWritingMode],
        ["function", "function", "function", "function"]);
    assertEqual([typeof nextPane, typeof setClick], ["undefined", "undefined"]);
});

PageCases.add("on load the screen is centred in the lower window", function () {
    var overflow = document.documentElement.scrollHeight - window.innerHeight;
    assertEqual(document.documentElement.scrollHeight, 758 + 160);
    assertTrue(overflow > 0, "the window is " + window.innerHeight + " px high");
    assertEqual(window.pageYOffset, Math.floor(overflow / 2));
});

PageCases.table("scrollToCenter", [
    ["a taller screen", 3000, true],
    ["a screen lower than the window", 200, false]
], function (height, taller) {
    document.body.style.height = height + "px";
    window.scrollTo(0, 0);
    scrollToCenter();
    var overflow = document.documentElement.scrollHeight - window.innerHeight;
    assertEqual(overflow > 0, taller);
    assertEqual(window.pageYOffset, taller ? Math.floor(overflow / 2) : 0);
});

PageCases.add("one page fills the screen inside the skin border", function (done) {
    showPagesOf([1], [""], 1, done, function () {
        assertEqual([attribute(1, "page"), attribute(1, "data-frameStatus"), attribute(2, "data-frameStatus")],
            ["1", "shown", "hidden"]);
        assertEqual(frame(1).getAttribute("src"), "manga/page-1.html");
        assertFitted(1, PICTURES[0], DEVICE[0], DEVICE[1]);
        assertEqual(rectOf(frame(1)), [80, 80, DEVICE[0], DEVICE[1]]);
        assertEqual(rectOf(frame(2)).slice(2), [0, 0]);
        assertEqual([curBasePage, curPairedPage, totalPageCount, isTwoPageView()], [1, -1, 1, false]);
    });
});

PageCases.table("a pair stands side by side by its spread properties", [
    // properties of pages 1 and 2, ltr: sides and left edges of pages 1 and 2
    ["spread, left to right", ["page-spread-left", "page-spread-right"], 1, ["left", "right"], [80, 592]],
    ["facing pair, right to left", ["facing-page-right", "facing-page-left"], 0, ["right", "left"], [592, 80]]
], function (properties, isLtr, sides, lefts, done) {
    showPagesOf([1, 2], properties, isLtr, done, function () {
        for (var number = 1; number <= 2; ++number) {
            assertEqual([attribute(number, "page"), attribute(number, "data-frameStatus")],
                [String(number), "shown"]);
            assertEqual(attribute(number, "data-pageProperty"), properties[number - 1]);
            assertEqual(attribute(number, "side"), sides[number - 1]);
            assertFitted(number, PICTURES[number - 1], DEVICE[0] / 2, DEVICE[1]);
            assertEqual(rectOf(frame(number)), [lefts[number - 1], 80, DEVICE[0] / 2, DEVICE[1]]);
        }
        assertEqual([curBasePage, curPairedPage, totalPageCount, isTwoPageView()], [1, 2, 2, true]);
    });
});

PageCases.table("the pictures of both frames cannot be dragged", [
    // The program asks right after placing the pages, while they load.
    ["asked while the pages load", false],
    ["asked again once they are shown", true]
], function (again, done) {
    showPagesOf([1, 2], ["facing-page-left", "facing-page-right"], 1, done, function () {
        if (again) {
            disableImageDragging();
        }
        var refused = [];
        for (var number = 1; number <= 2; ++number) {
            var image = imageOf(number);
            refused.push([image.draggable, dragStarts(image)]);
        }
        assertEqual(refused, [[false, false], [false, false]]);
        // Only pictures: the rest of the page is left as it is.
        assertTrue(dragStarts(frame(1).contentDocument.body), "a drag of the page body");
    });
});
