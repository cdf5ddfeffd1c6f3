/*
 * Checks that the preferences dialog shows the right previewer path when it is built and writes
 * the path it shows back to the settings when it closes. The tests talk to the dialog through two
 * shared places, the QSettings entry for the previewer and the fixture's install location, so both
 * must be prepared before a dialog is constructed. Programs are small scripts in a temporary
 * folder, and results are read back from the settings.
 */
#include "TestMain.h"

#include "TestFiles.h"

#include "FileSelectWidget.h"
#include "PellixPreviewerHelper.h"
#include "SettingsDialog.h"
#include "ShellFixtures.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>

#include <memory>

using Pellix::PellixPreviewer::PellixPreviewerHelper;

namespace {

// A missing key reads as an empty string, so a removed entry and an empty one look the same to the
// callers.
QString storedPath()
{
    return QSettings().value(PellixPreviewerHelper::previewerPathKey).toString();
}

QString makeProgram(const QString& path)
{
    return TestFiles::writeScript(path, QStringLiteral("exit 0"));
}

} // namespace

class SettingsDialogTest : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> m_temp;

private slots:
    // Qt Test runs this before each test function and each data row, so no row sees a program,
    // stored path or install location left by the one before.
    void init()
    {
        m_temp = std::make_unique<QTemporaryDir>();
        QSettings().remove(PellixPreviewerHelper::previewerPathKey);
        ShellFixtures::setPreviewerInstallLocation(QString());
    }

    void form()
    {
        SettingsDialog dialog;
        QCOMPARE(dialog.objectName(), QStringLiteral("SettingsDialog"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Preferences"));
        QVERIFY(dialog.isModal());
        QCOMPARE(dialog.windowModality(), Qt::ApplicationModal);
        QVERIFY(!(dialog.windowFlags() & Qt::WindowContextHelpButtonHint));
        // Widgets are looked up by object name, so renaming one in the form breaks this test.
        auto* categories = dialog.findChild<QListWidget*>(QStringLiteral("m_categoryList"));
        QCOMPARE(categories->count(), 1);
        QCOMPARE(categories->item(0)->text(), QStringLiteral("General"));
        QCOMPARE(categories->currentRow(), 0);
        QCOMPARE(dialog.findChild<QLabel*>(QStringLiteral("m_pageTitle"))->text(), QStringLiteral("General"));
        auto* buttons = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QCOMPARE(buttons->standardButtons(), QDialogButtonBox::Ok);
        // The General page is made at once, with the previewer chooser.
        QVERIFY(dialog.previewerLocation());
        QVERIFY(!dialog.previewerLocation()->isDirectoryMode());
        QVERIFY(dialog.isHidden());
    }

    void shownPath_data()
    {
        QTest::addColumn<bool>("storedExists");
        QTest::addColumn<bool>("installed");
        QTest::addColumn<QString>("shown"); // "stored", "default" or ""
        QTest::newRow("stored program") << true << true << "stored";
        QTest::newRow("stored program, nothing installed") << true << false << "stored";
        QTest::newRow("stale, installed elsewhere") << false << true << "default";
        QTest::newRow("stale, nothing installed") << false << false << "";
        QTest::newRow("nothing stored, installed") << false << true << "default";
    }
    void shownPath()
    {
        QFETCH(bool, storedExists);
        QFETCH(bool, installed);
        QFETCH(QString, shown);
        const QString stored = m_temp->filePath(QStringLiteral("mine/PellixPreviewer"));
        // The folder is made for stale rows too: there only the program is missing.
        QDir().mkpath(QFileInfo(stored).path());
        if (storedExists)
            makeProgram(stored);
        // The row's tag takes part in the setup. Both stale rows store a path with no file behind
        // it, while "nothing stored, installed" has the same false storedExists but leaves the key
        // unset. Renaming a stale row would change what it tests.
        if (QByteArray(QTest::currentDataTag()).startsWith("stale") || storedExists)
            QSettings().setValue(PellixPreviewerHelper::previewerPathKey, stored);
        const QString installFolder = m_temp->filePath(QStringLiteral("installed"));
        if (installed) {
            QDir().mkpath(installFolder);
            ShellFixtures::setPreviewerInstallLocation(installFolder);
        }
        // The dialog is not shown in this test, so the path has to be settled by the constructor.
        SettingsDialog dialog;
        const QString expected = shown == QLatin1String("stored") ? stored
                                 : shown == QLatin1String("default")
                                     ? installFolder + QStringLiteral("/PellixPreviewer")
                                     : QString();
        QCOMPARE(dialog.previewerLocation()->path(), expected);
        // Closing stores what is shown: a stale path is replaced.
        dialog.accept();
        // For "stale, nothing installed" this expects an empty value, so the old path must not
        // survive closing.
        QCOMPARE(storedPath(), expected);
    }

    void everyWayOfClosingStores_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("OK") << "ok";
        QTest::newRow("Escape") << "escape";
        QTest::newRow("close button") << "close";
    }
    void everyWayOfClosingStores()
    {
        QFETCH(QString, how);
        const QString program = makeProgram(m_temp->filePath(QStringLiteral("PellixPreviewer")));
        SettingsDialog dialog;
        dialog.show();
        dialog.setVisible(true);
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        // Two blanks before and one after: the stored path must come back without them.
        dialog.previewerLocation()->setPath(QStringLiteral("  ") + program + QStringLiteral(" "));
        if (how == QLatin1String("ok"))
            dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
        else if (how == QLatin1String("escape"))
            QTest::keyClick(&dialog, Qt::Key_Escape);
        else
            dialog.close();
        QVERIFY(dialog.isHidden());
        QCOMPARE(storedPath(), program);
        // A plain QDialog reports Rejected for Escape and close(), but here both must count as
        // accepting.
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void laterOpeningsKeepWhatWasLeft()
    {
        const QString first = makeProgram(m_temp->filePath(QStringLiteral("first")));
        QSettings().setValue(PellixPreviewerHelper::previewerPathKey, first);
        SettingsDialog dialog;
        QSettings().setValue(PellixPreviewerHelper::previewerPathKey,
                             makeProgram(m_temp->filePath(QStringLiteral("b"))));
        // The setting changed after construction, yet showing must keep the first path, so the
        // dialog may not read the settings again here.
        dialog.show();
        QCOMPARE(dialog.previewerLocation()->path(), first);
    }
};

SL_TEST_MAIN(SettingsDialogTest)
#include "tst_settingsdialog.moc"
