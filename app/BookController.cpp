/*
 * Runs the life of the one open book: asks about unsaved edits, opens or creates a book, builds it
 * for preview or export, and deletes it. Replacing a book goes through promptBeforeReplacing,
 * dropBook and adoptBook in that order, so m_book owns at most one book. Opening runs on a worker
 * while an event loop here keeps the windows alive; relayed console messages and book type
 * questions that arrive meanwhile are held until it ends. buildBook saves, validates and starts
 * the compiler, and the slot connected to buildFinished beforehand decides what follows.
 */
#include "BookController.h"

#include "BookFactory.h"
#include "BookMetadata.h"
#include "BookforgeBuilder.h"
#include "ClassLogger.h"
#include "DontShowAgainDialog.h"
#include "EditorTabs.h"
#include "FixedLayoutBook.h"
#include "FixedLayoutBookValidator.h"
#include "LocalizationUtils.h"
#include "MetricVocabulary.h"
#include "NewComicWizard.h"
#include "NewKidsbookWizard.h"
#include "NonClosableProgressDialog.h"
#include "OPFDocument.h"
#include "OpenBookThread.h"
#include "PellixPreviewerHelper.h"
#include "SharedConstants.h"
#include "SystemUtils.h"
#include "TimedOperation.h"
#include "UserDialogs.h"
#include "VLNetworkAccessManager.h"
#include "VLSettings.h"
#include "ValidationResultDialog.h"

#include <QDir>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QLayout>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QUrl>
#include <QWebSettings>

#include <limits>
#include <utility>

using Pellix::FixedLayoutBook;
using Pellix::Metrics::TimedOperation;

namespace {

VL_CLASS_LOGGER(log, "BookController")

const QString windowIcon = QStringLiteral(":/icon/icons/pellixnova.ico");
// Room for the folder box, the file list and the name field with its hint.
const QSize openDialogSize(800, 520);
// The size of the page images above which the book is too large to build
// (the alert speaks of 650MB).
const qint64 bookSizeLimit = 209715200;
// The exit code on which both after-build slots stop without doing anything.
const int failedBuild = 2;
// Set to true once the user ticks the box in the publishing note; from then on the note is not
// shown.
const QString publishingNoteKey = QStringLiteral("dontshow.qrnmessage");
// Addresses behind the publishing note's links: configuration.
const QString selfPublishingPageKey = QStringLiteral("publishing/selfpublishingpage");
const QString vendorPageKey = QStringLiteral("publishing/vendorpage");

// A link to a configured web page, else the text alone.
QString configuredLink(const QString& key, const QString& text)
{
    // An unset key gives an empty address, which is not valid, so the caller gets the plain text.
    const QUrl page(QSettings().value(key).toString().trimmed(), QUrl::StrictMode);
    if (!page.isValid() || (page.scheme() != QLatin1String("https") && page.scheme() != QLatin1String("http")))
        return text;
    // Both values go in with one arg() call. Chained calls would search the inserted address
    // again, and an encoded "%2F" in it would be taken for the place marker %2.
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(page.toString(QUrl::FullyEncoded).toHtmlEscaped(), text);
}

} // namespace

BookController::BookController()
{
    Pellix::BookFactory* factory = Pellix::BookFactory::instance();
    connect(factory, &Pellix::BookFactory::emitConsoleMessage, this, &BookController::relayConsoleMessage);
    connect(factory, &Pellix::BookFactory::invalidBookType, this, &BookController::getBookTypeDialog);
    connect(factory, &Pellix::BookFactory::notCreatedByTool, this, &BookController::showBookOpenErrorMessage);
    // The builder and the previewer are made without a parent, so the destructor deletes them.
    m_builder = new Pellix::Bookforge::BookforgeBuilder;
    // The compiler echoes the book's names and texts: never markup.
    connect(m_builder, &Pellix::Bookforge::BookforgeBuilder::buildOutputReady, this,
            [this](const QString& output) { emit consoleMessage(output.toHtmlEscaped()); });
    m_previewer = new Pellix::PellixPreviewer::PellixPreviewerHelper;
    connect(m_previewer, &Pellix::PellixPreviewer::PellixPreviewerHelper::showErrorDialog, this,
            &BookController::showErrorDialog);
}

BookController::~BookController()
{
    // Deletes without asking and without bookClosing or bookClosed; unsaved edits have to be dealt
    // with before the controller goes.
    deleteBook();
    delete m_builder;
    delete m_previewer;
}

