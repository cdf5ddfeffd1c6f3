/*
 * target-definition.js on a page with div.fs (400 x 600) at the document
 * origin and one image.
 */

function rectangles() {
    return $("." + crvxPrefix + "target-definition");
}

PageCases.add("init links the style sheets once and stops image dragging", function () {
    targetDefinition.init();
    assertEqual($("link#common-css").attr("href"), "qrc:/css/css/common.css");
    assertEqual($("link#jquery-css").attr("href"), "qrc:/css/css/jquery-ui.css");
    assertEqual($("link#common-css").attr("rel"), "stylesheet");
    assertEqual($("link#common-css, link#jquery-css").length, 2);
    assertEqual($("img").attr("draggable"), "false");
});

PageCases.add("setRect makes one bordered rectangle in the page container", function () {
    assertTrue(targetDefinition.setRect("10px", "20px", "300px", "200px"));
    var rect = rectangles();
    assertEqual(rect.length, 1);
    assertEqual(rect.parent().attr("class"), "fs");
    assertEqual(rect.attr("class").split(" ")[0], "data-app-crvx-vl-target-definition");
    assertEqual([rect.css("border-top-width"), rect.css("border-top-style"), rect.css("border-top-color")],
        ["2px", "solid", "rgb(255, 240, 0)"]);
    assertTrue(rect.hasClass("ui-draggable"));
    assertTrue(rect.hasClass("ui-resizable"));
    var handles = [];
    rect.children(".ui-resizable-handle").each(function () {
        handles.push(this.className.match(/ui-resizable-(ne|nw|se|sw)\b/)[1]);
    });
    assertEqual(handles.sort(), ["ne", "nw", "se", "sw"]);
    assertEqual(targetDefinition.getRect(), { x: 10, y: 20, width: 300, height: 200 });
});

PageCases.add("a second rectangle replaces the first", function () {
    targetDefinition.setRect("10px", "20px", "300px", "200px");
    targetDefinition.setRect("50px", "60px", "70px", "80px");
    assertEqual(rectangles().length, 1);
    assertEqual(targetDefinition.getRect(), { x: 50, y: 60, width: 70, height: 80 });
});

PageCases.table("a missing value removes the rectangle and refuses", [
    ["undefined", [undefined, "1px", "2px", "3px"]],
    ["null", ["1px", "2px", "3px", null]],
    ["nothing", []]
], function (args) {
    targetDefinition.setRect("10px", "20px", "300px", "200px");
    assertFalse(targetDefinition.setRect.apply(targetDefinition, args));
    assertEqual(rectangles().length, 0);
    assertEqual(targetDefinition.getRect(), null);
});

PageCases.add("without a page container there is no rectangle", function () {
    $("div.fs").remove();
    assertFalse(targetDefinition.setRect("10px", "20px", "300px", "200px"));
    assertEqual(rectangles().length, 0);
});

PageCases.add("the rectangle is measured from the page container's inside", function () {
    $("div.fs").css({ marginLeft: "30px", marginTop: "15px", border: "5px solid black" });
    targetDefinition.setRect("10px", "20px", "300px", "200px");
    assertEqual(targetDefinition.getRect(), { x: 10, y: 20, width: 300, height: 200 });
});
