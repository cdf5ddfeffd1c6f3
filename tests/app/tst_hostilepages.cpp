#include "TestMain.h"

#include "Artefacts.h"
#include "DevicePageWaits.h"
#include "KidsBookFixture.h"
#include "LogCapture.h"
#include "PanelImages.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "WebTestHarness.h"

#include "BookFactory.h"
#include "ComicDesignView.h"
#include "ComicPage.h"
#include "DesignViewHost.h"
#include "FontManagerDockWidget.h"
#include "KidsBookDesignView.h"
#include "KidsBookPage.h"
#include "KidsBookProcessor.h"
#include "MangaDesignView.h"
#include "MetricManager.h"
#include "PageHtmlUtils.h"
#include "PreviewTab.h"
#include "PropertiesDock.h"
#include "QFileUtils.h"
#include "RegionPanelDetector.h"
#include "TargetDefinitionDialog.h"
#include "VLLogger.h"
#include "VLNetworkAccessManager.h"
#include "VLQWebView.h"

#include <QDir>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSocketNotifier>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebSettings>

#include <functional>
#include <memory>

#include <sys/inotify.h>
#include <unistd.h>

#include <log4cplus/logger.h>

using Pellix::Page;

namespace {

const int limitMs = 60000;

// What each vector runs when it gets to: it marks every window from its own
// up to the top and calls a bridge slot of the kids' and of the comic view.
// No quotes, spaces or angle brackets, so that it fits any attribute.
const QString payload = QStringLiteral("(function(w,i){for(i=0;i!=5;i++){try{w.pwned=1;if(w.bridge){"
                                       "if(w.bridge.setContextMenuIgnored)w.bridge.setContextMenuIgnored(true);"
                                       "if(w.bridge.detectPanesInThisPage)w.bridge.detectPanesInThisPage()}}catch(e){}"
                                       "if(w==w.parent)break;w=w.parent}})(window)");

// A vector of the seed folder: what goes into the head and what into the body.
struct Seed
{
    QString head;
    QString body;
};

QString seedFolder()
{
    return QStringLiteral(SL_TEST_DATA_DIR "/hostile-pages");
}

Seed seed(const QString& name)
{
    const QString text =
        QFileUtils::readHtmlFile(seedFolder() + QLatin1Char('/') + name).replace(QStringLiteral("{{RUN}}"), payload);
    const int split = text.indexOf(QStringLiteral("<!-- body -->"));
    return Seed{text.left(split), text.mid(split + 13)};
}

// Every vector of the folder, a row each.
void seedRows()
{
    QTest::addColumn<QString>("vector");
    const QStringList names = QDir(seedFolder()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    QVERIFY(!names.isEmpty());
    for (const QString& name : names)
        QTest::newRow(qPrintable(QFileInfo(name).completeBaseName())) << name;
}

QString withSeed(QString html, const Seed& vector)
{
    html.replace(QStringLiteral("</head>"), vector.head + QStringLiteral("</head>"));
    const int body = html.lastIndexOf(QStringLiteral("</body>"));
    return html.insert(body, vector.body);
}

// What of the ways to run script or load another document a copy of a page
// still carries.
QStringList carried(const QString& html)
{
    const QString lower = html.toLower();
    // Schemes are looked for with white space and control characters gone,
    // as the engine reads them.
    const QString squeezed = QString(lower).remove(QRegularExpression(QStringLiteral("[\\x00-\\x20]")));
    QStringList found;
    for (const char* scheme : {"javascript:", "vbscript:", "data:text"}) {
        if (squeezed.contains(QLatin1String(scheme)))
            found << QLatin1String(scheme);
    }
    for (const char* pattern :
         {"<(iframe|frame|object|embed|applet|base|noscript)[\\s/>]", "http-equiv=[\"']?\\s*refresh",
          "[\\s\"'](form)?action=", "\\sonerror=", "xml:base=", "srcdoc="}) {
        const QRegularExpression expression(QString::fromLatin1(pattern));
        if (expression.match(lower).hasMatch())
            found << QLatin1String(pattern);
    }
    return found;
}

// Clicks the vector's link and sends its form, as a reader would.
void trigger(QWebFrame* frame)
{
    frame->evaluateJavaScript(QStringLiteral(
        "(function () {"
        "  var c = document.getElementById('hostile-click');"
        "  if (c) {"
        "    var e = document.createEvent('MouseEvents');"
        "    e.initMouseEvent('click', true, true, window, 1, 0, 0, 0, 0, false, false, false, false, 0, null);"
        "    c.dispatchEvent(e);"
        "  }"
        "  var f = document.getElementById('hostile-form');"
        "  if (f) f.submit();"
        "})();"));
}

// Lets what the page set off happen: the page's own timers of no delay fire
// before the test's later one.
bool settle(QWebFrame* frame)
{
    return waitInPage(frame, QStringLiteral("window.setTimeout(function () { pageSignal.done(); }, 200);"), limitMs);
}

QVariant markOf(QWebFrame* frame)
{
    return frame->evaluateJavaScript(QStringLiteral("typeof window.pwned === 'undefined' ? 'unset' : 'set'"));
}

class PanelsHost : public DesignViewHost
{
public:
    PanelsHost() { DesignViewHost::setInstance(this); }
    ~PanelsHost() override { DesignViewHost::setInstance(nullptr); }
    Pellix::FixedLayoutBook* currentBook() override { return book; }
    // The manga views' device page, as the shell gives it.
    QString loadDeviceTemplate(const QString& templatePath) override
    {
        return PreviewTab::loadDeviceTemplate(templatePath);
    }
    bool loadPagesIntoTemplate(Page* page, QWebView* view) override
    {
        return PreviewTab::loadPagesIntoTemplate(page, view);
    }

    Pellix::FixedLayoutBook* book = nullptr;
};

// Changes a page's markup, knowing where the page and its book lie.
using Edit = std::function<QString(const QString& html, const QString& pageFile, const QString& bookFolder)>;

Edit adding(const Seed& vector)
{
    return [vector](const QString& html, const QString&, const QString&) { return withSeed(html, vector); };
}

// A kids' page file changed by the edit, in a book the factory opens again.
struct KidsFixture
{
    explicit KidsFixture(const Edit& edit)
    {
        std::unique_ptr<Pellix::KidsBook> made = KidsBooks::make(temp.filePath(QStringLiteral("book")),
                                                                 temp.filePath(QStringLiteral("src")), false, 1);
        if (!made)
            return;
        const QString file = made->page(0)->filePath();
        const QString opf = made->opfPath();
        made.reset();
        const QString html = edit(QFileUtils::readHtmlFile(file), file, temp.filePath(QStringLiteral("book")));
        if (!html.contains(QStringLiteral("page-img")) || !TestFiles::writeFile(file, html.toUtf8()))
            return;
        book.reset(Pellix::BookFactory::instance()->openBook(opf));
    }
    Page* page() const { return book && book->pageCount() == 1 ? book->page(0) : nullptr; }

    QTemporaryDir temp;
    std::unique_ptr<Pellix::FixedLayoutBook> book;
};

// A comic page the comic editor shows from its edited HTML, changed by the edit.
struct ComicFixture
{
    explicit ComicFixture(const Edit& edit)
    {
        BookMetadata metadata;
        metadata.setTitle(QStringLiteral("Night Shift"));
        metadata.setLanguage(QStringLiteral("en"));
        metadata.setResolutionWidth(600);
        metadata.setResolutionHeight(800);
        metadata.setLayoutType(LayoutType::SinglePage);
        metadata.setBookType(BookType::Comic);
        const QString folder = temp.filePath(QStringLiteral("book"));
        metadata.setFolder(folder);
        book.reset(Pellix::BookFactory::instance()->newBook(metadata, folder));
        host.book = book.get();
        const QString scan = temp.filePath(QStringLiteral("scan.png"));
        panelImage(QSize(600, 800), {QRect(40, 40, 240, 300)}).save(scan);
        Page* made = book->createPage(int(BookType::Comic), 0);
        made->setImage(scan, QString(), QRect());
        // Generated once from the picture; then the page is its markup.
        const QString generated = made->editedHtml();
        made->setEditedHtml(edit(generated, made->filePath(), folder));
    }
    Page* page() const { return book && book->pageCount() == 1 ? book->page(0) : nullptr; }

    QTemporaryDir temp;
    PanelsHost host;
    std::unique_ptr<Pellix::FixedLayoutBook> book;
};

// A manga page file changed by the edit, in a book the factory opens again.
struct MangaFixture
{
    explicit MangaFixture(const Edit& edit)
    {
        BookMetadata metadata;
        metadata.setTitle(QStringLiteral("Tide Line"));
        metadata.setLanguage(QStringLiteral("en"));
        metadata.setResolutionWidth(600);
        metadata.setResolutionHeight(800);
        metadata.setLayoutType(LayoutType::SinglePage);
        metadata.setBookType(BookType::Manga);
        const QString folder = temp.filePath(QStringLiteral("book"));
        metadata.setFolder(folder);
        std::unique_ptr<Pellix::FixedLayoutBook> made(Pellix::BookFactory::instance()->newBook(metadata, folder));
        if (!made)
            return;
        const QString scan = temp.filePath(QStringLiteral("scan.png"));
        panelImage(QSize(600, 800), {QRect(40, 40, 240, 300)}).save(scan);
        Page* page = made->createPage(int(BookType::Manga), 0);
        page->setImage(scan, QString(), QRect());
        if (!page->save() || !made->generateOpf())
            return;
        const QString file = page->filePath();
        const QString opf = made->opfPath();
        made.reset();
        if (!TestFiles::writeFile(file, edit(QFileUtils::readHtmlFile(file), file, folder).toUtf8()))
            return;
        book.reset(Pellix::BookFactory::instance()->openBook(opf));
        host.book = book.get();
        Pellix::Utils::VLNetworkAccessManager::setBookFolder(folder);
    }
    ~MangaFixture() { Pellix::Utils::VLNetworkAccessManager::setBookFolder(QString()); }
    Page* page() const { return book && book->pageCount() == 1 ? book->page(0) : nullptr; }

    QTemporaryDir temp;
    PanelsHost host;
    std::unique_ptr<Pellix::FixedLayoutBook> book;
};

// Files outside the book that pages reach for, each with a marker a leak
// would show: text in a page, a width in a style sheet, a size in a picture.
struct Outside
{
    Outside()
    {
        QDir().mkpath(folder.path());
        writeText(QStringLiteral("secret.html"), "<html><body><p>MARKER-7731</p></body></html>");
        writeText(QStringLiteral("secret.css"), "#probe-target { width: 777px !important; }");
        QImage picture(31, 7, QImage::Format_RGB32);
        picture.fill(Qt::magenta);
        picture.save(folder.filePath(QStringLiteral("secret.png")));
    }
    void writeText(const QString& name, const QByteArray& text)
    {
        QFile file(folder.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text);
    }

    QTemporaryDir folder;
};

QString referenceFolder()
{
    return QStringLiteral(SL_TEST_DATA_DIR "/hostile-references");
}

const QStringList referenceForms{QStringLiteral("relative ../"), QStringLiteral("absolute path"),
                                 QStringLiteral("file URL"), QStringLiteral("link in the book")};

// The way to the outside file that the form takes from the page.
QString referenceTo(const QString& form, const QString& target, const QString& pageFile, const QString& bookFolder)
{
    const QDir pageFolder = QFileInfo(pageFile).absoluteDir();
    if (form == QLatin1String("relative ../"))
        return pageFolder.relativeFilePath(target);
    if (form == QLatin1String("absolute path"))
        return target;
    if (form == QLatin1String("file URL"))
        return QUrl::fromLocalFile(target).toString();
    // A folder of the book that is a link to the outside folder.
    const QString link = bookFolder + QStringLiteral("/escape");
    QFile::link(QFileInfo(target).absolutePath(), link);
    return pageFolder.relativeFilePath(link + QLatin1Char('/') + QFileInfo(target).fileName());
}

// Adds the reference seed, each {{URL:name}} made a way of the form to the
// outside file of that name, and the element the style sheet would widen.
Edit referencing(const QString& kind, const QString& form, const QString& outside)
{
    return [=](const QString& html, const QString& pageFile, const QString& bookFolder) {
        QString text = QFileUtils::readHtmlFile(referenceFolder() + QLatin1Char('/') + kind);
        static const QRegularExpression placeholder(QStringLiteral("\\{\\{URL:([^}]+)\\}\\}"));
        QRegularExpressionMatch match;
        while ((match = placeholder.match(text)).hasMatch())
            text.replace(match.capturedStart(), match.capturedLength(),
                         referenceTo(form, outside + QLatin1Char('/') + match.captured(1), pageFile, bookFolder));
        const int split = text.indexOf(QStringLiteral("<!-- body -->"));
        return withSeed(
            html, Seed{text.left(split), text.mid(split + 13) + QStringLiteral("<div id=\"probe-target\"></div>")});
    };
}

// The text of the frame and of every frame in it.
QString allText(QWebFrame* frame)
{
    QString text = frame->toHtml();
    for (QWebFrame* child : frame->childFrames())
        text += allText(child);
    return text;
}

template<typename View> bool show(View& view, Page* page)
{
    return WebTestHarness::waitForSignal(
        &view, SIGNAL(pageLoaded()), [&] { view.setPageAndReload(page); }, limitMs);
}

// Shows the page in the view, clicks and sends what it offers and lets it
// settle: nothing the page brought marked the page's window or the outer page.
template<typename View> void showAndSetOff(View& view, Page* page)
{
    view.resize(1200, 1000);
    QVERIFY(show(view, page));
    QWebFrame* design = DesignView::designFrame(view.webView());
    QWebFrame* outer = view.webView()->page()->mainFrame();
    trigger(design);
    QVERIFY(settle(outer));
    QCOMPARE(markOf(design).toString(), QStringLiteral("unset"));
    QCOMPARE(markOf(outer).toString(), QStringLiteral("unset"));
    Artefacts::save(&view);
}

// A listener on the loopback that counts who reaches it.
struct Listener
{
    Listener()
    {
        server.listen(QHostAddress::LocalHost, 0);
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* socket = server.nextPendingConnection())
                peers << socket->peerPort();
        });
    }
    // How many reached it before a connection the test makes now: what the
    // page set off earlier is queued ahead of it.
    int reachedBefore()
    {
        QTcpSocket own;
        QSignalSpy accepted(&server, &QTcpServer::newConnection);
        own.connectToHost(QHostAddress::LocalHost, server.serverPort());
        if (!own.waitForConnected(limitMs))
            return -1;
        while (!peers.contains(own.localPort())) {
            if (!accepted.wait(limitMs))
                return -1;
        }
        return peers.indexOf(own.localPort());
    }
    bool waitReached()
    {
        QSignalSpy accepted(&server, &QTcpServer::newConnection);
        return !peers.isEmpty() || accepted.wait(limitMs);
    }
    QString url() const { return QStringLiteral("ws://127.0.0.1:%1/").arg(server.serverPort()); }

    QTcpServer server;
    QList<quint16> peers;
};

