/*
 * Sets a wizard's forward button from its page's own validation and asks before a wizard is
 * cancelled.
 */
#include "WizardNavigation.h"

#include "SharedConstants.h"
#include "UserDialogs.h"

#include <QAbstractButton>
#include <QWizard>

void WizardNavigation::updateForwardButton(QWizard* wizard)
{
    QWizardPage* page = wizard->currentPage();
    if (!page)
        return;
    // This runs the page's validation on every call, not just when Next is pressed, so its checks
    // must bear repeating.
    const bool valid = page->validatePage();
    wizard->button(page->isCommitPage() ? QWizard::FinishButton : QWizard::NextButton)->setEnabled(valid);
}

bool WizardNavigation::confirmCancel()
{
    return UserDialogs::instance()->message(nullptr, QMessageBox::NoIcon, SharedConstants::appDisplayName,
                                            tr("Are you sure you want to cancel?"), QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}
