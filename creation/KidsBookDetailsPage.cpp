/*
 * Collects a book's details and judges them while the user types. Edits of the title, author,
 * language and folder emit completeChanged, on which the wizard asks isComplete; that runs
 * validatePage, which refills errors and the status label. A title edit first goes through
 * updateFolderPath, so the check sees the folder that belongs to the new title. Edit mode disables
 * the folder group and skips both the folder check and the folder's following of the title.
 */
#include "KidsBookDetailsPage.h"

#include "BookFolderCheck.h"
#include "HelpButton.h"
#include "HelpViewer.h"
#include "SharedConstants.h"
#include "UserDialogs.h"
#include "VLLineEdit.h"
#include "VLSettings.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace {

// Languages offered, in this order, after the prompt.
const QStringList offeredLanguages = {QStringLiteral("en"), QStringLiteral("de"), QStringLiteral("fr"),
                                      QStringLiteral("it"), QStringLiteral("es"), QStringLiteral("pt"),
                                      QStringLiteral("nl"), QStringLiteral("zh"), QStringLiteral("ru")};

// The names are translated once, where the translation files list them: with
// the comic wizard's language list.
QString languageName(const QString& code)
{
    // A code missing from the table stands for itself, and translate returns its source text when
    // it finds no translation, so an unknown code still gives a visible item.
    const QString name = SharedConstants::languageNames.value(code, code);
    return QCoreApplication::translate("PanelSelectionPage", name.toUtf8().constData());
}

} // namespace

