#pragma once

#include "DesignView.h"

#include <QMetaObject>

#include <memory>

class ImageManagerDock;
class ToolBarPlugin;
class ZoomLevelComboBox;

namespace Ui {
class MangaDesignView;
}

namespace Pellix {
namespace Utils {
class VLQWebView;
} // namespace Utils
} // namespace Pellix

// The page view of manga books. Manga pages are not edited in place: the
// view shows the current page, or the facing pair it belongs to, on the
// emulated device screen the preview uses (filled and driven through the
// shell's DesignViewHost), and offers a toolbar with the zoom box and the
// image manager, through which a page image is replaced. It has no bridge
// objects, writes nothing into the page model and never becomes ready, so
// saving only logs. Logs under "FixedLayoutBook.MangaBook.MangaDesignView".
class MangaDesignView : public DesignView
{
    Q_OBJECT

public:
    explicit MangaDesignView(QWidget* parent = nullptr);
    // The toolbar and the image manager are deleted later, unless the main
    // window, which places them, has done so already.
    ~MangaDesignView() override;

    QWidget* getWidget() override;
    void clearView() override;
    // The manga toolbar, then the image manager.
    QList<PluginWidget*> getPluginWidgets() override;
    bool isDirty() override;
    void savePage() override;
    void loadPage() override;
    void setPage(Pellix::Page* page) override;
    void setScriptLocale() override;
    QString getCSSFromView() override;
    QString getHTMLFromView() override;
    QStringList getStyleSheetPaths() override;

    // Forgets the page, loads the bare device page and resets the zoom.
    virtual void initWebView();

    Pellix::Utils::VLQWebView* webView() const;
    ToolBarPlugin* mangaToolbar() const { return m_mangaToolbar; }
    ZoomLevelComboBox* zoomBox() const { return m_zoomBox; }
    ImageManagerDock* imageManager() const { return m_imageManager; }

public slots:
    // Zoom in percent; below 1 it is ignored.
    void zoomPage(int zoom);
    // The device page has loaded: places the current page, or its pair.
    void displayPage(bool ok);
    // An image was replaced: shows the page again and renews the thumbnails
    // of the pages that show it.
    void saveAndRefresh();

protected:
    void changeEvent(QEvent* event) override;

private:
    void createMangaToolbar();
    void forgetPage();

    std::unique_ptr<Ui::MangaDesignView> m_ui;
    ToolBarPlugin* m_mangaToolbar = nullptr;
    ZoomLevelComboBox* m_zoomBox = nullptr;
    ImageManagerDock* m_imageManager = nullptr;
    // The page's console hears of failed image replacements.
    QMetaObject::Connection m_replaceFailures;
    // The loaded document is the device page of the current page, so pages
    // may be placed into it (not the bare page, nor the emptied view).
    bool m_devicePageShown = false;
};
