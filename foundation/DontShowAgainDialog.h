#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class DontShowAgainDialog;
}

// A notice with OK and a "Don't show this again" check box. It has no system
// buttons and ignores Escape, so OK is the only way out.
class DontShowAgainDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DontShowAgainDialog(QWidget* parent = nullptr);
    ~DontShowAgainDialog() override;

    void setMessage(const QString& text);
    bool isDontShowChecked() const;
    void setDontShowVisible(bool visible);

    // The callers' protocol: unless the boolean setting under the key (the
    // keys begin "dontshow.") is true, runs the notice modally and stores the
    // check box's state under the key. Returns whether the notice was shown.
    static bool showUnlessDismissed(const QString& settingsKey, const QString& message);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::unique_ptr<Ui::DontShowAgainDialog> m_ui;
};
