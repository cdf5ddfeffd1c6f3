#pragma once

#include <QList>
#include <QMetaType>
#include <QString>

// One finding of the book validator: the page it concerns and what was found.
struct ValidationMessage
{
    QString fileName;
    QString message;

    bool operator==(const ValidationMessage& other) const
    {
        return fileName == other.fileName && message == other.message;
    }
};

Q_DECLARE_METATYPE(ValidationMessage)
