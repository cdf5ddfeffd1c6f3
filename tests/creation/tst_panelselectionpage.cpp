/*
 * Checks the wizard page that asks for a book's language, panel type, orientation, page turn
 * direction, canvas size and HD images. The questions depend on each other in a chain: choosing a
 * language sets defaults for the others, the panel type decides which orientations exist, and both
 * panel type and orientation can reset the canvas. That chain runs in full for a new book only;
 * with setEditingExistingBook the language and canvas stay apart from it. The tests drive the page
 * by combo box choices, clicks and setters, then read back its getters, widget states and signals.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "PanelSelectionPage.h"
#include "SharedConstants.h"
#include "WizardPageFixture.h"

#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>

#include <memory>

// The page stands alone without a QWizard, so the tests call by hand what the wizard would call,
// and read validatePage and isComplete directly.
class PanelSelectionPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PanelSelectionPage> m_page;

    // Finds a widget of the page by object name. Leaving out the type gives a plain QWidget, which
    // is enough for enabled and hidden states.
    template<typename T = QWidget> T* part(const char* name) const { return formPart<T>(m_page.get(), name); }
    QComboBox* combo() const { return part<QComboBox>("cbLang"); }
    QRadioButton* radio(const char* name) const { return part<QRadioButton>(name); }
    // Joins the two spin box values, so that width and height are compared in one step and a swap
    // of the two shows.
    QSize canvas() const { return QSize(m_page->originalWidth(), m_page->originalHeight()); }
    // Picks a language as a user does, by its code.
    void choose(const QString& code)
    {
        // The codes have to be in the list already, so call this after enter or after edit mode
        // has been set. The empty code goes straight to entry 0, the prompt.
        const int index = combo()->findData(code);
        // A failure here returns from this helper only; the calling test goes on but is marked as
        // failed.
        QVERIFY2(index >= 0 || code.isEmpty(), qPrintable(code));
        // The combo box reports a change only when the index differs, so choosing the current
        // language again has no effect.
        combo()->setCurrentIndex(code.isEmpty() ? 0 : index);
    }
    // isEnabled also counts disabled parents. The three containers should switch together; if they
    // do not, the result is false and the warning shows which one differs.
    bool questionsEnabled() const
    {
        const bool panel = part("panelTypeContainer")->isEnabled();
        const bool orientation = part("orientationContainer")->isEnabled();
        const bool turn = part("writingModeContainer")->isEnabled();
        if (panel != orientation || orientation != turn)
            qWarning("parts disagree: %d %d %d", panel, orientation, turn);
        return panel && orientation && turn;
    }
    // A fresh page as the wizard enters it.
    void enter()
    {
        m_page->show();
        // QWizard calls this on entering a page. Here it replaces the plain names in the combo box
        // with the coded list.
        m_page->initializePage();
    }

private slots:
    // A new page for each data row keeps checked radio buttons from one row out of the next, since
    // an exclusive group cannot simply be unchecked again.
    void init() { m_page = std::make_unique<PanelSelectionPage>(); }
    void cleanup() { m_page.reset(); }

    // Looks at the page as constructed, before initializePage, so these are the form's own values.
    void form()
    {
        QCOMPARE(m_page->objectName(), QStringLiteral("PanelSelectionPage"));
        // At least the form's size; wider where the answers need it, and
        // tall enough for its wrapped texts at that width.
        QVERIFY(m_page->minimumWidth() >= 470);
        QVERIFY(m_page->minimumHeight() >= 540);
        // Wrapped labels need more height the narrower they are, so the height is asked for at
        // exactly the minimum width.
        QVERIFY(m_page->minimumHeight() >= m_page->layout()->heightForWidth(m_page->minimumWidth()));
        QCOMPARE(m_page->title(), QStringLiteral("Create a New Book"));
        QCOMPARE(m_page->subTitle(), QStringLiteral("Panel Selection"));
        for (const char* name : {"languageLabel", "panelLabel", "orientationLabel", "pageProgressionLabel",
                                 "origResLabel", "hdImageLabel"})
            QVERIFY2(part<QLabel>(name)->font().bold(), name);
        for (const char* name : {"btnLanguageSelectionHelp", "btn_userPanelHelp", "btnOrientationHelp",
                                 "btnPageTurnHelp", "btnCanvasSizeHelp", "btnHDImageHelp"}) {
            QCOMPARE(part<QPushButton>(name)->text(), QStringLiteral("?"));
            QCOMPARE(part<QPushButton>(name)->maximumSize(), QSize(24, 24));
        }
        QCOMPARE(combo()->minimumWidth(), 220);
        QCOMPARE(combo()->maxVisibleItems(), 10);
        // The page is not shown yet, so isHidden is used: it tells an explicit hide, while
        // isVisible would be false for everything.
        QVERIFY(part("lblRecoUserPanels")->isHidden());
        QVERIFY(part("lblRecoVirtualPanels")->isHidden());
        // Manga books start here too.
        QCOMPARE(
            part<QLabel>("lblBookKind")->text(),
            QStringLiteral("Comic and manga books both start here: Yes makes a comic book, No makes a manga book."));
        QVERIFY(!part("lblBookKind")->isHidden());
        QCOMPARE(part("lblBookKind")->parentWidget(), part("panelTypeContainer"));
        // No answer is given in advance; the first language choice fills them in.
        for (QRadioButton* button : m_page->findChildren<QRadioButton*>())
            QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
        QCOMPARE(radio("rb_hdImage")->text(), QStringLiteral("Yes  (Minimum 2GB of RAM is required for this feature)"));
        for (const char* name : {"spnWidth", "spnHeight"}) {
            QCOMPARE(part<QSpinBox>(name)->suffix(), QStringLiteral("px"));
            QCOMPARE(part<QSpinBox>(name)->minimum(), 400);
            QCOMPARE(part<QSpinBox>(name)->maximum(), 1920);
        }
        // The canvas has its size before any question is answered.
        QCOMPARE(canvas(), QSize(1200, 1920));
        QCOMPARE(part<QLabel>("lblStatus")->styleSheet(), QStringLiteral("color:red"));

        // The form lists the names without codes until the page lists them.
        QCOMPARE(combo()->count(), 34);
        QCOMPARE(combo()->itemText(1), QStringLiteral("English"));
        // Without data an entry cannot be found by its code, so choosing by code works only once
        // the page has listed the languages.
        QVERIFY(combo()->itemData(1).isNull());
    }

    // The prompt, then every language by code order, names from the map.
    void codedLanguageList()
    {
        enter();
        QComboBox* list = combo();
        // 33 languages and the prompt at index 0.
        QCOMPARE(list->count(), 34);
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(list->itemText(0), QStringLiteral("Please select language of the book"));
        // The prompt carries an empty code, which is what makes language() empty while it is
        // selected.
        QCOMPARE(list->itemData(0).toString(), QString());
        QStringList codes;
        for (int i = 1; i < list->count(); ++i) {
            codes << list->itemData(i).toString();
            // The shown names have to match the shared map, so a language added there needs its
            // code in the list below as well.
            QCOMPARE(list->itemText(i), SharedConstants::languageNames.value(codes.last()));
        }
        // Sorted by code and not by name, as whole strings: cy-GB stands between co and da.
        QCOMPARE(codes, (QStringList{"af",  "br",  "co", "cy-GB", "da", "de",  "en", "es", "fi",  "fr", "frp",
                                     "frr", "frs", "fy", "ga",    "gd", "gsw", "gv", "is", "it",  "ja", "kw",
                                     "lb",  "nb",  "nl", "nn",    "no", "pt",  "rm", "ru", "sco", "sv", "zh"}));
        // The prompt: nothing chosen, the questions wait, nothing answered.
        QCOMPARE(m_page->language(), QString());
        // QString treats null and empty as equal, so the comparison above cannot tell them apart.
        // The page has to return an empty string that is not null.
        QVERIFY(!m_page->language().isNull());
        // A language is the one answer the page insists on; with the prompt selected the wizard
        // cannot go on.
        QVERIFY(!m_page->validatePage());
        QVERIFY(!m_page->isComplete());
        QVERIFY(!questionsEnabled());
        for (QRadioButton* button : m_page->findChildren<QRadioButton*>())
            QVERIFY2(!button->isChecked(), qPrintable(button->objectName()));
        QCOMPARE(canvas(), QSize(1200, 1920));
        Artefacts::save(m_page.get(), QStringLiteral("panel-page-fresh"));
    }

    // What choosing languages (and clicks between) leave on a fresh page.
    void languageDefaults_data()
    {
        // Steps: a language code, "" for the prompt, or "click <button>".
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<bool>("rightToLeft");
        // 0 is portrait, 1 landscape and 2 unlocked, the same codes that orientation() and
        // orientationChanged use.
        QTest::addColumn<int>("orientation");
        QTest::addColumn<bool>("virtualPanels");
        // The button's own state, apart from that of its container.
        QTest::addColumn<bool>("unlockedEnabled");
        QTest::addColumn<QSize>("size");
        // ja and zh give right-to-left, virtual panels and the unlocked orientation, which only
        // virtual panels offer.
        QTest::newRow("ja") << QStringList{"ja"} << true << true << 2 << true << true << QSize(1200, 1920);
        QTest::newRow("zh") << QStringList{"zh"} << true << true << 2 << true << true << QSize(1200, 1920);
        // The languages tested outside ja and zh give left-to-right, panel views of the book's own
        // and portrait.
        QTest::newRow("en") << QStringList{"en"} << true << false << 0 << false << false << QSize(1200, 1920);
        QTest::newRow("cy-GB") << QStringList{"cy-GB"} << true << false << 0 << false << false << QSize(1200, 1920);
        // The panel answer stays, so the canvas stays too.
        QTest::newRow("en, landscape, de") << QStringList{"en", "click rb_landscape", "de"} << true << false << 0
                                           << false << false << QSize(1920, 1200);
        // Both languages mean virtual panels, so the orientation goes back to unlocked while the
        // landscape canvas of 1920 x 1200 stays.
        QTest::newRow("ja, landscape, zh")
            << QStringList{"ja", "click rb_landscape", "zh"} << true << true << 2 << true << true << QSize(1920, 1200);
        // Here the panel answer changes from own panel views to virtual panels, and that change
        // puts the canvas back to 1200 x 1920.
        QTest::newRow("en, landscape, ja")
            << QStringList{"en", "click rb_landscape", "ja"} << true << true << 2 << true << true << QSize(1200, 1920);
        QTest::newRow("ja, en") << QStringList{"ja", "en"} << true << false << 0 << false << false << QSize(1200, 1920);
        // The prompt again: the questions wait, the answers stay.
        QTest::newRow("en, landscape, prompt") << QStringList{"en", "click rb_landscape", ""} << false << false << 1
                                               << false << false << QSize(1920, 1200);
        // The prompt only disables the questions: right-to-left, virtual panels and unlocked are
        // still set behind the disabled containers.
        QTest::newRow("ja, prompt") << QStringList{"ja", ""} << false << true << 2 << true << true << QSize(1200, 1920);
    }
    void languageDefaults()
    {
        QFETCH(QStringList, steps);
        QFETCH(bool, enabled);
        QFETCH(bool, rightToLeft);
        QFETCH(int, orientation);
        QFETCH(bool, virtualPanels);
        QFETCH(bool, unlockedEnabled);
        QFETCH(QSize, size);
        enter();
        // The spies start after enter, so signals sent while the page fills its list are not
        // counted.
        QSignalSpy movement(m_page.get(), &PanelSelectionPage::panelMovementUpdated);
        QSignalSpy complete(m_page.get(), &QWizardPage::completeChanged);
        int languages = 0;
        for (const QString& step : steps) {
            if (step.startsWith(QLatin1String("click "))) {
                // mid(6) drops the word click and its space. The pointer from qPrintable lives
                // until the end of this statement, so it cannot be kept in a variable.
                radio(qPrintable(step.mid(6)))->click();
                continue;
            }
            choose(step);
            // The prompt is not counted as a language: it has to send completeChanged but not
            // panelMovementUpdated.
            languages += step.isEmpty() ? 0 : 1;
        }
        // One signal for each combo box choice, the prompt included, and none for a click. For en,
        // landscape, prompt that is 3 - 1 = 2, with one panelMovementUpdated.
        QCOMPARE(complete.count(), steps.size() - steps.filter(QStringLiteral("click ")).size());
        QCOMPARE(movement.count(), languages);
        // The signal carries 0 for every language, right-to-left ones included.
        for (const QList<QVariant>& emitted : qAsConst(movement))
            QCOMPARE(emitted.at(0).toInt(), 0);
        QCOMPARE(m_page->validatePage(), enabled);
        QCOMPARE(questionsEnabled(), enabled);
        QCOMPARE(m_page->isRightToLeft(), rightToLeft);
        QCOMPARE(radio("rb_lr")->isChecked(), !rightToLeft);
        QCOMPARE(m_page->orientation(), orientation);
        QCOMPARE(m_page->isVirtualPanels(), virtualPanels);
        QCOMPARE(radio("rb_virtualPanel")->isChecked(), virtualPanels);
        // isEnabledTo stops at the container. After ja and then the prompt the container is
        // disabled, so isEnabled would be false although the choice itself is still open.
        QCOMPARE(radio("rb_unlocked")->isEnabledTo(part("orientationContainer")), unlockedEnabled);
        QCOMPARE(canvas(), size);
        if (languages > 0) {
            // Exactly one of the two recommendations shows, the one that fits the panel type the
            // language has set.
            QCOMPARE(part("lblRecoVirtualPanels")->isHidden(), !virtualPanels);
            QCOMPARE(part("lblRecoUserPanels")->isHidden(), virtualPanels);
            QVERIFY(radio("rb_plainImage")->isChecked());
            QVERIFY(!m_page->isHDImages());
        }
        if (QByteArray(QTest::currentDataTag()) == "ja")
            Artefacts::save(m_page.get(), QStringLiteral("panel-page-ja"));
    }

    // The panel answer decides what orientations there are, and the canvas.
    void panelTypeCoupling()
    {
        enter();
        // English starts with the book's own panel views in portrait, so the click on virtual
        // panels below is a real change.
        choose(QStringLiteral("en"));
        radio("rb_landscape")->click();
        QCOMPARE(canvas(), QSize(1920, 1200));

        radio("rb_virtualPanel")->click();
        QVERIFY(radio("rb_unlocked")->isEnabled());
        // Changing to virtual panels selects unlocked even though landscape was checked, and the
        // canvas returns to upright with it.
        QVERIFY(radio("rb_unlocked")->isChecked());
        QCOMPARE(m_page->orientation(), 2);
        QCOMPARE(canvas(), QSize(1200, 1920));
        radio("rb_landscape")->click();
        QCOMPARE(canvas(), QSize(1920, 1200));

        radio("rb_userPanel")->click();
        // Unlocked does not exist for own panel views, so the page falls back to portrait. It does
        // so from landscape too, which would have been allowed.
        QVERIFY(radio("rb_portrait")->isChecked());
        QVERIFY(!radio("rb_unlocked")->isEnabled());
        QCOMPARE(canvas(), QSize(1200, 1920));

        // Through the setter as through a click.
        m_page->setVirtualPanels(true);
        QVERIFY(radio("rb_unlocked")->isChecked());
        QVERIFY(m_page->isVirtualPanels());
        m_page->setVirtualPanels(false);
        QVERIFY(radio("rb_userPanel")->isChecked());
        // The page was unlocked before this call, so the fallback to portrait works through the
        // setter as well.
        QCOMPARE(m_page->orientation(), 0);
    }

    // Each click tells the new orientation; a new book's canvas follows
    // it, an existing book's does not. The setter tells nothing.
    void orientationClicks_data()
    {
        QTest::addColumn<bool>("editing");
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("code");
        QTest::addColumn<QSize>("size");
        // Differs from both 1200 x 1920 and 1920 x 1200, so a canvas reset by a click cannot go
        // unnoticed.
        const QSize unchanged(1000, 1500);
        QTest::newRow("new book, landscape") << false << "rb_landscape" << 1 << QSize(1920, 1200);
        QTest::newRow("new book, portrait") << false << "rb_portrait" << 0 << QSize(1200, 1920);
        QTest::newRow("new book, unlocked") << false << "rb_unlocked" << 2 << QSize(1200, 1920);
        QTest::newRow("editing, landscape") << true << "rb_landscape" << 1 << unchanged;
        QTest::newRow("editing, portrait") << true << "rb_portrait" << 0 << unchanged;
        QTest::newRow("editing, unlocked") << true << "rb_unlocked" << 2 << unchanged;
    }
    void orientationClicks()
    {
        QFETCH(bool, editing);
        QFETCH(QString, button);
        QFETCH(int, code);
        QFETCH(QSize, size);
        if (editing) {
            // Edit mode comes first, so that the language sets no defaults. Virtual panels then
            // have to be set by hand to make the unlocked button clickable.
            m_page->setEditingExistingBook(true);
            m_page->setLanguage(QStringLiteral("ja"));
            m_page->setVirtualPanels(true);
            m_page->show();
        } else {
            enter();
            // ja brings virtual panels by itself, so all three buttons can be clicked in a new
            // book too.
            choose(QStringLiteral("ja"));
        }
        // Set after the language, because choosing one can reset the canvas.
        m_page->setOriginalWidth(1000);
        m_page->setOriginalHeight(1500);
        QSignalSpy changed(m_page.get(), &PanelSelectionPage::orientationChanged);
        // Goes through all three codes so that at least two calls really change the answer,
        // whichever was set before.
        for (int other = 0; other < 3; ++other)
            m_page->setOrientation(other);
        QCOMPARE(changed.count(), 0);
        QCOMPARE(canvas(), QSize(1000, 1500));
        // Moves the answer off the button under test, so the first click is a change: code 0
        // starts from landscape, 1 and 2 from portrait.
        m_page->setOrientation(code == 0 ? 1 : 0);

        QTest::mouseClick(radio(qPrintable(button)), Qt::LeftButton);
        QCOMPARE(m_page->orientation(), code);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toInt(), code);
        QCOMPARE(canvas(), size);
        // Clicking the checked one again tells it again.
        QTest::mouseClick(radio(qPrintable(button)), Qt::LeftButton);
        // The checked state does not change here, so a signal tied to toggling would stay at 1.
        // Listeners have to cope with the same orientation twice.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(1).at(0).toInt(), code);
    }

    void setters_data()
    {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("orientation");
        QTest::newRow("portrait") << 0 << 0;
        QTest::newRow("landscape") << 1 << 1;
        QTest::newRow("unlocked") << 2 << 2;
        // Codes outside 0 to 2 are ignored, neither brought into range nor turned into a default.
        // Starting from landscape makes this visible, as portrait would look like a reset.
        QTest::newRow("out of range keeps landscape") << 3 << 1;
        QTest::newRow("negative keeps landscape") << -1 << 1;
    }
    void setters()
    {
        QFETCH(int, set);
        QFETCH(int, orientation);
        m_page->setOrientation(1);
        m_page->setOrientation(set);
        QCOMPARE(m_page->orientation(), orientation);
        // True, false, true takes each answer in both directions, so a setter that can only check
        // its Yes button would fail.
        for (bool value : {true, false, true}) {
            m_page->setRightToLeft(value);
            QCOMPARE(m_page->isRightToLeft(), value);
            m_page->setHDImages(value);
            QCOMPARE(m_page->isHDImages(), value);
            m_page->setVirtualPanels(value);
            QCOMPARE(m_page->isVirtualPanels(), value);
        }
        // The spin boxes keep to 400..1920.
        m_page->setOriginalWidth(100);
        m_page->setOriginalHeight(5000);
        // 100 rises to the minimum 400 and 5000 falls to the maximum 1920.
        QCOMPARE(canvas(), QSize(400, 1920));
        // One pixel inside each bound, to show that values within the range are kept exactly.
        m_page->setOriginalWidth(401);
        m_page->setOriginalHeight(1919);
        QCOMPARE(canvas(), QSize(401, 1919));
        m_page->setOriginalResolutionDisabled(true);
        QVERIFY(!part("origResWidget")->isEnabled());
        m_page->setOriginalResolutionDisabled(false);
        QVERIFY(part("origResWidget")->isEnabled());
    }

    // A book's language survives the page without the wizard's start.
    void setLanguage_data()
    {
        QTest::addColumn<QStringList>("set");
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("items");
        QTest::newRow("listed") << QStringList{"de"} << "de"
                                << "German" << 34;
        QTest::newRow("listed, regional code") << QStringList{"cy-GB"} << "cy-GB"
                                               << "Welsh" << 34;
        // A code that is not in the list gets an entry of its own with the code as its name, which
        // makes 34 + 1 = 35.
        QTest::newRow("unlisted") << QStringList{"tlh"} << "tlh"
                                  << "tlh" << 35;
        // The entry added for tlh is still there after de and is found again, so the count stays
        // at 35 and does not reach 36.
        QTest::newRow("unlisted twice") << QStringList{"tlh", "de", "tlh"} << "tlh"
                                        << "tlh" << 35;
        // The case counts: EN is not taken for en but added as an unlisted code.
        QTest::newRow("codes are exact") << QStringList{"EN"} << "EN"
                                         << "EN" << 35;
        // An empty code adds no entry and goes back to index 0.
        QTest::newRow("empty selects the prompt") << QStringList{"de", ""} << ""
                                                  << "Please select language of the book" << 34;
    }
    void setLanguage()
    {
        QFETCH(QStringList, set);
        QFETCH(QString, language);
        QFETCH(QString, shown);
        QFETCH(int, items);
        // enter is not called here: in edit mode the coded list has to be there without
        // initializePage, which would be the start of a new book.
        m_page->setEditingExistingBook(true);
        for (const QString& code : set)
            m_page->setLanguage(code);
        QCOMPARE(m_page->language(), language);
        QCOMPARE(combo()->currentText(), shown);
        QCOMPARE(combo()->count(), items);
        // An added code must not push the coded languages down; af stays right after the prompt.
        QCOMPARE(combo()->itemData(1).toString(), QStringLiteral("af"));
        // An unlisted code is as good as a listed one for going on; only the prompt holds the page
        // back.
        QCOMPARE(m_page->validatePage(), !language.isEmpty());
        QCOMPARE(m_page->isComplete(), !language.isEmpty());
    }

    // Edit mode: the panel type and HD answers are locked, the language
    // sets nothing, the orientation choices keep to the panel type.
    void editMode()
    {
        // Comes before the setters, so that the values they set are not replaced by defaults for a
        // new book.
        m_page->setEditingExistingBook(true);
        QVERIFY(!part("panelTypeContainer")->isEnabled());
        // An existing book's kind is settled.
        QVERIFY(part("lblBookKind")->isHidden());
        for (const char* name : {"hdImageLabel", "btnHDImageHelp", "rb_hdImage", "rb_plainImage"})
            QVERIFY2(!part(name)->isEnabled(), name);
        QVERIFY(part("orientationContainer")->isEnabled());
        QVERIFY(part("writingModeContainer")->isEnabled());
        QVERIFY(part("origResWidget")->isEnabled());

        m_page->setLanguage(QStringLiteral("en"));
        // Locked questions refuse the user but not the setters, which is how the book's stored
        // answers get onto the page. Virtual panels go before the orientation, as unlocked depends
        // on them.
        m_page->setVirtualPanels(true);
        m_page->setOrientation(2);
        m_page->setRightToLeft(true);
        m_page->setOriginalWidth(900);
        m_page->setOriginalHeight(1400);
        m_page->setHDImages(true);
        QSignalSpy movement(m_page.get(), &PanelSelectionPage::panelMovementUpdated);
        // ja and de would set opposite defaults in a new book. Here the language alone changes,
        // and no panelMovementUpdated is sent.
        choose(QStringLiteral("ja"));
        choose(QStringLiteral("de"));
        QCOMPARE(movement.count(), 0);
        QCOMPARE(m_page->language(), QStringLiteral("de"));
        QCOMPARE(m_page->orientation(), 2);
        QVERIFY(m_page->isRightToLeft());
        QVERIFY(m_page->isVirtualPanels());
        QVERIFY(m_page->isHDImages());
        QCOMPARE(canvas(), QSize(900, 1400));
        QVERIFY(part("lblRecoUserPanels")->isHidden());
        QVERIFY(part("lblRecoVirtualPanels")->isHidden());

        // Panel views of its own have no unlocked orientation.
        m_page->setVirtualPanels(false);
        // The fallback from unlocked to portrait holds in edit mode too, but the canvas keeps 900
        // x 1400 where a new book would return to 1200 x 1920.
        QCOMPARE(m_page->orientation(), 0);
        QVERIFY(!radio("rb_unlocked")->isEnabled());
        QCOMPARE(canvas(), QSize(900, 1400));
        m_page->show();
        Artefacts::save(m_page.get(), QStringLiteral("panel-page-edit-mode"));
    }

    void help_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("userPanels");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QSize>("minimumSize");
        // An invalid QSize stands for no size given. Text help passes a fixed size and no minimum;
        // help from an HTML page passes a minimum and no fixed size.
        const QSize none;
        QTest::newRow("language") << "btnLanguageSelectionHelp" << true << ""
                                  << "The language of your book will determine defaults for various book settings."
                                  << QSize(400, 100) << none;
        QTest::newRow("panel views") << "btn_userPanelHelp" << true << "panel_selection.html"
                                     << "" << none << QSize(940, 650);
        QTest::newRow("orientation, panel views") << "btnOrientationHelp" << true << "orientation_userpanels.html"
                                                  << "" << none << QSize(640, 410);
        // The same button as in the row before: the panel answer decides which page it opens. For
        // the other buttons the panel type is just a setting to run with.
        QTest::newRow("orientation, virtual panels")
            << "btnOrientationHelp" << false << "orientation_virtualpanels.html"
            << "" << none << QSize(900, 660);
        QTest::newRow("page turn") << "btnPageTurnHelp" << true << ""
                                   << "For page turn direction, select Left-to-Right or Right-to-Left based on the "
                                      "direction you want your readers to turn pages."
                                   << QSize(400, 110) << none;
        QTest::newRow("canvas size")
            << "btnCanvasSizeHelp" << true << ""
            << "Original resolution size reflects the full dimensions of the image. The default values are width: "
               "1200 px, height: 1920 px. <br/>The maximum value permitted for either setting is 1920 px. If the "
               "image dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect "
               "ratio of your images. Pellix will maintain aspect ratio for your book based on values you enter."
            << QSize(500, 140) << none;
        QTest::newRow("HD images") << "btnHDImageHelp" << true << ""
                                   << "This will let you use HD Images when adding pages to your Pellix book. "
                                      "Minumum 2GB of RAM is required for this feature"
                                   << QSize(400, 100) << none;
    }
    void help()
    {
        QFETCH(QString, button);
        QFETCH(bool, userPanels);
        QFETCH(QString, page);
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(QSize, minimumSize);
        // Has to exist before the click, as the request is read from its list afterwards.
        RecordedHelp help;
        // The questions' help buttons wait for a language with them.
        enter();
        choose(QStringLiteral("de"));
        // Follows the language, because choosing de sets own panel views and would undo an earlier
        // call.
        m_page->setVirtualPanels(!userPanels);
        part<QPushButton>(qPrintable(button))->click();
        // Exactly one request for a click, which also keeps first() below from reading an empty
        // list.
        QCOMPARE(help.requests.size(), 1);
        const HelpRequest& request = help.requests.first();
        // The help is asked for without a parent widget.
        QCOMPARE(request.parent, nullptr);
        QCOMPARE(request.title, SharedConstants::appDisplayName);
        QCOMPARE(request.page, page);
        // The whole text is compared, markup included, so a change to the wording in the page has
        // to be made in the rows above as well.
        QCOMPARE(request.text, text);
        QCOMPARE(request.size, size);
        QCOMPARE(request.minimumSize, minimumSize);
    }
};

// As a Q_OBJECT class in a source file, the test needs its generated moc code included below it.
SL_TEST_MAIN(PanelSelectionPageTest)
#include "tst_panelselectionpage.moc"
