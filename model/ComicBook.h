#pragma once

#include "FixedLayoutBook.h"
#include "PaneDetectionParams.h"

namespace Pellix {

// A comic book: its pages are ComicPage objects, its book style sheet comes
// from the comic template with the book's border settings, and it carries
// the book-wide panel detection settings, which it passes on to every page
// that does not keep its own. The settings live in memory only.
class ComicBook : public FixedLayoutBook
{
    Q_OBJECT

public:
    // Creates a new comic book folder.
    ComicBook(BookMetadata metadata, QString bookFolder);
    // Opens the package of an existing comic book.
    explicit ComicBook(const QString& opfPath);

    bool generateOpf() override;
    int bookType() const override;
    Page* addPage(const QString& filePath, const QString& title) override;
    QString pageFileBaseName(const QString& label, int index) override;

    Comic::PaneDetectionParams paneDetectionParams() const { return m_paneDetectionParams; }
    // Also hands the settings to every page whose own override flag is clear.
    void setPaneDetectionParams(const Comic::PaneDetectionParams& params);

public slots:
    void updateStyleSheet() override;

protected:
    Page* makePage(int kind, const QString& imageDir, const QString& filePath, const QString& title) override;

private:
    // False, logged and reported, when the sheet could not be written.
    bool writeStyleSheet();

    Comic::PaneDetectionParams m_paneDetectionParams;
};

} // namespace Pellix
