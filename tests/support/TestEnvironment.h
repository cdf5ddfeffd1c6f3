#pragma once

#include <QString>
#include <QTemporaryDir>

// Gives a test process a private HOME, XDG folders and temporary folder, so
// that no test reads or writes the real user's settings, and the offscreen
// platform unless the caller chose another. Make it before the application.
class TestEnvironment
{
public:
    TestEnvironment();

    // Organisation, application name and INI default format, as main sets them.
    static void configureApplication();

    // The private root holding home/, config/, data/, cache/, runtime/ and tmp/.
    static QString root();

private:
    QTemporaryDir m_root;
};
