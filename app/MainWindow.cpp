/*
 * Runs the application's main window and ties the open book to its editors. The constructor sets
 * up logging, form, language and book controller; the docks follow from the event loop or when
 * first asked for. When the page manager reports pages, setUpBookLoad() makes the tab manager and
 * font dock, places the tabs' toolbars and docks and restores the layout; later tab changes show
 * and hide them. Closing the book lets clearUI() take these down. A null form or controller marks
 * a window being destroyed, which the dock and menu set-up checks for.
 */
#include "MainWindow.h"

#include "ui_MainWindow.h"

#include "AboutDialog.h"
#include "AppInfo.h"
#include "BookController.h"
#include "BookManagerDock.h"
#include "ClassLogger.h"
#include "ComicPage.h"
#include "ConfirmationDialog.h"
#include "ConsoleDock.h"
#include "FixedLayoutBook.h"
#include "FontManagerDockWidget.h"
#include "GenericTab.h"
#include "ImageScalingState.h"
#include "Layout.h"
#include "LocalizationUtils.h"
#include "MetricManager.h"
#include "PluginWidget.h"
#include "RegionDetectionThread.h"
#include "SettingsDialog.h"
#include "SharedConstants.h"
#include "ShellDesignViewHost.h"
#include "TabManager.h"
#include "UpdateManager.h"
#include "UpdateMenuAction.h"
#include "UserDialogs.h"
#include "VLSettings.h"
#include "WelcomeScreen.h"
#include "WindowLayouts.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDesktopServices>
#include <QDockWidget>
#include <QEventLoop>
#include <QFile>
#include <QKeyEvent>
#include <QPointer>
#include <QProgressDialog>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QToolBar>
#include <QUrlQuery>
#include <QWebSettings>

#include <algorithm>
#include <utility>

#include <log4cplus/fileappender.h>
#include <log4cplus/layout.h>
#include <log4cplus/logger.h>

namespace {

VL_CLASS_LOGGER(logger, "MainWindow")

MainWindow* s_instance = nullptr;
// Empty until setTranslationFolder() names a folder, which then replaces "locale" beside the
// program. The user guide folder works the same way.
QString s_translationFolder;
QString s_userGuideFolder;

const QString dumpFolderName = QStringLiteral("TZRA");
const QString dumpFilter = QStringLiteral("*.dmp");

// Fills %1..%9 in one pass, so that a value holding "%2" (a folder name,
// say) is never filled in again; placeholders without a value stay.
QString fillIn(const QString& text, const QStringList& values)
{
    QString result;
    result.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('%') && i + 1 < text.size()) {
            // A character that is no digit gives -1 and "%0" gives 0, so both stay as text. One
            // digit is read: "%12" becomes the first value followed by "2".
            const int n = text.at(i + 1).digitValue();
            if (n >= 1 && n <= values.size()) {
                result += values.at(n - 1);
                // Together with the loop's own step this passes the percent sign and its digit.
                ++i;
                continue;
            }
        }
        result += c;
    }
    return result;
}

// The dump folder as a path, whether or not it can be entered: the crash
// report never looks anywhere else.
QString dumpFolderPath()
{
    // Put together as text, not through userFolder(), which falls back to the home folder: the
    // search, and the deletion that uses it, must not land there.
    return QDir::homePath() + QLatin1Char('/') + SharedConstants::pellixFolderName + QLatin1Char('/') + dumpFolderName;
}

// Sets folder even when there is nothing to list; callers build full paths from it and the bare
// names. Sorting by time puts the newest dump first, which listCrashDumps() relies on.
QStringList dumpFiles(QDir* folder)
{
    *folder = QDir(dumpFolderPath());
    if (!QFileInfo(folder->path()).isDir())
        return QStringList();
    // Only regular files: a link or a folder named "*.dmp" is left alone.
    return folder->entryList({dumpFilter}, QDir::Files | QDir::NoSymLinks, QDir::Time);
}

} // namespace

// openMail() looks up the recipient in the settings under this key.
const QString MainWindow::supportAddressKey = QStringLiteral("support/mailaddress");

MainWindow* MainWindow::instance()
{
    // The constructor puts the new window into s_instance itself, so the result needs no
    // assignment here.
    if (!s_instance)
        new MainWindow;
    return s_instance;
}

MainWindow::MainWindow()
    : QMainWindow(nullptr)
    , m_form(new Ui_MainWindow)
{
    // Comes before all other set-up, so that code called from this constructor which asks for
    // instance() gets this window and does not make a second one. A further window leaves the
    // instance and the design view host as they are.
    if (!s_instance) {
        s_instance = this;
        // The design views reach the shell through it.
        m_designViewHost = new ShellDesignViewHost(this);
        DesignViewHost::setInstance(m_designViewHost);
    }

    // The appender has to be in place first, or the lines logged next would miss the file.
    setUpLogging();
    logVersion();
    logger().info(QStringLiteral("Setting up UI"));

    m_form->setupUi(this);
    // Qt's saved window state finds toolbars by object name. Changing one of these names makes
    // stored layouts lose that toolbar's place.
    m_form->tbFileAction->setObjectName(QStringLiteral("FileToolbar"));
    m_form->tbViewAction->setObjectName(QStringLiteral("ViewToolbar"));

    // The cast is unchecked, so the form must declare this tab as a WelcomeScreen. Its signals
    // trigger the menu actions, so the welcome screen and the menus run the same commands.
    auto* welcome = static_cast<WelcomeScreen*>(m_form->welcomeTab);
    connect(welcome, &WelcomeScreen::openBook, m_form->actionOpen, &QAction::trigger);
    connect(welcome, &WelcomeScreen::newComicBook, m_form->actionNewComic, &QAction::trigger);
    connect(welcome, &WelcomeScreen::newKidsBook, m_form->actionNewKidsBook, &QAction::trigger);

    // Must run before setUpLanguageMenu(), which needs the code chosen here to check the right
    // entry, and before the menus and tabs whose texts are translated as they are made.
    restoreLanguage();

    // The side areas get all four corners: docks on the left and right keep the full height, and
    // the console at the bottom fits between them.
    setCorner(Qt::TopLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
    setCorner(Qt::TopRightCorner, Qt::RightDockWidgetArea);
    setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);

    // The menu connections and the docks use the controller, so it is made before them.
    setUpBookController();
    setUpLanguageMenu();
    // Both docks start hidden, so the window shows before they are built.
    QTimer::singleShot(0, this, &MainWindow::setUpDocks);
    // No book is open yet, so this takes the form's toolbars out of the window.
    updateToolbars();
    setUpMenuConnections();
    updateMenus();
    setUpUpdateManager();

    // The preferences dialog is made when first opened.
    connect(m_form->actionPreferences, &QAction::triggered, this,
            [this] { UserDialogs::instance()->execDialog(preferencesDialog()); });

    setUpTabShortcuts();
    retranslate();
    showWelcome();

    // The window has no status bar.
    setStatusBar(nullptr);
    // setStatusBar() only schedules the old bar for deletion. It is deleted at once here, and the
    // form's pointer is cleared so that nothing reaches it later.
    delete m_form->statusBar;
    m_form->statusBar = nullptr;
    logger().info(QStringLiteral("Completed setting up UI"));
}

