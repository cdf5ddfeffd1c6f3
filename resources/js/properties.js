/*
 * The page side of the Properties dock (properties): reports the classes
 * and inline style of the element under the caret through the bridge
 * "propertyBridge" and applies the dock's edits to that element.
 */
var ITEM_TYPE = {
    UNKNOWN_TYPE: 0,
    CLASS: 1,
    STYLE: 2
};

function Properties() {
    this.m_bridge = null;
    this.m_element = null;
}

(function () {
    var proto = Properties.prototype;

    function elementReport(element) {
        var classes = [];
        var styles = {};
        var names = $.trim(element.className || "");
        var i;
        if (names.length > 0) {
            classes = names.split(/\s+/);
        }
        for (i = 0; i < element.style.length; i++) {
            styles[element.style[i]] = element.style.getPropertyValue(element.style[i]);
        }
        var report = {};
        report[ITEM_TYPE.CLASS] = classes;
        report[ITEM_TYPE.STYLE] = styles;
        return report;
    }

    // Takes the editor's mark off, and the class attribute it leaves empty.
    function unmark(element) {
        $(element).removeClass(CustomClasses.currentProperty);
        if (element.getAttribute("class") === "") {
            element.removeAttribute("class");
        }
    }

    proto.init = function (bridge) {
        var self = this;
        console.debug("Initializing Properties");
        this.reset();
        // The bridge itself, or its name in the window.
        this.m_bridge = typeof bridge === "string" ? window[bridge] : bridge;
        if (isUndefined(this.m_bridge)) {
            this.m_bridge = null;
        } else {
            try {
                this.m_bridge.valueChanged.disconnect(this, this.valueChanged);
            } catch (e) {
                unUsedVariable(e);
            }
            this.m_bridge.valueChanged.connect(this, this.valueChanged);
        }
        document.onselectionchange = function (event) {
            self.elementChanged(event);
        };
        console.log("Initialized Properties");
    };

    proto.elementChanged = function (event) {
        unUsedVariable(event);
        var selection = window.getSelection();
        if (selection === null || selection.rangeCount === 0 || !selection.isCollapsed) {
            this.reset();
            return;
        }
        if (this.m_bridge !== null) {
            this.m_bridge.setEnabled(true);
        }
        var element = selection.focusNode;
        while (element !== null && element.nodeType !== 1) {
            element = element.parentNode;
        }
        if (element === null || element === this.m_element) {
            return;
        }
        if (this.m_element !== null) {
            unmark(this.m_element);
        }
        this.m_element = element;
        $(element).addClass(CustomClasses.currentProperty);
        if (this.m_bridge !== null) {
            this.m_bridge.elementChanged(elementReport(element));
        }
    };

    proto.reset = function () {
        if (this.m_element !== null) {
            unmark(this.m_element);
        }
        this.m_element = null;
        if (this.m_bridge !== null) {
            this.m_bridge.clear();
            this.m_bridge.setEnabled(false);
        }
    };

    proto.valueChanged = function (data) {
        if (this.m_element === null) {
            console.log("Properties: No element selected!");
            return;
        }
        var oldName = isUndefined(data.oldPropertyName) ? "" : String(data.oldPropertyName);
        var newName = isUndefined(data.newPropertyName) ? "" : String(data.newPropertyName);
        var newValue = isUndefined(data.newPropertyValue) ? "" : String(data.newPropertyValue);
        switch (data.itemType) {
        case ITEM_TYPE.CLASS:
            if (!isEmpty(oldName)) {
                $(this.m_element).removeClass(oldName);
            }
            if (!isEmpty(newName)) {
                $(this.m_element).addClass(newName);
            }
            break;
        case ITEM_TYPE.STYLE:
            if (!isEmpty(oldName)) {
                this.m_element.style.removeProperty($.trim(oldName));
            }
            if (!isEmpty(newName) && !isEmpty(newValue)) {
                this.m_element.style.setProperty($.trim(newName), $.trim(newValue));
            }
            break;
        default:
            console.log("Unknown type");
        }
    };
}());

var properties = new Properties();
