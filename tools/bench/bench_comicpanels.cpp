// What the user waits for when a comic book opens whose page has many
// panels: from File > Open (BookController::openBookAction with the package)
// until the comic design view shows the page ready for editing and its panel
// list holds every panel. Books of one 800 x 1200 page with 100 and 1,000
// panels, and with the most panels a page file under the page size bound
// holds (a grid of small panels, as the panel detection writes them).
//
// Every open runs in a child process of its own, the program as started
// (main window shown, then the book opened); the sizes take turns, the order
// shifting every run. Medians of the wall time and of the processor time;
// the time per panel and the ratio of the per-panel times of 1,000 and 100
// panels.
//
//   bench_comicpanels [runs] [folder] [other] [limit]
//     runs: opens of each book (default 5)
//     folder: where the books are made, or found when made before (default:
//             a temporary folder, removed afterwards)
//     other: this benchmark built from other code (an earlier version); each
//            open is then made by both, alternately, and both are reported
//     limit: seconds an open may take before it is ended and counted as
//            "over the limit" (default 600)
//   bench_comicpanels --open <opf> <panels>
//     one open in this process; prints "shown <s> cpu <s>".

#include "BenchTiming.h"
#include "ScriptedDialogs.h"
#include "TestEnvironment.h"

#include "BookController.h"
#include "BookFactory.h"
#include "ComicDesignView.h"
#include "DesignViewTab.h"
#include "FixedLayoutBook.h"
#include "Layout.h"
#include "MainWindow.h"
#include "ModelUsageMetrics.h"
#include "Page.h"
#include "PanelManagerBridge.h"
#include "PanelManagerDock.h"
#include "PanelManagerTree.h"
#include "QFileUtils.h"
#include "SharedConstants.h"
#include "SignalWait.h"
#include "TabManager.h"
#include "VLApplication.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>

#include <sys/resource.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using BenchTiming::Clock;
using BenchTiming::secondsSince;

const QSize pageSize(800, 1200);

BookMetadata comicMetadata(const QString& folder)
{
    BookMetadata metadata;
    metadata.setTitle(QStringLiteral("Many Panels"));
    metadata.setLanguage(QStringLiteral("en"));
    metadata.setBookType(BookType::Comic);
    metadata.setLayoutType(LayoutType::SinglePage);
    metadata.setResolutionWidth(pageSize.width());
    metadata.setResolutionHeight(pageSize.height());
    metadata.setFolder(folder);
    return metadata;
}

// A grid of panels filling the page, a gap between them: columns and rows in
// the page's proportions. In pixels of the page.
QList<QRectF> grid(int panels)
{
    const int columns = std::max(1, int(std::ceil(std::sqrt(panels * double(pageSize.width()) / pageSize.height()))));
    const int rows = (panels + columns - 1) / columns;
    const double cellWidth = double(pageSize.width()) / columns;
    const double cellHeight = double(pageSize.height()) / rows;
    QList<QRectF> regions;
    for (int i = 0; i < panels; ++i) {
        const int column = i % columns;
        const int row = i / columns;
        regions << QRectF(column * cellWidth + 1, row * cellHeight + 1, std::max(1.0, cellWidth - 4),
                          std::max(1.0, cellHeight - 4));
    }
    return regions;
}

QString number(double value)
{
    return QString::number(std::floor(value * 100) / 100, 'f', 2);
}

