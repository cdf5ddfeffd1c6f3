#include "VLLineEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>

#include <algorithm>

namespace {

// Keys such as Backspace, Delete, Return or Escape carry control characters,
// and shortcuts such as Ctrl+A may carry their letter: neither would type
// anything, so a field they leave unchanged refused nothing.
bool hasPrintableText(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
}

bool typesText(const QKeyEvent* event)
{
    if (event->modifiers() & (Qt::ControlModifier | Qt::MetaModifier))
        return false;
    return hasPrintableText(event->text());
}

} // namespace

VLLineEdit::VLLineEdit(QWidget* parent)
    : QLineEdit(parent)
{}

void VLLineEdit::paste()
{
    // The base paste would change even a read-only field.
    if (isReadOnly())
        return;
    const QString before = text();
    QLineEdit::paste();
    if (text() == before && hasPrintableText(QApplication::clipboard()->text()))
        emit invalidText();
}

void VLLineEdit::keyPressEvent(QKeyEvent* event)
{
    // Through paste(), so that a refused paste by keyboard is reported too.
    if (event->matches(QKeySequence::Paste)) {
        paste();
        event->accept();
        return;
    }
    const QString before = text();
    QLineEdit::keyPressEvent(event);
    if (!isReadOnly() && text() == before && typesText(event))
        emit invalidText();
}
