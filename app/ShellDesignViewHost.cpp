/*
 * Forwards the design views' requests: book, landscape and panel calls go to the main window, the
 * two device page calls to PreviewTab's static functions, which need no preview tab object.
 */
#include "ShellDesignViewHost.h"

#include "MainWindow.h"
#include "PreviewTab.h"

// The window is borrowed and must outlive this object.
ShellDesignViewHost::ShellDesignViewHost(MainWindow* window)
    : m_window(window)
{}

Pellix::FixedLayoutBook* ShellDesignViewHost::currentBook()
{
    return m_window->currentBook();
}

int ShellDesignViewHost::landscapeView() const
{
    return m_window->landscapeView;
}

void ShellDesignViewHost::setLandscapeView(bool landscape)
{
    m_window->setLandscapeView(landscape);
}

void ShellDesignViewHost::detectPanesInAllPages()
{
    m_window->detectPanesInAllPages();
}

QString ShellDesignViewHost::loadDeviceTemplate(const QString& templatePath)
{
    return PreviewTab::loadDeviceTemplate(templatePath);
}

bool ShellDesignViewHost::loadPagesIntoTemplate(Pellix::Page* page, QWebView* view)
{
    return PreviewTab::loadPagesIntoTemplate(page, view);
}
