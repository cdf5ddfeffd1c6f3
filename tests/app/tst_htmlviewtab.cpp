/*
 * Exercises the HTML view tab and its syntax colouring through real Qt documents and widgets. The
 * colouring tests turn the formats laid on each line into a string of letters, so that expected
 * results can be written as plain text beside the markup. The tab tests each build a fixture
 * holding a book, two pages and a tab, load a page, replace the text in the editor, and then look
 * at the page, the book's modified flag and the log to see whether a save wrote anything.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "FakeBookFixture.h"
#include "HTMLHighlighter.h"
#include "HTMLViewTab.h"
#include "LogCapture.h"
#include "SearchToolBar.h"
#include "SearchableTextEdit.h"
#include "VLLogger.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QVBoxLayout>

#include <memory>

#include <log4cplus/logger.h>

namespace {

// One letter per character of the line: t tag, a attribute, v value,
// c comment, "." none.
QString formatClasses(const QTextBlock& block)
{
    // Characters that no format range covers keep the dot. A range in any colour not listed below
    // yields "?", so an unexpected colour fails the comparison instead of passing for plain text.
    QString classes(block.text().length(), QLatin1Char('.'));
    for (const QTextLayout::FormatRange& range : block.layout()->formats()) {
        QChar letter = QLatin1Char('?');
        const QColor colour = range.format.foreground().color();
        if (colour == QColor(Qt::blue))
            letter = QLatin1Char('t');
        else if (colour == QColor(Qt::red))
            letter = QLatin1Char('a');
        else if (colour == QColor(Qt::darkMagenta))
            letter = QLatin1Char('v');
        else if (colour == QColor(Qt::green))
            letter = QLatin1Char('c');
        // Bounded by the line's length as well as the range's, so a range reaching past the text
        // cannot write outside the string. Where ranges overlap, the later one wins.
        for (int i = range.start; i < range.start + range.length && i < classes.length(); ++i)
            classes[i] = letter;
    }
    return classes;
}

QStringList highlighted(const QString& text)
{
    // The document is declared before the highlighter, so it is destroyed after it and the
    // highlighter never outlives the text it is attached to.
    QTextDocument document;
    HTMLHighlighter highlighter(&document);
    document.setPlainText(text);
    // The first colouring is queued; the test takes it now.
    highlighter.rehighlight();
    // One entry per text block, so a row's expected list needs as many strings as its text has
    // lines; an empty line gives an empty string.
    QStringList lines;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next())
        lines << formatClasses(block);
    return lines;
}

// The saving tests edit this by replacing "\n<div", "\"t1\"" and "Once". If one of these went
// missing, the replacement would do nothing and its row would silently test unchanged text.
const QString modelHtml = QStringLiteral(
    "<html><head><title>p</title></head>\n<body>\n<div class=\"fs\"><p id=\"t1\">Once upon a time</p></div>\n"
    "</body></html>");

// An HTML tab over a tab page, showing a page of a recording book.
struct HtmlTab
{
    HtmlTab()
    {
        // The layout has to be in place before the tab is built over the page: the search bar is
        // later looked up as this layout's menu bar.
        new QVBoxLayout(&tabPage);
        book = std::make_unique<FakeBook>(folder.path());
        page = new TestPage(folder.filePath(QStringLiteral("p1.html")), book.get());
        page->html = modelHtml;
        other = new TestPage(folder.filePath(QStringLiteral("p2.html")), book.get());
        other->html = QStringLiteral("<html><body><p>other</p></body></html>");
        tab = std::make_unique<HTMLViewTab>(&tabPage, nullptr);
    }

    QString text() const { return tab->textEdit()->toPlainText(); }
    void setText(const QString& text) { tab->textEdit()->setPlainText(text); }

    // Members are destroyed from the bottom up: the tab goes first, while the widget it was built
    // over and the book still exist, and the folder goes last.
    QTemporaryDir folder;
    QWidget tabPage;
    std::unique_ptr<FakeBook> book;
    TestPage* page = nullptr;
    TestPage* other = nullptr;
    std::unique_ptr<HTMLViewTab> tab;
};

} // namespace

class HTMLViewTabTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // The root level is lowered to DEBUG because two kinds of outcome in the saving rows are
        // recognised by DEBUG lines, which a higher threshold would drop.
        VLLogger::ensureInitialized();
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
    }

    void highlighting_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("classes");

        // The equals sign takes the attribute's colour and the quotes the value's: id= gives aaa
        // and "t1" gives vvvv. The closing bracket is coloured as tag again.
        QTest::newRow("tag with attributes") << "<p id=\"t1\" class=x>" << QStringList{"tt.aaavvvv.aaaaaavt"};
        QTest::newRow("end tag and text") << "<b>bold</b>" << QStringList{"ttt....tttt"};
        QTest::newRow("self-closing tag") << "<br/>" << QStringList{"ttttt"};
        // The comment state must carry from line to line: the <b> inside stays comment, and tag
        // colouring resumes right after the closing -->, giving eight c and then ttt.
        QTest::newRow("comment over four lines") << "<p><!-- one\ntwo\n<b>three</b>\nfour --><i>"
                                                 << QStringList{"tttcccccccc", "ccc", "cccccccccccc", "ccccccccttt"};
        QTest::newRow("quoted value over two lines")
            << "<img alt=\"a long\ncaption\" src=x>" << QStringList{"tttt.aaaavvvvvvv", "vvvvvvvv.aaaavt"};
        // A hyphen ends a word: the name reads as two words, both attribute.
        QTest::newRow("hyphenated attribute") << "<a data-app=\"1\">" << QStringList{"tt.aaaaaaaaavvvt"};
        QTest::newRow("document type stays plain") << "<!DOCTYPE html>" << QStringList{"..............."};
        QTest::newRow("a comment end outside a comment") << "x --> y" << QStringList{"......."};
        QTest::newRow("white space before the tag name") << "< p>" << QStringList{"t.tt"};
    }

    void highlighting()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, classes);
        QCOMPARE(highlighted(text), classes);
    }

    void theFourFormats()
    {
        QTextDocument document;
        HTMLHighlighter highlighter(&document);
        document.setPlainText(QStringLiteral("<a b=\"c\"><!--d-->"));
        highlighter.rehighlight();
        const QVector<QTextLayout::FormatRange> ranges = document.begin().layout()->formats();
        QMap<QChar, QTextCharFormat> formats;
        // Keyed by the letter at the range's first character. The tag letter occurs twice in this
        // line, for "<a" and for ">", and the later format replaces the earlier.
        for (const QTextLayout::FormatRange& range : ranges)
            formats.insert(formatClasses(document.begin()).at(range.start), range.format);
        QCOMPARE(formats.value('t').fontWeight(), int(QFont::Bold));
        QCOMPARE(formats.value('a').fontWeight(), 75);
        QCOMPARE(formats.value('v').fontWeight(), int(QFont::Normal));
        QVERIFY(formats.value('c').fontItalic());
        QVERIFY(!formats.value('t').fontItalic());
    }

    void loadShowsTheMarkupAsText()
    {
        HtmlTab html;
        html.page->html = QStringLiteral(
            "<html><body><a class=\"app-crvx-magnify\" "
            "data-app-crvx-magnify=\"{&quot;targetId&quot;:&quot;t&quot;}\">x</a></body></html>");
        html.tab->loadPage(html.page);
        // The magnification data reads as JSON in apostrophes, as the page scripts write it.
        QVERIFY2(html.text().contains(QStringLiteral("data-app-crvx-magnify='{\"targetId\":\"t\"}'")),
                 qPrintable(html.text()));
        QVERIFY(!html.tab->textEdit()->isReadOnly());
        // Filling the editor during a load must not count as an edit, even though the text shown
        // differs from the page's stored markup.
        QVERIFY(!html.tab->isDirty());
        html.tabPage.resize(640, 240);
        // Colours the text at once, so that the saved picture shows it highlighted.
        html.tab->highlighter()->rehighlight();
        Artefacts::save(&html.tabPage);
    }

    void saving_data()
    {
        QTest::addColumn<QString>("edited");
        QTest::addColumn<bool>("bookModified");
        QTest::addColumn<bool>("dirty");
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("logLine");

        // Each expected log line is a level and a message joined by "|". The dirty column is what
        // the tab reports before the save, the stored column whether the save writes the text to
        // the page.
        const QString model = modelHtml;
        QTest::newRow("unchanged") << model << false << false << false << "DEBUG|HTML not dirty in HTML tab";
        QTest::newRow("white space between tags")
            << QString(model).replace(QStringLiteral("\n<div"), QStringLiteral("\n\n    <div")) << false << false
            << false << "DEBUG|HTML not dirty in HTML tab";
        QTest::newRow("apostrophes for quotes")
            << QString(model).replace(QStringLiteral("\"t1\""), QStringLiteral("'t1'")) << false << false << false
            << "DEBUG|HTML not dirty in HTML tab";
        QTest::newRow("text changed") << QString(model).replace(QStringLiteral("Once"), QStringLiteral("Twice"))
                                      << false << true << true
                                      << "INFO|Either book is dirty or only this page dirty in HTML tab";
        // The tab itself is not dirty here, yet the text is stored: a book already marked modified
        // is enough for the save to write.
        QTest::newRow("book modified already")
            << model << true << false << true << "INFO|Book is already marked dirty.";
    }

    void saving()
    {
        QFETCH(QString, edited);
        QFETCH(bool, bookModified);
        QFETCH(bool, dirty);
        QFETCH(bool, stored);
        QFETCH(QString, logLine);
        HtmlTab html;
        html.tab->loadPage(html.page);
        if (bookModified)
            html.book->setModified();
        html.setText(edited);
        QCOMPARE(html.tab->isDirty(), dirty);

        // A marker tells whether the text was stored.
        html.page->html = modelHtml + QStringLiteral("<!-- model -->");
        LogCapture capture;
        html.tab->savePage(html.page);
        // In the rows with unedited text, edited equals modelHtml, so without the marker the page
        // would match even if nothing had been written.
        QCOMPARE(html.page->html == edited, stored);
        QCOMPARE(html.book->isModified(), stored || bookModified);
        // Splits at the first "|" only: "INFO|Book is already marked dirty." gives the level INFO
        // and the rest as the message.
        QVERIFY2(capture.contains(logLine.section('|', 0, 0), logLine.section('|', 1)),
                 qPrintable(capture.lines().join('\n')));
    }

    void anEditSurvivesSaveAndReload()
    {
        HtmlTab html;
        html.tab->loadPage(html.page);
        const QString edited = QString(modelHtml).replace(QStringLiteral("Once"), QStringLiteral("Twice"));
        html.setText(edited);
        html.tab->saveAndReloadPage(html.page);
        QCOMPARE(html.page->html, edited);
        QCOMPARE(html.text(), edited);
        QVERIFY(!html.tab->isDirty());
    }

    void aNullPageEmptiesTheTab()
    {
        HtmlTab html;
        html.tab->loadPage(html.page);
        // Leaves an unsaved edit behind, which loading a null page must discard rather than write
        // to the page shown before.
        html.setText(QStringLiteral("<p>edited</p>"));
        html.tab->loadPage(nullptr);
        QVERIFY(html.text().isEmpty());
        QVERIFY(!html.tab->isDirty());
        html.tab->savePage(nullptr);
        QCOMPARE(html.page->html, modelHtml);
        QVERIFY(!html.book->isModified());
    }

    // The text is the markup of the page shown: no other page takes it, and
    // an emptied tab stores nothing.
    void onlyThePageShownTakesTheText()
    {
        HtmlTab html;
        html.tab->loadPage(html.page);
        html.setText(QStringLiteral("<html><body><p>edited</p></body></html>"));
        html.tab->savePage(html.other);
        QCOMPARE(html.other->html, QStringLiteral("<html><body><p>other</p></body></html>"));
        // After clearing, even the page that was shown is refused; otherwise the empty text would
        // replace its markup.
        html.tab->clear();
        html.tab->savePage(html.page);
        QCOMPARE(html.page->html, modelHtml);
        QVERIFY(!html.book->isModified());
    }

    void searchBarAboveTheText()
    {
        HtmlTab html;
        html.tab->loadPage(html.page);
        SearchToolBar* bar = html.tab->searchBar();
        QCOMPARE(html.tabPage.layout()->menuBar(), bar);
        QVERIFY(bar->isHidden());
        // Emitted directly while the bar is hidden, so this checks the link from the bar's signal
        // to the editor without typing. "upon" occurs once in the model page, and the match ends
        // up selected.
        emit bar->wordSearched(QStringLiteral("upon"));
        QCOMPARE(html.tab->textEdit()->textCursor().selectedText(), QStringLiteral("upon"));
    }

    // The tab of the next book brings its own search bar; Ctrl+F must still
    // open one.
    void ctrlFOpensTheSearchOfTheNextBook()
    {
        HtmlTab html;
        // Reset first on purpose: assigning the new tab directly would construct it while the old
        // one, with its search bar, was still alive on the same page.
        html.tab.reset();
        html.tab = std::make_unique<HTMLViewTab>(&html.tabPage, nullptr);
        html.tabPage.resize(600, 400);
        html.tabPage.show();
        // The key press needs a shown window, and isVisible() is true only when the bar's parents
        // are shown too.
        QVERIFY(QTest::qWaitForWindowExposed(&html.tabPage));
        html.tab->textEdit()->setFocus();
        QTest::keyClick(html.tab->textEdit(), Qt::Key_F, Qt::ControlModifier);
        QVERIFY(html.tab->searchBar()->isVisible());
        // The tab page outlives the first tab, so a count of one proves that the first search bar
        // went away with its tab.
        QCOMPARE(html.tabPage.findChildren<SearchToolBar*>().size(), 1);
    }
};

SL_TEST_MAIN(HTMLViewTabTest)
#include "tst_htmlviewtab.moc"
