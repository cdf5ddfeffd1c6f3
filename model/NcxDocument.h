#pragma once

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QMap>
#include <QString>

class OPFDocument;

// The book's NCX table of contents held in memory. A book without one gets
// it from the template, with one entry per non-blank page of the spine, and
// the package lists it.
class NcxDocument : public QDomDocument
{
public:
    NcxDocument(const QString& path, OPFDocument* opf);

    void addNavPoint(const QString& src, const QString& label);
    void clearNavMap();
    void setGenerated(bool generated);
    // Replaces the file as a whole. False, with the file left as it was, when
    // it could not be written, when there is no path, or when the existing
    // file could not be read (so it is never overwritten with a stub).
    bool save();

    // The folder "src" values are relative to.
    QDir folder() const { return m_folder; }
    QString pageTitle(const QString& pagePath) const;
    void setPageTitle(const QString& pagePath, const QString& title);
    // Entries of renamed page files (absolute paths, old to new) name the
    // new files; all at once, so pages that swapped names stay apart.
    void renamePages(const QMap<QString, QString>& renamed);

private:
    bool parse(const QByteArray& bytes);
    void fillFromSpine();

    QString m_path;
    QDir m_folder;
    QDomElement m_navMap;
    OPFDocument* m_opf = nullptr;
    bool m_unreadable = false;
};
