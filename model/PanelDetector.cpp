/*
 * Holds the registered detector in an atomic pointer, so one thread can register it and another
 * fetch it without a lock.
 */
#include "PanelDetector.h"

#include <atomic>

namespace {

std::atomic<Pellix::Comic::PanelDetector*> registered{nullptr};

} // namespace

namespace Pellix {
namespace Comic {

PanelDetector::~PanelDetector() = default;

void PanelDetector::setInstance(PanelDetector* detector)
{
    registered.store(detector);
}

PanelDetector* PanelDetector::instance()
{
    return registered.load();
}

} // namespace Comic
} // namespace Pellix