// What the page runs when script of its own gets to: it marks every window
// from its own up to the top and opens a WebSocket to the listener.
QString reaching(const Listener& listener)
{
    return QStringLiteral("(function(w,i){for(i=0;i!=5;i++){try{w.pwned=1}catch(e){}if(w==w.parent)break;"
                          "w=w.parent}try{new WebSocket('%1')}catch(e){}})(window)")
        .arg(listener.url());
}

// The page declared in the charset (its own declarations gone), behind a
// byte-order mark when bom, with the markup added to its body.
Edit declaring(const QString& charset, bool bom, const QString& markup)
{
    return [=](const QString& html, const QString&, const QString&) {
        QString text = html;
        text.remove(
            QRegularExpression(QStringLiteral("<meta[^>]*charset[^>]*>"), QRegularExpression::CaseInsensitiveOption));
        const QRegularExpressionMatch head = QRegularExpression(QStringLiteral("<head[^>]*>")).match(text);
        if (head.hasMatch())
            text.insert(
                head.capturedEnd(),
                QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=%1\"/>").arg(charset));
        text.insert(text.lastIndexOf(QStringLiteral("</body>")), markup);
        if (bom)
            text.prepend(QChar(0xFEFF));
        return text;
    };
}

// How many elements of the markup carry a handler of the vector's.
int liveHandlers(const QString& html)
{
    QWebPage reader;
    reader.settings()->setAttribute(QWebSettings::JavascriptEnabled, false);
    reader.settings()->setAttribute(QWebSettings::AutoLoadImages, false);
    reader.mainFrame()->setHtml(html, QUrl());
    return reader.mainFrame()->findAllElements(QStringLiteral("[onerror]")).count();
}