MainWindow::~MainWindow()
{
    delete m_updateManager;
    m_updateManager = nullptr;
    // The editors go before the book whose pages they show.
    deleteTabManager();
    // The book goes while the window it reports to is still whole.
    delete m_bookController;
    m_bookController = nullptr;
    // Toolbars taken out of the window have no parent to delete them.
    for (QToolBar* toolbar : {m_form->tbFileAction, m_form->tbViewAction})
        if (!toolbar->parent())
            delete toolbar;
    delete m_form;
    // With the form and controller null, updateMenus() and setUpDocks() return at once if a signal
    // still arrives during the remaining steps.
    m_form = nullptr;
    delete m_preferencesDialog;
    m_preferencesDialog = nullptr;
    // Written before the appender goes, so that it reaches the log.
    logger().info(QStringLiteral("Application terminated"));
    if (m_logAppender) {
        log4cplus::Logger::getRoot().removeAppender(m_logAppender);
        m_logAppender->close();
        m_logAppender = log4cplus::SharedAppenderPtr();
    }
    // Left to the base class, the docks would be deleted only after the members of this class were
    // gone.
    delete m_pageManager;
    m_pageManager = nullptr;
    delete m_consoleDock;
    m_consoleDock = nullptr;
    delete m_designViewHost;
    m_designViewHost = nullptr;
    // A window that never became the instance leaves the pointer alone.
    if (s_instance == this)
        s_instance = nullptr;
}

ConsoleDock* MainWindow::consoleDock()
{
    // Builds the docks if someone asks before the deferred set-up has run. The result can be null
    // while the docks are being built or the window is being destroyed.
    setUpDocks();
    return m_consoleDock;
}

BookManagerDock* MainWindow::pageManager()
{
    setUpDocks();
    return m_pageManager;
}

SettingsDialog* MainWindow::preferencesDialog()
{
    if (!m_preferencesDialog)
        m_preferencesDialog = new SettingsDialog(this);
    return m_preferencesDialog;
}

Pellix::FixedLayoutBook* MainWindow::currentBook() const
{
    // Null without a book, and also once the destructor has deleted the controller.
    return m_bookController ? m_bookController->book() : nullptr;
}

FontManagerDockWidget* MainWindow::fontManager() const
{
    return m_fontManager;
}

// Folders

QDir MainWindow::userFolder()
{
    // Enters the folder, or makes it and then enters it. If neither works the home folder itself
    // is returned, and the log file then goes there.
    QDir folder = QDir::home();
    if (folder.cd(SharedConstants::pellixFolderName))
        return folder;
    if (folder.mkdir(SharedConstants::pellixFolderName) && folder.cd(SharedConstants::pellixFolderName))
        return folder;
    return QDir::home();
}

QDir MainWindow::dumpFolder()
{
    QDir folder = userFolder();
    // If the dump folder can be neither entered nor made, the result stays at userFolder().
    if (!folder.cd(dumpFolderName) && folder.mkdir(dumpFolderName))
        folder.cd(dumpFolderName);
    return folder;
}

QString MainWindow::logFilePath()
{
    return userFolder().absoluteFilePath(appShortName() + QStringLiteral(".log"));
}

QString MainWindow::getPellixDir() const
{
    return SharedConstants::pellixFolderName;
}

QString MainWindow::translationFolder()
{
    if (!s_translationFolder.isEmpty())
        return s_translationFolder;
    return QCoreApplication::applicationDirPath() + QStringLiteral("/locale");
}

void MainWindow::setTranslationFolder(const QString& folder)
{
    s_translationFolder = folder;
}

QString MainWindow::userGuideFolder()
{
    if (!s_userGuideFolder.isEmpty())
        return s_userGuideFolder;
    return QCoreApplication::applicationDirPath();
}

void MainWindow::setUserGuideFolder(const QString& folder)
{
    s_userGuideFolder = folder;
}

// Logging

void MainWindow::setUpLogging()
{
    VLLogger::ensureInitialized();
    m_logAppender = VLLogger::makeRollingFileAppender(logFilePath(), 1048576, 5, QStringLiteral("TZRA"));
    log4cplus::Logger root = log4cplus::Logger::getRoot();
    root.addAppender(m_logAppender);
    // Set on the root logger, so it holds for the loggers that have no level of their own.
    root.setLogLevel(VLSettings::instance()->isAttributeUnlocked(VLSettings::LogLevel) ? log4cplus::DEBUG_LOG_LEVEL
                                                                                       : log4cplus::INFO_LOG_LEVEL);
}

void MainWindow::logVersion()
{
    logger().info(QStringLiteral("Version: ") + appVersion() + QStringLiteral(" and Revision:") + appSourceRevision());
}

// Interface language

void MainWindow::restoreLanguage()
{
    QString code = LocalizationUtils::storedLanguage();
    if (code.isEmpty()) {
        // First start: the choice is stored once the window is up, since
        // writing the settings waits for the disk.
        code = LocalizationUtils::installedLanguage();
        // Kept until it is stored: setUpLanguageMenu() runs before that and finds no language in
        // the settings.
        m_unstoredLanguage = code;
        QTimer::singleShot(0, this, &MainWindow::storeFirstLanguage);
    }
    loadTranslator(code);
    // The program's own is asked first.
    QCoreApplication::installTranslator(&m_toolkitTranslator);
    // Qt searches the translator installed last before the others, so swapping these two calls
    // would change which text wins.
    QCoreApplication::installTranslator(&m_translator);
}

void MainWindow::storeFirstLanguage()
{
    // Reads and clears the pending code in one step. If updateLanguage() ran first, the code is
    // already empty and nothing is stored.
    const QString code = std::exchange(m_unstoredLanguage, QString());
    // A language picked meanwhile is stored already.
    if (!code.isEmpty() && LocalizationUtils::storedLanguage().isEmpty())
        LocalizationUtils::setLanguage(code);
}

void MainWindow::loadTranslator(const QString& code)
{
    // The translators stay installed and are refilled in place, so a change of language needs no
    // removing or installing.
    logger().info(QStringLiteral("Locale changed to %1").arg(code));
    // Without a file for the code the translator is empty: English shows.
    m_translator.load(QStringLiteral("tzra_") + code, translationFolder());
    m_toolkitTranslator.load(QStringLiteral("qtbase_") + code, translationFolder());
}

