/*
 * Checks that copying an HTML page also copies the files it loads from below its own folder, and
 * leaves out files from elsewhere. The page itself is copied before the call returns; the rest
 * follows while a hidden web view loads it. The tests therefore watch the application's QWebView
 * widgets: after a successful call they wait until none is left, and after a failed one there must
 * be none at all.
 */
#include "TestMain.h"

#include "SignalWait.h"

#include "LogCapture.h"
#include "QFileUtils.h"

#include <QImage>
#include <QTemporaryDir>
#include <QWebView>

namespace {

// Creates the parent folders first, so callers can name files in folders that don't exist yet.
bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

bool writeImage(const QString& path)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(3, 3, QImage::Format_RGB32);
    image.fill(Qt::red);
    return image.save(path, "PNG");
}

// Every file below a folder, relative, sorted.
QStringList filesBelow(const QString& root)
{
    QStringList files;
    QDirIterator it(root, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
    while (it.hasNext())
        files << QDir(root).relativeFilePath(it.next());
    files.sort();
    return files;
}

// allWidgets() also returns hidden widgets without a parent. Any QWebView counts, so a test must
// not keep one of its own while it uses this check.
bool hiddenViewsGone()
{
    for (QWidget* widget : QApplication::allWidgets()) {
        if (qobject_cast<QWebView*>(widget))
            return false;
    }
    return true;
}

} // namespace

class CopyHtmlWithDependenciesTest : public QObject
{
    Q_OBJECT

private slots:
    void copiesWhatThePageLoadsFromItsFolder()
    {
        QTemporaryDir root;
        const QString source = root.filePath("source");
        // One level deeper than the source: a file copied by a path that
        // leads out of the page's folder would land beside the book.
        const QString target = root.filePath("deep/book");
        QVERIFY(QDir().mkpath(target));
        QVERIFY(writeImage(source + "/images/a.png"));
        QVERIFY(writeImage(source + "/images/scripted.png"));
        QVERIFY(writeBytes(source + "/css/style.css", "body { margin: 0; }"));
        QVERIFY(writeImage(root.filePath("outside.png")));
        QVERIFY(writeImage(root.filePath("elsewhere/linked.png")));
        // The link makes a file from outside look as if it lay below the source folder. Only
        // resolving the path shows where it really is.
        QVERIFY(QFile::link(root.filePath("elsewhere"), source + "/link"));
        // The images cover the ways to leave the folder: a relative path, an absolute file URL, a
        // link and a remote address. The scripted image exists in the source, so its absence from
        // the copy shows that images added by a script are not followed.
        const QString page = QStringLiteral("<html><head><link rel='stylesheet' href='css/style.css'></head><body>"
                                            "<img src='images/a.png'>"
                                            "<img src='../outside.png'>"
                                            "<img src='%1'>"
                                            "<img src='link/linked.png'>"
                                            "<img src='http://127.0.0.1:9/remote.png'>"
                                            "<script>document.write(\"<img src='images/scripted.png'>\");</script>"
                                            "</body></html>")
                                 .arg(QUrl::fromLocalFile(root.filePath("outside.png")).toString());
        QVERIFY(writeBytes(source + "/toc.html", page.toUtf8()));

        LogCapture logs;
        QVERIFY(QFileUtils::copyHtmlWithDependencies(source + "/toc.html", QDir(target), "contents.html"));
        QVERIFY(QFileInfo::exists(target + "/contents.html"));
        // The hidden view goes once the page has loaded.
        SignalWait gone;
        // The event loop has not run since the copy call, so the view is still there to connect
        // to.
        for (QWidget* widget : QApplication::allWidgets()) {
            if (qobject_cast<QWebView*>(widget))
                gone.on(widget, &QObject::destroyed);
        }
        QVERIFY(gone.until(hiddenViewsGone));

        QCOMPARE(filesBelow(root.filePath("deep")),
                 QStringList({"book/contents.html", "book/css/style.css", "book/images/a.png"}));
        // Only the original may exist. Copied by its relative path, the file would land in "deep",
        // one level above the book.
        QCOMPARE(filesBelow(root.path()).filter("outside.png").size(), 1);
        // The outside file (asked for twice, loaded once) and the link out.
        QCOMPARE(logs.count("WARN", "Not copying"), 2);
    }

    void failedPageCopy_data()
    {
        QTest::addColumn<bool>("sourceExists");
        QTest::addColumn<bool>("targetTaken");
        QTest::newRow("missing page") << false << false;
        QTest::newRow("target exists") << true << true;
    }
    void failedPageCopy()
    {
        QFETCH(bool, sourceExists);
        QFETCH(bool, targetTaken);
        QTemporaryDir root;
        const QString source = root.filePath("page.html");
        if (sourceExists)
            QVERIFY(writeBytes(source, "<p>new</p>"));
        // In this row the copy must fail because the target file exists already, although the
        // source can be read.
        if (targetTaken)
            QVERIFY(writeBytes(root.filePath("out/page.html"), "<p>old</p>"));
        QDir().mkpath(root.filePath("out"));

        LogCapture logs;
        QVERIFY(!QFileUtils::copyHtmlWithDependencies(source, QDir(root.filePath("out")), "page.html"));
        QVERIFY(logs.contains("WARN", QString("File %1 could not be copied!").arg(source)));
        // Checked without waiting: a page that was not copied must not start a hidden view.
        QVERIFY(hiddenViewsGone());
    }
};

SL_TEST_MAIN(CopyHtmlWithDependenciesTest)
#include "tst_copyhtmlwithdependencies.moc"
