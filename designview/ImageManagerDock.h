#pragma once

#include "PluginWidget.h"

#include <QDockWidget>
#include <QStringList>

class QAction;
class QListWidget;
class QToolBar;

// The local images the current comic or manga page shows, as thumbnails,
// and "Replace Image", which puts another image of the same type in place
// of one of them: the book's own file is overwritten, with a backup beside
// it until the new file is in place (or the old one is back). Only images
// inside the open book's folder are replaced. Logs under "ImageManagerDock".
class ImageManagerDock : public QDockWidget, public PluginWidget
{
    Q_OBJECT

public:
    explicit ImageManagerDock(QWidget* parent = nullptr);
    ~ImageManagerDock() override;

    bool isVisible() const override;
    void setVisible(bool visible) override;
    int type() const override;
    // Empties the list and the paths.
    void clear() override;

    QStringList paths() const { return m_paths; }
    QListWidget* imageList() const { return m_list; }
    QAction* replaceAction() const { return m_replaceAction; }

signals:
    void imageReplaced();
    // Why a step of a replacement failed, for the console.
    void imageReplaceFailed(QString message);

public slots:
    void addImage(QString path);
    void handleImageReplace();

protected:
    void changeEvent(QEvent* event) override;
    // File copies of a replacement (the backup, the new image, the restore).
    virtual bool copyFile(const QString& from, const QString& to);

private:
    void refreshThumbnails();
    void appendItem(const QString& path);
    void retranslateUi();
    // Puts the backup back at the image's path; true when the file there is
    // again what the backup holds.
    bool restoreBackup(const QString& backupPath, const QString& imagePath);

    QListWidget* m_list;
    QToolBar* m_toolBar;
    QAction* m_replaceAction;
    QStringList m_paths;
};
