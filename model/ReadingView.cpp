#include "ReadingView.h"

#include "VLQWebView.h"

#include <QCoreApplication>
#include <QMap>
#include <QThread>
#include <QWebHistory>

namespace Pellix {

namespace {

struct Kept
{
    Utils::VLQWebView* view = nullptr;
    bool lent = false;
};

// Only ever touched on the user-interface thread, where web views live;
// readings on other threads never look at them.
int g_sessions = 0;
QMap<int, Kept> g_kept;

void dropFreeViews()
{
    for (auto it = g_kept.begin(); it != g_kept.end();) {
        if (it->lent) {
            ++it;
            continue;
        }
        delete it->view;
        it = g_kept.erase(it);
    }
}

} // namespace

ReadingView::Session::Session()
{
    ++g_sessions;
}

ReadingView::Session::~Session()
{
    if (--g_sessions == 0)
        dropFreeViews();
}

ReadingView::ReadingView(int accessMode)
    : m_mode(accessMode)
{
    // The kept views belong to the user-interface thread.
    const bool onInterfaceThread = QCoreApplication::instance()
                                   && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (onInterfaceThread && g_sessions > 0) {
        Kept& kept = g_kept[accessMode];
        if (!kept.lent) {
            if (!kept.view)
                kept.view = new Utils::VLQWebView(nullptr, accessMode);
            kept.lent = true;
            m_view = kept.view;
            m_kept = true;
            // The pages of the session share their book's sheets.
            m_view->keepLoadedFiles();
            return;
        }
    }
    m_view = new Utils::VLQWebView(nullptr, accessMode);
}

ReadingView::~ReadingView()
{
    if (!m_kept) {
        delete m_view;
        return;
    }
    const auto it = g_kept.find(m_mode);
    if (it == g_kept.end() || it->view != m_view) {
        delete m_view;
        return;
    }
    it->lent = false;
    // What was read before is of no use to the next reading.
    m_view->history()->clear();
    if (!m_reusable || g_sessions == 0) {
        delete m_view;
        g_kept.erase(it);
    }
}

} // namespace Pellix
