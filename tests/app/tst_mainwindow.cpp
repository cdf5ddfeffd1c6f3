/*
 * Drives a real main window through its actions, menus, tabs, docks and dialogs, and checks what
 * the user would get from each. Every test function, and every data row, starts with a new window
 * from init(); settings, language and guide folder live outside the window, so tests that change
 * them rely on cleanup() or put them back themselves. Dialogs are answered by ScriptedDialogs,
 * opened files are caught by a URL handler and messages by LogCapture, and each of these must be
 * in place before the action that needs it is triggered. Tests about focus or shortcuts also show
 * the window and wait until it is active.
 */
#include "TestMain.h"

#include "AppFixtures.h"
#include "Artefacts.h"
#include "LogCapture.h"
#include "PeakMemory.h"
#include "ScriptedDialogs.h"
#include "ShellFixtures.h"
#include "TestFiles.h"

#include "ui_MainWindow.h"

#include "AboutDialog.h"
#include "AppInfo.h"
#include "BookManagerDock.h"
#include "ConsoleDock.h"
#include "LocalizationUtils.h"
#include "OPFDocument.h"
#include "SettingsDialog.h"
#include "SharedConstants.h"
#include "UpdateDownloadThread.h"
#include "UpdateInfo.h"
#include "UpdateManager.h"
#include "VLSettings.h"
#include "WelcomeScreen.h"

#include <QActionGroup>
#include <QCryptographicHash>
#include <QDesktopServices>
#include <QDockWidget>
#include <QEventLoop>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>

#include <memory>

namespace {

// Records the key presses it gets; takes the focus like an editor would,
// but claims no shortcut keys for itself.
class KeyRecorder : public QWidget
{
public:
    KeyRecorder() { setFocusPolicy(Qt::StrongFocus); }
    QList<QKeySequence> presses;

protected:
    // The base class is not called, so the event stays accepted and does not travel on to the
    // parent widget. A press is thus recorded once and handled nowhere else.
    void keyPressEvent(QKeyEvent* event) override
    {
        // The modifier keys' own presses are not edits.
        if (event->key() == Qt::Key_Control || event->key() == Qt::Key_Shift || event->key() == Qt::Key_Alt)
            return;
        // Modifiers and key are joined into one value, so Ctrl+X is recorded as the same sequence
        // as Qt::CTRL | Qt::Key_X, which the test compares with.
        presses << QKeySequence(int(event->modifiers()) | event->key());
    }
};

// What the desktop shell was asked to open.
class UrlRecorder : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices calls this by its name, given as the string "open". It must stay a slot
    // taking a QUrl, since a renamed method would still compile but receive nothing.
    void open(const QUrl& url) { urls << url; }
};

