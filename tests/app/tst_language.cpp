/*
 * Runs the main window's Language menu against a small set of translation files, and checks the
 * entries, the tick, the shown texts, the log and the stored choice. The init() step fills a
 * temporary folder, points MainWindow at it and stores "fr"; a window reads both while it is
 * built, so a test that needs another folder or language sets it before making its window. A
 * switch is made by triggering a menu entry and then delivering the language events by hand, since
 * no event loop runs here. The folder and the language outlive the window, so cleanup() puts both
 * back.
 */
#include "TestMain.h"

#include "LogCapture.h"

#include "ui_MainWindow.h"

#include "LocalizationUtils.h"
#include "MainWindow.h"
#include "RegistryStore.h"
#include "SharedConstants.h"

#include <QActionGroup>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

namespace {

// The texts come in menu order, so a comparison with the result also checks the sorting of the
// entries.
QStringList entryTexts(const QMenu* menu)
{
    QStringList texts;
    for (QAction* action : menu->actions())
        texts << action->text();
    return texts;
}

// The result is a list, not a single code, so that a menu with no tick and one with several ticks
// both show up in a comparison.
QStringList checkedCodes(const QMenu* menu)
{
    QStringList codes;
    for (QAction* action : menu->actions())
        if (action->isChecked())
            codes << action->data().toString();
    return codes;
}

// Gives null when the code has no entry. The tests trigger the result unchecked, so they ask only
// for codes whose files init() has copied.
QAction* entry(const QMenu* menu, const QString& code)
{
    for (QAction* action : menu->actions())
        if (action->data().toString() == code)
            return action;
    return nullptr;
}

// Installing a translator makes the toolkit post LanguageChange to the top-level windows instead
// of sending it at once. The texts may still be the old ones until this runs; the null receiver
// delivers the event to every object waiting for it.
void deliverLanguageChange()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Nothing stored in either place, as before the first start.
void forgetLanguage()
{
    QSettings settings;
    settings.remove(LocalizationUtils::localeKey);
    settings.sync();
    // The whole file behind the registry store goes, not only the language value in it.
    QFile::remove(RegistryStore::filePath());
}

QString registryLanguage()
{
    return RegistryStore::value(LocalizationUtils::installerRegistryPath, LocalizationUtils::installerLanguageValue)
        .toString();
}

} // namespace

class LanguageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_folder;

