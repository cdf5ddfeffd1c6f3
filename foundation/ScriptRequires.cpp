/*
 * Walks script requirements depth first: a script's unlisted needs are resolved before the script
 * itself is appended, while inProgress holds the chain from the first script down to the present
 * one.
 */
#include "ScriptRequires.h"

#include "ClassLogger.h"
#include "QFileUtils.h"

namespace {

VL_CLASS_LOGGER(log, "ScriptRequires")

QStringList resolve(const QString& script, QStringList listed, QStringList& inProgress)
{
    if (!QFileUtils::fileExists(script))
        return listed;
    inProgress << script;
    const QStringList needs = ScriptRequires::readRequires(script);
    for (const QString& required : needs) {
        // With a needing b and c, and b needing c, the result is c, b, a; the second c is skipped
        // here.
        if (listed.contains(required))
            continue;
        // If a needs b and b needs a, the log shows a -> b -> a and the result is b, a.
        if (inProgress.contains(required)) {
            log().error(QStringLiteral("Circular script requirement: %1 -> %2")
                            .arg(inProgress.mid(inProgress.indexOf(required)).join(QStringLiteral(" -> ")), required));
            continue;
        }
        listed = resolve(required, listed, inProgress);
    }
    inProgress.removeLast();
    listed << script;
    return listed;
}

} // namespace

QStringList ScriptRequires::readRequires(const QString& script)
{
    QStringList entries = QFileUtils::readLines(script + QStringLiteral(".requires"));
    for (QString& entry : entries)
        entry = entry.trimmed();
    return entries;
}

QStringList ScriptRequires::resolveScripts(const QString& script, const QStringList& listed)
{
    QStringList inProgress;
    return resolve(script, listed, inProgress);
}
