#pragma once

#include <QString>
#include <QStringList>

// The program's short name ("TZRA") and its version stamp
// (short name, version, source revision and platform joined by "/").
// The stamp goes into generated pages and the OPF's dc:source; pages are
// recognised as ours by the short name at its start.
QString appShortName();
QString appVersionStamp();
// The version ("1.003") and the source revision the program was built from.
QString appVersion();
QString appSourceRevision();
