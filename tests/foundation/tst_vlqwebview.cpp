/*
 * Checks the web view against a real WebKit page and the application's clipboard. The clipboard
 * tests follow one path: a page with two editable elements is loaded and focused, the clipboard is
 * filled with known bytes, a script places the selection, and a key click goes to the view. The
 * outcome is then read back from the element's HTML and from the clipboard. The clipboard outlives
 * each test, so those tests set it before sending a key. The remaining tests cover ownership of
 * the network manager, script dialogs, console logging, style removal and the harness itself.
 */
#include "ScriptedDialogs.h"
#include "TestMain.h"

#include "LogCapture.h"
#include "SharedConstants.h"
#include "VLNetworkAccessManager.h"
#include "VLQWebPage.h"
#include "VLQWebView.h"
#include "WebTestHarness.h"

#include <QAbstractButton>
#include <QBuffer>
#include <QClipboard>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QTemporaryDir>
#include <QTimer>
#include <QWebFrame>

using Pellix::Utils::VLNetworkAccessManager;
using Pellix::Utils::VLQWebView;

namespace {

// Marks a copy made by the view. Copying stores the same bytes here as under text/html, and
// pasting inserts rich markup only when this format is present.
const QString vlHtml = QStringLiteral("text/vl-html");

// A styled source to copy from and an empty target to paste into.
const QString editorPage = QStringLiteral(
    "<html><body>"
    "<div id='source' contenteditable='true'>Hello <b style='background-color: yellow'>bold</b> "
    "<span style='color: red; background-color: rgb(0, 255, 0)'>red</span> end</div>"
    "<div id='target' contenteditable='true'></div>"
    "</body></html>");

// Every format of the clipboard with its bytes.
QMap<QString, QByteArray> clipboardContents()
{
    // The map sorts by format name, so two snapshots compare equal whatever order the clipboard
    // lists its formats in. Without clipboard data the result is an empty map.
    QMap<QString, QByteArray> contents;
    if (const QMimeData* data = QApplication::clipboard()->mimeData()) {
        for (const QString& format : data->formats())
            contents.insert(format, data->data(format));
    }
    return contents;
}

// Replaces the whole clipboard: a format that is not in the map is gone afterwards. The clipboard
// takes ownership of the new object, so it must not be deleted here.
void setClipboard(const QMap<QString, QByteArray>& contents)
{
    auto* data = new QMimeData();
    for (auto it = contents.constBegin(); it != contents.constEnd(); ++it)
        data->setData(it.key(), it.value());
    QApplication::clipboard()->setMimeData(data);
}

QByteArray pngBytes()
{
    // A new QImage has uninitialised pixels, hence the fill before saving. The buffer writes
    // straight into the byte array, which is declared first so that it outlives the buffer.
    QImage image(2, 2, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

} // namespace

class VLQWebViewTest : public QObject
{
    Q_OBJECT

    // A shown, active editor page; keys go to the focused editable element.
    std::unique_ptr<WebTestHarness> openEditor()
    {
        // Returns null when the page does not load. QVERIFY needs a function returning void, so
        // each caller has to verify the pointer before using it.
        auto web = std::make_unique<WebTestHarness>(AnyLocal);
        web->view()->show();
        QApplication::setActiveWindow(web->view());
        web->view()->setFocus();
        if (!web->loadAndWait(editorPage))
            return nullptr;
        return web;
    }

    // Goes through script because the selection belongs to the document, not to the widget. The id
    // is put unescaped between single quotes, so it must be a plain id that exists in the page.
    static void selectContents(WebTestHarness& web, const QString& id)
    {
        web.evaluate(QStringLiteral("var e = document.getElementById('%1'); e.focus();"
                                    "var r = document.createRange(); r.selectNodeContents(e);"
                                    "var s = window.getSelection(); s.removeAllRanges(); s.addRange(r);")
                         .arg(id));
    }

    // Collapsing needs an existing range, which the selection step supplies. With the caret at the
    // end, pasted or typed text is added to the element and replaces nothing.
    static void caretInto(WebTestHarness& web, const QString& id)
    {
        selectContents(web, id);
        web.evaluate(QStringLiteral("window.getSelection().collapseToEnd();"));
    }

    static QString innerHtml(WebTestHarness& web, const QString& id)
    {
        // The engine serialises the element anew, so expected values must be in its spelling, for
        // example a<br>b for two lines.
        return web.evaluate(QStringLiteral("document.getElementById('%1').innerHTML").arg(id)).toString();
    }

private slots:
    void pageAndOwnManager()
    {
        VLQWebView view(nullptr, HtmlOnly, nullptr);
        auto* page = qobject_cast<VLQWebPage*>(view.page());
        QVERIFY(page);
        // The view owns its page, but the manager checked below has no parent. Its lifetime
        // therefore cannot come from the object tree; managerLifetime covers when it goes.
        QCOMPARE(page->parent(), &view);
        auto* manager = qobject_cast<VLNetworkAccessManager*>(page->networkAccessManager());
        QVERIFY(manager);
        QCOMPARE(manager->mode(), int(HtmlOnly));
        QCOMPARE(manager->parent(), nullptr);
        QVERIFY(!view.acceptDrops());
    }

    // Each row tells who else needs the manager when the view goes. Nobody does in the first row,
    // the caller owns it in the second, and a page with another parent still uses it in the third.
    void managerLifetime_data()
    {
        QTest::addColumn<bool>("passManager");
        QTest::addColumn<bool>("pageElsewhere");
        QTest::addColumn<bool>("survivesView");
        QTest::newRow("own manager") << false << false << false;
        QTest::newRow("passed manager") << true << false << true;
        QTest::newRow("own manager, page kept elsewhere") << false << true << true;
    }
    void managerLifetime()
    {
        QFETCH(bool, passManager);
        QFETCH(bool, pageElsewhere);
        QFETCH(bool, survivesView);
        // Declared before the view and released only at the end of the test, so a passed manager
        // is still valid while the view is being deleted.
        std::unique_ptr<VLNetworkAccessManager> passed(passManager ? new VLNetworkAccessManager(AnyLocal) : nullptr);
        QObject holder;
        auto* view = new VLQWebView(nullptr, AnyLocal, passed.get());
        if (pageElsewhere)
            view->setWebPage(new QWebPage(&holder));
        // Asked for after the page was exchanged, so the third row tracks the manager that the
        // replacement page uses. QPointer turns null when its object is deleted, which makes the
        // check after the delete possible.
        QPointer<QNetworkAccessManager> manager = view->page()->networkAccessManager();
        view->setHtml("<p>x</p>");
        delete view;
        QCOMPARE(!manager.isNull(), survivesView);
        // The page is deleted by hand instead of being left to its parent's destructor, which
        // would run only after the last check.
        if (pageElsewhere) {
            // The page that still uses it takes it along.
            delete holder.findChild<QWebPage*>();
            QVERIFY(manager.isNull());
        }
    }

    void setNetworkAccessMode()
    {
        VLQWebView view(nullptr, HtmlOnly, nullptr);
        auto* own = qobject_cast<VLNetworkAccessManager*>(view.page()->networkAccessManager());
        view.setNetworkAccessMode(AnyLocal);
        QCOMPARE(own->mode(), int(AnyLocal));

        // A manager of another kind is left alone, and so is the view's own one.
        QNetworkAccessManager plain;
        // The page deletes a manager it replaces only if it is that manager's parent. The view's
        // own one has no parent, so the pointer to it stays usable below.
        view.page()->setNetworkAccessManager(&plain);
        // A mode different from the one set before, so that a change reaching the view's own
        // manager would show.
        view.setNetworkAccessMode(HtmlAndCss);
        QCOMPARE(own->mode(), int(AnyLocal));
        QCOMPARE(view.page()->networkAccessManager(), &plain);
        // The plain manager is declared after the view and so destroyed before it. Putting the own
        // one back keeps the page from holding a dangling pointer while the view is torn down.
        view.page()->setNetworkAccessManager(own);
    }

    void alertShowsABoxAndTheScriptGoesOn()
    {
        VLQWebView view(nullptr, AnyLocal, nullptr);
        QVERIFY(WebTestHarness::waitForLoad(view.page(), [&] { view.setHtml("<p>x</p>"); }));
        // Has to exist before the script runs, since alert blocks the script until its box is
        // closed.
        ScriptedDialogs dialogs;
        const QVariant result = view.page()->mainFrame()->evaluateJavaScript(
            "alert('x <b>y</b>'); window.after = 7; 5");
        QCOMPARE(dialogs.count(ScriptedDialogs::Message), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Message).title, SharedConstants::appDisplayName);
        // The tags arrive as written: the text is handed to the box unchanged.
        QCOMPARE(dialogs.last(ScriptedDialogs::Message).text, QString("x <b>y</b>"));
        QCOMPARE(dialogs.last(ScriptedDialogs::Message).icon, QMessageBox::NoIcon);
        // The value of a script is that of its last expression, so 5 shows it ran to the end, and
        // window.after shows that the statement following alert took effect.
        QCOMPARE(result.toInt(), 5);
        QCOMPARE(view.page()->mainFrame()->evaluateJavaScript("window.after").toInt(), 7);
    }

    void consoleLinesAreLogged()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("s.html");
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The message contains %1 and %2 because later arg() calls on a string holding it would
        // replace them. The log has to show them untouched.
        QByteArray html = "<html><body><script>console.log('m %2 and %1');</script>\n";
        while (html.count('\n') < 11)
            html += "<p>filler</p>\n";
        // The engine gives the line and source of errors.
        html += "<script>nowhere();</script>\n</body></html>\n";
        file.write(html);
        file.close();

        // Set up before the load, because the scripts log while the page is being loaded.
        LogCapture logs;
        WebTestHarness web(AnyLocal);
        QVERIFY(web.loadUrlAndWait(QUrl::fromLocalFile(path)));
        const QString source = QUrl::fromLocalFile(path).toString();
        QVERIFY(logs.contains("INFO", "JS Console:m %2 and %1: line:"));
        const QStringList lines = logs.lines().filter("nowhere");
        QCOMPARE(lines.size(), 1);
        // The URL is escaped since its dots would otherwise match any character, and the closing
        // anchor demands that nothing follows it.
        QVERIFY2(lines.first().contains(QRegularExpression("INFO VLQWebPage - JS Console:.*nowhere.*: line:12 srcId:"
                                                           + QRegularExpression::escape(source) + "$")),
                 qPrintable(lines.first()));
        QCOMPARE(web.page()->consoleMessages().first(), QString("m %2 and %1"));
        QCOMPARE(web.page()->consoleLines().last().lineNumber, 12);
    }

