/*
 * Drives the image dock through its replace action, as a user would, and checks what is left on
 * disk. Each test lists images, queues answers in ScriptedDialogs, triggers the action, and then
 * compares files, icons, signals and log lines. ImageBook lays out a book folder with one page
 * image, its thumbnail and a folder outside the book. FailingCopyDock overrides the dock's copy
 * step to record copies and make chosen ones fail. The book folder is static state in
 * VLNetworkAccessManager, so each test that sets it also has to clear it.
 */
#include "TestMain.h"

#include "ImageManagerDock.h"
#include "LogCapture.h"
#include "QFileUtils.h"
#include "ScriptedDialogs.h"
#include "TestFiles.h"
#include "VLNetworkAccessManager.h"
#include "VLSettings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>

using Pellix::Utils::VLNetworkAccessManager;

namespace {

// Writes a picture of one flat colour, so a later test can tell from a single pixel which file it
// is looking at. QImage picks the file format from the suffix of the path.
bool writeImage(const QString& path, const QSize& size, const QColor& colour)
{
    // QImage::save() does not create missing folders, so the parent folder has to be there first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image.save(path);
}

// Samples the centre of the icon's first available size. An icon without sizes ends in a null
// image and so in an invalid colour, which equals none of the colours the tests expect, and the
// comparison fails.
QColor iconColour(QListWidget* list, int row)
{
    const QIcon icon = list->item(row)->icon();
    const QImage image = icon.pixmap(icon.availableSizes().value(0)).toImage();
    return image.isNull() ? QColor() : image.pixelColor(image.width() / 2, image.height() / 2);
}

// Reads the corner pixel, which is enough for the flat pictures written here. A missing or
// unreadable file gives an invalid colour instead of a read outside the image.
QColor fileColour(const QString& path)
{
    const QImage image(path);
    return image.isNull() ? QColor() : image.pixelColor(0, 0);
}

// A book folder with a page image of 600 x 960 (ratio 0.625) and its
// thumbnail, listed in the dock and selected; new images come from a folder
// outside the book.
struct ImageBook
{
    // The paths build on one another: folder needs dir, image needs folder, thumbnail needs image.
    // Members are initialised in the order of their declaration, so that order has to stay as it
    // is below.
    explicit ImageBook(bool withThumbnail = true)
        : folder(dir.filePath(QStringLiteral("book")))
        , image(folder + QStringLiteral("/html/images/page.png"))
        , thumbnail(QFileUtils::thumbnailPath(image))
        , outside(dir.filePath(QStringLiteral("resources")))
    {
        writeImage(image, QSize(600, 960), Qt::red);
        if (withThumbnail)
            writeImage(thumbnail, QSize(300, 480), Qt::red);
        // Read back from disk after the write, so that a test can compare the exact bytes of the
        // file and not just its colour.
        original = TestFiles::readAll(image);
        // Set before the action can run, because the dock refuses to replace images when no book
        // folder is known.
        VLNetworkAccessManager::setBookFolder(folder);
        dock.addImage(image);
        // Making the row current also selects it, and the replace action works on the selection.
        dock.imageList()->setCurrentRow(0);
    }
    // The folder is static and would outlive this book. Clearing it keeps the next test from
    // running against a directory that dir is about to delete.
    ~ImageBook() { VLNetworkAccessManager::setBookFolder(QString()); }

    // A new image outside the book.
    QString newImage(const QString& name, const QSize& size, const QColor& colour = Qt::blue)
    {
        // The outside folder comes into being with the first image written to it; a test that
        // needs it without such an image has to create it.
        const QString path = outside + QLatin1Char('/') + name;
        writeImage(path, size, colour);
        return path;
    }

    QStringList filesBesideTheImage() const
    {
        // QDir::System adds entries such as dangling links, which QDir::Files alone leaves out.
        // Sorting by name gives a fixed order for whole-list comparisons.
        return QDir(QFileInfo(image).absolutePath()).entryList(QDir::Files | QDir::System, QDir::Name);
    }

