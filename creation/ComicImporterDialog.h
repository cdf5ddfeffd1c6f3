#pragma once

#include <QDialog>
#include <QList>
#include <QMap>
#include <QRectF>
#include <QStringList>

#include <memory>

class QMenu;
class QPoint;

namespace Ui {
class ComicImporterDialog;
}

// Shows the chosen scans one after the other; on each the user marks the
// rectangles that are to become comic pages (New Page from the image's
// context menu, drag to move, drag an edge to resize, Delete Page from the
// rectangle's context menu). The result holds, for every image the user
// left with Next, Back or OK, its rectangles in reading order, in the
// image's stored pixel frame (no EXIF rotation). The dialog knows no book:
// rectangles come left page first even for right-to-left books.
class ComicImporterDialog : public QDialog
{
    Q_OBJECT

public:
    // At least one path: the caller refuses an empty list.
    explicit ComicImporterDialog(const QStringList& paths, QWidget* parent = nullptr,
                                 Qt::WindowFlags flags = Qt::WindowFlags());
    ~ComicImporterDialog() override;

    // True after the dialog was rejected (Cancel, Escape, closing it).
    bool isCancelled() const;
    // Rectangles per image path; empty after a cancel.
    QMap<QString, QList<QRectF>> pageRects() const;

public slots:
    void reject() override;
    void next();
    void previous();
    // pos in the view's viewport coordinates, as the view reports it.
    void showContextMenu(const QPoint& pos);
    void createNewPage(const QPoint& pos);

private:
    void saveRects();
    void loadImage();
    void refresh();

    bool cancelled = false;
    std::unique_ptr<Ui::ComicImporterDialog> ui;
    const QStringList imagePaths;
    QMap<QString, QList<QRectF>> rectsByImage;
    int currentIndex = 0;
    QMenu* newPageMenu = nullptr;
    QMenu* deletePageMenu = nullptr;
    // The shown image at the scene origin; empty when it could not be read.
    QRectF imageBounds;
};
