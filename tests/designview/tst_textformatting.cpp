/*
 * Checks the traffic between the formatting controls and a web page in both directions: moving the
 * caret sets the controls, and changing a control restyles the page, with no echo either way. The
 * bridges are published to the page under fixed names before it loads, and the page's scripts are
 * then started with them. Signal spies on the bridges count what crosses, so they have to exist
 * before the action they observe. The helpers reach the page through m_harness, which each test
 * sets to its own local harness first.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "FontSizeController.h"
#include "KidsBookToolbar.h"
#include "PageScriptHarness.h"
#include "PropertiesBridge.h"
#include "PropertiesDock.h"
#include "PropertiesTree.h"
#include "RichtextBridge.h"
#include "VLQWebView.h"

#include <QAction>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QToolButton>

#include <functional>

namespace {

// The page holds on to the harness's view only while the window shows it.
class CentralViewGuard
{
public:
    explicit CentralViewGuard(QMainWindow* window)
        : m_window(window)
    {}
    // setCentralWidget() gives the window ownership of the view, and the window would delete it
    // along with itself. Taking the view out again ends that ownership.
    ~CentralViewGuard() { m_window->takeCentralWidget(); }

private:
    // Not owned. The window has to outlive the guard, so the guard is declared after it.
    QMainWindow* m_window;
};

PageFixture textPage()
{
    PageFixture page;
    page.scripts = QStringList{QStringLiteral(":/js/js/richtext.js"), QStringLiteral(":/js/js/properties.js")};
    // The second block gets its font, size and alignment from the editing style sheet. The font
    // files don't exist, but the family names are all the tests need from these faces.
    page.headHtml = QStringLiteral(
        "<style>@font-face { font-family: andika; src: url(missing-1.ttf); }"
        " @font-face { font-family: ARIAL; src: url(missing-2.ttf); }"
        " body { font-family: Georgia; font-size: 16px; }</style>\n"
        "<style class=\"data-app-crvx-vl-editing-style\" href=\"file:///books/tale/html/Page-1.html\">"
        "#second { font-family: Arial; font-weight: bold; font-size: 24px; line-height: 1.5em; text-align: center; }"
        "</style>\n");
    // Only the colour is an inline style, which is why the dock later lists a single style for the
    // second block. The input lacks the class "ed" and serves as a place outside the text blocks.
    page.bodyHtml = QStringLiteral(
        "<div id=\"first\" class=\"ed\" contenteditable=\"true\">The first text block</div>\n"
        "<div id=\"second\" class=\"ed\" contenteditable=\"true\" style=\"color: rgb(0, 0, 255)\">"
        "The second one</div>\n"
        "<input id=\"elsewhere\" value=\"not a text block\"/>\n");
    return page;
}

} // namespace

// The kids' toolbar and the Properties dock over one page in the web engine,
// as the kids' view wires them: the bridges are real, the clicks and keys
// are the user's.
class TextFormattingTest : public QObject
{
    Q_OBJECT

    PageScriptHarness* m_harness = nullptr;

    QString evaluated(const QString& script) { return m_harness->evaluate(script).toString(); }

    void clickInto(const QString& selector)
    {
        const QRect box = m_harness->elementRect(selector);
        QVERIFY(!box.isNull());
        // Six pixels from the left edge at half height is inside the block even where its text is
        // centred and starts further right.
        m_harness->mouseClick(box.topLeft() + QPoint(6, box.height() / 2));
    }

private slots:
    void toolbarAndPage()
    {
        // Locals are destroyed in reverse order: the guard releases the view, then the window goes
        // with the toolbar and dock, then the bridges, and the harness last. Moving a declaration
        // changes that order.
        PageScriptHarness harness;
        m_harness = &harness;
        RichtextBridge bridge;
        PropertiesBridge propertyBridge;
        QMainWindow window;
        CentralViewGuard guard(&window);
        auto* toolbar = new KidsBookToolbar;
        auto* dock = new PropertiesDock;
        window.addToolBar(toolbar);
        window.addDockWidget(Qt::RightDockWidgetArea, dock);
        dock->show();
        toolbar->setRichtextBridge(&bridge);
        dock->setBridge(&propertyBridge);
        // The bridges are added before load(), and the start script below refers to them by these
        // names.
        harness.addBridge(QStringLiteral("richtextBridge"), &bridge);
        harness.addBridge(QStringLiteral("propertyBridge"), &propertyBridge);
        QVERIFY2(harness.load(textPage()), qPrintable(harness.lastError()));
        window.setCentralWidget(harness.web().view());
        window.resize(1100, 420);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // The spies are set up before the controller starts, so its first messages are counted
        // too. updateModel carries requests from the controls; updateView carries reports from the
        // page.
        QSignalSpy requests(&bridge, &RichtextBridge::updateModel);
        QSignalSpy reports(&bridge, QOverload<const QVariantMap&>::of(&RichtextBridge::updateView));
        QSignalSpy elements(&propertyBridge, &PropertiesBridge::elementChanged);

        // The page starts the controller as the editors do.
        harness.evaluate(QStringLiteral(
            "rtbar.initialize('ed', richtextBridge, document.querySelector('style.data-app-crvx-vl-editing-style'));"
            "properties.init(propertyBridge);"));
        QStringList families;
        for (int i = 0; i < toolbar->fontFamilyBox()->count(); ++i)
            families << toolbar->fontFamilyBox()->itemText(i);
        // The list joins the font faces with the body's Georgia. Names come out capitalised,
        // andika as Andika and ARIAL as Arial, and Arial appears once although the second block
        // uses it as well.
        QCOMPARE(families, QStringList({"Andika", "Arial", "Georgia"}));
        // No block has the caret yet, so formatting is off while adding new text is already
        // possible.
        QVERIFY(!toolbar->boldAction()->isEnabled());
        QVERIFY(toolbar->addTextButton()->isEnabled());

        // A click into the second block: the page reports it and the controls follow.
        clickInto(QStringLiteral("#second"));
        // Checked without waiting, so the report must arrive while the click is being handled.
        QVERIFY(reports.count() > 0);
        QVERIFY(toolbar->boldAction()->isEnabled());
        QCOMPARE(toolbar->fontFamilyBox()->currentText(), QStringLiteral("Arial"));
        QCOMPARE(toolbar->fontSizeController()->currentFontSize(), QStringLiteral("24"));
        QVERIFY(toolbar->boldAction()->isChecked());
        QCOMPARE(toolbar->lineHeightBox()->value(), 1.5);
        QVERIFY(toolbar->alignCenterAction()->isChecked());
        // Nothing the report set went back to the page.
        QCOMPARE(requests.count(), 0);
        // The Properties dock lists the element under the caret.
        QVERIFY(elements.count() > 0 || elements.wait(20000));
        PropertiesTree* tree = dock->tree();
        QVERIFY(tree->isEnabledTo(dock));
        // Values from the style sheet don't count here: only the element's inline colour is
        // listed.
        QCOMPARE(tree->stylesItem()->childCount(), 1);
        QCOMPARE(tree->stylesItem()->child(0)->text(0), QStringLiteral("color"));
        Artefacts::save(&window, QStringLiteral("text-formatting-second-block"));

        // A control change styles the page, once, with nothing coming back.
        const int reportsBefore = reports.count();
        toolbar->italicAction()->trigger();
        toolbar->justifyAction()->trigger();
        toolbar->lineHeightBox()->setValue(2.0);
        // One request for each of the three changes above; more would mean that a control also
        // reacted to another one's update.
        QCOMPARE(requests.count(), 3);
        // The changed properties stand last, in the order of the three calls, even text-align and
        // line-height, which the rule already had.
        QCOMPARE(evaluated("document.querySelector('style.data-app-crvx-vl-editing-style').sheet.cssRules[0].style"
                           ".cssText"),
                 QStringLiteral("font-family: Arial; font-weight: bold; font-size: 24px; font-style: italic; "
                                "text-align: justify; line-height: 2em;"));
        QCOMPARE(evaluated("getComputedStyle(document.getElementById('second')).fontStyle"), QStringLiteral("italic"));
        QCOMPARE(reports.count(), reportsBefore);

        // Selected text takes a size of its own.
        clickInto(QStringLiteral("#first"));
        QVERIFY(!toolbar->boldAction()->isChecked());
        QVERIFY(toolbar->alignLeftAction()->isChecked() || !toolbar->alignCenterAction()->isChecked());
        // Offsets 4 to 9 of "The first text block" select the word "first".
        harness.evaluate(QStringLiteral(
            "(function () { var text = document.getElementById('first').firstChild;"
            " var range = document.createRange(); range.setStart(text, 4); range.setEnd(text, 9);"
            " var selection = window.getSelection(); selection.removeAllRanges(); selection.addRange(range); }());"));
        toolbar->fontSizeController()->sizeBox()->setEditText(QStringLiteral("32"));
        // The size is written relative to the block: 32 px over the body's 16 px gives 2em. The
        // rest of the text stays outside the new span.
        QCOMPARE(evaluated("document.getElementById('first').innerHTML"),
                 QStringLiteral("The <span style=\"font-size: 2em;\">first</span> text block"));

        // Typing keeps the block current; leaving it greys the toolbar but for the add buttons.
        clickInto(QStringLiteral("#second"));
        // Taken after the click, which sends reports of its own, so that only those caused by
        // typing are counted.
        const int beforeTyping = reports.count();
        QTest::keyClicks(harness.web().view(), QStringLiteral("xy"));
        QVERIFY(reports.count() > beforeTyping);
        QVERIFY(evaluated("document.getElementById('second').textContent").contains("xy"));
        clickInto(QStringLiteral("#elsewhere"));
        QVERIFY(!toolbar->boldAction()->isEnabled());
        QVERIFY(!toolbar->fontFamilyBox()->isEnabled());
        QVERIFY(toolbar->addPopupButton()->isEnabled());
        // The toolbar as a whole must stay enabled, because disabling it would also block the add
        // buttons.
        QVERIFY(toolbar->isEnabled());
        Artefacts::save(&window, QStringLiteral("text-formatting-outside"));
    }

    // Works without a toolbar: only the properties script is started, and the dock is both the
    // display and the source of the edits.
    void theDockEditsThePage()
    {
        PageScriptHarness harness;
        m_harness = &harness;
        PropertiesBridge propertyBridge;
        RichtextBridge bridge;
        PropertiesDock dock;
        dock.setBridge(&propertyBridge);
        dock.show();
        harness.addBridge(QStringLiteral("richtextBridge"), &bridge);
        harness.addBridge(QStringLiteral("propertyBridge"), &propertyBridge);
        QVERIFY2(harness.load(textPage()), qPrintable(harness.lastError()));
        QVERIFY(harness.show());
        harness.evaluate(QStringLiteral("properties.init(propertyBridge);"));
        QSignalSpy elements(&propertyBridge, &PropertiesBridge::elementChanged);

        clickInto(QStringLiteral("#second"));
        // wait() notices only signals that arrive after it starts, so the count is checked first
        // in case the click has already delivered one.
        QVERIFY(elements.count() > 0 || elements.wait(20000));
        PropertiesTree* tree = dock.tree();
        QCOMPARE(tree->classesItem()->childCount(), 1);
        QCOMPARE(tree->classesItem()->child(0)->text(0), QStringLiteral("ed"));

        // The value of a style, typed into the dock.
        QTreeWidgetItem* color = tree->stylesItem()->child(0);
        // Column 1 holds the value and column 0 the property's name. Opening the cell for editing
        // puts a line edit into the tree's viewport, where the next line finds it.
        tree->setCurrentItem(color, 1);
        tree->editItem(color, 1);
        QLineEdit* editor = tree->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText(QStringLiteral("green"));
        QSignalSpy edits(&propertyBridge, &PropertiesBridge::valueChanged);
        QTest::keyClick(editor, Qt::Key_Return);
        // The spy must not have been satisfied during keyClick(), or this wait would run out: the
        // edit is reported later, from the event loop.
        QVERIFY(edits.wait(20000));
        QCOMPARE(evaluated("document.getElementById('second').style.color"), QStringLiteral("green"));

        // A new class, renamed in place.
        dock.newClassAction()->trigger();
        QLineEdit* classEditor = nullptr;
        // The editor closed a moment ago may still be a child of the viewport until its deferred
        // deletion, so the visible one is picked.
        for (QLineEdit* candidate : tree->viewport()->findChildren<QLineEdit*>()) {
            if (candidate->isVisible())
                classEditor = candidate;
        }
        QVERIFY(classEditor);
        classEditor->setText(QStringLiteral("headline"));
        QTest::keyClick(classEditor, Qt::Key_Return);
        QVERIFY(edits.wait(20000));
        // The page marks the element shown in the dock with a class of its own. The new class is
        // added behind it.
        QCOMPARE(evaluated("document.getElementById('second').className"),
                 QStringLiteral("ed data-app-crvx-vl-current-property headline"));

        // Selecting text clears and disables the dock.
        harness.evaluate(QStringLiteral(
            "(function () { var range = document.createRange();"
            " range.selectNodeContents(document.getElementById('second'));"
            " var selection = window.getSelection(); selection.removeAllRanges(); selection.addRange(range); }());"));
        QSignalSpy cleared(&propertyBridge, &PropertiesBridge::clear);
        QVERIFY(cleared.wait(20000));
        // isEnabledTo() looks at the tree and its parents below the dock, so the dock's own state
        // doesn't affect the answer.
        QVERIFY(!tree->isEnabledTo(&dock));
        QCOMPARE(tree->classesItem()->childCount(), 0);
        // Clearing takes the marker class away again, while the edited class stays.
        QCOMPARE(evaluated("document.getElementById('second').className"), QStringLiteral("ed headline"));
    }
};

SL_TEST_MAIN(TextFormattingTest)
#include "tst_textformatting.moc"
