#pragma once

#include <QApplication>

// The application object: makes the main window and offers the crash report
// of an earlier run, turns the platform's file-open requests into "open this
// book", and keeps a standard exception thrown by an event handler from
// ending the program.
class VLApplication : public QApplication
{
    Q_OBJECT

public:
    VLApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

protected:
    bool event(QEvent* event) override;
};
