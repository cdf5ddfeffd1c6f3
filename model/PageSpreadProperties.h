#pragma once

#include "SharedTypes.h"

#include <QString>

// PageSpreadFlags to and from the "properties" text of an OPF spine itemref.
// Only one of the four pair flags is written, the first of page-spread-left,
// page-spread-right, facing-page-left, facing-page-right.
QString spreadFlagsToProperties(PageSpreadFlags flags);
PageSpreadFlags propertiesToSpreadFlags(const QString& properties);