bool BookController::isDirty() const
{
    // Edits still held in the tabs count as well, even when the book itself is unmodified. Without
    // a book the answer is false, whatever the tabs say.
    return m_book && (m_book->isModified() || (m_tabs && m_tabs->isDirty()));
}

// Returns 0 for save, 1 for discard and 2 for cancel. saveBook compares these numbers with the
// values of UserSaveAction, so the two must stay in step. Closing the box with Escape counts as
// cancel.
int BookController::askToSaveChanges()
{
    QMessageBox box;
    box.setWindowTitle(SharedConstants::appDisplayName);
    box.setText(tr("Your book has unsaved changes."));
    box.setInformativeText(tr("Do you want to save your changes?"));
    box.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    box.setDefaultButton(QMessageBox::Save);
    switch (UserDialogs::instance()->execDialog(&box)) {
    case QMessageBox::Save:
        return 0;
    case QMessageBox::Discard:
        return 1;
    default:
        return 2;
    }
}

// Writes the book without asking and returns true only when everything was written. With
// renamePages the page files are renamed first, and generateOpf() is not reached if that fails.
bool BookController::saveStep(bool renamePages)
{
    TimedOperation timing(Pellix::Metrics::userSaveMetric);
    log().info(QStringLiteral("Saving book..."));
    // The tabs are handled before the renaming and generateOpf(), so that edits made in them are
    // part of this save.
    if (m_tabs)
        m_tabs->saveAndReloadPage();
    // Files that could not all be renamed keep their names and the save
    // fails: the book on disk stays as it was. Nothing written is reported
    // as saved: a failure keeps the book modified.
    if ((!renamePages || m_book->renamePageFiles(true)) && m_book->generateOpf())
        return true;
    // The console lines scroll by; the user has to know the edits are not on disk.
    const QStringList files = m_book->unsavedFiles();
    log().error(QStringLiteral("The book could not be saved: %1").arg(files.join(QStringLiteral(", "))));
    // With no file names to list, the message falls back to the general text; otherwise the names
    // are shown one to a line.
    UserDialogs::critical(nullptr, SharedConstants::appDisplayName,
                          files.isEmpty() ? tr("Your book could not be saved.")
                                          : tr("Your book could not be saved. These files could not be written:\n\n%1")
                                                .arg(files.join(QLatin1Char('\n'))));
    return false;
}

// True means the caller may go on: nothing was unsaved, the user discarded the edits, or the save
// succeeded. False means cancelled or failed. Discarding does not reset the modified state, so
// isDirty() stays true until the book is gone.
bool BookController::saveBook(bool generateNCX, UserSaveAction action)
{
    if (!isDirty())
        return true;
    // A given action and an answer from the question box share one number from here on, so Ask is
    // the one case that shows a dialog.
    int answer = int(action);
    if (action == UserSaveAction::Ask)
        answer = askToSaveChanges();
    if (answer == int(UserSaveAction::Cancel))
        return false;
    if (answer == int(UserSaveAction::Discard))
        return true;
    // The flag reaches saveStep as renamePages, so here it decides whether page files are renamed.
    return saveStep(generateNCX);
}

bool BookController::saveBook(bool generateNCX)
{
    return saveBook(generateNCX, UserSaveAction::Save);
}

// Saves without asking and without renaming page files.
bool BookController::saveBook()
{
    return saveBook(false, UserSaveAction::Save);
}

// Only settles what happens to unsaved edits; the open book stays in place. Callers drop it later,
// once the user has really picked a file or finished a wizard, so backing out at that point keeps
// the book open.
bool BookController::promptBeforeReplacing()
{
    if (!isDirty())
        return true;
    switch (askToSaveChanges()) {
    case 0:
        // A book whose save failed is not replaced: its edits would be lost.
        return saveStep(false);
    case 1:
        return true;
    default:
        return false;
    }
}

void BookController::deleteBook()
{
    // The member is cleared before the delete, so that code running during the book's destruction
    // finds no book instead of a half-destroyed one. With no book open, the delete does nothing.
    FixedLayoutBook* book = m_book;
    m_book = nullptr;
    delete book;
    Pellix::Utils::VLNetworkAccessManager::setBookFolder(QString());
}

// Closes the book without a question, so promptBeforeReplacing() has to come first. Listeners get
// bookClosing while the book still exists and can let go of it; by bookClosed it has been deleted.
void BookController::dropBook()
{
    log().info(QStringLiteral("Closing book..."));
    emit bookClosing();
    deleteBook();
    emit bookClosed();
}