void MainWindow::setUpLanguageMenu()
{
    m_languageMenu = new QMenu(tr("Language"), this);
    m_languageMenu->setObjectName(QStringLiteral("menuLanguage"));
    m_languageGroup = new QActionGroup(this);
    m_languageGroup->setExclusive(true);
    connect(m_languageGroup, &QActionGroup::triggered, this, &MainWindow::updateLanguage);
    // On a first start the pending code, not the settings, says which entry to check.
    const QString current = m_unstoredLanguage.isEmpty() ? LocalizationUtils::language() : m_unstoredLanguage;

    const QDir folder(translationFolder());
    const QStringList files = folder.entryList({QStringLiteral("tzra_*.qm")}, QDir::Files);
    if (files.isEmpty())
        m_languageMenu->setEnabled(false);
    for (const QString& file : files) {
        // Takes what follows the first underscore and drops the three characters of ".qm":
        // "tzra_pt_BR.qm" gives "pt_BR".
        const QString code = file.mid(file.indexOf(QLatin1Char('_')) + 1).chopped(3);
        QTranslator translator;
        // A file that does not load costs only its own entry; the rest of the list is still built.
        if (!translator.load(file, folder.path())) {
            logger().warn(QStringLiteral("Translator failed to load") + file);
            continue;
        }
        // Asks the file for its own translation of "English", which serves as the language's name
        // in the menu.
        const QString name = translator.translate("MainWindow", "English");
        auto* action = new QAction(tr("%1").arg(name), m_languageMenu);
        logger().info(QStringLiteral("Added language %1").arg(name));
        action->setCheckable(true);
        // updateLanguage() reads the code back from the action's data.
        action->setData(code);
        m_languageMenu->addAction(action);
        m_languageGroup->addAction(action);
        // Done after the action has joined the exclusive group, which keeps at most one entry
        // checked.
        action->setChecked(code == current);
    }
    m_form->menuUtilities->addMenu(m_languageMenu);
}

void MainWindow::updateLanguage(QAction* action)
{
    const QString code = action->data().toString();
    // Keeps storeFirstLanguage() from acting if the user picks a language before it has run.
    m_unstoredLanguage.clear();
    LocalizationUtils::setLanguage(code);
    loadTranslator(code);
    retranslate();
    // This menu is not part of the form, so retranslate() does not reach its title.
    m_languageMenu->setTitle(tr("Language"));
}

void MainWindow::retranslate()
{
    if (!m_form)
        return;
    // Resets the texts that come from the form. The window title, the About entry and the panel
    // names differ from those and have to be set again after it.
    m_form->retranslateUi(this);
    setWindowTitle(SharedConstants::appDisplayName);
    m_form->actionAboutPanelloom->setText(tr("About %1").arg(SharedConstants::appDisplayName));
    // The form's texts name the panels left to right.
    if (showsPaneActions())
        updatePaneToolTips();
    updateMenus();
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange) {
        // Loaded but not stored: the language kept in the settings still decides at the next
        // start.
        loadTranslator(QLocale::system().name());
        retranslate();
    } else if (event->type() == QEvent::LanguageChange) {
        retranslate();
    }
    QMainWindow::changeEvent(event);
}

// Set-up

void MainWindow::setUpBookController()
{
    m_bookController = new BookController;
    // Qt calls slots in the order they were connected. clearUI() has to take the editors away
    // before updateMenus() looks at the window.
    connect(m_bookController, &BookController::bookClosed, this, &MainWindow::clearUI);
    connect(m_bookController, &BookController::bookClosed, this, &MainWindow::updateMenus);
    connect(m_bookController, &BookController::showErrorDialog, this, &MainWindow::showErrorDialog);
    connect(m_bookController, &BookController::valuesChanged, this, &MainWindow::updateMenus);
    connect(m_bookController, &BookController::bookClosing, this, &MainWindow::handleBookClose);
    connect(m_bookController, &BookController::consoleMessage, this, &MainWindow::appendConsoleMessage);
}

void MainWindow::setUpDocks()
{
    // Once, and not while the window is taken apart.
    if (m_pageManager || !m_form || !m_bookController)
        return;
    // The page manager comes first, because setUpConsole() connects to one of its signals.
    setUpPageManager();
    setUpConsole();
    connect(m_form->actionPaneDetectionSetting, &QAction::triggered, m_pageManager,
            &BookManagerDock::editComicBookPaneDetectionSettings);
    connect(m_pageManager, &BookManagerDock::pagesAdded, this, &MainWindow::updateMenus);
    // The page manager added a toolbar of its own, which now has to follow the same rule as the
    // form's toolbars.
    updateToolbars();
    // The View menu lists the docks.
    updateMenus();
}

void MainWindow::setUpPageManager()
{
    using LoadedBook = void (BookController::*)(Pellix::FixedLayoutBook*);
    using LoadedBookWithImages = void (BookController::*)(Pellix::FixedLayoutBook*, const QStringList&);
    using LoadBook = void (BookManagerDock::*)(Pellix::FixedLayoutBook*);
    using LoadBookWithImages = void (BookManagerDock::*)(Pellix::FixedLayoutBook*, const QStringList&);

    m_pageManager = new BookManagerDock(m_bookController, this);
    addDockWidget(Qt::LeftDockWidgetArea, m_pageManager);
    // Closable is the only feature set, so the user can hide the dock but neither move nor float
    // it.
    m_pageManager->setFeatures(QDockWidget::DockWidgetClosable);

    // The casts choose between the two forms of bookLoaded. For both, hideWelcome() is connected
    // before loadBook(), so the editor tabs are in place when the pages load.
    connect(m_bookController, LoadedBook(&BookController::bookLoaded), this, &MainWindow::hideWelcome);
    connect(m_bookController, LoadedBook(&BookController::bookLoaded), m_pageManager,
            LoadBook(&BookManagerDock::loadBook));
    connect(m_bookController, LoadedBookWithImages(&BookController::bookLoaded), this, &MainWindow::hideWelcome);
    connect(m_bookController, LoadedBookWithImages(&BookController::bookLoaded), m_pageManager,
            LoadBookWithImages(&BookManagerDock::loadBook));
    connect(m_bookController, &BookController::bookClosed, m_pageManager, &BookManagerDock::closeBook);
    connect(m_bookController, &BookController::bookClosed, this, &MainWindow::showWelcome);
    // Connected before updateMenus() below, so the menus are updated after the controller has been
    // asked to save.
    connect(m_pageManager, &BookManagerDock::bookSaved, m_bookController,
            static_cast<bool (BookController::*)()>(&BookController::saveBook));
    connect(m_pageManager, &BookManagerDock::bookSaved, this, &MainWindow::updateMenus);
    connect(m_pageManager, &BookManagerDock::consoleMessage, this, &MainWindow::appendConsoleMessage);
    // Keeps the menu entry's check mark in step with the dock, however it was closed. setChecked()
    // emits no triggered, so this does not come back through the connection that shows the dock.
    connect(m_pageManager->toggleViewAction(), &QAction::toggled, m_form->actionBookManager, &QAction::setChecked);
    connect(m_pageManager, &BookManagerDock::menuChanged, this, &MainWindow::updateMenus);
    connect(m_form->actionBookManager, &QAction::triggered, m_pageManager, &QWidget::setVisible);
    // setUpDocks() connects updateMenus() to this signal too, but later, so the menus find the tab
    // manager made by setUpBookLoad().
    connect(m_pageManager, &BookManagerDock::pagesAdded, this, &MainWindow::setUpBookLoad);
    connect(m_pageManager, &BookManagerDock::showLandscapeMode, this, &MainWindow::setLandscapeViewMode);
    connect(m_pageManager, &BookManagerDock::itemSelectionChanged, this, &MainWindow::updateComicPageTabs);

    m_pageManager->hide();
    m_mainDocks.append(m_pageManager);
    addToolBar(m_pageManager->pageToolbar());
}