// The page body and the page's own rules as the comic editor saves them:
// every panel an image panel whose view shows it magnified 1.5 times,
// around it and inside the page.
QPair<QString, QString> savedPanels(int panels, const QString& image)
{
    const double width = pageSize.width();
    const double height = pageSize.height();
    QString body = QStringLiteral("<body>\n<div class=\"fs\">\n\n<div>\n\t<img src=\"%1\" class=\"singlePage\"/>\n"
                                  "</div>\n\n")
                       .arg(image);
    QString targets;
    QString css;
    const QList<QRectF> regions = grid(panels);
    for (int i = 0; i < regions.size(); ++i) {
        const QString stem = QStringLiteral("reg-%1").arg(i + 1);
        body += QStringLiteral("<div id=\"%1\">\n\t<a class=\"app-crvx-magnify\" data-app-crvx-magnify='{\"targetId\": "
                               "\"%1-magTargetParent\", \"ordinal\": %2}'></a>\n</div>\n\n")
                    .arg(stem)
                    .arg(i + 1);
        targets += QStringLiteral("<div id=\"%1-magTargetParent\" class=\"target-mag-parent\">\n"
                                  "\t<div class=\"target-mag-lb\"></div>\n"
                                  "\t<div id=\"%1-magTarget\" class=\"target-mag\" >\n"
                                  "\t\t<img src=\"%2\" class=\"target-mag\"/>\n\t</div>\n</div>\n\n\n")
                       .arg(stem, image);
        const QRectF r = regions.at(i);
        const double factor = 1.5;
        const QRectF view(std::min(std::max(0.0, r.x() - (factor - 1) / 2 * r.width()), width - r.width() * factor),
                          std::min(std::max(0.0, r.y() - (factor - 1) / 2 * r.height()), height - r.height() * factor),
                          r.width() * factor, r.height() * factor);
        css += QStringLiteral("#%1 {\ntop: %2%;\nleft: %3%;\nheight: %4%;\nwidth: %5%;\n}\n")
                   .arg(stem, number(r.y() / height * 100), number(r.x() / width * 100),
                        number(r.height() / height * 100), number(r.width() / width * 100));
        css += QStringLiteral("#%1-magTarget {\ntop: %2%;\nleft: %3%;\nheight: %4%;\nwidth: %5%;\n}\n")
                   .arg(stem, number(view.y() / height * 100), number(view.x() / width * 100),
                        number(view.height() / height * 100), number(view.width() / width * 100));
        css += QStringLiteral("#%1-magTarget img {\ntop: %2%;\nleft: %3%;\nwidth: %4px;\nheight: %5px;\n}\n")
                   .arg(stem, number(-r.y() * factor / view.height() * 100),
                        number(-r.x() * factor / view.width() * 100), QString::number(std::ceil(width * factor)),
                        QString::number(std::ceil(height * factor)));
    }
    return {body + targets + QStringLiteral("</div>\n</body>\n</html>\n"), css};
}

// The page file of the book's one page.
QString pageFile(const QString& opf)
{
    QDirIterator pages(QFileInfo(opf).absolutePath(), {QStringLiteral("Page-0.html")}, QDir::Files,
                       QDirIterator::Subdirectories);
    return pages.hasNext() ? pages.next() : QString();
}

bool writeText(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size();
}

// A comic book of one page that the program made, whose page file and style
// sheet are then written as the editor saves a page of that many panels; its
// package path, or empty. With panels 0, as many panels as the page size
// bound lets the page file hold.
QString makeBook(const QString& folder, int* panels)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    const QString source = folder + QStringLiteral("/scan.png");
    QImage image(pageSize, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    int hue = 0;
    for (const QRectF& region : grid(400))
        painter.fillRect(region, QColor::fromHsv((hue += 37) % 360, 160, 220));
    painter.end();
    if (!image.save(source))
        return QString();

    QString opf;
    QString sheet;
    {
        std::unique_ptr<Pellix::FixedLayoutBook> book(
            Pellix::BookFactory::instance()->newBook(comicMetadata(folder), folder + QStringLiteral("/book")));
        Pellix::Page* page = book ? book->createPage(int(BookType::Comic), 0) : nullptr;
        if (!page)
            return QString();
        page->setImage(source, QString(), QRect());
        book->rebuildNcx(true);
        if (!page->save() || !book->generateOpf())
            return QString();
        opf = book->opfPath();
        sheet = page->resolveHref(page->layout()->createdStyleHref());
    }
    const QString file = pageFile(opf);
    const QString made = QString::fromUtf8(QFileUtils::readFile(file));
    const int body = made.indexOf(QLatin1String("<body"));
    const int picture = made.indexOf(QLatin1String("scaled-images/"));
    const int pictureEnd = made.indexOf(QLatin1Char('"'), picture);
    if (body < 0 || picture < 0 || pictureEnd < 0)
        return QString();
    const QString head = made.left(body);
    const QString picturePath = made.mid(picture, pictureEnd - picture);
    const QString pageRules = QString::fromUtf8(QFileUtils::readFile(sheet));

    const auto pageBytes = [&](int count) { return (head + savedPanels(count, picturePath).first).toUtf8(); };
    if (*panels == 0) {
        const double perPanel = double(pageBytes(2000).size() - pageBytes(1000).size()) / 1000;
        int count = int((Pellix::FixedLayoutBook::maxPageFileSize - pageBytes(0).size()) / perPanel) + 10;
        while (pageBytes(count).size() > Pellix::FixedLayoutBook::maxPageFileSize)
            --count;
        *panels = count;
    }
    const QPair<QString, QString> saved = savedPanels(*panels, picturePath);
    if (!writeText(file, (head + saved.first).toUtf8()) || !writeText(sheet, (pageRules + saved.second).toUtf8()))
        return QString();
    return opf;
}

