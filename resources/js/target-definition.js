/*
 * The panel view rectangle of the panel view dialog: one draggable,
 * resizable rectangle on the comic page, kept inside the page container.
 * The dialog places it (setRect) and reads it back (getRect).
 */
var targetDefinition;

// The rest stays private to this script.
(function () {
    function TargetDefinition() {
    }

    TargetDefinition.prototype.rectClass = crvxPrefix + "target-definition";

    TargetDefinition.prototype.addStyleSheet = function (id, href) {
        if (document.getElementById(id) !== null) {
            return;
        }
        $("<link/>", { id: id, rel: "stylesheet", type: "text/css", href: href }).appendTo("head");
    };

    TargetDefinition.prototype.init = function () {
        this.addStyleSheet("common-css", "qrc:/css/css/common.css");
        this.addStyleSheet("jquery-css", "qrc:/css/css/jquery-ui.css");
        disableImageDragging();
    };

    TargetDefinition.prototype.container = function () {
        return $(paneParentElement).first();
    };

    // x, y, width and height are CSS lengths relative to the page container.
    // False when a value is missing or there is no page container.
    TargetDefinition.prototype.setRect = function (x, y, width, height) {
        $("." + this.rectClass).remove();
        if (isUndefined(x) || isUndefined(y) || isUndefined(width) || isUndefined(height)) {
            return false;
        }
        var container = this.container();
        if (container.length === 0) {
            return false;
        }
        // Lengths count from the container, whatever the page's style sheets say.
        if (container.css("position") === "static") {
            container.css("position", "relative");
        }
        var rect = $("<div/>").addClass(this.rectClass).css({
            position: "absolute",
            left: x,
            top: y,
            width: width,
            height: height,
            border: "2px solid #fff000"
        });
        rect.appendTo(container);
        rect.draggable({ containment: "parent" });
        rect.resizable({ handles: 'ne , nw, se, sw', containment: "parent" });
        var offset = rect.offset();
        window.scrollTo(offset.left, offset.top);
        return true;
    };

    // {x, y, width, height}: the position relative to the page container and
    // the size inside the border, in pixels; null without a rectangle.
    TargetDefinition.prototype.getRect = function () {
        var rect = $("." + this.rectClass).first();
        var container = this.container();
        if (rect.length === 0 || container.length === 0) {
            return null;
        }
        var offset = rect.offset();
        var origin = container.offset();
        return {
            x: Math.round(offset.left - origin.left - container[0].clientLeft),
            y: Math.round(offset.top - origin.top - container[0].clientTop),
            width: Math.round(rect.width()),
            height: Math.round(rect.height())
        };
    };
    targetDefinition = new TargetDefinition();

    $(window).load(function () {
        targetDefinition.init();
    });
})();
