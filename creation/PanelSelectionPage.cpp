/*
 * Qt signals drive this page: picking a language runs updateDefaults(), which sets the other
 * answers, and a switch of panel type runs updatePanelDefaults(), which sets the orientation and
 * then the canvas. A click on an orientation refits the canvas and is announced to listeners. An
 * empty language disables the questions and keeps the page incomplete, while the editing flag
 * holds the defaults back. The setters act on the same widgets and can start the same chain, so
 * unless editing is on, the language has to be set before the other answers or its defaults
 * overwrite them.
 */
#include "PanelSelectionPage.h"

#include "HelpViewer.h"
#include "SharedConstants.h"

#include "ui_PanelSelectionPage.h"

#include <QCoreApplication>
#include <QLayout>

namespace {

// Compares the whole code, case included: "zh" matches, while a longer code such as "zh-TW" does
// not and gets the left-to-right defaults.
bool isJapaneseOrChinese(const QString& code)
{
    return code == QLatin1String("ja") || code == QLatin1String("zh");
}

// Looks the name up for translation at run time, in this page's context. A code without an entry
// in the table serves as its own name.
QString languageName(const QString& code)
{
    const QString name = SharedConstants::languageNames.value(code, code);
    return QCoreApplication::translate("PanelSelectionPage", name.toUtf8().constData());
}

} // namespace

PanelSelectionPage::PanelSelectionPage(QWidget* parent)
    : QWizardPage(parent)
    , ui(new Ui::PanelSelectionPage)
{
    ui->setupUi(this);
    // The form's least width is for the English texts; keep every answer
    // readable in longer ones.
    setMinimumWidth(qMax(minimumWidth(), minimumSizeHint().width()));
    // Wrapped texts take more lines in longer languages; the wizard and the
    // metadata dialog do not ask a page for its height at its width.
    if (layout() && layout()->hasHeightForWidth())
        setMinimumHeight(qMax(minimumHeight(), layout()->heightForWidth(minimumWidth())));
    setTitle(tr("Create a New Book"));
    setSubTitle(tr("Panel Selection"));

    registerField(QStringLiteral("orientation.portrait"), ui->rb_portrait);
    registerField(QStringLiteral("orientation.landscape"), ui->rb_landscape);
    registerField(QStringLiteral("paneltype.user"), ui->rb_userPanel);
    registerField(QStringLiteral("paneltype.virtual"), ui->rb_virtualPanel);

    connect(ui->cbLang, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &PanelSelectionPage::updateDefaults);
    // One connection covers both directions, since toggled fires when the button is checked and
    // when it is unchecked.
    connect(ui->rb_userPanel, &QRadioButton::toggled, this, &PanelSelectionPage::updatePanelDefaults);
    // clicked comes from the user only; setChecked() emits toggled but not clicked, so defaults
    // and setOrientation() do not end up in emitOrientationChanged().
    for (QRadioButton* button : {ui->rb_portrait, ui->rb_landscape, ui->rb_unlocked})
        connect(button, &QRadioButton::clicked, this, &PanelSelectionPage::emitOrientationChanged);
    connect(ui->btn_userPanelHelp, &QPushButton::clicked, this, &PanelSelectionPage::showUserPanelHelp);
    connect(ui->btnOrientationHelp, &QPushButton::clicked, this, &PanelSelectionPage::showOrientationHelp);
    connect(ui->btnLanguageSelectionHelp, &QPushButton::clicked, this, &PanelSelectionPage::showLanguageSelectHelp);
    connect(ui->btnPageTurnHelp, &QPushButton::clicked, this, &PanelSelectionPage::showPageTurnHelp);
    connect(ui->btnCanvasSizeHelp, &QPushButton::clicked, this, &PanelSelectionPage::showCanvasSizeHelp);
    connect(ui->btnHDImageHelp, &QPushButton::clicked, this, &PanelSelectionPage::showHDImageHelp);

    ui->lblRecoUserPanels->hide();
    ui->lblRecoVirtualPanels->hide();
}

PanelSelectionPage::~PanelSelectionPage() = default;

QString PanelSelectionPage::language() const
{
    // Index 0 is the prompt. While the list is being cleared the index is -1 and the data is null,
    // which the last line turns into an empty string, so no caller gets a null one.
    if (ui->cbLang->currentIndex() == 0)
        return QStringLiteral("");
    const QString code = ui->cbLang->currentData().toString();
    return code.isNull() ? QStringLiteral("") : code;
}

