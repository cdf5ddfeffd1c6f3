#pragma once

#include "SharedTypes.h"

#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWebView>

class QMimeData;
class QNetworkAccessManager;
class QWebPage;

namespace Pellix {
namespace Utils {

class VLNetworkAccessManager;

// The web view behind every embedded browser surface, on screen and off:
// loads through a VLNetworkAccessManager of the creator's access mode (or the
// manager passed in, which stays its creator's), shows a VLQWebPage, and
// treats the clipboard around paste, copy and cut keys: a paste inserts HTML
// only (the program's own copies as HTML, anything else as its text), a copy
// leaves cleaned HTML marked as the program's own ("text/vl-html").
class VLQWebView : public QWebView
{
    Q_OBJECT

public:
    explicit VLQWebView(QWidget* parent = nullptr, int accessMode = AnyLocal,
                        VLNetworkAccessManager* manager = nullptr);
    ~VLQWebView() override;

    // Changes the mode of the view's VLNetworkAccessManager; nothing for a
    // manager of another kind.
    void setNetworkAccessMode(int mode);
    // Confines the view to what the program shows in it: its
    // VLNetworkAccessManager serves files of the folder only (see
    // VLNetworkAccessManager::confineToFolder), and its VLQWebPage follows
    // no link, form or history step of the content. Parts of another kind
    // are left as they are.
    void confineToFolder(const QString& folder);
    void setWebPage(QWebPage* page);
    // The engine keeps the style sheets of the view's next loads in memory
    // (VLQWebPage::keepLoadedFiles); nothing for a page of another kind.
    void keepLoadedFiles();
    // Ends that keeping, where this view's page is the one keeping.
    void stopKeepingLoadedFiles();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void saveClipboard();
    void preparePaste();
    void keepCopy();
    void restoreClipboard();

    int m_mode;
    QNetworkAccessManager* m_manager = nullptr;
    bool m_ownsManager = false;
    QMimeData* m_savedClipboard = nullptr;
};

// The HTML fragment with the named properties removed from the inline style
// of each of its span elements.
QString removeSpanStyleProperties(const QString& html, const QStringList& properties);

} // namespace Utils
} // namespace Pellix
