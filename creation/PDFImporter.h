#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

namespace Pellix {
namespace PDF {

class PDFConversionHelper;

// Converts a PDF into page images inside a private temporary folder that
// lives as long as the importer.
class PDFImporter : public QObject
{
    Q_OBJECT

public:
    PDFImporter();
    // Deletes the helper, then the temporary folder with every image in it.
    ~PDFImporter() override;

    // Appends the page images' absolute paths, in page order. False when the
    // conversion failed or was cancelled; nothing is appended then.
    bool extractImages(const QString& pdfPath, QStringList* images);
    void setPageLimit(int limit);
    // The first line of the converter's error output; empty for none.
    QString errorLine() const;

public slots:
    void cancelImport();

signals:
    void emitImportMessage(QString message);
    // A page image written whole, in page order, while the conversion still
    // runs; after a failure or cancel the images already announced go too.
    void imageExtracted(QString path);
    void importCancelled();

private:
    QString tempDirPath;
    PDFConversionHelper* helper;
};

} // namespace PDF
} // namespace Pellix
