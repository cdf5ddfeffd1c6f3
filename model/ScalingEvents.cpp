#include "ScalingEvents.h"

#include <QCoreApplication>
#include <QThread>

namespace Pellix {

ScalingEvents* ScalingEvents::instance()
{
    static ScalingEvents* const events = [] {
        auto* made = new ScalingEvents;
        // The worker may be the first to ask; the notifier must not belong
        // to a thread that ends.
        if (QCoreApplication* app = QCoreApplication::instance())
            made->moveToThread(app->thread());
        return made;
    }();
    return events;
}

void ScalingEvents::notifySettled()
{
    emit settled();
}

} // namespace Pellix
