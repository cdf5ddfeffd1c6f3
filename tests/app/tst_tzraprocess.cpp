// TZRA as a process on a virtual display (the test runs under xvfb-run).
#include "TestMain.h"

#include "Artefacts.h"
#include "MappedWindows.h"
#include "ShellFixtures.h"
#include "SignalWait.h"
#include "TestFiles.h"

#include "BookFactory.h"
#include "OPFDocument.h"
#include "Page.h"
#include "PagePairing.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>

#include <memory>

namespace {

const int waitMs = 60000;
const QString appTitle = QStringLiteral("Storyloom");

// Runs an X tool; false when it failed. Its standard output goes to output.
bool runTool(const QString& program, const QStringList& arguments, QString* output = nullptr)
{
    QProcess tool;
    tool.start(program, arguments);
    if (!tool.waitForFinished(waitMs)) {
        tool.kill();
        tool.waitForFinished(5000);
        return false;
    }
    if (output)
        *output = QString::fromLocal8Bit(tool.readAllStandardOutput()).trimmed();
    return tool.exitStatus() == QProcess::NormalExit && tool.exitCode() == 0;
}

bool xdotool(const QStringList& arguments)
{
    return runTool(QStringLiteral("xdotool"), arguments);
}

// Waits until the log holds the text, woken by the file system's notices
// about the log and the folders on its way (none of them may exist yet).
bool waitForLogLine(const QString& home, const QString& log, const QString& text)
{
    QFileSystemWatcher watcher({home});
    SignalWait wait;
    wait.on(&watcher, &QFileSystemWatcher::directoryChanged).on(&watcher, &QFileSystemWatcher::fileChanged);
    return wait.until(
        [&] {
            for (const QString& path : {QFileInfo(log).path(), log}) {
                if (QFileInfo::exists(path) && !watcher.files().contains(path) && !watcher.directories().contains(path))
                    watcher.addPath(path);
            }
            return TestFiles::readAll(log).contains(text.toUtf8());
        },
        waitMs);
}

// Gives the window the keyboard and types the keys. With no window manager
// on the display nobody hands the focus back to the main window when a
// dialog goes, so the test does before each key sequence.
bool typeInto(const QString& window, const QStringList& keys)
{
    return xdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"), window})
           && xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--clearmodifiers")} + keys);
}

// Starts the program with the arguments on the virtual display, with a
// private home; false when it did not start.
bool startTzra(QProcess* tzra, const QTemporaryDir& home, const QStringList& arguments)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("HOME"), home.path());
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    tzra->setProcessEnvironment(environment);
    tzra->setProcessChannelMode(QProcess::ForwardedChannels);
    tzra->start(QCoreApplication::applicationDirPath() + QStringLiteral("/TZRA"), arguments);
    return tzra->waitForStarted(waitMs);
}

// Page colours told apart by their strongest channels, so that a page
// drawn selected (tinted with the highlight) is still found, and the
// highlight and the window's greys are none of them.
enum class PageColour
{
    Red,
    Green,
    Yellow,
    Magenta
};

QColor colourOf(PageColour colour)
{
    switch (colour) {
    case PageColour::Red:
        return QColor(230, 30, 30);
    case PageColour::Green:
        return QColor(30, 170, 30);
    case PageColour::Yellow:
        return QColor(230, 200, 0);
    case PageColour::Magenta:
        return QColor(200, 0, 200);
    }
    return QColor();
}

bool looksLike(QRgb pixel, PageColour colour)
{
    const int r = qRed(pixel);
    const int g = qGreen(pixel);
    const int b = qBlue(pixel);
    switch (colour) {
    case PageColour::Red:
        return r >= 140 && r - qMax(g, b) >= 60;
    case PageColour::Green:
        return g >= 120 && g - qMax(r, b) >= 40;
    case PageColour::Yellow:
        return r >= 150 && g >= 150 && b <= 90;
    case PageColour::Magenta:
        return r >= 130 && b >= 150 && g <= 70;
    }
    return false;
}

int pixelsLike(const QImage& image, PageColour colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += looksLike(image.pixel(x, y), colour) ? 1 : 0;
    }
    return count;
}

// A comic or manga book saved by this program: one page per colour, each
// page a picture of that colour with its number. A manga book reads right
// to left, unlocked, its second and third pages a spread.
QString savedBook(BookType type, const QString& folder, const QList<PageColour>& colours)
{
    BookMetadata metadata = ShellFixtures::metadata(
        type, type == BookType::Manga ? OrientationLock::None : OrientationLock::Portrait,
        type == BookType::Manga ? HorizontalRL : HorizontalLR);
    std::unique_ptr<Pellix::FixedLayoutBook> book(Pellix::BookFactory::instance()->newBook(metadata, folder));
    for (int i = 0; i < colours.size(); ++i) {
        QImage picture(600, 800, QImage::Format_RGB32);
        picture.fill(colourOf(colours.at(i)));
        QPainter painter(&picture);
        QFont font = painter.font();
        font.setPixelSize(200);
        painter.setFont(font);
        painter.drawText(picture.rect(), Qt::AlignCenter, QString::number(i + 1));
        painter.end();
        const QString image = folder + QStringLiteral("-page%1.png").arg(i + 1);
        if (!picture.save(image))
            return QString();
        book->createPage(int(type), i)->setImage(image, QString(), QRect());
    }
    if (type == BookType::Manga)
        Pellix::setPairFlags(book->page(1), book->page(2), HorizontalRL, true);
    return book->generateOpf() ? book->opfPath() : QString();
}

} // namespace

class TzraProcessTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_books;
    QString m_book;
    // Comic and manga books by name, with their pages' colours.
    QHash<QString, QString> m_opfs;
    QHash<QString, QList<PageColour>> m_colours;

private slots:
    void initTestCase()
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            QFAIL("No display: run this test under xvfb-run.");
        // Long enough that listing its pages, under a progress note that
        // blocks the window, takes a while.
        BookController maker;
        ShellFixtures::createBook(&maker, BookType::Kids, m_books.filePath(QStringLiteral("moon")), 120);
        QVERIFY(maker.saveBook());
        m_book = maker.book()->opfPath();

        m_colours.insert(QStringLiteral("comic"), {PageColour::Red, PageColour::Green, PageColour::Yellow});
        m_colours.insert(QStringLiteral("manga"),
                         {PageColour::Magenta, PageColour::Yellow, PageColour::Green, PageColour::Red});
        m_opfs.insert(QStringLiteral("comic"), savedBook(BookType::Comic, m_books.filePath(QStringLiteral("comic")),
                                                         m_colours.value(QStringLiteral("comic"))));
        m_opfs.insert(QStringLiteral("manga"), savedBook(BookType::Manga, m_books.filePath(QStringLiteral("manga")),
                                                         m_colours.value(QStringLiteral("manga"))));
        // Written by another program: its own generator.
        const QString foreign = savedBook(BookType::Comic, m_books.filePath(QStringLiteral("foreign")),
                                          {PageColour::Red});
        OPFDocument opf(foreign);
        QVERIFY(opf.initialize());
        opf.setMeta(QStringLiteral("generator"), QStringLiteral("Calibre"));
        QVERIFY(opf.save());
        m_opfs.insert(QStringLiteral("comic made elsewhere"), foreign);
        for (const QString& opfPath : qAsConst(m_opfs))
            QVERIFY(!opfPath.isEmpty());
    }

    void startsMaximizedLogsAndExitsThroughTheMenu_data()
    {
        QTest::addColumn<int>("books");
        QTest::addColumn<bool>("opened");
        QTest::newRow("no argument") << 0 << false;
        // The kids' design view shows the first page, untouched: closing
        // asks nothing.
        QTest::newRow("one book") << 1 << true;
        // Only exactly one argument names a book to open.
        QTest::newRow("two books") << 2 << false;
    }
    void startsMaximizedLogsAndExitsThroughTheMenu()
    {
        QFETCH(int, books);
        QFETCH(bool, opened);
        QTemporaryDir home;
        MappedWindows display;
        QVERIFY2(display.start(), "no display to watch");

        QProcess tzra;
        QStringList arguments;
        for (int i = 0; i < books; ++i)
            arguments << m_book;
        QVERIFY(startTzra(&tzra, home, arguments));

        // The main window is the program's first.
        const QString window = display.next(tzra.processId(), appTitle, waitMs);
        QVERIFY2(!window.isEmpty(), "the main window did not appear");

        // Maximized: the window asks for both maximized states (with no
        // window manager on the display nothing resizes it).
        QString state;
        QVERIFY(
            runTool(QStringLiteral("xprop"), {QStringLiteral("-id"), window, QStringLiteral("_NET_WM_STATE")}, &state));
        QVERIFY2(state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_HORZ"))
                     && state.contains(QStringLiteral("_NET_WM_STATE_MAXIMIZED_VERT")),
                 qPrintable(state));

        // The window takes keys once the program says it is done: set up, or
        // the book opened and listed. The line that ends the opening comes
        // after the page list's progress note went. The book factory's line
        // ("BookFactory: Opened the book ...") comes before the list is made:
        // keys typed then reach a window blocked by that note, and are lost.
        const QString log = home.filePath(QStringLiteral(".pellix/TZRA.log"));
        const QString ready = opened ? QStringLiteral("- Opened the book ") + m_book
                                     : QStringLiteral("Completed setting up UI");
        QVERIFY2(waitForLogLine(home.path(), log, ready), qPrintable(ready));
        QVERIFY(QFileInfo(home.filePath(QStringLiteral(".pellix/TZRA"))).isDir());

        // File > Exit, by the keyboard.
        display.forget();
        QVERIFY(typeInto(window, {QStringLiteral("alt+f"), QStringLiteral("x")}));
        QVERIFY(tzra.waitForFinished(waitMs));
        QCOMPARE(tzra.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tzra.exitCode(), 0);

        const QString text = QString::fromUtf8(TestFiles::readAll(log));
        for (const char* line :
             {"Version: 1.003", "Setting up UI", "Completed setting up UI", "Shutting down", "Application terminated"})
            QVERIFY2(text.contains(QLatin1String(line)), line);
        QVERIFY(text.indexOf(QStringLiteral("Version: 1.003")) < text.indexOf(QStringLiteral("Setting up UI")));
        QCOMPARE(text.contains(QStringLiteral("Opened the book ") + m_book), opened);
        QCOMPARE(text.contains(QStringLiteral("Attempting to open file")), opened);
        // Nothing was edited: nothing asked, nothing saved.
        QVERIFY(!text.contains(QStringLiteral("Saving book...")));
    }

    // A comic or manga book this program made, named on the command line,
    // opens: the log says so and the page manager lists every page (each
    // page's colour shows among its thumbnails). A comic book another
    // program made is refused with the alert. Either way File > Exit ends
    // the program with 0.
    void opensComicAndMangaBooks_data()
    {
        QTest::addColumn<QString>("book");
        QTest::addColumn<bool>("opened");
        QTest::newRow("comic") << "comic" << true;
        QTest::newRow("manga") << "manga" << true;
        QTest::newRow("comic made elsewhere") << "comic made elsewhere" << false;
    }
    void opensComicAndMangaBooks()
    {
        QFETCH(QString, book);
        QFETCH(bool, opened);
        const QString opf = m_opfs.value(book);
        QTemporaryDir home;
        MappedWindows display;
        QVERIFY2(display.start(), "no display to watch");

        QProcess tzra;
        const auto stop = qScopeGuard([&tzra] {
            if (tzra.state() != QProcess::NotRunning) {
                tzra.kill();
                tzra.waitForFinished(waitMs);
            }
        });
        QVERIFY(startTzra(&tzra, home, {opf}));
        const QString window = display.next(tzra.processId(), appTitle, waitMs);
        QVERIFY2(!window.isEmpty(), "the main window did not appear");

        const QString log = home.filePath(QStringLiteral(".pellix/TZRA.log"));
        if (opened) {
            // Written once the page manager has listed the pages.
            QVERIFY(waitForLogLine(home.path(), log, QStringLiteral("- Opened the book ") + opf));
            // The window to the screen's corner, clear of the about box in
            // its middle; the about box comes up after the window has drawn
            // the list.
            QVERIFY(xdotool({QStringLiteral("windowmove"), QStringLiteral("--sync"), window, QStringLiteral("0"),
                             QStringLiteral("0")}));
            display.forget();
            QVERIFY(typeInto(window, {QStringLiteral("F1")}));
            const QString about = display.next(tzra.processId(), QStringLiteral("About Storyloom"), waitMs);
            QVERIFY2(!about.isEmpty(), "no about box");
            const QImage shot = display.image(window);
            QVERIFY(!shot.isNull());
            Artefacts::save(shot);
            // The page manager's dock is on the left.
            const QImage pageManager = shot.copy(0, 0, 340, shot.height());
            for (const PageColour colour : m_colours.value(book))
                QVERIFY2(pixelsLike(pageManager, colour) >= 1000, qPrintable(colourOf(colour).name()));
            QVERIFY(typeInto(about, {QStringLiteral("Escape")}));
            // Keys reach the window only once the box is gone.
            QVERIFY(display.gone(about, waitMs));
        } else {
            QVERIFY(waitForLogLine(home.path(), log, QStringLiteral("Book not created by Storyloom: ") + opf));
            // The display name follows the box's own title on the display.
            const QString alert = display.next(
                tzra.processId(),
                QStringLiteral("Unable to open this book ") + QChar(0x2014) + QLatin1Char(' ') + appTitle, waitMs);
            QVERIFY2(!alert.isEmpty(), "no alert");
            QVERIFY(typeInto(alert, {QStringLiteral("Return")}));
            QVERIFY(display.gone(alert, waitMs));
        }

        // File > Exit; the untouched book ends without a question.
        QVERIFY(typeInto(window, {QStringLiteral("alt+f"), QStringLiteral("x")}));
        QVERIFY(tzra.waitForFinished(waitMs));
        QCOMPARE(tzra.exitStatus(), QProcess::NormalExit);
        QCOMPARE(tzra.exitCode(), 0);

        const QString text = QString::fromUtf8(TestFiles::readAll(log));
        QCOMPARE(text.contains(QStringLiteral("Opened the book ") + opf), opened);
        QCOMPARE(text.contains(QStringLiteral("Book not created by Storyloom")), !opened);
        QVERIFY(text.contains(QStringLiteral("Application terminated")));
        QVERIFY(!text.contains(QStringLiteral("Saving book...")));
    }
};

SL_TEST_MAIN(TzraProcessTest)
#include "tst_tzraprocess.moc"
