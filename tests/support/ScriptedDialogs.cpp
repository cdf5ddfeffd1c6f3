/*
 * Plays the part of the user in tests: each request is logged in m_asked and then answered from
 * the queue kept for its kind. Tests queue answers first, run the code that asks, and read the log
 * through asked(), count() and last(). Logging comes before the answer is taken, so a request is
 * recorded even when nothing was queued for it. The object is the installed UserDialogs instance
 * from construction until destruction, unless another one takes its place.
 */
#include "ScriptedDialogs.h"

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QProgressDialog>

namespace {

QString withFilter(const QString& dir, const QString& filter)
{
    // "/tmp" with "*.pdf" becomes "/tmp;;*.pdf"; an empty folder with a filter starts with ";;".
    return filter.isEmpty() ? dir : dir + QStringLiteral(";;") + filter;
}

// Walks depth first, so a submenu's entries stand where the submenu does, and the action that
// opens it is not listed itself. Open, Recent (A, B), Quit gives Open, A, B, Quit.
void collectActions(QMenu* menu, QList<QAction*>& out)
{
    for (QAction* action : menu->actions()) {
        if (action->menu())
            collectActions(action->menu(), out);
        else if (!action->isSeparator())
            out.append(action);
    }
}

QString plain(QString text)
{
    // Every ampersand goes, doubled ones too: "&Open" becomes "Open", but "Save && Close" becomes
    // "Save  Close" with two spaces, and answerMenu() must be given that form.
    return text.remove(QLatin1Char('&'));
}

} // namespace

ScriptedDialogs::ScriptedDialogs()
{
    setInstance(this);
}

ScriptedDialogs::~ScriptedDialogs()
{
    // If another object was installed meanwhile, it must stay in place.
    if (instance() == this)
        setInstance(nullptr);
}

void ScriptedDialogs::answerDialog(int resultCode)
{
    // Wrapped as a handler so that fixed codes and handlers share one queue and keep their order.
    m_dialog.enqueue([resultCode](QDialog*) { return resultCode; });
}

int ScriptedDialogs::count(Kind kind) const
{
    int n = 0;
    for (const Asked& asked : m_asked)
        n += asked.kind == kind;
    return n;
}

ScriptedDialogs::Asked ScriptedDialogs::last(Kind kind) const
{
    // Searched from the end, as new requests are appended.
    for (int i = m_asked.size() - 1; i >= 0; --i) {
        if (m_asked.at(i).kind == kind)
            return m_asked.at(i);
    }
    // With no match the entry has the wanted kind and empty fields; count() tells this from a real
    // request.
    return Asked{kind, {}, {}, {}, QMessageBox::NoIcon, {}, {}};
}

void ScriptedDialogs::clear()
{
    // Unused answers go along with the log, or they would be handed to later requests.
    m_asked.clear();
    m_openFile.clear();
    m_openFiles.clear();
    m_saveFile.clear();
    m_directory.clear();
    m_color.clear();
    m_text.clear();
    m_message.clear();
    m_dialog.clear();
    m_menu.clear();
    m_shown.clear();
}

QString ScriptedDialogs::openFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter,
                                      QString*)
{
    // The selected filter is not reported: the caller's string stays untouched.
    m_asked.append({OpenFile, caption, {}, withFilter(dir, filter), QMessageBox::NoIcon, {}, {}});
    return m_openFile.isEmpty() ? QString() : m_openFile.dequeue();
}

QStringList ScriptedDialogs::openFileNames(QWidget*, const QString& caption, const QString& dir, const QString& filter,
                                           QString*)
{
    m_asked.append({OpenFiles, caption, {}, withFilter(dir, filter), QMessageBox::NoIcon, {}, {}});
    return m_openFiles.isEmpty() ? QStringList() : m_openFiles.dequeue();
}

QString ScriptedDialogs::saveFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter,
                                      QString*)
{
    m_asked.append({SaveFile, caption, {}, withFilter(dir, filter), QMessageBox::NoIcon, {}, {}});
    return m_saveFile.isEmpty() ? QString() : m_saveFile.dequeue();
}

QString ScriptedDialogs::existingDirectory(QWidget*, const QString& caption, const QString& dir)
{
    m_asked.append({Directory, caption, {}, dir, QMessageBox::NoIcon, {}, {}});
    return m_directory.isEmpty() ? QString() : m_directory.dequeue();
}

