/*
 * Registers the class name at construction but creates the logger on first use.
 */
#include "ClassLogger.h"

ClassLogger::ClassLogger(const char* name)
    : m_name(name)
{
    VLLogger::registerClassLogger(name);
}

const VLLogger& ClassLogger::logger() const
{
    // Concurrent first callers wait here and share one logger.
    std::call_once(m_lookedUp, [this] { m_logger.reset(new VLLogger(QString::fromLatin1(m_name))); });
    return *m_logger;
}
