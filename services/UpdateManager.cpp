/*
 * Takes an offer from discovery to installation. At start, init restores the saved offer and
 * prompts for it, resumes its download or drops it, and a check thread looks for offers unless an
 * installation was requested. A found offer goes to downloadUpdate, which filters it and starts
 * the download thread; the finished one reaches processUpdate and waits in m_pending until
 * programClosed stops both threads and prompts. Offers travel as raw pointers, so each step must
 * delete the offer, keep it or pass it on.
 */
#include "UpdateManager.h"

#include "ClassLogger.h"
#include "LocalizationUtils.h"
#include "SharedConstants.h"
#include "UpdateCheckThread.h"
#include "UpdateDownloadThread.h"
#include "UpdateInfo.h"
#include "UpdateUtils.h"
#include "UserDialogs.h"

#include <QDesktopServices>
#include <QMessageBox>
#include <QRegularExpression>
#include <QUrl>

namespace Pellix {
namespace Update {

namespace {

VL_CLASS_LOGGER(log, "UpdateManager")

} // namespace

UpdateManager::UpdateManager(QObject* parent)
    : QObject(parent)
{}

UpdateManager::~UpdateManager()
{
    // A thread object must not be destroyed while its thread runs.
    closeThreads();
    delete m_checkThread;
    delete m_downloadThread;
    delete m_pending;
}

bool UpdateManager::isNewer(const UpdateInfo* info)
{
    // The minor number counts only when the majors are equal. Against the running 1.3, versions
    // 1.4 and 2.0 are newer, while 1.3 and 0.9 are not.
    return info->major > UpdateInfo::programMajor
           || (info->major == UpdateInfo::programMajor && info->minor > UpdateInfo::programMinor);
}

// An offer is fetched only from an allowed address and with an MD5 to check
// it against; without one it would be fetched again and again.
bool UpdateManager::isDownloadable(const UpdateInfo* info)
{
    static const QRegularExpression md5(QStringLiteral("^[0-9A-Fa-f]{32}$"));
    if (!md5.match(info->hash).hasMatch()) {
        log().warn(QStringLiteral("Ignoring update without a valid checksum"));
        return false;
    }
    if (!UpdateUtils::isAllowedUrl(QUrl(info->url))) {
        log().warn(QStringLiteral("Ignoring update from an address that is not secure: ") + info->url);
        return false;
    }
    return true;
}

bool UpdateManager::pendingInstallerIsIntact() const
{
    // Needs a non-null m_pending. The saved path comes from the settings and could point anywhere,
    // so the folder is tested first and a file outside it is not even hashed.
    return UpdateDownloadThread::isInDownloadFolder(m_pending->savelocation)
           && UpdateUtils::verifyChecksum(m_pending->savelocation, m_pending->hash);
}

void UpdateManager::init()
{
    auto* info = new UpdateInfo();
    info->restoreUpdateInfo();
    // The offer passes to m_pending because promptForUpdate works on that member. A true result
    // means that the prompt was shown and its follow-up done, including a new check where one is
    // due; on false this method drops the offer and starts the check itself.
    if (info->completed && isNewer(info)) {
        m_pending = info;
        if (promptForUpdate(true))
            return;
        delete m_pending;
        m_pending = nullptr;
        startCheckThread();
        return;
    }
    // A completed offer that is no longer newer is typically one already installed: 1.3 was saved,
    // and 1.3 is now running.
    if (info->completed) {
        delete info;
        startCheckThread();
        return;
    }
    // An unfinished download is resumed; the check runs beside it and may replace it with another
    // offer through downloadUpdate.
    if (!info->url.isEmpty() && isDownloadable(info)) {
        startDownloadThread(info);
        startCheckThread();
        return;
    }
    delete info;
    startCheckThread();
}

void UpdateManager::startCheckThread()
{
    log().info(QStringLiteral("Launching check thread"));
    // The stop signal is sent before the new thread is connected, so it reaches only the old one.
    // Waiting is needed because a running QThread must not be deleted.
    if (m_checkThread) {
        emit stopCheck();
        m_checkThread->wait();
        delete m_checkThread;
    }
    m_checkThread = new UpdateCheckThread();
    // Connected before the start, so that no result can be emitted without a receiver.
    connect(m_checkThread, &UpdateCheckThread::updateFound, this, &UpdateManager::downloadUpdate);
    connect(this, &UpdateManager::stopCheck, m_checkThread, &UpdateCheckThread::stopThread);
    m_checkThread->start(QThread::InheritPriority);
}

// Sends no stop signal: a caller must first stop a download that is still running, or the wait
// below lasts as long as that download.
void UpdateManager::startDownloadThread(UpdateInfo* info)
{
    log().info(QStringLiteral("Launching download thread"));
    if (m_downloadThread) {
        // Not running any more is not yet done with: Qt still ends the
        // thread after isRunning() turns false.
        m_downloadThread->wait();
        delete m_downloadThread;
    }
    m_downloadThread = new UpdateDownloadThread(info);
    connect(m_downloadThread, &UpdateDownloadThread::completed, this, &UpdateManager::processUpdate);
    connect(this, &UpdateManager::stopDownload, m_downloadThread, &UpdateDownloadThread::stopThread);
    m_downloadThread->start(QThread::InheritPriority);
}

// Owns the update it is given: each refusal deletes it, and the last line hands it to the download
// thread.
void UpdateManager::downloadUpdate(UpdateInfo* update)
{
    if (runningOsVersionCode < update->minOSVersionRequired) {
        log().info(QStringLiteral("Unsupported OS Version"));
        delete update;
        return;
    }
    // A description that yielded nothing leaves the defaults, 1.3, in the offer, so it ends here
    // too.
    if (update->major == UpdateInfo::programMajor && update->minor == UpdateInfo::programMinor) {
        delete update;
        return;
    }
    if (!isDownloadable(update)) {
        delete update;
        return;
    }
    // The file on disk is tested against the new offer's hash, not the pending one's. The same
    // version published with a different installer is therefore downloaded again.
    if (m_pending && m_pending->major == update->major && m_pending->minor == update->minor
        && UpdateUtils::verifyChecksum(m_pending->savelocation, update->hash)) {
        log().info(QStringLiteral("Already downloaded this update"));
        delete update;
        return;
    }
    if (m_downloadThread && m_downloadThread->isRunning()) {
        if (m_downloadThread->isSameUpdate(update->major, update->minor, update->hash)) {
            log().info(QStringLiteral("Already downloading this update"));
            delete update;
            return;
        }
        log().info(QStringLiteral("Stopping out of date download"));
        emit stopDownload();
        m_downloadThread->wait();
        delete m_downloadThread;
        // Cleared so that startDownloadThread does not wait on and delete the same object again.
        m_downloadThread = nullptr;
    }
    startDownloadThread(update);
}

void UpdateManager::processUpdate(UpdateInfo* info)
{
    log().info(QStringLiteral("Update ready v%1.%2").arg(info->major).arg(info->minor));
    // A fresh download may be asked about even if an earlier one was declined in this run.
    m_prompted = false;
    if (m_pending != info)
        delete m_pending;
    m_pending = info;
}

bool UpdateManager::promptForUpdate(bool checkAfterSkip)
{
    if (!m_pending || m_prompted)
        return false;
    if (!pendingInstallerIsIntact())
        return false;
    // Set before the dialog opens, because a modal dialog keeps handling events and a second call
    // could arrive meanwhile.
    m_prompted = true;
    if (!isNewer(m_pending)) {
        log().info(QStringLiteral("Ignoring older update"));
        return false;
    }
    const QString name = SharedConstants::appDisplayName;
    // If there are no notes in the user's language the detailed text is empty, and the message box
    // shows no details button.
    const bool accepted = askToInstall(
        name, tr("An update for %1 is available.").arg(name),
        tr("Do you want to install this update? You will be prompted to save your open books."),
        m_pending->notes.value(LocalizationUtils::language()));
    // If the second checksum test fails after a Yes, control continues below, so a requested check
    // still starts.
    if (accepted && launchInstaller()) {
        emit installRequested();
        return true;
    }
    if (!accepted)
        log().info(QStringLiteral("Update skipped"));
    // True from init, where the program goes on running; false from programClosed, where a new
    // thread would start during shutdown.
    if (checkAfterSkip)
        startCheckThread();
    return true;
}

bool UpdateManager::launchInstaller()
{
    // The file may have changed while the prompt was open.
    if (!pendingInstallerIsIntact()) {
        log().error(QStringLiteral("Not launching the downloaded update: it no longer matches its checksum"));
        return false;
    }
    if (!openInstaller(QUrl::fromLocalFile(m_pending->savelocation)))
        log().error(QStringLiteral("Couldn't launch downloaded update"));
    return true;
}

bool UpdateManager::askToInstall(const QString& title, const QString& text, const QString& informativeText,
                                 const QString& detailedText)
{
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(text);
    box.setInformativeText(informativeText);
    box.setDetailedText(detailedText);
    box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    // Enter therefore accepts, while Escape chooses No, the only button with a rejecting role.
    box.setDefaultButton(QMessageBox::Yes);
    return UserDialogs::instance()->execDialog(&box) == QMessageBox::Yes;
}

bool UpdateManager::openInstaller(const QUrl& installer)
{
    // Success means that the shell took the request, not that the installation finished.
    return QDesktopServices::openUrl(installer);
}

void UpdateManager::programClosed()
{
    // Both threads have ended before the prompt opens, so no download is still writing when the
    // installer is checked and launched.
    closeThreads();
    promptForUpdate(false);
}

// Blocks until both threads have ended. The pointers stay set, so the destructor can call this
// again after programClosed; waiting on a finished thread returns at once.
void UpdateManager::closeThreads()
{
    if (m_checkThread) {
        emit stopCheck();
        m_checkThread->wait();
    }
    if (m_downloadThread) {
        emit stopDownload();
        m_downloadThread->wait();
    }
}

} // namespace Update
} // namespace Pellix
