#pragma once

#include "FixedLayoutBook.h"

namespace Pellix {

// A manga book: every page is one full-page image (MangaPage). Its package
// says "comic" with region magnification off.
class MangaBook : public FixedLayoutBook
{
    Q_OBJECT

public:
    // Creates a new manga book folder.
    MangaBook(BookMetadata metadata, QString bookFolder);
    // Opens the package of an existing manga book.
    explicit MangaBook(const QString& opfPath);

    bool generateOpf() override;
    int bookType() const override;
    Page* addPage(const QString& filePath, const QString& title) override;
    QString pageFileBaseName(const QString& label, int index) override;
    void readHdImagesSetting();

public slots:
    // Manga books have no book style sheet.
    void updateStyleSheet() override;
};

} // namespace Pellix
