#pragma once

#include "PanelData.h"

#include <QHash>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QTreeWidget>
#include <QVariantMap>
#include <QWebView>

class PanelManagerTreeItem;
class QAction;
class QDropEvent;
class QMenu;
class QTimer;

// The panels of the comic page shown beside it, in reading order: one row
// per panel with its ordinal and a thumbnail cut out of the page rendered at
// zoom 1. The page script owns the panels; it reports them here, and the
// list reports the user's reorderings, removals and selections back (the
// panel manager dock does the wiring). Panel rectangles are in pixels of
// the design frame's document at zoom 1. A page reports its panels one by
// one: the page is rendered again once the reports of one event-loop turn
// are in (or at once when the page image or a thumbnail is asked for), and
// the lookups by source id and ordinal are indexed, so that a page of many
// panels is listed in time linear in their number. Logs under
// "DesignView.PanelManager".
class PanelManagerTree : public QTreeWidget
{
    Q_OBJECT

public:
    explicit PanelManagerTree(QWidget* parent = nullptr);
    ~PanelManagerTree() override;

    // The design web view whose page gives the thumbnails; not owned. A
    // null view is refused (the previous one stays).
    void setView(QWebView* view);
    QWebView* view() const { return m_view; }

    // Names the action, gives it to the context menu as parent and adds it.
    void addContextAction(const QString& name, QAction* action);
    QMenu* contextMenu() const { return m_contextMenu; }

    // The first item of the source id (case-sensitive), or null.
    PanelManagerTreeItem* itemBySourceId(const QString& sourceId) const;
    // The first item showing exactly this ordinal, or null; more than one is
    // logged as an error.
    PanelManagerTreeItem* itemByOrdinal(int ordinal) const;
    // The whole design frame as last rendered at zoom 1, a render that is
    // due done first.
    QPixmap pageImage() const;
    // Renders the page now when a render is due (see updateImageSoon).
    void updateImageIfDue() const;

signals:
    // The user moved a panel: source id -> ordinal text, plus "length".
    void ordinalModified(QVariantMap ordinalMap);
    void itemSelectionChanged(QString sourceId);
    void removePanel(QString sourceId, bool removeContent);
    void panelUpdated(PanelData panelData);
    void panelCountChanged();

public slots:
    void addPanel(QString sourceId, PanelData paneData, int ordinalNum);
    void addPanel(QString sourceId, PanelData paneData);
    void addPanel(QString sourceId, bool withContent, int x, int y, int width, int height, int ordinalNum);
    void addPanel(QString sourceId, bool withContent, int x, int y, int width, int height);
    void updatePanel(QString sourceId, int x, int y, int width, int height);
    // Asks, then removes the panel; an empty id means the current item.
    void removePanelHandler(QString sourceId);
    void removePanelHandler();
    void removeAllPanelHandler();
    // The script took the panel back: removed without asking.
    void removeOnUndo(QString sourceId);
    void clear();
    void updateImage();
    void setCurrentItem(QString sourceId);
    void moveCurrentPanel(int targetIndex);
    // Ordinals the script gave (source id -> ordinal); keys without an item
    // are skipped.
    void updateOrdinals(QVariantMap ordinalMap);
    void itemSelectionChangedHandler();
    void showContextMenu(QPoint position);
    void updateActions();

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    // Rows are measured as drawRow lays them out: the thumbnail under the number.
    QStyleOptionViewItem viewOptions() const override;
    void dropEvent(QDropEvent* event) override;
    // Where a drop comes from: the drag's source widget, as the window
    // system reports it.
    virtual QObject* dropSource(QDropEvent* event) const;

private:
    // What the lookups read, gathered in one pass over the rows; valid
    // until the rows change other than by addPanel.
    struct Lookup
    {
        QHash<QString, PanelManagerTreeItem*> bySourceId;
        // Per ordinal text, the first item showing it and how many do.
        QHash<QString, QPair<PanelManagerTreeItem*, int>> byOrdinal;
        // The highest ordinal, or 0.
        int highestOrdinal = 0;
        // Whether the rows are in ascending order of their ordinals.
        bool sorted = true;
    };

    // A render of the page once control returns to the event loop, for
    // every change of one turn together.
    void updateImageSoon();
    const Lookup& lookup() const;
    void forgetLookup();
    // Inserts the item where sorting the list with it added would place
    // it, and notes it in the lookups.
    void insertSorted(PanelManagerTreeItem* item);
    void sortByOrdinal();
    void refreshIcons();
    void renumberItems();
    QIcon thumbnail(const QRect& rect) const;
    int fallbackOrdinal(int itemsBefore) const;
    PanelManagerTreeItem* panelItem(int row) const;

    QPointer<QWebView> m_view;
    QPixmap m_pageImage;
    QMenu* m_contextMenu;
    QTimer* m_renderTimer;
    bool m_renderDue = false;
    mutable Lookup m_lookup;
    mutable bool m_lookupValid = false;
    // Set while addPanel changes the rows and updates the lookups itself.
    bool m_keepLookup = false;
};
