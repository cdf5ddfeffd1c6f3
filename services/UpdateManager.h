#pragma once

#include <QObject>
#include <QString>

class QUrl;

namespace Pellix {
namespace Update {

class UpdateCheckThread;
class UpdateDownloadThread;
class UpdateInfo;

// Decides what the updater does: resumes or offers what an earlier run left,
// runs the update check, starts a download for each new offer and asks the
// user to install a verified download at start or at close.
class UpdateManager : public QObject
{
    Q_OBJECT
public:
    explicit UpdateManager(QObject* parent = nullptr);
    ~UpdateManager() override;

    // The operating-system version code offers are compared with. Offers name
    // a minimum Windows version code; this platform counts as the newest
    // Windows the toolkit knows (Windows 10, 0x00c0), so only an offer that
    // asks for something newer is refused.
    static constexpr int runningOsVersionCode = 0x00c0;

signals:
    void installRequested();
    void stopCheck();
    void stopDownload();

public slots:
    void init();
    void programClosed();
    void downloadUpdate(Pellix::Update::UpdateInfo* update);
    void processUpdate(Pellix::Update::UpdateInfo* info);
    void closeThreads();

protected:
    // The install prompt (modal, Yes or No); true for Yes.
    virtual bool askToInstall(const QString& title, const QString& text, const QString& informativeText,
                              const QString& detailedText);
    // Hands the installer to the desktop shell; false when the shell refuses.
    virtual bool openInstaller(const QUrl& installer);

private:
    void startCheckThread();
    void startDownloadThread(UpdateInfo* info);
    bool launchInstaller();
    bool promptForUpdate(bool checkAfterSkip);

    static bool isNewer(const UpdateInfo* info);
    static bool isDownloadable(const UpdateInfo* info);
    bool pendingInstallerIsIntact() const;

    UpdateCheckThread* m_checkThread = nullptr;
    UpdateDownloadThread* m_downloadThread = nullptr;
    UpdateInfo* m_pending = nullptr;
    bool m_prompted = false;
};

} // namespace Update
} // namespace Pellix
