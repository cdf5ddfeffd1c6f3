#pragma once

#include "ISearchable.h"

#include <QTextEdit>

// A text view whose repeated searches for a text walk through its
// occurrences, wrapping once at the end.
class SearchableTextEdit : public QTextEdit, public ISearchable
{
    Q_OBJECT

public:
    explicit SearchableTextEdit(QWidget* parent = nullptr);

public slots:
    // True when the text was found; it is then selected.
    bool search(const QString& text) override;

private:
    bool m_lastFound = false;
};
