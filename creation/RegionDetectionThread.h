#pragma once

#include "ComicPage.h"

#include <QThread>

#include <atomic>

// Runs the panel detection of one comic page away from the user-interface
// thread. Make it on the user-interface thread; it takes what the detection
// needs from the page then (image and settings may change meanwhile), and
// holds the page until the detection is over, so the page (and the book
// closing it) waits for the detection instead of going away under it. Destroying the thread
// object waits for the run to end. No result is passed back: the page holds
// it. The caller keeps processing events while it runs (the finished()
// signal tells the end).
class RegionDetectionThread : public QThread
{
    Q_OBJECT

public:
    // page may be null: the thread then finishes at once.
    explicit RegionDetectionThread(Pellix::ComicPage* page);
    ~RegionDetectionThread() override;

protected:
    void run() override;

private:
    void release();

    Pellix::ComicPage* m_page;
    Pellix::ComicPage::DetectionInput m_input;
    std::atomic<bool> m_holding{false};
};
