/*
 * Edits the settings of an existing book on two tabs and keeps the result in one copy, m_metadata.
 * setMetadata stores that copy and fills both pages from it; accept writes the pages' values back
 * into it, so whatever no page shows is carried through unchanged. Until accept succeeds, metadata
 * returns what was set. In between, signals from the pages drive the rest: a change of
 * completeness switches the OK button, and a change of orientation is confirmed before the canvas
 * size is swapped.
 */
#include "BookMetadataDialog.h"

#include "ClassLogger.h"
#include "MetaDataPage.h"
#include "MetadataTabs.h"
#include "PanelSelectionPage.h"
#include "SharedConstants.h"
#include "UserDialogs.h"
#include "ui_BookMetadataDialog.h"

#include <QDir>
#include <QPushButton>

namespace {

VL_CLASS_LOGGER(log, "BookMetadataDialog")

QString insideFolder(const QString& folder, const QString& path)
{
    // A relative path is joined to the folder, while an absolute one comes back unchanged: with
    // the folder /books/a, "img/c.jpg" gives /books/a/img/c.jpg.
    return QDir(folder).absoluteFilePath(path);
}

} // namespace

BookMetadataDialog::BookMetadataDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::BookMetadataDialog)
{
    m_ui->setupUi(this);
    m_panelPage = new PanelSelectionPage(this);
    m_metadataPage = new MetaDataPage(this);
    m_ui->tabWidget->addTab(m_panelPage, tr("Panels"));
    m_ui->tabWidget->addTab(m_metadataPage, tr("Metadata"));

    // The direction is changed on the panel page but kept by the metadata page, which is where
    // accept reads it.
    connect(m_panelPage, &PanelSelectionPage::panelMovementUpdated, m_metadataPage,
            &MetaDataPage::setPanelMovementDirection);
    connect(m_panelPage, &PanelSelectionPage::orientationChanged, this, &BookMetadataDialog::confirmOrientationChange);
    connect(m_panelPage, &QWizardPage::completeChanged, this, &BookMetadataDialog::handleCompleteChanged);
    connect(m_metadataPage, &QWizardPage::completeChanged, this, &BookMetadataDialog::handleCompleteChanged);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_panelPage, &PanelSelectionPage::emitConsoleMessage, this, &BookMetadataDialog::emitConsoleMessage);
    connect(m_metadataPage, &MetaDataPage::emitConsoleMessage, this, &BookMetadataDialog::emitConsoleMessage);
}

BookMetadataDialog::~BookMetadataDialog() = default;

void BookMetadataDialog::setMetadata(const BookMetadata& metadata)
{
    // Stored before the pages are filled: while m_lastOrientation is unset,
    // confirmOrientationChange takes the book's orientation from this copy, so a change signalled
    // by the filling compares equal and asks nothing.
    m_metadata = metadata;
    const bool manga = metadata.bookType() == BookType::Manga;
    m_metadataPage->setVirtualPanels(manga);
    setEditingExistingBook();

    m_panelPage->setLanguage(metadata.language());
    m_panelPage->setVirtualPanels(manga);
    m_panelPage->setOrientation(int(metadata.orientationLock()));
    m_panelPage->setRightToLeft(metadata.isRightToLeft());
    m_panelPage->setOriginalWidth(metadata.resolutionWidth());
    m_panelPage->setOriginalHeight(metadata.resolutionHeight());
    m_panelPage->setHDImages(metadata.hdImages());

    m_metadataPage->setTitle(metadata.title());
    m_metadataPage->setAuthor(metadata.creator());
    m_metadataPage->setPublisher(metadata.publisher());
    m_metadataPage->setFolder(metadata.folder());
    // An empty path must be skipped, since insideFolder would turn it into the folder itself.
    if (!metadata.coverImage().path().isEmpty())
        m_metadataPage->setCoverImage(insideFolder(metadata.folder(), metadata.coverImage().path()));
    if (!metadata.htmlTocPath().isEmpty())
        m_metadataPage->setHtmlToc(insideFolder(metadata.folder(), metadata.htmlTocPath()));
    m_metadataPage->setBorderWidth(metadata.borderWidth());
    m_metadataPage->setBorderColor(metadata.borderColor());
    m_metadataPage->setPanelMovementDirection(metadata.isVertical() ? 1 : 0);
    // Sets the OK button for the values just filled in, whether or not the pages signalled a
    // change.
    handleCompleteChanged();
}

