/*
 * Edits a kids' book page inside a web frame and carries the result back to the page model.
 * setPage() stores the model and loadPage() turns its design HTML into bytes, which
 * fillPageFrame() sets into the inner frame. As that frame's script world is cleared,
 * addBridgeObject() replaces the four script objects, and the script's loadingDone then marks the
 * view ready. From there data flows back by evaluating VLKidsEdit calls: isDirty() compares the
 * answers with the model and savePage() stores them. Menu and toolbar commands travel the other
 * way, as signals of the current page bridge, so connections to it must be rebuilt with each
 * document.
 */
#include "KidsBookDesignView.h"
#include "ui_KidsBookDesignView.h"

#include "ActionPluginWidget.h"
#include "BookContext.h"
#include "ClassLogger.h"
#include "ConfirmationDialog.h"
#include "DontShowAgainDialog.h"
#include "ElementTypes.h"
#include "KidsBookDesignViewSettings.h"
#include "KidsBookJSB.h"
#include "KidsBookPage.h"
#include "KidsBookToolbar.h"
#include "KidsTextDetection.h"
#include "LocalizationUtils.h"
#include "MetricVocabulary.h"
#include "MetricsBridge.h"
#include "PageHtmlUtils.h"
#include "PropertiesBridge.h"
#include "PropertiesDock.h"
#include "QDomUtils.h"
#include "RichtextBridge.h"
#include "SharedConstants.h"
#include "TimedOperation.h"
#include "UserDialogs.h"
#include "VLQWebView.h"
#include "VLSettings.h"
#include "ZoomLevelComboBox.h"
#include "ZoomToolbar.h"

#include <QEvent>
#include <QFileInfo>
#include <QMenu>
#include <QRegularExpression>
#include <QSignalMapper>
#include <QUrl>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace {

VL_CLASS_LOGGER(logger, "FixedLayoutBook.KidsBook.KidsBookDesignView")

// Whitespace simplified, then every space removed.
QString squeezed(const QString& text)
{
    // Turns "a \n b" into "a b" first and then into "ab", so two texts that differ in whitespace
    // alone come out equal.
    QString result = text.simplified();
    result.remove(QLatin1Char(' '));
    return result;
}

} // namespace

// The public way in makes the plug-ins; the protected constructor lets a subclass go without them.
KidsBookDesignView::KidsBookDesignView(QWidget* parent)
    : KidsBookDesignView(parent, Plugins::Made)
{}

// The form comes first, because the web view and the menu actions used by the later steps belong
// to it. Without plug-ins the edit action, dock and toolbars stay null, which is why they are
// tested before use elsewhere.
KidsBookDesignView::KidsBookDesignView(QWidget* parent, Plugins plugins)
    : DesignView(parent)
    , m_ui(new Ui::KidsBookDesignView)
{
    m_ui->setupUi(this);
    const bool withPlugins = plugins == Plugins::Made;
    if (withPlugins) {
        m_editCssAction = new ActionPluginWidget(this);
        m_editCssAction->setObjectName(QStringLiteral("actionEditCss"));
    }
    // Runs after the edit action is made, since it also sets that action's text and tool tip.
    retranslateUi();
    if (withPlugins)
        setupToolbars();
    // This bridge serves until the first page document arrives; addBridgeObject() then deletes it
    // and makes its successor. It has no QObject parent, so the view deletes it by hand.
    auto* bridge = new Pellix::KidsBookJSB(this, nullptr);
    m_pageBridge = bridge;
    setupDesignView(bridge);
    setupContextMenus(bridge);
    m_propertiesBridge = new PropertiesBridge(this);
    if (withPlugins) {
        // The main window places the dock; the view never deletes it.
        m_propertiesDock = new PropertiesDock(nullptr);
        m_propertiesDock->setBridge(m_propertiesBridge);
    }
    // Tied to this one bridge object, so addBridgeObject() has to make the same connection again
    // for each new bridge.
    connect(this, &DesignView::pageSpecificCSSModified, bridge, &Pellix::KidsBookJSB::stylesheetModified);
}

