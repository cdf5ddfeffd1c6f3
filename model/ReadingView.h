#pragma once

namespace Pellix {

namespace Utils {
class VLQWebView;
}

// The off-screen view in which one page file is read, for as long as the
// object lives. While a ReadingView::Session is open on the user-interface
// thread, the view of each access mode is kept and lent again: listing a
// long book reads thousands of pages, and making and destroying a web view
// for each costs more than reading the page. A reading that starts while the
// kept view is lent (from the events a reading lets through) gets a view of
// its own, as every reading does outside a session. A kept view also has the
// engine keep the style sheets it reads for its next reading
// (VLQWebPage::keepLoadedFiles): the sheets a session reads must not change
// while it is open.
class ReadingView
{
public:
    // Keeps the views lent while it is open; sessions nest, and the views go
    // when the last one closes.
    class Session
    {
    public:
        Session();
        ~Session();
        Session(const Session&) = delete;
        Session& operator=(const Session&) = delete;
    };

    // A view of the access mode (VLNetworkAccessMode); a lent one may still
    // hold the page read before, which the next load replaces. The caller
    // makes it a reading view (Layout::makeReadingView).
    explicit ReadingView(int accessMode);
    ~ReadingView();
    ReadingView(const ReadingView&) = delete;
    ReadingView& operator=(const ReadingView&) = delete;

    Utils::VLQWebView* view() const { return m_view; }
    // The view is not lent again: a load in it did not end.
    void discard() { m_reusable = false; }

private:
    Utils::VLQWebView* m_view = nullptr;
    int m_mode;
    bool m_kept = false;
    bool m_reusable = true;
};

} // namespace Pellix
