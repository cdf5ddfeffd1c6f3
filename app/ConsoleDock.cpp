#include "ConsoleDock.h"

#include "ui_ConsoleDock.h"

#include "ClassLogger.h"
#include "SearchToolBar.h"

#include <QEvent>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace {

VL_CLASS_LOGGER(log, "Console")

} // namespace

ConsoleDock::ConsoleDock(QWidget* parent)
    : QDockWidget(parent)
    , m_ui(std::make_unique<Ui::ConsoleDock>())
{
    m_ui->setupUi(this);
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
    if (Qt::mightBeRichText(msg))
        cursor.insertHtml(msg);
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
