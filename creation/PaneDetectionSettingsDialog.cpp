/*
 * Lets the user set the margins and background grey for pane detection and shows the margins as
 * hatched strips over a page image. It works on a single image with given parameters, or on a
 * whole book, where a page number picks the preview. Both constructors load the image, then set up
 * the controls, then paint. Margins are kept in pixels of the original image and converted to
 * label pixels only for painting. m_params and the book change in accept() alone, so cancelling
 * leaves both as they were.
 */
#include "PaneDetectionSettingsDialog.h"

#include "ComicBook.h"
#include "ImageUtils.h"
#include "Page.h"
#include "SharedConstants.h"

#include "ui_PaneDetectionSettingsDialog.h"

#include <QLayout>
#include <QPainter>
#include <QPixmap>

PaneDetectionSettingsDialog::PaneDetectionSettingsDialog(Pellix::Comic::PaneDetectionParams params,
                                                         const QImage& pageImage, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint)
    , m_ui(new Ui::PaneDetectionSettingsDialog)
    , m_params(params)
    , m_preview(pageImage)
{
    m_ui->setupUi(this);
    // The preview label gets its fixed size now, not when first shown.
    layout()->activate();
    setWindowTitle(SharedConstants::appDisplayName);
    m_ui->chkOverlappingRects->hide();
    // The order matters: the controls take their limits from the image size recorded here, and the
    // preview reads both.
    loadPreviewImage();
    initControls();
    updatePreview();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

// Book mode: the parameters come from the book, and the check box for overriding the book's
// setting is hidden, as there is no page to override it for.
PaneDetectionSettingsDialog::PaneDetectionSettingsDialog(Pellix::ComicBook* book, QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui::PaneDetectionSettingsDialog)
    , m_book(book)
{
    m_ui->setupUi(this);
    layout()->activate();
    setWindowTitle(SharedConstants::appDisplayName);
    if (m_book)
        m_params = m_book->paneDetectionParams();
    m_ui->chkOVerrideBookSetting->hide();
    m_ui->chkOverlappingRects->hide();
    m_ui->chkOVerrideBookSetting->setEnabled(false);
    loadPreviewImage();
    initControls();
    updatePreview();
}

PaneDetectionSettingsDialog::~PaneDetectionSettingsDialog() = default;

// With a book, reads the page chosen in the spin box; otherwise works on the image given to the
// constructor. In that second case it may run only once, since m_preview is scaled afterwards and
// another call would record the label's size as the image's.
void PaneDetectionSettingsDialog::loadPreviewImage()
{
    if (m_book && m_book->pageCount() > 0) {
        m_pageIndex = m_ui->spnPageNum->value();
        Pellix::Page* page = m_book->page(m_pageIndex);
        m_preview = page ? ImageUtils::readImage(page->imagePath()) : QImage();
    }
    // The original size is recorded before scaling, because the margins refer to it. A missing or
    // unreadable page gives 0 x 0, which updatePreview() checks.
    m_imageWidth = m_preview.isNull() ? 0 : m_preview.width();
    m_imageHeight = m_preview.isNull() ? 0 : m_preview.height();
    if (!m_preview.isNull()) {
        // The image is stretched to fill the label without keeping its proportions, so width and
        // height have separate scale factors later.
        const QSize box = m_ui->lblComicImage->size();
        m_preview = m_preview.scaled(box, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
}

void PaneDetectionSettingsDialog::initControls()
{
    // Limits come before values, since a spin box cuts a value down to its current maximum. Half
    // the size lets opposite margins meet but not cross: an image 2000 pixels high allows 1000 at
    // top and bottom.
    m_ui->spnBottomMargin->setMaximum(m_imageHeight / 2);
    m_ui->spnTopMargin->setMaximum(m_imageHeight / 2);
    m_ui->spnLeftMargin->setMaximum(m_imageWidth / 2);
    m_ui->spnRightMargin->setMaximum(m_imageWidth / 2);

    m_ui->spnLeftMargin->setValue(m_params.leftMargin);
    m_ui->spnRightMargin->setValue(m_params.rightMargin);
    m_ui->spnTopMargin->setValue(m_params.topMargin);
    m_ui->spnBottomMargin->setValue(m_params.bottomMargin);
    m_ui->chkOverlappingRects->setChecked(m_params.mergeOverlappingRects);
    m_ui->chkOVerrideBookSetting->setChecked(m_params.overrideBookSetting);

    const bool bookLevel = m_book != nullptr;
    m_ui->lblPageNum->setEnabled(bookLevel);
    m_ui->spnPageNum->setEnabled(bookLevel);
    // Pages count from 0, so a book of 24 pages has 23 as its highest number.
    if (bookLevel)
        m_ui->spnPageNum->setMaximum(m_book->pageCount() - 1);

    connect(m_ui->hsliderBgColor, &QSlider::valueChanged, this, &PaneDetectionSettingsDialog::updateBgColorLabel);
    const auto margin = QOverload<int>::of(&QSpinBox::valueChanged);
    // Connected after the margins got their values, so filling the boxes does not repaint the
    // preview four times.
    for (QSpinBox* box : {m_ui->spnLeftMargin, m_ui->spnRightMargin, m_ui->spnTopMargin, m_ui->spnBottomMargin})
        connect(box, margin, this, QOverload<>::of(&PaneDetectionSettingsDialog::updatePreview));
    connect(m_ui->spnPageNum, margin, this, QOverload<int>::of(&PaneDetectionSettingsDialog::updatePreview));

    // The slider holds one grey level, so the red channel stands for all three: a background of
    // 240, 240, 240 puts it at 240.
    m_ui->hsliderBgColor->setValue(m_params.backgroundColor.red());
    // setValue() emits nothing when the value stays the same, so the swatch is painted explicitly
    // for that case.
    updateBgColorLabel(m_ui->hsliderBgColor->value());
}

void PaneDetectionSettingsDialog::updateBgColorLabel(int value)
{
    QLabel* swatch = m_ui->lblBgColorSelected;
    // Without this the label would not paint the palette's Window colour.
    swatch->setAutoFillBackground(true);
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::All, QPalette::Window, QColor(value, value, value, 255));
    swatch->setPalette(palette);
}

// Takes the spin boxes' signal; the value is ignored because the preview reads every box afresh.
void PaneDetectionSettingsDialog::updatePreview(int value)
{
    Q_UNUSED(value)
    updatePreview();
}

void PaneDetectionSettingsDialog::updatePreview()
{
    // The file is read again only when the page number has changed, not for every margin step.
    if (m_book && m_ui->spnPageNum->value() != m_pageIndex)
        loadPreviewImage();
    // Without an image there is nothing to paint, and the recorded sizes are divisors below.
    if (m_preview.isNull() || m_imageWidth < 1 || m_imageHeight < 1)
        return;

    // Painted on a copy of the image: a pixmap made from the same image
    // again has the same cache key, and the label would keep showing the
    // pixmap it has.
    QImage canvas = m_preview.copy();
    const int labelWidth = m_ui->lblComicImage->width();
    const int labelHeight = m_ui->lblComicImage->height();
    // Multiplied before dividing, as integer division would otherwise give 0. A margin of 50 in an
    // image 2000 wide, shown 400 wide, becomes 50 * 400 / 2000 = 10.
    const int left = m_ui->spnLeftMargin->value() * labelWidth / m_imageWidth;
    const int right = m_ui->spnRightMargin->value() * labelWidth / m_imageWidth;
    const int top = m_ui->spnTopMargin->value() * labelHeight / m_imageHeight;
    const int bottom = m_ui->spnBottomMargin->value() * labelHeight / m_imageHeight;
    const int width = canvas.width();
    const int height = canvas.height();
    {
        // The inner block ends the painter before the canvas is turned into a pixmap.
        QPainter painter(&canvas);
        // The dense pattern leaves gaps, so the page stays visible under the strips.
        const QBrush hatch(Qt::black, Qt::Dense4Pattern);
        painter.fillRect(QRect(0, 0, left, height), hatch);
        painter.fillRect(QRect(width - right, 0, right, height), hatch);
        painter.fillRect(QRect(0, 0, width, top), hatch);
        painter.fillRect(QRect(0, height - bottom, width, bottom), hatch);
    }
    m_ui->lblComicImage->setPixmap(QPixmap::fromImage(canvas));
}

// Reads the controls back into m_params and passes them to the book if there is one; otherwise
// m_params alone holds the result. This happens before the dialog closes, so a caller woken by
// exec() finds the new values.
void PaneDetectionSettingsDialog::accept()
{
    m_params.leftMargin = m_ui->spnLeftMargin->value();
    m_params.rightMargin = m_ui->spnRightMargin->value();
    m_params.topMargin = m_ui->spnTopMargin->value();
    m_params.bottomMargin = m_ui->spnBottomMargin->value();
    m_params.mergeOverlappingRects = m_ui->chkOverlappingRects->isChecked();
    m_params.overrideBookSetting = m_ui->chkOVerrideBookSetting->isChecked();
    const int grey = m_ui->hsliderBgColor->value();
    m_params.backgroundColor = QColor(grey, grey, grey, 255);
    if (m_book)
        m_book->setPaneDetectionParams(m_params);
    QDialog::accept();
}
