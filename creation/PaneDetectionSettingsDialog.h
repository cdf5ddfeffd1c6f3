#pragma once

#include "PaneDetectionParams.h"

#include <QDialog>
#include <QImage>

#include <memory>

namespace Ui {
class PaneDetectionSettingsDialog;
}

namespace Pellix {
class ComicBook;
}

// Edits panel detection settings: the margins left out of the detection and
// the page's background grey, over a preview of a page image with the
// margins hatched. The page-level form edits a page's settings (the caller
// stores the result); the book-level form edits the book's and, when
// accepted, hands them to the book, which passes them on to its pages.
class PaneDetectionSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    PaneDetectionSettingsDialog(Pellix::Comic::PaneDetectionParams params, const QImage& pageImage,
                                QWidget* parent = nullptr);
    PaneDetectionSettingsDialog(Pellix::ComicBook* book, QWidget* parent = nullptr);
    ~PaneDetectionSettingsDialog() override;

    // After accept, the edited settings.
    Pellix::Comic::PaneDetectionParams paneDetectionParams() const { return m_params; }

public slots:
    void updateBgColorLabel(int value);
    void updatePreview(int value);
    void updatePreview();
    void accept() override;

private:
    void loadPreviewImage();
    void initControls();

    std::unique_ptr<Ui::PaneDetectionSettingsDialog> m_ui;
    Pellix::Comic::PaneDetectionParams m_params;
    int m_imageWidth = 0;
    int m_imageHeight = 0;
    QImage m_preview;
    Pellix::ComicBook* m_book = nullptr;
    int m_pageIndex = -1;
};
