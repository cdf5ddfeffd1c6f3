/*
 * Checks one manga page at a time: the HTML it generates, what it reads back from a file, and how
 * it treats image paths, thumbnails and missing pictures. A page is made either new, with an image
 * folder and a title, or from an existing file that its constructor parses at once. For that
 * reason images and HTML are usually written before the page is built, and log captures start
 * before the step they observe. The pages belong to a fake book in a temporary folder, which
 * supplies the page size and the border that image paths may not cross.
 */
#include "TestMain.h"

#include "TestFiles.h"

#include "AppInfo.h"
#include "FakeBookFixture.h"
#include "ImageElement.h"
#include "LogCapture.h"
#include "MangaPage.h"
#include "MangaPageLayout.h"
#include "PageHtmlUtils.h"

#include <QDomDocument>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>

#include <memory>

using Pellix::MangaPage;
using Pellix::MangaPageLayout;

namespace {

using TestFiles::readAll;
using TestFiles::writeFile;

// The default generator starts with the application's mark, so such a page counts as its own. A
// null generator leaves the meta out.
QByteArray pageWithImage(const QString& src, const QString& generator = QStringLiteral("TZRA/1.0/x/linux"))
{
    const QString meta = generator.isNull()
                             ? QString()
                             : QStringLiteral("<meta name=\"generator\" content=\"%1\"/>").arg(generator);
    // Both values go in with one arg call, so a percent sign in src, as in %20, is never taken for
    // a place to fill.
    return QStringLiteral("<!DOCTYPE html><html><head>%1<title>t</title></head>"
                          "<body><div><img src=\"%2\"/></div></body></html>")
        .arg(meta, src)
        .toUtf8();
}

// Parses the text as XML and gives a null element when the tag is missing. Its attributes and text
// then read as empty, so an absent src and an empty one look the same to the tests.
QDomElement firstElement(const QString& html, const QString& tag)
{
    QDomDocument document;
    document.setContent(html);
    return document.elementsByTagName(tag).at(0).toElement();
}

} // namespace

class MangaPageTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;
    // Declared after the temporary folder, so it is destroyed first, while its files still exist.
    std::unique_ptr<FakeBook> m_book;
    // The folder of the page files, against which relative image sources are resolved.
    QString m_html;

    // Creates the folders in between, so a name like scaled-images/0017.jpg works. A failed save
    // gives a null string.
    QString image(const QString& relative, int width, int height)
    {
        const QString path = m_html + QLatin1Char('/') + relative;
        QDir().mkpath(QFileInfo(path).absolutePath());
        return plainImage(width, height).save(path) ? path : QString();
    }

    // A page of an existing file (written first when html is given).
    std::unique_ptr<MangaPage> existingPage(const QString& name, const QByteArray& html = QByteArray())
    {
        const QString path = m_html + QLatin1Char('/') + name;
        // Only a null array skips the writing; an empty but non-null one would create an empty
        // file. imageSources uses this to get a page whose file does not exist.
        if (!html.isNull())
            writeFile(path, html);
        return std::make_unique<MangaPage>(path, QString(), m_book.get());
    }

