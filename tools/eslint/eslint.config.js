// Lint of the page scripts (ES5 in QtWebKit) and of their test cases:
// scripts/lint-scripts.sh runs it. Scripts of a page share one global scope,
// so each name a script declares at the top level for others is listed in
// `shared` with why; a script may declare no other top-level name.
"use strict";

const fs = require("fs");
const path = require("path");
const espree = require("espree");
const globals = require("globals");

const top = path.resolve(__dirname, "../..");

// What the page has before the scripts run.
const environment = {
    // The libraries the views load first.
    $: "jQuery",
    jQuery: "jQuery",
    CodeMirror: "the CSS editor",
    // The objects the program adds to the page.
    bridge: "every view's bridge to its C++ side",
    richtextBridge: "the rich text bridge of the design views",
    propertyBridge: "the properties bridge of the design views",
    metricsBridge: "the usage metrics bridge of the kids' book view",
    panelManagerBridge: "the panel manager bridge of the comic view",
    pageData: "the page data a kids' book hands to its page scripts",
    // The device page's own script (manga-template.html).
    scrollToCenter: "the device page centres its screen",
    // The test harness's recorder.
    __pageCases: "the page-script harness",
};

// The top-level names each script declares for the program or for other
// scripts of its page, and why.
const shared = {
    "resources/js/comic-edit.js": {
        _aaTFF: "toolModel.js uses it",
        _aaLFF: "toolModel.js uses it",
        _vpTFF: "toolModel.js uses it",
        _vpLFF: "toolModel.js uses it",
        decimalCount: "toolModel.js uses it",
        zoomLowerLimit: "bounds of a panel's magnification, kept with the model's constants; nothing reads them",
        zoomUpperLimit: "bounds of a panel's magnification, kept with the model's constants; nothing reads them",
        zoomCurrentValue: "toolView.js uses it",
        eventList: "toolController.js, toolModel.js and toolView.js use it",
        ops: "toolView.js uses it",
        popupType: "toolModel.js and toolView.js use it",
        GView: "ComicDesignView uses it by name",
        roundToDecimal: "toolModel.js uses it",
        partial: "comic-view-cases.js checks it",
        getActiveAreaEl: "toolController.js and toolView.js use it",
        getActiveAreaElFromOrdinal: "toolView.js uses it",
        getActiveAreaContainer: "previewer.js uses it",
        getActiveAreaData: "previewer.js uses it",
        getActiveAreaViewPanelEl: "comic-view-cases.js checks it",
        getActiveAreaFromPanel: "toolController.js and toolView.js use it",
        defineZoomHandler: "toolController.js uses it",
        JSHandler: "toolController.js uses it",
        getComicStyleSheet: "comic-view-cases.js checks it",
    },
    "resources/js/common.js": {
        pageLoaded: "kids-book-edit-loader.js, kids-book-edit.js, toolController.js and others use it",
        locale: "the views declare it before the scripts run; common.js gives it a default",
        Messages: "kids-book-add-popup.js, kids-book-edit.js, kids-book-hybrid-text.js and others use it",
        MenuLabels: "kids-book-edit.js, kids-book-hybrid-text.js and toolView.js use it",
        isUndefined: "comic-edit.js, kids-book-add-popup.js, kids-book-edit.js and others use it",
        isEmpty: "comic-edit.js, css-edit.js, kids-book-add-popup.js and others use it",
        unUsedVariable: "kids-book-edit.js, properties.js, richtext.js and others use it",
        domElementOf: "comic-edit.js, kids-book-add-popup.js, kids-book-edit.js and others use it",
        injectAttribute: "kids-book-edit.js uses it",
        injectAttributes: "kids-book-edit.js and richtext.js use it",
        getInjectedAttributesList: "kids-book-edit.js uses it",
        getNonExistingId: "common-cases.js checks it",
        getNewAnchorId: "common-cases.js checks it",
        isEventPresent: "kids-book-edit.js uses it",
        readMagnifyAttribute: "comic-edit.js, kids-book-edit.js, toolModel.js and others use it",
        getParsedMagnificationJson: "kids-book-edit.js uses it",
        injectRegionMagnifier: "previewer.js uses it",
        quotedScriptString: "kids-book-edit.js and kids-book-hybrid-text.js use it",
        injectMagnificationFunctions: "common-cases.js checks it",
        getFullSpreadDiv: "kids-book-add-popup.js and kids-book-edit.js use it",
        setDisplayBlock: "kids-book-edit.js uses it",
        setDisplayNone: "common-cases.js checks it",
        shrinkRegion: "kids-book-edit.js uses it",
        magnifyRegion: "kids-book-edit.js uses it",
        rectifyRegion: "kids-book-add-popup.js and kids-book-edit.js use it",
        createLinkTag: "kids-book-edit.js and toolView.js use it",
        injectCSS: "previewer.js uses it",
        getSourceElementFromAnchor: "kids-book-add-popup.js, kids-book-edit.js and kids-book-hybrid-text.js use it",
        getSourceContainerElementFromAnchor: "kids-book-edit.js uses it",
        getAbsoluteContainer: "kids-book-edit.js uses it",
        getTargetFromAnchor: "comic-edit.js, kids-book-add-popup.js, kids-book-edit.js and others use it",
        hasTarget: "kids-book-add-popup.js and kids-book-edit.js use it",
        getAnchorFromTarget: "kids-book-edit.js uses it",
        getAnchorElement: "kids-book-edit.js uses it",
        getPropertyStyle: "richtext.js and vl-styler.js use it",
        getAbsolutelyPositionedDOMNode: "common-cases.js checks it",
        keypressEditHelper: "kids-book-edit.js and toolView.js use it",
        convertToEm: "richtext.js and vl-styler.js use it",
        convertRgbToHex: "richtext.js uses it",
        getSelected: "common-cases.js checks it",
        extractSelectedDocumentFragment: "common-cases.js checks it",
        geParentAnchorNode: "kids-book-edit.js uses it",
        isChildOfAnchorNode: "common-cases.js checks it",
        getCSSPath: "common-cases.js checks it",
        sprintf: "toolModel.js and toolView.js use it",
        getStyleSheetPaths: "ComicDesignView and KidsBookDesignView use it by name",
        getStyleValue: "common-cases.js checks it",
        getValuesInPixels: "common-cases.js checks it",
        disableImageDragging: "PreviewTab uses it by name",
    },
    "resources/js/css-edit.js": {
        VLCSSEdit: "CSSEditingDialog uses it by name",
    },
    "resources/js/custom-values.js": {
        crvxPrefix: "target-definition.js and vl-draggable.js use it",
        crvxIdPrefix: "common.js uses it",
        CustomAttributes: "common.js, kids-book-add-popup.js and kids-book-edit.js use it",
        CustomClasses: "common.js, kids-book-add-popup.js, kids-book-edit.js and others use it",
        CustomTagClasses: "comic-edit.js, common.js, kids-book-edit.js and others use it",
        KidsBookConstants: "comic-edit.js, common.js, kids-book-add-popup.js and others use it",
        CustomTagContentAppended: "common.js, kids-book-edit.js and kids-book-hybrid-text.js use it",
        CustomTagClassFullSpread: "kids-book-add-popup.js uses it",
        VLAddedFullSpreadDivClass: "common.js and kids-book-add-popup.js use it",
        RTBarAttribute: "richtext.js, toolModel.js and vl-styler.js use it",
        RTBarPrefix: "richtext.js and toolModel.js use it",
        RTBarImage: "kids-book-edit.js and richtext.js use it",
        PageSide: "kids-book-edit.js uses it",
        VL_TIMEOUT: "toolController.js uses it",
        RIGHT_CLICK_BUTTON: "kids-book-edit.js uses it",
        TOP_PADDING_POPUP: "common.js uses it",
        RIGHT_PADDING_POPUP: "common.js uses it",
        BOTTOM_PADDING_POPUP: "common.js uses it",
        LEFT_PADDING_POPUP: "common.js uses it",
        TOP_PADDING: "common.js uses it",
        RIGHT_PADDING: "common.js uses it",
        BOTTOM_PADDING: "common.js uses it",
        LEFT_PADDING: "common.js uses it",
        zoomValue: "kids-book-edit-loader.js and kids-book-edit.js use it",
        paneParentElement: "comic-edit.js, common.js, panelmanager.js and others use it",
        PANEL_BORDER_SIZE: "panelmanager.js, toolController.js, toolModel.js and others use it",
    },
    "resources/js/kids-book-add-popup.js": {
        createVLKidsEditPopUpAdder: "kids-book-edit.js uses it",
    },
    "resources/js/kids-book-edit.js": {
        ElementTypes: "KidsBookDesignView uses it by name",
        TextPopupActions: "kids-edit-cases.js checks it",
        VLKidsEdit: "KidsBook, KidsBookDesignView, KidsBookPage and others use it by name",
    },
    "resources/js/kids-book-hybrid-text.js": {
        hybridTextHelper: "kids-book-edit.js uses it",
    },
    "resources/js/manga-preview.js": {
        isZoomed: "device-cases.js checks it",
        currentPage: "device-cases.js checks it",
        currentPanelString: "device-cases.js checks it",
        PANEL_ZOOM_RATIO: "device-cases.js checks it",
        setClick: "manga-preview.html calls it",
        enterPanelView: "device-cases.js checks it",
        leavePanelView: "device-cases.js checks it",
        nextPane: "PreviewTab uses it by name",
        previousPane: "PreviewTab uses it by name",
        drawIndicator: "device-cases.js checks it",
    },
    "resources/js/manga-template.js": {
        MANGA: "device-cases.js checks it",
        LOADED: "device-cases.js and device-frames.js check it",
        LOADING: "device-frames.js checks it",
        PAGE_SPREAD_LEFT: "device-cases.js checks it",
        PAGE_SPREAD_RIGHT: "device-cases.js checks it",
        currentFrame: "device-cases.js checks it",
        deviceW: "manga-preview.js uses it",
        deviceH: "manga-preview.js uses it",
        ltr: "manga-preview.js uses it",
        curBasePage: "manga-template-cases.js checks it",
        curPairedPage: "manga-template-cases.js checks it",
        writingMode: "manga-preview.js uses it",
        totalPageCount: "manga-preview.js uses it",
        deviceFrames: "manga-preview.js uses it",
        isTwoPageView: "manga-template-cases.js checks it",
        setWritingMode: "PreviewTab uses it by name",
        getPagePathDetails: "PreviewTab uses it by name",
        freeFrame: "device-cases.js checks it",
        loadPage: "PreviewTab uses it by name",
        loadTwoPages: "PreviewTab uses it by name",
        frameLoaded: "device-cases.js checks it",
        transitToVirtualPanel: "manga-preview.js uses it",
        gotoStandardView: "manga-preview.js uses it",
    },
    "resources/js/messages.js": {
        Messages_L: "common.js uses it",
        MenuLabels_L: "common.js uses it",
    },
    "resources/js/panelmanager.js": {
        panelManager: "comic-edit.js, toolController.js and toolView.js use it",
    },
    "resources/js/previewer.js": {
        getActiveAreaContainer: "comic-view-cases.js checks it",
        getActiveAreaData: "comic-view-cases.js checks it",
    },
    "resources/js/properties.js": {
        ITEM_TYPE: "properties-cases.js checks it",
        Properties: "ComicDesignView and PropertiesDock use it by name",
        properties: "comic-edit.js and kids-book-edit.js use it",
    },
    "resources/js/richtext.js": {
        RichTextToolbar: "ComicDesignView, FontSizeController, KidsBookToolbar and others use it by name",
        rtbar: "comic-edit.js, kids-book-edit.js, toolModel.js and others use it",
    },
    "resources/js/target-definition.js": {
        targetDefinition: "TargetDefinitionDialog uses it by name",
    },
    "resources/js/toolController.js": {
        toolController: "comic-edit.js uses it",
    },
    "resources/js/toolModel.js": {
        toolModel: "comic-edit.js uses it",
    },
    "resources/js/toolView.js": {
        toolView: "comic-edit.js uses it",
    },
    "resources/js/vl-styler.js": {
        Styler: "styler-cases.js makes its own",
        styler: "richtext.js uses it",
    },
    "resources/js/vl-toolbar.js": {
        VlToolBarConstants: "kids-book-edit-loader.js, kids-book-edit.js, kids-book-hybrid-text.js and others use it",
    },

    "tests/support/js/page-cases.js": {
        PageCases: "case files register their cases",
        assertEqual: "case files assert with it",
        assertTrue: "case files assert with it",
        assertFalse: "case files assert with it",
        assertThrows: "case files assert with it",
    },
    "tests/app/data/device-frames.js": {
        frame: "device-cases.js and manga-template-cases.js use it",
        attribute: "device-cases.js and manga-template-cases.js use it",
        showPages: "device-cases.js and manga-template-cases.js use it",
    },
    "tests/designview/data/comic-fixtures.js": {
        bridge: "comic-edit.js calls it in place of the program's",
        panelManagerBridge: "comic-edit.js calls it in place of the program's",
        richtextBridge: "richtext.js calls it in place of the program's",
        propertyBridge: "properties.js calls it in place of the program's",
        afterFirstSnapshot: "comic-view-cases.js uses it",
        alertsOf: "comic-view-cases.js uses it",
        consoleLinesOf: "the comic case files use it",
        anchorOf: "the comic case files use it",
        boxOf: "comic-view-cases.js uses it",
        ordinalsOf: "the comic case files use it",
        logMessages: "comic-model-cases.js uses it",
    },
    "tests/designview/data/richtext-fixtures.js": {
        richtextBridgeStub: "richtext-cases.js uses it",
        propertyBridgeStub: "properties-cases.js uses it",
        page: "the rich text case files use it",
        byId: "the rich text case files use it",
        textNode: "the rich text case files use it",
        select: "the rich text case files use it",
        selectText: "the rich text case files use it",
        caret: "the rich text case files use it",
        noSelection: "the rich text case files use it",
        logged: "the rich text case files use it",
        ruleText: "richtext-cases.js uses it",
        ruleValue: "richtext-cases.js uses it",
        computed: "the rich text case files use it",
        textStyles: "the rich text case files use it",
        isBoldWeight: "richtext-cases.js uses it",
        editing: "richtext-cases.js uses it",
    },
};

