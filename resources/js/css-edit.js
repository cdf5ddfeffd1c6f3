/*
 * The page of the CSS editing dialog: a code editor over the entry the
 * dialog shows. The dialog's "bridge" gives the entry on load; the dialog
 * takes the text back with VLCSSEdit.getEditedCSS().
 */
var VLCSSEdit = (function () {
    var editor = null;

    function init() {
        var info = bridge.getCSSInfo();
        var status = document.getElementById("status");
        status.innerHTML = info.status;
        if (!isEmpty(info.status)) {
            $(status).addClass("highlight");
        }
        editor = CodeMirror(document.body, {
            value: info.cssText,
            mode: "css",
            lineWrapping: true,
            readOnly: info.readOnly === true,
            autofocus: true
        });
    }

    // The editor's whole text; null until the editor exists.
    function getEditedCSS() {
        return editor === null ? null : editor.getValue();
    }

    return {
        init: init,
        getEditedCSS: getEditedCSS
    };
}());

$(window).load(VLCSSEdit.init);
