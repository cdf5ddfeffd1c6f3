/*
 * $.fn.vldraggable: a jQuery UI draggable moved by four handles along its
 * edges (north, south, east and west), so that the inside of the element
 * stays free for text editing. The page's style sheets place the handles.
 *
 *   $(el).vldraggable({containment: "div.fs", stop: ...});
 *   $(el).vldraggable("disable"); ... ("enable"); ... ("destroy");
 */
(function ($) {
    var edges = ["n", "s", "e", "w"];

    function handleClass(edge) {
        return crvxPrefix + "drag-" + edge;
    }

    function handles(element) {
        return element.children("div." + CustomTagClasses.dragStyle);
    }

    function appendHandles(element) {
        var i;
        for (i = 0; i < edges.length; i++) {
            if (element.children("div." + handleClass(edges[i])).length === 0) {
                $("<div></div>").addClass(CustomTagClasses.dragStyle).addClass(handleClass(edges[i]))
                    .appendTo(element);
            }
        }
    }

    // Method calls on an element that is not draggable do nothing.
    function isDraggable(element) {
        return element.hasClass("ui-draggable");
    }

    var methods = {
        init: function (options) {
            return this.each(function () {
                var element = $(this);
                var settings = $.extend({
                    cursor: "move",
                    handle: "> div." + CustomTagClasses.dragStyle
                }, options);
                var create = settings.create;
                settings.create = function (event, ui) {
                    appendHandles(element);
                    if ($.isFunction(create)) {
                        create.call(this, event, ui);
                    }
                };
                element.draggable(settings);
            });
        },
        destroy: function () {
            return this.each(function () {
                var element = $(this);
                if (isDraggable(element)) {
                    element.draggable("destroy");
                }
                handles(element).remove();
            });
        },
        enable: function () {
            return this.each(function () {
                var element = $(this);
                if (isDraggable(element)) {
                    element.draggable("enable");
                }
            });
        },
        disable: function () {
            return this.each(function () {
                var element = $(this);
                if (isDraggable(element)) {
                    element.draggable("disable");
                }
            });
        }
    };

    $.fn.vldraggable = function (method) {
        if (typeof method === "string" && Object.prototype.hasOwnProperty.call(methods, method)) {
            return methods[method].apply(this, Array.prototype.slice.call(arguments, 1));
        }
        if (typeof method === "object" || !method) {
            return methods.init.apply(this, arguments);
        }
        $.error("Method " + method + " does not exist on jQuery.vldraggable");
        return this;
    };
}(jQuery));
