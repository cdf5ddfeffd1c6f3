/*
 * Shows one comic page live in a web view and links the page's scripts to Qt toolbars, docks and
 * dialogs. Toolbar actions go through a signal mapper to the current page bridge, and what the
 * script reports comes back as signals of that bridge. Loading sets an outer page with a frame
 * inside that gets the page's HTML; when the frame's script window is cleared, a fresh set of
 * bridges replaces the old one. Saving and the dirty check have the script generate the CSS and
 * then the HTML, which alters the live page, so the dirty check ends with a reload.
 */
#include "ComicDesignView.h"

#include "BookContext.h"
#include "BoundedEventLoop.h"
#include "ClassLogger.h"
#include "ComicPage.h"
#include "ComicPageJSB.h"
#include "DesignViewHost.h"
#include "ImageManagerDock.h"
#include "ImageScalingState.h"
#include "ImageUtils.h"
#include "Layout.h"
#include "LocalizationUtils.h"
#include "PageHtmlUtils.h"
#include "PaneDetectionSettingsDialog.h"
#include "PanelManagerBridge.h"
#include "PanelManagerDock.h"
#include "PanelToolBar.h"
#include "PropertiesBridge.h"
#include "PropertiesDock.h"
#include "QDomUtils.h"
#include "RegionDetectionThread.h"
#include "RichTextToolbar.h"
#include "RichtextBridge.h"
#include "SharedConstants.h"
#include "TargetDefinitionDialog.h"
#include "ToolBarPlugin.h"
#include "UserDialogs.h"
#include "VLNetworkAccessManager.h"
#include "VLNonClosingProgressDialog.h"
#include "VLQWebPage.h"
#include "VLQWebView.h"
#include "VLSettings.h"
#include "ZoomLevelComboBox.h"

#include <QAction>
#include <QEvent>
#include <QIcon>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSignalMapper>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

namespace {

VL_CLASS_LOGGER(logger, "FixedLayoutBook.ComicBook.ComicDesignView")

// The comic toolbar events the actions send.
enum ComicEvent : int
{
    // These values are the mapper's ids, the numbers JSHandler emits to the page bridge and the
    // ids by which disableEl finds an action, so changing one changes all three uses. 5 has no
    // action here.
    ToggleParentDragging = 0,
    NavigateNextTarget = 1,
    NavigatePreviousTarget = 2,
    ToggleAutoResize = 3,
    Undo = 4,
    SortPanes = 6
};

// How long the panel view dialog may take to show the page.
constexpr int targetPageLoadLimitMs = 120000;

QString iconPath(const QString& name)
{
    return QStringLiteral(":/icon/icons/") + name;
}

} // namespace

// The order of the steps counts: createForm makes the actions that the toolbar and the mapper
// take, and the toolbar brings the zoom box that initWebView connects. The bridges made here serve
// until addBridgeObject first replaces them.
ComicDesignView::ComicDesignView(QWidget* parent)
    : DesignView(parent)
{
    createForm();

    m_richTextToolbar = new RichTextToolbar(this);
    m_richtextBridge = new RichtextBridge(this);
    m_richTextToolbar->setRichtextBridge(m_richtextBridge);
    m_richTextToolbar->setEnabled(false);

    createComicToolBar();
    createActionMapper();
    initWebView();

    // Made after initWebView, which sets this pointer to null, and before connectPlugins, which
    // connects to it.
    m_pageBridge = new ComicPageJSB(this);
    m_propertiesBridge = new PropertiesBridge(this);
    m_propertiesDock = new PropertiesDock();
    m_propertiesDock->setBridge(m_propertiesBridge);
    m_imageManager = new ImageManagerDock();
    m_panelManagerBridge = new PanelManagerBridge(this);
    m_panelManagerDock = new PanelManagerDock();
    m_panelManagerDock->setView(m_webView);
    m_panelToolBar = new PanelToolBar();
    m_panelManagerDock->setPanelToolBar(m_panelToolBar);

    m_panelManagerDock->registerAction(QStringLiteral("setMagFactor"), m_actionSetMagFactor, ContextMenu | DockToolbar);
    m_panelManagerDock->registerAction(QStringLiteral("editPanelView"), m_actionEditPanelView,
                                       ContextMenu | DockToolbar | PanelToolbar);
    m_panelManagerDock->registerAction(QStringLiteral("showPanelView"), m_actionShowPanelView,
                                       ContextMenu | DockToolbar | PanelToolbar);

    m_targetDefinitionDialog = new TargetDefinitionDialog();
    m_targetDefinitionDialog->setWindowTitle(SharedConstants::appDisplayName);

    // These five are created without this view as parent, so the destructor releases them through
    // this list. The rich text toolbar is created with the view and is not listed.
    m_plugins << m_comicToolBar << m_propertiesDock << m_imageManager << m_panelManagerDock << m_panelToolBar;
    connectPlugins();
    retranslateUi();
}

ComicDesignView::~ComicDesignView()
{
    dropWebView(m_webView);
    m_webView = nullptr;
    // Created without a parent, so nothing else here would delete it.
    delete m_targetDefinitionDialog;
    // The main window may still hold the plug-ins in this call chain.
    for (const QPointer<QObject>& plugin : qAsConst(m_plugins)) {
        // The guarded pointer is null once a plug-in has been destroyed elsewhere, for example
        // along with a window that adopted it, so it is not deleted twice.
        if (plugin)
            plugin->deleteLater();
    }
}

