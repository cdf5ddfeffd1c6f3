/*
 * The model of the comic page editor: the panels of the page in reading
 * order, the undo stack of layout snapshots, validation of the layout, the
 * markup of new panels and the page XHTML and page-level CSS the program
 * saves. A panel is a source div holding the anchor a.app-crvx-magnify and a
 * target div holding the panel view (div.target-mag), either a magnified
 * copy of the page image or a text box. Positions are relative to the page
 * container div.fs. The constants it uses (_aaTFF, decimalCount, eventList,
 * popupType, roundToDecimal...) come from comic-edit.js.
 */

function toolModel(loggerHandle) {
    this._imgFileName = null;
    this._arrayOfEls = [];
    this._numTargets = 0;
    this._nextTargetOrdinal = 0;
    this._targetNamePrefix = null;
    this._lastTargetPopped = 0;
    this._isTargetPopped = false;
    this._isParentDraggable = true;
    this._isTargetResizable = true;
    this._isDraggableTimerRunning = false;
    this._errorStates = { OVERLAPPING_ELEMENTS: false };
    this._overlappingElements = [];
    this._eventStack = [];
    this._eventStackSize = 0;
    this._storedPlaces = {};
    this._loggerHandle = isUndefined(loggerHandle) ? window.bridge : loggerHandle;
}

