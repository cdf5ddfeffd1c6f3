#pragma once

#include "CoverImage.h"
#include "SharedTypes.h"

#include <QDomDocument>
#include <QDomElement>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QString>

// A book's OPF 2.0 package held in memory. The object is itself the package
// DOM: callers may edit the DOM directly and then call save(). Every edit
// changes only the DOM until save(), except addNcx().
class OPFDocument : public QObject, public QDomDocument
{
    Q_OBJECT

public:
    explicit OPFDocument(const QString& path);
    ~OPFDocument() override;

    // Loads the file, or creates the package skeleton when there is none.
    // Loads once; later calls return the first result.
    bool initialize();
    // Replaces the file as a whole. False, with the file left as it was, when
    // it could not be written or when the package could not be read at load.
    bool save();
    QString errorString() const { return m_errorString; }
    QString path() const { return m_path; }

    QString metadataValue(const QString& name, bool isMeta) const;
    bool hasMetadata(const QString& name, bool isMeta) const;
    BookType bookType() const;
    CoverImage coverImage() const;
    int spineCount() const;
    QString spineHref(int index) const;
    QString spineProperties(int index) const;
    struct SpineItem
    {
        QString href;
        QString properties;
    };
    // spineHref and spineProperties of every spine entry, in order, from one
    // walk of the package: a book of many pages is read in linear time.
    QList<SpineItem> spineItems() const;
    QString ncxHref() const;
    QString htmlTocHref() const;
    bool isHtmlTocAt(int index) const;
    QDomElement manifestItem(const QString& id) const;

    void setMetadata(const QString& tag, const QString& text, const QMap<QString, QString>& attributes);
    void setMeta(const QString& name, const QString& content);
    void setFixedLayoutBookType(const QString& bookType);
    void setCoverImage(const CoverImage& cover);
    void stampSource(const QString& stamp);

    // The id the item with this href has afterwards; a null string when href
    // is empty or the id is taken by an item with another href.
    QString addManifestItem(const QString& href, const QString& id, const QString& mediaType, bool replace);
    void removeManifestItem(const QString& id);
    QString removeManifestItemByPath(const QString& filePath);
    // The manifest item of one file names another; its id, and so the spine,
    // stay. False when no item names the file.
    bool setManifestItemPath(const QString& filePath, const QString& newFilePath);
    void addPage(const QString& href, PageSpreadFlags flags);
    // addPage for each page in order, with one walk of the manifest.
    void addPages(const QList<QPair<QString, PageSpreadFlags>>& pages);
    void appendSpineItem(const QString& idref, PageSpreadFlags flags);
    void removeSpineItem(const QString& idref);
    void removePage(const QString& filePath);
    void clearPages();

    void addNcx(const QString& href);
    void setHtmlToc(const QString& href);
    void removeHtmlToc();
    void ensureHtmlTocInSpine();

private:
    bool load();
    void createSkeleton();
    QString packageFolder() const;
    QString hrefForPath(const QString& filePath) const;
    QDomElement spineItemAt(int index) const;
    QDomElement firstGuide() const;
    QString freeGeneratedId() const;

    QString m_path;
    QDomElement m_metadata;
    QDomElement m_manifest;
    QDomElement m_spine;
    QString m_errorString;
    bool m_initialized = false;
    bool m_ok = true;
};
