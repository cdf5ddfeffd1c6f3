#pragma once

#include "DesignViewHost.h"

class MainWindow;

// The shell behind the design views' host: the main window's open book,
// landscape view and panel detection, and the preview tab's device page.
class ShellDesignViewHost : public DesignViewHost
{
public:
    explicit ShellDesignViewHost(MainWindow* window);

    Pellix::FixedLayoutBook* currentBook() override;
    int landscapeView() const override;
    void setLandscapeView(bool landscape) override;
    void detectPanesInAllPages() override;
    QString loadDeviceTemplate(const QString& templatePath) override;
    bool loadPagesIntoTemplate(Pellix::Page* page, QWebView* view) override;

private:
    MainWindow* m_window;
};
