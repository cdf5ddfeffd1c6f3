#pragma once

#include "GenericTab.h"
#include "Page.h"

#include <QPointer>
#include <QString>

class QWebView;

namespace Pellix {
class CleanPageAccessManager;
namespace Utils {
class VLQWebView;
}
} // namespace Pellix

// The "HTML Preview" tab: the page as a reader sees it. Kids' and comic
// pages show their current markup with the preview script (a double-click on
// a magnification region shows its magnified view); manga pages show on an
// emulated device screen, one page or a pair side by side, whose quarters
// the panel commands walk through. Pages show cleaned and under the views'
// content policy: their own scripts never run.
class PreviewTab : public GenericTab
{
    Q_OBJECT

public:
    explicit PreviewTab(QWidget* tabPage);
    ~PreviewTab() override;

    void setBook(int bookType) override;
    void loadPage(Pellix::Page* page) override;
    void savePage(Pellix::Page* page) override;
    void saveAndReloadPage(Pellix::Page* page) override;
    void clear() override;
    QList<PluginWidget*> plugInWidgets() override;
    bool isDirty() override;

    Pellix::Utils::VLQWebView* webView() const { return m_view; }

    // The device page template with the device size of a manga book (in the
    // main window's landscape view, if on) and the skin border filled in.
    static QString loadDeviceTemplate(const QString& templatePath);
    // Places the page, or the pair it belongs to, into the device page the
    // view has loaded; the pages are saved first, since the device page
    // loads their files. False for a null page.
    static bool loadPagesIntoTemplate(Pellix::Page* page, QWebView* view);

private slots:
    void previewContentLoaded();
    void loadMangaTemplate();
    void nextPaneView();
    void previousPaneView();

private:
    bool isMangaPage() const;
    bool isLeftToRight() const;

    // The view's; it outlives the view, whose page refers to it.
    Pellix::CleanPageAccessManager* m_manager;
    Pellix::Utils::VLQWebView* m_view;
    QPointer<Pellix::Page> m_page;
};
