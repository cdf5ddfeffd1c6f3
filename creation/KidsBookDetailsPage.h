#pragma once

#include <QStringList>
#include <QWizardPage>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class VLLineEdit;

// The book details of a new kids' book (title, author, publisher, language,
// book folder), and the "Book Details" tab of the kids' book settings, where
// edit mode leaves the folder alone. Problems show in a red list on the page
// as the user types; the folder follows the title while it lies under the
// user's Documents folder.
class KidsBookDetailsPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit KidsBookDetailsPage(QWidget* parent = nullptr);
    ~KidsBookDetailsPage() override;

    // The book's title (the page's own title stays QWizardPage's).
    QString title() const;
    void setTitle(const QString& title);
    QString author() const;
    void setAuthor(const QString& author);
    QString publisher() const;
    void setPublisher(const QString& publisher);
    // Without trailing separators, trimmed.
    QString folder() const;
    void setFolder(const QString& folder);
    // "" while the prompt is selected.
    QString language() const;
    // A code the list lacks gets an item of its own, so that a book's
    // language survives a round trip through the page.
    void setLanguage(const QString& code);

    void setEditingExistingBook(bool editing);

    // Shows the problems on the page; true when there are none.
    bool validatePage() override;
    // The same verdict as validatePage().
    bool isComplete() const override;

signals:
    void emitConsoleMessage(QString msg);

protected slots:
    void showFolderSelector();
    void updateFolderPath();
    void showBookDetailHelp();
    void showLanguageSelectHelp();
    void showSelectFolderHelp();
    void showInvalidTitleMessage();
    void clearInvalidTitleMessage();

private slots:
    void updateStatus();

private:
    bool checkFolder();
    void showErrorList();

    VLLineEdit* titleEdit;
    QLineEdit* authorEdit;
    QLineEdit* publisherEdit;
    QComboBox* languageCombo;
    QGroupBox* folderGroup;
    QLineEdit* folderEdit;
    QPushButton* browseButton;
    QLabel* statusLabel;

    QStringList errors;
    bool editing = false;
};