void MainWindow::setUpConsole()
{
    if (m_consoleDock)
        return;
    m_consoleDock = new ConsoleDock(this);
    addDockWidget(Qt::BottomDockWidgetArea, m_consoleDock);
    connect(m_form->actionConsole, &QAction::triggered, m_consoleDock, &QWidget::setVisible);
    connect(m_consoleDock->toggleViewAction(), &QAction::toggled, m_form->actionConsole, &QAction::setChecked);
    connect(m_pageManager, &BookManagerDock::forceShowConsole, this, &MainWindow::showConsole);
    connect(m_bookController, &BookController::forceShowConsole, this, &MainWindow::showConsole);
    m_consoleDock->hide();
}

void MainWindow::updateToolbars()
{
    Pellix::FixedLayoutBook* book = currentBook();
    // These toolbars are in the window for open books other than kids' books; for a kids' book or
    // no book they are taken out. The method can be called at any time, since it works from the
    // current state.
    const bool inWindow = book && book->bookType() != int(BookType::Kids);
    QList<QToolBar*> toolbars{m_form->tbFileAction, m_form->tbViewAction};
    if (m_pageManager)
        toolbars << m_pageManager->pageToolbar();
    for (QToolBar* toolbar : qAsConst(toolbars)) {
        if (inWindow) {
            // A toolbar already in the window is left where it is; adding it again would move it.
            if (toolbar->parentWidget() != this)
                addToolBar(Qt::TopToolBarArea, toolbar);
        } else {
            removeToolBar(toolbar);
            // Out of the widget tree, so that nothing shows it.
            toolbar->setParent(nullptr);
        }
    }
}

void MainWindow::setUpMenuConnections()
{
    setUpDeviceModeMenu();
    Ui_MainWindow* f = m_form;
    BookController* bc = m_bookController;
    connect(f->actionNewComic, &QAction::triggered, bc, &BookController::newComicBook);
    connect(f->actionNewKidsBook, &QAction::triggered, bc, &BookController::newKidsBook);
    connect(f->actionSave, &QAction::triggered, bc, static_cast<bool (BookController::*)()>(&BookController::saveBook));
    connect(f->actionOpen, &QAction::triggered, bc,
            static_cast<void (BookController::*)()>(&BookController::openBookAction));
    connect(f->actionAsVT9, &QAction::triggered, bc, &BookController::exportAction);
    connect(f->actionCloseBook, &QAction::triggered, bc,
            static_cast<bool (BookController::*)()>(&BookController::closeBook));
    // Closes the window instead of quitting, so that closeEvent() deals with the open book and can
    // still call the exit off.
    connect(f->actionExit, &QAction::triggered, this, &QWidget::close);
    connect(f->actionBuildAndPreviewVT9, &QAction::triggered, bc, &BookController::previewAction);
    connect(f->actionDetectAllPages, &QAction::triggered, this, &MainWindow::detectPanesInAllPages);
    connect(f->actionAboutPanelloom, &QAction::triggered, this, &MainWindow::showAboutDialog);
    connect(f->actionZT4_Tutorial, &QAction::triggered, this, &MainWindow::openUserGuideInExternalBrowser);
    connect(f->actionSend_Feedback, &QAction::triggered, this, &MainWindow::sendFeedback);
    connect(f->actionReportUsageMetrics, &QAction::triggered, this, &MainWindow::toggleMetricsReporting);
    connect(f->actionViewLandscape, &QAction::triggered, this, &MainWindow::setLandscapeViewMode);
    connect(f->actionViewPortrait, &QAction::triggered, this, &MainWindow::setPortraitViewMode);
    connect(f->actionAddEmbeddedFont, &QAction::triggered, this, &MainWindow::addEmbeddedFont);
    connect(f->actionCut, &QAction::triggered, this, &MainWindow::cut);
    connect(f->actionCopy, &QAction::triggered, this, &MainWindow::copy);
    connect(f->actionPaste, &QAction::triggered, this, &MainWindow::paste);
    // setChecked() emits no triggered, so showing the stored choice does not run
    // toggleMetricsReporting().
    f->actionReportUsageMetrics->setChecked(VLSettings::instance()->reportMetrics());
}

void MainWindow::setUpDeviceModeMenu()
{
    m_deviceModeGroup = new QActionGroup(this);
    m_deviceModeGroup->setExclusive(true);
    connect(m_deviceModeGroup, &QActionGroup::triggered, this, &MainWindow::updateDeviceMode);
    m_deviceModeGroup->addAction(m_form->actionPellix_Nova);
    m_deviceModeGroup->addAction(m_form->actionPellix_Wren);
    m_form->menuDevice_Mode->addActions(m_deviceModeGroup->actions());
    // The setting holds the text of a menu entry, as updateDeviceMode() stores it. If no entry has
    // that text, none is checked.
    const QString mode = VLSettings::instance()->deviceMode();
    for (QAction* action : m_deviceModeGroup->actions()) {
        if (action->text() == mode) {
            action->setChecked(true);
            break;
        }
    }
}

void MainWindow::setUpUpdateManager()
{
    m_updateManager = new Pellix::Update::UpdateManager;
    // An installation goes through close() as well, so an open book that cannot be closed holds it
    // back in closeEvent().
    connect(m_updateManager, &Pellix::Update::UpdateManager::installRequested, this, &QWidget::close);
    // The first check starts once the event loop runs.
    QTimer::singleShot(0, m_updateManager, &Pellix::Update::UpdateManager::init);
}

void MainWindow::setUpTabShortcuts()
{
    QTabWidget* tabs = m_form->pageTabWidget;
    // Ctrl+1 picks index 0, Ctrl+2 index 1 and Ctrl+3 index 2. On the welcome screen only index 0
    // exists, and the tab widget ignores an index it does not have.
    const Qt::Key keys[] = {Qt::Key_1, Qt::Key_2, Qt::Key_3};
    for (int index = 0; index < 3; ++index) {
        auto* shortcut = new QShortcut(QKeySequence(Qt::CTRL | keys[index]), tabs);
        // Makes the shortcut work while another window of the application, such as a floating
        // dock, is the active one.
        shortcut->setContext(Qt::ApplicationShortcut);
        connect(shortcut, &QShortcut::activated, tabs, [tabs, index] { tabs->setCurrentIndex(index); });
    }
}

// The book's life cycle

void MainWindow::hideWelcome()
{
    QTabWidget* tabs = m_form->pageTabWidget;
    // clear() takes the pages out without deleting them, so the form's widgets can be put in again
    // for each book. The order matters: showsPaneActions() expects the preview at index 2.
    tabs->clear();
    tabs->insertTab(0, m_form->designTab, QIcon(QStringLiteral(":/icon/icons/designview.svg")), tr("Design"));
    tabs->insertTab(1, m_form->htmlEditorTab, QIcon(QStringLiteral(":/icon/icons/text-html.svg")), tr("HTML"));
    tabs->insertTab(2, m_form->previewTab, QIcon(QStringLiteral(":/icon/icons/preview.svg")), tr("HTML Preview"));
    consoleDock()->clear();
}