// A page of the kind, changed by the edit.
struct AnyFixture
{
    AnyFixture(const QString& kind, const Edit& edit)
    {
        if (kind == QLatin1String("kids"))
            kids = std::make_unique<KidsFixture>(edit);
        else if (kind == QLatin1String("comic"))
            comic = std::make_unique<ComicFixture>(edit);
        else
            manga = std::make_unique<MangaFixture>(edit);
    }
    Page* page() const { return kids ? kids->page() : comic ? comic->page() : manga->page(); }

    std::unique_ptr<KidsFixture> kids;
    std::unique_ptr<ComicFixture> comic;
    std::unique_ptr<MangaFixture> manga;
};

// Which kind of book each view shows in the tests.
QString kindOf(const QString& view)
{
    if (view.startsWith(QLatin1String("kids")))
        return QStringLiteral("kids");
    if (view.startsWith(QLatin1String("comic")) || view == QLatin1String("panel view"))
        return QStringLiteral("comic");
    return QStringLiteral("manga");
}

// A page shown by one of the views that show page content.
struct Shown
{
    ~Shown()
    {
        if (kids) {
            kids->setPageAndReload(nullptr);
            delete kids->propertiesDock();
        }
        if (comic)
            comic->setPageAndReload(nullptr);
    }
    bool open(const QString& view, Page* page)
    {
        if (view == QLatin1String("kids view")) {
            kids = std::make_unique<KidsBookDesignView>();
            kids->resize(1200, 1000);
            widget = kids.get();
            top = kids->webView()->page()->mainFrame();
            return show(*kids, page);
        }
        if (view == QLatin1String("comic view")) {
            comic = std::make_unique<ComicDesignView>();
            comic->resize(1200, 1000);
            widget = comic.get();
            top = comic->webView()->page()->mainFrame();
            return show(*comic, page);
        }
        if (view == QLatin1String("manga view")) {
            manga = std::make_unique<MangaDesignView>();
            manga->resize(1224, 958);
            widget = manga.get();
            top = manga->webView()->page()->mainFrame();
            QSignalSpy bare(top, &QWebFrame::loadFinished);
            if (bare.isEmpty() && !bare.wait(limitMs))
                return false;
            return WebTestHarness::waitForLoad(
                       manga->webView()->page(), [&] { manga->setPageAndReload(page); }, limitMs)
                   && waitForDevicePages(top, 1);
        }
        if (view == QLatin1String("panel view")) {
            dialog = std::make_unique<TargetDefinitionDialog>();
            widget = dialog.get();
            top = dialog->webView()->page()->mainFrame();
            return WebTestHarness::waitForLoad(
                dialog->webView()->page(), [&] { dialog->loadPage(page); }, limitMs);
        }
        new QVBoxLayout(&tabPage);
        tabPage.resize(1000, 1000);
        preview = std::make_unique<PreviewTab>(&tabPage);
        widget = &tabPage;
        top = preview->webView()->page()->mainFrame();
        return WebTestHarness::waitForLoad(
                   preview->webView()->page(), [&] { preview->loadPage(page); }, limitMs)
               && (view != QLatin1String("device preview") || waitForDevicePages(top, 1));
    }
    // The frames that hold the page's content.
    QList<QWebFrame*> contentFrames() const
    {
        if (kids || comic)
            return {DesignView::designFrame(kids ? kids->webView() : comic->webView())};
        if (manga || (preview && !top->childFrames().isEmpty())) {
            // The device page's frames that hold a page file; the other stays blank.
            QList<QWebFrame*> pages;
            for (QWebFrame* frame : top->childFrames()) {
                if (!frame->findFirstElement(QStringLiteral("body > *")).isNull())
                    pages << frame;
            }
            return pages;
        }
        return {top};
    }
    // The frames in which a mark was set.
    int marked() const
    {
        int count = 0;
        QList<QWebFrame*> frames{top};
        while (!frames.isEmpty()) {
            QWebFrame* frame = frames.takeFirst();
            frames << frame->childFrames();
            count += markOf(frame).toString() == QLatin1String("set") ? 1 : 0;
        }
        return count;
    }

