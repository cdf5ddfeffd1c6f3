/*
 * Searches on from the cursor after a hit, or from the top after a miss, and tries once more from
 * the top before giving up.
 */
#include "SearchableTextEdit.h"

#include <QTextCursor>

SearchableTextEdit::SearchableTextEdit(QWidget* parent)
    : QTextEdit(parent)
{}

bool SearchableTextEdit::search(const QString& text)
{
    // Read-only while searching, so that moving the cursor edits nothing.
    const bool wasReadOnly = isReadOnly();
    if (!wasReadOnly)
        setReadOnly(true);

    QTextCursor cursor = textCursor();
    // Moving also drops the old selection, so the next find starts past the last hit.
    cursor.movePosition(m_lastFound ? QTextCursor::EndOfWord : QTextCursor::Start);
    setTextCursor(cursor);

    bool found = find(text);
    if (!found) {
        moveCursor(QTextCursor::Start);
        found = find(text);
    }
    m_lastFound = found;

    if (!wasReadOnly)
        setReadOnly(false);
    return found;
}
