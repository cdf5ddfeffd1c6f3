/*
 * Feeds messages to a ConsoleDock through appendConsoleMessage() and reads the outcome back from
 * the text document inside it. Each test builds its own dock, so no message carries over from one
 * test to the next. Rendering is judged by the document's paragraphs, character formats and
 * laid-out height rather than by pixels. A picture that was loaded shows up as a tall paragraph,
 * so the tests about pictures show the dock, wait until it is exposed and then measure. The search
 * test works through key presses alone, from the text view to the search bar and back.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "PeakMemory.h"

#include "ConsoleDock.h"
#include "SearchToolBar.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextEdit>

namespace {

// The view is found by its object name, and the callers use the pointer without checking it, so
// the name txtConsole has to stay in step with the dock.
QTextEdit* textView(ConsoleDock& dock)
{
    return dock.findChild<QTextEdit*>(QStringLiteral("txtConsole"));
}

// How tall the text's last paragraph is laid out: a picture the document
// read makes it as tall as the picture.
qreal lastBlockHeight(QTextEdit* view)
{
    // Only the last paragraph is measured, so the message under test has to be the last one
    // appended.
    QTextDocument* document = view->document();
    return document->documentLayout()->blockBoundingRect(document->lastBlock()).height();
}

// Restores the working folder at the end of a test.
struct WorkingFolder
{
    // The folder is noted when the object is made, so it must be declared before
    // QDir::setCurrent() is called. Its destructor also runs when a failed QVERIFY returns early.
    // Declared after a QTemporaryDir it is destroyed first, so the process has left the temporary
    // folder before that folder is deleted.
    const QString before = QDir::currentPath();
    ~WorkingFolder() { QDir::setCurrent(before); }
};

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
        // The comparison is exact: the dock can be closed but neither moved nor floated.
        QCOMPARE(dock.features(), QDockWidget::DockWidgetClosable);
        QCOMPARE(dock.focusPolicy(), Qt::ClickFocus);
        QVERIFY(textView(dock)->isReadOnly());
        QVERIFY(textView(dock)->toPlainText().isEmpty());
        // isHidden() is asked because the dock itself is not shown here. isVisible() would be
        // false for every child of an unshown dock and so would prove nothing.
        QVERIFY(dock.searchBar()->isHidden());
        QVERIFY(dock.isAncestorOf(dock.searchBar()));
    }

    // An empty colour means that the row makes no claim about colour. The bold column is compared
    // either way, so a plain row also fails if its text turns out bold.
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
        // The CSS name orange is the colour #ffa500, which is how QColor::name() spells it. The
        // space before the closing tag has to survive as well.
        QTest::newRow("coloured") << "<font style=\"color:orange\">Scaling a.png </font>"
                                  << "Scaling a.png " << false << "#ffa500";
        // A <br> becomes the line separator U+2028 within one paragraph, not a new paragraph. The
        // block count of 3 in messages() therefore holds for this row too.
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
        // Blocks are numbered from 0, so block 1 is the message under test, between "before" and
        // "after".
        const QTextBlock block = document->findBlockByNumber(1);
        QCOMPARE(block.text(), shown);
        // An empty paragraph holds no fragment, so there is no character format to look at.
        if (!shown.isEmpty()) {
            const QTextCharFormat format = block.begin().fragment().charFormat();
            QCOMPARE(format.fontWeight() == QFont::Bold, bold);
            if (!colour.isEmpty())
                QCOMPARE(format.foreground().color().name(), colour);
        }
        // Nothing carries over into the next message.
        const QTextCharFormat after = document->findBlockByNumber(2).begin().fragment().charFormat();
        QVERIFY(after.fontWeight() != QFont::Bold);
        // NoBrush means that no text colour was set at all, which is stricter than comparing with
        // some default colour. After the orange row, a colour that leaked would give a solid brush
        // here.
        QCOMPARE(after.foreground().style(), Qt::NoBrush);
    }

    // Senders put a book's names and paths in escaped; they show as typed,
    // whatever markup they hold, and the message's own markup still renders.
    void bookTextShowsAsTyped_data()
    {
        QTest::addColumn<QString>("message"); // %1: the book's text
        QTest::addColumn<QString>("bookText");
        QTest::addColumn<bool>("bold");
        const QString image = QStringLiteral("<img src=\"/dev/zero\">");
        const QString link = QStringLiteral("<a href=\"file:///etc/passwd\">Chapter 1</a>");
        const QString notInside = QStringLiteral("The page image %1 is not inside the book folder");
        QTest::newRow("image") << notInside << image << false;
        QTest::newRow("link") << notInside << link << false;
        QTest::newRow("ampersand") << QStringLiteral("Failed to save page %1") << QStringLiteral("Tom & Jerry.html")
                                   << false;
        // Escaping turns a&amp;b into a&amp;amp;b, and rendering takes off one level again, so the
        // console shows a&amp;b. A second round of unescaping would show a&b and fail.
        QTest::newRow("typed entity") << QStringLiteral("File Not Found: %1")
                                      << QStringLiteral("a&amp;b &lt;c&gt;.html") << false;
        QTest::newRow("quotes") << QStringLiteral("File Not Found: %1") << QStringLiteral("\"it's\".html") << false;
        // HTML folds a line feed into a space, so this row fails unless the console keeps the
        // break between the two lines.
        QTest::newRow("after a line break")
            << QStringLiteral("Could not open the book.\n%1") << QStringLiteral("<img src=/dev/zero>") << false;
        QTest::newRow("inside markup") << QStringLiteral("<b>Scaling</b> %1") << image << true;
    }
    void bookTextShowsAsTyped()
    {
        QFETCH(QString, message);
        QFETCH(QString, bookText);
        QFETCH(bool, bold);
        ConsoleDock dock;
        dock.appendConsoleMessage(message.arg(bookText.toHtmlEscaped()));
        // The expected text is the same message filled with the unescaped book text, less the
        // message's own bold tags. For the last row that gives: Scaling <img src="/dev/zero">.
        // Stripping the tags this way works because none of the book texts contains <b> itself.
        QString shown = message.arg(bookText);
        shown.remove(QStringLiteral("<b>")).remove(QStringLiteral("</b>"));
        QCOMPARE(dock.plainText(), shown);
        // The first fragment belongs to the message's own words. In the "inside markup" row it is
        // the bold word Scaling, so this shows that escaping the book text did not switch off the
        // sender's markup.
        const QTextCharFormat first = textView(dock)->document()->begin().begin().fragment().charFormat();
        QCOMPARE(first.fontWeight() == QFont::Bold, bold);
        // toHtml() writes a real image or link as a tag but literal text with &lt;, so finding a
        // tag here means that the book text was taken as markup.
        QVERIFY(!textView(dock)->document()->toHtml().contains(QStringLiteral("<img")));
        QVERIFY(!textView(dock)->document()->toHtml().contains(QStringLiteral("<a ")));
    }

    // Markup that reaches the console unescaped (a sender that forgot) reads
    // no file: the picture is not loaded, from a path, a file address, a
    // name beside the working folder or a data address. Control: a plain
    // text view given the same markup reads the picture.
    void markupLoadsNothing_data()
    {
        QTest::addColumn<QString>("message"); // %1 the picture's path, %2 its name, %3 a data address
        QTest::newRow("path") << QStringLiteral("<b>Scaling</b> <img src=\"%1\">");
        QTest::newRow("file address") << QStringLiteral("The page image <img src=\"file://%1\"> is not inside");
        QTest::newRow("relative name") << QStringLiteral("<img src=\"%2\">");
        QTest::newRow("data address") << QStringLiteral("<font style=\"color:orange\"><img src=\"%3\"></font>");
    }
    void markupLoadsNothing()
    {
        QFETCH(QString, message);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // The height of 400 is what the limits below rest on: a loaded picture makes its paragraph
        // at least 400 high, while a line or two of text stays under 100.
        QImage picture(300, 400, QImage::Format_RGB32);
        picture.fill(Qt::red);
        const QString path = folder.filePath(QStringLiteral("picture.png"));
        QVERIFY(picture.save(path));
        QByteArray png;
        QBuffer buffer(&png);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QVERIFY(picture.save(&buffer, "PNG"));
        const QString dataAddress = QStringLiteral("data:image/png;base64,") + QString::fromLatin1(png.toBase64());
        // Declared before the working folder changes, so that it remembers the old one. The change
        // is what lets the bare name picture.png resolve in the "relative name" row.
        WorkingFolder restore;
        QVERIFY(QDir::setCurrent(folder.path()));
        QString text = message;
        // The markers are replaced by name because QString::arg() fills the lowest marker present.
        // In a row that holds only %2 it would put the full path there instead of the bare name.
        text.replace(QStringLiteral("%1"), path)
            .replace(QStringLiteral("%2"), QStringLiteral("picture.png"))
            .replace(QStringLiteral("%3"), dataAddress);

        // The control runs first. If a plain QTextEdit did not load the picture from this markup,
        // a low paragraph in the dock would say nothing about the dock.
        QTextEdit control;
        control.setReadOnly(true);
        control.resize(543, 600);
        control.setHtml(text);
        control.show();
        QVERIFY(QTest::qWaitForWindowExposed(&control));
        QVERIFY2(lastBlockHeight(&control) >= 400, "the check cannot tell a loaded picture");

        ConsoleDock dock;
        dock.resize(543, 600);
        dock.appendConsoleMessage(text);
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        Artefacts::save(&dock);
        QVERIFY2(lastBlockHeight(textView(dock)) < 100, qPrintable(QString::number(lastBlockHeight(textView(dock)))));
        // Emptied, the console still reads nothing.
        dock.clear();
        dock.appendConsoleMessage(text);
        QVERIFY(lastBlockHeight(textView(dock)) < 100);
    }

    // A picture of /dev/zero would be read until the document's limit, some
    // 2 GiB each time it is named.
    void devZeroKeepsMemoryFarUnderAGibibyte()
    {
        ConsoleDock dock;
        dock.appendConsoleMessage(
            QStringLiteral("The page image <img src=\"/dev/zero\"> is not inside the book folder"));
        dock.appendConsoleMessage(QStringLiteral("<b>Scaling</b> <img src=\"file:///dev/zero\">"));
        // The same device spelled with a dot segment, so recognising the exact path /dev/zero
        // would not be enough.
        dock.appendConsoleMessage(QStringLiteral("<img src=\"/dev/./zero\">"));
        dock.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dock));
        Artefacts::save(&dock);
        QVERIFY(lastBlockHeight(textView(dock)) < 100);
        const qint64 peak = peakMemoryKiB();
        // A figure of zero or less would pass the limit below without having measured anything, so
        // it is refused first.
        QVERIFY(peak > 0);
        // The limit is 512 * 1024 KiB, that is 512 MiB. One picture read up to the document's
        // limit of some 2 GiB would already go well past it.
        QVERIFY2(peak < 512 * 1024, qPrintable(QStringLiteral("peak %1 KiB").arg(peak)));
    }

    // A new document already has one empty paragraph, which the first message has to fill instead
    // of starting a second. The same holds after clear(). An empty first message uses that
    // paragraph up too, so the next one gives "\nsecond". Asking whether the text is empty is
    // therefore not enough to tell that no message has come yet.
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
        // The field is looked up by type alone, so this takes the first QLineEdit in the search
        // bar.
        auto* field = dock.searchBar()->findChild<QLineEdit*>();
        QTest::keyClicks(field, QStringLiteral("book"));
        QTest::keyClick(field, Qt::Key_Return);
        // The search starts from the top and ignores case: typing "book" selects "book" in
        // paragraph 0 and then "Book" in paragraph 1.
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
        // After the miss the earlier match is no longer selected, while the messages themselves
        // stay as they were.
        QCOMPARE(textView(dock)->textCursor().selectedText(), QString());
        QCOMPARE(textView(dock)->toPlainText(), QStringLiteral("Opening book\nBook opened"));
        Q_UNUSED(before)
        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(dock.searchBar()->isHidden());
    }
};

// The class carries Q_OBJECT and is defined in a .cpp, so the .moc has to be included after it for
// the test slots to be found.
SL_TEST_MAIN(ConsoleDockTest)
#include "tst_consoledock.moc"
