/*
 * Holds the page from construction until run() or the destructor, whichever comes first, releases
 * it.
 */
#include "RegionDetectionThread.h"

#include "ComicPage.h"

RegionDetectionThread::RegionDetectionThread(Pellix::ComicPage* page)
    : m_page(page)
{
    if (m_page) {
        m_input = m_page->detectionInput();
        m_page->holdForDetection();
        m_holding = true;
    }
}

RegionDetectionThread::~RegionDetectionThread()
{
    wait();
    // Never started: the page is still held.
    release();
}

void RegionDetectionThread::run()
{
    if (!m_page)
        return;
    m_page->detectRegions(m_input);
    release();
}

void RegionDetectionThread::release()
{
    // exchange() returns true to one caller only, so the page is released once.
    if (m_holding.exchange(false))
        m_page->releaseFromDetection();
}
