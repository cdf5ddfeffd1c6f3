/*
 * Tests a text view that can search itself and the bar that sends it search phrases. The view is
 * first driven directly through search(), then the bar alone through its field, button and Return
 * key, with a signal spy in place of the view. SearchWindow joins the two by connecting
 * wordSearched to search, so that keyboard input can be followed from opening the bar to the
 * selected word. The last slots cover the lifetime of the bar's shortcuts and its change of
 * language at run time.
 */
#include "SearchToolBar.h"
#include "SearchableTextEdit.h"
#include "TestMain.h"

#include "SignalWait.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTranslator>
#include <QVBoxLayout>

namespace {

// Stands in for a loaded translation file by answering two source texts of one context. For
// anything else it returns a null string, which makes Qt go on to the next translator or use the
// source text.
class GermanTexts : public QTranslator
{
public:
    QString translate(const char* context, const char* source, const char* disambiguation, int n) const override
    {
        Q_UNUSED(disambiguation)
        Q_UNUSED(n)
        if (qstrcmp(context, "SearchToolBar") != 0)
            return QString();
        if (qstrcmp(source, "Search") == 0)
            return QStringLiteral("Suchen");
        if (qstrcmp(source, "Enter Keyword") == 0)
            return QStringLiteral("Suchbegriff");
        return QString();
    }
    // QTranslator reports itself empty when no file has been loaded, and installTranslator then
    // returns false without announcing a language change. The override is needed because the texts
    // here come from code.
    bool isEmpty() const override { return false; }
};

// A window holding a view and its search bar, as the console dock does.
struct SearchWindow
{
    // The window owns the view and the bar as its children, so the two pointers must not be
    // deleted separately and are valid as long as this object lives.
    QWidget window;
    SearchableTextEdit* view = nullptr;
    SearchToolBar* bar = nullptr;

    SearchWindow()
    {
        auto* layout = new QVBoxLayout(&window);
        view = new SearchableTextEdit(&window);
        bar = new SearchToolBar(&window);
        layout->addWidget(bar);
        layout->addWidget(view);
        QObject::connect(bar, &SearchToolBar::wordSearched, view, &SearchableTextEdit::search);
        // The bar starts hidden, so a test that finds it visible knows that the shortcut opened
        // it.
        bar->hide();
    }
};

} // namespace

class SearchTest : public QObject
{
    Q_OBJECT

private slots:
    void repeatedSearches_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("searches");
        // One entry for each search, in the same order, because position i of both lists is read
        // together.
        QTest::addColumn<QList<int>>("selectionStarts"); // -1: not found

