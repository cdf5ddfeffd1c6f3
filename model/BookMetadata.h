#pragma once

#include "CoverImage.h"
#include "SharedTypes.h"

#include <QColor>
#include <QCoreApplication>
#include <QString>

// One book's descriptive metadata and layout settings, copied by value
// between the wizards, the metadata dialogs, the book factory and the book.
class BookMetadata
{
    Q_DECLARE_TR_FUNCTIONS(BookMetadata)

public:
    BookMetadata() = default;

    QString title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }
    QString creator() const { return m_creator; }
    void setCreator(const QString& creator) { m_creator = creator; }
    QString publisher() const { return m_publisher; }
    void setPublisher(const QString& publisher) { m_publisher = publisher; }
    QString language() const { return m_language; }
    void setLanguage(const QString& language) { m_language = language; }
    // dc:source: foreign source values and version stamps joined by "#".
    QString source() const { return m_source; }
    void setSource(const QString& source) { m_source = source; }

    int resolutionWidth() const { return m_resolutionWidth; }
    void setResolutionWidth(int width) { m_resolutionWidth = width; }
    int resolutionHeight() const { return m_resolutionHeight; }
    void setResolutionHeight(int height) { m_resolutionHeight = height; }
    OrientationLock orientationLock() const { return m_orientationLock; }
    void setOrientationLock(OrientationLock lock) { m_orientationLock = lock; }

    CoverImage coverImage() const { return m_coverImage; }
    // Also marks the cover as not yet inside the book.
    void setCoverImage(const CoverImage& cover);
    BookType bookType() const { return m_bookType; }
    void setBookType(BookType type) { m_bookType = type; }
    QString htmlTocPath() const { return m_htmlTocPath; }
    // Also marks the table of contents as not yet inside the book.
    void setHtmlTocPath(const QString& path);
    QString folder() const { return m_folder; }
    void setFolder(const QString& folder) { m_folder = folder; }

    WritingMode writingMode() const { return m_writingMode; }
    void setWritingMode(WritingMode mode) { m_writingMode = mode; }
    bool isRightToLeft() const { return (m_writingMode & 1) != 0; }
    void setRightToLeft(bool rightToLeft);
    bool isVertical() const { return (m_writingMode & 2) != 0; }
    void setVertical(bool vertical);
    LayoutType layoutType() const { return m_layoutType; }
    void setLayoutType(LayoutType type) { m_layoutType = type; }
    StartSide startSide() const { return m_startSide; }
    void setStartSide(StartSide side) { m_startSide = side; }

    QColor borderColor() const { return m_borderColor; }
    void setBorderColor(const QColor& color) { m_borderColor = color; }
    int borderWidth() const { return m_borderWidth; }
    void setBorderWidth(int width) { m_borderWidth = width; }
    bool hdImages() const { return m_hdImages; }
    void setHdImages(bool hdImages) { m_hdImages = hdImages; }

    bool isHtmlTocInBook() const { return m_htmlTocInBook; }
    bool isCoverInBook() const { return m_coverInBook; }

    // Puts exactly one current version stamp of this program at the end of
    // source, keeping foreign values in front; returns the new source.
    QString updateSourceStamp();

    // Copies the HTML table of contents into the folder of the OPF file once
    // and points htmlTocPath at the copy. A relative htmlTocPath is taken
    // inside folder(). Returns false, leaving path and flag as they were,
    // when the file could not be copied.
    bool copyHtmlTocIntoBook(const QString& opfPath);

private:
    QString m_title;
    QString m_creator;
    QString m_publisher;
    QString m_language;
    QString m_source;
    int m_resolutionWidth = 0;
    int m_resolutionHeight = 0;
    OrientationLock m_orientationLock = OrientationLock::Portrait;
    CoverImage m_coverImage;
    BookType m_bookType = BookType::Comic;
    QString m_htmlTocPath;
    QString m_folder;
    WritingMode m_writingMode = HorizontalLR;
    LayoutType m_layoutType = LayoutType::None;
    StartSide m_startSide = StartSide::StartLeft;
    QColor m_borderColor = QColor(Qt::black);
    int m_borderWidth = 3;
    bool m_hdImages = false;
    bool m_htmlTocInBook = true;
    bool m_coverInBook = true;
};

// Names of the enumerations as the OPF metas store them. Reading ignores
// letter case and falls back to the first value for unknown texts (None for
// the orientation lock).
QString orientationLockName(OrientationLock lock);
QString writingModeName(int mode);
QString layoutTypeName(LayoutType type);
QString startSideName(StartSide side);
OrientationLock parseOrientationLock(const QString& text);
WritingMode parseWritingMode(const QString& text);
LayoutType parseLayoutType(const QString& text);
StartSide parseStartSide(const QString& text);

// Translated label of a kind of book for lists and titles.
QString bookTypeDisplayName(BookType type);
