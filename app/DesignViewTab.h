#pragma once

#include "GenericTab.h"

class DesignView;

// The "Design" tab: the open book's design view, made for the book's type
// and embedded in the tab page. The only tab with plug-ins: the view's.
class DesignViewTab : public GenericTab
{
    Q_OBJECT

public:
    explicit DesignViewTab(QWidget* tabPage);
    ~DesignViewTab() override;

    void setBook(int bookType) override;
    void loadPage(Pellix::Page* page) override;
    // Both act on the page the view shows; the argument only says whether
    // there is one.
    void savePage(Pellix::Page* page) override;
    void saveAndReloadPage(Pellix::Page* page) override;
    void clear() override;
    QList<PluginWidget*> plugInWidgets() override;
    // True whenever the view shows a page: the view is never compared with
    // the model, so every save pushes its state into the page first.
    bool isDirty() override;

    DesignView* view() const { return m_view; }

private:
    void deleteView();

    DesignView* m_view = nullptr;
};
