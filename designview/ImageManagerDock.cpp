/*
 * Shows images as a list of thumbnails and replaces the selected one on disk by a file the user
 * chooses, keeping the old path. List rows and m_paths run in parallel: row i stands for
 * m_paths.at(i), so both are filled and cleared together. A replacement first runs checks that
 * change no file, then backs up the image, removes it and its thumbnail, copies the new file in
 * and compares it. If that copy fails, the backup is put back. Failures after the checks are also
 * reported through imageReplaceFailed.
 */
#include "ImageManagerDock.h"

#include "ClassLogger.h"
#include "ImageUtils.h"
#include "QFileUtils.h"
#include "SharedConstants.h"
#include "ThumbnailWriter.h"
#include "UserDialogs.h"
#include "VLNetworkAccessManager.h"
#include "VLSettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QListWidget>
#include <QPixmap>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

VL_CLASS_LOGGER(logger, "ImageManagerDock")

const QSize thumbnailSize(150, 150);

// Whether the two files hold the same bytes.
bool sameContents(const QString& first, const QString& second)
{
    // A file that cannot be opened counts as different, so a true result also tells that both
    // files are there. Comparing the sizes first spares reading files that cannot match.
    QFile a;
    QFile b;
    if (!QFileUtils::openRegularFile(&a, first) || !QFileUtils::openRegularFile(&b, second) || a.size() != b.size())
        return false;
    // Reading 1 MiB at a time keeps memory use small however large the images are.
    const qint64 chunk = 1 << 20;
    while (!a.atEnd()) {
        if (a.read(chunk) != b.read(chunk))
            return false;
    }
    return true;
}

// The canonical path of an existing file inside the open book's folder;
// empty for any other path.
QString bookFilePath(const QString& path)
{
    // Canonical paths have links and ".." resolved, so a link inside the book that leads to a file
    // elsewhere yields an empty result.
    const QString folder = QFileInfo(Pellix::Utils::VLNetworkAccessManager::bookFolder()).canonicalFilePath();
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    if (folder.isEmpty() || canonical.isEmpty() || !QFileInfo(canonical).isFile())
        return QString();
    // The added slash keeps sibling folders out: with the book in /books/a, the file
    // /books/ab/x.png does not match.
    return canonical.startsWith(folder + QLatin1Char('/')) ? canonical : QString();
}

} // namespace

