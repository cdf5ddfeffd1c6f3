#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class WelcomeScreen;
}

// The start page shown while no book is open; its buttons ask the main
// window to open a book or to create a new kids' book or a new comic book
// (comic and manga books start from the same wizard).
class WelcomeScreen : public QWidget
{
    Q_OBJECT

public:
    explicit WelcomeScreen(QWidget* parent = nullptr);
    ~WelcomeScreen() override;

signals:
    void newComicBook();
    void newKidsBook();
    void openBook();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::WelcomeScreen> m_ui;
};
