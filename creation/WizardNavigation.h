#pragma once

#include <QCoreApplication>

class QWizard;

// What both new-book wizards do on the way forward and out.
class WizardNavigation
{
    Q_DECLARE_TR_FUNCTIONS(WizardNavigation)

public:
    // Checks the current page, which also shows its problems, and enables
    // the forward button by the verdict: Finish on the commit page, else
    // Next. Nothing without a current page.
    static void updateForwardButton(QWizard* wizard);
    // Asks "Are you sure you want to cancel?"; true for Yes.
    static bool confirmCancel();
};