void PanelSelectionPage::setLanguage(const QString& code)
{
    // A page that no wizard initialised still shows the form's uncoded list.
    if (!languagesListed)
        populateLanguages();
    // An empty code finds the prompt, whose data is an empty string.
    int index = ui->cbLang->findData(code);
    if (index < 0 && !code.isEmpty()) {
        // The added item lasts until the next populateLanguages(), which clears the list.
        ui->cbLang->addItem(languageName(code), code);
        index = ui->cbLang->count() - 1;
    }
    // A changed index runs updateDefaults() before this call returns; in a new book that resets
    // orientation, page turn and panel type.
    ui->cbLang->setCurrentIndex(index);
}

// Clearing and refilling moves the current index, so updateDefaults() can run from inside this
// method, and the earlier selection is lost.
void PanelSelectionPage::populateLanguages()
{
    languagesListed = true;
    ui->cbLang->clear();
    ui->cbLang->addItem(tr("Please select language of the book"), QStringLiteral(""));
    for (auto it = SharedConstants::languageNames.cbegin(); it != SharedConstants::languageNames.cend(); ++it)
        ui->cbLang->addItem(languageName(it.key()), it.key());
}

bool PanelSelectionPage::isVirtualPanels() const
{
    return !ui->rb_userPanel->isChecked();
}

void PanelSelectionPage::setVirtualPanels(bool virtualPanels)
{
    (virtualPanels ? ui->rb_virtualPanel : ui->rb_userPanel)->setChecked(true);
}

int PanelSelectionPage::orientation() const
{
    if (ui->rb_portrait->isChecked())
        return 0;
    // Anything but portrait or landscape counts as unlocked.
    return ui->rb_landscape->isChecked() ? 1 : 2;
}

void PanelSelectionPage::setOrientation(int orientation)
{
    // The array order is the orientation code: 0 portrait, 1 landscape, 2 unlocked.
    QRadioButton* const buttons[] = {ui->rb_portrait, ui->rb_landscape, ui->rb_unlocked};
    if (orientation >= 0 && orientation < 3)
        buttons[orientation]->setChecked(true);
}

bool PanelSelectionPage::isRightToLeft() const
{
    return !ui->rb_lr->isChecked();
}

void PanelSelectionPage::setRightToLeft(bool rightToLeft)
{
    (rightToLeft ? ui->rb_rl : ui->rb_lr)->setChecked(true);
}

bool PanelSelectionPage::isHDImages() const
{
    return ui->rb_hdImage->isChecked();
}

void PanelSelectionPage::setHDImages(bool hdImages)
{
    (hdImages ? ui->rb_hdImage : ui->rb_plainImage)->setChecked(true);
}

int PanelSelectionPage::originalWidth() const
{
    return ui->spnWidth->value();
}

void PanelSelectionPage::setOriginalWidth(int width)
{
    // A spin box clamps to its range, so originalWidth() may return another number than the one
    // passed in.
    ui->spnWidth->setValue(width);
}

int PanelSelectionPage::originalHeight() const
{
    return ui->spnHeight->value();
}

void PanelSelectionPage::setOriginalHeight(int height)
{
    ui->spnHeight->setValue(height);
}

void PanelSelectionPage::setEditingExistingBook(bool editing)
{
    // Set this before loading a book's answers: updateDefaults() and updatePanelDefaults() read it
    // to decide whether they may overwrite them.
    this->editing = editing;
    ui->panelTypeContainer->setEnabled(!editing);
    // The kind of an existing book is settled.
    ui->lblBookKind->setVisible(!editing);
    // The casts give the braced list one element type, without which the loop would not compile.
    for (QWidget* widget : {static_cast<QWidget*>(ui->hdImageLabel), static_cast<QWidget*>(ui->btnHDImageHelp),
                            static_cast<QWidget*>(ui->rb_hdImage), static_cast<QWidget*>(ui->rb_plainImage)})
        widget->setEnabled(!editing);
}

void PanelSelectionPage::setOriginalResolutionDisabled(bool disabled)
{
    ui->origResWidget->setDisabled(disabled);
}

void PanelSelectionPage::initializePage()
{
    populateLanguages();
    ui->cbLang->setCurrentIndex(0);
    // Called directly because setCurrentIndex(0) emits nothing when the prompt is already current.
    updateDefaults();
}

bool PanelSelectionPage::validatePage()
{
    errors.clear();
    ui->lblStatus->clear();
    // The prompt says what is missing; no message of its own.
    return !language().isEmpty();
}

bool PanelSelectionPage::isComplete() const
{
    // The cast is needed because validatePage() is not const: it clears the error list and the
    // status label.
    return const_cast<PanelSelectionPage*>(this)->validatePage();
}

void PanelSelectionPage::setQuestionsEnabled(bool enabled)
{
    ui->panelTypeContainer->setEnabled(enabled);
    ui->orientationContainer->setEnabled(enabled);
    ui->writingModeContainer->setEnabled(enabled);
}

