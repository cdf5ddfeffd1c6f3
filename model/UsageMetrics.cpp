/*
 * Holds the registered metrics implementation in an atomic pointer, null until setInstance()
 * supplies one.
 */
#include "UsageMetrics.h"

#include <atomic>

namespace {
std::atomic<UsageMetrics*> g_instance{nullptr};
}

UsageMetrics::~UsageMetrics() = default;

void UsageMetrics::setInstance(UsageMetrics* metrics)
{
    g_instance.store(metrics);
}

UsageMetrics* UsageMetrics::instance()
{
    return g_instance.load();
}
