/*
 * Shows the form and passes its button clicks on as signals, with no book logic of its own.
 */
#include "WelcomeScreen.h"

#include "ui_WelcomeScreen.h"

#include <QEvent>

WelcomeScreen::WelcomeScreen(QWidget* parent)
    : QWidget(parent)
    , m_ui(std::make_unique<Ui::WelcomeScreen>())
{
    m_ui->setupUi(this);
    connect(m_ui->btnOpen, &QPushButton::clicked, this, &WelcomeScreen::openBook);
    connect(m_ui->btnNewKids, &QPushButton::clicked, this, &WelcomeScreen::newKidsBook);
    connect(m_ui->btnNewComic, &QPushButton::clicked, this, &WelcomeScreen::newComicBook);
    // The blue around the splash image.
    setPalette(QPalette(QColor(21, 174, 220, 255)));
}

WelcomeScreen::~WelcomeScreen() = default;

void WelcomeScreen::changeEvent(QEvent* event)
{
    // A language change arrives as an event; the form's texts are set again in place, leaving
    // widgets and connections intact.
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}
