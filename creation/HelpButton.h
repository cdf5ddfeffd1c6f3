#pragma once

#include <QPushButton>

class QHBoxLayout;

// The "?" button beside a question on the wizard pages: the question-mark
// picture alone, sized to it, pointing-hand cursor, never takes the focus.
class HelpButton : public QPushButton
{
    Q_OBJECT

public:
    explicit HelpButton(QWidget* parent = nullptr);

    // The row of a question: its label, a stretch, then this button.
    QHBoxLayout* rowAfter(QWidget* question);
};
