#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class PluginWidget;
class QWidget;

namespace Pellix {
class Page;
}

// What the tab manager asks of an editor tab. A tab fills one page of the
// main window's tab widget with its content; pages are borrowed from the
// book and a null page empties the tab.
class GenericTab : public QObject
{
    Q_OBJECT

public:
    // tabPage is not owned; the tab adds its content to its layout.
    explicit GenericTab(QWidget* tabPage);
    ~GenericTab() override;

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    QWidget* tabPage() const { return m_tabPage; }

    // Prepares the tab for a book of the type (0 comic, 1 kids, 2 manga).
    virtual void setBook(int bookType) = 0;
    virtual void loadPage(Pellix::Page* page) = 0;
    // Writes the edits the tab holds into the page model.
    virtual void savePage(Pellix::Page* page) = 0;
    virtual void saveAndReloadPage(Pellix::Page* page) = 0;
    virtual void clear() = 0;
    // The toolbars, docks and actions the tab adds to the main window.
    virtual QList<PluginWidget*> plugInWidgets() = 0;
    // The tab holds edits the page model does not have yet.
    virtual bool isDirty() = 0;

protected:
    // Puts the widget into the tab page's layout; without one the widget
    // stays with the tab, unshown.
    void addToTabPage(QWidget* widget);

private:
    bool m_enabled = true;
    QPointer<QWidget> m_tabPage;
};
