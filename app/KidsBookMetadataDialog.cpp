/*
 * Edits a copy of a kids' book's metadata on three wizard pages used as tabs. setMetadata() fills
 * the pages and locks them into edit mode, the pages' completeChanged signals drive the OK button,
 * and accept() writes the entries back into the copy. The caller reads that copy with metadata()
 * after acceptance; until then it holds what setMetadata() was given.
 */
#include "KidsBookMetadataDialog.h"

#include "ChooseCoverPage.h"
#include "KidsBookDetailsPage.h"
#include "KidsBookOrientationPage.h"
#include "MetadataTabs.h"
#include "ui_KidsBookMetadataDialog.h"

#include <QDir>
#include <QPushButton>

KidsBookMetadataDialog::KidsBookMetadataDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::KidsBookMetadataDialog)
{
    m_ui->setupUi(this);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    m_orientationPage = new KidsBookOrientationPage(this);
    m_detailsPage = new KidsBookDetailsPage(this);
    m_coverPage = new ChooseCoverPage(this);
    m_ui->tabWidget->addTab(m_detailsPage, tr("Book Details"));
    // "&" in a tab title marks a shortcut letter; this one is meant literally.
    m_ui->tabWidget->addTab(m_orientationPage,
                            tr("Book Orientation & Layout").replace(QLatin1Char('&'), QLatin1String("&&")));
    m_ui->tabWidget->addTab(m_coverPage, tr("Cover Image"));
    adjustSize();

    // The casts give the list one common type, since the three pages are different classes.
    for (QWizardPage* page : {static_cast<QWizardPage*>(m_detailsPage), static_cast<QWizardPage*>(m_orientationPage),
                              static_cast<QWizardPage*>(m_coverPage)})
        connect(page, &QWizardPage::completeChanged, this, &KidsBookMetadataDialog::handleCompleteChanged);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(m_detailsPage, &KidsBookDetailsPage::emitConsoleMessage, this, &KidsBookMetadataDialog::emitConsoleMessage);
    connect(m_coverPage, &ChooseCoverPage::emitConsoleMessage, this, &KidsBookMetadataDialog::emitConsoleMessage);
}

KidsBookMetadataDialog::~KidsBookMetadataDialog() = default;

void KidsBookMetadataDialog::setMetadata(const BookMetadata& metadata)
{
    m_metadata = metadata;
    m_detailsPage->setTitle(metadata.title());
    m_detailsPage->setAuthor(metadata.creator());
    m_detailsPage->setPublisher(metadata.publisher());
    m_detailsPage->setFolder(metadata.folder());
    m_detailsPage->setLanguage(metadata.language());

    // A book without a stored layout is laid out as single pages; shown as
    // "no layout", the page would stay incomplete and, locked in edit mode,
    // keep OK disabled for good.
    const LayoutType layout = metadata.layoutType() == LayoutType::None ? LayoutType::SinglePage
                                                                        : metadata.layoutType();
    m_orientationPage->setOrientation(int(metadata.orientationLock()), int(layout));
    m_orientationPage->setFirstPageSide(int(metadata.startSide()));

    const QString cover = metadata.coverImage().path();
    // The cover path is stored relative to the book's folder: "images/cover.jpg" becomes a full
    // path inside it. An absolute path stays as it is.
    if (!cover.isEmpty())
        m_coverPage->setCoverImagePath(QDir(metadata.folder()).absoluteFilePath(cover));

    setEditingExistingBook();
    // Sets the OK button for the values just filled in, whether or not a page reported a change.
    handleCompleteChanged();
}

BookMetadata KidsBookMetadataDialog::metadata() const
{
    return m_metadata;
}

void KidsBookMetadataDialog::setEditingExistingBook()
{
    m_detailsPage->setEditingExistingBook(true);
    m_orientationPage->setEditingExistingBook(true);
    m_coverPage->setEditingExistingBook(true);
}

void KidsBookMetadataDialog::accept()
{
    // The cover page is checked here because it does not affect the OK button; an incomplete one
    // keeps the dialog open.
    if (MetadataTabs::showFirstIncomplete(m_ui->tabWidget, {m_detailsPage, m_coverPage}))
        return;
    // Orientation and layout are not read back, so the single-page layout that setMetadata() shows
    // in place of a missing one is not stored.
    m_metadata.setCreator(m_detailsPage->author());
    m_metadata.setTitle(m_detailsPage->title());
    m_metadata.setPublisher(m_detailsPage->publisher());
    m_metadata.setLanguage(m_detailsPage->language());
    MetadataTabs::applyCover(m_metadata, m_coverPage->coverImagePath());
    QDialog::accept();
}

void KidsBookMetadataDialog::handleCompleteChanged()
{
    // The button may be absent from the form's button box, hence the test.
    if (QPushButton* ok = m_ui->buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(m_detailsPage->isComplete() && m_orientationPage->isComplete());
}
