#include "ElideMiddle.h"

#include <QtGlobal>

QString elideMiddle(const QString& text, int maxLength, bool allowForDots)
{
    const int limit = allowForDots ? maxLength + 3 : maxLength;
    if (text.size() <= limit)
        return text;
    // QString::left/right read a negative count as "everything", which would
    // make a limit below 3 lengthen the text.
    const int kept = qMax(0, (limit - 3) / 2);
    return text.left(kept) + QStringLiteral("...") + text.right(kept);
}
