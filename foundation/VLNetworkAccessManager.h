#pragma once

#include "SharedTypes.h"

#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QString>
#include <QUrl>

namespace Pellix {
namespace Utils {

// The network access manager of every web view: decides request by request
// what a page may load (by the access mode, a VLNetworkAccessMode), refuses
// the rest, and serves fonts under a new family name, images from their
// thumbnails and, for developers, the bundle's scripts and style sheets from
// a folder on disk. Lives on the user-interface thread; logs under
// "VLNetworkAccessManager".
class VLNetworkAccessManager : public QNetworkAccessManager
{
    Q_OBJECT

public:
    explicit VLNetworkAccessManager(int mode);
    ~VLNetworkAccessManager() override;

    // Takes effect from the next request.
    void setMode(int mode);
    int mode() const { return m_mode; }

    // Confines the files served to the folder, whatever the mode lets
    // through: a file goes only when its real path (links followed) lies
    // inside the folder's, so a link of the book that leads out is refused
    // like a path that climbs out. Resources of the bundle stay allowed.
    // Every refusal is then logged as a warning naming the URL. An empty or
    // missing folder refuses every file. Takes effect from the next request.
    void confineToFolder(const QString& folder);
    bool isConfined() const { return m_confined; }

    // The open book's folder: the only place where missing thumbnails are
    // written. Empty (no book open) means none is written. Process-wide.
    static void setBookFolder(const QString& folder);
    static QString bookFolder();

signals:
    void requestRejected(QUrl url);
    // Every existing local image a page asks for, also one that is then refused.
    void addImage(QString path);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;

    // Opened is the requested local file, opened and checked by
    // createRequest, or null; every local file served is read from it.
    QNetworkReply* createLocalReply(bool reject, const QString& suffix, Operation op, const QNetworkRequest& request,
                                    QIODevice* outgoingData, QFile* opened = nullptr);
    QNetworkReply* createRenamedFontReply(Operation op, const QNetworkRequest& request, QIODevice* outgoingData);
    // The requested font (a resource or a local file the manager may serve)
    // under a new unique family name; false, logged, when it cannot be read
    // or renamed.
    bool renamedFont(const QNetworkRequest& request, QByteArray* font);
    // The same for a font file opened already (null: none could be).
    bool renamedFont(QFile* file, QByteArray* font);
    // A reply that serves the bytes.
    QNetworkReply* createDataReply(Operation op, const QNetworkRequest& request, const QByteArray& bytes,
                                   const QByteArray& contentType = QByteArray());
    // A reply that fails at once, as for a request of nothing.
    QNetworkReply* emptyReply();
    // The opened file's bytes, up to QFileUtils::maxWholeFileBytes; a larger
    // file is refused.
    QNetworkReply* createFileReply(Operation op, const QNetworkRequest& request, QFile* opened,
                                   const QByteArray& contentType = QByteArray());
    // Null when no thumbnail can be made. Image is the picture opened by
    // createRequest; a missing thumbnail is made from it.
    QNetworkReply* createImageReply(Operation op, const QNetworkRequest& request, QIODevice* outgoingData,
                                    QFile* image = nullptr);
    bool createThumbnail(const QString& imagePath, const QString& thumbPath, QFile* image = nullptr);

private:
    // Logs the warning (with the URL for %1) when there is one.
    QNetworkReply* rejectRequest(const QUrl& url, const QString& warning = QString());
    // Opens the local file when the manager may serve it: a regular file,
    // and for a confined manager one whose opened descriptor lies inside
    // the folder (see QFileUtils::openRegularFile).
    bool openAllowedFile(QFile* file, const QString& path) const;

    int m_mode;
    bool m_localServing = false;
    QDir m_resourceRoot;
    bool m_confined = false;
    // As given to confineToFolder.
    QString m_givenFolder;
    // Canonical; empty when no folder is allowed.
    QString m_folder;
};

} // namespace Utils
} // namespace Pellix