KidsBookDesignView::~KidsBookDesignView()
{
    // The page may still call into the objects while it goes: drop it first.
    dropWebView(m_ui->wvDesignView);
    // From here on webView() gives null instead of a pointer to the view that was dropped.
    m_ui->wvDesignView = nullptr;
    delete m_pageBridge;
    m_pageBridge = nullptr;
    // The dock can outlive this view, so it must let go of the bridge before the bridge is
    // deleted. The toolbar is released from its bridge below in the same order.
    if (m_propertiesDock)
        m_propertiesDock->setBridge(nullptr);
    delete m_propertiesBridge;
    m_propertiesBridge = nullptr;
    if (m_toolbar)
        m_toolbar->setRichtextBridge(nullptr);
    delete m_richtextBridge;
    m_richtextBridge = nullptr;
    delete m_metricsBridge;
    m_metricsBridge = nullptr;
    // A main window that placed the dock removes and deletes it; without
    // one the dock has no parent and would outlive the view.
    if (m_propertiesDock && !m_propertiesDock->parent())
        m_propertiesDock->deleteLater();
}

void KidsBookDesignView::setupToolbars()
{
    // The toolbar gets a rich text bridge at once, though no document is open; addBridgeObject()
    // swaps in a new one later. The toolbars have the view as parent.
    m_toolbar = new KidsBookToolbar(this);
    m_richtextBridge = new RichtextBridge(this);
    m_toolbar->setRichtextBridge(m_richtextBridge);
    m_toolbar->setEnabled(true);
    m_zoomToolbar = new ZoomToolbar(this);
    m_zoomToolbar->setEnabled(true);
    connect(m_zoomToolbar->zoomComboBox(), &ZoomLevelComboBox::zoomLevelChanged, this, &KidsBookDesignView::zoomPage);
}

void KidsBookDesignView::setupDesignView(Pellix::KidsBookJSB* bridge)
{
    if (!bridge) {
        logger().error(QStringLiteral("Setup design view: bridge is null!"));
        return;
    }
    Pellix::Utils::VLQWebView* view = webView();
    if (VLSettings::instance()->isAttributeUnlocked(VLSettings::Attribute(0)))
        view->settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    // With this policy Qt sends customContextMenuRequested instead of showing the web view's own
    // menu, and showContextMenu() decides what appears.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    // Pages load the files of their own book only; there is none yet.
    view->confineToFolder(QString());
    // A placeholder from the program's resources, shown until loadPage() brings in a book page.
    view->load(QUrl(QStringLiteral("qrc:/html/html/dummy-template.html")));
    connect(view, &QWidget::customContextMenuRequested, this, &KidsBookDesignView::showContextMenu);
    if (m_editCssAction)
        connect(m_editCssAction, &QAction::triggered, this, &DesignView::showCSSEditingDialog);
}

void KidsBookDesignView::setupContextMenus(Pellix::KidsBookJSB* bridge)
{
    if (!bridge) {
        logger().error(QStringLiteral("Setup design view: bridge is null!"));
        return;
    }
    // One menu for each kind of element that can be right-clicked; contextMenu() picks among them.
    // They are built once and outlive the page documents, while the bridge behind them changes.
    m_pageMenu = new QMenu(this);
    m_pageMenu->addAction(m_ui->actionAddPopupWithTapTarget);
    m_pageMenu->addAction(m_ui->actionAddPopupWithText);
    m_baseTextWithPopupMenu = new QMenu(this);
    m_baseTextWithPopupMenu->addAction(m_ui->actionDeletePopupWithText);
    m_baseTextWithPopupMenu->addAction(m_ui->actionDeletePopupOnly);
    m_tapTargetMenu = new QMenu(this);
    m_tapTargetMenu->addAction(m_ui->actionDeletePopupWithTapTarget);
    m_tapTargetMenu->addAction(m_ui->actionAutoDetectText);
    m_baseTextMenu = new QMenu(this);
    m_baseTextMenu->addAction(m_ui->actionDeleteTextOnly);
    m_baseTextMenu->addAction(m_ui->actionAttachPopup);
    // Handled by the view itself, so this action is left out of the mapper below and the page
    // script gets no code for it.
    connect(m_ui->actionAutoDetectText, &QAction::triggered, this, &KidsBookDesignView::ocr);

    m_mapper = new QSignalMapper(this);
    // These numbers are what the page script receives, so they must stay in step with it.
    // Triggering actionDeletePopupOnly, for example, makes the mapper emit mappedInt(2), which
    // reaches the script as contextMenuCallback(2).
    const QList<QPair<QAction*, int>> codes{{m_ui->actionAddPopupWithText, 0},
                                            {m_ui->actionAddPopupWithTapTarget, 1},
                                            {m_ui->actionDeletePopupOnly, 2},
                                            {m_ui->actionDeletePopupWithText, 3},
                                            {m_ui->actionDeletePopupWithTapTarget, 4},
                                            {m_ui->actionDeleteTextOnly, 5},
                                            {m_ui->actionAttachPopup, 6}};
    for (const auto& code : codes) {
        connect(code.first, &QAction::triggered, m_mapper, QOverload<>::of(&QSignalMapper::map));
        m_mapper->setMapping(code.first, code.second);
    }
    // Signal to signal: the bridge passes the code on with no slot between. The connection ends
    // with this bridge and is made again in addBridgeObject().
    connect(m_mapper, &QSignalMapper::mappedInt, bridge, &Pellix::KidsBookJSB::contextMenuCallback);
}