    // First in the declaration, so it is ready before the paths that use it and deletes its files
    // last, after the dock is gone.
    QTemporaryDir dir;
    QString folder;
    QString image;
    QString thumbnail;
    QString outside;
    QByteArray original;
    // Last in the declaration, so the dock is destroyed while the files it lists still exist.
    ImageManagerDock dock;
};

// A dock whose copies of chosen names fail.
class FailingCopyDock : public ImageManagerDock
{
public:
    // Bare file names of copy targets, one entry for each copy that is to fail. The same name
    // twice makes two copies fail.
    QStringList failingTargets;
    // Every attempted copy in order, as "from -> to" with bare file names; failed attempts are
    // recorded too.
    QStringList copies;

protected:
    // Records first and decides afterwards, so the list shows the full sequence of attempts.
    // Targets that are not listed are really copied by the base class.
    bool copyFile(const QString& from, const QString& to) override
    {
        copies << QFileInfo(from).fileName() + QStringLiteral(" -> ") + QFileInfo(to).fileName();
        if (failingTargets.contains(QFileInfo(to).fileName())) {
            // Takes out one entry, not all equal ones, so each entry is used up by one failure and
            // a later copy to the same name can succeed.
            failingTargets.removeOne(QFileInfo(to).fileName());
            return false;
        }
        return ImageManagerDock::copyFile(from, to);
    }
};

} // namespace

// Replacing page images in place, with the checks and the backup that keep
// the book's pictures safe.
class ImageManagerDockTest : public QObject
{
    Q_OBJECT

private slots:
    // Pins the state of a dock nobody has placed yet: it starts hidden, and the left dock area is
    // not among those allowed.
    void theDock()
    {
        ImageManagerDock dock;
        QCOMPARE(dock.objectName(), QStringLiteral("ImageManager"));
        QCOMPARE(dock.windowTitle(), QStringLiteral("Image Manager"));
        QCOMPARE(dock.type(), 4);
        QCOMPARE(dock.placement, int(PluginPlacement::DockWidget));
        QVERIFY(!dock.visible);
        QVERIFY(dock.isHidden());
        QCOMPARE(dock.allowedAreas(), Qt::RightDockWidgetArea | Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
        QCOMPARE(dock.imageList()->iconSize(), QSize(150, 150));
        QCOMPARE(dock.replaceAction()->text(), QStringLiteral("Replace Image"));
    }

    // Four calls leave two rows: the repeated path and the path without a file are both dropped
    // with a warning, and the other two keep the order in which they were added.
    void listingImages()
    {
        QTemporaryDir dir;
        const QString first = dir.filePath(QStringLiteral("a.png"));
        const QString second = dir.filePath(QStringLiteral("b.jpg"));
        writeImage(first, QSize(40, 60), Qt::green);
        writeImage(second, QSize(40, 60), Qt::yellow);
        ImageManagerDock dock;
        // Created before the calls, since the warnings are written while the images are added.
        LogCapture log;
        dock.addImage(first);
        dock.addImage(first);
        dock.addImage(dir.filePath(QStringLiteral("missing.png")));
        dock.addImage(second);
        QCOMPARE(dock.paths(), (QStringList{first, second}));
        QCOMPARE(dock.imageList()->count(), 2);
        QVERIFY(log.contains("WARN", "Attempting add same file again. Ignored."));
        QVERIFY(log.contains("WARN", "Attempting to add file that does not exist. Ignored."));
        QCOMPARE(iconColour(dock.imageList(), 0), QColor(Qt::green));
        // The row takes the full 150 x 150 although the picture is 40 x 60, so rows do not depend
        // on the shape of their images.
        QCOMPARE(dock.imageList()->item(1)->sizeHint(), QSize(150, 150));
        QVERIFY(dock.imageList()->item(0)->text().isEmpty());

        dock.clear();
        QCOMPARE(dock.imageList()->count(), 0);
        QVERIFY(dock.paths().isEmpty());
    }

    void nothingSelectedAsksNothing()
    {
        ImageBook book;
        // ImageBook has selected row 0. clearSelection() leaves the current row where it is, so
        // this also shows that the dock goes by the selection and not by the current row.
        book.dock.imageList()->clearSelection();
        ScriptedDialogs dialogs;
        LogCapture log;
        book.dock.replaceAction()->trigger();
        QVERIFY(log.contains("WARN", "Incorrect selection"));
        QVERIFY(dialogs.asked().isEmpty());
    }

    // The column "refused" stands for the size message and "asked" for the ratio question. The
    // answer is read only in rows that ask, so the others carry 0.
    void sizeAndRatioChecks_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("replaced");
        // One pixel above 1920 is refused outright, without the ratio question, while a side of
        // exactly 1920 in the next row still passes.
        QTest::newRow("1921 x 1000 is too large") << QSize(1921, 1000) << true << false << 0 << false;
        QTest::newRow("1920 x 1920 is not, its ratio asks")
            << QSize(1920, 1920) << false << true << int(QMessageBox::Ok) << true;
        // 300 / 480 is exactly the 0.625 of the 600 x 960 page image, so a smaller picture of the
        // same shape goes in without a question.
        QTest::newRow("ratio 0.6250") << QSize(300, 480) << false << false << 0 << true;
        // 1201 / 1920 is about 0.6255, some 0.0005 away from 0.625, and is let through; 600 / 800
        // is 0.75, off by 0.125, and asks.
        QTest::newRow("ratio 0.6255") << QSize(1201, 1920) << false << false << 0 << true;
        QTest::newRow("ratio 0.75, kept") << QSize(600, 800) << false << true << int(QMessageBox::Cancel) << false;
        QTest::newRow("ratio 0.75, taken") << QSize(600, 800) << false << true << int(QMessageBox::Ok) << true;
    }

