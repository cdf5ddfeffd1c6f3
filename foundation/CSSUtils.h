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
};