const productScripts = "resources/js/*.js";
const testScripts = ["tests/**/*.js"];
const notLinted = ["tests/foundation/data/**", "**/node_modules/**"];

// The names a script declares at the top level.
function topLevelNames(file) {
    const text = fs.readFileSync(path.join(top, file), "utf8");
    const names = new Set();
    let ast;
    try {
        ast = espree.parse(text, { ecmaVersion: 5, sourceType: "script" });
    } catch (e) {
        return names; // ESLint reports the parse error itself.
    }
    for (const node of ast.body) {
        if (node.type === "FunctionDeclaration") {
            names.add(node.id.name);
        } else if (node.type === "VariableDeclaration") {
            node.declarations.forEach((d) => names.add(d.id.name));
        }
    }
    return names;
}

function sharedOf(file) {
    return shared[file] || {};
}

function allShared() {
    const names = new Set(Object.keys(environment));
    Object.values(shared).forEach((table) => Object.keys(table).forEach((name) => names.add(name)));
    return names;
}

function escapeRegExp(text) {
    return text.replace(/[.*+?^${}()|[\]\\]/g, "\\$&");
}

// Reports top-level names of a product script that the table does not list,
// and listed names the script no longer declares.
const topLevelRule = {
    meta: { type: "problem", schema: [] },
    create(context) {
        const file = path.relative(top, context.filename).split(path.sep).join("/");
        const listed = sharedOf(file);
        const declared = new Set();
        function check(name, node) {
            declared.add(name);
            if (!Object.prototype.hasOwnProperty.call(listed, name)) {
                context.report({ node, message: `'${name}' is a top-level name that no other script or the program uses: keep it inside a function.` });
            }
        }
        return {
            "Program > FunctionDeclaration"(node) {
                check(node.id.name, node.id);
            },
            "Program > VariableDeclaration > VariableDeclarator"(node) {
                check(node.id.name, node.id);
            },
            "AssignmentExpression > MemberExpression.left[object.name='window'][computed=false]"(node) {
                check(node.property.name, node.property);
            },
            "Program:exit"(node) {
                Object.keys(listed).forEach((name) => {
                    if (!declared.has(name)) {
                        context.report({ node, message: `'${name}' is listed as shared but the script does not declare it.` });
                    }
                });
            },
        };
    },
};

