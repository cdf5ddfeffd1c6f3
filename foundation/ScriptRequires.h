#pragma once

#include <QString>
#include <QStringList>

// Turns a page script of the resource bundle into the ordered list of scripts
// a page loads: each script once, after everything it needs, the script itself
// last. A script's needs are listed in "<script>.requires", one resource path
// a line.
class ScriptRequires
{
public:
    // The trimmed lines of the script's list; empty when there is none.
    static QStringList readRequires(const QString& script);

    // listed followed by the script's requirements not yet listed, depth first,
    // and the script itself. A script that does not exist leaves listed as it
    // is. A list that requires itself, directly or not, is logged as an error
    // and the requirement that closes the cycle is left out.
    static QStringList resolveScripts(const QString& script, const QStringList& listed);
};