void ComicDesignView::createForm()
{
    setObjectName(QStringLiteral("Frame"));
    setWindowIcon(QIcon(iconPath(QStringLiteral("book.png"))));
    setFrameShape(QFrame::Box);
    setFrameShadow(QFrame::Raised);
    m_layout = new QVBoxLayout(this);
    m_layout->setObjectName(QStringLiteral("verticalLayout"));
    m_webView = new Pellix::Utils::VLQWebView(this, AnyLocal);
    m_webView->setObjectName(QStringLiteral("wvDesignView"));
    // Pages load the files of their own book only; there is none yet.
    m_webView->confineToFolder(QString());
    m_webView->setEnabled(true);
    m_webView->setMinimumHeight(200);
    m_layout->addWidget(m_webView);

    m_actionDetectPane = makeAction(QStringLiteral("actionDetectPane"), QStringLiteral("detect-pane.svg"));
    m_actionNextPane = makeAction(QStringLiteral("actionNextPane"), QStringLiteral("next.svg"));
    m_actionPreviousPane = makeAction(QStringLiteral("actionPreviousPane"), QStringLiteral("previous.svg"));
    m_actionPaneDetectionSettings = makeAction(QStringLiteral("actionPaneDetectionSettings"),
                                               QStringLiteral("preferences-pane.svg"));
    m_actionUndo = makeAction(QStringLiteral("actionUndo"), QStringLiteral("undo.svg"));
    m_actionSortPane = makeAction(QStringLiteral("actionSortPane"), QStringLiteral("sort.svg"));
    m_actionDragTapRegion = makeAction(QStringLiteral("actionDragTapRegion"), QStringLiteral("drag-tap-region.svg"),
                                       true);
    // Made without an icon name because it needs one picture for each state: locked while
    // unchecked, unlocked while checked.
    m_actionViewPaneAutoAdjust = makeAction(QStringLiteral("actionViewPaneAutoAdjust"), QString(), true);
    QIcon lock;
    lock.addFile(iconPath(QStringLiteral("locked.svg")), QSize(), QIcon::Normal, QIcon::Off);
    lock.addFile(iconPath(QStringLiteral("unlocked.svg")), QSize(), QIcon::Normal, QIcon::On);
    m_actionViewPaneAutoAdjust->setIcon(lock);
    m_actionProperties = makeAction(QStringLiteral("actionProperties"), QStringLiteral("css-properties.svg"), true);
    m_actionEditPanelView = makeAction(QStringLiteral("actionEditPanelView"), QStringLiteral("edit-panel-view.svg"));
    m_actionSetMagFactor = makeAction(QStringLiteral("actionSetMagFactor"),
                                      QStringLiteral("set-magnification-factor.svg"));
    m_actionShowPanelView = makeAction(QStringLiteral("actionShowPanelView"), QStringLiteral("show-panel-view.svg"),
                                       true);
    m_actionEditCSS = makeAction(QStringLiteral("actionEditCSS"), QStringLiteral("edit-css.svg"));
    m_actionDetectPane->setShortcut(QKeySequence(QStringLiteral("Ctrl+D")));
    m_actionPaneDetectionSettings->setShortcut(QKeySequence(QStringLiteral("Ctrl+G")));
    m_actionEditCSS->setShortcut(QKeySequence(QStringLiteral("Ctrl+Shift+H")));
}

QAction* ComicDesignView::makeAction(const QString& name, const QString& icon, bool checkable)
{
    auto* action = new QAction(this);
    action->setObjectName(name);
    if (!icon.isEmpty())
        action->setIcon(QIcon(iconPath(icon)));
    action->setCheckable(checkable);
    return action;
}

void ComicDesignView::createComicToolBar()
{
    m_comicToolBar = new ToolBarPlugin(QStringLiteral("ComicToolBar"), tr("Comic Toolbar"));
    m_zoomBox = new ZoomLevelComboBox(m_comicToolBar);
    m_zoomBox->setEditable(true);
    m_zoomBox->setCurrentIndex(-1);
    m_zoomBox->setMinimumContentsLength(1);
    // Text typed into the editable box can be used as a zoom level without being added to the
    // list.
    m_zoomBox->setInsertPolicy(QComboBox::NoInsert);

    m_comicToolBar->addAction(m_actionProperties);
    m_comicToolBar->addSeparator();
    m_comicToolBar->addAction(m_actionSortPane);
    m_comicToolBar->addSeparator();
    m_comicToolBar->addAction(m_actionDetectPane);
    m_comicToolBar->addAction(m_actionPaneDetectionSettings);
    m_comicToolBar->addSeparator();
    m_comicToolBar->addAction(m_actionUndo);
    m_comicToolBar->addSeparator();
    m_comicToolBar->addAction(m_actionPreviousPane);
    m_comicToolBar->addAction(m_actionNextPane);
    m_comicToolBar->addSeparator();
    m_comicToolBar->addAction(m_actionEditCSS);
    m_comicToolBar->addSeparator();
    m_comicToolBar->addWidget(m_zoomBox);
    m_comicToolBar->addSeparator();
    m_comicToolBar->addAction(m_actionViewPaneAutoAdjust);
    m_comicToolBar->addAction(m_actionDragTapRegion);

    // Shown when the main window places the plug-ins.
    m_comicToolBar->visible = false;
    m_comicToolBar->hide();
}

