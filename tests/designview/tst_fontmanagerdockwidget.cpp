/*
 * Runs the font dock against small books generated in a temporary folder and checks both what it
 * lists and what it leaves on disk. A typical test builds a book, hands it to a dock, refreshes to
 * fill the tree, picks a fallback in a row's box and applies; the style sheets and the package are
 * then read back from their files. The refresh has to come first, because it creates the rows and
 * boxes that the tests pick from. Steps that leave no trace on disk, such as pages visited or rows
 * ignored, are followed through captured log lines and signal spies.
 */
#include "TestMain.h"

#include "Artefacts.h"
#include "FontBookFixture.h"
#include "FontManagerDockWidget.h"
#include "FontResourceTracker.h"
#include "LogCapture.h"
#include "OPFDocument.h"
#include "TestFiles.h"
#include "VLLogger.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDomDocument>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTreeWidget>

#include <log4cplus/logger.h>

#include <memory>

using Pellix::FixedLayoutBook;
using TestFiles::readAll;

namespace {

const QString captionsLink = QStringLiteral("<link rel=\"stylesheet\" type=\"text/css\" href=\"captions.css\"/>");
// The two classes match the two rules in captionsCss, so a loaded page really uses both families.
const QString captions = QStringLiteral("<p class=\"sans\">Lantern</p><p class=\"serif\">Nights</p>");
// One family stands quoted in font-family, the other bare inside the font shorthand after a size
// and line height. A replacement has to handle both notations and leave the generic fallbacks
// alone.
const QByteArray captionsCss = "p.sans { font-family: 'DejaVuSans', sans-serif; }\n"
                               "p.serif { font: italic 14px/1.2 DejaVuSerif, serif; }\n";
// The base names double as the family names in the book's font sheet, so these files give the rows
// DejaVuSans and DejaVuSerif.
const QStringList twoFaces = {QStringLiteral("DejaVuSans.ttf"), QStringLiteral("DejaVuSerif.ttf")};

QTreeWidget* treeOf(FontManagerDockWidget& dock)
{
    // The lookup goes by object name, so renaming the tree in the form breaks it. form() is where
    // a missing tree is reported; the helpers below take the tree as given.
    return dock.findChild<QTreeWidget*>(QStringLiteral("treeWidget"));
}

QStringList rows(FontManagerDockWidget& dock)
{
    QStringList result;
    QTreeWidget* tree = treeOf(dock);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        result << tree->topLevelItem(i)->text(0);
    return result;
}

// Returns null when no row has this family or when the second column holds no combo box. The text
// must match exactly, so asking for DejaVuSans does not find DejaVuSans-Bold.
QComboBox* boxOf(FontManagerDockWidget& dock, const QString& family)
{
    QTreeWidget* tree = treeOf(dock);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->text(0) == family)
            return qobject_cast<QComboBox*>(tree->itemWidget(tree->topLevelItem(i), 1));
    }
    return nullptr;
}

QStringList itemsOf(QComboBox* box)
{
    QStringList result;
    // A null box gives an empty list, so a comparison with the expected entries fails before the
    // caller dereferences the box.
    for (int i = 0; box && i < box->count(); ++i)
        result << box->itemText(i);
    return result;
}

// Parses the package from disk rather than asking the open book, so it shows what was really
// saved. A file that cannot be parsed gives an empty list; a check that an href is gone therefore
// means something only beside a check that another one is still there.
QStringList manifestHrefs(const QString& opfPath)
{
    QDomDocument opf;
    opf.setContent(readAll(opfPath));
    QStringList hrefs;
    const QDomNodeList items = opf.elementsByTagName(QStringLiteral("item"));
    for (int i = 0; i < items.count(); ++i)
        hrefs << items.at(i).toElement().attribute(QStringLiteral("href"));
    return hrefs;
}

QAction* action(FontManagerDockWidget& dock, const QString& name)
{
    return dock.findChild<QAction*>(name);
}

