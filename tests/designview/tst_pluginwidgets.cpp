/*
 * Checks a zoom combo box through typing, list choice and loss of focus, then the toolbar around
 * it, and finally three kinds of plugin widget through their common PluginWidget pointer. The zoom
 * rows compare the full sequence of emitted levels, so intermediate values count as much as the
 * final one. Windows are shown before focus or visibility is tested, because both depend on the
 * window's state. Widgets made with new are handed to a window on the stack, which deletes them.
 */
#include "TestMain.h"

#include "ActionPluginWidget.h"
#include "Artefacts.h"
#include "MarkingTranslator.h"
#include "ToolBarPlugin.h"
#include "ZoomLevelComboBox.h"
#include "ZoomToolbar.h"

#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QSignalSpy>
#include <QVBoxLayout>

#include <memory>

class PluginWidgetsTest : public QObject
{
    Q_OBJECT

private slots:
    void zoomBox_data()
    {
        QTest::addColumn<QString>("typed");
        // -1 means that the row types its text; from 0 on, it is an index into the box's list and
        // nothing is typed.
        QTest::addColumn<int>("chosenIndex");
        QTest::addColumn<bool>("leave");
        // Holds the whole sequence, repeats included. In the first row 120 comes twice: once for
        // the last digit, and again when leaving turns "120" into "120%".
        QTest::addColumn<QList<int>>("emitted");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("zoomLevel");
        // Typing runs the box's inline completion: "1" becomes "10%" for a moment.
        QTest::newRow("120 and leave") << "120" << -1 << true << QList<int>{1, 10, 12, 120, 120} << "120%" << 120;
        // "1" gives 1, the completion to "10%" gives 10, and "2" then replaces the completed part
        // and gives 12. No item starts with "12", so nothing more is completed.
        QTest::newRow("12") << "12" << -1 << false << QList<int>{1, 10, 12} << "12" << 12;
        // The refused "4" leaves the text as it was, so no fifth value is sent.
        QTest::newRow("a fourth digit cannot be typed")
            << "1234" << -1 << false << QList<int>{1, 10, 12, 123} << "123" << 123;
        // Empty text counts as 100. The first 100 comes from erasing, the second from leaving,
        // which writes "100%".
        QTest::newRow("emptied and left") << "" << -1 << true << QList<int>{100, 100} << "100%" << 100;
        QTest::newRow("0%") << "0%" << -1 << false << QList<int>{0, 0} << "0%" << 0;
        // The two zeros come from "0" and "0%". Leaving adds no third, as the text already ends in
        // the percent sign.
        QTest::newRow("0% and leave") << "0%" << -1 << true << QList<int>{0, 0} << "0%" << 0;
        QTest::newRow("130 typed is 130") << "130" << -1 << false << QList<int>{1, 10, 13, 130} << "130" << 130;
        // "5" gives 5 and is completed to "50%", which gives 50. "x" is refused, then "%" replaces
        // the completed part and gives 5 again.
        QTest::newRow("letters are not typed") << "5x%" << -1 << true << QList<int>{5, 50, 5} << "5%" << 5;
        QTest::newRow("500% from the list") << QString() << 9 << false << QList<int>{500} << "500%" << 500;
        QTest::newRow("10% from the list and leave") << QString() << 0 << true << QList<int>{10} << "10%" << 10;
    }
    void zoomBox()
    {
        QFETCH(QString, typed);
        QFETCH(int, chosenIndex);
        QFETCH(bool, leave);
        QFETCH(QList<int>, emitted);
        QFETCH(QString, text);
        QFETCH(int, zoomLevel);

        QWidget window;
        auto* layout = new QVBoxLayout(&window);
        auto* toolbar = new ZoomToolbar;
        // A second widget that can take the focus, which is how a row leaves the box.
        auto* other = new QLineEdit;
        layout->addWidget(toolbar);
        layout->addWidget(other);
        window.show();
        QApplication::setActiveWindow(&window);
        // hasFocus() is true only in an active window, so activation has to come before the focus
        // checks.
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ZoomLevelComboBox* box = toolbar->zoomComboBox();
        QCOMPARE(box->currentText(), QString("100%"));
        box->setFocus();
        QVERIFY(box->hasFocus());

        // Attached once the box has focus, so that signals from the setup are not recorded.
        QSignalSpy spy(box, &ZoomLevelComboBox::zoomLevelChanged);
        if (chosenIndex >= 0) {
            box->setCurrentIndex(chosenIndex);
        } else {
            // Typing over the whole text; nothing typed erases it.
            box->lineEdit()->selectAll();
            // keyClicks() with an empty string would send no key, so the selected text is erased
            // with Backspace.
            if (typed.isEmpty())
                QTest::keyClick(box, Qt::Key_Backspace);
            else
                QTest::keyClicks(box, typed);
        }
        if (leave) {
            other->setFocus();
            QVERIFY(!box->hasFocus());
        }
        QList<int> values;
        for (const QList<QVariant>& signal : spy)
            values << signal.first().toInt();
        QCOMPARE(values, emitted);
        QCOMPARE(box->currentText(), text);
        QCOMPARE(box->zoomLevel(), zoomLevel);
        // Holds for typed rows too: the list keeps its ten entries.
        QCOMPARE(box->count(), 10);
    }

