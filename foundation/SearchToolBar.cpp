/*
 * Emits the search phrase when the button or Return is pressed, and shows or hides the bar by two
 * shortcuts installed on the parent widget, or on the bar itself without one.
 */
#include "SearchToolBar.h"

#include "ui_SearchToolBar.h"

#include <QEvent>
#include <QShortcut>

SearchToolBar::SearchToolBar(QWidget* parent)
    : QWidget(parent)
    , m_ui(new Ui::SearchToolBar)
{
    m_ui->setupUi(this);
    connect(m_ui->searchButton, &QPushButton::clicked, this, &SearchToolBar::handleSearching);
    connect(m_ui->searchPhrase, &QLineEdit::returnPressed, this, &SearchToolBar::handleSearching);

    QWidget* scope = parent ? parent : this;
    m_showShortcut = new QShortcut(QKeySequence(Qt::CTRL + Qt::Key_F), scope);
    m_showShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(m_showShortcut, &QShortcut::activated, this, &SearchToolBar::show);

    m_hideShortcut = new QShortcut(QKeySequence(Qt::Key_Escape), scope);
    m_hideShortcut->setContext(Qt::WidgetWithChildrenShortcut);
    connect(m_hideShortcut, &QShortcut::activated, this, &QWidget::hide);
    // Qt sends this signal instead of activated when another shortcut in reach also claims Escape.
    connect(m_hideShortcut, &QShortcut::activatedAmbiguously, this, &QWidget::hide);
}

SearchToolBar::~SearchToolBar()
{
    // Shortcuts owned by the parent would outlive the bar. The pointer is null if the parent
    // deleted them first, and deleting null does nothing.
    delete m_showShortcut.data();
    delete m_hideShortcut.data();
}

void SearchToolBar::show()
{
    QWidget::show();
    m_ui->searchPhrase->setFocus();
}

void SearchToolBar::handleSearching()
{
    const QString text = m_ui->searchPhrase->text();
    // The trimmed copy serves the test alone: " cat" is emitted with its space.
    if (!text.trimmed().isEmpty())
        emit wordSearched(text);
}

void SearchToolBar::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