private slots:
    // The order matters: the files must be in place and the folder set before a test builds its
    // window, as the entries are made from what is there at that time.
    void init()
    {
        // Fixture translations built by lrelease: German and French, one
        // without a name for itself, and a damaged file.
        m_folder = std::make_unique<QTemporaryDir>();
        for (const char* code : {"de", "fr", "xx"}) {
            const QString name = QStringLiteral("tzra_%1.qm").arg(QLatin1String(code));
            QVERIFY(QFile::copy(QStringLiteral(SL_LOCALE_FIXTURES "/") + name, m_folder->filePath(name)));
        }
        // The name fits the pattern of the others, as "de" gives tzra_de.qm, so the window tries
        // to load this file and has to cope with the failure.
        QFile corrupt(m_folder->filePath(QStringLiteral("tzra_yy.qm")));
        QVERIFY(corrupt.open(QIODevice::WriteOnly));
        corrupt.write("not a translation file at all");
        corrupt.close();
        MainWindow::setTranslationFolder(m_folder->path());
        LocalizationUtils::setLanguage(QStringLiteral("fr"));
    }
    void cleanup()
    {
        MainWindow::setTranslationFolder(QString());
        LocalizationUtils::setLanguage(QStringLiteral("en"));
        deliverLanguageChange();
    }

    void entriesFromTheTranslationFiles()
    {
        // Capturing starts before the window is made, because the messages checked below are
        // written by its constructor.
        LogCapture log;
        MainWindow window;
        QMenu* menu = window.languageMenu();
        QCOMPARE(menu->title(), QStringLiteral("Language"));
        QVERIFY(menu->isEnabled());
        // The file without a name for its language gives an empty entry; the
        // damaged one none.
        QCOMPARE(entryTexts(menu), (QStringList{"Deutsch", "Français", ""}));
        QStringList codes;
        for (QAction* action : menu->actions()) {
            codes << action->data().toString();
            QVERIFY(action->isCheckable());
            QCOMPARE(action->actionGroup(), window.languageGroup());
        }
        QCOMPARE(codes, (QStringList{"de", "fr", "xx"}));
        QCOMPARE(checkedCodes(menu), QStringList{"fr"});
        QVERIFY(window.languageGroup()->isExclusive());
        QVERIFY(log.contains(QStringLiteral("WARN"), QStringLiteral("Translator failed to loadtzra_yy.qm")));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Added language Deutsch")));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Locale changed to fr")));
        // The Settings menu holds it.
        QCOMPARE(window.form()->menuUtilities->actions().constLast(), menu->menuAction());
        // The stored language is in force from the start.
        QCOMPARE(window.form()->menuFile->title(), QStringLiteral("&Fichier"));
    }

    void switching()
    {
        MainWindow window;
        QMenu* menu = window.languageMenu();
        // Made after the window, so that "Locale changed" can only come from the switch and not
        // from the start.
        LogCapture log;
        entry(menu, QStringLiteral("de"))->trigger();
        deliverLanguageChange();
        QCOMPARE(LocalizationUtils::language(), QStringLiteral("de"));
        // With the key spelled out, the test fails if the name under which the choice is stored
        // ever changes.
        QCOMPARE(QSettings().value(QStringLiteral("ui/locale")).toString(), QStringLiteral("de"));
        QCOMPARE(checkedCodes(menu), QStringList{"de"});
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Locale changed to de")));
        QCOMPARE(window.form()->menuFile->title(), QStringLiteral("&Datei"));
        QCOMPARE(menu->title(), QStringLiteral("Sprache"));
        // The title and the About entry keep the display name.
        QCOMPARE(window.windowTitle(), SharedConstants::appDisplayName);
        QCOMPARE(window.form()->actionAboutPanelloom->text(), QStringLiteral("Über Storyloom"));
        // The welcome screen follows at once.
        auto* open = window.form()->welcomeTab->findChild<QPushButton*>(QStringLiteral("btnOpen"));
        QCOMPARE(open->text(), QStringLiteral("Ein vorhandenes Buch öffnen..."));
        QCOMPARE(window.form()->welcomeTab->windowTitle(), QStringLiteral("Willkommen"));

        // The ticked language again reloads the same translation.
        log.clear();
        // Triggering an entry that is already ticked in an exclusive group changes no check state
        // but still emits triggered(), so the reload must hang on that signal.
        entry(menu, QStringLiteral("de"))->trigger();
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Locale changed to de")));
        QCOMPARE(window.form()->menuFile->title(), QStringLiteral("&Datei"));

        // A language whose file has no translation of a text shows English.
        entry(menu, QStringLiteral("xx"))->trigger();
        deliverLanguageChange();
        QCOMPARE(window.form()->menuFile->title(), QStringLiteral("&Xile"));
        QCOMPARE(window.form()->actionAboutPanelloom->text(), QStringLiteral("About Storyloom"));
        QCOMPARE(open->text(), QStringLiteral("Open an Existing Book..."));
    }

    void systemLocaleChange()
    {
        // A precondition of the test's surroundings: the rest expects German, so another system
        // locale has to fail here and not further down.
        QCOMPARE(QLocale::system().name(), QStringLiteral("de_DE"));
        MainWindow window;
        LogCapture log;
        QEvent change(QEvent::LocaleChange);
        // Sent straight to the window, as the system would after a change of its locale. The
        // stored "fr" from init() is what must survive it.
        QCoreApplication::sendEvent(&window, &change);
        // de_DE falls back to the language's own file.
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Locale changed to de_DE")));
        QCOMPARE(window.form()->menuFile->title(), QStringLiteral("&Datei"));
        // Neither the stored choice nor the tick follow the system.
        QCOMPARE(QSettings().value(QStringLiteral("ui/locale")).toString(), QStringLiteral("fr"));
        QCOMPARE(checkedCodes(window.languageMenu()), QStringList{"fr"});
    }

    void aStoredLanguageWithoutAFile()
    {
        // The fixture folder holds no file for "ja", so there is no entry to tick and the source
        // texts stay.
        LocalizationUtils::setLanguage(QStringLiteral("ja"));
        MainWindow window;
        QVERIFY(checkedCodes(window.languageMenu()).isEmpty());
        QCOMPARE(window.form()->menuFile->title(), QStringLiteral("&File"));
    }

    void theFirstStartStoresItsLanguageOnceRunning()
    {
        // Undoes the "fr" that init() stored; otherwise the window would take that and have
        // nothing to choose.
        forgetLanguage();
        LogCapture log;
        MainWindow window;
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Locale changed to en")));
        QCOMPARE(log.count(QStringLiteral("INFO"), QStringLiteral("Using en")), 1);
        // Building the window writes no settings; the event loop's first
        // round stores the choice in both places.
        QVERIFY(QSettings().value(LocalizationUtils::localeKey).isNull());
        QVERIFY(registryLanguage().isEmpty());
        // The store waits as a queued call to the window, and this delivers just such calls. Work
        // started by a timer would not be reached by it.
        QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
        QCOMPARE(QSettings().value(LocalizationUtils::localeKey).toString(), QStringLiteral("en"));
        QCOMPARE(registryLanguage(), QStringLiteral("en"));
        QCOMPARE(log.count(QStringLiteral("INFO"), QStringLiteral("Using en")), 1);
    }

    void aLanguagePickedBeforeTheFirstStoreStays()
    {
        forgetLanguage();
        MainWindow window;
        // The choice is made while the window's own first store is still queued. When that call
        // runs, it must leave "de" alone and not write the language of the start over it.
        entry(window.languageMenu(), QStringLiteral("de"))->trigger();
        QCoreApplication::sendPostedEvents(&window, QEvent::MetaCall);
        QCOMPARE(QSettings().value(LocalizationUtils::localeKey).toString(), QStringLiteral("de"));
        QCOMPARE(registryLanguage(), QStringLiteral("de"));
        // Even one the program does not know.
        forgetLanguage();
        // The first window's queued call has already run, so it cannot write into the store that
        // was just emptied; only the second window's call is still to come.
        MainWindow second;
        entry(second.languageMenu(), QStringLiteral("xx"))->trigger();
        QCoreApplication::sendPostedEvents(&second, QEvent::MetaCall);
        QCOMPARE(QSettings().value(LocalizationUtils::localeKey).toString(), QStringLiteral("xx"));
    }

    void noTranslationFiles()
    {
        QTemporaryDir empty;
        MainWindow::setTranslationFolder(empty.path());
        MainWindow window;
        QVERIFY(window.languageMenu()->actions().isEmpty());
        QVERIFY(!window.languageMenu()->isEnabled());
        // A menu update sets the enabled states anew, and must not switch the empty menu on again.
        window.updateMenus();
        QVERIFY(!window.languageMenu()->isEnabled());
        QCOMPARE(window.form()->menuFile->title(), QStringLiteral("&File"));
    }

    void theProgramsOwnTranslations()
    {
        MainWindow::setTranslationFolder(QString());
        LocalizationUtils::setLanguage(QStringLiteral("en"));
        MainWindow window;
        // The entries are ordered by code, not by name: de, en, es, fr, it, ja, nl, pt, ru, zh.
        // That is why Nederlands follows 日本語.
        QCOMPARE(entryTexts(window.languageMenu()),
                 QString::fromUtf8("Deutsch|English|Español|Français|Italiano|日本語|Nederlands|Português|Русский|中文")
                     .split(QLatin1Char('|')));
        QCOMPARE(checkedCodes(window.languageMenu()), QStringList{"en"});
    }
};

// The class with Q_OBJECT is defined in this source file, so its generated code has to be included
// here, after the definition.
SL_TEST_MAIN(LanguageTest)
#include "tst_language.moc"
