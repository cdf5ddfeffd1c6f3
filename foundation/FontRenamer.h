#pragma once

#include <QByteArray>
#include <QString>

// Gives a TrueType or OpenType font (a single sfnt, not a collection) a new
// family name: the family, full, PostScript, typographic family and WWS family
// records of its 'name' table are rewritten, the table directory, the table
// checksums and head.checkSumAdjustment are made afresh. Font files come from
// books, so any data that does not parse cleanly is refused.
// Non-zero on success, with the complete renamed font in *out; zero on
// failure, with *out left as it was.
int renameFontData(QByteArray data, QString family, QByteArray* out);
