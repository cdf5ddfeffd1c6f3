/*
 * Checks how the previewer program is found and started for a book. The path comes from a stored
 * setting or from the installer's folder; if no program is there, the helper reports one error
 * whose text may link to a download page. Each test sets up these sources in the settings, calls
 * openPreviewer() and then reads the error signal, the log, the stored path or the file the
 * started program writes. init() empties the sources first, since settings outlive a single test.
 */
#include "TestMain.h"

#include "LogCapture.h"
#include "TestFiles.h"

#include "PellixPreviewerHelper.h"
#include "ShellFixtures.h"

#include <QFileSystemWatcher>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

using Pellix::PellixPreviewer::PellixPreviewerHelper;

namespace {

QVariant stored()
{
    // A key that was never written gives an invalid QVariant, which is not equal to a stored empty
    // string; notFound() relies on the difference.
    return QSettings().value(PellixPreviewerHelper::previewerPathKey);
}

} // namespace

class PreviewerHelperTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;

private slots:
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        // A row that sets neither source has to find nothing stored and nothing installed,
        // whatever ran before it.
        QSettings settings;
        settings.remove(PellixPreviewerHelper::previewerPathKey);
        settings.remove(PellixPreviewerHelper::downloadPageKey);
        ShellFixtures::setPreviewerInstallLocation(QString());
    }

    void defaultPath_data()
    {
        QTest::addColumn<QString>("location");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QString() << QString();
        // A folder of blanks only is returned as it is, without a program name. In the other rows
        // the name is appended with exactly one slash, and a blank after a real folder name is not
        // trimmed.
        QTest::newRow("blank") << "   "
                               << "   ";
        QTest::newRow("folder") << "/opt/Pellix Previewer"
                                << "/opt/Pellix Previewer/PellixPreviewer";
        QTest::newRow("trailing slash") << "/opt/previewer/"
                                        << "/opt/previewer/PellixPreviewer";
        QTest::newRow("trailing blank kept") << "/opt/previewer "
                                             << "/opt/previewer /PellixPreviewer";
    }
    void defaultPath()
    {
        QFETCH(QString, location);
        QFETCH(QString, expected);
        // The row without a location keeps the empty one from init().
        if (!location.isNull())
            ShellFixtures::setPreviewerInstallLocation(location);
        QCOMPARE(PellixPreviewerHelper::defaultPreviewerPath(), expected);
    }

    void notFound_data()
    {
        QTest::addColumn<QString>("setting");  // "" none stored
        QTest::addColumn<QString>("location"); // the installer's folder, "" none
        QTest::addColumn<QVariant>("storedAfter");
        const QString gone = QStringLiteral("/nowhere/PellixPreviewer");
        QTest::newRow("nothing stored, nothing installed") << QString() << QString() << QVariant();
        // A stored path that leads nowhere is replaced by the default path, which is empty when
        // nothing is installed. In the row above nothing was stored, so the key stays unwritten.
        QTest::newRow("stored but deleted, nothing installed") << gone << QString() << QVariant(QString());
        QTest::newRow("stored but deleted, installed elsewhere")
            << gone << "/opt/elsewhere" << QVariant(QStringLiteral("/opt/elsewhere/PellixPreviewer"));
        // The default path is stored even though no program is found there.
        QTest::newRow("installed but missing")
            << QString() << "/opt/missing" << QVariant(QStringLiteral("/opt/missing/PellixPreviewer"));
        // A setting of blanks is not empty: it is tried, fails and stays as it was.
        QTest::newRow("blank setting") << "  " << QString() << QVariant(QStringLiteral("  "));
    }
    void notFound()
    {
        QFETCH(QString, setting);
        QFETCH(QString, location);
        QFETCH(QVariant, storedAfter);
        // Writing an empty string would create the key, and the row for nothing stored would no
        // longer test that.
        if (!setting.isEmpty())
            QSettings().setValue(PellixPreviewerHelper::previewerPathKey, setting);
        if (!location.isEmpty())
            ShellFixtures::setPreviewerInstallLocation(location);
        PellixPreviewerHelper helper;
        QSignalSpy errors(&helper, &PellixPreviewerHelper::showErrorDialog);
        LogCapture log;
        helper.openPreviewer(m_temp->filePath(QStringLiteral("book.pebo")));
        // The error is emitted before openPreviewer() returns, so no waiting is needed.
        QCOMPARE(errors.count(), 1);
        const QString message = errors.at(0).at(0).toString();
        // Start and end only, as the sentence about the download page can stand between them;
        // theDownloadPageIsLinked() compares that text in full.
        QVERIFY(message.startsWith(QStringLiteral("Cannot find Pellix Previewer on your computer.")));
        QVERIFY(message.endsWith(QStringLiteral("If Pellix Previewer is installed, please specify its location using "
                                                "the Preferences command, and then try again.")));
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("Opening previewer")));
        QVERIFY(log.contains(QStringLiteral("ERROR"), QStringLiteral("Cannot find Pellix Previewer")));
        QCOMPARE(stored(), storedAfter);
    }

    void theDownloadPageIsLinked_data()
    {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("link");
        QTest::newRow("none") << QString() << QString();
        // The ampersand is escaped in the target and in the visible text, since the message is
        // rich text.
        QTest::newRow("https") << "https://example.org/previewer?a=1&b=2"
                               << "<a href=\"https://example.org/previewer?a=1&amp;b=2\">"
                                  "https://example.org/previewer?a=1&amp;b=2</a>";
        // An address with a quote or tags gets no link at all, rather than an escaped one.
        QTest::newRow("markup in the address") << "https://example.org/\"><b>x" << QString();
        QTest::newRow("not a web page") << "javascript:alert(1)" << QString();
    }
    void theDownloadPageIsLinked()
    {
        QFETCH(QString, page);
        QFETCH(QString, link);
        if (!page.isNull())
            QSettings().setValue(PellixPreviewerHelper::downloadPageKey, page);
        PellixPreviewerHelper helper;
        QSignalSpy errors(&helper, &PellixPreviewerHelper::showErrorDialog);
        // The book need not exist: without a previewer the error comes first.
        helper.openPreviewer(QStringLiteral("/books/a.pebo"));
        const QString message = errors.at(0).at(0).toString();
        if (link.isEmpty()) {
            QVERIFY(!message.contains(QStringLiteral("<a ")));
        } else {
            QCOMPARE(message,
                     QStringLiteral("Cannot find Pellix Previewer on your computer. If you need to install it, "
                                    "please visit ")
                         + link
                         + QStringLiteral(".<br /> If Pellix Previewer is installed, please specify its "
                                          "location using the Preferences command, and then try again."));
        }
    }

    void theStandInStartsWithTheBook_data()
    {
        QTest::addColumn<bool>("fromSetting");
        QTest::newRow("stored location") << true;
        QTest::newRow("installer's location") << false;
    }
    void theStandInStartsWithTheBook()
    {
        QFETCH(bool, fromSetting);
        const QString program = QCoreApplication::applicationDirPath() + QStringLiteral("/PellixPreviewer");
        // The program has to lie beside the test's own binary. Checked here, so that a missing one
        // is not mistaken for a fault of the helper.
        QVERIFY(QFileInfo(program).isExecutable());
        if (fromSetting)
            QSettings().setValue(PellixPreviewerHelper::previewerPathKey, program);
        else
            ShellFixtures::setPreviewerInstallLocation(QCoreApplication::applicationDirPath());
        const QString calls = m_temp->filePath(QStringLiteral("calls.log"));
        // The file has to exist before it is watched, because a watcher cannot take a path that is
        // not there.
        QFile(calls).open(QIODevice::WriteOnly);
        // The started program inherits the environment and learns from it where to write.
        qputenv("PELLIX_PREVIEWER_LOG", QFile::encodeName(calls));
        QFileSystemWatcher watcher({calls});
        QSignalSpy changed(&watcher, &QFileSystemWatcher::fileChanged);

        // The book is given by a bare name. The log is expected to hold its full path in this
        // folder, so the name has to be made absolute before the program gets it.
        QDir::setCurrent(m_temp->path());
        PellixPreviewerHelper helper;
        QSignalSpy errors(&helper, &PellixPreviewerHelper::showErrorDialog);
        // A book named like an option still arrives as one file.
        helper.openPreviewer(QStringLiteral("-my book.pebo"));
        QCOMPARE(errors.count(), 0);
        // The file is read before every wait, so a change that came early is not waited for. The
        // newline marks a finished entry: an empty or half-written file leads to another wait of
        // up to 30 seconds.
        while (!TestFiles::readAll(calls).endsWith('\n'))
            QVERIFY(changed.wait(30000));
        QCOMPARE(QString::fromLocal8Bit(TestFiles::readAll(calls)),
                 m_temp->filePath(QStringLiteral("-my book.pebo")) + "\n");
        // Later rows and tests must not hand this path on to programs they start.
        qunsetenv("PELLIX_PREVIEWER_LOG");
    }
};

SL_TEST_MAIN(PreviewerHelperTest)
#include "tst_previewerhelper.moc"
