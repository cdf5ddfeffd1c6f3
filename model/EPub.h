#pragma once

#include <QDir>
#include <QObject>
#include <QString>

#include <memory>

class UnzipWrapper;

// One EPUB archive: opened, extracted into a folder, and asked for the path
// of its OPF package inside the archive.
class EPub : public QObject
{
    Q_OBJECT

public:
    EPub(const QString& archivePath, const QString& extractionDir);
    explicit EPub(const QString& archivePath);
    ~EPub() override;

    // True when the archive cannot be opened; false when it is open.
    bool open();
    void close();
    // Extracts every entry of the open archive into the extraction folder.
    QDir extract();
    // Why extraction stopped before the end (the archive expands beyond its
    // bound); empty when it did not.
    QString extractionError() const;
    // The OPF entry named by the container file when the archive holds that
    // entry, else the first entry ending in ".opf"; a null string when there
    // is none. A found name is kept for later calls.
    QString findOpf();

    QString archivePath() const { return m_archivePath; }
    QString extractionDir() const { return m_extractionDir; }

signals:
    void emitConsoleMessage(const QString& message);
    void emitConsoleDebugMessage(const QString& message);

private:
    QString opfFromContainer(const QStringList& entries);

    QString m_archivePath;
    QString m_extractionDir;
    QString m_opfPath;
    bool m_isOpen = false;
    std::unique_ptr<UnzipWrapper> m_unzip;
};
