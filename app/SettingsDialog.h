#pragma once

#include <QDialog>
#include <QSettings>

#include <memory>

class FileSelectWidget;

namespace Ui {
class SettingsDialog;
class SettingsGeneral;
} // namespace Ui

// The "Preferences" dialog: categories on the left, the chosen category's
// page on the right. Every way of closing it stores what it shows.
class SettingsDialog : public QDialog
{
    Q_OBJECT

public:
    explicit SettingsDialog(QWidget* parent = nullptr);
    ~SettingsDialog() override;

    // The previewer location chooser of the General page; null before the
    // page was first shown.
    FileSelectWidget* previewerLocation() const;

public slots:
    // Selects the first category; the caller runs the dialog.
    void show();
    void accept() override;
    void reject() override;

protected slots:
    void changePage(int category);

protected:
    void changeEvent(QEvent* event) override;

private:
    void showGeneralPage();

    std::unique_ptr<Ui::SettingsDialog> m_ui;
    int m_currentCategory = -1;
    QWidget* m_pageWidget = nullptr;
    QSettings m_settings;
    std::unique_ptr<Ui::SettingsGeneral> m_generalUi;
    QWidget* m_generalPage = nullptr;
};