    void otherKeysLeaveTheClipboardAlone_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("letter") << int(Qt::Key_Z) << int(Qt::NoModifier);
        QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("select all") << int(Qt::Key_A) << int(Qt::ControlModifier);
        // Differs from the paste shortcut only by Shift, so it shows that the modifiers are
        // compared exactly.
        QTest::newRow("control shift v") << int(Qt::Key_V) << int(Qt::ControlModifier | Qt::ShiftModifier);
    }
    void otherKeysLeaveTheClipboardAlone()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto web = openEditor();
        QVERIFY(web);
        const QMap<QString, QByteArray> before{{"text/plain", "kept"}, {"image/png", pngBytes()}};
        setClipboard(before);
        // Equal bytes alone would also result from replacing the clipboard and restoring it.
        // Comparing the object's address as well shows that it was never replaced.
        const QMimeData* object = QApplication::clipboard()->mimeData();
        caretInto(*web, "target");
        QTest::keyClick(web->view(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(clipboardContents(), before);
        QCOMPARE(QApplication::clipboard()->mimeData(), object);
        // The keys may edit the target, as the letter does, so only the clipboard's text is
        // required to be absent.
        QVERIFY(!innerHtml(*web, "target").contains("kept"));
    }

    void pasteInsertsHtmlOnly_data()
    {
        QTest::addColumn<QVariantMap>("clipboard");
        QTest::addColumn<QString>("pasted"); // the target's HTML afterwards
        // The text is inserted as HTML: a newline becomes a br element, and in the next row the i
        // tags become an element instead of visible characters.
        QTest::newRow("lines of text") << QVariantMap{{"text/plain", QByteArray("a\nb")}} << "a<br>b";
        QTest::newRow("text with markup") << QVariantMap{{"text/plain", QByteArray("<i>x</i>")}} << "<i>x</i>";
        QTest::newRow("image only") << QVariantMap{{"image/png", pngBytes()}} << "";
        // Without text/vl-html the rich version is ignored and text/plain is inserted. The
        // following row adds that format and gets the markup.
        QTest::newRow("html from elsewhere")
            << QVariantMap{{"text/plain", QByteArray("plain")}, {"text/html", QByteArray("<b>rich</b>")}} << "plain";
        QTest::newRow("own copy") << QVariantMap{{"text/plain", QByteArray("plain")},
                                                 {"text/html", QByteArray("<b>rich</b>")},
                                                 {"text/vl-html", QByteArray("<b>rich</b>")}}
                                  << "<b>rich</b>";
    }
    void pasteInsertsHtmlOnly()
    {
        QFETCH(QVariantMap, clipboard);
        QFETCH(QString, pasted);
        auto web = openEditor();
        QVERIFY(web);
        // The column holds variants, so the values are unpacked into the byte map that the
        // clipboard helpers use and compare.
        QMap<QString, QByteArray> before;
        for (auto it = clipboard.constBegin(); it != clipboard.constEnd(); ++it)
            before.insert(it.key(), it.value().toByteArray());
        setClipboard(before);
        caretInto(*web, "target");
        QTest::keyClick(web->view(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(innerHtml(*web, "target"), pasted);
        // What the engine was offered never stays on the clipboard.
        QCOMPARE(clipboardContents(), before);
    }

    void copyKeepsTheCleanedFragment_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("copy") << int(Qt::Key_C);
        QTest::newRow("cut") << int(Qt::Key_X);
    }
    void copyKeepsTheCleanedFragment()
    {
        QFETCH(int, key);
        auto web = openEditor();
        QVERIFY(web);
        // A known old text makes a key that copies nothing fail below, even if an earlier test
        // left a similar fragment behind.
        setClipboard({{"text/plain", "old"}});
        selectContents(*web, "source");
        QTest::keyClick(web->view(), Qt::Key(key), Qt::ControlModifier);

        const QMap<QString, QByteArray> copied = clipboardContents();
        const QString html = QString::fromUtf8(copied.value("text/html"));
        for (const char* word : {"Hello", "bold", "red", "end"})
            QVERIFY2(html.contains(word), qPrintable(html));
        // This is the background of the second span. Its text colour must survive, so only that
        // one property is taken out of the style.
        QVERIFY2(!html.contains("rgb(0, 255, 0)"), qPrintable(html));
        QVERIFY(html.contains("color: red"));
        QCOMPARE(copied.value(vlHtml), copied.value("text/html"));
        // Whitespace is collapsed first, because the engine may add line breaks or non-breaking
        // spaces at the edges of the fragment.
        QCOMPARE(QString::fromUtf8(copied.value("text/plain")).simplified(), QString("Hello bold red end"));
        if (key == Qt::Key_X)
            QVERIFY(!innerHtml(*web, "source").contains("Hello"));

        // Pasting it back gives the markup, not the plain text.
        caretInto(*web, "target");
        QTest::keyClick(web->view(), Qt::Key_V, Qt::ControlModifier);
        const QString target = innerHtml(*web, "target");
        QVERIFY2(target.contains("<b") && target.contains("color: red"), qPrintable(target));
    }

    void removeSpanStyleProperties_data()
    {
        QTest::addColumn<QString>("html");
        QTest::addColumn<QStringList>("properties");
        QTest::addColumn<QString>("expected");
        const QStringList background{"background-color"};
        // Only the named declaration goes: the color declaration keeps its semicolon and the space
        // before the removed one disappears.
        QTest::newRow("one span") << "<span style=\"color: red; background-color: blue;\">x</span>" << background
                                  << "<span style=\"color: red;\">x</span>";
        // The meta element is dropped from the result, while a span that loses its last
        // declaration keeps an empty style attribute.
        QTest::newRow("engine's copy with a meta element")
            << "<meta charset='utf-8'><span style=\"background-color: blue;\">x</span>" << background
            << "<span style=\"\">x</span>";
        QTest::newRow("every span of the fragment")
            << "<span style=\"background-color: blue;\">a</span> and <span style=\"background-color: red;\">b</span>"
            << background << "<span style=\"\">a</span> and <span style=\"\">b</span>";
        QTest::newRow("no span") << "<b>x</b> y" << background << "<b>x</b> y";
        QTest::newRow("other elements keep theirs") << "<b style=\"background-color: blue;\">x</b>" << background
                                                    << "<b style=\"background-color: blue;\">x</b>";
        // Two of three declarations are removed, the first and the last, leaving the middle one
        // without stray spaces or separators.
        QTest::newRow("several properties")
            << "<span style=\"color: red; font-size: 12px; margin: 0px;\">x</span>" << QStringList{"color", "margin"}
            << "<span style=\"font-size: 12px;\">x</span>";
        QTest::newRow("empty") << "" << background << "";
    }
    void removeSpanStyleProperties()
    {
        QFETCH(QString, html);
        QFETCH(QStringList, properties);
        QFETCH(QString, expected);
        QCOMPARE(Pellix::Utils::removeSpanStyleProperties(html, properties), expected);
    }

    // The harness's own promises, which later tests rely on.
    void harnessRecordsAndBridges()
    {
        WebTestHarness web(AnyLocal);
        QObject bridge;
        // objectName is a property of every QObject, so a script can read it without a bridge
        // class of its own.
        bridge.setObjectName("stub");
        web.addBridge("bridge", &bridge);
        // The engine may finish before setHtml returns: the wait still succeeds.
        QVERIFY(web.loadAndWait("<script>alert(bridge.objectName); console.log('c'); confirm('sure?');</script>"));
        QCOMPARE(web.page()->alerts(), QStringList{"stub"});
        QCOMPARE(web.page()->confirmations(), QStringList{"sure?"});
        QCOMPARE(web.page()->consoleMessages(), QStringList{"c"});
        // Bridges come back after every reload.
        QVERIFY(web.loadAndWait("<p>again</p>"));
        // A load gives the page a fresh global object, so this works only if the bridge was added
        // again.
        QCOMPARE(web.evaluate("bridge.objectName").toString(), QString("stub"));
        // A load that does not end in time is reported, not waited for.
        QElapsedTimer timer;
        timer.start();
        // The trigger does nothing, so no load ever finishes and only the 200 ms limit can end the
        // wait. The check below allows far more than that, to tolerate a slow machine.
        QVERIFY(!WebTestHarness::waitForLoad(
            web.page(), [] {}, 200));
        QVERIFY(timer.elapsed() < 20000); // by its own bound, not the default one
    }
};

// The class uses Q_OBJECT inside a source file, so its generated moc code is included below, where
// the full class definition is already known.
SL_TEST_MAIN(VLQWebViewTest)
#include "tst_vlqwebview.moc"