void MainWindow::showWelcome()
{
    QTabWidget* tabs = m_form->pageTabWidget;
    tabs->clear();
    tabs->insertTab(0, m_form->welcomeTab, QIcon(QStringLiteral(":/icon/icons/empty.png")), tr("Welcome"));
}

void MainWindow::showConsole()
{
    consoleDock()->show();
}

void MainWindow::appendConsoleMessage(const QString& text)
{
    // A message that arrives while the window is being destroyed may find no dock and is dropped.
    if (ConsoleDock* console = consoleDock())
        console->appendConsoleMessage(text);
}

void MainWindow::showErrorDialog(const QString& message)
{
    // The controller's errors are its own markup (a link, line breaks).
    UserDialogs::instance()->message(nullptr, QMessageBox::NoIcon, SharedConstants::appDisplayName, message,
                                     QMessageBox::Ok, QMessageBox::NoButton, Qt::RichText);
}

void MainWindow::updateMenus()
{
    // Nothing to update while the window is taken apart.
    if (!m_form || !m_bookController)
        return;
    UpdateMenuAction update(this);
    update.perform();
}

void MainWindow::setUpBookLoad()
{
    // The tab manager has to exist before its toolbars and docks can be placed, and the font dock
    // it brings must be in the window before setUpPlugInWidgets() restores the layout.
    if (Pellix::FixedLayoutBook* book = currentBook()) {
        // The form's toolbars are in the window before its layout is
        // restored: the layout places and shows them too.
        updateToolbars();
        setUpTabManager();
        setUpPlugInWidgets();
        if (m_fontManager)
            m_fontManager->setContextBook(book);
        consoleDock()->hide();
    }
    // Reached without a book too, in which case the toolbars leave the window.
    updateToolbars();
    // Makes the next call of updateComicPageTabs() refresh plug-ins and menus even if the same tab
    // is in front.
    m_lastPlugInTab = nullptr;
}

void MainWindow::handleBookClose()
{
    // Has to happen while the book is still open: the layout is filed under the book's type, and
    // without a book nothing is saved.
    saveWindowLayout();
    updateToolbars();
}

void MainWindow::clearUI()
{
    // If a book is open by now, the editors belong to it and must stay.
    if (currentBook())
        return;
    if (m_tabManager) {
        // The plug-ins go first, while the tab manager that supplied them still exists.
        removePlacedPlugIns();
        deleteTabManager();
    }
    // The font dock lasts for one book; setUpFontManager() makes a new one for the next. It is
    // found by its class among the docks, and the page manager's dock stays in the list.
    const auto fonts = std::find_if(m_mainDocks.begin(), m_mainDocks.end(), [](QDockWidget* dock) {
        return qobject_cast<FontManagerDockWidget*>(dock) != nullptr;
    });
    if (fonts != m_mainDocks.end()) {
        QDockWidget* dock = *fonts;
        m_mainDocks.erase(fonts);
        removeDockWidget(dock);
        // Out of the window's children at once: the menus list those.
        dock->setParent(nullptr);
        dock->deleteLater();
    }
    m_currentPlugIns.clear();
    m_hiddenForTab.clear();
    m_bookController->setTabManager(nullptr);
    if (m_consoleDock)
        m_consoleDock->clear();
    m_lastPlugInTab = nullptr;
}

// Takes every placed toolbar and dock out of the window and schedules its
// deletion; each plug-in is cleared then and never reached again.
void MainWindow::removePlacedPlugIns()
{
    // Works on a copy after emptying the member lists, so that code called while the widgets are
    // taken out finds no half-removed plug-in in them.
    const QList<PlacedPlugin> placed = m_placedPlugIns;
    m_placedPlugIns.clear();
    m_currentPlugIns.clear();
    m_hiddenForTab.clear();
    for (const PlacedPlugin& one : placed) {
        QWidget* widget = nullptr;
        if (QDockWidget* dock = one.dock()) {
            removeDockWidget(dock);
            widget = dock;
        } else if (QToolBar* toolBar = one.toolBar()) {
            removeToolBar(toolBar);
            widget = toolBar;
        }
        if (widget) {
            // Out of the window's children at once: the menus list those.
            widget->setParent(nullptr);
            widget->deleteLater();
        }
        // deleteLater() has only scheduled the deletion, so the plug-in can still be reached here.
        if (PluginWidget* plugin = one.plugin())
            plugin->clear();
    }
}

// The editors of the open book

void MainWindow::deleteTabManager()
{
    if (m_tabManager) {
        m_tabManager->clearTabs();
        delete m_tabManager;
        m_tabManager = nullptr;
    }
    // Needs a live controller, which is why the destructor calls this method before deleting it.
    m_bookController->setTabManager(nullptr);
}

void MainWindow::setUpTabManager()
{
    // One per book: the page manager reports a book's pages once.
    if (m_tabManager)
        return;
    Ui_MainWindow* f = m_form;
    m_tabManager = new TabManager(f->pageTabWidget);
    m_bookController->setTabManager(m_tabManager);
    // Connected before updateMenus(), so the menus are updated when m_currentPlugIns already
    // belongs to the new tab.
    connect(m_tabManager, &TabManager::tabsChanged, this, &MainWindow::updatePlugInWidgets);
    connect(m_tabManager, &TabManager::tabsChanged, this, &MainWindow::updateMenus);
    connect(pageManager(), &BookManagerDock::pageChanged, m_tabManager,
            static_cast<bool (TabManager::*)(Pellix::Page*)>(&TabManager::changePage));
    connect(f->actionNextPane, &QAction::triggered, m_tabManager, &TabManager::nextPaneRequested);
    connect(f->actionPreviousPane, &QAction::triggered, m_tabManager, &TabManager::previousPaneRequested);
    connect(f->actionHtml_View, &QAction::triggered, m_tabManager, &TabManager::toggleHtmlView);
    connect(f->actionPreview, &QAction::triggered, m_tabManager, &TabManager::togglePreview);
    // Hands the new manager the current check marks of both View entries, so a choice made with
    // one book carries over to the next.
    m_tabManager->toggleHtmlView(f->actionHtml_View->isChecked());
    m_tabManager->togglePreview(f->actionPreview->isChecked());
    setUpFontManager();
}

void MainWindow::setUpFontManager()
{
    m_fontManager = new FontManagerDockWidget;
    addDockWidget(Qt::RightDockWidgetArea, m_fontManager);
    m_mainDocks.append(m_fontManager);
    // Connected after the window's own: the last to hear of the close.
    connect(m_bookController, &BookController::bookClosed, m_fontManager, &FontManagerDockWidget::clearFontManager);
    connect(m_fontManager, &FontManagerDockWidget::fontManagerLoaded, m_tabManager, &TabManager::saveAndReloadPage);
    connect(this, &MainWindow::newEmbededFontAdded, m_fontManager, &FontManagerDockWidget::addNewFont);
    connect(m_fontManager, &FontManagerDockWidget::consoleMessage, this, &MainWindow::appendConsoleMessage);
    m_fontManager->hide();
}

