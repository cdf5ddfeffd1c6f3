/*
 * Starts the kids' page editor: its style sheets at once, the editing when
 * the page has loaded; then the page tells the view that it is ready.
 */
VLKidsEdit.injectAllCSS();

$(window).load(function () {
    var pageBridge = typeof bridge === "undefined" ? null : bridge;
    var zoom = pageBridge === null ? 1 : parseFloat(pageBridge.getZoomValue());
    zoomValue = isNaN(zoom) || zoom <= 0 ? 1 : zoom;
    // Kids' tool bars are smaller.
    VlToolBarConstants.toolBarSize = 20;
    try {
        VLKidsEdit.addEditingFunctionality();
    } catch (e) {
        console.log("Error in loading the functionalies ... " + e + (e && e.line ? " line " + e.line : ""));
    }
    pageLoaded = true;
    disableImageDragging();
    // Last: the view takes the page as it stands now for the unedited page.
    if (pageBridge !== null) {
        pageBridge.emitLoadingDone();
    }
    console.log("loading done ...");
});