// The page's text in an attribute written between double quotes; withQuotes
// false leaves double quotes alone (an attribute between apostrophes).
toolModel.escapeAttribute = function (text, withQuotes) {
    var escaped = String(text).replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;");
    if (withQuotes === false) {
        return escaped.replace(/'/g, "&#39;");
    }
    return escaped.replace(/"/g, "&quot;").replace(/'/g, "&#39;");
};

// A prefix of new panel ids must stay an id and a CSS name as it is.
toolModel.isSafeIdPrefix = function (prefix) {
    return !isUndefined(prefix) && /^[A-Za-z0-9_\-]+$/.test(prefix);
};

(function () {
    var proto = toolModel.prototype;
    var magnifyClass = "app-crvx-magnify";
    var magnifyAttribute = "data-app-crvx-magnify";

    // One entry of the undo stack: the layout of every panel, and what the
    // operation that registered it needs to be undone.
    function eventStackEl(event) {
        this._event = event;
        this._cssState = [];
        this._addId = null;
        this._deleteInfo = null;
        this._ordinalInfo = {};
    }

    function byId(id) {
        return isEmpty(id) ? null : document.getElementById(id);
    }

    function container() {
        return $(paneParentElement).first();
    }

    function parsedOrdinal(value) {
        var ordinal = parseInt(value, 10);
        return isNaN(ordinal) ? undefined : ordinal;
    }

    function hasOrdinal(entry) {
        return !isUndefined(entry) && !isUndefined(entry.ordinal) && !isNaN(entry.ordinal);
    }

    // The box of the element inside the padding box of reference: border-box
    // position, content size, in CSS pixels as laid out.
    function boxIn(element, reference) {
        var dom = domElementOf(element);
        var ref = domElementOf(reference);
        if (isUndefined(dom) || isUndefined(ref)) {
            return { left: 0, top: 0, width: 0, height: 0 };
        }
        var rect = dom.getBoundingClientRect();
        var refRect = ref.getBoundingClientRect();
        var style = window.getComputedStyle(dom, null);
        var horizontal = (parseFloat(style.borderLeftWidth) || 0) + (parseFloat(style.borderRightWidth) || 0)
            + (parseFloat(style.paddingLeft) || 0) + (parseFloat(style.paddingRight) || 0);
        var vertical = (parseFloat(style.borderTopWidth) || 0) + (parseFloat(style.borderBottomWidth) || 0)
            + (parseFloat(style.paddingTop) || 0) + (parseFloat(style.paddingBottom) || 0);
        return {
            left: rect.left - refRect.left - ref.clientLeft,
            top: rect.top - refRect.top - ref.clientTop,
            width: rect.width - horizontal,
            height: rect.height - vertical
        };
    }

    // Whole pixels less what a percentage adds to them: a cut percentage
    // lays out just short of its pixel, so that a page generated, loaded and
    // measured again gives the same numbers.
    function pixels(value, addition) {
        return Math.round(value) - addition;
    }

    function percent(value, addition, size) {
        return roundToDecimal(pixels(value, addition) + addition, size, decimalCount);
    }

    // Cut to the decimals, with the tolerance roundToDecimal has.
    function cutDecimals(value) {
        var base = Math.pow(10, decimalCount);
        return Math.floor(value * base + 1e-7) / base;
    }

    proto.sourceOf = function (entry) {
        return byId(entry.sourceId);
    };

    proto.targetOf = function (entry) {
        return byId(entry.targetId);
    };

    proto.anchorOf = function (entry) {
        var source = this.sourceOf(entry);
        return source === null ? undefined : $(source).children("a." + magnifyClass)[0];
    };

    // The panel view: the first div.target-mag of the target.
    proto.viewOf = function (entry) {
        var target = isUndefined(entry) ? null : this.targetOf(entry);
        return target === null ? undefined : $(target).find("div.target-mag")[0];
    };

    proto.imageOf = function (entry) {
        var view = this.viewOf(entry);
        return isUndefined(view) ? undefined : $(view).find("img")[0];
    };

    proto.containerBox = function () {
        var fs = container();
        return { width: fs.width() || 0, height: fs.height() || 0 };
    };

    proto.boxIn = boxIn;

    // Source and view boxes relative to the page container.
    proto.pageBox = function (element) {
        return boxIn(element, container());
    };

    // Runs fn with the panel's target shown (for measuring; inline, so that
    // it does not wait for the editor's style sheet), then puts its display back.
    proto.withTargetShown = function (entry, fn) {
        var target = this.targetOf(entry);
        if (target === null) {
            return fn();
        }
        var display = target.style.display;
        target.style.display = "block";
        try {
            return fn();
        } finally {
            target.style.display = display;
        }
    };

    // Runs fn with the targets of all the panels shown, as withTargetShown
    // does for one: the page is laid out once for all their measurements.
    proto.withTargetsShown = function (entries, fn) {
        var shown = [];
        var i;
        for (i = 0; i < entries.length; i++) {
            var target = this.targetOf(entries[i]);
            if (target !== null) {
                shown.push({ target: target, display: target.style.display });
                target.style.display = "block";
            }
        }
        try {
            return fn();
        } finally {
            for (i = shown.length - 1; i >= 0; i--) {
                shown[i].target.style.display = shown[i].display;
            }
        }
    };

    proto.isTextTarget = function (target) {
        if (isUndefined(target) || target === null) {
            return false;
        }
        if ($(target).find(".target-mag-text").length > 0) {
            return true;
        }
        var view = $(target).find(".target-mag").first();
        return view.length > 0 && $.trim(view.text()).length > 0;
    };

    proto.logEvent = function (message, level) {
        var handle = this._loggerHandle;
        if (!isUndefined(handle) && typeof handle.log === "function") {
            handle.log(message, isUndefined(level) ? "warn" : level);
        } else {
            console.log(message);
        }
    };

    proto.clearLogs = function () {
    };

    proto.initializeModel = function () {
        try {
            this.initializeState();
            this.initializeFiles();
            this.processDOM();
        } catch (e) {
            console.log("Model: " + (e && e.message ? e.message : e));
        }
    };

    proto.initializeState = function () {
        $("a." + magnifyClass).each(function () {
            var json = readMagnifyAttribute(this);
            if (isUndefined(json) || isUndefined(json.sourceId)) {
                return;
            }
            var target = byId(json.targetId);
            var source = byId(json.sourceId);
            if (target !== null && source !== null) {
                target.innerHTML = source.innerHTML;
            }
        });
        this._targetNamePrefix = this.namePrefix();
    };

    // The id prefix of the page's panels, from the parent of the page's
    // first link: everything before its last "-", else the id without its
    // trailing digits; "reg" when there is none or it is no plain name.
    proto.namePrefix = function () {
        var first = document.getElementsByTagName("a")[0];
        var id = isUndefined(first) || first.parentNode === null || !first.parentNode.getAttribute
            ? null : first.parentNode.getAttribute("id");
        if (isEmpty(id)) {
            return "reg";
        }
        var dash = id.lastIndexOf("-");
        var prefix = dash !== -1 ? id.substring(0, dash) : id.replace(/[0-9]+$/, "");
        return toolModel.isSafeIdPrefix(prefix) ? prefix : "reg";
    };

    proto.initializeFiles = function () {
        var image = document.getElementsByTagName("img")[0];
        if (!isUndefined(image) && image.complete) {
            this._imgFileName = image.getAttribute("src");
        } else {
            console.log("Image object is null");
        }
    };

    proto.processDOM = function () {
        var self = this;
        var highest = 0;
        this._arrayOfEls = [];
        this._numTargets = 0;
        $(paneParentElement + " a." + magnifyClass).each(function () {
            self._numTargets++;
            var json = readMagnifyAttribute(this);
            if (isUndefined(json)) {
                return;
            }
            var ordinal = parsedOrdinal(json.ordinal);
            if (!isUndefined(ordinal) && ordinal > highest) {
                highest = ordinal;
            }
            var target = byId(json.targetId);
            if (target === null) {
                return;
            }
            self._arrayOfEls.push({
                sourceId: this.parentNode.getAttribute("id"),
                targetId: json.targetId,
                ordinal: ordinal,
                popupType: self.isTextTarget(target) ? popupType.TEXT_POPUP : popupType.IMAGE_POPUP
            });
        });
        this._nextTargetOrdinal = highest + 1;
        this._arrayOfEls.sort(this.compareElements);
    };

    // By ordinal; entries without one last.
    proto.compareElements = function (a, b) {
        var aHas = hasOrdinal(a);
        var bHas = hasOrdinal(b);
        if (!aHas || !bHas) {
            return aHas === bHas ? 0 : (aHas ? -1 : 1);
        }
        return a.ordinal - b.ordinal;
    };

    proto.sortByOrdinal = function () {
        this._arrayOfEls.sort(this.compareElements);
    };

    proto.getSelectedElementIndex = function (self, element) {
        var model = isUndefined(self) ? this : self;
        var dom = domElementOf(element);
        var i;
        if (isUndefined(dom) || isEmpty(dom.id)) {
            return -1;
        }
        for (i = 0; i < model._arrayOfEls.length; i++) {
            if (model._arrayOfEls[i].sourceId === dom.id) {
                return i;
            }
        }
        return -1;
    };

    proto.indexOfTarget = function (targetId) {
        var i;
        for (i = 0; i < this._arrayOfEls.length; i++) {
            if (this._arrayOfEls[i].targetId === targetId) {
                return i;
            }
        }
        return -1;
    };

    proto.findTapTargetIndex = function (targetId) {
        if (!isEmpty(targetId)) {
            var index = this.indexOfTarget(targetId);
            if (index !== -1) {
                this._lastTargetPopped = index;
            }
            return index;
        }
        var shown = $(paneParentElement + " div.displayblock").first();
        if (shown.length > 0) {
            var found = this.indexOfTarget(shown.attr("id"));
            if (found !== -1) {
                return found;
            }
        }
        return this._lastTargetPopped;
    };

    // The panel's magnification in percent.
    proto.getZoomLevel = function (index) {
        var self = this;
        var entry = this._arrayOfEls[index];
        if (isUndefined(entry)) {
            return 0;
        }
        return this.withTargetShown(entry, function () {
            var image = self.imageOf(entry);
            var width = isUndefined(image) ? 0 : image.getBoundingClientRect().width;
            return roundToDecimal(width, self.containerBox().width, decimalCount);
        });
    };

    // The ordinal of every panel by source id, and "length".
    proto.ordinalInfo = function () {
        var info = { length: this._arrayOfEls.length };
        var i;
        for (i = 0; i < this._arrayOfEls.length; i++) {
            info[this._arrayOfEls[i].sourceId] = this._arrayOfEls[i].ordinal;
        }
        return info;
    };

    // A box as the undo stack keeps it: in percent of the container.
    function percentCss(box, size) {
        return {
            top: percent(box.top, _aaTFF, size.height) + "%",
            left: percent(box.left, _aaLFF, size.width) + "%",
            height: percent(box.height, _aaTFF, size.height) + "%",
            width: percent(box.width, _aaLFF, size.width) + "%"
        };
    }

    // Where every panel, its view and the view's image are, in percent of
    // the container, as the undo stack keeps them.
    proto.layoutCss = function () {
        var self = this;
        var cssState = [];
        var size = this.containerBox();
        this.sortByOrdinal();
        var shown = $(paneParentElement + " div.displayblock");
        shown.removeClass("displayblock");
        try {
            // All targets shown at once: the page is laid out once.
            self.withTargetsShown(this._arrayOfEls, function () {
                $.each(self._arrayOfEls, function (index, panel) {
                    unUsedVariable(index);
                    var source = self.sourceOf(panel);
                    if (source !== null) {
                        var box = self.pageBox(source);
                        cssState.push({ selector: "#" + panel.sourceId, css: percentCss(box, size) });
                    }
                    var view = self.viewOf(panel);
                    if (isUndefined(view) || isEmpty(view.id)) {
                        return;
                    }
                    var viewBox = self.pageBox(view);
                    cssState.push({ selector: "#" + view.id, css: percentCss(viewBox, size) });
                    var image = self.imageOf(panel);
                    if (panel.popupType === popupType.IMAGE_POPUP && !isUndefined(image)) {
                        var imageBox = boxIn(image, view);
                        cssState.push({
                            selector: "#" + view.id + " img",
                            css: {
                                top: percent(imageBox.top, _vpTFF, Math.round(viewBox.height)) + "%",
                                left: percent(imageBox.left, _vpLFF, Math.round(viewBox.width)) + "%",
                                width: Math.round(imageBox.width) + "px",
                                height: Math.round(imageBox.height) + "px"
                            }
                        });
                    }
                });
            });
        } finally {
            shown.addClass("displayblock");
        }
        return cssState;
    };

    var placeProperties = ["top", "left", "width", "height"];

    // The style rules of the editing style sheets by selector, in order.
    function editingRules() {
        var index = {};
        $("style." + CustomTagClasses.editingStyle).each(function () {
            var list = isUndefined(this.sheet) || this.sheet === null ? null : this.sheet.cssRules;
            var i;
            for (i = 0; list !== null && i < list.length; i++) {
                if (list[i].type === 1) {
                    var selector = list[i].selectorText;
                    index[selector] = (Object.prototype.hasOwnProperty.call(index, selector) ? index[selector] : [])
                        .concat([list[i]]);
                }
            }
        });
        return index;
    }

    // What the page gives for the element's place: its own style where it
    // has one (moves, resizes and undo write there), else the editing
    // style sheet's rule for the selector; "" for what neither gives.
    function givenPlace(element, selector, ruleIndex) {
        var given = {};
        var rules = Object.prototype.hasOwnProperty.call(ruleIndex, selector) ? ruleIndex[selector] : [];
        $.each(placeProperties, function (index, name) {
            unUsedVariable(index);
            var value = element.style.getPropertyValue(name) || "";
            var i;
            for (i = rules.length - 1; isEmpty(value) && i >= 0; i--) {
                value = rules[i].style.getPropertyValue(name) || "";
            }
            given[name] = value;
        });
        return given;
    }

    // Every panel's source, view and view image with what the page gives
    // for their places, by selector; fn also gets the element, the
    // container or view it is placed in, and whether it is the source.
    // The sources come first, then the views with all targets shown at
    // once: showing one target at a time lays the page out for each.
    proto.eachPlaced = function (fn) {
        var self = this;
        var panels = this._arrayOfEls.slice(0).sort(this.compareElements);
        $.each(panels, function (index, panel) {
            unUsedVariable(index);
            var source = self.sourceOf(panel);
            if (source !== null) {
                fn("#" + source.id, source, container(), true);
            }
        });
        this.withTargetsShown(panels, function () {
            $.each(panels, function (index, panel) {
                unUsedVariable(index);
                var view = self.viewOf(panel);
                if (isUndefined(view) || isEmpty(view.id)) {
                    return;
                }
                fn("#" + view.id, view, container(), false);
                var image = self.imageOf(panel);
                if (panel.popupType === popupType.IMAGE_POPUP && !isUndefined(image)) {
                    fn("#" + view.id + " img", image, view, false);
                }
            });
        });
    };

    // The places the page gives as it is shown, and where its panel views
    // lie, before validation moves one back into the page, so that a save
    // can keep a place nobody moved as the page gave it.
    proto.recordStoredPlaces = function () {
        var stored = {};
        var rules = editingRules();
        this.eachPlaced(function (selector, element, reference, isSource) {
            stored[selector] = {
                given: givenPlace(element, selector, rules),
                box: isSource ? null : boxIn(element, reference)
            };
        });
        this._storedPlaces = stored;
    };

    // Where the sources lie once the editor has fitted its frames around
    // them: what a save measures for a source nobody moved.
    proto.recordStoredBoxes = function () {
        var stored = this._storedPlaces;
        this.eachPlaced(function (selector, element, reference, isSource) {
            if (isSource && !isUndefined(stored[selector])) {
                stored[selector].box = boxIn(element, reference);
            }
        });
    };

    // The declarations of a generated rule with the stored place kept for
    // each side that lies where it was laid out when the page was shown
    // (within what rounds to the same pixel): measuring again at another
    // zoom, or in another window, does not move it.
    proto.keepStoredPlaces = function (selector, box, declarations) {
        var stored = isUndefined(this._storedPlaces) ? undefined : this._storedPlaces[selector];
        if (isUndefined(stored) || stored.box === null) {
            return declarations;
        }
        return $.map(declarations, function (declaration) {
            var name = declaration[0];
            var given = stored.given[name];
            var moved = isUndefined(box[name]) || Math.abs(box[name] - stored.box[name]) >= 0.5;
            // Only a place given in the unit the save writes.
            var unit = /(%|px)$/.exec(declaration[1]);
            var sameUnit = !isEmpty(given) && unit !== null && /^-?[0-9.]+(%|px)$/.test(given)
                && given.slice(-unit[1].length) === unit[1];
            return [[name, moved || !sameUnit ? declaration[1] : given]];
        });
    };

    // What a save keeps of the page, as one text: the panels' places as
    // the page gives them, order, kinds and texts, and the editing style
    // sheet's rules. Read, not measured: zoom, window size and time leave
    // it alone; it changes with every edit and only then.
    proto.editState = function () {
        var self = this;
        var texts = [];
        var places = [];
        $.each(this._arrayOfEls.slice(0).sort(this.compareElements), function (index, panel) {
            unUsedVariable(index);
            var target = self.targetOf(panel);
            var text = target === null ? [] : $(target).find(".target-mag-text");
            texts.push([panel.sourceId, panel.popupType, text.length === 0 ? null : text.html()]);
        });
        var placeRules = editingRules();
        this.eachPlaced(function (selector, element) {
            places.push([selector, givenPlace(element, selector, placeRules)]);
        });
        var rules = [];
        var i;
        var j;
        for (i = 0; i < document.styleSheets.length; i++) {
            var sheet = document.styleSheets[i];
            if (!isUndefined(sheet.ownerNode) && $(sheet.ownerNode).hasClass(CustomTagClasses.editingStyle)) {
                for (j = 0; sheet.cssRules !== null && j < sheet.cssRules.length; j++) {
                    rules.push(sheet.cssRules[j].cssText);
                }
            }
        }
        return $.toJSON({
            places: places,
            ordinals: this.ordinalInfo(),
            texts: texts,
            rules: rules
        });
    };

    proto.registerEvent = function (event) {
        var entry = new eventStackEl(event);
        entry._cssState = this.layoutCss();
        entry._ordinalInfo = this.ordinalInfo();
        this._eventStack[this._eventStackSize] = entry;
        this._eventStackSize++;
        this._eventStack.length = this._eventStackSize;
        return entry;
    };

    proto.hideShownView = function () {
        var shown = $(paneParentElement + " div.displayblock");
        if (shown.length === 0) {
            return;
        }
        shown.removeClass("displayblock");
        this._isTargetPopped = false;
        $("a." + magnifyClass).removeClass("hide");
    };

    // The markup of one panel; ids as given, the JSON spaced.
    proto.panelMarkup = function (sourceId, targetId, viewId, ordinal, type) {
        var json = "{\"targetId\": " + JSON.stringify(targetId) + ", \"ordinal\": " + ordinal + "}";
        var html = "<div id=\"" + toolModel.escapeAttribute(sourceId) + "\">\n\t<a class=\"" + magnifyClass + "\" "
            + magnifyAttribute + "='" + toolModel.escapeAttribute(json, false) + "'></a>\n</div>\n\n"
            + "<div id=\"" + toolModel.escapeAttribute(targetId) + "\" class=\"target-mag-parent\">\n"
            + "\t<div class=\"target-mag-lb\"></div>\n"
            + "\t<div id=\"" + toolModel.escapeAttribute(viewId) + "\" class=\"target-mag\">\n";
        if (type === popupType.TEXT_POPUP) {
            html += "<div class=\"target-mag-text\">&nbsp;</div>";
        } else {
            html += "\t\t<img src=\"" + toolModel.escapeAttribute(this._imgFileName) + "\"/>\n";
        }
        return html + "\t</div>\n</div>\n";
    };

    proto.create = function (elPos, pType) {
        var entry;
        var viewId;
        if (!isUndefined(elPos)) {
            this.hideShownView();
            var number = this._nextTargetOrdinal;
            var stem = this._targetNamePrefix + "-" + number;
            var conflict = false;
            while (byId(stem + "-magTargetParent") !== null || byId(stem) !== null) {
                number++;
                stem = this._targetNamePrefix + "-" + number;
                conflict = true;
            }
            if (conflict) {
                this.logEvent(sprintf(Messages.namingConflictMessage, "<div id=" + stem + ">"), "warn");
            }
            entry = { sourceId: stem, targetId: stem + "-magTargetParent", ordinal: number, popupType: pType };
            viewId = stem + "-magTarget";
            this._nextTargetOrdinal = number + 1;
        } else {
            var undone = this._eventStack[this._eventStackSize];
            var info = isUndefined(undone) ? null : undone._deleteInfo;
            if (isUndefined(info)) {
                return undefined;
            }
            entry = { sourceId: info.sourceId, targetId: info.targetId, ordinal: info.ordinal,
                popupType: info.popupType };
            viewId = isEmpty(info.targetChildId) ? info.sourceId + "-magTarget" : info.targetChildId;
        }
        this._arrayOfEls.push(entry);
        this._numTargets++;
        this.sortByOrdinal();
        return {
            html: this.panelMarkup(entry.sourceId, entry.targetId, viewId, entry.ordinal, entry.popupType),
            sourceId: entry.sourceId,
            ordinal: entry.ordinal,
            popupType: entry.popupType
        };
    };

    proto.removeElement = function (index) {
        var entry = this._arrayOfEls[index];
        if (index < 0 || isUndefined(entry)) {
            return;
        }
        var stackEntry = this.registerEvent("Delete");
        var view = this.viewOf(entry);
        stackEntry._deleteInfo = {
            sourceId: entry.sourceId,
            targetId: entry.targetId,
            ordinal: entry.ordinal,
            popupType: entry.popupType,
            targetChildId: isUndefined(view) ? null : view.id
        };
        $(this.sourceOf(entry)).remove();
        $(this.targetOf(entry)).remove();
        this._arrayOfEls.splice(index, 1);
        this._numTargets--;
        this._lastTargetPopped = this._arrayOfEls.length > 0 ? this._lastTargetPopped % this._arrayOfEls.length : 0;
    };

    // Takes the panel of the "Add" entry being undone out of the list; the
    // entry, or undefined.
    proto.removeOnUndo = function () {
        var undone = this._eventStack[this._eventStackSize];
        var i;
        if (isUndefined(undone) || isEmpty(undone._addId)) {
            return undefined;
        }
        for (i = 0; i < this._arrayOfEls.length; i++) {
            if (this._arrayOfEls[i].sourceId === undone._addId) {
                var removed = this._arrayOfEls.splice(i, 1)[0];
                this._numTargets--;
                if (this._lastTargetPopped >= this._arrayOfEls.length) {
                    this._lastTargetPopped = 0;
                }
                return removed;
            }
        }
        return undefined;
    };

    // Reading order of two source boxes {top, left, height}: one row when
    // their tops or bottoms are less than a quarter of a's height apart.
    proto.compareReadingOrder = function (a, b) {
        var tolerance = a.height / 4;
        var dTop = a.top - b.top;
        var dBottom = (a.top + a.height) - (b.top + b.height);
        if (Math.abs(dTop) < tolerance || Math.abs(dBottom) < tolerance) {
            return a.left - b.left > 0 ? 1 : -1;
        }
        return dTop < 0 ? -1 : 1;
    };

    // Writes each panel's ordinal into its anchor's JSON (compact).
    proto.writeOrdinals = function () {
        var self = this;
        $.each(this._arrayOfEls, function (index, entry) {
            unUsedVariable(index);
            var anchor = self.anchorOf(entry);
            var json = readMagnifyAttribute(anchor);
            if (isUndefined(json)) {
                return;
            }
            json.ordinal = entry.ordinal;
            anchor.setAttribute(magnifyAttribute, $.toJSON(json));
        });
    };

    proto.sortPanes = function () {
        var self = this;
        this.registerEvent(eventList.SORT_PANES);
        var boxes = {};
        $.each(this._arrayOfEls, function (index, entry) {
            unUsedVariable(index);
            boxes[entry.sourceId] = self.pageBox(self.sourceOf(entry));
        });
        this._arrayOfEls.sort(function (a, b) {
            return self.compareReadingOrder(boxes[a.sourceId], boxes[b.sourceId]);
        });
        $.each(this._arrayOfEls, function (index, entry) {
            entry.ordinal = index + 1;
        });
        this.writeOrdinals();
    };

    // False (and nothing changed) when the map does not hold every panel.
    proto.updateOrdinalsFromData = function (ordinalInfo) {
        var i;
        if (isUndefined(ordinalInfo) || parseInt(ordinalInfo.length, 10) !== this._arrayOfEls.length) {
            console.log("Event Stack: Ordinal Info length mismatch");
            return false;
        }
        for (i = 0; i < this._arrayOfEls.length; i++) {
            var entry = this._arrayOfEls[i];
            if (Object.prototype.hasOwnProperty.call(ordinalInfo, entry.sourceId)) {
                entry.ordinal = parsedOrdinal(ordinalInfo[entry.sourceId]);
            }
        }
        this.sortByOrdinal();
        this.writeOrdinals();
        return true;
    };

    function overlapping(a, b) {
        return !(a.right < b.left || b.right < a.left || a.bottom < b.top || b.bottom < a.top);
    }

    // The pairs [i, j], j < i, of the boxes that overlap (touching counts),
    // ordered by i and then j. The boxes are swept in the order of their left
    // edges, each compared only with those that begin before it ends; a box
    // with an edge that is no number is compared with every other, as
    // overlapping() finds it on every one.
    function overlappingPairs(boxes) {
        var order = [];
        var odd = [];
        var isOdd = {};
        var pairs = [];
        var a;
        var b;
        for (a = 0; a < boxes.length; a++) {
            var box = boxes[a];
            if (isFinite(box.left) && isFinite(box.right) && isFinite(box.top) && isFinite(box.bottom)) {
                order.push(a);
            } else {
                odd.push(a);
                isOdd[a] = true;
            }
        }
        order.sort(function (x, y) {
            return boxes[x].left - boxes[y].left || x - y;
        });
        for (a = 0; a < order.length; a++) {
            var first = boxes[order[a]];
            for (b = a + 1; b < order.length && boxes[order[b]].left <= first.right; b++) {
                if (overlapping(first, boxes[order[b]])) {
                    pairs.push([Math.max(order[a], order[b]), Math.min(order[a], order[b])]);
                }
            }
        }
        for (a = 0; a < odd.length; a++) {
            for (b = 0; b < boxes.length; b++) {
                if (b !== odd[a] && !(isOdd[b] === true && b > odd[a]) && overlapping(boxes[odd[a]], boxes[b])) {
                    pairs.push([Math.max(odd[a], b), Math.min(odd[a], b)]);
                }
            }
        }
        pairs.sort(function (x, y) {
            return x[0] - y[0] || x[1] - y[1];
        });
        return pairs;
    }

    function addPosition(list, index, position) {
        if (index < 0) {
            return;
        }
        list[index] = isEmpty(list[index]) ? String(position) : list[index] + "," + position;
    }

    proto.validateContents = function (self, issueStats) {
        var model = isUndefined(self) || self === null ? this : self;
        var size = model.containerBox();
        var errors = 0;
        var overlaps = 0;
        var seen = {};
        var sources = [];
        model._isDraggableTimerRunning = false;
        model._overlappingElements = [];

        // Each panel's place in the list, the first of its source id.
        var positions = {};
        var p;
        for (p = model._arrayOfEls.length - 1; p >= 0; p--) {
            positions["#" + model._arrayOfEls[p].sourceId] = p;
        }
        $(paneParentElement + " a." + magnifyClass).each(function () {
            var source = this.parentNode;
            var name = "#" + source.id;
            var json = readMagnifyAttribute(this);
            if (isUndefined(json) || isEmpty(json.targetId) || byId(json.targetId) === null) {
                model.logEvent(sprintf(Messages.missingTargetMessage, name), "error");
                errors++;
            }
            var ordinal = isUndefined(json) ? undefined : parsedOrdinal(json.ordinal);
            if (isUndefined(ordinal) || ordinal <= 0) {
                model.logEvent(sprintf(Messages.invalidOrdinalMessage, name), "error");
                errors++;
            } else if (seen[ordinal] === true) {
                model.logEvent(sprintf(Messages.overlappingOrdinalMessage, "#" + ordinal), "error");
                errors++;
            } else {
                seen[ordinal] = true;
            }
            var position = isEmpty(source.id) ? undefined : positions["#" + source.id];
            sources.push({ element: source, index: isUndefined(position) ? -1 : position });
        });

        // Every box is measured before any border changes: a measurement
        // after a change lays the whole page out again.
        var i;
        for (i = 0; i < sources.length; i++) {
            var measured = model.pageBox(sources[i].element);
            sources[i].left = Math.round(measured.left);
            sources[i].top = Math.round(measured.top);
            sources[i].right = Math.round(measured.left) + Math.round(measured.width) + PANEL_BORDER_SIZE;
            sources[i].bottom = Math.round(measured.top) + Math.round(measured.height) + PANEL_BORDER_SIZE;
        }
        for (i = 0; i < sources.length; i++) {
            var box = sources[i];
            if (box.left < 0 || box.top < 0 || box.right > size.width || box.bottom > size.height) {
                overlaps++;
            }
        }
        $.each(overlappingPairs(sources), function (index, pair) {
            unUsedVariable(index);
            var later = sources[pair[0]];
            var earlier = sources[pair[1]];
            later.overlaps = true;
            earlier.overlaps = true;
            addPosition(model._overlappingElements, later.index, earlier.index + 1);
            addPosition(model._overlappingElements, earlier.index, later.index + 1);
            overlaps++;
        });
        // The marks go on after all the comparisons, borders before warning
        // buttons: a style read between two writes restyles the page.
        for (i = 0; i < sources.length; i++) {
            sources[i].element.style.border = sources[i].overlaps ? "solid 2px #FF0000" : "solid 2px lime";
        }
        // All hidden in one go, then shown where the last panel holding the
        // button overlaps: hide() and show() read the style.
        var buttons = [];
        for (i = 0; i < sources.length; i++) {
            $(sources[i].element).find(".warning-tool-button").each(function () {
                $.data(this, "overlapShown", sources[i].overlaps === true);
                buttons.push(this);
            });
        }
        $(buttons).hide();
        $(buttons).filter(function () {
            return $.data(this, "overlapShown") === true;
        }).show();
        $(buttons).removeData("overlapShown");

        var ordinal;
        for (ordinal = 1; ordinal < model._nextTargetOrdinal; ordinal++) {
            if (seen[ordinal] !== true) {
                errors++;
            }
        }

        var imagePanels = $.grep(model._arrayOfEls, function (entry) {
            return entry.popupType === popupType.IMAGE_POPUP;
        });
        var views = [];
        model.withTargetsShown(imagePanels, function () {
            $.each(imagePanels, function (index, entry) {
                unUsedVariable(index);
                var view = model.viewOf(entry);
                if (!isUndefined(view)) {
                    views.push({ element: view, box: model.pageBox(view) });
                }
            });
        });
        for (i = 0; i < views.length; i++) {
            var viewBox = views[i].box;
            var edges = views[i];
            edges.left = Math.round(viewBox.left);
            edges.top = Math.round(viewBox.top);
            edges.right = Math.round(viewBox.left) + Math.round(viewBox.width);
            edges.bottom = Math.round(viewBox.top) + Math.round(viewBox.height);
            edges.bad = edges.left < 0 || edges.top < 0 || Math.round(viewBox.width) > 900
                || Math.round(viewBox.height) > 1536;
        }
        // A view overlapping an earlier one is at fault; both are marked.
        $.each(overlappingPairs(views), function (index, pair) {
            unUsedVariable(index);
            views[pair[0]].bad = true;
            views[pair[1]].marked = true;
        });
        for (i = 0; i < views.length; i++) {
            views[i].element.style.outline = views[i].bad || views[i].marked ? "solid 2px #FF0000" : "";
            if (views[i].bad) {
                overlaps++;
            }
        }

        if (overlaps > 0 && !model._errorStates.OVERLAPPING_ELEMENTS) {
            model.logEvent(Messages.targetOverlappingMessage, "error");
        }
        model._errorStates.OVERLAPPING_ELEMENTS = overlaps > 0;
        if (!isUndefined(issueStats) && issueStats !== null) {
            issueStats.errors = errors;
            issueStats.warnings = overlaps;
        }
        return errors === 0 && overlaps === 0;
    };

    // The page XHTML, panels renumbered 1..n in list order.
    proto.generateHTML = function () {
        var self = this;
        var head = $("head").first();
        var editingStyles = $("style." + CustomTagClasses.editingStyle);
        $.each(["common-css", "cx-css", "jquery-css", "contextmenu-css", "vldraggable-css"], function (i, id) {
            unUsedVariable(i);
            $("link#" + id).remove();
        });
        head.find("script").remove();
        $("div[style]").removeAttr("style");
        editingStyles.detach();
        $("style").remove();
        if (typeof properties !== "undefined") {
            properties.reset();
        }

        var image = this._imgFileName;
        if (isUndefined(image)) {
            console.log("HTML File does not have reference to image file");
            image = "null";
        }
        image = toolModel.escapeAttribute(image);
        var prefix = toolModel.isSafeIdPrefix(this._targetNamePrefix) ? this._targetNamePrefix : "reg";
        var count = this._arrayOfEls.length;
        var hasCharset = $("meta").filter(function () {
            return (this.getAttribute("content") || "").indexOf("charset") !== -1;
        }).length > 0;

        var html = "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
            + "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\"> \n"
            + "<html xmlns=\"http://www.w3.org/1999/xhtml\"> \n<head>";
        if (!hasCharset) {
            html += "\n<meta http-equiv=\"content-type\" content=\"text/html; charset=utf-8\">\n";
        }
        html += head.html() + "</head>\n\n";
        html += "<body>\n<div class=\"fs\">\n\n<div>\n\t<img src=\"" + image + "\" class=\"singlePage\"/>\n</div>\n\n";

        var number;
        for (number = 1; number <= count; number++) {
            var stem = prefix + "-" + number;
            html += "<div id=\"" + stem + "\">\n\t<a class=\"" + magnifyClass + "\" " + magnifyAttribute
                + "='{\"targetId\": \"" + stem + "-magTargetParent\", \"ordinal\": " + number + "}'></a>\n</div>\n\n";
        }
        for (number = 1; number <= count; number++) {
            html += this.targetMarkup(this._arrayOfEls[number - 1], prefix + "-" + number, image);
        }
        html += "</div>\n</body>\n</html>\n";

        head.append(editingStyles);
        if (editingStyles.length === 0) {
            head.append($("<style></style>").addClass(CustomTagClasses.editingStyle));
        }
        if (typeof GView !== "undefined" && GView !== null && typeof GView.initializeCSS === "function") {
            GView.initializeCSS();
        }
        if (typeof rtbar !== "undefined") {
            rtbar.addRTStyles();
        }
        unUsedVariable(self);
        return html;
    };

    // The target of one panel with the ids of stem; the text of a text panel
    // is carried over, its ids renamed with the panel view's.
    proto.targetMarkup = function (entry, stem, image) {
        var target = this.targetOf(entry);
        var oldView = this.viewOf(entry);
        var viewId = stem + "-magTarget";
        var richText = target !== null && $(target).find("[" + RTBarAttribute + "]").length > 0;
        var html = "<div id=\"" + stem + "-magTargetParent\" class=\"target-mag-parent\">\n"
            + "\t<div class=\"target-mag-lb\"></div>\n"
            + "\t<div id=\"" + viewId + "\" class=\"target-mag\" "
            + (richText ? RTBarAttribute + "=\"" + RTBarAttribute + "\" " : "") + ">\n";
        if (entry.popupType === popupType.TEXT_POPUP) {
            var text = target === null ? [] : $(target).find(".target-mag-text").first();
            if (text.length === 0 && target !== null) {
                text = $(target).find(".target-mag").first();
            }
            if (text.length === 0) {
                html += "\t\t<!--Failed to create the hybrid text due to absence of -->\n";
            } else {
                var oldViewId = isUndefined(oldView) ? "" : oldView.id;
                var textId = isEmpty(text[0].id) || isEmpty(oldViewId)
                    ? RTBarPrefix + viewId : text[0].id.replace(oldViewId, viewId);
                var copy = text.clone();
                if (!isEmpty(oldViewId)) {
                    copy.find("[id]").each(function () {
                        this.id = this.id.split(oldViewId).join(viewId);
                    });
                }
                html += "\t\t<div class=\"target-mag-text\" id=\"" + toolModel.escapeAttribute(textId) + "\">\n"
                    + $.trim(copy.html()) + "\n</div>\n";
            }
        } else {
            html += "\t\t<img src=\"" + image + "\" class=\"target-mag\"/>\n";
        }
        return html + "\t</div>\n</div>\n\n\n";
    };

    function cssRule(selector, declarations) {
        var text = selector + " {\n";
        var i;
        for (i = 0; i < declarations.length; i++) {
            text += declarations[i][0] + ": " + declarations[i][1] + ";\n";
        }
        return text + "}\n";
    }

    // The last width and height that style sheet rules give the element.
    function ruleSize(element) {
        var found = { width: "", height: "" };
        var matches = element.webkitMatchesSelector || element.matches;
        function visit(rules) {
            var i;
            for (i = 0; !isUndefined(rules) && i < rules.length; i++) {
                var rule = rules[i];
                if (rule.type === 1) {
                    var selected = false;
                    try {
                        selected = matches.call(element, rule.selectorText);
                    } catch (e) {
                        selected = false;
                    }
                    if (selected) {
                        if (!isEmpty(rule.style.getPropertyValue("width"))) {
                            found.width = rule.style.getPropertyValue("width");
                        }
                        if (!isEmpty(rule.style.getPropertyValue("height"))) {
                            found.height = rule.style.getPropertyValue("height");
                        }
                    }
                } else if (rule.type === 4) {
                    visit(rule.cssRules);
                }
            }
        }
        var s;
        for (s = 0; s < document.styleSheets.length; s++) {
            var rules = null;
            try {
                rules = document.styleSheets[s].cssRules;
            } catch (e) {
                rules = null;
            }
            visit(rules);
        }
        return found;
    }

    // A box in percent of the container, the way the page CSS holds it.
    function percentBox(box, size, border) {
        var top = Math.max(0, percent(box.top, _aaTFF, size.height));
        var left = Math.max(0, percent(box.left, _aaLFF, size.width));
        var height = Math.min(cutDecimals(100 - top),
            roundToDecimal(pixels(box.height, _aaTFF) + border + _aaTFF, size.height, decimalCount));
        var width = Math.min(cutDecimals(100 - left),
            roundToDecimal(pixels(box.width, _aaLFF) + border + _aaLFF, size.width, decimalCount));
        return [["top", top + "%"], ["left", left + "%"], ["height", height + "%"], ["width", width + "%"]];
    }

    // The rules the editing style sheet holds for a text panel's view and
    // what it contains, one a line, renamed to the new view id.
    function richTextRules(panelView, viewId) {
        var oldViewId = panelView.id;
        if (typeof rtbar === "undefined" || isEmpty(oldViewId)) {
            return "";
        }
        rtbar.removeRule("#" + oldViewId, ["top", "left", "height", "width"]);
        var selectors = ["#" + oldViewId];
        $(panelView).find("span[id], div[id]").each(function () {
            selectors.push("#" + this.id);
        });
        var text = "";
        $.each(selectors, function (index, selector) {
            unUsedVariable(index);
            var rule = $.trim(rtbar.ruleContent(selector));
            if (!isEmpty(rule)) {
                text += rule.split(oldViewId).join(viewId) + "\n";
            }
        });
        return text;
    }

    // What the generator writes of the page container and the page image.
    var generatedProperties = {
        "div.fs": ["margin-top", "margin-bottom", "margin-left", "margin-right", "width", "height"],
        "img.singlePage": ["width", "height"]
    };

    // Whether the rule is one the generator writes for a panel: an id of
    // the page's panels, of what their views hold, or of a panel gone.
    function isPanelRule(selector, prefix) {
        var match = /^#([^\s,>+~:.\[#]+)( img)?$/.exec(selector);
        if (match === null) {
            return false;
        }
        var id = match[1];
        var element = document.getElementById(id);
        if (element !== null && $(element).closest(paneParentElement).length > 0) {
            return true;
        }
        return id.indexOf(RTBarPrefix) === 0 || (id.indexOf(prefix + "-") === 0
            && /^\d+(-magTarget(Parent)?)?$/.test(id.substring(prefix.length + 1)));
    }

    // The rules of the editing style sheet the generator does not write,
    // as the author gave them: typed in the CSS dialog or brought by the
    // page. Of the container's and the image's rules, what the generator
    // leaves out.
    function authorRules(prefix) {
        var text = "";
        $("style." + CustomTagClasses.editingStyle).each(function () {
            var rules = isUndefined(this.sheet) || this.sheet === null ? null : this.sheet.cssRules;
            var i;
            for (i = 0; rules !== null && i < rules.length; i++) {
                var rule = rules[i];
                var selector = rule.type === 1 ? rule.selectorText : undefined;
                var generated = isUndefined(selector) ? undefined : generatedProperties[selector];
                if (!isUndefined(generated)) {
                    var declarations = [];
                    var j;
                    for (j = 0; j < rule.style.length; j++) {
                        var name = rule.style[j];
                        if ($.inArray(name, generated) < 0) {
                            var priority = rule.style.getPropertyPriority(name);
                            declarations.push(name + ": " + rule.style.getPropertyValue(name)
                                + (isEmpty(priority) ? "" : " !" + priority) + ";");
                        }
                    }
                    if (declarations.length > 0) {
                        text += selector + " { " + declarations.join(" ") + " }\n";
                    }
                } else if (isUndefined(selector) || !isPanelRule(selector, prefix)) {
                    text += rule.cssText + "\n";
                }
            }
        });
        return text;
    }

    proto.generateCSS = function () {
        var self = this;
        this.sortByOrdinal();
        if (typeof rtbar !== "undefined") {
            rtbar.cleanRTStyles();
        }
        var fs = container();
        var size = this.containerBox();
        var prefix = toolModel.isSafeIdPrefix(this._targetNamePrefix) ? this._targetNamePrefix : "reg";
        var css = cssRule("div.fs", [
            ["margin-top", fs.css("margin-top")], ["margin-bottom", fs.css("margin-bottom")],
            ["margin-left", fs.css("margin-left")], ["margin-right", fs.css("margin-right")],
            ["width", size.width + "px"], ["height", size.height + "px"]
        ]);
        var page = $(".singlePage")[0];
        if (!isUndefined(page)) {
            var given = ruleSize(page);
            var width = isEmpty(given.width) || given.width === "0px" ? Math.round($(page).width()) + "px" : given.width;
            var height = isEmpty(given.height) || given.height === "0px"
                ? Math.round($(page).height()) + "px" : given.height;
            css += cssRule("img.singlePage", [["width", width], ["height", height]]);
        }
        $.each(this._arrayOfEls, function (index, entry) {
            var stem = prefix + "-" + (index + 1);
            var source = self.sourceOf(entry);
            if (source !== null) {
                var sourceBox = self.pageBox(source);
                css += cssRule("#" + stem, self.keepStoredPlaces("#" + source.id, sourceBox,
                    percentBox(sourceBox, size, 2 * PANEL_BORDER_SIZE)));
            }
            var target = self.targetOf(entry);
            if (target === null) {
                return;
            }
            target.style.display = "block";
            var view = self.viewOf(entry);
            if (!isUndefined(view)) {
                var viewBox = self.pageBox(view);
                css += cssRule("#" + stem + "-magTarget",
                    self.keepStoredPlaces("#" + view.id, viewBox, percentBox(viewBox, size, 0)));
                if (entry.popupType === popupType.TEXT_POPUP) {
                    css += richTextRules(view, stem + "-magTarget");
                } else {
                    var image = self.imageOf(entry);
                    if (!isUndefined(image)) {
                        var imageBox = boxIn(image, view);
                        css += cssRule("#" + stem + "-magTarget img", self.keepStoredPlaces("#" + view.id + " img",
                            imageBox, [
                                ["top", percent(imageBox.top, _vpTFF, Math.round(viewBox.height)) + "%"],
                                ["left", percent(imageBox.left, _vpLFF, Math.round(viewBox.width)) + "%"],
                                ["width", Math.round(imageBox.width) + "px"],
                                ["height", Math.round(imageBox.height) + "px"]
                            ]));
                    }
                }
            }
            target.style.display = "none";
        });
        return css + authorRules(prefix);
    };
}());
