/*
 * Hands the parent to QObject, so destroying the parent deletes the bridge.
 */
#include "PropertiesBridge.h"

PropertiesBridge::PropertiesBridge(QObject* parent)
    : QObject(parent)
{}
