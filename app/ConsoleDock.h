#pragma once

#include <QDockWidget>

#include <memory>

class SearchToolBar;

namespace Ui {
class ConsoleDock;
}

// The "Console" dock: where every part of the program tells the user what it
// is doing. Read-only, one paragraph per message, with a keyword search.
class ConsoleDock : public QDockWidget
{
    Q_OBJECT

public:
    explicit ConsoleDock(QWidget* parent = nullptr);
    ~ConsoleDock() override;

    // The text as the user sees it.
    QString plainText() const;
    SearchToolBar* searchBar() const { return m_searchBar; }

public slots:
    // Markup such as "<b>" renders as rich text; anything else shows as typed.
    // A book's text goes in escaped (QString::toHtmlEscaped) and shows as
    // typed either way; nothing in a message ever loads a file.
    void appendConsoleMessage(const QString& msg);
    void clear();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::ConsoleDock> m_ui;
    SearchToolBar* m_searchBar = nullptr;
    // Whether a paragraph was appended since the last clear: the empty
    // document's first block takes the first message.
    bool m_hasParagraph = false;
};
