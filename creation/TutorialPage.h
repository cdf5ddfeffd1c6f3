#pragma once

#include <QWizardPage>

class QWebView;

// The "Getting Started" page of the kids' new-book wizard: the introduction
// help page of the interface language in a web view. It asks nothing, so
// the wizard can move on at once.
class TutorialPage : public QWizardPage
{
    Q_OBJECT

public:
    explicit TutorialPage(QWidget* parent = nullptr);
    ~TutorialPage() override;

    // Loads the introduction; the same document serves every step.
    void showStep();

public slots:
    // The next step's index, or -1 past the last step (index unchanged).
    int nextPage();
    int prevPage();
    void reset();

private:
    QWebView* webView;
    int step = 0;
};
