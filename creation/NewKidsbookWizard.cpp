/*
 * Leads through four pages and gathers their entries into one BookMetadata, by one of two routes.
 * On Finish, accept() collects the metadata and closes the wizard. When the cover page imports a
 * PDF, its page images are first copied to a folder of their own and the first becomes the cover;
 * if there are more, the metadata is collected at once and the rest go out through
 * multiPagePdfImported while the wizard is still open. Each copy folder has one party that removes
 * it: the wizard's destructor, or the application's end after a hand-over.
 */
#include "NewKidsbookWizard.h"

#include "ChooseCoverPage.h"
#include "ImportedImages.h"
#include "KidsBookDetailsPage.h"
#include "KidsBookOrientationPage.h"
#include "QFileUtils.h"
#include "SharedConstants.h"
#include "SideBarWidget.h"
#include "TutorialPage.h"
#include "VLSettings.h"
#include "WizardNavigation.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QIcon>

namespace {

// Each id is also the index of the page's side bar entry, so a new page needs its id and its
// addItem() call in the same position.
enum PageId
{
    Tutorial = 0,
    Details = 1,
    Orientation = 2,
    Cover = 3
};

// The book made from handed-over pages scales and rescales its images from
// their copies, so those stay until the program quits.
void removeWhenQuitting(const QString& folder)
{
    // The application is the context object, so the connection outlives the wizard, and the lambda
    // holds its own copy of the path.
    if (QCoreApplication* app = QCoreApplication::instance())
        QObject::connect(app, &QCoreApplication::aboutToQuit, app,
                         [folder] { QFileUtils::removeDirRecursively(folder); });
}

} // namespace

NewKidsbookWizard::NewKidsbookWizard(QWidget* parent)
    : QWizard(parent, Qt::WindowFlags())
{
    setWindowTitle(SharedConstants::appDisplayName);
    setWindowIcon(QIcon(QStringLiteral(":/icon/icons/pellixnova.ico")));
    setWizardStyle(QWizard::MacStyle);
    setOption(QWizard::IgnoreSubTitles, true);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    sideBar = new SideBarWidget(this);
    setSideWidget(sideBar);

    tutorialPage = new TutorialPage(this);
    connect(tutorialPage, &QWizardPage::completeChanged, this, &NewKidsbookWizard::handleCompleteChanged);
    setPage(Tutorial, tutorialPage);
    sideBar->addItem(tutorialPage->subTitle());

    detailsPage = new KidsBookDetailsPage(this);
    connect(detailsPage, &KidsBookDetailsPage::emitConsoleMessage, this, &NewKidsbookWizard::emitConsoleMessage);
    setPage(Details, detailsPage);
    connect(detailsPage, &QWizardPage::completeChanged, this, &NewKidsbookWizard::handleCompleteChanged);
    sideBar->addItem(detailsPage->subTitle());

    orientationPage = new KidsBookOrientationPage(this);
    setPage(Orientation, orientationPage);
    sideBar->addItem(orientationPage->subTitle());

    coverPage = new ChooseCoverPage(this);
    connect(coverPage, &ChooseCoverPage::emitConsoleMessage, this, &NewKidsbookWizard::emitConsoleMessage);
    // Sender and receiver live on the same thread, so the slot runs before the emit returns. That
    // gives it time to copy the images while their conversion still exists.
    connect(coverPage, &ChooseCoverPage::imagesImported, this, &NewKidsbookWizard::processImportedPdfPages);
    setPage(Cover, coverPage);
    connect(coverPage, &QWizardPage::completeChanged, this, &NewKidsbookWizard::handleCompleteChanged);
    coverPage->setCommitPage(true);
    sideBar->addItem(coverPage->subTitle());

    setStartId(Tutorial);
    sideBar->setCurrentItem(0);
    connect(this, &QWizard::currentIdChanged, sideBar, &SideBarWidget::setCurrentItem);

    setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::MinimumExpanding);
    button(QWizard::NextButton)->setFocusPolicy(Qt::StrongFocus);
    button(QWizard::NextButton)->setEnabled(false);
    connect(this, &QWizard::currentIdChanged, this, &NewKidsbookWizard::handleCompleteChanged);

    setButtonText(QWizard::BackButton, tr("Go Back"));
    setButtonText(QWizard::NextButton, tr("Continue"));
    setButtonText(QWizard::CancelButton, tr("Cancel"));
    setButtonText(QWizard::FinishButton, tr("Start Adding Pages"));
    // No Cancel button: the window's close button and Escape reach reject().
    setButtonLayout({QWizard::Stretch, QWizard::BackButton, QWizard::NextButton, QWizard::FinishButton});
}

