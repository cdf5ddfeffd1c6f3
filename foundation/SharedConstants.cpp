/*
 * Defines the constants that the header declares extern; that declaration gives these const
 * objects external linkage, so the include must stay. They are built during static initialisation,
 * in the order written here, and some are made from earlier ones, so a constant must stay below
 * those it uses. The order between source files is not fixed, so a static object elsewhere must
 * not read them while it is being built.
 */
#include "SharedConstants.h"

namespace SharedConstants {

const QString appDisplayName = QStringLiteral("Storyloom");
// Put before a book's base name to name its extraction folder: novel.epub goes to "tzra-novel".
const QString importFolderPrefix = QStringLiteral("tzra-");
const QString editorPrefix = QStringLiteral("crvx-vl-");
// Built from the prefix above, giving "crvx-vl-style-"; a change to editorPrefix therefore also
// renames the two style sheets below.
const QString styleSheetPrefix = editorPrefix + QStringLiteral("style-");
// The leading dot keeps the folder out of plain listings on Unix systems.
const QString pellixFolderName = QStringLiteral(".pellix");

// Bare names without separators; code that builds a path has to add the "/" itself.
const QString htmlFolderName = QStringLiteral("html");
const QString fontsFolderName = QStringLiteral("fonts");
const QString imagesFolderName = QStringLiteral("images");
const QString scaledImagesFolderName = QStringLiteral("scaled-images");
const QString opfFileName = QStringLiteral("content.opf");
// Comes out as "crvx-vl-style-fonts.css".
const QString fontsCssFileName = styleSheetPrefix + QStringLiteral("fonts.css");
const QString templateCssFileName = styleSheetPrefix + QStringLiteral("template.css");
const QString ncxFileName = QStringLiteral("toc.ncx");
// A base name without suffix, unlike the full file name above, so a suffix must be added. Both
// share "toc" and differ by suffix alone.
const QString htmlTocBaseName = QStringLiteral("toc");
const QString coverImageBaseName = QStringLiteral("cover-image");
// Same text as the base name above but a separate constant: changing one does not change the
// other.
const QString coverManifestId = QStringLiteral("cover-image");
// Without a dot, the form QFileInfo::suffix() returns. That call keeps the case of the file name,
// so "PDF" matches only when case is ignored.
const QString pdfSuffix = QStringLiteral("pdf");
const QStringList ppmSuffixes = {QStringLiteral("ppm")};

// Dublin Core element names with their prefix. They are qualified names, so the package document
// has to bind "dc" to the Dublin Core namespace.
const QString dcTitle = QStringLiteral("dc:title");
const QString dcLanguage = QStringLiteral("dc:language");
const QString dcCreator = QStringLiteral("dc:creator");
const QString dcPublisher = QStringLiteral("dc:publisher");
const QString dcSource = QStringLiteral("dc:source");
const QString metaOrientationLock = QStringLiteral("orientation-lock");
const QString metaPrimaryWritingMode = QStringLiteral("primary-writing-mode");
const QString metaOriginalResolution = QStringLiteral("original-resolution");
const QString metaFixedLayout = QStringLiteral("fixed-layout");
const QString metaRegionMag = QStringLiteral("region-mag");
const QString metaBookType = QStringLiteral("book-type");
const QString metaZeroGutter = QStringLiteral("zero-gutter");
const QString metaZeroMargin = QStringLiteral("zero-margin");
const QString metaGenerator = QStringLiteral("generator");
// The same words stand between percent signs in borderColorPlaceholder, but the two are separate
// literals and have to be edited separately.
const QString metaBorderColor = QStringLiteral("vl-border-color");
const QString metaBorderWidth = QStringLiteral("vl-border-width");
const QString metaHdImages = QStringLiteral("vl-hd-images");
const QString metaLayoutType = QStringLiteral("vl-layout-type");
const QString metaStartSide = QStringLiteral("vl-start-side");
// Two text values against the four of BookType, so there is no one-to-one mapping between this
// text and the enum.
const QString bookTypeChildren = QStringLiteral("children");
const QString bookTypeComic = QStringLiteral("comic");
const QString defaultBorderColor = QStringLiteral("#000000");
// Text, like the colour, and without a unit; arithmetic needs a conversion first.
const QString defaultBorderWidth = QStringLiteral("3");
const QString falseText = QStringLiteral("false");
// A Qt date format, where case matters: MM is the month and mm would be minutes. 5 March 2024
// gives "2024-03-05".
const QString dateFormat = QStringLiteral("yyyy-MM-dd");

// The percent signs are part of each token. Closed at both ends, no token is contained in another,
// so the order in which they are replaced does not matter. QString::arg() leaves them alone,
// because it looks for a percent sign followed by a number.
const QString borderColorPlaceholder = QStringLiteral("%%vl-border-color%%");
const QString borderWidthPlaceholder = QStringLiteral("%%vl-border-width%%");
const QString deviceWidthPlaceholder = QStringLiteral("%%zt4-new-device-width%%");
const QString deviceHeightPlaceholder = QStringLiteral("%%zt4-new-device-height%%");
const QString borderImagePlaceholder = QStringLiteral("%%zt4-webkit-border-image%%");
const QString framePathPlaceholder = QStringLiteral("%%zt4-frame-path%%");
const QString frameWidthPlaceholder = QStringLiteral("%%zt4-frame-width%%");
const QString frameHeightPlaceholder = QStringLiteral("%%zt4-frame-height%%");
const QString topMarginPlaceholder = QStringLiteral("%%zt4-top-margin%%");
const QString leftMarginPlaceholder = QStringLiteral("%%zt4-left-margin%%");

const QString deviceNova = QStringLiteral("Pellix Nova");
const QString deviceMerrowdale = QStringLiteral("Pellix Merrowdale");
// The lists copy the two strings above, so they must be defined after them; placed earlier they
// would read strings not yet built.
const QStringList deviceModes = {deviceNova, deviceMerrowdale};
const QStringList bookDeviceModes = {deviceNova, deviceMerrowdale};
// Manga has just the second profile, so an index into this list does not fit the other two: index
// 0 is a different device.
const QStringList mangaDeviceModes = {deviceMerrowdale};

// The keys below are relative to this group, as in "Layout/comic_geometry". Each book kind has its
// own three keys, so one kind's layout does not overwrite another's. Renaming a key leaves values
// saved under the old name unread.
const QString layoutGroup = QStringLiteral("Layout");
const QString comicGeometryKey = QStringLiteral("comic_geometry");
const QString comicStateKey = QStringLiteral("comic_state");
const QString comicLayoutHashKey = QStringLiteral("comic_layout_hash");
const QString kidsGeometryKey = QStringLiteral("kids_geometry");
const QString kidsStateKey = QStringLiteral("kids_state");
const QString kidsLayoutHashKey = QStringLiteral("kids_layout_hash");
const QString mangaGeometryKey = QStringLiteral("manga_geometry");
const QString mangaStateKey = QStringLiteral("manga_state");
const QString mangaLayoutHashKey = QStringLiteral("manga_layout_hash");

// Window geometry in the toolkit's format 1.0; main-window states (version 0)
// with the docks and tool bars of each book kind, as tools/defaultlayouts
// prints them.
const QByteArray defaultComicGeometry = QByteArray::fromBase64(
    "AdnQywABAAAAAAFAAAAA2gAABhUAAAPjAAABQAAAAPAAAAUnAAAD4wAAAAABAA==");
// fromBase64 skips characters outside the alphabet without reporting them, so a damaged literal
// still compiles and yields different bytes.
const QByteArray defaultKidsGeometry = QByteArray::fromBase64(
    "AdnQywABAAAAAAFAAAAA2gAABj8AAAOmAAABQAAAAPAAAAUnAAADpQAAAAABAA==");
// Copies the comic geometry, so it must stay below it, and a new comic default changes this one
// too. The states below are separate for each kind.
const QByteArray defaultMangaGeometry = defaultComicGeometry;
// The adjacent literals join into one base64 text, so the line breaks carry no meaning but the
// order of the pieces does. QMainWindow::restoreState matches docks and tool bars by object name,
// so renaming one in the window calls for a newly printed state. It also refuses a state whose
// version differs from the one it is given.
const QByteArray defaultComicState = QByteArray::fromBase64(
    "AAAA/wAAAAD9AAAAAwAAAAAAAAFOAAAC5vwCAAAAAfsAAAAWAEIAbwBvAGsATQBhAG4AYQBnAGUAcgEAAAAkAAAC5gAAABcA////"
    "AAAAAQAAAQAAAALm/AIAAAAC+wAAACoARgBvAG4AdABNAGEAbgBhAGcAZQByAEQAbwBjAGsAVwBpAGQAZwBlAHQAAAAAJAAAANYA"
    "AAAXAP////wAAAEAAAACCgAAAAAA////+v////8CAAAAAvsAAAAgAFAAYQBuAGUAbABNAGEAbgBhAGcAZQByAEQAbwBjAGsAAAAA"
    "AP////8AAAAXAP////sAAAAYAEkAbQBhAGcAZQBNAGEAbgBhAGcAZQByAAAAAAD/////AAAAFwD///8AAAADAAACfAAAAKr8AQAA"
    "AAL7AAAAHABQAHIAbwBwAGUAcgB0AGkAZQBzAEQAbwBjAGsAAAABVAAAATsAAAA+AP////sAAAAWAEMAbwBuAHMAbwBsAGUARABv"
    "AGMAawAAAAKVAAABOwAAAD4A////AAADggAAAuYAAAABAAAAAgAAAAEAAAAC/AAAAAIAAAACAAAAAwAAABYARgBpAGwAZQBUAG8A"
    "bwBsAGIAYQByAAAAAAD/////AAAAAAAAAAAAAAAWAFYAaQBlAHcAVABvAG8AbABiAGEAcgAAAAAA/////wAAAAAAAAAAAAAAFgBQ"
    "AGEAZwBlAFQAbwBvAGwAYgBhAHIAAAAAAP////8AAAAAAAAAAAAAAAIAAAADAAAAGABQAGEAbgBlAGwAVABvAG8AbABiAGEAcgAA"
    "AAAA/////wAAAAAAAAAAAAAAGABDAG8AbQBpAGMAVABvAG8AbABCAGEAcgEAAAAA/////wAAAAAAAAAAAAAAHgBSAGkAYwBoAFQA"
    "ZQB4AHQAVABvAG8AbABiAGEAcgAAAAAA/////wAAAAAAAAAA");
// Must be printed anew separately from the comic state when the docks or tool bars change; nothing
// is shared between them.
const QByteArray defaultKidsState = QByteArray::fromBase64(
    "AAAA/wAAAAD9AAAAAwAAAAAAAAFOAAACqfwCAAAAAfsAAAAWAEIAbwBvAGsATQBhAG4AYQBnAGUAcgEAAAAkAAACqQAAABcA////"
    "AAAAAQAAAQAAAAKp/AIAAAAC+wAAACoARgBvAG4AdABNAGEAbgBhAGcAZQByAEQAbwBjAGsAVwBpAGQAZwBlAHQAAAAAJAAAAMUA"
    "AAAXAP////wAAADvAAAB3gAAAAAA////+v////8CAAAAAvsAAAAgAFAAYQBuAGUAbABNAGEAbgBhAGcAZQByAEQAbwBjAGsAAAAA"
    "AP////8AAAAXAP////sAAAAYAEkAbQBhAGcAZQBNAGEAbgBhAGcAZQByAAAAAAD/////AAAAFwD///8AAAADAAACpgAAAKr8AQAA"
    "AAL7AAAAHABQAHIAbwBwAGUAcgB0AGkAZQBzAEQAbwBjAGsAAAABVAAAAVAAAAA+AP////sAAAAWAEMAbwBuAHMAbwBsAGUARABv"
    "AGMAawAAAAKqAAABUAAAAD4A////AAADrAAAAqkAAAABAAAAAgAAAAEAAAAC/AAAAAIAAAACAAAAAwAAABYARgBpAGwAZQBUAG8A"
    "bwBsAGIAYQByAAAAAAD/////AAAAAAAAAAAAAAAWAFYAaQBlAHcAVABvAG8AbABiAGEAcgAAAAAA/////wAAAAAAAAAAAAAAFgBQ"
    "AGEAZwBlAFQAbwBvAGwAYgBhAHIAAAAAAP////8AAAAAAAAAAAAAAAIAAAABAAAAHgBSAGkAYwBoAFQAZQB4AHQAVABvAG8AbABi"
    "AGEAcgEAAAAA/////wAAAAAAAAAA");
// Unlike the manga geometry, this is a literal of its own and does not follow changes to the comic
// state.
const QByteArray defaultMangaState = QByteArray::fromBase64(
    "AAAA/wAAAAD9AAAAAwAAAAAAAAFOAAAC5vwCAAAAAfsAAAAWAEIAbwBvAGsATQBhAG4AYQBnAGUAcgEAAAAkAAAC5gAAABcA////"
    "AAAAAQAAAQAAAALm/AIAAAAC+wAAACoARgBvAG4AdABNAGEAbgBhAGcAZQByAEQAbwBjAGsAVwBpAGQAZwBlAHQAAAAAJAAAANYA"
    "AAAXAP////wAAAAkAAAC5gAAABcA////+gAAAAACAAAAAvsAAAAgAFAAYQBuAGUAbABNAGEAbgBhAGcAZQByAEQAbwBjAGsBAAAA"
    "AP////8AAAAXAP////sAAAAYAEkAbQBhAGcAZQBNAGEAbgBhAGcAZQByAAAAAAD/////AAAAFwD///8AAAADAAACfAAAAKr8AQAA"
    "AAL7AAAAHABQAHIAbwBwAGUAcgB0AGkAZQBzAEQAbwBjAGsAAAABVAAAATsAAAA+AP////sAAAAWAEMAbwBuAHMAbwBsAGUARABv"
    "AGMAawAAAAKVAAABOwAAAD4A////AAACfAAAAuYAAAABAAAAAgAAAAEAAAAC/AAAAAEAAAACAAAABAAAABYARgBpAGwAZQBUAG8A"
    "bwBsAGIAYQByAAAAAAD/////AAAAAAAAAAAAAAAWAFYAaQBlAHcAVABvAG8AbABiAGEAcgEAAAAA/////wAAAAAAAAAAAAAAFgBQ"
    "AGEAZwBlAFQAbwBvAGwAYgBhAHIAAAAAAP////8AAAAAAAAAAAAAABgATQBhAG4AZwBhAFQAbwBvAGwAYgBhAHIBAAAAif////8A"
    "AAAAAAAAAA==");

const QString fontGeorgia = QStringLiteral("Georgia");
const QString fontCeacillia = QStringLiteral("Ceacillia");
const QString fontLucida = QStringLiteral("Lucida");
// CSS units go straight after the number: "12" and this give "12px", while a space between them
// would make the value invalid.
const QString unitPx = QStringLiteral("px");
const QString unitEm = QStringLiteral("em");
// Held as text. At this resolution a page of 6 by 9 inches becomes 1800 by 2700 pixels.
const QString pdfRenderDpi = QStringLiteral("300");
const QStringList clipboardStrippedStyleProperties = {QStringLiteral("background-color")};

// Tags are closed in reverse order: bold open, green open, text, font close, bold close. The text
// between them is read as markup too, so "<" and "&" in it must be escaped.
const QString consoleBoldOpen = QStringLiteral("<b>");
const QString consoleBoldClose = QStringLiteral("</b>");
const QString consoleGreenOpen = QStringLiteral("<font style=\"color:green\">");
const QString consoleFontClose = QStringLiteral("</font>");
// Plain literals without tr(); they are built in static initialisation, before a translator could
// be installed.
const QString buildSucceededMessage = QStringLiteral("VT9 Built Successfully.");
const QString buildFailedMessage = QStringLiteral("Building VT9 Failed.");
const QString buildCancelledMessage = QStringLiteral("VT9 Build Cancelled.");

// The order here is not that of PAGE_INSERT_POSITION: the beginning comes first but has the number
// 3, and the end comes second but has 2. A position in a list made in this order must therefore be
// mapped to the enum, not cast to it.
const QString insertAtBeginningText = QStringLiteral("At Beginning of Book");
const QString insertAtEndText = QStringLiteral("At End of Book");
const QString insertBeforePageText = QStringLiteral("Before Page");
const QString insertAfterPageText = QStringLiteral("After Page");
const QString insertBetweenSidesText = QStringLiteral("Between the Two Sides of Page");

// Worded so that a yes means going ahead with the change.
const QString changeModeDegradesImagesText = QStringLiteral(
    "Changing the mode may degrade the images. Do you want to continue?");

// Keys match exactly and by case. Welsh is listed as "cy-GB" and not as "cy", while the other
// codes have no region, so "en-US" finds nothing until cut to "en"; value() then returns an empty
// string. QMap sorts by code, so iteration does not depend on the order written here. The
// Provençal literal is split because a hex escape takes in each hex digit that follows: unsplit,
// the "a" of "al" would join \xa7.
const QMap<QString, QString> languageNames = {
    {QStringLiteral("af"), QStringLiteral("Afrikaans")},
    {QStringLiteral("br"), QStringLiteral("Breton")},
    {QStringLiteral("co"), QStringLiteral("Corsican")},
    {QStringLiteral("cy-GB"), QStringLiteral("Welsh")},
    {QStringLiteral("da"), QStringLiteral("Danish")},
    {QStringLiteral("de"), QStringLiteral("German")},
    {QStringLiteral("en"), QStringLiteral("English")},
    {QStringLiteral("es"), QStringLiteral("Spanish")},
    {QStringLiteral("fi"), QStringLiteral("Finnish")},
    {QStringLiteral("fr"), QStringLiteral("French")},
    {QStringLiteral("frp"), QString::fromUtf8("Proven\xc3\xa7"
                                              "al")},
    {QStringLiteral("frr"), QStringLiteral("Northern Frisian")},
    {QStringLiteral("frs"), QStringLiteral("Eastern Frisian")},
    {QStringLiteral("fy"), QStringLiteral("Frisian")},
    {QStringLiteral("ga"), QStringLiteral("Irish")},
    {QStringLiteral("gd"), QStringLiteral("Scottish Gaelic")},
    {QStringLiteral("gsw"), QStringLiteral("Alsatian")},
    {QStringLiteral("gv"), QStringLiteral("Manx")},
    {QStringLiteral("is"), QStringLiteral("Icelandic")},
    {QStringLiteral("it"), QStringLiteral("Italian")},
    {QStringLiteral("ja"), QStringLiteral("Japanese")},
    {QStringLiteral("kw"), QStringLiteral("Cornish")},
    {QStringLiteral("lb"), QStringLiteral("Luxembourgish")},
    {QStringLiteral("nb"), QString::fromUtf8("Bokm\xc3\xa5l Norwegian")},
    {QStringLiteral("nl"), QStringLiteral("Dutch")},
    {QStringLiteral("nn"), QStringLiteral("Nynorsk Norwegian")},
    {QStringLiteral("no"), QStringLiteral("Norwegian")},
    {QStringLiteral("pt"), QStringLiteral("Portuguese")},
    {QStringLiteral("rm"), QStringLiteral("Romansh")},
    {QStringLiteral("ru"), QStringLiteral("Russian")},
    {QStringLiteral("sco"), QStringLiteral("Scots")},
    {QStringLiteral("sv"), QStringLiteral("Swedish")},
    {QStringLiteral("zh"), QStringLiteral("Chinese")},
};

} // namespace SharedConstants
