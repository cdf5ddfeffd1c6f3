#include "TestMain.h"

#include "Artefacts.h"

#include "ui_MainWindow.h"

#include "ConfirmationDialog.h"
#include "LocalizationUtils.h"
#include "MainWindow.h"
#include "SharedConstants.h"
#include "WelcomeScreen.h"

#include <QDialogButtonBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QWizard>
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

// A button's text as a sentence names it: without its accelerator, "&Ja"
// or "はい(&Y)".
QString shownName(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("\\(&.\\)$"))).remove(QLatin1Char('&'));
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
    // Made before any switch: it has to follow each one.
    std::unique_ptr<QDialogButtonBox> m_buttons;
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
        m_buttons = std::make_unique<QDialogButtonBox>(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    }
    void cleanupTestCase()
    {
        m_buttons.reset();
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

    // The toolkit's texts follow the language with the program's: a button
    // box that is already up, and a question or a wizard made afterwards.
    void toolkitTexts_data()
    {
        QTest::addColumn<QString>("code");
        // The toolkit's buttons as its translations name them, which the
        // program's messages refer to ("Click Cancel ...").
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("yes");
        QTest::addColumn<QString>("next");
        const QMap<QString, QStringList> buttons{
            {"de", {"Abbrechen", "&Ja", "&Weiter >"}},   {"en", {"Cancel", "&Yes", "&Next >"}},
            {"es", {"Cancelar", "&Sí", "Siguie&nte >"}}, {"fr", {"Annuler", "&Oui", "&Suivant >"}},
            {"it", {"Annulla", "&Sì", "&Successivo >"}}, {"ja", {"キャンセル", "はい(&Y)", "次へ(&N) >"}},
            {"nl", {"Annuleren", "&Ja", "&Volgende >"}}, {"pt", {"Cancelar", "&Sim", "&Próximo >"}},
            {"ru", {"Отмена", "&Да", "&Далее >"}},       {"zh", {"取消", "是(&Y)", "下一步(&N) >"}}};
        QStringList codes = LocalizationUtils::supportedLanguages;
        codes.sort();
        QCOMPARE(buttons.keys(), codes);
        // German first, so that English comes back from another language.
        for (const QString& code : qAsConst(codes)) {
            const QStringList texts = buttons.value(code);
            QTest::newRow(qPrintable(code)) << code << texts.at(0) << texts.at(1) << texts.at(2);
        }
    }
    void toolkitTexts()
    {
        QFETCH(QString, code);
        QFETCH(QString, cancel);
        QFETCH(QString, yes);
        QFETCH(QString, next);
        QAction* entry = languageEntry(languages(), code);
        QVERIFY(entry);
        entry->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);

        QCOMPARE(m_buttons->button(QDialogButtonBox::Cancel)->text(), cancel);

        // A question that names its buttons names them as they show.
        ConfirmationDialog confirmation;
        confirmation.setCancelVisible(true);
        confirmation.setLearnMoreVisible(false);
        confirmation.setMessage(QCoreApplication::translate(
            "ChooseCoverPage",
            "Cannot create your book because the selected PDF has only one page. Click OK if you want to use the "
            "PDF page as your book cover. Click Cancel if you want to choose another PDF to use for your book."));
        auto* box = confirmation.findChild<QDialogButtonBox*>();
        QVERIFY(box);
        QCOMPARE(box->button(QDialogButtonBox::Cancel)->text(), cancel);
        for (QPushButton* button : {box->button(QDialogButtonBox::Ok), box->button(QDialogButtonBox::Cancel)})
            QVERIFY2(confirmation.message().contains(shownName(button->text())),
                     qPrintable(QStringLiteral("\"%1\" does not name the button \"%2\"")
                                    .arg(confirmation.message(), button->text())));
        QVERIFY(!Artefacts::save(&confirmation).isEmpty());

        QMessageBox question(QMessageBox::Question, SharedConstants::appDisplayName, QString(),
                             QMessageBox::Yes | QMessageBox::Cancel);
        QCOMPARE(question.button(QMessageBox::Yes)->text(), yes);
        QCOMPARE(question.button(QMessageBox::Cancel)->text(), cancel);
        QWizard wizard;
        wizard.setWizardStyle(QWizard::ClassicStyle);
        QCOMPARE(wizard.buttonText(QWizard::NextButton), next);
    }
};

SL_TEST_MAIN(LanguageSwitchTest)
#include "tst_languageswitch.moc"
