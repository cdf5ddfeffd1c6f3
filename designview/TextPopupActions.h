#pragma once

// The kids' view's context menu actions as the page script knows them
// (bridge.contextMenuCallback); the same numbers as the script's table.
enum TextPopupActions : int
{
    ADD_POPUP_WITH_TEXT = 0,
    ADD_POPUP_WITH_TAPTARGET = 1,
    DELETE_POPUP_ONLY = 2,
    DELETE_POPUP_WITH_TEXT = 3,
    DELETE_POPUP_WITH_TAPTARGET = 4,
    DELETE_TEXT_ONLY = 5,
    ATTACH_POPUP = 6
};
