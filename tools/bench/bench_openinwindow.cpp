// What the user waits for when a long book opens in the window: from File >
// Open (BookController::openBookAction with the package) until the page
// manager has listed every page and the design view shows the first page,
// ready for editing. Kids' books of 200 and 2,000 pages and a comic book of
// 2,000 pages, each page with its own 1024 x 768 (kids') or 800 x 1200
// (comic) JPEG picture.
//
// Every open runs in a child process of its own (the program as started:
// main window shown, then the book opened), so that no open profits from
// what an earlier one left in memory; the three books take turns, the order
// shifting every run. Medians of the wall time and of the processor time the
// open took (all threads of the child); the time per page and the ratio of
// the per-page times of 2,000 and 200 pages.
//
//   bench_openinwindow [runs] [folder] [other]
//     runs: opens of each book (default 7)
//     folder: where the books are made, or found when made before (default:
//             a temporary folder, removed afterwards)
//     other: this benchmark built from other code (an earlier version); each
//            open is then made by both, alternately, and both are reported
//   bench_openinwindow --open <opf> <pages>
//     one open in this process; prints "listed <s> shown <s> cpu <s>". Under
//     valgrind --tool=callgrind --collect-atstart=no only the open is counted.

#include "BenchTiming.h"
#include "ScriptedDialogs.h"
#include "TestEnvironment.h"

#include "BookController.h"
#include "BookFactory.h"
#include "BookManagerDock.h"
#include "DesignView.h"
#include "DesignViewTab.h"
#include "FileBrowserTree.h"
#include "FixedLayoutBook.h"
#include "KidsBookProcessor.h"
#include "Layout.h"
#include "MainWindow.h"
#include "ModelUsageMetrics.h"
#include "NcxDocument.h"
#include "OPFDocument.h"
#include "Page.h"
#include "QFileUtils.h"
#include "SharedConstants.h"
#include "SignalWait.h"
#include "TabManager.h"
#include "VLApplication.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>

#include <sys/resource.h>
#include <unistd.h>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

namespace {

using BenchTiming::Clock;
using BenchTiming::secondsSince;

const int waitMs = 600000;

struct Book
{
    QString name;
    BookType type;
    int pages;
    QString opf;
};

BookMetadata metadataFor(BookType type, const QString& folder)
{
    BookMetadata metadata;
    metadata.setTitle(QStringLiteral("Long Book"));
    metadata.setLanguage(QStringLiteral("en"));
    metadata.setBookType(type);
    metadata.setLayoutType(LayoutType::SinglePage);
    metadata.setResolutionWidth(type == BookType::Kids ? 1024 : 800);
    metadata.setResolutionHeight(type == BookType::Kids ? 768 : 1200);
    metadata.setFolder(folder);
    return metadata;
}

// A picture with some detail, so that decoding it costs what a page's does.
bool writePicture(const QString& path, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, size.width(), size.height());
    sky.setColorAt(0, QColor(90, 150, 220));
    sky.setColorAt(1, QColor(240, 200, 120));
    painter.fillRect(image.rect(), sky);
    for (int i = 0; i < 60; ++i) {
        painter.setBrush(QColor((i * 37) % 256, (i * 91) % 256, (i * 53) % 256));
        painter.drawEllipse(QPoint((i * 131) % size.width(), (i * 71) % size.height()), 20 + i % 50, 15 + i % 40);
    }
    painter.end();
    return image.save(path, "JPG", 85);
}

// The same bytes under another name: a hard link where the file system has
// them, else a copy.
bool duplicate(const QString& from, const QString& to)
{
    if (::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0)
        return true;
    return QFile::copy(from, to);
}

QString replaced(QString text, const QList<QPair<QString, QString>>& names)
{
    for (const auto& name : names)
        text.replace(name.first, name.second);
    return text;
}

