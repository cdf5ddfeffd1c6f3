#pragma once

#include <QItemDelegate>

// The properties tree's delegate: a class row has no value to edit.
class PropertiesItemDelegate : public QItemDelegate
{
    Q_OBJECT

public:
    explicit PropertiesItemDelegate(QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