BookMetadata BookMetadataDialog::metadata() const
{
    return m_metadata;
}

void BookMetadataDialog::setOriginalResolutionDisabled(bool disabled)
{
    m_panelPage->setOriginalResolutionDisabled(disabled);
}

void BookMetadataDialog::setEditingExistingBook()
{
    m_panelPage->setEditingExistingBook(true);
    m_metadataPage->setEditingExistingBook(true);
}

void BookMetadataDialog::accept()
{
    // Nothing is written before both pages are complete, so a refused accept leaves m_metadata as
    // it was.
    if (MetadataTabs::showFirstIncomplete(m_ui->tabWidget, {m_panelPage, m_metadataPage}))
        return;
    m_metadata.setLanguage(m_panelPage->language());
    m_metadata.setResolutionWidth(m_panelPage->originalWidth());
    m_metadata.setResolutionHeight(m_panelPage->originalHeight());
    m_metadata.setCreator(m_metadataPage->author());
    m_metadata.setTitle(m_metadataPage->title());
    m_metadata.setPublisher(m_metadataPage->publisher());
    MetadataTabs::applyCover(m_metadata, m_metadataPage->coverImage());
    m_metadata.setBorderWidth(m_metadataPage->borderWidth());
    m_metadata.setBorderColor(m_metadataPage->borderColor());
    m_metadata.setOrientationLock(OrientationLock(m_panelPage->orientation()));
    m_metadata.setRightToLeft(m_panelPage->isRightToLeft());
    m_metadata.setVertical(m_metadataPage->panelMovementDirection() == 1);
    m_metadata.setHtmlTocPath(m_metadataPage->htmlToc());
    // Comes last, so that a caller woken by the dialog's end reads the finished copy.
    QDialog::accept();
}

void BookMetadataDialog::confirmOrientationChange(int orient)
{
    if (m_lastOrientation < 0)
        m_lastOrientation = int(m_metadata.orientationLock());
    // Also ends the round trip of a refused change: putting the old orientation back may signal
    // again, and that value equals m_lastOrientation.
    if (orient == m_lastOrientation)
        return;
    const QMessageBox::StandardButton answer = UserDialogs::question(
        nullptr, SharedConstants::appDisplayName,
        tr("Changing the mode may degrade the images. Do you want to continue?"), QMessageBox::Ok | QMessageBox::Cancel,
        QMessageBox::Cancel);
    if (answer != QMessageBox::Ok) {
        m_panelPage->setOrientation(m_lastOrientation);
        return;
    }
    log().info(QStringLiteral("Changing orientation of the book"));
    const int landscape = int(OrientationLock::Landscape);
    // The two values differ here, so at most one is landscape. Going to or from landscape turns a
    // canvas of 1200 x 1600 into 1600 x 1200; a change between two other values leaves it alone.
    if (m_lastOrientation == landscape || orient == landscape)
        swapOriginalResolution();
    m_lastOrientation = orient;
}

void BookMetadataDialog::swapOriginalResolution()
{
    const int width = m_panelPage->originalWidth();
    m_panelPage->setOriginalWidth(m_panelPage->originalHeight());
    m_panelPage->setOriginalHeight(width);
}

void BookMetadataDialog::handleCompleteChanged()
{
    // A button box without an OK button returns null.
    if (QPushButton* ok = m_ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(m_panelPage->isComplete() && m_metadataPage->isComplete());
}
