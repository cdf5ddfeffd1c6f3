#pragma once

#include "BookContext.h"
#include "BookMetadata.h"

#include <QAtomicInt>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class HtmlTocDocument;
class QThread;
class NcxDocument;
class OPFDocument;

namespace Pellix {

class Page;

// The open fixed-layout book: one book folder on disk with its OPF package,
// NCX and HTML table of contents, the ordered pages and the metadata. The
// kinds (kids, comic, manga) derive from it and build themselves from the
// protected building blocks. It owns its pages (also their QObject parent),
// its package documents and, while it lives, the per-book log.
//
// Opened books are made on the book-opening thread and then used on the
// user-interface thread; everything else happens there.
class FixedLayoutBook : public QObject, public BookContext
{
    Q_OBJECT

public:
    // The largest page file a book opens with. The program's own pages hold
    // a few kilobytes of markup (pictures and style sheets are files of
    // their own), so this leaves hundredfold room. Every view reads a page
    // whole, at about a second per megabyte of markup: a page of 20 MB
    // took the program 26 s and 1.8 GB to open. A larger page is left out,
    // and the console names it.
    static constexpr qint64 maxPageFileSize = 2 * 1024 * 1024;

    ~FixedLayoutBook() override;

    // BookContext
    QObject* bookObject() override { return this; }
    BookMetadata metadata() const override { return m_metadata; }
    QString bookFolder() const override { return m_bookFolder; }
    int indexOf(const Page* page) const override;
    bool isModified() const override { return m_modified; }
    void setModified() override { m_modified = true; }
    QString templateCssPath() const override { return m_templateCssPath; }
    QString fontsCssPath() const override { return m_fontsCssPath; }
    void setTemplateCssPath(const QString& path) override;
    void setFontsCssPath(const QString& path) override;
    void adjustScalingCounter(bool increase) override;
    void adjustBuildScalingCounter(bool increase) override;

    // The kinds' operations. deletePage removes the page (and its file when
    // asked), drops its package entries and the NCX navigation and saves.
    virtual void deletePage(Page* page, bool deleteFile);
    // The same without saving; the file always goes.
    virtual void deletePagePermanently(Page* page);
    // Moves the pages, in list order, to toIndex; later pages of the list
    // land after the earlier ones.
    virtual void movePages(const QList<Page*>& pages, int toIndex);
    // Writes the metadata into the package and saves the book. False, with
    // the book still modified, when anything could not be written.
    virtual bool generateOpf() = 0;
    virtual void setScaledImagesDir(const QString& path);
    // Comic 0, Kids 1, Manga 2.
    int bookType() const override = 0;
    // A new page of kind (0 comic, 1 kids, 2 manga) inserted at index; its
    // file is written by the next save. Null for a kind the book cannot make.
    virtual Page* createPage(int kind, int index);

public slots:
    // Writes the book style sheet.
    virtual void updateStyleSheet() = 0;

public:
    // A page object for an existing page file; the caller lists it.
    virtual Page* addPage(const QString& filePath, const QString& title) = 0;
    // Writes every page, the package's manifest and spine in page order, the
    // NCX and the book-log entry. Only a complete save clears the modified
    // flag; a failure is logged, reported on the console and returns false.
    virtual bool savePages();
    // The title for the page at index: empty keeps label, anything else
    // replaces it.
    virtual QString pageFileBaseName(const QString& label, int index) = 0;

    void setMetadata(const BookMetadata& metadata);
    QString opfPath() const { return m_opfPath; }
    QString outputPath() const { return m_outputPath; }
    // outputPath becomes <book folder>/<name>.pebo.
    void setOutputBaseName(const QString& name);
    QString scaledImagesDir() const { return m_scaledImagesFolder; }
    QString htmlFolder() const { return m_htmlFolder; }
    QString fontsFolder() const { return m_fontsFolder; }
    OPFDocument* opfDocument() const { return m_opfDocument.get(); }
    NcxDocument* ncxDocument() const { return m_ncxDocument.get(); }

    int pageCount() const { return m_pages.size(); }
    // Null for an index outside the page list.
    Page* page(int index) const;

    // A free path for a page file in the html folder: "Page-<number>.html",
    // else "Page-<number>-1.html" and so on, never one a page of the book
    // already uses.
    QString newPageFilePath(int number) const;
    // Empties the NCX navigation and, when asked, lists every page again.
    void rebuildNcx(bool addEntries);
    // Names the page files after their place in the book: the page at index
    // i becomes "Page-<i>" in its own folder with its own suffix, and its own
    // style sheet follows it. Files are renamed through temporary names; the
    // pages, the package's manifest and the NCX take the new names (with
    // listNcx the NCX lists every page again, in page order). False, with
    // every file and name as it was, when a file could not be renamed.
    bool renamePageFiles(bool listNcx);
    // The files the last save (savePages, the kind's writing of the OPF, or
    // renamePageFiles) could not write or rename; empty after one that worked.
    QStringList unsavedFiles() const { return m_unsavedFiles; }

