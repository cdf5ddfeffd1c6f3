#pragma once

#include <QDir>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class OPFDocument;

// The book's NCX table of contents held in memory. A book without one gets
// it from the template, with one entry per non-blank page of the spine, and
// the package lists it.
class NcxDocument : public QDomDocument
{
public:
    NcxDocument(const QString& path, OPFDocument* opf);

    void addNavPoint(const QString& src, const QString& label);
    // addNavPoint for each (src, label) in order, with one walk of the document.
    void addNavPoints(const QList<QPair<QString, QString>>& entries);
    void clearNavMap();
    void setGenerated(bool generated);
    // Replaces the file as a whole. False, with the file left as it was, when
    // it could not be written, when there is no path, or when the existing
    // file could not be read (so it is never overwritten with a stub).
    bool save();

    // The folder "src" values are relative to.
    QDir folder() const { return m_folder; }
    QString pageTitle(const QString& pagePath) const;

    // The answers of pageTitle for many pages after one walk of the
    // navigation, so that a book of many pages opens in linear time.
    class TitleIndex
    {
    public:
        QString title(const QString& pagePath) const;

    private:
        friend class NcxDocument;
        // Case-folded src of each entry → its first entry's position.
        QHash<QString, int> m_firstEntry;
        QStringList m_titles;
        int m_entries = 0;
    };
    TitleIndex titleIndex() const;
    void setPageTitle(const QString& pagePath, const QString& title);
    // Entries of renamed page files (absolute paths, old to new) name the
    // new files; all at once, so pages that swapped names stay apart.
    void renamePages(const QMap<QString, QString>& renamed);

private:
    // The file at path, or the bytes when there is no path.
    bool parse(const QString& path, const QByteArray& bytes);
    void appendNavPoint(int number, const QString& src, const QString& label);
    void fillFromSpine();

    QString m_path;
    QDir m_folder;
    QDomElement m_navMap;
    OPFDocument* m_opf = nullptr;
    bool m_unreadable = false;
};
