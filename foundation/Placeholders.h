#pragma once

#include <QMap>
#include <QString>

// Fills a template: every key of the map, in ascending key order, is replaced
// by its value everywhere in the text (case-sensitive). Later keys see the
// text as the earlier replacements left it. Empty keys are ignored.
QString replacePlaceholders(const QString& text, const QMap<QString, QString>& placeholders);
