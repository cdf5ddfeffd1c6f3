#pragma once

#include <QObject>
#include <QVariantMap>

// The properties dock's way to the page script, known to the page as
// "propertyBridge". The script reports the element under the caret
// (elementChanged), that there is none (clear, setEnabled(false)); the dock's
// edits reach the script through valueChanged. A view makes a new one for
// every page document.
class PropertiesBridge : public QObject
{
    Q_OBJECT

public:
    explicit PropertiesBridge(QObject* parent = nullptr);

signals:
    void valueChanged(const QVariantMap& change);
    void elementChanged(const QVariantMap& element);
    void clear();
    void setEnabled(bool enabled);
};
