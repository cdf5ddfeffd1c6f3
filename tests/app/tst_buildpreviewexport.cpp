#include "TestMain.h"

#include "AppFixtures.h"
#include "Artefacts.h"
#include "LogCapture.h"
#include "ScriptedDialogs.h"

#include "BookController.h"
#include "BookImporters.h"
#include "BookforgeBuilder.h"
#include "DontShowAgainDialog.h"
#include "EditorTabs.h"
#include "Layout.h"
#include "LocalizationUtils.h"
#include "OPFDocument.h"
#include "PellixPreviewerHelper.h"
#include "SystemUtils.h"
#include "ValidationResultDialog.h"

#include <QCheckBox>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <memory>

using Pellix::FixedLayoutBook;
using Pellix::Bookforge::BookforgeBuilder;
using TestFiles::readAll;
using TestFiles::writeFile;

namespace {

// Upper limit for a single wait, in milliseconds. The waits end as soon as their signal comes, so
// a generous value costs time just when something fails.
const int waitMs = 120000;
const qint64 sizeLimit = 209715200;

// Environment for the stand-in compiler while a build starts.
class CompilerKnobs
{
public:
    // Each setting is NAME=value, split at the first equals sign: "BOOKFORGE_EXIT_CODE=2" sets
    // BOOKFORGE_EXIT_CODE to "2". A started process inherits the environment of that moment, so
    // the object has to live across the action that starts the build.
    explicit CompilerKnobs(const QStringList& settings)
    {
        for (const QString& setting : settings) {
            const QByteArray name = setting.section(QLatin1Char('='), 0, 0).toUtf8();
            qputenv(name.constData(), setting.section(QLatin1Char('='), 1).toUtf8());
            m_names << name;
        }
    }
    // Removes the variables and does not restore earlier values, so later builds run without these
    // settings.
    ~CompilerKnobs()
    {
        for (const QByteArray& name : qAsConst(m_names))
            qunsetenv(name.constData());
    }

private:
    QList<QByteArray> m_names;
};

// What the dialogs of one build saw.
struct BuildDialogs
{
    // Counters and texts are results, filled by the handlers in answerBuildDialogs(). tickDontShow
    // and the two functions are instructions that a test sets before it starts the action.
    int progressShown = 0;
    QString progressLabel;
    bool progressModal = false;
    int validationShown = 0;
    int noteShown = 0;
    QString noteText;
    bool tickDontShow = false;
    // Both functions run while their dialog is still up. That lets a test look at the files on
    // disk at that moment, or press a button.
    std::function<void(QDialog*)> atValidation;
    std::function<void(QProgressDialog*)> atProgress;
};

} // namespace

class BuildPreviewExportTest : public QObject
{
    Q_OBJECT

    QTemporaryDir m_temp;
    // Numbers the case folders and also the previewer logs, so that tests do not share files
    // within the one temporary folder.
    int m_cases = 0;
    std::unique_ptr<BookController> m_controller;
    std::unique_ptr<ScriptedDialogs> m_dialogs;
    BuildDialogs m_seen;
    QString m_calls;

