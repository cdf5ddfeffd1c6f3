#pragma once

#include <QObject>
#include <QString>

class EPub;

// Extracts an EPUB archive into a folder and finds its OPF package there.
class EPubImporter : public QObject
{
    Q_OBJECT

public:
    explicit EPubImporter(QObject* parent = nullptr);

    // Extracts every entry into the existing folder outputDir. The caller
    // owns the result; null when the archive cannot be opened or expands
    // beyond the extraction bound (what was extracted stays in outputDir).
    EPub* importEPub(const QString& epubPath, const QString& outputDir);
    // The OPF package relative to the extraction folder; a null string when
    // there is none, or when the package named lies outside the folder.
    QString opfFile(EPub* epub);

    // opf when, relative to folder, it names an existing file strictly
    // inside folder, also once links are followed; else a null string.
    static QString opfInside(const QString& folder, const QString& opf);

signals:
    void emitConsoleMessage(QString message);
    void emitConsoleDebugMessage(QString message);
};
