/*
 * Translates page flags to the space-separated words of the properties text and back, with the
 * same five words in both directions.
 */
#include "PageSpreadProperties.h"

#include <QStringList>

QString spreadFlagsToProperties(PageSpreadFlags flags)
{
    QString text;
    if (flags & PageSpreadLeft)
        text = QStringLiteral("page-spread-left");
    else if (flags & PageSpreadRight)
        text = QStringLiteral("page-spread-right");
    else if (flags & FacingPageLeft)
        text = QStringLiteral("facing-page-left");
    else if (flags & FacingPageRight)
        text = QStringLiteral("facing-page-right");
    // A blank page without a pair flag gives the text with a leading space; the reader splits with
    // SkipEmptyParts, so this does not matter there.
    if (flags & LayoutBlank)
        text += QStringLiteral(" layout-blank");
    return text;
}

PageSpreadFlags propertiesToSpreadFlags(const QString& properties)
{
    PageSpreadFlags flags = 0;
    const QStringList parts = properties.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Words may come in any order, and unknown ones are ignored. Several pair words all set their
    // bits, though writing them back keeps only one.
    for (const QString& part : parts) {
        if (part == QLatin1String("page-spread-left"))
            flags |= PageSpreadLeft;
        else if (part == QLatin1String("page-spread-right"))
            flags |= PageSpreadRight;
        else if (part == QLatin1String("facing-page-left"))
            flags |= FacingPageLeft;
        else if (part == QLatin1String("facing-page-right"))
            flags |= FacingPageRight;
        else if (part == QLatin1String("layout-blank"))
            flags |= LayoutBlank;
    }
    return flags;
}