    QString caseFolder()
    {
        const QString folder = m_temp.filePath(QStringLiteral("case%1").arg(++m_cases));
        QDir().mkpath(folder);
        return folder;
    }
    // Saves the package unless told otherwise, so a test starts with an unmodified book. Returns
    // null when the save fails, which is why callers check the pointer before using it.
    FixedLayoutBook* openNewBook(BookType type, const QStringList& pages, bool save = true)
    {
        FixedLayoutBook* book = AppFixtures::adoptNewBook(m_controller.get(), type, caseFolder() + "/book", pages);
        if (book && save && !book->generateOpf())
            return nullptr;
        return book;
    }
    // Every dialog of a build answered as a user would: the build's progress
    // waits for the build's end, results and notes are accepted.
    void answerBuildDialogs(int count = 4)
    {
        // One handler can answer any of the three kinds of dialog, so their order need not be
        // known here. Four are enough for a validation result, the progress and the note, with one
        // to spare.
        for (int i = 0; i < count; ++i) {
            m_dialogs->answerDialog([this](QDialog* dialog) {
                if (auto* progress = qobject_cast<QProgressDialog*>(dialog)) {
                    if (!m_seen.progressShown)
                        Artefacts::save(progress, Artefacts::currentName() + QStringLiteral("-building"));
                    ++m_seen.progressShown;
                    m_seen.progressLabel = progress->labelText();
                    m_seen.progressModal = progress->isModal();
                    // Has to run before the wait below: a test that cancels does so in here, and
                    // the cancel is noticed on the next line.
                    if (m_seen.atProgress)
                        m_seen.atProgress(progress);
                    if (progress->wasCanceled())
                        return int(QDialog::Rejected);
                    QSignalSpy finished(dialog, &QDialog::finished);
                    // A result other than 0 means the build ended before the wait began, and
                    // waiting for finished would then run into the time limit. Otherwise the wait
                    // keeps events running until the dialog finishes, and its own result is passed
                    // on.
                    if (dialog->result() == 0 && !finished.wait(waitMs))
                        return int(QDialog::Rejected);
                    return dialog->result();
                }
                if (qobject_cast<ValidationResultDialog*>(dialog)) {
                    ++m_seen.validationShown;
                    if (m_seen.atValidation)
                        m_seen.atValidation(dialog);
                    return int(QDialog::Accepted);
                }
                if (auto* note = qobject_cast<DontShowAgainDialog*>(dialog)) {
                    ++m_seen.noteShown;
                    m_seen.noteText = note->findChild<QLabel*>() ? note->findChild<QLabel*>()->text() : QString();
                    if (m_seen.noteShown == 1)
                        Artefacts::save(note, Artefacts::currentName() + QStringLiteral("-note"));
                    if (m_seen.tickDontShow)
                        note->findChild<QCheckBox*>()->setChecked(true);
                    return int(QDialog::Accepted);
                }
                // A dialog of another kind is rejected, so an unexpected question is not agreed to
                // by accident.
                return int(QDialog::Rejected);
            });
        }
    }
    // Waits until the stand-in previewer has written a line.
    QString previewerCall()
    {
        // The watcher starts before the first read. A line written before that read is seen by the
        // loop condition, and one written after it raises the signal.
        QFileSystemWatcher watcher({m_calls});
        QSignalSpy changed(&watcher, &QFileSystemWatcher::fileChanged);
        // The closing line break marks a complete line. Without this test a path could be read
        // half written.
        while (!readAll(m_calls).endsWith('\n')) {
            // When time runs out the result is an empty string, which fails the callers'
            // comparison with the output path.
            if (!changed.wait(waitMs))
                return QString();
        }
        return QString::fromLocal8Bit(readAll(m_calls)).trimmed();
    }
    static QStringList consoleTexts(const QSignalSpy& spy)
    {
        QStringList texts;
        for (const QList<QVariant>& call : spy)
            texts << call.first().toString();
        return texts;
    }
    static void setImageBytes(FixedLayoutBook* book, qint64 total)
    {
        // Puts the whole sum on the first page and zero on the rest, so the book's total is
        // exactly the given number whatever the fixture images weigh.
        for (int i = 0; i < book->pageCount(); ++i)
            book->page(i)->layout()->setFileSize(i == 0 ? total : 0, 0);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_temp.isValid());
        // QSignalSpy stores signal arguments as variants, so the pointer type carried by
        // bookLoaded has to be registered first.
        qRegisterMetaType<FixedLayoutBook*>();
        BookImporters::install();
    }
    void init()
    {
        // Settings outlive a controller. A "don't show again" stored by one test would otherwise
        // hide the note in the next.
        QSettings().clear();
        LocalizationUtils::setLanguage(QStringLiteral("en"));
        m_seen = BuildDialogs();
        // Reports 2 to the power of 40 bytes free, so the memory check passes on a small test
        // machine as well. Tests about short memory replace this source later.
        SystemUtils::setAvailableMemorySource([] { return quint64(1) << 40; });
        m_calls = m_temp.filePath(QStringLiteral("previewer%1.log").arg(m_cases));
        // The file must exist before previewerCall() watches it, since a file watcher cannot be
        // given a missing path. Writing it empty also drops a line from an earlier run under the
        // same name.
        QVERIFY(writeFile(m_calls, QByteArray()));
        qputenv("PELLIX_PREVIEWER_LOG", QFile::encodeName(m_calls));
        // Has to follow clear() above, which would remove the path again.
        QSettings().setValue(Pellix::PellixPreviewer::PellixPreviewerHelper::previewerPathKey,
                             QCoreApplication::applicationDirPath() + QStringLiteral("/PellixPreviewer"));
        m_dialogs = std::make_unique<ScriptedDialogs>();
        m_controller = std::make_unique<BookController>();
    }
    void cleanup()
    {
        // The controller goes first, so the scripted dialogs are still there while it shuts down.
        m_controller.reset();
        m_dialogs.reset();
        SystemUtils::setAvailableMemorySource(nullptr);
        qunsetenv("PELLIX_PREVIEWER_LOG");
    }

    // Free memory against the book's estimate: an unknown figure never
    // blocks, as much as the estimate is too little.
    void memoryCheck_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("available");
        QTest::addColumn<bool>("feasible");
        const QList<QPair<BookType, QByteArray>> kinds = {
            {BookType::Comic, "comic"}, {BookType::Kids, "kids"}, {BookType::Manga, "manga"}};
        // Three kinds with four amounts each give twelve rows. "unknown" stands for a reported
        // amount of 0.
        for (const auto& [type, name] : kinds) {
            QTest::newRow(name + ": unknown") << int(type) << "unknown" << true;
            QTest::newRow(name + ": less") << int(type) << "less" << false;
            QTest::newRow(name + ": equal") << int(type) << "equal" << false;
            QTest::newRow(name + ": more") << int(type) << "more" << true;
        }
    }
    void memoryCheck()
    {
        QFETCH(int, kind);
        QFETCH(QString, available);
        QFETCH(bool, feasible);
        FixedLayoutBook* book = openNewBook(BookType(kind), {"a", "b"});
        QVERIFY(book);
        const qint64 needed = book->estimatedBuildMemory();
        QVERIFY(needed > 0);
        // With an estimate of 1000 bytes, 999 and 1000 are refused and 1001 passes. The 0 for
        // "unknown" is also below the estimate, yet it must pass, so the check has to treat it
        // apart.
        const qint64 free = available == QLatin1String("unknown") ? 0
                            : available == QLatin1String("less")  ? needed - 1
                            : available == QLatin1String("equal") ? needed
                                                                  : needed + 1;
        // Replaced after the estimate is taken, because the amount reported here is derived from
        // it.
        SystemUtils::setAvailableMemorySource([free] { return quint64(free); });
        LogCapture log;
        QCOMPARE(m_controller->isBuildFeasible(), feasible);
        QVERIFY(log.contains(QStringLiteral("INFO"), QStringLiteral("MemoryTotal::%1").arg(needed)));
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Message), feasible ? 0 : 1);
        if (!feasible) {
            const ScriptedDialogs::Asked alert = m_dialogs->last(ScriptedDialogs::Message);
            QCOMPARE(alert.title, QStringLiteral("Storyloom"));
            QCOMPARE(alert.text, QStringLiteral("<br>Your computer is running low on memory.<br>Please close other "
                                                "applications or increase system memory."));
        }
    }

    // Short memory stops both builds before anything is asked or written.
    void shortMemoryBuildsNothing()
    {
        FixedLayoutBook* book = openNewBook(BookType::Kids, {"a"});
        QVERIFY(book);
        SystemUtils::setAvailableMemorySource([] { return quint64(1); });
        QSignalSpy console(m_controller.get(), &BookController::consoleMessage);
        m_controller->previewAction();
        // The list must match exactly, so no other console line may come from a preview that is
        // refused.
        QCOMPARE(consoleTexts(console), QStringList({"Insufficient Memory for Build & Preview"}));
        m_controller->exportAction();
        // Still 1: the refused export adds no console line of its own.
        QCOMPARE(console.count(), 1);
        QCOMPARE(m_dialogs->count(ScriptedDialogs::SaveFile), 0);
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Dialog), 0);
        QVERIFY(!QFileInfo::exists(book->outputPath()));
    }

    // The book-size alert comes one byte over the limit; the build is still
    // possible.
    void bookSizeAlert_data()
    {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<bool>("alert");
        // The limit itself is allowed: 209715200 bytes pass quietly and 209715201 bring the alert.
        QTest::newRow("at the limit") << sizeLimit << false;
        QTest::newRow("one byte over") << sizeLimit + 1 << true;
    }
    void bookSizeAlert()
    {
        QFETCH(qint64, bytes);
        QFETCH(bool, alert);
        FixedLayoutBook* book = openNewBook(BookType::Manga, {"a", "b"});
        QVERIFY(book);
        setImageBytes(book, bytes);
        QCOMPARE(book->totalImageFileSize(), bytes);
        // Must hold in both rows. The size alert is a warning and does not stop the build, unlike
        // the one for short memory.
        QVERIFY(m_controller->isBuildFeasible());
        QCOMPARE(m_dialogs->count(ScriptedDialogs::Message), alert ? 1 : 0);
        if (alert)
            QCOMPARE(m_dialogs->last(ScriptedDialogs::Message).text,
                     QStringLiteral("<br>Your book has exceeded the maximum book size of 650MB.<br>Please remove "
                                    "pages or decrease image sizes to continue building your book."));
    }

    // Build and preview: the compiler's output in the console while the
    // busy dialog is up, then the previewer on the built book.
    void previewStartsThePreviewer_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("comic") << int(BookType::Comic);
        QTest::newRow("kids") << int(BookType::Kids);
        QTest::newRow("manga") << int(BookType::Manga);
    }
    void previewStartsThePreviewer()
    {
        QFETCH(int, kind);
        FixedLayoutBook* book = openNewBook(BookType(kind), {"a", "b"});
        QVERIFY(book);
        // Taken before the build to show at the end that neither the save nor the validator
        // rewrote the package of an unmodified book.
        const QByteArray package = readAll(book->opfPath());
        answerBuildDialogs();
        QSignalSpy forced(m_controller.get(), &BookController::forceShowConsole);
        QSignalSpy console(m_controller.get(), &BookController::consoleMessage);
        m_controller->previewAction();

        QCOMPARE(m_seen.progressShown, 1);
        QCOMPARE(m_seen.progressLabel, QStringLiteral("Please Wait. Building your book."));
        QVERIFY(m_seen.progressModal);
        QCOMPARE(m_seen.validationShown, 0);
        QCOMPARE(forced.count(), 1);
        // Output may arrive in several pieces, so the pieces are joined before searching.
        QVERIFY(consoleTexts(console).join(QLatin1Char('\n')).contains(QStringLiteral("Info: Book written to")));
        QCOMPARE(m_controller->builder()->exitCode(), 0);
        QVERIFY(QFileInfo(book->outputPath()).isFile());
        // The previewer runs as its own process and may write its line after previewAction() has
        // returned, so this waits for the log.
        QCOMPARE(previewerCall(), book->outputPath());
        // A clean book is built as it is.
        QCOMPARE(readAll(book->opfPath()), package);
    }

    // Every build is timed; a preview is also counted.
    void buildsAreMeasured_data()
    {
        QTest::addColumn<bool>("exporting");
        QTest::addColumn<int>("previews");
        QTest::newRow("preview") << false << 1;
        QTest::newRow("export") << true << 0;
    }
    void buildsAreMeasured()
    {
        QFETCH(bool, exporting);
        QFETCH(int, previews);
        FixedLayoutBook* book = openNewBook(BookType::Comic, {"a"});
        QVERIFY(book);
        if (exporting)
            m_dialogs->answerSaveFile(caseFolder() + QStringLiteral("/out.pebo"));
        // Queued for the export as well, which shows the same progress dialog and may add the
        // publishing note.
        answerBuildDialogs();
        LogCapture log;
        if (exporting)
            m_controller->exportAction();
        else
            m_controller->previewAction();
        QCOMPARE(m_controller->builder()->exitCode(), 0);

        static const QRegularExpression counted(
            QStringLiteral("^INFO MetricManager - CounterMetricEntry : .*book-preview incremented$"));
        static const QRegularExpression timed(
            QStringLiteral("^INFO MetricManager - TimerMetricEntry : .*export-vt9:\\d+ms$"));
        const QStringList lines = log.lines();
        // Filtering keeps the lines that match, so the sizes are exact counts: a build timed twice
        // would fail as much as one not timed.
        QCOMPARE(lines.filter(counted).size(), previews);
        QCOMPARE(lines.filter(timed).size(), 1);
        if (!exporting)
            QVERIFY(!previewerCall().isEmpty());
    }

    // A dirty book is saved, its page files named in page order, before
    // the validator sees it.
    void dirtyBookSavedBeforeValidation()
    {
        FixedLayoutBook* book = openNewBook(BookType::Manga, {"alpha", "bravo", "charlie"});
        QVERIFY(book);
        // Moves the last page to the front, giving charlie, alpha, bravo. The files still carry
        // the old order until the book is saved.
        book->movePages({book->page(2)}, 0);
        // The last page is half a spread with no other half.
        book->page(2)->setSpreadFlags(PageSpreadLeft);
        QVERIFY(book->isModified());
        QStringList filesAtValidation;
        // Runs while the results are on screen, so it records the files as the validator found
        // them. Each entry is the file name, with "charlie" added if the page holds that text.
        m_seen.atValidation = [&](QDialog*) {
            for (int i = 0; i < 3; ++i)
                filesAtValidation << QFileInfo(book->page(i)->filePath()).fileName() + QLatin1Char('=')
                                         + (QString::fromUtf8(readAll(book->page(i)->filePath())).contains("charlie")
                                                ? QStringLiteral("charlie")
                                                : QString());
        };
        answerBuildDialogs();
        m_controller->previewAction();
        QCOMPARE(m_seen.validationShown, 1);
        // The last dialog is the build's progress, so validation came before the build.
        QCOMPARE(m_dialogs->last(ScriptedDialogs::Dialog).className, QStringLiteral("QProgressDialog"));
        // The moved page is already called Page-0.html at this point, so the renaming save
        // happened before validation.
        QCOMPARE(filesAtValidation, QStringList({"Page-0.html=charlie", "Page-1.html=", "Page-2.html="}));
        QVERIFY(!book->isModified());
        // The lone left half was reverted, and the check above shows that the repair did not leave
        // the book unsaved.
        QCOMPARE(book->page(2)->spreadFlags(), 0);
        QCOMPARE(previewerCall(), book->outputPath());
    }

    // Edits still held by the editor tabs reach the book, and its files,
    // before the validator and the compiler read them.
    void editorEditsSavedBeforeBuilding()
    {
        // Plays an editor with one unsaved edit. It reports itself dirty until the edit has been
        // taken, then passes the edit to the book and marks the page modified so that a save
        // writes it.
        struct HeldEdits : EditorTabs
        {
            FixedLayoutBook* book = nullptr;
            int taken = 0;
            bool isDirty() const override { return taken == 0; }
            void saveAndReloadPage() override
            {
                ++taken;
                book->page(0)->setPageLevelCss(QStringLiteral("p { color: #123456; }"));
                book->page(0)->setModified();
            }
        } tabs;
        tabs.book = openNewBook(BookType::Kids, {"a"});
        QVERIFY(tabs.book);
        // The book itself has no changes, so the dirty state checked after setTabManager() can
        // come just from the tabs.
        QVERIFY(!tabs.book->isModified());
        m_controller->setTabManager(&tabs);
        QVERIFY(m_controller->isDirty());
        QByteArray bookAtBuild;
        // Collects the bytes of the book's files while the build dialog is up. Looking after the
        // action would not tell whether the edit was saved before the build or later.
        m_seen.atProgress = [&](QProgressDialog*) {
            for (const QByteArray& bytes : AppFixtures::filesOf(tabs.book->bookFolder()))
                bookAtBuild += bytes;
        };
        answerBuildDialogs();
        m_controller->previewAction();
        // The tabs are a local object and the controller outlives them. Detaching comes before the
        // checks, because a failed check leaves the function at once.
        m_controller->setTabManager(nullptr);
        QCOMPARE(tabs.taken, 1);
        QVERIFY(bookAtBuild.contains("#123456"));
        QCOMPARE(previewerCall(), tabs.book->outputPath());
    }

    // A book that could not be saved is not built: the compiler would read
    // files without the edits.
    void failedSaveBuildsNothing()
    {
        FixedLayoutBook* book = openNewBook(BookType::Kids, {"a"});
        QVERIFY(book);
        // Marks the book as changed so that the preview has something to save. Without this the
        // blocked package would not be written at all.
        book->setModified();
        // The package cannot be replaced.
        const QString stuck = book->opfPath();
        QProcess chattr;
        // Making the package immutable needs rights and a file system that allow it. Where it does
        // not work the test is skipped and not failed.
        chattr.start(QStringLiteral("/usr/bin/chattr"), {QStringLiteral("+i"), stuck});
        if (!chattr.waitForFinished(30000) || chattr.exitCode() != 0)
            QSKIP("This file system cannot make a file immutable");
        answerBuildDialogs();
        QSignalSpy console(m_controller.get(), &BookController::consoleMessage);
        m_controller->previewAction();
        // Lifted before the checks, since a failed check returns early and the temporary folder
        // could then not delete the file.
        chattr.start(QStringLiteral("/usr/bin/chattr"), {QStringLiteral("-i"), stuck});
        chattr.waitForFinished(30000);
        QCOMPARE(m_seen.progressShown, 0);
        QVERIFY(!QFileInfo::exists(book->outputPath()));
        QVERIFY(consoleTexts(console).contains(QStringLiteral("The book could not be saved, so it was not built.")));
    }

    // Each chunk of the compiler's output reaches the console while the busy
    // dialog is still up.
    void progressWhileBuilding()
    {
        FixedLayoutBook* book = openNewBook(BookType::Kids, {"a"});
        QVERIFY(book);
        QStringList whileUp;
        QProgressDialog* shown = nullptr;
        m_seen.atProgress = [&](QProgressDialog* progress) { shown = progress; };
        connect(m_controller.get(), &BookController::consoleMessage, this, [&](const QString& text) {
            // A result of 0 means the dialog has not finished. Text that came after its end is
            // left out, so output held back until the end would fail the comparison.
            if (shown && shown->result() == 0 && !text.isEmpty())
                whileUp << text;
        });
        answerBuildDialogs();
        {
            // The settings ask for three lines with a pause of 300 ms. The inner block removes
            // them again as soon as the preview returns.
            CompilerKnobs knobs({"BOOKFORGE_OUTPUT=first%0A|second%0A|third%0A", "BOOKFORGE_CHUNK_DELAY_MS=300"});
            m_controller->previewAction();
        }
        QCOMPARE(whileUp.join(QLatin1Char('\n')), QStringLiteral("first\nsecond\nthird"));
        QCOMPARE(previewerCall(), book->outputPath());
    }

    // A failed build, a compiler that cannot start and a cancelled build
    // start no previewer; the dialog goes in each case.
    void noPreviewerWithoutABook_data()
    {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("console");
        // An empty console text means that the row makes no claim about the console.
        QTest::newRow("exit 2") << "exit"
                                << "";
        QTest::newRow("crash") << "crash"
                               << "The book compiler stopped unexpectedly";
        QTest::newRow("cannot start") << "start"
                                      << "Permission denied";
        QTest::newRow("cancelled") << "cancel"
                                   << "";
        QTest::newRow("ends well, writes no book") << "nobook"
                                                   << "The book compiler ended without writing the book";
    }
    void noPreviewerWithoutABook()
    {
        QFETCH(QString, how);
        QFETCH(QString, console);
        FixedLayoutBook* book = openNewBook(BookType::Comic, {"a"});
        QVERIFY(book);
        QStringList knobs;
        if (how == QLatin1String("exit"))
            knobs << QStringLiteral("BOOKFORGE_EXIT_CODE=2");
        else if (how == QLatin1String("crash"))
            knobs << QStringLiteral("BOOKFORGE_CRASH=11");
        else if (how == QLatin1String("cancel"))
            knobs << QStringLiteral("BOOKFORGE_DELAY_MS=120000");
        // The program is an ordinary text file without execute permission, so the system refuses
        // to start it.
        if (how == QLatin1String("start")) {
            const QString program = m_temp.filePath(QStringLiteral("not-a-compiler"));
            QVERIFY(writeFile(program, "text"));
            m_controller->builder()->setProgram(program);
        }
        // This compiler reports success but leaves no file, so the exit code alone must not count
        // as a built book.
        if (how == QLatin1String("nobook"))
            m_controller->builder()->setProgram(
                TestFiles::writeScript(m_temp.filePath(QStringLiteral("silent-compiler")), QStringLiteral("exit 0")));
        // Presses the dialog's button while the compiler is still held up by its long delay, so
        // the build cannot end before the cancel.
        if (how == QLatin1String("cancel"))
            m_seen.atProgress = [](QProgressDialog* progress) { progress->findChild<QPushButton*>()->click(); };
        QSignalSpy finished(m_controller->builder(), &BookforgeBuilder::buildFinished);
        QSignalSpy consoleSpy(m_controller.get(), &BookController::consoleMessage);
        answerBuildDialogs();
        LogCapture log;
        {
            CompilerKnobs set(knobs);
            m_controller->previewAction();
        }
        QCOMPARE(m_seen.progressShown, 1);
        // A cancelled build does not report an end, while the other four rows report exactly one,
        // including the compiler that cannot start.
        QCOMPARE(finished.count(), how == QLatin1String("cancel") ? 0 : 1);
        QVERIFY(!m_controller->builder()->isRunning());
        // The missing log line is proof without waiting: there is no moment at which one could be
        // sure that a previewer will not call.
        QVERIFY(!log.contains(QStringLiteral("INFO"), QStringLiteral("Opening previewer")));
        if (!console.isEmpty())
            QVERIFY(consoleTexts(consoleSpy).join(QLatin1Char('\n')).contains(console));
    }

    // Save for publishing: the built book at the chosen place, the note
    // only for the English interface, and only until the user declines it.
    void exportCopiesToTheChosenPath_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<int>("notes");
        QTest::newRow("en") << "en" << 1;
        QTest::newRow("de") << "de" << 0;
    }
    void exportCopiesToTheChosenPath()
    {
        QFETCH(QString, language);
        QFETCH(int, notes);
        LocalizationUtils::setLanguage(language);
        FixedLayoutBook* book = openNewBook(BookType::Kids, {"a", "b"});
        QVERIFY(book);
        const QString target = caseFolder() + QStringLiteral("/shop/Lantern Bay.pebo");
        // The user picks an existing folder in the dialog, so it is made here before the build
        // copies into it.
        QDir().mkpath(QFileInfo(target).absolutePath());
        m_dialogs->answerSaveFile(target);
        m_seen.tickDontShow = true;
        answerBuildDialogs();
        m_controller->exportAction();

        const ScriptedDialogs::Asked asked = m_dialogs->last(ScriptedDialogs::SaveFile);
        QCOMPARE(asked.title, QStringLiteral("Save for Publishing"));
        // The suggested place is the folder of the package, not the target. Path and file filter
        // are recorded as one string with ";;" between them.
        QCOMPARE(asked.dir,
                 QFileInfo(book->opfPath()).absolutePath() + QStringLiteral("/Lantern Bay.pebo;;Ebooks (*.pebo)"));
        // The book is copied and not moved: the output has to remain in place with the same bytes.
        QCOMPARE(readAll(target), readAll(book->outputPath()));
        QCOMPARE(m_seen.noteShown, notes);
        // For German the test ends here, as no note was shown whose text or stored answer could be
        // checked.
        if (!notes)
            return;
        QVERIFY(m_seen.noteText.contains(QStringLiteral("Publish to Pellix:")));
        QVERIFY(m_seen.noteText.contains(QStringLiteral("text-align:justify")));
        // The ticked box must reach the settings, which the second export below reads.
        QVERIFY(QSettings().value(QStringLiteral("dontshow.qrnmessage")).toBool());
        // Declined once, never again.
        m_dialogs->answerSaveFile(target);
        answerBuildDialogs();
        // The second export builds again, so the progress count rises to 2 while the note count
        // stays at 1.
        m_controller->exportAction();
        QCOMPARE(m_seen.noteShown, 1);
        QCOMPARE(m_seen.progressShown, 2);
    }

    // A failed export copies nothing and shows no note: there is nothing to
    // publish. A compiler that ends well without writing a book has failed.
    void failedExportKeepsTheTarget_data()
    {
        QTest::addColumn<bool>("writesNoBook");
        QTest::newRow("exit 2") << false;
        QTest::newRow("ends well, writes no book") << true;
    }
    void failedExportKeepsTheTarget()
    {
        QFETCH(bool, writesNoBook);
        FixedLayoutBook* book = openNewBook(BookType::Manga, {"a"});
        QVERIFY(book);
        const QString target = caseFolder() + QStringLiteral("/old.pebo");
        // A file from an earlier export. Its bytes must survive, so the target may not be emptied
        // or removed before the new build has succeeded.
        QVERIFY(writeFile(target, "an earlier book"));
        if (writesNoBook)
            m_controller->builder()->setProgram(
                TestFiles::writeScript(caseFolder() + QStringLiteral("/silent-compiler"), QStringLiteral("exit 0")));
        m_dialogs->answerSaveFile(target);
        answerBuildDialogs();
        {
            CompilerKnobs knobs({"BOOKFORGE_EXIT_CODE=2"});
            m_controller->exportAction();
        }
        QCOMPARE(m_seen.progressShown, 1);
        // Both rows expect 2. For the silent script this is the builder's own verdict on a missing
        // book, since the process itself ended with 0.
        QCOMPARE(m_controller->builder()->exitCode(), 2);
        QCOMPARE(readAll(target), QByteArray("an earlier book"));
        QCOMPARE(m_seen.noteShown, 0);
    }

    void cancelledExportBuildsNothing()
    {
        FixedLayoutBook* book = openNewBook(BookType::Kids, {"a"});
        QVERIFY(book);
        // A file dialog hands back a null string when the user cancels, and the export has to stop
        // there.
        m_dialogs->answerSaveFile(QString());
        // Build answers are queued all the same, so a build started by mistake would be counted
        // and not left hanging.
        answerBuildDialogs();
        m_controller->exportAction();
        QCOMPARE(m_seen.progressShown, 0);
        QVERIFY(!QFileInfo::exists(book->outputPath()));
    }

    // The road a user takes: a kids' book made here is built and previewed;
    // the built book, opened into a new folder, has the same pages.
    void endToEnd()
    {
        FixedLayoutBook* book = AppFixtures::adoptNewBook(
            m_controller.get(), BookType::Kids, caseFolder() + QStringLiteral("/road"), {"dawn", "noon", "dusk"});
        QVERIFY(book);
        // Read before the built book is opened, because the controller then moves on to another
        // book.
        const QStringList pages = AppFixtures::pageImages(*book);
        answerBuildDialogs();
        m_controller->previewAction();
        const QString built = previewerCall();
        QCOMPARE(built, book->outputPath());

        // The built file is copied out of its folder first, so that opening it does not depend on
        // the files of the original book.
        const QString copy = caseFolder() + QStringLiteral("/road.pebo");
        QVERIFY(QFile::copy(built, copy));
        const QString destination = caseFolder() + QStringLiteral("/reopened");
        // Opening a built book asks where to unpack it, and the answer has to be waiting before
        // openBookAction() is called.
        m_dialogs->answerSaveFile(destination);
        // bookLoaded is overloaded, so the version that carries the book pointer has to be chosen
        // by its argument type.
        QSignalSpy loaded(m_controller.get(), qOverload<FixedLayoutBook*>(&BookController::bookLoaded));
        m_controller->openBookAction(copy);
        QCOMPARE(loaded.count(), 1);
        FixedLayoutBook* reopened = m_controller->book();
        QVERIFY(reopened);
        QCOMPARE(reopened->opfPath(), destination + QStringLiteral("/content.opf"));
        // Compares the page images in order, so a page lost, swapped or altered on the way through
        // the built file is noticed.
        QCOMPARE(AppFixtures::pageImages(*reopened), pages);
    }
};

SL_TEST_MAIN(BuildPreviewExportTest)
#include "tst_buildpreviewexport.moc"