KidsBookDetailsPage::KidsBookDetailsPage(QWidget* parent)
    : QWizardPage(parent)
    , titleEdit(new VLLineEdit)
    , authorEdit(new QLineEdit)
    , publisherEdit(new QLineEdit)
    , languageCombo(new QComboBox)
    , folderGroup(new QGroupBox)
    , folderEdit(new QLineEdit)
    , browseButton(new QPushButton(tr("Browse...")))
    , statusLabel(new QLabel)
{
    // Qualified because this class has its own setTitle, which fills the title field; an
    // unqualified call would write the wizard heading into titleEdit.
    QWizardPage::setTitle(tr("Create a New Kids' Book"));
    setSubTitle(tr("Provide Your Book Details"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(600, 540);

    // Created without a parent, like the other widgets here. The layouts hand them to their group
    // boxes, and the outer layout hands those to the page, which then deletes them all.
    auto* detailsHelp = new HelpButton;
    auto* languageHelp = new HelpButton;
    auto* folderHelp = new HelpButton;

    auto* detailsGroup = new QGroupBox;
    auto* details = new QVBoxLayout(detailsGroup);
    details->addLayout(detailsHelp->rowAfter(new QLabel(tr("Provide details about your book:"))));
    auto* grid = new QGridLayout;
    // One entry per line of the grid, in display order, so that a label, its field and its
    // placeholder cannot drift apart.
    const struct
    {
        QString label;
        QLineEdit* edit;
        QString placeholder;
    } fields[] = {
        {tr("Title:"), titleEdit, tr("required")},
        {tr("Author:"), authorEdit, tr("required")},
        {tr("Publisher:"), publisherEdit, tr("optional")},
    };
    int row = 0;
    for (const auto& field : fields) {
        grid->addWidget(new QLabel(field.label), row, 0, Qt::AlignRight);
        field.edit->setPlaceholderText(field.placeholder);
        grid->addWidget(field.edit, row, 1);
        ++row;
    }
    details->addLayout(grid);

    auto* languageGroup = new QGroupBox;
    auto* language = new QVBoxLayout(languageGroup);
    language->addLayout(languageHelp->rowAfter(new QLabel(tr("What is the Language of your book?"))));
    languageCombo->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    languageCombo->setMinimumWidth(220);
    languageCombo->setMaxVisibleItems(10);
    languageCombo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The prompt carries an empty but non-null code: language() returns it as "", validatePage
    // rejects it, and setLanguage("") finds the prompt again at index 0.
    languageCombo->addItem(tr("Please select language of the book"), QStringLiteral(""));
    for (const QString& code : offeredLanguages)
        languageCombo->addItem(languageName(code), code);
    language->addWidget(languageCombo);

    auto* folderLayout = new QVBoxLayout(folderGroup);
    folderLayout->addLayout(folderHelp->rowAfter(new QLabel(tr("Where do you want to save your book?"))));
    // The label takes its text's width in every language; the button
    // stands under the field.
    auto* folderGrid = new QGridLayout;
    auto* folderLabel = new QLabel(tr("Folder:"));
    folderLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    folderGrid->addWidget(folderLabel, 0, 0);
    folderGrid->addWidget(folderEdit, 0, 1);
    browseButton->setMinimumWidth(100);
    folderGrid->addWidget(browseButton, 1, 1, Qt::AlignLeft);
    folderLayout->addLayout(folderGrid);

    statusLabel->setWordWrap(true);
    statusLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    statusLabel->setTextFormat(Qt::RichText);
    statusLabel->setStyleSheet(QStringLiteral("color: #c00000;"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(detailsGroup);
    layout->addWidget(languageGroup);
    layout->addWidget(folderGroup);
    layout->addWidget(statusLabel);
    layout->addStretch();

    // The title also becomes a folder name in updateFolderPath, so its pattern comes from
    // BookFolderCheck. A QLineEdit validator restrains typed input, not text given to setText.
    titleEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(BookFolderCheck::titlePattern), titleEdit));
    // Filled in before the connections below, so that the starting value sets off no check while
    // the page is still being built.
    folderEdit->setText(BookFolderCheck::documentsFolder());

    connect(browseButton, &QPushButton::clicked, this, &KidsBookDetailsPage::showFolderSelector);
    connect(folderEdit, &QLineEdit::textChanged, this, &KidsBookDetailsPage::updateStatus);
    // Must be connected before updateStatus: Qt calls slots in the order of connection, and the
    // check has to see the folder already moved to the new title.
    connect(titleEdit, &QLineEdit::textChanged, this, &KidsBookDetailsPage::updateFolderPath);
    connect(titleEdit, &QLineEdit::textChanged, this, &KidsBookDetailsPage::updateStatus);
    connect(authorEdit, &QLineEdit::textChanged, this, &KidsBookDetailsPage::updateStatus);
    connect(languageCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &KidsBookDetailsPage::updateStatus);
    connect(detailsHelp, &QPushButton::clicked, this, &KidsBookDetailsPage::showBookDetailHelp);
    connect(languageHelp, &QPushButton::clicked, this, &KidsBookDetailsPage::showLanguageSelectHelp);
    connect(folderHelp, &QPushButton::clicked, this, &KidsBookDetailsPage::showSelectFolderHelp);
    connect(titleEdit, &VLLineEdit::invalidText, this, &KidsBookDetailsPage::showInvalidTitleMessage);
    connect(titleEdit, &QLineEdit::editingFinished, this, &KidsBookDetailsPage::clearInvalidTitleMessage);
}

KidsBookDetailsPage::~KidsBookDetailsPage() = default;

QString KidsBookDetailsPage::title() const
{
    return titleEdit->text();
}

void KidsBookDetailsPage::setTitle(const QString& title)
{
    titleEdit->setText(title);
}

QString KidsBookDetailsPage::author() const
{
    return authorEdit->text();
}

void KidsBookDetailsPage::setAuthor(const QString& author)
{
    authorEdit->setText(author);
}

QString KidsBookDetailsPage::publisher() const
{
    return publisherEdit->text();
}

void KidsBookDetailsPage::setPublisher(const QString& publisher)
{
    publisherEdit->setText(publisher);
}

QString KidsBookDetailsPage::folder() const
{
    // Removes the platform's own separators only, one at a time: on Unix "/books/Zoo//" becomes
    // "/books/Zoo", and a text of nothing but separators becomes empty.
    QString text = folderEdit->text();
    while (text.endsWith(QDir::separator()))
        text.chop(1);
    return text.trimmed();
}

void KidsBookDetailsPage::setFolder(const QString& folder)
{
    folderEdit->setText(folder);
}

QString KidsBookDetailsPage::language() const
{
    // With no item selected, currentData is an invalid variant and its string is null; callers
    // then get the same non-null "" as for the prompt.
    const QString code = languageCombo->currentData().toString();
    return code.isNull() ? QStringLiteral("") : code;
}

void KidsBookDetailsPage::setLanguage(const QString& code)
{
    // findData gives -1 for an unlisted code. The prompt and nine languages take indexes 0 to 9,
    // so the first such code is appended and selected as index 10.
    int index = languageCombo->findData(code);
    if (index < 0 && !code.isEmpty()) {
        languageCombo->addItem(languageName(code), code);
        index = languageCombo->count() - 1;
    }
    languageCombo->setCurrentIndex(index);
}

void KidsBookDetailsPage::setEditingExistingBook(bool editing)
{
    // Set this before setTitle, or set the folder afterwards: outside edit mode a title change
    // runs updateFolderPath, which can replace the folder of an existing book.
    this->editing = editing;
    folderGroup->setEnabled(!editing);
}

bool KidsBookDetailsPage::validatePage()
{
    errors.clear();
    statusLabel->clear();
    // All four results are taken before they are combined. Chained directly with &&, a failed
    // earlier test would skip checkFolder, and its message would be missing from errors.
    const bool languageOk = !language().isEmpty();
    const bool folderOk = checkFolder();
    const bool titleOk = !title().trimmed().isEmpty();
    const bool authorOk = !author().trimmed().isEmpty();
    if (languageOk && folderOk && titleOk && authorOk)
        return true;
    showErrorList();
    return false;
}

// QWizard calls this after completeChanged to enable or disable its buttons, so the status label
// is refreshed on the same path. validatePage must therefore not change a connected field: that
// would emit completeChanged again and start another check from within this one.
bool KidsBookDetailsPage::isComplete() const
{
    // Checking shows the problems; the page's data stay as they are.
    return const_cast<KidsBookDetailsPage*>(this)->validatePage();
}

bool KidsBookDetailsPage::checkFolder()
{
    // In edit mode the user cannot change the folder, so it is not judged as the place for a new
    // book.
    if (editing)
        return true;
    const QString problem = BookFolderCheck::problem(folder());
    if (problem.isEmpty())
        return true;
    errors << problem;
    return false;
}

void KidsBookDetailsPage::showErrorList()
{
    statusLabel->setText(BookFolderCheck::problemList(errors));
}

void KidsBookDetailsPage::updateStatus()
{
    emit completeChanged();
}

void KidsBookDetailsPage::updateFolderPath()
{
    if (editing)
        return;
    const QString documents = BookFolderCheck::documentsFolder();
    // The current folder decides. With /home/ann/Documents as the documents folder, typing "Zoo"
    // moves the path from /home/ann/Documents/Zo to /home/ann/Documents/Zoo, while a folder chosen
    // elsewhere stays. The path is rebuilt from the documents folder each time, so the typed
    // stages of a title do not pile up.
    if (BookFolderCheck::isInside(folder(), documents))
        folderEdit->setText(QDir(documents).absoluteFilePath(title()));
}

void KidsBookDetailsPage::showFolderSelector()
{
    const QString chosen = UserDialogs::instance()->existingDirectory(
        this, tr("Select Folder for Kids Book"), VLSettings::instance()->path(VLSettings::LibraryPath));
    // An empty answer leaves the current folder in place. A chosen one goes through textChanged
    // and is checked at once.
    if (!chosen.isEmpty())
        folderEdit->setText(chosen);
}

void KidsBookDetailsPage::showBookDetailHelp()
{
    HelpViewer::showPage(this, QStringLiteral("kids_book_metadata.html"));
}

void KidsBookDetailsPage::showLanguageSelectHelp()
{
    HelpViewer::showText(this, tr("The language of your book will determine defaults for various book settings."),
                         QSize(400, 100));
}

void KidsBookDetailsPage::showSelectFolderHelp()
{
    HelpViewer::showPage(this, QStringLiteral("kids_book_location.html"));
}

void KidsBookDetailsPage::showInvalidTitleMessage()
{
    // Takes the place of the error list only for a while: the next check overwrites it, and so
    // does clearInvalidTitleMessage when editing of the title ends.
    statusLabel->setText(tr("A character you typed is not supported in a book title. The character has been removed."));
}

void KidsBookDetailsPage::clearInvalidTitleMessage()
{
    // Puts back the list of the last check from errors; nothing is checked again here.
    showErrorList();
}
