/*
 * Ties the bridge's lifetime to its parent, if given; moc generates linkActivated's body.
 */
#include "HelpBridge.h"

HelpBridge::HelpBridge(QObject* parent)
    : QObject(parent)
{}