void KidsBookDesignView::retranslateUi()
{
    m_ui->retranslateUi(this);
    if (m_editCssAction) {
        m_editCssAction->setText(tr("Edit CSS"));
        m_editCssAction->setToolTip(tr("Edit CSS"));
    }
}

Pellix::Utils::VLQWebView* KidsBookDesignView::webView() const
{
    return m_ui->wvDesignView;
}

// The frame that holds the page document, not the main frame around it. Callers test for null, as
// there may be no such frame yet.
QWebFrame* KidsBookDesignView::frame() const
{
    return DesignView::designFrame(m_ui->wvDesignView);
}

// Gives an empty string both when there is no frame and when the script's answer has no text form,
// so callers can't tell these cases from an empty answer. savePage() needs that difference and
// evaluates its statement directly.
QString KidsBookDesignView::evaluateText(const QString& statement) const
{
    QWebFrame* f = frame();
    return f ? f->evaluateJavaScript(statement).toString() : QString();
}

QWidget* KidsBookDesignView::getWidget()
{
    return this;
}

// Both frame connections are cut before the empty document is set, so that clearing the view
// neither makes new bridges nor triggers a restore. Emptying m_content also stops
// keepPageContent(), which does nothing without content.
void KidsBookDesignView::clearView()
{
    if (QWebFrame* f = frame()) {
        disconnect(f, &QWebFrame::javaScriptWindowObjectCleared, this, &KidsBookDesignView::addBridgeObject);
        disconnect(f, &QWebFrame::loadFinished, this, &KidsBookDesignView::keepPageContent);
    }
    m_content.clear();
    webView()->setHtml(QString(), QUrl());
}

// The list holds just the widgets that exist: it is empty for a view without plug-ins, and the
// dock drops out once the main window has deleted it, because its QPointer is then null.
QList<PluginWidget*> KidsBookDesignView::getPluginWidgets()
{
    QList<PluginWidget*> plugins;
    if (m_propertiesDock)
        plugins << m_propertiesDock;
    if (m_editCssAction)
        plugins << m_editCssAction;
    if (m_toolbar)
        plugins << m_toolbar;
    if (m_zoomToolbar)
        plugins << m_zoomToolbar;
    return plugins;
}

