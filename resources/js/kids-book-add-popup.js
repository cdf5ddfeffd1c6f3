/*
 * Makes and removes the kids' page elements: base texts (text boxes on the
 * page), tap targets (tap regions over text of the artwork) and their text
 * pop-ups. Made afresh for each operation with the editor's functions that
 * write the editing style sheet and place elements:
 *
 *   var adder = createVLKidsEditPopUpAdder({modifyStyleRule: .., removeStyleRules: ..,
 *                                           moveRegion: .., resizeRegion: ..});
 *   adder.addBaseTextWithTextPopup({left: 10, top: 20}, 400, 200, true);
 *
 * Markup of element N (N unique in the page), inside the full-spread container:
 *   div#crvx-vl-txt-cont-N[text-idx=N] > a.app-crvx-magnify#crvx-vl-anchor-N > div.txt#crvx-vl-txt-N
 * and its pop-up div.target-mag#crvx-vl-txt-mag-N[text-idx=N] after the container.
 */
function createVLKidsEditPopUpAdder(editor) {
    var needed = ["modifyStyleRule", "removeStyleRules", "moveRegion", "resizeRegion"];
    var i;
    for (i = 0; i < needed.length; i++) {
        if (isUndefined(editor) || typeof editor[needed[i]] !== "function") {
            console.log("createVLKidsEditPopUpAdder: the editor lacks " + needed[i]);
            return null;
        }
    }

    var DEFAULT_WIDTH = 400;
    var DEFAULT_HEIGHT = 200;

    function countMetric(name) {
        if (typeof metricsBridge !== "undefined" && !isUndefined(metricsBridge)) {
            metricsBridge.logCounterMetric(name);
        }
    }

    // The full-spread container; a page without one gets one.
    function fullSpread() {
        var fs = getFullSpreadDiv();
        if (!isUndefined(fs) && fs.length > 0) {
            return fs;
        }
        fs = $("<div></div>").addClass(VLAddedFullSpreadDivClass).addClass(CustomTagClassFullSpread);
        $("body").append(fs);
        editor.modifyStyleRule("." + VLAddedFullSpreadDivClass, [{ propName: "position", propValue: "relative" },
            { propName: "width", propValue: "100%" }, { propName: "height", propValue: "100%" }]);
        return fs;
    }

    function spreadWindow() {
        var fs = fullSpread();
        return { left: 0, top: 0, right: fs.width(), bottom: fs.height() };
    }

    function nextIndex() {
        var largest = 0;
        $("[" + CustomAttributes.vlTextPopUpIdx + "]").each(function () {
            var value = parseInt(this.getAttribute(CustomAttributes.vlTextPopUpIdx), 10);
            if (!isNaN(value) && value > largest) {
                largest = value;
            }
        });
        return largest + 1;
    }

    function setSelectorJson(element) {
        element.setAttribute(CustomAttributes.selectorJson, JSON.stringify({ selector: "#" + element.id }));
    }

    // Puts the element at the box, then lets the editor write its rules.
    // (Writing may drop the style attribute, and its declaration with it.)
    function place(element, box) {
        element.style.position = "absolute";
        element.style.left = box.left + "px";
        element.style.top = box.top + "px";
        element.style.width = box.width + "px";
        element.style.height = box.height + "px";
        editor.moveRegion(element);
        element.style.width = box.width + "px";
        element.style.height = box.height + "px";
        editor.resizeRegion(element);
    }

    function closeOpenPopups() {
        $("div." + KidsBookConstants.targetClass + "[isOpened=true]").each(function () {
            if (!$(this).hasClass(CustomClasses.displayNone) && $(this).is(":visible")
                && typeof VLKidsEdit !== "undefined") {
                VLKidsEdit.closeTextPopup();
            }
        });
    }

    // Container, anchor and text of a new element at the box.
    function createSource(box, isTapTarget, index) {
        var fs = fullSpread();
        var container = document.createElement("div");
        container.id = KidsBookConstants.sourceElementIdPrefix + index;
        container.setAttribute(CustomAttributes.vlTextPopUpIdx, String(index));
        var anchor = document.createElement("a");
        anchor.className = KidsBookConstants.appCrvxMagnifyClass;
        anchor.id = KidsBookConstants.anchorElementIdPrefix + index;
        if (isTapTarget) {
            anchor.setAttribute(KidsBookConstants.tapTargetAttr, "true");
        }
        var text = document.createElement("div");
        text.className = KidsBookConstants.sourceClass;
        text.id = KidsBookConstants.sourceContentIdPrefix + index;
        if (isTapTarget) {
            text.innerHTML = "&nbsp;";
        } else {
            text.appendChild(document.createTextNode(Messages.enterTextHere));
        }
        anchor.appendChild(text);
        container.appendChild(anchor);
        fs.append(container);
        editor.modifyStyleRule("#" + container.id, [{ propName: "position", propValue: "absolute" }]);
        setSelectorJson(container);
        place(container, box);
        return anchor;
    }

    // The pop-up of the anchor's element, one and a half times its size.
    function createTarget(anchor, index, isTapTarget) {
        var container = anchor.parentNode;
        var fs = fullSpread();
        var target = document.createElement("div");
        target.className = KidsBookConstants.targetClass;
        target.id = KidsBookConstants.targetElementIdPrefix + index;
        target.setAttribute(CustomAttributes.vlTextPopUpIdx, String(index));
        if (isTapTarget) {
            target.appendChild(document.createTextNode(Messages.enterTextHere));
        }
        var next = container.nextSibling;
        if (next !== null && next.parentNode === fs[0]) {
            fs[0].insertBefore(target, next);
        } else {
            fs.append(target);
        }
        editor.modifyStyleRule("#" + target.id, [{ propName: "position", propValue: "absolute" }]);
        setSelectorJson(target);
        var position = $(container).position();
        var width = $(container).width() * KidsBookConstants.targetZoomFactor;
        var height = $(container).height() * KidsBookConstants.targetZoomFactor;
        var fitted = rectifyRegion({ left: position.left, top: position.top, width: width, height: height },
            spreadWindow(), true);
        place(target, { left: fitted.left, top: fitted.top, width: width, height: height });
        var text = getSourceElementFromAnchor(anchor);
        anchor.setAttribute(KidsBookConstants.dataAppCrvxMagnifyAttr, JSON.stringify({
            sourceId: text.id,
            targetId: target.id,
            ordinal: typeof VLKidsEdit !== "undefined" ? VLKidsEdit.getNextOrdinal()
                : $("a[" + KidsBookConstants.dataAppCrvxMagnifyAttr + "]").length + 1
        }));
        return target;
    }

    function sourceBox(position, width, height) {
        var w = isUndefined(width) ? DEFAULT_WIDTH : width;
        var h = isUndefined(height) ? DEFAULT_HEIGHT : height;
        var win = spreadWindow();
        var left;
        var top;
        if (isUndefined(position) || isUndefined(position.left) || isUndefined(position.top)) {
            left = (win.right - DEFAULT_WIDTH) / 2;
            top = (win.bottom - DEFAULT_HEIGHT) / 2;
        } else {
            left = position.left;
            top = position.top;
        }
        return { left: left, top: top, width: w, height: h };
    }

    function addWithPopup(position, width, height, silent, isTapTarget) {
        if (!silent && typeof bridge !== "undefined" && !isUndefined(bridge)) {
            // An explanation only: the answer does not stop the addition.
            bridge.confirmAdditionOfTextPopup();
        }
        closeOpenPopups();
        var box = sourceBox(position, width, height);
        var fitted = rectifyRegion(box, spreadWindow(), false);
        box.left = fitted.left;
        box.top = fitted.top;
        if (!isTapTarget) {
            countMetric("text-popup-create");
        }
        var index = nextIndex();
        var anchor = createSource(box, isTapTarget, index);
        createTarget(anchor, index, isTapTarget);
        return anchor;
    }

    function removeRulesOf(element) {
        if (!isUndefined(element) && !isEmpty(element.id)) {
            editor.removeStyleRules("#" + element.id);
        }
    }

    var adder = {
        // The anchor of the new base text.
        addBaseTextWithTextPopup: function (position, width, height, silent) {
            return addWithPopup(position, width, height, silent, false);
        },

        addTapTargetWithTextPopup: function (position, width, height, silent) {
            return addWithPopup(position, width, height, silent, true);
        },

        addBaseTextOnly: function (position, width, height) {
            return createSource(sourceBox(position, width, height), false, nextIndex());
        },

        // A pop-up for the anchor's base text, with the base text's index;
        // none when it has one. The new pop-up, or undefined.
        addTextPopupOnly: function (anchor) {
            var dom = domElementOf(anchor);
            if (isUndefined(dom) || !isUndefined(getTargetFromAnchor(dom))) {
                return undefined;
            }
            var container = dom.parentNode;
            var index = parseInt(container.getAttribute(CustomAttributes.vlTextPopUpIdx), 10);
            if (isNaN(index) || document.getElementById(KidsBookConstants.targetElementIdPrefix + index) !== null) {
                index = nextIndex();
            }
            countMetric("text-popup-create");
            return createTarget(dom, index, dom.hasAttribute(KidsBookConstants.tapTargetAttr));
        },

        // Refused while the base text has a pop-up.
        removeBaseTextOnly: function (anchor) {
            var dom = domElementOf(anchor);
            if (isUndefined(dom)) {
                return false;
            }
            if (hasTarget(dom) && !isUndefined(getTargetFromAnchor(dom))) {
                console.log("removeBaseTextOnly: the text box still has a pop-up");
                return false;
            }
            var container = dom.parentNode;
            removeRulesOf(getSourceElementFromAnchor(dom));
            removeRulesOf(dom);
            removeRulesOf(container);
            $(container).remove();
            countMetric("base-text-delete");
            return true;
        },

        // The pop-up, its rule and the anchor's magnification data go.
        removeTextPopupOnly: function (anchor) {
            var dom = domElementOf(anchor);
            var target = getTargetFromAnchor(dom);
            if (isUndefined(target)) {
                return false;
            }
            removeRulesOf(target);
            $(target).remove();
            dom.removeAttribute(KidsBookConstants.dataAppCrvxMagnifyAttr);
            return true;
        },

        removeBaseTextAndTextPopup: function (anchor) {
            var dom = domElementOf(anchor);
            if (isUndefined(dom)) {
                return false;
            }
            countMetric("text-popup-delete");
            adder.removeTextPopupOnly(dom);
            return adder.removeBaseTextOnly(dom);
        },

        removeTapTargetAndTextPopup: function (anchor) {
            return adder.removeBaseTextAndTextPopup(anchor);
        }
    };
    return adder;
}