// Gives each action an id that JSWrapper and disableEl can turn back into the action. The actions'
// own signals are connected in initWebView, because the two checkable ones report on toggled and
// the others on triggered.
void ComicDesignView::createActionMapper()
{
    m_actionMapper = new QSignalMapper(this);
    m_actionMapper->setMapping(m_actionDragTapRegion, ToggleParentDragging);
    m_actionMapper->setMapping(m_actionNextPane, NavigateNextTarget);
    m_actionMapper->setMapping(m_actionPreviousPane, NavigatePreviousTarget);
    m_actionMapper->setMapping(m_actionViewPaneAutoAdjust, ToggleAutoResize);
    m_actionMapper->setMapping(m_actionUndo, Undo);
    m_actionMapper->setMapping(m_actionSortPane, SortPanes);
}

void ComicDesignView::initWebView()
{
    m_page = nullptr;
    m_pageBridge = nullptr;

    // With the inspector unlocked the view keeps its built-in context menu, which leads to the
    // developer tools. Otherwise the custom policy replaces that menu with a signal.
    if (VLSettings::instance()->isAttributeUnlocked(VLSettings::WebInspector))
        m_webView->page()->settings()->setAttribute(QWebSettings::DeveloperExtrasEnabled, true);
    else
        m_webView->setContextMenuPolicy(Qt::CustomContextMenu);
    m_webView->load(QUrl(QStringLiteral("qrc:/html/html/edit-page-template.html")));

    connect(m_actionDetectPane, &QAction::triggered, this, &ComicDesignView::detectCurrentPageRegion);
    // Picks the overload without arguments. It finds the action through sender(), so it has to be
    // the connected slot itself; called from a lambda it would not see the action.
    const auto map = qOverload<>(&QSignalMapper::map);
    connect(m_actionDragTapRegion, &QAction::toggled, m_actionMapper, map);
    connect(m_actionViewPaneAutoAdjust, &QAction::toggled, m_actionMapper, map);
    connect(m_actionNextPane, &QAction::triggered, m_actionMapper, map);
    connect(m_actionPreviousPane, &QAction::triggered, m_actionMapper, map);
    connect(m_actionUndo, &QAction::triggered, m_actionMapper, map);
    connect(m_actionSortPane, &QAction::triggered, m_actionMapper, map);
    // Both actions were made unchecked, so this turns them on. Nothing listens to the mapper
    // before addBridgeObject runs, so no event reaches a page; initJSStates passes the two states
    // on later.
    m_actionViewPaneAutoAdjust->toggle();
    m_actionDragTapRegion->toggle();
    // Undo is not among paneActions, so setPaneActionsEnabled leaves it alone. It becomes
    // available through disableEl with id 4 and disabled false.
    m_actionUndo->setEnabled(false);
    connect(m_actionPaneDetectionSettings, &QAction::triggered, this, &ComicDesignView::showDetectPaneSettings);

    m_zoomBox->reset();
    connect(m_zoomBox, &ZoomLevelComboBox::zoomLevelChanged, this, &ComicDesignView::zoomPage);
    connect(m_actionEditCSS, &QAction::triggered, this, &DesignView::showCSSEditingDialog);
}

void ComicDesignView::connectPlugins()
{
    // The action and the dock follow each other: a click shows or hides the dock, and a dock
    // closed by its own button unchecks the action. setChecked does not emit triggered, so the two
    // connections cannot run in a circle.
    connect(m_actionProperties, &QAction::triggered, m_propertiesDock, &QDockWidget::setVisible);
    connect(m_propertiesDock->toggleViewAction(), &QAction::toggled, m_actionProperties, &QAction::setChecked);
    // The cast gives null if the page uses another kind of network manager; the image dock is then
    // not fed from here.
    if (auto* manager = qobject_cast<Pellix::Utils::VLNetworkAccessManager*>(m_webView->page()->networkAccessManager()))
        connect(manager, &Pellix::Utils::VLNetworkAccessManager::addImage, m_imageManager, &ImageManagerDock::addImage);
    connect(m_webView, &QWebView::loadFinished, m_panelManagerDock, &PanelManagerDock::initDock);
    connect(m_imageManager, &ImageManagerDock::imageReplaced, this, &ComicDesignView::saveAndRefresh);
    // Covers the bridge made in the constructor; addBridgeObject makes the same connection for
    // each bridge that follows.
    connect(this, &DesignView::pageSpecificCSSModified, m_pageBridge, &ComicPageJSB::stylesheetModified);
}

