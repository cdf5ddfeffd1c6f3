#include "TestMain.h"

#include "ConsoleDock.h"
#include "SearchToolBar.h"

#include <QLineEdit>
#include <QTextBlock>
#include <QTextEdit>

namespace {

QTextEdit* textView(ConsoleDock& dock)
{
    return dock.findChild<QTextEdit*>(QStringLiteral("txtConsole"));
}

} // namespace

class ConsoleDockTest : public QObject
{
    Q_OBJECT

private slots:
    void form()
    {
        ConsoleDock dock;
        QCOMPARE(dock.objectName(), QStringLiteral("ConsoleDock"));
        QCOMPARE(dock.windowTitle(), QStringLiteral("Console"));
        QCOMPARE(dock.features(), QDockWidget::DockWidgetClosable);
        QCOMPARE(dock.focusPolicy(), Qt::ClickFocus);
        QVERIFY(textView(dock)->isReadOnly());
        QVERIFY(textView(dock)->toPlainText().isEmpty());
        QVERIFY(dock.searchBar()->isHidden());
        QVERIFY(dock.isAncestorOf(dock.searchBar()));
    }

    void messages_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("colour");
        QTest::newRow("plain") << "Saving book..."
                               << "Saving book..." << false << "";
        QTest::newRow("bold") << "<b>Done</b>"
                              << "Done" << true << "";
        QTest::newRow("coloured") << "<font style=\"color:orange\">Scaling a.png </font>"
                                  << "Scaling a.png " << false << "#ffa500";
        QTest::newRow("line breaks") << "one<br>two" << QStringLiteral("one\u2028two") << false << "";
        QTest::newRow("comparison as typed") << "width 300 < 400"
                                             << "width 300 < 400" << false << "";
        QTest::newRow("empty") << ""
                               << "" << false << "";
    }
    void messages()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QFETCH(bool, bold);
        QFETCH(QString, colour);
        ConsoleDock dock;
        dock.appendConsoleMessage(QStringLiteral("before"));
        dock.appendConsoleMessage(message);
        dock.appendConsoleMessage(QStringLiteral("after"));
        QTextDocument* document = textView(dock)->document();
        // One paragraph per message, the empty one included.
        QCOMPARE(document->blockCount(), 3);
        const QTextBlock block = document->findBlockByNumber(1);
        QCOMPARE(block.text(), shown);
        if (!shown.isEmpty()) {
            const QTextCharFormat format = block.begin().fragment().charFormat();
            QCOMPARE(format.fontWeight() == QFont::Bold, bold);
            if (!colour.isEmpty())
                QCOMPARE(format.foreground().color().name(), colour);
        }
        // Nothing carries over into the next message.
        const QTextCharFormat after = document->findBlockByNumber(2).begin().fragment().charFormat();
        QVERIFY(after.fontWeight() != QFont::Bold);
        QCOMPARE(after.foreground().style(), Qt::NoBrush);
    }

    void firstMessageTakesTheFirstParagraph()
    {
        ConsoleDock dock;
        dock.appendConsoleMessage(QStringLiteral("first"));
        QCOMPARE(textView(dock)->document()->blockCount(), 1);
        QCOMPARE(dock.plainText(), QStringLiteral("first"));
        dock.clear();
        QVERIFY(dock.plainText().isEmpty());
        dock.appendConsoleMessage(QString());
        dock.appendConsoleMessage(QStringLiteral("second"));
        QCOMPARE(dock.plainText(), QStringLiteral("\nsecond"));
    }

    void search()
    {
        ConsoleDock dock;
        dock.appendConsoleMessage(QStringLiteral("Opening book"));
        dock.appendConsoleMessage(QStringLiteral("<b>Book opened</b>"));
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        textView(dock)->setFocus();
        QTest::keyClick(textView(dock), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(dock.searchBar()->isVisible());
        auto* field = dock.searchBar()->findChild<QLineEdit*>();
        QTest::keyClicks(field, QStringLiteral("book"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(textView(dock)->textCursor().selectedText(), QStringLiteral("book"));
        QCOMPARE(textView(dock)->textCursor().blockNumber(), 0);
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(textView(dock)->textCursor().selectedText(), QStringLiteral("Book"));
        QCOMPARE(textView(dock)->textCursor().blockNumber(), 1);
        // Wraps once to the top.
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(textView(dock)->textCursor().blockNumber(), 0);
        // A word that is not there changes nothing.
        const QTextCursor before = textView(dock)->textCursor();
        field->setText(QStringLiteral("panel"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(textView(dock)->textCursor().selectedText(), QString());
        QCOMPARE(textView(dock)->toPlainText(), QStringLiteral("Opening book\nBook opened"));
        Q_UNUSED(before)
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(dock.searchBar()->isHidden());
    }
};

SL_TEST_MAIN(ConsoleDockTest)
#include "tst_consoledock.moc"