ComicDesignView* comicView(MainWindow* window)
{
    TabManager* tabs = window->tabManager();
    auto* design = tabs ? qobject_cast<DesignViewTab*>(tabs->tabs().value(0)) : nullptr;
    return design ? qobject_cast<ComicDesignView*>(design->view()) : nullptr;
}

double processorSeconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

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
    QGuiApplication::setApplicationDisplayName(SharedConstants::appDisplayName);
    VLApplication app(argc, argv);
    app.setStyleSheet(QString::fromUtf8(QFileUtils::readFile(QStringLiteral(":/css/css/vl.css"))));
    ScriptedDialogs dialogs;
    const QString opf = QString::fromLocal8Bit(argv[2]);
    const int panels = QString::fromLocal8Bit(argv[3]).toInt();

    MainWindow* window = MainWindow::instance();
    window->showMaximized();
    QCoreApplication::processEvents();

    const double cpuStart = processorSeconds();
    const Clock::time_point start = Clock::now();
    window->bookController()->openBookAction(opf);
    Pellix::FixedLayoutBook* book = window->currentBook();
    ComicDesignView* view = comicView(window);
    bool shown = false;
    if (book && view) {
        PanelManagerTree* list = view->panelManagerDock()->panelTree();
        SignalWait wait;
        wait.on(view, &DesignView::pageLoaded);
        wait.on(list, &PanelManagerTree::panelCountChanged);
        shown = wait.until(
            [&] {
                return view->getPage() == book->page(0) && view->isViewReady() && list->topLevelItemCount() == panels;
            },
            24 * 3600 * 1000);
        // What the list and the page still have queued, and one paint.
        QCoreApplication::processEvents();
        window->repaint();
    }
    const double whole = secondsSince(start);
    const double cpu = processorSeconds() - cpuStart;
    int exitCode = 0;
    if (!shown) {
        std::fprintf(stderr, "%s: the page was not shown with its %d panels\n", qPrintable(opf), panels);
        exitCode = 1;
    } else {
        std::printf("shown %.4f cpu %.4f\n", whole, cpu);
    }
    std::fflush(stdout);
    window->bookController()->closeBook(false);
    delete window;
    return exitCode;
}

struct Times
{
    double shown = -1; // -1: failed; 0 with over set: ended at the limit
    double cpu = -1;
    bool over = false;
};

Times openInChild(const QString& program, const QString& opf, int panels, int limitSeconds)
{
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(program, {QStringLiteral("--open"), opf, QString::number(panels)});
    if (!child.waitForFinished(limitSeconds * 1000)) {
        child.kill();
        child.waitForFinished(-1);
        Times over;
        over.over = true;
        return over;
    }
    if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        return {};
    const QStringList words =
        QString::fromLocal8Bit(child.readAllStandardOutput()).simplified().split(QLatin1Char(' '));
    if (words.size() < 4)
        return {};
    return {words.at(1).toDouble(), words.at(3).toDouble(), false};
}

struct Book
{
    int panels;
    QString opf;
};

} // namespace