void MainWindow::setUpPlugInWidgets()
{
    Pellix::FixedLayoutBook* book = currentBook();
    if (!book || !m_tabManager)
        return;
    // The design view made anew below brings plug-ins of its own.
    removePlacedPlugIns();
    logger().debug(QStringLiteral("Setting up tab manager"));
    // Must come before plugInWidgets() is asked, since the tabs are prepared for the type of book
    // here.
    m_tabManager->setBook(int(book->metadata().bookType()));

    m_placedPlugIns = PlacedPlugin::ofAll(m_tabManager->plugInWidgets());
    for (const PlacedPlugin& placed : qAsConst(m_placedPlugIns)) {
        if (QToolBar* toolBar = placed.toolBar()) {
            addToolBar(toolBar);
        } else if (QDockWidget* dock = placed.dock()) {
            // A dock no restored layout has named yet has no place to go
            // back to; added, the layout restored next places it.
            if (!restoreDockWidget(dock))
                addDockWidget(Qt::RightDockWidgetArea, dock);
        }
    }
    // Comes after the toolbars and docks are in the window, because a layout can only place what
    // is there.
    restoreWindowLayout();
    // Records what the restored layout shows. updatePlugInWidgets() later uses this flag to decide
    // which plug-ins come back with their tab.
    for (const PlacedPlugin& placed : qAsConst(m_placedPlugIns)) {
        if (PluginWidget* plugin = placed.plugin())
            plugin->visible = plugin->isVisible();
    }
}

void MainWindow::updatePlugInWidgets()
{
    // Swaps the plug-ins of the tab left behind for those of the tab now in front. Each one's
    // visibility is noted before it is hidden: a toolbar the user closed has visible set to false
    // and stays closed when its tab returns. If the tab has not changed, the same plug-ins are
    // hidden and shown again with the same result.
    if (m_tabManager) {
        for (const PlacedPlugin& placed : qAsConst(m_currentPlugIns)) {
            if (PluginWidget* plugin = placed.plugin()) {
                plugin->visible = plugin->isVisible();
                plugin->setVisible(false);
                m_hiddenForTab.append(placed);
            }
        }
        m_currentPlugIns = PlacedPlugin::ofAll(m_tabManager->currentPlugInWidgets());
        for (const PlacedPlugin& placed : qAsConst(m_currentPlugIns)) {
            // A plug-in of the tab in front must leave the hidden list, or it would stay there and
            // be listed again at each change of tab.
            removeHiddenForTab(placed);
            PluginWidget* plugin = placed.plugin();
            if (plugin && plugin->visible)
                plugin->setVisible(true);
        }
    }

    const bool panels = showsPaneActions();
    m_form->actionNextPane->setVisible(panels);
    m_form->actionPreviousPane->setVisible(panels);
    if (panels)
        updatePaneToolTips();
}

void MainWindow::removeHiddenForTab(const PlacedPlugin& placed)
{
    // Runs backwards, so that removing an entry does not shift those still to be visited.
    for (int i = m_hiddenForTab.size() - 1; i >= 0; --i) {
        if (m_hiddenForTab.at(i).object() == placed.object())
            m_hiddenForTab.removeAt(i);
    }
}

// The panel commands belong to the preview of a manga book.
bool MainWindow::showsPaneActions() const
{
    Pellix::FixedLayoutBook* book = currentBook();
    // 2 is the index hideWelcome() gives the preview tab.
    return m_tabManager && m_tabManager->currentIndex() == 2 && book && book->bookType() == int(BookType::Manga);
}

void MainWindow::updatePaneToolTips()
{
    Pellix::FixedLayoutBook* book = currentBook();
    // Right to left, the next panel in reading order lies to the left.
    const bool rightToLeft = book && book->metadata().isRightToLeft();
    // Only the names are swapped; the commands behind the actions stay the same. In a
    // right-to-left book actionNextPane reads "Previous Panel".
    const QString next = rightToLeft ? tr("Previous Panel") : tr("Next Panel");
    const QString previous = rightToLeft ? tr("Next Panel") : tr("Previous Panel");
    // The text shows in the toolbar's overflow menu; it says what the tip says.
    m_form->actionNextPane->setText(next);
    m_form->actionNextPane->setToolTip(next);
    m_form->actionPreviousPane->setText(previous);
    m_form->actionPreviousPane->setToolTip(previous);
}

void MainWindow::updateComicPageTabs()
{
    Pellix::FixedLayoutBook* book = currentBook();
    if (!book || book->pageCount() == 0 || !m_tabManager)
        return;
    GenericTab* tab = m_tabManager->currentTab();
    Pellix::Page* page = pageManager()->currentPage();
    // Moving from page to page within one tab skips the refresh of plug-ins and menus. It is done
    // when the tab differs from the last one seen, when none has been seen, or when there is no
    // page.
    const bool refresh = !page || !m_lastPlugInTab || tab != m_lastPlugInTab;
    m_tabManager->changePage(page, false);
    if (refresh) {
        updatePlugInWidgets();
        updateMenus();
        m_lastPlugInTab = tab;
    }
    // Undoes the assignment above when there is no page, so the next page selected counts as a
    // fresh start and refreshes again.
    if (!page)
        m_lastPlugInTab = nullptr;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    logger().info(QStringLiteral("Shutting down"));
    // Comes before closeBook(), since the layout can only be saved while the book is open.
    saveWindowLayout();
    if (!m_bookController->closeBook(true, true)) {
        // Cancelled, or the book could not be saved: keep running with it.
        event->ignore();
        return;
    }
    // Reached only when the book is closed, so the update manager does not hear of an exit that
    // was called off.
    m_updateManager->programClosed();
    event->accept();
    QMainWindow::closeEvent(event);
    // A normal exit leaves no crash dumps behind.
    deleteCrashDumps();
}

void MainWindow::showEvent(QShowEvent* event)
{
    // Low priority puts this request behind the events already waiting, so the window is updated
    // once more after them.
    QCoreApplication::postEvent(this, new QEvent(QEvent::UpdateRequest), Qt::LowEventPriority);
    QMainWindow::showEvent(event);
}

// Context menu of the dock and toolbar areas

// A dock or toolbar of the window belongs in its menus unless it is a
// plug-in of a tab not shown now.
bool MainWindow::isShownPlugInType(QObject* widget) const
{
    // A widget that is no plug-in belongs in the menus at all times. Plug-ins are matched by type,
    // not by object, against those of the tab in front.
    const auto* plugin = dynamic_cast<PluginWidget*>(widget);
    if (!plugin)
        return true;
    for (const PlacedPlugin& placed : m_currentPlugIns) {
        const PluginWidget* current = placed.plugin();
        if (current && current->type() == plugin->type())
            return true;
    }
    return false;
}