function lintedFiles() {
    const out = [];
    const walk = (dir) => {
        for (const entry of fs.readdirSync(path.join(top, dir), { withFileTypes: true })) {
            const rel = dir + "/" + entry.name;
            if (entry.isDirectory()) {
                if (entry.name !== "node_modules" && rel !== "tests/foundation/data") {
                    walk(rel);
                }
            } else if (entry.name.endsWith(".js")) {
                out.push(rel);
            }
        }
    };
    walk("resources/js");
    walk("tests");
    return out;
}

const sharedNames = allShared();
const base = {
    languageOptions: {
        ecmaVersion: 5,
        sourceType: "script",
        globals: globals.browser,
    },
    linterOptions: { reportUnusedDisableDirectives: "error" },
    plugins: { storyloom: { rules: { "top-level-names": topLevelRule } } },
    rules: {
        "no-undef": "error",
        "no-redeclare": "error",
        // ES5 has no catch without a binding.
        "no-unused-vars": ["error", { caughtErrors: "none" }],
    },
};

// Each file sees every shared name but its own, and may leave its own
// shared names unused.
const perFile = lintedFiles().map((file) => {
    const own = topLevelNames(file);
    const visible = {};
    sharedNames.forEach((name) => {
        if (!own.has(name)) {
            visible[name] = "writable";
        }
    });
    const exported = Object.keys(sharedOf(file));
    const config = {
        files: [file],
        languageOptions: { globals: Object.assign({}, globals.browser, visible) },
    };
    if (exported.length > 0) {
        config.rules = {
            "no-unused-vars": ["error", { caughtErrors: "none", varsIgnorePattern: "^(" + exported.map(escapeRegExp).join("|") + ")$" }],
        };
    }
    return config;
});

module.exports = [
    { ignores: notLinted },
    Object.assign({ files: [productScripts].concat(testScripts) }, base),
    { files: [productScripts], rules: { "storyloom/top-level-names": "error" } },
].concat(perFile);
