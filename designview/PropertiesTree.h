#pragma once

#include <QTreeWidget>
#include <QVariantMap>

class PropertiesItemDelegate;

// The table of the Properties dock: the classes and inline style properties
// of the page element under the caret, under the headings "Classes" and
// "Styles". Each row remembers the name and value the page last knew, so
// that an edit is reported as one change map saying what to remove and
// what to add.
class PropertiesTree : public QTreeWidget
{
    Q_OBJECT

public:
    // The page script's item kinds, also the headings' role data.
    enum ItemType
    {
        UNKNOWN_TYPE = 0,
        CLASS = 1,
        STYLE = 2
    };

    explicit PropertiesTree(QWidget* parent = nullptr);

    QTreeWidgetItem* classesItem() const { return m_classes; }
    QTreeWidgetItem* stylesItem() const { return m_styles; }
    // The kind of a row, from its heading; UNKNOWN_TYPE for a heading itself.
    static int itemType(const QTreeWidgetItem* item);

signals:
    // {"itemType", "oldPropertyName", "oldPropertyValue", "newPropertyName", "newPropertyValue"}
    void valueChanged(const QVariantMap& change);

public slots:
    // Shows an element: {"1": class names, "2": style property -> value}.
    void dataHandler(const QVariantMap& data);
    void dataModified(QWidget* editor);
    void newClassItem();
    void newStyleItem();
    void deleteCurrentItem();
    void resetItems();

private:
    QTreeWidgetItem* addRow(QTreeWidgetItem* heading, const QString& name, const QString& value,
                            const QString& recordedName, const QString& recordedValue);
    void addNewRow(QTreeWidgetItem* heading, const QString& name, const QString& value);

    QTreeWidgetItem* m_classes = nullptr;
    QTreeWidgetItem* m_styles = nullptr;
    PropertiesItemDelegate* m_delegate;
};
