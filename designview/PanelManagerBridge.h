#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

// The comic page script's side of the panel list, known to the page as
// "panelManagerBridge". The script raises the signals that report panels
// (by calling them) and connects handlers to those that report the user's
// reorderings, removals, selections, typed rectangles and actions. The
// properties hold the page container's position and size in the design
// frame document, as the script measured them.
class PanelManagerBridge : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int x READ x WRITE setX)
    Q_PROPERTY(int y READ y WRITE setY)
    Q_PROPERTY(int width READ width WRITE setWidth)
    Q_PROPERTY(int height READ height WRITE setHeight)

public:
    explicit PanelManagerBridge(QObject* parent = nullptr);

    int x() const { return m_x; }
    void setX(int x) { m_x = x; }
    int y() const { return m_y; }
    void setY(int y) { m_y = y; }
    int width() const { return m_width; }
    void setWidth(int width) { m_width = width; }
    int height() const { return m_height; }
    void setHeight(int height) { m_height = height; }

    void emitActionTriggered(const QString& actionName) { emit actionTriggered(actionName); }

signals:
    // Raised by the script.
    void addPanel(QString sourceId, bool withContent, int x, int y, int width, int height, int ordinalNum);
    void addPanel(QString sourceId, bool withContent, int x, int y, int width, int height);
    void updatePanel(QString sourceId, int x, int y, int width, int height);
    void removePanelRequest(QString sourceId);
    void removePanelRequest();
    void clear();
    void updateImage();
    void updateOrdinals(QVariantMap ordinalMap);
    void itemSelectionChanged(QString sourceId);
    void removeOnUndo(QString sourceId);

    // Heard by the script.
    void removePanel(QString sourceId, bool removeContent);
    void ordinalModified(QVariantMap ordinalMap);
    void setCurrentItem(QString sourceId);
    void panelRectChanged(int x, int y, int width, int height);
    void actionTriggered(QString actionName);

private:
    int m_x = 0;
    int m_y = 0;
    int m_width = 0;
    int m_height = 0;
};
