#include "AboutDialog.h"

#include "ui_AboutDialog.h"

#include "AppInfo.h"
#include "SharedConstants.h"

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AboutDialog>())
{
    m_ui->setupUi(this);
    setWindowTitle(tr("About %1").arg(SharedConstants::appDisplayName));
    m_ui->lblVersion->setText(tr("Version: ") + appVersion());
    m_ui->lblRevision->setText(tr("From revision: ") + appSourceRevision());
}

AboutDialog::~AboutDialog() = default;
