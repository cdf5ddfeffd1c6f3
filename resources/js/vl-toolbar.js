/*
 * $.fn.vltoolbar: a small tool bar inside an element. A "hover" bar shows
 * while the mouse is over its hover element (the element itself unless
 * another is given) and hides mouseTimeOut ms after the mouse left it; an
 * "always" bar is always shown.
 *
 *   $(el).vltoolbar({toolBarType: "hover", zoom: 1 / zoomValue});
 *   $(el).vltoolbar("addItem", item); ("removeItem", item);
 *   ("setTopPosition", "-28px"); ("setBottomPosition", v); ("setRightPosition", v);
 *   ("zoomValue", z); ("destroy");
 */
var VlToolBarConstants = {
    toolBarSize: 24,
    activeAreaBorderSize: 2
};

(function ($) {
    var dataKey = "vltoolbar";
    var eventNamespace = ".vltoolbar";

    function state(element) {
        return $.data(element, dataKey);
    }

    // The bars of the elements in the set.
    function bars(elements) {
        var found = $();
        elements.each(function () {
            var data = state(this);
            if (data !== undefined) {
                found = found.add(data.bar);
            }
        });
        return found;
    }

    function isMissing(item) {
        return isUndefined(item) || $(item).length === 0;
    }

    var methods = {
        init: function (options) {
            return this.each(function () {
                var settings = $.extend({
                    "class": CustomTagClasses.toolBarBar,
                    itemClass: CustomTagClasses.toolBarItem,
                    mouseTimeOut: 700,
                    toolBarType: "hover",
                    zoom: 1
                }, options);
                var element = $(this);
                var bar = $("<div></div>").addClass(settings["class"]);
                element.append(bar);
                if (!isUndefined(settings.topPosition)) {
                    bar.css("top", settings.topPosition);
                }
                if (!isUndefined(settings.rightPosition)) {
                    bar.css("right", settings.rightPosition);
                }
                var data = { bar: bar, settings: settings, hoverElements: $(), hideTimer: null };
                $.data(this, dataKey, data);

                if (settings.toolBarType === "always") {
                    bar.css("display", "inline-block");
                } else {
                    // Not hide(): it reads the computed display, which
                    // restyles the whole page for every bar made.
                    bar[0].style.display = "none";
                    var show = function () {
                        if (data.hideTimer !== null) {
                            window.clearTimeout(data.hideTimer);
                            data.hideTimer = null;
                        }
                        bar.css("display", "block");
                    };
                    var hideLater = function () {
                        if (data.hideTimer !== null) {
                            window.clearTimeout(data.hideTimer);
                        }
                        data.hideTimer = window.setTimeout(function () {
                            data.hideTimer = null;
                            bar.hide();
                        }, settings.mouseTimeOut);
                    };
                    var hover = isUndefined(settings.hoverElement) ? element : $(settings.hoverElement);
                    // The bar takes the same handlers when it lies outside its
                    // hover element, so that the mouse can travel onto it.
                    data.hoverElements = hover[0] === this ? hover : hover.add(bar);
                    data.hoverElements.bind("mouseover" + eventNamespace + " mousemove" + eventNamespace, show)
                        .bind("mouseleave" + eventNamespace, hideLater);
                    data.handlers = [show, hideLater];
                }
                bar.css("zoom", settings.zoom);
            });
        },
        addItem: function (item) {
            if (isMissing(item)) {
                console.log("vltoolbar-additem: Null element!");
                return this;
            }
            return this.each(function () {
                var data = state(this);
                if (data === undefined) {
                    return;
                }
                var entry = $(item).addClass(data.settings.itemClass);
                // Measured once inside a bar of its own, so that its width
                // stays put whatever the bar's position. Within a pass that
                // keeps widths, items of the same markup take the width the
                // first was measured at: measuring lays the page out again.
                var kept = $.fn.vltoolbar.keptWidths;
                var markup = kept && entry.length === 1 ? data.settings["class"] + " " + entry[0].outerHTML : null;
                if (markup !== null && Object.prototype.hasOwnProperty.call(kept, markup)) {
                    entry.css("width", kept[markup]);
                } else {
                    entry.addClass(data.settings["class"]).appendTo("body");
                    var width = entry.width();
                    entry.css("width", width);
                    entry.removeClass(data.settings["class"]).detach();
                    if (markup !== null) {
                        kept[markup] = width;
                    }
                }
                data.bar.append(entry);
            });
        },
        removeItem: function (item) {
            if (isMissing(item)) {
                console.log("vltoolbar-removeitem: Null element!");
                return this;
            }
            $(item).remove();
            return this;
        },
        setTopPosition: function (value) {
            bars(this).css({ top: value, bottom: "auto" });
            return this;
        },
        setBottomPosition: function (value) {
            bars(this).css({ bottom: value, top: "auto" });
            return this;
        },
        setRightPosition: function (value) {
            bars(this).css("right", value);
            return this;
        },
        zoomValue: function (value) {
            bars(this).css("zoom", value);
            return this;
        },
        destroy: function () {
            return this.each(function () {
                var data = state(this);
                if (data === undefined) {
                    return;
                }
                if (data.hideTimer !== null) {
                    window.clearTimeout(data.hideTimer);
                }
                // Only this bar's handlers: a hover element may serve other bars.
                $.each(data.handlers || [], function (index, handler) {
                    data.hoverElements.unbind(eventNamespace, handler);
                });
                data.bar.remove();
                $.removeData(this, dataKey);
            });
        }
    };

    // Widths of items by their markup while a caller keeps them ({}), else null.
    $.fn.vltoolbar = function (method) {
        if (typeof method === "string" && Object.prototype.hasOwnProperty.call(methods, method)) {
            return methods[method].apply(this, Array.prototype.slice.call(arguments, 1));
        }
        if (typeof method === "object" || !method) {
            return methods.init.apply(this, arguments);
        }
        $.error("Method " + method + " does not exist on jQuery.toolbar");
        return this;
    };
    $.fn.vltoolbar.keptWidths = null;
}(jQuery));
