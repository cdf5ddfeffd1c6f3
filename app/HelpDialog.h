#pragma once

#include <QDialog>
#include <QString>

#include <memory>

class HelpBridge;
struct HelpRequest;

namespace Ui {
class HelpDialog;
}

// A modal window with one help text: a help page of the bundle or a short
// text in the generic wrapper. Links the reader clicks come back through the
// bridge and open outside the window: web links in the browser, other links
// only as files inside the application folder.
//
// Callers create it, set a title and size, give it a page or a text, run it
// modally and destroy it.
class HelpDialog : public QDialog
{
    Q_OBJECT

public:
    explicit HelpDialog(QWidget* parent = nullptr);
    ~HelpDialog() override;

    // A help page, shown with the help script.
    void setHelpHtml(const QString& html);
    // A short text, which may hold simple markup such as "<br/>".
    void setHelpText(const QString& text);

    // Shows what a help button asks for, modally; the shell hands this to
    // the wizards' help buttons.
    static void showHelp(const HelpRequest& request);

private slots:
    void initBridge();
    void openLink(const QString& link);

private:
    std::unique_ptr<Ui::HelpDialog> m_ui;
    HelpBridge* m_bridge;
};
