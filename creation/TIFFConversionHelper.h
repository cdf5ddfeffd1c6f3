#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>

class QProcess;

namespace Pellix {
namespace TIFF {

// Runs the TIFF splitter as a child process on the calling thread, after
// probing the file's colour model and turning a YCbCr file into plain RGBA.
// Forwards the splitter's standard output to the console. A cancel from any
// thread raises a flag; the waiting thread kills whichever tool runs and
// starts no further one.
class TIFFConversionHelper : public QObject
{
    Q_OBJECT

public:
    TIFFConversionHelper();
    ~TIFFConversionHelper() override;

    // Absolute path of the splitter.
    virtual QString program() = 0;
    virtual QStringList arguments(const QString& file) = 0;

    // The splitter's exit code; -1 when a tool was cancelled, could not be
    // run or crashed, or the colour conversion failed.
    int runConversion(const QString& inputFile, const QString& workingDir);
    // The first line of the splitter's last error output; empty for none.
    QString errorLine() const { return lastErrorLine; }
    // The file to split: the input itself, or "out.tiff" in workingDir made
    // from a YCbCr input; empty when a tool failed or a cancel came.
    QString prepareTiff(const QString& inputFile, const QString& workingDir);

    virtual QString tiffInfoPath();
    virtual QString tiff2RgbaPath();

public slots:
    void cancelConversion();
    void conversionMessageHandler();

signals:
    void conversionMessageReady(QString message);

private:
    // Lives on the thread that runs the conversion, only while the splitter runs.
    QProcess* process = nullptr;
    std::atomic<bool> cancelled{false};
    QString lastErrorLine;
};

} // namespace TIFF
} // namespace Pellix
