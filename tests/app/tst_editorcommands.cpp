#include "TestMain.h"

#include "Artefacts.h"
#include "LogCapture.h"
#include "RecordingDesignView.h"
#include "ScriptedDialogs.h"
#include "ShellFixtures.h"
#include "TestFiles.h"
#include "WebTestHarness.h"

#include "ui_MainWindow.h"

#include "BookManagerDock.h"
#include "ComicPage.h"
#include "ComicPageLayout.h"
#include "DesignViewFactory.h"
#include "DesignViewHost.h"
#include "DesignViewTab.h"
#include "FileBrowserTree.h"
#include "GenericTab.h"
#include "HTMLViewTab.h"
#include "KidsBookPage.h"
#include "PanelDetector.h"
#include "PreviewTab.h"
#include "RegionPanelDetector.h"
#include "SearchableTextEdit.h"
#include "SharedConstants.h"
#include "TabManager.h"
#include "VLQWebView.h"
#include "VLSettings.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QJsonArray>
#include <QJsonDocument>
#include <QPainter>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QWebFrame>
#include <QWebPage>

#include <memory>

using Pellix::FixedLayoutBook;

namespace {

const int timeoutMs = 30000;

// A page with three panels drawn on white: black frames with a drawing inside.
QString drawnComicPage(const QString& folder, int number)
{
    QImage image(600, 800, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    for (const QRect& panel : {QRect(60, 40, 210, 320), QRect(330, 40, 210, 320), QRect(60, 420, 480, 340)}) {
        p.fillRect(panel, Qt::black);
        p.fillRect(panel.adjusted(6, 6, -6, -6), QColor(250, 240, 200));
        p.setPen(QPen(Qt::darkBlue, 5));
        p.drawEllipse(panel.adjusted(panel.width() / 4, panel.height() / 4, -panel.width() / 4, -panel.height() / 4));
    }
    p.end();
    QDir().mkpath(folder);
    const QString path = folder + QStringLiteral("/scan%1.png").arg(number);
    image.save(path);
    return path;
}

// Follows the progress dialog of a long command: the values it shows, and
// the user cancelling it once it reached a value, by its button or Escape.
class ProgressWatcher : public QObject
{
public:
    explicit ProgressWatcher(int cancelAt = -1, const QString& how = QString())
        : m_cancelAt(cancelAt)
        , m_how(how)
    {
        qApp->installEventFilter(this);
    }
    ~ProgressWatcher() override { qApp->removeEventFilter(this); }

    QList<int> values;
    QString label;
    QString title;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* dialog = qobject_cast<QProgressDialog*>(watched);
        if (dialog && event->type() == QEvent::Show && !m_seen.contains(dialog)) {
            m_seen << dialog;
            label = dialog->labelText();
            title = dialog->windowTitle();
            auto* bar = dialog->findChild<QProgressBar*>();
            connect(bar, &QProgressBar::valueChanged, this, [this, dialog](int value) {
                if (value < 0)
                    return;
                values << value;
                if (value != m_cancelAt)
                    return;
                if (m_how == QLatin1String("Escape"))
                    QTest::keyClick(dialog, Qt::Key_Escape);
                else
                    dialog->findChild<QPushButton*>()->click();
            });
        }
        return false;
    }

private:
    int m_cancelAt;
    QString m_how;
    QList<QObject*> m_seen;
};

} // namespace

class EditorCommandsTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<MainWindow> m_window;
    // What the design views were asked, the page by its title.
    QStringList m_designLog;

    Ui_MainWindow* form() const { return m_window->form(); }
    TabManager* tabs() const { return m_window->tabManager(); }
    FileBrowserTree* tree() const
    {
        return m_window->pageManager()->findChild<FileBrowserTree*>(QStringLiteral("twComicTree"));
    }

    // A book of the kind opened in the window with pages "A", "B", ... listed
    // in the page manager.
    FixedLayoutBook* open(BookType type, int pages, OrientationLock lock = OrientationLock::Portrait,
                          WritingMode mode = HorizontalLR)
    {
        BookMetadata metadata = ShellFixtures::metadata(type, lock, mode);
        // The page manager's offer to add the first pages is turned down.
        UserDialogs* answering = UserDialogs::instance();
        {
            ScriptedDialogs noFirstPages;
            m_window->bookController()->createBook(metadata, m_temp->filePath(QStringLiteral("book")));
        }
        UserDialogs::setInstance(answering);
        FixedLayoutBook* book = m_window->currentBook();
        if (!book)
            return nullptr;
        for (int i = 0; i < pages; ++i)
            book->createPage(int(type), i)->setTitle(QString(QLatin1Char('A' + i)));
        m_window->pageManager()->updateBookManager(false);
        return book;
    }

    // Selects the page's cell in the page manager as a click does: the
    // selection, then the click on the cell.
    void select(FixedLayoutBook* book, int index)
    {
        QTreeWidgetItem* bookRow = tree()->topLevelItem(0);
        for (int row = 0; row < bookRow->childCount(); ++row) {
            for (int column = 0; column < 2; ++column) {
                if (tree()->pageAt(row, column) == book->page(index)) {
                    tree()->setCurrentItem(bookRow->child(row), column, QItemSelectionModel::ClearAndSelect);
                    emit tree()->itemClicked(bookRow->child(row), column);
                    return;
                }
            }
        }
        QFAIL("page not listed");
    }

    // A kids' book with pages and their pictures, saved in the folder by a
    // controller of its own; its OPF path.
    QString savedKidsBook(int pages, const QString& folder)
    {
        BookController maker;
        FixedLayoutBook* book = ShellFixtures::createBook(&maker, BookType::Kids, folder);
        if (!book)
            return QString();
        const QString pictures = m_temp->filePath(QStringLiteral("scans"));
        for (int i = 0; i < pages; ++i)
            static_cast<Pellix::KidsBookPage*>(book->createPage(int(BookType::Kids), i))
                ->setImage(0, drawnComicPage(pictures, i), QString(), QRect());
        return book->savePages() && book->generateOpf() ? book->opfPath() : QString();
    }

    // Every file under the folder by its relative path, with its bytes.
    static QMap<QString, QByteArray> filesIn(const QString& folder)
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(QDir(folder).relativeFilePath(path), TestFiles::readAll(path));
        }
        return files;
    }

    // What a package document says: its metadata and manifest entries
    // sorted, then the spine's pages in order by their file.
    static QStringList packageMeaning(const QByteArray& opf)
    {
        QDomDocument document;
        if (!document.setContent(opf, true))
            return {QStringLiteral("unreadable")};
        QStringList meaning;
        QHash<QString, QString> files;
        const QDomNodeList items = document.elementsByTagName(QStringLiteral("item"));
        for (int i = 0; i < items.count(); ++i) {
            const QDomElement item = items.at(i).toElement();
            files.insert(item.attribute(QStringLiteral("id")), item.attribute(QStringLiteral("href")));
            meaning << QStringLiteral("item %1 %2")
                           .arg(item.attribute(QStringLiteral("href")), item.attribute(QStringLiteral("media-type")));
        }
        for (QDomElement entry = document.elementsByTagName(QStringLiteral("metadata")).at(0).firstChildElement();
             !entry.isNull(); entry = entry.nextSiblingElement()) {
            QString text;
            QTextStream stream(&text);
            entry.save(stream, -1);
            meaning << text;
        }
        std::sort(meaning.begin(), meaning.end());
        const QDomNodeList spine = document.elementsByTagName(QStringLiteral("itemref"));
        for (int i = 0; i < spine.count(); ++i) {
            const QDomElement itemref = spine.at(i).toElement();
            meaning << QStringLiteral("page %1 %2 %3")
                           .arg(files.value(itemref.attribute(QStringLiteral("idref"))),
                                itemref.attribute(QStringLiteral("linear")),
                                itemref.attribute(QStringLiteral("properties")));
        }
        return meaning;
    }

    // The style sheet's rules as the web engine reads and writes them.
    static QStringList cssAsRead(const QByteArray& css)
    {
        QWebPage page;
        page.mainFrame()->setHtml(QStringLiteral("<html><head><style></style></head><body></body></html>"));
        const QString text = QString::fromUtf8(QJsonDocument(QJsonArray{QString::fromUtf8(css)}).toJson());
        return page.mainFrame()
            ->evaluateJavaScript(QStringLiteral("(function (css) {"
                                                "  var style = document.querySelector('style');"
                                                "  style.textContent = css[0];"
                                                "  var rules = style.sheet.cssRules, texts = [];"
                                                "  for (var i = 0; i < rules.length; ++i) texts.push(rules[i].cssText);"
                                                "  return texts;"
                                                "})(%1)")
                                     .arg(text))
            .toStringList();
    }

    HTMLViewTab* htmlTab() const { return static_cast<HTMLViewTab*>(tabs()->tabs().at(1)); }
    PreviewTab* previewTab() const { return static_cast<PreviewTab*>(tabs()->tabs().at(2)); }

    // Shows the tab widget's tab; the preview's load is waited for.
    bool showTab(int index)
    {
        QTabWidget* widget = form()->pageTabWidget;
        if (widget->currentIndex() == index)
            return true;
        if (widget->widget(index) != form()->previewTab) {
            widget->setCurrentIndex(index);
            return true;
        }
        return WebTestHarness::waitForLoad(
            previewTab()->webView()->page(), [&] { widget->setCurrentIndex(index); }, timeoutMs);
    }

