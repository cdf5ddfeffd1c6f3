/*
 * Lets the user pick a cover image or a whole PDF, with pdfMode telling which of the two is being
 * asked for. A chosen path goes into coverPath and updateThumbnail(), which shows an image
 * directly but sends a PDF through importPdfPages(). That conversion reports back through
 * imageRejected, importAborted and chooseAgain, and updateThumbnail() reads them to keep the new
 * cover, return to the previous one or open the chooser again. Receivers of imagesImported may
 * call back into the page while the signal is being emitted.
 */
#include "ChooseCoverPage.h"

#include "ClassLogger.h"
#include "ConfirmationDialog.h"
#include "HelpButton.h"
#include "HelpViewer.h"
#include "ImageUtils.h"
#include "ImportedImages.h"
#include "PDFImageConversionThread.h"
#include "QFileUtils.h"
#include "SharedConstants.h"
#include "UsageMetrics.h"
#include "UserDialogs.h"
#include "VLSettings.h"

#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using Pellix::PDF::PDFImageConversionThread;

namespace {

VL_CLASS_LOGGER(log, "BookOrientationPage")

const QSize thumbnailSize(120, 120);
const QString thumbnailFrame = QStringLiteral("background-color:#FFF; border: 1px solid #000;");

// The macro marks the text for translation without translating it; tr() looks it up at each use,
// in the language then active.
const char* const cannotImportMessage = QT_TRANSLATE_NOOP(
    "ChooseCoverPage", "The PDF you selected cannot be imported and may be damaged. Please select a different PDF.");

} // namespace

