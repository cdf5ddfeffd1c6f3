#pragma once

#include "WebTestHarness.h"

#include <QObject>
#include <QString>
#include <QWebFrame>

// Told by a page script that what the test waits for has happened.
class PageSignal : public QObject
{
    Q_OBJECT

public slots:
    void done() { emit happened(); }

signals:
    void happened();
};

// Runs the script in the frame with "pageSignal" known to it and waits for
// the script to call pageSignal.done().
inline bool waitInPage(QWebFrame* frame, const QString& script, int timeoutMs = 30000)
{
    PageSignal signal;
    frame->addToJavaScriptWindowObject(QStringLiteral("pageSignal"), &signal);
    return WebTestHarness::waitForSignal(
        &signal, SIGNAL(happened()), [&] { frame->evaluateJavaScript(script); }, timeoutMs);
}

// Waits until count frames of the device page hold a loaded page file.
inline bool waitForDevicePages(QWebFrame* frame, int count)
{
    return waitInPage(frame, QStringLiteral(R"js(
        (function () {
            var frames = document.getElementsByTagName("iframe");
            function check() {
                var loaded = 0;
                for (var i = 0; i < frames.length; ++i)
                    loaded += frames[i].getAttribute("data-pageLoadStatus") === "loaded" ? 1 : 0;
                if (loaded >= %1)
                    pageSignal.done();
            }
            for (var i = 0; i < frames.length; ++i)
                frames[i].addEventListener("load", check, false);
            check();
        })();)js")
                                 .arg(count));
}
