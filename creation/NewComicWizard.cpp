/*
 * Builds a two-page wizard and turns what the user entered on its pages into one BookMetadata on
 * Finish. The constructor does the wiring: each page reports changes of its completeness, and
 * handleCompleteChanged() then refreshes the forward button for the current page. The entries stay
 * in the pages until accept() copies them, so bookMetadata() has them only after acceptance, while
 * bookFolder() asks the details page directly.
 */
#include "NewComicWizard.h"

#include "MetaDataPage.h"
#include "PanelSelectionPage.h"
#include "SharedConstants.h"
#include "SideBarWidget.h"
#include "VLSettings.h"
#include "WizardNavigation.h"

#include <QAbstractButton>
#include <QDir>

namespace {

// The ids also select the side bar's entry, since currentIdChanged passes them straight to
// setCurrentItem(). Keep them counting up from 0 in the order of the addItem() calls.
enum PageId
{
    PanelSelection = 0,
    Details = 1
};

} // namespace

NewComicWizard::NewComicWizard(QWidget* parent)
    : QWizard(parent, Qt::WindowFlags())
{
    setWindowTitle(SharedConstants::appDisplayName);
    setWizardStyle(QWizard::MacStyle);
    // The pages' subtitles serve as side bar labels here, so the wizard must not show them in the
    // page header too.
    setOption(QWizard::IgnoreSubTitles, true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    sideBar = new SideBarWidget(this);
    setSideWidget(sideBar);

    panelPage = new PanelSelectionPage(this);
    connect(panelPage, &PanelSelectionPage::emitConsoleMessage, this, &NewComicWizard::emitConsoleMessage);
    setPage(PanelSelection, panelPage);
    connect(panelPage, &QWizardPage::completeChanged, this, &NewComicWizard::handleCompleteChanged);
    sideBar->addItem(panelPage->subTitle());

    detailsPage = new MetaDataPage(this);
    detailsPage->setCommitPage(true);
    connect(detailsPage, &MetaDataPage::emitConsoleMessage, this, &NewComicWizard::emitConsoleMessage);
    setPage(Details, detailsPage);
    connect(detailsPage, &QWizardPage::completeChanged, this, &NewComicWizard::handleCompleteChanged);
    sideBar->addItem(detailsPage->subTitle());

    // The reading direction is picked on the first page but stored on the second, so accept()
    // takes it from detailsPage, including a change the user makes there afterwards.
    connect(panelPage, &PanelSelectionPage::panelMovementUpdated, detailsPage,
            &MetaDataPage::setPanelMovementDirection);

    setStartId(PanelSelection);
    sideBar->setCurrentItem(0);
    connect(this, &QWizard::currentIdChanged, sideBar, &SideBarWidget::setCurrentItem);

    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    button(QWizard::NextButton)->setFocusPolicy(Qt::StrongFocus);
    button(QWizard::NextButton)->setEnabled(false);
    // Each page has its own verdict, so the button is checked again on a page change, even when no
    // field was edited.
    connect(this, &QWizard::currentIdChanged, this, &NewComicWizard::handleCompleteChanged);

    setButtonText(QWizard::BackButton, tr("Go Back"));
    setButtonText(QWizard::NextButton, tr("Continue"));
    setButtonText(QWizard::CancelButton, tr("Cancel"));
    setButtonText(QWizard::FinishButton, tr("Start Adding Pages"));
}

// A deleted QObject leaves its parent's list of children, so the base destructor does not delete
// the pages a second time.
NewComicWizard::~NewComicWizard()
{
    delete panelPage;
    delete detailsPage;
}

QString NewComicWizard::bookFolder() const
{
    return detailsPage->folder();
}

BookMetadata NewComicWizard::bookMetadata() const
{
    return metadata;
}

// The metadata must be complete before QDialog::accept(), which emits accepted() and ends exec().
// Starting from a fresh BookMetadata keeps nothing of an earlier call.
void NewComicWizard::accept()
{
    metadata = BookMetadata();
    metadata.setBookType(panelPage->isVirtualPanels() ? BookType::Manga : BookType::Comic);
    metadata.setLanguage(panelPage->language());
    metadata.setResolutionWidth(panelPage->originalWidth());
    metadata.setResolutionHeight(panelPage->originalHeight());
    metadata.setCreator(detailsPage->author());
    metadata.setTitle(detailsPage->title());
    metadata.setPublisher(detailsPage->publisher());
    metadata.setFolder(detailsPage->folder());
    metadata.setCoverImage(CoverImage(SharedConstants::coverManifestId, detailsPage->coverImage()));
    metadata.setBorderWidth(detailsPage->borderWidth());
    metadata.setBorderColor(detailsPage->borderColor());
    metadata.setOrientationLock(OrientationLock(panelPage->orientation()));
    metadata.setVertical(detailsPage->panelMovementDirection() == 1);
    metadata.setRightToLeft(panelPage->isRightToLeft());
    // Also marks the table of contents as not yet inside the book.
    metadata.setHtmlTocPath(detailsPage->htmlToc());
    metadata.setHdImages(panelPage->isHDImages());

    // cdUp() changes the folder object in place, so LastOpenDir has to be stored first. A book in
    // /home/me/Documents/Tales gives that path as LastOpenDir and /home/me/Documents as
    // LibraryPath.
    QDir folder(metadata.folder());
    VLSettings::instance()->setPath(VLSettings::LastOpenDir, folder.path());
    folder.cdUp();
    VLSettings::instance()->setPath(VLSettings::LibraryPath, folder.path());

    QDialog::accept();
}

// The Cancel button, Escape and the window's close button all arrive here; when the user declines,
// the wizard stays open with its entries.
void NewComicWizard::reject()
{
    if (WizardNavigation::confirmCancel())
        QDialog::reject();
}

void NewComicWizard::handleCompleteChanged()
{
    // Checking also shows the page's problems as the user types.
    WizardNavigation::updateForwardButton(this);
}
