/*
 * Swaps category pages into the dialog's layout and moves the previewer path between the settings
 * and the page's file chooser. A row change in the category list calls changePage, which takes out
 * the current page and, for row 0, builds or re-shows the General page with the path read afresh.
 * accept writes the chooser's path back.
 */
#include "SettingsDialog.h"

#include "ui_SettingsDialog.h"
#include "ui_SettingsGeneral.h"

#include "FileSelectWidget.h"
#include "PellixPreviewerHelper.h"

#include <QEvent>
#include <QFileInfo>

using Pellix::PellixPreviewer::PellixPreviewerHelper;

SettingsDialog::SettingsDialog(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui::SettingsDialog>())
{
    m_ui->setupUi(this);
    hide();
    connect(m_ui->buttonBox, &QDialogButtonBox::accepted, this, &SettingsDialog::accept);
    connect(m_ui->buttonBox, &QDialogButtonBox::rejected, this, &SettingsDialog::reject);
    connect(m_ui->m_categoryList, &QListWidget::currentRowChanged, this, &SettingsDialog::changePage);
    // Chosen after the connection, so that a change to row 0 reaches changePage and builds the
    // General page.
    m_ui->m_categoryList->setCurrentRow(0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

SettingsDialog::~SettingsDialog() = default;

FileSelectWidget* SettingsDialog::previewerLocation() const
{
    return m_generalUi ? m_generalUi->m_kprLocation : nullptr;
}

// Hides QWidget::show, which is not virtual: a call through this type selects the row and shows no
// window.
void SettingsDialog::show()
{
    m_ui->m_categoryList->setCurrentRow(0);
}

void SettingsDialog::changePage(int category)
{
    if (m_pageWidget) {
        // The page leaves the layout but stays a child of the dialog, kept in m_generalPage for
        // the next showing.
        m_pageWidget->hide();
        m_ui->horizontalLayout->removeWidget(m_pageWidget);
        m_currentCategory = -1;
        m_pageWidget = nullptr;
    }
    m_currentCategory = category;
    if (category == 0)
        showGeneralPage();
}

void SettingsDialog::showGeneralPage()
{
    if (!m_generalPage) {
        m_generalPage = new QWidget(this);
        m_generalUi = std::make_unique<Ui::SettingsGeneral>();
        m_generalUi->setupUi(m_generalPage);
        FileSelectWidget* chooser = m_generalUi->m_kprLocation;
        chooser->setLabelText(tr("Pellix Previewer"));
        chooser->setDirectoryMode(false);
        chooser->setFilter(tr("Pellix Previewer (Pellix*Previewer)"));
    }
    m_ui->m_pageTitle->setText(tr("General"));
    m_ui->horizontalLayout->addWidget(m_generalPage);
    m_generalPage->show();
    m_pageWidget = m_generalPage;

    const QString fallback = PellixPreviewerHelper::defaultPreviewerPath();
    QString path = m_settings.value(PellixPreviewerHelper::previewerPathKey, fallback).toString();
    // A path that no longer exists gives way to the installer's location, which may itself be
    // empty.
    if (!QFileInfo::exists(path))
        path = fallback;
    m_generalUi->m_kprLocation->setPath(path);
}

void SettingsDialog::accept()
{
    // The chooser exists once the General page was built; before that there is nothing to store.
    if (m_generalPage) {
        m_settings.setValue(PellixPreviewerHelper::previewerPathKey, m_generalUi->m_kprLocation->path());
        m_settings.sync();
    }
    QDialog::accept();
}

void SettingsDialog::reject()
{
    // Escape and the close button keep what the page shows, as OK does.
    accept();
}

void SettingsDialog::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        if (m_generalPage)
            m_generalUi->retranslateUi(m_generalPage);
        // showGeneralPage set the title at run time, so it is set again after retranslateUi.
        if (m_pageWidget == m_generalPage && m_generalPage)
            m_ui->m_pageTitle->setText(tr("General"));
    }
    QDialog::changeEvent(event);
}
