#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

#include <atomic>
#include <functional>

class QProcess;

namespace Pellix {
namespace PDF {

// Runs one outside converter as a child process on the calling thread,
// forwards its standard output to the console and kills it on request.
// A cancel may come from any thread: it only raises a flag, and the thread
// that waits for the converter kills it.
class PDFConversionHelper : public QObject
{
    Q_OBJECT

public:
    PDFConversionHelper();
    ~PDFConversionHelper() override;

    // Absolute path of the converter.
    virtual QString program() = 0;
    virtual QStringList arguments(const QString& inputFile) = 0;
    virtual void setPageLimit(int limit) = 0;

    // The converter's exit code; -1 when it was cancelled (also before it
    // started), could not be started or crashed.
    // eachSlice is called on this thread now and then while it runs.
    int runConversion(const QString& inputFile, const QString& workingDir, const std::function<void()>& eachSlice = {});
    // The first line of the last converter's error output; empty for none.
    QString errorLine() const { return lastErrorLine; }

public slots:
    // Stops a running converter and keeps any later one from starting.
    void cancelConversion();
    void conversionMessageHandler();

signals:
    void conversionMessageReady(QString message);

private:
    // Lives on the thread that runs the conversion, only while it runs.
    QProcess* process = nullptr;
    std::atomic<bool> cancelled{false};
    QString lastErrorLine;
};

} // namespace PDF
} // namespace Pellix
