#pragma once

#include "ConfirmationDialog.h"
#include "HelpButton.h"
#include "HelpViewer.h"
#include "ScriptedDialogs.h"
#include "UsageMetrics.h"

#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QStringList>
#include <QWidget>

// Records what the help buttons ask to be shown, for its lifetime.
class RecordedHelp
{
public:
    RecordedHelp()
    {
        HelpViewer::setHandler([this](const HelpRequest& request) { requests << request; });
    }
    ~RecordedHelp() { HelpViewer::setHandler({}); }

    QList<HelpRequest> requests;
};

// Records the timings asked of the usage metrics, for its lifetime:
// "start <name>" and "stop <name>".
class RecordingMetrics : public UsageMetrics
{
public:
    RecordingMetrics() { setInstance(this); }
    ~RecordingMetrics() override { setInstance(nullptr); }

    void ensureStarted() override {}
    Timer startTimer(const QString& metricName) override
    {
        calls << QStringLiteral("start ") + metricName;
        names << metricName;
        return reinterpret_cast<Timer>(quintptr(names.size()));
    }
    void stopTimer(Timer timer) override
    {
        const int index = int(reinterpret_cast<quintptr>(timer)) - 1;
        calls << QStringLiteral("stop ") + names.value(index, QStringLiteral("?"));
    }
    void setBookType(const QString&) override {}

    QStringList calls;

private:
    QStringList names;
};

// The radio button showing this text.
inline QRadioButton* radioButton(QWidget* page, const QString& text)
{
    for (QRadioButton* button : page->findChildren<QRadioButton*>()) {
        if (button->text() == text)
            return button;
    }
    return nullptr;
}

// The page's help buttons, top to bottom.
inline QList<HelpButton*> helpButtons(QWidget* page)
{
    return page->findChildren<HelpButton*>();
}

// Scripted dialogs that also keep the text of every message shown with a
// ConfirmationDialog, in order.
class RecordingDialogs : public ScriptedDialogs
{
public:
    QStringList messages;

    int execDialog(QDialog* dialog) override
    {
        if (auto* confirmation = qobject_cast<ConfirmationDialog*>(dialog))
            messages << confirmation->message();
        return ScriptedDialogs::execDialog(dialog);
    }
};

// The widgets of the cover page, found by what they show.
struct CoverPageParts
{
    explicit CoverPageParts(QWidget* page)
    {
        for (QRadioButton* button : page->findChildren<QRadioButton*>()) {
            if (button->text().startsWith(QLatin1String("Import your entire book")))
                pdfOption = button;
            else if (button->text().startsWith(QLatin1String("Import your cover")))
                imageOption = button;
        }
        for (QPushButton* button : page->findChildren<QPushButton*>()) {
            if (!qobject_cast<HelpButton*>(button))
                choose = button;
        }
        for (QLabel* label : page->findChildren<QLabel*>()) {
            if (label->minimumSize() == QSize(120, 120) && label->maximumSize() == QSize(120, 120))
                thumbnail = label;
            else if (label->text().contains(QLatin1String("<b>TIP</b>")))
                tip = label;
            else if (label->text().startsWith(QLatin1String("It's time")))
                header = label;
            else
                caption = label;
        }
    }
    bool complete() const { return pdfOption && imageOption && choose && thumbnail && tip && header && caption; }

    QRadioButton* pdfOption = nullptr;
    QRadioButton* imageOption = nullptr;
    QPushButton* choose = nullptr;
    QLabel* thumbnail = nullptr;
    QLabel* caption = nullptr;
    QLabel* tip = nullptr;
    QLabel* header = nullptr;
};