// Describes a menu or toolbar by object names in order, so that the check does not depend on the
// language. A submenu is named after its QMenu, because the action that stands for it has no
// object name of its own.
QStringList actionNames(const QWidget* menu)
{
    QStringList names;
    for (QAction* action : menu->actions()) {
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

} // namespace

// The tests reach the window's parts through form() and through the window's accessors. Both go to
// the current m_window, so nothing taken from them may be kept beyond one test.
class MainWindowTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;

    Ui_MainWindow* form() const { return m_window->form(); }

private slots:
    // QtTest calls this before each data row too, so no row sees the tabs, book or checked actions
    // left by the row before.
    void init() { m_window = std::make_unique<MainWindow>(); }
    // The guide folder and the language are not held by the window. Without this a temporary
    // folder, or the language of the last row, would carry over into the next test.
    void cleanup()
    {
        m_window.reset();
        MainWindow::setUserGuideFolder(QString());
        LocalizationUtils::setLanguage(LocalizationUtils::defaultLanguage);
    }

    void formActions_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("toolTip"); // "" when the form sets none
        QTest::addColumn<QString>("shortcut");
        QTest::addColumn<bool>("checkable");
        QTest::addColumn<bool>("icon");
        // The last two values default to false, so a row names them only when one is set. An icon
        // on an action that cannot be checked is therefore written "false, true".
        auto row = [](const char* name, const char* text, const char* tip, const char* shortcut, bool checkable = false,
                      bool icon = false) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(text) << QString::fromUtf8(tip)
                                << QString::fromLatin1(shortcut) << checkable << icon;
        };
        row("actionNewComic", "New Comic Book...", "", "", false, true);
        row("actionExit", "E&xit", "", "");
        row("actionSave", "Save", "", "Ctrl+S", false, true);
        // Text and tool tip differ on purpose in this row: the display name is put into the text
        // only, and the tool tip stays as the form has it.
        row("actionAboutPanelloom", "About Storyloom", "About Panelloom", "F1");
        row("actionOpen", "Open ...", "", "Ctrl+O", false, true);
        row("actionBuildAndPreviewVT9", "Create Book Preview...", "Create Book Preview", "F5", false, true);
        row("actionDetectAllPages", "Detect Pellix Panels in all Pages", "", "Ctrl+Shift+D");
        row("actionPaneDetectionSetting", "Panel Detection Settings", "Panel Detection Settings", "Ctrl+G");
        row("actionBookManager", "Page Manager", "Toggle Page Manager", "", true, true);
        row("actionConsole", "Console", "Toggle Console", "", true, true);
        row("actionAsVT9", "Save for Publishing...", "Save for Publishing", "Ctrl+E", false, true);
        row("actionCloseBook", "Close Book", "", "Ctrl+W");
        row("actionAddEmbeddedFont", "Add Font", "Add Font", "Ctrl+Shift+F");
        row("actionZT4_Tutorial", "User Guide", "", "Shift+F1");
        row("actionPellix_Nova", "Pellix Nova", "Pellix Nova", "", true);
        row("actionPreferences", "Preferences", "Preferences", "Ctrl+R");
        row("actionViewPortrait", "Portrait View", "Portrait View", "", false, true);
        row("actionViewLandscape", "Landscape View", "Landscape View", "", false, true);
        // The object name and the text differ here. The text is what deviceModeIsStored() later
        // finds in the settings.
        row("actionPellix_Wren", "Pellix Merrowdale", "Pellix Merrowdale", "", true);
        row("actionNextPane", "Next Panel", "Next Panel", "Ctrl+Right", false, true);
        row("actionPreviousPane", "Previous Panel", "Previous Panel", "Ctrl+Left", false, true);
        row("actionSend_Feedback", "Send Feedback", "", "");
        row("actionHtml_View", "Html View", "Show/Hide Html View", "", true);
        row("actionPreview", "Preview", "Show/Hide Preview", "", true);
        row("actionNewKidsBook", "New Kids' Book...", "New Kids' Book", "");
        row("actionReportUsageMetrics", "Report Usage Metrics", "Enable and Disable Usage Metrics Reporting", "", true);
        row("actionCut", "Cut", "", "Ctrl+X");
        row("actionCopy", "Copy", "", "Ctrl+C");
        row("actionPaste", "Paste", "", "Ctrl+V");
    }
    void formActions()
    {
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QString, toolTip);
        QFETCH(QString, shortcut);
        QFETCH(bool, checkable);
        QFETCH(bool, icon);
        // Looked up by name among the window's children instead of through the form's members, so
        // that one function serves all rows and a missing action fails its own row.
        auto* action = m_window->findChild<QAction*>(name);
        QVERIFY(action);
        QCOMPARE(action->text(), text);
        if (toolTip.isEmpty()) {
            // No tool tip of its own: the toolkit derives one from the text.
            QAction plain(action->text(), nullptr);
            // The derived tip drops the dots and the accelerator mark, so "New Comic Book..."
            // gives "New Comic Book" and "E&xit" gives "Exit". A plain action with the same text
            // yields the expected value without repeating that rule here.
            QCOMPARE(action->toolTip(), plain.toolTip());
        } else {
            QCOMPARE(action->toolTip(), toolTip);
        }
        // The portable form is the same on every platform and in every language, which the native
        // form is not.
        QCOMPARE(action->shortcut().toString(QKeySequence::PortableText), shortcut);
        // A window shortcut works wherever the focus is inside the active window, and that
        // includes the docks.
        QCOMPARE(action->shortcutContext(), Qt::WindowShortcut);
        QCOMPARE(action->isCheckable(), checkable);
        QCOMPARE(!action->icon().isNull(), icon);
    }

    void actionDetails()
    {
        // The page manager's icon is given for the on state; neither toggle
        // shows its icon in menus; the two view toggles start unchecked and
        // the metrics switch follows the stored choice.
        const QIcon folder = form()->actionBookManager->icon();
        // The pixmap is asked for in the On state because a non-null icon alone does not tell for
        // which state a picture was given.
        QVERIFY(!folder.pixmap(QSize(16, 16), QIcon::Normal, QIcon::On).isNull());
        QVERIFY(!form()->actionBookManager->isIconVisibleInMenu());
        QVERIFY(!form()->actionConsole->isIconVisibleInMenu());
        QVERIFY(!form()->actionHtml_View->isChecked());
        QVERIFY(!form()->actionPreview->isChecked());
        QVERIFY(form()->actionReportUsageMetrics->isChecked());
        // The stored choice is changed behind the first window's back. Only a window built
        // afterwards reads it at its start, hence the second one.
        VLSettings::instance()->setReportMetrics(false);
        MainWindow second;
        QVERIFY(!second.form()->actionReportUsageMetrics->isChecked());
        // The settings outlive this test, and metricsSwitch() expects to begin with reporting
        // switched on.
        VLSettings::instance()->setReportMetrics(true);
    }

    // The contents are object names in menu order as actionNames() gives them. A separator would
    // appear as "-", so these rows also state that the listed menus have none.
    void formMenus_data()
    {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QStringList>("contents");
        QTest::newRow("File") << "menuFile"
                              << "&File"
                              << QStringList{"actionNewKidsBook", "actionNewComic",  "actionOpen", "actionSave",
                                             "actionAsVT9",       "actionCloseBook", "actionExit"};
        QTest::newRow("Edit") << "menuEdit"
                              << " Edit" << QStringList{"actionCut", "actionCopy", "actionPaste"};
        QTest::newRow("Book Preview") << "menuBuild"
                                      << "&Book Preview" << QStringList{"actionBuildAndPreviewVT9"};
        // The Language submenu must stay inside Settings, after the preferences; it shows up by
        // its object name, whatever its title is in the current language.
        QTest::newRow("Settings") << "menuUtilities"
                                  << "Settings" << QStringList{"actionPreferences", "menuLanguage"};
        QTest::newRow("Help") << "menuHelp"
                              << "Help"
                              << QStringList{"actionZT4_Tutorial", "actionAboutPanelloom", "actionSend_Feedback",
                                             "actionReportUsageMetrics"};
        QTest::newRow("Comics") << "menuComics"
                                << "Comics" << QStringList{"actionPaneDetectionSetting", "actionDetectAllPages"};
        QTest::newRow("Device Mode") << "menuDevice_Mode"
                                     << "Device Mode" << QStringList{"actionPellix_Nova", "actionPellix_Wren"};
    }
    void formMenus()
    {
        QFETCH(QString, menu);
        QFETCH(QString, title);
        QFETCH(QStringList, contents);
        // Searched for among all of the window's children, not on the menu bar, because a menu can
        // be off the bar and still exist, as Edit is while no book is open.
        auto* found = m_window->findChild<QMenu*>(menu);
        QVERIFY(found);
        QCOMPARE(found->title(), title);
        QCOMPARE(actionNames(found), contents);
    }

    void menuBarAndToolbars()
    {
        // The bar is checked by its visible titles, accelerator marks included, since the marks
        // decide which letter opens a menu.
        QStringList titles;
        for (QAction* action : form()->menuBar->actions())
            titles << action->text();
        // With no book the Edit menu is off the menu bar.
        QCOMPARE(titles, (QStringList{"&File", "&View", "&Tools", "&Book Preview", "Settings", "Help"}));
        // The separator counts as an entry of its own here and keeps the preview button apart from
        // the file commands.
        QCOMPARE(actionNames(form()->tbFileAction), (QStringList{"actionNewComic", "actionOpen", "actionSave",
                                                                 "actionAsVT9", "-", "actionBuildAndPreviewVT9"}));
        QCOMPARE(actionNames(form()->tbViewAction),
                 (QStringList{"actionConsole", "actionBookManager", "actionViewPortrait", "actionViewLandscape",
                              "actionPreviousPane", "actionNextPane"}));
        QCOMPARE(form()->tbFileAction->windowTitle(), QStringLiteral("File Toolbar"));
        QCOMPARE(form()->tbViewAction->windowTitle(), QStringLiteral("View Toolbar"));
    }

    // Covers the window before any book and without showing it. No event loop has run, so whatever
    // is asked for here has to be there on request.
    void startState()
    {
        MainWindow* w = m_window.get();
        QCOMPARE(w->windowTitle(), SharedConstants::appDisplayName);
        QCOMPARE(w->objectName(), QStringLiteral("MainWindow"));
        QTabWidget* tabs = form()->pageTabWidget;
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->widget(0), form()->welcomeTab);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Welcome"));
        QVERIFY(qobject_cast<WelcomeScreen*>(form()->welcomeTab));
        // The docks are normally built only after the window is up. This test never shows it, so
        // the accessors must give a finished dock, already placed in its area, at any time.
        QVERIFY(w->pageManager()->isHidden());
        QCOMPARE(w->pageManager()->objectName(), QStringLiteral("BookManager"));
        // Closable and nothing more: the user can neither drag the page manager to another area
        // nor float it.
        QCOMPARE(w->pageManager()->features(), QDockWidget::DockWidgetClosable);
        QCOMPARE(w->dockWidgetArea(w->pageManager()), Qt::LeftDockWidgetArea);
        QVERIFY(w->consoleDock()->isHidden());
        QCOMPARE(w->dockWidgetArea(w->consoleDock()), Qt::BottomDockWidgetArea);
        QCOMPARE(form()->tbFileAction->objectName(), QStringLiteral("FileToolbar"));
        QCOMPARE(form()->tbViewAction->objectName(), QStringLiteral("ViewToolbar"));
        // Without a book the toolbars belong to no window, so a search among the window's children
        // would miss them. They are reached through the form and the page manager, and the message
        // names the one that fails.
        for (QToolBar* toolbar : {form()->tbFileAction, form()->tbViewAction, w->pageManager()->pageToolbar()})
            QVERIFY2(!toolbar->parent(), qPrintable(toolbar->objectName()));
        // Searched for instead of asked for with statusBar(), because that call would create a
        // status bar when there is none.
        QVERIFY(!w->findChild<QStatusBar*>());
        QCOMPARE(w->landscapeView, 0);
        QCOMPARE(w->corner(Qt::TopLeftCorner), Qt::LeftDockWidgetArea);
        // The bottom left corner goes to the left area, so the page manager reaches down the full
        // height and the console begins beside it. By default the toolkit would give this corner
        // to the bottom area.
        QCOMPARE(w->corner(Qt::BottomLeftCorner), Qt::LeftDockWidgetArea);
        QCOMPARE(w->corner(Qt::TopRightCorner), Qt::RightDockWidgetArea);
        QCOMPARE(w->corner(Qt::BottomRightCorner), Qt::RightDockWidgetArea);
        QVERIFY(!w->currentBook());
        QCOMPARE(w->getPellixDir(), QStringLiteral(".pellix"));
    }

    // The docks are built once the window is up: in the first turn of the
    // event loop, before any book can load, with the View menu and the
    // toolbars as a window built in one go has them.
    void docksComeOnceTheWindowIsUp()
    {
        MainWindow* w = m_window.get();
        // Looked up among the children on purpose. Calling pageManager() here would give a dock
        // even before the window is shown, as startState() relies on, and so would hide when the
        // docks are really built.
        QVERIFY(!w->findChild<QDockWidget*>());
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QEventLoop turn;
        // The zero timer ends the loop after a single turn. Waiting longer would let the test pass
        // even if the docks came too late for a book loaded right after the start.
        QTimer::singleShot(0, &turn, &QEventLoop::quit);
        turn.exec();

        // Direct children come in the order in which they were added, so the two comparisons below
        // also fix that the page manager is built before the console.
        const QList<QDockWidget*> docks = w->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(docks.size(), 2);
        QCOMPARE(docks.at(0), w->pageManager());
        QCOMPARE(docks.at(1), w->consoleDock());
        for (QDockWidget* dock : docks)
            QVERIFY2(dock->isHidden(), qPrintable(dock->objectName()));
        QCOMPARE(w->dockWidgetArea(w->pageManager()), Qt::LeftDockWidgetArea);
        QCOMPARE(w->dockWidgetArea(w->consoleDock()), Qt::BottomDockWidgetArea);
        // Building the page manager must not put its toolbar into the window; that has to wait
        // until there is a book.
        QVERIFY(!w->pageManager()->pageToolbar()->parent());

        QStringList view;
        for (QAction* action : form()->menuView->actions())
            view << (action->isSeparator() ? QStringLiteral("-") : action->text());
        // The dock entries stand at the top although the docks are built last, so they have to be
        // inserted before the existing entries and not appended.
        QCOMPARE(view, (QStringList{"Page Manager", "Console", "-", "Html View", "Preview", "-", "Toolbars"}));
        // With no book open there is nothing to show in either dock, so both ways of toggling them
        // stay disabled.
        QVERIFY(!w->consoleDock()->toggleViewAction()->isEnabled());
        QVERIFY(!form()->actionBookManager->isEnabled());
        QVERIFY(!form()->actionConsole->isEnabled());

        // Wired as before: the controller's messages reach the console, the
        // console's toggle follows it.
        emit w->bookController()->consoleMessage(QStringLiteral("Saving"));
        QCOMPARE(w->consoleDock()->plainText(), QStringLiteral("Saving"));
        emit w->bookController()->forceShowConsole();
        QVERIFY(!w->consoleDock()->isHidden());
        QVERIFY(form()->actionConsole->isChecked());
        // The same two objects as before: using the docks through their accessors and signals has
        // not built a second pair.
        QCOMPARE(docks, w->findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly));
    }

    void retranslateKeepsTheDisplayName()
    {
        // The title is spoiled first. Otherwise the check would pass on the title from the start,
        // even if retranslate() did not touch it.
        m_window->setWindowTitle(QStringLiteral("something else"));
        m_window->retranslate();
        QCOMPARE(m_window->windowTitle(), SharedConstants::appDisplayName);
        QCOMPARE(form()->actionAboutPanelloom->text(), QStringLiteral("About Storyloom"));
        // Filling in the display name is limited to the text; the tool tip keeps the wording of
        // the form through a retranslation as well.
        QCOMPARE(form()->actionAboutPanelloom->toolTip(), QStringLiteral("About Panelloom"));
    }

    void welcomeAndEditorTabs()
    {
        QTabWidget* tabs = form()->pageTabWidget;
        // Something has to be in the console beforehand, so that the empty console below proves
        // that hideWelcome() clears it.
        m_window->consoleDock()->appendConsoleMessage(QStringLiteral("old news"));
        m_window->hideWelcome();
        QCOMPARE(tabs->count(), 3);
        QCOMPARE(tabs->widget(0), form()->designTab);
        QCOMPARE(tabs->widget(1), form()->htmlEditorTab);
        QCOMPARE(tabs->widget(2), form()->previewTab);
        QCOMPARE(tabs->tabText(0), QStringLiteral("Design"));
        QCOMPARE(tabs->tabText(1), QStringLiteral("HTML"));
        QCOMPARE(tabs->tabText(2), QStringLiteral("HTML Preview"));
        QVERIFY(m_window->consoleDock()->plainText().isEmpty());
        // Going back removes all three editor tabs and not just the current one, so the count
        // returns to one.
        m_window->showWelcome();
        QCOMPARE(tabs->count(), 1);
        QCOMPARE(tabs->widget(0), form()->welcomeTab);
    }

    void tabShortcutsFromADock_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("index");
        QTest::newRow("Ctrl+2") << int(Qt::Key_2) << 1;
        QTest::newRow("Ctrl+3") << int(Qt::Key_3) << 2;
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << 0;
    }
    void tabShortcutsFromADock()
    {
        QFETCH(int, key);
        QFETCH(int, index);
        m_window->hideWelcome();
        // The start tab must differ from the wanted one, or a dead shortcut would pass: for index
        // 0 the test starts on tab 2, for 1 and 2 it starts on tab 0.
        form()->pageTabWidget->setCurrentIndex(index == 0 ? 2 : 0);
        m_window->show();
        // Window shortcuts fire only in the active window, so the window is made active and the
        // test waits until the platform agrees.
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        // The console starts hidden, and a hidden widget cannot take the focus.
        m_window->consoleDock()->show();
        auto* text = m_window->consoleDock()->findChild<QTextEdit*>(QStringLiteral("txtConsole"));
        text->setFocus();
        // Makes sure that the key really comes from outside the tab widget, which is the case this
        // test is about.
        QCOMPARE(QApplication::focusWidget(), text);
        QTest::keyClick(text, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(form()->pageTabWidget->currentIndex(), index);
    }

    // Each command is tried both by its shortcut and from the menu, because the two ways begin
    // differently but must end in the same single key press.
    void editCommandsReachTheFocusWidgetOnce_data()
    {
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("byShortcut");
        QTest::newRow("cut by shortcut") << "actionCut" << int(Qt::Key_X) << true;
        QTest::newRow("copy by shortcut") << "actionCopy" << int(Qt::Key_C) << true;
        QTest::newRow("paste by shortcut") << "actionPaste" << int(Qt::Key_V) << true;
        QTest::newRow("cut from the menu") << "actionCut" << int(Qt::Key_X) << false;
        QTest::newRow("copy from the menu") << "actionCopy" << int(Qt::Key_C) << false;
        QTest::newRow("paste from the menu") << "actionPaste" << int(Qt::Key_V) << false;
    }
    // An edit command reaches the focused widget as a key press of its own shortcut. Were the
    // shortcut still live at that moment, the press would trigger the command again instead of
    // arriving at the widget. Hence the test wants one trigger, one recorded press and the
    // shortcut in place again afterwards.
    void editCommandsReachTheFocusWidgetOnce()
    {
        QFETCH(QString, action);
        QFETCH(int, key);
        QFETCH(bool, byShortcut);
        // The edit commands belong to kids' books: their Edit menu is on
        // the menu bar, so the shortcuts are live.
        QTemporaryDir books;
        ShellFixtures::createBook(m_window->bookController(), BookType::Kids, books.filePath(QStringLiteral("b")));
        m_window->updateMenus();
        auto* recorder = new KeyRecorder;
        // Adding the recorder to the layout makes the design tab its parent, so the test does not
        // delete it.
        form()->designTab->layout()->addWidget(recorder);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        recorder->setFocus();
        auto* command = m_window->findChild<QAction*>(action);
        QSignalSpy triggered(command, &QAction::triggered);
        if (byShortcut)
            QTest::keyClick(recorder, Qt::Key(key), Qt::ControlModifier);
        else
            command->trigger();
        QCOMPARE(triggered.count(), 1);
        // The press is also expected when the command came from the menu, where no key was
        // involved.
        QCOMPARE(recorder->presses, QList<QKeySequence>{QKeySequence(Qt::CTRL | key)});
        // The shortcut is back for the next time.
        QCOMPARE(command->shortcut(), QKeySequence(Qt::CTRL | key));
    }

    // The same commands on a real input field, whose own key handling has to do the editing. They
    // are triggered directly, so it does not matter that there is no book and the Edit menu is off
    // the bar.
    void editCommandsEditTheFocusedField()
    {
        m_window->hideWelcome();
        auto* field = new QLineEdit(QStringLiteral("hello"));
        form()->designTab->layout()->addWidget(field);
        m_window->show();
        QApplication::setActiveWindow(m_window.get());
        QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
        field->setFocus();
        field->selectAll();
        form()->actionCut->trigger();
        QCOMPARE(field->text(), QString());
        // Cutting has put "hello" on the clipboard. Pasting twice gives "hellohello" and shows
        // that the command still works after its first use.
        form()->actionPaste->trigger();
        form()->actionPaste->trigger();
        QCOMPARE(field->text(), QStringLiteral("hellohello"));
        // With nothing focused nothing happens.
        field->clearFocus();
        // Clearing the field's focus alone is not enough; without an active window the application
        // has no focus widget at all, which the command has to bear.
        QApplication::setActiveWindow(nullptr);
        form()->actionPaste->trigger();
        QCOMPARE(field->text(), QStringLiteral("hellohello"));
    }

    void deviceModeIsStored()
    {
        // Nova is the mode in force when nothing else was stored.
        QVERIFY(form()->actionPellix_Nova->isChecked());
        QVERIFY(m_window->deviceModeGroup()->isExclusive());
        form()->actionPellix_Wren->trigger();
        // The stored value is the action's text and not its object name, so changing the text
        // would change what earlier settings are compared with.
        QCOMPARE(VLSettings::instance()->deviceMode(), QStringLiteral("Pellix Merrowdale"));
        // The next start ticks the stored mode where the menu is offered.
        QTemporaryDir books;
        // Built after the choice was made, this window stands for the next start. It needs a comic
        // and a menu update before the tick is compared.
        MainWindow second;
        ShellFixtures::createBook(second.bookController(), BookType::Comic, books.filePath(QStringLiteral("b")));
        second.updateMenus();
        QVERIFY(second.form()->actionPellix_Wren->isChecked());
        QVERIFY(!second.form()->actionPellix_Nova->isChecked());
        second.form()->actionPellix_Nova->trigger();
        QCOMPARE(VLSettings::instance()->deviceMode(), QStringLiteral("Pellix Nova"));
        // The same mode again is stored again.
        QSettings().remove(QStringLiteral("device-mode"));
        // The action is already ticked, so its check state does not change and only triggered() is
        // emitted. Removing the key first shows that storing depends on that signal and not on a
        // toggle.
        second.form()->actionPellix_Nova->trigger();
        QCOMPARE(QSettings().value(QStringLiteral("device-mode")).toString(), QStringLiteral("Pellix Nova"));
    }

    void metricsSwitch()
    {
        LogCapture log;
        // Reporting starts switched on, so the first trigger turns it off and the second on again.
        // The test thereby leaves the setting as it found it.
        form()->actionReportUsageMetrics->trigger();
        QVERIFY(!form()->actionReportUsageMetrics->isChecked());
        QVERIFY(!VLSettings::instance()->reportMetrics());
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Metrics Reporting set to : 0")));
        form()->actionReportUsageMetrics->trigger();
        QVERIFY(VLSettings::instance()->reportMetrics());
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Metrics Reporting set to : 1")));
    }

    void userGuideOpensBesideTheProgram()
    {
        UrlRecorder recorder;
        // While this handler is set, openUrl() passes file addresses to the recorder, and no
        // viewer is started.
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        LogCapture log;
        form()->actionZT4_Tutorial->trigger();
        // Removed before the checks, because a failing check leaves the function at once, and the
        // handler would then stay set after its local recorder is gone.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        const QString guide = QCoreApplication::applicationDirPath() + QStringLiteral("/TZRAUserGuide_en.pdf");
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(guide)});
        QVERIFY(log.contains(QStringLiteral("INFO"), guide));
    }

    // The build prints a guide for every interface language, and the command
    // opens the one of the language in force.
    void userGuideOfEachLanguage_data()
    {
        QTest::addColumn<QString>("code");
        for (const QString& code : LocalizationUtils::supportedLanguages)
            QTest::newRow(qPrintable(code)) << code;
    }
    void userGuideOfEachLanguage()
    {
        QFETCH(QString, code);
        // Set after init() has built the window, so the guide must be chosen when the command is
        // triggered and not when the window is made.
        LocalizationUtils::setLanguage(code);
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        form()->actionZT4_Tutorial->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        const QString guide = QCoreApplication::applicationDirPath()
                              + QStringLiteral("/TZRAUserGuide_%1.pdf").arg(code);
        QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(guide)});

        QProcess pdfinfo;
        // If the tool is not installed the path is empty and the process does not start; the wait
        // then returns false and the row fails with the process's error. Otherwise the wait allows
        // two minutes.
        pdfinfo.start(QStandardPaths::findExecutable(QStringLiteral("pdfinfo")), {guide});
        QVERIFY2(pdfinfo.waitForFinished(120000), qPrintable(pdfinfo.errorString()));
        const QString info = QString::fromUtf8(pdfinfo.readAllStandardOutput());
        QVERIFY2(pdfinfo.exitCode() == 0, qPrintable(QString::fromLocal8Bit(pdfinfo.readAllStandardError())));
        // The multi-line option lets ^ and $ match at each line of the output, so a line such as
        // "Pages:   14" is found anywhere in it and captures 14.
        const QRegularExpressionMatch pages =
            QRegularExpression(QStringLiteral("^Pages: +(\\d+)$"), QRegularExpression::MultilineOption).match(info);
        QVERIFY2(pages.hasMatch(), qPrintable(info));
        // Each of the guide's twelve sections begins a page, after the title
        // and the contents.
        QVERIFY2(pages.captured(1).toInt() >= 13, qPrintable(guide + QStringLiteral(": ") + pages.captured()));
        const QRegularExpression title(QStringLiteral("^Title: +\\S"), QRegularExpression::MultilineOption);
        // The pattern wants a visible character after the spaces, so a title line that is there
        // but blank fails as well.
        QVERIFY2(title.match(info).hasMatch(), qPrintable(info));
    }

    // A guide missing for the interface language gives way to the English
    // one; without that either, the user is told where none was found.
    void missingUserGuide_data()
    {
        // The three columns are the language in force, the guides present and the one to be
        // opened. The rows cover both steps of the search: first the language's own guide, then
        // English.
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("guides"); // in the folder
        QTest::addColumn<QString>("opened");     // "" for none
        QTest::newRow("own language") << "ja" << QStringList{"en", "ja"} << "ja";
        QTest::newRow("falls back to English") << "ja" << QStringList{"de", "en"} << "en";
        QTest::newRow("no English either") << "ja" << QStringList{"de"} << "";
        // With English in force the fallback would be the very file that is missing, so a guide in
        // another language must not be taken instead.
        QTest::newRow("English missing") << "en" << QStringList{"ja"} << "";
    }
    void missingUserGuide()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, guides);
        QFETCH(QString, opened);
        QTemporaryDir folder;
        for (const QString& code : guides) {
            QFile guide(folder.filePath(QStringLiteral("TZRAUserGuide_%1.pdf").arg(code)));
            // Opening for writing creates the file. It can stay empty, since only its presence
            // counts and the recorder does not read it.
            QVERIFY(guide.open(QIODevice::WriteOnly));
        }
        MainWindow::setUserGuideFolder(folder.path());
        LocalizationUtils::setLanguage(language);
        ScriptedDialogs dialogs;
        UrlRecorder recorder;
        QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        LogCapture log;
        form()->actionZT4_Tutorial->trigger();
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

        const QString own = folder.filePath(QStringLiteral("TZRAUserGuide_%1.pdf").arg(language));
        // The warning about the language's own guide is due exactly when another one, or none, is
        // opened: "ja" opened for "ja" logs nothing, while "en" or no guide for "ja" does.
        QCOMPARE(log.contains(QStringLiteral("WARN"), QStringLiteral("User guide not found: ") + own),
                 opened != language);
        if (opened.isEmpty()) {
            QVERIFY(recorder.urls.isEmpty());
            QCOMPARE(dialogs.count(ScriptedDialogs::Message), 1);
            const ScriptedDialogs::Asked told = dialogs.last(ScriptedDialogs::Message);
            QCOMPARE(told.title, QStringLiteral("Storyloom"));
            QCOMPARE(told.icon, QMessageBox::Warning);
            // The message names the folder and not a file, because two different names may have
            // been looked for in it.
            QCOMPARE(told.text, QStringLiteral("The user guide could not be found in %1.")
                                    .arg(QDir::toNativeSeparators(folder.path())));
        } else {
            const QString guide = folder.filePath(QStringLiteral("TZRAUserGuide_%1.pdf").arg(opened));
            QCOMPARE(recorder.urls, QList<QUrl>{QUrl::fromLocalFile(guide)});
            QVERIFY(log.contains(QStringLiteral("INFO"), guide));
            // The fallback to English is silent for the user; only the log tells of it.
            QCOMPARE(dialogs.count(ScriptedDialogs::Message), 0);
        }
    }

    // Without a program for PDF files the desktop opens nothing: the user is
    // told where the guide is. With one, nothing is asked.
    void userGuideWithoutAViewer_data()
    {
        QTest::addColumn<bool>("viewer");
        QTest::newRow("no viewer") << false;
        QTest::newRow("viewer") << true;
    }
    void userGuideWithoutAViewer()
    {
        QFETCH(bool, viewer);
        QTemporaryDir folder;
        const QString guide = folder.filePath(QStringLiteral("TZRAUserGuide_en.pdf"));
        // The guide exists in both rows, so the message that may follow can only be about the
        // viewer and not about a missing file.
        QFile file(guide);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        MainWindow::setUserGuideFolder(folder.path());
        ScriptedDialogs dialogs;
        UrlRecorder recorder;
        // The offscreen desktop has no document opener: openUrl() fails as on
        // a desktop without a viewer.
        if (viewer)
            QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
        form()->actionZT4_Tutorial->trigger();
        // Called in both rows; where no handler was set this changes nothing.
        QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
        QCOMPARE(recorder.urls.size(), viewer ? 1 : 0);
        QCOMPARE(dialogs.count(ScriptedDialogs::Message), viewer ? 0 : 1);
        if (!viewer) {
            const ScriptedDialogs::Asked told = dialogs.last(ScriptedDialogs::Message);
            QCOMPARE(told.title, QStringLiteral("Storyloom"));
            QCOMPARE(told.icon, QMessageBox::Warning);
            // This message gives the full path of the guide, so that the user can open it by other
            // means.
            QCOMPARE(told.text, QStringLiteral("No program to open PDF files was found. The user guide is %1.")
                                    .arg(QDir::toNativeSeparators(guide)));
        }
    }

    void aboutDialog()
    {
        ScriptedDialogs dialogs;
        QString title, version, revision;
        bool modal = false;
        // The dialog need not outlive the command, so the callback copies what the checks need
        // while it is open. The variables are captured by reference and must be declared before
        // it.
        dialogs.answerDialog([&](QDialog* dialog) {
            title = dialog->windowTitle();
            modal = dialog->isModal();
            version = dialog->findChild<QLabel*>(QStringLiteral("lblVersion"))->text();
            revision = dialog->findChild<QLabel*>(QStringLiteral("lblRevision"))->text();
            Artefacts::save(dialog, QStringLiteral("about-dialog"));
            return int(QDialog::Accepted);
        });
        form()->actionAboutPanelloom->trigger();
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).className, QStringLiteral("AboutDialog"));
        QCOMPARE(title, QStringLiteral("About Storyloom"));
        QVERIFY(modal);
        QCOMPARE(version, QStringLiteral("Version: 1.003"));
        QCOMPARE(revision, QStringLiteral("From revision: ") + appSourceRevision());
        AboutDialog about;
        // Fixed in size, at least 300 x 120, and wide enough for its lines.
        QCOMPARE(about.minimumSize(), about.maximumSize());
        QCOMPARE(about.minimumHeight(), 120);
        QVERIFY(about.minimumWidth() >= 300);
        for (const char* name : {"lblVersion", "lblRevision"}) {
            const QLabel* line = about.findChild<QLabel*>(QLatin1String(name));
            // A label narrower than its size hint would show its text cut off, which could happen
            // with a long revision.
            QVERIFY2(line->width() >= line->sizeHint().width(), name);
        }
        QVERIFY(about.parent() == nullptr);
    }

    void welcomeScreen()
    {
        auto* welcome = qobject_cast<WelcomeScreen*>(form()->welcomeTab);
        QCOMPARE(welcome->windowTitle(), QStringLiteral("Welcome"));
        auto* open = welcome->findChild<QPushButton*>(QStringLiteral("btnOpen"));
        auto* kids = welcome->findChild<QPushButton*>(QStringLiteral("btnNewKids"));
        auto* comic = welcome->findChild<QPushButton*>(QStringLiteral("btnNewComic"));
        QCOMPARE(open->text(), QStringLiteral("Open an Existing Book..."));
        QCOMPARE(kids->text(), QStringLiteral("Create a New Kids' Book..."));
        QCOMPARE(comic->text(), QStringLiteral("Create a New Comic Book..."));
        // The background is set through the palette, so it is checked there and not by comparing
        // pixels.
        QCOMPARE(welcome->palette().color(QPalette::Window), QColor(21, 174, 220));
        QCOMPARE(welcome->findChildren<QPushButton*>().size(), 3);

        // The new-book wizards open; cancelled, no book.
        ScriptedDialogs dialogs;
        // The spies show that the buttons go through the same actions as the menu, and so share
        // their enabling and their wizards.
        QSignalSpy newKids(form()->actionNewKidsBook, &QAction::triggered);
        QSignalSpy newComic(form()->actionNewComic, &QAction::triggered);
        QTest::mouseClick(kids, Qt::LeftButton);
        QCOMPARE(newKids.count(), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).className, QStringLiteral("NewKidsbookWizard"));
        QTest::mouseClick(comic, Qt::LeftButton);
        QCOMPARE(newComic.count(), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).className, QStringLiteral("NewComicWizard"));
        // The same wizard from the File menu, while no book is open.
        QAction* fileNewComic = form()->menuFile->actions().at(1);
        QCOMPARE(fileNewComic, form()->actionNewComic);
        QVERIFY(fileNewComic->isEnabled() && fileNewComic->isVisible());
        fileNewComic->trigger();
        QCOMPARE(newComic.count(), 2);
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).className, QStringLiteral("NewComicWizard"));

        // "Open" asks for a book file; cancelled, nothing else happens.
        QTest::mouseClick(open, Qt::LeftButton);
        // Four dialogs so far: the kids' book wizard, the comic wizard from its button and again
        // from the menu, and now the file dialog.
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 4);
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).title, QStringLiteral("Open Book"));
        QVERIFY(!m_window->currentBook());

        m_window->resize(1000, 788);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        Artefacts::save(m_window.get(), QStringLiteral("welcome-screen"));
    }

    void errorsFromTheControllerAreShown()
    {
        ScriptedDialogs dialogs;
        emit m_window->bookController()->showErrorDialog(QStringLiteral("Something <b>went</b> wrong."));
        QCOMPARE(dialogs.count(ScriptedDialogs::Message), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Message).title, SharedConstants::appDisplayName);
        // The text has to arrive with its tags as they were sent, neither stripped nor escaped on
        // the way to the message box.
        QCOMPARE(dialogs.last(ScriptedDialogs::Message).text, QStringLiteral("Something <b>went</b> wrong."));
    }

    void consoleFollowsTheControllerAndItsToggle()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        emit m_window->bookController()->consoleMessage(QStringLiteral("Saving"));
        QCOMPARE(m_window->consoleDock()->plainText(), QStringLiteral("Saving"));
        emit m_window->bookController()->forceShowConsole();
        QVERIFY(!m_window->consoleDock()->isHidden());
        QVERIFY(form()->actionConsole->isChecked());
        // Without a book the toggle is disabled, and trigger() does nothing on a disabled action.
        form()->actionConsole->setEnabled(true);
        // The forced show has checked the toggle, so triggering it unchecks it and hides the
        // console. Had the toggle not followed, this would show the console again.
        form()->actionConsole->trigger();
        QVERIFY(m_window->consoleDock()->isHidden());
    }

    // A book whose package names pages that are missing or too large, and a
    // manga page whose picture lies outside the book, all named with markup:
    // the book opens with the console in view, naming them as spelled, and
    // nothing in the names is read (a picture of /dev/zero would be read
    // until memory runs out, some 2 GiB each).
    void bookTextInTheConsole_data()
    {
        // The book type travels as an int, which QtTest can store without BookType being
        // registered as a meta type; the test casts it back.
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name"); // the markup in the book's names
        QTest::addColumn<QString>("said"); // %1 the book folder, %2 the name
        const QString image = QStringLiteral("<img src=\"/dev/zero\">");
        const QString link = QStringLiteral("<a href=\"file:///etc/passwd\">Tom & Jerry</a>");
        const QString notFound = QStringLiteral("File Not Found: %1/html/%2.html");
        const QString tooLarge = QStringLiteral(
            "File Too Large: %1/html/%2-big.html (page files over 2 MB are not opened)");
        // The expected texts contain the name unescaped, exactly as the user has to read it in the
        // console.
        const QString outside = QStringLiteral("The page image %1-elsewhere/%2.png is not inside the book folder");
        QTest::newRow("kids, page missing, picture") << int(BookType::Kids) << image << notFound;
        QTest::newRow("kids, page too large, link") << int(BookType::Kids) << link << tooLarge;
        QTest::newRow("manga, picture outside, picture") << int(BookType::Manga) << image << outside;
        QTest::newRow("manga, picture outside, link") << int(BookType::Manga) << link << outside;
    }
    void bookTextInTheConsole()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QString, said);
        QTemporaryDir temp;
        QVERIFY(temp.isValid());
        const QString opf = AppFixtures::savedBook(BookType(type), temp.filePath(QStringLiteral("book")), {"sun"});
        QVERIFY(!opf.isEmpty());
        const QString folder = QFileInfo(opf).absolutePath();
        QString firstPage;
        {
            // This first document is used only to find the page and is gone at the end of its
            // block, before the package is opened again and changed.
            OPFDocument package(opf);
            QVERIFY(package.initialize());
            QVERIFY(!package.spineItems().isEmpty());
            // The spine gives the address relative to the package file, so the folder is put in
            // front. It is read before the bad pages are added.
            firstPage = folder + QLatin1Char('/') + package.spineItems().constFirst().href;
        }
        {
            // Of the two pages added below, only the "-big" one gets a file, and the other is
            // therefore reported as not found. It is one byte over the limit, the smallest size
            // that must be refused. The names contain slashes, so the file ends up in nested
            // folders under html.
            QVERIFY(TestFiles::writeFile(folder + QStringLiteral("/html/") + name + QStringLiteral("-big.html"),
                                         QByteArray(int(Pellix::FixedLayoutBook::maxPageFileSize) + 1, ' ')));
            OPFDocument package(opf);
            QVERIFY(package.initialize());
            package.addPage(QStringLiteral("html/") + name + QStringLiteral(".html"), PageSpreadFlags());
            package.addPage(QStringLiteral("html/") + name + QStringLiteral("-big.html"), PageSpreadFlags());
            // The controller reads the package from disk, so the added pages have to be saved
            // before the book is opened.
            QVERIFY(package.save());
        }
        if (BookType(type) == BookType::Manga) {
            // The page names a picture outside the book.
            QString html = QString::fromUtf8(TestFiles::readAll(firstPage));
            const QRegularExpression source(QStringLiteral("(<img[^>]*src=\")[^\"]*\""));
            // A replacement without a match would leave the page as it was, and the test would
            // then fail later for no visible reason.
            QVERIFY2(html.contains(source), qPrintable(html));
            // The folder lies beside the book and its path begins with the book folder's whole
            // path, as "book-elsewhere" begins with "book". Merely comparing the beginnings of the
            // paths would take it for a folder inside the book.
            const QString elsewhere = folder + QStringLiteral("-elsewhere/") + name + QStringLiteral(".png");
            // The first group keeps the tag up to the opening quote. The name is escaped, so a
            // quote in it becomes &quot; and cannot end the attribute early; the page then really
            // names the odd path.
            html.replace(source, QStringLiteral("\\1") + elsewhere.toHtmlEscaped() + QLatin1Char('"'));
            QVERIFY(TestFiles::writeFile(firstPage, html.toUtf8()));
        }

        ScriptedDialogs dialogs;
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->bookController()->openBookAction(opf);
        QVERIFY(m_window->bookController()->book());
        ConsoleDock* console = m_window->consoleDock();
        QVERIFY(console->isVisible());
        // Both places are filled in one call, so a "%" followed by a digit in the folder would not
        // be taken for the second place.
        const QString expected = said.arg(folder, name);
        // Finding the tags in the plain text proves that they were shown as characters; had they
        // been read as markup, they would be missing from it.
        QVERIFY2(console->plainText().contains(expected), qPrintable(console->plainText()));
        Artefacts::save(console);
        const qint64 peak = peakMemoryKiB();
        // A measurement of zero would pass the limit below without saying anything.
        QVERIFY(peak > 0);
        // The limit is 1024 * 1024 KiB, which is 1 GiB, well under what reading a single one of
        // the endless pictures would take.
        QVERIFY2(peak < 1024 * 1024, qPrintable(QStringLiteral("peak %1 KiB").arg(peak)));
    }

    void preferencesRunThroughTheSeam()
    {
        // Made when first opened, then kept.
        QVERIFY(!m_window->findChild<SettingsDialog*>());
        ScriptedDialogs dialogs;
        // Asking for preferencesDialog() before this could itself create the dialog, so the check
        // above searches the children and the accessor is used only afterwards.
        form()->actionPreferences->trigger();
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).className, QStringLiteral("SettingsDialog"));
        QCOMPARE(m_window->preferencesDialog()->parent(), m_window.get());
        form()->actionPreferences->trigger();
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 2);
        // Two openings but one object: the second run must reuse the dialog, or each opening would
        // leave another child in the window.
        QCOMPARE(m_window->findChildren<SettingsDialog*>().size(), 1);
    }

    void exitClosesTheWindow()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // Capturing begins only after the window is up, so the message can only come from closing
        // it.
        LogCapture log;
        form()->actionExit->trigger();
        QVERIFY(!m_window->isVisible());
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Shutting down")));
    }

    // Closing the window stops the updater and offers an update that was
    // downloaded while the program ran.
    void closingOffersTheDownloadedUpdate()
    {
        using Pellix::Update::UpdateInfo;
        const QByteArray installer("installer of the next version\n");
        const QString folder = Pellix::Update::UpdateDownloadThread::downloadFolder();
        QVERIFY(!folder.isEmpty());
        const QString path = folder + QStringLiteral("/setup.exe");
        // The file must exist with exactly these bytes, as the checksum given to the offer below
        // is taken from the same array.
        QVERIFY(TestFiles::writeFile(path, installer));
        // The minor number is one above the running program's, so the offer counts as newer. The
        // address is only carried along, as the download is already marked complete.
        auto* offer = new UpdateInfo(
            UpdateInfo::programMajor, UpdateInfo::programMinor + 1,
            QStringLiteral("https://updates.example.org/setup.exe"),
            QString::fromLatin1(QCryptographicHash::hash(installer, QCryptographicHash::Md5).toHex()),
            {{QStringLiteral("en"), QStringLiteral("Fixes")}});
        offer->savelocation = path;
        offer->completed = true;
        // As the download thread reports a finished download.
        m_window->updateManager()->processUpdate(offer);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));

        ScriptedDialogs dialogs;
        LogCapture log;
        QString offered;
        // The box need not outlive the closing, so its text is copied while it is open. The answer
        // "No" declines the update, and no installer is started.
        dialogs.answerDialog([&](QDialog* dialog) {
            if (auto* box = qobject_cast<QMessageBox*>(dialog))
                offered = box->text();
            return int(QMessageBox::No);
        });
        // Closing has to succeed although a question was asked on the way: declining the update
        // must not keep the window open.
        QVERIFY(m_window->close());
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).title, QStringLiteral("Storyloom"));
        QCOMPARE(offered, QStringLiteral("An update for Storyloom is available."));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Update skipped")));
    }

    void updateManagerInstallRequestCloses()
    {
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window.get()));
        // The signal is emitted without any download behind it, so this checks only the connection
        // that closes the window for an installation.
        emit m_window->updateManager()->installRequested();
        QVERIFY(!m_window->isVisible());
    }
};

// UrlRecorder and the test class both use Q_OBJECT in this source file, so the generated code must
// be included after their definitions.
SL_TEST_MAIN(MainWindowTest)
#include "tst_mainwindow.moc"