int main(int argc, char* argv[])
{
    if (argc == 4 && qstrcmp(argv[1], "--open") == 0)
        return openOnce(argc, argv);

    TestEnvironment environment;
    TestEnvironment::configureApplication();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int runs = args.size() > 1 ? args.at(1).toInt() : 5;
    QTemporaryDir temporary;
    const QString folder = args.size() > 2 && !args.at(2).isEmpty() ? QDir(args.at(2)).absolutePath()
                                                                    : temporary.path();
    const int limit = args.size() > 4 ? args.at(4).toInt() : 600;

    // The largest page: as many panels as the page size bound lets it hold.
    std::vector<Book> books{{100, {}}, {1000, {}}, {0, {}}};
    for (Book& book : books) {
        const QString bookFolder =
            folder
            + QStringLiteral("/panels-%1").arg(book.panels ? QString::number(book.panels) : QStringLiteral("max"));
        const QString made = bookFolder + QStringLiteral("/made");
        const QStringList note = QString::fromUtf8(QFileUtils::readFile(made)).split(QLatin1Char('\n'));
        if (QFileInfo(made).isFile() && note.size() == 2) {
            book.panels = note.at(0).toInt();
            book.opf = note.at(1);
        } else {
            const Clock::time_point start = Clock::now();
            book.opf = makeBook(bookFolder, &book.panels);
            if (book.opf.isEmpty()) {
                std::fprintf(stderr, "could not make the book in %s\n", qPrintable(bookFolder));
                return 1;
            }
            if (!writeText(made, QStringLiteral("%1\n%2").arg(book.panels).arg(book.opf).toUtf8()))
                return 1;
            std::printf("made the page of %d panels in %.1f s\n", book.panels, secondsSince(start));
        }
        std::printf("%d panels: page file of %lld bytes\n", book.panels, QFileInfo(pageFile(book.opf)).size());
    }

    struct Program
    {
        QString name;
        QString path;
    };
    std::vector<Program> programs{{QStringLiteral("this"), app.applicationFilePath()}};
    if (args.size() > 3 && !args.at(3).isEmpty())
        programs.push_back({QStringLiteral("other"), QFileInfo(args.at(3)).absoluteFilePath()});
    std::printf("%d runs of each book, each open in a process of its own, limit %d s\n", runs, limit);
    std::fflush(stdout);
    // times[program][book]
    std::vector<std::vector<std::vector<Times>>> times(programs.size(), std::vector<std::vector<Times>>(books.size()));
    for (int run = 0; run < runs; ++run) {
        std::printf("run %d:", run + 1);
        for (std::size_t k = 0; k < books.size(); ++k) {
            const std::size_t which = (k + run) % books.size();
            for (std::size_t p = 0; p < programs.size(); ++p) {
                const std::size_t who = (p + run) % programs.size();
                // A program that ran over the limit on a book is not run on it again.
                const std::vector<Times>& before = times[who][which];
                if (!before.empty() && before.back().over) {
                    times[who][which].push_back(before.back());
                    continue;
                }
                const Times t = openInChild(programs[who].path, books[which].opf, books[which].panels, limit);
                if (t.shown < 0 && !t.over) {
                    std::fprintf(stderr, "\n%s: opening %d panels failed\n", qPrintable(programs[who].name),
                                 books[which].panels);
                    return 1;
                }
                times[who][which].push_back(t);
                if (t.over)
                    std::printf(" %s/%d over %d s", qPrintable(programs[who].name), books[which].panels, limit);
                else
                    std::printf(" %s/%d %.3f s", qPrintable(programs[who].name), books[which].panels, t.shown);
                std::fflush(stdout);
            }
        }
        std::printf("\n");
    }

    for (std::size_t p = 0; p < programs.size(); ++p) {
        std::vector<double> perPanel(books.size(), -1);
        std::vector<double> medians(books.size(), -1);
        for (std::size_t k = 0; k < books.size(); ++k) {
            if (times[p][k].empty())
                continue;
            if (times[p][k].back().over) {
                std::printf("%s, %d panels: over the limit of %d s\n", qPrintable(programs[p].name), books[k].panels,
                            limit);
                continue;
            }
            std::vector<double> shown;
            std::vector<double> cpu;
            for (const Times& t : times[p][k]) {
                shown.push_back(t.shown);
                cpu.push_back(t.cpu);
            }
            const double whole = BenchTiming::median(shown);
            medians[k] = whole;
            perPanel[k] = whole / books[k].panels * 1000;
            std::printf("%s, %d panels, median: open and show %.3f s (processor %.3f s), %.3f ms a panel\n",
                        qPrintable(programs[p].name), books[k].panels, whole, BenchTiming::median(cpu), perPanel[k]);
        }
        if (perPanel[0] > 0 && perPanel[1] > 0)
            std::printf("%s, per-panel ratio 1000 / 100: %.3f\n", qPrintable(programs[p].name),
                        perPanel[1] / perPanel[0]);
        // What each further panel costs, without what any open costs.
        for (std::size_t k = 1; k < books.size(); ++k) {
            if (medians[k] > 0 && medians[k - 1] > 0)
                std::printf("%s, from %d to %d panels: %.3f ms a further panel\n", qPrintable(programs[p].name),
                            books[k - 1].panels, books[k].panels,
                            (medians[k] - medians[k - 1]) / (books[k].panels - books[k - 1].panels) * 1000);
        }
    }
    return 0;
}
