#include "TestMain.h"

#include "AppFixtures.h"
#include "Artefacts.h"
#include "PageScriptHarness.h"
#include "ScriptedDialogs.h"
#include "ShellFixtures.h"
#include "WebTestHarness.h"

#include "ui_MainWindow.h"

#include "ActionPluginWidget.h"
#include "BookManagerDock.h"
#include "CSSEditingDialog.h"
#include "ComicPanelPlaces.h"

#include "ComicBook.h"
#include "ComicDesignView.h"
#include "ComicPage.h"
#include "ComicPageJSB.h"
#include "DesignViewTab.h"
#include "FileBrowserTree.h"
#include "KidsBookDesignView.h"
#include "KidsBookToolbar.h"
#include "MangaDesignView.h"
#include "PanelImages.h"
#include "PreviewTab.h"
#include "RegionPanelDetector.h"
#include "TabManager.h"
#include "VLQWebView.h"
#include "ZoomLevelComboBox.h"
#include "ZoomToolbar.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWebFrame>
#include <QWebPage>

#include <functional>
#include <memory>

using Pellix::FixedLayoutBook;

namespace {

const int waitMs = 60000;

// What the user does to the first page before closing the book.
enum Edit
{
    Nothing,
    TypedText,
    TextAdded,
    TextMoved,
    TextResized,
    PopupAdded,
    PopupDeleted,
    ToolbarStyle,
    DialogCss,
    PanelAdded,
    PanelMoved,
    PanelRenumbered
};

// The files of the book folder; the book's log is the session's.
QMap<QString, QByteArray> bookFiles(const QString& folder)
{
    QMap<QString, QByteArray> files = AppFixtures::filesOf(folder);
    files.remove(QStringLiteral("misc/vl_book.log"));
    return files;
}

// What the user does after changing the zoom.
enum AfterZoom
{
    OnlyZoomed,
    HtmlTab,
    WindowResized
};

} // namespace