void ComicDesignView::retranslateUi()
{
    // The texts are marked so that the translation files list them.
    const auto set = [](QAction* action, const char* text, const char* toolTip) {
        action->setText(tr(text));
        action->setToolTip(tr(toolTip));
    };
    set(m_actionDetectPane, QT_TR_NOOP("Detect Panels"), QT_TR_NOOP("Auto Detect Panels"));
    set(m_actionNextPane, QT_TR_NOOP("Next Panel"), QT_TR_NOOP("Next Panel"));
    set(m_actionPreviousPane, QT_TR_NOOP("Previous Panel"), QT_TR_NOOP("Previous Panel"));
    set(m_actionPaneDetectionSettings, QT_TR_NOOP("Panel Detection Settings"), QT_TR_NOOP("Panel Detection Settings"));
    set(m_actionUndo, QT_TR_NOOP("Undo"), QT_TR_NOOP("Undo"));
    set(m_actionSortPane, QT_TR_NOOP("Sort Panels"), QT_TR_NOOP("Sort Panels"));
    set(m_actionDragTapRegion, QT_TR_NOOP("Drag Tap Target"), QT_TR_NOOP("Drag Tap Target"));
    set(m_actionViewPaneAutoAdjust, QT_TR_NOOP("Panel View Auto Adjust"), QT_TR_NOOP("Panel View Auto Adjust"));
    set(m_actionProperties, QT_TR_NOOP("Properties"), QT_TR_NOOP("Show/Hide Properties"));
    set(m_actionEditPanelView, QT_TR_NOOP("Edit Panel"), QT_TR_NOOP("Edit Panel"));
    set(m_actionSetMagFactor, QT_TR_NOOP("Set Magnification Factor"), QT_TR_NOOP("Set Magnification Factor"));
    set(m_actionShowPanelView, QT_TR_NOOP("Show Panel"), QT_TR_NOOP("Show Panel"));
    set(m_actionEditCSS, QT_TR_NOOP("Edit CSS"), QT_TR_NOOP("Edit CSS"));
}

void ComicDesignView::changeEvent(QEvent* event)
{
    // Naming the base class skips this class's own saveAndRefresh, which would also renew the
    // thumbnail and the landscape setting.
    if (event->type() == QEvent::LanguageChange) {
        // The page scripts start again with the new language.
        DesignView::saveAndRefresh();
        retranslateUi();
        // The title was translated once when the toolbar was made and retranslateUi sets only the
        // actions, so it has to be set again here.
        m_comicToolBar->setWindowTitle(tr("Comic Toolbar"));
    }
    DesignView::changeEvent(event);
}

QWidget* ComicDesignView::getWidget()
{
    return this;
}

void ComicDesignView::clearView()
{
    // The frame's signals are cut before the view is emptied, so that the empty load neither
    // builds new bridges nor looks to keepPageContent like a page that was lost.
    if (QWebFrame* frame = designFrame(m_webView)) {
        disconnect(frame, &QWebFrame::javaScriptWindowObjectCleared, this, &ComicDesignView::addBridgeObject);
        disconnect(frame, &QWebFrame::loadFinished, this, &ComicDesignView::keepPageContent);
    }
    m_content.clear();
    m_webView->setHtml(QString(), QUrl());
    m_imageManager->clear();
    clearPanels();
}

void ComicDesignView::clearPanels()
{
    // Emptied, the list tells its bridge of the selection it loses: no
    // bridge, so that nothing reaches a page being replaced.
    m_panelManagerDock->setBridge(nullptr);
    m_panelManagerDock->clear();
    m_panelToolBar->reset();
}

QList<PluginWidget*> ComicDesignView::getPluginWidgets()
{
    return QList<PluginWidget*>{m_panelToolBar,     m_comicToolBar,   m_richTextToolbar,
                                m_panelManagerDock, m_propertiesDock, m_imageManager};
}

// Null both when no page is set and when the page is of another kind, so callers need only one
// test.
Pellix::ComicPage* ComicDesignView::comicPage() const
{
    return qobject_cast<Pellix::ComicPage*>(m_page);
}

// The actions that make sense only on a page with panels. Detection, its settings and undo are
// left out and keep their state when these are switched together.
QList<QAction*> ComicDesignView::paneActions() const
{
    return {m_actionDragTapRegion, m_actionNextPane, m_actionPreviousPane, m_actionSortPane,
            m_actionViewPaneAutoAdjust};
}

// Only records the page; loadPage puts it on show. Null is allowed and leaves no page connected to
// the image dock.
void ComicDesignView::setPage(Pellix::Page* page)
{
    // Only the page shown hears of failed replacements.
    disconnect(m_replaceFailures);
    m_page = page;
    if (page)
        m_replaceFailures = connect(m_imageManager, &ImageManagerDock::imageReplaceFailed, page,
                                    &Pellix::Page::emitConsoleMessage);
}

void ComicDesignView::loadPage()
{
    if (!m_page) {
        // Nothing of a page closed stays on show or answers.
        clearView();
        return;
    }
    logger().info(QStringLiteral("Updating design webview with html content from current page"));
    const QUrl pageUrl = QUrl::fromLocalFile(m_page->filePath());
    const QString html = m_page->designViewHtml();
    // Set before the load starts, because the files the new page asks for have to lie in the
    // folder of its own book, not in that of the book shown before.
    m_webView->confineToFolder(bookFolderOf(m_page));
    m_content = html.toUtf8();
    // Each page shown starts with the full allowance of two restores in keepPageContent.
    m_contentRestores = 0;
    setOuterPage(m_webView, getEmbedFrameHtml(pageUrl), pageUrl, [this](QWebFrame* frame) {
        // Before the content: it is parsed at once, and its scripts need the bridges.
        connect(frame, &QWebFrame::javaScriptWindowObjectCleared, this, &ComicDesignView::addBridgeObject,
                Qt::UniqueConnection);
        // Unique for the same reason as the connection above: if the callback meets a frame that
        // is already connected, a second connection would run the slot twice for one load.
        connect(frame, &QWebFrame::loadFinished, this, &ComicDesignView::keepPageContent, Qt::UniqueConnection);
        setFrameContent(frame);
    });
    // The panel view dialog may still hold the page shown before. This makes defineZoom load the
    // dialog again when it is next asked for.
    m_targetPageLoaded = false;
    Pellix::ComicPage* page = comicPage();
    // A page that is not a comic page gives null here and so leaves the pane actions disabled. The
    // page bridge can change this later through its signal of the same name.
    setPaneActionsEnabled(page && page->hasPanels());
}

