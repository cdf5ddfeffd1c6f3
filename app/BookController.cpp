#include "BookController.h"

#include "BookFactory.h"
#include "BookMetadata.h"
#include "FixedLayoutBook.h"
#include "MetricManager.h"
#include "MetricVocabulary.h"
#include "PellixPreviewerHelper.h"
#include "SharedConstants.h"
#include "UserDialogs.h"
#include "VLLogger.h"
#include "VLNetworkAccessManager.h"
#include "VLSettings.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QWebSettings>

using Pellix::FixedLayoutBook;
using Pellix::Metrics::MetricManager;
using Pellix::Metrics::MetricTimer;
using Pellix::Metrics::TimerMetric;

namespace {

const VLLogger& log()
{
    static const VLLogger logger(QStringLiteral("BookController"));
    return logger;
}

// Times one operation for the usage metrics, when the metrics run.
class TimedOperation
{
public:
    explicit TimedOperation(TimerMetric& metric)
    {
        if (MetricManager* manager = MetricManager::instance())
            m_timer = manager->startTimerMetric(&metric);
    }
    ~TimedOperation()
    {
        if (m_timer)
            if (MetricManager* manager = MetricManager::instance())
                manager->stopTimerMetric(m_timer);
    }
    TimedOperation(const TimedOperation&) = delete;
    TimedOperation& operator=(const TimedOperation&) = delete;

private:
    MetricTimer* m_timer = nullptr;
};

} // namespace

BookController::BookController()
{
    Pellix::BookFactory* factory = Pellix::BookFactory::instance();
    connect(factory, &Pellix::BookFactory::emitConsoleMessage, this, &BookController::consoleMessage);
    m_previewer = new Pellix::PellixPreviewer::PellixPreviewerHelper;
    connect(m_previewer, &Pellix::PellixPreviewer::PellixPreviewerHelper::showErrorDialog, this,
            &BookController::showErrorDialog);
}

BookController::~BookController()
{
    deleteBook();
    delete m_previewer;
}

bool BookController::isDirty() const
{
    return m_book && m_book->isModified();
}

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

bool BookController::saveStep(bool renamePages)
{
    Q_UNUSED(renamePages)
    TimedOperation timing(Pellix::Metrics::userSaveMetric);
    log().info(QStringLiteral("Saving book..."));
    // Nothing written is reported as saved: a failure keeps the book modified.
    return m_book->generateOpf();
}

bool BookController::saveBook(bool generateNCX, UserSaveAction action)
{
    if (!isDirty())
        return true;
    int answer = int(action);
    if (action == UserSaveAction::Ask)
        answer = askToSaveChanges();
    if (answer == int(UserSaveAction::Cancel))
        return false;
    if (answer == int(UserSaveAction::Discard))
        return true;
    return saveStep(generateNCX);
}

bool BookController::saveBook(bool generateNCX)
{
    return saveBook(generateNCX, UserSaveAction::Save);
}

bool BookController::saveBook()
{
    return saveBook(false, UserSaveAction::Save);
}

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
    FixedLayoutBook* book = m_book;
    m_book = nullptr;
    delete book;
    Pellix::Utils::VLNetworkAccessManager::setBookFolder(QString());
}

void BookController::dropBook()
{
    log().info(QStringLiteral("Closing book..."));
    emit bookClosing();
    deleteBook();
    emit bookClosed();
}

bool BookController::closeBook(bool saveChanges, bool isCancelled)
{
    if (!m_book)
        return true;
    log().info(QStringLiteral("Closing book..."));
    if (saveChanges && !saveBook(false, UserSaveAction::Ask))
        return false;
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

bool BookController::closeBook()
{
    return closeBook(true, false);
}

void BookController::adoptBook(FixedLayoutBook* book)
{
    m_book = book;
    Pellix::Utils::VLNetworkAccessManager::setBookFolder(book->bookFolder());
    connect(book, &FixedLayoutBook::emitConsoleMessage, this, &BookController::consoleMessage);
    connect(book, &FixedLayoutBook::valuesChanged, this, &BookController::valuesChanged);
}

void BookController::openBookAction()
{
    openBookAction(QString());
}

void BookController::openBookAction(const QString& openedFile)
{
    if (!promptBeforeReplacing())
        return;
    QString file = openedFile;
    if (file.isEmpty()) {
        QFileDialog dialog(nullptr, tr("Open Book"), VLSettings::instance()->path(VLSettings::LastOpenDir),
                           tr("OPF Files (*.opf);;PEBO Files (*.pebo)"));
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setMinimumWidth(700);
        dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
        if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout()))
            grid->addWidget(new QLabel(tr("If you have saved changes to your book on this computer, "
                                          "please open the OPF file.")),
                            4, 0);
        if (UserDialogs::instance()->execDialog(&dialog) == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
            file = dialog.selectedFiles().constFirst();
    }
    if (file.isEmpty())
        return;
    if (m_book)
        dropBook();
    TimedOperation timing(Pellix::Metrics::bookOpenMetric);
    VLSettings::instance()->setPath(VLSettings::LastOpenDir, QFileInfo(file).absolutePath());
    VLSettings::instance()->addRecentBook(file);
    openBookFile(file);
}

void BookController::openBookFile(const QString& path)
{
    log().info(QStringLiteral("Attempting to open file"));
    log().debug(path);
    FixedLayoutBook* book = Pellix::BookFactory::instance()->openBook(path);
    if (!book) {
        emit forceShowConsole();
        return;
    }
    if (m_book) {
        log().error(QStringLiteral("Book already open!"));
        delete book;
        return;
    }
    adoptBook(book);
    log().info(QStringLiteral("BookFactory: Opened the book %1").arg(path));
    QWebSettings::clearMemoryCaches();
    emit bookLoaded(book);
    static const QRegularExpression supportedName(QStringLiteral("^[^*\"/\\\\:<>?|#]*$"));
    if (!supportedName.match(QFileInfo(path).completeBaseName()).hasMatch())
        emit consoleMessage(tr("A character you typed in the path is not supported. "
                               "Please avoid punctuation and other special characters."));
    log().info(QStringLiteral("Opened the book %1").arg(path));
}

void BookController::createBook(const BookMetadata& metadata, const QString& folder, const QStringList& images)
{
    FixedLayoutBook* book = Pellix::BookFactory::instance()->newBook(BookMetadata(metadata), folder);
    const QString kind = bookTypeDisplayName(metadata.bookType());
    if (!book) {
        log().error(QStringLiteral("Could not load the book: ") + kind);
        return;
    }
    adoptBook(book);
    if (images.isEmpty())
        emit bookLoaded(book);
    else
        emit bookLoaded(book, images);
    log().info(QStringLiteral("Loaded the book: ") + kind);
}

void BookController::previewAction()
{
    log().debug(QStringLiteral("Build and preview is not available"));
}

void BookController::exportAction()
{
    log().debug(QStringLiteral("Save for publishing is not available"));
}

void BookController::newComicBook()
{
    log().debug(QStringLiteral("The new comic book wizard is not available"));
}

void BookController::newKidsBook()
{
    log().debug(QStringLiteral("The new kids' book wizard is not available"));
}
