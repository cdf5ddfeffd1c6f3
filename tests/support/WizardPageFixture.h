#pragma once

#include "ConfirmationDialog.h"
#include "ElideMiddle.h"
#include "HelpButton.h"
#include "HelpViewer.h"
#include "ScriptedDialogs.h"
#include "UsageMetrics.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardPaths>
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

inline QString documents()
{
    return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

// A details page's status label showing these problems.
inline QString statusOf(const QStringList& errors)
{
    if (errors.isEmpty())
        return QString();
    QStringList items;
    for (const QString& error : errors)
        items << error.toHtmlEscaped();
    return QStringLiteral("<ul><li>") + items.join(QStringLiteral("</li><li>")) + QStringLiteral("</li></ul>");
}

inline bool makeFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write("x") == 1;
}

// A book folder in one of the situations the details pages tell apart, made
// inside temp (Documents for the "documents ..." ones), with what the page
// says about it: "" when the folder will do. ok is false when the situation
// could not be made.
struct FolderCase
{
    QString folder;
    QString message;
    bool ok = true;
};

inline FolderCase folderCase(const QString& situation, const QDir& temp)
{
    const QString emptyFolder = QStringLiteral("Please specify an empty folder.");
    const QString unknown = QStringLiteral("Unknown error while setting folder path: ");
    const QString denied = QStringLiteral("Permissions denied to access ");
    FolderCase c;
    const auto made = [&c](bool ok) { c.ok = c.ok && ok; };
    // A folder holding one file of this name.
    const auto holding = [&](const QString& folder, const QString& name) {
        made(QDir().mkpath(folder));
        made(makeFile(folder + QLatin1Char('/') + name));
        return folder;
    };
    if (situation == QLatin1String("empty")) {
        c.message = unknown;
    } else if (situation == QLatin1String("separators only")) {
        c.folder = QStringLiteral("///");
        c.message = unknown;
    } else if (situation == QLatin1String("file in place")) {
        // Permissions do not stop root, a file in the way does.
        c.folder = temp.filePath(QStringLiteral("book"));
        made(makeFile(c.folder));
        c.message = denied + elideMiddle(c.folder, 45, true);
    } else if (situation == QLatin1String("60 characters")) {
        const int nameLength = 60 - (temp.path().size() + 1);
        made(nameLength > 0);
        c.folder = temp.filePath(QString(qMax(1, nameLength), QLatin1Char('n')));
        made(c.folder.size() == 60 && makeFile(c.folder));
        c.message = denied + c.folder.left(22) + QStringLiteral("...") + c.folder.right(22);
    } else if (situation == QLatin1String("not empty")) {
        c.folder = holding(temp.filePath(QStringLiteral("book")), QStringLiteral("page.png"));
        c.message = emptyFolder;
    } else if (situation == QLatin1String("hidden only")) {
        c.folder = holding(temp.filePath(QStringLiteral("book")), QStringLiteral(".hidden"));
    } else if (situation == QLatin1String("not empty, refused name")) {
        c.folder = holding(temp.filePath(QStringLiteral("a#b")), QStringLiteral("page.png"));
        c.message = emptyFolder;
    } else if (situation == QLatin1String("a#b.c")) {
        c.folder = temp.filePath(QStringLiteral("a#b.c"));
        c.message = QStringLiteral("A character you typed in the path is not supported. Please avoid punctuation "
                                   "and other special characters.");
    } else if (situation == QLatin1String("a.b#c")) {
        c.folder = temp.filePath(QStringLiteral("a.b#c"));
    } else if (situation == QLatin1String("missing parent")) {
        const QString parent = temp.filePath(QStringLiteral("a-parent-folder-that-nobody-made/and-below-it"));
        made(parent.size() > 48);
        c.folder = parent + QStringLiteral("/book");
        c.message = parent + QStringLiteral(" should exist");
    } else if (situation == QLatin1String("relative")) {
        c.folder = QStringLiteral("book");
        c.message = denied + elideMiddle(QDir::currentPath(), 45, true);
    } else if (situation == QLatin1String("new folder")) {
        c.folder = temp.filePath(QStringLiteral("book"));
    } else if (situation == QLatin1String("documents empty")) {
        c.folder = documents();
        made(QDir().mkpath(c.folder));
    } else if (situation == QLatin1String("documents not empty")) {
        c.folder = holding(documents(), QStringLiteral("notes.txt"));
        c.message = emptyFolder;
    } else if (situation == QLatin1String("documents hidden only")) {
        c.folder = holding(documents(), QStringLiteral(".directory"));
    } else {
        made(false);
    }
    return c;
}

// The child of a form by its object name; warns when there is none.
template<typename T = QWidget> T* formPart(const QWidget* form, const char* name)
{
    T* widget = form->findChild<T*>(QLatin1String(name));
    if (!widget)
        qWarning("no %s", name);
    return widget;
}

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