QMenu* MainWindow::createPopupMenu()
{
    // Made anew for each call, so it lists what the window holds at that moment. The searches
    // below look at direct children only, which is why removed docks and toolbars lose their
    // parent at once.
    auto* menu = new QMenu(this);
    const QList<QDockWidget*> docks = findChildren<QDockWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QDockWidget* dock : docks) {
        if (isShownPlugInType(dock))
            menu->addAction(dock->toggleViewAction());
    }
    if (!docks.isEmpty())
        menu->addSeparator();
    // Plug-ins that are actions are not found among the window's docks and toolbars, so they are
    // taken from the current list.
    for (const PlacedPlugin& placed : qAsConst(m_currentPlugIns)) {
        if (QAction* action = placed.action())
            menu->addAction(action);
    }
    menu->addAction(m_form->actionHtml_View);
    menu->addAction(m_form->actionPreview);
    menu->addSeparator();
    QMenu* toolbars = menu->addMenu(tr("Toolbars"));
    for (QToolBar* toolbar : findChildren<QToolBar*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (isShownPlugInType(toolbar))
            toolbars->addAction(toolbar->toggleViewAction());
    }
    return menu;
}

void MainWindow::setDockTogglesEnabled(bool enabled)
{
    Pellix::FixedLayoutBook* book = currentBook();
    const bool manga = book && book->bookType() == int(BookType::Manga);
    for (QDockWidget* dock : qAsConst(m_mainDocks)) {
        dock->toggleViewAction()->setEnabled(enabled);
        // For a manga book the font dock's entry is hidden, not merely disabled.
        if (dock == m_fontManager)
            dock->toggleViewAction()->setVisible(!manga);
    }
}

// Window layouts

void MainWindow::saveWindowLayout()
{
    Pellix::FixedLayoutBook* book = currentBook();
    if (!book)
        return;
    // Plug-ins hidden because another tab is in front go into the layout
    // as their own tab shows them.
    QList<PlacedPlugin> shownForSaving;
    for (const PlacedPlugin& placed : qAsConst(m_hiddenForTab)) {
        PluginWidget* plugin = placed.plugin();
        // The flag says what the plug-in's own tab showed, isVisible() what is on screen now. If
        // they differ this way, the plug-in is hidden only because of the tab change and is shown
        // for the moment of saving; one the user closed is not.
        if (plugin && !placed.action() && plugin->visible && !plugin->isVisible()) {
            plugin->setVisible(true);
            shownForSaving << placed;
        }
    }
    WindowLayouts::save(this, int(book->metadata().bookType()));
    // Hides again exactly those shown above, which leaves the plug-ins as the user had them.
    for (const PlacedPlugin& placed : qAsConst(shownForSaving)) {
        if (PluginWidget* plugin = placed.plugin())
            plugin->setVisible(false);
    }
    showMaximized();
}

void MainWindow::restoreWindowLayout()
{
    Pellix::FixedLayoutBook* book = currentBook();
    if (!book)
        return;
    WindowLayouts::restore(this, int(book->metadata().bookType()));
    showMaximized();
}

// Crash reports and feedback

QString MainWindow::listCrashDumps() const
{
    QDir folder;
    const QStringList dumps = dumpFiles(&folder);
    // The list is sorted newest first, so this is the latest dump; an empty string means there is
    // none.
    return dumps.isEmpty() ? QString() : dumps.constFirst();
}

bool MainWindow::askToSendCrashReport()
{
    ConfirmationDialog dialog(nullptr);
    dialog.setWindowTitle(SharedConstants::appDisplayName);
    dialog.setMessage(tr("The application closed unexpectedly the last time it was used. \n\n Do you wish to "
                         "send the error report to Corvex?"));
    dialog.setLearnMoreVisible(false);
    return UserDialogs::instance()->execDialog(&dialog) == QDialog::Accepted;
}

void MainWindow::checkCrashReport()
{
    const QString dump = listCrashDumps();
    // Without a dump the user is not asked at all.
    if (dump.isEmpty() || !askToSendCrashReport())
        return;
    const QString subject = fillIn(tr("%1 - Crash Report"), {SharedConstants::appDisplayName, appVersion()});
    // The link carries text only, so the mail tells the user what to attach. For a dump named
    // "a.dmp" the fourth value is "TZRA/a.dmp", relative to the folder given as the second.
    const QString body = fillIn(tr("Application : %1 \n\n1. Please go to location %2\n\n2. Attach files %3 and "
                                   "%4\n\n3. Please provide any other comments"),
                                {appVersionStamp(), userFolder().absolutePath(),
                                 appShortName() + QStringLiteral(".log"), dumpFolderName + QLatin1Char('/') + dump});
    openMail(subject, body);
}

void MainWindow::deleteCrashDumps()
{
    QDir folder;
    // Removes each dump in the list, not just the one a report named.
    for (const QString& dump : dumpFiles(&folder))
        QFile::remove(folder.absoluteFilePath(dump));
}

void MainWindow::sendFeedback()
{
    const QString subject = fillIn(tr("%1 - %2 Feedback"), {SharedConstants::appDisplayName, appVersion()});
    const QString body = fillIn(tr("Application : %1 \n\n We always appreciate your feedback.\n\n If you are "
                                   "reporting a problem with the application, please describe the steps you "
                                   "took when you encountered the problem."),
                                {appVersionStamp(), logFilePath()});
    openMail(subject, body);
}

void MainWindow::openMail(const QString& subject, const QString& body)
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    // If no address is stored the path is empty, and the mail has no recipient filled in.
    url.setPath(QSettings().value(supportAddressKey).toString().trimmed());
    // Values go in percent-encoded: "&", "#", "%" or "=" in a path must not
    // end or change the field they are in.
    QUrlQuery query;
    query.addQueryItem(QStringLiteral("subject"), QString::fromLatin1(QUrl::toPercentEncoding(subject)));
    query.addQueryItem(QStringLiteral("body"), QString::fromLatin1(QUrl::toPercentEncoding(body)));
    url.setQuery(query);
    QDesktopServices::openUrl(url);
}

// Commands

void MainWindow::updateDeviceMode(QAction* action)
{
    // The entry's text is the stored value; setUpDeviceModeMenu() compares against the same text
    // at the next start.
    VLSettings::instance()->setDeviceMode(action->text());
    // The page shows again at the new device size.
    if (m_tabManager)
        m_tabManager->saveAndReloadPage();
}

void MainWindow::setLandscapeView(bool landscape)
{
    Pellix::FixedLayoutBook* book = currentBook();
    // The view mode changes only for a manga book without an orientation lock. For other books
    // landscapeView keeps its value, but the page manager and tabs are still refreshed.
    if (book && book->bookType() == int(BookType::Manga) && book->metadata().orientationLock() == OrientationLock::None)
        landscapeView = landscape ? 1 : 0;
    pageManager()->updateBookManager(false);
    updateComicPageTabs();
}

void MainWindow::setPortraitViewMode()
{
    setLandscapeView(false);
}

void MainWindow::setLandscapeViewMode()
{
    setLandscapeView(true);
}

