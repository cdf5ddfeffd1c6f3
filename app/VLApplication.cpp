/*
 * Adds to Qt's application object an exception barrier around event delivery and a route from
 * file-open events to the main window's book controller.
 */
#include "VLApplication.h"

#include "BookController.h"
#include "MainWindow.h"

#include <QFileOpenEvent>
#include <QtDebug>

#include <exception>

VLApplication::VLApplication(int& argc, char** argv)
    : QApplication(argc, argv)
{
    MainWindow::instance()->checkCrashReport();
}

bool VLApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& exception) {
        qCritical() << "Exception thrown:" << exception.what();
        // The event counts as unhandled; exceptions not derived from std::exception pass through.
        return false;
    }
}

bool VLApplication::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        MainWindow* window = MainWindow::instance();
        window->showMaximized();
        window->bookController()->openBookAction(static_cast<QFileOpenEvent*>(event)->file());
    }
    return QApplication::event(event);
}