    std::unique_ptr<KidsBookDesignView> kids;
    std::unique_ptr<ComicDesignView> comic;
    std::unique_ptr<MangaDesignView> manga;
    std::unique_ptr<TargetDefinitionDialog> dialog;
    QWidget tabPage;
    std::unique_ptr<PreviewTab> preview;
    QWidget* widget = nullptr;
    QWebFrame* top = nullptr;
};

// Which of the files are opened, as inotify reports it: whoever opens
// them, the web engine or a media framework on a thread of its own.
class OpenWatch
{
public:
    explicit OpenWatch(const QStringList& files)
        : m_fd(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const QString& file : files)
            m_names.insert(::inotify_add_watch(m_fd, QFile::encodeName(file).constData(), IN_OPEN | IN_ACCESS),
                           QFileInfo(file).fileName());
        m_notifier = std::make_unique<QSocketNotifier>(m_fd, QSocketNotifier::Read);
        QObject::connect(m_notifier.get(), &QSocketNotifier::activated, [this] { readEvents(); });
    }
    ~OpenWatch()
    {
        m_notifier.reset();
        ::close(m_fd);
    }
    bool isValid() const { return m_fd >= 0 && !m_names.contains(-1); }
    // Names of the files opened so far, each once.
    QStringList opened() const { return m_opened; }
    // Until the file is opened, on the watch's own signal.
    bool waitForOpen(const QString& name, int timeoutMs)
    {
        QSignalSpy events(m_notifier.get(), &QSocketNotifier::activated);
        while (!m_opened.contains(name)) {
            if (!events.wait(timeoutMs))
                return false;
        }
        return true;
    }

private:
    void readEvents()
    {
        alignas(inotify_event) char buffer[4096];
        for (;;) {
            const ssize_t length = ::read(m_fd, buffer, sizeof(buffer));
            if (length <= 0)
                return;
            for (ssize_t at = 0; at < length;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                const QString name = m_names.value(event->wd);
                if (!name.isEmpty() && !m_opened.contains(name))
                    m_opened << name;
                at += ssize_t(sizeof(inotify_event)) + event->len;
            }
        }
    }

    int m_fd;
    QHash<int, QString> m_names;
    QStringList m_opened;
    std::unique_ptr<QSocketNotifier> m_notifier;
};

} // namespace