// Compares CSS first, where a difference settles the answer, and then HTML. Without a page there
// is nothing to save and the result is false.
bool KidsBookDesignView::isDirty()
{
    logger().info(QStringLiteral("Starting dirty book check ..."));
    if (!m_page)
        return false;
    // Both sides are squeezed alike, so that reformatted whitespace in the editor's output doesn't
    // count as an edit.
    const QString modelHtml = squeezed(m_page->designViewHtml());
    const QString viewHtml = squeezed(getHTMLFromView());
    // A null pointer means the page has no page-level CSS; the CSS comparison is then skipped and
    // the HTML alone decides.
    if (const QString* css = m_page->pageLevelCss()) {
        logger().debug(QStringLiteral("Some css found, will do comparision."));
        const QString viewCss = getCSSFromView();
        logger().debug(QStringLiteral("Model css: %1 View css: %2").arg(*css, viewCss));
        // CSS is only simplified, not squeezed: runs of whitespace shrink to one space, but "a b"
        // and "ab" still differ.
        if (css->simplified() != viewCss.simplified()) {
            logger().info(QStringLiteral("CSS not same in view and model. Save confirmation dialog will be shown"));
            return true;
        }
        logger().info(QStringLiteral("CSS same in model and view. Looking for div tags ..."));
    } else {
        logger().debug(QStringLiteral("No css in mode."));
    }
    logger().info(QStringLiteral("Checking wether the kids book html and div tags are dirty or not."));
    if (QDomUtils::isSameHtml(viewHtml, modelHtml))
        return false;
    logger().info(QStringLiteral("Page is dirty"));
    logger().debug(m_page->filePath());
    return true;
}

void KidsBookDesignView::savePage()
{
    if (!m_page)
        return;
    const QString css = getCSSFromView();
    m_page->setPageLevelCss(css);
    QWebFrame* f = frame();
    // Kept as a QVariant rather than read through getHTMLFromView(), because the check below needs
    // the type: a missing frame or a failed script gives no string, and conversion to text would
    // hide that.
    const QVariant body = f ? f->evaluateJavaScript(QStringLiteral("VLKidsEdit.getHTMLBody();")) : QVariant();
    // Anything but a body would empty the page.
    if (body.type() != QVariant::String || body.toString().trimmed().isEmpty()) {
        logger().error(QStringLiteral("The page editor gave no page body; the page keeps its content"));
        return;
    }
    // setBodyHtml() is called on the kids' page class, so a page of another type takes no body
    // here.
    if (auto* kidsPage = qobject_cast<Pellix::KidsBookPage*>(m_page))
        kidsPage->setBodyHtml(body.toString());
}

// Shows the stored page by loading an outer page around an inner frame and filling that frame
// through the callback. The page must have been given to setPage() before; with none set, the view
// stays as it is.
void KidsBookDesignView::loadPage()
{
    if (!m_page)
        return;
    const QUrl pageUrl = QUrl::fromLocalFile(m_page->filePath());
    const QString html = m_page->designViewHtml();
    if (html.isEmpty()) {
        // Nothing of the page left before stays on show to be typed into;
        // the view stays not ready, so no save writes this page.
        logger().warn(QStringLiteral("The page gave no design HTML; it is not shown"));
        clearView();
        const QString message = tr("This page cannot be shown. Its file is left as it is.");
        webView()->setHtml(QStringLiteral("<html><body style=\"font-family: sans-serif; color: #555; "
                                          "text-align: center; margin-top: 4em;\"><p>%1</p></body></html>")
                               .arg(message.toHtmlEscaped()),
                           QUrl());
        return;
    }
    const Pellix::Metrics::TimedOperation timing(Pellix::Metrics::pageUiLoadMetric);
    Pellix::Utils::VLQWebView* view = webView();
    // The constructor confined the view to no folder at all, so the book's folder has to be opened
    // up before the page starts to ask for its images and styles.
    view->confineToFolder(bookFolderOf(m_page));
    // The bytes are kept as a member because keepPageContent() may have to set them again after
    // this method has returned. The restore count starts afresh for each page load.
    m_content = html.toUtf8();
    m_contentRestores = 0;
    setOuterPage(view, getEmbedFrameHtml(pageUrl), pageUrl, [this](QWebFrame* f) { fillPageFrame(f); });
}

void KidsBookDesignView::fillPageFrame(QWebFrame* f)
{
    // This is the outer page's body, the area around the page frame. A mouse press there is passed
    // to the script inside the frame, which resets its current edit element; the frame's own
    // document would not see that press.
    QWebElement body = webView()->page()->mainFrame()->findFirstElement(QStringLiteral("body"));
    body.setAttribute(QStringLiteral("onmousedown"),
                      QStringLiteral("designFrame.contentWindow.VLKidsEdit.resetCurrentEditElement(true);"));
    // Before the content: it is parsed at once, and its scripts need the bridges.
    connect(f, &QWebFrame::javaScriptWindowObjectCleared, this, &KidsBookDesignView::addBridgeObject,
            Qt::UniqueConnection);
    // Unique connections keep a frame that is filled twice from calling the slots twice per
    // document, which would replace the bridges a second time.
    connect(f, &QWebFrame::loadFinished, this, &KidsBookDesignView::keepPageContent, Qt::UniqueConnection);
    f->setContent(m_content, pageContentType);
}

