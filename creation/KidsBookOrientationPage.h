#pragma once

#include <QWizardPage>

class QGroupBox;
class QRadioButton;

// The page layout of a new kids' book: portrait or landscape pages; for
// landscape, one image at a time or two side by side; for two, whether the
// first image sits on the right or the left. Also the "Book Orientation &
// Layout" tab of the kids' book settings, where edit mode only shows the
// stored choice.
class KidsBookOrientationPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit KidsBookOrientationPage(QWidget* parent = nullptr);
    ~KidsBookOrientationPage() override;

    // 1 for landscape, else 0.
    int isLandscape() const;
    // 2 for two images side by side on a landscape book, else 1.
    int landscapeLayout() const;
    // 0 only when the left side is chosen.
    int isFirstPageRight() const;

    // Orientation 0 portrait, 1 landscape; layout 1 one image, 2 two images.
    // Other values change nothing.
    void setOrientation(int orientation, int layout);
    // 0 left, 1 right; other values change nothing.
    void setFirstPageSide(int side);
    void setEditingExistingBook(bool editing);

    // Landscape, two images side by side, right side.
    void initializePage() override;
    // Portrait, or landscape with a layout chosen.
    bool validatePage() override;
    // The same verdict as validatePage().
    bool isComplete() const override;

public slots:
    void updateLayoutOptions();
    void updateStartSideOptions();

protected slots:
    void showOrientationHelp();
    void showLayoutTypeHelp();
    void showStartSideHelp();

private:
    bool isChoiceComplete() const;

    QGroupBox* orientationGroup;
    QGroupBox* layoutGroup;
    QGroupBox* sideGroup;
    QRadioButton* landscape;
    QRadioButton* portrait;
    QRadioButton* sideBySide;
    QRadioButton* singleImage;
    QRadioButton* rightSide;
    QRadioButton* leftSide;
    bool editing = false;
};