// The dialog is looked up among the application's top-level widgets, since the dock is not asked
// for it. It may be found while hidden, so callers that care also test its visibility.
QProgressDialog* progressDialog()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QProgressDialog*>(widget))
            return dialog;
    }
    return nullptr;
}

} // namespace

class FontManagerDockWidgetTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // A subfolder of m_temp, not m_temp itself: sheetOutsideTheBook() needs room beside the book
    // for a file that does not belong to it.
    QString m_folder;

    // Builds the book first and then writes the given rules over captions.css, so the sheet is in
    // place before a dock loads a page. Returns null if either step fails. The dock gets a plain
    // pointer to the result, so tests declare the book before the dock and it is destroyed after
    // it. Checks on log counts rely on the default of three pages.
    std::unique_ptr<FixedLayoutBook> book(const QStringList& fonts, const QByteArray& css,
                                          const QString& head = captionsLink, int pages = 3)
    {
        auto made = FontBooks::makeBook(m_folder, pages, fonts, head, captions);
        if (made && !TestFiles::writeFile(cssPath(), css))
            return nullptr;
        return made;
    }
    QString cssPath() const { return m_folder + QStringLiteral("/html/captions.css"); }
    QString fontsCss() const { return m_folder + QStringLiteral("/html/crvx-vl-style-fonts.css"); }
    QString opfPath() const { return m_folder + QStringLiteral("/content.opf"); }

    // The book's font style sheet as the book writes it, for these fonts.
    static QByteArray fontRules(const QStringList& fonts)
    {
        // The sheet is compared byte for byte, so the UTF-8 byte order mark and the charset line
        // belong to the expectation. The last escape ends before the @, which is not a hex digit.
        QByteArray rules = "\xef\xbb\xbf@charset UTF-8;\n";
        for (const QString& font : fonts) {
            // baseName() cuts at the first dot: DejaVuSans-Bold.ttf gives the family
            // DejaVuSans-Bold, while the src line keeps the full file name.
            const QByteArray family = QFileInfo(font).baseName().toUtf8();
            rules += "@font-face {\nfont-family: '" + family
                     + "';\nfont-style: normal;\nfont-weight: normal;\n"
                       "src: url('../fonts/"
                     + font.toUtf8() + "');\n}\n";
        }
        return rules;
    }

