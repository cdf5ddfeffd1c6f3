#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QSignalMapper;
class QSpinBox;

// Asks for the magnification of a comic panel's panel view: four preset
// buttons (100, 125, 150, 250 %) and any whole percentage from 100 to 250.
// The factor is -1.0 once the dialog was cancelled.
class MagFactorDialog : public QDialog
{
    Q_OBJECT

public:
    explicit MagFactorDialog(int level, QWidget* parent = nullptr);

    double factor() const { return m_factor; }

public slots:
    void setMagnificationLevel(int level);
    int exec() override;
    void done(int result) override;

protected:
    void changeEvent(QEvent* event) override;

private:
    QPushButton* addLevelButton(const QString& name, int level);
    void retranslateUi();

    QLabel* m_label;
    QSpinBox* m_spinBox;
    QList<QPushButton*> m_buttons;
    QSignalMapper* m_mapper;
    double m_factor = -1.0;
};
