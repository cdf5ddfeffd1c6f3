/*
 * The selection styler: applies one style to the selected text of a page,
 * splitting text nodes and wrapping them in spans where the selection cuts
 * them, and clears a style from the elements inside the selection. Sizes
 * are written in em of the parent's font size, so that text keeps its
 * proportions when its container's size changes.
 */
function Styler() {
    var self = this;

    function firstLeaf(node) {
        var current = node;
        while (!isUndefined(current) && current.firstChild !== null) {
            current = current.firstChild;
        }
        return current;
    }

    function lastLeaf(node) {
        var current = node;
        while (!isUndefined(current) && current.lastChild !== null) {
            current = current.lastChild;
        }
        return current;
    }

    function parentFontSize(element) {
        var parent = element.parentNode;
        return getPropertyStyle(parent !== null && parent.nodeType === 1 ? parent : element, "font-size");
    }

    // Per style name: the property and value written for a requested value.
    var converters = {
        "font-size": function (element, value) {
            return { name: "font-size", value: convertToEm(value, parentFontSize(element)) + "em" };
        },
        "rel-font-size": function (element, step) {
            var size = Math.max(parseInt(getPropertyStyle(element, "font-size"), 10) + Number(step), 1);
            return { name: "font-size", value: convertToEm(size + "px", parentFontSize(element)) + "em" };
        }
    };

    function styleElement(element, style, value) {
        var parent = element.parentNode;
        if (parent !== null && parent.nodeType === 1 && getPropertyStyle(parent, style) === value) {
            return;
        }
        // Converted first: a relative step starts from the present size.
        var converted = converters[style](element, value);
        element.style.removeProperty(converted.name);
        element.style.setProperty(converted.name, converted.value);
    }

    function wrap(node) {
        var span = document.createElement("span");
        node.parentNode.insertBefore(span, node);
        span.appendChild(node);
        return span;
    }

    // The styled element of a text leaf; null for a blank one or another node.
    function styleLeaf(node, style, value) {
        if (node.nodeType !== 3 || $.trim(node.nodeValue).length === 0) {
            return null;
        }
        var parent = node.parentNode;
        var element = parent.nodeName.toLowerCase() === "span" && parent.childNodes.length === 1 ? parent : wrap(node);
        styleElement(element, style, value);
        return element;
    }

    // Characters from..to of a text node (negative: its start, its end).
    function stylePart(node, from, to, style, value) {
        var length = node.nodeValue.length;
        var start = from < 0 ? 0 : from;
        var end = to < 0 || to > length ? length : to;
        if (start === 0 && end === length) {
            return styleLeaf(node, style, value);
        }
        if (start >= end || node.nodeType !== 3) {
            return null;
        }
        var middle = start > 0 ? node.splitText(start) : node;
        if (end - start < middle.nodeValue.length) {
            middle.splitText(end - start);
        }
        var span = wrap(middle);
        styleElement(span, style, value);
        return span;
    }

    // A boundary point of a range as a leaf and an offset in it.
    function boundary(container, offset, isStart) {
        if (container.nodeType === 3) {
            return { node: container, offset: offset };
        }
        var child;
        var leaf;
        if (isStart) {
            child = container.childNodes[offset];
            leaf = child !== undefined ? firstLeaf(child) : self.getNextLeaf(lastLeaf(container));
            return { node: leaf, offset: 0 };
        }
        child = offset > 0 ? container.childNodes[offset - 1] : undefined;
        leaf = child !== undefined ? lastLeaf(child) : self.getPreviousLeaf(firstLeaf(container));
        return { node: leaf, offset: isUndefined(leaf) || leaf.nodeType !== 3 ? 0 : leaf.nodeValue.length };
    }

    // The leaves of the range in document order, with where it starts and ends.
    function rangeLeaves(range) {
        var start = boundary(range.startContainer, range.startOffset, true);
        var end = boundary(range.endContainer, range.endOffset, false);
        var leaves = [];
        var leaf = start.node;
        while (!isUndefined(leaf) && (leaf === end.node || range.intersectsNode(leaf))) {
            leaves.push(leaf);
            if (leaf === end.node) {
                break;
            }
            leaf = self.getNextLeaf(leaf);
        }
        return { leaves: leaves, start: start, end: end };
    }

    function currentRange() {
        var selection = window.getSelection();
        return selection === null || selection.rangeCount === 0 ? null : selection.getRangeAt(0);
    }

    function hasSelection(range) {
        return range !== null && !range.collapsed;
    }

    function whollySelected(range, element) {
        var contents = document.createRange();
        contents.selectNodeContents(element);
        return range.compareBoundaryPoints(Range.START_TO_START, contents) <= 0
            && range.compareBoundaryPoints(Range.END_TO_END, contents) >= 0;
    }

    this.getNextLeaf = function (node) {
        var current = node;
        while (!isUndefined(current) && current.nextSibling === null) {
            current = current.parentNode;
        }
        return isUndefined(current) ? null : firstLeaf(current.nextSibling);
    };

    this.getPreviousLeaf = function (node) {
        var current = node;
        while (!isUndefined(current) && current.previousSibling === null) {
            current = current.parentNode;
        }
        return isUndefined(current) ? null : lastLeaf(current.previousSibling);
    };

    this.getLastLeaf = function (node) {
        return lastLeaf(node);
    };

    // Used by the rich-text controller for its report.
    this.getRangeLeaves = function (range) {
        return rangeLeaves(range);
    };

    this.applyStyleToSelection = function (style, value) {
        if (!Object.prototype.hasOwnProperty.call(converters, style)) {
            console.log("styler: Error! No helper found for style");
            return;
        }
        var range = currentRange();
        if (!hasSelection(range)) {
            console.log("styler: Error! Selection Empty");
            return;
        }
        var found = rangeLeaves(range);
        var styled = [];
        var i;
        for (i = 0; i < found.leaves.length; i++) {
            var leaf = found.leaves[i];
            if (leaf.nodeType === 3) {
                var from = leaf === found.start.node ? found.start.offset : 0;
                var to = leaf === found.end.node ? found.end.offset : -1;
                var element = stylePart(leaf, from, to, style, value);
                if (element !== null) {
                    styled.push(element);
                }
            }
        }
        if (styled.length === 0) {
            return;
        }
        var selected = document.createRange();
        selected.setStart(styled[0], 0);
        selected.setEnd(styled[styled.length - 1], styled[styled.length - 1].childNodes.length);
        var selection = window.getSelection();
        selection.removeAllRanges();
        selection.addRange(selected);
    };

    // The element whose descendants a style change concerns: the common
    // ancestor of the selection, else the rich-text element at the caret.
    this.getAncestorNodeForSelection = function () {
        var range = currentRange();
        if (hasSelection(range)) {
            if (range.startContainer === range.endContainer) {
                return range.startContainer.parentNode;
            }
            return range.commonAncestorContainer;
        }
        var node = range === null ? null : range.startContainer;
        while (node !== null && node !== document) {
            if (node.nodeType === 1 && node.hasAttribute(RTBarAttribute)) {
                return node;
            }
            node = node.parentNode;
        }
        return null;
    };

    this.removeStyleAttributeFromChildNodes = function (property) {
        var ancestor = self.getAncestorNodeForSelection();
        if (isUndefined(ancestor)) {
            return;
        }
        var range = currentRange();
        var selected = hasSelection(range);
        var first;
        var last;
        if (selected) {
            var found = rangeLeaves(range);
            first = found.start.node;
            last = range.endContainer === ancestor ? lastLeaf(ancestor) : found.end.node;
        } else {
            first = firstLeaf(ancestor);
            last = lastLeaf(ancestor);
        }
        var leaf = first;
        while (!isUndefined(leaf) && $.contains(ancestor, leaf)) {
            var element = leaf.parentNode;
            while (element !== null && element !== ancestor && element.nodeType === 1) {
                if (!selected || whollySelected(range, element)) {
                    element.style.removeProperty(property);
                    if (element.getAttribute("style") === "") {
                        element.removeAttribute("style");
                    }
                }
                element = element.parentNode;
            }
            if (leaf === last) {
                break;
            }
            leaf = self.getNextLeaf(leaf);
        }
    };
}

var styler = new Styler();
