#pragma once

#include <QString>
#include <QStringList>
#include <QThread>

namespace Pellix {
namespace PDF {

class PDFImporter;

// Extracts the page images of one PDF on a worker thread. Create it and
// connect it on the user-interface thread, start it, read images() once it
// has finished and copy what you keep: deleting it deletes the images.
class PDFImageConversionThread : public QThread
{
    Q_OBJECT

public:
    explicit PDFImageConversionThread(const QString& filePath);
    // Stops a conversion still running, then removes the images.
    ~PDFImageConversionThread() override;

    // Call before start().
    void setPageLimit(int limit);
    // Absolute paths in page order; empty while running and after a failed
    // or cancelled run.
    QStringList images() const;
    // The first line the converter wrote to its error output, once the
    // thread has finished; empty for none.
    QString errorLine() const;

public slots:
    // From any thread.
    void stopConversion();

signals:
    void emitImageConversionMessage(QString message);
    // A page image written whole while the conversion runs, in page order;
    // emitted on the conversion's thread. images() after the end is the one
    // that counts: a failed or cancelled run keeps none of them.
    void imageExtracted(QString path);

protected:
    void run() override;

private:
    QString filePath;
    QStringList imagePaths;
    PDFImporter* importer;
};

} // namespace PDF
} // namespace Pellix
