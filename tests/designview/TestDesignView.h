#pragma once

#include "DesignView.h"
#include "Page.h"
#include "PageHtmlUtils.h"
#include "ScriptRequires.h"
#include "VLQWebView.h"
#include "WebTestHarness.h"

#include <QGridLayout>
#include <QStringList>
#include <QWebFrame>

#include <functional>

// The page's "bridge": the script reports that it finished loading.
class ReadyBridge : public QObject
{
    Q_OBJECT

public slots:
    void emitLoadingDone() { emit loadingDone(); }

signals:
    void loadingDone();
};

// The least a page editor adds to the base, as the kids' view does it: the
// outer page with the page document in its frame, a bridge whose
// emitLoadingDone makes the view ready, the page's body as its HTML.
class TestDesignView : public DesignView
{
    Q_OBJECT

public:
    explicit TestDesignView(QWidget* parent = nullptr)
        : DesignView(parent)
        , view(new Pellix::Utils::VLQWebView(this))
    {
        recordingPage = WebTestHarness::installRecordingPage(view);
        auto* layout = new QGridLayout(this);
        layout->addWidget(view);
    }

    QWidget* getWidget() override { return this; }
    void clearView() override { view->setHtml(QString()); }
    bool isDirty() override { return false; }
    // The page keeps its head; the view's body replaces its body.
    void savePage() override
    {
        ++saves;
        if (!m_page)
            return;
        QString html = m_page->editedHtml();
        const int start = html.indexOf(QStringLiteral("<body>")) + 6;
        const int end = html.lastIndexOf(QStringLiteral("</body>"));
        if (start >= 6 && end >= start)
            m_page->setEditedHtml(html.replace(start, end - start, getHTMLFromView()));
    }
    void loadPage() override
    {
        ++loads;
        if (onLoad)
            onLoad();
        if (!m_page)
            return;
        const QString html = m_page->designViewHtml();
        if (html.isEmpty())
            return;
        const QUrl pageUrl = QUrl::fromLocalFile(m_page->filePath());
        bridge.disconnect();
        connect(&bridge, &ReadyBridge::loadingDone, this, &DesignView::setViewReady);
        const QString outer = getEmbedFrameHtml(pageUrl);
        setOuterPage(view, outerPage ? outerPage(outer) : outer, pageUrl, [this, html](QWebFrame* frame) {
            // Before the content, so that its scripts find the bridge.
            connect(frame, &QWebFrame::javaScriptWindowObjectCleared, this, [this, frame] {
                frame->addToJavaScriptWindowObject(QStringLiteral("bridge"), &bridge);
                setScriptLocale();
            });
            frame->setContent(html.toUtf8());
        });
    }
    void setPage(Pellix::Page* page) override { m_page = page; }
    void setScriptLocale() override { designFrame(view)->evaluateJavaScript(QStringLiteral("var locale = 'en';")); }
    QString getCSSFromView() override { return QString(); }
    QString getHTMLFromView() override
    {
        return designFrame(view)->evaluateJavaScript(QStringLiteral("document.body.innerHTML")).toString();
    }
    QStringList getStyleSheetPaths() override
    {
        return designFrame(view)->evaluateJavaScript(QStringLiteral("getStyleSheetPaths();")).toStringList();
    }

    Pellix::Utils::VLQWebView* view;
    RecordingWebPage* recordingPage = nullptr;
    ReadyBridge bridge;
    std::function<void()> onLoad;
    // Changes the outer page the view sets.
    std::function<QString(const QString&)> outerPage;
    int loads = 0;
    int saves = 0;
};

// A page document with the shared scripts that reports itself loaded.
inline QString readyReportingPage(const QString& body, const QString& head = QString())
{
    QString scripts;
    for (const QString& script : ScriptRequires::resolveScripts(QStringLiteral(":/js/js/common.js"), QStringList()))
        scripts += QStringLiteral("<script type=\"text/javascript\" src=\"qrc%1\"></script>\n").arg(script);
    return QStringLiteral("<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"/><title>page</title>\n%1%2"
                          "<script type=\"text/javascript\">"
                          "$(window).load(function () { pageLoaded = true; bridge.emitLoadingDone(); });"
                          "</script></head><body>%3</body></html>")
        .arg(head, scripts, body);
}
