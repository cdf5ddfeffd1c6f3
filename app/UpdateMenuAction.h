#pragma once

#include <QObject>

class MainWindow;

// Brings the main window's menus and actions in line with the open book and
// its kind, in one pass.
class UpdateMenuAction : public QObject
{
    Q_OBJECT

public:
    explicit UpdateMenuAction(MainWindow* window, QObject* parent = nullptr);

public slots:
    void perform();

private:
    void refillViewMenu();

    MainWindow* m_window;
};
