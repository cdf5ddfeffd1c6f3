#pragma once

#include "FixedLayoutBook.h"

#include <QString>
#include <QVariant>

class ProgressHandler;

namespace Pellix {

// A children's picture book: every page (KidsBookPage) shows one page image,
// or two for a double-page spread, under text blocks, pop-ups and tap
// targets. Pages are titled Page-N in book order. After single page images
// were inserted into or taken out of a spread book, the content of the
// spreads moves by one side; only the kids' page scripts can move the text,
// so that runs through an off-screen kids' design view.
class KidsBook : public FixedLayoutBook
{
    Q_OBJECT

public:
    // A new book in bookFolder.
    KidsBook(BookMetadata metadata, QString bookFolder);
    // An existing book.
    explicit KidsBook(QString opfPath);

    void deletePage(Page* page, bool deleteFile) override;
    void deletePagePermanently(Page* page) override;
    void movePages(const QList<Page*>& pages, int toIndex) override;
    bool generateOpf() override;
    int bookType() const override;
    Page* createPage(int kind, int index) override;
    Page* addPage(const QString& filePath, const QString& title) override;
    // Always Page-N for index N - 1, whatever the label.
    QString pageFileBaseName(const QString& label, int index) override;

    void renumberPageTitles();

    // After page images were inserted before page's right side: every side
    // from there on moves one side toward the front (partial 1: page keeps
    // its left side). A last page left empty is deleted.
    void shiftContentAfterInsertion(Page* page, int partial, ProgressHandler* progress);
    // Hands page's right side (image and text) to the page at endIndex (-1:
    // the last) and moves the sides between one side toward the front.
    void shiftPageContent(Page* page, int partial, int endIndex, int side, ProgressHandler* progress);
    // The walk both use: from endIndex down to start, each page's right side
    // moves to its left, its left side is carried to the page before, and
    // the page at endIndex receives image and data on its right. False when
    // it could not run to the end.
    bool shiftPagesLeft(int start, int partial, ProgressHandler* progress, int endIndex, int side, const QString& image,
                        const QVariant& data);

public slots:
    // Writes the book style sheet from the kids' template.
    void updateStyleSheet() override;

protected:
    Page* makePage(int kind, const QString& imageDir, const QString& filePath, const QString& title) override;
};

} // namespace Pellix
