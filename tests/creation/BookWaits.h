#pragma once

#include "FixedLayoutBook.h"
#include "Page.h"
#include "ScalingEvents.h"

#include <QEventLoop>
#include <QTimer>

// Waits until every page's image has been scaled and the book counts no
// scaling as running, or until limitMs have passed; true when done. The book
// counts only the scalings that have started (zero before the worker begins
// one), so the pages are asked too. Scalings settle on the worker; the book's
// counters change, and signal it, on this thread.
inline bool waitForImages(Pellix::FixedLayoutBook* book, int limitMs)
{
    const auto done = [book] {
        for (int i = 0; i < book->pageCount(); ++i) {
            if (!book->page(i)->isImageProcessingDone())
                return false;
        }
        return book->isImageProcessingIdle();
    };
    QEventLoop loop;
    QObject::connect(Pellix::ScalingEvents::instance(), &Pellix::ScalingEvents::settled, &loop, &QEventLoop::quit);
    QObject::connect(book, &Pellix::FixedLayoutBook::valuesChanged, &loop, &QEventLoop::quit);
    bool timedOut = false;
    QTimer limit;
    limit.setSingleShot(true);
    QObject::connect(&limit, &QTimer::timeout, &loop, [&] {
        timedOut = true;
        loop.quit();
    });
    limit.start(limitMs);
    while (!done() && !timedOut)
        loop.exec();
    return done();
}
