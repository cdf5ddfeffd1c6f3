/* Cases of the editor's jQuery plug-ins: vl-draggable.js and vl-toolbar.js. */

function box() {
    document.body.innerHTML = '<div class="fs" style="position: relative; width: 600px; height: 400px">'
        + '<div id="box" style="position: absolute; left: 100px; top: 100px; width: 200px; height: 100px">text</div></div>';
    return $("#box");
}

function handleClasses(element) {
    return element.children("div." + CustomTagClasses.dragStyle).map(function () {
        return this.className;
    }).get();
}

PageCases.add("vldraggable: four edge handles and a draggable moved by them", function () {
    var element = box().vldraggable();
    assertEqual(handleClasses(element), [
        "data-app-crvx-vl-drag-style data-app-crvx-vl-drag-n",
        "data-app-crvx-vl-drag-style data-app-crvx-vl-drag-s",
        "data-app-crvx-vl-drag-style data-app-crvx-vl-drag-e",
        "data-app-crvx-vl-drag-style data-app-crvx-vl-drag-w"
    ]);
    assertTrue(element.hasClass("ui-draggable"));
    assertEqual(element.draggable("option", "cursor"), "move");
    assertEqual(element.draggable("option", "handle"), "> div.data-app-crvx-vl-drag-style");
});

PageCases.add("vldraggable: options override the defaults and keep their create callback", function () {
    var created = 0;
    var element = box().vldraggable({ cursor: "crosshair", containment: "div.fs", create: function () { created++; } });
    assertEqual(element.draggable("option", "cursor"), "crosshair");
    assertEqual(element.draggable("option", "containment"), "div.fs");
    assertEqual(created, 1);
    assertEqual(handleClasses(element).length, 4);
});

PageCases.add("vldraggable: a second set-up adds no handles", function () {
    var element = box().vldraggable().vldraggable({ cursor: "pointer" });
    assertEqual(handleClasses(element).length, 4);
    assertEqual(element.draggable("option", "cursor"), "pointer");
});

PageCases.add("vldraggable: disable and enable", function () {
    var element = box().vldraggable();
    element.vldraggable("disable");
    assertTrue(element.draggable("option", "disabled"));
    element.vldraggable("enable");
    assertFalse(element.draggable("option", "disabled"));
});

PageCases.add("vldraggable: destroy removes the draggable and its handles", function () {
    var element = box();
    element.append('<div class="own">kept</div>');
    element.vldraggable().vldraggable("destroy");
    assertFalse(element.hasClass("ui-draggable"));
    assertEqual(handleClasses(element), []);
    assertEqual(element.children(".own").length, 1);
    // Methods on an element that is not draggable do nothing.
    element.vldraggable("destroy").vldraggable("disable").vldraggable("enable");
});

PageCases.add("vldraggable: an unknown method is an error", function () {
    assertThrows(function () {
        box().vldraggable("fly");
    }, "Method fly does not exist on jQuery.vldraggable");
});

PageCases.add("vltoolbar: the tool bar constants", function () {
    assertEqual([VlToolBarConstants.toolBarSize, VlToolBarConstants.activeAreaBorderSize], [24, 2]);
});

PageCases.add("vltoolbar: a hover bar starts hidden, placed and zoomed by its options", function () {
    var element = box().vltoolbar({ topPosition: "-28px", rightPosition: "4px", zoom: 0.5 });
    var bar = element.children("." + CustomTagClasses.toolBarBar);
    assertEqual(bar.length, 1);
    assertEqual(bar.css("display"), "none");
    assertEqual([bar[0].style.top, bar[0].style.right, bar[0].style.zoom], ["-28px", "4px", "0.5"]);
});

PageCases.add("vltoolbar: an always bar shows as an inline block", function () {
    var bar = box().vltoolbar({ toolBarType: "always", "class": "my-bar" }).children(".my-bar");
    assertEqual(bar.css("display"), "inline-block");
    assertEqual(bar[0].style.top, "", "no top without the option");
});

