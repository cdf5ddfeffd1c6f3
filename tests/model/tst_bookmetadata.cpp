/*
 * Checks the settings of a book, the names and parsers of their enumerations, the stamp kept in
 * the source field, the copying of an HTML table of contents into the book, and how package paths
 * are resolved. The value tests work in memory; the tests for copying and links build a small
 * folder tree of their own in each row. Both of the latter concern one rule: a path taken from a
 * book may only be used when it leads inside the book folder.
 */
#include "TestMain.h"

#include "TestFiles.h"

#include "AppInfo.h"
#include "BookMetadata.h"
#include "LogCapture.h"
#include "PackagePath.h"

#include <QTemporaryDir>

namespace {

using TestFiles::readAll;
using TestFiles::writeFile;

} // namespace

// Table-driven for the larger part: a _data function lists the rows and the function of the same
// name without the suffix runs once for each.
class BookMetadataTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void defaults()
    {
        const BookMetadata m;
        QVERIFY(m.title().isEmpty());
        QVERIFY(m.source().isEmpty());
        QVERIFY(m.htmlTocPath().isEmpty());
        QVERIFY(m.coverImage().id().isEmpty() && m.coverImage().path().isEmpty());
        QCOMPARE(m.writingMode(), HorizontalLR);
        QCOMPARE(m.borderColor(), QColor(Qt::black));
        QCOMPARE(m.borderWidth(), 3);
        // A fresh object has no paths, so there is nothing left to copy and both flags start as
        // true.
        QVERIFY(m.isHtmlTocInBook());
        QVERIFY(m.isCoverInBook());
    }

    void pathSettersLeaveTheBook()
    {
        BookMetadata m;
        // Setting a path clears its flag even when the path is empty, since the setter cannot know
        // that a file lies in the book.
        m.setHtmlTocPath(QString());
        QVERIFY(!m.isHtmlTocInBook());
        m.setCoverImage(CoverImage());
        QVERIFY(!m.isCoverInBook());
        // With no path there is nothing to copy, which counts as success. The flag still stays
        // false, as the copy below shows.
        QVERIFY(m.copyHtmlTocIntoBook(m_dir.filePath(QStringLiteral("content.opf"))));

        // A copy carries the flags.
        BookMetadata copy;
        copy = m;
        QVERIFY(!copy.isHtmlTocInBook());
        QVERIFY(!copy.isCoverInBook());
    }

    // Each mode is a number of two bits: 1 stands for right to left and 2 for vertical. Each
    // setter may change its own bit only.
    void writingModeBits_data()
    {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<bool>("vertical");
        QTest::addColumn<int>("afterRtl");
        QTest::addColumn<int>("afterVertical");
        // Mode 1 already has the first bit, so setting it again leaves 1; adding vertical gives 1
        // + 2 = 3.
        QTest::newRow("vertical on rl") << 1 << true << true << 1 << 3;
        QTest::newRow("clear rtl of vertical-rl") << 3 << false << true << 2 << 2;
        QTest::newRow("lr stays") << 0 << false << false << 0 << 0;
        // From 3, clearing right to left leaves 2, and clearing vertical then leaves 0.
        QTest::newRow("clear both") << 3 << false << false << 2 << 0;
    }
    void writingModeBits()
    {
        QFETCH(int, mode);
        QFETCH(bool, rightToLeft);
        QFETCH(bool, vertical);
        QFETCH(int, afterRtl);
        QFETCH(int, afterVertical);
        BookMetadata m;
        m.setWritingMode(WritingMode(mode));
        m.setRightToLeft(rightToLeft);
        // Checked between the two setters, so a setter that disturbs the other's bit is caught at
        // the step where it happens.
        QCOMPARE(int(m.writingMode()), afterRtl);
        m.setVertical(vertical);
        QCOMPARE(int(m.writingMode()), afterVertical);
        QCOMPARE(m.isRightToLeft(), rightToLeft);
        QCOMPARE(m.isVertical(), vertical);
    }

    void enumerationNames()
    {
        QCOMPARE(orientationLockName(OrientationLock::Portrait), QStringLiteral("portrait"));
        QCOMPARE(orientationLockName(OrientationLock::Landscape), QStringLiteral("landscape"));
        QCOMPARE(orientationLockName(OrientationLock::None), QStringLiteral("none"));
        // A value outside the enumeration gets the name for no lock.
        QCOMPARE(orientationLockName(OrientationLock(9)), QStringLiteral("none"));
        const QStringList modes{"horizontal-lr", "horizontal-rl", "vertical-lr", "vertical-rl"};
        for (int mode = 0; mode < 4; ++mode) {
            // The position in the list is the number of the mode, so naming and parsing are tested
            // as inverses of each other.
            QCOMPARE(writingModeName(mode), modes.at(mode));
            QCOMPARE(int(parseWritingMode(modes.at(mode))), mode);
        }
        // An unknown mode falls back to the default and is not cut down to its two low bits: 7
        // would otherwise become 3, which is "vertical-rl".
        QCOMPARE(writingModeName(7), QStringLiteral("horizontal-lr"));
        QCOMPARE(layoutTypeName(LayoutType::None), QStringLiteral("none"));
        QCOMPARE(layoutTypeName(LayoutType::SinglePage), QStringLiteral("singlepage"));
        QCOMPARE(layoutTypeName(LayoutType::DoublePageSpread), QStringLiteral("doublepagespread"));
        QCOMPARE(startSideName(StartSide::StartLeft), QStringLiteral("start-left"));
        QCOMPARE(startSideName(StartSide::StartRight), QStringLiteral("start-right"));
        QCOMPARE(startSideName(StartSide(5)), QStringLiteral("start-left"));
    }

    void parsing_data()
    {
        // Every text goes through all four parsers. Only the one it belongs to recognises it; the
        // others must give their fallbacks: orientation 2 (none), and 0 for writing mode, layout
        // and start side.
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("orientation");
        QTest::addColumn<int>("writing");
        QTest::addColumn<int>("layout");
        QTest::addColumn<int>("side");
        // Upper case is accepted, so the comparison ignores case; "Vertical-RL" and "START-RIGHT"
        // below test this for the other parsers.
        QTest::newRow("capitals") << "LANDSCAPE" << 1 << 0 << 0 << 0;
        QTest::newRow("portrait") << "Portrait" << 0 << 0 << 0 << 0;
        QTest::newRow("unknown") << "sideways" << 2 << 0 << 0 << 0;
        // Empty text behaves like an unknown word and is no error.
        QTest::newRow("empty") << "" << 2 << 0 << 0 << 0;
        QTest::newRow("vertical-rl") << "Vertical-RL" << 2 << 3 << 0 << 0;
        QTest::newRow("spread") << "DoublePageSpread" << 2 << 0 << 2 << 0;
        QTest::newRow("single") << "singlepage" << 2 << 0 << 1 << 0;
        QTest::newRow("right") << "START-RIGHT" << 2 << 0 << 0 << 1;
    }
    void parsing()
    {
        QFETCH(QString, text);
        QFETCH(int, orientation);
        QFETCH(int, writing);
        QFETCH(int, layout);
        QFETCH(int, side);
        QCOMPARE(int(parseOrientationLock(text)), orientation);
        QCOMPARE(int(parseWritingMode(text)), writing);
        QCOMPARE(int(parseLayoutType(text)), layout);
        QCOMPARE(int(parseStartSide(text)), side);
    }

    void bookTypeLabels()
    {
        QCOMPARE(bookTypeDisplayName(BookType::Comic), QStringLiteral("Comic Book"));
        // Manga shares the label of comic books, so the label cannot be used to tell the two types
        // apart.
        QCOMPARE(bookTypeDisplayName(BookType::Manga), QStringLiteral("Comic Book"));
        QCOMPARE(bookTypeDisplayName(BookType::Kids), QStringLiteral("Kids' Book"));
        QCOMPARE(bookTypeDisplayName(BookType::Other), QStringLiteral("Book"));
    }

    // The source is a list of parts joined by "#". An update drops empty parts and those that
    // contain the program's short name, keeps the others in order and puts the current stamp last.
    void sourceStamp_data()
    {
        const QString s = appVersionStamp();
        QTest::addColumn<QString>("source");
        QTest::addColumn<QString>("stamped");
        QTest::newRow("empty") << "" << s;
        // A foreign part stays in front of the stamp, which is the form that refusesOtherBooks in
        // the factory test expects to be refused.
        QTest::newRow("foreign") << "A"
                                 << "A#" + s;
        // Splits into "A", the old stamp and "B". The middle part goes, and "A" and "B" close up
        // before the new stamp.
        QTest::newRow("foreign around an old stamp") << "A#TZRA/1.002/abc/win#B"
                                                     << "A#B#" + s;
        // The short name counts anywhere in a part, not just at its start, and the whole part is
        // dropped with it.
        QTest::newRow("short name inside a part") << "made-by-TZRA-tools" << s;
        QTest::newRow("empty parts dropped") << "##A##TZRA/1/2/win#"
                                             << "A#" + s;
        // In small letters the name is not recognised, so this part is kept like any foreign one.
        QTest::newRow("short name compared with case") << "tzra/1.0"
                                                       << "tzra/1.0#" + s;
        QTest::newRow("current stamp only") << s << s;
    }
    void sourceStamp()
    {
        QFETCH(QString, source);
        QFETCH(QString, stamped);
        BookMetadata m;
        m.setSource(source);
        // Has to exist before the update, as it is meant to catch what that call logs.
        LogCapture log;
        QCOMPARE(m.updateSourceStamp(), stamped);
        QCOMPARE(m.source(), stamped);
        // The log holds the source as it was before the update, in full.
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Previous source was ") + source));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Current stamp is ") + appVersionStamp()));
        // A second update changes nothing: the stamp is taken out and added again, so stamps do
        // not pile up with each save.
        QCOMPARE(m.updateSourceStamp(), stamped);
    }

    void tocCopiedIntoTheBook_data()
    {
        QTest::addColumn<QString>("tocPath"); // relative to the test folder, or below the book
        QTest::addColumn<bool>("absolute");
        QTest::addColumn<bool>("copied");
        QTest::addColumn<QString>("resultPath");
        QTest::newRow("absolute, outside") << "chosen/contents.html" << true << true << "contents.html";
        QTest::newRow("relative, inside the book") << "extra/contents.html" << false << true << "contents.html";
        // Source and target are the same file here; that counts as copied although a file of this
        // name exists.
        QTest::newRow("already at its place") << "book/contents.html" << true << true << "contents.html";
        // The file it leads to does exist, so this row fails only because a relative path leaves
        // the book.
        QTest::newRow("relative, climbing out")
            << "../chosen/contents.html" << false << false << "../chosen/contents.html";
        // The result column stays empty since a failed copy is compared with the path that was
        // given.
        QTest::newRow("missing file") << "chosen/none.html" << true << false << "";
    }
    void tocCopiedIntoTheBook()
    {
        QFETCH(QString, tocPath);
        QFETCH(bool, absolute);
        QFETCH(bool, copied);
        QFETCH(QString, resultPath);
        QTemporaryDir dir;
        const QString book = dir.filePath(QStringLiteral("book"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("chosen/contents.html")), "<html>chosen</html>"));
        QVERIFY(writeFile(book + QStringLiteral("/extra/contents.html"), "<html>extra</html>"));
        QVERIFY(writeFile(book + QStringLiteral("/contents.html"), "<html>in place</html>"));
        // The target name must be free for a copy, as the next test shows, so the file stays only
        // in the row that is about it.
        if (QTest::currentDataTag() != QLatin1String("already at its place"))
            QFile::remove(book + QStringLiteral("/contents.html"));

        BookMetadata m;
        // Relative paths are taken from this folder, so it has to be set before the copy.
        m.setFolder(book);
        const QString given = absolute ? dir.filePath(tocPath) : tocPath;
        m.setHtmlTocPath(given);
        LogCapture log;
        QCOMPARE(m.copyHtmlTocIntoBook(book + QStringLiteral("/content.opf")), copied);
        QCOMPARE(m.isHtmlTocInBook(), copied);
        // Success replaces the path with one relative to the book; failure leaves the given path
        // untouched, so the user's choice is not lost.
        QCOMPARE(m.htmlTocPath(), copied ? resultPath : given);
        if (copied) {
            QVERIFY(QFileInfo::exists(book + QStringLiteral("/contents.html")));
        } else {
            QVERIFY(!QFileInfo::exists(book + QStringLiteral("/contents.html")));
            QVERIFY(log.contains(QStringLiteral("WARN"), QStringLiteral("HTML table of contents")));
        }

        // Once inside, a second call copies nothing.
        if (copied) {
            // Deletes the copy to make a second one visible. The flag is already set, so the call
            // returns true without looking for the file, which stays gone.
            QFile::remove(book + QStringLiteral("/contents.html"));
            QVERIFY(m.copyHtmlTocIntoBook(book + QStringLiteral("/content.opf")));
            QVERIFY(!QFileInfo::exists(book + QStringLiteral("/contents.html")));
        }
    }

    // The book's own file of that name is not overwritten by another page.
    void tocCopyKeepsAnExistingFile()
    {
        QTemporaryDir dir;
        const QString book = dir.filePath(QStringLiteral("book"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("chosen/toc.html")), "<html>new</html>"));
        QVERIFY(writeFile(book + QStringLiteral("/toc.html"), "<html>old</html>"));
        BookMetadata m;
        m.setFolder(book);
        m.setHtmlTocPath(dir.filePath(QStringLiteral("chosen/toc.html")));
        // Failure is reported and the flag stays false, so the metadata does not claim the other
        // file as its own.
        QVERIFY(!m.copyHtmlTocIntoBook(book + QStringLiteral("/content.opf")));
        QVERIFY(!m.isHtmlTocInBook());
        // The content is read back, because an overwritten file would still exist under the same
        // name.
        QCOMPARE(readAll(book + QStringLiteral("/toc.html")), QByteArray("<html>old</html>"));
    }

    // Paths judged by their text. An empty result column means that the href is refused.
    void packagePaths_data()
    {
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("href");
        QTest::addColumn<QString>("resolved");
        QTest::newRow("plain") << "/book"
                               << "toc.ncx"
                               << "/book/toc.ncx";
        QTest::newRow("sub-folder") << "/book"
                                    << "misc/vl_book.log"
                                    << "/book/misc/vl_book.log";
        // The slash at the end of the folder is not doubled, and "html/../html/." shrinks to
        // "html" before the path is returned.
        QTest::newRow("dot segments inside") << "/book/"
                                             << "html/../html/./p.html"
                                             << "/book/html/p.html";
        QTest::newRow("climbing out") << "/book"
                                      << "../etc/passwd" << QString();
        // Where the path ends decides: it leaves the folder but comes back, so it is accepted.
        QTest::newRow("climbing out and back") << "/book"
                                               << "../book/toc.ncx"
                                               << "/book/toc.ncx";
        // "/bookshelf" begins with the letters of "/book". A plain prefix comparison would accept
        // it, so the check has to stop at a folder boundary.
        QTest::newRow("sibling with a common prefix") << "/book"
                                                      << "../bookshelf/x" << QString();
        QTest::newRow("absolute inside") << "/book"
                                         << "/book/a/b.html"
                                         << "/book/a/b.html";
        QTest::newRow("absolute outside") << "/book"
                                          << "/etc/passwd" << QString();
        // The folder itself is no file in the book and is refused as well.
        QTest::newRow("the folder itself") << "/book"
                                           << "." << QString();
        QTest::newRow("empty href") << "/book"
                                    << "" << QString();
        // A relative folder gives no fixed place to measure against, so even a harmless href gives
        // null.
        QTest::newRow("relative folder") << "book"
                                         << "toc.ncx" << QString();
        QTest::newRow("no folder") << ""
                                   << "toc.ncx" << QString();
    }
    void packagePaths()
    {
        QFETCH(QString, folder);
        QFETCH(QString, href);
        QFETCH(QString, resolved);
        const QString result = PackagePath::resolveInside(folder, href);
        QCOMPARE(result, resolved);
        // QCOMPARE takes a null and an empty string as equal, so this line makes sure that a
        // refusal is really null.
        QCOMPARE(result.isNull(), resolved.isNull());
    }

    // Where a path leads counts, not only how it is written.
    void packagePathsThroughLinks_data()
    {
        // An empty link means that the row makes none. The last column says whether the path is
        // accepted.
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("folder");
        QTest::addColumn<QString>("href");
        QTest::addColumn<bool>("inside");
        QTest::newRow("file linked out") << "book/a.html"
                                         << "outside/a.html"
                                         << "book"
                                         << "a.html" << false;
        // An absolute target is used as it stands, the other targets are placed in the temporary
        // folder.
        QTest::newRow("file linked to a device") << "book/a.html"
                                                 << "/dev/zero"
                                                 << "book"
                                                 << "a.html" << false;
        QTest::newRow("file linked inside") << "book/a.html"
                                            << "book/html/real.html"
                                            << "book"
                                            << "a.html" << true;
        // The file does not exist yet, so the answer has to come from the nearest folder that
        // does, here the link.
        QTest::newRow("folder linked out, new file below") << "book/misc"
                                                           << "outside"
                                                           << "book"
                                                           << "misc/vl_book.log" << false;
        // Two levels are missing below the link, so the search for an existing folder has to go up
        // more than one step.
        QTest::newRow("folder linked out, deeper below") << "book/misc"
                                                         << "outside"
                                                         << "book"
                                                         << "misc/new/x.log" << false;
        QTest::newRow("folder linked inside") << "book/alias"
                                              << "book/html"
                                              << "book"
                                              << "alias/new.html" << true;
        // The target "." is the temporary folder, so the path leads back out to outside/a.html
        // although it is written below the book.
        QTest::newRow("link to the parent folder") << "book/up"
                                                   << "."
                                                   << "book"
                                                   << "up/outside/a.html" << false;
        // Resolves to the book folder itself, which is refused like "." above; the next row names
        // a file below the same link and is accepted.
        QTest::newRow("link to the book folder itself") << "book/self"
                                                        << "book"
                                                        << "book"
                                                        << "self" << false;
        QTest::newRow("below a link to the book folder") << "book/self"
                                                         << "book"
                                                         << "book"
                                                         << "self/x.html" << true;
        QTest::newRow("dangling link out") << "book/d.html"
                                           << "outside/none.html"
                                           << "book"
                                           << "d.html" << false;
        // Refused although its target would lie in the book: a link whose target does not exist
        // gives no place that could be checked.
        QTest::newRow("dangling link inside") << "book/d.html"
                                              << "book/none.html"
                                              << "book"
                                              << "d.html" << false;
        QTest::newRow("not there yet") << ""
                                       << ""
                                       << "book"
                                       << "new/deeper/x.html" << true;
        // The book folder is a link here, so it must be resolved too before the two places are
        // compared; otherwise each of its files would seem to lie elsewhere.
        QTest::newRow("book reached through a link") << "shelf"
                                                     << "book"
                                                     << "shelf"
                                                     << "html/real.html" << true;
        // Neither folder nor file exists, which must not count as leaving the book, since a new
        // book has to get its paths too.
        QTest::newRow("book not made yet") << ""
                                           << ""
                                           << "nobook"
                                           << "toc.ncx" << true;
    }
    void packagePathsThroughLinks()
    {
        QFETCH(QString, link);
        QFETCH(QString, target);
        QFETCH(QString, folder);
        QFETCH(QString, href);
        QFETCH(bool, inside);
        // A new tree for each row, because several rows make a link with the same name.
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.filePath(QStringLiteral("book/html/real.html")), "<html/>"));
        QVERIFY(writeFile(dir.filePath(QStringLiteral("outside/a.html")), "<html/>"));
        if (!link.isEmpty())
            QVERIFY(
                QFile::link(target.startsWith(QLatin1Char('/')) ? target : dir.filePath(target), dir.filePath(link)));
        const QString result = PackagePath::resolveInside(dir.filePath(folder), href);
        // An accepted path comes back as it was written, only cleaned, and not as the target of
        // the link: "file linked inside" gives book/a.html, not book/html/real.html.
        QCOMPARE(result, inside ? QDir::cleanPath(dir.filePath(folder) + QLatin1Char('/') + href) : QString());
    }
};

SL_TEST_MAIN(BookMetadataTest)
#include "tst_bookmetadata.moc"
