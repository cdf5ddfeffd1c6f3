#pragma once

#include <QCoreApplication>
#include <QMetaType>
#include <QString>

namespace Pellix {

// One entry of the CSS editing dialog: a style sheet file of the page, or
// the page's own page-level CSS. A file is read once, when first shown, and
// written back only when it may be: an existing .css file inside the book
// folder (links resolved) whose text was changed. A copyable value; the
// dialog keeps one in each list item.
class CSSEditingData
{
    Q_DECLARE_TR_FUNCTIONS(CSSEditingData)

public:
    // A null entry: every operation but the getters does nothing.
    CSSEditingData();
    // A style sheet file, read later by load(); only a file inside
    // bookFolder can become writable.
    CSSEditingData(const QString& path, const QString& displayName, const QString& bookFolder);
    // The page-level CSS: loaded, accessible and writable from the start,
    // never written to a file.
    explicit CSSEditingData(const QString& pageLevelCss);

    // No path and not the page-level CSS.
    bool isNull() const;
    QString path() const { return m_path; }
    QString displayName() const { return m_displayName; }
    QString cssText() const { return m_cssText; }
    bool isAccessible() const { return m_accessible; }
    bool isWritable() const { return m_writable; }
    bool isLoaded() const { return m_loaded; }
    bool isPageSpecific() const { return m_pageSpecific; }

    // Ignored unless the entry is writable.
    void setCssText(const QString& text);
    // Reads the file the first time; never again.
    void load();
    // Writes a changed text of a writable file as UTF-8 with byte-order
    // mark. False only when a write failed; the entry then keeps its text.
    bool save();

private:
    bool mayWrite(const QString& canonicalPath) const;

    QString m_path;
    QString m_displayName;
    QString m_cssText;
    bool m_accessible = false;
    bool m_writable = false;
    bool m_loaded = false;
    bool m_pageSpecific = false;
    QString m_bookFolder;
    // The file the entry writes (links resolved when it was loaded) and the
    // text it holds there.
    QString m_writePath;
    QString m_savedText;
};

} // namespace Pellix

Q_DECLARE_METATYPE(Pellix::CSSEditingData)