    void sizeAndRatioChecks()
    {
        QFETCH(QSize, size);
        QFETCH(bool, refused);
        QFETCH(bool, asked);
        QFETCH(int, answer);
        QFETCH(bool, replaced);
        ImageBook book;
        const QString chosen = book.newImage(QStringLiteral("new.png"), size);
        // The file dialog is expected to open in this folder, which the check of file.dir below
        // relies on.
        VLSettings::instance()->setPath(VLSettings::ResourcesDir, book.outside);
        ScriptedDialogs dialogs;
        dialogs.answerOpenFile(chosen);
        // An answer is queued only where a question is due.
        if (asked)
            dialogs.answerMessage(QMessageBox::StandardButton(answer));
        QSignalSpy done(&book.dock, &ImageManagerDock::imageReplaced);
        QSignalSpy failed(&book.dock, &ImageManagerDock::imageReplaceFailed);

        book.dock.replaceAction()->trigger();

        const ScriptedDialogs::Asked file = dialogs.last(ScriptedDialogs::OpenFile);
        QCOMPARE(file.title, QStringLiteral("Choose Image to Replace"));
        // The recorded dir holds the start folder and the file filter joined by ";;".
        QCOMPARE(file.dir, book.outside + QStringLiteral(";;Images (*.png)"));
        QStringList messages;
        for (const ScriptedDialogs::Asked& message : dialogs.asked()) {
            if (message.kind == ScriptedDialogs::Message)
                messages << message.text;
        }
        QStringList expected;
        if (refused)
            expected
                << "This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920.";
        if (asked)
            expected << "This image has different aspect ratio than that of the original image. It may cause problems."
                        " Do you still want to continue?";
        // The whole list is compared, so a message too many fails the row just as a missing one
        // does.
        QCOMPARE(messages, expected);
        if (asked) {
            QCOMPARE(dialogs.last(ScriptedDialogs::Message).buttons, QMessageBox::Ok | QMessageBox::Cancel);
            QCOMPARE(dialogs.last(ScriptedDialogs::Message).title, QStringLiteral("Storyloom"));
        }

        QCOMPARE(done.count(), replaced ? 1 : 0);
        // Neither a refusal for size nor a Cancel counts as a failure: both end without any
        // signal.
        QCOMPARE(failed.count(), 0);
        // Compares bytes, so the page image has to be an exact copy of the chosen file and not a
        // picture encoded anew.
        QCOMPARE(TestFiles::readAll(book.image), replaced ? TestFiles::readAll(chosen) : book.original);
        QCOMPARE(fileColour(book.thumbnail), replaced ? QColor(Qt::blue) : QColor(Qt::red));
        // The same two names in every row: after a replacement no backup is left behind, and after
        // a refusal none was made.
        QCOMPARE(book.filesBesideTheImage(), (QStringList{"page.png", "page_thumb.png"}));
        QCOMPARE(iconColour(book.dock.imageList(), 0), replaced ? QColor(Qt::blue) : QColor(Qt::red));
    }