// Runs after each load of the page frame and tells by the editor script whether the page is still
// there. If VLKidsEdit is missing, the kept bytes are set again.
void KidsBookDesignView::keepPageContent(bool ok)
{
    Q_UNUSED(ok)
    QWebFrame* f = frame();
    // Setting the content ends in another loadFinished and so comes back here; the limit stops
    // that loop. The count goes from 0 to 1 to 2 with two restores, and a third failure is left
    // alone.
    if (!f || !m_page || m_content.isEmpty() || m_contentRestores >= 2)
        return;
    // typeof is used because it gives "undefined" for a name that was never declared, where
    // reading the name itself would raise a script error.
    if (f->evaluateJavaScript(QStringLiteral("typeof VLKidsEdit")).toString() != QLatin1String("undefined"))
        return;
    ++m_contentRestores;
    logger().warn(QStringLiteral("The page frame lost the page to another load; setting it again"));
    f->setContent(m_content, pageContentType);
}

// Stores the pointer and nothing else: what is on screen changes with the next loadPage().
void KidsBookDesignView::setPage(Pellix::Page* page)
{
    m_page = page;
}

// The variable lives in the document's global scope and is lost with it, so addBridgeObject()
// calls this for each new document.
void KidsBookDesignView::setScriptLocale()
{
    if (QWebFrame* f = frame())
        f->evaluateJavaScript(QStringLiteral("var locale = '%1';").arg(LocalizationUtils::language()));
}

QString KidsBookDesignView::getCSSFromView()
{
    return evaluateText(QStringLiteral("VLKidsEdit.getStyleSheetFromDOM();"));
}

QString KidsBookDesignView::getHTMLFromView()
{
    return evaluateText(QStringLiteral("VLKidsEdit.getHTMLBody();"));
}

// Asks a function of the page's scripts, not of VLKidsEdit. A sheet that is linked twice is listed
// once, at its first place.
QStringList KidsBookDesignView::getStyleSheetPaths()
{
    QWebFrame* f = frame();
    QStringList paths = f ? f->evaluateJavaScript(QStringLiteral("getStyleSheetPaths();")).toStringList()
                          : QStringList();
    paths.removeDuplicates();
    return paths;
}

// The model tells a page without CSS (null) from one with empty CSS; the script gets "" for both.
QString KidsBookDesignView::getStyleSheetFromModel()
{
    const QString* css = m_page ? m_page->pageLevelCss() : nullptr;
    return css ? *css : QString();
}

QString KidsBookDesignView::getCSSPath()
{
    if (!m_page)
        return QString();
    // A relative path is made absolute first, since the URL has to stand by itself inside the
    // script.
    return QUrl::fromLocalFile(QFileInfo(m_page->filePath()).absoluteFilePath()).toString();
}

QVariantMap KidsBookDesignView::getSettings()
{
    return KidsBookDesignViewSettings::instance().settings();
}

void KidsBookDesignView::setContextMenuIgnored(bool ignore)
{
    m_ignoreNextContextMenu = ignore;
}

// The dialog is modal and the script waits for the answer inside its call. A dialog closed without
// being accepted counts as a no.
bool KidsBookDesignView::showConfirmation(const QString& message)
{
    ConfirmationDialog dialog(this);
    dialog.setWindowTitle(SharedConstants::appDisplayName);
    dialog.setMessage(message);
    dialog.setLearnMoreVisible(false);
    return UserDialogs::instance()->execDialog(&dialog) == QDialog::Accepted;
}

bool KidsBookDesignView::confirmAdditionOfTextPopup()
{
    const QString message =
        QStringLiteral("<p><br>%1<br><br>%2</p>")
            .arg(tr("This creates a box on the page that your readers double-tap to open a text pop-up. The pop-up "
                    "contains larger text for easier reading on smaller devices."),
                 tr("To add text to the pop-up, click the View Pop-Up button."));
    // The dialog's outcome isn't looked at, so the message informs and can't stop the pop-up from
    // being added.
    DontShowAgainDialog::showUnlessDismissed(QStringLiteral("dontshow.textpopup"), message);
    return true;
}

