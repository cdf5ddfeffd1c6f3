/*
 * Gives tests a page, a layout and a book that need no real project. TestPage is built on a
 * FakeBook and makes its own TestLayout; the book answers from plain members and counts the
 * scaling calls, while the layout logs thumbnail calls. Tests then read the public fields. The two
 * image functions supply pictures whose files come out large or small.
 */
#pragma once

#include "BookContext.h"
#include "Layout.h"
#include "Page.h"

#include <QImage>
#include <QList>
#include <QObject>
#include <QPainter>
#include <QRandomGenerator>

#include <functional>

// A book as its pages and image elements see it, with everything they ask of
// it recorded.
class FakeBook : public QObject, public Pellix::BookContext
{
public:
    explicit FakeBook(const QString& folder, QObject* parent = nullptr)
        : QObject(parent)
        , m_folder(folder)
    {
        m_metadata.setResolutionWidth(1200);
        m_metadata.setResolutionHeight(1920);
        m_metadata.setLayoutType(LayoutType::SinglePage);
        m_metadata.setFolder(folder);
    }

    QObject* bookObject() override { return this; }
    int bookType() const override { return int(m_metadata.bookType()); }
    BookMetadata metadata() const override { return m_metadata; }
    QString bookFolder() const override { return m_folder; }
    // Gives -1 for a page that is not in the list. The cast only matches the list's element type;
    // the page is not changed.
    int indexOf(const Pellix::Page* page) const override { return pages.indexOf(const_cast<Pellix::Page*>(page)); }
    bool isModified() const override { return m_modified; }
    void setModified() override { m_modified = true; }
    QString templateCssPath() const override { return m_templateCss; }
    QString fontsCssPath() const override { return m_fontsCss; }
    // An empty path is ignored, so a path once set can be replaced but not cleared.
    // setFontsCssPath() keeps the same rule.
    void setTemplateCssPath(const QString& path) override
    {
        if (!path.isEmpty())
            m_templateCss = path;
    }
    void setFontsCssPath(const QString& path) override
    {
        if (!path.isEmpty())
            m_fontsCss = path;
    }
    void adjustScalingCounter(bool increase) override
    {
        scalingCounter += increase ? 1 : -1;
        // Remembers a dip below zero that the final count would hide: up, down, down, up ends at 0
        // but leaves -1 here. Both values are updated before the callback runs, so it sees the new
        // state.
        lowestCounter = std::min(lowestCounter, scalingCounter);
        if (scalingCounterChanged)
            scalingCounterChanged();
    }
    void adjustBuildScalingCounter(bool increase) override { buildScalingCounter += increase ? 1 : -1; }

    BookMetadata& meta() { return m_metadata; }

    // The book never fills this list itself; a test adds the pages that indexOf() should find.
    QList<Pellix::Page*> pages;
    int scalingCounter = 0;
    int buildScalingCounter = 0;
    int lowestCounter = 0;
    // Called after every change of scalingCounter.
    std::function<void()> scalingCounterChanged;

private:
    QString m_folder;
    BookMetadata m_metadata;
    bool m_modified = false;
    QString m_templateCss;
    QString m_fontsCss;
};

// The least a kind adds: a thumbnail that records its calls.
class TestLayout : public Pellix::Layout
{
public:
    explicit TestLayout(Pellix::Page* page)
        : Pellix::Layout(page, nullptr)
    {}
    void updateThumbnail(const QString& imagePath, const QRect& clip, int index) override
    {
        // An entry reads "a.png|0", the path and then the index. The clip is not recorded.
        thumbnailCalls << QStringLiteral("%1|%2").arg(imagePath).arg(index);
        Q_UNUSED(clip)
    }
    QStringList thumbnailCalls;
};

// A page whose edited HTML and CSS are plain fields.
class TestPage : public Pellix::Page
{
public:
    TestPage(const QString& filePath, FakeBook* book, const QString& imageDir = QString())
        : Pellix::Page(filePath, book)
    {
        // testLayout() casts m_layout back without a check, so it must stay the TestLayout made
        // here. It is also set before setFilePath() is called through it.
        m_layout = new TestLayout(this);
        connectLayoutSignals();
        m_layout->setFilePath(filePath, 0);
        setImageDir(imageDir);
    }
    QString toHtml() override { return html; }
    QString designViewHtml() override { return html; }
    QString editedHtml() override { return html; }
    void setEditedHtml(const QString& text) override { html = text; }
    QString* pageLevelCss() override { return m_pageLevelCss.get(); }
    void setPageLevelCss(QString css) override
    {
        // Empty text keeps the old CSS. Other text goes into a new string object, so a pointer
        // taken earlier from pageLevelCss() must not be used after this call.
        if (!css.isEmpty())
            m_pageLevelCss = std::make_unique<QString>(css);
    }
    QString displayName() override { return m_title; }
    TestLayout* testLayout() const { return static_cast<TestLayout*>(m_layout); }

    QString html;
};

// Images that compress badly, so that their files are large for their size.
inline QImage noiseImage(int width, int height, quint32 seed = 7)
{
    QImage image(width, height, QImage::Format_RGB32);
    // The fixed seed makes the picture repeatable. The top byte of each pixel is forced to 0xff,
    // as the RGB32 format expects, and the other 24 bits are random.
    QRandomGenerator random(seed);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<quint32*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = 0xff000000u | (random.generate() & 0x00ffffffu);
    }
    return image;
}

// Images that compress well: a gradient with a few shapes.
inline QImage plainImage(int width, int height, QColor colour = QColor(80, 120, 200))
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    QPainter painter(&image);
    painter.setBrush(Qt::white);
    // The ellipse fills the middle half each way: in a 400 by 400 image its box starts at 100, 100
    // and is 200 wide and high.
    painter.drawEllipse(QRect(width / 4, height / 4, width / 2, height / 2));
    return image;
}
