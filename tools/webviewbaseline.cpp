// The least a Qt program with a web view does to show its window: the start-up
// benchmark's yardstick for TZRA.

#include <QApplication>
#include <QWebView>

int main(int argc, char* argv[])
{
    qSetGlobalQHashSeed(0);
    QApplication app(argc, argv);
    QWebView view;
    view.setWindowTitle(QStringLiteral("Baseline"));
    view.showMaximized();
    return app.exec();
}
