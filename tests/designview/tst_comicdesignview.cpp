/*
 * Shows pages of a real comic book in a ComicDesignView and checks that the widget, the script
 * inside the page and the page model agree. A typical test makes a ComicBookFixture, shows a page
 * with show(), acts through evaluate() or the view's own signals, and compares the script's
 * GView.model with the dock's list and the page's regions or CSS. Order matters: pageLoaded comes
 * before the script has taken its first undo state, and until then a save takes nothing from it,
 * so tests that edit and save call afterFirstSnapshot() in between. Modal dialogs are answered by
 * handlers that must be set before the step that opens them.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "BookFactory.h"
#include "ComicBook.h"
#include "ComicDesignView.h"
#include "ComicPage.h"
#include "ComicPageJSB.h"
#include "ComicPageLayout.h"
#include "DesignViewHost.h"
#include "ImageManagerDock.h"
#include "LogCapture.h"
#include "MarkingTranslator.h"
#include "PaneDetectionSettingsDialog.h"
#include "PanelImages.h"
#include "PanelManagerBridge.h"
#include "PanelManagerDock.h"
#include "PanelManagerTree.h"
#include "PanelManagerTreeItem.h"
#include "PanelToolBar.h"
#include "PropertiesBridge.h"
#include "PropertiesDock.h"
#include "RegionDetectionThread.h"
#include "RegionPanelDetector.h"
#include "RichTextToolbar.h"
#include "RichtextBridge.h"
#include "ScriptedDialogs.h"
#include "TargetDefinitionDialog.h"
#include "ToolBarPlugin.h"
#include "VLNonClosingProgressDialog.h"
#include "VLQWebView.h"
#include "ViewTeardown.h"
#include "WebTestHarness.h"
#include "ZoomLevelComboBox.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebFrame>
#include <QWebPage>

#include <functional>
#include <memory>

using Pellix::ComicPage;

namespace {

// The upper bound of a wait, in milliseconds, not a pause: the waits end as soon as their signal
// comes. It is also the time after which runBusyDialog() gives up on a dialog.
const int limitMs = 60000;

// Two panels on one row, a wide one below.
QList<QRect> threePanels()
{
    // On a 600 x 800 page the first panel ends at x 280 and the second starts at 320; the row ends
    // at y 340 and the wide panel starts at 400. The list is in reading order, which detection is
    // expected to give back as reg-1, reg-2 and reg-3. The first rectangle is repeated as numbers
    // in detection(), so change both together.
    return {QRect(40, 40, 240, 300), QRect(320, 40, 240, 300), QRect(40, 400, 520, 360)};
}

// What the main window does for the views, recorded.
class RecordingHost : public DesignViewHost
{
public:
    // The host registers itself for the whole program and sets null when it goes, not the host
    // that was there before. Keep one alive at a time, which means one ComicBookFixture per test.
    RecordingHost() { DesignViewHost::setInstance(this); }
    ~RecordingHost() override { DesignViewHost::setInstance(nullptr); }

    Pellix::FixedLayoutBook* currentBook() override { return book; }
    void setLandscapeView(bool landscape) override { landscapes << landscape; }
    void detectPanesInAllPages() override { ++allPages; }

    // Borrowed from ComicBookFixture, which owns the book; null until the fixture has made it.
    Pellix::FixedLayoutBook* book = nullptr;
    // Holds the argument of each call in order, so one comparison checks the value and the number
    // of calls. imageReplacedRefreshes() expects exactly one false.
    QList<bool> landscapes;
    int allPages = 0;
};

// Told by the page when a timer started after the editor's has fired.
class Probe : public QObject
{
    Q_OBJECT

public slots:
    // Has to be a public slot: QtWebKit lets a script call the slots of an object added to its
    // window, and afterFirstSnapshot() calls this one as testProbe.done().
    void done() { emit fired(); }

signals:
    void fired();
};

// A new comic book made by the factory, one page per image.
struct ComicBookFixture
{
    // Writes the images to files, makes the book in a folder beside them and adds the pages in the
    // order of the images, so page(i) shows images[i]. Tests declare the fixture before the view,
    // so that the view is destroyed first, while its page still exists.
    explicit ComicBookFixture(const QList<QImage>& images = {panelImage(QSize(600, 800), threePanels())})
        : folder(dir.path() + QStringLiteral("/Night Shift"))
    {
        BookMetadata metadata;
        metadata.setTitle(QStringLiteral("Night Shift"));
        metadata.setLanguage(QStringLiteral("en"));
        // The resolution equals the size of the test images, so a place on the page and a place in
        // the image have the same numbers. detection() counts on this when it looks for the first
        // panel near 40, 40.
        metadata.setResolutionWidth(600);
        metadata.setResolutionHeight(800);
        metadata.setOrientationLock(OrientationLock::Portrait);
        metadata.setLayoutType(LayoutType::SinglePage);
        metadata.setBookType(BookType::Comic);
        metadata.setFolder(folder);
        // The unique_ptr takes over the book the factory returns. The host gets its plain pointer
        // before the first page is made.
        book.reset(Pellix::BookFactory::instance()->newBook(metadata, folder));
        host.book = book.get();
        // setImage() takes a path, so each image is first saved as a file, scan-1.png for index 0.
        // Passing the current page count to createPage() puts the new page at the end.
        for (int i = 0; i < images.size(); ++i) {
            const QString source = dir.filePath(QStringLiteral("scan-%1.png").arg(i + 1));
            images.at(i).save(source);
            Pellix::Page* page = book->createPage(int(BookType::Comic), book->pageCount());
            page->setImage(source, QString(), QRect());
        }
    }

    // Null if the page is of another type, since qobject_cast checks it.
    ComicPage* page(int index = 0) const { return qobject_cast<ComicPage*>(book->page(index)); }

    // The order of the members counts. folder is built from dir.path(), so dir has to come first.
    // Destruction runs the other way: the book goes first, then the dialogs and the host, and the
    // temporary directory with the book's files goes last.
    QTemporaryDir dir;
    QString folder;
    RecordingHost host;
    ScriptedDialogs dialogs;
    std::unique_ptr<Pellix::FixedLayoutBook> book;
};

QWebFrame* frameOf(ComicDesignView& view)
{
    // The page document sits in a frame inside the view's outer page, so the main frame would be
    // the wrong place to run the page's scripts. The frame is asked for on each call instead of
    // being kept, because a reload sets up the page anew.
    return DesignView::designFrame(view.webView());
}

// Runs in the page and returns the value of the last expression. The call is synchronous: slots
// and signals that the script reaches through a bridge have run when it returns, so tests can
// check actions and lists on the next line.
QVariant evaluate(ComicDesignView& view, const QString& script)
{
    return frameOf(view)->evaluateJavaScript(script);
}

// The load is handed over as a function, so that the wait is in place before the load starts. True
// means the page reported itself loaded, not that its script can already be saved from; see
// afterFirstSnapshot().
bool show(ComicDesignView& view, Pellix::Page* page)
{
    return WebTestHarness::waitForSignal(
        &view, SIGNAL(pageLoaded()), [&] { view.setPageAndReload(page); }, limitMs);
}

// Waits until the editor of the page shown took its first undo state.
bool afterFirstSnapshot(ComicDesignView& view)
{
    // Starts a script timer one millisecond longer than VL_TIMEOUT. Started later and running
    // longer, it fires after the editor's own timer of that length, so when done() is called the
    // first undo state has been taken. This works only after the page has loaded, when the
    // editor's timer is already running.
    Probe probe;
    frameOf(view)->addToJavaScriptWindowObject(QStringLiteral("testProbe"), &probe);
    // The spy must be connected before the timer starts, or a quick signal would not be counted.
    QSignalSpy fired(&probe, &Probe::fired);
    evaluate(view, QStringLiteral("window.setTimeout(function () { testProbe.done(); }, VL_TIMEOUT + 1);"));
    // The count is read first because wait() waits for a further signal: if the one expected had
    // already come, it would run to the limit and return false.
    return fired.count() > 0 || fired.wait(limitMs);
}

QStringList ordinals(ComicDesignView& view)
{
    // Gives entries such as "reg-3=1" in the order of the script's array, without sorting. A
    // comparison therefore checks the order of the array as well as the numbers.
    return evaluate(view, QStringLiteral("GView.model._arrayOfEls.map(function (e) {"
                                         " return e.sourceId + '=' + e.ordinal; })"))
        .toStringList();
}

// Each panel's source and view boxes (relative to the page) and its kind.
QVariantList panelLayout(ComicDesignView& view)
{
    // A view that is not displayed has an empty box, so each one is displayed while it is
    // measured, and clearing the inline value afterwards lets the style sheets decide again.
    // Places are taken relative to div.fs and rounded, so that two views of the same page can be
    // compared exactly. A row holds id, ordinal, kind, source box, view box and image box, in that
    // order; the image box is null for a text panel.
    return evaluate(view,
                    QStringLiteral(
                        "(function () {"
                        "  var page = $('div.fs')[0].getBoundingClientRect();"
                        "  function box(element) {"
                        "    var r = element.getBoundingClientRect();"
                        "    return [Math.round(r.left - page.left), Math.round(r.top - page.top),"
                        "            Math.round(r.width), Math.round(r.height)];"
                        "  }"
                        "  return GView.model._arrayOfEls.map(function (e) {"
                        "    var target = document.getElementById(e.targetId);"
                        "    target.style.display = 'block';"
                        "    var image = $(target).find('img')[0];"
                        "    var row = [e.sourceId, e.ordinal, e.popupType, box(document.getElementById(e.sourceId)),"
                        "               box($(target).find('div.target-mag')[0]), image ? box(image) : null];"
                        "    target.style.display = '';"
                        "    return row;"
                        "  });"
                        "}())"))
        .toList();
}

// Turns the four numbers of a box from panelLayout() into a rectangle. Anything else, such as the
// null of a text panel, gives an empty QRect, which then fails a comparison of places.
QRect boxAt(const QVariant& value)
{
    const QVariantList box = value.toList();
    return box.size() == 4 ? QRect(box.at(0).toInt(), box.at(1).toInt(), box.at(2).toInt(), box.at(3).toInt())
                           : QRect();
}

// Reads the rows from top to bottom, so the order of the ids is the order the user sees. The cast
// is unchecked and relies on every top-level row being a PanelManagerTreeItem.
QStringList treeIds(PanelManagerDock* dock)
{
    QStringList ids;
    PanelManagerTree* tree = dock->panelTree();
    for (int row = 0; row < tree->topLevelItemCount(); ++row)
        ids << static_cast<PanelManagerTreeItem*>(tree->topLevelItem(row))->panelData().sourceId();
    return ids;
}

// The panels of the page shown, as its script holds them, in reading order.
QStringList pagePanelIds(ComicDesignView& view)
{
    // sort() works in place, so it sorts a copy made by slice(0); sorting the array itself would
    // change the editor's state while it is being tested.
    return evaluate(view, QStringLiteral("GView.model._arrayOfEls.slice(0).sort(function (a, b) {"
                                         " return a.ordinal - b.ordinal; }).map(function (e) { return e.sourceId; })"))
        .toStringList();
}

QList<bool> paneActionStates(ComicDesignView& view)
{
    // The result follows the order of the names below, and the comparisons list five values to
    // match. Undo is not among them: it follows the undo states, not the presence of panels, and
    // is checked on its own.
    QList<bool> states;
    for (const char* name :
         {"actionDragTapRegion", "actionNextPane", "actionPreviousPane", "actionSortPane", "actionViewPaneAutoAdjust"})
        states << view.findChild<QAction*>(QLatin1String(name))->isEnabled();
    return states;
}

// An action of the view's form; the panel manager dock names the three
// panel actions it places after the names they reach the page with.
QAction* action(ComicDesignView& view, const char* name)
{
    // Looks among the view's children first and then in the context menu of the panel list. The
    // result is null if neither has the name.
    if (auto* found = view.findChild<QAction*>(QLatin1String(name)))
        return found;
    for (QAction* entry : view.panelManagerDock()->panelTree()->contextMenu()->actions()) {
        if (entry->objectName() == QLatin1String(name))
            return entry;
    }
    return nullptr;
}

// Detection on the shown page as the toolbar starts it, waiting for the
// page to be shown again.
bool detect(ComicDesignView& view)
{
    // Use this only where detection ends with the page shown again. A cancelled question or a
    // failed scaling loads nothing, so those tests call detectCurrentPageRegion() directly instead
    // of waiting out the limit. The answers for the dialogs must be set beforehand, as they open
    // inside this call.
    return WebTestHarness::waitForSignal(
        &view, SIGNAL(pageLoaded()), [&] { view.detectCurrentPageRegion(); }, limitMs);
}

// Runs the busy dialog for real; a guard ends it should it never close.
int runBusyDialog(QDialog* dialog, bool* guardFired)
{
    // exec() runs an event loop, which is what lets the end of the detection thread reach the
    // dialog. If nothing closes the dialog, the guard rejects it after limitMs and sets
    // guardFired, so that the test fails instead of hanging. The timer is local and stops when the
    // function returns.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, dialog, [dialog, guardFired] {
        *guardFired = true;
        dialog->done(QDialog::Rejected);
    });
    guard.start(limitMs);
    return dialog->exec();
}

} // namespace

// The comic design view over pages of a real comic book, offscreen, with
// the dialogs answered by the test.
class ComicDesignViewTest : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the first test, so every detection in this class goes through the same
    // installed detector.
    void initTestCase() { RegionPanelDetector::install(); }

    void formAndPlugins()
    {
        ScriptedDialogs dialogs;
        ComicDesignView view;
        QCOMPARE(view.getWidget(), &view);
        QCOMPARE(view.objectName(), QStringLiteral("Frame"));
        QCOMPARE(view.webView()->objectName(), QStringLiteral("wvDesignView"));
        QCOMPARE(view.webView()->minimumHeight(), 200);

        // The order is checked along with the types, because the comparisons below go by index:
        // type 16 at index 0 has to be the panel toolbar, and so on to type 4, the image manager,
        // at index 5.
        const QList<PluginWidget*> plugins = view.getPluginWidgets();
        QList<int> types;
        for (PluginWidget* plugin : plugins)
            types << plugin->type();
        QCOMPARE(types, (QList<int>{16, 32, 2, 8, 1, 4}));
        QCOMPARE(plugins.at(0), static_cast<PluginWidget*>(view.panelToolBar()));
        QCOMPARE(plugins.at(1), static_cast<PluginWidget*>(view.comicToolBar()));
        QCOMPARE(plugins.at(2), static_cast<PluginWidget*>(view.richTextToolbar()));
        QCOMPARE(plugins.at(3), static_cast<PluginWidget*>(view.panelManagerDock()));
        QCOMPARE(plugins.at(4), static_cast<PluginWidget*>(view.propertiesDock()));
        QCOMPARE(plugins.at(5), static_cast<PluginWidget*>(view.imageManager()));

        ToolBarPlugin* bar = view.comicToolBar();
        QCOMPARE(bar->objectName(), QStringLiteral("ComicToolBar"));
        QCOMPARE(bar->windowTitle(), QStringLiteral("Comic Toolbar"));
        QVERIFY(!bar->visible);
        QVERIFY(bar->isHidden());
        QStringList order;
        for (QAction* entry : bar->actions())
            order << (entry->isSeparator() ? QStringLiteral("|") : entry->objectName());
        // Separators are written as "|". The one empty name is the entry that carries the zoom
        // box, since a widget's action has no name here.
        QCOMPARE(order, (QStringList{"actionProperties", "|", "actionSortPane", "|", "actionDetectPane",
                                     "actionPaneDetectionSettings", "|", "actionUndo", "|", "actionPreviousPane",
                                     "actionNextPane", "|", "actionEditCSS", "|", "", "|", "actionViewPaneAutoAdjust",
                                     "actionDragTapRegion"}));
        // Index 14 is the entry with the empty name in the list above, counted from 0 with the
        // separators. An action added before it moves the index.
        QCOMPARE(bar->widgetForAction(bar->actions().at(14)), static_cast<QWidget*>(view.zoomBox()));
        QCOMPARE(view.zoomBox()->currentText(), QStringLiteral("100%"));
        QVERIFY(view.zoomBox()->isEditable());

        QVERIFY(!view.richTextToolbar()->isEnabled());
        QCOMPARE(view.richTextToolbar()->richtextBridge(), view.richtextBridge());
        QVERIFY(action(view, "actionDragTapRegion")->isChecked());
        QVERIFY(action(view, "actionViewPaneAutoAdjust")->isChecked());
        QVERIFY(!action(view, "actionUndo")->isEnabled());
        QCOMPARE(view.targetDefinitionDialog()->windowTitle(), QStringLiteral("Storyloom"));
        // Neither has a parent here, so Qt's deletion of children does not cover them; that is
        // worth knowing before changing how the view is torn down.
        QVERIFY(!view.targetDefinitionDialog()->parent());
        QVERIFY(!view.propertiesDock()->parent());

        // The panel manager places the three panel actions.
        QStringList menu;
        for (QAction* entry : view.panelManagerDock()->panelTree()->contextMenu()->actions())
            menu << entry->objectName();
        QCOMPARE(menu, (QStringList{"actionDeletePane", "setMagFactor", "editPanelView", "showPanelView"}));
        const QList<QAction*> panelBar = view.panelToolBar()->actions();
        // Compares pointers, not names: the toolbar has to hold the same QAction objects as the
        // context menu, so that a checked or disabled state shows in both places.
        QCOMPARE(panelBar.mid(panelBar.size() - 2),
                 (QList<QAction*>{action(view, "editPanelView"), action(view, "showPanelView")}));
        QStringList dockBar;
        for (QAction* entry : view.panelManagerDock()->toolBar()->actions())
            dockBar << entry->objectName();
        // Skips the dock's first two entries and checks the three panel actions that follow. The
        // delete action is first in the menu but is not expected among these.
        QCOMPARE(dockBar.mid(2), (QStringList{"setMagFactor", "editPanelView", "showPanelView"}));
    }

    // One row for each action. An empty shortcut is a requirement too: the test compares the text
    // of the key sequence, so an action that gains a shortcut fails its row.
    void actions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip");
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::newRow("detect") << "actionDetectPane"
                                << "Detect Panels"
                                << "Auto Detect Panels"
                                << "Ctrl+D" << false;
        QTest::newRow("next") << "actionNextPane"
                              << "Next Panel"
                              << "Next Panel"
                              << "" << false;
        QTest::newRow("previous") << "actionPreviousPane"
                                  << "Previous Panel"
                                  << "Previous Panel"
                                  << "" << false;
        QTest::newRow("settings") << "actionPaneDetectionSettings"
                                  << "Panel Detection Settings"
                                  << "Panel Detection Settings"
                                  << "Ctrl+G" << false;
        QTest::newRow("undo") << "actionUndo"
                              << "Undo"
                              << "Undo"
                              << "" << false;
        QTest::newRow("sort") << "actionSortPane"
                              << "Sort Panels"
                              << "Sort Panels"
                              << "" << false;
        QTest::newRow("drag") << "actionDragTapRegion"
                              << "Drag Tap Target"
                              << "Drag Tap Target"
                              << "" << true;
        QTest::newRow("auto adjust") << "actionViewPaneAutoAdjust"
                                     << "Panel View Auto Adjust"
                                     << "Panel View Auto Adjust"
                                     << "" << true;
        QTest::newRow("properties") << "actionProperties"
                                    << "Properties"
                                    << "Show/Hide Properties"
                                    << "" << true;
        QTest::newRow("edit panel") << "editPanelView"
                                    << "Edit Panel"
                                    << "Edit Panel"
                                    << "" << false;
        QTest::newRow("magnification") << "setMagFactor"
                                       << "Set Magnification Factor"
                                       << "Set Magnification Factor"
                                       << "" << false;
        QTest::newRow("show panel") << "showPanelView"
                                    << "Show Panel"
                                    << "Show Panel"
                                    << "" << true;
        QTest::newRow("edit css") << "actionEditCSS"
                                  << "Edit CSS"
                                  << "Edit CSS"
                                  << "Ctrl+Shift+H" << false;
    }

    void actions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(QString, shortcut);
        QFETCH(bool, checkable);
        // No page is shown, so the texts, shortcuts and icons have to be in place as soon as the
        // view is built.
        ComicDesignView view;
        QAction* found = action(view, name.toLatin1().constData());
        QVERIFY(found);
        QCOMPARE(found->text(), text);
        QCOMPARE(found->toolTip(), toolTip);
        QCOMPARE(found->shortcut().toString(), shortcut);
        QCOMPARE(found->isCheckable(), checkable);
        QVERIFY(!found->icon().isNull());
    }

    // A view closed while its page loads, or with its page shown: the page
    // goes while the view is whole.
    void closedWithItsPage_data()
    {
        QTest::addColumn<bool>("waitForPage");
        QTest::newRow("page loading") << false;
        QTest::newRow("page shown") << true;
    }
    void closedWithItsPage()
    {
        QFETCH(bool, waitForPage);
        ComicBookFixture fixture;
        // Held by a unique_ptr so that the test can hand the view over and have it destroyed
        // inside the helper, where the page's going can be watched.
        auto view = std::make_unique<ComicDesignView>();
        if (waitForPage)
            QVERIFY(show(*view, fixture.page(0)));
        else
            view->setPageAndReload(fixture.page(0));
        // Taken before the move, because view is null afterwards.
        QWebView* webView = view->webView();
        const QList<bool> whole = ViewTeardown::wholeWhileItsPageGoes(std::move(view), webView);
        // An empty list also holds no false, so without this check the next one would pass even if
        // nothing had been observed.
        QVERIFY(!whole.isEmpty());
        QCOMPARE(whole.count(false), 0);
    }

    // Every page load gives the page four new bridges; the old ones reach nothing.
    void bridgesReplacedOnEachLoad()
    {
        ComicBookFixture fixture({panelImage(QSize(600, 800), threePanels()), panelImage(QSize(600, 800), {})});
        ComicDesignView view;
        QVERIFY(show(view, fixture.page(0)));
        // A QPointer turns null when its object is deleted. That lets the test ask later whether
        // an old bridge still exists, and prove at the end that all four are gone.
        QPointer<ComicPageJSB> page = view.pageBridge();
        QPointer<RichtextBridge> richText = view.richtextBridge();
        QPointer<PropertiesBridge> properties = view.propertiesBridge();
        QPointer<PanelManagerBridge> panels = view.panelManagerBridge();
        // Asks for a slot on three of the bridges and for connect on a signal of the fourth, so
        // both directions are covered. The join gives one string to compare, with "undefined" in
        // the place of whatever the script cannot reach.
        QCOMPARE(evaluate(view, QStringLiteral("[typeof bridge.getMagnificationFactor,"
                                               " typeof richtextBridge.getRelativizedPath,"
                                               " typeof propertyBridge.valueChanged.connect,"
                                               " typeof panelManagerBridge.addPanel].join()"))
                     .toString(),
                 QStringLiteral("function,function,function,function"));

        QVERIFY(show(view, fixture.page(1)));
        QVERIFY(view.pageBridge() != page);
        QVERIFY(view.richtextBridge() != richText);
        QVERIFY(view.propertiesBridge() != properties);
        QVERIFY(view.panelManagerBridge() != panels);
        // The toolbar and the docks keep a bridge of their own, so they must be given the new one
        // on each load. Otherwise they would go on talking to the page before.
        QCOMPARE(view.richTextToolbar()->richtextBridge(), view.richtextBridge());
        QCOMPARE(view.propertiesDock()->bridge(), view.propertiesBridge());
        QCOMPARE(view.panelManagerDock()->bridge(), view.panelManagerBridge());

        // Signals of the old page bridge, while it still exists, change nothing.
        if (page) {
            // The spy starts after both loads, so a count above 0 can come only from the old
            // bridge's loadingDone below.
            QSignalSpy loaded(&view, &DesignView::pageLoaded);
            emit page->setPaneActionsEnabled(true);
            emit page->disableEl(4, false);
            emit page->loadingDone();
            QCOMPARE(loaded.count(), 0);
            QCOMPARE(paneActionStates(view), (QList<bool>{false, false, false, false, false}));
            QVERIFY(!action(view, "actionUndo")->isEnabled());
        }
        // Objects given to deleteLater() go when the event loop gets to them. This delivers those
        // deletions now, so that the check below does not depend on timing.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(!page && !richText && !properties && !panels);
    }

    // The five panel actions follow the page's panels, at load and from the script.
    void paneActionsFollowThePage()
    {
        ComicBookFixture fixture({panelImage(QSize(600, 800), threePanels())});
        ComicDesignView view;
        QVERIFY(show(view, fixture.page()));
        // The picture has three panels drawn in it, but nothing has detected them yet, so the
        // model has none and the actions start disabled.
        QVERIFY(!fixture.page()->hasPanels());
        QCOMPARE(paneActionStates(view), (QList<bool>{false, false, false, false, false}));

        // Calls the script's own handler for adding a panel at 100, 100, in place of a click on
        // the page. The script then reports through the bridge, before evaluate() returns.
        evaluate(view, QStringLiteral("GView.handleAdd(GView, ops.ADD_ZOOM_PANE, {x: 100, y: 100});"));
        QCOMPARE(paneActionStates(view), (QList<bool>{true, true, true, true, true}));
        view.setPaneActionsEnabled(false);
        QCOMPARE(paneActionStates(view), (QList<bool>{false, false, false, false, false}));

        // Undo is the script's to switch: on once there is something to undo.
        QVERIFY(afterFirstSnapshot(view));
        // The first panel was added before the first undo state was taken, so that state already
        // contains it and there is nothing to go back to. The text panel below is the first change
        // after it.
        QVERIFY(!action(view, "actionUndo")->isEnabled());
        evaluate(view, QStringLiteral("GView.handleAdd(GView, ops.ADD_TEXT_PANE, {x: 300, y: 300});"));
        QVERIFY(action(view, "actionUndo")->isEnabled());
        action(view, "actionUndo")->trigger();
        QVERIFY(!action(view, "actionUndo")->isEnabled());
        // One panel is left: undo removed the text panel and kept the one that belongs to the
        // first state.
        QCOMPARE(evaluate(view, QStringLiteral("GView.model._arrayOfEls.length")).toInt(), 1);
    }

    // The script asks for the two checkable actions' states when it starts.
    void initialStatesReachTheScript()
    {
        ComicBookFixture fixture;
        ComicDesignView view;
        // Changed before the page is shown, so the value can reach the script only by being asked
        // for at the start. The other action keeps its checked default, so the two checks tell the
        // states apart.
        action(view, "actionDragTapRegion")->setChecked(false);
        QVERIFY(show(view, fixture.page()));
        QVERIFY(!evaluate(view, QStringLiteral("GView.model._isParentDraggable")).toBool());
        QVERIFY(evaluate(view, QStringLiteral("GView.model._isTargetResizable")).toBool());

        QSignalSpy sent(&view, &ComicDesignView::JSHandler);
        view.initJSStates();
        // Two signals, each with a number for the action and its state: 0 is the drag action,
        // unchecked above, and 3 is the auto adjust action. The numbers have to match what the
        // script expects, since nothing else names the action.
        QCOMPARE(sent.count(), 2);
        QCOMPARE(sent.at(0), (QVariantList{0, false}));
        QCOMPARE(sent.at(1), (QVariantList{3, true}));

        // A toggle reaches the script through the action mapper.
        action(view, "actionViewPaneAutoAdjust")->setChecked(false);
        QCOMPARE(sent.last(), (QVariantList{3, false}));
        QVERIFY(!evaluate(view, QStringLiteral("GView.model._isTargetResizable")).toBool());
    }

    // The factor is the percentage divided by 100, so 50 gives 0.5. Zero and negative values must
    // leave the view at 1.0.
    void zoom_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<double>("factor");
        QTest::newRow("0 ignored") << 0 << 1.0;
        QTest::newRow("negative ignored") << -20 << 1.0;
        QTest::newRow("50") << 50 << 0.5;
        QTest::newRow("150") << 150 << 1.5;
    }

    void zoom()
    {
        QFETCH(int, zoom);
        QFETCH(double, factor);
        ComicDesignView view;
        view.zoomPage(zoom);
        QCOMPARE(view.webView()->zoomFactor(), factor);
        // Goes through the zoom box in every row, also after an ignored value, to show that a
        // refused zoom does not block the next: 200 gives 2.0.
        emit view.zoomBox()->zoomLevelChanged(200);
        QCOMPARE(view.webView()->zoomFactor(), 2.0);
    }

    // Makes six rows, three kinds of page with two answers each. A foreign page gets the same
    // question with or without panels, so the check for foreign pages has to come before the one
    // for repeated detection. A page made here is asked about only if it has panels.
    void detectionQuestions_data()
    {
        QTest::addColumn<bool>("foreign");
        QTest::addColumn<bool>("withPanels");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("informative");
        QTest::addColumn<QString>("cancelled");
        const QString foreignText = QStringLiteral(
            "This page was not created using Storyloom, so detecting panels will cause some information to be "
            "lost. Your image will be preserved.");
        const QString foreignCancelled = QStringLiteral("User cancelled pane detection on Non-VL Created Page");
        const QString repeatText = QStringLiteral("Panel detection has already been done on this page.");
        const QString repeatCancelled = QStringLiteral("User cancelled pane detection on VL Created Page");
        for (const int answer : {int(QMessageBox::Cancel), int(QMessageBox::Ok)}) {
            const char* suffix = answer == QMessageBox::Ok ? ", OK" : ", Cancel";
            QTest::newRow(qPrintable(QStringLiteral("foreign page") + suffix))
                << true << false << answer << foreignText << "Do you want to continue?" << foreignCancelled;
            QTest::newRow(qPrintable(QStringLiteral("foreign page with panels") + suffix))
                << true << true << answer << foreignText << "Do you want to continue?" << foreignCancelled;
            QTest::newRow(qPrintable(QStringLiteral("repeated detection") + suffix))
                << false << true << answer << repeatText << "Do you want discard all these?" << repeatCancelled;
        }
    }

    // One question before detection: Cancel leaves the page as it is, OK
    // detects its panels anew.
    void detectionQuestions()
    {
        QFETCH(bool, foreign);
        QFETCH(bool, withPanels);
        QFETCH(int, answer);
        QFETCH(QString, text);
        QFETCH(QString, informative);
        QFETCH(QString, cancelled);
        ComicBookFixture fixture;
        ComicDesignView view;
        QVERIFY(show(view, fixture.page()));
        // The question depends on the model, not on the script, so the added panel has to be saved
        // into the page. The save takes nothing before the first undo state, hence the wait;
        // hasPanels() confirms that the panel arrived.
        if (withPanels) {
            evaluate(view, QStringLiteral("GView.handleAdd(GView, ops.ADD_ZOOM_PANE, {x: 100, y: 100});"));
            QVERIFY(afterFirstSnapshot(view));
            view.save();
            QVERIFY(fixture.page()->hasPanels());
        }
        fixture.page()->setGeneratedByApp(!foreign);
        const auto before = fixture.page()->regions();

        // Has to exist before detection starts, as the message about a cancelled question is
        // looked up in it afterwards.
        LogCapture log;
        QString shownText;
        QString shownInformative;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        bool guardFired = false;
        // The same function answers both dialogs of the OK path. The question is a QMessageBox:
        // its texts and buttons are noted and the row's answer returned. The other dialog is the
        // busy one, which is run for real until detection closes it.
        fixture.dialogs.answerDialog([&](QDialog* dialog) {
            auto* box = qobject_cast<QMessageBox*>(dialog);
            if (!box)
                return runBusyDialog(dialog, &guardFired);
            shownText = box->text();
            shownInformative = box->informativeText();
            buttons = box->standardButtons();
            defaultButton = box->standardButton(box->defaultButton());
            return answer;
        });
        // After OK there are two dialogs, the question and the busy one, and the page is shown
        // again with three new panels in place of the one added. After Cancel there is one dialog,
        // the regions are unchanged and no load takes place, so the method is called without
        // waiting.
        if (answer == QMessageBox::Ok) {
            QVERIFY(detect(view));
            QCOMPARE(fixture.dialogs.count(ScriptedDialogs::Dialog), 2);
            QVERIFY(!guardFired);
            QVERIFY(!log.contains(QStringLiteral("INFO"), cancelled));
            QCOMPARE(fixture.page()->regions().size(), 3);
            QCOMPARE(ordinals(view), (QStringList{"reg-1=1", "reg-2=2", "reg-3=3"}));
        } else {
            view.detectCurrentPageRegion();
            QCOMPARE(fixture.dialogs.count(ScriptedDialogs::Dialog), 1);
            QVERIFY(log.contains(QStringLiteral("INFO"), cancelled));
            QCOMPARE(fixture.page()->regions(), before);
            QVERIFY(view.isViewReady());
        }
        QCOMPARE(fixture.dialogs.asked().first().title, QStringLiteral("Storyloom"));
        QCOMPARE(shownText, text);
        QCOMPARE(shownInformative, informative);
        QCOMPARE(buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(defaultButton, QMessageBox::Ok);
    }

    // A page whose image could not be scaled is not detected, and nothing is asked.
    void detectionAfterFailedScaling()
    {
        ComicBookFixture fixture;
        ComicDesignView view;
        QVERIFY(show(view, fixture.page()));
        fixture.page()->layout()->setScalingState(Pellix::ImageScalingState::Failed, 0);
        LogCapture log;
        view.detectCurrentPageRegion();
        // The user sees nothing in this case, so the log line is what shows that detection was
        // refused for the failed scaling and not for some other reason.
        QVERIFY(log.contains(QStringLiteral("INFO"),
                             QStringLiteral("Panel Detection not done due to image scaling failed")));
        QCOMPARE(fixture.dialogs.asked().size(), 0);
        QVERIFY(fixture.page()->regions().isEmpty());
        QVERIFY(view.isViewReady());
    }

    // The end of the thread can come while the dialog runs or before it has started to. The second
    // case could leave a dialog that nobody closes, so both orders are forced here.
    void detection_data()
    {
        QTest::addColumn<bool>("threadEndsFirst");
        QTest::newRow("the dialog runs while the thread works") << false;
        QTest::newRow("the thread ended before the dialog ran") << true;
    }

    // A page made here without panels: detected at once under the busy
    // dialog, then shown again with the panels found.
    void detection()
    {
        QFETCH(bool, threadEndsFirst);
        ComicBookFixture fixture;
        ComicDesignView view;
        QVERIFY(show(view, fixture.page()));

        // The starting values are all wrong for the checks below: a button present, a range of -1
        // to -1 and an empty label. If the function is never called or meets another dialog, the
        // test fails instead of passing on defaults.
        bool guardFired = false;
        QString label;
        bool cancelButton = true;
        QPair<int, int> range{-1, -1};
        fixture.dialogs.answerDialog([&](QDialog* dialog) {
            auto* busy = qobject_cast<ui::VLNonClosingProgressDialog*>(dialog);
            if (!busy)
                return int(QDialog::Rejected);
            label = busy->labelText();
            range = qMakePair(busy->minimum(), busy->maximum());
            cancelButton = !busy->findChildren<QPushButton*>().isEmpty();
            // Waiting here blocks the main thread, so news of the thread's end cannot be handled
            // yet. It is still pending when runBusyDialog() calls exec(), and the dialog has to
            // close all the same.
            if (threadEndsFirst) {
                auto* thread = view.findChild<RegionDetectionThread*>();
                if (!thread || !thread->wait(limitMs))
                    return int(QDialog::Rejected);
            }
            return runBusyDialog(dialog, &guardFired);
        });
        QVERIFY(detect(view));
        QCOMPARE(fixture.dialogs.count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(fixture.dialogs.last(ScriptedDialogs::Dialog).title, QStringLiteral("Storyloom"));
        QVERIFY(!guardFired);
        QCOMPARE(label, QStringLiteral("Detecting Panels..."));
        // With both ends at 0 Qt draws a progress bar that only shows activity, which fits work of
        // unknown length.
        QCOMPARE(range, qMakePair(0, 0));
        QVERIFY(!cancelButton);
        // The thread object must be gone once the page is shown again, so that a later detection
        // does not find the old one.
        QVERIFY(!view.findChild<RegionDetectionThread*>());

        // Shown again from the model, with the three panels in reading order.
        QCOMPARE(fixture.page()->regions().size(), 3);
        QCOMPARE(ordinals(view), (QStringList{"reg-1=1", "reg-2=2", "reg-3=3"}));
        QCOMPARE(treeIds(view.panelManagerDock()), (QStringList{"reg-1", "reg-2", "reg-3"}));
        QCOMPARE(paneActionStates(view), (QList<bool>{true, true, true, true, true}));
        const QVariantList layout = panelLayout(view);
        QCOMPARE(layout.size(), 3);
        // Entry 3 of a row is the box of the panel's source. If the row is too short, value()
        // gives an invalid variant and boxAt() an empty rectangle, so the check below fails
        // instead of reading out of range.
        const QRect first = boxAt(layout.at(0).toList().value(3));
        // Where the first panel is drawn (within a few pixels of its frame).
        QVERIFY2(
            qAbs(first.x() - 40) <= 6 && qAbs(first.y() - 40) <= 6 && qAbs(first.width() - 240) <= 8
                && qAbs(first.height() - 300) <= 8,
            qPrintable(
                QStringLiteral("%1 %2 %3 %4").arg(first.x()).arg(first.y()).arg(first.width()).arg(first.height())));
    }

    // The page's context menu asks for all pages through the main window.
    void detectionOfAllPagesGoesToTheMainWindow()
    {
        ComicBookFixture fixture;
        ComicDesignView view;
        QVERIFY(show(view, fixture.page()));
        // Calls the bridge slot from the page, as its context menu does. The host counts the
        // request and starts nothing.
        evaluate(view, QStringLiteral("bridge.detectPanesInAllPages();"));
        QCOMPARE(fixture.host.allPages, 1);
    }

    // The margin is set to 33 in both rows. After Cancel the page has to keep 0, which shows that
    // the dialog does not write into the page while it is being edited.
    void detectionSettings_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("leftMargin");
        QTest::newRow("accepted") << int(QDialog::Accepted) << 33;
        QTest::newRow("cancelled") << int(QDialog::Rejected) << 0;
    }

    void detectionSettings()
    {
        QFETCH(int, answer);
        QFETCH(int, leftMargin);
        ComicBookFixture fixture;
        ComicDesignView view;
        QVERIFY(show(view, fixture.page()));
        QString className;
        bool helpButton = true;
        bool hadImage = false;
        fixture.dialogs.answerDialog([&](QDialog* dialog) {
            className = QString::fromLatin1(dialog->metaObject()->className());
            helpButton = dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
            hadImage = !dialog->findChildren<QLabel*>().isEmpty();
            dialog->findChild<QSpinBox*>(QStringLiteral("spnLeftMargin"))->setValue(33);
            // The dialog is not really run here, so returning the answer would not by itself call
            // its accept(). The call gives the dialog the chance to do its own work of taking over
            // the values.
            if (answer == QDialog::Accepted)
                dialog->accept();
            return answer;
        });
        // Connected after show(), so it counts only loads that the settings dialog would cause.
        QSignalSpy loaded(&view, &DesignView::pageLoaded);
        view.showDetectPaneSettings();
        QCOMPARE(className, QStringLiteral("PaneDetectionSettingsDialog"));
        QCOMPARE(fixture.dialogs.last(ScriptedDialogs::Dialog).title, QStringLiteral("Storyloom"));
        QVERIFY(!helpButton);
        QVERIFY(hadImage);
        QCOMPARE(fixture.page()->paneDetectionParams().leftMargin, leftMargin);
        // Not shown again: the settings count at the next detection.
        QCOMPARE(loaded.count(), 0);
        QVERIFY(view.isViewReady());
    }

    // Every panel view shows the page's picture: a load reads it once, and
    // the next load reads it afresh (a replaced picture shows).
    void pagePictureReadOncePerLoad()
    {
        ComicBookFixture fixture;
        // Detects on the model directly, with no view, thread or dialog. The page therefore has
        // its three panels before it is first shown.
        fixture.page()->detectRegions();
        ComicDesignView view;
        QStringList pictureReads;
        // Has to be connected before the first load. Each finished request for a local PNG file is
        // noted, which leaves out the icons and scripts that come from the program's resources.
        connect(view.webView()->page()->networkAccessManager(), &QNetworkAccessManager::finished, &view,
                [&pictureReads](QNetworkReply* reply) {
                    // The book's files; the program's own come from its resources.
                    if (reply->url().isLocalFile() && reply->url().path().endsWith(QLatin1String(".png")))
                        pictureReads << reply->url().path();
                });
        QVERIFY(show(view, fixture.page()));
        // Four images, the page itself and one in each of the three panel views, yet one read of
        // the file for all of them.
        QCOMPARE(evaluate(view, QStringLiteral("$('img').length")).toInt(), 4);
        QCOMPARE(pictureReads.size(), 1);
        QVERIFY(show(view, fixture.page()));
        // Comparing with the first path twice checks two things: there are exactly two reads after
        // two loads, and both are of the same file. A picture kept from the load before would
        // leave the list at one.
        QCOMPARE(pictureReads, (QStringList{pictureReads.first(), pictureReads.first()}));
    }

    // The panel list, the panel toolbar and both dialogs act on the page.
    void panelToolsReachThePage()
    {
        ComicBookFixture fixture;
        fixture.page()->detectRegions();
        ComicDesignView view;
        QVERIFY(show(view, fixture.page()));
        QVERIFY(afterFirstSnapshot(view));
        // The panel view dialog's copy of the page is made only when asked for.
        const auto dialogPanels = [&view] {
            // Counts the panels in the dialog's own web page, which is separate from the view's.
            // It is 0 here and 3 once the edit action has been triggered further down.
            return view.targetDefinitionDialog()
                ->webView()
                ->page()
                ->mainFrame()
                ->findAllElements(QStringLiteral("a.app-crvx-magnify"))
                .count();
        };
        QCOMPARE(dialogPanels(), 0);
        PanelManagerDock* dock = view.panelManagerDock();
        QCOMPARE(treeIds(dock), (QStringList{"reg-1", "reg-2", "reg-3"}));

        // A reorder in the list renumbers the page.
        dock->panelTree()->setCurrentItem(QStringLiteral("reg-3"));
        // A selection in the list has to reach the script, because the tools that follow work on
        // the script's current panel.
        QCOMPARE(evaluate(view, QStringLiteral("panelManager.currentItem().id")).toString(), QStringLiteral("reg-3"));
        // Moving reg-3 to row 0 pushes the other two down by one, and the script numbers them anew
        // from 1. The ids stay as they are until the page is saved and shown again.
        dock->panelTree()->moveCurrentPanel(0);
        QCOMPARE(ordinals(view), (QStringList{"reg-3=1", "reg-1=2", "reg-2=3"}));

        // A click on a source fills the panel toolbar; a typed rectangle moves it.
        evaluate(view, QStringLiteral("$('#reg-1').trigger('mousedown');"));
        QVERIFY(view.panelToolBar()->isEnabled());
        // The panel is about 240 px wide, so a width above 100 shows that the toolbar took the
        // real rectangle and not an empty one.
        const QRect shown = view.panelToolBar()->currentRect();
        QVERIFY(shown.width() > 100);
        // Emitted in place of typing into the toolbar. The four numbers are left, top, width and
        // height in page pixels, and the page has to place the panel at exactly those.
        emit view.panelToolBar()->panelRectChanged(10, 20, 150, 160);
        QCOMPARE(evaluate(view, QStringLiteral("(function () { var b = $('#reg-1')[0].getBoundingClientRect();"
                                               " return [b.left, b.top, b.width, b.height].join(); }())"))
                     .toString(),
                 QStringLiteral("10,20,150,160"));

        // The magnification dialog, answered 250 %.
        int offered = 0;
        fixture.dialogs.answerDialog([&](QDialog* dialog) {
            // The buttons carry their percentage in the name: dropping the first three letters of
            // btn150 leaves 150. The checked button is the factor the dialog starts with; clicking
            // btn250 then chooses another.
            for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
                if (button->isChecked())
                    offered = button->objectName().mid(3).toInt();
            }
            dialog->findChild<QPushButton*>(QStringLiteral("btn250"))->click();
            return int(QDialog::Accepted);
        });
        dock->panelTree()->setCurrentItem(QStringLiteral("reg-2"));
        action(view, "setMagFactor")->trigger();
        QCOMPARE(offered, 150);
        // After the reorder reg-2 stands third in the script's array, at index 2 counted from 0.
        QCOMPARE(evaluate(view, QStringLiteral("GView.model.getZoomLevel(2)")).toDouble(), 250.0);

        // The panel view dialog: the page sends the rectangle, the dialog's
        // answer places the panel view.
        QVariantList sentRect;
        // The dialog's page is a separate document, so the rectangle is read from its script and
        // written back there before the dialog is accepted. Accepting is what passes the new
        // rectangle on to the view. For any other dialog the function rejects, and sentRect stays
        // empty and fails its check.
        fixture.dialogs.answerDialog([&](QDialog* dialog) {
            auto* targetDialog = qobject_cast<TargetDefinitionDialog*>(dialog);
            if (!targetDialog)
                return int(QDialog::Rejected);
            sentRect = targetDialog->webView()
                           ->page()
                           ->mainFrame()
                           ->evaluateJavaScript(QStringLiteral("(function () { var r = targetDefinition.getRect();"
                                                               " return [r.x, r.y, r.width, r.height]; }())"))
                           .toList();
            targetDialog->webView()->page()->mainFrame()->evaluateJavaScript(
                QStringLiteral("targetDefinition.setRect('100px', '200px', '100px', '100px');"));
            targetDialog->accept();
            return int(QDialog::Accepted);
        });
        action(view, "editPanelView")->trigger();
        QCOMPARE(fixture.dialogs.last(ScriptedDialogs::Dialog).className, QStringLiteral("TargetDefinitionDialog"));
        QCOMPARE(dialogPanels(), 3);
        QCOMPARE(sentRect.size(), 4);
        // The chosen square starts at 100, 200 and is 100 wide and high, so its middle is 150,
        // 250. At the 250 % set above it becomes 250 x 250, and half of that, 125, taken from the
        // middle gives left 25 and top 125.
        const QVariantList region = evaluate(view,
                                             QStringLiteral("(function () { var v = $('#reg-2-magTarget')[0].style;"
                                                            " return [v.left, v.top, v.width, v.height]; }())"))
                                        .toList();
        // 250 % of the chosen 100 x 100 around its middle.
        QCOMPARE(region, (QVariantList{"25px", "125px", "250px", "250px"}));
    }

    // A new interface language: the page is saved and its scripts start
    // again; the actions and the toolbar take the new texts.
    void languageChange()
    {
        ComicBookFixture fixture;
        fixture.page()->detectRegions();
        ComicDesignView view;
        QVERIFY(show(view, fixture.page()));
        QVERIFY(afterFirstSnapshot(view));
        // Added and left unsaved on purpose. The model can have four panels afterwards only if the
        // language change saves the page before it loads it again.
        evaluate(view, QStringLiteral("GView.handleAdd(GView, ops.ADD_TEXT_PANE, {x: 300, y: 700});"));

        MarkingTranslator translator({QStringLiteral("ComicDesignView")});
        // Runs also when a check fails and leaves the test early, so the marked texts do not reach
        // the tests that follow.
        const auto removeTranslator = qScopeGuard([&] { translator.remove(); });
        QVERIFY(WebTestHarness::waitForSignal(
            &view, SIGNAL(pageLoaded()), [&] { translator.install(); }, limitMs));
        QCOMPARE(fixture.page()->panelCount(), 4);
        QCOMPARE(ordinals(view), (QStringList{"reg-1=1", "reg-2=2", "reg-3=3", "reg-4=4"}));
        QCOMPARE(action(view, "actionDetectPane")->text(), QStringLiteral("[Detect Panels]"));
        QCOMPARE(action(view, "actionPreviousPane")->toolTip(), QStringLiteral("[Previous Panel]"));
        QCOMPARE(view.comicToolBar()->windowTitle(), QStringLiteral("[Comic Toolbar]"));
    }

    // Every way the page is shown again lists its panels once: the list
    // matches the page's panels after each of two rounds.
    void panelListStaysTrue_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("reload") << "reload";
        QTest::newRow("save and refresh") << "save and refresh";
        QTest::newRow("image replaced") << "image replaced";
        QTest::newRow("single-page detection") << "single-page detection";
        QTest::newRow("language change") << "language change";
    }
    void panelListStaysTrue()
    {
        QFETCH(QString, how);
        ComicBookFixture fixture;
        fixture.page()->detectRegions();
        ComicDesignView view;
        MarkingTranslator translator({QStringLiteral("ComicDesignView")});
        // Uses Qt's own call because the second round may have removed the translator already.
        // Removing one that is not installed does nothing but return false.
        const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        bool guardFired = false;
        QVERIFY(show(view, fixture.page()));
        const QStringList expected{"reg-1", "reg-2", "reg-3"};
        QCOMPARE(treeIds(view.panelManagerDock()), expected);

        // One round is not enough: rows left over from the load before, or a connection made
        // twice, may show only on the second. The counts must not grow from round to round.
        for (int round = 0; round < 2; ++round) {
            // The loads that save first need a script with its first undo state. Each load starts
            // the script again, so the wait is inside the loop.
            QVERIFY(afterFirstSnapshot(view));
            std::function<void()> start;
            if (how == QLatin1String("reload")) {
                start = [&] { view.reload(); };
            } else if (how == QLatin1String("save and refresh")) {
                start = [&] { static_cast<DesignView&>(view).saveAndRefresh(); };
            } else if (how == QLatin1String("image replaced")) {
                start = [&] { emit view.imageManager()->imageReplaced(); };
            } else if (how == QLatin1String("single-page detection")) {
                // The page already has panels, so the first dialog is the question about repeated
                // detection and the second the busy dialog. The answers are given in that order,
                // anew in each round.
                fixture.dialogs.answerDialog(int(QMessageBox::Ok));
                fixture.dialogs.answerDialog([&](QDialog* dialog) { return runBusyDialog(dialog, &guardFired); });
                start = [&] { view.detectCurrentPageRegion(); };
            } else {
                // The first round installs the translator and the second removes it; Qt announces
                // both as a language change, so each reloads the page.
                start = [&] { round == 0 ? translator.install() : translator.remove(); };
            }
            QVERIFY(WebTestHarness::waitForSignal(&view, SIGNAL(pageLoaded()), start, limitMs));
            QVERIFY(!guardFired);
            QCOMPARE(fixture.page()->panelCount(), expected.size());
            // The script's panels and the dock's rows are compared separately, as the list could
            // hold a panel twice while the page itself is right.
            QCOMPARE(pagePanelIds(view), expected);
            QCOMPARE(treeIds(view.panelManagerDock()), expected);
        }
        // Lookups by source id find the panel's own row.
        view.panelManagerDock()->panelTree()->setCurrentItem(QStringLiteral("reg-2"));
        QCOMPARE(view.panelManagerDock()->panelTree()->currentItem()->text(0), QStringLiteral("2"));
        QCOMPARE(evaluate(view, QStringLiteral("panelManager.currentItem().id")).toString(), QStringLiteral("reg-2"));
    }

    // A failed image replacement is told on the page shown, once, however
    // many pages the view showed before.
    void imageReplaceFailureReportedOnce()
    {
        const QImage image = panelImage(QSize(600, 800), threePanels());
        ComicBookFixture fixture({image, image, image});
        ComicDesignView view;
        // A QSignalSpy cannot be copied, as it is a QObject, so the list holds shared pointers to
        // the spies.
        QList<std::shared_ptr<QSignalSpy>> told;
        for (int i = 0; i < 3; ++i) {
            told << std::make_shared<QSignalSpy>(fixture.page(i), &Pellix::Page::emitConsoleMessage);
            QVERIFY(show(view, fixture.page(i)));
        }
        // The view has shown three pages by now. A connection left over from one of them would
        // show as a message on page 0 or 1, and a repeated one as a count of 2 on the last page.
        emit view.imageManager()->imageReplaceFailed(QStringLiteral("Could not replace page.png"));
        QCOMPARE(told.at(0)->count(), 0);
        QCOMPARE(told.at(1)->count(), 0);
        QCOMPARE(told.at(2)->count(), 1);
        QCOMPARE(told.at(2)->first().first().toString(), QStringLiteral("Could not replace page.png"));

        // A closed page hears of nothing.
        view.setPageAndReload(nullptr);
        emit view.imageManager()->imageReplaceFailed(QStringLiteral("again"));
        QCOMPARE(told.at(2)->count(), 1);
    }

    // The design frame's own source (the page file it names) loading after
    // the page was set into it does not take the page's place: the page is
    // set again, its panels listed once.
    void lateFrameLoadKeepsThePage()
    {
        ComicBookFixture fixture;
        fixture.page()->detectRegions();
        // Writes the page file to disk, because the frame is made to load that very file below.
        QVERIFY(fixture.book->savePages());
        ComicDesignView view;
        QVERIFY(show(view, fixture.page()));
        QVERIFY(afterFirstSnapshot(view));
        LogCapture log;
        // Loading the file straight into the frame replaces the document the view had set. The
        // pageLoaded awaited here is that of the page being set again, which the warning in the
        // log confirms.
        QVERIFY(WebTestHarness::waitForSignal(
            &view, SIGNAL(pageLoaded()), [&] { frameOf(view)->load(QUrl::fromLocalFile(fixture.page()->filePath())); },
            limitMs));
        QVERIFY(log.contains(QStringLiteral("WARN"),
                             QStringLiteral("The page frame lost the page to another load; setting it again")));
        // Setting the page again starts its script anew, so its first undo state is taken again as
        // well.
        QVERIFY(afterFirstSnapshot(view));
        QCOMPARE(ordinals(view), (QStringList{"reg-1=1", "reg-2=2", "reg-3=3"}));
        QCOMPARE(treeIds(view.panelManagerDock()), (QStringList{"reg-1", "reg-2", "reg-3"}));
        QVERIFY(view.isViewReady());
    }

    // CSS edited in the CSS dialog reaches the page's editing style.
    void editedCssReachesThePage()
    {
        ComicBookFixture fixture;
        ComicDesignView view;
        QVERIFY(show(view, fixture.page()));
        // Emitted on the view in place of the dialog. The text replaces the whole content of the
        // editing style: the comparison is for equality, so rules left from before would fail it.
        emit view.pageSpecificCSSModified(QStringLiteral("div.fs { background-color: rgb(1, 2, 3); }"));
        QCOMPARE(evaluate(view, QStringLiteral("$('style.data-app-crvx-vl-editing-style').last().text()")).toString(),
                 QStringLiteral("div.fs { background-color: rgb(1, 2, 3); }"));
    }

    // An image replaced in the image manager: saved, shown again, a new
    // thumbnail and the page manager refreshed.
    void imageReplacedRefreshes()
    {
        ComicBookFixture fixture;
        ComicDesignView view;
        QVERIFY(show(view, fixture.page()));
        QVERIFY(afterFirstSnapshot(view));
        QVERIFY(view.imageManager()->paths().contains(fixture.page()->imagePath()));
        // Makes a thumbnail first, so that there is a cache key to compare with. The key changes
        // when the picture is made anew, even if it looks the same.
        fixture.page()->updateThumbnail(QString(), QRect());
        const qint64 thumbnail = fixture.page()->layout()->thumbnail()->cacheKey();
        QSignalSpy console(fixture.page(), &Pellix::Page::emitConsoleMessage);
        QVERIFY(WebTestHarness::waitForSignal(
            &view, SIGNAL(pageLoaded()), [&] { emit view.imageManager()->imageReplaced(); }, limitMs));
        // The whole list is compared, so the host must have been called exactly once, with false
        // for this portrait page.
        QCOMPARE(fixture.host.landscapes, QList<bool>{false});
        // A new thumbnail of the whole image, for the page manager.
        QVERIFY(fixture.page()->layout()->thumbnail()->cacheKey() != thumbnail);
        QCOMPARE(console.count(), 0);
        // Nothing was edited on the page: it keeps what the model gave it.
        QVERIFY(fixture.page()->pageLevelCss()->startsWith(QStringLiteral("div.fs {margin-top")));
    }

    // Generating the page's CSS and HTML strips the live page: the dirty
    // test shows it again, whatever its answer.
    void isDirtyShowsThePageAgain()
    {
        ComicBookFixture fixture;
        fixture.page()->detectRegions();
        ComicDesignView view;
        QVERIFY(show(view, fixture.page()));
        QVERIFY(afterFirstSnapshot(view));
        // Until its first undo state the page gives nothing to save: saved
        // the moment it is shown again, before that state can be taken.
        bool saved = false;
        // Starts as true, the wrong value for the check below, so the test cannot pass without the
        // lambda having run.
        bool firstStateTaken = true;
        const QMetaObject::Connection saveWhenShown = connect(&view, &DesignView::pageLoaded, &view, [&] {
            if (saved)
                return;
            // Set before saving, so that the lambda acts on the first load only and the loads that
            // follow are left alone.
            saved = true;
            firstStateTaken = evaluate(view, QStringLiteral("pageLoaded")).toBool();
            view.save();
        });
        // Connected after the lambda above. Slots run in the order of connection, so once this spy
        // has counted a load the early save has been made.
        QSignalSpy loaded(&view, &DesignView::pageLoaded);
        // The model's first CSS was written by the model, not by the page.
        QVERIFY(view.isDirty());
        // The load may finish inside isDirty() or later, so a signal already counted is accepted
        // before waiting for one.
        QVERIFY(loaded.count() == 1 || loaded.wait(limitMs));
        disconnect(saveWhenShown);
        QVERIFY(saved);
        QVERIFY(!firstStateTaken);
        QVERIFY(fixture.page()->pageLevelCss()->startsWith(QStringLiteral("div.fs {margin-top")));

        // Saved without an edit, the page keeps what the model gave it.
        QVERIFY(afterFirstSnapshot(view));
        // This time the first undo state exists, so the save does reach the script. With nothing
        // edited the CSS must still be in the model's form, where margin-top follows the brace at
        // once.
        view.save();
        QVERIFY(fixture.page()->pageLevelCss()->startsWith(QStringLiteral("div.fs {margin-top")));
        // Saved after an edit and shown again, the page and the model agree.
        evaluate(view, QStringLiteral("$('#reg-1').css({left: '50px'});"));
        view.save();
        // The line break after the brace is the form in which the page's script writes its CSS.
        // The start of the text thus tells which side wrote it last, and here it has to be the
        // page, because a panel was moved.
        QVERIFY(fixture.page()->pageLevelCss()->startsWith(QStringLiteral("div.fs {\nmargin-top")));
        QVERIFY(WebTestHarness::waitForSignal(
            &view, SIGNAL(pageLoaded()), [&] { view.reload(); }, limitMs));
        QVERIFY(afterFirstSnapshot(view));
        // Forgets the load just made, so that the next count is that of the load started by
        // isDirty().
        loaded.clear();
        QVERIFY(!view.isDirty());
        QVERIFY(loaded.count() == 1 || loaded.wait(limitMs));
        QVERIFY(afterFirstSnapshot(view));
        QCOMPARE(ordinals(view), (QStringList{"reg-1=1", "reg-2=2", "reg-3=3"}));
        // Three views for three panels: showing the page again must neither lose a view nor add
        // one twice.
        QCOMPARE(evaluate(view, QStringLiteral("$('div.target-mag').length")).toInt(), 3);

        // A moved panel makes it dirty.
        evaluate(view, QStringLiteral("$('#reg-1').css({left: '200px'});"));
        QVERIFY(view.isDirty());
    }

    // How the page is drawn is no edit: its edit state reads the same at
    // every zoom and size, and a save writes nothing; a panel moved at that
    // zoom is saved, the others keep their places as detection gave them.
    void zoomAndSizeAreNoEdit_data()
    {
        // An empty QSize is invalid and means that the view keeps its size; the test checks
        // isValid() before it resizes.
        QTest::addColumn<int>("zoom");
        QTest::addColumn<QSize>("size");
        QTest::newRow("25%") << 25 << QSize();
        QTest::newRow("250%") << 250 << QSize();
        QTest::newRow("33%, smaller") << 33 << QSize(500, 400);
        QTest::newRow("100%, larger") << 100 << QSize(1400, 1300);
    }
    void zoomAndSizeAreNoEdit()
    {
        QFETCH(int, zoom);
        QFETCH(QSize, size);
        ComicBookFixture fixture;
        fixture.page()->detectRegions();
        // The places detection gave, as the page file holds them.
        QWebPage stored;
        // A second web page, without the editor, holds the document as the model writes it. The
        // styles there are the places detection gave, untouched by any script, and serve as the
        // measure further down.
        stored.mainFrame()->setHtml(fixture.page()->designViewHtml());
        ComicDesignView view;
        view.resize(900, 1000);
        QVERIFY(show(view, fixture.page()));
        QVERIFY(afterFirstSnapshot(view));
        // Taken at the first zoom and size, after the first undo state. The state, the CSS and the
        // HTML are what the same calls must give again below.
        const QString state = view.editState();
        const QString css = *fixture.page()->pageLevelCss();
        const QString html = fixture.page()->editedHtml();

        view.zoomPage(zoom);
        if (size.isValid())
            view.resize(size);
        // The tolerance is needed because a value such as 33 / 100 has no exact binary form.
        QVERIFY(qAbs(view.webView()->zoomFactor() - zoom / 100.0) < 1e-6);
        QCOMPARE(view.editState(), state);
        QVERIFY(!view.hasUnsavedEdits());
        // Saved without an edit, so the CSS and the HTML must stay the same to the letter. Places
        // measured from the drawn page and rounded at this zoom would show up here.
        view.save();
        QCOMPARE(*fixture.page()->pageLevelCss(), css);
        QCOMPARE(fixture.page()->editedHtml(), html);

        // The second panel moved: the others keep their places to the digit.
        evaluate(view, QStringLiteral("var s = document.getElementById('reg-2');"
                                      "s.style.left = '330px'; s.style.top = '60px';"
                                      "GView.controller.onDragStop.call(s, GView.controller);"));
        // The move was made through the script's own handler for the end of a drag, so it counts
        // as an edit, unlike the zoom and the size.
        QVERIFY(view.hasUnsavedEdits());
        view.save();
        const QString saved = *fixture.page()->pageLevelCss();
        // Finds a rule by a line break, the selector and " {". The ending matters: without it
        // "#reg-1" would also find "#reg-1-magTarget". The result runs up to the closing brace and
        // leaves it out; it is empty if there is no such rule.
        const auto rule = [&saved](const QString& selector) {
            const int start = saved.indexOf(QLatin1Char('\n') + selector + QStringLiteral(" {"));
            return start < 0 ? QString() : saved.mid(start, saved.indexOf(QLatin1Char('}'), start) - start);
        };
        int kept = 0;
        for (const QString& selector :
             {QStringLiteral("#reg-1"), QStringLiteral("#reg-1-magTarget"), QStringLiteral("#reg-1-magTarget img"),
              QStringLiteral("#reg-3"), QStringLiteral("#reg-3-magTarget"), QStringLiteral("#reg-3-magTarget img")}) {
            // Splits the style attribute into its declarations and keeps the four that give place
            // and size. Each has to stand in the saved rule as the same text, so even a change in
            // the last digit fails.
            const QString given = stored.mainFrame()->findFirstElement(selector).attribute(QStringLiteral("style"));
            for (const QString& declaration : given.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                const QString name = declaration.section(QLatin1Char(':'), 0, 0).trimmed();
                if (!QStringList{"top", "left", "width", "height"}.contains(name))
                    continue;
                QVERIFY2(rule(selector).contains(QLatin1Char('\n') + declaration.trimmed() + QLatin1Char(';')),
                         qPrintable(declaration + QStringLiteral(" in ") + rule(selector)));
                ++kept;
            }
        }
        // Six selectors with four declarations each make 24. Without this count, a style that was
        // empty or not found would pass with nothing compared.
        QCOMPARE(kept, 24);
        const QString moved =
            stored.mainFrame()->findFirstElement(QStringLiteral("#reg-2")).attribute(QStringLiteral("style"));
        QVERIFY2(!rule(QStringLiteral("#reg-2")).contains(moved.section(QLatin1Char(';'), 2, 2).trimmed()),
                 qPrintable(rule(QStringLiteral("#reg-2"))));
    }

    // Saved before the page script has taken its first undo state (a
    // build or a tab change the moment the page is shown), the page keeps
    // what it has: the script has nothing to give yet.
    void saveBeforeTheScriptIsReady_data()
    {
        QTest::addColumn<bool>("edited");
        QTest::newRow("untouched") << false;
        QTest::newRow("a panel moved") << true;
    }
    void saveBeforeTheScriptIsReady()
    {
        QFETCH(bool, edited);
        ComicBookFixture fixture;
        fixture.page()->detectRegions();
        ComicDesignView view;
        QVERIFY(show(view, fixture.page()));
        QVERIFY(afterFirstSnapshot(view));
        const QString css = *fixture.page()->pageLevelCss();
        const QString html = fixture.page()->editedHtml();

        LogCapture log;
        // Both start as false and are set in the lambda, so the checks after the load show that
        // the save was made, and made early.
        bool early = false;
        bool saved = false;
        const QMetaObject::Connection saveWhenShown = connect(&view, &DesignView::pageLoaded, &view, [&] {
            if (saved)
                return;
            saved = true;
            // pageLoaded is the script's own flag here, not the signal of the same name: the
            // signal has just come while the flag is still false, and that is the moment to be
            // tested.
            early = !evaluate(view, QStringLiteral("pageLoaded")).toBool();
            if (edited)
                evaluate(view, QStringLiteral("$('#reg-1').css({left: '50px'});"));
            view.save();
        });
        QVERIFY(WebTestHarness::waitForSignal(
            &view, SIGNAL(pageLoaded()), [&] { view.reload(); }, limitMs));
        // The load is done and the test goes on by hand; without this, a later load would still
        // reach the lambda.
        disconnect(saveWhenShown);
        QVERIFY(saved);
        QVERIFY(early);
        // Holds for the row with a moved panel too: the early save must not write a half-ready
        // page over what the model has.
        QCOMPARE(*fixture.page()->pageLevelCss(), css);
        QCOMPARE(fixture.page()->editedHtml(), html);
        QVERIFY2(!log.contains(QStringLiteral("WARN"), QStringLiteral("is empty")),
                 qPrintable(log.lines().join(QLatin1Char('\n'))));
        QVERIFY(!log.lines().join(QLatin1Char('\n')).contains(QStringLiteral("Page not loaded")));
        // The early save set nothing aside: once the script is ready, the
        // edit is still there to save.
        QVERIFY(afterFirstSnapshot(view));
        view.save();
        // True on both sides if a panel was moved, false on both if not. The CSS must therefore
        // change exactly when there was an edit, which would fail if the early save had marked the
        // edit as stored.
        QCOMPARE(*fixture.page()->pageLevelCss() != css, edited);
    }

    void closingThePageEmptiesTheView()
    {
        ComicBookFixture fixture;
        fixture.page()->detectRegions();
        ComicDesignView view;
        QVERIFY(show(view, fixture.page()));
        // Three rows to begin with, so that the 0 after closing means something.
        QCOMPARE(view.panelManagerDock()->panelTree()->topLevelItemCount(), 3);
        // A panel selected as the page goes.
        view.panelManagerDock()->panelTree()->setCurrentItem(QStringLiteral("reg-2"));
        // A null page closes the one shown. The checks that follow go through what could still
        // hold on to it: the list, the image paths, the toolbar's rectangle and the frame.
        view.setPageAndReload(nullptr);
        QCOMPARE(view.getPage(), nullptr);
        QVERIFY(!view.isViewReady());
        QCOMPARE(view.panelManagerDock()->panelTree()->topLevelItemCount(), 0);
        QVERIFY(view.imageManager()->paths().isEmpty());
        // This rectangle stands for no panel; it cannot be taken for a real one, as its width and
        // height are negative.
        QCOMPARE(view.panelToolBar()->currentRect(), QRect(-1, -1, -1, -1));
        QVERIFY(view.webView()->page()->mainFrame()->childFrames().isEmpty());
        // Saving a closed page writes nothing and detection does nothing.
        view.save();
        view.detectCurrentPageRegion();
        view.showDetectPaneSettings();
        // Detection and its settings would each have asked a dialog if they had gone ahead, so an
        // empty list shows that both returned early.
        QCOMPARE(fixture.dialogs.asked().size(), 0);
    }

    // A comic book from the factory: panels detected, added and reordered,
    // saved (CSS before HTML), the page parsed back from its file and shown
    // again with the same panels, ordinals and views.
    void endToEnd()
    {
        ComicBookFixture fixture;
        bool guardFired = false;
        // The page has no panels and was made here, so no question comes first and the busy dialog
        // is the one to run.
        fixture.dialogs.answerDialog([&](QDialog* dialog) { return runBusyDialog(dialog, &guardFired); });
        ComicDesignView view;
        view.resize(900, 1000);
        QVERIFY(show(view, fixture.page()));
        QVERIFY(detect(view));
        QVERIFY(!guardFired);
        QCOMPARE(ordinals(view), (QStringList{"reg-1=1", "reg-2=2", "reg-3=3"}));
        QVERIFY(afterFirstSnapshot(view));

        // The fourth panel gets the id reg-4, and its text is written straight into its view. The
        // text is what identifies this panel later, when its id has changed.
        evaluate(view, QStringLiteral("GView.handleAdd(GView, ops.ADD_TEXT_PANE, {x: 300, y: 700});"
                                      "$('#reg-4-magTarget .target-mag-text').html('Meanwhile...');"));
        view.panelManagerDock()->panelTree()->setCurrentItem(QStringLiteral("reg-4"));
        view.panelManagerDock()->panelTree()->moveCurrentPanel(0);
        QCOMPARE(ordinals(view), (QStringList{"reg-4=1", "reg-1=2", "reg-2=3", "reg-3=4"}));

        LogCapture log;
        view.save();
        const QStringList lines = log.lines();
        // -1 means not found. The loop notes the first line of each kind, and the check needs
        // both, with the CSS line before the HTML line.
        int css = -1;
        int html = -1;
        for (int i = 0; i < lines.size(); ++i) {
            if (css < 0 && lines.at(i).endsWith(QStringLiteral("ComicPage - Setting new page level CSS")))
                css = i;
            if (html < 0 && lines.at(i).endsWith(QStringLiteral("ComicPageLayout - Parsing comic page for image path")))
                html = i;
        }
        QVERIFY2(css >= 0 && html > css, qPrintable(lines.join(QLatin1Char('\n'))));

        // Shown again from the model: what the book will write.
        QVERIFY(WebTestHarness::waitForSignal(
            &view, SIGNAL(pageLoaded()), [&] { view.reload(); }, limitMs));
        QVERIFY(afterFirstSnapshot(view));
        const QStringList savedOrdinals = ordinals(view);
        const QVariantList savedLayout = panelLayout(view);
        // The ids are given anew in reading order when the page is shown again. The text panel
        // moved to the front was reg-4 and is now reg-1, which is why its text is looked for under
        // the new id.
        QCOMPARE(savedOrdinals, (QStringList{"reg-1=1", "reg-2=2", "reg-3=3", "reg-4=4"}));
        QCOMPARE(evaluate(view, QStringLiteral("$('#reg-1-magTarget .target-mag-text').text()")).toString().trimmed(),
                 QStringLiteral("Meanwhile..."));
        QVERIFY(fixture.book->savePages());
        const QString pageFile = fixture.page()->filePath();

        // A second book read from the files just written, so nothing can come from the objects
        // still in memory. It is declared before the view that shows its page and so outlives it.
        Pellix::ComicBook reopened(fixture.book->opfPath());
        QCOMPARE(reopened.pageCount(), 1);
        auto* page = qobject_cast<ComicPage*>(reopened.page(0));
        QCOMPARE(page->filePath(), pageFile);
        QCOMPARE(page->panelCount(), 4);
        QVERIFY(page->isGeneratedByApp());
        ComicDesignView again;
        // The same size as the first view, so that both lay out the page under equal conditions
        // and the boxes can be compared exactly.
        again.resize(900, 1000);
        QVERIFY(show(again, page));
        QVERIFY(afterFirstSnapshot(again));
        QCOMPARE(ordinals(again), savedOrdinals);
        // Compares ids, ordinals, kinds and the boxes of sources, views and images after the way
        // through the file. The rounding in panelLayout() keeps tiny fractions from counting as a
        // difference.
        QCOMPARE(panelLayout(again), savedLayout);
        QCOMPARE(treeIds(again.panelManagerDock()), (QStringList{"reg-1", "reg-2", "reg-3", "reg-4"}));
        QCOMPARE(evaluate(again, QStringLiteral("$('#reg-1-magTarget .target-mag-text').text()")).toString().trimmed(),
                 QStringLiteral("Meanwhile..."));

        // A page with panels and one panel view shown.
        again.show();
        // The picture below is taken of a window, which has to be on the screen first, even an
        // offscreen one.
        QVERIFY(QTest::qWaitForWindowExposed(&again));
        evaluate(again, QStringLiteral("GView.showPanelView(GView.model.anchorOf(GView.model._arrayOfEls[2]));"));
        QVERIFY(!Artefacts::save(&again).isEmpty());
    }
};

// The moc file has to be included after the classes, because Probe and the test class declare
// Q_OBJECT in this source file and not in a header.
SL_TEST_MAIN(ComicDesignViewTest)
#include "tst_comicdesignview.moc"