    // Replaces the second of two images, so that a dock which appended the new icon or touched row
    // 0 would be noticed.
    void theNewThumbnailAtTheSameRow()
    {
        ImageBook book;
        const QString other = book.folder + QStringLiteral("/html/images/other.png");
        writeImage(other, QSize(600, 960), Qt::green);
        book.dock.addImage(other);
        book.dock.imageList()->setCurrentRow(1);
        ScriptedDialogs dialogs;
        // 300 x 480 matches the 0.625 of the old picture, so no ratio question comes up and no
        // message answer is needed.
        dialogs.answerOpenFile(book.newImage(QStringLiteral("new.png"), QSize(300, 480), Qt::magenta));
        QSignalSpy done(&book.dock, &ImageManagerDock::imageReplaced);
        book.dock.replaceAction()->trigger();
        QCOMPARE(done.count(), 1);
        QCOMPARE(book.dock.paths(), (QStringList{book.image, other}));
        QCOMPARE(iconColour(book.dock.imageList(), 0), QColor(Qt::red));
        QCOMPARE(iconColour(book.dock.imageList(), 1), QColor(Qt::magenta));
        QCOMPARE(fileColour(other), QColor(Qt::magenta));
    }

    void aMissingThumbnailIsReportedAndTheReplacementGoesOn()
    {
        // Leaves out the thumbnail file, so the dock's attempt to remove the old one fails.
        ImageBook book(false);
        ScriptedDialogs dialogs;
        dialogs.answerOpenFile(book.newImage(QStringLiteral("new.png"), QSize(300, 480)));
        // Both signals write into one list, which keeps their order: the failure message comes
        // first and "replaced" after it. Two separate spies would not show that.
        QStringList heard;
        connect(&book.dock, &ImageManagerDock::imageReplaceFailed, this,
                [&](const QString& message) { heard << message; });
        connect(&book.dock, &ImageManagerDock::imageReplaced, this, [&] { heard << QStringLiteral("replaced"); });
        LogCapture log;
        book.dock.replaceAction()->trigger();
        QCOMPARE(heard,
                 (QStringList{"Can not replace the current image thumb file. Image remove failed.", "replaced"}));
        QVERIFY(log.contains("WARN", "Cannot remove the old thumb image file. Image delete failed."));
        QCOMPARE(fileColour(book.image), QColor(Qt::blue));
        // The backup goes even though the thumbnail step reported a failure, because the page
        // image itself was replaced.
        QVERIFY(!QFile::exists(book.image + QStringLiteral(".temp")));
    }

    void aFailedCopyPutsTheOldImageBack()
    {
        // The chosen file is a link to the page's thumbnail, which the
        // replacement removes before it copies: the copy fails for real.
        ImageBook book;
        // While the file is being checked, the link still leads to a readable 300 x 480 picture,
        // so size and ratio pass. Once the thumbnail is removed, the link points nowhere and the
        // copy has no source.
        const QString link = book.outside + QStringLiteral("/link.png");
        // No image is written outside the book in this test, so the folder for the link has to be
        // made here.
        QDir().mkpath(book.outside);
        QVERIFY(QFile::link(book.thumbnail, link));
        ScriptedDialogs dialogs;
        dialogs.answerOpenFile(link);
        QSignalSpy done(&book.dock, &ImageManagerDock::imageReplaced);
        QSignalSpy failed(&book.dock, &ImageManagerDock::imageReplaceFailed);
        LogCapture log;

        book.dock.replaceAction()->trigger();

        QCOMPARE(done.count(), 0);
        // One message for the failed copy and no second one, since putting the old image back
        // succeeded.
        QCOMPARE(failed.count(), 1);
        QCOMPARE(failed.at(0).at(0).toString(),
                 QStringLiteral("Can not copy selected file to new location. Image replace failed."));
        QVERIFY(log.contains("WARN", "Cannot copy selected file to new location. Image replace failed."));
        QCOMPARE(TestFiles::readAll(book.image), book.original);
        // The backup is gone once the image is restored. The thumbnail removed before the copy
        // does not come back.
        QCOMPARE(book.filesBesideTheImage(), QStringList{"page.png"});
    }

