#pragma once

#include <QDir>
#include <QObject>
#include <QString>
#include <QStringList>

// Reads one zip archive on disk: lists its entries and extracts one or all of
// them below a folder. Entry names that are absolute or climb out of the
// folder are refused. Failures go out through emitConsoleMessage.
//
// What one archive may expand to is bounded, generously for books of large
// pictures: at most maxExtractedBytes in all, and beyond the first
// ratioFreeBytes no more than maxExpansionRatio times the archive's own size.
// Extraction stops at the bound, with errorString() saying why.
class UnzipWrapper : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 maxExtractedBytes = qint64(4) * 1024 * 1024 * 1024;
    static constexpr qint64 ratioFreeBytes = 32 * 1024 * 1024;
    static constexpr qint64 maxExpansionRatio = 100;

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

    // Extracts every entry below targetDir, going on after failures of
    // single entries; returns QDir(targetDir). Nothing is extracted when the
    // entries declare more than the bound, and extraction stops where the
    // bound is reached.
    QDir extractAll(const QString& targetDir);

    // Why extraction stopped at the bound; empty while it has not.
    QString errorString() const { return m_error; }

signals:
    void emitConsoleMessage(QString message);
    void emitConsoleDebugMessage(QString message);

private:
    qint64 extractionLimit() const;
    // Sum of the sizes the file entries declare; -1 when unreadable.
    qint64 declaredSize();
    void stop(const QString& reason);

    QString m_archivePath;
    void* m_handle = nullptr;
    QStringList m_entries;
    qint64 m_extracted = 0;
    QString m_error;
};
