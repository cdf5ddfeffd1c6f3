#pragma once

#include <QList>
#include <QObject>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

#include <memory>

// Deletes a design view and notes, each time its web page or a frame of it
// signals as they go, whether the view was still whole (still a View): a
// page ends its loads as it goes, and a slot of a view whose own part is
// gone reads freed members.
namespace ViewTeardown {

template<typename View> QList<bool> wholeWhileItsPageGoes(std::unique_ptr<View> view, QWebView* webView)
{
    QObject probe;
    QList<bool> whole;
    // Asked through QObject: the view may be only that by then.
    const QObject* object = view.get();
    const auto note = [object, &whole] { whole << object->metaObject()->inherits(&View::staticMetaObject); };
    QWebPage* page = webView->page();
    QList<QWebFrame*> frames{page->mainFrame()};
    while (!frames.isEmpty()) {
        QWebFrame* frame = frames.takeLast();
        QObject::connect(frame, &QWebFrame::loadFinished, &probe, note);
        frames << frame->childFrames();
    }
    QObject::connect(page, &QObject::destroyed, &probe, note);
    view.reset();
    return whole;
}

} // namespace ViewTeardown
