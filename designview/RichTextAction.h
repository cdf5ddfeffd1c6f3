#pragma once

// The rich-text action codes, the same numbers as the page script's
// m_actions table. A toolbar sends one with a style map; the page reports
// its state as a map keyed by these codes written as decimal text.
enum RichTextAction : int
{
    RESET = 0,
    FONT_FAMILY = 1,
    FONT_SIZE = 2,
    FORMAT_BOLD = 3,
    FORMAT_ITALIC = 4,
    FORMAT_UNDERLINE = 5,
    FORMAT_FONT_COLOR = 6,
    FORMAT_LINE_HEIGHT = 7,
    FORMAT_LETTER_SPACING = 8,
    INSERT_IMAGE = 9,
    ALIGN = 10
};
