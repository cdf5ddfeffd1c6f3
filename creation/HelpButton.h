#pragma once

#include <QPushButton>

// The "?" button beside a question on the wizard pages: the question-mark
// picture alone, sized to it, pointing-hand cursor, never takes the focus.
class HelpButton : public QPushButton
{
    Q_OBJECT

public:
    explicit HelpButton(QWidget* parent = nullptr);
};
