#pragma once

#include "SharedTypes.h"

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QWebElement>

#include <memory>

namespace Pellix {

class BookContext;
class Layout;

// The abstract page of a fixed-layout book. It owns one layout (made by the
// kind's constructor), keeps the page-level state, forwards image questions
// to the layout, saves its XHTML file and manages the links from its XHTML to
// the book's and its own style sheets. User-interface thread only.
class Page : public QObject
{
    Q_OBJECT

public:
    Page(const QString& filePath, BookContext* book);
    ~Page() override;

    // The page XHTML generated from the model.
    virtual QString toHtml() = 0;
    virtual QString designViewHtml() = 0;
    // The current XHTML, page-level style link included: what save writes.
    virtual QString editedHtml() = 0;
    virtual void setEditedHtml(const QString& html) = 0;
    // The page's own CSS; null when it has none. The page keeps it.
    virtual QString* pageLevelCss() = 0;
    virtual void setPageLevelCss(QString css) = 0;
    // Writes the page file atomically; on failure it reports, keeps the old
    // file and stays modified. The page's own style sheet is part of the
    // page: when it could not be written the save fails too.
    virtual bool save();
    // The file the last save could not write; empty after one that worked.
    QString unsavedFile() const { return m_unsavedFile; }
    virtual void setModified();
    virtual bool isModified() const;
    virtual void parse();
    virtual QString displayName() = 0;
    virtual QString imagePath() const;

    QSize size() const { return m_size; }
    void setSize(const QSize& size) { m_size = size; }
    bool isGeneratedByApp() const { return m_generatedByApp; }
    void setGeneratedByApp(bool generated) { m_generatedByApp = generated; }
    QString filePath() const;
    BookContext* book() const { return m_book; }
    Layout* layout() const { return m_layout; }
    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    QString imageDir() const { return m_imageDir; }
    void setImageDir(const QString& folder) { m_imageDir = folder; }
    PageSpreadFlags spreadFlags() const { return m_spreadFlags; }
    // Replaces every bit but LayoutBlank, which only the kinds set.
    void setSpreadFlags(int flags);
    int index() const;
    bool isBookModified() const;
    void setBookModified();

    void setImage(const QString& imagePath, const QString& namePrefix, const QRect& clip);
    void requestImageScaling(const QString& imagePath, const QRect& clip);
    void updateThumbnail(const QString& imagePath, const QRect& clip);
    bool hasNoImages() const;
    bool isImageScaling() const;
    bool isImageScalingPending() const;
    bool isImageProcessingDone() const;
    QStringList imagePaths() const;

    // Links to the book's font and template style sheets, where they exist.
    void addBookStyleSheetLinks(QWebElement document);
    void readCreatedStyleSheet(QWebElement document);
    // Writes the page's own style sheet and links it; with no CSS the sheet
    // is deleted and the document left alone. False when the sheet could not
    // be written (or lies outside the book).
    bool writeCreatedStyleSheet(QWebElement document, const QString& css);
    // Where the page's own sheet goes, relative to the page's folder: beside
    // the sheet referenceHref names, when that folder exists, else beside the
    // page.
    QString createdStyleSheetHref(const QString& referenceHref) const;
    // An href of the page file resolved against the page's folder; null
    // unless it lies inside the book folder (hrefs come from page files).
    QString resolveHref(const QString& href) const;
    // Whether the file lies inside the book, links resolved; true for a
    // page without a book folder.
    bool isInsideBook(const QString& path) const;

signals:
    void imageCorrupted(const QString& path);
    void emitConsoleMessage(const QString& message);
    void emitConsoleDebugMessage(const QString& message);

protected:
    // The kind's constructor makes the layout and then calls this.
    void connectLayoutSignals();
    bool isDoublePageSpread() const;

    bool m_modified = false;
    std::unique_ptr<QString> m_pageLevelCss;
    QString m_title;
    Layout* m_layout = nullptr;

private:
    BookContext* m_book;
    QString m_imageDir;
    QSize m_size{-1, -1};
    PageSpreadFlags m_spreadFlags = 0;
    bool m_generatedByApp = false;
    // The file the last save could not write: the page file, or its own
    // style sheet when writing that failed since save began.
    QString m_unsavedFile;
};

} // namespace Pellix
