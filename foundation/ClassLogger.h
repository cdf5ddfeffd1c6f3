#pragma once

#include "VLLogger.h"

#include <memory>
#include <mutex>

// Names the logger of a class (or of a file's free functions) once, in the
// source file's unnamed namespace:
//   VL_CLASS_LOGGER(log, "VLSettings")
// defines `const VLLogger& log()`. The name is registered before main(), so
// the logger is made with all the others when logging is set up.
#define VL_CLASS_LOGGER(function, name)                                                                                \
    const ClassLogger function##ClassLogger(name);                                                                     \
    const VLLogger& function()                                                                                         \
    {                                                                                                                  \
        return function##ClassLogger.logger();                                                                         \
    }

// A class logger: registered by name on construction, looked up on first use
// from any thread.
class ClassLogger
{
public:
    explicit ClassLogger(const char* name);
    ClassLogger(const ClassLogger&) = delete;
    ClassLogger& operator=(const ClassLogger&) = delete;

    const VLLogger& logger() const;

private:
    const char* m_name;
    mutable std::once_flag m_lookedUp;
    mutable std::unique_ptr<const VLLogger> m_logger;
};
