#include "Placeholders.h"

QString replacePlaceholders(const QString& text, const QMap<QString, QString>& placeholders)
{
    QString result = text;
    for (auto it = placeholders.constBegin(); it != placeholders.constEnd(); ++it) {
        // An empty key would insert the value between every two characters.
        if (!it.key().isEmpty())
            result.replace(it.key(), it.value(), Qt::CaseSensitive);
    }
    return result;
}
