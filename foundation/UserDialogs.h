#pragma once

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>

class QAction;
class QDialog;
class QMenu;
class QPoint;
class QWidget;

// Every chooser, question, message box, context menu and modal dialog the
// program shows goes through the installed instance. The default shows the
// real thing; tests install one that answers at once and records what was
// asked, so no test waits in a modal loop.
class UserDialogs
{
public:
    virtual ~UserDialogs();

    // The installed instance, else the one that shows real dialogs.
    static UserDialogs* instance();
    // Not owned. Null restores the real dialogs.
    static void setInstance(UserDialogs* dialogs);

    // Choosers: an empty result means cancelled.
    virtual QString openFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter = QString(), QString* selectedFilter = nullptr);
    virtual QStringList openFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                      const QString& filter = QString(), QString* selectedFilter = nullptr);
    virtual QString saveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter = QString(), QString* selectedFilter = nullptr);
    virtual QString existingDirectory(QWidget* parent, const QString& caption, const QString& dir);
    // An invalid colour means cancelled.
    virtual QColor color(QWidget* parent, const QColor& initial, const QString& title);
    // A line of text; *ok (when given) tells whether the user accepted.
    virtual QString text(QWidget* parent, const QString& title, const QString& label, const QString& initial,
                         bool* ok = nullptr);

    // A message box. Returns the button pressed; closing it gives its escape
    // button (NoButton when it has none that rejects). The text shows as
    // typed: it may carry a book's names, and markup in it would be read
    // (an image of /dev/zero until memory runs out). Only a caller whose
    // text is its own markup, with a book's text escaped, asks for RichText.
    virtual QMessageBox::StandardButton message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                const QString& text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton,
                                                Qt::TextFormat format = Qt::PlainText);
    // A message box the caller prepared shows its text and informative text
    // as typed, as message() does: for texts that carry a book's names.
    static void showTextsAsTyped(QMessageBox* box);
    // Runs a dialog the caller prepared, modally; returns its result code.
    virtual int execDialog(QDialog* dialog);
    // Shows a dialog the caller prepared and returns at once; the caller
    // waits for its work and ends the dialog (a busy progress).
    virtual void showDialog(QDialog* dialog);
    // Pops up a context menu; returns the chosen action, or null.
    virtual QAction* execMenu(QMenu* menu, const QPoint& globalPos);

    // Shorthands over message().
    static QMessageBox::StandardButton information(QWidget* parent, const QString& title, const QString& text);
    static QMessageBox::StandardButton warning(QWidget* parent, const QString& title, const QString& text);
    static QMessageBox::StandardButton critical(QWidget* parent, const QString& title, const QString& text);
    static QMessageBox::StandardButton question(QWidget* parent, const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Yes
                                                                                       | QMessageBox::No,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
};
