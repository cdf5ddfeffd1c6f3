#pragma once

// Value types shared by the book model, the shell, the design views and book
// creation. Their numbers are stored in settings and written by page scripts,
// so they must not change.

enum class BookType : int
{
    Comic = 0,
    Kids = 1,
    Manga = 2,
    Other = 3
};

// OPF spine itemref "properties" as bit flags.
enum PageSpreadFlag : int
{
    FacingPageLeft = 1,
    FacingPageRight = 2,
    PageSpreadLeft = 4,
    PageSpreadRight = 8,
    LayoutBlank = 16
};
typedef int PageSpreadFlags;

enum class OrientationLock : int
{
    Portrait = 0,
    Landscape = 1,
    None = 2
};

// Bit 0: right-to-left page progression; bit 1: vertical text.
enum WritingMode : int
{
    HorizontalLR = 0,
    HorizontalRL = 1,
    VerticalLR = 2,
    VerticalRL = 3
};

enum class LayoutType : int
{
    None = 0,
    SinglePage = 1,
    DoublePageSpread = 2
};

enum class StartSide : int
{
    StartLeft = 0,
    StartRight = 1
};

// What a web view may load: every local request, local pages and style
// sheets, or local pages only. Any other value refuses everything.
enum VLNetworkAccessMode : int
{
    AnyLocal = 0,
    HtmlAndCss = 1,
    HtmlOnly = 2
};

namespace Pellix {

// Where new pages go.
enum PAGE_INSERT_POSITION : int
{
    INSERT_NONE_CHOSEN = 1,
    INSERT_AT_END = 2,
    INSERT_AT_BEGINNING = 3,
    INSERT_BEFORE_PAGE = 4,
    INSERT_AFTER_PAGE = 5,
    INSERT_BETWEEN_SIDES = 6
};

} // namespace Pellix
