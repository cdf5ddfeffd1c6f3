#pragma once

#include "DesignView.h"
#include "Page.h"
#include "PluginWidget.h"

#include <QStringList>

// A plug-in that is only what the tabs hand on.
class FakePlugin : public PluginWidget
{
public:
    bool isVisible() const override { return true; }
    void setVisible(bool) override {}
    int type() const override { return int(PluginWidgetType::Zoom); }
    void clear() override {}
};

// The least design view: it records what the base asks of it, the page by
// its title. With readyOnLoad it reports itself ready as soon as it loads,
// as a page script would once the page is up.
class RecordingDesignView : public DesignView
{
public:
    RecordingDesignView(int bookType, QStringList* log, bool readyOnLoad = false)
        : m_log(log)
        , m_readyOnLoad(readyOnLoad)
    {
        *m_log << QStringLiteral("made(%1)").arg(bookType);
    }

    QWidget* getWidget() override { return this; }
    void clearView() override { *m_log << QStringLiteral("clearView"); }
    QList<PluginWidget*> getPluginWidgets() override { return {&plugin}; }
    bool isDirty() override { return false; }
    void savePage() override { *m_log << QStringLiteral("savePage"); }
    void loadPage() override
    {
        *m_log << QStringLiteral("loadPage(%1)").arg(m_page ? m_page->title() : QStringLiteral("null"));
        if (m_readyOnLoad && m_page)
            setViewReady();
    }
    void setPage(Pellix::Page* page) override { m_page = page; }
    void setScriptLocale() override {}
    QString getCSSFromView() override { return QString(); }
    QString getHTMLFromView() override { return QString(); }
    QStringList getStyleSheetPaths() override { return QStringList(); }
    // Every save finds edits, unless the test says how many it holds.
    QString editState() override { return edits < 0 ? QString::number(++m_reads) : QString::number(edits); }

    FakePlugin plugin;
    int edits = -1;

private:
    QStringList* m_log;
    bool m_readyOnLoad;
    int m_reads = 0;
};