private slots:
    void initTestCase()
    {
        qRegisterMetaType<FixedLayoutBook*>();
        RegionPanelDetector::install();
    }

    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        m_designLog.clear();
        setDesignViewMaker(
            [this](int bookType) -> DesignView* { return new RecordingDesignView(bookType, &m_designLog, true); });
        m_window = std::make_unique<MainWindow>();
        form()->actionHtml_View->setChecked(true);
        form()->actionPreview->setChecked(true);
        // The interface language the window set up reaches its widgets
        // before any book, as it does once the program runs.
        QCoreApplication::sendPostedEvents();
    }

    void cleanup()
    {
        m_window.reset();
        setDesignViewMaker(nullptr);
        m_temp.reset();
    }

    // The window answers the design views while it lives.
    void theWindowIsTheDesignViewsHost()
    {
        QCOMPARE(DesignViewHost::instance()->currentBook(), nullptr);
        FixedLayoutBook* book = open(BookType::Manga, 1, OrientationLock::None);
        QCOMPARE(DesignViewHost::instance()->currentBook(), book);
        m_window->landscapeView = 1;
        QCOMPARE(DesignViewHost::instance()->landscapeView(), 1);
        DesignViewHost::instance()->setLandscapeView(false);
        QCOMPARE(m_window->landscapeView, 0);
        QVERIFY(DesignViewHost::instance()
                    ->loadDeviceTemplate(QStringLiteral(":/html/html/manga-preview.html"))
                    .contains(QStringLiteral("qrc:/html/html/page-border.png")));
        m_window.reset();
        QCOMPARE(DesignViewHost::instance()->currentBook(), nullptr);
        QCOMPARE(DesignViewHost::instance()->landscapeView(), 0);
    }

    // The tabs live from the book's pages to its close and follow the View
    // menu's two switches from the start.
    void theTabsLiveWithTheBook_data()
    {
        QTest::addColumn<bool>("html");
        QTest::addColumn<bool>("preview");
        QTest::addColumn<QStringList>("titles");
        QTest::newRow("all three") << true << true << QStringList{"Design", "HTML", "HTML Preview"};
        QTest::newRow("no HTML") << false << true << QStringList{"Design", "HTML Preview"};
        QTest::newRow("no preview") << true << false << QStringList{"Design", "HTML"};
        QTest::newRow("design only") << false << false << QStringList{"Design"};
    }
    void theTabsLiveWithTheBook()
    {
        QFETCH(bool, html);
        QFETCH(bool, preview);
        QFETCH(QStringList, titles);
        form()->actionHtml_View->setChecked(html);
        form()->actionPreview->setChecked(preview);
        QVERIFY(!tabs());
        open(BookType::Comic, 2);
        QVERIFY(tabs());
        QCOMPARE(m_designLog.first(), QStringLiteral("made(0)"));
        QTabWidget* widget = form()->pageTabWidget;
        QStringList shown;
        for (int i = 0; i < widget->count(); ++i)
            shown << widget->tabText(i);
        QCOMPARE(shown, titles);

        // The switches turned on again do not add a second tab.
        form()->actionHtml_View->trigger();
        form()->actionHtml_View->trigger();
        form()->actionPreview->trigger();
        form()->actionPreview->trigger();
        QCOMPARE(widget->count(), titles.size());

        QPointer<TabManager> manager = tabs();
        QVERIFY(m_window->bookController()->closeBook(false));
        QVERIFY(!manager);
        QCOMPARE(widget->count(), 1);
        QCOMPARE(widget->widget(0), form()->welcomeTab);
        // The next book gets its tabs afresh, all three in the widget.
        form()->actionHtml_View->setChecked(true);
        form()->actionPreview->setChecked(true);
        open(BookType::Kids, 1);
        QCOMPARE(widget->count(), 3);
    }

    // Pages chosen in the page manager reach the tab in front, which alone
    // loads them; the others catch up when they come to the front.
    void pagesSelectedShowInTheThreeTabs_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("comic") << int(BookType::Comic);
        QTest::newRow("manga") << int(BookType::Manga);
    }
    void pagesSelectedShowInTheThreeTabs()
    {
        QFETCH(int, type);
        FixedLayoutBook* book = open(BookType(type), 3);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        m_designLog.clear();
        select(book, 1);
        QCOMPARE(tabs()->currentPage(), book->page(1));
        // The first page was shown when the book was listed.
        QCOMPARE(m_designLog, (QStringList{"savePage", "clearView", "loadPage(B)"}));

        // Ctrl+2: the HTML tab shows the page's markup.
        m_designLog.clear();
        QTest::keyClick(m_window.get(), Qt::Key_2, Qt::ControlModifier);
        QCOMPARE(form()->pageTabWidget->currentIndex(), 1);
        QCOMPARE(tabs()->currentIndex(), 1);
        QCOMPARE(htmlTab()->textEdit()->toPlainText().isEmpty(), false);
        QVERIFY(htmlTab()->textEdit()->toPlainText().contains(QStringLiteral("<body")));
        // The design view let its page go.
        QCOMPARE(m_designLog, (QStringList{"savePage", "loadPage(null)"}));

        // Ctrl+3: the preview renders it.
        PreviewTab* preview = previewTab();
        QVERIFY(WebTestHarness::waitForLoad(
            preview->webView()->page(), [&] { QTest::keyClick(m_window.get(), Qt::Key_3, Qt::ControlModifier); },
            timeoutMs));
        QCOMPARE(tabs()->currentIndex(), 2);
        QVERIFY(htmlTab()->textEdit()->toPlainText().isEmpty());
        QWebFrame* frame = preview->webView()->page()->mainFrame();
        if (type == int(BookType::Manga))
            QVERIFY(!frame->findFirstElement(QStringLiteral("iframe#frameGrv318-1")).isNull());
        else
            QVERIFY(!frame->findFirstElement(QStringLiteral("div.fs")).isNull());
        Artefacts::save(m_window.get());

        // Another page on the preview reloads it there.
        QVERIFY(WebTestHarness::waitForLoad(
            preview->webView()->page(), [&] { select(book, 2); }, timeoutMs));
        QCOMPARE(tabs()->currentPage(), book->page(2));

        // Ctrl+1: back to the design view with the page now selected.
        m_designLog.clear();
        QTest::keyClick(m_window.get(), Qt::Key_1, Qt::ControlModifier);
        QCOMPARE(tabs()->currentIndex(), 0);
        QCOMPARE(m_designLog, (QStringList{"clearView", "loadPage(C)"}));
    }

    // With the book's own design view: the page selected shows in it and,
    // after the HTML tab, again; saving the untouched book writes it as it
    // was. The kids' book is opened from its folder as a person opens it
    // (the factory opens only kids' books), the comic book made and saved.
    void theRealDesignViewShowsThePageSelected_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("viewClass");
        QTest::newRow("comic") << int(BookType::Comic) << "ComicDesignView";
        QTest::newRow("kids") << int(BookType::Kids) << "KidsBookDesignView";
    }
    void theRealDesignViewShowsThePageSelected()
    {
        QFETCH(int, type);
        QFETCH(QString, viewClass);
        setDesignViewMaker(nullptr);
        ScriptedDialogs dialogs;
        const QString folder = m_temp->filePath(QStringLiteral("shelf"));
        FixedLayoutBook* book = nullptr;
        if (type == int(BookType::Kids)) {
            const QString opf = savedKidsBook(2, folder);
            QVERIFY(!opf.isEmpty());
            QSignalSpy listed(m_window->pageManager(), &BookManagerDock::pagesAdded);
            m_window->bookController()->openBookAction(opf);
            QVERIFY(listed.count() > 0 || listed.wait(timeoutMs));
            book = m_window->currentBook();
            QVERIFY(book);
            // The open's progress was shown; nothing is asked from here on.
            QCOMPARE(dialogs.count(ScriptedDialogs::Shown), 1);
            dialogs.clear();
        } else {
            book = open(BookType(type), 2);
            QVERIFY(book);
            for (int i = 0; i < book->pageCount(); ++i)
                book->page(i)->setImage(drawnComicPage(m_temp->filePath(QStringLiteral("scans")), i), QString(),
                                        QRect());
            QVERIFY(m_window->bookController()->saveBook());
            QVERIFY(!book->isModified());
        }
        const QMap<QString, QByteArray> before = filesIn(book->bookFolder());
        QVERIFY(!before.isEmpty());
        DesignView* view = static_cast<DesignViewTab*>(tabs()->tabs().at(0))->view();
        QVERIFY(view);
        QCOMPARE(QString::fromLatin1(view->metaObject()->className()), viewClass);
        QCOMPARE(view->getWidget()->parentWidget(), form()->designTab);

        QSignalSpy loaded(view, &DesignView::pageLoaded);
        select(book, 1);
        QCOMPARE(view->getPage(), book->page(1));
        QVERIFY(loaded.count() > 0 || loaded.wait(timeoutMs));
        QVERIFY(showTab(1));
        QVERIFY(!view->getPage());
        QVERIFY(htmlTab()->textEdit()->toPlainText().contains(QStringLiteral("<body")));
        loaded.clear();
        QVERIFY(showTab(0));
        QCOMPARE(view->getPage(), book->page(1));
        QVERIFY(loaded.count() > 0 || loaded.wait(timeoutMs));
        Artefacts::save(m_window.get());

        // Only looked at, the page holds nothing to save; saved all the
        // same, the book's files say what they said.
        QVERIFY(!m_window->bookController()->isDirty());
        form()->actionSave->trigger();
        QVERIFY(!book->isModified());
        const QMap<QString, QByteArray> after = filesIn(book->bookFolder());
        QCOMPARE(after.keys(), before.keys());
        // The pages byte for byte. The package says the same, its metadata
        // and manifest perhaps in another order, under other item ids; a
        // page's style sheet holds the same rules, as the engine writes
        // them. The book's log tells of the session.
        for (auto file = before.cbegin(); file != before.cend(); ++file) {
            const QString name = file.key();
            const QByteArray& now = after.value(name);
            if (name.endsWith(QLatin1String(".opf")))
                QCOMPARE(packageMeaning(now), packageMeaning(file.value()));
            else if (name.endsWith(QLatin1String(".css")) && !file.value().trimmed().isEmpty()) {
                QVERIFY2(!cssAsRead(file.value()).isEmpty(), qPrintable(name));
                QCOMPARE(cssAsRead(now), cssAsRead(file.value()));
            } else if (name != QLatin1String("misc/vl_book.log"))
                QVERIFY2(now == file.value(), qPrintable(name));
        }
        QVERIFY(m_window->bookController()->closeBook(false));
        QCOMPARE(dialogs.asked().size(), 0);
    }

    // An edit in the HTML tab reaches the page when the book is saved and
    // is still there after another page was shown.
    void anHtmlEditSavedStays()
    {
        FixedLayoutBook* book = open(BookType::Comic, 2);
        QVERIFY(m_window->bookController()->saveBook());
        select(book, 0);
        QVERIFY(showTab(1));
        SearchableTextEdit* text = htmlTab()->textEdit();
        QString markup = text->toPlainText();
        QVERIFY(markup.contains(QStringLiteral("</body>")));
        markup.replace(QStringLiteral("</body>"), QStringLiteral("<p id=\"note\">kept</p></body>"));
        text->setPlainText(markup);
        QVERIFY(m_window->bookController()->isDirty());
        form()->actionSave->trigger();
        QVERIFY(book->page(0)->editedHtml().contains(QStringLiteral("kept")));

        select(book, 1);
        QVERIFY(!text->toPlainText().contains(QStringLiteral("kept")));
        select(book, 0);
        QVERIFY(text->toPlainText().contains(QStringLiteral("kept")));
    }

    // The panel commands show only on the preview of a manga book, named
    // for the reading direction.
    void panelActions_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("tab");
        QTest::addColumn<bool>("visible");
        QTest::addColumn<QString>("nextTip");
        QTest::newRow("manga preview, left to right")
            << int(BookType::Manga) << int(HorizontalLR) << 2 << true << "Next Panel";
        QTest::newRow("manga preview, right to left")
            << int(BookType::Manga) << int(HorizontalRL) << 2 << true << "Previous Panel";
        QTest::newRow("manga preview, vertical right to left")
            << int(BookType::Manga) << int(VerticalRL) << 2 << true << "Previous Panel";
        QTest::newRow("manga preview, vertical left to right")
            << int(BookType::Manga) << int(VerticalLR) << 2 << true << "Next Panel";
        QTest::newRow("manga design") << int(BookType::Manga) << int(HorizontalRL) << 0 << false << "";
        QTest::newRow("manga HTML") << int(BookType::Manga) << int(HorizontalLR) << 1 << false << "";
        QTest::newRow("comic preview") << int(BookType::Comic) << int(HorizontalLR) << 2 << false << "";
        QTest::newRow("kids preview") << int(BookType::Kids) << int(HorizontalLR) << 2 << false << "";
    }
    void panelActions()
    {
        QFETCH(int, type);
        QFETCH(int, mode);
        QFETCH(int, tab);
        QFETCH(bool, visible);
        QFETCH(QString, nextTip);
        QVERIFY(!form()->actionNextPane->isVisible());
        FixedLayoutBook* book = open(BookType(type), 1, OrientationLock::Portrait, WritingMode(mode));
        select(book, 0);
        QVERIFY(showTab(tab));
        // The names hold also after a language was picked in the menu.
        QAction english;
        english.setData(QStringLiteral("en"));
        for (const char* when : {"shown", "language picked"}) {
            QCOMPARE(form()->actionNextPane->isVisible(), visible);
            QCOMPARE(form()->actionPreviousPane->isVisible(), visible);
            if (visible) {
                QVERIFY2(form()->actionNextPane->toolTip() == nextTip, when);
                QCOMPARE(form()->actionPreviousPane->toolTip(), nextTip == QLatin1String("Next Panel")
                                                                    ? QStringLiteral("Previous Panel")
                                                                    : QStringLiteral("Next Panel"));
                // The toolbar's overflow menu shows the texts: they say the same.
                QCOMPARE(form()->actionNextPane->text(), form()->actionNextPane->toolTip());
                QCOMPARE(form()->actionPreviousPane->text(), form()->actionPreviousPane->toolTip());
            }
            m_window->updateLanguage(&english);
        }
        QVERIFY(m_window->bookController()->closeBook(false));
        QVERIFY(!form()->actionNextPane->isVisible());
    }

    // Landscape and portrait switch the view of a manga book without a
    // lock only; other books keep the flag the menus gave them. The page
    // manager is refilled in every case.
    void landscapeView_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("lock");
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("after");
        const int none = int(OrientationLock::None);
        const int manga = int(BookType::Manga);
        const int kept = -1;
        QTest::newRow("manga, no lock, landscape") << manga << none << "landscape" << 0 << 1;
        QTest::newRow("manga, no lock, portrait") << manga << none << "portrait" << 1 << 0;
        QTest::newRow("manga, no lock, from the page manager") << manga << none << "page manager" << 0 << 1;
        QTest::newRow("manga, portrait lock") << manga << int(OrientationLock::Portrait) << "landscape" << kept << kept;
        QTest::newRow("manga, landscape lock")
            << manga << int(OrientationLock::Landscape) << "portrait" << kept << kept;
        QTest::newRow("comic") << int(BookType::Comic) << none << "landscape" << kept << kept;
        QTest::newRow("kids, portrait") << int(BookType::Kids) << none << "portrait" << kept << kept;
        QTest::newRow("kids, landscape") << int(BookType::Kids) << none << "landscape" << kept << kept;
    }
    void landscapeView()
    {
        QFETCH(int, type);
        QFETCH(int, lock);
        QFETCH(QString, command);
        QFETCH(int, before);
        QFETCH(int, after);
        FixedLayoutBook* book = open(BookType(type), 2, OrientationLock(lock));
        select(book, 0);
        if (before >= 0)
            m_window->landscapeView = before;
        const int flag = m_window->landscapeView;
        // Marks the listed rows, to see them listed afresh.
        tree()->topLevelItem(0)->setData(0, Qt::UserRole + 77, true);
        if (command == QLatin1String("landscape"))
            form()->actionViewLandscape->trigger();
        else if (command == QLatin1String("portrait"))
            form()->actionViewPortrait->trigger();
        else
            emit m_window->pageManager()->showLandscapeMode();
        QCOMPARE(m_window->landscapeView, after >= 0 ? after : flag);
        QVERIFY(!tree()->topLevelItem(0)->data(0, Qt::UserRole + 77).toBool());
        QCOMPARE(tabs()->currentPage(), m_window->pageManager()->currentPage());
    }

    // The device mode is stored and the page in front shown again at its size.
    void deviceModeReloadsThePage()
    {
        FixedLayoutBook* book = open(BookType::Manga, 2);
        select(book, 1);
        m_designLog.clear();
        form()->actionPellix_Wren->trigger();
        QCOMPARE(VLSettings::instance()->deviceMode(), QStringLiteral("Pellix Merrowdale"));
        QCOMPARE(m_designLog, (QStringList{"savePage", "loadPage(B)"}));
        // The mode already ticked is stored and reloaded again.
        m_designLog.clear();
        form()->actionPellix_Wren->trigger();
        QCOMPARE(m_designLog, (QStringList{"savePage", "loadPage(B)"}));
        form()->actionPellix_Nova->trigger();
        QCOMPARE(VLSettings::instance()->deviceMode(), QStringLiteral("Pellix Nova"));
    }

    // Fonts chosen are added to the book and announced, then the page is
    // shown again with them; nothing chosen changes nothing.
    void addingFonts_data()
    {
        QTest::addColumn<QStringList>("fonts");
        QTest::newRow("one font") << QStringList{"DejaVuSans.ttf"};
        QTest::newRow("two fonts") << QStringList{"DejaVuSans.ttf", "DejaVuSerif.ttf"};
        QTest::newRow("nothing chosen") << QStringList();
    }
    void addingFonts()
    {
        QFETCH(QStringList, fonts);
        QStringList paths;
        for (const QString& font : fonts)
            paths << QStringLiteral("/usr/share/fonts/truetype/dejavu/") + font;
        for (const QString& path : paths)
            QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        FixedLayoutBook* book = open(BookType::Kids, 1);
        select(book, 0);
        m_designLog.clear();
        ScriptedDialogs dialogs;
        dialogs.answerOpenFiles(paths);
        QSignalSpy announced(m_window.get(), &MainWindow::newEmbededFontAdded);
        form()->actionAddEmbeddedFont->trigger();

        QCOMPARE(dialogs.count(ScriptedDialogs::OpenFiles), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::OpenFiles).title, QStringLiteral("Add Font"));
        QVERIFY(dialogs.last(ScriptedDialogs::OpenFiles).dir.endsWith(QStringLiteral(";;OPF Files (*.ttf *otf)")));
        QCOMPARE(announced.count(), paths.size());
        for (int i = 0; i < paths.size(); ++i) {
            QCOMPARE(announced.at(i).at(0).toString(), paths.at(i));
            QVERIFY(QFileInfo::exists(book->fontsFolder() + QLatin1Char('/') + fonts.at(i)));
        }
        QCOMPARE(m_designLog, paths.isEmpty() ? QStringList() : (QStringList{"savePage", "loadPage(A)"}));
    }

    void addingFontsWithoutABook()
    {
        ScriptedDialogs dialogs;
        form()->actionAddEmbeddedFont->trigger();
        QCOMPARE(dialogs.asked().size(), 0);
    }

    // Panels are found on every page of a comic book whose picture could be
    // scaled, one page after the other, under a progress dialog that counts
    // every page; the page shown is shown again with its panels.
    void detectionOverAComicBook()
    {
        FixedLayoutBook* book = open(BookType::Comic, 4);
        for (int i = 0; i < book->pageCount(); ++i) {
            auto* page = qobject_cast<Pellix::ComicPage*>(book->page(i));
            page->setImage(drawnComicPage(m_temp->filePath(QStringLiteral("scans")), i), QString(), QRect());
            static_cast<Pellix::ComicPageLayout*>(page->layout())->finishImageScaling();
        }
        book->page(2)->layout()->setScalingState(Pellix::ImageScalingState::Failed, 0);
        select(book, 1);
        // What the scaling announced reaches the page manager first.
        QCoreApplication::sendPostedEvents();
        m_designLog.clear();

        ScriptedDialogs dialogs;
        dialogs.answerMessage(QMessageBox::Ok);
        ProgressWatcher progress;
        LogCapture log;
        form()->actionDetectAllPages->trigger();

        const ScriptedDialogs::Asked question = dialogs.last(ScriptedDialogs::Message);
        QCOMPARE(question.title, SharedConstants::appDisplayName);
        QCOMPARE(question.text, QStringLiteral("Detecting panels will remove all existing Pellix Panels across the "
                                               "book. Do you wish to proceed?"));
        QCOMPARE(question.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Detecting panes in all pages...")));
        QCOMPARE(progress.label, QStringLiteral("Detecting Panels..."));
        QCOMPARE(progress.title, SharedConstants::appDisplayName);
        QCOMPARE(progress.values, (QList<int>{0, 1, 2, 3}));
        QList<int> found;
        for (int i = 0; i < book->pageCount(); ++i)
            found << qobject_cast<Pellix::ComicPage*>(book->page(i))->regions().size();
        QCOMPARE(found, (QList<int>{3, 3, 0, 3}));
        // The page shown was shown again at the end, and no other page.
        QVERIFY2(m_designLog.size() >= 3, qPrintable(m_designLog.join(' ')));
        QCOMPARE(m_designLog.mid(m_designLog.size() - 3), (QStringList{"savePage", "clearView", "loadPage(B)"}));
        for (const QString& call : m_designLog)
            QVERIFY2(!call.startsWith(QLatin1String("loadPage")) || call == QLatin1String("loadPage(B)")
                         || call == QLatin1String("loadPage(null)"),
                     qPrintable(call));
    }

    // Cancel keeps the panels of the pages done before it.
    void cancelledDetectionKeepsThePagesDone_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel button") << "button";
        QTest::newRow("Escape") << "Escape";
    }
    void cancelledDetectionKeepsThePagesDone()
    {
        QFETCH(QString, how);
        FixedLayoutBook* book = open(BookType::Comic, 3);
        for (int i = 0; i < book->pageCount(); ++i) {
            auto* page = qobject_cast<Pellix::ComicPage*>(book->page(i));
            page->setImage(drawnComicPage(m_temp->filePath(QStringLiteral("scans")), i), QString(), QRect());
        }
        ScriptedDialogs dialogs;
        dialogs.answerMessage(QMessageBox::Ok);
        ProgressWatcher progress(1, how);
        form()->actionDetectAllPages->trigger();
        QCOMPARE(progress.values, (QList<int>{0, 1}));
        QList<int> found;
        for (int i = 0; i < book->pageCount(); ++i)
            found << qobject_cast<Pellix::ComicPage*>(book->page(i))->regions().size();
        QCOMPARE(found, (QList<int>{3, 3, 0}));
    }

    void detectionOnlyForComicBooksWhenConfirmed_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("asked");
        QTest::newRow("comic, cancelled") << int(BookType::Comic) << int(QMessageBox::Cancel) << true;
        QTest::newRow("kids") << int(BookType::Kids) << int(QMessageBox::Ok) << false;
        QTest::newRow("manga") << int(BookType::Manga) << int(QMessageBox::Ok) << false;
        QTest::newRow("no book") << -1 << int(QMessageBox::Ok) << false;
    }
    void detectionOnlyForComicBooksWhenConfirmed()
    {
        QFETCH(int, type);
        QFETCH(int, answer);
        QFETCH(bool, asked);
        FixedLayoutBook* book = type < 0 ? nullptr : open(BookType(type), 1);
        if (book && type == int(BookType::Comic))
            qobject_cast<Pellix::ComicPage*>(book->page(0))
                ->setImage(drawnComicPage(m_temp->filePath(QStringLiteral("scans")), 0), QString(), QRect());
        ScriptedDialogs dialogs;
        dialogs.answerMessage(QMessageBox::StandardButton(answer));
        ProgressWatcher progress;
        LogCapture log;
        m_window->detectPanesInAllPages();
        QCOMPARE(dialogs.count(ScriptedDialogs::Message), asked ? 1 : 0);
        QVERIFY(progress.values.isEmpty());
        QVERIFY(!log.contains(QStringLiteral("INFO"), QStringLiteral("Detecting panes in all pages...")));
        if (book && type == int(BookType::Comic))
            QVERIFY(qobject_cast<Pellix::ComicPage*>(book->page(0))->regions().isEmpty());
    }
};

SL_TEST_MAIN(EditorCommandsTest)
#include "tst_editorcommands.moc"
