/*
 * The page side of the panel list beside a comic page. The editor reports
 * its panels through the bridge ("panelManagerBridge"); the list answers
 * with reorderings, removals, selections, typed rectangles and action names,
 * which go to the handlers the editor installs here. Positions are document
 * (page) coordinates in pixels.
 */
var panelManager;

// The rest stays private to this script.
(function () {
    function PanelManager() {
        this.bridge = null;
        this.handlers = {};
        this.actionHandlers = {};
        this.current = null;
        this.connections = [];
    }

    PanelManager.prototype.sourceClass = CustomClasses.source;
    PanelManager.prototype.currentClass = CustomClasses.currentPanel;
    PanelManager.prototype.eventNamespace = ".panelManager";

    PanelManager.prototype.log = function (message) {
        if (window.console && console.log) {
            console.log(message);
        }
    };

    // A handler that only says that none was given for the operation.
    PanelManager.prototype.fallbackHandler = function (operation) {
        var self = this;
        return function () {
            self.log("Panel Manager: Invalid handler for Operation : " + operation);
        };
    };

    PanelManager.prototype.installHandler = function (operation, handler) {
        this.handlers[operation] = typeof handler === "function" ? handler : this.fallbackHandler(operation);
    };

    PanelManager.prototype.callHandler = function (operation, args) {
        var handler = this.handlers[operation] || this.fallbackHandler(operation);
        return handler.apply(null, args);
    };

    PanelManager.prototype.connect = function (signalName, handler) {
        var signal = this.bridge[signalName];
        if (signal && typeof signal.connect === "function") {
            signal.connect(handler);
            this.connections.push({ signal: signal, handler: handler });
        }
    };

    PanelManager.prototype.init = function (bridge) {
        var self = this;
        this.reset();
        if (isUndefined(bridge)) {
            this.log("Panel Manager: No bridge");
            return;
        }
        this.bridge = bridge;
        this.installHandler("modifyOrdinals");
        this.installHandler("removePanel");
        this.installHandler("modifyPanel");
        this.actionHandlers = {};

        this.connect("ordinalModified", function (ordinalMap) {
            self.callHandler("modifyOrdinals", [ordinalMap]);
        });
        this.connect("setCurrentItem", function (sourceId) {
            self.markCurrent(sourceId);
        });
        this.connect("removePanel", function (sourceId, removeContent) {
            self.callHandler("removePanel", [sourceId, removeContent]);
        });
        this.connect("panelRectChanged", function (x, y, width, height) {
            self.callHandler("modifyPanel", [x, y, width, height]);
        });
        this.connect("actionTriggered", function (actionName) {
            var handler = self.actionHandlers.hasOwnProperty(actionName) ? self.actionHandlers[actionName] : null;
            if (typeof handler === "function") {
                handler(actionName);
            } else {
                self.fallbackHandler(actionName)();
            }
        });

        // A press outside every panel clears the selection; a press on a panel
        // is the panel's own.
        $(document).bind("mousedown" + this.eventNamespace, function (event) {
            if ($(event.target).closest("." + self.sourceClass).length > 0) {
                return;
            }
            self.clearCurrent();
            if (self.bridge) {
                self.bridge.itemSelectionChanged("");
            }
        });
    };

    // Forgets the bridge (which empties its list) and the page's panels.
    PanelManager.prototype.reset = function () {
        var i;
        for (i = 0; i < this.connections.length; i++) {
            try {
                this.connections[i].signal.disconnect(this.connections[i].handler);
            } catch (e) {
                // A bridge of a page that is gone.
            }
        }
        this.connections = [];
        if (this.bridge) {
            this.bridge.clear();
        }
        this.bridge = null;
        this.handlers = {};
        this.actionHandlers = {};
        this.clearCurrent();
        $(document).unbind(this.eventNamespace);
        $("." + this.sourceClass).unbind(this.eventNamespace).removeClass(this.sourceClass);
    };

    PanelManager.prototype.setModifyOrdinalsHandler = function (handler) {
        this.installHandler("modifyOrdinals", handler);
    };

    PanelManager.prototype.setRemovePanelHandler = function (handler) {
        this.installHandler("removePanel", handler);
    };

    PanelManager.prototype.setModifyPanelHandler = function (handler) {
        this.installHandler("modifyPanel", handler);
    };

    PanelManager.prototype.addActionHandler = function (actionName, handler) {
        this.actionHandlers[actionName] = handler;
    };

    PanelManager.prototype.isPanelSource = function (element) {
        return !isUndefined(element) && element !== null && $(element).hasClass(this.sourceClass);
    };

    PanelManager.prototype.markCurrent = function (sourceId) {
        var element = isEmpty(sourceId) ? null : document.getElementById(sourceId);
        if (!this.isPanelSource(element)) {
            return;
        }
        this.clearCurrent();
        $(element).addClass(this.currentClass);
        this.current = element;
    };

    PanelManager.prototype.clearCurrent = function () {
        if (this.current) {
            $(this.current).removeClass(this.currentClass);
        }
        this.current = null;
    };

    // The source element of the current panel, or undefined.
    PanelManager.prototype.currentItem = function () {
        if (this.current && this.isPanelSource(this.current) && $.contains(document.documentElement, this.current)) {
            return this.current;
        }
        return undefined;
    };

    // The element's document position and size, in whole pixels.
    PanelManager.prototype.measure = function (element) {
        var $element = $(element);
        var offset = $element.offset();
        return {
            x: Math.round(offset.left),
            y: Math.round(offset.top),
            width: Math.round($element.width()),
            height: Math.round($element.height())
        };
    };

    PanelManager.prototype.addPanel = function (sourceId, withContent, x, y, w, h, ordinalNum) {
        this.addPanels([{ sourceId: sourceId, withContent: withContent, x: x, y: y, w: w, h: h,
            ordinal: ordinalNum }]);
    };

    // addPanel for each of the panels ({sourceId, withContent, x, y, w, h,
    // ordinal}), in order. Every element is measured before any is made
    // narrower: a measurement after a change lays the whole page out again.
    PanelManager.prototype.addPanels = function (panels) {
        var self = this;
        var added = [];
        var i;
        for (i = 0; i < panels.length; i++) {
            var element = document.getElementById(panels[i].sourceId);
            if (!this.bridge || element === null) {
                this.log("Panel Manager: Cannot add panel " + panels[i].sourceId);
            } else {
                added.push({ panel: panels[i], element: element });
                $(element).addClass(this.sourceClass);
            }
        }
        for (i = 0; i < added.length; i++) {
            var entry = added[i];
            var $element = $(entry.element);
            if (isUndefined(entry.panel.x)) {
                entry.box = this.measure(entry.element);
            }
            entry.width = $element.width();
            entry.height = $element.height();
        }
        for (i = 0; i < added.length; i++) {
            var panel = added[i].panel;
            var x = panel.x;
            var y = panel.y;
            var w = panel.w;
            var h = panel.h;
            if (isUndefined(x)) {
                x = added[i].box.x;
                y = added[i].box.y;
                w = added[i].box.width;
                h = added[i].box.height;
            }
            var source = $(added[i].element);
            source.unbind("mousedown" + this.eventNamespace).bind("mousedown" + this.eventNamespace, function () {
                if (self.bridge) {
                    self.bridge.itemSelectionChanged(this.id);
                }
            });
            this.bridge.addPanel(panel.sourceId, panel.withContent === true, x, y, w, h,
                isUndefined(panel.ordinal) ? -1 : panel.ordinal);
            // Room for the border the editor draws around every panel.
            source.width(added[i].width - 2 * PANEL_BORDER_SIZE);
            source.height(added[i].height - 2 * PANEL_BORDER_SIZE);
        }
    };

    PanelManager.prototype.updatePanel = function (sourceId, x, y, w, h) {
        if (!this.bridge) {
            return;
        }
        if (isUndefined(x)) {
            var element = document.getElementById(sourceId);
            if (element === null) {
                this.log("Panel Manager: Cannot update panel " + sourceId);
                return;
            }
            var box = this.measure(element);
            x = box.x;
            y = box.y;
            w = box.width;
            h = box.height;
        }
        this.bridge.updatePanel(sourceId, x, y, w + 2 * PANEL_BORDER_SIZE, h + 2 * PANEL_BORDER_SIZE);
    };

    PanelManager.prototype.updateAllPanels = function () {
        var self = this;
        $("." + this.sourceClass).each(function () {
            self.updatePanel(this.id);
        });
    };

    // The list asks the user and answers through the remove-panel handler.
    PanelManager.prototype.removePanelRequest = function () {
        if (this.bridge) {
            this.bridge.removePanelRequest("");
        }
    };

    PanelManager.prototype.removeOnUndo = function (sourceId) {
        if (this.bridge) {
            this.bridge.removeOnUndo(sourceId);
        }
    };

    PanelManager.prototype.updateImage = function () {
        if (this.bridge) {
            this.bridge.updateImage();
        }
    };

    // ordinalMap: source id -> ordinal number.
    PanelManager.prototype.updateOrdinals = function (ordinalMap) {
        if (this.bridge) {
            this.bridge.updateOrdinals(ordinalMap);
        }
    };

    // The page container's document position and size into the bridge.
    PanelManager.prototype.updateBoundaries = function () {
        var container = $(paneParentElement).first();
        if (!this.bridge || container.length === 0) {
            this.log("Panel Manager: No page container");
            return;
        }
        var box = this.measure(container);
        this.bridge.x = box.x;
        this.bridge.y = box.y;
        this.bridge.width = box.width;
        this.bridge.height = box.height;
    };

    panelManager = new PanelManager();
})();
