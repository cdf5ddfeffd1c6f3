// Peak memory (VmHWM) of the program's paths through pictures whose headers
// declare a huge size: a book whose page image is one is opened and its page
// shown in the kids' design view; one is added as a page; one is chosen as the
// cover and imported; a page image is replaced by one in the image manager.
// A real scan's size is measured the same way beside them. Every case runs in
// a process of its own, so each peak is that case's alone; the table gives the
// peak and the part of it the case added to the process as it stood before.
//
//   bench_imagebombs [side]   (default 30000: bombs of side x side pixels)

#include "ImageBombs.h"
#include "KidsBookFixture.h"
#include "PeakMemory.h"
#include "ScriptedDialogs.h"
#include "TestEnvironment.h"

#include "BookController.h"
#include "BookManagerDock.h"
#include "ChooseCoverPage.h"
#include "ImageManagerDock.h"
#include "KidsBookDesignView.h"
#include "MetricManager.h"
#include "QFileUtils.h"
#include "VLLogger.h"
#include "VLNetworkAccessManager.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>

namespace {

// These words do double duty: they label the table rows and travel on the child's command line,
// where runCase and suffixOf compare them again. A new operation needs its own branch in runCase,
// because a word it doesn't know runs the replace case.
const QStringList kinds{QStringLiteral("png"), QStringLiteral("jpeg"), QStringLiteral("tiff")};
const QStringList operations{QStringLiteral("open"), QStringLiteral("add"), QStringLiteral("cover"),
                             QStringLiteral("replace")};

// The suffix matters beyond the file name: replaceImage reads it back to choose the format of the
// image it sets up. A kind without a mapping, such as png, is its own suffix.
QString suffixOf(const QString& kind)
{
    return kind == QLatin1String("jpeg")   ? QStringLiteral("jpg")
           : kind == QLatin1String("tiff") ? QStringLiteral("tif")
                                           : kind;
}

// A single-page kids' book whose page image was overwritten by the picture,
// opened again by the factory as the program opens books, its page shown.
QString openBook(const QString& work, const QString& picture)
{
    const QString folder = work + QStringLiteral("/book");
    QString opf;
    QString image;
    {
        // The inner scope destroys the generated book before its image is swapped, so the later
        // open starts from the files on disk. The two paths are copied out first because the page
        // goes with the book.
        std::unique_ptr<Pellix::KidsBook> made = KidsBooks::make(folder, work + QStringLiteral("/src"), false, 1);
        if (!made)
            return QStringLiteral("no book");
        opf = made->opfPath();
        image = made->page(0)->imagePath();
    }
    // QFile::copy refuses to overwrite, so the old image has to go first. The thumbnail goes too,
    // since it would still show the old picture. The new file keeps the old name, whatever its
    // format.
    QFile::remove(image);
    QFile::remove(QFileUtils::thumbnailPath(image));
    if (!QFile::copy(picture, image))
        return QStringLiteral("picture not placed");
    Pellix::Utils::VLNetworkAccessManager::setBookFolder(folder);
    std::unique_ptr<Pellix::FixedLayoutBook> book(Pellix::BookFactory::instance()->openBook(opf));
    if (!book || book->pageCount() != 1)
        return QStringLiteral("not opened");
    // Declared after the book, the view is destroyed before it; the page is also taken off the
    // view while both still exist.
    KidsBookDesignView view;
    view.resize(1200, 800);
    const bool shown = KidsBooks::loadedAfter(
        &view, [&] { view.setPageAndReload(book->page(0)); }, 120000);
    view.setPageAndReload(nullptr);
    return shown ? QStringLiteral("opened, page shown") : QStringLiteral("opened, page not shown");
}

QString addPage(const QString& work, const QString& picture)
{
    ScriptedDialogs dialogs;
    BookController controller;
    // The dock is given the controller's address, so the controller is declared first and outlives
    // it.
    BookManagerDock dock(&controller);
    const QString folder = work + QStringLiteral("/book");
    BookMetadata metadata = KidsBooks::metadata(false);
    metadata.setFolder(folder);
    controller.createBook(metadata, folder);
    if (!controller.book())
        return QStringLiteral("no book");
    dock.loadBook(controller.book());
    QStringList files{picture};
    dock.addPages(false, &files, Pellix::INSERT_AT_END);
    return QStringLiteral("%1 page(s), %2 message(s)")
        .arg(controller.book() ? controller.book()->pageCount() : -1)
        .arg(dialogs.count(ScriptedDialogs::Dialog) + dialogs.count(ScriptedDialogs::Message));
}

QString chooseCover(const QString& work, const QString& picture)
{
    ScriptedDialogs dialogs;
    ChooseCoverPage page;
    page.setEditingExistingBook(true);
    // Acceptance is read back through the getter: a path that differs from the one set counts as a
    // refusal, and the import is not tried.
    page.setCoverImagePath(picture);
    if (page.coverImagePath() != picture)
        return QStringLiteral("refused, %1 message(s)").arg(dialogs.count(ScriptedDialogs::Dialog));
    BookMetadata metadata = KidsBooks::metadata(false);
    metadata.setCoverImage(CoverImage(QString(), picture));
    // Only the folder is made; the package path passed to the import names a file that this case
    // does not write.
    QDir().mkpath(work + QStringLiteral("/book"));
    const bool imported = metadata.importCoverImage(work + QStringLiteral("/book/content.opf"));
    return imported ? QStringLiteral("taken and imported") : QStringLiteral("taken, not imported");
}

QString replaceImage(const QString& work, const QString& picture)
{
    ScriptedDialogs dialogs;
    const QString folder = work + QStringLiteral("/book");
    // The page image takes the picture's suffix, so a tif is replaced by a tif and a jpg by a jpg.
    const QString image = folder + QStringLiteral("/images/page.") + QFileInfo(picture).suffix();
    QDir().mkpath(QFileInfo(image).absolutePath());
    QImage plain(600, 960, QImage::Format_RGB32);
    plain.fill(Qt::red);
    // A null format lets Qt choose the writer from the suffix; for tif it is named outright.
    if (!plain.save(image, QFileInfo(picture).suffix() == QLatin1String("tif") ? "TIFF" : nullptr))
        return QStringLiteral("no page image");
    Pellix::Utils::VLNetworkAccessManager::setBookFolder(folder);
    ImageManagerDock dock;
    dock.addImage(image);
    dock.imageList()->setCurrentRow(0);
    // Both answers are set before the replace call, as this function gets no turn while that call
    // runs. The spy must likewise be connected beforehand, or it would miss the signal that
    // decides the outcome.
    dialogs.answerOpenFile(picture);
    dialogs.answerMessage(QMessageBox::Ok);
    QSignalSpy replaced(&dock, &ImageManagerDock::imageReplaced);
    dock.handleImageReplace();
    return replaced.isEmpty() ? QStringLiteral("refused") : QStringLiteral("replaced");
}

int runCase(const QString& kind, const QString& operation, int width, int height)
{
    QTemporaryDir work;
    const QString picture = work.filePath(QStringLiteral("picture.") + suffixOf(kind));
    if (!ImageBombs::write(kind, picture, width, height)) {
        std::printf("error: the picture could not be written\n");
        return 1;
    }
    // Read after the picture is written, so the cost of writing it belongs to the baseline. The
    // high-water mark never falls: a case that stays below the earlier peak adds 0.
    const qint64 before = peakMemoryKiB();
    QString result;
    if (operation == QLatin1String("open"))
        result = openBook(work.path(), picture);
    else if (operation == QLatin1String("add"))
        result = addPage(work.path(), picture);
    else if (operation == QLatin1String("cover"))
        result = chooseCover(work.path(), picture);
    else
        result = replaceImage(work.path(), picture);
    // The outcome comes last because it may contain spaces; the parent takes two numbers and joins
    // the rest. A refusal still exits with 0.
    std::printf("%lld %lld %s\n", peakMemoryKiB(), before, qPrintable(result));
    return 0;
}

} // namespace