private slots:
    void init()
    {
        // The old book goes first, because the next line deletes the folder it works in.
        m_book.reset();
        m_temp = std::make_unique<QTemporaryDir>();
        m_book = std::make_unique<FakeBook>(m_temp->filePath(QStringLiteral("book")));
        // Wider than high, 1024 by 800, so a swap of width and height would show in the sizes
        // below.
        m_book->meta().setResolutionWidth(1024);
        m_book->meta().setResolutionHeight(800);
        m_html = m_temp->filePath(QStringLiteral("book/html"));
        QVERIFY(QDir().mkpath(m_html + QStringLiteral("/scaled-images")));
    }

    void construction()
    {
        // The constructor with an image folder makes a new page: modified, not loaded, and sized
        // from the book's metadata.
        MangaPage fresh(m_html + QStringLiteral("/scaled-images"), m_html + QStringLiteral("/Page-0.html"),
                        QStringLiteral("Page-1"), m_book.get());
        QVERIFY(fresh.isModified());
        QCOMPARE(fresh.imageDir(), m_html + QStringLiteral("/scaled-images"));
        QCOMPARE(fresh.size(), QSize(1024, 800));
        // Without a picture the shown size is simply the page size.
        QCOMPARE(fresh.layout()->scaledSize(0), QSize(1024, 800));
        QCOMPARE(fresh.parent(), m_book.get());
        QVERIFY(!fresh.layout()->isLoaded());
        QCOMPARE(fresh.designViewHtml(), QString(""));
        // A null pointer, not an empty string, stands for a page that was never given CSS.
        QCOMPARE(fresh.pageLevelCss(), nullptr);

        image(QStringLiteral("a.png"), 300, 400);
        // The other constructor reads the file at once. The page starts unmodified, and the image
        // must already be there to be measured.
        auto existing = existingPage(QStringLiteral("Page-1.html"), pageWithImage(QStringLiteral("a.png")));
        QVERIFY(!existing->isModified());
        QVERIFY(existing->layout()->isLoaded());
        QVERIFY(existing->isGeneratedByApp());
        QCOMPARE(existing->imagePath(), m_html + QStringLiteral("/a.png"));
        // The image folder comes from the image found in the page, so it is html here and not
        // scaled-images.
        QCOMPARE(existing->imageDir(), m_html);
        QCOMPARE(existing->layout()->imageSize(0), QSize(300, 400));
        QCOMPARE(existing->layout()->fileSize(0), QFileInfo(m_html + QStringLiteral("/a.png")).size());
        QVERIFY(existing->layout()->thumbnail());
    }

    void generatedFile_data()
    {
        // The title column is the image's file name up to its first dot, without folder or
        // encoding, so 0017.final.jpg gives 0017.
        QTest::addColumn<QString>("imageName");
        QTest::addColumn<QString>("src");
        QTest::addColumn<QString>("title");
        QTest::newRow("beside the page") << "0017.jpg"
                                         << "0017.jpg"
                                         << "0017";
        QTest::newRow("scaled images") << "scaled-images/0017.jpg"
                                       << "scaled-images/0017.jpg"
                                       << "0017";
        QTest::newRow("title up to the first dot") << "0017.final.jpg"
                                                   << "0017.final.jpg"
                                                   << "0017";
        QTest::newRow("blank encoded") << "night sky.png"
                                       << "night%20sky.png"
                                       << "night sky";
        QTest::newRow("no image") << ""
                                  << ""
                                  << "";
    }
    // The generated file, and the same page read back from it.
    void generatedFile()
    {
        QFETCH(QString, imageName);
        QFETCH(QString, src);
        QFETCH(QString, title);
        const QString pagePath = m_html + QStringLiteral("/Page-3.html");
        // The page's own title, Page-4, must not turn up in the file, whose title element is taken
        // from the image name.
        MangaPage page(m_html, pagePath, QStringLiteral("Page-4"), m_book.get());
        // Set straight on the image element, so the file is used where it lies and its path goes
        // into the src as given by the row.
        if (!imageName.isEmpty())
            page.layout()->imageElement(0)->setImagePath(image(imageName, 600, 800));
        const QString html = page.toHtml();
        QVERIFY2(html.startsWith(QStringLiteral("<!DOCTYPE html>\n<html>\n    <head>")), qPrintable(html));
        // A plain text search, so these must not appear anywhere in the page, in attribute values
        // either.
        for (const char* absent : {"<?xml", "<link", "<script", "<style", "class=", "id="})
            QVERIFY2(!html.contains(QLatin1String(absent)), absent);
        QCOMPARE(firstElement(html, QStringLiteral("img")).attribute(QStringLiteral("src")), src);
        QCOMPARE(firstElement(html, QStringLiteral("title")).text(), title);
        QCOMPARE(firstElement(html, QStringLiteral("meta")).attribute(QStringLiteral("content")), appVersionStamp());

        // Saved and read back as a page of an existing file.
        QVERIFY(page.save());
        // The byte order mark is added when the file is written; the string from toHtml starts
        // with the doctype.
        QVERIFY(readAll(pagePath).startsWith("\xEF\xBB\xBF<!DOCTYPE html>"));
        // A second page object on the same file, so everything checked from here on has been
        // through the disk.
        MangaPage reread(pagePath, QString(), m_book.get());
        QCOMPARE(reread.isGeneratedByApp(), true);
        if (imageName.isEmpty()) {
            // No src: the page folder, and nothing to measure.
            QCOMPARE(reread.imagePath(), m_html + QLatin1Char('/'));
            // An empty src still leaves a path, the folder with a slash, so the element does not
            // count as having no image. Only isLoaded tells that nothing could be read.
            QVERIFY(!reread.layout()->imageElement(0)->hasNoImage());
            QVERIFY(!reread.layout()->isLoaded());
        } else {
            QCOMPARE(reread.imagePath(), m_html + QLatin1Char('/') + imageName);
            QVERIFY(reread.layout()->isLoaded());
        }
    }

    void centring_data()
    {
        QTest::addColumn<QSize>("pageSize");
        QTest::addColumn<QSize>("shown");
        QTest::addColumn<QString>("style");
        // The horizontal margin is (1024 - 600) / 2 = 212, and the height fills the page, which
        // leaves 0.
        QTest::newRow("narrow image") << QSize(1024, 800) << QSize(600, 800)
                                      << "width:600px;height:800px;margin-left:212px;margin-top:0px;"
                                         "margin-right:212px;margin-bottom:0px;";
        // Integer division drops the half: (758 - 757) / 2 is 0 and (1024 - 1021) / 2 is 1, so the
        // margins may add up to one pixel less than the gap.
        QTest::newRow("odd difference truncated") << QSize(758, 1024) << QSize(757, 1021)
                                                  << "width:757px;height:1021px;margin-left:0px;margin-top:1px;"
                                                     "margin-right:0px;margin-bottom:1px;";
        // Negative margins keep a larger image centred. Division truncates towards zero, so (800 -
        // 803) / 2 is -1 and not -2.
        QTest::newRow("larger than the page") << QSize(600, 800) << QSize(700, 803)
                                              << "width:700px;height:803px;margin-left:-50px;margin-top:-1px;"
                                                 "margin-right:-50px;margin-bottom:-1px;";
    }
    void centring()
    {
        QFETCH(QSize, pageSize);
        QFETCH(QSize, shown);
        QFETCH(QString, style);
        MangaPage page(m_html, m_html + QStringLiteral("/Page-0.html"), QString(), m_book.get());
        // Replaces the size taken from the book. No image file is needed, as the style is computed
        // from the two sizes alone.
        page.setSize(pageSize);
        page.layout()->setScaledSize(shown, 0);
        QCOMPARE(firstElement(page.toHtml(), QStringLiteral("img")).attribute(QStringLiteral("style")), style);
    }

    void generatorMark_data()
    {
        QTest::addColumn<QString>("generator");
        QTest::addColumn<bool>("ours");
        QTest::newRow("our stamp") << appVersionStamp() << true;
        // The mark is compared with case, so the same stamp in lower case is a stranger's.
        QTest::newRow("short name in lower case") << appVersionStamp().toLower() << false;
        QTest::newRow("another program") << "Inkwell 3" << false;
        QTest::newRow("no generator") << QString() << false;
    }
    void generatorMark()
    {
        QFETCH(QString, generator);
        QFETCH(bool, ours);
        image(QStringLiteral("a.png"), 300, 400);
        auto page = existingPage(QStringLiteral("Page-0.html"), pageWithImage(QStringLiteral("a.png"), generator));
        QCOMPARE(page->isGeneratedByApp(), ours);
    }

    // Relative sources are taken against the page file's folder; absolute
    // ones as they are, but only inside the book, whose images go there.
    void imageSources_data()
    {
        // Qt Test calls this function before init, when the row's folder does not exist yet. The
        // rows therefore carry {book} and {temp}, which the test fills in.
        QTest::addColumn<QString>("src");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<bool>("refused");
        QTest::newRow("relative to the page") << "img/a.png"
                                              << "{book}/html/img/a.png" << false;
        // The path is not normalised, but it is judged by where it leads: one step up from html is
        // still inside the book.
        QTest::newRow("parent steps kept") << "../art/a.png"
                                           << "{book}/html/../art/a.png" << false;
        QTest::newRow("absolute inside") << "{book}/art/a.png"
                                         << "{book}/art/a.png" << false;
        QTest::newRow("absolute outside") << "{temp}/a.png"
                                          << "" << true;
        // Two steps up from html leave the book, so a relative source is refused just like an
        // absolute one.
        QTest::newRow("relative outside") << "../../a.png"
                                          << "" << true;
        // The encoding is UTF-8, so %C3%A9 becomes a single letter and %20 a blank.
        QTest::newRow("percent-encoded") << "img/%C3%A9t%C3%A9%201.png"
                                         << "{book}/html/img/\u00e9t\u00e9 1.png" << false;
    }
    void imageSources()
    {
        QFETCH(QString, src);
        QFETCH(QString, expected);
        QFETCH(bool, refused);
        const QString bookFolder = m_book->bookFolder();
        src.replace(QLatin1String("{book}"), bookFolder).replace(QLatin1String("{temp}"), m_temp->path());
        expected.replace(QLatin1String("{book}"), bookFolder);
        auto page = existingPage(QStringLiteral("Page-0.html"), QByteArray());
        // Connected after the page is built, so only messages caused by the new HTML are counted.
        QSignalSpy console(page.get(), &Pellix::Page::emitConsoleMessage);
        // Gives the page a known image folder that differs from html, so the last check can see
        // whether a refused image moved it.
        page->setImageDir(m_html + QStringLiteral("/scaled-images"));
        // None of these images exists. Refusal depends on the path alone, and an accepted path is
        // kept even though nothing can be loaded from it.
        page->setEditedHtml(QString::fromUtf8(pageWithImage(src)));
        QCOMPARE(page->imagePath(), expected);
        // A refused source leaves the element without an image and puts exactly one message on the
        // console.
        QCOMPARE(page->layout()->imageElement(0)->hasNoImage(), refused);
        QCOMPARE(console.count(), refused ? 1 : 0);
        // The image folder follows the image, never out of the book.
        QCOMPARE(page->imageDir(),
                 refused ? m_html + QStringLiteral("/scaled-images") : QFileInfo(expected).absolutePath());
    }

    void editedHtml()
    {
        const QString path = m_html + QStringLiteral("/Page-0.html");
        image(QStringLiteral("a.png"), 300, 400);
        MangaPage page(m_html, path, QStringLiteral("Page-1"), m_book.get());
        // Sets the picture before the first editedHtml call, so the page generated there already
        // contains it.
        page.setImage(m_html + QStringLiteral("/a.png"), QString(), QRect());
        // No file yet: the generated page is written and becomes the page's.
        const QString generated = page.editedHtml();
        QCOMPARE(generated, page.toHtml());
        QVERIFY(readAll(path).startsWith("\xEF\xBB\xBF<!DOCTYPE html>"));
        // Writing that file is not a save of the page, so the flag stays set.
        QVERIFY(page.isModified());

        // New HTML replaces it and the model follows; modified stays.
        image(QStringLiteral("b.png"), 200, 100);
        const QString replaced = QString::fromUtf8(pageWithImage(QStringLiteral("b.png")));
        // The model is updated within this call, so b.png has to exist beforehand for its size to
        // be found.
        page.setEditedHtml(replaced);
        // The text comes back exactly as given and is not regenerated from the model.
        QCOMPARE(page.editedHtml(), replaced);
        QCOMPARE(page.imagePath(), m_html + QStringLiteral("/b.png"));
        QCOMPARE(page.layout()->imageSize(0), QSize(200, 100));
        QVERIFY(page.isModified());
        // toHtml regenerates from the model without touching it.
        QCOMPARE(firstElement(page.toHtml(), QStringLiteral("img")).attribute(QStringLiteral("src")),
                 QStringLiteral("b.png"));
        // Checked after toHtml, to show that generating did not replace the stored text.
        QCOMPARE(page.editedHtml(), replaced);

        // A page of an existing file gives that file's text as the views
        // show it: its own script and handlers gone, the rest kept.
        QByteArray hostile = pageWithImage(QStringLiteral("a.png"));
        // Adds a script element in front of the image and a load handler on it. With both removed,
        // the text must equal that of the page without these additions.
        hostile.replace("<img ", "<script>window.x = 1;</script><img onload=\"x()\" ");
        auto existing = existingPage(QStringLiteral("Page-5.html"), hostile);
        const QString shown = existing->editedHtml();
        // The expected text goes through withoutPageScripts as well, so anything else that
        // function changes appears on both sides.
        QCOMPARE(shown, withoutPageScripts(QString::fromUtf8(pageWithImage(QStringLiteral("a.png")))));
        QVERIFY(!shown.contains(QStringLiteral("script")) && !shown.contains(QStringLiteral("onload")));
    }

    void pageLevelCssKeptInMemory()
    {
        MangaPage page(m_html, m_html + QStringLiteral("/Page-0.html"), QString(), m_book.get());
        page.setPageLevelCss(QStringLiteral("body { margin: 0 }"));
        // The pointer may be followed here because the CSS has just been set; before that it is
        // null.
        QCOMPARE(*page.pageLevelCss(), QStringLiteral("body { margin: 0 }"));
        QVERIFY(page.save());
        // Saving writes the page but no style sheet beside it.
        QCOMPARE(QDir(m_html).entryList(QStringList{QStringLiteral("*.css")}), QStringList());
    }

    // A page just made has no picture until it is given one: no failed read
    // is logged, and the page's log lines carry the manga layout's name.
    void newPageWithoutPicture()
    {
        // Started before the page is made, because the lines of interest are logged by the
        // constructor.
        LogCapture capture;
        MangaPage page(m_html, m_html + QStringLiteral("/Page-0.html"), QString(), m_book.get());
        QCOMPARE(capture.count(QStringLiteral("ERROR"), QString()), 0);
        QVERIFY(!page.layout()->isLoaded());
        QVERIFY(capture.lines().filter(QStringLiteral("KidsBookPageLayout")).isEmpty());
        // Also proves that lines were captured at all; without it the check above would pass on an
        // empty log.
        QVERIFY(!capture.lines().filter(QStringLiteral("MangaPageLayout")).isEmpty());
    }

    // A page whose image is missing stays unloaded and tries again until
    // the image is there.
    void missingImage()
    {
        LogCapture capture;
        // The HTML names a picture that is not there yet. The constructor logs the failed read but
        // keeps the path, which the later attempt needs.
        auto page = existingPage(QStringLiteral("Page-0.html"), pageWithImage(QStringLiteral("later.png")));
        QVERIFY(
            capture.contains(QStringLiteral("ERROR"), QStringLiteral("Error loading the image for size detection")));
        QVERIFY(!page->layout()->isLoaded());
        QCOMPARE(page->imagePath(), m_html + QStringLiteral("/later.png"));
        QVERIFY(page->isGeneratedByApp());
        page->setTitle(QStringLiteral("Chapter"));
        QCOMPARE(page->displayName(), QStringLiteral("Chapter"));
        // The picture appears only now. No call below asks for a reload by name, so the retry has
        // to happen within the ordinary calls.
        image(QStringLiteral("later.png"), 640, 480);
        // Clearing the title makes displayName fall back to the file name with its suffix.
        page->setTitle(QString());
        QCOMPARE(page->displayName(), QStringLiteral("Page-0.html"));
        QVERIFY(page->layout()->isLoaded());
        // The shown size has changed from a default to the picture's own 640 by 480, which fits
        // the 1024 by 800 page without scaling.
        QCOMPARE(page->layout()->scaledSize(0), QSize(640, 480));
    }

    void displayName()
    {
        image(QStringLiteral("a.png"), 300, 400);
        auto titled = existingPage(QStringLiteral("Page-3.html"), pageWithImage(QStringLiteral("a.png")));
        // The page's title element holds "t", but the name shown is the file name: the title in
        // the HTML is not taken over.
        QCOMPARE(titled->displayName(), QStringLiteral("Page-3.html"));
        titled->setTitle(QStringLiteral("Prologue"));
        QCOMPARE(titled->displayName(), QStringLiteral("Prologue"));
    }

    void thumbnail_data()
    {
        QTest::addColumn<QRect>("clip");
        QTest::addColumn<QSize>("size");
        // The longer side becomes 200: 600 by 800 shrinks to 150 by 200, and the 100 by 50 clip is
        // enlarged to 200 by 100.
        QTest::newRow("whole image") << QRect() << QSize(150, 200);
        QTest::newRow("clipped") << QRect(0, 0, 100, 50) << QSize(200, 100);
        // A null QRect means the whole image, whereas this one is not null but has negative sizes
        // and selects nothing. The invalid QSize marks the row as a failure.
        QTest::newRow("clip gives nothing") << QRect(10, 10, -5, -5) << QSize();
    }
    void thumbnail()
    {
        QFETCH(QRect, clip);
        QFETCH(QSize, size);
        image(QStringLiteral("a.png"), 600, 800);
        auto page = existingPage(QStringLiteral("Page-0.html"), pageWithImage(QStringLiteral("a.png")));
        // The constructor makes a thumbnail of its own, so the spy and the capture start after it.
        QSignalSpy console(page.get(), &Pellix::Page::emitConsoleMessage);
        LogCapture capture;
        // An empty path stands for the page's own image.
        page->layout()->updateThumbnail(QString(), clip, 0);
        if (size.isValid()) {
            QCOMPARE(page->layout()->thumbnail()->size(), size);
            QCOMPARE(console.count(), 0);
        } else {
            QCOMPARE(console.count(), 1);
            // The blank at the end is part of the message.
            QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("Failed to get thumbnail "));
            // Told on the console only.
            QVERIFY(!capture.contains(QStringLiteral("ERROR"), QStringLiteral("thumbnail")));
        }
    }

    void unreadableThumbnail()
    {
        image(QStringLiteral("a.png"), 600, 800);
        auto page = existingPage(QStringLiteral("Page-0.html"), pageWithImage(QStringLiteral("a.png")));
        QSignalSpy console(page.get(), &Pellix::Page::emitConsoleMessage);
        // The file exists but cannot be decoded as an image, which is reported, unlike the missing
        // file further down.
        QVERIFY(writeFile(m_html + QStringLiteral("/broken.png"), "not an image"));
        page->layout()->updateThumbnail(m_html + QStringLiteral("/broken.png"), QRect(), 0);
        QCOMPARE(console.count(), 1);
        QCOMPARE(console.at(0).at(0).toString(), QStringLiteral("Content for thumbnail is missing"));
        // A missing file is passed over in silence.
        page->layout()->updateThumbnail(m_html + QStringLiteral("/gone.png"), QRect(), 0);
        // Still 1, the message from the broken file.
        QCOMPARE(console.count(), 1);
    }

    // A page that lives on another thread is not parsed: parsing makes a
    // web view.
    void parsingOffTheUserInterfaceThread()
    {
        image(QStringLiteral("a.png"), 300, 400);
        writeFile(m_html + QStringLiteral("/Page-0.html"), pageWithImage(QStringLiteral("a.png")));
        QThread worker;
        worker.start();
        // Page-9.html does not exist, so the constructor has nothing to load. There is no parent
        // because Qt refuses to move an object that has one to another thread.
        auto* page = new MangaPage(m_html + QStringLiteral("/Page-9.html"), QString(), nullptr);
        // Now the layout points at a page that could be loaded, so staying unloaded after parse()
        // shows that parsing was refused.
        page->layout()->setFilePath(m_html + QStringLiteral("/Page-0.html"), 0);
        page->moveToThread(&worker);
        LogCapture capture;
        // Called from the test's own thread: what counts is the thread the page lives on, not the
        // one that calls.
        page->parse();
        QVERIFY(capture.contains(QStringLiteral("WARN"), QStringLiteral("Parsing page: Non UI Thread")));
        QVERIFY(!page->layout()->isLoaded());
        QCOMPARE(page->imagePath(), QString());
        // The page belongs to the worker, so it is deleted there, not directly from here. The
        // thread must have ended before the QThread goes out of scope, hence the wait, limited to
        // ten seconds.
        page->deleteLater();
        worker.quit();
        QVERIFY(worker.wait(10000));
    }
};

SL_TEST_MAIN(MangaPageTest)
#include "tst_mangapage.moc"
