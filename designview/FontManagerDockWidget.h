#pragma once

#include <QDockWidget>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

class FontResourceTracker;
class QComboBox;
class QEvent;
class QToolBar;
class QTreeWidgetItem;

namespace Pellix {
class FixedLayoutBook;
namespace Utils {
class VLQWebView;
} // namespace Utils
} // namespace Pellix

namespace Ui {
class FontManagerDockWidget;
} // namespace Ui

// Lists the font families the book's pages really use and replaces an
// embedded family by a fallback font: its @font-face rules leave the book's
// style sheets, the family's other mentions there become the fallback, and
// its font files leave the package manifest (they stay in the folder).
//
// Refresh loads every page into a hidden web view whose FontResourceTracker
// reports the fonts and style sheets each page asks for. Only style sheets
// inside the book folder are listed and rewritten: a page may link any local
// file. One dock serves one open book; everything runs on the user-interface
// thread. Logs under "FontManagerDockWidget".
class FontManagerDockWidget : public QDockWidget
{
    Q_OBJECT

public:
    explicit FontManagerDockWidget(QWidget* parent = nullptr);
    ~FontManagerDockWidget() override;

    // How long Refresh waits for one page to load before it goes on to the
    // next; 5 s unless a test shortens it.
    void setPageLoadTimeout(int milliseconds) { m_pageLoadTimeout = milliseconds; }

signals:
    // The list was refreshed or the changes were applied.
    void fontManagerLoaded();
    void consoleMessage(QString message);

public slots:
    void setContextBook(Pellix::FixedLayoutBook* book);
    void trackEmbeddedFont(QString localFile);
    void trackCssFile(QString localFile);
    // Empties the list and forgets the book (the tracked font files stay)
    // and hides the dock.
    void clearFontManager();
    // A font file just added to the book: listed under its base name.
    void addNewFont(QString localFile);
    void refreshFonts();
    void applyChanges();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslate();
    void emptyList();
    bool loadPageInHiddenView(const QString& path);
    QComboBox* newFallbackBox();
    QComboBox* fallbackBox(QTreeWidgetItem* row) const;
    // The canonical path of a style sheet inside the book folder; null for
    // any other file.
    QString bookStyleSheet(const QString& localFile) const;
    void dropFontManifestItems(const QString& cssFile, const QString& family);

    Ui::FontManagerDockWidget* m_ui;
    QPointer<QToolBar> m_controls;
    QPointer<Pellix::FixedLayoutBook> m_book;
    FontResourceTracker* m_tracker;
    Pellix::Utils::VLQWebView* m_hiddenView;
    QStringList m_families;
    QList<QTreeWidgetItem*> m_rows;
    QList<QComboBox*> m_fallbackBoxes;
    QStringList m_cssFiles;
    QStringList m_fontFiles;
    int m_pageLoadTimeout = 5000;
    bool m_refreshing = false;
};