int main(int argc, char* argv[])
{
    // A fixed seed, set before any hash is filled, keeps the iteration order of QHash the same
    // from run to run.
    qSetGlobalQHashSeed(0);
    TestEnvironment environment;
    TestEnvironment::configureApplication();
    QApplication app(argc, argv);
    // Creating the logger and the metrics here puts their memory into the baseline instead of the
    // measured case.
    VLLogger::ensureInitialized();
    Pellix::Metrics::MetricManager::instance();
    const QStringList args = app.arguments();
    // Six arguments are the program, the flag, kind, operation, width and height. This process is
    // then a child and must return before the loop that starts children.
    if (args.size() == 6 && args.at(1) == QLatin1String("--case"))
        return runCase(args.at(2), args.at(3), args.at(4).toInt(), args.at(5).toInt());

    const int side = args.size() > 1 ? args.at(1).toInt() : 30000;
    struct Picture
    {
        QString label;
        QString kind;
        int width;
        int height;
    };
    QList<Picture> pictures;
    for (const QString& kind : kinds)
        pictures << Picture{QStringLiteral("%1 bomb %2x%2").arg(kind).arg(side), kind, side, side};
    pictures << Picture{QStringLiteral("png scan 9000x12000"), QStringLiteral("png"), 9000, 12000};

    std::printf("%-22s %-8s %10s %10s  %s\n", "picture", "path", "peak MB", "added MB", "outcome");
    for (const Picture& picture : pictures) {
        for (const QString& operation : operations) {
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            // The benchmark starts itself, one child at a time, so cases don't compete for memory.
            // Standard error passes straight through, which leaves standard output free for the
            // result line.
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("--case"), picture.kind, operation, QString::number(picture.width),
                         QString::number(picture.height)});
            child.waitForFinished(-1);
            // For example, "512000 102400 refused, 1 message(s)" becomes a peak of 500 MB, 400 MB
            // added and the outcome "refused, 1 message(s)". Missing words read as 0, so a child
            // that died silently still gets a row.
            const QList<QByteArray> words = child.readAllStandardOutput().trimmed().split(' ');
            const qint64 peak = words.value(0).toLongLong();
            const qint64 before = words.value(1).toLongLong();
            const QString outcome = child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
                                        ? QString::fromUtf8(words.mid(2).join(' '))
                                        : QStringLiteral("died (exit %1)").arg(child.exitCode());
            std::printf("%-22s %-8s %10.0f %10.0f  %s\n", qPrintable(picture.label), qPrintable(operation),
                        peak / 1024.0, (peak - before) / 1024.0, qPrintable(outcome));
            // Each row appears as soon as its case ends, even when the output goes to a pipe.
            std::fflush(stdout);
        }
    }
    return 0;
}
