#pragma once

#include "DesignView.h"
#include "KidsBookController.h"
#include "PropertiesDock.h"

#include <QPointer>

#include <memory>

class ActionPluginWidget;
class KidsBookToolbar;
class PropertiesBridge;

class QMenu;
class QSignalMapper;
class RichtextBridge;
class ZoomToolbar;

namespace Ui {
class KidsBookDesignView;
}

namespace Pellix {
class KidsBookJSB;
namespace Metrics {
class MetricsBridge;
}
namespace Utils {
class VLQWebView;
}
} // namespace Pellix

// The page editor of kids' books: the page document in a page-sized frame of
// an outer page, edited by the kids' page scripts, which reach the program
// through four objects made anew for each document ("bridge",
// "richtextBridge", "propertyBridge", "metricsBridge"). The view asks the
// scripts for the edited page, offers a context menu that depends on what
// was right-clicked, zooms, reads text out of the artwork under a tap
// target (ocr) and gives the main window its properties dock, "Edit CSS"
// action, text toolbar and zoom toolbar.
class KidsBookDesignView : public DesignView, public KidsBookController
{
    Q_OBJECT

public:
    explicit KidsBookDesignView(QWidget* parent = nullptr);
    ~KidsBookDesignView() override;

    QWidget* getWidget() override;
    void clearView() override;
    QList<PluginWidget*> getPluginWidgets() override;
    bool isDirty() override;
    void savePage() override;
    void loadPage() override;
    void setPage(Pellix::Page* page) override;
    void setScriptLocale() override;
    QString getCSSFromView() override;
    QString getHTMLFromView() override;
    QStringList getStyleSheetPaths() override;

    QString getStyleSheetFromModel() override;
    QString getCSSPath() override;
    QVariantMap getSettings() override;
    void setContextMenuIgnored(bool ignore) override;
    bool showConfirmation(const QString& message) override;
    bool confirmAdditionOfTextPopup() override;
    double getZoomValue() override;

    Pellix::Utils::VLQWebView* webView() const;
    // The objects of the document shown (null before the first one).
    Pellix::KidsBookJSB* pageBridge() const { return m_pageBridge; }
    RichtextBridge* richtextBridge() const { return m_richtextBridge; }
    PropertiesBridge* propertiesBridge() const { return m_propertiesBridge; }
    Pellix::Metrics::MetricsBridge* metricsBridge() const { return m_metricsBridge; }

    // Null in a view made without its plug-ins.
    PropertiesDock* propertiesDock() const { return m_propertiesDock; }
    KidsBookToolbar* kidsBookToolbar() const { return m_toolbar; }
    ZoomToolbar* zoomToolbar() const { return m_zoomToolbar; }
    ActionPluginWidget* editCssAction() const { return m_editCssAction; }
    // The context menu of an element type (ElementTypes 1 to 4); null for others.
    QMenu* contextMenu(int elementType) const;
    QAction* autoDetectTextAction() const;
    bool isContextMenuIgnored() const { return m_ignoreNextContextMenu; }

public slots:
    void ocr();
    void showContextMenu(const QPoint& position);
    void zoomPage(int zoom);
    void addBridgeObject();
    void viewReadyWrapper();
    void addBaseTextWithTextPopup();
    void addTapTargetWithTextPopup();
    void saveAndRefresh();

protected:
    // A view without plug-ins (the off-screen processor) makes no toolbars,
    // docks or actions for the main window.
    enum class Plugins
    {
        Made,
        None
    };
    KidsBookDesignView(QWidget* parent, Plugins plugins);

    void changeEvent(QEvent* event) override;

private:
    void setupToolbars();
    void setupDesignView(Pellix::KidsBookJSB* bridge);
    void setupContextMenus(Pellix::KidsBookJSB* bridge);
    void retranslateUi();
    QWebFrame* frame() const;
    QString evaluateText(const QString& statement) const;
    // The frame's own source can still load after the page was set into it,
    // and its error page then takes the page's place: the page goes in again.
    void keepPageContent(bool ok);
    // Puts the page into the outer page's frame.
    void fillPageFrame(QWebFrame* f);

    std::unique_ptr<Ui::KidsBookDesignView> m_ui;
    QByteArray m_content;
    int m_contentRestores = 0;
    Pellix::KidsBookJSB* m_pageBridge = nullptr;
    // Placed and deleted by the main window, which may delete it first;
    // the view deletes it when no window placed it.
    QPointer<PropertiesDock> m_propertiesDock;
    PropertiesBridge* m_propertiesBridge = nullptr;
    KidsBookToolbar* m_toolbar = nullptr;
    RichtextBridge* m_richtextBridge = nullptr;
    ZoomToolbar* m_zoomToolbar = nullptr;
    ActionPluginWidget* m_editCssAction = nullptr;
    QSignalMapper* m_mapper = nullptr;
    QMenu* m_pageMenu = nullptr;
    QMenu* m_baseTextWithPopupMenu = nullptr;
    QMenu* m_tapTargetMenu = nullptr;
    QMenu* m_baseTextMenu = nullptr;
    // The document's usage counter for its scripts; the view's own, replaced
    // with each document.
    Pellix::Metrics::MetricsBridge* m_metricsBridge = nullptr;
    bool m_ignoreNextContextMenu = false;
};
