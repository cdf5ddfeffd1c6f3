#include "AboutDialog.h"

#include "ui_AboutDialog.h"

#include "AppInfo.h"
#include "SharedConstants.h"

#include <QFontMetrics>

AboutDialog::AboutDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::AboutDialog>())
{
    m_ui->setupUi(this);
    setWindowTitle(tr("About %1").arg(SharedConstants::appDisplayName));
    m_ui->lblVersion->setText(tr("Version: ") + appVersion());
    m_ui->lblRevision->setText(tr("From revision: ") + appSourceRevision());
    fitToTexts();
}

void AboutDialog::fitToTexts()
{
    // A title bar centres its title, in a larger bold font, between its
    // buttons: the box is made wide enough for the title of every language,
    // and for its lines, with the name picture kept in the middle.
    QFont titleFont = font();
    titleFont.setBold(true);
    titleFont.setPointSizeF(titleFont.pointSizeF() * 1.2);
    const int titleWidth = QFontMetrics(titleFont).horizontalAdvance(windowTitle()) + 2 * 52;
    const int lineWidth = qMax(m_ui->lblVersion->sizeHint().width(), m_ui->lblRevision->sizeHint().width());
    const int margin = m_ui->lblVersion->x();
    const int width = qMax(qMax(minimumWidth(), titleWidth), lineWidth + 2 * margin);
    setFixedSize(width, height());
    m_ui->lblTitle->move((width - m_ui->lblTitle->width()) / 2, m_ui->lblTitle->y());
    m_ui->lblVersion->resize(width - 2 * margin, m_ui->lblVersion->height());
    m_ui->lblRevision->resize(width - 2 * margin, m_ui->lblRevision->height());
}

AboutDialog::~AboutDialog() = default;