void ComicDesignView::setFrameContent(QWebFrame* frame)
{
    // The page script lists every panel of the page it starts on: the list
    // of the page shown before goes first.
    clearPanels();
    // Every panel view shows the page's picture: within this load the engine
    // reads and decodes it once instead of once a panel. What was kept before
    // goes first, and the keeping ends with the load, so that a picture
    // replaced later is read afresh.
    VLQWebPage::keepNothing();
    m_webView->keepLoadedFiles();
    // The bytes stay in m_content after this call, so that keepPageContent can set the same page
    // again.
    frame->setContent(m_content, pageContentType);
}

// Checks after each load of the frame whether the page's script is there. If it is not, another
// load took the frame and the content is set again. Every way out other than that retry ends the
// keeping of loaded files that setFrameContent started.
void ComicDesignView::keepPageContent(bool ok)
{
    // The flag does not tell which content was loaded, so the test below looks for the script
    // itself.
    Q_UNUSED(ok)
    QWebFrame* frame = designFrame(m_webView);
    // Getting the main frame means there is no inner frame, and setting the content would
    // overwrite the outer page. The count stops an endless exchange of loads: two loads without
    // the script raise it to 1 and 2, and the third is left as it is.
    if (!frame || frame == m_webView->page()->mainFrame() || !m_page || m_content.isEmpty() || m_contentRestores >= 2) {
        m_webView->stopKeepingLoadedFiles();
        return;
    }
    // typeof gives the text "undefined" for a name that was never declared, where using the name
    // directly would raise a script error.
    if (frame->evaluateJavaScript(QStringLiteral("typeof GView")).toString() != QLatin1String("undefined")) {
        m_webView->stopKeepingLoadedFiles();
        return;
    }
    // Counted before the content is set, so that a load that finishes within that call already
    // meets the new count.
    ++m_contentRestores;
    logger().warn(QStringLiteral("The page frame lost the page to another load; setting it again"));
    setFrameContent(frame);
}

// Clearing the script window drops the objects added to it before, so each run makes four new
// bridges, hands them to the tools and the frame, and connects them. The old ones are detached
// first; otherwise one click or script report could be handled twice.
void ComicDesignView::addBridgeObject()
{
    QWebFrame* frame = designFrame(m_webView);

    // The old page's objects hear and reach nothing; they go once the script
    // call that may have led here has returned.
    if (m_pageBridge) {
        // These connections are cut by hand because deleteLater leaves the old bridge alive, and
        // able to send and receive, until the event loop gets to it.
        disconnect(m_pageBridge, nullptr, this, nullptr);
        disconnect(m_pageBridge, nullptr, m_targetDefinitionDialog, nullptr);
        disconnect(m_pageBridge, nullptr, m_panelToolBar, nullptr);
        disconnect(m_targetDefinitionDialog, nullptr, m_pageBridge, nullptr);
        disconnect(this, nullptr, m_pageBridge, nullptr);
        if (m_page)
            disconnect(m_pageBridge, nullptr, m_page, nullptr);
        m_pageBridge->deleteLater();
    }
    m_pageBridge = new ComicPageJSB(this);
    connect(this, &DesignView::pageSpecificCSSModified, m_pageBridge, &ComicPageJSB::stylesheetModified);

    // Without this each reload would add one more JSWrapper call to every click. Only what the
    // mapper sends is cut; the connections from the actions to the mapper, made once in
    // initWebView, stay.
    disconnect(m_actionMapper, nullptr, nullptr, nullptr);

    // The tool lets go of its bridge before that bridge is released, and gets the new one
    // afterwards. The properties and panel docks below follow the same order.
    m_richTextToolbar->setRichtextBridge(nullptr);
    if (m_richtextBridge) {
        m_richtextBridge->setParent(nullptr);
        m_richtextBridge->deleteLater();
    }
    m_richtextBridge = new RichtextBridge(this);
    m_richTextToolbar->setRichtextBridge(m_richtextBridge);

    m_propertiesDock->setBridge(nullptr);
    if (m_propertiesBridge)
        m_propertiesBridge->deleteLater();
    m_propertiesBridge = new PropertiesBridge(this);
    m_propertiesDock->setBridge(m_propertiesBridge);

    m_panelManagerDock->setBridge(nullptr);
    if (m_panelManagerBridge)
        m_panelManagerBridge->deleteLater();
    m_panelManagerBridge = new PanelManagerBridge(this);
    m_panelManagerDock->setBridge(m_panelManagerBridge);

    if (frame) {
        // These names are the global variables under which the page's scripts find the bridges.
        // The objects stay owned by the C++ side, which is why this method also has to release
        // them.
        frame->addToJavaScriptWindowObject(QStringLiteral("bridge"), m_pageBridge);
        frame->addToJavaScriptWindowObject(QStringLiteral("richtextBridge"), m_richtextBridge);
        frame->addToJavaScriptWindowObject(QStringLiteral("propertyBridge"), m_propertiesBridge);
        frame->addToJavaScriptWindowObject(QStringLiteral("panelManagerBridge"), m_panelManagerBridge);
    }
    if (m_page)
        connect(m_pageBridge, &ComicPageJSB::emitConsoleMessage, m_page, &Pellix::Page::emitConsoleMessage);
    // Runs while the window is still fresh, so the page's scripts find the language already set
    // when they start.
    setScriptLocale();

    // A click travels from the action to the mapper, then to JSWrapper, which adds the checked
    // state, and by JSHandler to the bridge. The first link is connected again here because it was
    // cut with the mapper's other connections.
    connect(m_actionMapper, &QSignalMapper::mappedInt, this, &ComicDesignView::JSWrapper);
    connect(this, &ComicDesignView::JSHandler, m_pageBridge, &ComicPageJSB::JSHandler);
    connect(m_pageBridge, &ComicPageJSB::initJSStates, this, &ComicDesignView::initJSStates);
    connect(m_pageBridge, &ComicPageJSB::setPaneActionsEnabled, this, &ComicDesignView::setPaneActionsEnabled);
    connect(m_pageBridge, &ComicPageJSB::defineZoom, this, &ComicDesignView::defineZoom);
    connect(m_targetDefinitionDialog, &TargetDefinitionDialog::rectChanged, m_pageBridge,
            &ComicPageJSB::zoomRectChanged);
    // The signal is overloaded, so the form with three arguments has to be named for the
    // connection to compile.
    connect(m_pageBridge, qOverload<QVariant, QVariant, QVariantMap>(&ComicPageJSB::itemSelectionChanged),
            m_panelToolBar, &PanelToolBar::activateToolBar);
    connect(m_pageBridge, &ComicPageJSB::disableEl, this, &ComicDesignView::disableEl);
    connect(m_pageBridge, &ComicPageJSB::loadingDone, this, &ComicDesignView::viewReadyWrapper);
    connect(m_pageBridge, &ComicPageJSB::detectPanesInThisPage, this, &ComicDesignView::detectCurrentPageRegion);
    // The view is only the context object, which ends the connection when the view is destroyed.
    // The work itself goes to the host, since this view knows just the page it shows.
    connect(m_pageBridge, &ComicPageJSB::detectPanesInAllPages, this,
            [] { DesignViewHost::instance()->detectPanesInAllPages(); });
}

