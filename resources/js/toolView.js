/*
 * The view of the comic page editor: makes the panels of the page movable,
 * resizable and selectable, shows and hides panel views, adds, deletes and
 * magnifies panels through the controller, and reports the selection to
 * the program (bridge) and to the panel list (panelManager). Methods that
 * take self are also reached from page event handlers.
 */
function toolView(model, controller) {
    this.model = model;
    this.controller = controller;
    controller.view = this;
    this.menusCreated = false;
}

(function () {
    var proto = toolView.prototype;
    var magnifyClass = "app-crvx-magnify";
    var eventNamespace = ".comicEditor";
    var injectedLinks = [
        ["common-css", "qrc:/css/css/common.css"],
        ["cx-css", "qrc:/css/css/comic-edit.css"],
        ["jquery-css", "qrc:/css/css/jquery-ui.css"],
        ["contextmenu-css", "qrc:/contextmenu/contextmenu/jquery.contextMenu.css"],
        ["vldraggable-css", "qrc:/css/css/vldraggable.css"]
    ];

    function viewOf(self, fallback) {
        return isUndefined(self) || !(self instanceof toolView) ? fallback : self;
    }

    function byId(id) {
        return isEmpty(id) ? null : document.getElementById(id);
    }

    function hasBridge() {
        return !isUndefined(window.bridge);
    }

    function pagePosition() {
        var offset = $(paneParentElement).first().offset();
        return isUndefined(offset) ? { left: 0, top: 0 } : offset;
    }

    // The anchor of a source, label or anchor.
    function anchorFor(element) {
        var dom = domElementOf(element);
        if (isUndefined(dom)) {
            return undefined;
        }
        if ($(dom).is("p.ordinalLabel")) {
            return getActiveAreaElFromOrdinal(dom);
        }
        return $(dom).hasClass(magnifyClass) ? dom : getActiveAreaEl(dom);
    }

    proto.entryOf = function (anchor) {
        var dom = domElementOf(anchor);
        if (isUndefined(dom) || dom.parentNode === null) {
            return undefined;
        }
        return this.model._arrayOfEls[this.model.getSelectedElementIndex(this.model, dom.parentNode)];
    };

    proto.initializeView = function () {
        this.initializeCSS();
        this.renderDOM();
    };

    proto.initializeCSS = function () {
        var head = document.getElementsByTagName("head")[0];
        $.each(injectedLinks, function (index, link) {
            unUsedVariable(index);
            if (document.getElementById(link[0]) !== null || isUndefined(head)) {
                return;
            }
            var element = createLinkTag(link[1]);
            element.id = link[0];
            $(element).addClass(CustomTagClasses.injectedStyle);
            head.appendChild(element);
        });
    };

    proto.renderDOM = function () {
        var self = this;
        // Every measurement lays the page out again: the panels' bars are
        // placed together once all panels are wired, and tool bar items of
        // one kind are measured once.
        this.unplacedViews = [];
        this.pendingDisplay = { shown: [], hidden: [] };
        $.fn.vltoolbar.keptWidths = {};
        try {
            this.wireAllPanels();
            this.applyPendingDisplay();
            this.positionViewToolbars(this.unplacedViews);
        } finally {
            this.unplacedViews = null;
            this.pendingDisplay = null;
            $.fn.vltoolbar.keptWidths = null;
        }
        $(paneParentElement).first().unbind("mousedown" + eventNamespace).bind("mousedown" + eventNamespace,
            function () {
                self.notifyChanged();
            });
        this.createMenus();
        this.updateUIState(this);
    };

    proto.wireAllPanels = function () {
        var self = this;
        $(paneParentElement + " a." + magnifyClass).each(function () {
            var anchor = this;
            var json = readMagnifyAttribute(anchor);
            if (!isUndefined(json) && !isUndefined(json.sourceId)) {
                anchor.setAttribute(KidsBookConstants.dataAppCrvxMagnifyAttr,
                    $.toJSON({ targetId: json.targetId, ordinal: json.ordinal }));
                var target = byId(json.targetId);
                var source = byId(json.sourceId);
                if (target !== null && source !== null) {
                    target.innerHTML = source.innerHTML;
                    // Never the panel's own source or anything holding the anchor.
                    if (source === anchor || !$.contains(source, anchor)) {
                        $(source).empty();
                    }
                }
            }
            self.wirePanel(anchor);
        });
    };

    // show() and hide() read the computed style, which restyles the page
    // after every change: while all panels are wired they are done together
    // at the end, one read of all then the writes.
    proto.displayLater = function (elements, shown) {
        var pending = this.pendingDisplay;
        if (isUndefined(pending) || pending === null) {
            if (shown) {
                $(elements).show();
            } else {
                $(elements).hide();
            }
            return;
        }
        $.each($(elements).get(), function (index, element) {
            unUsedVariable(index);
            (shown ? pending.shown : pending.hidden).push(element);
        });
    };

    proto.applyPendingDisplay = function () {
        $(this.pendingDisplay.shown).show();
        $(this.pendingDisplay.hidden).hide();
    };

    // As resizable() with corner handles, the handles made here as jQuery UI
    // makes them, so that showing them can wait for the others.
    proto.makeResizable = function (element, options) {
        var self = this;
        var names = ["ne", "nw", "se", "sw"];
        if (/^(canvas|textarea|input|select|button|img)$/i.test(element.nodeName)) {
            $(element).resizable($.extend({ handles: names.join(", ") }, options));
            return;
        }
        var handles = {};
        $.each(names, function (index, name) {
            unUsedVariable(index);
            var axis = $("<div class='ui-resizable-handle ui-resizable-" + name + "'></div>");
            axis.css({ zIndex: $.ui.resizable.prototype.options.zIndex });
            if (name === "se") {
                axis.addClass("ui-icon ui-icon-gripsmall-diagonal-se");
            }
            $(element).append(axis);
        });
        $.each(names, function (index, name) {
            unUsedVariable(index);
            handles[name] = $(".ui-resizable-" + name, element);
            self.displayLater(handles[name], true);
        });
        $(element).resizable($.extend({ handles: handles }, options));
    };

    proto.makeSourceDraggable = function (source) {
        var controller = this.controller;
        $(source).vldraggable({
            containment: "div.fs",
            stop: function () {
                controller.onDragStop.call(this, controller);
            }
        });
    };

    proto.makeViewMovable = function (panelView, isText) {
        var controller = this.controller;
        var options = {
            containment: "div.fs",
            drag: function () {
                GView.positionViewToolbar(this);
            },
            stop: function () {
                controller.onDragStop.call(this, controller);
            }
        };
        if (isText) {
            $(panelView).vldraggable(options);
        } else {
            $(panelView).draggable(options);
        }
        this.makeResizable(panelView, {
            containment: "div.fs",
            resize: function () {
                GView.positionViewToolbar(this);
            },
            stop: function () {
                var anchor = getActiveAreaFromPanel(this);
                GView.positionViewToolbar(this);
                GView.notifyChanged(anchor);
                controller.validateContents(controller, true);
            }
        });
    };

    // Makes one panel editable: behaviours, tool bars, handlers, ordinal label.
    proto.wirePanel = function (anchor) {
        var self = this;
        var model = this.model;
        var source = anchor.parentNode;
        var json = readMagnifyAttribute(anchor);
        var target = isUndefined(json) ? null : byId(json.targetId);
        var panelView = target === null ? undefined : $(target).find("div.target-mag")[0];
        var isText = model.isTextTarget(target);

        this.makeResizable(source, {
            containment: "parent",
            stop: function () {
                self.onResizeActiveArea(self, this);
            }
        });
        if (model._isParentDraggable) {
            this.makeSourceDraggable(source);
        }

        $(source).vltoolbar({ toolBarType: "always", topPosition: "0px", rightPosition: "0px" });
        var warning = $("<span></span>").addClass("warning-tool-button").text(MenuLabels.warning);
        $(source).vltoolbar("addItem", warning);
        this.displayLater(warning, false);
        warning.bind("click" + eventNamespace, function () {
            var index = model.getSelectedElementIndex(model, source);
            self.viewAlert(sprintf(Messages.overlappingOrdinalMessage, model._overlappingElements[index]));
        });

        if (target !== null && !isUndefined(panelView)) {
            $(target).vltoolbar({ hoverElement: panelView });
            var hide = $("<span></span>").addClass("hide-pane-button");
            $(target).vltoolbar("addItem", hide);
            hide.bind("click" + eventNamespace, function () {
                self.hidePanelView();
            });
            if (isUndefined(this.unplacedViews) || this.unplacedViews === null) {
                this.positionViewToolbar(panelView);
            } else {
                this.unplacedViews.push(panelView);
            }
        }

        $(source).bind("dblclick" + eventNamespace, function () {
            if (target !== null && $(target).hasClass("displayblock")) {
                self.hidePanelView();
            } else {
                self.showPanelView(anchor);
            }
        });
        $(source).bind("mousedown" + eventNamespace, function (event) {
            self.notifyChanged(anchor);
            event.stopPropagation();
        });
        if (target !== null) {
            $(target).bind("mousedown" + eventNamespace, function (event) {
                self.notifyChanged(anchor);
                event.stopPropagation();
            });
            $(target).bind("click" + eventNamespace, function () {
                var text = $(this).find(".target-mag-text")[0];
                if (!isUndefined(text)) {
                    text.focus();
                }
            });
            $(target).find(".target-mag-text").bind("keypress" + eventNamespace, keypressEditHelper);
        }
        if (!isUndefined(panelView)) {
            $(panelView).bind("dblclick" + eventNamespace, function () {
                self.hidePanelView();
            });
        }

        var ordinal = isUndefined(json) ? undefined : parseInt(json.ordinal, 10);
        $(source).prepend($("<p></p>").addClass("ordinalLabel").text(this.ordinalText(ordinal)));

        if (!isUndefined(panelView)) {
            this.makeViewMovable(panelView, isText);
        }
    };

    proto.ordinalText = function (ordinal) {
        return "#" + (isUndefined(ordinal) || isNaN(ordinal) || ordinal < 0 ? "" : ordinal);
    };

    proto.menuPosition = function (options) {
        var page = pagePosition();
        return {
            x: (parseFloat(options.$menu.css("left")) || 0) - page.left,
            y: (parseFloat(options.$menu.css("top")) || 0) - page.top
        };
    };

    proto.createMenus = function () {
        var self = this;
        if (this.menusCreated) {
            return;
        }
        this.menusCreated = true;
        $.contextMenu({
            selector: "div.fs",
            items: {
                newZoomPane: {
                    name: MenuLabels.newZoomPane,
                    callback: function (key, options) {
                        unUsedVariable(key);
                        self.handleAdd(self, ops.ADD_ZOOM_PANE, self.menuPosition(options));
                    }
                },
                newTextPane: {
                    name: MenuLabels.newTextPane,
                    callback: function (key, options) {
                        unUsedVariable(key);
                        self.handleAdd(self, ops.ADD_TEXT_PANE, self.menuPosition(options));
                    }
                },
                detectPanes: {
                    name: MenuLabels.detectPanes,
                    items: {
                        detectThisPage: {
                            name: MenuLabels.detectThisPage,
                            callback: function () {
                                bridge.detectPanesInThisPage();
                            }
                        },
                        detectAllPages: {
                            name: MenuLabels.detectAllPages,
                            callback: function () {
                                bridge.detectPanesInAllPages();
                            }
                        }
                    }
                }
            }
        });
        $.contextMenu({
            selector: "a." + magnifyClass + ", p.ordinalLabel",
            items: {
                setMagnificationLevel: {
                    name: MenuLabels.setMagnificationLevel,
                    callback: function () {
                        self.handleMagFactor(self, anchorFor(this));
                    }
                },
                deletePane: {
                    name: MenuLabels.deletePane,
                    callback: function () {
                        self.selectPanel(anchorFor(this));
                        panelManager.removePanelRequest();
                    }
                },
                editPanelView: {
                    name: MenuLabels.editPanelView,
                    disabled: function () {
                        var entry = self.entryOf(anchorFor(this));
                        return isUndefined(entry) || entry.popupType === popupType.TEXT_POPUP;
                    },
                    callback: function () {
                        var anchor = anchorFor(this);
                        self.selectPanel(anchor);
                        self.showDefineZoomDialog(self, anchor);
                    }
                },
                showPanelView: {
                    name: MenuLabels.showPanelView,
                    callback: function () {
                        self.showPanelView(anchorFor(this));
                    }
                }
            }
        });
        $.contextMenu({
            selector: "div.target-mag",
            items: {
                hidePanelView: {
                    name: MenuLabels.hidePanelView,
                    callback: function () {
                        self.hidePanelView();
                    }
                }
            }
        });
    };

    // Makes the panel current here and in the panel list.
    proto.selectPanel = function (anchor) {
        var dom = domElementOf(anchor);
        if (isUndefined(dom) || dom.parentNode === null) {
            return;
        }
        this.notifyChanged(dom);
        if (panelManager.bridge) {
            panelManager.bridge.itemSelectionChanged(dom.parentNode.id);
        }
    };

    // Reports a panel to the panel list: page position, size, text flag, ordinal.
    proto.reportPanel = function (entry) {
        this.reportPanels([entry]);
    };

    // Reports the panels in order, all measured first.
    proto.reportPanels = function (entries) {
        var panels = [];
        $.each(entries, function (index, entry) {
            unUsedVariable(index);
            var source = isUndefined(entry) ? null : byId(entry.sourceId);
            if (source === null) {
                return;
            }
            var offset = $(source).offset();
            panels.push({ sourceId: entry.sourceId, withContent: entry.popupType === popupType.TEXT_POPUP,
                x: Math.round(offset.left), y: Math.round(offset.top), w: Math.round($(source).width()),
                h: Math.round($(source).height()), ordinal: entry.ordinal });
        });
        panelManager.addPanels(panels);
    };

    // Places the hide button's bar above the panel view, else below it,
    // else at the top of the page.
    proto.positionViewToolbar = function (panelView) {
        this.positionViewToolbars([panelView]);
    };

    // The same for several panel views: all are measured, shown together,
    // before any bar moves, so that the page is laid out once.
    proto.positionViewToolbars = function (panelViews) {
        var model = this.model;
        var placed = [];
        $.each(panelViews, function (index, panelView) {
            unUsedVariable(index);
            var target = $(panelView).closest(".target-mag-parent");
            if (target.length > 0 && !isUndefined(target.data("vltoolbar"))) {
                placed.push({ view: panelView, target: target, shown: target.hasClass("displayblock") });
            }
        });
        if (placed.length === 0) {
            return;
        }
        var size = model.containerBox();
        $.each(placed, function (index, entry) {
            unUsedVariable(index);
            entry.target.addClass("displayblock");
        });
        $.each(placed, function (index, entry) {
            unUsedVariable(index);
            entry.box = model.pageBox(entry.view);
        });
        $.each(placed, function (index, entry) {
            unUsedVariable(index);
            if (!entry.shown) {
                entry.target.removeClass("displayblock");
            }
        });
        $.each(placed, function (index, entry) {
            unUsedVariable(index);
            entry.borderTop = parseFloat($(entry.view).css("border-top-width")) || 0;
            entry.borderLeft = parseFloat($(entry.view).css("border-left-width")) || 0;
        });
        var bar = VlToolBarConstants.toolBarSize;
        $.each(placed, function (index, entry) {
            unUsedVariable(index);
            var box = entry.box;
            var top = box.top - bar;
            if (top <= 0) {
                top = box.top + box.height + 2 * entry.borderTop;
            }
            if (top > size.height - bar) {
                top = 0;
            }
            entry.target.vltoolbar("setTopPosition", top + "px");
            entry.target.vltoolbar("setRightPosition", (size.width - (box.left + box.width + 2 * entry.borderLeft))
                + "px");
        });
    };

    proto.showPanelView = function (anchor) {
        var model = this.model;
        var entry = this.entryOf(anchor);
        if (isUndefined(entry)) {
            return;
        }
        this.hideShown();
        var target = model.targetOf(entry);
        if (target === null) {
            return;
        }
        $(target).addClass("displayblock");
        model.findTapTargetIndex(entry.targetId);
        model._isTargetPopped = true;
        $("a." + magnifyClass).addClass("hide");
        $(paneParentElement).first().contextMenu(false);
        if (entry.popupType === popupType.TEXT_POPUP) {
            var text = $(target).find(".target-mag-text")[0];
            if (!isUndefined(text)) {
                text.focus();
                rtbar.setCurrentElement(text);
            }
        }
        $(paneParentElement + " .ui-draggable").not($(target).find(".ui-draggable")).draggable("disable");
        $(paneParentElement + " .ui-resizable").not($(target).find(".ui-resizable")).resizable("disable");
        var panelView = model.viewOf(entry);
        if (!isUndefined(panelView)) {
            this.positionViewToolbar(panelView);
            var offset = $(panelView).offset();
            window.scrollTo(offset.left, offset.top);
        }
        this.notifyChanged(anchor);
    };

    // Hides the shown panel view; the target it hid, or undefined.
    proto.hideShown = function () {
        var model = this.model;
        var shown = $(paneParentElement + " div.displayblock");
        if (shown.length === 0) {
            return undefined;
        }
        shown.removeClass("displayblock");
        model._isTargetPopped = false;
        $("a." + magnifyClass).removeClass("hide");
        rtbar.resetCurrentElement();
        $(paneParentElement).first().contextMenu(true);
        $(paneParentElement + " .ui-draggable").draggable("enable");
        $(paneParentElement + " .ui-resizable").resizable("enable");
        return shown[0];
    };

    proto.hidePanelView = function () {
        var hidden = this.hideShown();
        if (isUndefined(hidden)) {
            return;
        }
        this.notifyChanged(getActiveAreaFromPanel(hidden));
    };

    proto.navigateTargets = function (step) {
        var model = this.model;
        var count = model._arrayOfEls.length;
        if (count === 0) {
            return;
        }
        var index = model._isTargetPopped ? (model._lastTargetPopped + step + count) % count : model._lastTargetPopped;
        if (index < 0 || index >= count) {
            index = 0;
        }
        this.showPanelView(model.anchorOf(model._arrayOfEls[index]));
    };

    proto.getSelectedElementIndex = function (self, element) {
        var view = viewOf(self, this);
        return view.model.getSelectedElementIndex(view.model, element);
    };

    proto.restoreColor = function (element) {
        $(element).css("background-color", "transparent");
    };

    proto.viewAlert = function (message) {
        window.alert(message);
    };

    proto.viewMagnificationDialog = function (value) {
        return hasBridge() ? bridge.getMagnificationFactor(value) : -1;
    };

    proto.disableEl = function (id, disabled) {
        if (hasBridge()) {
            bridge.disableEl(id, disabled === true);
        }
    };

    proto.updateUIState = function (self) {
        var view = viewOf(self, this);
        if (hasBridge()) {
            bridge.setPaneActionsEnabled(view.model._arrayOfEls.length > 0);
        }
        rtbar.refresh();
    };

    proto.notifyChanged = function (anchor) {
        var model = this.model;
        if (!hasBridge()) {
            return;
        }
        var entry = this.entryOf(anchor);
        if (isUndefined(entry)) {
            bridge.itemSelectionChanged("", "", {});
            return;
        }
        var target = model.targetOf(entry);
        var shown = model._isTargetPopped && target !== null && $(target).hasClass("displayblock");
        var element = shown ? model.viewOf(entry) : model.sourceOf(entry);
        var offset = $(element).offset();
        bridge.itemSelectionChanged(entry.sourceId, shown, {
            left: Math.round(offset.left),
            top: Math.round(offset.top),
            width: Math.round($(element).outerWidth()),
            height: Math.round($(element).outerHeight())
        });
    };

    proto.updateOrdinals = function () {
        var model = this.model;
        var self = this;
        $.each(model._arrayOfEls, function (index, entry) {
            unUsedVariable(index);
            $(model.sourceOf(entry)).children("p.ordinalLabel").text(self.ordinalText(entry.ordinal));
        });
    };

    // Appends a new panel's markup; with a position, places it there (x, y
    // relative to div.fs) and its panel view around it.
    proto.initNewTarget = function (html, sourceId, ordinal, position, pType) {
        var model = this.model;
        var fs = $(paneParentElement).first();
        fs.append(html);
        var source = byId(sourceId);
        var entry = model._arrayOfEls[model.getSelectedElementIndex(model, source)];
        if (source === null || isUndefined(entry)) {
            return;
        }
        if (!isUndefined(position)) {
            var size = model.containerBox();
            var width = size.width / 4;
            var height = size.height / 4;
            var left = Math.max(Math.min(position.x - width / 2, size.width - width), 0);
            var top = Math.max(Math.min(position.y - height / 2, size.height - height), 0);
            $(source).css({ position: "absolute", left: left + "px", top: top + "px", width: width + "px",
                height: height + "px" });
            var panelView = model.viewOf(entry);
            if (pType === popupType.TEXT_POPUP) {
                $(panelView).css({ left: left + "px", top: top + "px", width: width + "px", height: height + "px" });
            } else {
                var factor = zoomCurrentValue;
                var page = $(".singlePage").first();
                $(panelView).css({
                    width: factor * width + "px",
                    height: factor * height + "px",
                    left: Math.min(Math.max(left - width / 4, 0), size.width - factor * width) + "px",
                    top: Math.min(Math.max(top - height / 4, 0), size.height - factor * height) + "px"
                });
                $(panelView).find("img").css({
                    top: -(top * factor) + "px",
                    left: -(left * factor) + "px",
                    width: page.width() * factor + "px",
                    height: page.height() * factor + "px"
                });
            }
        }
        this.wirePanel(getActiveAreaEl(source));
        $(source).find("img").attr("draggable", "false");
        $(model.targetOf(entry)).find("img").attr("draggable", "false");
        unUsedVariable(ordinal);
    };

    proto.handleAdd = function (self, operation, position) {
        var view = viewOf(self, this);
        var model = view.model;
        var controller = view.controller;
        var type = operation === ops.ADD_TEXT_PANE ? popupType.TEXT_POPUP : popupType.IMAGE_POPUP;
        var created = controller.createTarget(isUndefined(position) ? { x: 0, y: 0 } : position, type);
        view.initNewTarget(created.html, created.sourceId, created.ordinal, isUndefined(position) ? { x: 0, y: 0 }
            : position, type);
        view.reportPanel(model._arrayOfEls[model.getSelectedElementIndex(model, byId(created.sourceId))]);
        var entry = model.registerEvent("Add");
        entry._addId = created.sourceId;
        view.disableEl(eventList.UNDO, false);
        controller.validateContents(controller, true);
        view.updateUIState(view);
        return created;
    };

    proto.removeOnUndo = function () {
        var removed = this.model.removeOnUndo();
        if (isUndefined(removed)) {
            return;
        }
        $(byId(removed.sourceId)).remove();
        $(byId(removed.targetId)).remove();
        panelManager.removeOnUndo(removed.sourceId);
    };

    proto.handleDelete = function (self, anchor) {
        var view = viewOf(self, this);
        var model = view.model;
        view.hidePanelView();
        var dom = domElementOf(anchor);
        var index = isUndefined(dom) || dom.parentNode === null ? -1
            : model.getSelectedElementIndex(model, dom.parentNode);
        if (index < 0) {
            view.viewAlert(Messages.selectInsideParentMessage);
            return;
        }
        view.controller.deleteElement(index);
        view.controller.validateContents(view.controller, true);
        view.notifyChanged();
        view.updateUIState(view);
    };

    proto.handleMagFactor = function (self, anchor) {
        var view = viewOf(self, this);
        var model = view.model;
        var dom = domElementOf(anchor);
        var index = isUndefined(dom) || dom.parentNode === null ? -1
            : model.getSelectedElementIndex(model, dom.parentNode);
        if (index < 0) {
            view.viewAlert(Messages.selectInsideParentMessage);
            return;
        }
        $(dom).css("background-color", "blue");
        if (model._arrayOfEls[index].popupType === popupType.TEXT_POPUP) {
            view.viewAlert(Messages.invalidPopupForMagMessage);
            view.restoreColor(dom);
            return;
        }
        var current = Math.round(model.getZoomLevel(index));
        var factor = view.viewMagnificationDialog(current);
        view.restoreColor(dom);
        view.changeMagnificationFactor(view, index, factor);
    };

    proto.changeMagnificationFactor = function (self, index, factor) {
        var view = viewOf(self, this);
        var model = view.model;
        var entry = model._arrayOfEls[index];
        var value = parseFloat(factor);
        if (isUndefined(entry) || isNaN(value) || value <= 0) {
            return;
        }
        var current = Math.round(model.getZoomLevel(index));
        if (Math.round(value * 100) === current) {
            return;
        }
        var rect = view.getTargetPosition(view, model.anchorOf(entry));
        if (isUndefined(rect)) {
            return;
        }
        view.modifyTargetRegion(view, model.sourceOf(entry), value, rect.x, rect.y, rect.w, rect.h);
        view.controller.validateContents(view.controller, false);
    };

    // The rectangle of the page that the panel view magnifies now.
    proto.getTargetPosition = function (self, anchor) {
        var view = viewOf(self, this);
        var model = view.model;
        var entry = view.entryOf(anchor);
        if (isUndefined(entry)) {
            return undefined;
        }
        var factor = model.getZoomLevel(model.getSelectedElementIndex(model, model.sourceOf(entry))) / 100;
        if (!(factor > 0)) {
            return undefined;
        }
        return model.withTargetShown(entry, function () {
            var panelView = model.viewOf(entry);
            var image = model.imageOf(entry);
            if (isUndefined(panelView) || isUndefined(image)) {
                return undefined;
            }
            var viewBox = model.pageBox(panelView);
            var imageBox = model.boxIn(image, panelView);
            return {
                x: -imageBox.left / factor,
                y: -imageBox.top / factor,
                w: viewBox.width / factor,
                h: viewBox.height / factor
            };
        });
    };

    // Places the panel view over the rectangle (x, y, w, h) magnified by
    // factor; without a rectangle, over the source.
    proto.modifyTargetRegion = function (self, source, factor, x, y, w, h) {
        var view = viewOf(self, this);
        var model = view.model;
        var index = model.getSelectedElementIndex(model, source);
        var entry = model._arrayOfEls[index];
        if (index < 0 || isUndefined(entry) || entry.popupType === popupType.TEXT_POPUP) {
            return;
        }
        var border = 2 * PANEL_BORDER_SIZE;
        var element = $(source);
        var width = element.width();
        var height = element.height();
        element.width(width + border).height(height + border);
        try {
            if (isUndefined(x)) {
                var box = model.pageBox(source);
                x = box.left;
                y = box.top;
                w = box.width;
                h = box.height;
            }
            x = parseFloat(x);
            y = parseFloat(y);
            w = parseFloat(w);
            h = parseFloat(h);
            var size = model.containerBox();
            var panelView = model.viewOf(entry);
            $(panelView).css({
                width: w * factor + "px",
                height: h * factor + "px",
                top: Math.min(Math.max(0, y - ((factor - 1) / 2) * h), size.height - h * factor) + "px",
                left: Math.min(Math.max(0, x - ((factor - 1) / 2) * w), size.width - w * factor) + "px"
            });
            $(model.imageOf(entry)).css({
                top: -y * factor + "px",
                left: -x * factor + "px",
                width: Math.ceil(size.width * factor) + "px",
                height: Math.ceil(size.height * factor) + "px"
            });
            view.positionViewToolbar(panelView);
        } finally {
            element.width(width).height(height);
        }
    };

    function pixelText(value) {
        return String(Math.round(value * 100) / 100) + "px";
    }

    proto.showDefineZoomDialog = function (self, anchor) {
        var view = viewOf(self, this);
        var entry = view.entryOf(anchor);
        if (isUndefined(entry) || entry.popupType === popupType.TEXT_POPUP || !hasBridge()) {
            return;
        }
        var rect = view.getTargetPosition(view, anchor);
        if (!isUndefined(rect)) {
            bridge.defineZoom(pixelText(rect.x), pixelText(rect.y), pixelText(rect.w), pixelText(rect.h));
        }
    };

    proto.defineZoomHandler = function (self, x, y, w, h) {
        var view = viewOf(self, this);
        var model = view.model;
        var current = panelManager.currentItem();
        var index = isUndefined(current) ? -1 : model.getSelectedElementIndex(model, current);
        if (index < 0) {
            return;
        }
        var factor = model.getZoomLevel(index) / 100;
        view.modifyTargetRegion(view, current, factor, x, y, w, h);
        view.controller.validateContents(view.controller, false);
    };

    proto.onResizeActiveArea = function (self, source) {
        var view = viewOf(self, this);
        var model = view.model;
        var index = model.getSelectedElementIndex(model, source);
        if (index < 0) {
            return;
        }
        if (model._isTargetResizable) {
            view.modifyTargetRegion(view, source, model.getZoomLevel(index) / 100);
        }
        view.controller.validateContents(view.controller, false);
        panelManager.updatePanel(source.id);
        view.notifyChanged(getActiveAreaEl(source));
    };

    // A rectangle typed into the panel toolbar (page coordinates, outer size).
    proto.modifyPanel = function (x, y, w, h) {
        var model = this.model;
        var controller = this.controller;
        var page = pagePosition();
        var left = parseFloat(x) - page.left;
        var top = parseFloat(y) - page.top;
        var element;
        if (model._isTargetPopped) {
            var entry = model._arrayOfEls[model.findTapTargetIndex()];
            element = isUndefined(entry) ? undefined : model.viewOf(entry);
            if (isUndefined(element)) {
                return;
            }
            var frameWidth = $(element).outerWidth() - $(element).width();
            var frameHeight = $(element).outerHeight() - $(element).height();
            if ($(element).outerWidth() !== Math.round(w) || $(element).outerHeight() !== Math.round(h)) {
                $(element).css({ width: (parseFloat(w) - frameWidth) + "px", height: (parseFloat(h) - frameHeight) + "px" });
                controller.validateContents(controller, true);
            }
            $(element).css({ position: "absolute", left: left + "px", top: top + "px" });
            controller.onDragStop.call(element, controller);
            this.notifyChanged(model.anchorOf(entry));
            return;
        }
        element = panelManager.currentItem();
        if (isUndefined(element)) {
            return;
        }
        var border = $(element).outerWidth() - $(element).width();
        var borderHeight = $(element).outerHeight() - $(element).height();
        $(element).css({ position: "absolute", left: left + "px", top: top + "px",
            width: (parseFloat(w) - border) + "px", height: (parseFloat(h) - borderHeight) + "px" });
        controller.onDragStop.call(element, controller);
    };

    proto.renderCSSfromStack = function () {
        var entry = this.model._eventStack[this.model._eventStackSize - 1];
        if (isUndefined(entry)) {
            return;
        }
        $.each(entry._cssState, function (index, state) {
            unUsedVariable(index);
            var parts = /^#(\S+)( img)?$/.exec(state.selector);
            var element = parts === null ? $() : $(byId(parts[1]));
            if (parts !== null && !isUndefined(parts[2])) {
                element = element.find("img");
            }
            element.css(state.css);
        });
    };

    // An image panel view reaching past the page by no more than its
    // borders is moved back in, or made narrower. All views are measured
    // before any moves, and again only those that moved: each measurement
    // after a change lays the whole page out again.
    proto.detectAndFixOverflowingPanes = function (self) {
        var view = viewOf(self, this);
        var model = view.model;
        var size = model.containerBox();
        var imagePanels = $.grep(model._arrayOfEls, function (entry) {
            return entry.popupType === popupType.IMAGE_POPUP;
        });
        model.withTargetsShown(imagePanels, function () {
            var panes = [];
            $.each(imagePanels, function (index, entry) {
                unUsedVariable(index);
                var panelView = model.viewOf(entry);
                if (!isUndefined(panelView)) {
                    panes.push({ view: panelView, image: model.imageOf(entry), element: $(panelView) });
                }
            });
            $.each(panes, function (index, pane) {
                unUsedVariable(index);
                var element = pane.element;
                pane.borders = {
                    left: parseFloat(element.css("border-left-width")) || 0,
                    right: parseFloat(element.css("border-right-width")) || 0,
                    top: parseFloat(element.css("border-top-width")) || 0,
                    bottom: parseFloat(element.css("border-bottom-width")) || 0
                };
                pane.box = model.pageBox(pane.view);
            });
            // One side at a time: a view made narrower (or lower) moves its
            // image by half of what it lost.
            function fix(start, length, limit, name, measure) {
                var moved = [];
                var shrunk = [];
                $.each(panes, function (index, pane) {
                    unUsedVariable(index);
                    var box = pane.box;
                    var over = box[start] + box[length] + pane.borders[name[0]] + pane.borders[name[1]] - limit;
                    if (box[start] >= 0 && over > 0 && over <= pane.borders[name[0]] + pane.borders[name[1]]) {
                        moved.push(pane);
                        if (box[start] - over > 0) {
                            pane.element.css(start, (box[start] - over) + "px");
                        } else {
                            pane.element.css(length, (box[length] - over) + "px");
                            shrunk.push({ pane: pane, over: over });
                        }
                    }
                });
                $.each(shrunk, function (index, entry) {
                    unUsedVariable(index);
                    entry.offset = model.boxIn(entry.pane.image, entry.pane.view)[start];
                });
                $.each(shrunk, function (index, entry) {
                    unUsedVariable(index);
                    $(entry.pane.image).css(start, (entry.offset - entry.over / 2) + "px");
                });
                if (measure) {
                    $.each(moved, function (index, pane) {
                        unUsedVariable(index);
                        pane.box = model.pageBox(pane.view);
                    });
                }
            }
            fix("left", "width", size.width, ["left", "right"], true);
            fix("top", "height", size.height, ["top", "bottom"], false);
        });
    };

    // The panel views' drag and resize handles live inside the views: they
    // are taken off while the page is generated, then put back as rendered.
    proto.withoutViewBehaviours = function (generate) {
        var self = this;
        var model = this.model;
        var views = $(paneParentElement + " div.target-mag");
        views.each(function () {
            var panelView = $(this);
            if (panelView.hasClass("ui-draggable")) {
                panelView.vldraggable("destroy");
            }
            if (panelView.hasClass("ui-resizable")) {
                panelView.resizable("destroy");
            }
        });
        try {
            return generate();
        } finally {
            views.each(function () {
                var target = $(this).closest(".target-mag-parent")[0];
                self.makeViewMovable(this, model.isTextTarget(target));
            });
        }
    };

    // What the model generates, with the editing behaviours off; empty
    // until the page has loaded.
    function generated(view, what) {
        if (!pageLoaded) {
            console.log("Page not loaded");
            return "";
        }
        var model = view.model;
        var text = view.withoutViewBehaviours(function () {
            return model[what]();
        });
        return isUndefined(text) ? "" : text;
    }

    proto.generateHTML = function () {
        return generated(this, "generateHTML");
    };

    proto.generateCSS = function () {
        return generated(this, "generateCSS");
    };

    // What a save keeps of the page; read with the editing left as it is.
    proto.editState = function () {
        return this.model.editState();
    };
}());
