/*
 * The preview of kids' and comic pages: a double-click on a magnification
 * region shows its magnified view, a double-click on the magnified view
 * hides it again.
 */

// The rest stays private to this script.
(function () {
    var PREVIEW_SHOWN_CLASS = "displayblock";

    function getActiveAreaElement(element, caller) {
        if (isUndefined(element) || $(element).length === 0) {
            return undefined;
        }
        if (!$(element).hasClass(KidsBookConstants.appCrvxMagnifyClass)) {
            alert(caller + " - unexpected element, element (id=\"" + $(element).attr("id") + "\") did not have class " +
                KidsBookConstants.appCrvxMagnifyClass + " specified");
            return undefined;
        }
        return $(element);
    }

    // The element a reader double-clicks to magnify the anchor's region.
    function getActiveAreaContainer(element) {
        var anchor = getActiveAreaElement(element, "getActiveAreaContainer()");
        return isUndefined(anchor) ? undefined : anchor.parent();
    }

    // What the anchor's magnification attribute says ({targetId, ordinal, ...}).
    function getActiveAreaData(element) {
        var anchor = getActiveAreaElement(element, "getActiveAreaData()");
        if (isUndefined(anchor)) {
            return undefined;
        }
        try {
            return $.parseJSON(anchor.attr(KidsBookConstants.dataAppCrvxMagnifyAttr));
        } catch (e) {
            console.log("Unreadable " + KidsBookConstants.dataAppCrvxMagnifyAttr + " of " + anchor.attr("id"));
            return undefined;
        }
    }

    (function () {
        $("." + KidsBookConstants.appCrvxMagnifyClass).each(function () {
            injectRegionMagnifier(this, "magnifyRegion", "shrinkRegion");
        });

        injectCSS("qrc:/css/css/common.css");
        injectCSS("qrc:/css/css/previewer.css");

        $("div.fs a." + KidsBookConstants.appCrvxMagnifyClass).each(function () {
            var anchor = this;
            getActiveAreaContainer(anchor).bind("dblclick.previewer", function () {
                var data = getActiveAreaData(anchor);
                if (data && !isEmpty(data.targetId)) {
                    $(document.getElementById(String(data.targetId))).addClass(PREVIEW_SHOWN_CLASS);
                }
            });
        });
        $("div.target-mag-parent").unbind("dblclick.previewer").bind("dblclick.previewer", function () {
            $(this).removeClass(PREVIEW_SHOWN_CLASS);
        });
    }());

    // What the program and the other scripts of the page call.
    window.getActiveAreaContainer = getActiveAreaContainer;
    window.getActiveAreaData = getActiveAreaData;
})();
