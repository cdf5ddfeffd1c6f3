/*
 * Supplies the program's identity strings and joins them into a stamp, "TZRA/1.003/unknown/linux"
 * when the build defines no SL_SOURCE_REVISION.
 */
#include "AppInfo.h"

#ifndef SL_SOURCE_REVISION
#define SL_SOURCE_REVISION "unknown"
#endif

QString appShortName()
{
    return QStringLiteral("TZRA");
}

QString appVersion()
{
    return QStringLiteral("1.003");
}

QString appSourceRevision()
{
    // QStringLiteral needs a literal, so the macro must expand to quoted text.
    return QStringLiteral(SL_SOURCE_REVISION);
}

QString appVersionStamp()
{
    return QStringList{appShortName(), appVersion(), appSourceRevision(), QStringLiteral("linux")}.join(
        QLatin1Char('/'));
}
