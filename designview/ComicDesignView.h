#pragma once

#include "DesignView.h"

#include <QList>
#include <QPointer>

class ComicPageJSB;
class ImageManagerDock;
class PanelManagerBridge;
class PanelManagerDock;
class PanelToolBar;
class PropertiesBridge;
class PropertiesDock;
class QAction;
class QSignalMapper;
class QVBoxLayout;
class QWebFrame;
class RichTextToolbar;
class RichtextBridge;
class TargetDefinitionDialog;
class ToolBarPlugin;
class ZoomLevelComboBox;

namespace Pellix {
class ComicPage;
namespace Utils {
class VLQWebView;
} // namespace Utils
} // namespace Pellix

// The page editor of comic books: shows the current comic page in a
// device-sized frame where the comic page scripts edit its panels, gives
// the scripts their bridges on every page load, relays the comic toolbar's
// actions to them as event ids, runs panel detection on the page and writes
// the page back (CSS first, then HTML) when saved. The page DOM is the
// working copy; the view keeps only the states of its actions. Logs under
// "FixedLayoutBook.ComicBook.ComicDesignView".
class ComicDesignView : public DesignView
{
    Q_OBJECT

public:
    explicit ComicDesignView(QWidget* parent = nullptr);
    ~ComicDesignView() override;

    QWidget* getWidget() override;
    void clearView() override;
    // The panel toolbar, comic toolbar, rich-text toolbar, panel manager
    // dock, properties dock and image manager dock.
    QList<PluginWidget*> getPluginWidgets() override;
    // Compares the view's CSS and HTML with the model's; the page is shown
    // again afterwards, since generating them changes the live page.
    bool isDirty() override;
    void savePage() override;
    bool readyToSave() override;
    void loadPage() override;
    void setPage(Pellix::Page* page) override;
    void setScriptLocale() override;
    QString getCSSFromView() override;
    QString getHTMLFromView() override;
    QStringList getStyleSheetPaths() override;
    QString editState() override;

    virtual void initWebView();
    virtual void createActionMapper();

    Pellix::Utils::VLQWebView* webView() const { return m_webView; }
    ComicPageJSB* pageBridge() const { return m_pageBridge; }
    RichtextBridge* richtextBridge() const { return m_richtextBridge; }
    PropertiesBridge* propertiesBridge() const { return m_propertiesBridge; }
    PanelManagerBridge* panelManagerBridge() const { return m_panelManagerBridge; }
    ToolBarPlugin* comicToolBar() const { return m_comicToolBar; }
    ZoomLevelComboBox* zoomBox() const { return m_zoomBox; }
    RichTextToolbar* richTextToolbar() const { return m_richTextToolbar; }
    PropertiesDock* propertiesDock() const { return m_propertiesDock; }
    ImageManagerDock* imageManager() const { return m_imageManager; }
    PanelManagerDock* panelManagerDock() const { return m_panelManagerDock; }
    PanelToolBar* panelToolBar() const { return m_panelToolBar; }
    TargetDefinitionDialog* targetDefinitionDialog() const { return m_targetDefinitionDialog; }

signals:
    // A toolbar event for the page script (relayed by the page bridge).
    void JSHandler(int eventId, bool state);

public slots:
    // Zoom in percent; below 1 is ignored.
    void zoomPage(int zoom);
    void detectCurrentPageRegion();
    void showDetectPaneSettings();
    // The design frame's window object was cleared: new bridges.
    void addBridgeObject();
    void viewReadyWrapper();
    void JSWrapper(int eventId);
    // The states of the two checkable mapped actions, for the script.
    void initJSStates();
    void setPaneActionsEnabled(bool enabled);
    void disableEl(int eventId, bool disabled);
    // After an image of the page was replaced: save, reload, new thumbnail.
    void saveAndRefresh();
    // The page asks for its panel view rectangle: the dialog shows the page
    // with the rectangle given, and its answer goes back to the page.
    void defineZoom(QVariant x, QVariant y, QVariant w, QVariant h);

protected:
    void changeEvent(QEvent* event) override;

private:
    void createForm();
    void createComicToolBar();
    void connectPlugins();
    QAction* makeAction(const QString& name, const QString& icon, bool checkable = false);
    void retranslateUi();
    Pellix::ComicPage* comicPage() const;
    QList<QAction*> paneActions() const;
    // A question with OK and Cancel; true for OK.
    bool confirm(const QString& text, const QString& informativeText);
    // Runs the page's panel detection on its thread under a busy dialog.
    void runDetection(Pellix::ComicPage* page);
    QString evaluateString(const QString& statement);
    // Empties the panel list and the panel toolbar.
    void clearPanels();
    // Sets the page into the design frame, its panel list emptied first.
    void setFrameContent(QWebFrame* frame);
    // The frame's own source can still load after the page was set into it,
    // and its error page then takes the page's place: the page goes in again.
    void keepPageContent(bool ok);

    QVBoxLayout* m_layout = nullptr;
    Pellix::Utils::VLQWebView* m_webView = nullptr;

    QAction* m_actionDetectPane = nullptr;
    QAction* m_actionNextPane = nullptr;
    QAction* m_actionPreviousPane = nullptr;
    QAction* m_actionPaneDetectionSettings = nullptr;
    QAction* m_actionUndo = nullptr;
    QAction* m_actionSortPane = nullptr;
    QAction* m_actionDragTapRegion = nullptr;
    QAction* m_actionViewPaneAutoAdjust = nullptr;
    QAction* m_actionProperties = nullptr;
    QAction* m_actionEditPanelView = nullptr;
    QAction* m_actionSetMagFactor = nullptr;
    QAction* m_actionShowPanelView = nullptr;
    QAction* m_actionEditCSS = nullptr;

    QSignalMapper* m_actionMapper = nullptr;
    ToolBarPlugin* m_comicToolBar = nullptr;
    ZoomLevelComboBox* m_zoomBox = nullptr;
    RichTextToolbar* m_richTextToolbar = nullptr;
    RichtextBridge* m_richtextBridge = nullptr;
    ComicPageJSB* m_pageBridge = nullptr;
    PropertiesDock* m_propertiesDock = nullptr;
    PropertiesBridge* m_propertiesBridge = nullptr;
    ImageManagerDock* m_imageManager = nullptr;
    TargetDefinitionDialog* m_targetDefinitionDialog = nullptr;
    PanelManagerDock* m_panelManagerDock = nullptr;
    PanelManagerBridge* m_panelManagerBridge = nullptr;
    PanelToolBar* m_panelToolBar = nullptr;
    // The plug-ins made without a parent; the main window places them.
    QList<QPointer<QObject>> m_plugins;
    QMetaObject::Connection m_replaceFailures;
    QByteArray m_content;
    int m_contentRestores = 0;
    // Whether the panel view dialog shows the page shown here, and whether it
    // is loading it.
    bool m_targetPageLoaded = false;
    bool m_loadingTargetPage = false;
};
