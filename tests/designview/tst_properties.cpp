/*
 * Drives the properties tree and the dock around it through real cell editors, then compares the
 * rows shown and the maps that valueChanged carries. The tree cases share m_tree, which init
 * replaces before each data row, while the dock cases build a dock and, where needed, bridges of
 * their own. A typical case loads element() with dataHandler, attaches a signal spy, acts on a row
 * and reads the spy. Typed edits run from typeInto through openEditor to pressReturn, so they need
 * a tree that is shown. Expected reports are built by change(), which keeps the key names in one
 * place.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "MarkingTranslator.h"
#include "PropertiesBridge.h"
#include "PropertiesDock.h"
#include "PropertiesItemDelegate.h"
#include "PropertiesTree.h"

#include <QAction>
#include <QHeaderView>
#include <QLineEdit>
#include <QSignalSpy>
#include <QToolBar>

#include <memory>

namespace {

// Flattens the rows under a heading to strings that QCOMPARE can print. The second column is
// joined with "=" when it holds text, so a class row gives "A" and a style row gives "color=red".
// A style with an empty value would therefore read like a class row.
QStringList rowNames(QTreeWidgetItem* heading)
{
    QStringList names;
    for (int i = 0; i < heading->childCount(); ++i)
        names << heading->child(i)->text(0)
                     + (heading->child(i)->text(1).isEmpty() ? QString()
                                                             : QStringLiteral("=") + heading->child(i)->text(1));
    return names;
}

// Returns the first row whose name matches exactly, case included, or nullptr. A caller that goes
// on to use the row has to check for nullptr first.
QTreeWidgetItem* rowNamed(QTreeWidgetItem* heading, const QString& name)
{
    for (int i = 0; i < heading->childCount(); ++i) {
        if (heading->child(i)->text(0) == name)
            return heading->child(i);
    }
    return nullptr;
}

// Builds the map one valueChanged call is expected to carry. The type is 1 for a class and 2 for a
// style. A class leaves both values empty, a new row leaves the old name and value empty, and a
// deletion leaves the new name and value empty.
QVariantMap change(int type, const QString& oldName, const QString& oldValue, const QString& newName,
                   const QString& newValue)
{
    return QVariantMap{{"itemType", type},
                       {"oldPropertyName", oldName},
                       {"oldPropertyValue", oldValue},
                       {"newPropertyName", newName},
                       {"newPropertyValue", newValue}};
}

// The sample element: key "1" lists the classes and key "2" maps style names to values, the same
// numbers the rows have as types. The middle class is an editor's own and must not appear, so
// three names in give two rows, A and B. A QVariantMap is sorted by key, so color comes before
// font-size.
QVariantMap element()
{
    return QVariantMap{{"1", QStringList{"A", "data-app-crvx-vl-editable", "B"}},
                       {"2", QVariantMap{{"color", "red"}, {"font-size", "12px"}}}};
}

} // namespace

// The properties tree (what a page element shows as, and how each edit is
// reported) and the Properties dock around it with its bridge.
class PropertiesTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<PropertiesTree> m_tree;

    // The editor open now; closed ones wait for their deferred deletion.
    QLineEdit* openEditor()
    {
        for (QLineEdit* editor : m_tree->viewport()->findChildren<QLineEdit*>()) {
            if (editor->isVisible())
                return editor;
        }
        // No visible editor means that the tree refused the edit, which some cases expect.
        return nullptr;
    }

    // Return in an open editor: the delegate commits and closes it on its way
    // back through the event loop.
    static bool pressReturn(QLineEdit* editor, QAbstractItemDelegate* delegate)
    {
        // The spy has to exist before the key is sent, because the commit may come during the key
        // click or later.
        QSignalSpy committed(delegate, &QAbstractItemDelegate::commitData);
        QTest::keyClick(editor, Qt::Key_Return);
        // The count is looked at first because wait() sees only signals that arrive after it is
        // called. If the commit had already happened, waiting would use up the 20 seconds and
        // return false.
        return committed.count() > 0 || committed.wait(20000);
    }

    // Edits a cell as the user does: the delegate's editor, then Return.
    bool typeInto(QTreeWidgetItem* item, int column, const QString& text)
    {
        m_tree->setCurrentItem(item, column);
        m_tree->editItem(item, column);
        QLineEdit* editor = openEditor();
        // Returning false lets the caller's QVERIFY report a cell that opened no editor, instead
        // of using a null pointer here.
        if (!editor)
            return false;
        // setText replaces the whole content the editor took from the cell, so the text is what
        // the cell would hold after select-all and typing.
        editor->setText(text);
        return pressReturn(editor, m_tree->itemDelegate());
    }

private slots:
    // Runs before each test function and before each data row, so no row sees items, a current
    // cell or an open editor left by the one before.
    void init()
    {
        m_tree = std::make_unique<PropertiesTree>();
        m_tree->setColumnCount(2);
        // openEditor accepts visible editors only, and a child of a hidden tree is never visible,
        // so without this the editing cases would find none.
        m_tree->show();
    }

    void shownElements_data()
    {
        QTest::addColumn<QVariantMap>("data");
        QTest::addColumn<QStringList>("classes");
        QTest::addColumn<QStringList>("styles");
        QTest::newRow("the editor's classes are left out")
            << element() << QStringList{"A", "B"} << QStringList{"color=red", "font-size=12px"};
        // The name is matched without regard to case: the upper-case editor class is dropped and X
        // alone remains. With no key "2" the Styles heading stays but has no rows.
        QTest::newRow("in any case") << QVariantMap{{"1", QStringList{"X", "DATA-APP-CRVX-VL-CURRENT-PROPERTY"}}}
                                     << QStringList{"X"} << QStringList{};
        QTest::newRow("no classes") << QVariantMap{{"2", QVariantMap{{"top", "3px"}}}} << QStringList{}
                                    << QStringList{"top=3px"};
        QTest::newRow("no styles") << QVariantMap{{"1", QStringList{"A"}}} << QStringList{"A"} << QStringList{};
        QTest::newRow("nothing") << QVariantMap{} << QStringList{} << QStringList{};
    }
    void shownElements()
    {
        QFETCH(QVariantMap, data);
        QFETCH(QStringList, classes);
        QFETCH(QStringList, styles);
        // An earlier element is loaded first to show that dataHandler replaces the content. If it
        // added instead, "earlier" would turn up among the classes, or there would be more than
        // two headings.
        m_tree->dataHandler(QVariantMap{{"1", QStringList{"earlier"}}});
        m_tree->dataHandler(data);

        QCOMPARE(m_tree->topLevelItemCount(), 2);
        QCOMPARE(m_tree->topLevelItem(0)->text(0), QStringLiteral("Classes"));
        QCOMPARE(m_tree->topLevelItem(1)->text(0), QStringLiteral("Styles"));
        // Each heading carries the number of the rows it holds, 1 for classes and 2 for styles,
        // under Qt::UserRole.
        QCOMPARE(m_tree->topLevelItem(0)->data(0, Qt::UserRole), QVariant(1));
        QCOMPARE(m_tree->topLevelItem(1)->data(0, Qt::UserRole), QVariant(2));
        QVERIFY(m_tree->topLevelItem(0)->isExpanded());
        QVERIFY(!(m_tree->topLevelItem(0)->flags() & Qt::ItemIsEditable));
        QCOMPARE(rowNames(m_tree->classesItem()), classes);
        QCOMPARE(rowNames(m_tree->stylesItem()), styles);
        for (int i = 0; i < m_tree->classesItem()->childCount(); ++i) {
            QTreeWidgetItem* row = m_tree->classesItem()->child(i);
            // A class has no value, so its name takes up both columns.
            QVERIFY(row->isFirstColumnSpanned());
            QCOMPARE(PropertiesTree::itemType(row), 1);
        }
        // With no styles there is no first row to ask, and child(0) would be null.
        if (!styles.isEmpty())
            QCOMPARE(PropertiesTree::itemType(m_tree->stylesItem()->child(0)), 2);
        // The heading itself answers 0 although it stores 1 in its user data: only the rows
        // beneath it count as a class or a style.
        QCOMPARE(PropertiesTree::itemType(m_tree->classesItem()), 0);
    }

    void edits_data()
    {
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("row");
        QTest::addColumn<int>("column");
        QTest::addColumn<QString>("typed");
        // The complete list of maps expected from valueChanged, in order. An empty list means that
        // the edit must stay silent.
        QTest::addColumn<QVariantList>("reports");
        QTest::newRow("a style value") << "Styles"
                                       << "color" << 1 << "blue"
                                       << QVariantList{change(2, "color", "red", "color", "blue")};
        // A rename carries the value along unchanged on both sides, so the receiver can move "red"
        // from the old name to the new one.
        QTest::newRow("a style renamed") << "Styles"
                                         << "color" << 0 << "background-color"
                                         << QVariantList{change(2, "color", "red", "background-color", "red")};
        // The comparison ignores spaces around the text: "  red " trims to "red", which is the old
        // value, so nothing is sent. The last row shows the other half: " 14px" differs from
        // "12px" and goes out with its space.
        QTest::newRow("the same value with spaces") << "Styles"
                                                    << "color" << 1 << "  red " << QVariantList{};
        QTest::newRow("a class renamed") << "Classes"
                                         << "A" << 0 << "C" << QVariantList{change(1, "A", "", "C", "")};
        // An emptied class name is reported with an empty new name, the same shape as a deletion,
        // while the row itself stays in the tree.
        QTest::newRow("a class name cleared") << "Classes"
                                              << "B" << 0 << "" << QVariantList{change(1, "B", "", "", "")};
        QTest::newRow("untrimmed text is reported as typed")
            << "Styles"
            << "font-size" << 1 << " 14px" << QVariantList{change(2, "font-size", "12px", "font-size", " 14px")};
    }
    void edits()
    {
        QFETCH(QString, heading);
        QFETCH(QString, row);
        QFETCH(int, column);
        QFETCH(QString, typed);
        QFETCH(QVariantList, reports);
        m_tree->dataHandler(element());
        // Attached after the element is loaded, so that only the edit can add to the list.
        QSignalSpy changes(m_tree.get(), &PropertiesTree::valueChanged);
        QTreeWidgetItem* item = rowNamed(heading == "Styles" ? m_tree->stylesItem() : m_tree->classesItem(), row);
        QVERIFY(item);

        QVERIFY(typeInto(item, column, typed));

        QVariantList reported;
        // Each recorded call is a list of arguments, and the map is its only one here.
        for (const QList<QVariant>& call : changes)
            reported << call.at(0);
        QCOMPARE(reported, reports);
        // The cell keeps what was typed.
        QCOMPARE(item->text(column), typed);
    }

    void aNewRowIsReportedWithEveryRename()
    {
        QSignalSpy changes(m_tree.get(), &PropertiesTree::valueChanged);
        // Adding a row also makes it current and opens its editor, which the next checks rely on.
        m_tree->newClassItem();
        QTreeWidgetItem* item = m_tree->classesItem()->child(0);
        QCOMPARE(m_tree->currentItem(), item);
        QCOMPARE(item->text(0), QStringLiteral("New Class"));
        // Its editor is open; closed unchanged it still names a new class.
        QLineEdit* editor = openEditor();
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("New Class"));
        // Return without typing must still report, unlike an unchanged edit of a loaded row,
        // because this row has not been reported before. Its old name is therefore empty.
        QVERIFY(pressReturn(editor, m_tree->itemDelegate()));
        QVERIFY(typeInto(item, 0, "banner"));
        QVERIFY(typeInto(item, 0, "title"));
        QCOMPARE(changes.count(), 3);
        // Each report takes the last committed name as the old one, giving the chain "" to "New
        // Class" to "banner" to "title". Had the row kept its first name as the old one, the
        // receiver would be asked to rename a class that is already gone.
        QCOMPARE(changes.at(0).at(0).toMap(), change(1, "", "", "New Class", ""));
        QCOMPARE(changes.at(1).at(0).toMap(), change(1, "New Class", "", "banner", ""));
        QCOMPARE(changes.at(2).at(0).toMap(), change(1, "banner", "", "title", ""));

        m_tree->newStyleItem();
        QTreeWidgetItem* style = m_tree->stylesItem()->child(0);
        QCOMPARE(style->text(0), QStringLiteral("New Style"));
        QCOMPARE(style->text(1), QStringLiteral("Value"));
        QVERIFY(openEditor());
        QVERIFY(pressReturn(openEditor(), m_tree->itemDelegate()));
        // A single Return reports the new style's name and value together, so the count rises from
        // 3 to 4 and not to 5.
        QCOMPARE(changes.count(), 4);
        QCOMPARE(changes.at(3).at(0).toMap(), change(2, "", "", "New Style", "Value"));
    }

    void onlyAStyleValueCanBeEdited()
    {
        m_tree->dataHandler(element());
        QTreeWidgetItem* classRow = m_tree->classesItem()->child(0);
        QTreeWidgetItem* styleRow = m_tree->stylesItem()->child(0);
        // Column 1 of a class row is covered by the spanned name, and asking for an editor there
        // must open nothing.
        m_tree->editItem(classRow, 1);
        QVERIFY(!openEditor());
        m_tree->editItem(styleRow, 1);
        QVERIFY(openEditor());
        // The delegate alone decides, whoever asks.
        QStyleOptionViewItem option;
        QAbstractItemDelegate* delegate = m_tree->itemDelegate();
        // The inner index is the heading and the outer one its first row in column 1. Heading 0 is
        // Classes and heading 1 is Styles, so the two indexes differ only in the kind of row they
        // belong to.
        const QModelIndex classValue = m_tree->model()->index(0, 1, m_tree->model()->index(0, 0));
        const QModelIndex styleValue = m_tree->model()->index(0, 1, m_tree->model()->index(1, 0));
        QCOMPARE(delegate->createEditor(m_tree->viewport(), option, classValue), nullptr);
        QWidget* editor = delegate->createEditor(m_tree->viewport(), option, styleValue);
        QVERIFY(editor);
        // This editor was made by a direct call to the delegate and not by the view, so the view
        // will not close it and the test deletes it.
        delete editor;
    }

    void deleting_data()
    {
        // Either the name of a style row or one of three special cases: "new" adds a row first,
        // "heading" selects the Styles heading, and an empty text leaves no current item.
        QTest::addColumn<QString>("current");
        QTest::addColumn<QVariantList>("reports");
        QTest::addColumn<QStringList>("stylesLeft");
        QTest::newRow("a style row") << "color" << QVariantList{change(2, "color", "red", "", "")}
                                     << QStringList{"font-size=12px"};
        // The row vanishes silently: its addition was never reported, so there is nothing for the
        // receiver to remove.
        QTest::newRow("a new row never committed")
            << "new" << QVariantList{} << QStringList{"color=red", "font-size=12px"};
        QTest::newRow("a heading") << "heading" << QVariantList{} << QStringList{"color=red", "font-size=12px"};
        QTest::newRow("nothing current") << "" << QVariantList{} << QStringList{"color=red", "font-size=12px"};
    }
    void deleting()
    {
        QFETCH(QString, current);
        QFETCH(QVariantList, reports);
        QFETCH(QStringList, stylesLeft);
        m_tree->dataHandler(element());
        if (current == "new") {
            // Deleted while its editor is still open.
            m_tree->newStyleItem();
        } else if (current == "heading") {
            m_tree->setCurrentItem(m_tree->stylesItem());
        } else if (!current.isEmpty()) {
            m_tree->setCurrentItem(rowNamed(m_tree->stylesItem(), current));
        } else {
            m_tree->setCurrentItem(nullptr);
        }
        // Attached last, so the list holds what deleteCurrentItem reports and nothing from
        // preparing the row.
        QSignalSpy changes(m_tree.get(), &PropertiesTree::valueChanged);
        m_tree->deleteCurrentItem();

        QVariantList reported;
        for (const QList<QVariant>& call : changes)
            reported << call.at(0);
        QCOMPARE(reported, reports);
        QCOMPARE(rowNames(m_tree->stylesItem()), stylesLeft);
        // Whatever was current, both headings must survive and the classes must be untouched.
        QCOMPARE(m_tree->topLevelItemCount(), 2);
        QCOMPARE(rowNames(m_tree->classesItem()), QStringList({"A", "B"}));
    }

    void theDock()
    {
        PropertiesDock dock;
        QCOMPARE(dock.type(), 1);
        QCOMPARE(dock.placement, int(PluginPlacement::DockWidget));
        QVERIFY(!dock.visible);
        // The visible field and the widget's own hidden state are separate, and both have to say
        // that the dock starts out of sight.
        QVERIFY(dock.isHidden());
        QCOMPARE(dock.objectName(), QStringLiteral("PropertiesDock"));
        QCOMPARE(dock.windowTitle(), QStringLiteral("Properties"));
        QCOMPARE(dock.allowedAreas(), Qt::AllDockWidgetAreas);
        QCOMPARE(dock.propertiesToolBar()->windowTitle(), QStringLiteral("Properties Toolbar"));
        QCOMPARE(dock.propertiesToolBar()->actions(),
                 QList<QAction*>({dock.newClassAction(), dock.newStyleAction(), dock.deleteAction()}));
        QCOMPARE(dock.deleteAction()->toolTip(), QStringLiteral("Deletes Current Item"));
        PropertiesTree* tree = dock.tree();
        QCOMPARE(tree->objectName(), QStringLiteral("twPropertiesTree"));
        QVERIFY(tree->alternatingRowColors());
        QCOMPARE(tree->columnCount(), 2);
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Property"));
        QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Value"));
        // isEnabledTo leaves the dock's own state out of the answer, so this shows that the tree
        // side is switched off until an element is reported.
        QVERIFY(!tree->isEnabledTo(&dock));

        // The dock's actions drive the tree.
        dock.setEnabled(true);
        dock.show();
        // Triggering the action takes the same path as its tool button without depending on where
        // the button lies.
        dock.newStyleAction()->trigger();
        QCOMPARE(rowNames(tree->stylesItem()), QStringList({"New Style=Value"}));
        dock.newClassAction()->trigger();
        QCOMPARE(rowNames(tree->classesItem()), QStringList({"New Class"}));
        // The class just added is still the current row, so it is the one deleted, and the style
        // added before it stays.
        dock.deleteAction()->trigger();
        QCOMPARE(tree->classesItem()->childCount(), 0);
        // The plug-in's clear empties it.
        static_cast<PluginWidget&>(dock).clear();
        QCOMPARE(tree->stylesItem()->childCount(), 0);
        // Clearing removes the rows but keeps the two headings, which later rows are attached to.
        QCOMPARE(tree->topLevelItemCount(), 2);
    }

    void theDockFollowsTheLanguage()
    {
        PropertiesDock dock;
        // While installed, this wraps the texts of the two named contexts in brackets, so
        // "Properties" becomes "[Properties]" and a text that is not translated stands out.
        MarkingTranslator translator(QStringList{"PropertiesDock", "PropertiesTree"});
        translator.install();
        // The texts are copied while the translator is active and compared after its removal,
        // because a failing QCOMPARE leaves the function at once and would skip remove().
        const QStringList translated{dock.windowTitle(), dock.propertiesToolBar()->windowTitle(),
                                     dock.newClassAction()->text(), dock.deleteAction()->toolTip(),
                                     dock.tree()->headerItem()->text(0)};
        // The default name and value of a new row are translated when the row is made, so it has
        // to be added before the translator goes.
        dock.tree()->newStyleItem();
        const QStringList newRow{dock.tree()->stylesItem()->child(0)->text(0),
                                 dock.tree()->stylesItem()->child(0)->text(1)};
        translator.remove();
        QCOMPARE(translated, QStringList({"[Properties]", "[Properties Toolbar]", "[New Class]",
                                          "[Deletes Current Item]", "[Property]"}));
        QCOMPARE(newRow, QStringList({"[New Style]", "[Value]"}));
        // The same dock must return to its English title, which shows that it follows the removal
        // as well as the installation.
        QCOMPARE(dock.windowTitle(), QStringLiteral("Properties"));
    }

    void theDockAndItsBridge()
    {
        PropertiesDock dock;
        PropertiesBridge bridge;
        dock.setBridge(&bridge);
        dock.show();
        // Listens on the bridge and not on the tree, so the edit has to pass from the tree through
        // the dock to be counted.
        QSignalSpy edits(&bridge, &PropertiesBridge::valueChanged);

        // The test plays the page: it emits the bridge's signals itself, and the dock must react
        // to them.
        emit bridge.setEnabled(true);
        QVERIFY(dock.tree()->isEnabledTo(&dock));
        emit bridge.elementChanged(element());
        QCOMPARE(rowNames(dock.tree()->classesItem()), QStringList({"A", "B"}));
        dock.resize(320, 240);
        Artefacts::save(&dock, QStringLiteral("properties-dock"));

        QTreeWidgetItem* color = rowNamed(dock.tree()->stylesItem(), "color");
        dock.tree()->setCurrentItem(color, 1);
        dock.tree()->editItem(color, 1);
        // Only one editor has been opened in this dock, so the first one found is the right one
        // and needs no visibility check.
        QLineEdit* editor = dock.tree()->viewport()->findChild<QLineEdit*>();
        QVERIFY(editor);
        editor->setText("blue");
        QVERIFY(pressReturn(editor, dock.tree()->itemDelegate()));
        QCOMPARE(edits.count(), 1);
        QCOMPARE(edits.at(0).at(0).toMap(), change(2, "color", "red", "color", "blue"));

        // No element any more: the page clears and disables.
        emit bridge.clear();
        QCOMPARE(dock.tree()->stylesItem()->childCount(), 0);
        // The rows are loaded again so that the empty tree below can only come from disabling, and
        // not from the clear just before.
        emit bridge.elementChanged(element());
        emit bridge.setEnabled(false);
        QVERIFY(!dock.tree()->isEnabledTo(&dock));
        QCOMPARE(dock.tree()->stylesItem()->childCount(), 0);
        QCOMPARE(dock.tree()->topLevelItemCount(), 2);
    }

    void aDockGivenNullThenANewBridgeKeepsNothingOfTheOld()
    {
        PropertiesDock dock;
        PropertiesBridge old;
        PropertiesBridge next;
        // The null in the middle must undo the first connection, and the third call must still
        // connect the new bridge in full.
        dock.setBridge(&old);
        dock.setBridge(nullptr);
        dock.setBridge(&next);
        QSignalSpy toOld(&old, &PropertiesBridge::valueChanged);
        QSignalSpy toNext(&next, &PropertiesBridge::valueChanged);

        emit old.elementChanged(element());
        QCOMPARE(dock.tree()->classesItem()->childCount(), 0);
        emit next.elementChanged(element());
        QCOMPARE(dock.tree()->classesItem()->childCount(), 2);
        // Neither a clear nor a disable from the old bridge may empty the tree, so the two rows of
        // the new element have to remain.
        emit old.clear();
        QCOMPARE(dock.tree()->classesItem()->childCount(), 2);
        emit old.setEnabled(false);
        QCOMPARE(dock.tree()->classesItem()->childCount(), 2);

        // Deleting before a row has been chosen must add no report. The second deletion, with
        // class A current, gives the single one, and it reaches the new bridge alone.
        dock.tree()->deleteCurrentItem();
        dock.tree()->setCurrentItem(dock.tree()->classesItem()->child(0));
        dock.tree()->deleteCurrentItem();
        QCOMPARE(toOld.count(), 0);
        QCOMPARE(toNext.count(), 1);
    }

    void aBridgeDeletedFirstIsNeverTouched()
    {
        // Both objects are held by pointers so that the test can choose which one is destroyed
        // first.
        auto dock = std::make_unique<PropertiesDock>();
        auto bridge = std::make_unique<PropertiesBridge>();
        dock->setBridge(bridge.get());
        bridge.reset();
        // The dock has to notice that its bridge is gone and answer null, as a kept address would
        // be followed by the next setBridge call.
        QCOMPARE(dock->bridge(), nullptr);
        PropertiesBridge next;
        dock->setBridge(&next);
        emit next.elementChanged(element());
        QCOMPARE(dock->tree()->classesItem()->childCount(), 2);
        dock.reset();
        // The reverse order: the bridge outlives the dock and still emits. There is no value to
        // compare, the case passes if the call returns.
        emit next.elementChanged(element());
    }
};

SL_TEST_MAIN(PropertiesTest)
#include "tst_properties.moc"
