/*
 * Linked and unlinked pop-ups of kids' pages. A linked pop-up shows its base
 * text's content (copied by the editor) and follows its text styles; an
 * unlinked one holds text of its own. A tap target's pop-up is always unlinked.
 */
var hybridTextHelper = (function () {
    function countMetric(name) {
        if (typeof metricsBridge !== "undefined" && !isUndefined(metricsBridge)) {
            metricsBridge.logCounterMetric(name);
        }
    }

    function isUnlinkedElement(anchor) {
        var dom = domElementOf(anchor);
        if (isUndefined(dom)) {
            return false;
        }
        if (dom.hasAttribute(KidsBookConstants.tapTargetAttr)) {
            return true;
        }
        var target = getTargetFromAnchor(dom);
        if (isUndefined(target)) {
            return false;
        }
        return !$(target).hasClass(CustomTagContentAppended) && $.trim(target.innerHTML).length > 0;
    }

    // Relinks: the pop-up is emptied (the editor copies the base text into it
    // when it opens) and takes the base text's text styles.
    function linkSourceToTarget(anchor) {
        var dom = domElementOf(anchor);
        var target = getTargetFromAnchor(dom);
        if (isUndefined(target)) {
            return;
        }
        $(target).empty();
        if (typeof VLKidsEdit !== "undefined") {
            VLKidsEdit.updateTargetContainerStyles(dom);
        }
    }

    // Unlinks: the pop-up keeps a copy of the base text as its own text.
    function unlinkSourceFromTarget(anchor) {
        var dom = domElementOf(anchor);
        var target = getTargetFromAnchor(dom);
        var source = getSourceElementFromAnchor(dom);
        if (isUndefined(target) || isUndefined(source)) {
            return;
        }
        $(target).empty();
        $(target).removeClass(CustomTagContentAppended);
        target.innerHTML = source.innerHTML;
        countMetric("text-popup-unlink");
    }

    // Where the pop-up's tool bar sits: above its top edge, by the bar's
    // height, the pop-up's top border and 4 px.
    function linkToolBarPosition(target) {
        var border = parseInt($(target).css("border-top-width"), 10);
        var offset = VlToolBarConstants.toolBarSize + (isNaN(border) ? 0 : border) + 4;
        return -offset + "px";
    }

    // The button that relinks an unlinked pop-up or unlinks a linked one.
    function createLinkToolButton(anchor) {
        var dom = domElementOf(anchor);
        var unlinked = isUnlinkedElement(dom);
        var id = dom.id;
        var button = $("<div></div>").addClass(CustomTagClasses.linkState)
            .addClass(unlinked ? "link-state-unlink-cue" : "link-state-link-cue")
            .attr("title", unlinked ? Messages.linkToolTip : Messages.unlinkToolTip)
            .on("click", function () {
                VLKidsEdit.toggleLinkState(id);
            });
        $("<span></span>").text(unlinked ? MenuLabels.linkPopup : MenuLabels.unlinkPopup).appendTo(button);
        return button;
    }

    return {
        isUnlinkedElement: isUnlinkedElement,
        linkSourceToTarget: linkSourceToTarget,
        unlinkSourceFromTarget: unlinkSourceFromTarget,
        linkToolBarPosition: linkToolBarPosition,
        createLinkToolButton: createLinkToolButton
    };
}());