// Returns false only when the user cancels the question or the save fails, and the book then stays
// open. Having no book counts as closed.
bool BookController::closeBook(bool saveChanges, bool isCancelled)
{
    if (!m_book)
        return true;
    log().info(QStringLiteral("Closing book..."));
    if (saveChanges && !saveBook(false, UserSaveAction::Ask))
        return false;
    // isCancelled holds back only this signal: the book is still deleted and bookClosed still
    // sent.
    if (!isCancelled)
        emit bookClosing();
    deleteBook();
    emit bookClosed();
    return true;
}

bool BookController::closeBook(bool saveChanges)
{
    return closeBook(saveChanges, false);
}

// The plain form asks about unsaved edits before closing.
bool BookController::closeBook()
{
    return closeBook(true, false);
}

void BookController::adoptBook(FixedLayoutBook* book)
{
    // The controller owns the book from here on. The pointer is overwritten without a delete, so
    // any earlier book must already have been dropped.
    m_book = book;
    Pellix::Utils::VLNetworkAccessManager::setBookFolder(book->bookFolder());
    connect(book, &FixedLayoutBook::emitConsoleMessage, this, &BookController::consoleMessage);
    connect(book, &FixedLayoutBook::isBuildFeasible, this, &BookController::isBuildFeasible);
    connect(book, &FixedLayoutBook::valuesChanged, this, &BookController::valuesChanged);
}

void BookController::openBookAction()
{
    openBookAction(QString());
}

