#pragma once

#include <QStringList>
#include <QWizardPage>

#include <memory>

namespace Ui {
class PanelSelectionPage;
}

// The first page of the comic and manga wizard, and the "Panels" tab of the
// comic book settings: the book's language, panel views of its own (a comic
// book) or virtual panels (a manga book), orientation, page turn direction,
// canvas size and HD images. In a new book the language sets the usual
// answers and the orientation sets the canvas size; edit mode leaves them
// alone and locks the panel type and HD choices.
class PanelSelectionPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit PanelSelectionPage(QWidget* parent = nullptr);
    ~PanelSelectionPage() override;

    // "" while the prompt is selected.
    QString language() const;
    // A non-empty code the list lacks gets an item of its own and is
    // selected, so that a book's language survives a round trip; builds the
    // coded list first when nothing has yet.
    void setLanguage(const QString& code);
    // Lists the prompt, then every language in code order.
    void populateLanguages();

    bool isVirtualPanels() const;
    void setVirtualPanels(bool virtualPanels);
    // 0 portrait, 1 landscape, 2 unlocked.
    int orientation() const;
    // Other values change nothing. Never reported as orientationChanged.
    void setOrientation(int orientation);
    bool isRightToLeft() const;
    void setRightToLeft(bool rightToLeft);
    bool isHDImages() const;
    void setHDImages(bool hdImages);
    int originalWidth() const;
    void setOriginalWidth(int width);
    int originalHeight() const;
    void setOriginalHeight(int height);

    void setEditingExistingBook(bool editing);
    void setOriginalResolutionDisabled(bool disabled);

    void initializePage() override;
    // True once a language is chosen.
    bool validatePage() override;
    // The same verdict as validatePage().
    bool isComplete() const override;

signals:
    // The code of the orientation the user clicked.
    void orientationChanged(int orientation);
    void emitConsoleMessage(QString msg);
    // 0: horizontal virtual panel movement.
    void panelMovementUpdated(int dir);

protected slots:
    void updateDefaults();
    void updatePanelDefaults();
    void showUserPanelHelp();
    void showOrientationHelp();
    // On a click of an orientation: the canvas follows it in a new book.
    void emitOrientationChanged();

private slots:
    void showLanguageSelectHelp();
    void showPageTurnHelp();
    void showCanvasSizeHelp();
    void showHDImageHelp();

private:
    void setQuestionsEnabled(bool enabled);
    void fitCanvasToOrientation();

    std::unique_ptr<Ui::PanelSelectionPage> ui;
    QStringList errors;
    bool editing = false;
    bool languagesListed = false;
};
