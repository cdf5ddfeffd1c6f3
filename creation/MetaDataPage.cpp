/*
 * Runs the metadata form of a book: the fields are checked as they change, and the problems are
 * shown as one list. Edits of checked fields emit completeChanged, the wizard asks isComplete, and
 * that runs validatePage with its five checks. The border color exists twice, as text and as the
 * swatch's palette, and borderColor reads the swatch, so code that changes the one has to bring
 * the other along. virtualPanels decides which of two advanced tabs can be used; edit mode freezes
 * the folder.
 */
#include "MetaDataPage.h"

#include "BookFolderCheck.h"
#include "HelpViewer.h"
#include "ImageUtils.h"
#include "SharedConstants.h"
#include "UserDialogs.h"
#include "VLSettings.h"

#include "ui_MetaDataPage.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

#include <algorithm>
#include <iterator>

namespace {

// Tab positions in advancedContainer, used as indexes by enableAdvancedTabs; they have to match
// the order of the tabs in the form.
enum AdvancedTab
{
    GeneralTab = 0,
    UserPanelsTab = 1,
    VirtualPanelsTab = 2
};

// The whole text: "$" alone would also take a text ending in a line feed.
const QRegularExpression colorPattern(QRegularExpression::anchoredPattern(QStringLiteral("#(?:[0-9a-fA-F]{3}){1,2}")));

} // namespace

