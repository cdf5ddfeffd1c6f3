#include "HelpDialog.h"

#include "ui_HelpDialog.h"

#include "ClassLogger.h"
#include "HelpBridge.h"
#include "HelpViewer.h"
#include "PageHtmlUtils.h"
#include "Placeholders.h"
#include "QFileUtils.h"
#include "ScriptRequires.h"
#include "UserDialogs.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QUrl>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace {

VL_CLASS_LOGGER(log, "HelpDialog")

const QString helpScript = QStringLiteral(":/js/js/help.js");
const QString genericWrapper = QStringLiteral(":/help/help/generic_wrapper.html");

// The file a relative link names inside the application folder, links
// resolved; "" for anything else: a scheme, a host, an absolute path, "..",
// a file that is not there or that lies outside the folder.
QString applicationFile(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (!url.isValid() || !url.scheme().isEmpty() || !url.authority().isEmpty())
        return QString();
    const QString path = url.path();
    if (path.isEmpty() || QDir::isAbsolutePath(path) || path.split(QLatin1Char('/')).contains(QStringLiteral("..")))
        return QString();
    const QString folder = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
    const QString file = QFileInfo(QDir(folder).filePath(path)).canonicalFilePath();
    if (folder.isEmpty() || !file.startsWith(folder + QLatin1Char('/')))
        return QString();
    return file;
}

// The page with the help script's chain appended to its head. The scripts
// are added in a page of its own that runs nothing and loads no image; only
// its markup is taken over. It is gone before the markup is shown, so that
// no load it started is shared with the help window's own.
QString withHelpScripts(const QString& html)
{
    QWebPage converter;
    converter.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    converter.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    const QString base = QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("help.html"));
    converter.mainFrame()->setHtml(html, QUrl::fromLocalFile(base));
    addHeadScript(converter.mainFrame()->documentElement(), ScriptRequires::resolveScripts(helpScript, {}), QString());
    return converter.mainFrame()->toHtml();
}

bool isWebLink(const QUrl& url)
{
    return url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
           && !url.host().isEmpty();
}

} // namespace

HelpDialog::HelpDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::HelpDialog)
    , m_bridge(new HelpBridge(this))
{
    m_ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // The page never follows a link itself: help.js hands every click to the
    // bridge, and a link activated some other way goes nowhere.
    m_ui->webView->page()->setLinkDelegationPolicy(QWebPage::DelegateAllLinks);
    connect(m_bridge, &HelpBridge::linkActivated, this, &HelpDialog::openLink);
    connect(m_ui->webView->page()->mainFrame(), &QWebFrame::javaScriptWindowObjectCleared, this,
            &HelpDialog::initBridge);
}

HelpDialog::~HelpDialog() = default;

void HelpDialog::setHelpHtml(const QString& html)
{
    m_ui->webView->setHtml(withHelpScripts(html), QUrl());
}

void HelpDialog::setHelpText(const QString& text)
{
    setHelpHtml(replacePlaceholders(QFileUtils::readHtmlFile(genericWrapper), {{QStringLiteral("%%TEXT%%"), text}}));
}

void HelpDialog::initBridge()
{
    // Only the document set by setHelpHtml, which has no address, gets the
    // bridge; a page the help page navigated to does not.
    QWebFrame* frame = m_ui->webView->page()->mainFrame();
    const QUrl url = frame->url();
    if (!url.isEmpty()) {
        log().warn(QStringLiteral("No help bridge for %1").arg(url.toString()));
        return;
    }
    frame->addToJavaScriptWindowObject(QStringLiteral("bridge"), m_bridge);
}

void HelpDialog::openLink(const QString& link)
{
    const QUrl url(link, QUrl::StrictMode);
    if (isWebLink(url)) {
        QDesktopServices::openUrl(url);
        return;
    }
    const QString file = applicationFile(link);
    if (file.isEmpty()) {
        log().warn(QStringLiteral("Help link not opened: %1").arg(link));
        return;
    }
    QDesktopServices::openUrl(QUrl::fromLocalFile(file));
}

void HelpDialog::showHelp(const HelpRequest& request)
{
    HelpDialog dialog(request.parent);
    dialog.setWindowTitle(request.title);
    if (request.size.isValid())
        dialog.setFixedSize(request.size);
    // Pages with pictures need their room; the window starts at least that big.
    if (request.minimumSize.isValid())
        dialog.setMinimumSize(request.minimumSize);
    if (!request.page.isEmpty())
        dialog.setHelpHtml(QFileUtils::readHtmlFile(QFileUtils::helpPath() + request.page));
    else
        dialog.setHelpText(request.text);
    UserDialogs::instance()->execDialog(&dialog);
}
