#pragma once

#include <QString>
#include <QStringList>

// Fixed-pattern edits of style-sheet text; no CSS parser. The file
// functions replace a style sheet atomically: on any failure the file on
// disk keeps its old content.
class CSSUtils
{
public:
    // Replaces the rules whose whole selector is the given one, or appends
    // a rule when there is none. A null text does nothing.
    static void setRule(QString* css, const QString& selector, const QString& declarations);

    // Families of the @font-face blocks that contain the filter, in file
    // order; every block's for an empty filter.
    static QStringList fontFaces(const QString& cssPath, const QString& filter);

    // Removes every @font-face block that contains the (trimmed) text.
    // False when the file is missing, unreadable or could not be replaced.
    static bool removeFontFace(const QString& cssPath, const QString& text);

    // Replaces every occurrence of the (trimmed) text. False when the file is
    // missing, unreadable, could not be replaced, or the text is blank.
    static bool replaceInFile(const QString& cssPath, const QString& before, const QString& after);

    // The family a font-family value names: trimmed, without its quotes and
    // escapes; an unquoted name with its inner white space collapsed.
    static QString familyName(const QString& value);

    // The url() values of the @font-face blocks of the family, in file order.
    // Families are compared as names, ignoring case, as the engine does.
    static QStringList fontFaceUrls(const QString& cssPath, const QString& family);

    // Removes the @font-face blocks of the family (compared as above); other
    // blocks stay whatever their text holds. The file is written only when a
    // block went. False when the file is missing, unreadable or could not be
    // replaced, or the family is blank.
    static bool removeFontFamilyFaces(const QString& cssPath, const QString& family);

    // Puts the replacement in place of the family wherever a font-family or
    // font declaration lists it as a whole name, quoted or not. Selectors,
    // URLs, comments, strings, @font-face blocks and longer names holding the
    // family stay. The file is written only when something changed. False as
    // for removeFontFamilyFaces.
    static bool replaceFontFamily(const QString& cssPath, const QString& family, const QString& replacement);
};
