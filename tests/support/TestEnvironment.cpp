/*
 * Sends the process's home, XDG and temporary paths to a fresh private directory through
 * environment variables. The object must outlive the test's work, because its QTemporaryDir
 * removes the tree when destroyed. The path is also kept in g_root, so the static root() needs no
 * object; before construction it is empty.
 */
#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <cstdlib>

namespace {
QString g_root;
}

TestEnvironment::TestEnvironment()
    : m_root(QDir::tempPath() + QStringLiteral("/sltest-XXXXXX"))
{
    if (!m_root.isValid())
        qFatal("cannot create the test's private folder");
    g_root = m_root.path();
    const struct
    {
        const char* variable;
        const char* folder;
    } layout[] = {
        {"HOME", "home"},
        {"XDG_CONFIG_HOME", "config"},
        {"XDG_DATA_HOME", "data"},
        {"XDG_CACHE_HOME", "cache"},
        {"XDG_RUNTIME_DIR", "runtime"},
        {"TMPDIR", "tmp"},
    };
    for (const auto& entry : layout) {
        const QString path = g_root + QLatin1Char('/') + QLatin1String(entry.folder);
        QDir().mkpath(path);
        // Owner-only access (0700) is what the XDG rules demand of the runtime folder.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv(entry.variable, QFile::encodeName(path));
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

void TestEnvironment::configureApplication()
{
    QCoreApplication::setOrganizationName(QStringLiteral("Corvex"));
    QCoreApplication::setApplicationName(QStringLiteral("TZRA"));
    QSettings::setDefaultFormat(QSettings::IniFormat);
}

QString TestEnvironment::root()
{
    return g_root;
}
