#pragma once

#include <QString>

// Where the program finds the outside programs it starts (purgex, the book
// compiler, the converters): the application folder first, then the system's
// standard binary folders. Programs are always started by the absolute path
// this returns, with an argument list, never through a shell.
class ExternalProgram
{
public:
    // Absolute path of the executable, or an empty text when none is found.
    static QString resolve(const QString& name);
};
