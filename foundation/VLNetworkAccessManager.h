#pragma once

#include "SharedTypes.h"

#include <QDir>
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

    QNetworkReply* createLocalReply(bool reject, const QString& suffix, Operation op, const QNetworkRequest& request,
                                    QIODevice* outgoingData);
    QNetworkReply* createRenamedFontReply(Operation op, const QNetworkRequest& request, QIODevice* outgoingData);
    // The requested font (a resource or a local file) under a new unique
    // family name; false, logged, when it cannot be read or renamed.
    bool renamedFont(const QNetworkRequest& request, QByteArray* font);
    // A reply that serves the bytes.
    QNetworkReply* createDataReply(Operation op, const QNetworkRequest& request, const QByteArray& bytes,
                                   const QByteArray& contentType = QByteArray());
    // A reply that fails at once, as for a request of nothing.
    QNetworkReply* emptyReply();
    // Null when no thumbnail can be made.
    QNetworkReply* createImageReply(Operation op, const QNetworkRequest& request, QIODevice* outgoingData);
    bool createThumbnail(const QString& imagePath, const QString& thumbPath);

private:
    // Logs the warning (with the URL for %1) when there is one.
    QNetworkReply* rejectRequest(const QUrl& url, const QString& warning = QString());
    // Whether a confined manager may serve the local file.
    bool isAllowedFile(const QString& path) const;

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