void ComicDesignView::setScriptLocale()
{
    // For the language "en" the frame runs: var locale = 'en';
    if (QWebFrame* frame = designFrame(m_webView))
        frame->evaluateJavaScript(QStringLiteral("var locale = '") + LocalizationUtils::language()
                                  + QStringLiteral("';"));
}

// Only a string counts as an answer. A missing frame, a script error, undefined or a number all
// give an empty string, which savePage takes as a sign to leave the page alone.
QString ComicDesignView::evaluateString(const QString& statement)
{
    QWebFrame* frame = designFrame(m_webView);
    if (!frame)
        return QString();
    const QVariant result = frame->evaluateJavaScript(statement);
    return result.type() == QVariant::String ? result.toString() : QString();
}

QString ComicDesignView::getCSSFromView()
{
    return evaluateString(QStringLiteral("GView.generateCSS();"));
}

QString ComicDesignView::getHTMLFromView()
{
    return evaluateString(QStringLiteral("GView.generateHTML();"));
}

// The page's CSS and HTML are generated by stripping the live page: the
// scripts tell its state without touching it.
QString ComicDesignView::editState()
{
    return evaluateString(QStringLiteral("GView.editState();"));
}

QStringList ComicDesignView::getStyleSheetPaths()
{
    QWebFrame* frame = designFrame(m_webView);
    if (!frame)
        return QStringList();
    QStringList paths;
    // A result that is not a list, such as the one after a script error, gives no paths.
    for (const QVariant& path : frame->evaluateJavaScript(QStringLiteral("getStyleSheetPaths();")).toList())
        paths << path.toString();
    // A sheet that the page links twice is listed once, at its first position.
    paths.removeDuplicates();
    return paths;
}

// Takes the page's state from the script into m_page. Both texts are fetched before either is
// stored, so a failure leaves the old CSS and HTML together instead of mixing new with old.
void ComicDesignView::savePage()
{
    if (!m_page)
        return;
    logger().info(QStringLiteral("Saving page to file"));
    logger().debug(m_page->displayName());
    // Until the script has taken its first undo state it gives nothing:
    // the page keeps what it has rather than an empty page.
    if (!readyToSave()) {
        logger().info(QStringLiteral("The page script is not ready yet: the page keeps what it has"));
        return;
    }
    // The CSS first: generating the HTML changes the live page.
    const QString css = getCSSFromView();
    logger().debug(css);
    // Without CSS the HTML is not asked for, so the single test below catches a failure of either
    // step. Empty CSS therefore also counts as no answer.
    const QString html = css.isEmpty() ? QString() : getHTMLFromView();
    logger().debug(html);
    if (html.isEmpty()) {
        logger().warn(QStringLiteral("The page script gave no page: the page keeps what it has"));
        return;
    }
    m_page->setPageLevelCss(css);
    m_page->setEditedHtml(html);
}