// Only folders of one-page imports are listed here. The cover path in the metadata can point into
// such a folder, so the cover has to be read while the wizard exists.
NewKidsbookWizard::~NewKidsbookWizard()
{
    for (const QString& folder : qAsConst(copyFolders))
        QFileUtils::removeDirRecursively(folder);
}

QString NewKidsbookWizard::bookFolder() const
{
    return detailsPage->folder();
}

BookMetadata NewKidsbookWizard::bookMetadata() const
{
    return metadata;
}

// Rebuilds everything from the pages, so it can run on a hand-over and again later without
// leftovers. It needs the cover to be set on coverPage beforehand.
void NewKidsbookWizard::collectMetadata()
{
    metadata = BookMetadata();
    metadata.setBookType(BookType::Kids);
    metadata.setTitle(detailsPage->title());
    metadata.setCreator(detailsPage->author());
    metadata.setPublisher(detailsPage->publisher());
    metadata.setFolder(detailsPage->folder());
    metadata.setLanguage(detailsPage->language());
    metadata.setCoverImage(CoverImage(SharedConstants::coverManifestId, coverPage->coverImagePath()));
    // The orientation decides the resolution as well: 1 gives Landscape with 1920 x 1200, any
    // other value Portrait with 1200 x 1920.
    const bool landscape = orientationPage->isLandscape() == 1;
    metadata.setOrientationLock(landscape ? OrientationLock::Landscape : OrientationLock::Portrait);
    metadata.setResolutionWidth(landscape ? 1920 : 1200);
    metadata.setResolutionHeight(landscape ? 1200 : 1920);
    metadata.setVertical(false);
    metadata.setRightToLeft(false);
    metadata.setLayoutType(orientationPage->landscapeLayout() == 2 ? LayoutType::DoublePageSpread
                                                                   : LayoutType::SinglePage);
    metadata.setStartSide(orientationPage->isFirstPageRight() == 1 ? StartSide::StartRight : StartSide::StartLeft);

    // The book folder is stored before cdUp() turns the same object into its parent, which becomes
    // the library path.
    QDir folder(metadata.folder());
    VLSettings::instance()->setPath(VLSettings::LastOpenDir, folder.path());
    folder.cdUp();
    VLSettings::instance()->setPath(VLSettings::LibraryPath, folder.path());
}

// Calls the base class directly, because going through reject() would bring up the question.
void NewKidsbookWizard::closeWithoutConfirmation()
{
    QDialog::reject();
}

void NewKidsbookWizard::accept()
{
    collectMetadata();
    QDialog::accept();
}

void NewKidsbookWizard::reject()
{
    if (WizardNavigation::confirmCancel())
        QDialog::reject();
}

// Adds no check of its own; the base class asks the current page's validatePage().
bool NewKidsbookWizard::validateCurrentPage()
{
    return QWizard::validateCurrentPage();
}

void NewKidsbookWizard::cleanupPage(int id)
{
    QWizard::cleanupPage(id);
}

void NewKidsbookWizard::handleCompleteChanged()
{
    // Checking also shows the page's problems as the user types.
    WizardNavigation::updateForwardButton(this);
}

// Takes the image paths in page order. Each early return leaves the wizard open, so the user can
// go on with the cover page.
void NewKidsbookWizard::processImportedPdfPages(QStringList fileList)
{
    // The images go with the conversion that made them: copy them now.
    const QString folder = copyImportedImages(fileList);
    // No folder means there are no copies to work with; the page is told, and its cover is not
    // touched from here.
    if (folder.isEmpty()) {
        coverPage->refuseImportedImages();
        return;
    }
    const QDir copies(folder);
    // The copies keep their file names, so each new path is the copy folder plus the name of the
    // original.
    const QString cover = copies.filePath(QFileInfo(fileList.first()).fileName());
    coverPage->setCoverImagePath(cover);
    // The page's path is read back to learn whether it took the cover: only an equal path counts
    // as accepted.
    if (coverPage->coverImagePath() != cover) {
        // The page refused the first page as cover and said so.
        QFileUtils::removeDirRecursively(folder);
        return;
    }
    // A single image is just a cover. The user still has to press Finish, and the destructor
    // removes the folder.
    if (fileList.size() == 1) {
        copyFolders << folder;
        return;
    }
    QStringList pages;
    // Starts at 1 because image 0 is already the cover: a PDF of 5 pages hands over 4 paths.
    for (int i = 1; i < fileList.size(); ++i)
        pages << copies.filePath(QFileInfo(fileList.at(i)).fileName());
    collectMetadata();
    // From here the folder belongs to the application and stays out of copyFolders, so deleting
    // the wizard leaves the pages in place. This comes before the emit because the receiver may
    // end the wizard; for the same reason no member is used after it.
    removeWhenQuitting(folder);
    emit multiPagePdfImported(pages, metadata, bookFolder(), this);
}
