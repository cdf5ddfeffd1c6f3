#pragma once

#include <QString>

// Shortens a text longer than maxLength (plus room for the three dots when
// allowForDots is set) to its beginning, "..." and its end, so that a long
// folder path keeps both ends. Lengths count UTF-16 units.
QString elideMiddle(const QString& text, int maxLength, bool allowForDots);
