/*
 * Puts a replaceable object between the program and Qt's modal dialogs. Callers go through
 * instance(), which gives the installed object or else a default whose virtual methods forward to
 * Qt. The static shorthands end in message() on that same instance, so a replacement that
 * overrides message() receives them too.
 */
#include "UserDialogs.h"

#include <QAtomicPointer>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QMenu>
#include <QPushButton>

namespace {

// Null means that nothing is installed. The pointer does not keep its object alive, which is why
// the destructor takes it out.
QAtomicPointer<UserDialogs> installed;

UserDialogs& realDialogs()
{
    static UserDialogs dialogs;
    return dialogs;
}

} // namespace

// The exchange takes effect only when this very object is installed, so destroying one that was
// already replaced leaves its successor in place.
UserDialogs::~UserDialogs()
{
    // A test double that goes away uninstalls itself.
    installed.testAndSetOrdered(this, nullptr);
}

UserDialogs* UserDialogs::instance()
{
    UserDialogs* dialogs = installed.loadAcquire();
    return dialogs ? dialogs : &realDialogs();
}

void UserDialogs::setInstance(UserDialogs* dialogs)
{
    // Release here pairs with the acquire in instance(): a thread that sees the new pointer also
    // sees the finished object behind it.
    installed.storeRelease(dialogs);
}

QString UserDialogs::openFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                  QString* selectedFilter)
{
    return QFileDialog::getOpenFileName(parent, caption, dir, filter, selectedFilter);
}

QStringList UserDialogs::openFileNames(QWidget* parent, const QString& caption, const QString& dir,
                                       const QString& filter, QString* selectedFilter)
{
    return QFileDialog::getOpenFileNames(parent, caption, dir, filter, selectedFilter);
}

QString UserDialogs::saveFileName(QWidget* parent, const QString& caption, const QString& dir, const QString& filter,
                                  QString* selectedFilter)
{
    return QFileDialog::getSaveFileName(parent, caption, dir, filter, selectedFilter);
}

QString UserDialogs::existingDirectory(QWidget* parent, const QString& caption, const QString& dir)
{
    return QFileDialog::getExistingDirectory(parent, caption, dir, QFileDialog::ShowDirsOnly);
}

QColor UserDialogs::color(QWidget* parent, const QColor& initial, const QString& title)
{
    return QColorDialog::getColor(initial, parent, title);
}

QString UserDialogs::text(QWidget* parent, const QString& title, const QString& label, const QString& initial, bool* ok)
{
    return QInputDialog::getText(parent, title, label, QLineEdit::Normal, initial, ok);
}

QMessageBox::StandardButton UserDialogs::message(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                                 const QString& text, QMessageBox::StandardButtons buttons,
                                                 QMessageBox::StandardButton defaultButton, Qt::TextFormat format)
{
    QMessageBox box(icon, title, text, buttons, parent);
    // Set explicitly because a message box otherwise guesses from the text whether it is markup.
    box.setTextFormat(format);
    // With NoButton the choice of default button is left to Qt.
    if (defaultButton != QMessageBox::NoButton)
        box.setDefaultButton(defaultButton);
    const int result = box.exec();
    // Closing a box that has an escape button counts as clicking that button, so null here means
    // there was none. Otherwise the cast holds, because the box contains standard buttons only.
    if (!box.clickedButton())
        return QMessageBox::NoButton;
    return static_cast<QMessageBox::StandardButton>(result);
}

// Call this after setInformativeText(): until then there is no informative label to find, and one
// made later would keep its own format.
void UserDialogs::showTextsAsTyped(QMessageBox* box)
{
    if (!box)
        return;
    box->setTextFormat(Qt::PlainText);
    // The informative text has a label of its own, made by
    // setInformativeText, which the box's format does not reach.
    if (auto* informative = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_informativelabel")))
        informative->setTextFormat(Qt::PlainText);
}

int UserDialogs::execDialog(QDialog* dialog)
{
    // A null dialog counts as one the user rejected.
    return dialog ? dialog->exec() : QDialog::Rejected;
}

void UserDialogs::showDialog(QDialog* dialog)
{
    if (dialog)
        dialog->show();
}

QAction* UserDialogs::execMenu(QMenu* menu, const QPoint& globalPos)
{
    return menu ? menu->exec(globalPos) : nullptr;
}

QMessageBox::StandardButton UserDialogs::information(QWidget* parent, const QString& title, const QString& text)
{
    // Default arguments follow the static type, so the buttons, default button and format left out
    // here come from the declaration in UserDialogs, even when an override declares others.
    return instance()->message(parent, QMessageBox::Information, title, text);
}

QMessageBox::StandardButton UserDialogs::warning(QWidget* parent, const QString& title, const QString& text)
{
    return instance()->message(parent, QMessageBox::Warning, title, text);
}

QMessageBox::StandardButton UserDialogs::critical(QWidget* parent, const QString& title, const QString& text)
{
    return instance()->message(parent, QMessageBox::Critical, title, text);
}

QMessageBox::StandardButton UserDialogs::question(QWidget* parent, const QString& title, const QString& text,
                                                  QMessageBox::StandardButtons buttons,
                                                  QMessageBox::StandardButton defaultButton)
{
    // The format is not passed on, so a question shows as plain text.
    return instance()->message(parent, QMessageBox::Question, title, text, buttons, defaultButton);
}
