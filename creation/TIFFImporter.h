#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace Pellix {
namespace TIFF {

class TIFFConversionHelper;

// Splits a multi-page TIFF into page images inside a private temporary
// folder that lives as long as the importer.
class TIFFImporter : public QObject
{
    Q_OBJECT

public:
    TIFFImporter();
    // Deletes the helper, then the temporary folder with every image in it.
    ~TIFFImporter() override;

    // Appends the page images' absolute paths, in page order. False when the
    // conversion failed or was cancelled; nothing is appended then.
    bool extractImages(const QString& tiffPath, QStringList* images);
    // The first line of the splitter's error output; empty for none.
    QString errorLine() const;

public slots:
    void cancelImport();

signals:
    void emitImportMessage(QString message);
    void importCancelled();

private:
    QString tempDirPath;
    TIFFConversionHelper* helper;
};

} // namespace TIFF
} // namespace Pellix
