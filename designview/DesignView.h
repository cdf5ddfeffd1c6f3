#pragma once

#include <QFrame>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>
#include <memory>

class PluginWidget;
class QRecursiveMutex;
class QWebFrame;
class QWebView;

namespace Pellix {
class Page;
}

// The base of the page editors. The design tab drives a view through it:
// show a page (setPageAndReload), save it, save and refresh, close it.
// Saving, reloading and the ready flag are serialised by the view's own
// recursive lock: a view is "not ready" from every reload until its page
// script reports that it has loaded (setViewReady), and a save asked for
// meanwhile writes nothing. One flag for the whole process drops any
// reload asked for while another runs. User-interface thread only.
class DesignView : public QFrame
{
    Q_OBJECT

public:
    explicit DesignView(QWidget* parent = nullptr);
    ~DesignView() override;

    // The widget the design tab puts into its layout.
    virtual QWidget* getWidget() = 0;
    // Drops the page document and stops reacting to its script.
    virtual void clearView() = 0;
    // The toolbars, docks and actions the main window places for the view.
    virtual QList<PluginWidget*> getPluginWidgets();
    // Whether the view holds edits that differ from the page model.
    virtual bool isDirty() = 0;
    // Writes the CSS and HTML the view holds into the page model.
    virtual void savePage() = 0;
    // Whether the page script can give the page yet; until then a save
    // writes nothing and the view's edits stay unsaved.
    virtual bool readyToSave();
    // Shows the current page; called by reload() only.
    virtual void loadPage() = 0;
    // Remembers the page to show (null closes the page); kept in page.
    virtual void setPage(Pellix::Page* page) = 0;
    // Tells the page script the interface language.
    virtual void setScriptLocale() = 0;
    virtual QString getCSSFromView() = 0;
    virtual QString getHTMLFromView() = 0;
    // The style sheets the page document links.
    virtual QStringList getStyleSheetPaths() = 0;
    // What the view holds of its page that a save keeps, as a text that
    // changes with every edit; reading it changes nothing. By default the
    // page CSS and HTML the view gives.
    virtual QString editState();

    // Shows the current page again, unless some view is reloading already.
    void reload();
    void setPageAndReload(Pellix::Page* page);
    // The page script reported that it finished loading.
    void setViewReady();
    Pellix::Page* getPage() const { return m_page; }
    bool isViewReady() const;
    // Whether the view holds edits the page model has not got: what it holds
    // differs from what it held when its page became ready or was saved.
    bool hasUnsavedEdits();
    // Writes the view's edits into the page model, if the view is ready;
    // the page's book is modified when the view held edits.
    void save();
    void saveAndRefresh();

    // The frame that holds the page document: the first child frame of the
    // view's main frame, else the main frame.
    static QWebFrame* designFrame(QWebView* view);
    // Whether some view of the process is reloading.
    static bool isReloadInProgress();

    // The outer page that shows the page at pageUrl in a frame of the book's
    // page size with a border; "NULL" without a page.
    QString getEmbedFrameHtml(const QUrl& pageUrl) const;
    // The folder of the page's book, the only one whose files the views may
    // load for the page; empty without a page or book.
    static QString bookFolderOf(Pellix::Page* page);

signals:
    // The page-level CSS was edited in the CSS editing dialog.
    void pageSpecificCSSModified(const QString& css);
    // The current page is shown and its script is ready.
    void pageLoaded();

public slots:
    void showCSSEditingDialog();
    void cssEditingDialogClosed(int result);

protected:
    // Sets the outer page into the view and hands its page frame to fill.
    // The engine parses a page with script in slices when it runs late, and
    // then returns before the frame exists: fill runs once the outer page
    // has loaded. A later call drops a fill still waiting.
    void setOuterPage(QWebView* view, const QString& outerHtml, const QUrl& baseUrl,
                      const std::function<void(QWebFrame*)>& fill);
    // The first step of a view's destructor: the web view, its page and
    // frames stop calling into the view, and the web view goes while the
    // view is still whole. Its page ends its loads as it goes, and a frame's
    // loadFinished would otherwise reach a view whose own part is gone.
    void dropWebView(QWebView* view);

    // Borrowed from the book; null when no page is shown.
    Pellix::Page* m_page = nullptr;

private:
    // The page CSS accepted in the CSS dialog for page: into the page script
    // when it shows that page and is ready, else into the page itself.
    void takeEditedCss(Pellix::Page* page, const QString& css);

    std::unique_ptr<QRecursiveMutex> m_mutex;
    bool m_viewReady = false;
    // editState() when the page became ready or was last saved.
    QString m_savedState;
    // The fill waiting for its outer page to load.
    QMetaObject::Connection m_pendingFill;
};
