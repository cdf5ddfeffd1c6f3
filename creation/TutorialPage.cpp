/*
 * Shows one help document in a web view and keeps a step counter from 0 to 3 that nextPage() and
 * prevPage() move.
 */
#include "TutorialPage.h"

#include "QFileUtils.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebView>

namespace {

const int lastStep = 3;

} // namespace

TutorialPage::TutorialPage(QWidget* parent)
    : QWizardPage(parent)
    , webView(new QWebView)
{
    setTitle(tr("Create a New Kids' Book"));
    setSubTitle(tr("Getting Started"));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setFixedSize(600, 540);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(webView);
    showStep();
}

TutorialPage::~TutorialPage() = default;

void TutorialPage::showStep()
{
    webView->setHtml(QFileUtils::readHtmlFile(QFileUtils::helpPath() + QStringLiteral("new-kids-book.html")), QUrl());
}

int TutorialPage::nextPage()
{
    // From step 2 the counter moves to 3 and 3 is returned; the next call returns -1 and leaves it
    // at 3.
    if (step >= lastStep)
        return -1;
    ++step;
    showStep();
    return step;
}

int TutorialPage::prevPage()
{
    // At step 0 the counter stays and 0 is returned, so the caller gets no sign like nextPage()'s
    // -1.
    if (step > 0)
        --step;
    showStep();
    return step;
}

void TutorialPage::reset()
{
    step = 0;
    showStep();
}