QColor ScriptedDialogs::color(QWidget*, const QColor& initial, const QString& title)
{
    // name() gives "#rrggbb", so the log does not show the alpha value.
    m_asked.append({Color, title, initial.name(), {}, QMessageBox::NoIcon, {}, {}});
    return m_color.isEmpty() ? QColor() : m_color.dequeue();
}

QString ScriptedDialogs::text(QWidget*, const QString& title, const QString& label, const QString& initial, bool* ok)
{
    m_asked.append({Text, title, label, initial, QMessageBox::NoIcon, {}, {}});
    if (m_text.isEmpty()) {
        if (ok)
            *ok = false;
        return QString();
    }
    // The flag is queued with the text: answerText("x", false) returns "x" and still sets ok to
    // false.
    const auto answer = m_text.dequeue();
    if (ok)
        *ok = answer.second;
    return answer.first;
}

QMessageBox::StandardButton ScriptedDialogs::message(QWidget*, QMessageBox::Icon icon, const QString& title,
                                                     const QString& text, QMessageBox::StandardButtons buttons,
                                                     QMessageBox::StandardButton defaultButton, Qt::TextFormat format)
{
    m_asked.append({Message, title, text, {}, icon, buttons, {}, format});
    // A queued button is returned even if it is not among those offered.
    if (!m_message.isEmpty())
        return m_message.dequeue();
    // Yes|No|Cancel gives Cancel, Yes|No gives No, and Save|Discard with Save as default gives
    // Save.
    if (buttons & QMessageBox::Cancel)
        return QMessageBox::Cancel;
    if (buttons & QMessageBox::No)
        return QMessageBox::No;
    if (defaultButton != QMessageBox::NoButton)
        return defaultButton;
    return QMessageBox::Ok;
}

int ScriptedDialogs::execDialog(QDialog* dialog)
{
    m_asked.append({Dialog,
                    dialog ? dialog->windowTitle() : QString(),
                    {},
                    {},
                    QMessageBox::NoIcon,
                    {},
                    dialog ? QString::fromLatin1(dialog->metaObject()->className()) : QString()});
    // A null dialog is logged, but uses up no queued answer.
    if (!dialog)
        return QDialog::Rejected;
    // The handler leaves the queue before it runs, so a dialog it opens in turn takes the next
    // answer.
    const int result = m_dialog.isEmpty() ? int(QDialog::Rejected) : m_dialog.dequeue()(dialog);
    // Keeps dialog->result() in step with the returned code; setResult() emits neither accepted,
    // rejected nor finished.
    dialog->setResult(result);
    return result;
}

void ScriptedDialogs::showDialog(QDialog* dialog)
{
    // The cast gives null for other dialogs and for a null pointer, so only a progress dialog has
    // its label logged.
    auto* progress = qobject_cast<QProgressDialog*>(dialog);
    m_asked.append({Shown,
                    dialog ? dialog->windowTitle() : QString(),
                    progress ? progress->labelText() : QString(),
                    {},
                    QMessageBox::NoIcon,
                    {},
                    dialog ? QString::fromLatin1(dialog->metaObject()->className()) : QString()});
    if (dialog && !m_shown.isEmpty())
        m_shown.dequeue()(dialog);
}

QAction* ScriptedDialogs::execMenu(QMenu* menu, const QPoint&)
{
    QList<QAction*> actions;
    if (menu)
        collectActions(menu, actions);
    QStringList titles;
    for (QAction* action : actions)
        titles.append(plain(action->text()));
    // Disabled entries are listed too, although they cannot be chosen below.
    m_asked.append(
        {Menu, menu ? menu->title() : QString(), titles.join(QLatin1Char('|')), {}, QMessageBox::NoIcon, {}, {}});
    const QString wanted = m_menu.isEmpty() ? QString() : m_menu.dequeue();
    if (wanted.isEmpty())
        return nullptr;
    for (QAction* action : actions) {
        // Among entries with equal text the first enabled one wins.
        if (plain(action->text()) == wanted && action->isEnabled()) {
            // Directly connected slots have run by the time the action is returned.
            action->trigger();
            return action;
        }
    }
    return nullptr;
}
