/* Cases of help.js: clicks on links go to the program, never to the page. */

// A bridge of the case's own that records the links it is given.
function recordingBridge() {
    window.bridge = {
        links: [],
        linkActivated: function (link) {
            this.links.push(link);
        }
    };
    return window.bridge;
}

// True when the page may go on to follow the link.
function click(element) {
    var event = document.createEvent("MouseEvents");
    event.initMouseEvent("click", true, true, window, 1, 0, 0, 0, 0, false, false, false, false, 0, null);
    return element.dispatchEvent(event);
}

PageCases.table("a click hands the href over as written", [
    ["web link", '<a id="target" href="https://www.example.com/">x</a>', "https://www.example.com/"],
    ["file name", '<a id="target" href="guide.pdf">x</a>', "guide.pdf"],
    ["an element inside the link", '<a href="../x"><b id="target">x</b></a>', "../x"],
    ["script link", '<a id="target" href="javascript:document.title = \'ran\'">x</a>', "javascript:document.title = 'ran'"]
], function (markup, expected) {
    var bridge = recordingBridge();
    document.title = "help";
    document.body.innerHTML = markup;
    assertFalse(click(document.getElementById("target")), "followed");
    assertEqual(bridge.links, [expected]);
    assertEqual(document.title, "help");
});

PageCases.table("an anchor without an address hands nothing over", [
    ["no href", '<a id="target" name="top">x</a>'],
    ["empty href", '<a id="target" href="">x</a>']
], function (markup) {
    var bridge = recordingBridge();
    document.body.innerHTML = markup;
    assertFalse(click(document.getElementById("target")), "followed");
    assertEqual(bridge.links, []);
});

PageCases.add("without a bridge a click goes nowhere and fails nothing", function () {
    window.bridge = undefined;
    document.body.innerHTML = '<a id="target" href="guide.pdf">x</a>';
    assertFalse(click(document.getElementById("target")), "followed");
});