private slots:
    void initTestCase()
    {
        VLLogger::ensureInitialized();
        // Many checks below look for DEBUG lines, which a higher root level could drop before
        // LogCapture sees them.
        log4cplus::Logger::getRoot().setLogLevel(log4cplus::DEBUG_LOG_LEVEL);
        QVERIFY2(QFileInfo::exists(FontBooks::dejaVu(QStringLiteral("DejaVuSans.ttf"))), "fonts-dejavu-core");
    }
    void init()
    {
        // Runs before each test function and each data row. Assigning a new directory destroys the
        // old one, which removes the previous book from disk.
        m_temp = std::make_unique<QTemporaryDir>();
        QVERIFY(m_temp->isValid());
        m_folder = m_temp->filePath(QStringLiteral("book"));
    }

    void form()
    {
        FontManagerDockWidget dock;
        QCOMPARE(dock.objectName(), QStringLiteral("FontManagerDockWidget"));
        QCOMPARE(dock.windowTitle(), QStringLiteral("Font Manager"));
        QCOMPARE(dock.allowedAreas(), Qt::AllDockWidgetAreas);
        QTreeWidget* tree = treeOf(dock);
        QVERIFY(tree);
        QCOMPARE(tree->columnCount(), 2);
        QCOMPARE(tree->headerItem()->text(0), QStringLiteral("Font Face"));
        QCOMPARE(tree->headerItem()->text(1), QStringLiteral("Fallback Font"));

        auto* controls = dock.findChild<QToolBar*>();
        QVERIFY(controls);
        QCOMPARE(controls->windowTitle(), QStringLiteral("Font Manager Controls"));
        // Comparing the whole list fixes the order and rules out further entries, so at(0) and
        // at(1) below are known to exist.
        QCOMPARE(controls->actions(), (QList<QAction*>{action(dock, QStringLiteral("actionRefresh")),
                                                       action(dock, QStringLiteral("actionApply"))}));
        QCOMPARE(controls->actions().at(0)->text(), QStringLiteral("Refresh"));
        QCOMPARE(controls->actions().at(0)->toolTip(), QStringLiteral("Refresh list of fonts embedded in the book"));
        QCOMPARE(controls->actions().at(1)->text(), QStringLiteral("Apply"));
        QCOMPARE(controls->actions().at(1)->toolTip(), QStringLiteral("Apply changes"));
    }

    // Every page is loaded; the fonts its captions use and the style sheets
    // it links are reported, and each family is listed once with its
    // fallback box on "No Change".
    void refreshListsTheFamilies()
    {
        auto fontBook = book(twoFaces, captionsCss);
        QVERIFY(fontBook);
        FontManagerDockWidget dock;
        dock.setContextBook(fontBook.get());
        // Created after the book is set, so the count covers just the refresh.
        QSignalSpy loaded(&dock, &FontManagerDockWidget::fontManagerLoaded);
        LogCapture log;
        action(dock, QStringLiteral("actionRefresh"))->trigger();

        QCOMPARE(loaded.count(), 1);
        QCOMPARE(rows(dock), (QStringList{"DejaVuSans", "DejaVuSerif"}));
        for (const QString& family : rows(dock)) {
            QComboBox* box = boxOf(dock, family);
            QCOMPARE(itemsOf(box), (QStringList{"No Change", "Ceacillia", "Georgia", "Lucida"}));
            QCOMPARE(box->currentIndex(), 0);
        }
        for (int i = 0; i < 3; ++i)
            QVERIFY(log.contains(
                "DEBUG",
                QStringLiteral("Processing page number %1 file %2").arg(i).arg(fontBook->page(i)->filePath())));
        QVERIFY(log.contains("DEBUG", "Tracking CSS file " + cssPath()));
        // Exactly one line for the whole refresh, although three pages are loaded.
        QCOMPARE(log.count("DEBUG", "Tracking CSS file " + fontsCss()), 1);
        QVERIFY(!log.contains("ERROR", "timed out"));
        // The dialog may be gone or merely hidden after the refresh; both count as finished.
        QVERIFY(!progressDialog() || !progressDialog()->isVisible());

        dock.show();
        QVERIFY(!Artefacts::save(&dock).isEmpty());
    }

    // Georgia for one family: its rule leaves the font sheet, its names in
    // the captions become Georgia, its font leaves the manifest (not the
    // folder); the other family stays as it was.
    void applyReplacesTheFamily()
    {
        auto fontBook = book(twoFaces, captionsCss);
        QVERIFY(fontBook);
        FontManagerDockWidget dock;
        dock.setContextBook(fontBook.get());
        dock.refreshFonts();
        QVERIFY(boxOf(dock, QStringLiteral("DejaVuSans")));
        boxOf(dock, QStringLiteral("DejaVuSans"))->setCurrentText(QStringLiteral("Georgia"));
        // Created after the refresh, so the single signal expected below comes from applying the
        // changes.
        QSignalSpy loaded(&dock, &FontManagerDockWidget::fontManagerLoaded);
        action(dock, QStringLiteral("actionApply"))->trigger();

        QCOMPARE(loaded.count(), 1);
        // Dropping one rule must leave the header and the DejaVuSerif rule unchanged to the byte.
        QCOMPARE(readAll(fontsCss()), fontRules({QStringLiteral("DejaVuSerif.ttf")}));
        // The name changes inside its quotes, 'DejaVuSans' to 'Georgia', and the sans-serif after
        // it stays.
        QCOMPARE(readAll(cssPath()), QByteArray("p.sans { font-family: 'Georgia', sans-serif; }\n"
                                                "p.serif { font: italic 14px/1.2 DejaVuSerif, serif; }\n"));
        const QStringList hrefs = manifestHrefs(opfPath());
        QVERIFY(!hrefs.contains(QStringLiteral("fonts/DejaVuSans.ttf")));
        QVERIFY(hrefs.contains(QStringLiteral("fonts/DejaVuSerif.ttf")));
        QVERIFY(QFileInfo::exists(m_folder + QStringLiteral("/fonts/DejaVuSans.ttf")));
    }

    void applyWithNoChangeSavesOnlyThePackage()
    {
        auto fontBook = book(twoFaces, captionsCss);
        QVERIFY(fontBook);
        FontManagerDockWidget dock;
        dock.setContextBook(fontBook.get());
        dock.refreshFonts();
        QCOMPARE(rows(dock).size(), 2);
        const QByteArray fontsBefore = readAll(fontsCss());
        // Puts an entry into the open package that is not on disk yet. Finding it in the file
        // afterwards shows that applying saves the package even when no family is replaced.
        fontBook->opfDocument()->setMeta(QStringLiteral("lantern-test"), QStringLiteral("saved"));
        QSignalSpy loaded(&dock, &FontManagerDockWidget::fontManagerLoaded);
        LogCapture log;
        dock.applyChanges();

        QCOMPARE(loaded.count(), 1);
        QCOMPARE(readAll(fontsCss()), fontsBefore);
        QCOMPARE(readAll(cssPath()), captionsCss);
        QVERIFY(readAll(opfPath()).contains("lantern-test"));
        QCOMPARE(manifestHrefs(opfPath()).filter(QStringLiteral(".ttf")).size(), 2);
        // Two sheets of two rows each.
        QCOMPARE(log.count("DEBUG", "Ignoring row "), 4);
    }

    // A family declared in two sheets is one row; applying it clears both.
    void familyInTwoSheets()
    {
        // The extra rule uses double quotes and a bare URL where the book's own font sheet uses
        // single quotes for both. The family must still be recognised as the same one, or a third
        // row would appear.
        const QByteArray css = captionsCss
                               + "@font-face { font-family: \"DejaVuSerif\"; src: url(../fonts/DejaVuSerif.ttf); }\n";
        auto fontBook = book(twoFaces, css);
        QVERIFY(fontBook);
        FontManagerDockWidget dock;
        dock.setContextBook(fontBook.get());
        dock.refreshFonts();
        QCOMPARE(rows(dock), (QStringList{"DejaVuSans", "DejaVuSerif"}));

        boxOf(dock, QStringLiteral("DejaVuSerif"))->setCurrentText(QStringLiteral("Lucida"));
        dock.applyChanges();
        QCOMPARE(readAll(fontsCss()), fontRules({QStringLiteral("DejaVuSans.ttf")}));
        // The whole font-face rule is gone together with its line break, and the bare DejaVuSerif
        // in the shorthand becomes a bare Lucida.
        QCOMPARE(readAll(cssPath()), QByteArray("p.sans { font-family: 'DejaVuSans', sans-serif; }\n"
                                                "p.serif { font: italic 14px/1.2 Lucida, serif; }\n"));
        const QStringList hrefs = manifestHrefs(opfPath());
        QVERIFY(!hrefs.contains(QStringLiteral("fonts/DejaVuSerif.ttf")));
        QVERIFY(hrefs.contains(QStringLiteral("fonts/DejaVuSans.ttf")));
    }

    // "DejaVuSans" is part of "DejaVuSans-Bold", of its file name and of its
    // URL: only the family itself is replaced and dropped.
    void familyWhoseNameIsPartOfAnother()
    {
        const QStringList fonts = {QStringLiteral("DejaVuSans.ttf"), QStringLiteral("DejaVuSans-Bold.ttf")};
        const QByteArray css = "p.sans { font-family: DejaVuSans; }\n"
                               "p.serif { font-family: \"DejaVuSans-Bold\", DejaVuSans; }\n";
        auto fontBook = book(fonts, css);
        QVERIFY(fontBook);
        FontManagerDockWidget dock;
        dock.setContextBook(fontBook.get());
        dock.refreshFonts();
        QCOMPARE(rows(dock), (QStringList{"DejaVuSans", "DejaVuSans-Bold"}));

        boxOf(dock, QStringLiteral("DejaVuSans"))->setCurrentText(QStringLiteral("Georgia"));
        dock.applyChanges();
        QCOMPARE(readAll(fontsCss()), fontRules({QStringLiteral("DejaVuSans-Bold.ttf")}));
        // In the second rule the quoted DejaVuSans-Bold survives while the bare DejaVuSans after
        // it becomes Georgia. A plain text replacement would have produced "Georgia-Bold".
        QCOMPARE(readAll(cssPath()), QByteArray("p.sans { font-family: Georgia; }\n"
                                                "p.serif { font-family: \"DejaVuSans-Bold\", Georgia; }\n"));
        const QStringList hrefs = manifestHrefs(opfPath());
        QVERIFY(!hrefs.contains(QStringLiteral("fonts/DejaVuSans.ttf")));
        QVERIFY(hrefs.contains(QStringLiteral("fonts/DejaVuSans-Bold.ttf")));
    }

    // Both rows lead to the same outside file. The first climbs out of the book by its path; the
    // second has a path that looks like a file in the book, so it has to be resolved before it is
    // compared with the book folder.
    void sheetOutsideTheBook_data()
    {
        QTest::addColumn<bool>("throughLink");
        QTest::newRow("linked by its path") << false;
        QTest::newRow("symbolic link in the book") << true;
    }
    // A page may link any local file: it is neither listed nor rewritten.
    void sheetOutsideTheBook()
    {
        QFETCH(bool, throughLink);
        const QString outside = m_temp->filePath(QStringLiteral("elsewhere/shared.css"));
        // Either mistake would show: listing this sheet adds an Elsewhere row, and rewriting it
        // turns its DejaVuSans into Georgia.
        const QByteArray outsideCss = "@font-face { font-family: 'Elsewhere'; src: url(elsewhere.ttf); }\n"
                                      "p.sans { font-family: DejaVuSans; }\n";
        QVERIFY(TestFiles::writeFile(outside, outsideCss));
        // Seen from book/html, one step up is the book folder and two are m_temp, where the
        // elsewhere folder lies.
        const QString href = throughLink ? QStringLiteral("shared.css") : QStringLiteral("../../elsewhere/shared.css");
        auto fontBook = book(twoFaces, captionsCss,
                             captionsLink + QStringLiteral("<link rel=\"stylesheet\" href=\"%1\"/>").arg(href));
        QVERIFY(fontBook);
        // The html folder exists only once the book is made, and the link must be there before the
        // refresh loads the pages.
        if (throughLink)
            QVERIFY(QFile::link(outside, m_folder + QStringLiteral("/html/shared.css")));

        FontManagerDockWidget dock;
        dock.setContextBook(fontBook.get());
        LogCapture log;
        dock.refreshFonts();
        // Shows that the sheet was reached and turned down; without this, the test would also pass
        // if the page had never asked for it.
        QVERIFY(log.contains("DEBUG", "not inside the book folder"));
        QCOMPARE(rows(dock), (QStringList{"DejaVuSans", "DejaVuSerif"}));
        boxOf(dock, QStringLiteral("DejaVuSans"))->setCurrentText(QStringLiteral("Georgia"));
        dock.applyChanges();
        QCOMPARE(readAll(outside), outsideCss);
        // Turning one sheet down must not keep the book's own sheet from being rewritten.
        QVERIFY(readAll(cssPath()).startsWith("p.sans { font-family: 'Georgia'"));
    }

    // With no book set, the three entry points must return without a signal, a console message, a
    // row or a visible progress dialog. Applying still logs its first line, so that line alone
    // does not mean that anything was changed.
    void withoutABook()
    {
        FontManagerDockWidget dock;
        QSignalSpy loaded(&dock, &FontManagerDockWidget::fontManagerLoaded);
        QSignalSpy console(&dock, &FontManagerDockWidget::consoleMessage);
        LogCapture log;
        dock.refreshFonts();
        QVERIFY(log.contains("DEBUG", "No book opened"));
        dock.applyChanges();
        QVERIFY(log.contains("DEBUG", "Applying changes"));
        dock.addNewFont(FontBooks::dejaVu(QStringLiteral("DejaVuSansMono.ttf")));
        QCOMPARE(loaded.count(), 0);
        QCOMPARE(console.count(), 0);
        QVERIFY(rows(dock).isEmpty());
        QVERIFY(!progressDialog() || !progressDialog()->isVisible());
    }

    void addNewFont_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("refused");
        QTest::newRow("a font") << "DejaVuSansMono.ttf"
                                << readAll(FontBooks::dejaVu(QStringLiteral("DejaVuSansMono.ttf"))) << false;
        // The name has two dots: baseName() stops at the first, so the expected row is Storybook
        // and not Storybook.Regular.
        QTest::newRow("no font") << "Storybook.Regular.ttf" << QByteArray("not a font at all") << true;
    }
    // A font just embedded goes on top under its base name, with a fallback
    // box; one the font database refuses is still listed, after a message.
    void addNewFont()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(bool, refused);
        auto fontBook = book(twoFaces, captionsCss);
        QVERIFY(fontBook);
        const QString path = m_folder + QStringLiteral("/fonts/") + name;
        // No style sheet declares this file, so its row has to come from addNewFont() and not from
        // the refresh.
        QVERIFY(TestFiles::writeFile(path, content));
        FontManagerDockWidget dock;
        dock.setContextBook(fontBook.get());
        dock.refreshFonts();
        QSignalSpy console(&dock, &FontManagerDockWidget::consoleMessage);

        dock.addNewFont(path);
        // Adding the same path again must neither make a second row nor repeat the message for a
        // refused font.
        dock.addNewFont(path);
        const QString family = QFileInfo(name).baseName();
        QCOMPARE(rows(dock), (QStringList{family, "DejaVuSans", "DejaVuSerif"}));
        QCOMPARE(boxOf(dock, family)->currentIndex(), 0);
        QCOMPARE(console.count(), refused ? 1 : 0);
        if (refused)
            QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("Trying to add invalid font file ") + path);

        // Its fallback applies like any other row's.
        boxOf(dock, family)->setCurrentText(QStringLiteral("Ceacillia"));
        // The sheet is replaced after the refresh, and the result below holds just this new rule.
        // Applying must therefore work on the file as it is now, not on text remembered from the
        // refresh.
        QVERIFY(TestFiles::writeFile(cssPath(), "p.mono { font-family: '" + family.toUtf8() + "'; }\n"));
        dock.applyChanges();
        QCOMPARE(readAll(cssPath()), QByteArray("p.mono { font-family: 'Ceacillia'; }\n"));
    }

    // Cancel stops the walk after the page that is loading; what was
    // found until then and the book's font sheet are listed.
    void refreshCanBeCancelled()
    {
        auto fontBook = book(twoFaces, captionsCss);
        QVERIFY(fontBook);
        FontManagerDockWidget dock;
        dock.setContextBook(fontBook.get());
        // The tracker is a child of the dock; its signal gives the test a moment in the middle of
        // a refresh, which otherwise returns only when it is done.
        auto* tracker = dock.findChild<FontResourceTracker*>();
        QVERIFY(tracker);
        QString title;
        QString label;
        bool modal = false;
        // These start as the opposite of what is expected, so the checks below fail if the handler
        // never meets the dialog.
        bool contextHelp = true;
        connect(tracker, &FontResourceTracker::cssFileRequested, this, [&] {
            QProgressDialog* dialog = progressDialog();
            // More sheets may be requested after the cancel. Returning here keeps the values
            // recorded the first time.
            if (!dialog || dialog->wasCanceled())
                return;
            title = dialog->windowTitle();
            label = dialog->labelText();
            // Read before cancel(), which hides the dialog.
            modal = dialog->isModal() && dialog->isVisible();
            contextHelp = dialog->windowFlags().testFlag(Qt::WindowContextHelpButtonHint);
            dialog->cancel();
        });
        QSignalSpy loaded(&dock, &FontManagerDockWidget::fontManagerLoaded);
        LogCapture log;
        dock.refreshFonts();

        QCOMPARE(title, QStringLiteral("Storyloom"));
        QCOMPARE(label, QStringLiteral("Refreshing the list of fonts..."));
        QVERIFY(modal);
        QVERIFY(!contextHelp);
        // The cancel comes while the first of three pages loads, so the other two are never
        // started.
        QCOMPARE(log.count("DEBUG", "Processing page number"), 1);
        QCOMPARE(loaded.count(), 1);
        QCOMPARE(rows(dock), (QStringList{"DejaVuSans", "DejaVuSerif"}));
    }

    // A page that does not load in time is logged and skipped.
    void pagesThatTimeOut()
    {
        auto fontBook = book(twoFaces, captionsCss);
        QVERIFY(fontBook);
        FontManagerDockWidget dock;
        dock.setContextBook(fontBook.get());
        // With no time allowed, all three pages run into the timeout, which spares the test a page
        // that is really slow.
        dock.setPageLoadTimeout(0);
        QSignalSpy loaded(&dock, &FontManagerDockWidget::fontManagerLoaded);
        LogCapture log;
        dock.refreshFonts();

        QCOMPARE(log.count("ERROR", "Loading the HTML for validation timed out"), 3);
        QCOMPARE(log.count("DEBUG", "page loading timed out"), 3);
        // The page's path is logged as a line of its own, so the whole line is compared, logger
        // name included.
        for (int i = 0; i < 3; ++i)
            QVERIFY(log.lines().contains("DEBUG FontManagerDockWidget - " + fontBook->page(i)->filePath()));
        // A timeout skips one page and does not end the walk: all three are still tried.
        QCOMPARE(log.count("DEBUG", "Processing page number"), 3);
        // The book's font sheet is read all the same.
        QCOMPARE(rows(dock), (QStringList{"DejaVuSans", "DejaVuSerif"}));
        QCOMPARE(loaded.count(), 1);
    }

    // Clearing also makes the dock let go of the book. The book object is still alive here, yet
    // applying and refreshing afterwards must emit nothing, list nothing and leave the captions
    // sheet as it was.
    void closingTheBookHidesAndEmpties()
    {
        auto fontBook = book(twoFaces, captionsCss);
        QVERIFY(fontBook);
        FontManagerDockWidget dock;
        dock.setContextBook(fontBook.get());
        dock.refreshFonts();
        dock.show();
        QCOMPARE(rows(dock).size(), 2);

        dock.clearFontManager();
        QVERIFY(dock.isHidden());
        QVERIFY(rows(dock).isEmpty());
        QSignalSpy loaded(&dock, &FontManagerDockWidget::fontManagerLoaded);
        dock.applyChanges();
        dock.refreshFonts();
        QCOMPARE(loaded.count(), 0);
        QVERIFY(rows(dock).isEmpty());
        QCOMPARE(readAll(cssPath()), captionsCss);
    }
};

// The test class is declared in a .cpp file, so the moc output has to be included after it for the
// meta-object code to be built.
SL_TEST_MAIN(FontManagerDockWidgetTest)
#include "tst_fontmanagerdockwidget.moc"