void PanelSelectionPage::updateDefaults()
{
    // Sent before the editing check, so the wizard asks isComplete() again after a language change
    // in either mode.
    emit completeChanged();
    if (editing)
        return;
    if (!validatePage()) {
        // The answers stay; they only wait for a language.
        setQuestionsEnabled(false);
        return;
    }
    setQuestionsEnabled(true);
    ui->rb_plainImage->setChecked(true);
    // For example, "ja" gives right-to-left, unlocked and virtual panels; "en" gives
    // left-to-right, portrait and user panels.
    const bool manga = isJapaneseOrChinese(language());
    emit panelMovementUpdated(0);
    (manga ? ui->rb_rl : ui->rb_lr)->setChecked(true);
    (manga ? ui->rb_unlocked : ui->rb_portrait)->setChecked(true);
    // Switching the panel type runs updatePanelDefaults(), which also sets
    // the canvas; keeping it keeps the canvas as the user left it.
    (manga ? ui->rb_virtualPanel : ui->rb_userPanel)->setChecked(true);
    ui->lblRecoVirtualPanels->setVisible(manga);
    ui->lblRecoUserPanels->setVisible(!manga);
}

void PanelSelectionPage::updatePanelDefaults()
{
    const bool userPanels = ui->rb_userPanel->isChecked();
    if (editing) {
        if (userPanels) {
            // User panels do not go with an unlocked orientation. An existing book moves to
            // portrait only if it was unlocked; landscape stays, and so does the canvas size.
            if (ui->rb_unlocked->isChecked())
                ui->rb_portrait->setChecked(true);
            ui->rb_unlocked->setEnabled(false);
        }
        return;
    }
    if (!validatePage()) {
        setQuestionsEnabled(false);
        return;
    }
    setQuestionsEnabled(true);
    if (userPanels) {
        // Checking portrait before disabling rb_unlocked keeps the selection off a disabled
        // button. A new book goes to portrait even if landscape was chosen.
        ui->rb_portrait->setChecked(true);
        ui->rb_unlocked->setEnabled(false);
    } else {
        ui->rb_unlocked->setEnabled(true);
        ui->rb_unlocked->setChecked(true);
    }
    // Comes last because the canvas size is read from the orientation just set.
    fitCanvasToOrientation();
}

void PanelSelectionPage::emitOrientationChanged()
{
    // The canvas is fitted before the signal goes out, so a listener that reads the size gets the
    // new one. Edit mode keeps the size but still signals.
    if (!editing)
        fitCanvasToOrientation();
    emit orientationChanged(orientation());
}

void PanelSelectionPage::fitCanvasToOrientation()
{
    // Unlocked takes the portrait size, 1200 by 1920; landscape swaps the two numbers.
    const bool landscape = ui->rb_landscape->isChecked();
    ui->spnWidth->setValue(landscape ? 1920 : 1200);
    ui->spnHeight->setValue(landscape ? 1200 : 1920);
}

void PanelSelectionPage::showUserPanelHelp()
{
    HelpViewer::showPage(nullptr, QStringLiteral("panel_selection.html"), QSize(940, 650));
}

void PanelSelectionPage::showOrientationHelp()
{
    if (ui->rb_userPanel->isChecked())
        HelpViewer::showPage(nullptr, QStringLiteral("orientation_userpanels.html"), QSize(640, 410));
    else
        HelpViewer::showPage(nullptr, QStringLiteral("orientation_virtualpanels.html"), QSize(900, 660));
}

void PanelSelectionPage::showLanguageSelectHelp()
{
    HelpViewer::showText(nullptr, tr("The language of your book will determine defaults for various book settings."),
                         QSize(400, 100));
}

void PanelSelectionPage::showPageTurnHelp()
{
    HelpViewer::showText(nullptr,
                         tr("For page turn direction, select Left-to-Right or Right-to-Left based on the direction "
                            "you want your readers to turn pages."),
                         QSize(400, 110));
}

void PanelSelectionPage::showCanvasSizeHelp()
{
    HelpViewer::showText(
        nullptr,
        tr("Original resolution size reflects the full dimensions of the image. The default values are width: 1200 "
           "px, height: 1920 px. <br/>The maximum value permitted for either setting is 1920 px. If the image "
           "dimensions are wider or taller than 1920 px, please enter scaled down values in correct aspect ratio of "
           "your images. Pellix will maintain aspect ratio for your book based on values you enter."),
        QSize(500, 140));
}

void PanelSelectionPage::showHDImageHelp()
{
    HelpViewer::showText(nullptr,
                         tr("This will let you use HD Images when adding pages to your Pellix book. Minumum 2GB of "
                            "RAM is required for this feature"),
                         QSize(400, 100));
}
