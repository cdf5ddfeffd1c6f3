/*
 * The frames of a device page, for the cases of the pages that hold them.
 */

function frame(number) {
    return document.getElementById("frameGrv318-" + number);
}

function attribute(number, name) {
    return frame(number).getAttribute(name);
}

// Runs the program's statements, then then() once every frame they gave a
// page file has loaded (after the page's own handlers).
function showPages(statements, done, then) {
    statements();
    var pending = [];
    for (var i = 1; i <= 2; ++i) {
        if (attribute(i, "data-pageLoadStatus") === LOADING) {
            pending.push(frame(i));
        }
    }
    if (pending.length === 0) {
        done.fail("no page is loading");
        return;
    }
    var left = pending.length;
    for (var j = 0; j < pending.length; ++j) {
        (function (loading) {
            var counted = false;
            loading.addEventListener("load", function () {
                if (counted || loading.getAttribute("data-pageLoadStatus") !== LOADED) {
                    return;
                }
                counted = true;
                if (--left === 0) {
                    try {
                        done(then());
                    } catch (e) {
                        done.fail(e.message + (e.line ? " (line " + e.line + ")" : ""));
                    }
                }
            }, false);
        }(pending[j]));
    }
}
