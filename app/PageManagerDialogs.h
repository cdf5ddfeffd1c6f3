#pragma once

#include <QList>
#include <QMap>
#include <QPair>
#include <QRectF>
#include <QString>

#include <functional>

class BookMetadata;
class QStringList;
class QWidget;

namespace Pellix {
class ComicBook;
class FixedLayoutBook;
} // namespace Pellix

// The page manager's questions and messages: each builds one dialog, runs
// it through UserDialogs and hands back the answer, so that the dock only
// decides what to do with it.
class PageManagerDialogs
{
public:
    // Lists images that did not become pages: unreadable ones (kind 0) or
    // ones too small for a kids' book (kind 1).
    static void showSkippedImages(int kind, const QStringList& images);
    // Names the PDF and TIFF files that gave no page, each with why.
    static void showFilesWithoutPages(const QList<QPair<QString, QString>>& files);
    // The comic import dialog: the page rectangles the user marked on the images.
    static bool markPages(QWidget* parent, const QStringList& images, QMap<QString, QList<QRectF>>* rects);
    static void editPanelDetection(Pellix::ComicBook* comic);
    // The metadata dialog of the book's kind on current; true, with edited
    // filled, when it was accepted. The dialog's console messages go to console.
    static bool editMetadata(Pellix::FixedLayoutBook* book, const BookMetadata& current, BookMetadata* edited,
                             const std::function<void(const QString&)>& console);
    // Which part of a kids' spread page to delete: 0 the page, 1 its left
    // side, 2 its right side; -1 when cancelled.
    static int askSpreadSide();
    static bool confirmDeletion();
};
