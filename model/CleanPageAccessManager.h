#pragma once

#include "VLNetworkAccessManager.h"

namespace Pellix {

// The network access manager of views whose frames load page files by
// address (the manga views): a page file it may serve is decoded once by
// its declared charset, cleaned (withoutPageScripts) and served as UTF-8
// under the views' content policy (withContentPolicy).
// Everything else goes as its base class decides.
class CleanPageAccessManager : public Utils::VLNetworkAccessManager
{
    Q_OBJECT

public:
    explicit CleanPageAccessManager(int mode, QObject* parent = nullptr);

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* outgoingData) override;
};

} // namespace Pellix
