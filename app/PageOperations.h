#pragma once

#include "SharedTypes.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QPointer>
#include <QRectF>
#include <QSet>
#include <QStringList>

#include <functional>

class BookController;
class ProgressHandler;

namespace Pellix {
class FixedLayoutBook;
class KidsBook;
class Page;
} // namespace Pellix

// The page use cases of the page manager, without any widget: adding
// pictures, PDF and TIFF pages, custom and blank pages, deleting, moving and
// pairing pages, and the waits on conversion and scaling they need. The
// caller asks the user, shows the progress through a ProgressHandler and
// shows what the result says. Every wait runs events: whatever closes or
// replaces the book meanwhile ends the work without touching it again.
class PageOperations : public QObject
{
    Q_OBJECT

public:
    // What an addition did, for the caller to show.
    struct Result
    {
        // The images that became part of a page (a spread page counts two).
        int placed = 0;
        bool cancelled = false;
        // Skipped pictures to list to the user, by reason.
        QStringList unreadable;
        QStringList tooSmall;
        // PDF and TIFF files that gave no image, each with why in plain words.
        QList<QPair<QString, QString>> withoutPages;
    };

    // Asks which rectangles of the images become pages; false when the
    // user gave up. An image without rectangles becomes one whole page.
    using PageMarker = std::function<bool(const QStringList& images, QMap<QString, QList<QRectF>>* rects)>;

    explicit PageOperations(BookController* controller, QObject* parent = nullptr);

    void setBook(Pellix::FixedLayoutBook* book);
    Pellix::FixedLayoutBook* book() const;
    // A kids' book laid out as double-page spreads, whose pages have two sides.
    bool isKidsSpreadBook() const;
    // Used by the custom pages; without one they add nothing.
    void setPageMarker(PageMarker marker);

    // Pages from picture, PDF and TIFF files at insertIndex; a kids' spread
    // book re-flows its sides after them and is saved.
    Result addFiles(const QStringList& files, bool isAdvanced, Pellix::PAGE_INSERT_POSITION position, int insertIndex,
                    ProgressHandler* handler);
    // Creates the pages from the images (two per page in a kids' spread
    // book) at insertIndex.
    Result addImagesAsPages(const QStringList& images, bool isAdvanced, int insertIndex, const QStringList& prefixes,
                            ProgressHandler* handler);
    // Whether the image may become a page; unreadable and (in kids' books)
    // too small images are kept for the next result.
    bool acceptImageFile(const QString& path);
    // Waits, with events running, until the new page's image is in the book;
    // false, with the page deleted, when it could not be processed, or when
    // the book went meanwhile.
    bool waitForImageProcessing(Pellix::Page* page);
    void fixPagesAfterInsertion(Pellix::KidsBook* kidsBook, Pellix::PAGE_INSERT_POSITION position, int insertBeginIndex,
                                int totalImagesInserted, ProgressHandler* handler);

    // An empty kids' page at insertIndex, the sides after it re-flowed and saved.
    void insertKidsBlankPage(Pellix::PAGE_INSERT_POSITION position, int insertIndex, ProgressHandler* handler);
    // A white page of the canvas size before the page; false when none was made.
    bool insertBlankImagePage(Pellix::Page* before);

    // The page with the highest index and the one with the lowest.
    static QPair<Pellix::Page*, Pellix::Page*> selectionBounds(const QList<Pellix::Page*>& pages);
    // Deletes the pages with their files.
    void deletePages(const QList<Pellix::Page*>& pages);
    // Deletes one side (0 left, 1 right) of a kids' spread page; the sides
    // after it move up. Saves the book.
    void deleteSpreadSide(Pellix::Page* page, int side, ProgressHandler* handler);
    void movePages(const QList<Pellix::Page*>& pages, int index);
    // Pairs the pages two by two from the first on, each with its
    // successor unless that belongs to another pair which shownAsPair does
    // not show with it. Whether a pair was set; the book is marked modified.
    bool pairPages(QList<Pellix::Page*> pages, bool dps,
                   const std::function<bool(Pellix::Page*, Pellix::Page*)>& shownAsPair);
    // Clears the pairings of the pages and of the partner of an odd last one;
    // the pages cleared.
    int clearPairs(QList<Pellix::Page*> pages);

    // Adds a picture to the list of unreadable (0) or too small (1) ones.
    void addSkipped(int kind, const QString& path);
    // The pictures skipped as unreadable (0) or too small (1), forgotten.
    QStringList takeSkipped(int kind);

    // The folder the kids' wizard copied the pages of a PDF cover into, once
    // the pages hold their own copies; nothing for other images.
    static void removeWizardCopies(const QStringList& images);

signals:
    void consoleMessage(const QString& message);
    void forceShowConsole();
    // The work can no longer be cancelled from here on.
    void cancellingEnds();

private:
    bool bookGone(const QPointer<Pellix::FixedLayoutBook>& book) const;
    Result simplePages(const QStringList& images, int insertIndex, const QStringList& prefixes,
                       ProgressHandler* handler);
    int customPages(const QStringList& images, int insertIndex, const QStringList& prefixes, ProgressHandler* handler);
    // A new page whose image processing is over: deleted when it failed,
    // else its thumbnail made; whether it stays.
    bool finishNewPage(Pellix::Page* page);
    // Removes image files of the book that no page shows any more, once the
    // scaling has written what it was writing.
    void removeUnusedImages(const QStringList& files);
    // Runs events while scaling() holds, woken by each scaling step; ends early
    // when the book or watched goes.
    void waitForScaling(QObject* watched, const std::function<bool()>& scaling);
    // The skipped lists go into the result.
    void reportSkipped(Result& result);
    void saveKidsBook();

    QPointer<Pellix::FixedLayoutBook> m_book;
    BookController* m_controller = nullptr;
    PageMarker m_marker;
    QStringList m_unreadable;
    QStringList m_tooSmall;
    // The images the last simple page creation made pages of.
    QSet<QString> m_placedImages;
};
