#pragma once

#include "CoverImageCheck.h"

#include <QStringList>
#include <QWizardPage>

class QLabel;
class QPushButton;
class QRadioButton;

// The last page of the kids' new-book wizard: the book starts either from a
// PDF, whose first page becomes the cover and whose other pages become the
// book's pages, or from a cover image with pages added later. Also the
// "Cover Image" tab of the kids' book settings (edit mode), where a PDF
// gives only its first page, as the cover.
class ChooseCoverPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit ChooseCoverPage(QWidget* parent = nullptr);
    // Removes the copies of PDF pages it made as covers in edit mode.
    ~ChooseCoverPage() override;

    QString coverImagePath() const;
    // Also shows the cover, or imports it when it is a PDF.
    void setCoverImagePath(const QString& path);
    void setEditingExistingBook(bool editing);

    void initializePage() override;
    // True for a readable cover image with the image option chosen.
    bool validatePage() override;
    // The same verdict as validatePage().
    bool isComplete() const override;

    // For the receiver of imagesImported that could not take the pages
    // over: tells the user the PDF cannot be imported, and the page keeps
    // its previous cover.
    void refuseImportedImages();
    // A message with OK alone.
    void showMessage(const QString& text);

signals:
    void emitConsoleMessage(QString msg);
    // Page images in page order; they are deleted when the import ends, so
    // a receiver copies what it keeps while it handles the signal.
    void imagesImported(QStringList tempFolder);

public slots:
    void handleImageOptionSelected();
    void handlePdfOptionSelected();

protected slots:
    void showImageFolderSelector();
    void updateThumbnail();
    void showCoverImageHelp();

private:
    bool isCoverImageValid() const;
    void importPdfPages();

    QLabel* headerLabel;
    QRadioButton* pdfOption;
    QRadioButton* imageOption;
    QLabel* thumbnailLabel;
    QLabel* captionLabel;
    QPushButton* chooseButton;
    QLabel* tipLabel;

    QString coverPath;
    QString previousCoverPath;
    bool editing = false;
    bool pdfMode = false;
    bool imageRejected = false;
    bool importAborted = false;
    // The user declined a one-page PDF: the chooser opens again once the
    // previous cover is back.
    bool chooseAgain = false;
    QStringList copyFolders;
    mutable CoverImageCheck coverCheck;
};
