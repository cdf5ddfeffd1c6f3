/*
 * The controller of the comic page editor: the operations that change the
 * model and feed its undo stack. Methods that take self are also called
 * from page event handlers, where this is the element.
 */
function toolController(model) {
    this.model = model;
    this.view = null;
}

(function () {
    var proto = toolController.prototype;

    function controllerOf(self, fallback) {
        return isUndefined(self) || !(self instanceof toolController) ? fallback : self;
    }

    proto.initialise = function () {
        var self = this;
        var model = this.model;
        model.initializeModel();
        this.view.initializeView();
        // Before validation, which may move a view back into the page.
        model.recordStoredPlaces();
        this.validateContents(this, true);
        window.setTimeout(function () {
            // The page's fonts have loaded: the first undo state.
            model._eventStack = [];
            model._eventStackSize = 0;
            model.registerEvent("Misc");
            pageLoaded = true;
            self.view.disableEl(eventList.UNDO, true);
        }, VL_TIMEOUT);
        if (!isUndefined(window.bridge)) {
            bridge.JSHandler.connect(JSHandler);
            bridge.zoomRectChanged.connect(defineZoomHandler);
        }
        this.view.reportPanels(model._arrayOfEls);
        model.recordStoredBoxes();
    };

    proto.deleteElement = function (index) {
        this.model.removeElement(index);
    };

    proto.changeMagnificationFactor = function (self, index) {
        var controller = controllerOf(self, this);
        var anchor = controller.model.anchorOf(controller.model._arrayOfEls[index]);
        if (!isUndefined(anchor)) {
            controller.view.handleMagFactor(controller.view, anchor);
        }
    };

    // Called with the dragged element as this.
    proto.onDragStop = function (self) {
        var controller = controllerOf(self, GView.controller);
        var model = controller.model;
        var view = controller.view;
        var element = this;
        var size = model.containerBox();
        var border = 2 * PANEL_BORDER_SIZE;
        var isView = $(element).is("div.target-mag") || $(element).find("div.target-mag").length > 0;
        if (!isView && !$(element).is("img") && model.getSelectedElementIndex(model, element) !== -1) {
            var box = model.pageBox(element);
            if (box.left + box.width + border > size.width) {
                $(element).css("left", Math.max(0, size.width - (box.width + border)) + "px");
            }
            if (box.top + box.height + border > size.height) {
                $(element).css("top", Math.max(0, size.height - (box.height + border)) + "px");
            }
            view.onResizeActiveArea(view, element);
        }
        var panel = $(element).is("div.target-mag") ? $(element) : $(element).find("div.target-mag").first();
        if (panel.length === 0) {
            panel = $(element).closest("div.target-mag");
        }
        if (panel.length > 0) {
            view.positionViewToolbar(panel[0]);
            view.notifyChanged(getActiveAreaFromPanel(panel[0]));
        }
        if (!model._isDraggableTimerRunning) {
            model._isDraggableTimerRunning = true;
            window.setTimeout(function () {
                controller.validateContents(controller, true);
            }, 0);
        }
    };

    proto.toggleParentDragging = function (self, state) {
        var controller = controllerOf(self, this);
        var model = controller.model;
        var on = state === true;
        if (model._isParentDraggable === on) {
            return;
        }
        model._isParentDraggable = on;
        $.each(model._arrayOfEls, function (index, entry) {
            unUsedVariable(index);
            var source = model.sourceOf(entry);
            if (source === null) {
                return;
            }
            if (on) {
                controller.view.makeSourceDraggable(source);
            } else {
                $(source).vldraggable("destroy");
            }
        });
    };

    proto.toggleResize = function (self, state) {
        controllerOf(self, this).model._isTargetResizable = state === true;
    };

    proto.modifyOrdinalsFromData = function (self, map) {
        var controller = controllerOf(self, this);
        if (!controller.model.updateOrdinalsFromData(map)) {
            return;
        }
        controller.model.registerEvent(eventList.MODIFY_ORDINALS);
        controller.view.updateOrdinals();
        controller.validateContents(controller, true);
    };

    proto.createTarget = function (elPos, pType) {
        return this.model.create(elPos, pType);
    };

    // Validates the page; with eventRegistered exactly false it first takes
    // a "Misc" snapshot.
    proto.validateContents = function (self, eventRegistered) {
        var controller = controllerOf(self, this);
        var model = controller.model;
        if (eventRegistered === false) {
            model.registerEvent("Misc");
        }
        controller.view.detectAndFixOverflowingPanes(controller.view);
        var valid = model.validateContents(model);
        controller.view.disableEl(eventList.UNDO, model._eventStackSize <= 1);
        return valid;
    };

    proto.undoStep = function (self) {
        var controller = controllerOf(self, this);
        var model = controller.model;
        var view = controller.view;
        if (model._eventStackSize <= 1) {
            return;
        }
        model._eventStackSize--;
        var top = model._eventStack[model._eventStackSize];
        var below = model._eventStack[model._eventStackSize - 1];
        if (top._event === "Add") {
            view.hidePanelView();
            view.removeOnUndo();
        } else if (top._event === "Delete") {
            var created = model.create();
            if (!isUndefined(created)) {
                view.initNewTarget(created.html, created.sourceId, created.ordinal, undefined, created.popupType);
                view.reportPanel(model._arrayOfEls[model.getSelectedElementIndex(model,
                    document.getElementById(created.sourceId))]);
            }
        } else if (top._event === eventList.SORT_PANES || top._event === eventList.MODIFY_ORDINALS) {
            model.updateOrdinalsFromData(below._ordinalInfo);
            view.updateOrdinals();
        }
        view.renderCSSfromStack();
        model._eventStack.length = model._eventStackSize;
        view.disableEl(eventList.UNDO, model._eventStackSize <= 1);
        model.validateContents(model);
        panelManager.updateAllPanels();
        var current = panelManager.currentItem();
        if (!isUndefined(current)) {
            view.notifyChanged(getActiveAreaEl(current));
        }
        view.updateUIState(view);
    };

    proto.sortPanes = function (self) {
        var controller = controllerOf(self, this);
        var model = controller.model;
        controller.view.hidePanelView();
        model.sortPanes();
        controller.view.updateOrdinals();
        var map = model.ordinalInfo();
        delete map.length;
        panelManager.updateOrdinals(map);
        controller.view.disableEl(eventList.UNDO, model._eventStackSize <= 1);
    };
}());
