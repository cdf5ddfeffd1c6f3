#pragma once

#include <QObject>
#include <QString>

class EPub;

// One compiled book: purgex takes its embedded source archive out into the
// output folder, where the archive is extracted and then deleted.
class Pebo : public QObject
{
    Q_OBJECT

public:
    Pebo(const QString& bookPath, const QString& outputDir);
    ~Pebo() override;

    // 0 success, 1 purgex reported failure, 2 purgex could not be run to its end.
    int stripSource();
    // Extracts the archive that purgex wrote and deletes it; success shows in opfFile().
    void findSource();
    // The OPF package relative to the output folder; a null string when
    // nothing was imported.
    QString opfFile();

signals:
    void emitConsoleMessage(QString message);
    void emitConsoleDebugMessage(QString message);

protected:
    // Absolute path of purgex.
    virtual QString purgexPath() const;

private:
    QString folder() const;

    EPub* epub = nullptr;
    QString bookPath;
    QString outputDir;
};