    // Sets up its own book because ImageBook holds a plain dock, and this test needs one whose
    // copies can fail.
    void aFailedRestoreKeepsTheBackupAndSaysWhere()
    {
        QTemporaryDir dir;
        const QString folder = dir.filePath(QStringLiteral("book"));
        const QString image = folder + QStringLiteral("/page.png");
        writeImage(image, QSize(600, 960), Qt::red);
        const QByteArray original = TestFiles::readAll(image);
        writeImage(dir.filePath(QStringLiteral("new.png")), QSize(300, 480), Qt::blue);
        VLNetworkAccessManager::setBookFolder(folder);
        FailingCopyDock dock;
        // The first entry fails the copy of new.png onto the page, the second the copy of the
        // backup onto the page. The backup itself goes to page.png.temp, which is not listed, and
        // so is really written.
        dock.failingTargets = QStringList{"page.png", "page.png"};
        dock.addImage(image);
        dock.imageList()->setCurrentRow(0);
        ScriptedDialogs dialogs;
        dialogs.answerOpenFile(dir.filePath(QStringLiteral("new.png")));
        QSignalSpy failed(&dock, &ImageManagerDock::imageReplaceFailed);

        dock.replaceAction()->trigger();
        // Cleared before the comparisons: a failing QCOMPARE returns at once and would leave the
        // folder set for the tests that follow.
        VLNetworkAccessManager::setBookFolder(QString());

        QCOMPARE(dock.copies,
                 (QStringList{"page.png -> page.png.temp", "new.png -> page.png", "page.png.temp -> page.png"}));
        const QString backup = folder + QStringLiteral("/page.png.temp");
        // With both copies onto the page failed, the backup is what still holds the original
        // bytes, so it must not be deleted here.
        QCOMPARE(TestFiles::readAll(backup), original);
        // Only the last message is compared; earlier ones are not looked at.
        QCOMPARE(failed.last().at(0).toString(),
                 QStringLiteral("The original image could not be put back. It is kept at %1.").arg(backup));
    }

    void aStaleBackupIsNeverTouched()
    {
        ImageBook book;
        const QString stale = book.image + QStringLiteral(".temp");
        // Takes the name the backup would normally get, so the dock has to choose another or
        // overwrite this file.
        QVERIFY(TestFiles::writeFile(stale, "the only copy of something"));
        ScriptedDialogs dialogs;
        dialogs.answerOpenFile(book.newImage(QStringLiteral("new.png"), QSize(300, 480)));
        QSignalSpy done(&book.dock, &ImageManagerDock::imageReplaced);
        book.dock.replaceAction()->trigger();
        QCOMPARE(done.count(), 1);
        QCOMPARE(TestFiles::readAll(stale), QByteArray("the only copy of something"));
        // The leftover file is the only extra entry, so the backup made under another name has
        // been removed again.
        QCOMPARE(book.filesBesideTheImage(), (QStringList{"page.png", "page.png.temp", "page_thumb.png"}));
        QCOMPARE(fileColour(book.image), QColor(Qt::blue));
    }

