#pragma once

#include <QDialog>
#include <QString>

#include <memory>

namespace Ui {
class DeletePageDialog;
}

// Asks which side of a two-image spread page goes: both, the left or the
// right one. It deletes nothing; the caller reads selectedSide() after it
// was accepted.
class DeletePageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit DeletePageDialog(QWidget* parent = nullptr);
    ~DeletePageDialog() override;

    // 0 both sides, 1 the left side, 2 the right side; 0 when none is checked.
    int selectedSide() const;

    void setQuestionText(const QString& text);
    void setNoteText(const QString& text);
    void setBothText(const QString& text);
    void setLeftText(const QString& text);
    void setRightText(const QString& text);

private slots:
    void updateNoteText();

private:
    void fitText();

    std::unique_ptr<Ui::DeletePageDialog> m_ui;
};
