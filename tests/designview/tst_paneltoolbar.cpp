/*
 * Drives a panel toolbar through its public calls and simulated key presses, then compares what
 * its line edits show with the rectangle it stores and the signal it sends. The helpers reach the
 * edits by child order (left, top, width, height), so a field number in a test row stands for one
 * coordinate. Tests share no state: each builds its own toolbar. For typed edits the order
 * matters: the page is set first, then the selection, then the spy is attached, and the typing
 * comes last.
 */
#include "TestMain.h"

#include "PanelToolBar.h"

#include <QAction>
#include <QIntValidator>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>

namespace {

// The callers index this list, so the toolbar has to create its edits in the order x, y, width,
// height. Another QLineEdit placed among them would shift the indexes.
QList<QLineEdit*> fields(PanelToolBar& toolBar)
{
    return toolBar.findChildren<QLineEdit*>();
}

QStringList texts(PanelToolBar& toolBar)
{
    QStringList values;
    for (QLineEdit* field : fields(toolBar))
        values << field->text();
    return values;
}

// The last two values are sizes, not right and bottom edges: position(100, 50, 200, 150) is
// expected back as QRect(100, 50, 200, 150).
QVariantMap position(int left, int top, int width, int height)
{
    return {{"left", left}, {"top", top}, {"width", width}, {"height", height}};
}

// Types into the field as a user does (everything selected first) and ends with Return.
void typeInto(QLineEdit* field, const QString& text)
{
    field->setFocus();
    // Without the selection the keys would be inserted into the old number instead of replacing
    // it.
    field->selectAll();
    QTest::keyClicks(field, text);
    QTest::keyClick(field, Qt::Key_Return);
}

} // namespace

// The panel toolbar: the selected panel's rectangle, typed edits checked
// against the page.
class PanelToolBarTest : public QObject
{
    Q_OBJECT

private slots:
    void layout()
    {
        PanelToolBar toolBar;
        QCOMPARE(toolBar.objectName(), QStringLiteral("PanelToolbar"));
        QCOMPARE(toolBar.windowTitle(), QStringLiteral("Panel Toolbar"));
        QCOMPARE(toolBar.type(), 16);
        // This is a data member, separate from the widget's own shown state, so both are checked.
        QVERIFY(!toolBar.visible);
        QVERIFY(toolBar.isHidden());
        QVERIFY(!toolBar.isEnabled());
        QStringList labels;
        // The title label has to come first; later tests read it with first().
        for (QLabel* label : toolBar.findChildren<QLabel*>())
            labels << label->text();
        QCOMPARE(labels, (QStringList{"Active Area:", "x(px) :", "y(px) :", "width (px) :", "height (px) :"}));
        for (QLineEdit* field : fields(toolBar)) {
            QCOMPARE(field->maxLength(), 5);
            QCOMPARE(field->maximumWidth(), 100);
        }
        QCOMPARE(toolBar.actions().last()->isSeparator(), true);
        QCOMPARE(toolBar.currentRect(), QRect(-1, -1, -1, -1));
    }

    void selectionShowsTheRectangle_data()
    {
        QTest::addColumn<bool>("isTarget");
        QTest::addColumn<QString>("title");
        QTest::newRow("active area") << false << "Active Area:";
        QTest::newRow("panel view") << true << "Panel View:";
    }

    void selectionShowsTheRectangle()
    {
        QFETCH(bool, isTarget);
        QFETCH(QString, title);
        PanelToolBar toolBar;
        // Declared after the toolbar, so it is destroyed first and takes itself off the toolbar's
        // action list.
        QAction show(QStringLiteral("Show Panel"), nullptr);
        show.setCheckable(true);
        // Starts opposite to the expected state, so the later check passes only if
        // activateToolBar() changed it.
        show.setChecked(!isTarget);
        toolBar.addAction(&show);

        // The second argument is a bool here and an empty QString in the clearing call below, so
        // the call has to accept both.
        toolBar.activateToolBar(QStringLiteral("crvx-vl-id-1"), isTarget, position(100, 50, 200, 150));
        QVERIFY(toolBar.isEnabled());
        QCOMPARE(toolBar.findChildren<QLabel*>().first()->text(), title);
        QCOMPARE(texts(toolBar), (QStringList{"100", "50", "200", "150"}));
        QCOMPARE(toolBar.currentRect(), QRect(100, 50, 200, 150));
        QCOMPARE(show.isChecked(), isTarget);

        // No selection: emptied and off until the next one.
        toolBar.activateToolBar(QString(), QString(), QVariantMap());
        QVERIFY(!toolBar.isEnabled());
        QCOMPARE(texts(toolBar), (QStringList{"", "", "", ""}));
        QCOMPARE(toolBar.currentRect(), QRect(-1, -1, -1, -1));
    }

