#pragma once

#include "UserDialogs.h"

#include <QList>
#include <QQueue>
#include <QVariant>

#include <functional>

// Answers every dialog at once from scripted answers, records what was asked
// and installs itself for its lifetime. With no answer queued, choosers give
// "" (cancelled), colours an invalid colour, messages their escape answer
// (Cancel, No, else the default button, else Ok) and dialogs Rejected; a
// dialog shown without waiting is left as it is.
class ScriptedDialogs : public UserDialogs
{
public:
    enum Kind
    {
        OpenFile,
        OpenFiles,
        SaveFile,
        Directory,
        Color,
        Text,
        Message,
        Dialog,
        Menu,
        Shown
    };

    struct Asked
    {
        Kind kind;
        QString title; // caption or window title
        QString text;  // message text, label, menu titles joined by "|"
        QString dir;   // start folder, filter after a ";;" when there was one
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QMessageBox::StandardButtons buttons;
        QString className;                    // of a dialog run through execDialog
        Qt::TextFormat format = Qt::AutoText; // of a message's text
    };

    ScriptedDialogs();
    ~ScriptedDialogs() override;

    // Answers are taken in order, per kind.
    void answerOpenFile(const QString& path) { m_openFile.enqueue(path); }
    void answerOpenFiles(const QStringList& paths) { m_openFiles.enqueue(paths); }
    void answerSaveFile(const QString& path) { m_saveFile.enqueue(path); }
    void answerDirectory(const QString& path) { m_directory.enqueue(path); }
    void answerColor(const QColor& color) { m_color.enqueue(color); }
    void answerText(const QString& text, bool ok = true) { m_text.enqueue({text, ok}); }
    void answerMessage(QMessageBox::StandardButton button) { m_message.enqueue(button); }
    // The handler may fill in the dialog; its return value is the result code.
    void answerDialog(std::function<int(QDialog*)> handler) { m_dialog.enqueue(handler); }
    void answerDialog(int resultCode);
    // Chooses the menu entry with this text (without "&"); "" chooses nothing.
    void answerMenu(const QString& actionText) { m_menu.enqueue(actionText); }
    // Acts on the next dialog shown without waiting, while it is shown (a
    // progress: read it, press its Cancel, or act while its work runs).
    void answerShown(std::function<void(QDialog*)> handler) { m_shown.enqueue(handler); }

    const QList<Asked>& asked() const { return m_asked; }
    int count(Kind kind) const;
    Asked last(Kind kind) const;
    void clear();

    QString openFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter,
                         QString* selectedFilter) override;
    QStringList openFileNames(QWidget*, const QString& caption, const QString& dir, const QString& filter,
                              QString* selectedFilter) override;
    QString saveFileName(QWidget*, const QString& caption, const QString& dir, const QString& filter,
                         QString* selectedFilter) override;
    QString existingDirectory(QWidget*, const QString& caption, const QString& dir) override;
    QColor color(QWidget*, const QColor& initial, const QString& title) override;
    QString text(QWidget*, const QString& title, const QString& label, const QString& initial, bool* ok) override;
    QMessageBox::StandardButton message(QWidget*, QMessageBox::Icon icon, const QString& title, const QString& text,
                                        QMessageBox::StandardButtons buttons, QMessageBox::StandardButton defaultButton,
                                        Qt::TextFormat format) override;
    int execDialog(QDialog* dialog) override;
    void showDialog(QDialog* dialog) override;
    QAction* execMenu(QMenu* menu, const QPoint& globalPos) override;

private:
    UserDialogs* m_previous = nullptr;
    QList<Asked> m_asked;
    QQueue<QString> m_openFile;
    QQueue<QStringList> m_openFiles;
    QQueue<QString> m_saveFile;
    QQueue<QString> m_directory;
    QQueue<QColor> m_color;
    QQueue<QPair<QString, bool>> m_text;
    QQueue<QMessageBox::StandardButton> m_message;
    QQueue<std::function<int(QDialog*)>> m_dialog;
    QQueue<QString> m_menu;
    QQueue<std::function<void(QDialog*)>> m_shown;
};
