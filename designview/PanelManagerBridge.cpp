/*
 * Only constructs the bridge; signals and inline accessors do the rest.
 */
#include "PanelManagerBridge.h"

PanelManagerBridge::PanelManagerBridge(QObject* parent)
    : QObject(parent)
{}