    void zoomBoxItems()
    {
        ZoomLevelComboBox box;
        QStringList items;
        for (int i = 0; i < box.count(); ++i)
            items << box.itemText(i);
        QCOMPARE(items, QStringList({"10%", "25%", "50%", "75%", "100%", "150%", "200%", "300%", "400%", "500%"}));
        // Not editable yet: reset only selects 100%.
        box.reset();
        // Zero-based position of "100%" in the list above.
        QCOMPARE(box.currentIndex(), 4);
    }

    void typedValuesAreNotAddedAsItems()
    {
        ZoomToolbar toolbar;
        ZoomLevelComboBox* box = toolbar.zoomComboBox();
        box->lineEdit()->clear();
        QTest::keyClicks(box, "130");
        // Return is the point where an editable QComboBox would add the text as an item, unless
        // its insert policy forbids it.
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(box->count(), 10);
        QCOMPARE(box->zoomLevel(), 130);
    }

    void zoomToolbar()
    {
        // Has to be declared before the toolbar. addToolBar() makes the window its parent, and
        // with reverse destruction the toolbar goes first and detaches itself; the other way round
        // the window would delete an object on the stack.
        QMainWindow window;
        ZoomToolbar toolbar;
        QCOMPARE(toolbar.objectName(), QString("zoomToolbar"));
        QCOMPARE(toolbar.windowTitle(), QString("Zoom"));
        const QList<QLabel*> labels = toolbar.findChildren<QLabel*>();
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first()->size(), QSize(32, 32));
        QCOMPARE(labels.first()->pixmap(Qt::ReturnByValue).height(), 32);
        QCOMPARE(labels.first()->buddy(), toolbar.zoomComboBox());
        QVERIFY(toolbar.zoomComboBox()->isEditable());
        QCOMPARE(toolbar.zoomComboBox()->insertPolicy(), QComboBox::NoInsert);
        QCOMPARE(toolbar.zoomComboBox()->lineEdit()->validator() != nullptr, true);

        // The title follows the interface language.
        MarkingTranslator translator(QStringList{"ZoomToolbar"});
        // The brackets show that the title was looked up again under the ZoomToolbar context while
        // the toolbar already existed.
        translator.install();
        QCOMPARE(toolbar.windowTitle(), QString("[Zoom]"));
        translator.remove();
        QCOMPARE(toolbar.windowTitle(), QString("Zoom"));

        window.addToolBar(&toolbar);
        window.resize(300, 80);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QVERIFY(!Artefacts::save(&window).isEmpty());
    }

    void typesAndPlacements_data()
    {
        // Selects what the test builds: 0 a ToolBarPlugin, 1 a ZoomToolbar, and otherwise an
        // ActionPluginWidget.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("placement");
        QTest::addColumn<bool>("visibleField");
        QTest::newRow("generic toolbar") << 0 << 32 << 0 << true;
        QTest::newRow("zoom toolbar") << 1 << 64 << 0 << false;
        QTest::newRow("action") << 2 << 128 << 2 << false;
    }
    void typesAndPlacements()
    {
        QFETCH(int, kind);
        QFETCH(int, type);
        QFETCH(int, placement);
        QFETCH(bool, visibleField);

        QMainWindow window;
        // The calls under test go through this base pointer, while shown and contents ask the
        // concrete object. For the toolbars, a setVisible() that changed the plugin's state but
        // not the widget would therefore fail.
        PluginWidget* plugin = nullptr;
        std::function<bool()> shown;
        std::function<int()> contents;
        if (kind == 0 || kind == 1) {
            QToolBar* toolbar = nullptr;
            if (kind == 0) {
                auto* generic = new ToolBarPlugin("MangaToolbar", "Manga Toolbar");
                QCOMPARE(generic->objectName(), QString("MangaToolbar"));
                QCOMPARE(generic->windowTitle(), QString("Manga Toolbar"));
                generic->addAction("Zoom In");
                toolbar = generic;
                plugin = generic;
            } else {
                auto* zoom = new ZoomToolbar;
                toolbar = zoom;
                plugin = zoom;
            }
            // The window becomes the toolbar's parent and deletes it, so the test has no delete of
            // its own.
            window.addToolBar(toolbar);
            shown = [toolbar] { return toolbar->isVisible(); };
            // Counts actions for a toolbar; the action branch counts characters of its text
            // instead. Just the comparison before and after clear() matters.
            contents = [toolbar] { return toolbar->actions().size(); };
        } else {
            auto* action = new ActionPluginWidget(&window);
            action->setText("Edit CSS");
            window.addAction(action);
            plugin = action;
            shown = [action] { return action->isVisible(); };
            contents = [action] { return action->text().size(); };
        }
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QCOMPARE(plugin->type(), type);
        QCOMPARE(plugin->placement, placement);
        // The field is not the current state: it is false for the zoom toolbar and the action,
        // while isVisible() on the next line is true for both.
        QCOMPARE(plugin->visible, visibleField);
        QVERIFY(plugin->isVisible());
        plugin->setVisible(false);
        QVERIFY(!plugin->isVisible());
        QVERIFY(!shown());
        plugin->setVisible(true);
        QVERIFY(shown());
        const int before = contents();
        // Has to leave the contents alone. QToolBar::clear() removes the actions, so for a toolbar
        // this call through the base must not end up there.
        plugin->clear();
        QCOMPARE(contents(), before);
    }
};

SL_TEST_MAIN(PluginWidgetsTest)
#include "tst_pluginwidgets.moc"
