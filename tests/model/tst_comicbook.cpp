/*
 * Takes comic books through their life on disk: created in a temporary folder, given image pages,
 * saved, and opened again, with checks on the package, style sheet and page files that result.
 * Panel detection is answered by a fake detector, so a test decides which regions a page gets by
 * setting the answer before it asks for detection. Each test works in a new folder, and scaling
 * must be idle before the next test replaces that folder. One test starts this same executable
 * again to run another test of the class in a child process.
 */
#include "TestMain.h"

#include "TestFiles.h"

#include "ComicBook.h"
#include "ComicPage.h"
#include "ComicPageLayout.h"
#include "FakeBookFixture.h"
#include "LogCapture.h"
#include "OPFDocument.h"
#include "PanelDetectorFixture.h"
#include "QFileUtils.h"
#include "ScaleImageThread.h"
#include "ScalingWait.h"

#include <QDirIterator>
#include <QDomDocument>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using Pellix::ComicBook;
using Pellix::ComicPage;
using Pellix::Comic::PaneDetectionParams;

namespace {

using TestFiles::readAll;

// Returns the content of the first meta element with this name, in document order. The result is a
// null string when no element matches or the package does not parse, so a missing meta fails a
// comparison with a non-empty value.
QString metaValue(const QString& opfPath, const QString& name)
{
    QDomDocument opf;
    opf.setContent(readAll(opfPath));
    const QDomNodeList nodes = opf.elementsByTagName(QStringLiteral("meta"));
    for (int i = 0; i < nodes.count(); ++i) {
        const QDomElement meta = nodes.at(i).toElement();
        if (meta.attribute(QStringLiteral("name")) == name)
            return meta.attribute(QStringLiteral("content"));
    }
    return QString();
}

// Complements metaValue, which stops at the first match and so cannot show that a meta was written
// twice.
int metaCount(const QString& opfPath, const QString& name)
{
    QDomDocument opf;
    opf.setContent(readAll(opfPath));
    int count = 0;
    const QDomNodeList nodes = opf.elementsByTagName(QStringLiteral("meta"));
    for (int i = 0; i < nodes.count(); ++i)
        count += nodes.at(i).toElement().attribute(QStringLiteral("name")) == name ? 1 : 0;
    return count;
}

// The resolution of 600 by 800 equals the default image size in source(), and createsComicPages
// expects it as the page size. Change them together.
BookMetadata comicMetadata(const QString& folder)
{
    BookMetadata metadata;
    metadata.setTitle(QStringLiteral("Night Shift"));
    metadata.setCreator(QStringLiteral("R. Ortega"));
    metadata.setLanguage(QStringLiteral("en"));
    metadata.setResolutionWidth(600);
    metadata.setResolutionHeight(800);
    metadata.setOrientationLock(OrientationLock::Portrait);
    metadata.setLayoutType(LayoutType::SinglePage);
    metadata.setBookType(BookType::Comic);
    metadata.setFolder(folder);
    return metadata;
}

// Gives each margin its own value so that swapped sides show up in a comparison: params(10, 200)
// has left 10, right 11, top 12, bottom 13 and the grey 200, 200, 200. mergeOverlappingRects keeps
// its default.
PaneDetectionParams params(int margin, int grey, bool override = false)
{
    PaneDetectionParams p;
    p.leftMargin = margin;
    p.rightMargin = margin + 1;
    p.topMargin = margin + 2;
    p.bottomMargin = margin + 3;
    p.backgroundColor = QColor(grey, grey, grey);
    p.overrideBookSetting = override;
    return p;
}

// Compares field by field, so a field added to the parameters goes unchecked until it is listed
// here too.
bool sameParams(const PaneDetectionParams& a, const PaneDetectionParams& b)
{
    return a.leftMargin == b.leftMargin && a.rightMargin == b.rightMargin && a.topMargin == b.topMargin
           && a.bottomMargin == b.bottomMargin && a.backgroundColor == b.backgroundColor
           && a.mergeOverlappingRects == b.mergeOverlappingRects && a.overrideBookSetting == b.overrideBookSetting;
}

} // namespace

class ComicBookTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Only the path is set up by init(); the tests leave it to the ComicBook constructor to create
    // the folder and its first files.
    QString m_folder;
    // Registered by address for the whole run, so this object must stay in place and can only be
    // reset by assignment.
    FakeDetector m_detector;

    // Writes the image beside the book folder, not inside it, so files found in the book are the
    // ones the book put there. Using a name twice in one test overwrites the earlier image.
    QString source(const QString& name, int width = 600, int height = 800)
    {
        const QString path = m_temp->filePath(QStringLiteral("sources/") + name);
        QDir().mkpath(QFileInfo(path).path());
        plainImage(width, height).save(path);
        return path;
    }

    // Passing the current page count as the index appends the page. The result is null if the book
    // creates something other than a ComicPage; callers use the pointer without deleting it.
    ComicPage* addImagePage(ComicBook* book, const QString& imageName)
    {
        auto* page = qobject_cast<ComicPage*>(book->createPage(int(BookType::Comic), book->pageCount()));
        if (page)
            page->setImage(source(imageName), QString(), QRect());
        return page;
    }

private slots:
    void initTestCase() { Pellix::Comic::PanelDetector::setInstance(&m_detector); }

    void init()
    {
        // Replacing the old QTemporaryDir deletes its directory, so nothing a previous test wrote
        // can be picked up by the next one.
        m_temp = std::make_unique<QTemporaryDir>();
        m_folder = m_temp->filePath(QStringLiteral("Night Shift"));
        // Assigning a fresh value drops the answer left by the previous test while keeping the
        // address that was registered in initTestCase.
        m_detector = FakeDetector();
    }

    // Runs after failed tests as well. Waiting here keeps background scaling from still using the
    // folder when the next init() removes it, and the event loop pass then delivers what was
    // queued for this thread.
    void cleanup()
    {
        QVERIFY(waitForScalingIdle());
        QCoreApplication::processEvents();
    }

    // Nothing is saved explicitly here: the constructor alone must leave a package, a table of
    // contents and a finished style sheet on disk.
    void newBook()
    {
        ComicBook book(comicMetadata(m_folder), m_folder);
        QCOMPARE(book.bookType(), 0);
        QCOMPARE(book.opfPath(), m_folder + QStringLiteral("/content.opf"));
        QVERIFY(QFileInfo(m_folder + QStringLiteral("/toc.ncx")).isFile());
        QCOMPARE(metaValue(book.opfPath(), QStringLiteral("book-type")), QStringLiteral("comic"));
        // The count catches a duplicate that the value check below would miss.
        QCOMPARE(metaCount(book.opfPath(), QStringLiteral("region-mag")), 1);
        QCOMPARE(metaValue(book.opfPath(), QStringLiteral("region-mag")), QStringLiteral("true"));
        QVERIFY(!book.metadata().isHtmlTocInBook());
        QVERIFY(sameParams(book.paneDetectionParams(), PaneDetectionParams()));

        // The reset first, then the comic rules.
        const QString css = QString::fromLocal8Bit(readAll(book.templateCssPath()));
        QCOMPARE(book.templateCssPath(), m_folder + QStringLiteral("/html/crvx-vl-style-template.css"));
        const int reset = css.indexOf(QStringLiteral("html{"));
        const int comic = css.indexOf(QStringLiteral("div.fs { position: relative; }"));
        // indexOf gives -1 for missing text, so this check must come first; the next one then
        // proves both that the comic rule is present and that it follows the reset.
        QVERIFY(reset >= 0);
        QVERIFY(comic > reset);
        QVERIFY(!css.contains(QStringLiteral("%%vl-")));
    }

    // The expected text is matched literally, including the two spaces after solid and the
    // lower-case hex colour: 255, 128, 0 becomes #ff8000. A width of 0 still produces a
    // declaration.
    void styleSheetBorder_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("declaration");
        QTest::newRow("default black") << 3 << QColor(Qt::black) << "border: 3px solid  #000000;";
        QTest::newRow("orange") << 5 << QColor(255, 128, 0) << "border: 5px solid  #ff8000;";
        QTest::newRow("none") << 0 << QColor(Qt::white) << "border: 0px solid  #ffffff;";
    }
    void styleSheetBorder()
    {
        QFETCH(int, width);
        QFETCH(QColor, colour);
        QFETCH(QString, declaration);
        ComicBook book(comicMetadata(m_folder), m_folder);
        // This is a copy, so the changes reach the book only through setMetadata, and the file
        // only through updateStyleSheet.
        BookMetadata metadata = book.metadata();
        metadata.setBorderWidth(width);
        metadata.setBorderColor(colour);
        book.setMetadata(metadata);
        book.updateStyleSheet();
        const QString css = QString::fromLocal8Bit(readAll(book.templateCssPath()));
        // On failure the last 800 characters of the style sheet are printed.
        QVERIFY2(css.contains(QStringLiteral("div.target-mag { position: absolute; display: block; "
                                             "overflow: hidden; ")
                              + declaration),
                 qPrintable(css.right(800)));
    }

    // The index counts from zero and the name from one, so index 11 gives Page-12. With a label
    // the result is a null string, whatever the index.
    void pageFileBaseName_data()
    {
        QTest::addColumn<QString>("label");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("expected");
        QTest::newRow("first page") << QString() << 0 << "Page-1";
        QTest::newRow("twelfth page") << QString() << 11 << "Page-12";
        QTest::newRow("labelled") << "Cover" << 5 << QString();
    }
    void pageFileBaseName()
    {
        QFETCH(QString, label);
        QFETCH(int, index);
        QFETCH(QString, expected);
        ComicBook book(comicMetadata(m_folder), m_folder);
        const QString name = book.pageFileBaseName(label, index);
        QCOMPARE(name, expected);
        // QString treats null and empty as equal, so the comparison above would accept an empty
        // name where a null one is expected.
        QCOMPARE(name.isNull(), expected.isNull());
    }

    // Book-wide settings reach the pages without their own; a page added
    // later starts with the defaults.
    void detectionSettingsPassedOn()
    {
        ComicBook book(comicMetadata(m_folder), m_folder);
        QList<ComicPage*> pages;
        for (int i = 0; i < 3; ++i)
            pages << addImagePage(&book, QStringLiteral("p%1.png").arg(i));
        // The page with its own settings sits between two without, so handing out the book
        // settings has to pass over it and still reach the page after it.
        const PaneDetectionParams own = params(40, 100, true);
        pages[1]->setPaneDetectionParams(own);

        const PaneDetectionParams bookWide = params(10, 200);
        book.setPaneDetectionParams(bookWide);
        QVERIFY(sameParams(book.paneDetectionParams(), bookWide));
        QVERIFY(sameParams(pages[0]->paneDetectionParams(), bookWide));
        QVERIFY(sameParams(pages[1]->paneDetectionParams(), own));
        QVERIFY(sameParams(pages[2]->paneDetectionParams(), bookWide));

        ComicPage* later = addImagePage(&book, QStringLiteral("later.png"));
        QVERIFY(sameParams(later->paneDetectionParams(), PaneDetectionParams()));
    }

    // No image is set on the page, so its size can only come from the 600 by 800 in the book
    // metadata, and it counts as modified from the start.
    void createsComicPages()
    {
        ComicBook book(comicMetadata(m_folder), m_folder);
        Pellix::Page* page = book.createPage(int(BookType::Comic), 0);
        QVERIFY(qobject_cast<ComicPage*>(page));
        QVERIFY(page->isModified());
        QCOMPARE(page->size(), QSize(600, 800));
        QCOMPARE(page->imageDir(), book.scaledImagesDir());
    }

    // Saving writes the border metas and the style sheet with the current
    // border settings.
    void generateOpf()
    {
        ComicBook book(comicMetadata(m_folder), m_folder);
        addImagePage(&book, QStringLiteral("a.png"));
        BookMetadata metadata = book.metadata();
        metadata.setBorderWidth(7);
        // Three different channels make a swapped order visible: 0x12, 0x34, 0x56 must read
        // #123456.
        metadata.setBorderColor(QColor(0x12, 0x34, 0x56));
        book.setMetadata(metadata);
        // updateStyleSheet is not called in this test, so the save itself has to bring the style
        // sheet up to date.
        QVERIFY(book.generateOpf());
        QVERIFY(!book.isModified());
        QCOMPARE(metaValue(book.opfPath(), QStringLiteral("vl-border-width")), QStringLiteral("7"));
        QCOMPARE(metaValue(book.opfPath(), QStringLiteral("vl-border-color")), QStringLiteral("#123456"));
        QVERIFY(QString::fromLocal8Bit(readAll(book.templateCssPath()))
                    .contains(QStringLiteral("border: 7px solid  #123456;")));
    }

    // A comic book is saved with its panels and opened again; the page
    // files keep the magnification markup, the regions themselves are not
    // stored.
    void saveAndReopen()
    {
        QString opfPath;
        QStringList imagePaths;
        {
            // The book lives in its own scope so that it is gone before the package is opened
            // again, and the second book can only know what is on disk.
            ComicBook book(comicMetadata(m_folder), m_folder);
            ComicPage* first = addImagePage(&book, QStringLiteral("first.png"));
            ComicPage* second = addImagePage(&book, QStringLiteral("second.png"));
            // The answer has to be set before each detectRegions call. Three regions here and one
            // for the second page give the panel counts 3 and 1 expected after reopening.
            m_detector.answer = {detectedRegion(60, 160, 240, 240), detectedRegion(300, 160, 240, 240),
                                 detectedRegion(60, 440, 480, 320)};
            first->detectRegions();
            m_detector.answer = {detectedRegion(30, 40, 540, 720)};
            second->detectRegions();
            // These values differ from the defaults, which lets the check after reopening prove
            // that book-wide settings are not stored.
            book.setPaneDetectionParams(params(5, 220));
            QVERIFY(book.generateOpf());
            opfPath = book.opfPath();
            imagePaths << first->imagePath() << second->imagePath();
            // Panels are numbered from one, so the third of three regions has ordinal 3 and
            // reg-3-txt as its source.
            QVERIFY(QString::fromUtf8(readAll(first->filePath()))
                        .contains(QStringLiteral("data-app-crvx-magnify='{\"targetId\":\"mag-reg-3-txt\","
                                                 "\"sourceId\":\"reg-3-txt\",\"ordinal\":3}'")));
        }

        ComicBook book(opfPath);
        QCOMPARE(book.bookType(), 0);
        QCOMPARE(book.pageCount(), 2);
        QList<int> panels;
        QStringList images;
        for (int i = 0; i < book.pageCount(); ++i) {
            auto* page = qobject_cast<ComicPage*>(book.page(i));
            QVERIFY(page);
            panels << page->panelCount();
            images << page->imagePath();
            QVERIFY(page->isGeneratedByApp());
            // The region list is empty although panelCount gives 3 or 1, so after opening the
            // count does not depend on regions in memory.
            QVERIFY(page->regions().isEmpty());
            QVERIFY(sameParams(page->paneDetectionParams(), PaneDetectionParams()));
            QCOMPARE(page->layout()->scalingState(0), Pellix::ImageScalingState::Done);
        }
        QCOMPARE(panels, (QList<int>{3, 1}));
        QCOMPARE(images, imagePaths);
        QVERIFY(sameParams(book.paneDetectionParams(), PaneDetectionParams()));

        // Saved again as it was read: the panels stay.
        QVERIFY(book.generateOpf());
        // Another save could rewrite the pages from their empty region lists and lose the panels,
        // so the count is read from a third book opened on the result.
        ComicBook again(opfPath);
        QCOMPARE(qobject_cast<ComicPage*>(again.page(0))->panelCount(), 3);
    }

    // Saving gives the same bytes in every process: three processes, each
    // with the hash seed it would draw, save copies of one book unchanged.
    void sameBookSameBytes()
    {
        {
            ComicBook book(comicMetadata(m_folder), m_folder);
            ComicPage* first = addImagePage(&book, QStringLiteral("first.png"));
            addImagePage(&book, QStringLiteral("second.png"));
            m_detector.answer = {detectedRegion(60, 160, 240, 240), detectedRegion(300, 160, 240, 240)};
            first->detectRegions();
            book.setPaneDetectionParams(params(5, 220));
            QVERIFY(book.generateOpf());
        }
        QStringList copies;
        for (int i = 0; i < 3; ++i) {
            const QString copy = m_temp->filePath(QStringLiteral("copy-%1").arg(i));
            // Each child gets its own copy of the same saved book, so all three start from equal
            // bytes and none sees the output of another.
            QVERIFY(QFileUtils::copyDirRecursively(m_folder, copy));
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // A seed from the environment would win over the program's own.
            environment.remove(QStringLiteral("QT_HASH_SEED"));
            environment.insert(QStringLiteral("SL_RESAVE_OPF"), copy + QStringLiteral("/content.opf"));
            QProcess child;
            child.setProcessEnvironment(environment);
            // Naming the test function as the argument makes the child run that one alone, which
            // also keeps it from starting children of its own.
            child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("resaveUnchanged")});
            QVERIFY(child.waitForFinished(60000));
            const QByteArray output = child.readAllStandardOutput();
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0, output.constData());
            // A skipped test also exits with code 0, so only the PASS line proves that the child
            // really saved the book.
            QVERIFY2(output.contains("PASS   : ComicBookTest::resaveUnchanged()"), output.constData());
            copies << copy;
        }
        // The book log holds the times of its lines.
        const QString log = QStringLiteral("misc/vl_book.log");
        const auto files = [&log](const QString& folder) {
            QStringList names;
            QDirIterator it(folder, QDir::Files, QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QString name = QDir(folder).relativeFilePath(it.next());
                if (name != log)
                    names << name;
            }
            // QDirIterator promises no order, so the names are sorted before the lists are
            // compared.
            names.sort();
            return names;
        };
        // The names are compared before the contents, so a file that is missing or extra in one
        // copy fails too. The two checks below guard against an empty list, which would compare
        // equal without proving anything.
        const QStringList names = files(copies.at(0));
        QVERIFY(names.contains(QStringLiteral("content.opf")));
        QVERIFY(names.contains(QStringLiteral("toc.ncx")));
        for (const QString& copy : copies.mid(1)) {
            QCOMPARE(files(copy), names);
            for (const QString& name : names)
                QVERIFY2(readAll(copies.at(0) + QLatin1Char('/') + name) == readAll(copy + QLatin1Char('/') + name),
                         qPrintable(name));
        }
    }
    // Run by sameBookSameBytes in a process of its own: opens the book and
    // saves every page of it.
    void resaveUnchanged()
    {
        // The variable is set only for the child processes, so in a normal run of the whole class
        // this test skips itself.
        const QString opfPath = qEnvironmentVariable("SL_RESAVE_OPF");
        if (opfPath.isEmpty())
            QSKIP("Runs in a process started by sameBookSameBytes");
        // The order of a DOM element's attributes follows the hash seed.
        QCOMPARE(qGlobalQHashSeed(), 0);
        ComicBook book(opfPath);
        QCOMPARE(book.pageCount(), 2);
        // Marking every page modified asks the save to write it again, which brings the page files
        // into the byte comparison.
        for (int i = 0; i < book.pageCount(); ++i)
            book.page(i)->setModified();
        QVERIFY(book.generateOpf());
    }

    // The book type is comic whatever the package says; an orientation of
    // none becomes portrait.
    void openedPackage()
    {
        QString opfPath;
        {
            BookMetadata metadata = comicMetadata(m_folder);
            metadata.setOrientationLock(OrientationLock::None);
            ComicBook book(metadata, m_folder);
            addImagePage(&book, QStringLiteral("a.png"));
            QVERIFY(book.generateOpf());
            opfPath = book.opfPath();
        }
        // The package is edited directly because the book type has to be changed behind the back
        // of ComicBook.
        OPFDocument opf(opfPath);
        opf.initialize();
        opf.setMeta(QStringLiteral("book-type"), QStringLiteral("children"));
        QVERIFY(opf.save());

        ComicBook book(opfPath);
        QCOMPARE(book.bookType(), 0);
        QCOMPARE(book.metadata().bookType(), BookType::Comic);
        QCOMPARE(book.metadata().orientationLock(), OrientationLock::Portrait);
    }

    // A page file cannot make the book write its style sheet over another
    // file of the book.
    void styleSheetOnlyOverStyleSheets()
    {
        QString opfPath;
        QString pageFile;
        {
            ComicBook book(comicMetadata(m_folder), m_folder);
            addImagePage(&book, QStringLiteral("a.png"));
            QVERIFY(book.generateOpf());
            opfPath = book.opfPath();
            pageFile = book.page(0)->filePath();
        }
        QString text = QString::fromUtf8(readAll(pageFile));
        // Without this link the replacement below would change nothing and the test would pass
        // without testing anything.
        QVERIFY(text.contains(QStringLiteral("href=\"crvx-vl-style-template.css\"")));
        text.replace(QStringLiteral("href=\"crvx-vl-style-template.css\""), QStringLiteral("href=\"../content.opf\""));
        QVERIFY(QFileUtils::writeUtf8TemplateFile(pageFile, text, {}));
        // Taken before the book is opened, since opening is what attempts to write the style
        // sheet.
        const QByteArray package = readAll(opfPath);

        // Must exist before the book, because the error is logged while the constructor runs.
        LogCapture logs;
        ComicBook book(opfPath);
        // The page lies in the html folder, so ../content.opf resolves to the package. The book
        // still reports the linked path as its style sheet; what it refuses is the write, as the
        // unchanged bytes and the logged error show.
        QCOMPARE(book.templateCssPath(), opfPath);
        QCOMPARE(readAll(opfPath), package);
        QVERIFY(logs.contains(QStringLiteral("ERROR"), QStringLiteral("Failed to write the book style sheet")));
    }
};

// The moc file is included after the class because a Q_OBJECT class defined in a source file needs
// its generated code in the same translation unit.
SL_TEST_MAIN(ComicBookTest)
#include "tst_comicbook.moc"