// False as well when there is no frame or when pageLoaded does not exist yet, because the script
// error then gives an invalid result that converts to false.
bool ComicDesignView::readyToSave()
{
    QWebFrame* frame = designFrame(m_webView);
    return frame && frame->evaluateJavaScript(QStringLiteral("pageLoaded === true;")).toBool();
}

// Compares what the script generates with what the page has stored, CSS first, and stops at the
// first difference. Missing stored CSS or HTML counts as dirty, so that the user is asked rather
// than losing work. The guard reloads on each return after it, the early ones included.
bool ComicDesignView::isDirty()
{
    if (!m_page)
        return false;
    // Generating the CSS and HTML strips the live page: show it again.
    const auto showAgain = qScopeGuard([this] { reload(); });
    const QString* modelCss = m_page->pageLevelCss();
    if (!modelCss) {
        logger().debug(QStringLiteral("Model css is null, will show save confirmation dialog"));
        return true;
    }
    const QString viewCss = getCSSFromView();
    logger().debug(QStringLiteral("Model css: %1 View css: %2").arg(*modelCss, viewCss));
    // simplified() trims the ends and turns each run of white space into one space, so "a {  b }"
    // equals "a { b }". Different indentation or line breaks alone thus do not count as a change.
    if (modelCss->simplified() != viewCss.simplified()) {
        logger().debug(QStringLiteral("CSS not same in view and model. Save confirmation dialog will be shown"));
        return true;
    }
    logger().debug(QStringLiteral("CSS same in model and view"));

    QString edited = m_page->editedHtml();
    if (edited.isEmpty()) {
        logger().debug(QStringLiteral("Edited Html NULL"));
        return true;
    }
    QString current = getHTMLFromView();
    // Both sides are local copies, so the stored HTML is untouched. Only the space character is
    // removed; tabs and line breaks go on to the comparison.
    edited.remove(QLatin1Char(' '));
    current.remove(QLatin1Char(' '));
    logger().debug(QStringLiteral("Edited Html: %1 Current Html: %2").arg(edited, current));
    if (!QDomUtils::isSameHtml(edited, current)) {
        logger().info(QStringLiteral("Page is dirty"));
        return true;
    }
    return false;
}

void ComicDesignView::zoomPage(int zoom)
{
    if (zoom < 1)
        return;
    // The box counts in percent and the view in factors: 150 gives 1.5. Values below 1 were turned
    // away above, so the factor is above zero.
    m_webView->setZoomFactor(zoom / 100.0);
    logger().info(QStringLiteral("Changed zoom to %1").arg(zoom));
}

void ComicDesignView::viewReadyWrapper()
{
    setViewReady();
}

// Adds the action's state to its id. With Drag Tap Target switched on this emits (0, true); Next
// Panel is not checkable, so it gives (1, false).
void ComicDesignView::JSWrapper(int eventId)
{
    auto* action = qobject_cast<QAction*>(m_actionMapper->mapping(eventId));
    emit JSHandler(eventId, action && action->isCheckable() && action->isChecked());
}

// A page script that has just started does not know the state of the two checkable actions, so
// they are sent as if they had been toggled. The other mapped actions are single commands without
// a state to pass on.
void ComicDesignView::initJSStates()
{
    JSWrapper(ToggleParentDragging);
    JSWrapper(ToggleAutoResize);
}

void ComicDesignView::setPaneActionsEnabled(bool enabled)
{
    for (QAction* action : paneActions())
        action->setEnabled(enabled);
}

// Reverse path of the mapper: (4, false) makes Undo available and (4, true) disables it. An id
// without an action maps to null and is ignored.
void ComicDesignView::disableEl(int eventId, bool disabled)
{
    if (auto* action = qobject_cast<QAction*>(m_actionMapper->mapping(eventId)))
        action->setEnabled(!disabled);
}

void ComicDesignView::saveAndRefresh()
{
    DesignView::saveAndRefresh();
    if (!m_page)
        return;
    // The whole new image: a clip of no size would leave the old thumbnail.
    m_page->updateThumbnail(QString(), QRect());
    // A lock value of 0 passes false and any other value true. A page without a book leaves the
    // host's setting as it is.
    if (Pellix::BookContext* book = m_page->book())
        DesignViewHost::instance()->setLandscapeView(int(book->metadata().orientationLock()) != 0);
}