double KidsBookDesignView::getZoomValue()
{
    return webView()->zoomFactor();
}

// Null for an unlisted type is a normal answer: showContextMenu() then falls through to its
// inspect menu.
QMenu* KidsBookDesignView::contextMenu(int elementType) const
{
    switch (elementType) {
    case FS:
        return m_pageMenu;
    case BASETEXTONLY:
        return m_baseTextMenu;
    case BASETEXTWITHTEXTPOPUP:
        return m_baseTextWithPopupMenu;
    case TAPTARGET:
        return m_tapTargetMenu;
    default:
        return nullptr;
    }
}

QAction* KidsBookDesignView::autoDetectTextAction() const
{
    return m_ui->actionAutoDetectText;
}

// Asks the page script which element is current and picks the menu by its type, so the script must
// have updated its current element before the menu is requested.
void KidsBookDesignView::showContextMenu(const QPoint& position)
{
    if (m_ignoreNextContextMenu) {
        // Used up by one request, so the right-click after the ignored one shows a menu again.
        m_ignoreNextContextMenu = false;
        return;
    }
    QWebFrame* f = frame();
    const QVariantMap current = f ? f->evaluateJavaScript(QStringLiteral("VLKidsEdit.getCurrentEditElement();")).toMap()
                                  : QVariantMap();
    // Stays false when the script named no element or gave a type that isn't a number, so that the
    // 0 from the failed conversion isn't taken for an element type.
    bool known = false;
    const int type = current.value(QStringLiteral("elementType")).toInt(&known);
    QMenu* menu = known ? contextMenu(type) : nullptr;
    if (menu == m_tapTargetMenu) {
        const QString bookLanguage = m_page && m_page->book() ? m_page->book()->metadata().language() : QString();
        // Set anew each time, as both languages can change between clicks. The match is exact:
        // with a book language of "en-US" the action is hidden.
        m_ui->actionAutoDetectText->setVisible(LocalizationUtils::language() == QLatin1String("en")
                                               && bookLanguage == QLatin1String("en"));
    }
    const QPoint global = webView()->mapToGlobal(position);
    if (menu) {
        UserDialogs::instance()->execMenu(menu, global);
        return;
    }
    if (VLSettings::instance()->isAttributeUnlocked(VLSettings::Attribute(0))) {
        QMenu inspect;
        inspect.addAction(webView()->pageAction(QWebPage::InspectElement));
        UserDialogs::instance()->execMenu(&inspect, global);
    }
}

// Takes a percentage: 150 becomes the factor 1.5 for the view and for the script. The script hears
// of it only while a page is set.
void KidsBookDesignView::zoomPage(int zoom)
{
    if (zoom > 0) {
        webView()->setZoomFactor(zoom / 100.0);
        logger().info(QStringLiteral("Changed zoom to %1%").arg(zoom));
    }
    if (m_page && m_pageBridge)
        m_pageBridge->restoreZoom(zoom / 100.0);
}

