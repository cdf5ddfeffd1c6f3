/*
 * The page side of the rich text toolbar (rtbar). The toolbar sends an
 * action code with a small value map through the bridge "richtextBridge";
 * the controller applies it to the selected text, or to the current element
 * as a whole through the rule of its selector in the editing style sheet.
 * When an element becomes current it reports the element's formatting back
 * as a map keyed by the action codes written as text.
 */
function RichTextToolbar() {
    // The action codes; the program uses the same numbers.
    this.m_actions = {
        RESET: 0,
        FONT_FAMILY: 1,
        FONT_SIZE: 2,
        FORMAT_BOLD: 3,
        FORMAT_ITALIC: 4,
        FORMAT_UNDERLINE: 5,
        FORMAT_FONT_COLOR: 6,
        FORMAT_LINE_HEIGHT: 7,
        FORMAT_LETTER_SPACING: 8,
        INSERT_IMAGE: 9,
        ALIGN: 10
    };
    this.m_bridge = null;
    this.m_className = "";
    this.m_editSheet = null;
    this.m_selectorFunc = function (element) {
        return $(element);
    };
    this.m_callback = null;
    // The selector function's value for the current element, and the
    // selector of that element's rule.
    this.m_current = null;
    this.m_selector = "";
    this.m_enabled = false;
    this.m_reporting = false;
}

RichTextToolbar.SET_CURRENT = ";rtbar.setCurrentElement(this);";
RichTextToolbar.RESET_CURRENT = ";rtbar.resetCurrentElement();";