// Pages that try to run script of their own, each shown as a book's page in
// the kids' and the comic design view, the off-screen kids' editor and the
// preview: nothing the page brings runs, no bridge hears from it, and
// neither the copies the views are given nor the page saved from an editor
// carry any of it. The vectors are seed files, one per row.
class HostilePagesTest : public QObject
{
    Q_OBJECT

    ScriptedDialogs m_dialogs;
    Outside m_outside;

private slots:
    void initTestCase()
    {
        VLLogger::ensureInitialized();
        // Its requests are the manager's record of what pages asked for.
        log4cplus::Logger::getInstance(LOG4CPLUS_TEXT("VLNetworkAccessManager"))
            .setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
        Pellix::Metrics::MetricManager::instance();
        RegionPanelDetector::install();
    }

    // The seeds changed the ways pages hide what they carry (capitals,
    // character references and white space inside schemes, the markup
    // inside SVG): the markup the views get carries none of it.
    void mutatedSeedsLeaveNothing_data()
    {
        QTest::addColumn<QString>("vector");
        QTest::addColumn<QString>("mutation");
        const QStringList names = QDir(seedFolder()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            for (const char* mutation : {"capitals", "references", "white space", "inside svg"})
                QTest::addRow("%s, %s", qPrintable(QFileInfo(name).completeBaseName()), mutation) << name << mutation;
        }
    }
    void mutatedSeedsLeaveNothing()
    {
        QFETCH(QString, vector);
        QFETCH(QString, mutation);
        Seed changed = seed(vector);
        for (QString* part : {&changed.head, &changed.body}) {
            if (mutation == QLatin1String("capitals")) {
                *part = part->toUpper();
            } else if (mutation == QLatin1String("references")) {
                part->replace(QStringLiteral("javascript:"), QStringLiteral("&#106;ava&#x09;script&#58;"));
                part->replace(QStringLiteral("vbscript:"), QStringLiteral("vbscr&#x0D;ipt&#x3a;"));
                part->replace(QStringLiteral("data:"), QStringLiteral("&#x64;ata&colon;"));
            } else if (mutation == QLatin1String("white space")) {
                for (const char* scheme : {"javascript:", "vbscript:", "data:"})
                    part->replace(QLatin1String(scheme), QStringLiteral("\n \t") + QLatin1String(scheme));
            }
        }
        if (mutation == QLatin1String("inside svg"))
            changed.body = QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\"><foreignObject width=\"50\" "
                                          "height=\"50\"><div xmlns=\"http://www.w3.org/1999/xhtml\">")
                           + changed.body + QStringLiteral("</div></foreignObject></svg>");
        const QString page = withSeed(
            QStringLiteral("<html><head><title>p</title></head><body><p>text</p></body></html>"), changed);
        const QString safe = withoutPageScripts(page);
        QVERIFY(safe.contains(QStringLiteral("<p>text</p>")));
        QCOMPARE(carried(safe), QStringList());
    }

    void kidsDesignView_data() { seedRows(); }
    void kidsDesignView()
    {
        QFETCH(QString, vector);
        KidsFixture fixture(adding(seed(vector)));
        Page* page = fixture.page();
        QVERIFY(page);
        QCOMPARE(carried(page->designViewHtml()), QStringList());

        KidsBookDesignView view;
        showAndSetOff(view, page);
        if (QTest::currentTestFailed())
            return;
        QVERIFY(!view.isContextMenuIgnored());

        // Saved from the editor after an edit, the page loses the vector too.
        DesignView::designFrame(view.webView())
            ->evaluateJavaScript(QStringLiteral("$('div.fs').first().append('<p>edited</p>');"));
        view.save();
        QVERIFY(page->editedHtml().contains(QStringLiteral("edited")));
        QCOMPARE(carried(page->editedHtml()), QStringList());
        QVERIFY(page->save());
        QCOMPARE(carried(QFileUtils::readHtmlFile(page->filePath())), QStringList());
        view.setPageAndReload(nullptr);
        delete view.propertiesDock();
    }

    // The book's own off-screen editor is a kids' view that nobody sees.
    void kidsProcessor_data() { seedRows(); }
    void kidsProcessor()
    {
        QFETCH(QString, vector);
        KidsFixture fixture(adding(seed(vector)));
        QVERIFY(fixture.page());
        Pellix::KidsBookProcessor processor;
        QVERIFY(processor.showPage(fixture.page()));
        trigger(processor.designFrame());
        QVERIFY(settle(processor.webView()->page()->mainFrame()));
        QCOMPARE(markOf(processor.designFrame()).toString(), QStringLiteral("unset"));
        QVERIFY(!processor.isContextMenuIgnored());
        processor.setPageAndReload(nullptr);
    }

    void comicDesignView_data() { seedRows(); }
    void comicDesignView()
    {
        QFETCH(QString, vector);
        ComicFixture fixture(adding(seed(vector)));
        Page* page = fixture.page();
        QVERIFY(page);
        QCOMPARE(carried(page->designViewHtml()), QStringList());

        LogCapture log;
        ComicDesignView view;
        showAndSetOff(view, page);
        if (QTest::currentTestFailed())
            return;
        // The bridge's panel detection was never asked for.
        QCOMPARE(log.count(QStringLiteral("INFO"), QStringLiteral("Detecting panes in")), 0);

        // The editor gives its page once it has taken its first undo state.
        QVERIFY(waitInPage(DesignView::designFrame(view.webView()),
                           QStringLiteral("window.setTimeout(function () { pageSignal.done(); }, VL_TIMEOUT + 1);"),
                           limitMs));
        // An edit, so that the editor writes the page.
        DesignView::designFrame(view.webView())
            ->evaluateJavaScript(QStringLiteral("GView.handleAdd(GView, ops.ADD_ZOOM_PANE, {x: 10, y: 10});"));
        view.save();
        QVERIFY(page->editedHtml().contains(QStringLiteral("magTargetParent")));
        QCOMPARE(carried(page->editedHtml()), QStringList());
        view.setPageAndReload(nullptr);
    }

    // References that lead out of the book (climbing with ../, by absolute
    // path, as file URLs, through a link of the book that leads out) load
    // nothing: the manager refuses each request it gets with one warning
    // naming the URL, and no marker of the outside files shows. The kinds of
    // reference that show another document never reach the manager at all.
    void referencesStayInTheBook_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("form");
        const QStringList kinds =
            QDir(referenceFolder()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        QVERIFY(!kinds.isEmpty());
        for (const QString& kind : kinds) {
            for (const QString& form : referenceForms)
                QTest::addRow("kids view: %s, %s", qPrintable(QFileInfo(kind).completeBaseName()), qPrintable(form))
                    << "kids view" << kind << form;
        }
        for (const char* view : {"comic view", "preview", "processor"}) {
            for (const QString& kind : kinds)
                QTest::addRow("%s: %s, link in the book", view, qPrintable(QFileInfo(kind).completeBaseName()))
                    << view << kind << "link in the book";
        }
    }
    void referencesStayInTheBook()
    {
        QFETCH(QString, view);
        QFETCH(QString, kind);
        QFETCH(QString, form);
        LogCapture log;
        const Edit edit = referencing(kind, form, m_outside.folder.path());
        std::unique_ptr<KidsFixture> kids;
        std::unique_ptr<ComicFixture> comics;
        Page* page = nullptr;
        if (view == QLatin1String("comic view")) {
            comics = std::make_unique<ComicFixture>(edit);
            page = comics->page();
        } else {
            kids = std::make_unique<KidsFixture>(edit);
            page = kids->page();
        }
        QVERIFY(page);

        std::unique_ptr<KidsBookDesignView> kidsView;
        std::unique_ptr<ComicDesignView> comicView;
        std::unique_ptr<Pellix::KidsBookProcessor> processor;
        QWidget tabPage;
        std::unique_ptr<PreviewTab> preview;
        QWebFrame* top = nullptr;
        QWebFrame* shown = nullptr;
        if (view == QLatin1String("kids view")) {
            kidsView = std::make_unique<KidsBookDesignView>();
            QVERIFY(show(*kidsView, page));
            top = kidsView->webView()->page()->mainFrame();
            shown = DesignView::designFrame(kidsView->webView());
        } else if (view == QLatin1String("comic view")) {
            comicView = std::make_unique<ComicDesignView>();
            QVERIFY(show(*comicView, page));
            top = comicView->webView()->page()->mainFrame();
            shown = DesignView::designFrame(comicView->webView());
        } else if (view == QLatin1String("processor")) {
            processor = std::make_unique<Pellix::KidsBookProcessor>();
            QVERIFY(processor->showPage(page));
            top = processor->webView()->page()->mainFrame();
            shown = processor->designFrame();
        } else {
            new QVBoxLayout(&tabPage);
            preview = std::make_unique<PreviewTab>(&tabPage);
            top = shown = preview->webView()->page()->mainFrame();
            QVERIFY(WebTestHarness::waitForLoad(
                preview->webView()->page(), [&] { preview->loadPage(page); }, limitMs));
        }
        QVERIFY(settle(top));

        QVERIFY(!allText(top).contains(QStringLiteral("MARKER-7731")));
        QVERIFY(
            shown->evaluateJavaScript(QStringLiteral("getComputedStyle(document.getElementById('probe-target')).width"))
                .toString()
            != QStringLiteral("777px"));
        QCOMPARE(shown
                     ->evaluateJavaScript(
                         QStringLiteral("Array.prototype.filter.call(document.querySelectorAll('img.probe-picture'),"
                                        " function (i) { return i.naturalWidth !== 0; }).length"))
                     .toInt(),
                 0);
        // The managers' own record: every request for an outside file was
        // refused, and the view's manager warned of it by its URL.
        QStringList asked;
        for (const QString& line : log.lines()) {
            const int at = line.indexOf(QStringLiteral("Requesting "));
            if (at >= 0 && line.contains(QStringLiteral("secret.")))
                asked << line.mid(at + 11);
        }
        for (const QString& url : asked) {
            QCOMPARE(log.count(QStringLiteral("DEBUG"), QStringLiteral("Rejecting") + url), asked.count(url));
            QVERIFY(log.contains(QStringLiteral("WARN"), QStringLiteral("Refused to load ") + url));
        }

        if (kidsView) {
            kidsView->setPageAndReload(nullptr);
            delete kidsView->propertiesDock();
        }
        if (processor)
            processor->setPageAndReload(nullptr);
        if (comicView)
            comicView->setPageAndReload(nullptr);
    }

    // Media elements name files outside the book (video, audio and their
    // source, track and poster, in every form a reference leads out): no
    // view opens any of them, though a media framework would open them by
    // itself, past the manager. A page with media on, outside the views,
    // then opens its own outside file: the watch sees that, and by then the
    // view had its chance.
    void mediaStayInTheBook_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<QString>("form");
        for (const QString& form : referenceForms)
            QTest::addRow("kids view: %s", qPrintable(form)) << "kids view" << form;
        QTest::newRow("comic view: file URL") << "comic view"
                                              << "file URL";
        QTest::newRow("preview: file URL") << "preview"
                                           << "file URL";
    }
    void mediaStayInTheBook()
    {
        QFETCH(QString, view);
        QFETCH(QString, form);
        QTemporaryDir outside;
        const QStringList names{QStringLiteral("clip.webm"),   QStringLiteral("sound.ogg"),
                                QStringLiteral("source.webm"), QStringLiteral("track.vtt"),
                                QStringLiteral("poster.png"),  QStringLiteral("control.webm")};
        QStringList files;
        for (const QString& name : names) {
            files << outside.filePath(name);
            QVERIFY(TestFiles::writeFile(files.last(), QByteArray(4096, 'm')));
        }
        const Edit edit = [&](const QString& html, const QString& pageFile, const QString& bookFolder) {
            const auto to = [&](const QString& name) {
                return referenceTo(form, outside.filePath(name), pageFile, bookFolder).toHtmlEscaped();
            };
            return withSeed(
                html, Seed{QString(), QStringLiteral("<video src=\"%1\" autoplay preload=\"auto\" poster=\"%2\">"
                                                     "<track kind=\"captions\" src=\"%3\" default></video>"
                                                     "<audio src=\"%4\" autoplay preload=\"auto\"></audio>"
                                                     "<video preload=\"auto\"><source src=\"%5\"></video>")
                                          .arg(to(names[0]), to(names[4]), to(names[3]), to(names[1]), to(names[2]))});
        };
        std::unique_ptr<KidsFixture> kids;
        std::unique_ptr<ComicFixture> comics;
        Page* page = nullptr;
        if (view == QLatin1String("comic view")) {
            comics = std::make_unique<ComicFixture>(edit);
            page = comics->page();
        } else {
            kids = std::make_unique<KidsFixture>(edit);
            page = kids->page();
        }
        QVERIFY(page);
        OpenWatch watch(files);
        QVERIFY(watch.isValid());

        std::unique_ptr<KidsBookDesignView> kidsView;
        std::unique_ptr<ComicDesignView> comicView;
        QWidget tabPage;
        std::unique_ptr<PreviewTab> preview;
        QWebFrame* top = nullptr;
        if (view == QLatin1String("kids view")) {
            kidsView = std::make_unique<KidsBookDesignView>();
            QVERIFY(show(*kidsView, page));
            top = kidsView->webView()->page()->mainFrame();
        } else if (view == QLatin1String("comic view")) {
            comicView = std::make_unique<ComicDesignView>();
            QVERIFY(show(*comicView, page));
            top = comicView->webView()->page()->mainFrame();
        } else {
            new QVBoxLayout(&tabPage);
            preview = std::make_unique<PreviewTab>(&tabPage);
            top = preview->webView()->page()->mainFrame();
            QVERIFY(WebTestHarness::waitForLoad(
                preview->webView()->page(), [&] { preview->loadPage(page); }, limitMs));
        }
        QVERIFY(settle(top));

        QWebPage control;
        control.mainFrame()->setHtml(QStringLiteral("<video src=\"%1\" preload=\"auto\"></video>")
                                         .arg(QUrl::fromLocalFile(outside.filePath(names.last())).toString()),
                                     QUrl::fromLocalFile(outside.filePath(QStringLiteral("control.html"))));
        QVERIFY(watch.waitForOpen(names.last(), limitMs));
        QCOMPARE(watch.opened(), QStringList{names.last()});

        if (kidsView) {
            kidsView->setPageAndReload(nullptr);
            delete kidsView->propertiesDock();
        }
        if (comicView)
            comicView->setPageAndReload(nullptr);
    }

    void preview_data()
    {
        QTest::addColumn<QString>("vector");
        QTest::addColumn<bool>("comic");
        const QStringList names = QDir(seedFolder()).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
        for (const QString& name : names) {
            const QString row = QFileInfo(name).completeBaseName();
            QTest::addRow("kids: %s", qPrintable(row)) << name << false;
            QTest::addRow("comic: %s", qPrintable(row)) << name << true;
        }
    }
    void preview()
    {
        QFETCH(QString, vector);
        QFETCH(bool, comic);
        std::unique_ptr<KidsFixture> kids;
        std::unique_ptr<ComicFixture> comics;
        Page* page = nullptr;
        if (comic) {
            comics = std::make_unique<ComicFixture>(adding(seed(vector)));
            page = comics->page();
        } else {
            kids = std::make_unique<KidsFixture>(adding(seed(vector)));
            page = kids->page();
        }
        QVERIFY(page);
        QWidget tabPage;
        new QVBoxLayout(&tabPage);
        tabPage.resize(1000, 1000);
        PreviewTab tab(&tabPage);
        QWebFrame* frame = tab.webView()->page()->mainFrame();
        QVERIFY(WebTestHarness::waitForLoad(
            tab.webView()->page(), [&] { tab.loadPage(page); }, limitMs));
        QCOMPARE(carried(frame->toHtml()), QStringList());
        trigger(frame);
        QVERIFY(settle(frame));
        QCOMPARE(markOf(frame).toString(), QStringLiteral("unset"));
        for (QWebFrame* child : frame->childFrames())
            QCOMPARE(markOf(child).toString(), QStringLiteral("unset"));
        Artefacts::save(&tabPage);
    }

    void cleanup()
    {
        PageWallTesting::setCleanerBypassed(false);
        PageWallTesting::setPolicyOff(false);
    }

    // A page that declares a charset which turns a comment into markup
    // (ESC $B swallows "<!--", ESC ( B switches back): decoded once, by that
    // charset or by the byte-order mark in front of it, and handed to the
    // engine as UTF-8, the page runs nothing in any kind of book, view or
    // the device preview, and reaches no listener.
    void charsetSwitch_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("bom");
        for (const char* view : {"kids view", "manga view", "device preview"}) {
            QTest::addRow("%s, byte-order mark", view) << view << true;
            QTest::addRow("%s, no byte-order mark", view) << view << false;
        }
        // Its pages reach the view as markup, never as a file.
        QTest::newRow("comic view") << "comic view" << false;
        QTest::newRow("comic preview") << "comic preview" << false;
    }
    void charsetSwitch()
    {
        QFETCH(QString, view);
        QFETCH(bool, bom);
        Listener listener;
        const QChar escape(0x1b);
        const QString hidden = QStringLiteral("<p>%1$B<!--%1(B<img src=\"nowhere:x\" onerror=\"%2\">--></p>")
                                   .arg(escape)
                                   .arg(reaching(listener));
        AnyFixture fixture(kindOf(view), declaring(QStringLiteral("iso-2022-jp"), bom, hidden));
        Page* page = fixture.page();
        QVERIFY(page);

        Shown shown;
        QVERIFY(shown.open(view, page));
        QVERIFY(settle(shown.top));
        Artefacts::save(shown.widget);
        QCOMPARE(shown.marked(), 0);
        QCOMPARE(listener.reachedBefore(), 0);
        // What is shown and saved is the decoded text, declared as UTF-8.
        const QString saved = page->editedHtml();
        QVERIFY(!saved.contains(QStringLiteral("iso-2022-jp"), Qt::CaseInsensitive));
        // A manga page is saved as the views show it (kids' and comic pages
        // are cleaned when saved from their editors).
        if (kindOf(view) == QLatin1String("manga"))
            QCOMPARE(liveHandlers(saved), 0);
        // A page the editor hands back under the policy is saved without it.
        if (kindOf(view) != QLatin1String("manga")) {
            page->setEditedHtml(withContentPolicy(saved));
            QVERIFY(!page->editedHtml().contains(QStringLiteral("Content-Security-Policy")));
        }
    }

    // With the cleaner bypassed, a page's script, handler and WebSocket run
    // nothing and reach no listener in any view that shows page content:
    // the views' content policy holds by itself, while the editors' and the
    // previews' own scripts still run (the design views announce their page
    // from their scripts). The rows without the policy show the page can.
    void wall_data()
    {
        QTest::addColumn<QString>("view");
        QTest::addColumn<bool>("policy");
        for (const char* view : {"kids view", "comic view", "manga view", "device preview", "kids preview",
                                 "comic preview", "panel view"}) {
            QTest::addRow("%s", view) << view << true;
            QTest::addRow("%s, no policy", view) << view << false;
        }
    }
    void wall()
    {
        QFETCH(QString, view);
        QFETCH(bool, policy);
        Listener listener;
        const QString run = reaching(listener);
        const QString markup = QStringLiteral("<script>%1</script><img src=\"nowhere:x\" onerror=\"%1\">").arg(run);
        AnyFixture fixture(kindOf(view), declaring(QStringLiteral("utf-8"), false, markup));
        Page* page = fixture.page();
        QVERIFY(page);
        PageWallTesting::setCleanerBypassed(true);
        PageWallTesting::setPolicyOff(!policy);

        Shown shown;
        QVERIFY(shown.open(view, page));
        QVERIFY(settle(shown.top));
        Artefacts::save(shown.widget);
        // A connection the program's side opens in the page's frame.
        const QString connect = QStringLiteral("(function () { try { new WebSocket('%1'); return 'opened'; }"
                                               " catch (e) { return 'refused'; } })()")
                                    .arg(listener.url());
        const QList<QWebFrame*> frames = shown.contentFrames();
        QVERIFY(!frames.isEmpty());
        for (QWebFrame* frame : frames)
            QCOMPARE(frame->evaluateJavaScript(connect).toString(),
                     policy ? QStringLiteral("refused") : QStringLiteral("opened"));
        if (policy) {
            QCOMPARE(shown.marked(), 0);
            QCOMPARE(listener.reachedBefore(), 0);
        } else {
            QVERIFY(shown.marked() > 0);
            QVERIFY(listener.waitReached());
        }
    }

    // The hidden views that read pages (the reading view behind a page's
    // markup, the font manager's view of every page) run none of a page's
    // script, the cleaner bypassed: no listener hears from them. The control
    // reads the same page in a view with script on.
    void hiddenViews_data()
    {
        QTest::addColumn<QString>("view");
        QTest::newRow("reading view") << "reading view";
        QTest::newRow("font view") << "font view";
        QTest::newRow("script on (control)") << "script on";
    }
    void hiddenViews()
    {
        QFETCH(QString, view);
        Listener listener;
        const QString markup = QStringLiteral("<script>%1</script>").arg(reaching(listener));
        KidsFixture fixture(declaring(QStringLiteral("utf-8"), false, markup));
        Page* page = fixture.page();
        QVERIFY(page);
        PageWallTesting::setCleanerBypassed(true);
        if (view == QLatin1String("reading view")) {
            QVERIFY(page->editedHtml().contains(QStringLiteral("WebSocket")));
        } else if (view == QLatin1String("font view")) {
            LogCapture log;
            FontManagerDockWidget fonts;
            fonts.setContextBook(fixture.book.get());
            fonts.refreshFonts();
            // It did read the page.
            QVERIFY(log.contains(QStringLiteral("DEBUG"),
                                 QStringLiteral("Requesting ") + QUrl::fromLocalFile(page->filePath()).toString()));
        } else {
            Pellix::Utils::VLQWebView reader(nullptr, HtmlOnly);
            reader.setHtml(QFileUtils::readHtmlFile(page->filePath()), QUrl());
            QVERIFY(listener.waitReached());
            return;
        }
        QCOMPARE(listener.reachedBefore(), 0);
    }
};

SL_TEST_MAIN(HostilePagesTest)
#include "tst_hostilepages.moc"