void MainWindow::detectPanesInAllPages()
{
    // Event loops run further down, and the book can be closed in one of them; the guarded pointer
    // then turns null.
    QPointer<Pellix::FixedLayoutBook> book = currentBook();
    if (!book || book->bookType() != int(BookType::Comic))
        return;
    const QMessageBox::StandardButton answer = UserDialogs::instance()->message(
        this, QMessageBox::Question, SharedConstants::appDisplayName,
        tr("Detecting panels will remove all existing Pellix Panels across the book. Do you wish to proceed?"),
        QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok);
    if (answer != QMessageBox::Ok)
        return;
    logger().info(QStringLiteral("Detecting panes in all pages..."));

    const int pageCount = book->pageCount();
    QProgressDialog progress(this, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    progress.setWindowTitle(SharedConstants::appDisplayName);
    progress.setLabelText(tr("Detecting Panels..."));
    // The values set below end at pageCount - 1, for three pages 0, 1 and 2. The maximum is not
    // reached, so the dialog does not reset itself and close() ends it.
    progress.setRange(0, pageCount);
    progress.setModal(true);
    // Escape ends the command like Cancel and closing.
    bool rejected = false;
    connect(&progress, &QDialog::rejected, this, [&rejected] { rejected = true; });
    const auto cancelled = [&] { return rejected || progress.wasCanceled(); };
    progress.show();

    for (int i = 0; i < pageCount && !cancelled(); ++i) {
        auto* page = qobject_cast<Pellix::ComicPage*>(book->page(i));
        // Pages that are not comic pages, have no layout or whose scaling state is Failed are
        // passed over, but they still count towards the progress.
        if (page && page->layout() && page->layout()->scalingState(0) != Pellix::ImageScalingState::Failed) {
            // One page at a time; the interface stays alive while it runs.
            RegionDetectionThread thread(page);
            QEventLoop waiting;
            // The signal comes from the other thread, so Qt queues it for the waiting loop. It is
            // not lost even if the detection ends before exec() is entered.
            connect(&thread, &QThread::finished, &waiting, &QEventLoop::quit);
            thread.start(QThread::NormalPriority);
            waiting.exec();
            // finished is emitted shortly before the thread has really ended, and a QThread must
            // not be destroyed while it still runs.
            thread.wait();
        }
        // Closed meanwhile: nothing of it is left to show.
        if (!book || cancelled())
            break;
        progress.setValue(i);
        // If this page is the one on display, it is shown again with its new panels at once.
        if (page && page == pageManager()->currentPage() && m_tabManager)
            m_tabManager->changePage(page, true);
    }
    progress.close();
}

void MainWindow::addEmbeddedFont()
{
    Pellix::FixedLayoutBook* book = currentBook();
    if (!book)
        return;
    const QStringList fonts = UserDialogs::instance()->openFileNames(
        this, tr("Add Font"), VLSettings::instance()->path(VLSettings::ResourcesDir),
        QStringLiteral("OPF Files (*.ttf *otf)"));
    for (const QString& font : fonts) {
        book->addFont(font);
        // The font dock hears of the font through this signal, after the book has been given it.
        emit newEmbededFontAdded(font);
    }
    if (fonts.isEmpty())
        return;
    // The pages load the fonts afresh.
    QWebSettings::clearMemoryCaches();
    if (m_tabManager)
        m_tabManager->saveAndReloadPage();
}

void MainWindow::showAboutDialog()
{
    AboutDialog dialog;
    dialog.setModal(true);
    UserDialogs::instance()->execDialog(&dialog);
}

void MainWindow::openUserGuideInExternalBrowser()
{
    // The guide of the interface language, else the English one: opening a
    // missing file would show nothing at all.
    const QDir folder(userGuideFolder());
    QStringList codes{LocalizationUtils::language(), LocalizationUtils::defaultLanguage};
    // When the interface already uses the default language both codes are equal, and one attempt
    // is enough.
    codes.removeDuplicates();
    QString path;
    for (const QString& code : qAsConst(codes)) {
        path = folder.absoluteFilePath(QStringLiteral("TZRAUserGuide_%1.pdf").arg(code));
        if (QFileInfo(path).isFile())
            break;
        logger().warn(QStringLiteral("User guide not found: ") + path);
        // An empty path after the loop is the sign that no guide was found for either code.
        path.clear();
    }
    if (path.isEmpty()) {
        const QString where = QDir::toNativeSeparators(folder.absolutePath());
        UserDialogs::warning(this, SharedConstants::appDisplayName,
                             tr("The user guide could not be found in %1.").arg(where));
        return;
    }
    logger().info(path);
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        return;
    // A desktop without a PDF viewer: the user can still open the file by hand.
    logger().warn(QStringLiteral("No program opened the user guide ") + path);
    UserDialogs::warning(
        this, SharedConstants::appDisplayName,
        tr("No program to open PDF files was found. The user guide is %1.").arg(QDir::toNativeSeparators(path)));
}

void MainWindow::toggleMetricsReporting(bool on)
{
    // Without a metric manager the choice is logged and has no other effect.
    if (Pellix::Metrics::MetricManager* manager = Pellix::Metrics::MetricManager::instance())
        manager->setEnabled(on);
    logger().info(QStringLiteral("Metrics Reporting set to : ") + QString::number(on ? 1 : 0));
}

void MainWindow::cut()
{
    // Cut, copy and paste are sent as key presses, so the widget with the focus carries them out
    // in its own way.
    postKeyEvents(Qt::Key_X);
}

void MainWindow::copy()
{
    postKeyEvents(Qt::Key_C);
}

void MainWindow::paste()
{
    postKeyEvents(Qt::Key_V);
}

QList<QAction*> MainWindow::editActions() const
{
    // postKeyEvents() saves and restores the shortcuts by their position in this list, so each
    // call has to give the same order.
    return {m_form->actionCut, m_form->actionCopy, m_form->actionPaste};
}

void MainWindow::postKeyEvents(Qt::Key key)
{
    // Guarded, because handling the key press may delete the widget; the release is then not sent.
    QPointer<QWidget> focus = QApplication::focusWidget();
    // A nested call would save the shortcuts after they had been emptied and put back empty ones,
    // so it is turned away.
    if (!focus || m_postingKeys)
        return;
    // A key press made by the program is tried as a shortcut before it
    // reaches the widget; with the edit actions' own shortcuts in place it
    // would come straight back here instead of to the widget's editing.
    m_postingKeys = true;
    QList<QKeySequence> shortcuts;
    for (QAction* action : editActions()) {
        shortcuts.append(action->shortcut());
        action->setShortcut(QKeySequence());
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::ControlModifier);
    // sendEvent() returns only after the event has been handled, so the shortcuts can be put back
    // right after these calls.
    QCoreApplication::sendEvent(focus, &press);
    if (focus) {
        QKeyEvent release(QEvent::KeyRelease, key, Qt::ControlModifier);
        QCoreApplication::sendEvent(focus, &release);
    }
    const QList<QAction*> actions = editActions();
    for (int i = 0; i < actions.size(); ++i)
        actions.at(i)->setShortcut(shortcuts.at(i));
    m_postingKeys = false;
}
