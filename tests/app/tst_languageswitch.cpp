#include "TestMain.h"

#include "Artefacts.h"

#include "ui_MainWindow.h"

#include "LocalizationUtils.h"
#include "MainWindow.h"
#include "WelcomeScreen.h"
#include "SharedConstants.h"

#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QXmlStreamReader>

#include <memory>

namespace {

// The finished translations of a committed translation file, by source text
// (of any context).
QMultiHash<QString, QString> finishedTranslations(const QString& code)
{
    QMultiHash<QString, QString> translations;
    QFile file(QStringLiteral(SL_SOURCE_DIR "/app/locale/tzra_%1.ts").arg(code));
    if (!file.open(QIODevice::ReadOnly))
        return translations;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("source")) {
            source = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation")) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText();
            if (finished && !text.isEmpty())
                translations.insert(source, text);
        }
    }
    return translations;
}

// Every entry of the menu bar, submenus included, by its place ("menuFile/2"),
// but not the languages, which are named in their own language whatever the
// interface shows. The menu update may replace entries, never their places.
QMap<QString, QAction*> menuEntries(QMenuBar* bar, const QMenu* languages)
{
    QMap<QString, QAction*> entries;
    QList<QPair<QString, QList<QAction*>>> pending{{QStringLiteral("menuBar"), bar->actions()}};
    while (!pending.isEmpty()) {
        const auto [place, actions] = pending.takeFirst();
        for (int i = 0; i < actions.size(); ++i) {
            QAction* action = actions.at(i);
            if (action->isSeparator() || action->text().isEmpty())
                continue;
            entries.insert(place + QLatin1Char('/') + QString::number(i), action);
            if (QMenu* menu = action->menu(); menu && menu != languages)
                pending.append({menu->objectName(), menu->actions()});
        }
    }
    return entries;
}

QAction* languageEntry(const QMenu* languages, const QString& code)
{
    for (QAction* action : languages->actions())
        if (action->data().toString() == code)
            return action;
    return nullptr;
}

} // namespace

// The running window goes through every language of its Language menu, with
// the translations the build put beside the program.
class LanguageSwitchTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<MainWindow> m_window;
    // The entries' texts in English, the sources of their translations, by
    // their places.
    QMap<QString, QString> m_english;

    QMenu* languages() const { return m_window->languageMenu(); }

private slots:
    void initTestCase()
    {
        LocalizationUtils::setLanguage(LocalizationUtils::defaultLanguage);
        m_window = std::make_unique<MainWindow>();
        m_window->resize(1000, 640);
        m_window->show();
        const QMap<QString, QAction*> entries = menuEntries(m_window->menuBar(), languages());
        for (auto it = entries.cbegin(); it != entries.cend(); ++it)
            m_english.insert(it.key(), it.value()->text());
        QVERIFY(m_english.size() > 20);
    }
    void cleanupTestCase()
    {
        m_window.reset();
        LocalizationUtils::setLanguage(LocalizationUtils::defaultLanguage);
    }

    void switchTo_data()
    {
        QTest::addColumn<QString>("code");
        // German first, so that English comes back from another language.
        QStringList codes = LocalizationUtils::supportedLanguages;
        codes.sort();
        for (const QString& code : qAsConst(codes))
            QTest::newRow(qPrintable(code)) << code;
    }
    void switchTo()
    {
        QFETCH(QString, code);
        QAction* entry = languageEntry(languages(), code);
        QVERIFY2(entry, qPrintable(QStringLiteral("the Language menu has no entry for ") + code));
        entry->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QVERIFY(entry->isChecked());
        QCOMPARE(LocalizationUtils::language(), code);

        // The window with its File menu open, as the user sees it once the
        // layouts have taken the new texts; also when a text below is
        // wrong, so that it can be seen.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QMenu* file = m_window->form()->menuFile;
        const QRect title = m_window->menuBar()->actionGeometry(file->menuAction());
        file->popup(m_window->menuBar()->mapToGlobal(title.bottomLeft()));
        QImage shot = m_window->grab().toImage();
        {
            QPainter painter(&shot);
            painter.drawPixmap(m_window->mapFromGlobal(file->pos()), file->grab());
        }
        file->hide();
        QVERIFY(!Artefacts::save(shot).isEmpty());

        // Each entry shows its translation; English shows the sources.
        const bool source = code == LocalizationUtils::defaultLanguage;
        const QMultiHash<QString, QString> translations = source ? QMultiHash<QString, QString>()
                                                                 : finishedTranslations(code);
        QAction* about = m_window->form()->actionAboutPanelloom;
        const QMap<QString, QAction*> entries = menuEntries(m_window->menuBar(), languages());
        QCOMPARE(entries.keys(), m_english.keys());
        QStringList untranslated, wrong;
        int changed = 0;
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            QAction* action = it.value();
            const QString shown = action->text();
            const QString english = action == about ? QStringLiteral("About %1") : m_english.value(it.key());
            QStringList expected = source ? QStringList{english} : translations.values(english);
            if (action == about)
                for (QString& text : expected)
                    text = text.arg(SharedConstants::appDisplayName);
            if (expected.isEmpty())
                untranslated << english;
            else if (!expected.contains(shown))
                wrong << QStringLiteral("\"%1\" shows \"%2\", not \"%3\"")
                             .arg(english, shown, expected.join(QLatin1String("\" or \"")));
            changed += shown != m_english.value(it.key());
        }
        QVERIFY2(untranslated.isEmpty(), qPrintable(QStringLiteral("menu texts without a translation: \"%1\"")
                                                        .arg(untranslated.join(QLatin1String("\", \"")))));
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1String("; "))));
        if (source)
            QCOMPARE(changed, 0);
        else
            QVERIFY2(changed > 0, "the menus still show English");
        // The display name is filled in after translation.
        QVERIFY2(about->text().contains(QLatin1String("Storyloom")), qPrintable(about->text()));
        QCOMPARE(m_window->windowTitle(), SharedConstants::appDisplayName);
    }

    // The welcome screen's buttons show their whole texts in every language
    // at the window's size.
    void welcomeButtonsShowTheirTexts_data() { switchTo_data(); }
    void welcomeButtonsShowTheirTexts()
    {
        QFETCH(QString, code);
        QAction* entry = languageEntry(languages(), code);
        QVERIFY(entry);
        entry->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        auto* welcome = m_window->findChild<WelcomeScreen*>();
        QVERIFY(welcome && welcome->isVisible());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        const QList<QPushButton*> buttons = welcome->findChildren<QPushButton*>();
        QCOMPARE(buttons.size(), 3);
        QStringList cut;
        for (QPushButton* button : buttons) {
            if (button->width() < button->sizeHint().width())
                cut << button->text();
        }
        if (!cut.isEmpty())
            Artefacts::save(m_window.get());
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1String(", "))));
    }
};

SL_TEST_MAIN(LanguageSwitchTest)
#include "tst_languageswitch.moc"