ImageManagerDock::ImageManagerDock(QWidget* parent)
    : QDockWidget(parent)
    , m_list(new QListWidget)
    , m_toolBar(new QToolBar)
    , m_replaceAction(new QAction(this))
{
    setObjectName(QStringLiteral("ImageManager"));
    setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    setAllowedAreas(Qt::RightDockWidgetArea | Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    placement = int(PluginPlacement::DockWidget);
    visible = false;

    auto* contents = new QWidget(this);
    auto* layout = new QVBoxLayout(contents);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list->setIconSize(thumbnailSize);
    layout->addWidget(m_list);
    m_toolBar->addAction(m_replaceAction);
    // The menu bar slot puts the toolbar above the list. The list and the toolbar were created
    // without a parent and get one through the layout, so they are destroyed with the dock.
    layout->setMenuBar(m_toolBar);
    setWidget(contents);

    setWindowTitle(tr("Image Manager"));
    m_list->setToolTip(tr("Select an image and click on Replace button to replace the image"));
    m_replaceAction->setText(tr("Replace Image"));
    connect(m_replaceAction, &QAction::triggered, this, &ImageManagerDock::handleImageReplace);
    hide();
}

ImageManagerDock::~ImageManagerDock() = default;

bool ImageManagerDock::isVisible() const
{
    // The qualified name is needed: a plain isVisible() would call this method again without end.
    return QDockWidget::isVisible();
}

void ImageManagerDock::setVisible(bool visible)
{
    QDockWidget::setVisible(visible);
}

int ImageManagerDock::type() const
{
    return int(PluginWidgetType::ImageManager);
}

void ImageManagerDock::clear()
{
    // Both must go together, or a later selection would lead to the path of another image.
    m_list->clear();
    m_paths.clear();
}

void ImageManagerDock::addImage(QString path)
{
    logger().debug(QStringLiteral("Adding image %1").arg(path));
    if (!QFileInfo::exists(path)) {
        logger().warn(QStringLiteral("Attempting to add file that does not exist. Ignored."));
        return;
    }
    // Paths are compared as text, so one file given in two spellings is listed twice.
    if (m_paths.contains(path)) {
        logger().warn(QStringLiteral("Attempting add same file again. Ignored."));
        return;
    }
    m_paths << path;
    appendItem(path);
}

void ImageManagerDock::appendItem(const QString& path)
{
    // Passing the list to the constructor appends the item at the end, in step with m_paths. The
    // row is added even if the picture gives no icon, so later rows keep their index.
    auto* item = new QListWidgetItem(m_list);
    // Only an icon is shown: the picture is decoded at that size.
    item->setIcon(QIcon(QPixmap::fromImage(ImageUtils::readImageFitting(path, thumbnailSize))));
    item->setSizeHint(thumbnailSize);
}

void ImageManagerDock::refreshThumbnails()
{
    // Rebuilds the rows from m_paths, which stays as it is, so that a replaced file is read again.
    // The selection is lost with the old rows.
    m_list->clear();
    for (const QString& path : qAsConst(m_paths))
        appendItem(path);
}

bool ImageManagerDock::copyFile(const QString& from, const QString& to)
{
    // QFile::copy does not overwrite: it fails if the target exists, which is why callers remove
    // the old file first.
    return QFile::copy(from, to);
}

bool ImageManagerDock::restoreBackup(const QString& backupPath, const QString& imagePath)
{
    // A half-written copy would block the restore.
    if (QFileInfo::exists(imagePath) && !QFile::remove(imagePath))
        return false;
    // True only if the image is back byte for byte. The backup itself is left alone, so the caller
    // may delete it on true and must keep it on false.
    return copyFile(backupPath, imagePath) && sameContents(backupPath, imagePath);
}

void ImageManagerDock::handleImageReplace()
{
    // The image to replace is found by its row, so exactly one must be selected. Every return
    // before the backup is made leaves the files of the book as they were.
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (selected.size() != 1) {
        logger().warn(QStringLiteral("Incorrect selection"));
        return;
    }
    const int row = m_list->row(selected.first());
    if (row < 0 || row >= m_paths.size())
        return;
    const QString listedPath = m_paths.at(row);
    logger().debug(QStringLiteral("Replacing file %1").arg(listedPath));

    const QString title = SharedConstants::appDisplayName;
    // Files are written only inside the book, whatever the page links.
    const QString oldPath = bookFilePath(listedPath);
    if (oldPath.isEmpty()) {
        logger().warn(
            QStringLiteral("Not replacing %1: it is not a file inside the open book's folder").arg(listedPath));
        UserDialogs::instance()->message(nullptr, QMessageBox::Warning, title,
                                         tr("Only images inside the book's folder can be replaced."));
        return;
    }

    // The new file takes over the old file's name, so the filter offers only the same suffix: for
    // cover.png it is *.png.
    const QString newPath = UserDialogs::instance()->openFileName(
        nullptr, tr("Choose Image to Replace"), VLSettings::instance()->path(VLSettings::ResourcesDir),
        tr("Images (*.%1)").arg(QFileInfo(oldPath).suffix()));
    if (newPath.isEmpty())
        return;
    // oldPath is canonical already, so this also catches the same file reached through a link.
    // Without the check, the steps below would remove the source before copying it.
    if (QFileInfo(newPath).canonicalFilePath() == oldPath) {
        logger().debug(QStringLiteral("The image was chosen to replace itself"));
        return;
    }

    // The size is read before any file is changed, and a height of 0 must not reach the division
    // below.
    const QSize newSize = ImageUtils::imageSize(newPath);
    if (!newSize.isValid() || newSize.width() <= 0 || newSize.height() <= 0) {
        logger().warn(QStringLiteral("Cannot read the size of %1. Image replace refused.").arg(newPath));
        UserDialogs::instance()->message(nullptr, QMessageBox::Warning, title,
                                         tr("The chosen file cannot be read as an image."));
        return;
    }
    if (!ImageUtils::isWithinMaxResolution(newSize.width(), newSize.height())) {
        UserDialogs::instance()->message(
            nullptr, QMessageBox::Warning, title,
            tr("This is a higher resolution image. Try replacing image with resolution lower than 1200 X 1920."));
        return;
    }
    const QSize oldSize = ImageUtils::imageSize(oldPath);
    const bool oldReadable = oldSize.isValid() && oldSize.width() > 0 && oldSize.height() > 0;
    const double newRatio = double(newSize.width()) / newSize.height();
    const double oldRatio = oldReadable ? double(oldSize.width()) / oldSize.height() : 0.0;
    // The tolerance absorbs rounding to whole pixels: 1500 x 1000 against 1000 x 667 differs by
    // 0.00075 and passes, while 800 x 600 against 800 x 601 differs by about 0.002 and asks. An
    // old image without a readable size also asks, as there is no ratio to compare.
    if (!oldReadable || qAbs(newRatio - oldRatio) > 0.001) {
        const QMessageBox::StandardButton answer = UserDialogs::instance()->message(
            nullptr, QMessageBox::Question, title,
            tr("This image has different aspect ratio than that of the original image. It may cause problems. "
               "Do you still want to continue?"),
            QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel);
        if (answer != QMessageBox::Ok)
            return;
    }

    // A backup left by an earlier run may be the only copy of some image:
    // it is never overwritten.
    const QFileInfo oldInfo(oldPath);
    const QString backupPath = QFileUtils::uniqueFilePath(oldInfo.absolutePath(), oldInfo.fileName(),
                                                          QStringLiteral("temp"));
    if (!copyFile(oldPath, backupPath)) {
        logger().warn(QStringLiteral("Cannot backup the old image file. Image replace failed"));
        emit imageReplaceFailed(tr("Can not backup the current image file. Image replace failed."));
        return;
    }
    if (!QFile::remove(oldPath)) {
        logger().warn(QStringLiteral("Cannot remove the old image file. Image replace failed."));
        emit imageReplaceFailed(tr("Can not remove the current image file. Image replace failed."));
        // If the image is still there unchanged, the backup is only a spare copy. Otherwise the
        // backup may be the last good copy and stays, with its path in the log.
        if (sameContents(backupPath, oldPath))
            QFile::remove(backupPath);
        else
            logger().error(QStringLiteral("The original image is kept at %1").arg(backupPath));
        return;
    }
    // There is no return on failure here: the old image is already gone, so the copy below must
    // still run to put a file in its place.
    if (!QFile::remove(QFileUtils::thumbnailPath(oldPath))) {
        logger().warn(QStringLiteral("Cannot remove the old thumb image file. Image delete failed."));
        emit imageReplaceFailed(tr("Can not replace the current image thumb file. Image remove failed."));
    }
    // The comparison also catches a copy that reports success but differs from its source.
    if (!copyFile(newPath, oldPath) || !sameContents(newPath, oldPath)) {
        logger().warn(QStringLiteral("Cannot copy selected file to new location. Image replace failed."));
        emit imageReplaceFailed(tr("Can not copy selected file to new location. Image replace failed."));
        if (restoreBackup(backupPath, oldPath)) {
            QFile::remove(backupPath);
        } else {
            // The backup is now the only copy known to be whole, so it stays and the user is told
            // where to find it.
            logger().error(
                QStringLiteral("Cannot put the old image back at %1; it is kept at %2").arg(oldPath, backupPath));
            emit imageReplaceFailed(tr("The original image could not be put back. It is kept at %1.")
                                        .arg(QDir::toNativeSeparators(backupPath)));
        }
        return;
    }

    // Read from the new place, as the thumbnail belongs to oldPath. A file whose size could be
    // read may still fail to decode; the image then stays replaced and only the log tells.
    const QImage image = ImageUtils::readImage(oldPath);
    if (image.isNull())
        logger().error(QStringLiteral("Image failed to load while creating the thumb version of replaced image"));
    else
        saveImageWithThumbnail(image, oldPath);
    refreshThumbnails();
    emit imageReplaced();
    // The backup goes last, so an interruption before this point leaves the original on disk.
    QFile::remove(backupPath);
}

void ImageManagerDock::changeEvent(QEvent* event)
{
    // Runs when the application's language changes; the constructor sets the first texts itself.
    // The event still goes on to the base class, which has its own handling.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDockWidget::changeEvent(event);
}

void ImageManagerDock::retranslateUi()
{
    setWindowTitle(tr("Image Manager"));
    m_list->setToolTip(QCoreApplication::translate("ImageManager",
                                                   "Select an image and click on Replace button to replace the image"));
    m_replaceAction->setText(QCoreApplication::translate("ImageManager", "Replace Image"));
}
