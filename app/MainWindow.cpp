#include "MainWindow.h"

#include "SharedConstants.h"

MainWindow::MainWindow(QWidget* parent)
    : QMainWindow(parent)
{
    setWindowTitle(SharedConstants::appDisplayName);
}