// Called when the frame's script world has been cleared for a new document and before that
// document's scripts run, so the objects are in place when the scripts look for them. Each old
// object is detached, released by its dock or toolbar and deleted before its successor is made.
void KidsBookDesignView::addBridgeObject()
{
    QWebFrame* f = frame();
    if (!f)
        return;
    // The objects of the previous document go; a script that kept them
    // reaches nothing of this view any more.
    if (m_pageBridge) {
        // The three calls cover the bridge's own signals, this view's signals to it and the menu
        // mapper's signals to it.
        m_pageBridge->disconnect();
        disconnect(m_pageBridge);
        m_mapper->disconnect(m_pageBridge);
        delete m_pageBridge;
    }
    // Both connections start from objects that outlive the document, so without them the new
    // bridge would get neither CSS changes nor menu choices.
    m_pageBridge = new Pellix::KidsBookJSB(this, nullptr);
    connect(this, &DesignView::pageSpecificCSSModified, m_pageBridge, &Pellix::KidsBookJSB::stylesheetModified);
    connect(m_mapper, &QSignalMapper::mappedInt, m_pageBridge, &Pellix::KidsBookJSB::contextMenuCallback);

    if (m_richtextBridge) {
        m_richtextBridge->disconnect();
        if (m_toolbar)
            m_toolbar->setRichtextBridge(nullptr);
        delete m_richtextBridge;
    }
    // The toolbar and this view must both be tied to the new object; otherwise the toolbar's
    // commands would not reach the page.
    m_richtextBridge = new RichtextBridge(this);
    if (m_toolbar)
        m_toolbar->setRichtextBridge(m_richtextBridge);
    connect(m_richtextBridge, &RichtextBridge::addBaseTextWithTextPopup, this,
            &KidsBookDesignView::addBaseTextWithTextPopup);
    connect(m_richtextBridge, &RichtextBridge::addTapTargetWithTextPopup, this,
            &KidsBookDesignView::addTapTargetWithTextPopup);

    if (m_propertiesBridge) {
        m_propertiesBridge->disconnect();
        if (m_propertiesDock)
            m_propertiesDock->setBridge(nullptr);
        delete m_propertiesBridge;
    }
    m_propertiesBridge = new PropertiesBridge(this);
    if (m_propertiesDock)
        m_propertiesDock->setBridge(m_propertiesBridge);

    // A request to ignore a right-click made by the document before must not swallow the first one
    // in the new document.
    m_ignoreNextContextMenu = false;

    delete m_metricsBridge;
    m_metricsBridge = new Pellix::Metrics::MetricsBridge(this);

    // The names are the globals by which the page scripts find the objects, so they can't be
    // changed on this side alone.
    f->addToJavaScriptWindowObject(QStringLiteral("bridge"), m_pageBridge);
    f->addToJavaScriptWindowObject(QStringLiteral("richtextBridge"), m_richtextBridge);
    f->addToJavaScriptWindowObject(QStringLiteral("propertyBridge"), m_propertiesBridge);
    f->addToJavaScriptWindowObject(QStringLiteral("metricsBridge"), m_metricsBridge);
    setScriptLocale();
    // The script reports through emitLoadingDone() once it has started, which makes the view
    // ready. The constructor's bridge has no such connection.
    connect(m_pageBridge, &Pellix::KidsBookJSB::loadingDone, this, &KidsBookDesignView::viewReadyWrapper);
}

void KidsBookDesignView::viewReadyWrapper()
{
    setViewReady();
}

// The rich text bridge's signal ends here and goes on as a signal of the page bridge, which the
// page script listens to. The script makes the elements; this side changes nothing in the page.
void KidsBookDesignView::addBaseTextWithTextPopup()
{
    if (!m_pageBridge) {
        logger().warn(QStringLiteral("Javascript bridge is NULL when the signal is emitted"));
        return;
    }
    logger().info(QStringLiteral("Creating Base Text and Text Popup"));
    emit m_pageBridge->emitAddBaseTextWithTextPopup();
}

void KidsBookDesignView::addTapTargetWithTextPopup()
{
    if (!m_pageBridge) {
        logger().warn(QStringLiteral("Javascript bridge is NULL when the signal is emitted"));
        return;
    }
    logger().info(QStringLiteral("Creating Tap Target and Text Popup"));
    emit m_pageBridge->emitAddTapTargetWithTextPopup();
}

void KidsBookDesignView::saveAndRefresh()
{
    DesignView::saveAndRefresh();
}

// The script's locale is set once per document, so new texts for the widgets would not reach the
// open page; the page is therefore saved and refreshed as well, before the form's texts change.
void KidsBookDesignView::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        DesignView::saveAndRefresh();
        retranslateUi();
    }
    DesignView::changeEvent(event);
}

// The cast gives null for no page as well as for a page of another kind, and both end the call
// quietly.
void KidsBookDesignView::ocr()
{
    auto* page = qobject_cast<Pellix::KidsBookPage*>(m_page);
    if (!page)
        return;
    // Works on the frame and zoom as they are at this moment, and lives only until this call
    // returns.
    KidsTextDetection detection(page, frame(), getZoomValue());
    detection.run(this);
}