bool writeText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A book saved by the program with one page, whose files (page, its own style
// sheet, picture and thumbnail) are then repeated under the names the program
// gives the next pages, each listed in the package and the navigation. Its
// package path.
QString makeBook(const QString& folder, BookType type, int pages)
{
    QDir().mkpath(folder);
    const QString source = folder + QStringLiteral("/picture-0.jpg");
    if (!writePicture(source, type == BookType::Kids ? QSize(1024, 768) : QSize(800, 1200)))
        return QString();
    QString opfPath;
    QString pageFile;
    QString sheetFile;
    QString picture;
    {
        std::unique_ptr<Pellix::FixedLayoutBook> book(
            Pellix::BookFactory::instance()->newBook(metadataFor(type, folder), folder + QStringLiteral("/book")));
        if (!book)
            return QString();
        Pellix::Page* page = book->createPage(int(type), 0);
        page->setImage(source, QString(), QRect());
        book->rebuildNcx(true);
        if (!book->generateOpf())
            return QString();
        opfPath = book->opfPath();
        pageFile = page->filePath();
        sheetFile = page->resolveHref(page->layout()->createdStyleHref());
        picture = page->imagePath();
    }
    QFile::remove(source);
    const QFileInfo page0(pageFile);
    const QFileInfo sheet0(sheetFile);
    const QFileInfo picture0(picture);
    if (!page0.isFile() || !sheet0.isFile() || !picture0.isFile())
        return QString();
    const QString pageText = QString::fromUtf8(QFileUtils::readFile(pageFile));
    const QString sheetText = QString::fromUtf8(QFileUtils::readFile(sheetFile));

    OPFDocument opf(opfPath);
    if (!opf.initialize())
        return QString();
    const QDir packageFolder = QFileInfo(opfPath).absoluteDir();
    QList<QPair<QString, QString>> navigation{{packageFolder.relativeFilePath(pageFile), QStringLiteral("Page-1")}};
    QList<QPair<QString, PageSpreadFlags>> listed;
    for (int i = 1; i < pages; ++i) {
        const QList<QPair<QString, QString>> names{
            {page0.fileName(), QStringLiteral("Page-%1.html").arg(i)},
            {sheet0.fileName(), SharedConstants::styleSheetPrefix + QStringLiteral("Page-%1.css").arg(i)},
            {picture0.fileName(), QStringLiteral("picture-%1.jpg").arg(i)},
        };
        const QString pagePath = page0.absolutePath() + QLatin1Char('/') + names.at(0).second;
        const QString sheetPath = sheet0.absolutePath() + QLatin1Char('/') + names.at(1).second;
        const QString picturePath = picture0.absolutePath() + QLatin1Char('/') + names.at(2).second;
        if (!writeText(pagePath, replaced(pageText, names).toUtf8())
            || !writeText(sheetPath, replaced(sheetText, names).toUtf8()) || !duplicate(picture, picturePath)
            || !duplicate(QFileUtils::thumbnailPath(picture), QFileUtils::thumbnailPath(picturePath)))
            return QString();
        listed.append({packageFolder.relativeFilePath(pagePath), PageSpreadFlags(0)});
        navigation.append({packageFolder.relativeFilePath(pagePath), QStringLiteral("Page-%1").arg(i + 1)});
    }
    opf.addPages(listed);
    opf.ensureHtmlTocInSpine();
    NcxDocument ncx(packageFolder.filePath(QStringLiteral("toc.ncx")), nullptr);
    ncx.clearNavMap();
    ncx.addNavPoints(navigation);
    if (!opf.save() || !ncx.save())
        return QString();
    return opfPath;
}

// Shows the dialogs shown without waiting, as the program does; answers the
// ones that wait (none are expected) so that nothing waits for a person.
class ShowingDialogs : public ScriptedDialogs
{
public:
    void showDialog(QDialog* dialog) override
    {
        ScriptedDialogs::showDialog(dialog);
        if (dialog)
            dialog->show();
    }
};

DesignView* designView(MainWindow* window)
{
    TabManager* tabs = window->tabManager();
    auto* design = tabs ? qobject_cast<DesignViewTab*>(tabs->tabs().value(0)) : nullptr;
    return design ? design->view() : nullptr;
}

int listedPages(MainWindow* window)
{
    auto* tree = window->pageManager()->findChild<FileBrowserTree*>(QStringLiteral("twComicTree"));
    QTreeWidgetItem* bookRow = tree ? tree->topLevelItem(0) : nullptr;
    int count = 0;
    for (int row = 0; bookRow && row < bookRow->childCount(); ++row) {
        for (int column = 0; column < 2; ++column)
            count += tree->pageAt(row, column) ? 1 : 0;
    }
    return count;
}

double processorSeconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The offscreen platform's complaint about every window shown says nothing here.
void quietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// One open in the window of this process, as the program starts it.
int openOnce(int argc, char* argv[])
{
    qInstallMessageHandler(quietPlatform);
    TestEnvironment environment;
    qSetGlobalQHashSeed(0);
    TestEnvironment::configureApplication();
    Pellix::Metrics::ModelUsageMetrics::install();
    Pellix::KidsPageProcessor::setFactory([] { return new Pellix::KidsBookProcessor; });
    QGuiApplication::setApplicationDisplayName(SharedConstants::appDisplayName);
    VLApplication app(argc, argv);
    app.setStyleSheet(QString::fromUtf8(QFileUtils::readFile(QStringLiteral(":/css/css/vl.css"))));
    ShowingDialogs dialogs;
    const QString opf = QString::fromLocal8Bit(argv[2]);
    const int pages = QString::fromLocal8Bit(argv[3]).toInt();

    MainWindow* window = MainWindow::instance();
    window->showMaximized();
    QCoreApplication::processEvents();

    CALLGRIND_TOGGLE_COLLECT;
    const double cpuStart = processorSeconds();
    const Clock::time_point start = Clock::now();
    window->bookController()->openBookAction(opf);
    const double listed = secondsSince(start);
    Pellix::FixedLayoutBook* book = window->currentBook();
    DesignView* view = designView(window);
    bool shown = false;
    if (book && view && book->pageCount() == pages) {
        SignalWait wait;
        wait.on(view, &DesignView::pageLoaded);
        shown = wait.until([&] { return view->getPage() == book->page(0) && view->isViewReady(); }, waitMs);
    }
    const double whole = secondsSince(start);
    const double cpu = processorSeconds() - cpuStart;
    CALLGRIND_TOGGLE_COLLECT;
    const int rows = listedPages(window);
    int exitCode = 0;
    if (!shown || rows != pages
        || dialogs.count(ScriptedDialogs::Message) + dialogs.count(ScriptedDialogs::Dialog) > 0) {
        std::fprintf(stderr, "%s: %d of %d pages listed, first page %s\n", qPrintable(opf), rows, pages,
                     shown ? "shown" : "not shown");
        exitCode = 1;
    } else {
        std::printf("listed %.4f shown %.4f cpu %.4f\n", listed, whole, cpu);
    }
    std::fflush(stdout);
    window->bookController()->closeBook(false);
    delete window;
    return exitCode;
}

struct Times
{
    double listed = -1;
    double shown = -1;
    double cpu = -1;
};

Times openInChild(const QString& program, const Book& book)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {QStringLiteral("--open"), book.opf, QString::number(book.pages)});
    if (!child.waitForFinished(waitMs) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    const QStringList words = QString::fromLocal8Bit(child.readAllStandardOutput()).split(QLatin1Char(' '));
    if (words.size() < 6)
        return {};
    return {words.at(1).toDouble(), words.at(3).toDouble(), words.at(5).toDouble()};
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--open") == 0)
        return openOnce(argc, argv);

    TestEnvironment environment;
    TestEnvironment::configureApplication();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? args.at(1).toInt() : 7;
    QTemporaryDir temporary;
    const QString folder = args.size() > 2 ? QDir(args.at(2)).absolutePath() : temporary.path();

    std::vector<Book> books{{QStringLiteral("kids-200"), BookType::Kids, 200, {}},
                            {QStringLiteral("kids-2000"), BookType::Kids, 2000, {}},
                            {QStringLiteral("comic-2000"), BookType::Comic, 2000, {}}};
    for (Book& book : books) {
        const QString bookFolder = folder + QLatin1Char('/') + book.name;
        const QString made = bookFolder + QStringLiteral("/book/content.opf");
        if (QFileInfo(bookFolder + QStringLiteral("/made")).isFile()) {
            book.opf = made;
        } else {
            QDir(bookFolder).removeRecursively();
            const Clock::time_point start = Clock::now();
            book.opf = makeBook(bookFolder, book.type, book.pages);
            if (book.opf.isEmpty()) {
                std::fprintf(stderr, "could not make %s\n", qPrintable(book.name));
                return 1;
            }
            writeText(bookFolder + QStringLiteral("/made"), QByteArray());
            std::printf("made %s in %.1f s\n", qPrintable(book.name), secondsSince(start));
        }
    }

    struct Program
    {
        QString name;
        QString path;
    };
    std::vector<Program> programs{{QStringLiteral("this"), app.applicationFilePath()}};
    if (args.size() > 3)
        programs.push_back({QStringLiteral("other"), QFileInfo(args.at(3)).absoluteFilePath()});
    std::printf("%d runs of each book, each open in a process of its own\n", runs);
    // times[program][book]
    std::vector<std::vector<std::vector<Times>>> times(programs.size(), std::vector<std::vector<Times>>(books.size()));
    for (int run = 0; run < runs; ++run) {
        std::printf("run %d:", run + 1);
        for (std::size_t k = 0; k < books.size(); ++k) {
            const std::size_t which = (k + run) % books.size();
            for (std::size_t p = 0; p < programs.size(); ++p) {
                // The programs swap their order every run.
                const std::size_t who = (p + run) % programs.size();
                const Times t = openInChild(programs[who].path, books[which]);
                if (t.shown < 0) {
                    std::fprintf(stderr, "\n%s: opening %s failed\n", qPrintable(programs[who].name),
                                 qPrintable(books[which].name));
                    return 1;
                }
                times[who][which].push_back(t);
                std::printf(" %s/%s %.3f s", qPrintable(programs[who].name), qPrintable(books[which].name), t.shown);
                std::fflush(stdout);
            }
        }
        std::printf("\n");
    }

    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> perPage(books.size());
        for (std::size_t k = 0; k < books.size(); ++k) {
            std::vector<double> shown;
            std::vector<double> listed;
            std::vector<double> cpu;
            for (const Times& t : times[p][k]) {
                shown.push_back(t.shown);
                listed.push_back(t.listed);
                cpu.push_back(t.cpu);
            }
            const double whole = BenchTiming::median(shown);
            perPage[k] = whole / books[k].pages * 1000;
            std::printf("%s, median %s: whole open %.3f s (listed %.3f s, processor %.3f s), %.3f ms a page\n",
                        qPrintable(programs[p].name), qPrintable(books[k].name), whole, BenchTiming::median(listed),
                        BenchTiming::median(cpu), perPage[k]);
        }
        std::printf("%s, per-page ratio kids 2000 / 200: %.3f\n", qPrintable(programs[p].name),
                    perPage[1] / perPage[0]);
    }
    return 0;
}
