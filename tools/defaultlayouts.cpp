// Prints the built-in window layouts (main-window states, version 0) of the
// three book kinds as the Base64 text that SharedConstants holds. Run it
// offscreen when a dock or toolbar of the layouts changes:
//   QT_QPA_PLATFORM=offscreen build/bin/defaultlayouts

#include <QApplication>
#include <QDockWidget>
#include <QMainWindow>
#include <QTextStream>
#include <QToolBar>

namespace {

// Builds a throwaway QMainWindow per kind, fills it with empty docks and toolbars, and serialises
// the arrangement with saveState. Qt matches saved entries to widgets by object name, so the names
// passed to dock and toolBar tie a printed state to the window that restores it. For each kind,
// main runs state and hands the bytes to print, which writes a C++ definition to standard output.
enum Kind
{
    Comic,
    Kids,
    Manga
};

QDockWidget* dock(QMainWindow* window, const char* name, Qt::DockWidgetArea area)
{
    auto* widget = new QDockWidget(QString::fromLatin1(name), window);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setWidget(new QWidget);
    // Bottom docks line up side by side, docks at the sides stack on top of each other.
    window->addDockWidget(area, widget, area == Qt::BottomDockWidgetArea ? Qt::Horizontal : Qt::Vertical);
    return widget;
}

QToolBar* toolBar(QMainWindow* window, const char* name, bool shown)
{
    QToolBar* bar = window->addToolBar(QString::fromLatin1(name));
    bar->setObjectName(QString::fromLatin1(name));
    bar->addAction(QString::fromLatin1(name));
    bar->setVisible(shown);
    return bar;
}

QByteArray state(Kind kind)
{
    QMainWindow window;
    window.setCentralWidget(new QWidget);
    // All four corners go to the side areas, so the left and right docks keep the full height and
    // the bottom docks lie between them.
    window.setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    window.setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    window.setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    window.setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
    window.resize(kind == Kids ? QSize(1280, 717) : QSize(1238, 778));

    QDockWidget* books = dock(&window, "BookManager", Qt::LeftDockWidgetArea);
    QDockWidget* fonts = dock(&window, "FontManagerDockWidget", Qt::RightDockWidgetArea);
    QDockWidget* panels = dock(&window, "PanelManagerDock", Qt::RightDockWidgetArea);
    QDockWidget* images = dock(&window, "ImageManager", Qt::RightDockWidgetArea);
    window.tabifyDockWidget(panels, images);
    QDockWidget* properties = dock(&window, "PropertiesDock", Qt::BottomDockWidgetArea);
    QDockWidget* console = dock(&window, "ConsoleDock", Qt::BottomDockWidgetArea);

    toolBar(&window, "FileToolbar", false);
    toolBar(&window, "ViewToolbar", kind == Manga);
    toolBar(&window, "PageToolbar", false);
    if (kind == Manga)
        toolBar(&window, "MangaToolbar", true);
    // The break starts a second row for the toolbars added after it; the manga window keeps a
    // single row.
    if (kind != Manga)
        window.addToolBarBreak();
    if (kind == Comic) {
        toolBar(&window, "PanelToolbar", false);
        toolBar(&window, "ComicToolBar", true);
    }
    if (kind != Manga)
        toolBar(&window, "RichTextToolbar", kind == Kids);

    window.show();
    QApplication::processEvents();
    // Sizes are set while the window is shown and every dock is still visible, because resizeDocks
    // works on the live layout. Hiding comes afterwards.
    window.resizeDocks({books, fonts}, {334, 256}, Qt::Horizontal);
    window.resizeDocks({properties}, {170}, Qt::Vertical);
    QApplication::processEvents();
    panels->raise();
    fonts->hide();
    panels->setVisible(kind == Manga);
    images->hide();
    properties->hide();
    console->hide();
    QApplication::processEvents();
    // restoreState refuses a state whose version differs from the one it is given, so the reader
    // must pass 0 too.
    return window.saveState(0);
}

void print(QTextStream& out, const char* name, const QByteArray& bytes)
{
    const QByteArray text = bytes.toBase64();
    out << "const QByteArray " << name << " = QByteArray::fromBase64(";
    // Text of 250 characters becomes literals of 100, 100 and 50, which C++ joins into one string.
    for (int i = 0; i < text.size(); i += 100)
        out << "\n    \"" << text.mid(i, 100) << '"';
    out << ");\n";
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QTextStream out(stdout);
    print(out, "defaultComicState", state(Comic));
    print(out, "defaultKidsState", state(Kids));
    print(out, "defaultMangaState", state(Manga));
    return 0;
}
