/* Cases of the translated script texts (messages.js). */

var languages = ["en", "de", "es", "fr", "it", "ja", "zh", "ru", "pt", "nl"];

// The English texts as the editors show them, double spaces included.
var englishMessages = {
    deleteTextOnly: "Are you sure you want to delete the text box?",
    deletePopupAndText: "Are you sure you want to delete the text pop-up and the text box?",
    deletePopupOnly: "Are you sure you want to delete the pop-up?",
    deletePopupAndTapTarget: "Are you sure you want to delete the pop-up?",
    unlinkPopupMessage: "Are you sure you want to disconnect the pop-up text from the page text? \nChanges you make to the page text will no longer appear automatically in this pop-up.",
    relinkPopupMessage: "Are you sure you want to connect the pop-up to the page text? \nThe text in the pop-up will be replaced with the page text.",
    selectInsideParentMessage: "Please select inside a Source element",
    invalidPopupForMagMessage: "Magnification Level cannot be set to Text Source Element",
    newTargetMessage: "New Source Element with Panel #1# has been created",
    parentDragEnabledMessage: "Source Element Dragging Enabled",
    parentDragDisabledMessage: "Source Element Dragging Disabled",
    targetOverlappingMessage: "Source/Target Elements are overlapping at places",
    targetDeletedMessage: "Element #1# has been deleted",
    ordinalMissingMessage: "Missing Panel #1#",
    ordinalChangedMessage: "Panel #1# changed to #2#",
    missingTargetMessage: "Element #1#  has no corresponding Target element",
    invalidOrdinalMessage: "Element #1#  has no valid Ordinal specified",
    overlappingOrdinalMessage: "Overlapping with Panel #1#",
    namingConflictMessage: "#1# already exists. Possible naming conflict",
    completeOperationMessage: "Please finish editing the Panel numbers before going for another operation",
    linkToolTip: "Click here to replace the text in the pop-up with the text from the page.",
    unlinkToolTip: "Click here to disconnect the text in the pop-up from the text on the page. You can then customize the text in the pop-up.",
    ordinalToolTip: "Click here to change the order in which this text pop-up appears, when the reader moves from one pop-up to the next.",
    enterTextHere: "ENTER TEXT HERE",
    noFontFamilySpecified: "No font family specified for text: #1#",
    openPopupToolTip: "Click to view text pop-up",
    attachPopupToolTip: "Click to create a text pop-up for this text",
    overlappingValidationToolTip: "This text box overlaps with another text box. Readers who double-tap in this overlapping region will see just one pop-up. You can move or resize the box to avoid this conflict."
};

var englishMenuLabels = {
    newTextPane: "New Text Panel",
    newZoomPane: "New Pellix Panel",
    deletePane: "Delete Panel",
    setMagnificationLevel: "Set Zoom Level",
    addPopupWithText: "Add Text to Page",
    addPopupWithTapTarget: "Add Pop-up to Page",
    addPopupOnly: "Create Pop-up",
    addPopupFromSelected: "Add Popup With Selected Text",
    removeTextOnly: "Remove Text",
    removePopup: "Delete Pop-up",
    removePopupText: "Delete Pop-up and Text",
    removePopupTapTarget: "Delete Pop-up",
    editPanelView: "Edit Panel",
    showPanelView: "Show Panel",
    hidePanelView: "Hide Panel",
    detectPanes: "Detect Panels",
    detectThisPage: "In This Page",
    detectAllPages: "In All Pages",
    warning: "Warning",
    viewPopup: "View Pop-up",
    linkPopup: "Relink to page text",
    unlinkPopup: "Unlink from page text"
};

PageCases.add("the tables hold exactly the ten interface languages", function () {
    assertEqual(Object.keys(Messages_L), languages);
    assertEqual(Object.keys(MenuLabels_L), languages);
});

PageCases.add("the English texts", function () {
    assertEqual(Object.keys(Messages_L.en), Object.keys(englishMessages), "message keys");
    assertEqual(Object.keys(MenuLabels_L.en), Object.keys(englishMenuLabels), "menu label keys");
    $.each(englishMessages, function (key, text) {
        assertEqual(Messages_L.en[key], text, key);
    });
    $.each(englishMenuLabels, function (key, text) {
        assertEqual(MenuLabels_L.en[key], text, key);
    });
});

function placeholders(text) {
    return [text.indexOf("#1#") !== -1, text.indexOf("#2#") !== -1, text.indexOf("\n") !== -1];
}

PageCases.table("every key translated", $.map(languages, function (language) {
    return [[language, language]];
}), function (language) {
    assertEqual(Object.keys(Messages_L[language]).length, 28, "message keys");
    assertEqual(Object.keys(MenuLabels_L[language]).length, 22, "menu label keys");
    $.each([[Messages_L, englishMessages], [MenuLabels_L, englishMenuLabels]], function (index, tables) {
        $.each(tables[1], function (key, english) {
            var text = tables[0][language][key];
            assertEqual(typeof text, "string", language + " " + key);
            assertTrue($.trim(text).length > 0, language + " " + key + " is not empty");
            assertEqual(placeholders(text), placeholders(english), language + " " + key + " keeps #1#, #2# and line breaks");
            if (language !== "en") {
                assertTrue(text !== english, language + " " + key + " is translated");
            }
        });
    });
});

// The new text box's first words, which the user types over: in the
// language of the interface, like the editor around them.
PageCases.table("the placeholder text", [
    ["en", "en", "ENTER TEXT HERE"],
    ["de", "de", "HIER TEXT EINGEBEN"],
    ["nl", "nl", "HIER TEKST INVOEREN"],
    ["ja", "ja", "\u3053\u3053\u306b\u30c6\u30ad\u30b9\u30c8\u3092\u5165\u529b"]
], function (language, text) {
    assertEqual(Messages_L[language].enterTextHere, text);
});
