#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

// The rich-text toolbar's way to the page script, known to the page as
// "richtextBridge". The toolbar's requests reach the script through
// updateModel; the script reports the current element's formatting, its
// fonts and whether an element is being edited through the other signals,
// which it invokes. A view makes a new one for every page document.
class RichtextBridge : public QObject
{
    Q_OBJECT

public:
    explicit RichtextBridge(QObject* parent = nullptr);

signals:
    void updateModel(int action, const QVariantMap& value);
    void emitConsoleLog(const QVariant& message);
    void setEnabled(bool enabled);
    void updateView(int action, const QVariant& value);
    void updateView(const QVariantMap& values);
    void addFonts(const QVariantList& fonts);
    void addBaseTextWithTextPopup();
    void addTapTargetWithTextPopup();

public slots:
    // sourcePath (a URL, possibly percent-encoded) relative to the folder
    // of the file of the URL basePath, percent-encoded but for ":", "/"
    // and "\"; "" for an empty source.
    QString getRelativizedPath(const QString& basePath, const QString& sourcePath);
};
