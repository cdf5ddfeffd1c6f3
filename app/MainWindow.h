#pragma once

#include <QDir>
#include <QList>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QTranslator>
#include <QUrl>

#include <log4cplus/appender.h>

#include "PlacedPlugin.h"

class BookController;
class BookManagerDock;
class ConsoleDock;
class FontManagerDockWidget;
class GenericTab;
class ShellDesignViewHost;
class QActionGroup;
class QDockWidget;
class QMenu;
class SettingsDialog;
class TabManager;
class Ui_MainWindow;

namespace Pellix {
class FixedLayoutBook;
namespace Update {
class UpdateManager;
}
} // namespace Pellix

// The program's one top-level window and the owner of the shell's
// long-lived objects: its form, the book controller, the page manager and
// console docks, the preferences dialog, the update manager, the interface
// translator and the root log appender. Closing it is the normal way out.
class MainWindow : public QMainWindow
{
    Q_OBJECT

public:
    MainWindow();
    ~MainWindow() override;

    // The process-wide window, made on the first call.
    static MainWindow* instance();

    Pellix::FixedLayoutBook* currentBook() const;
    BookController* bookController() const { return m_bookController; }
    Ui_MainWindow* form() const { return m_form; }
    // The two docks are built once the window is up, or on the first call.
    ConsoleDock* consoleDock();
    BookManagerDock* pageManager();
    QMenu* languageMenu() const { return m_languageMenu; }
    // Made on the first call, as a child of the window.
    SettingsDialog* preferencesDialog();
    QActionGroup* deviceModeGroup() const { return m_deviceModeGroup; }
    QActionGroup* languageGroup() const { return m_languageGroup; }
    Pellix::Update::UpdateManager* updateManager() const { return m_updateManager; }
    // The editor tabs of the open book; null while no book is set up.
    TabManager* tabManager() const { return m_tabManager; }
    // The open book's font manager dock; null while no book is set up.
    FontManagerDockWidget* fontManager() const;

    // Non-zero while a manga book is shown as two-page spreads.
    int landscapeView = 0;
    // Switches the two-page view of a manga book without orientation lock
    // (other books keep the flag) and shows the pages again.
    void setLandscapeView(bool landscape);

    // ~/.pellix, made when missing; the home folder when it can be neither
    // entered nor made.
    static QDir userFolder();
    // The crash dumps' folder "TZRA" inside userFolder(), made when missing.
    static QDir dumpFolder();
    static QString logFilePath();
    // The folder of the interface translations: "locale" beside the program
    // unless set otherwise.
    static QString translationFolder();
    static void setTranslationFolder(const QString& folder);
    // The folder of the user guides "TZRAUserGuide_<code>.pdf": the
    // program's own unless set otherwise.
    static QString userGuideFolder();
    static void setUserGuideFolder(const QString& folder);
    // The address crash reports and feedback go to (configuration).
    static const QString supportAddressKey;

    // Crash reports.
    QString listCrashDumps() const;
    bool askToSendCrashReport();
    void checkCrashReport();
    void deleteCrashDumps();

    void loadTranslator(const QString& code);
    void retranslate();

    // The window's context menu of its dock and toolbar areas; the menu
    // update also copies it into the View menu. The caller owns it.
    QMenu* createPopupMenu() override;
    void setDockTogglesEnabled(bool enabled);

    // The arrangement of docks and toolbars for the open book's kind.
    void saveWindowLayout();
    void restoreWindowLayout();

public slots:
    void hideWelcome();
    void showWelcome();
    void showConsole();
    void appendConsoleMessage(const QString& text);
    void showErrorDialog(const QString& message);
    void updateMenus();
    void setUpBookLoad();
    void handleBookClose();
    QString getPellixDir() const;
    void clearUI();
    void updateLanguage(QAction* action);
    void sendFeedback();
    void updateDeviceMode(QAction* action);
    void showAboutDialog();
    void openUserGuideInExternalBrowser();
    void toggleMetricsReporting(bool on);
    void cut();
    void copy();
    void paste();
    void postKeyEvents(Qt::Key key);
    void updatePlugInWidgets();
    void updateComicPageTabs();
    void setPortraitViewMode();
    void setLandscapeViewMode();
    void detectPanesInAllPages();
    void addEmbeddedFont();

signals:
    void newEmbededFontAdded(const QString& path);

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void setUpLogging();
    void logVersion();
    void restoreLanguage();
    void storeFirstLanguage();
    void setUpBookController();
    void setUpLanguageMenu();
    void setUpDocks();
    void setUpPageManager();
    void setUpConsole();
    void updateToolbars();
    void setUpMenuConnections();
    void setUpDeviceModeMenu();
    void setUpUpdateManager();
    void setUpTabShortcuts();
    void setUpTabManager();
    void setUpFontManager();
    void setUpPlugInWidgets();
    void removePlacedPlugIns();
    void deleteTabManager();
    bool isShownPlugInType(QObject* widget) const;
    void removeHiddenForTab(const PlacedPlugin& placed);
    bool showsPaneActions() const;
    // The panel commands' tips by the open book's reading direction.
    void updatePaneToolTips();
    void openMail(const QString& subject, const QString& body);
    QList<QAction*> editActions() const;

    Ui_MainWindow* m_form = nullptr;
    BookManagerDock* m_pageManager = nullptr;
    ConsoleDock* m_consoleDock = nullptr;
    QList<QDockWidget*> m_mainDocks;
    Pellix::Update::UpdateManager* m_updateManager = nullptr;
    SettingsDialog* m_preferencesDialog = nullptr;
    QMenu* m_languageMenu = nullptr;
    QActionGroup* m_languageGroup = nullptr;
    QActionGroup* m_deviceModeGroup = nullptr;
    QTranslator m_translator;
    // The toolkit's own texts (standard buttons, wizards, file dialogs) in
    // the same language, "qtbase_<code>.qm" beside the program's file.
    QTranslator m_toolkitTranslator;
    // On a first start, the language chosen for want of a stored one until
    // it is stored.
    QString m_unstoredLanguage;
    log4cplus::SharedAppenderPtr m_logAppender;
    BookController* m_bookController = nullptr;
    // Set while the edit commands hand their keys to the focus widget.
    bool m_postingKeys = false;
    TabManager* m_tabManager = nullptr;
    // Every plug-in the window placed for the open book, and those of the
    // tab shown; the design views make them, the window removes them.
    QList<PlacedPlugin> m_placedPlugIns;
    QList<PlacedPlugin> m_currentPlugIns;
    // Plug-ins hidden only because another tab is in front.
    QList<PlacedPlugin> m_hiddenForTab;
    QPointer<FontManagerDockWidget> m_fontManager;
    // The tab whose plug-ins were placed last; null forces the next page
    // selection to place them again.
    QPointer<GenericTab> m_lastPlugInTab;
    // What the design views and the preview ask of the shell.
    ShellDesignViewHost* m_designViewHost = nullptr;
};
