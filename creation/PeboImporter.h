#pragma once

#include <QObject>
#include <QString>

class Pebo;

// Opens a compiled book by taking out and extracting its source archive.
class PeboImporter : public QObject
{
    Q_OBJECT

public:
    explicit PeboImporter(QObject* parent = nullptr);

    // The caller owns the result; null when purgex failed. A book whose
    // archive could not be found or read still gives a Pebo, with no OPF.
    Pebo* importPebo(const QString& bookPath, const QString& outputDir);

signals:
    void emitConsoleMessage(QString message);
    void emitConsoleDebugMessage(QString message);
};