    void theBackupTakesAFreeName()
    {
        QTemporaryDir dir;
        const QString image = dir.filePath(QStringLiteral("book/page.png"));
        writeImage(image, QSize(600, 960), Qt::red);
        TestFiles::writeFile(image + QStringLiteral(".temp"), "stale");
        writeImage(dir.filePath(QStringLiteral("new.png")), QSize(300, 480), Qt::blue);
        VLNetworkAccessManager::setBookFolder(dir.filePath(QStringLiteral("book")));
        // Without failing targets this dock copies as usual and just records the names, which is
        // how the backup's name becomes visible after the file is gone.
        FailingCopyDock dock;
        dock.addImage(image);
        dock.imageList()->setCurrentRow(0);
        ScriptedDialogs dialogs;
        dialogs.answerOpenFile(dir.filePath(QStringLiteral("new.png")));
        dock.replaceAction()->trigger();
        VLNetworkAccessManager::setBookFolder(QString());
        // The backup is the first copy made. With page.png.temp taken, the number goes before the
        // last suffix, giving page.png-1.temp.
        QCOMPARE(dock.copies.first(), QStringLiteral("page.png -> page.png-1.temp"));
        QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("book/page.png-1.temp"))));
        QCOMPARE(TestFiles::readAll(image + QStringLiteral(".temp")), QByteArray("stale"));
    }

    // The kind selects the setup in the test below. An empty message means that the action ends
    // silently.
    void refusedBeforeAnythingChanges_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("message");
        QTest::newRow("an image outside the book") << "outside"
                                                   << "Only images inside the book's folder can be replaced.";
        QTest::newRow("a link out of the book") << "link"
                                                << "Only images inside the book's folder can be replaced.";
        QTest::newRow("no book open") << "no book"
                                      << "Only images inside the book's folder can be replaced.";
        QTest::newRow("an unreadable new file") << "unreadable"
                                                << "The chosen file cannot be read as an image.";
        QTest::newRow("the image itself") << "itself"
                                          << "";
    }

    // Each kind breaks one condition and leaves the rest in order, so the refusal can be put down
    // to that condition. Afterwards the listed file, the page image and the thumbnail must be as
    // they were.
    void refusedBeforeAnythingChanges()
    {
        QFETCH(QString, kind);
        QFETCH(QString, message);
        ImageBook book;
        QString listed = book.image;
        if (kind == QLatin1String("outside")) {
            listed = book.newImage(QStringLiteral("elsewhere.png"), QSize(600, 960), Qt::green);
        } else if (kind == QLatin1String("link")) {
            const QString target = book.newImage(QStringLiteral("elsewhere.png"), QSize(600, 960), Qt::green);
            listed = book.folder + QStringLiteral("/html/images/link.png");
            // The link's own path lies inside the book folder while its target does not, so
            // comparing path strings would let it pass; the link has to be followed.
            QVERIFY(QFile::link(target, listed));
        } else if (kind == QLatin1String("no book")) {
            VLNetworkAccessManager::setBookFolder(QString());
        }
        // ImageBook has already listed the page image, so the list is emptied to make the image
        // under test row 0.
        book.dock.clear();
        book.dock.addImage(listed);
        book.dock.imageList()->setCurrentRow(0);
        // For the link this reads the target, so the later comparison guards the file outside the
        // book.
        const QByteArray listedBefore = TestFiles::readAll(listed);
        ScriptedDialogs dialogs;
        // A readable picture of the right shape, which would be accepted if the earlier checks did
        // not stop the action.
        QString chosen = book.newImage(QStringLiteral("new.png"), QSize(300, 480));
        if (kind == QLatin1String("unreadable")) {
            chosen = book.outside + QStringLiteral("/text.png");
            TestFiles::writeFile(chosen, "not an image");
        } else if (kind == QLatin1String("itself")) {
            // Choosing the listed image itself would mean copying a file onto itself; it ends with
            // no message, no signal and no change.
            chosen = book.image;
        }
        dialogs.answerOpenFile(chosen);
        QSignalSpy done(&book.dock, &ImageManagerDock::imageReplaced);
        QSignalSpy failed(&book.dock, &ImageManagerDock::imageReplaceFailed);

        book.dock.replaceAction()->trigger();

        QCOMPARE(dialogs.count(ScriptedDialogs::Message), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty())
            QCOMPARE(dialogs.last(ScriptedDialogs::Message).text, message);
        // Refused in the book: no file was offered.
        QCOMPARE(dialogs.count(ScriptedDialogs::OpenFile),
                 kind == QLatin1String("unreadable") || kind == QLatin1String("itself") ? 1 : 0);
        // Counts cannot be negative, so a sum of 0 means that neither signal came.
        QCOMPARE(done.count() + failed.count(), 0);
        QCOMPARE(TestFiles::readAll(listed), listedBefore);
        QCOMPARE(TestFiles::readAll(book.image), book.original);
        QCOMPARE(fileColour(book.thumbnail), QColor(Qt::red));
    }
};

// The moc file is included below because the Q_OBJECT class is defined in this source file, so its
// meta-object code has to be compiled together with it.
SL_TEST_MAIN(ImageManagerDockTest)
#include "tst_imagemanagerdock.moc"