    void fieldRangesFollowThePage()
    {
        PanelToolBar toolBar;
        toolBar.activateToolBar(QStringLiteral("a"), false, position(0, 0, 10, 10));
        QLineEdit* x = fields(toolBar).at(0);
        x->selectAll();
        // With no page set, the fifth nine is refused although maxLength is 5, so it is not the
        // length limit that stops it.
        QTest::keyClicks(x, QStringLiteral("99999"));
        QCOMPARE(x->text(), QStringLiteral("9999"));

        toolBar.setBoundaries(QRect(20, 30, 600, 800));
        const QList<QLineEdit*> all = fields(toolBar);
        // Positions run from the page's origin to origin plus size: 20 + 600 = 620 and 30 + 800 =
        // 830. QRect::right() would give 619. Sizes run from 1 to the page's own width and height.
        const QList<QPair<int, int>> expected{{20, 620}, {30, 830}, {1, 600}, {1, 800}};
        for (int i = 0; i < all.size(); ++i) {
            const auto* validator = qobject_cast<const QIntValidator*>(all.at(i)->validator());
            QCOMPARE(qMakePair(validator->bottom(), validator->top()), expected.at(i));
        }
        // A reset keeps the page.
        toolBar.reset();
        QCOMPARE(toolBar.boundaries(), QRect(20, 30, 600, 800));
    }

    void typedEdits_data()
    {
        QTest::addColumn<QRect>("page");
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("shown");
        // An empty list means that no signal may be sent.
        QTest::addColumn<QVariantList>("emitted");
        const QRect page(0, 0, 600, 800);
        // 550 lies within the field's own range of 1 to 600, but 100 + 550 = 650 passes the page's
        // right edge, so the old width returns.
        QTest::newRow("width beyond the page")
            << page << 2 << "550" << QStringList{"100", "50", "200", "150"} << QVariantList();
        // Moving counts the unchanged size: 500 + 200 = 700 is beyond 600.
        QTest::newRow("x beyond the page")
            << page << 0 << "500" << QStringList{"100", "50", "200", "150"} << QVariantList();
        // 50 + 790 = 840 is beyond 800.
        QTest::newRow("height beyond the page")
            << page << 3 << "790" << QStringList{"100", "50", "200", "150"} << QVariantList();
        QTest::newRow("the same value") << page << 0 << "100" << QStringList{"100", "50", "200", "150"}
                                        << QVariantList();
        QTest::newRow("y alone") << page << 1 << "60" << QStringList{"100", "60", "200", "150"}
                                 << QVariantList{100, 60, 200, 150};
        // 100 + 500 = 600 meets the edge exactly, which is still allowed.
        QTest::newRow("width up to the edge")
            << page << 2 << "500" << QStringList{"100", "50", "500", "150"} << QVariantList{100, 50, 500, 150};
        QTest::newRow("no page set yet") << QRect() << 1 << "60" << QStringList{"100", "50", "200", "150"}
                                         << QVariantList();
    }

    void typedEdits()
    {
        QFETCH(QRect, page);
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QStringList, shown);
        QFETCH(QVariantList, emitted);
        PanelToolBar toolBar;
        // The row with a null rectangle leaves the toolbar as constructed, without calling
        // setBoundaries() at all.
        if (!page.isNull())
            toolBar.setBoundaries(page);
        toolBar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&toolBar));
        toolBar.activateToolBar(QStringLiteral("a"), false, position(100, 50, 200, 150));
        // Attached after the activation, so that just the typing is counted.
        QSignalSpy changed(&toolBar, &PanelToolBar::panelRectChanged);

        typeInto(fields(toolBar).at(field), typed);

        QCOMPARE(texts(toolBar), shown);
        // Return makes a QLineEdit emit both returnPressed and editingFinished, yet an accepted
        // edit must be reported once.
        QCOMPARE(changed.count(), emitted.isEmpty() ? 0 : 1);
        if (!emitted.isEmpty()) {
            QCOMPARE(changed.at(0), emitted);
            QCOMPARE(toolBar.currentRect(),
                     QRect(emitted.at(0).toInt(), emitted.at(1).toInt(), emitted.at(2).toInt(), emitted.at(3).toInt()));
        }
    }

    void titleAfterALanguageChange()
    {
        PanelToolBar toolBar;
        QAction show(QStringLiteral("Show Panel"), nullptr);
        show.setCheckable(true);
        toolBar.addAction(&show);
        // A wrong title is set first, so finding the right one later proves that the language
        // change rewrote it.
        toolBar.setWindowTitle(QStringLiteral("something else"));
        // No panel has been activated here, so the "Panel View:" expected below has to follow from
        // the checked action.
        show.setChecked(true);
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(&toolBar, &change);
        QCOMPARE(toolBar.windowTitle(), QStringLiteral("Panel Toolbar"));
        QCOMPARE(toolBar.findChildren<QLabel*>().first()->text(), QStringLiteral("Panel View:"));
    }
};

SL_TEST_MAIN(PanelToolBarTest)
#include "tst_paneltoolbar.moc"
