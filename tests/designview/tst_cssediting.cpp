/*
 * Tests CSS editing from a single entry up to the whole dialog: reading, write protection and
 * saving of a style sheet, the map the bridge gives to the editor page, and the dialog that
 * carries text between that page and its entries. Book builds a new folder tree per test, so a
 * test may lock, rename or delete in it. The dialog tests work on the real editor page through
 * JavaScript. Choosing another entry loads that page again, so the load must be waited for before
 * the page is read or typed into. Saved sheets are compared as bytes on disk.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "CSSEditingController.h"
#include "CSSEditingData.h"
#include "CSSEditingDialog.h"
#include "CSSEditingJSB.h"
#include "LogCapture.h"
#include "PageScriptHarness.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "WebTestHarness.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextCodec>
#include <QWebFrame>
#include <QWebView>

#include <unistd.h>

using Pellix::CSSEditingData;

namespace {

// The UTF-8 byte order mark, three bytes long. A sheet that is rewritten starts with it, while one
// left alone keeps its old bytes.
const QByteArray utf8Bom("\xEF\xBB\xBF");

// A book folder with its style sheets, and a folder beside it.
struct Book
{
    Book()
        : folder(dir.path() + QStringLiteral("/book"))
        , outside(dir.path() + QStringLiteral("/other"))
    {
        // The folder book-2 is there because its path begins with the same text as that of book: a
        // plain prefix comparison would take its sheet for one of the book's.
        write("css/book.css", "p { margin: 0; }\n");
        write("html/Page-1.html", "<html></html>");
        write("content.opf", "<package/>");
        TestFiles::writeFile(outside + "/theme.css", "body { color: black; }\n");
        TestFiles::writeFile(dir.path() + "/book-2/css/near.css", "i {}\n");
    }
    QString path(const QString& relative) const { return folder + QLatin1Char('/') + relative; }
    void write(const QString& relative, const QByteArray& bytes) const { TestFiles::writeFile(path(relative), bytes); }
    // Relative style sheet references are resolved from here: "../css/book.css" leads to
    // css/book.css in the book, and "missing.css" to html/missing.css.
    QString pageFolder() const { return path("html"); }

    // Must stay the first member: members are initialised in the order of declaration, and the two
    // paths below are made from this one. The tree is deleted with the Book, so the Book has to
    // outlive what uses its files.
    QTemporaryDir dir;
    QString folder;
    QString outside;
};

// Gives the bridge one fixed entry, so that it can be tested without a dialog or an editor page.
// The entry is copied in and must be loaded beforehand.
class FixedController : public CSSEditingController
{
public:
    explicit FixedController(const CSSEditingData& entry)
        : m_entry(entry)
    {}
    CSSEditingData currentEntry() const override { return m_entry; }

private:
    CSSEditingData m_entry;
};

// Widgets are looked up by object name and used without a check, so these names must match the
// dialog's own.
QWebFrame* editorFrame(CSSEditingDialog& dialog)
{
    return dialog.findChild<QWebView*>("wvEditor")->page()->mainFrame();
}

QComboBox* entries(CSSEditingDialog& dialog)
{
    return dialog.findChild<QComboBox*>("cbCSSFiles");
}

// Runs start and waits until the editor page it causes has loaded.
bool editorLoaded(CSSEditingDialog& dialog, const std::function<void()>& start)
{
    // The action is handed over instead of being run first, so that the wait is already set up
    // when the load begins. It gives up after 30 seconds.
    return WebTestHarness::waitForLoad(dialog.findChild<QWebView*>("wvEditor")->page(), start, 30000);
}

// Waits for the editor page the dialog built when it was made.
bool editorReady(CSSEditingDialog& dialog)
{
    // Looks for the CodeMirror element, because the page is of use only once its script has built
    // the editor.
    const auto ready = [&] {
        return editorFrame(dialog)->evaluateJavaScript("document.querySelector('.CodeMirror') !== null").toBool();
    };
    // The page may have finished loading before this is called. Its signal would then not come
    // again, and waiting for it would run into the time limit.
    if (ready())
        return true;
    QSignalSpy loaded(dialog.findChild<QWebView*>("wvEditor")->page(), &QWebPage::loadFinished);
    return loaded.wait(30000) && ready();
}

// What the editor page shows: status text, highlighted, editor text, read-only.
QVariantList editorState(CSSEditingDialog& dialog)
{
    // The value of a script is that of its last expression, here an array, which Qt turns into a
    // list. CodeMirror keeps its instance as a property on its outer element, which is how the
    // page's editor is reached.
    return editorFrame(dialog)
        ->evaluateJavaScript("var editor = document.querySelector('.CodeMirror').CodeMirror;"
                             "[document.getElementById('status').innerHTML, $('#status').hasClass('highlight'),"
                             " VLCSSEdit.getEditedCSS(), editor.getOption('readOnly')];")
        .toList();
}

// Inserts at the very start, so the new text stands before the old. This goes through CodeMirror's
// programming interface, which the read-only option does not block; that option stops the user's
// input alone.
void typeInEditor(CSSEditingDialog& dialog, const QString& text)
{
    editorFrame(dialog)->evaluateJavaScript(
        QStringLiteral("document.querySelector('.CodeMirror').CodeMirror.replaceRange(%1, {line: 0, ch: 0});")
            .arg(PageScriptHarness::scriptString(text)));
}

bool runningAsRoot()
{
    // Root may write to a file whatever its permission bits say, so a read-only file can't be
    // staged for it.
    return geteuid() == 0;
}

} // namespace

class CSSEditingTest : public QObject
{
    Q_OBJECT

private slots:
    void loadingAnEntry_data()
    {
        // Files are named relative to the temporary folder. To be writable, an entry must be a
        // style sheet, in upper or lower case, lie in the book once links are followed, and have
        // write permission. The others can still be read, apart from a folder and a missing file.
        QTest::addColumn<QString>("file");
        QTest::addColumn<bool>("accessible");
        QTest::addColumn<bool>("writable");
        QTest::addColumn<QString>("text");
        QTest::newRow("a style sheet of the book") << "book/css/book.css" << true << true << "p { margin: 0; }\n";
        QTest::newRow("upper-case suffix") << "book/css/UPPER.CSS" << true << true << "b {}";
        QTest::newRow("outside the book") << "other/theme.css" << true << false << "body { color: black; }\n";
        QTest::newRow("a folder named like the book") << "book-2/css/near.css" << true << false << "i {}\n";
        QTest::newRow("a link to a sheet outside")
            << "book/css/link.css" << true << false << "body { color: black; }\n";
        QTest::newRow("not a style sheet") << "book/content.opf" << true << false << "<package/>";
        QTest::newRow("a folder") << "book/css" << false << false << "";
        QTest::newRow("missing") << "book/css/none.css" << false << false << "";
        QTest::newRow("read-only file") << "book/css/locked.css" << true << false << "u {}";
    }
    void loadingAnEntry()
    {
        QFETCH(QString, file);
        QFETCH(bool, accessible);
        QFETCH(bool, writable);
        QFETCH(QString, text);
        Book book;
        book.write("css/UPPER.CSS", "b {}");
        book.write("css/locked.css", "u {}");
        QFile::setPermissions(book.path("css/locked.css"), QFile::ReadOwner | QFile::ReadGroup);
        if (file.endsWith("locked.css") && runningAsRoot())
            QSKIP("Every file is writable for root");
        // The link lies in the book by its path and outside it by its target, and the target
        // decides.
        QVERIFY(QFile::link(book.outside + "/theme.css", book.path("css/link.css")));

        CSSEditingData entry(book.dir.path() + "/" + file, file, book.folder);
        QVERIFY(!entry.isNull());
        QVERIFY(!entry.isLoaded());
        // Loading counts as done even when nothing could be read; isAccessible() tells the two
        // apart.
        entry.load();
        QVERIFY(entry.isLoaded());
        QCOMPARE(entry.isAccessible(), accessible);
        QCOMPARE(entry.isWritable(), writable);
        QCOMPARE(entry.cssText(), text);
        QCOMPARE(entry.displayName(), file);

        // An entry that is not writable ignores a new text and keeps the one it read.
        entry.setCssText("changed {}");
        QCOMPARE(entry.cssText(), writable ? QString("changed {}") : text);
        const QByteArray before = TestFiles::readAll(book.dir.path() + "/" + file);
        // Saving such an entry succeeds without touching the file, so a caller can save a mixed
        // list and treat false as a real failure.
        QVERIFY(entry.save());
        const QByteArray after = TestFiles::readAll(book.dir.path() + "/" + file);
        if (writable)
            QCOMPARE(after, utf8Bom + "changed {}");
        else
            QCOMPARE(after, before);
        // Checked in every row, because a write through the link would end up in this file.
        QCOMPARE(TestFiles::readAll(book.outside + "/theme.css"), QByteArray("body { color: black; }\n"));
    }

    void anEntryIsReadOnce()
    {
        Book book;
        CSSEditingData entry(book.path("css/book.css"), "../css/book.css", book.folder);
        entry.load();
        book.write("css/book.css", "p { margin: 9px; }");
        // The second call must leave the entry as it is. Reading the file again would replace
        // edits held in memory when an entry is loaded once more.
        entry.load();
        QCOMPARE(entry.cssText(), QString("p { margin: 0; }\n"));
    }

    void onlyAChangedTextIsWritten()
    {
        Book book;
        // Latin-1 with its charset rule: rewriting it as UTF-8 would change its bytes.
        const QByteArray latin1 = "@charset \"iso-8859-1\";\r\np:before { content: \"caf\xE9\"; }\r\n";
        // In Latin-1 the single byte E9 is "é". It is not valid UTF-8 in this place, so the text
        // read below is right only if the charset rule was followed.
        book.write("css/latin.css", latin1);
        CSSEditingData entry(book.path("css/latin.css"), "latin.css", book.folder);
        entry.load();
        QVERIFY(entry.isWritable());
        QVERIFY(entry.cssText().contains(QString::fromUtf8("café")));
        QVERIFY(entry.save());
        // The editor gives its text back with "\n" line ends.
        entry.setCssText(QString(entry.cssText()).replace("\r\n", "\n"));
        // Line ends alone do not count as a change. Otherwise opening a sheet with "\r\n" ends in
        // the editor and saving would rewrite it.
        QVERIFY(entry.save());
        QCOMPARE(TestFiles::readAll(book.path("css/latin.css")), latin1);

        entry.setCssText(entry.cssText() + "a {}");
        QVERIFY(entry.save());
        const QByteArray written = TestFiles::readAll(book.path("css/latin.css"));
        // A real change rewrites the whole sheet in UTF-8, whatever it was before. A byte order
        // mark outranks a charset rule in CSS, so the new encoding is recognised.
        QVERIFY(written.startsWith(utf8Bom));
        QVERIFY(QString::fromUtf8(written.mid(3)).contains(QString::fromUtf8("café")));
    }

    void aFailedWriteIsReported()
    {
        Book book;
        CSSEditingData entry(book.path("css/book.css"), "book.css", book.folder);
        entry.load();
        entry.setCssText("p {}");
        // The folder goes after the load, so the entry still holds itself writable and the failure
        // comes from the write itself.
        QVERIFY(QDir(book.path("css")).removeRecursively());
        LogCapture log;
        QVERIFY(!entry.save());
        QVERIFY(log.contains("WARN", "Unable to write"));
        // The edited text outlives the failed write, so saving can be tried again.
        QCOMPARE(entry.cssText(), QString("p {}"));
    }

    void nullAndPageEntries()
    {
        // A null entry takes all calls without effect, and its save() returns true as there is
        // nothing to write. An entry made with an empty path is null too.
        CSSEditingData null;
        QVERIFY(null.isNull());
        null.load();
        null.setCssText("x");
        QVERIFY(null.save());
        QVERIFY(!null.isLoaded() && !null.isAccessible() && !null.isWritable() && null.cssText().isEmpty());
        QVERIFY(CSSEditingData(QString(), "name", "/tmp").isNull());

        // The page's own CSS has no file behind it: it counts as loaded from the start, can be
        // edited, and save() succeeds with the text staying in memory.
        CSSEditingData page("p { color: red; }");
        QVERIFY(!page.isNull());
        QCOMPARE(page.displayName(), QString("Page Specific CSS"));
        QVERIFY(page.isPageSpecific() && page.isLoaded() && page.isAccessible() && page.isWritable());
        page.setCssText("p {}");
        QCOMPARE(page.cssText(), QString("p {}"));
        QVERIFY(page.save());
        QVERIFY(page.path().isEmpty());

        // Kept in item data as the registered type.
        const QVariant data = QVariant::fromValue(page);
        QCOMPARE(QString(data.typeName()), QString("Pellix::CSSEditingData"));
        // The dialog keeps its entries as item data in the combo box, so a round trip through
        // QVariant must preserve an edited text.
        QCOMPARE(data.value<CSSEditingData>().cssText(), QString("p {}"));
    }

    void theBridgeDescribesTheEntry_data()
    {
        // The kind selects the entry built in the test. A status text appears just in the two
        // cases that can't be edited, and tells a protected sheet from one that can't be read.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("cssText");
        QTest::addColumn<bool>("readOnly");
        QTest::addColumn<QString>("status");
        QTest::newRow("no controller") << 0 << "" << false << "";
        QTest::newRow("page-level CSS") << 1 << "p {}" << false << "";
        QTest::newRow("writable sheet") << 2 << "p { margin: 0; }\n" << false << "";
        QTest::newRow("read-only sheet") << 3 << "body { color: black; }\n" << true << "Read Only CSS File!";
        QTest::newRow("missing sheet") << 4 << "" << true << "File inaccessible or does not exist!";
    }
    void theBridgeDescribesTheEntry()
    {
        QFETCH(int, kind);
        QFETCH(QString, cssText);
        QFETCH(bool, readOnly);
        QFETCH(QString, status);
        Book book;
        CSSEditingData entry;
        if (kind == 1)
            entry = CSSEditingData("p {}");
        else if (kind > 1)
            entry = CSSEditingData(kind == 2   ? book.path("css/book.css")
                                   : kind == 3 ? book.outside + "/theme.css"
                                               : book.path("none.css"),
                                   "sheet", book.folder);
        // Called for each kind: it has no effect on the null entry of kind 0, and the page entry
        // is loaded already.
        entry.load();
        FixedController controller(entry);
        // Without a controller the bridge still returns a full map, with an empty text that is not
        // read-only.
        Pellix::CSSEditingJSB bridge(kind == 0 ? nullptr : &controller);
        const QVariantMap info = bridge.getCSSInfo();
        // The keys of a QVariantMap come sorted, so the order here is alphabetical. Comparing the
        // full list also rules out further keys.
        QCOMPARE(info.keys(), QStringList({"cssText", "readOnly", "status"}));
        QCOMPARE(info.value("cssText").toString(), cssText);
        QCOMPARE(info.value("readOnly").toBool(), readOnly);
        QCOMPARE(info.value("status").toString(), status);
    }

    void theDialogListsThePageAndItsSheets()
    {
        Book book;
        const QStringList sheets{"../css/book.css", book.outside + "/theme.css", "missing.css"};
        CSSEditingDialog dialog(sheets, "p { color: red; }", book.pageFolder(), book.folder);
        QCOMPARE(dialog.windowTitle(), QString("Edit CSS"));
        QVERIFY(dialog.isModal());
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        QComboBox* list = entries(dialog);
        // The page's own entry and three sheets make 4; the missing sheet is listed like the
        // others.
        QCOMPARE(list->count(), 4);
        QCOMPARE(list->itemText(0), QString("Page Specific CSS"));
        for (int i = 0; i < sheets.size(); ++i)
            QCOMPARE(list->itemText(i + 1), sheets.at(i));
        // The list shows a reference as the page wrote it, while the entry holds the resolved path
        // without "..".
        QCOMPARE(list->itemData(1).value<CSSEditingData>().path(), book.path("css/book.css"));
        QCOMPARE(list->itemData(3).value<CSSEditingData>().path(), book.path("html/missing.css"));
        QCOMPARE(list->currentIndex(), 0);
        QCOMPARE(dialog.currentEntry().cssText(), QString("p { color: red; }"));

        // A page without style sheets lists only its own CSS.
        CSSEditingDialog bare(QStringList(), QString(), book.pageFolder(), book.folder);
        QCOMPARE(entries(bare)->count(), 1);
    }

    void theEditorShowsEachEntry_data()
    {
        // The index is the position in the combo box, where 0 is the page's own CSS.
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("page") << 0 << ""
                              << "p { color: red; }" << false;
        QTest::newRow("../ sheet of the book") << 1 << ""
                                               << "p { margin: 0; }\n"
                                               << false;
        QTest::newRow("outside the book") << 2 << "Read Only CSS File!"
                                          << "body { color: black; }\n"
                                          << true;
        QTest::newRow("missing") << 3 << "File inaccessible or does not exist!"
                                 << "" << true;
    }
    void theEditorShowsEachEntry()
    {
        QFETCH(int, index);
        QFETCH(QString, status);
        QFETCH(QString, text);
        QFETCH(bool, readOnly);
        Book book;
        auto dialog = std::make_unique<CSSEditingDialog>(
            QStringList{"../css/book.css", book.outside + "/theme.css", "missing.css"}, "p { color: red; }",
            book.pageFolder(), book.folder);
        QVERIFY(editorReady(*dialog));
        // Index 0 is current from the start. Setting it again would change nothing and load no
        // page, so waiting for a load would fail.
        if (index > 0)
            QVERIFY(editorLoaded(*dialog, [&] { entries(*dialog)->setCurrentIndex(index); }));
        // The status is highlighted exactly when there is one, so its expected value follows from
        // the text.
        QCOMPARE(editorState(*dialog), QVariantList({status, !status.isEmpty(), text, readOnly}));
        dialog->resize(514, 371);
        dialog->show();
        QVERIFY(QTest::qWaitForWindowExposed(dialog.get()));
        QVERIFY(!Artefacts::save(dialog.get()).isEmpty());
    }

    void editsSurviveSwitchingAndSaveWritesTheChangedSheets()
    {
        Book book;
        const QByteArray latin1 = "@charset \"iso-8859-1\";\np:before { content: \"caf\xE9\"; }\n";
        // This sheet is visited but not edited. Being Latin-1, it would show any needless rewrite
        // in its bytes.
        book.write("css/second.css", latin1);
        CSSEditingDialog dialog({"../css/book.css", "../css/second.css", book.outside + "/theme.css"},
                                "p { color: red; }", book.pageFolder(), book.folder);
        QSignalSpy pageCss(&dialog, &CSSEditingDialog::pageSpecificCSSModified);
        QVERIFY(editorReady(dialog));
        // The dialog opens on the page's own CSS, so this goes into entry 0. Each switch below has
        // to hand the editor's text to the entry being left before the next one is loaded.
        typeInEditor(dialog, "/* page */ ");
        QVERIFY(editorLoaded(dialog, [&] { entries(dialog)->setCurrentIndex(1); }));
        typeInEditor(dialog, "/* one */ ");
        QVERIFY(editorLoaded(dialog, [&] { entries(dialog)->setCurrentIndex(2); }));
        // Leaves the second sheet without an edit; taking its text back from the editor must not
        // mark it as changed.
        QVERIFY(editorLoaded(dialog, [&] { entries(dialog)->setCurrentIndex(3); }));
        // The editor page accepts this although it is read-only, so it is the entry that has to
        // refuse it when the dialog switches away.
        typeInEditor(dialog, "/* not taken */ ");

        QVERIFY(editorLoaded(dialog, [&] { entries(dialog)->setCurrentIndex(1); }));
        QCOMPARE(editorState(dialog).value(2).toString(), QString("/* one */ p { margin: 0; }\n"));
        QVERIFY(editorLoaded(dialog, [&] { entries(dialog)->setCurrentIndex(3); }));
        QCOMPARE(editorState(dialog).value(2).toString(), QString("body { color: black; }\n"));
        QVERIFY(editorLoaded(dialog, [&] { entries(dialog)->setCurrentIndex(0); }));
        QCOMPARE(editorState(dialog).value(2).toString(), QString("/* page */ p { color: red; }"));

        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QSignalSpy finished(&dialog, &QDialog::finished);
        QTest::mouseClick(dialog.findChild<QPushButton*>("pbSaveAll"), Qt::LeftButton);
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Accepted));
        QVERIFY(!dialog.isVisible());
        // The page's own CSS is not written to a file but handed on by the signal, once and with
        // the edit in it.
        QCOMPARE(pageCss.size(), 1);
        QCOMPARE(pageCss.first().first().toString(), QString("/* page */ p { color: red; }"));
        QCOMPARE(TestFiles::readAll(book.path("css/book.css")), utf8Bom + "/* one */ p { margin: 0; }\n");
        // The same bytes as before, with no byte order mark in front, show that the sheet was not
        // written.
        QCOMPARE(TestFiles::readAll(book.path("css/second.css")), latin1);
        QCOMPARE(TestFiles::readAll(book.outside + "/theme.css"), QByteArray("body { color: black; }\n"));
    }

    void typingReachesTheEntry()
    {
        Book book;
        CSSEditingDialog dialog({"../css/book.css"}, QString(), book.pageFolder(), book.folder);
        QVERIFY(editorReady(dialog));
        QVERIFY(editorLoaded(dialog, [&] { entries(dialog)->setCurrentIndex(1); }));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Key events arrive only if the window is active, the web view has the focus in it and
        // CodeMirror has the focus in the page, so all three are set in turn.
        QApplication::setActiveWindow(&dialog);
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QWebView* editor = dialog.findChild<QWebView*>("wvEditor");
        editor->setFocus();
        editorFrame(dialog)->evaluateJavaScript("document.querySelector('.CodeMirror').CodeMirror.focus();");
        // Sends real key presses, unlike typeInEditor(), and so covers the path from the keyboard
        // to the entry. The cursor of a newly loaded editor is at the start, which puts "a{}"
        // before the old text.
        QTest::keyClicks(editor, "a{}");
        // The editor reads typed keys on a short timer of its own; a longer
        // one started after it ends the wait.
        QSignalSpy title(editorFrame(dialog), &QWebFrame::titleChanged);
        // A title change is used as the mark because QWebFrame reports it with a signal. The spy
        // is made first so that it can't be missed.
        editorFrame(dialog)->evaluateJavaScript("window.setTimeout(function () { document.title = 'read'; }, 300);");
        QVERIFY(title.wait(30000));
        QCOMPARE(editorState(dialog).value(2).toString(), QString("a{}p { margin: 0; }\n"));
        QTest::mouseClick(dialog.findChild<QPushButton*>("pbSaveAll"), Qt::LeftButton);
        QCOMPARE(TestFiles::readAll(book.path("css/book.css")), utf8Bom + "a{}p { margin: 0; }\n");
    }

    void cancelWritesNothing()
    {
        Book book;
        CSSEditingDialog dialog({"../css/book.css"}, "p {}", book.pageFolder(), book.folder);
        QSignalSpy pageCss(&dialog, &CSSEditingDialog::pageSpecificCSSModified);
        QSignalSpy finished(&dialog, &QDialog::finished);
        QVERIFY(editorReady(dialog));
        typeInEditor(dialog, "x ");
        // The switch moves the first edit into its entry, while the second one stays in the
        // editor. Cancelling has to drop both.
        QVERIFY(editorLoaded(dialog, [&] { entries(dialog)->setCurrentIndex(1); }));
        typeInEditor(dialog, "y ");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QTest::mouseClick(dialog.findChild<QPushButton*>("pbCancel"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QCOMPARE(finished.size(), 1);
        QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
        QCOMPARE(pageCss.size(), 0);
        QCOMPARE(TestFiles::readAll(book.path("css/book.css")), QByteArray("p { margin: 0; }\n"));
    }

    void aFailedWriteKeepsTheDialogOpenWithItsEdits()
    {
        Book book;
        // Has to exist before the save button is pressed, because the message about the failed
        // write is modal and would wait for a user.
        ScriptedDialogs dialogs;
        CSSEditingDialog dialog({"../css/book.css"}, "p {}", book.pageFolder(), book.folder);
        QSignalSpy pageCss(&dialog, &CSSEditingDialog::pageSpecificCSSModified);
        QVERIFY(editorReady(dialog));
        QVERIFY(editorLoaded(dialog, [&] { entries(dialog)->setCurrentIndex(1); }));
        typeInEditor(dialog, "/* kept */ ");
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));

        // The folder is moved, not deleted, so that it can be put back for the second attempt.
        QVERIFY(QDir().rename(book.path("css"), book.path("css-away")));
        LogCapture log;
        QTest::mouseClick(dialog.findChild<QPushButton*>("pbSaveAll"), Qt::LeftButton);
        QCOMPARE(dialogs.count(ScriptedDialogs::Message), 1);
        QCOMPARE(dialogs.last(ScriptedDialogs::Message).title, QString("Storyloom"));
        QVERIFY(dialogs.last(ScriptedDialogs::Message).text.contains("../css/book.css"));
        QVERIFY(log.contains("ERROR", "../css/book.css"));
        QVERIFY(dialog.isVisible());
        // The page's CSS is not sent on when a sheet could not be written, so a repeated save
        // doesn't deliver it twice.
        QCOMPARE(pageCss.size(), 0);
        QCOMPARE(editorState(dialog).value(2).toString(), QString("/* kept */ p { margin: 0; }\n"));

        // With the folder back, the same button succeeds without further typing. The failed
        // attempt must therefore have left the sheet marked as changed, or the second save would
        // skip it.
        QVERIFY(QDir().rename(book.path("css-away"), book.path("css")));
        QTest::mouseClick(dialog.findChild<QPushButton*>("pbSaveAll"), Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        // The spy has been counting since the dialog was made, so this is the total over both
        // attempts.
        QCOMPARE(pageCss.size(), 1);
        QCOMPARE(TestFiles::readAll(book.path("css/book.css")), utf8Bom + "/* kept */ p { margin: 0; }\n");
    }
};

SL_TEST_MAIN(CSSEditingTest)
#include "tst_cssediting.moc"
