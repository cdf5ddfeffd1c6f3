#pragma once

#include <QString>
#include <QStringList>

class QIODevice;

// The XQuery half of reading an update description. It lives in a module of
// its own, so that the query library loads with the first description read
// rather than with every start of the program.
//
// Takes the first of candidates that selects something in document and
// serialises what that candidate followed by suffix selects. False when the
// document cannot be read, no candidate selects anything or the last query
// fails. The query engine's messages go to note.
extern "C" bool sl_queryUpdate(QIODevice* document, const QStringList& candidates, const QString& suffix,
                               QString& serialised, void (*note)(const QString& message));
using QueryUpdateFunction = bool (*)(QIODevice*, const QStringList&, const QString&, QString&,
                                     void (*)(const QString&));
