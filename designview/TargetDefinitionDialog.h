#pragma once

#include <QDialog>
#include <QVariant>

class QDialogButtonBox;
class QWebFrame;

namespace Pellix {
class Page;
namespace Utils {
class VLQWebView;
} // namespace Utils
} // namespace Pellix

// Defines the panel view of a comic panel on the whole page: the page is
// shown with one draggable, resizable rectangle, and OK gives back the
// rectangle. The page runs only the rectangle's own scripts. Logs under
// "DesignView.DefineTarget".
class TargetDefinitionDialog : public QDialog
{
    Q_OBJECT

public:
    explicit TargetDefinitionDialog(QWidget* parent = nullptr);
    ~TargetDefinitionDialog() override;

    // Shows the page (its edited HTML) with the rectangle's scripts; nothing
    // for no page, only a log line for an empty one. True when the page
    // began to load.
    bool loadPage(Pellix::Page* page);
    Pellix::Utils::VLQWebView* webView() const { return m_webView; }

signals:
    void rectChanged(QVariant x, QVariant y, QVariant w, QVariant h);

public slots:
    // Each value a CSS length in pixels ("120px"); anything else is refused
    // and the dialog is not shown.
    void setRectAndExec(QVariant x, QVariant y, QVariant w, QVariant h);
    void accept() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void injectScripts(QWebFrame* frame);
    void retranslateUi();

    Pellix::Utils::VLQWebView* m_webView;
    QDialogButtonBox* m_buttonBox;
};
