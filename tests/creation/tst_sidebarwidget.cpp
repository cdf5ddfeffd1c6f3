/*
 * Checks SideBarWidget from outside: each test builds one, fetches its inner list by the object
 * name "pagesList" and inspects the rows there. Icons are judged by their pixels, because a QIcon
 * has no useful equality of its own; the two helpers bring row icons and resource pictures into
 * the same size and format first. The tests cover the fixed look of the list, the icons after
 * setCurrentItem(), and a mouse click that must change nothing.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "SideBarWidget.h"

#include <QListWidget>

namespace {

// A null icon gives a null image, which icons() relies on to recognise a row without an icon. The
// fixed ARGB32 format matters because QImage equality also compares formats, so equal pictures
// could otherwise count as different.
QImage iconImage(const QIcon& icon)
{
    return icon.isNull() ? QImage() : icon.pixmap(12, 12).toImage().convertToFormat(QImage::Format_ARGB32);
}

QImage resourceImage(const QString& name)
{
    return iconImage(QIcon(QStringLiteral(":/icon/icons/") + name));
}

} // namespace

class SideBarWidgetTest : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        SideBarWidget bar;
        auto* list = bar.findChild<QListWidget*>(QStringLiteral("pagesList"));
        QVERIFY(list);
        QCOMPARE(list->minimumWidth(), 280);
        QCOMPARE(bar.maximumWidth(), 305);
        QCOMPARE(list->iconSize(), QSize(12, 12));
        QCOMPARE(list->focusPolicy(), Qt::NoFocus);
        QCOMPARE(list->selectionMode(), QAbstractItemView::NoSelection);
        QCOMPARE(list->editTriggers(), QAbstractItemView::NoEditTriggers);
        QVERIFY(list->font().bold());
        // Both pictures are there and of the list's icon size.
        QVERIFY(!resourceImage(QStringLiteral("empty.png")).isNull());
        QVERIFY(!resourceImage(QStringLiteral("next.svg")).isNull());
        // icons() tells the rows apart by pixels alone, so two equal pictures would make its
        // results meaningless.
        QVERIFY(resourceImage(QStringLiteral("empty.png")) != resourceImage(QStringLiteral("next.svg")));
    }

    // Which rows show the arrow and which the empty picture; "-" is a row
    // added after the last call, which has no icon yet.
    void icons_data()
    {
        // Each expected string has one character per row, top to bottom. With three captions and
        // current 1 it is ".>."; an index outside 0 to 2 gives no row the arrow.
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("addedAfter");
        QTest::addColumn<QString>("expected");
        QTest::newRow("middle step") << 1 << 0 << ".>.";
        QTest::newRow("first step") << 0 << 0 << ">..";
        QTest::newRow("last step") << 2 << 0 << "..>";
        QTest::newRow("no current page") << -1 << 0 << "...";
        QTest::newRow("past the end") << 3 << 0 << "...";
        QTest::newRow("row added after the call") << 0 << 1 << ">..-";
    }
    void icons()
    {
        QFETCH(int, current);
        QFETCH(int, addedAfter);
        QFETCH(QString, expected);
        SideBarWidget bar;
        for (const char* caption : {"Getting Started", "Provide Your Book Details", "Choose Your Book Layout"})
            bar.addItem(QString::fromLatin1(caption));
        // The call comes after the three captions and before the later rows, since it gives icons
        // to the rows present at that moment. With current 0 and one later row the result is
        // ">..-".
        bar.setCurrentItem(current);
        for (int i = 0; i < addedAfter; ++i)
            bar.addItem(QStringLiteral("Later"));

        auto* list = bar.findChild<QListWidget*>(QStringLiteral("pagesList"));
        // The length of the expected string doubles as the row count, here 3 plus addedAfter.
        QCOMPARE(list->count(), expected.size());
        QCOMPARE(list->item(1)->text(), QStringLiteral("Provide Your Book Details"));
        const QImage arrow = resourceImage(QStringLiteral("next.svg"));
        const QImage empty = resourceImage(QStringLiteral("empty.png"));
        QString shown;
        // All rows are gathered into one string so that a failure shows the whole pattern. A
        // picture that is neither of the two becomes "?", which no expected string contains.
        for (int row = 0; row < list->count(); ++row) {
            const QImage image = iconImage(list->item(row)->icon());
            shown += image.isNull()   ? QLatin1Char('-')
                     : image == arrow ? QLatin1Char('>')
                     : image == empty ? QLatin1Char('.')
                                      : QLatin1Char('?');
        }
        QCOMPARE(shown, expected);
    }

    void clickSelectsNothing()
    {
        SideBarWidget bar;
        bar.addItem(QStringLiteral("One"));
        bar.addItem(QStringLiteral("Two"));
        bar.setCurrentItem(0);
        bar.show();
        auto* list = bar.findChild<QListWidget*>(QStringLiteral("pagesList"));
        const QRect second = list->visualItemRect(list->item(1));
        // Item views take mouse events on their viewport, and visualItemRect() is in viewport
        // coordinates, so the click has to be sent there and not to the list.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, second.center());
        QVERIFY(list->selectedItems().isEmpty());
        QVERIFY(!list->hasFocus());
        // The click landed on row 1, yet the arrow must stay on row 0, where setCurrentItem() put
        // it.
        QCOMPARE(iconImage(list->item(0)->icon()), resourceImage(QStringLiteral("next.svg")));
        Artefacts::save(&bar, QStringLiteral("step-list"));
    }
};

SL_TEST_MAIN(SideBarWidgetTest)
#include "tst_sidebarwidget.moc"
