#pragma once

#include "BookMetadata.h"

#include <QStringList>
#include <QWizard>

class ChooseCoverPage;
class KidsBookDetailsPage;
class KidsBookOrientationPage;
class SideBarWidget;
class TutorialPage;

// The four steps to a new kids' book: introduction, details, layout, cover.
// On Finish the caller creates the book from bookMetadata() and
// bookFolder(). A PDF of several pages is handed over while the wizard
// runs, through multiPagePdfImported; its receiver ends the wizard with
// closeWithoutConfirmation() and creates the book with those pages.
class NewKidsbookWizard : public QWizard
{
    Q_OBJECT

public:
    explicit NewKidsbookWizard(QWidget* parent = nullptr);
    // Removes the copies of PDF pages it made, except those handed over,
    // which the book reads until the program quits.
    ~NewKidsbookWizard() override;

    QString bookFolder() const;
    // Filled by collectMetadata() only (on Finish and on the hand-over).
    BookMetadata bookMetadata() const;
    void collectMetadata();
    // Ends the wizard as rejected without asking.
    void closeWithoutConfirmation();

signals:
    void emitConsoleMessage(QString msg);
    void multiPagePdfImported(QStringList fileList, BookMetadata metadata, QString folderPath,
                              NewKidsbookWizard* wizard);

public slots:
    void accept() override;
    // Asks before cancelling.
    void reject() override;
    bool validateCurrentPage() override;
    void handleCompleteChanged();
    void processImportedPdfPages(QStringList fileList);

protected slots:
    void cleanupPage(int id) override;

private:
    TutorialPage* tutorialPage;
    KidsBookDetailsPage* detailsPage;
    KidsBookOrientationPage* orientationPage;
    ChooseCoverPage* coverPage;
    BookMetadata metadata;
    SideBarWidget* sideBar;
    QStringList copyFolders;
};
