/*
 * Constants of the page editors. Every attribute and class the editor adds
 * to page markup starts with crvxPrefix and every id it generates with
 * crvxIdPrefix, so that saving can recognise and remove them.
 */

var crvxPrefix = "data-app-crvx-vl-";
var crvxIdPrefix = "crvx-vl-id-";

var CustomAttributes = {
    selectorJson: crvxPrefix + "selector-json",
    vlTextPopUpIdx: crvxPrefix + "text-idx",
    addedAttributesJson: crvxPrefix + "added-attributes-json"
};

var CustomClasses = {
    positionable: crvxPrefix + "positionable",
    togglable: crvxPrefix + "togglable",
    source: crvxPrefix + "source",
    sourceTapTarget: crvxPrefix + "source" + "-tap-target",
    sourceBaseText: crvxPrefix + "source" + "-base-text",
    editable: crvxPrefix + "editable",
    displayBlock: crvxPrefix + "display-block",
    displayNone: crvxPrefix + "display-none",
    currentProperty: crvxPrefix + "current-property",
    currentPanel: crvxPrefix + "current-source",
    currentElement: crvxPrefix + "current-element",
    currentAbsoluteElement: crvxPrefix + "current-absolute-element",
    highlightValidationError: crvxPrefix + "highlight-overlap"
};

// Classes of the tags the editor injects; saving removes those tags.
var CustomTagClasses = {
    ordinalEditable: crvxPrefix + "ordinal-editable",
    overlapValidation: crvxPrefix + "validation-error",
    injectedStyle: crvxPrefix + "injected-style",
    editingStyle: crvxPrefix + "editing-style",
    dragStyle: crvxPrefix + "drag-style",
    injectedScript: crvxPrefix + "injected-script",
    linkState: crvxPrefix + "links-btn",
    toolBarBar: crvxPrefix + "toolbar-bar",
    toolBarItem: crvxPrefix + "toolbar-item",
    toolBarButton: crvxPrefix + "toolbar-button"
};

var KidsBookConstants = {
    appCrvxMagnifyClass: "app-crvx-magnify",
    dataAppCrvxMagnifyAttr: "data-app-crvx-magnify",
    tapTargetAttr: crvxPrefix + "tap-target",
    sourceElementIdPrefix: "crvx-vl-txt-cont-",
    anchorElementIdPrefix: "crvx-vl-anchor-",
    sourceContentIdPrefix: "crvx-vl-txt-",
    targetElementIdPrefix: "crvx-vl-txt-mag-",
    targetClass: "target-mag",
    sourceClass: "txt",
    // A pop-up is one and a half times the size of its base text.
    targetZoomFactor: 1.5
};

var CustomTagContentAppended = crvxPrefix + "content-appended";
var CustomTagClassFullSpread = crvxPrefix + "fs";
var VLAddedFullSpreadDivClass = "vl-crvx-fs";

var RTBarAttribute = crvxIdPrefix + "rtbar";
var RTBarPrefix = crvxIdPrefix + "rtbar-";
var RTBarImage = RTBarPrefix + "image";

var PageSide = {
    LEFT_PAGE: 0,
    RIGHT_PAGE: 1
};

// How long the comic editor waits for the page's fonts (ms).
var VL_TIMEOUT = 300;
var RIGHT_CLICK_BUTTON = 3;

// Margins kept between a pop-up and the page's edges.
var TOP_PADDING_POPUP = 30;
var RIGHT_PADDING_POPUP = 30;
var BOTTOM_PADDING_POPUP = 30;
var LEFT_PADDING_POPUP = 30;

// Margins kept between any other element and the page's edges.
var TOP_PADDING = 10;
var RIGHT_PADDING = 10;
var BOTTOM_PADDING = 10;
var LEFT_PADDING = 10;

// The zoom the user set for the view; tool bars and labels are scaled by its inverse.
var zoomValue = 1;
var paneParentElement = ".fs";
var PANEL_BORDER_SIZE = 2;
