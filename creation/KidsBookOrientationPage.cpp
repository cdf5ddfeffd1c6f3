/*
 * Asks up to three questions with radio buttons and gives the answers to the caller as small
 * integers. Toggling a button shows or hides the questions that depend on it and emits
 * completeChanged, so the wizard asks for the verdict again. Hidden questions keep their checked
 * buttons, which is why landscapeLayout tests the orientation as well. Visibility follows the
 * answers, while the enabled state is set by setOrientation and setEditingExistingBook, of which
 * the latter has to come last.
 */
#include "KidsBookOrientationPage.h"

#include "HelpButton.h"
#include "HelpViewer.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// One choice: its picture above its radio button.
QVBoxLayout* option(const QString& icon, QRadioButton* button)
{
    auto* column = new QVBoxLayout;
    auto* picture = new QLabel;
    picture->setPixmap(QPixmap(icon));
    column->addWidget(picture, 0, Qt::AlignHCenter);
    column->addWidget(button, 0, Qt::AlignHCenter);
    return column;
}

// Both radio buttons become children of the new group box. Qt makes radio buttons with the same
// parent exclude each other, so each question keeps its own answer; with one parent for all six,
// only one could be checked on the whole page.
QGroupBox* question(const QString& text, HelpButton* help, const QString& firstIcon, QRadioButton* first,
                    const QString& secondIcon, QRadioButton* second)
{
    auto* group = new QGroupBox;
    auto* layout = new QVBoxLayout(group);
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    // A wrapping label needs a given width to settle its height. 550 of the page's 600 pixels
    // leaves the rest for the help button and the margins.
    label->setFixedWidth(550);
    layout->addLayout(help->rowAfter(label));
    auto* choices = new QHBoxLayout;
    choices->addStretch();
    choices->addLayout(option(firstIcon, first));
    choices->addStretch();
    choices->addLayout(option(secondIcon, second));
    choices->addStretch();
    layout->addLayout(choices);
    return group;
}

} // namespace

