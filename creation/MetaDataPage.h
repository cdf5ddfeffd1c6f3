#pragma once

#include "CoverImageCheck.h"

#include <QColor>
#include <QStringList>
#include <QWizardPage>

#include <memory>

class QLineEdit;

namespace Ui {
class MetaDataPage;
}

// The details of a new comic or manga book (title, author, publisher, cover,
// book folder and, behind "Advanced Settings", the HTML table of contents,
// the panel border and the virtual panel movement), and the "Metadata" tab
// of the comic book settings, where edit mode leaves the folder alone. Every
// problem shows at once in a red list on the page as the user types; the
// folder follows the title while it lies under the user's Documents folder.
class MetaDataPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit MetaDataPage(QWidget* parent = nullptr);
    ~MetaDataPage() override;

    // The book's title (the page's own title stays QWizardPage's).
    QString title() const;
    void setTitle(const QString& title);
    QString author() const;
    void setAuthor(const QString& author);
    QString publisher() const;
    void setPublisher(const QString& publisher);
    QString coverImage() const;
    void setCoverImage(const QString& path);
    // Without trailing separators, trimmed.
    QString folder() const;
    void setFolder(const QString& folder);
    // "" for a book without an HTML table of contents.
    QString htmlToc() const;
    void setHtmlToc(const QString& path);
    int borderWidth() const;
    void setBorderWidth(int width);
    // The swatch's colour: the last valid one typed or chosen.
    QColor borderColor() const;
    void setBorderColor(const QColor& color);
    // 1 vertical, 0 horizontal.
    int panelMovementDirection() const;

    // Decides which advanced tab edit mode enables.
    void setVirtualPanels(bool virtualPanels);
    void setEditingExistingBook(bool editing);

    void initializePage() override;
    // Lists every problem on the page; true when there is none.
    bool validatePage() override;
    // The same verdict as validatePage().
    bool isComplete() const override;

signals:
    void emitConsoleMessage(QString msg);

public slots:
    // 1 checks Vertical, anything else Horizontal.
    void setPanelMovementDirection(int d);

protected slots:
    void showFolderSelector();
    void showImageFolderSelector();
    void showTocFolderSelector();
    void showColorChooser();
    void updateFolderPath();

private slots:
    void updateStatus();
    void toggleAdvancedSettings();
    void showCoverImageHelp();

private:
    // The five checks of validatePage(); each adds at most one message.
    bool checkFolder();
    bool checkBorderColor();
    bool checkCoverImage();
    bool checkAuthor();
    bool checkTitle();
    // A file chooser starting in the remembered resources folder; the
    // folder of a chosen file is remembered.
    void chooseResource(const QString& caption, const QString& filter, QLineEdit* line);
    void enableAdvancedTabs();
    void paintSwatch(const QColor& color);

    std::unique_ptr<Ui::MetaDataPage> ui;
    QStringList errors;
    bool virtualPanels = false;
    bool editing = false;
    CoverImageCheck coverCheck;
};
