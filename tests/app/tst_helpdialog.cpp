/*
 * Exercises the help window from the bundled pages to the links a reader may follow out of it.
 * Many of the tests build a HelpDialog, load HTML or text into it through showHtml() or
 * showText(), and then question the page's main frame with DOM lookups and scripts. initTestCase()
 * puts files into the application folder and routes http, https and file URLs to m_opened, so the
 * link tests read there what the desktop would have been asked to open; init() empties that list
 * before each test or data row. The tests that go through HelpViewer or the panel page reach the
 * dialog from a callback, which has to be handed to ScriptedDialogs before the dialog is opened.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "HelpDialog.h"
#include "HelpViewer.h"
#include "LocalizationUtils.h"
#include "LogCapture.h"
#include "PageScriptHarness.h"
#include "PanelSelectionPage.h"
#include "QFileUtils.h"
#include "ScriptRequires.h"
#include "ScriptedDialogs.h"
#include "WebTestHarness.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QWebElement>
#include <QWebFrame>
#include <QWebPage>
#include <QWebView>

namespace {

// These are the folder names under :/help/help/. Two tests make their rows from this list, so a
// language added here is covered by both, and needs all of its pages in place.
const QStringList languages = {"de", "en", "es", "fr", "it", "ja", "nl", "pt", "ru", "zh"};
// Compared as a whole with a folder listing sorted by name, so the order matters here: a missing
// page, an extra file in a language folder or an entry out of order fails the test.
const QStringList helpPages = {
    "kids_book_cover.html",    "kids_book_landscape1.html",   "kids_book_landscape2.html",
    "kids_book_location.html", "kids_book_metadata.html",     "kids_book_orientation.html",
    "new-kids-book.html",      "orientation_userpanels.html", "orientation_virtualpanels.html",
    "panel_selection.html"};

// Stands in for the desktop: records what would have been opened.
class OpenedUrls : public QObject
{
    Q_OBJECT
public:
    // Kept in order and with duplicates, so a link that opens twice shows up as two entries.
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this slot by the string "open" given in initTestCase(), so a new name
    // or signature compiles here but breaks the registration.
    void open(const QUrl& url) { urls << url; }
};

// Looks the view up by object name, so the name in the form is part of what nearly every test here
// relies on.
QWebView* viewOf(HelpDialog& dialog)
{
    return dialog.findChild<QWebView*>(QStringLiteral("webView"));
}

QWebFrame* frameOf(HelpDialog& dialog)
{
    return viewOf(dialog)->page()->mainFrame();
}

// The load starts inside the callback, which lets waitForLoad() take hold of the page before
// setHelpHtml() runs. Callers wrap the result in QVERIFY, so a failed load ends the test before
// the frame is read.
bool showHtml(HelpDialog& dialog, const QString& html)
{
    return WebTestHarness::waitForLoad(viewOf(dialog)->page(), [&] { dialog.setHelpHtml(html); });
}

bool showText(HelpDialog& dialog, const QString& text)
{
    return WebTestHarness::waitForLoad(viewOf(dialog)->page(), [&] { dialog.setHelpText(text); });
}

// The page has no title on purpose of the link test: an empty title afterwards shows that no
// script from the link ran. Escaping keeps a quote or ampersand in href inside the attribute.
QString linkPage(const QString& href)
{
    return QStringLiteral("<html><body><p><a id=\"link\" href=\"%1\">a link</a></p></body></html>")
        .arg(href.toHtmlEscaped());
}

// The text of the description, tags and white space dropped.
QString descriptionText(const QString& html)
{
    // The cut starts inside the opening tag, past its angle bracket, so the rest of that tag stays
    // in the result; both sides of the comparison go through the same cut. The text runs to the
    // end of the page, not just to the end of the description.
    QString text = html.mid(html.indexOf(QStringLiteral("class=\"description\"")));
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    // With runs of white space reduced to one space, a page that differs from the English one only
    // in its indentation still counts as untranslated.
    return text.simplified();
}

// Used for the rows and again for each run, so both see the same script and the same case file.
PageFixture helpScriptFixture()
{
    PageFixture page;
    page.scripts = QStringList{QStringLiteral(":/js/js/help.js")};
    page.caseFiles = QStringList{QStringLiteral(SL_TEST_DATA_DIR "/help-cases.js")};
    return page;
}

} // namespace

class HelpDialogTest : public QObject
{
    Q_OBJECT

private:
    // Canonical, because the expected URLs in the link rows are built from the canonical path too.
    QString m_appDir;
    // Registered as the URL handler from initTestCase() to cleanupTestCase(), so it has to live as
    // long as the test object.
    OpenedUrls m_opened;
    // Holds the target of helptest-outside.pdf and the page away.html. QTemporaryDir deletes the
    // folder with its contents when the test object goes.
    QTemporaryDir m_outside;

private slots:
    void initTestCase()
    {
        m_appDir = QDir(QCoreApplication::applicationDirPath()).canonicalPath();
        QVERIFY(m_outside.isValid());
        // Files in the application folder that links may name, and one link
        // from there to a file outside.
        QVERIFY(QDir(m_appDir).mkpath(QStringLiteral("helptest-docs")));
        // Opening for writing is enough to create the files, which stay empty: the links only need
        // them to exist. The sub-folder must have been made before, since QFile does not create
        // folders.
        for (const QString& name : {QStringLiteral("guide.pdf"), QStringLiteral("helptest-docs/guide.pdf")}) {
            QFile file(m_appDir + QLatin1Char('/') + name);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QFile secret(m_outside.filePath(QStringLiteral("secret.pdf")));
        QVERIFY(secret.open(QIODevice::WriteOnly));
        // QFile::link() fails if the name is taken, so a link left behind by an interrupted run
        // goes first. The result is ignored, as normally there is nothing to remove.
        QFile::remove(m_appDir + QStringLiteral("/helptest-outside.pdf"));
        QVERIFY(QFile::link(secret.fileName(), m_appDir + QStringLiteral("/helptest-outside.pdf")));
        // Application files are opened as file URLs, so that scheme is caught along with the web
        // ones. Without the handlers a passing test would start the desktop's own programs.
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &m_opened, "open");
    }

    // The application folder outlives the run, so the files put there are removed by hand, while
    // m_outside takes care of itself. The handlers are unset while m_opened still exists.
    void cleanupTestCase()
    {
        for (const char* scheme : {"http", "https", "file"})
            QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
        QFile::remove(m_appDir + QStringLiteral("/guide.pdf"));
        QFile::remove(m_appDir + QStringLiteral("/helptest-outside.pdf"));
        QDir(m_appDir + QStringLiteral("/helptest-docs")).removeRecursively();
    }

    void init() { m_opened.urls.clear(); }

    void everyLanguageHasTheTenPages_data()
    {
        QTest::addColumn<QString>("language");
        for (const QString& language : languages)
            QTest::newRow(qPrintable(language)) << language;
    }

    void everyLanguageHasTheTenPages()
    {
        QFETCH(QString, language);
        const QString folder = QStringLiteral(":/help/help/%1/").arg(language);
        QCOMPARE(QDir(folder).entryList(QDir::Files, QDir::Name), helpPages);
        // The group captures the path after the scheme. A src of qrc:/a/b.png gives /a/b.png,
        // which is looked up below as :/a/b.png, the form in which QFile knows bundled files.
        const QRegularExpression bundleReference(QStringLiteral("(?:src|href)=\"qrc:(/[^\"]+)\""));
        for (const QString& name : helpPages) {
            const QString html = QFileUtils::readHtmlFile(folder + name);
            QVERIFY2(html.contains(QStringLiteral("<html lang=\"%1\">").arg(language)), qPrintable(name));
            QVERIFY2(html.contains(QStringLiteral("charset=utf-8")), qPrintable(name));
            // The class has to be the div's first attribute and its only class name, because the
            // pattern includes the closing quote; further attributes may follow.
            for (const char* part : {"container", "description", "userguide"})
                QVERIFY2(html.contains(QStringLiteral("<div class=\"%1\"").arg(QLatin1String(part))),
                         qPrintable(name + QLatin1Char(' ') + QLatin1String(part)));
            // A page without bundle references skips the loop and passes.
            auto references = bundleReference.globalMatch(html);
            while (references.hasNext()) {
                const QString resource = QLatin1Char(':') + references.next().captured(1);
                QVERIFY2(QFile::exists(resource), qPrintable(name + QStringLiteral(" names ") + resource));
            }
            // A page copied over without translating it.
            if (language != QLatin1String("en")) {
                const QString english = QFileUtils::readHtmlFile(QStringLiteral(":/help/help/en/") + name);
                QVERIFY2(descriptionText(html) != descriptionText(english), qPrintable(name));
            }
        }
        // Only text or white space may stand between the div and its link: a further tag in
        // between, or a link that is not https, fails the language.
        QVERIFY(QFileUtils::readHtmlFile(folder + QStringLiteral("panel_selection.html"))
                    .contains(QRegularExpression(QStringLiteral("<div class=\"userguide\">[^<]*<a href=\"https://"))));
    }

    void pagesFollowTheInterfaceLanguage()
    {
        LocalizationUtils::setLanguage(QStringLiteral("ja"));
        QCOMPARE(QFileUtils::helpPath(), QStringLiteral(":/help/help/ja/"));
        const QString html = QFileUtils::readHtmlFile(QFileUtils::helpPath() + QStringLiteral("panel_selection.html"));
        // The page has already been read into html, so switching back does not change it: the
        // dialog below shows a Japanese page under an English interface.
        LocalizationUtils::setLanguage(QStringLiteral("en"));
        QVERIFY(html.contains(QStringLiteral("<html lang=\"ja\">")));

        HelpDialog dialog;
        QVERIFY(showHtml(dialog, html));
        // Read as UTF-8: the Japanese title survives.
        QCOMPARE(frameOf(dialog)->title(), QStringLiteral("Pellix パネルビュー"));
    }

    // help.js on the real script chain, with a bridge of the cases' own.
    void scriptCases_data() { PageScriptHarness::addCaseRows(helpScriptFixture()); }
    void scriptCases() { PageScriptHarness::runCaseRow(helpScriptFixture()); }

    void formHasOnlyOkAndNoContextHelp()
    {
        HelpDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("HelpDialog"));
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QVERIFY(!dialog.windowIcon().isNull());
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok);
        // click() also works on a button that is not shown, so the dialog needs no window. A new
        // dialog's result is 0, the same as Rejected, so Accepted can only come from this click.
        buttons->button(QDialogButtonBox::Ok)->click();
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void textWithLineBreakShowsOnTwoLinesInTheStyledContainer()
    {
        HelpDialog dialog;
        dialog.setFixedSize(400, 110);
        QVERIFY(showText(dialog, QStringLiteral("The first line.<br/>The second line.")));
        QWebFrame* frame = frameOf(dialog);
        const QWebElement container = frame->findFirstElement(QStringLiteral("div.container"));
        QVERIFY(!container.isNull());
        QCOMPARE(container.toPlainText(), QStringLiteral("The first line.\nThe second line."));
        // The plain text above shows that there is a break, but not where the lines are drawn, so
        // the script measures them. It takes the text nodes (type 3) that are direct children of
        // the container, skips the break element, and returns the top edge of each.
        const QVariantList tops = frame
                                      ->evaluateJavaScript(QStringLiteral(
                                          "(function () {"
                                          "  var nodes = document.querySelector('div.container').childNodes, tops = [];"
                                          "  for (var i = 0; i < nodes.length; ++i) {"
                                          "    if (nodes[i].nodeType !== 3) continue;"
                                          "    var range = document.createRange(); range.selectNodeContents(nodes[i]);"
                                          "    tops.push(range.getBoundingClientRect().top);"
                                          "  }"
                                          "  return tops;"
                                          "}())"))
                                      .toList();
        // Must come before the at() calls: QCOMPARE leaves the function on failure, and a script
        // that failed would give an empty list here.
        QCOMPARE(tops.size(), 2);
        QVERIFY(tops.at(1).toDouble() > tops.at(0).toDouble());
        // The help style sheet, not the engine's defaults.
        QCOMPARE(container.styleProperty(QStringLiteral("font-size"), QWebElement::ComputedStyle),
                 QStringLiteral("13px"));
        Artefacts::save(&dialog);
    }

    void helpScriptChainRunsWithTheBridge()
    {
        HelpDialog dialog;
        QVERIFY(showHtml(dialog, linkPage(QStringLiteral("guide.pdf"))));
        QWebFrame* frame = frameOf(dialog);
        QStringList sources;
        for (const QWebElement& script : frame->findAllElements(QStringLiteral("head script")))
            sources << script.attribute(QStringLiteral("src"));
        // resolveScripts() yields resource paths such as :/js/js/jquery.min.js, and putting "qrc"
        // in front turns them into the URLs of the src attributes. The lists are compared in
        // order, so the page has to load the scripts in the resolved order.
        QStringList expected;
        for (const QString& script : ScriptRequires::resolveScripts(QStringLiteral(":/js/js/help.js"), {}))
            expected << QStringLiteral("qrc") + script;
        QCOMPARE(sources, expected);
        // Keeps the comparison above from passing on two empty lists.
        QVERIFY(expected.contains(QStringLiteral("qrc:/js/js/jquery.min.js")));
        // The src attributes only show that the scripts are named; a function found here shows
        // that they were loaded and run.
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof jQuery.toJSON")).toString(),
                 QStringLiteral("function"));
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof bridge")).toString(), QStringLiteral("object"));
    }

    void linksOpenOnlyWebPagesAndApplicationFiles_data()
    {
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("opened"); // "" when nothing may open

        // A relative link is expected to open as a full file URL: guide.pdf becomes this prefix
        // followed by /guide.pdf.
        const QString app =
            QUrl::fromLocalFile(QDir(QCoreApplication::applicationDirPath()).canonicalPath()).toString();
        QTest::newRow("http") << "http://www.example.com/help"
                              << "http://www.example.com/help";
        QTest::newRow("https") << "https://www.example.com/guidelines.pdf?x=1#p2"
                               << "https://www.example.com/guidelines.pdf?x=1#p2";
        QTest::newRow("application file") << "guide.pdf" << app + "/guide.pdf";
        QTest::newRow("file in a sub-folder") << "helptest-docs/guide.pdf" << app + "/helptest-docs/guide.pdf";
        QTest::newRow("parent folder") << "../x"
                                       << "";
        // This path leads back to guide.pdf, which exists inside the folder, so it is the ".."
        // itself that has to be refused and not the place it leads to.
        QTest::newRow("parent folder inside") << "helptest-docs/../guide.pdf"
                                              << "";
        // The percent-encoded spelling of ../x.
        QTest::newRow("encoded parent folder") << "%2e%2e/x"
                                               << "";
        QTest::newRow("absolute path") << "/etc/passwd"
                                       << "";
        QTest::newRow("file url") << "file:///etc/passwd"
                                  << "";
        // Names the same existing file as the "application file" row. It is refused for being a
        // full URL, as application files may only be named by relative links.
        QTest::newRow("file url into the folder") << app + "/guide.pdf"
                                                  << "";
        // If this ran, it would set the title, which the test expects to stay empty.
        QTest::newRow("javascript") << "javascript:document.title='ran'"
                                    << "";
        QTest::newRow("mail") << "mailto:someone@example.com"
                              << "";
        QTest::newRow("no scheme, a host") << "//www.example.com/x"
                                           << "";
        // Here guide.pdf is the path and the host is empty, so looking at the scheme alone would
        // not be enough to refuse it.
        QTest::newRow("web link without host") << "http:guide.pdf"
                                               << "";
        QTest::newRow("missing file") << "absent.pdf"
                                      << "";
        // The name lies in the application folder and its target exists, so only the resolved path
        // tells that it leads outside.
        QTest::newRow("link out of the folder") << "helptest-outside.pdf"
                                                << "";
        QTest::newRow("fragment only") << "#top"
                                       << "";
    }

    void linksOpenOnlyWebPagesAndApplicationFiles()
    {
        QFETCH(QString, href);
        QFETCH(QString, opened);
        HelpDialog dialog;
        QVERIFY(showHtml(dialog, linkPage(href)));
        QWebFrame* frame = frameOf(dialog);
        // The spy and the log start after the page has loaded, so they hold only what the click
        // brings about.
        QSignalSpy followed(viewOf(dialog)->page(), &QWebPage::linkClicked);
        LogCapture log;

        // The click has been handled by the time evaluateJavaScript() returns, so the checks below
        // need no wait.
        frame->evaluateJavaScript(QStringLiteral("document.getElementById('link').click();"));

        // An empty "opened" has to become an empty list; wrapping it in a QUrl would give a list
        // with one empty URL, which never equals "nothing opened".
        const QList<QUrl> expected = opened.isEmpty() ? QList<QUrl>() : QList<QUrl>{QUrl(opened)};
        QCOMPARE(m_opened.urls, expected);
        // A refused link is logged exactly once, with the address as the page wrote it, and an
        // opened one is not logged this way at all.
        QCOMPARE(log.count(QStringLiteral("WARN"), QStringLiteral("Help link not opened: ") + href),
                 opened.isEmpty() ? 1 : 0);
        // The help window itself went nowhere and ran nothing.
        QVERIFY(followed.isEmpty());
        // A page set as HTML has an empty URL here, so anything else would mean that the frame had
        // navigated. The link still being found shows that the page was not replaced.
        QVERIFY(frame->url().isEmpty());
        QVERIFY(!frame->findFirstElement(QStringLiteral("#link")).isNull());
        QCOMPARE(frame->title(), QString());
    }

    void mouseClickOnALinkOpensItOnce()
    {
        HelpDialog dialog;
        dialog.resize(412, 234);
        dialog.show();
        // Unlike a scripted click, a mouse click needs a place to hit, so the window is exposed
        // before the page is loaded and the link's position is asked for.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(showHtml(dialog, linkPage(QStringLiteral("https://www.example.com/"))));
        const QWebElement link = frameOf(dialog)->findFirstElement(QStringLiteral("#link"));
        // geometry() is relative to the page, which matches the view's coordinates as long as the
        // page is not scrolled, as with this one short paragraph.
        QTest::mouseClick(viewOf(dialog), Qt::LeftButton, Qt::NoModifier, link.geometry().center());
        // Comparing the whole list also catches a click that is handled twice, once by the page's
        // script and once by the view.
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl(QStringLiteral("https://www.example.com/"))});
        QVERIFY(frameOf(dialog)->url().isEmpty());
    }

    void clickInsideALinkGoesToThatLinkAndAnAnchorWithoutAddressToNothing()
    {
        HelpDialog dialog;
        QVERIFY(showHtml(dialog, QStringLiteral("<html><body>"
                                                "<a href=\"https://www.example.com/a\"><b id=\"inner\">bold</b></a>"
                                                "<a id=\"named\" name=\"top\">no address</a>"
                                                "<a id=\"empty\" href=\"\">empty address</a>"
                                                "</body></html>")));
        LogCapture log;
        QWebFrame* frame = frameOf(dialog);
        // The click lands on the bold element, so the enclosing anchor has to be found from there.
        frame->evaluateJavaScript(QStringLiteral("document.getElementById('inner').click();"));
        QCOMPARE(m_opened.urls, QList<QUrl>{QUrl(QStringLiteral("https://www.example.com/a"))});
        // An anchor with no href and one with an empty href are both ignored silently: the one
        // entry left in the list is from the click before, and nothing is logged as refused.
        frame->evaluateJavaScript(QStringLiteral("document.getElementById('named').click();"
                                                 "document.getElementById('empty').click();"));
        QCOMPARE(m_opened.urls.size(), 1);
        QVERIFY(log.lines().isEmpty());
        QVERIFY(frame->url().isEmpty());
    }

    void pageNavigatedAwayGetsNoBridge()
    {
        // A local page that reports what it can reach.
        const QString away = m_outside.filePath(QStringLiteral("away.html"));
        QFile file(away);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The script runs while the head is being parsed, so the title records whether the bridge
        // was there at the earliest moment. The evaluateJavaScript() call further down asks again
        // after the load.
        file.write("<html><head><script>document.title = typeof bridge;</script></head><body></body></html>");
        // Closing flushes the buffer; until then the frame might load an incomplete page.
        file.close();

        HelpDialog dialog;
        QVERIFY(showHtml(dialog, linkPage(QStringLiteral("guide.pdf"))));
        LogCapture log;
        QWebFrame* frame = frameOf(dialog);
        // The page is left by script, since a click on a file URL would be refused and the frame
        // would stay where it is.
        QVERIFY(WebTestHarness::waitForLoad(viewOf(dialog)->page(), [&] {
            frame->evaluateJavaScript(
                QStringLiteral("window.location.href = '%1';").arg(QUrl::fromLocalFile(away).toString()));
        }));
        QCOMPARE(frame->url(), QUrl::fromLocalFile(away));
        QCOMPARE(frame->title(), QStringLiteral("undefined"));
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof bridge")).toString(), QStringLiteral("undefined"));
        QVERIFY(log.contains(QStringLiteral("WARN"), QStringLiteral("No help bridge for file:")));

        // Back on a help page, the bridge is there again.
        QVERIFY(showHtml(dialog, linkPage(QStringLiteral("guide.pdf"))));
        QCOMPARE(frame->evaluateJavaScript(QStringLiteral("typeof bridge")).toString(), QStringLiteral("object"));
    }

    // The shell hands the help window to the wizards' help buttons.
    void helpButtonsOpenTheHelpWindow_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QString>("shown");

        // Each row fills either page or text and leaves the other null. QSize() is -1 by -1 and so
        // invalid, which stands for a caller that asks for no particular size.
        QTest::newRow("page") << "panel_selection.html" << QString() << QSize(940, 650)
                              << "With Panel View, readers move through your comic one panel at a time.";
        // The break becomes a newline in the body's plain text, and simplified() turns that into a
        // space, so the expected text is a single line.
        QTest::newRow("text") << QString() << "Tall pages<br/>read best" << QSize(360, 220) << "Tall pages read best";
        QTest::newRow("text at the form's size") << QString() << "A note" << QSize() << "A note";
    }

    void helpButtonsOpenTheHelpWindow()
    {
        QFETCH(QString, page);
        QFETCH(QString, text);
        QFETCH(QSize, size);
        QFETCH(QString, shown);
        HelpViewer::setHandler(&HelpDialog::showHelp);
        ScriptedDialogs dialogs;
        QWidget parent;
        // The callback only collects values in these locals. QCOMPARE and QVERIFY return without a
        // value on failure, which does not compile in a lambda that returns a dialog code, so the
        // checks wait until show() is back.
        QString title;
        QSize minimum;
        QSize maximum;
        QString body;
        QWidget* parentWidget = nullptr;
        dialogs.answerDialog([&](QDialog* dialog) {
            title = dialog->windowTitle();
            minimum = dialog->minimumSize();
            maximum = dialog->maximumSize();
            parentWidget = dialog->parentWidget();
            QWebFrame* frame = frameOf(*static_cast<HelpDialog*>(dialog));
            // Not parsed yet: its load is still under way.
            if (frame->findFirstElement(QStringLiteral("body")).toPlainText().isEmpty())
                QSignalSpy(frame, &QWebFrame::loadFinished).wait(20000);
            // If the wait above ran out after its 20 seconds, this is still empty and the last
            // check of the test fails.
            body = frame->findFirstElement(QStringLiteral("body")).toPlainText();
            return QDialog::Accepted;
        });
        HelpViewer::show(HelpRequest{&parent, QStringLiteral("Storyloom"), page, text, size, QSize()});
        // Unset before the first check, because a failing check returns at once and would leave
        // the handler in place for later tests.
        HelpViewer::setHandler(nullptr);

        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Dialog).className, QStringLiteral("HelpDialog"));
        QCOMPARE(title, QStringLiteral("Storyloom"));
        QCOMPARE(parentWidget, &parent);
        // A valid size fixes the dialog, with minimum and maximum both equal to it; without one
        // the dialog has to stay resizable.
        if (size.isValid())
            QVERIFY(minimum == size && maximum == size);
        else
            QVERIFY(minimum != maximum);
        QVERIFY2(body.simplified().contains(shown), qPrintable(body));
    }

    // The panel page's help buttons open the help window at least at the
    // size their pictures need, and the pictures fit in it.
    void helpWindowsKeepTheirMinimumSizes_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("userPanels");
        QTest::addColumn<QSize>("minimumSize");
        QTest::newRow("panel selection") << "btn_userPanelHelp" << true << QSize(940, 650);
        QTest::newRow("orientation user panels") << "btnOrientationHelp" << true << QSize(640, 410);
        QTest::newRow("orientation virtual panels") << "btnOrientationHelp" << false << QSize(900, 660);
    }

    void helpWindowsKeepTheirMinimumSizes()
    {
        QFETCH(QString, button);
        QFETCH(bool, userPanels);
        QFETCH(QSize, minimumSize);
        HelpViewer::setHandler(&HelpDialog::showHelp);
        // A guard rather than a call at the end, since each failing check below leaves the
        // function early.
        const auto unregister = qScopeGuard([] { HelpViewer::setHandler(nullptr); });
        ScriptedDialogs dialogs;
        PanelSelectionPage page;
        page.initializePage();
        // This local hides the file's list of the same name for the rest of the function.
        auto* languages = page.findChild<QComboBox*>(QStringLiteral("cbLang"));
        // Picked by the item's data, the language code, and not by the name the user sees.
        languages->setCurrentIndex(languages->findData(QStringLiteral("en")));
        // btnOrientationHelp stands in two rows, and the panel mode set here decides which help it
        // opens: 640 by 410 with user panels, 900 by 660 with virtual ones.
        page.setVirtualPanels(!userPanels);

        QSize minimum;
        QSize shown;
        QSize contents;
        QSize view;
        dialogs.answerDialog([&](QDialog* dialog) {
            auto* help = static_cast<HelpDialog*>(dialog);
            minimum = dialog->minimumSize();
            dialog->show();
            // Leaving here keeps shown at its invalid -1 by -1, so the size check after the click
            // fails instead of the test hanging on a dialog nobody closes.
            if (!QTest::qWaitForWindowExposed(dialog))
                return int(QDialog::Rejected);
            shown = dialog->size();
            QWebFrame* frame = frameOf(*help);
            if (frame->findFirstElement(QStringLiteral("body")).toPlainText().isEmpty())
                QSignalSpy(frame, &QWebFrame::loadFinished).wait(20000);
            // Measured only once the window is exposed and the page loaded, as the size of the
            // contents comes from the finished layout.
            contents = frame->contentsSize();
            view = viewOf(*help)->size();
            Artefacts::save(dialog);
            return int(QDialog::Accepted);
        });
        page.findChild<QPushButton*>(button)->click();
        QCOMPARE(dialogs.count(ScriptedDialogs::Dialog), 1);
        QCOMPARE(minimum, minimumSize);
        QVERIFY2(shown.width() >= minimumSize.width() && shown.height() >= minimumSize.height(),
                 qPrintable(QStringLiteral("%1x%2").arg(shown.width()).arg(shown.height())));
        // Contents larger than the view would need scroll bars or be cut off. The view is the
        // measure here, not the dialog, which also has to hold its button.
        QVERIFY2(contents.width() <= view.width() && contents.height() <= view.height(),
                 qPrintable(QStringLiteral("%1x%2 in a view of %3x%4")
                                .arg(contents.width())
                                .arg(contents.height())
                                .arg(view.width())
                                .arg(view.height())));
    }

    void unreadablePageShowsAnEmptyDialog()
    {
        HelpDialog dialog;
        // Created before the page is read, so a warning from readHtmlFile() counts as well as one
        // from the dialog.
        LogCapture log;
        // What comes back for the missing page goes straight to the dialog, where the load must
        // still finish and leave an empty body.
        QVERIFY(showHtml(dialog, QFileUtils::readHtmlFile(QStringLiteral(":/help/help/en/no-such-page.html"))));
        QCOMPARE(frameOf(dialog)->findFirstElement(QStringLiteral("body")).toPlainText(), QString());
        QCOMPARE(log.count(QStringLiteral("WARN"), QString()) + log.count(QStringLiteral("ERROR"), QString()), 0);
    }

    // The pages at the sizes their callers give the dialog: the examples fit
    // in the window. Screenshots for a person to look at.
    void pagesFitTheSizesCallersGive_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QSize>("minimumSize");
        // Ten languages with three pages each, and the single row after the loop, make 31 rows.
        // The sizes repeat those in helpWindowsKeepTheirMinimumSizes_data(), so a change to one of
        // them belongs in both places.
        for (const QString& language : languages) {
            const QString folder = language + QLatin1Char('/');
            QTest::addRow("%s panel selection", qPrintable(language))
                << folder + "panel_selection.html" << QSize(940, 650);
            QTest::addRow("%s orientation user panels", qPrintable(language))
                << folder + "orientation_userpanels.html" << QSize(640, 410);
            QTest::addRow("%s orientation virtual panels", qPrintable(language))
                << folder + "orientation_virtualpanels.html" << QSize(900, 660);
        }
        // Without a size the dialog keeps the form's own, which the test expects to be 412 wide
        // and between 228 and 240 high.
        QTest::newRow("en kids book landscape2") << "en/kids_book_landscape2.html" << QSize();
    }

    void pagesFitTheSizesCallersGive()
    {
        QFETCH(QString, page);
        QFETCH(QSize, minimumSize);
        HelpDialog dialog;
        if (minimumSize.isValid())
            dialog.setMinimumSize(minimumSize);
        // Shown before the page is loaded, so the page is laid out for the real size of the view.
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QVERIFY(showHtml(dialog, QFileUtils::readHtmlFile(QStringLiteral(":/help/help/") + page)));
        // The loop below relies on naturalWidth being 0 for a picture that could not be loaded. A
        // page without pictures passes it.
        QWebFrame* frame = frameOf(dialog);
        // Every example image is there and drawn.
        for (QWebElement image : frame->findAllElements(QStringLiteral("img")))
            QVERIFY2(image.evaluateJavaScript(QStringLiteral("this.naturalWidth")).toInt() > 0,
                     qPrintable(image.attribute(QStringLiteral("src"))));
        // The form's size, give or take the style's button height.
        if (!minimumSize.isValid())
            QVERIFY2(dialog.width() == 412 && qAbs(dialog.height() - 234) <= 6,
                     qPrintable(QStringLiteral("%1x%2").arg(dialog.width()).arg(dialog.height())));
        const QSize contents = frame->contentsSize();
        const QSize view = viewOf(dialog)->size();
        // A text page may scroll down; the example pages are laid out for their size.
        QVERIFY2(contents.width() <= view.width() && (!minimumSize.isValid() || contents.height() <= view.height()),
                 qPrintable(QStringLiteral("%1x%2 in a view of %3x%4")
                                .arg(contents.width())
                                .arg(contents.height())
                                .arg(view.width())
                                .arg(view.height())));
        Artefacts::save(&dialog);
    }
};

// Both classes with Q_OBJECT are defined in this .cpp, so the moc output has to be included here,
// after their definitions.
SL_TEST_MAIN(HelpDialogTest)
#include "tst_helpdialog.moc"
