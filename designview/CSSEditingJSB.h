#pragma once

#include <QObject>
#include <QVariantMap>

class CSSEditingController;

namespace Pellix {

// The CSS editor page's "bridge": the page asks it once, on load, for the
// entry to show.
class CSSEditingJSB : public QObject
{
    Q_OBJECT

public:
    // The controller is not owned and may be null.
    explicit CSSEditingJSB(CSSEditingController* controller, QObject* parent = nullptr);

public slots:
    // {"cssText", "readOnly", "status"} of the controller's current entry.
    QVariantMap getCSSInfo();

private:
    CSSEditingController* m_controller;
};

} // namespace Pellix