void BookController::openBookAction(const QString& openedFile)
{
    // Asked before the file dialog appears, so a cancel here spares the user from choosing a file
    // that would not be opened.
    if (!promptBeforeReplacing())
        return;
    QString file = openedFile;
    if (file.isEmpty()) {
        QFileDialog dialog(nullptr, tr("Open Book"), VLSettings::instance()->path(VLSettings::LastOpenDir),
                           tr("OPF Files (*.opf);;PEBO Files (*.pebo)"));
        // The note below is placed in the dialog's own grid layout, which a native dialog would
        // not offer.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setMinimumWidth(700);
        dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
        // If the layout is not a grid, the dialog simply appears without the note.
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
            auto* note = new QLabel(tr("If you have saved changes to your book on this computer, "
                                       "please open the OPF file."));
            note->setWordWrap(true);
            // Across the dialog: in the labels' column alone it widened that
            // column and left the fields beside it no room.
            grid->addWidget(note, 4, 0, 1, grid->columnCount());
        }
        dialog.resize(dialog.sizeHint().expandedTo(openDialogSize));
        if (UserDialogs::instance()->execDialog(&dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            file = dialog.selectedFiles().constFirst();
    }
    if (file.isEmpty())
        return;
    // The old book goes before the new one is read, because openThroughThread refuses a result
    // while m_book is set. An open that then fails leaves no book open.
    if (m_book)
        dropBook();
    TimedOperation timing(Pellix::Metrics::bookOpenMetric);
    VLSettings::instance()->setPath(VLSettings::LastOpenDir, QFileInfo(file).absolutePath());
    VLSettings::instance()->addRecentBook(file);
    openBookFile(file);
}

// Also called by getBookTypeDialog to open a book again once its type has been written. m_opening
// is a count and not a flag because an open can start inside another one's wait.
void BookController::openBookFile(const QString& path)
{
    // A question the factory raises while the worker opens is answered once
    // the open has ended, not from inside its wait.
    ++m_opening;
    openThroughThread(path);
    // An inner open leaves the questions to the outermost one: with two running, the count falls
    // from 2 to 1 here and nothing is asked yet.
    if (--m_opening > 0)
        return;
    // The list is emptied before the first question is asked, since an answer can start another
    // open that collects questions of its own.
    const QStringList questions = std::exchange(m_bookTypeQuestions, QStringList());
    for (const QString& filename : questions)
        getBookTypeDialog(filename);
}

// Starts the worker, waits for it in an event loop, then takes the result. A cancel, a missing
// result and an already open book each end early, and each of these paths has to release the held
// console messages and dispose of any book it took.
void BookController::openThroughThread(const QString& path)
{
    log().info(QStringLiteral("Attempting to open file"));
    log().debug(path);
    QString destination;
    // The suffix is compared without regard to case, so "Story.PEBO" also asks for a destination.
    // Backing out of that question ends the open before the worker is made.
    if (QFileInfo(path).suffix().compare(QLatin1String("pebo"), Qt::CaseInsensitive) == 0) {
        destination = UserDialogs::instance()->saveFileName(nullptr, tr("Save As.."), QString(), QString());
        if (destination.isEmpty()) {
            log().info(QStringLiteral("No folder chosen for the compiled book; nothing opened"));
            return;
        }
    }

    QProgressDialog progress;
    progress.setWindowTitle(SharedConstants::appDisplayName);
    progress.setWindowFlags(progress.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    progress.setWindowIcon(QIcon(windowIcon));
    // Without this the dialog would appear only after its default delay.
    progress.setMinimumDuration(0);
    progress.setWindowModality(Qt::ApplicationModal);
    // The label names the file: no markup.
    if (auto* label = progress.findChild<QLabel*>(QString(), Qt::FindDirectChildrenOnly))
        label->setTextFormat(Qt::PlainText);
    progress.setLabelText(tr("Opening %1...").arg(QFileInfo(path).fileName()));
    progress.setCancelButtonText(tr("Cancel"));
    // An empty range shows a busy bar, as no step count is known here.
    progress.setRange(0, 0);
    // Used only for a warning after a successful open: a file named "cats#1.opf" still opens, and
    // the console then mentions the character.
    static const QRegularExpression supportedName(QStringLiteral("^[^*\"/\\\\:<>?|#]*$"));

    // The worker is never terminated: a cancel is honoured between its
    // steps, and the controller waits for its end without spinning.
    OpenBookThread thread(path, this, destination);
    // From here each path out of this method needs exactly one matching release, or later messages
    // would stay held.
    holdConsoleMessages();
    connect(&thread, &OpenBookThread::emitConsoleMessage, this, &BookController::relayConsoleMessage);
    // Cancel, Escape and the close button all stop the open.
    const QMetaObject::Connection cancelling = connect(&progress, &QProgressDialog::canceled, &thread,
                                                       &OpenBookThread::cancel, Qt::DirectConnection);
    const QMetaObject::Connection rejecting = connect(&progress, &QDialog::rejected, &thread, &OpenBookThread::cancel,
                                                      Qt::DirectConnection);
    // Queued, so the end is seen even when it came while the dialog was
    // being shown.
    bool ended = false;
    QEventLoop waiting;
    connect(
        &thread, &QThread::finished, &waiting,
        [&ended, &waiting] {
            ended = true;
            waiting.quit();
        },
        Qt::QueuedConnection);
    thread.start(QThread::InheritPriority);
    UserDialogs::instance()->showDialog(&progress);
    // A quit() sent before exec() has no effect, so entering the loop after the end was already
    // seen would wait for ever.
    if (!ended)
        waiting.exec();
    // The finished signal is emitted just before the thread really ends, and the thread object on
    // this stack must not be destroyed while it still runs.
    thread.wait();
    // Closing the dialog after the end is no cancel.
    QObject::disconnect(cancelling);
    QObject::disconnect(rejecting);
    progress.close();

    // A cancel wins even if the worker had completed the book by then; the finished book is
    // deleted unseen.
    if (thread.isCancelled()) {
        log().info(QStringLiteral("User cancelled opening the book"));
        delete thread.takeBook();
        releaseConsoleMessages();
        return;
    }
    FixedLayoutBook* book = thread.takeBook();
    if (!book) {
        releaseConsoleMessages();
        // The released messages are what the user has to go by here, so the console is brought up
        // even if there were none.
        emit forceShowConsole();
        return;
    }
    // The wait runs an event loop, so another action may have adopted a book meanwhile. That book
    // is kept and the new one discarded.
    if (m_book) {
        log().error(QStringLiteral("Book already open!"));
        delete book;
        releaseConsoleMessages();
        return;
    }
    adoptBook(book);
    // Messages the book gathered before its signals were connected follow those already held, and
    // all of them are sent together below.
    m_heldMessages << book->takeOpeningMessages();
    log().info(QStringLiteral("BookFactory: Opened the book %1").arg(path));
    QWebSettings::clearMemoryCaches();
    // Sent before the release, so listeners already have the book when its messages reach the
    // console.
    emit bookLoaded(book);
    if (releaseConsoleMessages())
        emit forceShowConsole();
    // The book asked while it was made, before anyone listened.
    isBuildFeasible();
    if (!supportedName.match(QFileInfo(path).completeBaseName()).hasMatch())
        emit consoleMessage(tr("A character you typed in the path is not supported. "
                               "Please avoid punctuation and other special characters."));
    log().info(QStringLiteral("Opened the book %1").arg(path));
}

// Used for the factory and the worker. An adopted book is connected straight to consoleMessage, so
// its later messages are not held.
void BookController::relayConsoleMessage(const QString& message)
{
    if (m_holdingMessages > 0)
        m_heldMessages << message;
    else
        emit consoleMessage(message);
}

// Holds can nest. If a book is created while an open waits, the count goes to 2; the inner release
// takes it to 1 and sends nothing, and the open's own release takes it to 0 and sends everything
// in order of arrival.
void BookController::holdConsoleMessages()
{
    ++m_holdingMessages;
}

// Returns true only if messages were sent, which callers use to decide whether to bring up the
// console.
bool BookController::releaseConsoleMessages()
{
    // A book made during an open's wait: the open sends them all.
    if (--m_holdingMessages > 0)
        return false;
    // Keeps a release without a hold from leaving the count negative, which would make the next
    // hold ineffective.
    m_holdingMessages = 0;
    // The list is emptied before anything is emitted, so a slot that holds and releases in turn
    // cannot send the same lines again.
    const QStringList held = std::exchange(m_heldMessages, QStringList());
    for (const QString& message : held)
        emit consoleMessage(message);
    return !held.isEmpty();
}

// Asks for the type of a book that names none, writes the answer into its OPF file and opens that
// file again.
void BookController::getBookTypeDialog(const QString& filename)
{
    if (m_opening > 0) {
        m_bookTypeQuestions << filename;
        return;
    }
    QMessageBox box(QMessageBox::Question, QString(), tr("Choose Book Type"), QMessageBox::Cancel);
    box.setInformativeText(tr("%1 is in an unknown format and cannot be opened.").arg(filename));
    UserDialogs::showTextsAsTyped(&box);
    QPushButton* comic = box.addButton(tr("Comic book"), QMessageBox::AcceptRole);
    QPushButton* children = box.addButton(tr("Children's Book"), QMessageBox::AcceptRole);
    UserDialogs::instance()->execDialog(&box);
    const QAbstractButton* pressed = box.clickedButton();
    // No clicked button is treated like Cancel, and the file is left untouched.
    if (!pressed || pressed == box.button(QMessageBox::Cancel)) {
        log().warn(QStringLiteral("Book Type not specified %1").arg(filename));
        // The name is escaped because the console takes markup.
        emit consoleMessage(tr("Could not open %1.").arg(filename.toHtmlEscaped()));
        return;
    }
    QString type;
    if (pressed->text() == comic->text()) {
        // This word and "children" below are what gets stored in the OPF file, so unlike the
        // button texts they are not translated.
        type = QStringLiteral("comic");
    } else if (pressed->text() == children->text()) {
        type = QStringLiteral("children");
    } else {
        log().debug(QStringLiteral("Book Type Dialog: Invalid book type!"));
        return;
    }
    OPFDocument opf(filename);
    if (!opf.initialize())
        return;
    opf.setFixedLayoutBookType(type);
    log().info(QStringLiteral("Setting %1 as book type to %2").arg(filename, type));
    // Opened again only with the kind written, or the question would come
    // back for ever.
    if (!opf.save()) {
        emit consoleMessage(tr("Could not open %1.").arg(filename.toHtmlEscaped()));
        return;
    }
    openBookFile(filename);
}

void BookController::showBookOpenErrorMessage(const QString& filename)
{
    Q_UNUSED(filename)
    UserDialogs::critical(
        nullptr, tr("Unable to open this book"),
        tr("Unable to open this book. It was not created with %1.").arg(SharedConstants::appDisplayName));
}

// Makes and adopts a new book. Any open book must have been dropped by the caller, as adoptBook
// does not check.
void BookController::createBook(const BookMetadata& metadata, const QString& folder, const QStringList& images)
{
    // Messages raised while the factory works are kept until bookLoaded has been sent, as when
    // opening.
    holdConsoleMessages();
    FixedLayoutBook* book = Pellix::BookFactory::instance()->newBook(BookMetadata(metadata), folder);
    const QString kind = bookTypeDisplayName(metadata.bookType());
    if (!book) {
        releaseConsoleMessages();
        log().error(QStringLiteral("Could not load the book: ") + kind);
        return;
    }
    adoptBook(book);
    // The second form of the signal hands the listeners the image files that came with the book;
    // it is used for an imported PDF.
    if (images.isEmpty())
        emit bookLoaded(book);
    else
        emit bookLoaded(book, images);
    if (releaseConsoleMessages())
        emit forceShowConsole();
    log().info(QStringLiteral("Loaded the book: ") + kind);
}

// Returns false only when the estimated memory reaches what is free. It is a slot of the book's
// signal as well as a check before each build, so its alerts can appear outside a build too.
bool BookController::isBuildFeasible()
{
    if (!m_book)
        return true;
    const quint64 free = SystemUtils::availableMemory();
    // Capped before the conversion: a figure above the signed maximum could turn negative, and the
    // check below would then take it for an unreadable one.
    const qint64 available = free > quint64(std::numeric_limits<qint64>::max()) ? std::numeric_limits<qint64>::max()
                                                                                : qint64(free);
    // An estimate equal to the free memory already blocks: with 4000 bytes free, 3999 passes and
    // 4000 does not.
    const qint64 needed = m_book->estimatedBuildMemory();
    log().info(QStringLiteral("MemoryTotal::%1").arg(needed));
    // A warning only: the size does not change the returned answer. A total exactly at the limit
    // raises no alert.
    if (m_book->totalImageFileSize() > bookSizeLimit)
        showBookSizeAlert();
    // An unreadable figure (0) never blocks a build.
    if (available > 0 && needed >= available) {
        showMemoryAlert();
        return false;
    }
    return true;
}

void BookController::showMemoryAlert()
{
    UserDialogs::instance()->message(
        nullptr, QMessageBox::NoIcon, SharedConstants::appDisplayName,
        QStringLiteral("<br>%1").arg(tr("Your computer is running low on memory."))
            + QStringLiteral("<br>%1").arg(tr("Please close other applications or increase system memory.")),
        QMessageBox::Ok, QMessageBox::NoButton, Qt::RichText);
}

void BookController::showBookSizeAlert()
{
    UserDialogs::instance()->message(
        nullptr, QMessageBox::NoIcon, SharedConstants::appDisplayName,
        QStringLiteral("<br>%1").arg(tr("Your book has exceeded the maximum book size of 650MB."))
            + QStringLiteral("<br>%1").arg(
                tr("Please remove pages or decrease image sizes to continue building your book.")),
        QMessageBox::Ok, QMessageBox::NoButton, Qt::RichText);
}

void BookController::previewAction()
{
    if (!m_book)
        return;
    if (!isBuildFeasible()) {
        log().info(QStringLiteral("Insufficient Memory for Build & Preview"));
        emit consoleMessage(QStringLiteral("Insufficient Memory for Build & Preview"));
        return;
    }
    log().info(QStringLiteral("Previewing..."));
    // Without this, an earlier export's slot would still be connected and the publishing note
    // would follow the preview, or the previewer would open twice after two previews.
    disconnectAfterBuild();
    connect(m_builder, &Pellix::Bookforge::BookforgeBuilder::buildFinished, this, &BookController::previewVT9);
    Pellix::Metrics::countEvent(Pellix::Metrics::bookPreviewMetric);
    // The empty target marks a build for preview; exportAction passes the chosen file instead.
    buildBook(QString());
}

void BookController::exportAction()
{
    if (!m_book)
        return;
    if (!isBuildFeasible()) {
        log().info(QStringLiteral("Insufficient Memory for Export"));
        return;
    }
    log().info(QStringLiteral("Exporting..."));
    disconnectAfterBuild();
    // Suggests the book's title beside its OPF file: for /books/a/content.opf titled "Moon", the
    // dialog starts at /books/a/Moon.pebo.
    const QString start = QFileInfo(m_book->opfPath()).absolutePath() + QDir::separator() + m_book->metadata().title()
                          + QStringLiteral(".pebo");
    const QString target = UserDialogs::instance()->saveFileName(nullptr, tr("Save for Publishing"), start,
                                                                 tr("Ebooks (*.pebo)"));
    if (target.isEmpty())
        return;
    // Connected only after a target is chosen, so backing out leaves no slot waiting for a later
    // build.
    connect(m_builder, &Pellix::Bookforge::BookforgeBuilder::buildFinished, this,
            &BookController::showPublishingInfoMessage);
    buildBook(target);
}

void BookController::disconnectAfterBuild()
{
    // Only what an earlier build asked for; others may listen to the builder.
    disconnect(m_builder, &Pellix::Bookforge::BookforgeBuilder::buildFinished, this, nullptr);
}

// The caller connects its after-build slot first. Slots run in the order they were connected, so
// that slot runs before the progress dialog is closed.
void BookController::buildBook(const QString& target)
{
    if (!m_book)
        return;
    // The compiler reads the files: without a save it would build the book
    // as it was.
    if (isDirty() && !saveStep(true)) {
        log().error(QStringLiteral("The book could not be saved; it is not built"));
        emit consoleMessage(tr("The book could not be saved, so it was not built."));
        emit forceShowConsole();
        return;
    }
    validateBook();
    // Started after the save and the validation, so the measured time leaves both out; it covers
    // the rest of the method, including the wait in the dialog.
    TimedOperation timing(Pellix::Metrics::exportVt9Metric);
    emit forceShowConsole();

    QProgressDialog progress(nullptr, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    progress.setWindowTitle(SharedConstants::appDisplayName);
    progress.setWindowIcon(QIcon(windowIcon));
    progress.setWindowFlags(progress.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    progress.setModal(true);
    progress.setLabelText(tr("Please Wait. Building your book."));
    progress.setRange(0, 0);
    // Cancel, Escape and the close button all stop the compiler.
    const QMetaObject::Connection cancelled = connect(&progress, &QProgressDialog::canceled, m_builder,
                                                      &Pellix::Bookforge::BookforgeBuilder::cancelBuild);
    const QMetaObject::Connection rejected = connect(&progress, &QDialog::rejected, m_builder,
                                                     &Pellix::Bookforge::BookforgeBuilder::cancelBuild);
    // After the after-build slot; the end of a build is no cancel.
    connect(m_builder, &Pellix::Bookforge::BookforgeBuilder::buildFinished, &progress,
            [&progress, cancelled, rejected] {
                QObject::disconnect(cancelled);
                QObject::disconnect(rejected);
                // Ends the execDialog() call at the bottom, which lets this method return. The
                // connection has the dialog as its context, so it goes away with it and cannot
                // touch a destroyed dialog in a later build.
                progress.done(QDialog::Accepted);
            });
    // Only the file name of the output path is passed here, while the target is passed whole.
    m_builder->buildFile(m_book->opfPath(), QFileInfo(m_book->outputPath()).fileName(), target, QStringLiteral("c1"),
                         true);
    // Keeps events flowing while the compiler works, so a cancel can reach the builder.
    UserDialogs::instance()->execDialog(&progress);
}

bool BookController::validateBook()
{
    // Drops cached page resources before the validator looks at the book.
    QWebSettings::clearMemoryCaches();
    Pellix::Validator::FixedLayoutBookValidator validator(m_book);
    NonClosableProgressDialog note(nullptr, Qt::WindowSystemMenuHint);
    // The validator runs to its end within this method and is given no way to stop, so the note
    // offers no cancel.
    note.setCancelButton(nullptr);
    note.setModal(true);
    note.setWindowTitle(tr("Validation"));
    note.setLabelText(tr("Validating Book ..."));
    note.setRange(0, 0);
    // Shown without a loop of its own, because validate() is called from this same method.
    note.show();
    return showValidationResult(validator.validate());
}

// An empty list passes without a dialog. Otherwise the answer is the user's: true only if the
// result dialog was accepted.
bool BookController::showValidationResult(const QList<ValidationMessage>& messages)
{
    if (messages.isEmpty()) {
        log().info(QStringLiteral("Validation passed without errors"));
        return true;
    }
    ValidationResultDialog dialog(nullptr, messages);
    dialog.setWindowTitle(SharedConstants::appDisplayName);
    return UserDialogs::instance()->execDialog(&dialog) == QDialog::Accepted;
}

void BookController::previewVT9()
{
    // The book is checked again because this runs at the end of the build, some time after
    // previewAction saw it.
    if (!m_book || m_builder->exitCode() == failedBuild)
        return;
    m_previewer->openPreviewer(m_book->outputPath());
}

void BookController::showPublishingInfoMessage()
{
    // Nothing was written to publish.
    if (m_builder->exitCode() == failedBuild)
        return;
    // The note is shown only when the program's language is English.
    if (LocalizationUtils::language() != QLatin1String("en"))
        return;
    QSettings settings;
    if (settings.value(publishingNoteKey, false).toBool())
        return;
    // Without a configured address the note still reads correctly, with the name as plain text in
    // place of the link.
    const QString qrn = configuredLink(selfPublishingPageKey, QStringLiteral("QRN"));
    const QString vendor = configuredLink(vendorPageKey, tr("the Pellix vendor service"));
    const QString message =
        tr("<br/>Publish to Pellix:<br/>") + QStringLiteral("<div style=\"text-align:justify;\">")
        + tr("<br/>Use %1, the Pellix self-publishing service, to publish your book in three easy steps:<br/>").arg(qrn)
        + tr("<br/>1. Sign in to QRN, or create an account if you do not have one yet.<br/>")
        + tr("<br/>2. Add a new title, enter its details (title, author, age and grade information, cover and "
             "sales territories) and publish it.<br/>")
        + tr("<br/>3. Reach more readers with the QRN marketing tools and its enrolment programme.<br/>")
        + tr("<br/>Publishers who already work with Pellix should use %1 instead.<br/>").arg(vendor)
        + QStringLiteral("</div>");

    DontShowAgainDialog dialog(nullptr);
    // These flags replace the whole set, which leaves a title bar without a close button.
    dialog.setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog.setWindowTitle(SharedConstants::appDisplayName);
    dialog.setFixedWidth(630);
    dialog.setMinimumHeight(350);
    dialog.setDontShowVisible(true);
    dialog.setMessage(message);
    dialog.adjustSize();
    // The wrapped note needs more height at the fixed width than the
    // dialog's size hint gives it.
    if (QLabel* text = dialog.findChild<QLabel*>()) {
        const QMargins margins = dialog.layout()->contentsMargins();
        // The label gets the dialog's width less its side margins: with margins of 11 on each
        // side, 630 leaves 608, and the height is computed for text wrapped at that width.
        text->setMinimumHeight(text->heightForWidth(dialog.width() - margins.left() - margins.right()));
        // The layouts learn of the new minimum from posted events; now.
        text->parentWidget()->layout()->activate();
        // The outer layout still has its old size hint stored; without dropping it, adjustSize()
        // would fit the dialog to the height from before.
        dialog.layout()->invalidate();
        dialog.adjustSize();
    }
    UserDialogs::instance()->execDialog(&dialog);
    if (dialog.isDontShowChecked()) {
        settings.setValue(publishingNoteKey, true);
        // Writes the choice out at once instead of at some later moment.
        settings.sync();
    }
}

void BookController::newComicBook()
{
    if (!promptBeforeReplacing())
        return;
    log().info(QStringLiteral("Creating new comic book"));
    NewComicWizard wizard;
    wizard.setWindowTitle(SharedConstants::appDisplayName);
    connect(&wizard, &NewComicWizard::emitConsoleMessage, this, &BookController::consoleMessage);
    // The current book is dropped only after the wizard is accepted; cancelling it leaves that
    // book open.
    if (UserDialogs::instance()->execDialog(&wizard) == QDialog::Accepted) {
        if (m_book)
            dropBook();
        createBook(wizard.bookMetadata(), wizard.bookFolder());
    }
    wizard.close();
}

void BookController::newKidsBook()
{
    if (!promptBeforeReplacing())
        return;
    log().info(QStringLiteral("Creating new kids book"));
    // Covers the time the user spends in the wizard as well as the making of the book.
    TimedOperation timing(Pellix::Metrics::bookCreateMetric);
    NewKidsbookWizard wizard;
    wizard.setWindowTitle(SharedConstants::appDisplayName);
    connect(&wizard, &NewKidsbookWizard::emitConsoleMessage, this, &BookController::consoleMessage);
    // This slot runs while the wizard is still open and makes the book itself. It rejects the
    // wizard, so the Accepted branch below is skipped and the book is not made a second time.
    connect(&wizard, &NewKidsbookWizard::multiPagePdfImported, this, &BookController::handleMultiPagePdfImport);
    if (UserDialogs::instance()->execDialog(&wizard) == QDialog::Accepted) {
        if (m_book)
            dropBook();
        createBook(wizard.bookMetadata(), wizard.bookFolder());
        wizard.close();
    }
}

// Runs inside the wizard's execDialog() call. The question about unsaved edits was already
// answered in newKidsBook, so the open book can be dropped here without asking again.
void BookController::handleMultiPagePdfImport(QStringList fileList, BookMetadata metadata, QString folderpath,
                                              NewKidsbookWizard* wizard)
{
    // Rejected without its question, so the wizard's run makes nothing more.
    if (wizard)
        wizard->closeWithoutConfirmation();
    if (m_book)
        dropBook();
    // The file list makes createBook send the form of bookLoaded that carries the images; an empty
    // list would give the plain one.
    createBook(metadata, folderpath, fileList);
}