PageCases.add("vltoolbar: items get the item class and a fixed width", function () {
    var element = box().vltoolbar({ toolBarType: "always" });
    var clicks = 0;
    var item = $('<span style="padding: 0 3px">View Pop-up</span>').click(function () { clicks++; });
    element.vltoolbar("addItem", item);
    var bar = element.children("." + CustomTagClasses.toolBarBar);
    assertEqual(bar.children()[0], item[0]);
    assertTrue(item.hasClass(CustomTagClasses.toolBarItem));
    assertFalse(item.hasClass(CustomTagClasses.toolBarBar));
    assertTrue(/^\d+(\.\d+)?px$/.test(item[0].style.width), "width " + item[0].style.width);
    item.click();
    assertEqual(clicks, 1, "the item keeps its handlers");
    element.vltoolbar("removeItem", item);
    assertEqual(bar.children().length, 0);
});

PageCases.add("vltoolbar: a missing item is neither added nor removed", function () {
    var element = box().vltoolbar();
    element.vltoolbar("addItem", null).vltoolbar("addItem", $("#nothing")).vltoolbar("removeItem", undefined);
    assertEqual(element.children("." + CustomTagClasses.toolBarBar).children().length, 0);
});

PageCases.add("vltoolbar: positions and zoom", function () {
    var element = box().vltoolbar({ topPosition: "1px" });
    var bar = element.children("." + CustomTagClasses.toolBarBar)[0];
    element.vltoolbar("setBottomPosition", "-30px");
    assertEqual([bar.style.bottom, bar.style.top], ["-30px", "auto"]);
    element.vltoolbar("setTopPosition", "-28px");
    assertEqual([bar.style.top, bar.style.bottom], ["-28px", "auto"]);
    element.vltoolbar("setRightPosition", "0px");
    assertEqual(bar.style.right, "0px");
    element.vltoolbar("zoomValue", 2);
    assertEqual(bar.style.zoom, "2");
});

PageCases.add("vltoolbar: destroy removes the bar and its hover handlers", function () {
    var element = box().vltoolbar();
    element.vltoolbar("destroy");
    assertEqual(element.children("." + CustomTagClasses.toolBarBar).length, 0);
    assertFalse(isEventPresent(element, "mouseover", "vltoolbar"));
    assertFalse(isEventPresent(element, "mouseleave", "vltoolbar"));
});

PageCases.add("vltoolbar: a shared hover element keeps the handlers of other bars", function () {
    document.body.innerHTML = '<div id="hover"></div><div id="one"></div><div id="two"></div>';
    $("#one").vltoolbar({ hoverElement: "#hover" });
    $("#two").vltoolbar({ hoverElement: "#hover" });
    $("#one").vltoolbar("destroy");
    $("#hover").trigger("mouseover");
    assertEqual($("#two").children().css("display"), "block");
});

PageCases.add("vltoolbar: an unknown method is an error", function () {
    assertThrows(function () {
        box().vltoolbar("fly");
    }, "Method fly does not exist on jQuery.toolbar");
});

PageCases.add("vldraggable.css puts the handles on the element's edges", function () {
    var element = box().vldraggable();
    var style = function (edge, properties) {
        var handle = element.children("." + crvxPrefix + "drag-" + edge);
        return $.map(properties, function (property) {
            return handle.css(property);
        });
    };
    assertEqual(style("n", ["position", "height", "top", "width", "z-index"]), ["absolute", "9px", "-5px", "200px", "999"]);
    assertEqual(style("s", ["height", "bottom"]), ["9px", "-5px"]);
    assertEqual(style("w", ["width", "left", "height"]), ["9px", "-5px", "100px"]);
    assertEqual(style("e", ["width", "right"]), ["9px", "-5px"]);
});

PageCases.add("common.css shows and hides by class", function () {
    var element = box();
    element.addClass(CustomClasses.displayNone).css("display", "block");
    assertEqual(element.css("display"), "none", "important wins over the element's own style");
    element.removeClass(CustomClasses.displayNone).addClass(CustomClasses.displayBlock).css("display", "none");
    assertEqual([element.css("display"), element.css("z-index")], ["block", "10000"]);
});
