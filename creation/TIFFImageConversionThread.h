#pragma once

#include <QString>
#include <QStringList>
#include <QThread>

namespace Pellix {
namespace TIFF {

class TIFFImporter;

// Extracts the page images of one multi-page TIFF on a worker thread. Create it and
// connect it on the user-interface thread, start it, read images() once it
// has finished and copy what you keep: deleting it deletes the images.
class TIFFImageConversionThread : public QThread
{
    Q_OBJECT

public:
    explicit TIFFImageConversionThread(const QString& filePath);
    // Stops a conversion still running, then removes the images.
    ~TIFFImageConversionThread() override;

    // Absolute paths in page order; empty while running and after a failed
    // or cancelled run.
    QStringList images() const;
    // The first line the splitter wrote to its error output, once the
    // thread has finished; empty for none.
    QString errorLine() const;

public slots:
    // From any thread.
    void stopConversion();

signals:
    void emitImageConversionMessage(QString message);

protected:
    void run() override;

private:
    QString filePath;
    QStringList imagePaths;
    TIFFImporter* importer;
};

} // namespace TIFF
} // namespace Pellix