    // What the book told the console while it was opened, before anyone
    // listened; from then on its messages are only sent. Called once the
    // book's console signal is connected.
    QStringList takeOpeningMessages();

    // A book opened on a worker thread: the book with its pages, layouts,
    // image elements and package goes to thread, so that what they are sent
    // later reaches them. Called on the thread the book lives on.
    void moveAllToThread(QThread* thread);

    // Copies the font into the fonts folder, lists it in the manifest and
    // declares it in the font style sheet. False when the font could not be
    // copied or the style sheet not written (both are logged and reported).
    bool addFont(const QString& fontPath);

    bool isImageProcessingIdle() const;
    bool isReadyForBuild() const;
    // Sum of the file sizes of every page image.
    qint64 totalImageFileSize() const;
    // Bytes the compiler may need for this book.
    qint64 estimatedBuildMemory() const;

signals:
    void imageCorrupted(const QString& path);
    void emitConsoleMessage(const QString& message);
    void valuesChanged();
    // Emitted once the package of an opened book has been read; the shell
    // answers whether there is memory enough to build it.
    bool isBuildFeasible();

protected:
    // A new book: no paths, pages or documents yet.
    FixedLayoutBook();
    // An existing package: reads it, makes the book folders and opens the NCX.
    explicit FixedLayoutBook(const QString& opfPath);

    // A new book's first steps: its folder and metadata, no pages, the
    // folders made; then the kind makes its package.
    void startNewBook(const BookMetadata& metadata, const QString& bookFolder);
    // A new book's last steps: the NCX and the HTML table of contents.
    void finishNewBook();
    void initBookFolders();
    void initContentFolders();
    void openNcx();
    // The package of a new book with the metas every book starts with.
    void createNewOpf(const QString& bookTypeText);
    void readLayoutSettings();
    void setUpBookLog();
    // The metadata of an opened book and one page per spine item.
    bool parseOpf();
    void writeCommonMetadata();
    void writeBorderSettings();
    void addBookLogToManifest();
    // The HTML table of contents from the NCX and a copy of the metadata.
    void createHtmlTocDocument();
    // Writes the book style sheet from the kind's template with the book's
    // border settings. The sheet's path may come from a page file: only ever
    // a style sheet of the book is written. A failure is logged and reported.
    bool writeBookStyleSheet(const QString& templateResource);

    // The page object of a kind for createPage; null for a kind this book
    // cannot make. The base makes manga pages; the kinds add their own.
    virtual Page* makePage(int kind, const QString& imageDir, const QString& filePath, const QString& title);
    // The page's console (and, for kids' pages, corrupted-image) signals
    // reach the book's.
    void connectPage(Page* page, bool forwardImageCorrupted);

    BookMetadata m_metadata;
    QString m_bookFolder;
    QString m_htmlFolder;
    QString m_fontsFolder;
    QString m_opfPath;
    QString m_outputPath;
    QString m_scaledImagesFolder;
    QList<Page*> m_pages;
    QAtomicInt m_scalingCounter;
    QAtomicInt m_buildScalingCounter;
    int m_pageCounter = 1;
    bool m_modified = false;
    std::unique_ptr<OPFDocument> m_opfDocument;
    std::unique_ptr<NcxDocument> m_ncxDocument;
    std::unique_ptr<HtmlTocDocument> m_htmlTocDocument;
    QString m_templateCssPath;
    QString m_fontsCssPath;
    QString m_bookLogHref;
    QStringList m_unsavedFiles;

private:
    struct BookLog;
    void closeBookLog();
    // Takes the page out of the book, its file (when asked), its package
    // entries and the NCX navigation; marks the book modified.
    void dropPage(Page* page, bool deleteFile);
    QString opfFolder() const;
    void makeFolderInside(const QString& path) const;
    // Where the NCX is read and written: the package's href, else "toc.ncx"
    // beside the package; empty when neither lies inside the book.
    QString ncxFilePath() const;
    QString defaultPageTitle(int number) const;

    std::unique_ptr<BookLog> m_bookLog;
    QStringList m_openingMessages;
    QMetaObject::Connection m_gatheringMessages;
};

} // namespace Pellix
