#pragma once

#include <QSize>
#include <QString>

#include <functional>

class QWidget;

// What a help button asks to be shown in a modal help window: a help page
// of the interface language or a short text.
struct HelpRequest
{
    QWidget* parent = nullptr;
    // Window title.
    QString title;
    // File name of a help page in QFileUtils::helpPath(); empty for text.
    QString page;
    // Plain text shown when there is no page.
    QString text;
    // Fixed size of the window; invalid keeps the window's own.
    QSize size;
    // Least size of the window, for pages whose pictures need the room;
    // invalid keeps the window's own.
    QSize minimumSize;
};

// The help window lives with the shell, which registers at start-up the
// function that shows one; until then help buttons show nothing. Tests
// register a function that records what was asked. The shell's function
// applies the request's sizes to its window.
class HelpViewer
{
public:
    using Handler = std::function<void(const HelpRequest&)>;

    // An empty handler unregisters.
    static void setHandler(Handler handler);

    static void show(const HelpRequest& request);
    // Titled with the application's display name.
    static void showPage(QWidget* parent, const QString& page, const QSize& minimumSize = QSize());
    static void showText(QWidget* parent, const QString& text, const QSize& size);
};
