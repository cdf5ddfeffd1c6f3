/*
 * Checks the rich text toolbar and its kids' pages variant against bridge objects, with the test
 * standing in for the page. Requests run from a control through the toolbar to the bridge's
 * updateModel signal, as an action code and a map of values. Reports run the other way, through
 * updateView with the same codes as text keys, and must not set off a request. Spies are mostly
 * attached after the controls are prepared, so that a count covers only the step under test.
 * Dialogs are answered by ScriptedDialogs, and an open book is supplied by BookHost, so both must
 * live as long as the toolbar is used.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "DesignViewHost.h"
#include "FontBookFixture.h"
#include "FontSizeController.h"
#include "KidsBookToolbar.h"
#include "MarkingTranslator.h"
#include "RichTextToolbar.h"
#include "RichtextBridge.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "VLLogger.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QToolButton>
#include <QUrl>

#include <memory>

namespace {

// The shell's side: the open book, if any.
class BookHost : public DesignViewHost
{
public:
    // The object makes itself the one current host and takes itself out again when destroyed, so
    // no pointer to a finished test's host remains. Two at once would not work, as the first to go
    // would clear the other.
    BookHost() { DesignViewHost::setInstance(this); }
    ~BookHost() override { DesignViewHost::setInstance(nullptr); }
    Pellix::FixedLayoutBook* currentBook() override { return book; }
    // Not owned: the book must outlive its use through the host. Null stands for no open book.
    Pellix::FixedLayoutBook* book = nullptr;
};

// Runs an action code as the toolbar's own mapper does.
void runAction(RichTextToolbar* toolbar, int action)
{
    // The method is looked up by name at run time, so a renamed actionHandler compiles and fails
    // here. QVERIFY leaves only this helper: the failure is recorded, but the calling test goes on
    // to its next line.
    QVERIFY(QMetaObject::invokeMethod(toolbar, "actionHandler", Q_ARG(int, action)));
}

// A report covering nine of the codes, keyed by the code as text; 9, the image, is absent. The
// values are deliberately not in the form the toolbar sends: the family is in lower case, the
// colour in upper case and the line height has no unit. The empty "4" stands for a selection that
// is partly italic.
QVariantMap fullReport()
{
    return QVariantMap{{"1", "georgia"}, {"2", "24px"}, {"3", true},  {"4", ""},       {"5", true},
                       {"6", "#1A2B3C"}, {"7", "1.50"}, {"8", "0.0"}, {"10", "center"}};
}

bool writeImage(const QString& path, int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before saving. The suffix of the path
    // decides the file format.
    image.fill(Qt::darkCyan);
    return image.save(path);
}

} // namespace

// The rich text toolbar and its kids' pages' variant with stand-in bridges:
// what each control sends, what a report shows without sending anything
// back, fonts, enabling, the add buttons, colours and inserted images.
class RichTextToolbarTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { VLLogger::ensureInitialized(); }

    void isAHiddenToolbarPlugin()
    {
        RichTextToolbar toolbar;
        QCOMPARE(toolbar.type(), 2);
        // Type and placement have to fit together: 2 with the tool bar area here, where the
        // properties dock has 1 with the dock area.
        QCOMPARE(toolbar.placement, int(PluginPlacement::ToolBar));
        QVERIFY(!toolbar.visible);
        QVERIFY(toolbar.isHidden());
        QCOMPARE(toolbar.objectName(), QStringLiteral("RichTextToolbar"));
        QCOMPARE(toolbar.windowTitle(), QStringLiteral("Rich Text Toolbar"));
        // Bold is a state that can be on or off, while the colour action opens a dialog and has no
        // state to show.
        QVERIFY(toolbar.boldAction()->isCheckable());
        QVERIFY(!toolbar.fontColorAction()->isCheckable());
        QCOMPARE(toolbar.lineHeightBox()->maximum(), 10.0);
        // Letter spacing may be negative, to draw letters closer together, so its range reaches
        // below zero.
        QCOMPARE(toolbar.letterSpacingBox()->minimum(), -10.0);

        KidsBookToolbar kids;
        QCOMPARE(kids.type(), 2);
        // Unlike the base toolbar, the variant starts out shown.
        QVERIFY(kids.visible);
        QVERIFY(!kids.isHidden());
        QCOMPARE(kids.windowTitle(), QStringLiteral("Text"));
        // The kids' pages insert no images from here.
        QVERIFY(!kids.actions().contains(kids.insertImageAction()));
        QVERIFY(kids.actions().contains(kids.alignCenterAction()));
        QCOMPARE(kids.addTextButton()->text(), QStringLiteral("Add Text"));
        kids.resize(kids.sizeHint());
        Artefacts::save(&kids, QStringLiteral("kids-book-toolbar"));
        toolbar.show();
        toolbar.resize(toolbar.sizeHint());
        Artefacts::save(&toolbar, QStringLiteral("rich-text-toolbar"));
    }

    void textsFollowTheLanguage()
    {
        KidsBookToolbar toolbar;
        // Three contexts are needed because the base class, the variant and the font size
        // controller each translate their own texts.
        MarkingTranslator translator(QStringList{"RichTextToolbar", "KidsBookToolbar", "FontSizeController"});
        translator.install();
        const QStringList translated{toolbar.windowTitle(),
                                     toolbar.boldAction()->toolTip(),
                                     toolbar.fontColorAction()->toolTip(),
                                     toolbar.lineHeightBox()->toolTip(),
                                     toolbar.fontSizeController()->sizeBox()->toolTip(),
                                     toolbar.fontSizeController()->increaseAction()->toolTip(),
                                     toolbar.addTextButton()->text(),
                                     toolbar.addPopupButton()->toolTip(),
                                     toolbar.justifyAction()->toolTip()};
        // QAbstractButton::setText replaces the shortcut with whatever the new text defines, or
        // with none. The shortcut therefore has to be set again after each change of language, and
        // it is read here while the translated text is in place.
        const QKeySequence shortcut = toolbar.addTextButton()->shortcut();
        translator.remove();
        QCOMPARE(translated,
                 QStringList({"[Text]", "[Bold]", "[Text Color]", "[Line Height]", "[Font Size]",
                              "[Increase Font Size]", "[Add Text]", "[Add pop-up to page]", "[Align justify]"}));
        // The action texts are fixed; a translated button keeps its shortcut.
        QCOMPARE(toolbar.boldAction()->text(), QStringLiteral("Bold"));
        QCOMPARE(shortcut, QKeySequence(Qt::CTRL + Qt::Key_T));
        QCOMPARE(toolbar.windowTitle(), QStringLiteral("Text"));
        // Removing the translator sets the texts once more, so the second button is checked after
        // that change too.
        QCOMPARE(toolbar.addPopupButton()->shortcut(), QKeySequence(Qt::CTRL + Qt::Key_U));
    }

    void actionCodes_data()
    {
        QTest::addColumn<bool>("kids");
        QTest::addColumn<int>("action");
        // An empty map means that no request may be sent.
        QTest::addColumn<QVariantMap>("sent");
        const QVariantMap nothing;
        // The same codes run on both toolbars, and the prefix keeps the row names apart.
        for (bool kids : {false, true}) {
            const QString toolbar = kids ? QStringLiteral("kids: ") : QStringLiteral("base: ");
            auto row = [&](const char* name) -> QTestData& {
                return QTest::newRow(qPrintable(toolbar + QLatin1String(name)));
            };
            row("0 reset") << kids << 0 << nothing;
            row("1 family") << kids << 1 << QVariantMap{{"fontfamily", "Georgia"}};
            row("2 size") << kids << 2 << QVariantMap{{"fontsize", "24px"}};
            row("3 bold") << kids << 3 << QVariantMap{{"bold", true}};
            // The report's empty italic value leaves the action unchecked, so false is sent.
            row("4 italic") << kids << 4 << QVariantMap{{"italic", false}};
            row("5 underline") << kids << 5 << QVariantMap{{"underline", true}};
            // The colour came in as "#1A2B3C" and goes out in lower case, because it passes
            // through a QColor.
            row("6 colour") << kids << 6 << QVariantMap{{"fontcolor", "#1a2b3c"}};
            // Two decimals and the unit are added on sending: the box value 1.5 becomes "1.50em".
            row("7 line height") << kids << 7 << QVariantMap{{"lineheight", "1.50em"}};
            row("8 letter spacing") << kids << 8 << QVariantMap{{"letterspacing", "-0.25em"}};
            // With no book open there is nowhere to put an image.
            row("9 image without a book") << kids << 9 << nothing;
            // Only the kids' variant has alignment actions, so the base toolbar has nothing to
            // send for this code.
            row("10 align") << kids << 10 << (kids ? QVariantMap{{"align", "center"}} : nothing);
            row("11 unknown") << kids << 11 << nothing;
        }
    }
    void actionCodes()
    {
        QFETCH(bool, kids);
        QFETCH(int, action);
        QFETCH(QVariantMap, sent);
        ScriptedDialogs dialogs;
        // Held as the base type, so the same steps drive either toolbar.
        std::unique_ptr<RichTextToolbar> toolbar(kids ? new KidsBookToolbar : new RichTextToolbar);
        RichtextBridge bridge;
        toolbar->setRichtextBridge(&bridge);
        // The controls as a report leaves them: nothing is sent meanwhile.
        toolbar->addFonts({"georgia"});
        toolbar->updateView(fullReport());
        // The report left 0.0 here. A negative value is put in its place to check the sign, with
        // signals blocked so that the change itself is not a request.
        toolbar->letterSpacingBox()->blockSignals(true);
        toolbar->letterSpacingBox()->setValue(-0.25);
        toolbar->letterSpacingBox()->blockSignals(false);
        QSignalSpy model(&bridge, &RichtextBridge::updateModel);

        runAction(toolbar.get(), action);

        if (sent.isEmpty()) {
            QCOMPARE(model.count(), 0);
        } else {
            // The code and the map must both match: the code says which property changes, and the
            // map carries the value.
            QCOMPARE(model.count(), 1);
            QCOMPARE(model.at(0).at(0).toInt(), action);
            QCOMPARE(model.at(0).at(1).toMap(), sent);
        }
        // No action may open a dialog here, not even the image one, because there is no book.
        QCOMPARE(dialogs.asked().size(), 0);
    }

    void aControlChangeSendsOneRequest_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("action");
        QTest::addColumn<QVariantMap>("sent");
        QTest::newRow("bold on") << "bold" << 3 << QVariantMap{{"bold", true}};
        // The font list is given in lower case, while the entry chosen and the value sent have a
        // capital.
        QTest::newRow("family chosen") << "family" << 1 << QVariantMap{{"fontfamily", "Verdana"}};
        QTest::newRow("size typed") << "size" << 2 << QVariantMap{{"fontsize", "36px"}};
        // One step is 0.10, so stepping down from zero gives "-0.10em".
        QTest::newRow("letter spacing stepped down") << "spacing" << 8 << QVariantMap{{"letterspacing", "-0.10em"}};
        QTest::newRow("justify") << "justify" << 10 << QVariantMap{{"align", "justify"}};
    }
    void aControlChangeSendsOneRequest()
    {
        QFETCH(QString, control);
        QFETCH(int, action);
        QFETCH(QVariantMap, sent);
        KidsBookToolbar toolbar;
        RichtextBridge bridge;
        toolbar.setRichtextBridge(&bridge);
        toolbar.addFonts({"georgia", "verdana"});
        // Left is checked first, so that justify is a real change of alignment.
        toolbar.updateView(QVariantMap{{"10", "left"}});
        QSignalSpy model(&bridge, &RichtextBridge::updateModel);

        if (control == "bold")
            toolbar.boldAction()->trigger();
        else if (control == "family")
            toolbar.fontFamilyBox()->setCurrentIndex(toolbar.fontFamilyBox()->findText("Verdana"));
        else if (control == "size")
            toolbar.fontSizeController()->sizeBox()->setEditText("36");
        else if (control == "spacing")
            toolbar.letterSpacingBox()->stepDown();
        else if (control == "justify")
            toolbar.justifyAction()->trigger();

        // Exactly one, since a control that sets off a second signal while changing would make the
        // page apply the format twice.
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.at(0).at(0).toInt(), action);
        QCOMPARE(model.at(0).at(1).toMap(), sent);
    }

    void aReportSetsTheControlsAndSendsNothing()
    {
        KidsBookToolbar toolbar;
        RichtextBridge bridge;
        toolbar.setRichtextBridge(&bridge);
        toolbar.addFonts({"arial", "georgia"});
        // Two spies, on the bridge and on the toolbar's own signal, so a request that is sent but
        // not passed on would be noticed as well.
        QSignalSpy model(&bridge, &RichtextBridge::updateModel);
        QSignalSpy own(&toolbar, &RichTextToolbar::updateModel);

        emit bridge.updateView(fullReport());

        // The report says "georgia", and the entry is found without regard to case and shown as
        // "Georgia".
        QCOMPARE(toolbar.fontFamilyBox()->currentText(), QStringLiteral("Georgia"));
        QCOMPARE(toolbar.fontSizeController()->currentFontSize(), QStringLiteral("24"));
        QVERIFY(toolbar.boldAction()->isChecked());
        // "" is a mixed selection: not italic.
        QVERIFY(!toolbar.italicAction()->isChecked());
        QVERIFY(toolbar.underlineAction()->isChecked());
        QCOMPARE(toolbar.currentColor(), QColor("#1a2b3c"));
        QCOMPARE(toolbar.lineHeightBox()->value(), 1.5);
        QCOMPARE(toolbar.letterSpacingBox()->value(), 0.0);
        QVERIFY(toolbar.alignCenterAction()->isChecked());
        QCOMPARE(model.count(), 0);
        // If showing a report sent requests, the page would answer its own state with a change,
        // for instance making a mixed selection plainly not italic.
        QCOMPARE(own.count(), 0);
        // The toolbar sends again once the report is shown.
        toolbar.italicAction()->trigger();
        // Whatever holds requests back during a report must be released afterwards, or the toolbar
        // would stay mute.
        QCOMPARE(model.count(), 1);
    }

    void reportEdges_data()
    {
        QTest::addColumn<QVariantMap>("report");
        QTest::addColumn<QString>("family");
        QTest::addColumn<QString>("alignment");
        QTest::addColumn<QString>("size");
        // A family missing from the list empties the box, so it does not go on showing Arial for
        // text in another font.
        QTest::newRow("a family not offered") << QVariantMap{{"1", "Comic Sans"}} << ""
                                              << "right"
                                              << "30";
        // An unknown word leaves the alignment as it was, and right stays checked.
        QTest::newRow("an alignment word outside the four") << QVariantMap{{"10", "start"}} << "Arial"
                                                            << "right"
                                                            << "30";
        QTest::newRow("a family in another case") << QVariantMap{{"1", "ARIAL"}} << "Arial"
                                                  << "right"
                                                  << "30";
        // An empty size is a mixed selection and empties the size box, which is not the same as a
        // report that does not mention the size.
        QTest::newRow("a mixed size") << QVariantMap{{"2", ""}} << "Arial"
                                      << "right"
                                      << "";
        // Neither "x" nor "99" matches a code, so both are passed over even though their value
        // would be a valid alignment.
        QTest::newRow("a key that is no code") << QVariantMap{{"x", "left"}, {"99", "left"}} << "Arial"
                                               << "right"
                                               << "30";
    }
    void reportEdges()
    {
        QFETCH(QVariantMap, report);
        QFETCH(QString, family);
        QFETCH(QString, alignment);
        QFETCH(QString, size);
        KidsBookToolbar toolbar;
        RichtextBridge bridge;
        toolbar.setRichtextBridge(&bridge);
        toolbar.addFonts({"arial"});
        // The known start for each row: Arial, 30 and right. A row that expects one of these again
        // expects the report to leave it alone.
        toolbar.updateView(QVariantMap{{"1", "Arial"}, {"2", "30px"}, {"10", "right"}});
        QSignalSpy model(&bridge, &RichtextBridge::updateModel);

        emit bridge.updateView(report);

        QCOMPARE(toolbar.fontFamilyBox()->currentText(), family);
        QCOMPARE(toolbar.alignRightAction()->isChecked(), alignment == "right");
        QCOMPARE(toolbar.fontSizeController()->currentFontSize(), size);
        QCOMPARE(model.count(), 0);
    }

    void aMixedSizeStepsRelatively()
    {
        RichTextToolbar toolbar;
        RichtextBridge bridge;
        toolbar.setRichtextBridge(&bridge);
        // The empty size leaves no number to step from.
        emit bridge.updateView(QVariantMap{{"2", ""}});
        QSignalSpy model(&bridge, &RichtextBridge::updateModel);
        toolbar.fontSizeController()->increaseAction()->trigger();
        toolbar.fontSizeController()->decreaseAction()->trigger();
        QCOMPARE(model.count(), 2);
        // Without a number the step goes out as a difference, +2 or -2 under its own key, and each
        // part of the selection can change from its own size. The code remains 2, as for a fixed
        // size.
        QCOMPARE(model.at(0), QVariantList({2, QVariantMap{{"relfontsize", 2}}}));
        QCOMPARE(model.at(1), QVariantList({2, QVariantMap{{"relfontsize", -2}}}));
        // The box stays empty after both steps, because the selection still has no single size.
        QCOMPARE(toolbar.fontSizeController()->currentFontSize(), QString());
    }

    void addFonts_data()
    {
        QTest::addColumn<QVariantList>("fonts");
        QTest::addColumn<QStringList>("entries");
        QTest::newRow("arial and GEORGIA") << QVariantList{"arial", "GEORGIA"} << QStringList{"Arial", "Georgia"};
        // Georgia is offered even when the page names no font.
        QTest::newRow("none") << QVariantList{} << QStringList{"Georgia"};
        // Covers several rules at once: names that differ only in case become one entry, the empty
        // name is dropped, and the result is sorted. A name gets a capital first letter and the
        // rest in lower case, so "times NEW roman" becomes "Times new roman".
        QTest::newRow("each once, sorted") << QVariantList{"times NEW roman", "Verdana", "verdana", "", "Andika"}
                                           << QStringList{"Andika", "Georgia", "Times new roman", "Verdana"};
    }
    void addFonts()
    {
        QFETCH(QVariantList, fonts);
        QFETCH(QStringList, entries);
        RichTextToolbar toolbar;
        RichtextBridge bridge;
        toolbar.setRichtextBridge(&bridge);
        // This entry must be gone afterwards, since a new list replaces the old one and does not
        // extend it.
        toolbar.addFonts({"Old Font"});
        QSignalSpy model(&bridge, &RichtextBridge::updateModel);
        emit bridge.addFonts(fonts);
        QStringList shown;
        for (int i = 0; i < toolbar.fontFamilyBox()->count(); ++i)
            shown << toolbar.fontFamilyBox()->itemText(i);
        QCOMPARE(shown, entries);
        // A new list is no request to restyle the page.
        QCOMPARE(model.count(), 0);
    }

    void lineHeightIsWrittenWithAPointInEveryLocale_data()
    {
        // German and French write a decimal comma, and English is there for comparison.
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void lineHeightIsWrittenWithAPointInEveryLocale()
    {
        QFETCH(QLocale, locale);
        // A default-constructed QLocale is the current default, kept here to be put back.
        const QLocale before;
        // Set before the toolbar is made, because a widget takes its locale from the default when
        // it is constructed.
        QLocale::setDefault(locale);
        RichTextToolbar toolbar;
        RichtextBridge bridge;
        toolbar.setRichtextBridge(&bridge);
        emit bridge.updateView(QVariantMap{{"7", "1.0"}, {"8", "0.5"}});
        QSignalSpy model(&bridge, &RichtextBridge::updateModel);

        toolbar.lineHeightBox()->stepUp();
        toolbar.letterSpacingBox()->stepUp();
        const QString shown = toolbar.lineHeightBox()->text();
        // Put back before the first comparison: a failing QCOMPARE returns at once and would leave
        // the other locale to later cases.
        QLocale::setDefault(before);

        // What the user sees follows the locale, "1,10" in German, while the value sent keeps the
        // point that CSS requires.
        QCOMPARE(shown, locale.toString(1.1, 'f', 2));
        QCOMPARE(model.count(), 2);
        // One step of 0.1 from the reported 1.0 gives "1.10em", and from 0.5 the letter spacing
        // below becomes "0.60em".
        QCOMPARE(model.at(0), QVariantList({7, QVariantMap{{"lineheight", "1.10em"}}}));
        QCOMPARE(model.at(1), QVariantList({8, QVariantMap{{"letterspacing", "0.60em"}}}));
    }

    void enabling()
    {
        KidsBookToolbar kids;
        RichtextBridge kidsBridge;
        kids.setRichtextBridge(&kidsBridge);
        // The controls that act on the text being edited. The two add buttons are left out on
        // purpose, since they follow another rule.
        const QList<QWidget*> widgets{kids.fontFamilyBox(), kids.fontSizeController()->sizeBox(), kids.lineHeightBox(),
                                      kids.letterSpacingBox()};
        const QList<QAction*> actions{kids.boldAction(),
                                      kids.italicAction(),
                                      kids.underlineAction(),
                                      kids.fontColorAction(),
                                      kids.insertImageAction(),
                                      kids.fontSizeController()->increaseAction(),
                                      kids.fontSizeController()->decreaseAction(),
                                      kids.alignLeftAction(),
                                      kids.alignCenterAction(),
                                      kids.alignRightAction(),
                                      kids.justifyAction()};

        // The page says no element is being edited: only the add buttons stay.
        emit kidsBridge.setEnabled(false);
        // The toolbar itself must stay enabled, because Qt disables the children of a disabled
        // widget and the add buttons would go with it.
        QVERIFY(kids.isEnabled());
        QVERIFY(kids.addTextButton()->isEnabled());
        QVERIFY(kids.addPopupButton()->isEnabled());
        for (QWidget* widget : widgets)
            QVERIFY2(!widget->isEnabled(), widget->metaObject()->className());
        for (QAction* action : actions)
            QVERIFY2(!action->isEnabled(), qPrintable(action->text()));
        kids.resize(kids.sizeHint());
        Artefacts::save(&kids, QStringLiteral("kids-book-toolbar-disabled"));

        // The same lists are checked again, so a control that is switched off but forgotten when
        // switching on would show up.
        emit kidsBridge.setEnabled(true);
        for (QWidget* widget : widgets)
            QVERIFY(widget->isEnabled());
        for (QAction* action : actions)
            QVERIFY(action->isEnabled());

        // The base toolbar is greyed as a whole.
        RichTextToolbar toolbar;
        RichtextBridge bridge;
        toolbar.setRichtextBridge(&bridge);
        emit bridge.setEnabled(false);
        // The base toolbar has no add buttons to keep alive, so disabling the whole widget is
        // enough.
        QVERIFY(!toolbar.isEnabled());
        emit bridge.setEnabled(true);
        QVERIFY(toolbar.isEnabled());
    }

    void theAddButtonsAndTheirShortcuts()
    {
        KidsBookToolbar toolbar;
        RichtextBridge bridge;
        toolbar.setRichtextBridge(&bridge);
        QSignalSpy addText(&bridge, &RichtextBridge::addBaseTextWithTextPopup);
        QSignalSpy addPopup(&bridge, &RichtextBridge::addTapTargetWithTextPopup);
        toolbar.activateWindow();
        // Qt delivers shortcuts only to the active window, so the key clicks below have to wait
        // for activation.
        QVERIFY(QTest::qWaitForWindowActive(&toolbar));

        // A shortcut clicks its button the way a user sees it: pressed, then released.
        QTest::keyClick(&toolbar, Qt::Key_T, Qt::ControlModifier);
        // The button is released a moment after the key, and clicked is sent on release, so the
        // signal has to be waited for.
        QVERIFY(addText.wait(20000));
        QCOMPARE(addText.count(), 1);
        // Each shortcut must reach its own button only, so the other count is checked as well.
        QCOMPARE(addPopup.count(), 0);
        QTest::keyClick(&toolbar, Qt::Key_U, Qt::ControlModifier);
        QVERIFY(addPopup.wait(20000));
        QCOMPARE(addPopup.count(), 1);
        QCOMPARE(addText.count(), 1);
        // A simulated mouse click presses and releases at once, so here the count can be read
        // without waiting.
        QTest::mouseClick(toolbar.addPopupButton(), Qt::LeftButton);
        QCOMPARE(addPopup.count(), 2);
        // Also while no text is being edited.
        emit bridge.setEnabled(false);
        QTest::mouseClick(toolbar.addTextButton(), Qt::LeftButton);
        QCOMPARE(addText.count(), 2);

        // A new bridge takes the buttons along.
        RichtextBridge next;
        QSignalSpy nextAddText(&next, &RichtextBridge::addBaseTextWithTextPopup);
        // The buttons are connected to a bridge like the rest, and the old connection has to be
        // undone. Otherwise the click below would be counted on both.
        toolbar.setRichtextBridge(&next);
        QTest::mouseClick(toolbar.addTextButton(), Qt::LeftButton);
        QCOMPARE(addText.count(), 2);
        QCOMPARE(nextAddText.count(), 1);
    }

    void aNewBridgeKeepsNothingOfTheOld()
    {
        KidsBookToolbar toolbar;
        RichtextBridge first;
        RichtextBridge second;
        toolbar.setRichtextBridge(&first);
        toolbar.setRichtextBridge(&second);
        QSignalSpy toFirst(&first, &RichtextBridge::updateModel);
        QSignalSpy toSecond(&second, &RichtextBridge::updateModel);
        QSignalSpy logs(&toolbar, &RichTextToolbar::emitConsoleLog);

        // The old bridge emits a report, a disable, a font list and a log line, and the checks
        // below look for a trace of each in turn.
        emit first.updateView(QVariantMap{{"3", true}});
        emit first.setEnabled(false);
        emit first.addFonts({"Verdana"});
        emit first.emitConsoleLog("old");
        QVERIFY(!toolbar.boldAction()->isChecked());
        QVERIFY(toolbar.boldAction()->isEnabled());
        // findText gives -1 when there is no such entry.
        QCOMPARE(toolbar.fontFamilyBox()->findText("Verdana"), -1);
        QCOMPARE(logs.count(), 0);

        toolbar.boldAction()->trigger();
        QCOMPARE(toFirst.count(), 0);
        QCOMPARE(toSecond.count(), 1);
        // Log lines are passed on in the other direction, from the bridge out through the toolbar,
        // and only from the current bridge.
        emit second.emitConsoleLog("new");
        QCOMPARE(logs.count(), 1);
        QCOMPARE(logs.at(0).at(0), QVariant("new"));

        // Null only detaches.
        toolbar.setRichtextBridge(nullptr);
        toolbar.italicAction()->trigger();
        // With no bridge the action still toggles on screen, but the request goes nowhere.
        QCOMPARE(toSecond.count(), 1);
        QVERIFY(toolbar.italicAction()->isChecked());
    }

    void aBridgeDeletedFirstIsNeverTouched()
    {
        // The view's bridges go before the plug-ins the main window deletes.
        auto toolbar = std::make_unique<KidsBookToolbar>();
        // Held by a pointer so that it can be destroyed while the toolbar still lives.
        auto bridge = std::make_unique<RichtextBridge>();
        toolbar->setRichtextBridge(bridge.get());
        bridge.reset();
        QCOMPARE(toolbar->richtextBridge(), nullptr);
        // There is no bridge left to receive this, and the toolbar must cope with the request
        // without one.
        toolbar->boldAction()->trigger();
        RichtextBridge next;
        // Setting, detaching and setting the same bridge again must leave connections that the
        // toolbar's destruction undoes completely.
        toolbar->setRichtextBridge(&next);
        toolbar->setRichtextBridge(nullptr);
        toolbar->setRichtextBridge(&next);
        toolbar.reset();
        // Emitted after the toolbar is gone. The case passes if the bridge no longer reaches it.
        emit next.setEnabled(false);
    }

    void fontColour()
    {
        ScriptedDialogs dialogs;
        RichTextToolbar toolbar;
        RichtextBridge bridge;
        toolbar.setRichtextBridge(&bridge);
        // A known colour to start from, so that the cancelled dialog can be seen to keep it.
        emit bridge.updateView(QVariantMap{{"6", "#102030"}});
        QSignalSpy model(&bridge, &RichtextBridge::updateModel);

        // Cancelled: nothing changes.
        toolbar.fontColorAction()->trigger();
        // The dialog was opened and not answered, which tells a cancelled choice from an action
        // that did nothing.
        QCOMPARE(dialogs.count(ScriptedDialogs::Color), 1);
        QCOMPARE(model.count(), 0);
        QCOMPARE(toolbar.currentColor(), QColor("#102030"));

        // The answer has to be given before the trigger, because the action asks for it while it
        // runs.
        dialogs.answerColor(QColor(0xAB, 0x12, 0xEF));
        toolbar.fontColorAction()->trigger();
        QCOMPARE(model.count(), 1);
        // The three components 0xAB, 0x12 and 0xEF are written as "#ab12ef", in lower case.
        QCOMPARE(model.at(0), QVariantList({6, QVariantMap{{"fontcolor", "#ab12ef"}}}));
        QCOMPARE(toolbar.currentColor(), QColor(0xAB, 0x12, 0xEF));

        // A report without a colour leaves none.
        emit bridge.updateView(QVariantMap{{"6", ""}});
        // An empty colour gives an invalid QColor and not black, so a mixed selection is not shown
        // as one colour.
        QVERIFY(!toolbar.currentColor().isValid());
    }

    void insertImage_data()
    {
        // The path chosen in the dialog, relative to the temporary folder. An empty one cancels.
        QTest::addColumn<QString>("chosen");
        // The file name expected in the scaled images folder, which can differ from the chosen
        // one.
        QTest::addColumn<QString>("arrives");
        QTest::addColumn<QString>("size");
        // In the scaled images folder already: cat.png and cover.png.
        QTest::newRow("beside one of the same name") << "outside/cat.png"
                                                     << "cat-1.png"
                                                     << "40px|30px";
        // An image chosen from the scaled images folder is used where it is, with no second copy.
        QTest::newRow("already in the book") << "book/html/scaled-images/cover.png"
                                             << "cover.png"
                                             << "20px|10px";
        // The file keeps its name on disk. The space and the "#" must be encoded in the URL alone,
        // where "#" would begin a fragment.
        QTest::newRow("a name to encode") << "outside/my cat #2.png"
                                          << "my cat #2.png"
                                          << "40px|30px";
        // A file that cannot be read as an image is still copied and sent, with a size of zero.
        QTest::newRow("unreadable") << "outside/broken.png"
                                    << "broken.png"
                                    << "0px|0px";
        QTest::newRow("cancelled") << ""
                                   << ""
                                   << "";
    }
    void insertImage()
    {
        QFETCH(QString, chosen);
        QFETCH(QString, arrives);
        QFETCH(QString, size);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        auto book = std::make_unique<Pellix::MangaBook>(FontBooks::metadata(folder.filePath("book")),
                                                        folder.filePath("book"));
        const QString scaled = book->scaledImagesDir();
        // The book has to have made its folder by now, since the images below are saved straight
        // into it.
        QVERIFY(QDir(scaled).exists());
        // The sizes all differ on purpose: 8 by 8 for the cat.png in the book and 40 by 30 for the
        // one outside, so the size sent shows which file was measured.
        QVERIFY(writeImage(scaled + "/cat.png", 8, 8));
        QVERIFY(writeImage(scaled + "/cover.png", 20, 10));
        QVERIFY(QDir().mkpath(folder.filePath("outside")));
        QVERIFY(writeImage(folder.filePath("outside/cat.png"), 40, 30));
        QVERIFY(writeImage(folder.filePath("outside/my cat #2.png"), 40, 30));
        QVERIFY(TestFiles::writeFile(folder.filePath("outside/broken.png"), "not an image"));
        // Taken after the preparation, to show at the end exactly what the insertion added.
        const QStringList before = QDir(scaled).entryList(QDir::Files);

        BookHost host;
        // The book is declared before the host, so it is destroyed after it and the host's pointer
        // stays valid throughout.
        host.book = book.get();
        ScriptedDialogs dialogs;
        dialogs.answerOpenFile(chosen.isEmpty() ? QString() : folder.filePath(chosen));
        RichTextToolbar toolbar;
        RichtextBridge bridge;
        toolbar.setRichtextBridge(&bridge);
        QSignalSpy model(&bridge, &RichtextBridge::updateModel);

        toolbar.insertImageAction()->trigger();

        QCOMPARE(dialogs.count(ScriptedDialogs::OpenFile), 1);
        const ScriptedDialogs::Asked asked = dialogs.last(ScriptedDialogs::OpenFile);
        QCOMPARE(asked.title, QStringLiteral("Insert Images"));
        QCOMPARE(asked.dir, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)
                                + QStringLiteral(";;Image Files (*jpg *.jpeg *.png *.bmp)"));
        // The cancelled row ends here: no request, and the folder's file list is the same as
        // before.
        if (arrives.isEmpty()) {
            QCOMPARE(model.count(), 0);
            QCOMPARE(QDir(scaled).entryList(QDir::Files), before);
            return;
        }
        QCOMPARE(model.count(), 1);
        QCOMPARE(model.at(0).at(0).toInt(), 9);
        const QVariantMap sent = model.at(0).at(1).toMap();
        const QString path = scaled + QLatin1Char('/') + arrives;
        QVERIFY2(QFileInfo::exists(path), qPrintable(path));
        // A URL that CSS can hold as it stands: nothing in it to read as syntax.
        const QString source = sent.value("imagesrc").toString();
        QVERIFY2(source.startsWith("file:///") && !source.contains(' ') && !source.contains('#'), qPrintable(source));
        // Decoding the URL must give back the exact path, so that "%23" and "%20" in it stand for
        // the real characters of the file name.
        QCOMPARE(QUrl(source).toLocalFile(), path);
        QCOMPARE(sent.value("width").toString() + "|" + sent.value("height").toString(), size);
        // One file more for an image from outside, and none more for the one that was already in
        // the book.
        QCOMPARE(QDir(scaled).entryList(QDir::Files).size(), before.size() + (chosen.startsWith("book/") ? 0 : 1));
    }

    void insertImageWithoutABookAsksNothing()
    {
        ScriptedDialogs dialogs;
        // An answer is ready, so a dialog opened by mistake would return a file and be recorded
        // among those asked.
        dialogs.answerOpenFile(QStringLiteral("/tmp/anything.png"));
        RichTextToolbar toolbar;
        RichtextBridge bridge;
        toolbar.setRichtextBridge(&bridge);
        QSignalSpy model(&bridge, &RichtextBridge::updateModel);
        toolbar.insertImageAction()->trigger();
        QCOMPARE(model.count(), 0);
        // Without a book the action must stop before asking, so the user does not choose a file
        // that cannot be put anywhere.
        QCOMPARE(dialogs.asked().size(), 0);
    }

    void relativizedPaths_data()
    {
        QTest::addColumn<QString>("base");
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("relative");
        // Paths are relative to the folder that holds this page, html, and not to the page file.
        const QString page = QStringLiteral("file:///books/tale/html/Page-1.html");
        QTest::newRow("beside the page") << page << "file:///books/tale/html/scaled-images/cat.png"
                                         << "scaled-images/cat.png";
        // A plain space in the source comes out as "%20".
        QTest::newRow("spaces") << page << "file:///books/tale/html/scaled images/my cat.png"
                                << "scaled%20images/my%20cat.png";
        // A space that is already encoded must not be encoded again, which would turn "%20" into
        // "%2520".
        QTest::newRow("%20") << page << "file:///books/tale/html/scaled-images/my%20cat.png"
                             << "scaled-images/my%20cat.png";
        QTest::newRow("../") << page << "file:///books/tale/images/cat.png"
                             << "../images/cat.png";
        // The base has a plain space and the source an encoded one, yet both name the same folder.
        // Compared as plain text, they would share no more than the root.
        QTest::newRow("a page folder with spaces") << "file:///my books/tale/html/Page-1.html"
                                                   << "file:///my%20books/tale/images/cat.png"
                                                   << "../images/cat.png";
        // Decoded, the "#" would cut the name short and load "cat" instead of the image.
        QTest::newRow("an encoded # stays part of the name") << page << "file:///books/tale/html/cat%232.png"
                                                             << "cat%232.png";
        // The encoded percent sign has to stay encoded, because a bare "%" in a URL begins an
        // escape.
        QTest::newRow("an encoded % stays a %") << page << "file:///books/tale/html/100%25.png"
                                                << "100%25.png";
        // The two bytes C3 A4 are the UTF-8 form of one letter and stay encoded.
        QTest::newRow("non-ASCII") << page << "file:///books/tale/html/k%C3%A4tzchen.png"
                                   << "k%C3%A4tzchen.png";
        QTest::newRow("no source") << page << ""
                                   << "";
        // A source without the file scheme is already relative and is returned as it came.
        QTest::newRow("a source that is no file stays") << page << "scaled-images/cat.png"
                                                        << "scaled-images/cat.png";
        // With no base there is nothing to be relative to, so the full URL is kept.
        QTest::newRow("no base keeps the source") << ""
                                                  << "file:///books/tale/html/cat.png"
                                                  << "file:///books/tale/html/cat.png";
    }
    void relativizedPaths()
    {
        QFETCH(QString, base);
        QFETCH(QString, source);
        QFETCH(QString, relative);
        // The conversion is a plain call on the bridge and needs neither a toolbar nor an open
        // book.
        RichtextBridge bridge;
        QCOMPARE(bridge.getRelativizedPath(base, source), relative);
    }
};

SL_TEST_MAIN(RichTextToolbarTest)
#include "tst_richtexttoolbar.moc"