        QTest::newRow("two occurrences wrap once")
            << "one foo two foo three" << QStringList{"foo", "foo", "foo"} << QList<int>{4, 12, 4};
        QTest::newRow("letter case ignored") << "Foo and FOO" << QStringList{"foo", "foo"} << QList<int>{0, 8};
        // The third search finds 0 again instead of the second "foo" at 6, so a miss resets the
        // starting point.
        QTest::newRow("after a miss the search starts over")
            << "foo x foo" << QStringList{"foo", "zzz", "foo"} << QList<int>{0, -1, 0};
        QTest::newRow("phrase with a space") << "a big cat, a big dog" << QStringList{"big dog"} << QList<int>{13};
        // The match at 0 lies inside the word "foofoo", and the next search goes on from the end
        // of that word. The "foo" at 3 is therefore skipped and 7 comes next, before the search
        // wraps to 0.
        QTest::newRow("part of a word, next from the word's end")
            << "foofoo foo" << QStringList{"foo", "foo", "foo"} << QList<int>{0, 7, 0};
    }
    void repeatedSearches()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, searches);
        QFETCH(QList<int>, selectionStarts);
        SearchableTextEdit view;
        view.setPlainText(text);
        for (int i = 0; i < searches.size(); ++i) {
            // The same view is used for the whole row, since each result depends on where the
            // previous search left off. The return value and the selection are checked separately,
            // and after a miss the selection is not looked at.
            const bool found = view.search(searches.at(i));
            QCOMPARE(found, selectionStarts.at(i) >= 0);
            if (found) {
                QCOMPARE(view.textCursor().selectionStart(), selectionStarts.at(i));
                QCOMPARE(view.textCursor().selectedText().toLower(), searches.at(i).toLower());
            }
        }
    }

    void searchKeepsTheTextAndItsEditability_data()
    {
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("editable") << false;
        QTest::newRow("read-only") << true;
    }
    void searchKeepsTheTextAndItsEditability()
    {
        QFETCH(bool, readOnly);
        SearchableTextEdit view;
        view.setPlainText(QStringLiteral("alpha beta"));
        view.setReadOnly(readOnly);
        QVERIFY(view.search(QStringLiteral("beta")));
        // "alpha" lies before the selected "beta", so this second search has to wrap around. The
        // checks that follow thus cover the wrapping path too.
        QVERIFY(view.search(QStringLiteral("alpha")));
        QCOMPARE(view.isReadOnly(), readOnly);
        QCOMPARE(view.toPlainText(), QStringLiteral("alpha beta"));
    }

    void searchRequests_data()
    {
        QTest::addColumn<QString>("phrase");
        QTest::addColumn<bool>("byReturn");
        QTest::addColumn<QStringList>("emitted");
        QTest::newRow("button") << "foo" << false << QStringList{"foo"};
        QTest::newRow("return key") << "foo" << true << QStringList{"foo"};
        // Blank input is recognised without altering the phrase: "  foo " is emitted with its
        // spaces, while a phrase of spaces alone emits nothing.
        QTest::newRow("spaces are kept") << "  foo " << false << QStringList{"  foo "};
        QTest::newRow("empty") << "" << false << QStringList();
        QTest::newRow("spaces only") << "   " << true << QStringList();
    }
    void searchRequests()
    {
        QFETCH(QString, phrase);
        QFETCH(bool, byReturn);
        QFETCH(QStringList, emitted);
        SearchToolBar bar;
        QSignalSpy searched(&bar, &SearchToolBar::wordSearched);
        auto* field = bar.findChild<QLineEdit*>(QStringLiteral("searchPhrase"));
        QCOMPARE(field->placeholderText(), QStringLiteral("Enter Keyword"));
        field->setText(phrase);
        if (byReturn)
            QTest::keyClick(field, Qt::Key_Return);
        else
            QTest::mouseClick(bar.findChild<QPushButton*>(QStringLiteral("searchButton")), Qt::LeftButton);
        QStringList texts;
        // The spy holds one argument list per emission. Collecting them all makes a second
        // emission fail the row, just as a missing one does.
        for (const QList<QVariant>& call : searched)
            texts << call.at(0).toString();
        QCOMPARE(texts, emitted);
    }

    void shortcutsOpenAndCloseTheBar()
    {
        SearchWindow w;
        w.view->setPlainText(QStringLiteral("first line\nsecond line"));
        QWidget elsewhere;
        auto* otherField = new QLineEdit(&elsewhere);
        w.window.show();
        // Shortcuts and keyboard focus depend on the active window, so the test waits for the
        // window to be exposed and then active before it sends keys.
        QVERIFY(QTest::qWaitForWindowExposed(&w.window, 30000));
        w.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.window, 30000));
        w.view->setFocus();

        QTest::keyClick(w.view, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(w.bar->isVisible());
        auto* field = w.bar->findChild<QLineEdit*>(QStringLiteral("searchPhrase"));
        // The wait lets the search field receive the focus before the test goes on, so the phrase,
        // Return and Escape are sent to a focused field.
        SignalWait focused;
        focused.on(qApp, &QApplication::focusChanged);
        QVERIFY(focused.until([field] { return QApplication::focusWidget() == field; }));

        // Typing a word and Return searches the view.
        QTest::keyClicks(field, QStringLiteral("second"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(w.view->textCursor().selectedText(), QStringLiteral("second"));

        QTest::keyClick(field, Qt::Key_Escape);
        QVERIFY(!w.bar->isVisible());

        // Ctrl+F in another window leaves the bar alone.
        elsewhere.show();
        // The second window must really be active when Ctrl+F is sent; otherwise the hidden bar
        // would prove nothing about keys pressed elsewhere.
        elsewhere.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&elsewhere, 30000));
        otherField->setFocus();
        QTest::keyClick(otherField, Qt::Key_F, Qt::ControlModifier);
        QVERIFY(!w.bar->isVisible());
    }

    void shortcutsGoWithTheBar()
    {
        QWidget parent;
        auto* bar = new SearchToolBar(&parent);
        // findChildren searches the whole tree below the parent, so the shortcuts are counted
        // whether they belong to the parent or to the bar. After the bar is deleted none may
        // remain, or they would outlive the bar they act on.
        QCOMPARE(parent.findChildren<QShortcut*>().size(), 2);
        delete bar;
        QCOMPARE(parent.findChildren<QShortcut*>().size(), 0);

        // The parent may also take the shortcuts down before the bar.
        auto* parent2 = new QWidget;
        // Only the parent is deleted here and it takes the bar with it. The check is that this
        // teardown does not delete a shortcut twice.
        new SearchToolBar(parent2);
        delete parent2;

        // Without a parent the bar holds them itself.
        SearchToolBar orphan;
        QCOMPARE(orphan.findChildren<QShortcut*>().size(), 2);
    }

    void textsFollowTheLanguage()
    {
        SearchToolBar bar;
        GermanTexts german;
        // Installing the translator posts the language change instead of delivering it, so the
        // texts change only once the posted events are sent.
        QVERIFY(QCoreApplication::installTranslator(&german));
        auto* button = bar.findChild<QPushButton*>(QStringLiteral("searchButton"));
        auto* field = bar.findChild<QLineEdit*>(QStringLiteral("searchPhrase"));
        // Posted to top-level widgets, handed to their children at once.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(button->text(), QStringLiteral("Suchen"));
        QCOMPARE(field->placeholderText(), QStringLiteral("Suchbegriff"));
        // The source texts must come back after removal, which shows that the bar asks for its
        // texts anew on each language change.
        QCoreApplication::removeTranslator(&german);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
        QCOMPARE(button->text(), QStringLiteral("Search"));
    }
};

SL_TEST_MAIN(SearchTest)
#include "tst_search.moc"
