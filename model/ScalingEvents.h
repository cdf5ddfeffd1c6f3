#pragma once

#include <QObject>

namespace Pellix {

// Tells whoever waits for page images that the scaling of some image has
// settled (Done or Failed). Emitted on whichever thread settled it, usually
// the scaling worker; waiters re-check the image they wait for.
class ScalingEvents : public QObject
{
    Q_OBJECT

public:
    // The one instance; safe from any thread.
    static ScalingEvents* instance();

    void notifySettled();

signals:
    void settled();

private:
    ScalingEvents() = default;
};

} // namespace Pellix