KidsBookOrientationPage::KidsBookOrientationPage(QWidget* parent)
    : QWizardPage(parent)
    , landscape(new QRadioButton(tr("Landscape")))
    , portrait(new QRadioButton(tr("Portrait")))
    , sideBySide(new QRadioButton(tr("Two images side-by-side")))
    , singleImage(new QRadioButton(tr("One image at a time")))
    , rightSide(new QRadioButton(tr("Right side")))
    , leftSide(new QRadioButton(tr("Left side")))
{
    setTitle(tr("Create a New Kids' Book"));
    setSubTitle(tr("Choose Your Book Layout"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(600, 600);

    auto* orientationHelp = new HelpButton;
    auto* layoutHelp = new HelpButton;
    auto* sideHelp = new HelpButton;
    // The three group pointers hold no value until these assignments, so they have to come before
    // anything that can run the update slots.
    orientationGroup = question(tr("Is your book in landscape or portrait orientation?"), orientationHelp,
                                QStringLiteral(":/icon/icons/landscape icon.svg"), landscape,
                                QStringLiteral(":/icon/icons/Portrait_icon.svg"), portrait);
    layoutGroup = question(tr("How do you want your page images displayed on a Pellix?"), layoutHelp,
                           QStringLiteral(":/icon/icons/side_by_side.svg"), sideBySide,
                           QStringLiteral(":/icon/icons/landscape single image.svg"), singleImage);
    sideGroup = question(tr("Do you want your first page image on the right side or the left side?"), sideHelp,
                         QStringLiteral(":/icon/icons/landscape blank page icon.svg"), rightSide,
                         QStringLiteral(":/icon/icons/side_by_side.svg"), leftSide);

    auto* layout = new QVBoxLayout(this);
    layout->setSpacing(5);
    layout->addWidget(orientationGroup);
    layout->addWidget(layoutGroup);
    layout->addWidget(sideGroup);
    layout->addStretch();

    // Lets other pages of the wizard read these choices with field(), so a changed name must be
    // changed at its readers too. QWizardPage keeps the registrations until the page is added to a
    // wizard.
    registerField(QStringLiteral("orientation.portrait"), portrait);
    registerField(QStringLiteral("orientation.singlepagelandscape"), singleImage);
    registerField(QStringLiteral("orientation.facingpageslandscape"), sideBySide);

    // Changing a choice toggles two buttons, the one checked and the one released, so the slots
    // run twice. They only derive visibility from the current state, so the second run does no
    // more than confirm the final one.
    connect(portrait, &QRadioButton::toggled, this, &KidsBookOrientationPage::updateLayoutOptions);
    connect(portrait, &QRadioButton::toggled, this, &KidsBookOrientationPage::updateStartSideOptions);
    connect(landscape, &QRadioButton::toggled, this, &KidsBookOrientationPage::updateLayoutOptions);
    connect(landscape, &QRadioButton::toggled, this, &KidsBookOrientationPage::updateStartSideOptions);
    connect(sideBySide, &QRadioButton::toggled, this, &KidsBookOrientationPage::updateStartSideOptions);
    connect(singleImage, &QRadioButton::toggled, this, &KidsBookOrientationPage::updateStartSideOptions);
    // The verdict of isComplete() follows the choice.
    for (QRadioButton* button : {landscape, portrait, sideBySide, singleImage})
        connect(button, &QRadioButton::toggled, this, &KidsBookOrientationPage::completeChanged);
    connect(orientationHelp, &QPushButton::clicked, this, &KidsBookOrientationPage::showOrientationHelp);
    connect(layoutHelp, &QPushButton::clicked, this, &KidsBookOrientationPage::showLayoutTypeHelp);
    connect(sideHelp, &QPushButton::clicked, this, &KidsBookOrientationPage::showStartSideHelp);
}

KidsBookOrientationPage::~KidsBookOrientationPage() = default;

int KidsBookOrientationPage::isLandscape() const
{
    return landscape->isChecked() ? 1 : 0;
}

int KidsBookOrientationPage::landscapeLayout() const
{
    // sideBySide stays checked while its question is hidden, so a portrait book would give 2 if
    // the orientation were not tested too.
    return landscape->isChecked() && sideBySide->isChecked() ? 2 : 1;
}

int KidsBookOrientationPage::isFirstPageRight() const
{
    // Right is the answer when neither button is checked. The choice is reported even while the
    // question is hidden.
    return leftSide->isChecked() ? 0 : 1;
}

void KidsBookOrientationPage::setOrientation(int orientation, int layout)
{
    // Layout counts only for landscape: (1, 2) opens the side question, (1, 1) closes it, and (1,
    // 5) selects landscape but keeps the earlier layout. The toggled signals take care of
    // visibility.
    if (orientation == 0) {
        portrait->setChecked(true);
        layoutGroup->setEnabled(false);
        sideGroup->setEnabled(false);
    } else if (orientation == 1) {
        landscape->setChecked(true);
        if (layout == 2) {
            sideBySide->setChecked(true);
            sideGroup->setEnabled(true);
        } else if (layout == 1) {
            singleImage->setChecked(true);
            sideGroup->setEnabled(false);
        }
    }
}

void KidsBookOrientationPage::setFirstPageSide(int side)
{
    if (side == 0)
        leftSide->setChecked(true);
    else if (side == 1)
        rightSide->setChecked(true);
}

void KidsBookOrientationPage::setEditingExistingBook(bool editing)
{
    this->editing = editing;
    // Overrides the enabled state left by setOrientation. Called the other way round,
    // setOrientation(1, 2) would enable the side question again in edit mode.
    for (QGroupBox* group : {orientationGroup, layoutGroup, sideGroup})
        group->setEnabled(!editing);
}

void KidsBookOrientationPage::initializePage()
{
    // QWizard calls this when the user reaches the page with Next, so earlier answers give way to
    // the defaults. The toggles also bring hidden questions back through the update slots.
    landscape->setChecked(true);
    sideBySide->setChecked(true);
    rightSide->setChecked(true);
}

bool KidsBookOrientationPage::validatePage()
{
    return isChoiceComplete();
}

bool KidsBookOrientationPage::isComplete() const
{
    return isChoiceComplete();
}

bool KidsBookOrientationPage::isChoiceComplete() const
{
    // Portrait needs no further answer. The side is not required for landscape, as
    // isFirstPageRight has a default.
    return portrait->isChecked() || (landscape->isChecked() && (sideBySide->isChecked() || singleImage->isChecked()));
}

void KidsBookOrientationPage::updateLayoutOptions()
{
    // Changes visibility only; touching the enabled state here would let a toggle undo edit mode.
    layoutGroup->setVisible(!portrait->isChecked());
}

void KidsBookOrientationPage::updateStartSideOptions()
{
    // singleImage keeps its check under portrait, so returning to landscape with one image still
    // hides this question.
    sideGroup->setVisible(!portrait->isChecked() && !singleImage->isChecked());
}

void KidsBookOrientationPage::showOrientationHelp()
{
    HelpViewer::showPage(this, QStringLiteral("kids_book_orientation.html"));
}

void KidsBookOrientationPage::showLayoutTypeHelp()
{
    HelpViewer::showPage(this, QStringLiteral("kids_book_landscape1.html"));
}

void KidsBookOrientationPage::showStartSideHelp()
{
    HelpViewer::showPage(this, QStringLiteral("kids_book_landscape2.html"));
}