// "Your book has unsaved changes" comes for edits and only for them: a book
// opened and looked at closes without the question and a save writes
// nothing; every edit in the design view asks, and Save writes it.
class UnsavedChangesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    std::unique_ptr<MainWindow> m_window;

    Ui_MainWindow* form() const { return m_window->form(); }
    QString folder() const { return m_temp->filePath(QStringLiteral("library/Moon")); }

    DesignView* view() const
    {
        TabManager* tabs = m_window->tabManager();
        auto* design = tabs ? qobject_cast<DesignViewTab*>(tabs->tabs().value(0)) : nullptr;
        return design ? design->view() : nullptr;
    }
    Pellix::Utils::VLQWebView* webView() const
    {
        if (auto* kids = qobject_cast<KidsBookDesignView*>(view()))
            return kids->webView();
        if (auto* comic = qobject_cast<ComicDesignView*>(view()))
            return comic->webView();
        return nullptr;
    }
    QWebFrame* frame() const { return DesignView::designFrame(webView()); }
    QVariant evaluate(const QString& script) const
    {
        QWebFrame* f = webView() ? frame() : nullptr;
        return f ? f->evaluateJavaScript(script) : QVariant();
    }

    // Runs the action and waits until the design view has shown its page.
    bool shownAfter(const std::function<void()>& action)
    {
        // The manga view only shows its page; it never reports ready.
        if (auto* manga = qobject_cast<MangaDesignView*>(view()))
            return WebTestHarness::waitForLoad(manga->webView()->page(), action, waitMs);
        QSignalSpy loaded(view(), &DesignView::pageLoaded);
        action();
        if (loaded.isEmpty() && !loaded.wait(waitMs))
            return false;
        // The comic page takes its first undo state a moment after it is
        // shown, and saves nothing until then.
        auto* comic = qobject_cast<ComicDesignView*>(view());
        if (!comic || evaluate(QStringLiteral("pageLoaded")).toBool())
            return true;
        QSignalSpy settled(comic->pageBridge(), &ComicPageJSB::disableEl);
        return settled.wait(waitMs) && evaluate(QStringLiteral("pageLoaded")).toBool();
    }

    bool select(int index)
    {
        auto* tree = m_window->pageManager()->findChild<FileBrowserTree*>(QStringLiteral("twComicTree"));
        QTreeWidgetItem* row = tree->topLevelItem(0)->child(index);
        if (!row)
            return false;
        const auto click = [tree, row] {
            tree->setCurrentItem(row, 0, QItemSelectionModel::ClearAndSelect);
            emit tree->itemClicked(row, 0);
        };
        if (tabs()->currentIndex() != 0) {
            click();
            return true;
        }
        return shownAfter(click);
    }
    TabManager* tabs() const { return m_window->tabManager(); }

    bool showTab(int index)
    {
        QTabWidget* widget = form()->pageTabWidget;
        if (index == 0)
            return shownAfter([widget] { widget->setCurrentIndex(0); });
        if (index == 2) {
            auto* preview = static_cast<PreviewTab*>(tabs()->tabs().at(2));
            return WebTestHarness::waitForLoad(
                preview->webView()->page(), [widget] { widget->setCurrentIndex(2); }, waitMs);
        }
        widget->setCurrentIndex(index);
        return true;
    }

    // File > Save, waiting for the design view to show the saved page.
    bool save()
    {
        return shownAfter([this] { form()->actionSave->trigger(); });
    }

    // A point inside the element of the page, in the web view shown at its
    // size and from its top.
    QPoint inElement(const QString& selector) const
    {
        static_cast<KidsBookDesignView*>(view())->zoomPage(100);
        webView()->page()->mainFrame()->setScrollPosition(QPoint());
        return frame()->geometry().topLeft() + frame()->findFirstElement(selector).geometry().center();
    }

    // A book of the kind made as File > New makes it, with two pictures for
    // pages, its first page in the design view, what the rows work on on
    // it, and saved.
    FixedLayoutBook* newBook(BookType type)
    {
        FixedLayoutBook* book = ShellFixtures::createBook(m_window->bookController(), type, folder());
        if (!book)
            return nullptr;
        AppFixtures::addPages(book, type, m_temp->filePath(QStringLiteral("pages")), {"dawn", "dusk"});
        m_window->pageManager()->updateBookManager(false);
        if (!select(0))
            return nullptr;
        if (type == BookType::Kids) {
            ScriptedDialogs dialogs;
            dialogs.answerDialog(QDialog::Accepted);
            static_cast<KidsBookDesignView*>(view())->kidsBookToolbar()->addTextButton()->click();
            // In the corner, where a click finds it.
            evaluate(QStringLiteral("document.getElementById('crvx-vl-txt-1').innerHTML = 'Moon';"
                                    "var c = document.getElementById('crvx-vl-txt-cont-1');"
                                    "c.style.left = '40px'; c.style.top = '40px';"
                                    "$(c).draggable('option', 'stop')();"));
        } else if (type == BookType::Comic) {
            evaluate(QStringLiteral("GView.handleAdd(GView, ops.ADD_ZOOM_PANE, {x: 60, y: 60});"
                                    "GView.handleAdd(GView, ops.ADD_ZOOM_PANE, {x: 300, y: 700});"));
        }
        return save() ? book : nullptr;
    }

    // The zoom box of the design view shown.
    ZoomLevelComboBox* zoomBox() const
    {
        if (auto* kids = qobject_cast<KidsBookDesignView*>(view()))
            return kids->zoomToolbar()->zoomComboBox();
        if (auto* comic = qobject_cast<ComicDesignView*>(view()))
            return comic->zoomBox();
        auto* manga = qobject_cast<MangaDesignView*>(view());
        return manga ? manga->zoomBox() : nullptr;
    }
    double zoomFactor() const
    {
        auto* manga = qobject_cast<MangaDesignView*>(view());
        return manga ? manga->webView()->zoomFactor() : webView()->zoomFactor();
    }

    // A comic book whose first page has the three panels detection found
    // on its picture, placed as detection places them (to several
    // decimals), and saved.
    FixedLayoutBook* detectedComicBook()
    {
        FixedLayoutBook* book = ShellFixtures::createBook(m_window->bookController(), BookType::Comic, folder());
        const QString scan = m_temp->filePath(QStringLiteral("scan.png"));
        if (!book
            || !panelImage(QSize(600, 800),
                           {QRect(37, 41, 251, 303), QRect(317, 45, 243, 297), QRect(43, 397, 519, 311)})
                    .save(scan))
            return nullptr;
        auto* page = qobject_cast<Pellix::ComicPage*>(book->createPage(int(BookType::Comic), 0));
        page->setImage(scan, QString(), QRect());
        page->detectRegions();
        if (page->regions().size() != 3)
            return nullptr;
        m_window->pageManager()->updateBookManager(false);
        if (!select(0))
            return nullptr;
        return save() ? book : nullptr;
    }

    // What shows the edit on the page, read before and after it.
    static QString probe(Edit edit)
    {
        switch (edit) {
        case TypedText:
            return QStringLiteral("$('#crvx-vl-txt-1').text()");
        case TextAdded:
        case PopupAdded:
            return QStringLiteral("$('a.app-crvx-magnify').length");
        case TextMoved:
            return QStringLiteral("[document.getElementById('crvx-vl-txt-cont-1').offsetLeft,"
                                  " document.getElementById('crvx-vl-txt-cont-1').offsetTop]");
        case TextResized:
            return QStringLiteral("document.getElementById('crvx-vl-txt-cont-1').offsetWidth");
        case PopupDeleted:
            return QStringLiteral("$('div.target-mag').length");
        case ToolbarStyle:
            // The weight the text is drawn in.
            return QStringLiteral("(function () { var e = document.getElementById('crvx-vl-txt-1');"
                                  " while (e.firstElementChild) e = e.firstElementChild;"
                                  " return getComputedStyle(e).fontWeight; })()");
        case DialogCss:
            return QStringLiteral("typeof GView === 'undefined' ? $('#crvx-vl-txt-1').css('color')"
                                  " : $('div.fs').css('background-color')");
        case PanelAdded:
            return QStringLiteral("GView.model._arrayOfEls.length");
        case PanelMoved:
        case PanelRenumbered:
            // The first panel in reading order, where it is.
            return QStringLiteral("(function () { GView.model.sortByOrdinal();"
                                  " var s = document.getElementById(GView.model._arrayOfEls[0].sourceId);"
                                  " return [s.offsetLeft, s.offsetTop]; })()");
        case Nothing:
            break;
        }
        return QStringLiteral("document.body.innerHTML.length");
    }

    void perform(Edit edit)
    {
        switch (edit) {
        case Nothing:
            // The user only looks: the other tabs, the other page, back.
            QVERIFY(showTab(1));
            QVERIFY(showTab(2));
            QVERIFY(showTab(0));
            QVERIFY(select(1));
            QVERIFY(select(0));
            break;
        case TypedText:
            QTest::mouseClick(webView(), Qt::LeftButton, Qt::NoModifier, inElement(QStringLiteral("#crvx-vl-txt-1")));
            QTest::keyClick(webView(), Qt::Key_End);
            QTest::keyClicks(webView(), QStringLiteral(" rises"));
            break;
        case TextAdded: {
            ScriptedDialogs dialogs;
            dialogs.answerDialog(QDialog::Accepted);
            static_cast<KidsBookDesignView*>(view())->kidsBookToolbar()->addTextButton()->click();
            break;
        }
        case PopupAdded: {
            ScriptedDialogs dialogs;
            dialogs.answerDialog(QDialog::Accepted);
            static_cast<KidsBookDesignView*>(view())->kidsBookToolbar()->addPopupButton()->click();
            break;
        }
        case TextMoved:
            // As a drag ends.
            evaluate(QStringLiteral("var c = document.getElementById('crvx-vl-txt-cont-1');"
                                    "c.style.left = '400px'; c.style.top = '500px';"
                                    "$(c).draggable('option', 'stop')();"));
            break;
        case TextResized:
            evaluate(QStringLiteral("var c = document.getElementById('crvx-vl-txt-cont-1');"
                                    "c.style.width = '500px'; c.style.height = '300px';"
                                    "$(c).resizable('option', 'stop')();"));
            break;
        case PopupDeleted:
            evaluate(QStringLiteral("VLKidsEdit.removeTextPopupOnly(document.getElementById('crvx-vl-anchor-1'));"));
            break;
        case ToolbarStyle: {
            QTest::mouseClick(webView(), Qt::LeftButton, Qt::NoModifier, inElement(QStringLiteral("#crvx-vl-txt-1")));
            QTest::keyClick(webView(), Qt::Key_A, Qt::ControlModifier);
            auto* toolbar = static_cast<KidsBookDesignView*>(view())->kidsBookToolbar();
            QVERIFY(toolbar->boldAction()->isEnabled());
            toolbar->boldAction()->trigger();
            break;
        }
        case DialogCss:
            editPageCssInTheDialog(typedCss());
            break;
        case PanelAdded:
            evaluate(QStringLiteral("GView.handleAdd(GView, ops.ADD_ZOOM_PANE, {x: 60, y: 400});"));
            break;
        case PanelMoved:
            // As a drag of the first panel ends.
            evaluate(QStringLiteral("GView.model.sortByOrdinal();"
                                    "var s = document.getElementById(GView.model._arrayOfEls[0].sourceId);"
                                    "s.style.left = '200px'; s.style.top = '300px';"
                                    "GView.controller.onDragStop.call(s, GView.controller);"));
            break;
        case PanelRenumbered:
            // As the panel list gives the two panels the other order.
            evaluate(QStringLiteral("GView.model.sortByOrdinal();"
                                    "var order = {length: 2};"
                                    "order[GView.model._arrayOfEls[0].sourceId] = '2';"
                                    "order[GView.model._arrayOfEls[1].sourceId] = '1';"
                                    "GView.controller.modifyOrdinalsFromData(GView.controller, order);"));
            break;
        }
    }

    // The design view's "Edit CSS".
    QAction* editCss() const
    {
        if (auto* kids = qobject_cast<KidsBookDesignView*>(view()))
            return kids->editCssAction();
        return view()->findChild<QAction*>(QStringLiteral("actionEditCSS"));
    }

    // A rule an author types in front of the page's CSS: the first text's
    // colour on a kids' page, the page's background on a comic page.
    QString typedCss() const
    {
        return qobject_cast<KidsBookDesignView*>(view())
                   ? QStringLiteral("#crvx-vl-txt-1 { color: rgb(10, 20, 30); } ")
                   : QStringLiteral("div.fs { background-color: rgb(10, 20, 30); } ");
    }

    // The book at opf opened again, its first page in a design view of its
    // kind: what the script gives there.
    QVariant reopenedShows(int type, const QString& opf, const QString& script)
    {
        if (type == int(BookType::Kids)) {
            QSignalSpy listed(m_window->pageManager(), &BookManagerDock::pagesAdded);
            m_window->bookController()->openBookAction(opf);
            if (listed.isEmpty() && !listed.wait(waitMs))
                return QStringLiteral("not opened");
            if (!select(0))
                return QStringLiteral("not shown");
            const QVariant shown = evaluate(script);
            if (closeAsked(QMessageBox::Cancel))
                return QStringLiteral("asked to save");
            return shown;
        }
        // Comic books are opened by the book itself; the shell opens kids' books only.
        Pellix::ComicBook book(opf);
        ComicDesignView again;
        QSignalSpy loaded(&again, &DesignView::pageLoaded);
        again.setPageAndReload(book.page(0));
        if (loaded.isEmpty() && !loaded.wait(waitMs))
            return QStringLiteral("not shown");
        return DesignView::designFrame(again.webView())->evaluateJavaScript(script);
    }

    // "Edit CSS": the page's own CSS typed into the dialog and saved.
    void editPageCssInTheDialog(const QString& css)
    {
        QAction* action = editCss();
        QVERIFY(shownAfter([action] { action->trigger(); }));
        CSSEditingDialog* dialog = nullptr;
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* found = qobject_cast<CSSEditingDialog*>(widget))
                dialog = found;
        }
        QVERIFY(dialog);
        auto* editor = dialog->findChild<QWebView*>(QStringLiteral("wvEditor"));
        QWebFrame* editorFrame = editor->page()->mainFrame();
        const QString ready = QStringLiteral("document.querySelector('.CodeMirror') !== null");
        if (!editorFrame->evaluateJavaScript(ready).toBool()) {
            QSignalSpy loaded(editor->page(), &QWebPage::loadFinished);
            QVERIFY(loaded.wait(waitMs));
        }
        QVERIFY(editorFrame->evaluateJavaScript(ready).toBool());
        editorFrame->evaluateJavaScript(
            QStringLiteral("document.querySelector('.CodeMirror').CodeMirror.replaceRange(%1, {line: 0, ch: 0});")
                .arg(PageScriptHarness::scriptString(css)));
        QVERIFY(shownAfter([dialog] { dialog->findChild<QPushButton*>(QStringLiteral("pbSaveAll"))->click(); }));
    }

    // Close Book; whether the unsaved-changes question came, answered as
    // given.
    bool closeAsked(QMessageBox::StandardButton answer)
    {
        ScriptedDialogs dialogs;
        dialogs.answerDialog(int(answer));
        form()->actionCloseBook->trigger();
        for (const ScriptedDialogs::Asked& asked : dialogs.asked()) {
            if (asked.className == QLatin1String("QMessageBox"))
                return true;
        }
        return false;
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
        m_window = std::make_unique<MainWindow>();
        form()->actionHtml_View->setChecked(true);
        form()->actionPreview->setChecked(true);
        QCoreApplication::sendPostedEvents();
        // Typed keys go to the page.
        m_window->showMaximized();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
    }

    void cleanup()
    {
        m_window.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_temp.reset();
    }

    void edits_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("edit");
        // The edit reaches the page model through a tab switch first.
        QTest::addColumn<bool>("throughAnotherTab");
        const int kids = int(BookType::Kids);
        const int comic = int(BookType::Comic);
        QTest::newRow("kids, nothing") << kids << int(Nothing) << false;
        QTest::newRow("kids, typed text") << kids << int(TypedText) << false;
        QTest::newRow("kids, typed text, then the HTML tab") << kids << int(TypedText) << true;
        QTest::newRow("kids, text box added") << kids << int(TextAdded) << false;
        QTest::newRow("kids, text box moved") << kids << int(TextMoved) << false;
        QTest::newRow("kids, text box resized") << kids << int(TextResized) << false;
        QTest::newRow("kids, pop-up added") << kids << int(PopupAdded) << false;
        QTest::newRow("kids, pop-up deleted") << kids << int(PopupDeleted) << false;
        QTest::newRow("kids, bold from the toolbar") << kids << int(ToolbarStyle) << false;
        QTest::newRow("kids, CSS edited in the dialog") << kids << int(DialogCss) << false;
        QTest::newRow("comic, nothing") << comic << int(Nothing) << false;
        QTest::newRow("comic, panel added") << comic << int(PanelAdded) << false;
        QTest::newRow("comic, panel added, then the HTML tab") << comic << int(PanelAdded) << true;
        QTest::newRow("comic, panel moved") << comic << int(PanelMoved) << false;
        QTest::newRow("comic, panels renumbered") << comic << int(PanelRenumbered) << false;
        QTest::newRow("comic, CSS edited in the dialog") << comic << int(DialogCss) << false;
        QTest::newRow("manga, nothing") << int(BookType::Manga) << int(Nothing) << false;
    }
    void edits()
    {
        QFETCH(int, type);
        QFETCH(int, edit);
        QFETCH(bool, throughAnotherTab);
        FixedLayoutBook* book = newBook(BookType(type));
        QVERIFY(book);
        QVERIFY(!book->isModified());
        const QString opf = book->opfPath();
        const QMap<QString, QByteArray> before = bookFiles(folder());
        const QString looking = probe(Edit(edit));
        const QVariant unedited = evaluate(looking);

        perform(Edit(edit));
        if (QTest::currentTestFailed())
            return;
        if (edit == Nothing) {
            // File > Save writes nothing; the book closes without the question.
            QVERIFY(!m_window->bookController()->isDirty());
            form()->actionSave->trigger();
            const QMap<QString, QByteArray> after = bookFiles(folder());
            QCOMPARE(after.keys(), before.keys());
            for (auto file = before.cbegin(); file != before.cend(); ++file)
                QVERIFY2(after.value(file.key()) == file.value(), qPrintable(file.key()));
            QVERIFY(!closeAsked(QMessageBox::Cancel));
            QVERIFY(!m_window->currentBook());
            return;
        }
        const QVariant edited = evaluate(looking);
        QVERIFY2(edited != unedited, qPrintable(edited.toString()));
        if (throughAnotherTab) {
            QVERIFY(showTab(1));
            QVERIFY(book->isModified());
            QVERIFY(showTab(0));
        }
        Artefacts::save(m_window.get());

        // The question comes; Cancel keeps the book and the edit.
        QVERIFY(closeAsked(QMessageBox::Cancel));
        QCOMPARE(m_window->currentBook(), book);
        QCOMPARE(evaluate(looking), edited);

        // Saved, the page shows the edit from the model, the files hold
        // it, and the book closes without the question.
        QVERIFY(save());
        QCOMPARE(evaluate(looking), edited);
        QVERIFY(bookFiles(folder()) != before);
        QVERIFY(!m_window->bookController()->isDirty());
        QVERIFY(!closeAsked(QMessageBox::Cancel));
        QVERIFY(!m_window->currentBook());

        // A kids' book opened again shows it, and so does a comic book's
        // page CSS.
        if (type == int(BookType::Kids) || edit == DialogCss)
            QCOMPARE(reopenedShows(type, opf, looking), edited);
    }

    // The zoom, the tabs and the window's size change how the page is
    // drawn, not the page: the book closes without the question, and
    // File > Save leaves every file as it was.
    void zoomIsNoEdit_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("after");
        const QList<QPair<const char*, BookType>> kinds{
            {"kids", BookType::Kids}, {"comic", BookType::Comic}, {"manga", BookType::Manga}};
        for (const auto& kind : kinds) {
            for (int zoom : {25, 100, 250})
                QTest::addRow("%s, %d%%", kind.first, zoom) << int(kind.second) << zoom << int(OnlyZoomed);
            QTest::addRow("%s, 25%%, then the HTML tab", kind.first) << int(kind.second) << 25 << int(HtmlTab);
            QTest::addRow("%s, 25%%, then the window resized", kind.first)
                << int(kind.second) << 25 << int(WindowResized);
        }
    }
    void zoomIsNoEdit()
    {
        QFETCH(int, type);
        QFETCH(int, zoom);
        QFETCH(int, after);
        FixedLayoutBook* book = type == int(BookType::Comic) ? detectedComicBook() : newBook(BookType(type));
        QVERIFY(book);
        QVERIFY(!m_window->bookController()->isDirty());
        const QMap<QString, QByteArray> before = bookFiles(folder());

        // A zoom other than the one the page was shown at first.
        if (zoom == 100)
            zoomBox()->setCurrentText(QStringLiteral("50%"));
        zoomBox()->setCurrentText(QStringLiteral("%1%").arg(zoom));
        QCOMPARE(zoomFactor(), zoom / 100.0);
        if (after == HtmlTab) {
            QVERIFY(showTab(1));
            QVERIFY(showTab(0));
            QCOMPARE(zoomFactor(), zoom / 100.0);
        } else if (after == WindowResized) {
            auto* manga = qobject_cast<MangaDesignView*>(view());
            QWidget* page = manga ? manga->webView() : webView();
            const QSize drawn = page->size();
            m_window->showNormal();
            m_window->resize(m_window->width() * 2 / 3, m_window->height());
            QCoreApplication::sendPostedEvents();
            QVERIFY2(page->size() != drawn, qPrintable(QStringLiteral("%1x%2").arg(drawn.width()).arg(drawn.height())));
        }
        Artefacts::save(m_window.get());

        QVERIFY(!m_window->bookController()->isDirty());
        form()->actionSave->trigger();
        const QMap<QString, QByteArray> saved = bookFiles(folder());
        QCOMPARE(saved.keys(), before.keys());
        for (auto file = before.cbegin(); file != before.cend(); ++file)
            QVERIFY2(saved.value(file.key()) == file.value(), qPrintable(file.key()));
        QVERIFY(!closeAsked(QMessageBox::Cancel));
        QVERIFY(!m_window->currentBook());
    }

    // A panel moved at a small zoom and saved: opened again, that panel
    // alone has a new place; the others keep theirs to the digit.
    void movedPanelAloneMoves()
    {
        FixedLayoutBook* book = detectedComicBook();
        QVERIFY(book);
        const QString opf = book->opfPath();
        const QString pageFile = book->page(0)->filePath();
        const QStringList stored = ComicPanelPlaces::ofPageFile(pageFile);
        QCOMPARE(stored.size(), 3);
        zoomBox()->setCurrentText(QStringLiteral("25%"));
        // As a drag of the second panel ends.
        evaluate(QStringLiteral("var s = document.getElementById(GView.model._arrayOfEls[1].sourceId);"
                                "s.style.left = '330px'; s.style.top = '60px';"
                                "GView.controller.onDragStop.call(s, GView.controller);"));
        QVERIFY(m_window->bookController()->isDirty());
        QVERIFY(save());
        QVERIFY(!closeAsked(QMessageBox::Cancel));

        // Shown again in the editor, then read as the file has them.
        QCOMPARE(reopenedShows(int(BookType::Comic), opf, ComicPanelPlaces::script()).toStringList().size(), 3);
        const QStringList reopened = ComicPanelPlaces::ofPageFile(pageFile);
        QCOMPARE(reopened.size(), 3);
        // Every place read, from the page's style attributes before and its
        // style sheet after.
        for (const QString& panel : stored + reopened)
            QVERIFY2(!panel.contains(QStringLiteral(": ;")) && !panel.contains(QStringLiteral(": |"))
                         && !panel.endsWith(QStringLiteral(": ")),
                     qPrintable(panel));
        QCOMPARE(reopened.at(0), stored.at(0));
        QVERIFY2(reopened.at(1).section(QLatin1Char('|'), 0, 0) != stored.at(1).section(QLatin1Char('|'), 0, 0),
                 qPrintable(reopened.at(1)));
        QCOMPARE(reopened.at(2), stored.at(2));
    }

    // CSS accepted in the dialog before the page shown again for it is
    // ready (the user was quick, or the machine slow) reaches the page,
    // counts as an edit and is saved.
    void cssAcceptedWhileThePageLoads_data()
    {
        QTest::addColumn<int>("type");
        QTest::newRow("kids") << int(BookType::Kids);
        QTest::newRow("comic") << int(BookType::Comic);
    }
    void cssAcceptedWhileThePageLoads()
    {
        QFETCH(int, type);
        FixedLayoutBook* book = newBook(BookType(type));
        QVERIFY(book);
        const QString opf = book->opfPath();
        const QMap<QString, QByteArray> before = bookFiles(folder());
        const QString looking = probe(DialogCss);
        const QVariant unedited = evaluate(looking);
        const QString typed = typedCss();

        ScriptedDialogs dialogs;
        bool answeredWhileLoading = false;
        dialogs.answerShown([&](QDialog* dialog) {
            answeredWhileLoading = !view()->isViewReady();
            // The editor gives what the user typed in front of the page's CSS.
            const QString* css = view()->getPage()->pageLevelCss();
            dialog->findChild<QWebView*>(QStringLiteral("wvEditor"))
                ->page()
                ->mainFrame()
                ->evaluateJavaScript(QStringLiteral("window.VLCSSEdit = {getEditedCSS: function () { return %1; }};")
                                         .arg(PageScriptHarness::scriptString(typed + (css ? *css : QString()))));
            dialog->findChild<QPushButton*>(QStringLiteral("pbSaveAll"))->click();
        });
        QAction* action = editCss();
        QVERIFY(shownAfter([action] { action->trigger(); }));
        QCOMPARE(dialogs.count(ScriptedDialogs::Shown), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Shown).className, QStringLiteral("CSSEditingDialog"));
        QVERIFY(answeredWhileLoading);

        const QVariant edited = evaluate(looking);
        QVERIFY2(edited != unedited, qPrintable(edited.toString()));
        QVERIFY(book->isModified());
        QVERIFY(save());
        QCOMPARE(evaluate(looking), edited);
        QVERIFY(bookFiles(folder()) != before);
        QVERIFY(!closeAsked(QMessageBox::Cancel));
        QCOMPARE(reopenedShows(type, opf, looking), edited);
    }
};

SL_TEST_MAIN(UnsavedChangesTest)
#include "tst_unsavedchanges.moc"