(function () {
    var proto = RichTextToolbar.prototype;

    function sheetOf(sheet) {
        if (isUndefined(sheet)) {
            return null;
        }
        // A style element stands for its sheet.
        return sheet.sheet !== undefined ? sheet.sheet : sheet;
    }

    function textOf(value) {
        return isUndefined(value) ? "" : String(value);
    }

    function queryFirst(selector) {
        if (isEmpty(selector)) {
            return null;
        }
        try {
            return document.querySelector(selector);
        } catch (e) {
            return null;
        }
    }

    function ruleList(rules) {
        if (isUndefined(rules)) {
            return [];
        }
        return $.isArray(rules) ? rules : [rules];
    }

    function ruleName(rule) {
        return typeof rule === "string" ? rule : rule.propName;
    }

    function fontFaceFamilies(rules, families) {
        var i;
        for (i = 0; !isUndefined(rules) && i < rules.length; i++) {
            var rule = rules[i];
            if (rule.type === 5) {
                families.push(rule.style.getPropertyValue("font-family"));
            } else if (rule.type === 3 && !isUndefined(rule.styleSheet)) {
                fontFaceFamilies(readRules(rule.styleSheet), families);
            } else if (rule.type === 4) {
                fontFaceFamilies(rule.cssRules, families);
            }
        }
        return families;
    }

    function readRules(sheet) {
        try {
            return sheet.cssRules;
        } catch (e) {
            return null;
        }
    }

    function elementOfNode(node) {
        return node !== null && node.nodeType !== 1 ? node.parentNode : node;
    }

    function isBold(value) {
        var text = textOf(value);
        return text === "bold" || text === "bolder" || parseInt(text, 10) >= 600;
    }

    function isItalic(value) {
        var text = textOf(value);
        return text === "italic" || text === "oblique";
    }

    function sameText(value) {
        return textOf(value);
    }

    function colorKey(value) {
        return textOf(convertRgbToHex(textOf(value))).toUpperCase();
    }

    function isUnderlined(value) {
        return textOf(value).indexOf("underline") !== -1;
    }

    function hasHandler(value, handler) {
        return textOf(value).indexOf(handler) !== -1;
    }

    proto.initialize = function (className, richtextView, editsheet, selectorFunc) {
        console.log("RichTextToolbar.initialize: " + [className, richtextView, editsheet, selectorFunc].join(", "));
        if (!isEmpty(className)) {
            this.m_className = className;
        }
        // The bridge itself, or its name in the window.
        this.m_bridge = typeof richtextView === "string" ? window[richtextView] : richtextView;
        if (isUndefined(this.m_bridge)) {
            this.m_bridge = null;
        }
        if (typeof selectorFunc === "function") {
            this.m_selectorFunc = selectorFunc;
        }
        if (!isUndefined(editsheet)) {
            this.m_editSheet = sheetOf(editsheet);
        }
        document.execCommand("styleWithCSS", false, true);
        if (this.m_bridge !== null) {
            // A second start must not apply every request twice.
            try {
                this.m_bridge.updateModel.disconnect(this, this.updateModel);
            } catch (e) {
                unUsedVariable(e);
            }
            this.m_bridge.updateModel.connect(this, this.updateModel);
        }
        this.setEnabled(false);
        var families = [];
        var i;
        for (i = 0; i < document.styleSheets.length; i++) {
            fontFaceFamilies(readRules(document.styleSheets[i]), families);
        }
        if (this.m_bridge !== null) {
            this.m_bridge.addFonts(families);
        }
        if (isEmpty(this.m_className)) {
            console.log("richtext: Empty Class Name");
            return;
        }
        this.refresh();
    };

    proto.insertHandler = function (element) {
        var dom = domElementOf(element);
        if (isUndefined(dom)) {
            return;
        }
        var set = RichTextToolbar.SET_CURRENT;
        var reset = RichTextToolbar.RESET_CURRENT;
        // Attached again by refresh(): a handler already there is not doubled.
        var appended = function (name, handler) {
            var present = textOf(dom.getAttribute(name));
            return hasHandler(present, handler) ? present : present + handler;
        };
        dom.setAttribute("onmouseup", appended("onmouseup", set));
        dom.setAttribute("onselectionchange", appended("onselectionchange", set));
        dom.setAttribute("onkeyup", set);
        dom.setAttribute("onfocusin", set);
        dom.setAttribute("onfocusout", appended("onfocusout", reset));
        // The page's content policy compiles no handler attribute, the
        // editor's neither: the handlers run as functions.
        var setCurrent = function () {
            rtbar.setCurrentElement(this);
        };
        dom.onmouseup = setCurrent;
        dom.onselectionchange = setCurrent;
        dom.onkeyup = setCurrent;
        dom.onfocusin = setCurrent;
        dom.onfocusout = function () {
            rtbar.resetCurrentElement();
        };
        injectAttributes(dom, {
            "onmouseup": true, "onselectionchange": true, "onkeyup": true, "onfocusin": true, "onfocusout": true
        }, false);
    };

    proto.removeHandler = function (element) {
        var dom = domElementOf(element);
        if (isUndefined(dom)) {
            return;
        }
        $.each(["onmouseup", "onselectionchange", "onkeyup", "onfocusin", "onfocusout"], function (i, name) {
            unUsedVariable(i);
            dom.setAttribute(name, "");
        });
    };

    proto.refresh = function () {
        var self = this;
        if (isEmpty(this.m_className)) {
            return;
        }
        $("." + this.m_className).each(function () {
            self.insertHandler(this);
        });
    };

    proto.destroy = function () {
        if (isEmpty(this.m_className)) {
            return;
        }
        $("." + this.m_className).removeAttr("onmouseup").removeAttr("onfocusout").removeAttr("onfocusin")
            .removeAttr("onselectionchange").removeAttr("onkeyup");
    };

    proto.currentElement = function () {
        return domElementOf(this.m_current);
    };

    proto.setCurrentElement = function (element) {
        this.resetCurrentElement();
        var dom = domElementOf(element);
        if (isUndefined(dom)) {
            return;
        }
        this.m_current = this.m_selectorFunc(element);
        var current = this.currentElement();
        if (isUndefined(current)) {
            current = dom;
        }
        if (!isEmpty(current.id)) {
            this.m_selector = "#" + current.id;
        } else {
            this.m_selector = isEmpty(this.m_className) ? "" : "." + this.m_className;
        }
        current.setAttribute(RTBarAttribute, RTBarAttribute);
        this.updateView(this.m_actions.RESET);
        this.setEnabled(true);
    };

    proto.resetCurrentElement = function () {
        this.m_current = null;
        this.m_selector = "";
        this.setEnabled(false);
    };

    proto.setEnabled = function (enabled) {
        this.m_enabled = enabled === true;
        if (this.m_bridge !== null) {
            this.m_bridge.setEnabled(this.m_enabled);
        }
    };

    proto.enabled = function () {
        return this.m_enabled;
    };

    proto.setCallbackFunc = function (callback) {
        this.m_callback = typeof callback === "function" ? callback : null;
    };

    proto.getCallbackFunc = function () {
        return this.m_callback;
    };

    proto.setStylesheet = function (sheet) {
        this.m_editSheet = sheetOf(sheet);
    };

    proto.getStylesheet = function () {
        return this.m_editSheet;
    };

    proto.getSelector = function () {
        return this.m_selectorFunc;
    };

    proto.isContentSelected = function () {
        var selection = window.getSelection();
        return selection !== null && selection.rangeCount > 0 && !selection.isCollapsed
            && selection.toString().length > 0;
    };

    // The element holding the whole selection; the current element without one.
    proto.selectionElement = function () {
        var selection = window.getSelection();
        if (selection === null || selection.rangeCount === 0) {
            return this.currentElement();
        }
        return elementOfNode(selection.getRangeAt(0).commonAncestorContainer);
    };

    proto.getCurrentPropertyValue = function (name) {
        var element = this.selectionElement();
        return isUndefined(element) ? undefined : getPropertyStyle(element, name);
    };

    // Editing style sheet rules.

    proto.findRule = function (selector) {
        var rules = this.m_editSheet === null ? null : readRules(this.m_editSheet);
        var i;
        if (isUndefined(rules) || isEmpty(selector)) {
            return null;
        }
        for (i = rules.length - 1; i >= 0; i--) {
            if (rules[i].selectorText === selector) {
                return rules[i];
            }
        }
        return null;
    };

    proto.appendRule = function (selector) {
        var sheet = this.m_editSheet;
        if (sheet === null || isEmpty(selector)) {
            return null;
        }
        try {
            var index = sheet.insertRule(selector + " {}", sheet.cssRules.length);
            return sheet.cssRules[index];
        } catch (e) {
            console.log("richtext: no rule can be made for " + selector + ": " + e.message);
            return null;
        }
    };

    proto.deleteRuleObject = function (rule) {
        var rules = this.m_editSheet.cssRules;
        var i;
        for (i = rules.length - 1; i >= 0; i--) {
            if (rules[i] === rule) {
                this.m_editSheet.deleteRule(i);
                return;
            }
        }
    };

    proto.addRule = function (selector, rules) {
        var list = ruleList(rules);
        var rule = this.findRule(selector);
        if (rule === null) {
            rule = this.appendRule(selector);
        }
        if (rule === null) {
            return;
        }
        var i;
        for (i = 0; i < list.length; i++) {
            rule.style.setProperty(list[i].propName, list[i].propValue);
        }
    };

    proto.removeRule = function (selector, rules) {
        var list = ruleList(rules);
        var rule = this.findRule(selector);
        var i;
        if (rule === null) {
            return;
        }
        for (i = 0; i < list.length; i++) {
            rule.style.removeProperty(ruleName(list[i]));
        }
    };

    // Writes the properties whose value the element would not have anyway.
    proto.setRule = function (selector, rules, compare) {
        var list = ruleList(rules);
        var same = typeof compare === "function" ? compare : sameText;
        this.removeRule(selector, list);
        var target = queryFirst(selector);
        var wanted = [];
        var i;
        for (i = 0; i < list.length; i++) {
            var rule = list[i];
            if (!isEmpty(textOf(rule.propValue))
                && (target === null || same(getPropertyStyle(target, rule.propName)) !== same(rule.propValue))) {
                wanted.push(rule);
            }
        }
        if (wanted.length > 0) {
            this.addRule(selector, wanted);
        }
    };

    // Element-level changes.

    proto.elementChanged = function (rules) {
        if (this.m_callback !== null) {
            this.m_callback(this.m_current, rules);
        }
    };

    proto.setElementRule = function (property, value, compare) {
        var rules = [{ propName: property, propValue: value }];
        this.setRule(this.m_selector, rules, compare);
        this.elementChanged(rules);
    };

    proto.setElementUnderline = function (underline) {
        var element = this.currentElement();
        var request = underline ? "underline" : "none";
        this.removeRule(this.m_selector, ["text-decoration"]);
        var old = textOf(getPropertyStyle(element, "text-decoration"));
        if (isEmpty(old)) {
            old = "none";
        }
        var value = null;
        if (isUnderlined(old) !== underline) {
            if (underline) {
                value = old === "none" ? request : request + " " + old;
            } else {
                // Off means off: what else decorates the text stays.
                value = $.trim(old.replace("underline", ""));
                if (isEmpty(value)) {
                    value = "none";
                }
            }
            this.addRule(this.m_selector, [{ propName: "text-decoration", propValue: value }]);
        }
        this.elementChanged([{ propName: "text-decoration", propValue: request }]);
    };

    // Selection-level changes through the editing commands.
    proto.applyCommand = function (command, property, wanted) {
        styler.removeStyleAttributeFromChildNodes(property);
        document.execCommand(command, false, null);
        // A mixed selection toggles by its first character.
        if (document.queryCommandState(command) !== wanted) {
            document.execCommand(command, false, null);
        }
    };

    proto.insertImage = function (source, width, height) {
        var selection = window.getSelection();
        var element = this.currentElement();
        var range = selection === null || selection.rangeCount === 0 ? null : selection.getRangeAt(0);
        if (range === null || isUndefined(element)
            || (element !== range.startContainer && !$.contains(element, range.startContainer))) {
            console.log("Error: Invalid cursor location to insert the image");
            return;
        }
        var span = document.createElement("span");
        span.style.display = "inline-block";
        span.style.width = width;
        span.style.height = height;
        span.style.backgroundSize = "100% 100%";
        span.style.backgroundImage = "url(" + source + ")";
        span.style.backgroundRepeat = "no-repeat";
        span.setAttribute("contenteditable", "false");
        span.className = RTBarImage;
        range.insertNode(span);
        disableImageDragging();
    };

    proto.updateModel = function (action, value) {
        if (isUndefined(this.currentElement())) {
            return;
        }
        var actions = this.m_actions;
        var values = isUndefined(value) ? {} : value;
        var selected = this.isContentSelected();
        var element = this.currentElement();
        switch (action) {
        case actions.FONT_FAMILY:
            styler.removeStyleAttributeFromChildNodes("font-family");
            if (selected) {
                document.execCommand("fontName", false, values.fontfamily);
            } else {
                this.setElementRule("font-family", values.fontfamily);
            }
            break;
        case actions.FONT_SIZE:
            if (!isUndefined(values.fontsize)) {
                styler.removeStyleAttributeFromChildNodes("font-size");
                if (selected) {
                    styler.applyStyleToSelection("font-size", values.fontsize);
                } else {
                    var parent = element.parentNode !== null && element.parentNode.nodeType === 1
                        ? element.parentNode : element;
                    var rules = [{
                        propName: "font-size",
                        propValue: convertToEm(values.fontsize, getPropertyStyle(parent, "font-size")) + "em"
                    }];
                    this.addRule(this.m_selector, rules);
                    this.elementChanged(rules);
                }
            } else if (!isUndefined(values.relfontsize) && selected) {
                styler.applyStyleToSelection("rel-font-size", values.relfontsize);
            }
            break;
        case actions.FORMAT_BOLD:
            if (selected) {
                this.applyCommand("bold", "font-weight", values.bold === true);
            } else {
                styler.removeStyleAttributeFromChildNodes("font-weight");
                this.setElementRule("font-weight", values.bold === true ? "bold" : "normal", isBold);
            }
            break;
        case actions.FORMAT_ITALIC:
            if (selected) {
                this.applyCommand("italic", "font-style", values.italic === true);
            } else {
                styler.removeStyleAttributeFromChildNodes("font-style");
                this.setElementRule("font-style", values.italic === true ? "italic" : "normal", isItalic);
            }
            break;
        case actions.FORMAT_UNDERLINE:
            if (selected) {
                this.applyCommand("underline", "text-decoration", values.underline === true);
            } else {
                styler.removeStyleAttributeFromChildNodes("text-decoration");
                this.setElementUnderline(values.underline === true);
            }
            break;
        case actions.FORMAT_FONT_COLOR:
            styler.removeStyleAttributeFromChildNodes("color");
            if (selected) {
                document.execCommand("foreColor", false, values.fontcolor);
            } else {
                this.setElementRule("color", values.fontcolor, colorKey);
            }
            break;
        case actions.FORMAT_LINE_HEIGHT:
            this.setElementRule("line-height", values.lineheight);
            break;
        case actions.FORMAT_LETTER_SPACING:
            this.setElementRule("letter-spacing", values.letterspacing);
            break;
        case actions.INSERT_IMAGE:
            this.insertImage(values.imagesrc, values.width, values.height);
            break;
        case actions.ALIGN:
            this.setElementRule("text-align", values.align);
            break;
        default:
            console.log("RichTextToolbar: Unknown Property Action");
        }
    };

    // Report.

    // The non-blank text leaves of the selection.
    proto.selectedLeaves = function () {
        var selection = window.getSelection();
        var range = selection.getRangeAt(0);
        var found = styler.getRangeLeaves(range);
        var end = range.endContainer === range.commonAncestorContainer && range.endContainer.nodeType === 1
            ? styler.getLastLeaf(range.endContainer) : found.end.node;
        var leaves = [];
        var leaf = found.start.node;
        while (!isUndefined(leaf)) {
            if (leaf.nodeType === 3 && $.trim(leaf.nodeValue).length > 0) {
                leaves.push(leaf);
            }
            if (leaf === end) {
                break;
            }
            leaf = styler.getNextLeaf(leaf);
            if (!isUndefined(leaf) && leaf !== end && !range.intersectsNode(leaf)) {
                break;
            }
        }
        return leaves;
    };

    function isMixed(leaves, property) {
        var seen = {};
        var count = 0;
        var i;
        for (i = 0; i < leaves.length; i++) {
            var value = textOf(getPropertyStyle(leaves[i].parentNode, property));
            if (!Object.prototype.hasOwnProperty.call(seen, value)) {
                seen[value] = true;
                count++;
            }
        }
        return count > 1;
    }

    // Does the computed line height come from "normal"? This engine gives
    // normal as pixels, so the element is asked what normal would give.
    function rendersNormal(element, property, computed) {
        if (computed === "normal") {
            return true;
        }
        if (property !== "line-height" || !isEmpty(element.style.getPropertyValue("line-height"))) {
            return false;
        }
        var style = element.getAttribute("style");
        element.style.setProperty("line-height", "normal");
        var normal = getPropertyStyle(element, "line-height");
        if (style === null) {
            element.removeAttribute("style");
        } else {
            element.setAttribute("style", style);
        }
        return normal === computed;
    }

    // Line height and letter spacing in em: the element's rule, else the
    // computed value.
    proto.spacingValue = function (element, property, normalText) {
        var rule = this.findRule(this.m_selector);
        var declared = rule === null ? "" : textOf(rule.style.getPropertyValue(property));
        if (/^\s*-?(\d+\.?\d*|\.\d+)(em)?\s*$/.test(declared)) {
            return String(parseFloat(declared));
        }
        var computed = textOf(getPropertyStyle(element, property));
        if (rendersNormal(element, property, computed)) {
            return normalText;
        }
        var pixels = parseFloat(computed);
        var size = parseFloat(getPropertyStyle(element, "font-size"));
        if (isNaN(pixels) || isNaN(size) || size === 0) {
            return normalText;
        }
        return (pixels / size).toFixed(2);
    };

    proto.report = function () {
        var element = this.currentElement();
        var selected = this.isContentSelected();
        var leaves = selected ? this.selectedLeaves() : [];
        var mixed = function (property) {
            return selected && isMixed(leaves, property);
        };
        var report = {};
        report["1"] = mixed("font-family") ? "" : textOf(document.queryCommandValue("fontName"));
        report["2"] = mixed("font-size") ? "" : textOf(getPropertyStyle(this.selectionElement(), "font-size"));
        report["3"] = mixed("font-weight") ? "" : document.queryCommandState("bold");
        report["4"] = mixed("font-style") ? "" : document.queryCommandState("italic");
        report["5"] = mixed("text-decoration") ? "" : document.queryCommandState("underline");
        if (mixed("color")) {
            report["6"] = "";
        } else {
            if (document.activeElement !== element) {
                element.focus();
            }
            report["6"] = textOf(convertRgbToHex(document.queryCommandValue("foreColor")));
        }
        report["7"] = this.spacingValue(element, "line-height", "1.0");
        report["8"] = this.spacingValue(element, "letter-spacing", "0.0");
        report["10"] = textOf(getPropertyStyle(element, "text-align"));
        return report;
    };

    proto.updateView = function (action) {
        if (action !== this.m_actions.RESET) {
            return;
        }
        if (isUndefined(this.currentElement())) {
            this.setEnabled(false);
            return;
        }
        // Focusing the element for its colour may make it current again.
        if (this.m_reporting) {
            return;
        }
        this.m_reporting = true;
        try {
            var report = this.report();
            if (this.m_bridge !== null) {
                this.m_bridge["updateView(QVariantMap)"](report);
            }
        } finally {
            this.m_reporting = false;
        }
    };

    // Span styles and the editing style sheet.

    proto.cleanRTStyles = function () {
        var self = this;
        $("[" + RTBarAttribute + "]").each(function () {
            var containerId = this.id;
            if (isEmpty(containerId)) {
                return;
            }
            var number = 0;
            $(this).find("span, div").each(function () {
                number++;
                var style = this.getAttribute("style");
                if (isEmpty(style)) {
                    return;
                }
                // An id of the author's own stays: its rule serves as well.
                var ruleId = isEmpty(this.id) || this.id.indexOf(RTBarPrefix) === 0
                    ? RTBarPrefix + containerId + "-" + number : this.id;
                var rule = self.findRule("#" + ruleId);
                if (rule === null) {
                    rule = self.appendRule("#" + ruleId);
                }
                // Without a rule the style stays where it is.
                if (rule === null) {
                    return;
                }
                rule.style.cssText = style;
                this.removeAttribute("style");
                if ($(this).hasClass(RTBarImage)) {
                    this.removeAttribute("contenteditable");
                }
                this.id = ruleId;
            });
        });
    };

    proto.addRTStyles = function () {
        var self = this;
        $("[" + RTBarAttribute + "]").each(function () {
            $(this).find("span, div").each(function () {
                var id = this.id;
                if (isEmpty(id) || id.indexOf(RTBarPrefix) !== 0) {
                    return;
                }
                if ($(this).hasClass(RTBarImage)) {
                    this.setAttribute("contenteditable", "false");
                }
                this.removeAttribute("id");
                var rule = self.findRule("#" + id);
                if (rule !== null) {
                    this.setAttribute("style", rule.style.cssText);
                    self.deleteRuleObject(rule);
                }
            });
        });
    };

    proto.ruleContent = function (selector) {
        var rule = this.findRule(selector);
        if (rule === null || rule.style.length === 0) {
            return "";
        }
        var element = queryFirst(selector);
        if (element === null || !$(element).hasClass(RTBarImage)) {
            return rule.cssText;
        }
        var declarations = [];
        var i;
        for (i = 0; i < rule.style.length; i++) {
            var name = rule.style[i];
            var value = rule.style.getPropertyValue(name);
            if (name === "background-image") {
                value = this.getRelativeBgPath(value);
            }
            var priority = rule.style.getPropertyPriority(name);
            declarations.push(name + ": " + value + (isEmpty(priority) ? "" : " !" + priority) + ";");
        }
        return selector + " { " + declarations.join(" ") + " }\n";
    };

    proto.getStyleContent = function (selector, recurse) {
        var self = this;
        var rules = this.m_editSheet === null ? null : readRules(this.m_editSheet);
        var text = "";
        var i;
        if (isUndefined(rules)) {
            return "";
        }
        if (isEmpty(selector)) {
            for (i = 0; i < rules.length; i++) {
                text += rules[i].cssText + "\n";
            }
            return text;
        }
        text = this.ruleContent(selector);
        var element = queryFirst(selector);
        if (recurse && element !== null) {
            $(element).find("span[id], div[id]").each(function () {
                text += self.ruleContent("#" + this.id);
            });
        }
        return text;
    };

    proto.getRelativeBgPath = function (imagePath) {
        var owner = this.m_editSheet === null ? null : this.m_editSheet.ownerNode;
        var href = isUndefined(owner) || !owner.getAttribute ? "" : textOf(owner.getAttribute("href"));
        var path = textOf(imagePath);
        var open = path.indexOf("(");
        var close = path.lastIndexOf(")");
        var inner = $.trim(path.substring(open + 1, close > open ? close : path.length));
        if (inner.length > 1 && (inner.charAt(0) === "\"" || inner.charAt(0) === "'")
            && inner.charAt(inner.length - 1) === inner.charAt(0)) {
            inner = inner.substring(1, inner.length - 1);
        }
        var relative = isEmpty(href) || isEmpty(inner) || this.m_bridge === null
            ? "" : this.m_bridge.getRelativizedPath(href, inner);
        return "url(" + relative + ")";
    };
}());

var rtbar = new RichTextToolbar();
