#include "ConsoleDock.h"

#include "ui_ConsoleDock.h"

#include "ClassLogger.h"
#include "ConsoleDocument.h"
#include "SearchToolBar.h"

#include <QEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace {

VL_CLASS_LOGGER(log, "Console")

// What QString::toHtmlEscaped makes of a character: the form in which
// senders put a book's text into a message.
const QRegularExpression& escapedCharacter()
{
    static const QRegularExpression pattern(QStringLiteral("&(?:lt|gt|amp|quot|#39);"));
    return pattern;
}

QString unescaped(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&#39;"), QLatin1String("'"));
    // Last, so that an escaped "&lt;" comes out as typed.
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

} // namespace

ConsoleDock::ConsoleDock(QWidget* parent)
    : QDockWidget(parent)
    , m_ui(std::make_unique<Ui::ConsoleDock>())
{
    m_ui->setupUi(this);
    m_ui->txtConsole->setDocument(new ConsoleDocument(m_ui->txtConsole));
    m_searchBar = new SearchToolBar(this);
    m_ui->verticalLayout->setMenuBar(m_searchBar);
    m_searchBar->hide();
    connect(m_searchBar, &SearchToolBar::wordSearched, m_ui->txtConsole, &SearchableTextEdit::search);
}

ConsoleDock::~ConsoleDock() = default;

QString ConsoleDock::plainText() const
{
    return m_ui->txtConsole->toPlainText();
}

void ConsoleDock::appendConsoleMessage(const QString& msg)
{
    QScrollBar* scrollBar = m_ui->txtConsole->verticalScrollBar();
    const bool atEnd = scrollBar->value() >= scrollBar->maximum();
    QTextCursor cursor(m_ui->txtConsole->document());
    cursor.movePosition(QTextCursor::End);
    // Each message starts with a plain paragraph, so bold or colour never
    // carries over from the one before.
    if (m_hasParagraph)
        cursor.insertBlock(QTextBlockFormat(), QTextCharFormat());
    else
        cursor.setCharFormat(QTextCharFormat());
    // Markup of the senders renders; a message that is plain text apart from
    // escaped characters shows them as typed, line breaks kept.
    QString withoutEscapes = msg;
    withoutEscapes.remove(escapedCharacter());
    if (Qt::mightBeRichText(withoutEscapes))
        cursor.insertHtml(msg);
    else if (withoutEscapes.size() != msg.size())
        cursor.insertText(unescaped(msg), QTextCharFormat());
    else
        cursor.insertText(msg, QTextCharFormat());
    m_hasParagraph = true;
    // Follow new messages unless the user scrolled back to read.
    if (atEnd)
        scrollBar->setValue(scrollBar->maximum());
    log().debug(msg);
}

void ConsoleDock::clear()
{
    m_ui->txtConsole->clear();
    m_hasParagraph = false;
}

void ConsoleDock::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QDockWidget::changeEvent(event);
}