// The labels, options and button start without a parent; adding them to the layouts gives them to
// the group box or the page, which then deletes them.
ChooseCoverPage::ChooseCoverPage(QWidget* parent)
    : QWizardPage(parent)
    , headerLabel(new QLabel(tr("It's time to add your cover and pages. Select one of the following options:")))
    , pdfOption(new QRadioButton(tr("Import your entire book, including the cover, from a PDF.\n"
                                    "The first page of the PDF will be your book cover.")))
    , imageOption(new QRadioButton(tr("Import your cover from a separate image file.\n"
                                      " Once this is done, you can start adding pages.")))
    , thumbnailLabel(new QLabel)
    , captionLabel(new QLabel)
    , chooseButton(new QPushButton(tr("Choose Cover Image...")))
    , tipLabel(new QLabel)
{
    setTitle(tr("Create a New Kids' Book"));
    setSubTitle(tr("Add Your Cover and Pages"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(600, 540);

    auto* help = new HelpButton;
    auto* group = new QGroupBox;
    auto* groupLayout = new QVBoxLayout(group);
    headerLabel->setWordWrap(true);
    headerLabel->setFixedWidth(500);
    groupLayout->addLayout(help->rowAfter(headerLabel));
    groupLayout->addWidget(pdfOption);
    groupLayout->addWidget(imageOption);
    thumbnailLabel->setFixedSize(thumbnailSize);
    thumbnailLabel->setAlignment(Qt::AlignCenter);
    thumbnailLabel->setStyleSheet(thumbnailFrame);
    captionLabel->setAlignment(Qt::AlignCenter);
    // Names the chosen file: no markup.
    captionLabel->setTextFormat(Qt::PlainText);
    groupLayout->addWidget(thumbnailLabel, 0, Qt::AlignHCenter);
    groupLayout->addWidget(captionLabel, 0, Qt::AlignHCenter);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttonRow->addWidget(chooseButton);
    buttonRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    groupLayout->addLayout(buttonRow);

    tipLabel->setTextFormat(Qt::RichText);
    tipLabel->setWordWrap(true);
    tipLabel->setText(tr("<table cellspacing=2><tr><td><img src = ':/icon/icons/checkmark icon v3.png' width=12 "
                         "height=12></td><td><div>You can now now start adding pages to your book. Pages can come "
                         "from image files or from a PDF file. <br/><br/><b>TIP</b>: If you select multiple images, "
                         "they will be added in alphabetical order by filename. For best results, number your images "
                         "sequentially (image 01, image 02, etc.).</div></td></tr></table>"));
    auto* tipRow = new QHBoxLayout;
    tipRow->addWidget(tipLabel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(group);
    layout->addLayout(tipRow);
    layout->addStretch();

    // Checked before the connections exist, so no handler runs for it and pdfMode is set by hand.
    imageOption->setChecked(true);
    pdfMode = false;
    // toggled() also fires when an option goes off, so one switch runs both handlers. The option
    // going off reports first, which leaves the handler of the newly checked one to set the final
    // mode.
    connect(imageOption, &QRadioButton::toggled, this, &ChooseCoverPage::handleImageOptionSelected);
    connect(pdfOption, &QRadioButton::toggled, this, &ChooseCoverPage::handlePdfOptionSelected);
    connect(chooseButton, &QPushButton::clicked, this, &ChooseCoverPage::showImageFolderSelector);
    connect(help, &QPushButton::clicked, this, &ChooseCoverPage::showCoverImageHelp);
    // Switches to PDF mode through the connected handlers, which also set the button text and hide
    // the thumbnail.
    pdfOption->setChecked(true);
}

ChooseCoverPage::~ChooseCoverPage()
{
    // After a PDF import in edit mode, coverImagePath() may point into one of these folders, so
    // that file has to be taken before the page is deleted.
    for (const QString& folder : qAsConst(copyFolders))
        QFileUtils::removeDirRecursively(folder);
}

QString ChooseCoverPage::coverImagePath() const
{
    return coverPath;
}

// A path ending in "pdf" starts the import here too, progress dialog included, and a file that
// cannot be read puts the previous cover back.
void ChooseCoverPage::setCoverImagePath(const QString& path)
{
    coverPath = path;
    updateThumbnail();
}

void ChooseCoverPage::setEditingExistingBook(bool editing)
{
    // Set before the options are switched below, because handleImageOptionSelected() reads it to
    // decide whether the tip may show.
    this->editing = editing;
    for (QWidget* widget : {static_cast<QWidget*>(headerLabel), static_cast<QWidget*>(pdfOption),
                            static_cast<QWidget*>(imageOption), static_cast<QWidget*>(tipLabel)})
        widget->setVisible(!editing);
    // The hidden options still decide what the page shows: in edit mode
    // the cover and a chooser for images (or a PDF's first page).
    if (editing)
        imageOption->setChecked(true);
    else
        pdfOption->setChecked(true);
    // setChecked() emits nothing for an option that is already checked, so the mode is not left to
    // the handlers alone.
    pdfMode = !editing;
}

void ChooseCoverPage::initializePage()
{
    tipLabel->hide();
}

bool ChooseCoverPage::validatePage()
{
    // PDF mode is not valid even with a readable cover: the page completes once an import or the
    // user has switched it to image mode.
    const bool valid = isCoverImageValid() && !pdfMode;
    tipLabel->setVisible(valid && !editing);
    return valid;
}

bool ChooseCoverPage::isComplete() const
{
    // The wizard asks this again after completeChanged(). The cast is needed because
    // validatePage() also updates the tip, so emitting the signal refreshes the tip as well.
    return const_cast<ChooseCoverPage*>(this)->validatePage();
}

bool ChooseCoverPage::isCoverImageValid() const
{
    return coverCheck.isReadable(coverPath);
}

void ChooseCoverPage::handlePdfOptionSelected()
{
    pdfMode = true;
    chooseButton->setText(tr("Create Book from PDF..."));
    thumbnailLabel->hide();
    captionLabel->hide();
    tipLabel->hide();
    emit completeChanged();
}

void ChooseCoverPage::handleImageOptionSelected()
{
    pdfMode = false;
    chooseButton->setText(coverPath.isNull() ? tr("Choose Your Cover Image...") : tr("Replace Your Cover Image..."));
    thumbnailLabel->show();
    captionLabel->show();
    tipLabel->setVisible(isCoverImageValid() && !editing);
    emit completeChanged();
}

void ChooseCoverPage::showImageFolderSelector()
{
    const QString start = VLSettings::instance()->path(VLSettings::ResourcesDir);
    QString caption;
    QString filter;
    if (pdfMode) {
        caption = tr("Create Book from PDF...");
        filter = ImageUtils::pdfFilter();
    } else {
        caption = tr("Choose Your Cover image...");
        filter = editing ? ImageUtils::imageOrPdfFilter() : ImageUtils::imageFilter();
    }
    const QString chosen = UserDialogs::instance()->openFileName(this, caption, start, filter);
    if (!chosen.isEmpty()) {
        // Both flags describe the latest attempt, so they are cleared before updateThumbnail()
        // runs a new one; left over from an earlier failure, they would reject a good PDF.
        imageRejected = false;
        importAborted = false;
        // Saved before the overwrite, as the fallback for a cancelled import or an unreadable
        // file.
        previousCoverPath = coverPath;
        coverPath = chosen;
        updateThumbnail();
        VLSettings::instance()->setPath(VLSettings::ResourcesDir, QFileInfo(chosen).path());
    }
    emit completeChanged();
}

void ChooseCoverPage::updateThumbnail()
{
    if (coverPath.isEmpty())
        return;
    // suffix() is the part after the last dot, so "scan.v2.PDF" gives "PDF" and matches despite
    // its case.
    if (QFileInfo(coverPath).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0) {
        const QString pdf = coverPath;
        chooseAgain = false;
        importPdfPages();
        if (imageRejected || importAborted) {
            // Restored before the chooser opens again, because showImageFolderSelector() saves
            // coverPath as the next fallback; otherwise the refused PDF would become the fallback.
            coverPath = previousCoverPath;
            if (chooseAgain) {
                chooseAgain = false;
                showImageFolderSelector();
            }
            return;
        }
        // Whoever took the pages gave the page its cover, which shows it
        // already; the book made from them may have removed the copies since.
        if (coverPath != pdf)
            return;
    }
    const QImage image = ImageUtils::readImageFitting(coverPath, thumbnailSize);
    // The label's pixmap and caption are replaced further down, so after a failure they still show
    // the earlier cover.
    if (image.isNull()) {
        imageRejected = true;
        showMessage(tr("Could not read image - selected image file might be corrupt. Cover image is not updated. "));
        coverPath = previousCoverPath;
        emit completeChanged();
        return;
    }
    thumbnailLabel->setPixmap(QPixmap::fromImage(image));
    // Drops the white box and border that marked the empty thumbnail.
    thumbnailLabel->setStyleSheet(QString());
    thumbnailLabel->show();
    captionLabel->setText(tr("Cover: %1").arg(QFileInfo(coverPath).fileName()));
    captionLabel->show();
    chooseButton->setText(tr("Replace Cover Image..."));
}

void ChooseCoverPage::importPdfPages()
{
    UsageMetrics* metrics = UsageMetrics::instance();
    const UsageMetrics::Timer timer = metrics ? metrics->startTimer(QStringLiteral("import-pdf")) : nullptr;
    const auto stopTimer = [metrics, timer] {
        if (metrics)
            metrics->stopTimer(timer);
    };
    log().info(QStringLiteral("Extracting images"));

    QProgressDialog progress(this, Qt::WindowTitleHint | Qt::WindowSystemMenuHint);
    progress.setWindowTitle(SharedConstants::appDisplayName);
    progress.setWindowFlags(progress.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    progress.setModal(true);
    progress.setLabelText(tr("Processing PDF ..."));
    // Equal limits make a busy indicator without a percentage.
    progress.setRange(0, 0);
    progress.show();

    PDFImageConversionThread thread(coverPath);
    // In edit mode the first page is all that is used, as the new cover.
    if (editing)
        thread.setPageLimit(1);
    // Cancel, Escape and closing the dialog all stop the conversion (Escape
    // alone would only hide the dialog).
    bool cancelled = false;
    // One closing of the dialog can arrive through both signals; the flag keeps the log entry
    // single.
    const auto cancel = [&thread, &cancelled] {
        if (!cancelled)
            log().info(QStringLiteral("PDF import was cancelled!"));
        cancelled = true;
        thread.stopConversion();
    };
    // The conversion thread object is the context of both connections, so the one disconnect()
    // below drops them together.
    connect(&progress, &QProgressDialog::canceled, &thread, cancel, Qt::DirectConnection);
    connect(&progress, &QDialog::rejected, &thread, cancel, Qt::DirectConnection);
    QEventLoop waiting;
    // Connected before the start so that the end cannot be missed. The signal comes from the
    // worker thread and is queued, so even a conversion that ends before exec() still makes the
    // loop quit.
    connect(&thread, &QThread::finished, &waiting, &QEventLoop::quit);
    thread.start(QThread::InheritPriority);
    progress.setLabelText(
        tr("Importing Images from %1 <br/> Please wait, this may take a while...").arg(coverPath.toHtmlEscaped()));
    // The dialog repaints and takes its cancel while the thread works; the
    // loop sleeps until the thread has finished.
    waiting.exec();
    // finished() is emitted shortly before the thread has really ended; a QThread must not be
    // destroyed while it still runs.
    thread.wait();

    // Pages converted before a cancel are dropped.
    if (cancelled || progress.wasCanceled()) {
        importAborted = true;
        return;
    }
    // Closing the dialog reports a cancel; the conversion has ended already.
    disconnect(&progress, nullptr, &thread, nullptr);
    progress.close();
    const QStringList images = thread.images();
    const QString cannotImport = tr(cannotImportMessage);

    if (editing && !images.isEmpty()) {
        const QString folder = copyImportedImages(images, 1);
        if (folder.isEmpty()) {
            showMessage(cannotImport);
            imageRejected = true;
            emit completeChanged();
            return;
        }
        copyFolders << folder;
        // This runs updateThumbnail() a second time, now with the image. Back in the outer call,
        // coverPath no longer equals the PDF, so that call returns without reading anything.
        setCoverImagePath(QDir(folder).filePath(QFileInfo(images.first()).fileName()));
        stopTimer();
        return;
    }
    if (images.size() > 1) {
        emit imagesImported(images);
        // A receiver that called refuseImportedImages() during the emit has set imageRejected, and
        // updateThumbnail() then restores the previous cover.
        if (!imageRejected)
            stopTimer();
        emit completeChanged();
    } else if (images.size() == 1) {
        ConfirmationDialog question;
        question.setWindowTitle(SharedConstants::appDisplayName);
        question.setMessage(tr("Cannot create your book because the selected PDF has only one page. Click OK if you "
                               "want to use the PDF page as your book cover. Click Cancel if you want to choose "
                               "another PDF to use for your book."));
        question.setLearnMoreVisible(false);
        question.setCancelVisible(true);
        if (UserDialogs::instance()->execDialog(&question) == QDialog::Accepted) {
            pdfMode = false;
            // Leaves PDF mode before the page is handed over, so that the completeChanged() below
            // finds a state that validatePage() can accept.
            imageOption->setChecked(true);
            emit imagesImported(images);
        } else {
            // Together these make updateThumbnail() put the old cover back and then open the file
            // chooser again, still in the current mode.
            importAborted = true;
            chooseAgain = true;
        }
        emit completeChanged();
    } else {
        showMessage(cannotImport);
        imageRejected = true;
        emit completeChanged();
    }
}

// Meant for a receiver of imagesImported while the signal is being emitted: it sets the flag and
// leaves restoring the cover to updateThumbnail() and completeChanged() to importPdfPages().
void ChooseCoverPage::refuseImportedImages()
{
    showMessage(tr(cannotImportMessage));
    imageRejected = true;
}

void ChooseCoverPage::showMessage(const QString& text)
{
    ConfirmationDialog message;
    message.setWindowTitle(SharedConstants::appDisplayName);
    message.setMessage(text);
    message.setLearnMoreVisible(false);
    message.setCancelVisible(false);
    UserDialogs::instance()->execDialog(&message);
}

void ChooseCoverPage::showCoverImageHelp()
{
    HelpViewer::showPage(nullptr, QStringLiteral("kids_book_cover.html"));
}
