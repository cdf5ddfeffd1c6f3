#pragma once

#include <QLineEdit>

// A line edit that tells its owner when typing or pasting was refused by the
// validator or the length limit, so that the owner can show a hint.
class VLLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit VLLineEdit(QWidget* parent = nullptr);

public slots:
    void paste();

signals:
    void invalidText();

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
