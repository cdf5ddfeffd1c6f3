#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>

// Reads one zip archive on disk: lists its entries and extracts one or all of
// them below a folder. Entry names that are absolute or climb out of the
// folder are refused. Failures go out through emitConsoleMessage.
class UnzipWrapper : public QObject
{
    Q_OBJECT
public:
    UnzipWrapper();
    explicit UnzipWrapper(const QString& archivePath);
    ~UnzipWrapper() override;

    // Error flag: true when the archive cannot be opened.
    bool open();
    void close();

    // Entry names, folders (ending in "/") first, each group in archive
    // order. Built once, on the first call with the archive open.
    QStringList entries();

    // 0 when the entry was written to targetDir/name, 1 on failure. An
    // existing file is replaced only once the whole entry was read and checked.
    int extractFile(const QString& name, const QString& targetDir);

    // Extracts every entry below targetDir, going on after failures; returns
    // QDir(targetDir).
    QDir extractAll(const QString& targetDir);

signals:
    void emitConsoleMessage(QString message);
    void emitConsoleDebugMessage(QString message);

private:
    QString m_archivePath;
    void* m_handle = nullptr;
    QStringList m_entries;
};
