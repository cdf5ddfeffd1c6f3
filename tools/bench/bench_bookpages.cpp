// Time per page for opening and for saving kids' books of many pages, so that
// the cost per page can be compared across book sizes: it should not grow
// with the book. A book of each size is generated once (copies of one saved
// page); then every round opens each book through the book factory on a
// thread of its own, as the application does, and saves it on the main
// thread (navigation rebuilt, package written, every page written). The
// sizes alternate within each round; medians over the rounds are reported,
// as wall time and as processor time (the process's, all threads): saving
// waits for the disk once per page, so on a shared machine the wall time
// carries the other disk users.
//
//   bench_bookpages [rounds] [sizes...]     (default 3 rounds; 500 2000 5000)

#include "BookFactory.h"
#include "KidsBook.h"
#include "NcxDocument.h"
#include "OPFDocument.h"
#include "QFileUtils.h"

#include <QApplication>
#include <QDir>
#include <QDomElement>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start)
{
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double cpuSeconds()
{
    rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec + (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

BookMetadata kidsMetadata()
{
    BookMetadata m;
    m.setTitle(QStringLiteral("Many Pages"));
    m.setLanguage(QStringLiteral("en"));
    m.setBookType(BookType::Kids);
    m.setResolutionWidth(1024);
    m.setResolutionHeight(768);
    m.setLayoutType(LayoutType::SinglePage);
    return m;
}

// A saved kids' book of one page, then the page file, its package entries and
// its navigation entry copied until the book has the pages asked for.
QString generateBook(const QString& folder, int pages)
{
    QString opfPath;
    {
        std::unique_ptr<Pellix::FixedLayoutBook> book(Pellix::BookFactory::instance()->newBook(kidsMetadata(), folder));
        book->createPage(int(BookType::Kids), 0);
        book->rebuildNcx(true);
        if (!book->generateOpf())
            return QString();
        opfPath = book->opfPath();
    }
    OPFDocument opf(opfPath);
    opf.initialize();
    const QDomElement spine = opf.elementsByTagName(QStringLiteral("spine")).at(0).toElement();
    const QDomElement itemref = spine.elementsByTagName(QStringLiteral("itemref")).at(0).toElement();
    const QDomElement item = opf.manifestItem(itemref.attribute(QStringLiteral("idref")));
    const QString href = item.attribute(QStringLiteral("href"));
    const QString pageFile = QFileInfo(opfPath).absoluteDir().filePath(href);

    NcxDocument ncx(QFileInfo(opfPath).absoluteDir().filePath(QStringLiteral("toc.ncx")), nullptr);
    const QDomElement navPoint = ncx.elementsByTagName(QStringLiteral("navPoint")).at(0).toElement();
    QDomElement navMap = navPoint.parentNode().toElement();

    QDomElement manifest = item.parentNode().toElement();
    QDomElement spineElement = spine;
    for (int i = 1; i < pages; ++i) {
        const QString id = QStringLiteral("copy-%1").arg(i);
        const QString copyHref = QStringLiteral("html/Copy-%1.html").arg(i);
        if (!QFile::copy(pageFile, QFileInfo(opfPath).absoluteDir().filePath(copyHref)))
            return QString();
        QDomElement newItem = item.cloneNode().toElement();
        newItem.setAttribute(QStringLiteral("id"), id);
        newItem.setAttribute(QStringLiteral("href"), copyHref);
        manifest.appendChild(newItem);
        QDomElement newRef = itemref.cloneNode().toElement();
        newRef.setAttribute(QStringLiteral("idref"), id);
        spineElement.appendChild(newRef);
        QDomElement newNav = navPoint.cloneNode().toElement();
        newNav.setAttribute(QStringLiteral("id"), QStringLiteral("toc-%1").arg(i + 1));
        newNav.setAttribute(QStringLiteral("playOrder"), QString::number(i + 1));
        newNav.elementsByTagName(QStringLiteral("content"))
            .at(0)
            .toElement()
            .setAttribute(QStringLiteral("src"), copyHref);
        navMap.appendChild(newNav);
    }
    if (!opf.save() || !ncx.save())
        return QString();
    return opfPath;
}

// Opens the book on a thread of its own and hands it to the main thread.
Pellix::FixedLayoutBook* openOnThread(const QString& opfPath)
{
    Pellix::FixedLayoutBook* book = nullptr;
    QThread* mainThread = QThread::currentThread();
    std::unique_ptr<QThread> thread(QThread::create([&] {
        book = Pellix::BookFactory::instance()->openBook(opfPath);
        if (book)
            book->moveToThread(mainThread);
    }));
    thread->start();
    thread->wait();
    return book;
}

} // namespace

int main(int argc, char** argv)
{
    qSetGlobalQHashSeed(0);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(atoi(argv[i]));
    if (sizes.empty())
        sizes = {500, 2000, 5000};

    QTemporaryDir temp;
    std::map<int, QString> books;
    for (int size : sizes) {
        const Clock::time_point start = Clock::now();
        books[size] = generateBook(temp.filePath(QStringLiteral("book-%1").arg(size)), size);
        if (books[size].isEmpty()) {
            std::fprintf(stderr, "could not generate a book of %d pages\n", size);
            return 1;
        }
        std::printf("generated %d pages in %.1f s\n", size, secondsSince(start));
        std::fflush(stdout);
    }

    // Milliseconds per page: wall and processor time of opening and saving.
    std::map<int, std::vector<double>> opening, openingCpu, saving, savingCpu;
    for (int round = 0; round < rounds; ++round) {
        for (int size : sizes) {
            Clock::time_point start = Clock::now();
            double cpu = cpuSeconds();
            std::unique_ptr<Pellix::FixedLayoutBook> book(openOnThread(books[size]));
            const double open = secondsSince(start);
            const double openCpu = cpuSeconds() - cpu;
            if (!book || book->pageCount() != size) {
                std::fprintf(stderr, "book of %d pages did not open whole\n", size);
                return 1;
            }
            start = Clock::now();
            cpu = cpuSeconds();
            book->rebuildNcx(true);
            const bool saved = book->generateOpf();
            const double save = secondsSince(start);
            const double saveCpu = cpuSeconds() - cpu;
            if (!saved) {
                std::fprintf(stderr, "book of %d pages was not saved\n", size);
                return 1;
            }
            opening[size].push_back(open / size * 1000);
            openingCpu[size].push_back(openCpu / size * 1000);
            saving[size].push_back(save / size * 1000);
            savingCpu[size].push_back(saveCpu / size * 1000);
            std::printf("round %d, %5d pages: open %.2f s (cpu %.2f s), save %.2f s (cpu %.2f s)\n", round + 1, size,
                        open, openCpu, save, saveCpu);
            std::fflush(stdout);
        }
    }
    std::printf("\nmedians over %d rounds, ms per page (ratio to %d pages)\n", rounds, sizes.front());
    std::printf("%7s %17s %17s %17s %17s\n", "pages", "open wall", "open cpu", "save wall", "save cpu");
    const int first = sizes.front();
    for (int size : sizes) {
        std::printf("%7d", size);
        for (auto* series : {&opening, &openingCpu, &saving, &savingCpu}) {
            const double value = median((*series)[size]);
            std::printf("   %7.3f (%.2fx)", value, value / median((*series)[first]));
        }
        std::printf("\n");
    }
    return 0;
}
