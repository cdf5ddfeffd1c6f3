#pragma once

// What the user is editing on a kids' page, as the page script reports it
// (VLKidsEdit.getCurrentEditElement().elementType); the same numbers as the
// script's ElementTypes table.
enum ElementTypes : int
{
    OUTSIDE = 0,
    FS = 1,
    BASETEXTONLY = 2,
    BASETEXTWITHTEXTPOPUP = 3,
    TAPTARGET = 4,
    TEXTPOPUP = 5
};
