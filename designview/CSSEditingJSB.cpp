/*
 * Answers the CSS editor page's request for the entry to show: the controller's current entry is
 * packed into a map of text, lock flag and status line, with harmless defaults when there is no
 * controller.
 */
#include "CSSEditingJSB.h"

#include "CSSEditingController.h"

namespace Pellix {

CSSEditingJSB::CSSEditingJSB(CSSEditingController* controller, QObject* parent)
    : QObject(parent)
    , m_controller(controller)
{}

QVariantMap CSSEditingJSB::getCSSInfo()
{
    QVariantMap info;
    info.insert(QStringLiteral("cssText"), QString(""));
    info.insert(QStringLiteral("readOnly"), false);
    info.insert(QStringLiteral("status"), QString(""));
    if (!m_controller)
        return info;
    const CSSEditingData entry = m_controller->currentEntry();
    info.insert(QStringLiteral("cssText"), entry.cssText());
    if (!entry.isWritable()) {
        info.insert(QStringLiteral("readOnly"), true);
        info.insert(QStringLiteral("status"), tr("Read Only CSS File!"));
    }
    // Tested last, so its message replaces the read-only one when both apply.
    if (!entry.isAccessible())
        info.insert(QStringLiteral("status"), tr("File inaccessible or does not exist!"));
    return info;
}

} // namespace Pellix
