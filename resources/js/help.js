/*
 * Help pages: a click on a link never navigates the help window; the link's
 * href goes to the program, which decides what may be opened and where.
 */
(function () {
    "use strict";

    function linkClicked(event) {
        var href = $(this).attr("href");
        event.preventDefault();
        if (typeof href !== "string" || href.length === 0) {
            return;
        }
        if (typeof bridge === "undefined" || bridge === null) {
            return;
        }
        bridge.linkActivated(href);
    }

    function init() {
        $(document).on("click", "a", linkClicked);
    }

    $(document).ready(init);
}());