MetaDataPage::MetaDataPage(QWidget* parent)
    : QWizardPage(parent)
    , ui(new Ui::MetaDataPage)
{
    ui->setupUi(this);
    // The form's least width is for the English texts; keep every answer
    // readable in longer ones.
    setMinimumWidth(qMax(minimumWidth(), minimumSizeHint().width()));
    // Qualified, since this class's own setTitle writes to the title field instead of the page
    // heading.
    QWizardPage::setTitle(tr("Create a New Book"));
    setSubTitle(tr("Metadata & Settings"));

    ui->txtTitle->setValidator(
        new QRegularExpressionValidator(QRegularExpression(BookFolderCheck::titlePattern), ui->txtTitle));

    // Swatch and text start with the same black. This and the folder below are set before the
    // textChanged connections, so the defaults set off no check.
    paintSwatch(QColor(0, 0, 0, 255));
    ui->txtBorderColor->setText(QStringLiteral("#000000"));
    ui->spnBorderWidth->setValue(SharedConstants::defaultBorderWidth.toInt());

    connect(ui->btnCoverHelp, &QPushButton::clicked, this, &MetaDataPage::showCoverImageHelp);
    connect(ui->btnCoverImage, &QPushButton::clicked, this, &MetaDataPage::showImageFolderSelector);
    connect(ui->btnFolder, &QPushButton::clicked, this, &MetaDataPage::showFolderSelector);
    connect(ui->btnChooseColor, &QPushButton::clicked, this, &MetaDataPage::showColorChooser);
    connect(ui->btnHtmlTocBrowse, &QPushButton::clicked, this, &MetaDataPage::showTocFolderSelector);

    ui->txtFolder->setText(BookFolderCheck::documentsFolder());

    connect(ui->txtFolder, &QLineEdit::textChanged, this, &MetaDataPage::updateStatus);
    // Connected ahead of updateStatus, so that the folder has followed the title by the time the
    // page is checked.
    connect(ui->txtTitle, &QLineEdit::textChanged, this, &MetaDataPage::updateFolderPath);
    connect(ui->txtTitle, &QLineEdit::textChanged, this, &MetaDataPage::updateStatus);
    // Only fields that validatePage judges are connected; publisher, table of contents and border
    // width cannot make the page incomplete.
    for (QLineEdit* line : {ui->txtAuthor, ui->txtCoverImage, ui->txtBorderColor})
        connect(line, &QLineEdit::textChanged, this, &MetaDataPage::updateStatus);

    ui->advancedContainer->hide();
    connect(ui->btnAdvanced, &QPushButton::clicked, this, &MetaDataPage::toggleAdvancedSettings);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

MetaDataPage::~MetaDataPage() = default;

QString MetaDataPage::title() const
{
    return ui->txtTitle->text();
}

void MetaDataPage::setTitle(const QString& title)
{
    ui->txtTitle->setText(title);
}

QString MetaDataPage::author() const
{
    return ui->txtAuthor->text();
}

void MetaDataPage::setAuthor(const QString& author)
{
    ui->txtAuthor->setText(author);
}

QString MetaDataPage::publisher() const
{
    return ui->txtPublisher->text();
}

void MetaDataPage::setPublisher(const QString& publisher)
{
    ui->txtPublisher->setText(publisher);
}

QString MetaDataPage::coverImage() const
{
    return ui->txtCoverImage->text();
}

void MetaDataPage::setCoverImage(const QString& path)
{
    ui->txtCoverImage->setText(path);
}

QString MetaDataPage::folder() const
{
    // Trailing native separators go first, then outer blanks, so the folder check and
    // updateFolderPath work on the same cleaned path.
    QString text = ui->txtFolder->text();
    while (text.endsWith(QDir::separator()))
        text.chop(1);
    return text.trimmed();
}

void MetaDataPage::setFolder(const QString& folder)
{
    ui->txtFolder->setText(folder);
}

QString MetaDataPage::htmlToc() const
{
    return ui->txtHtmlToc->text();
}

void MetaDataPage::setHtmlToc(const QString& path)
{
    ui->txtHtmlToc->setText(path);
}

int MetaDataPage::borderWidth() const
{
    return ui->spnBorderWidth->value();
}

void MetaDataPage::setBorderWidth(int width)
{
    ui->spnBorderWidth->setValue(width);
}

QColor MetaDataPage::borderColor() const
{
    // The swatch holds the last valid color: while the text is an unfinished "#12", this still
    // returns the color from before.
    return ui->btnColorBox->palette().color(QPalette::Window);
}

void MetaDataPage::setBorderColor(const QColor& color)
{
    // The swatch is painted directly because setText emits nothing when the text stays the same.
    // name() writes the form #rrggbb, which checkBorderColor accepts, but without any
    // transparency.
    paintSwatch(color);
    ui->txtBorderColor->setText(color.name());
}

int MetaDataPage::panelMovementDirection() const
{
    return ui->rb_vertical->isChecked() ? 1 : 0;
}

// Only 1 selects vertical; any other number selects horizontal, which reads back as 0.
void MetaDataPage::setPanelMovementDirection(int d)
{
    (d == 1 ? ui->rb_vertical : ui->rb_horizontal)->setChecked(true);
}

void MetaDataPage::setVirtualPanels(bool virtualPanels)
{
    // Only stored here. The tabs change at the next enableAdvancedTabs, which
    // setEditingExistingBook calls, so set this value before that one.
    this->virtualPanels = virtualPanels;
}

void MetaDataPage::setEditingExistingBook(bool editing)
{
    this->editing = editing;
    ui->folderContainer->setEnabled(!editing);
    enableAdvancedTabs();
}

void MetaDataPage::initializePage()
{
    // Replaces a value given through setVirtualPanels by the wizard's answer. An unregistered
    // field would give an invalid variant, which reads as false.
    virtualPanels = field(QStringLiteral("paneltype.virtual")).toBool();
    enableAdvancedTabs();
}

void MetaDataPage::enableAdvancedTabs()
{
    // Exactly one of these two tabs is enabled at a time; the general tab is left alone.
    ui->advancedContainer->setTabEnabled(UserPanelsTab, !virtualPanels);
    ui->advancedContainer->setTabEnabled(VirtualPanelsTab, virtualPanels);
}

bool MetaDataPage::validatePage()
{
    // Emptied first, since each failing check appends its message. The braced list below is
    // evaluated from left to right, so the messages run from folder to title.
    errors.clear();
    ui->lblStatus->clear();
    // Every check runs, so that every problem shows at once.
    const bool passed[] = {checkFolder(), checkBorderColor(), checkCoverImage(), checkAuthor(), checkTitle()};
    if (std::all_of(std::begin(passed), std::end(passed), [](bool ok) { return ok; }))
        return true;
    ui->lblStatus->setText(BookFolderCheck::problemList(errors));
    return false;
}

// The wizard calls this on completeChanged. The checks may touch errors, the status label and the
// swatch, but not a connected field, or they would set off a further check from inside this one.
bool MetaDataPage::isComplete() const
{
    // Checking shows the problems; the page's answers stay as they are.
    return const_cast<MetaDataPage*>(this)->validatePage();
}

bool MetaDataPage::checkFolder()
{
    // The folder of an existing book is disabled in the form, so it is not tested as a new
    // location.
    if (editing)
        return true;
    const QString problem = BookFolderCheck::problem(folder());
    if (problem.isEmpty())
        return true;
    errors << problem;
    return false;
}

bool MetaDataPage::checkBorderColor()
{
    const QString text = ui->txtBorderColor->text();
    // Three or six digits pass: "#0a0" and "#00aa00" paint the same green, while "#00aa" is
    // refused and leaves the swatch as it was.
    if (colorPattern.match(text).hasMatch()) {
        paintSwatch(QColor(text));
        return true;
    }
    errors << tr("Invalid color!");
    return false;
}

bool MetaDataPage::checkCoverImage()
{
    if (coverCheck.isReadable(coverImage()))
        return true;
    errors << tr("Please specify a cover image");
    return false;
}

bool MetaDataPage::checkAuthor()
{
    // Blanks alone count as missing, though author() still returns the text untrimmed.
    if (!author().trimmed().isEmpty())
        return true;
    errors << tr("Author is mandatory!");
    return false;
}

bool MetaDataPage::checkTitle()
{
    if (!title().trimmed().isEmpty())
        return true;
    errors << tr("Title is mandatory!");
    return false;
}

void MetaDataPage::paintSwatch(const QColor& color)
{
    QPalette palette(color);
    // Window is the role that borderColor reads back, so it has to hold exactly this color.
    palette.setColor(QPalette::Window, color);
    ui->btnColorBox->setPalette(palette);
}

void MetaDataPage::updateStatus()
{
    emit completeChanged();
}

void MetaDataPage::updateFolderPath()
{
    if (editing)
        return;
    const QString documents = BookFolderCheck::documentsFolder();
    // Only a folder inside the documents folder follows the title; one chosen elsewhere stays. The
    // setText leads to a check of its own through updateStatus.
    if (BookFolderCheck::isInside(folder(), documents))
        ui->txtFolder->setText(QDir(documents).absoluteFilePath(title()));
}

void MetaDataPage::toggleAdvancedSettings()
{
    // isHidden reads the container's own flag. isVisible would also be false whenever the page
    // itself is not on screen.
    ui->advancedContainer->setHidden(!ui->advancedContainer->isHidden());
}

void MetaDataPage::showFolderSelector()
{
    const QString chosen = UserDialogs::instance()->existingDirectory(
        this, tr("Select Folder for Comic"), VLSettings::instance()->path(VLSettings::LibraryPath));
    // Unlike in chooseResource, an empty answer keeps the old value, because a book cannot do
    // without a folder.
    if (!chosen.isEmpty())
        ui->txtFolder->setText(chosen);
}

void MetaDataPage::showImageFolderSelector()
{
    chooseResource(tr("Choose Cover image"), ImageUtils::imageFilter(), ui->txtCoverImage);
}

void MetaDataPage::showTocFolderSelector()
{
    chooseResource(tr("Choose HTML TOC"), tr("HTML (*.html *.htm *.xhtml)"), ui->txtHtmlToc);
}

// Serves both file pickers, which share one remembered start folder: after a cover is chosen, the
// table of contents dialog opens in the cover's folder.
void MetaDataPage::chooseResource(const QString& caption, const QString& filter, QLineEdit* line)
{
    const QString chosen = UserDialogs::instance()->openFileName(
        this, caption, VLSettings::instance()->path(VLSettings::ResourcesDir), filter);
    // Cancelling empties the line: that is how a file is taken off again.
    line->setText(chosen);
    // An empty answer has no folder to remember, so the last one is kept.
    if (!chosen.isEmpty())
        VLSettings::instance()->setPath(VLSettings::ResourcesDir, QFileInfo(chosen).path());
}

void MetaDataPage::showColorChooser()
{
    const QColor chosen = UserDialogs::instance()->color(this, borderColor(), QString());
    if (!chosen.isValid())
        return;
    // The text goes first, as its change can make checkBorderColor repaint the swatch from the
    // opaque #rrggbb form. Painting afterwards leaves the swatch with the color exactly as chosen.
    ui->txtBorderColor->setText(chosen.name());
    paintSwatch(chosen);
    emit emitConsoleMessage(
        tr("WARNING : Border Styles will work only with pages created with %1").arg(SharedConstants::appDisplayName));
}

void MetaDataPage::showCoverImageHelp()
{
    HelpViewer::showText(nullptr, tr("A cover image is required. You can change the cover image later if you prefer."),
                         QSize(350, 110));
}