// Makes sure that the dialog holds the current page, waiting in a local event loop if needed, and
// then opens it on the given rectangle. Later requests for the same page skip the load.
void ComicDesignView::defineZoom(QVariant x, QVariant y, QVariant w, QVariant h)
{
    // The dialog holds a whole copy of the page: it is made when first asked
    // for, not with every page shown, where it doubled the work of showing a
    // page of many panels.
    if (m_loadingTargetPage)
        return; // asked again while the page loads: the first request shows the dialog
    if (!m_targetPageLoaded && m_page) {
        // Events handled while waiting may destroy this view; the guarded pointer then turns null.
        QPointer<ComicDesignView> alive(this);
        m_loadingTargetPage = true;
        BoundedEventLoop loop;
        bool finished = false;
        // Connected before loadPage is called, so that a load which finishes within that call is
        // noticed as well. The flag then skips the wait, which would be for a signal that has
        // already passed.
        const QMetaObject::Connection loaded = connect(m_targetDefinitionDialog->webView(), &QWebView::loadFinished,
                                                       &loop, [&finished, &loop] {
                                                           finished = true;
                                                           loop.quit();
                                                       });
        if (m_targetDefinitionDialog->loadPage(m_page) && !finished)
            loop.execFor(targetPageLoadLimitMs);
        // Goes through the connection handle instead of the dialog, which is deleted together with
        // the view and may be gone by now.
        disconnect(loaded);
        // Once the view is gone no member may be touched, not even the loading flag below.
        if (!alive)
            return;
        m_loadingTargetPage = false;
        // Stays false when the load did not start or ran out of time, so that the next request
        // tries again. The dialog is opened in either case.
        m_targetPageLoaded = finished;
    }
    m_targetDefinitionDialog->setRectAndExec(x, y, w, h);
}

bool ComicDesignView::confirm(const QString& text, const QString& informativeText)
{
    QMessageBox box(this);
    box.setWindowTitle(SharedConstants::appDisplayName);
    box.setText(text);
    box.setInformativeText(informativeText);
    box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Ok);
    // Anything but Ok, such as closing the box, counts as a refusal. Ok is the default button, so
    // Enter agrees.
    return UserDialogs::instance()->execDialog(&box) == QMessageBox::Ok;
}

// Asks before work is lost: on a page not made by the application, or on one that already has
// panels. A page of the application without panels goes straight to detection. Each refusal leaves
// the page as it is and skips the reload.
void ComicDesignView::detectCurrentPageRegion()
{
    Pellix::ComicPage* page = comicPage();
    if (!page)
        return;
    logger().info(QStringLiteral("Detecting panes in"));
    logger().debug(page->displayName());
    if (!page->isGeneratedByApp()) {
        logger().info(QStringLiteral("Pane detection on Non-VL Created Page"));
        logger().warn(QStringLiteral("Non-VL page encountered"));
        if (!confirm(tr("This page was not created using %1, so detecting panels will cause some information to be "
                        "lost. Your image will be preserved.")
                         .arg(SharedConstants::appDisplayName),
                     tr("Do you want to continue?"))) {
            logger().info(QStringLiteral("User cancelled pane detection on Non-VL Created Page"));
            return;
        }
    } else if (page->hasPanels()) {
        logger().info(QStringLiteral("Pane detection on VL created Page with panes"));
        logger().warn(QStringLiteral("Repetitive pane detection encountered"));
        if (!confirm(tr("Panel detection has already been done on this page."), tr("Do you want discard all these?"))) {
            logger().info(QStringLiteral("User cancelled pane detection on VL Created Page"));
            return;
        }
    }
    // When scaling has failed for image 0 of the layout, detection ends here with only a log entry
    // and no message. A page without a layout goes on.
    if (page->layout() && page->layout()->scalingState(0) == Pellix::ImageScalingState::Failed) {
        logger().info(QStringLiteral("Panel Detection not done due to image scaling failed"));
        return;
    }
    runDetection(page);
    // runDetection returns only after its thread has ended, so the page shown again here already
    // has the result.
    reload();
}

// Does the detection on a thread of its own while a dialog runs the event loop, so that the window
// keeps painting. To the caller it is still one blocking call.
void ComicDesignView::runDetection(Pellix::ComicPage* page)
{
    auto* thread = new RegionDetectionThread(page);
    thread->setParent(this);
    ui::VLNonClosingProgressDialog dialog(this);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.setWindowTitle(SharedConstants::appDisplayName);
    dialog.setAllowCancel(false);
    dialog.setLabelText(tr("Detecting Panels..."));
    // Equal limits give a busy indicator instead of a percentage, as the thread reports no
    // progress here.
    dialog.setRange(0, 0);
    // Queued: delivered by the dialog's own loop, also when the thread ended
    // before the dialog ran.
    connect(thread, &QThread::finished, &dialog, &QWidget::close, Qt::QueuedConnection);
    thread->start(QThread::NormalPriority);
    // A thread that is already over needs no dialog. If it ends just after this test, the queued
    // close still reaches the dialog's loop and ends it.
    if (!thread->isFinished())
        UserDialogs::instance()->execDialog(&dialog);
    // The thread object goes only once its run is over.
    thread->wait();
    delete thread;
}

// Changes only the stored settings; no detection is started, so the panels on the page stay until
// the user runs it.
void ComicDesignView::showDetectPaneSettings()
{
    Pellix::ComicPage* page = comicPage();
    if (!page)
        return;
    const QImage image = ImageUtils::readImage(page->imagePath());
    logger().info(QStringLiteral("Pane detection settings launched"));
    PaneDetectionSettingsDialog dialog(page->paneDetectionParams(), image, nullptr);
    dialog.setWindowTitle(SharedConstants::appDisplayName);
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    if (UserDialogs::instance()->execDialog(&dialog) != QDialog::Accepted)
        return;
    // Reached only after the dialog was accepted; cancelling leaves the page's settings as they
    // were.
    page->setPaneDetectionParams(dialog.paneDetectionParams());
    logger().info(QStringLiteral("Pane detection settings changed"));
}
