#include "AppInfo.h"

#ifndef SL_SOURCE_REVISION
#define SL_SOURCE_REVISION "unknown"
#endif

QString appShortName()
{
    return QStringLiteral("TZRA");
}

QString appVersionStamp()
{
    return QStringList{appShortName(), QStringLiteral("1.003"),
                       QStringLiteral(SL_SOURCE_REVISION), QStringLiteral("linux")}
        .join(QLatin1Char('/'));
}
