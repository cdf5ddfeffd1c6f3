/*
 * Cases of the page-script tests. A case file registers cases:
 *
 *   PageCases.add("sprintf fills the placeholders in order", function () {
 *       assertEqual(sprintf("#1# to #2#", 3, 4), "3 to 4");
 *   });
 *   PageCases.table("convertRgbToHex", [
 *       ["rgb", "rgb(255, 0, 10)", "#FF000A"],
 *       ["other text", "transparent", "transparent"]
 *   ], function (input, expected) {
 *       assertEqual(convertRgbToHex(input), expected);
 *   });
 *   PageCases.add("a bar hides after 700 ms", function (done) {
 *       window.setTimeout(function () { done($(".bar").is(":visible")); }, 800);
 *   });
 *
 * A case passes when it returns (or calls done) without throwing; what it
 * returns goes back to the test as JSON. A case that takes an argument is
 * asynchronous and ends when it calls done(value) or done.fail(message); so
 * are the cases of a table whose body takes done after the row's values.
 */
var PageCases = (function () {
    var cases = {};
    var names = [];

    function result(status, value, message) {
        return JSON.stringify({
            status: status,
            value: value === undefined ? null : value,
            message: message === undefined ? "" : String(message)
        });
    }

    function describe(error) {
        if (error === null || error === undefined) {
            return String(error);
        }
        var text = error.message !== undefined ? error.message : String(error);
        // An assertion names what failed; where it was thrown says nothing.
        if (error.line !== undefined && error.assertion !== true) {
            text += " (line " + error.line + (error.sourceURL ? " of " + error.sourceURL : "") + ")";
        }
        return text;
    }

    // Runs a case body: the result as JSON, or {"status": "pending"} for an
    // asynchronous body, which reports through the recorder later.
    function runBody(body) {
        try {
            if (body.length > 0) {
                var ended = false;
                var done = function (value) {
                    if (ended) {
                        return;
                    }
                    ended = true;
                    var text;
                    try {
                        text = result("done", value);
                    } catch (e) {
                        text = result("failed", null, "The result cannot be written as JSON: " + describe(e));
                    }
                    __pageCases.finished(text);
                };
                done.fail = function (error) {
                    if (ended) {
                        return;
                    }
                    ended = true;
                    __pageCases.finished(result("failed", null, describe(error)));
                };
                body(done);
                return ended ? result("done", null) : result("pending");
            }
            return result("done", body());
        } catch (e) {
            return result("failed", null, describe(e));
        }
    }

    return {
        add: function (name, body) {
            if (Object.prototype.hasOwnProperty.call(cases, name)) {
                throw new Error("Two cases are named " + name);
            }
            cases[name] = body;
            names.push(name);
        },
        // One case per row [label, arguments...]: "<prefix>: <label>".
        table: function (prefix, rows, body) {
            var i;
            for (i = 0; i < rows.length; i++) {
                (function (row) {
                    var values = row.slice(1);
                    // A body taking one argument more than the row gives is
                    // asynchronous: it gets done last.
                    PageCases.add(prefix + ": " + row[0], body.length > values.length ? function (done) {
                        return body.apply(null, values.concat([done]));
                    } : function () {
                        return body.apply(null, values);
                    });
                }(rows[i]));
            }
        },
        names: function () {
            return JSON.stringify(names);
        },
        run: function (name) {
            if (!Object.prototype.hasOwnProperty.call(cases, name)) {
                return result("failed", null, "No case is named " + name);
            }
            return runBody(cases[name]);
        },
        runBody: runBody
    };
}());

function pageCaseText(value) {
    if (value === undefined) {
        return "undefined";
    }
    if (typeof value === "string") {
        return JSON.stringify(value);
    }
    try {
        return JSON.stringify(value);
    } catch (e) {
        return String(value);
    }
}

function pageCaseFail(what, text) {
    var error = new Error((what === undefined ? "" : what + ": ") + text);
    error.assertion = true;
    throw error;
}

// Primitives compare with ===, objects and arrays by their JSON text.
function assertEqual(actual, expected, what) {
    var same = (actual !== null && typeof actual === "object") || (expected !== null && typeof expected === "object")
        ? pageCaseText(actual) === pageCaseText(expected)
        : actual === expected;
    if (!same) {
        pageCaseFail(what, "expected " + pageCaseText(expected) + ", got " + pageCaseText(actual));
    }
}

function assertTrue(condition, what) {
    if (condition !== true) {
        pageCaseFail(what, "expected true, got " + pageCaseText(condition));
    }
}

function assertFalse(condition, what) {
    if (condition !== false) {
        pageCaseFail(what, "expected false, got " + pageCaseText(condition));
    }
}

// The function must throw an error whose message contains the text.
function assertThrows(body, messagePart, what) {
    try {
        body();
    } catch (e) {
        var message = e && e.message !== undefined ? e.message : String(e);
        if (messagePart !== undefined && message.indexOf(messagePart) === -1) {
            pageCaseFail(what, "expected an error with " + pageCaseText(messagePart) + ", got " + pageCaseText(message));
        }
        return;
    }
    pageCaseFail(what, "expected an error");
}
