/*
 * Builds a row of label, path field and button, and lets the user fill the field through a dialog.
 * The field's text is the only place the path is kept: setPath() and the dialog write it, path()
 * reads it. Mode and filter are looked up when the button is clicked, so they can change at any
 * time before.
 */
#include "FileSelectWidget.h"

#include "UserDialogs.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

FileSelectWidget::FileSelectWidget(QWidget* parent)
    : QWidget(parent)
{
    build();
}

FileSelectWidget::FileSelectWidget(const QString& labelText, const QString& path, bool directoryMode,
                                   const QString& filter, QWidget* parent)
    : QWidget(parent)
    , m_directoryMode(directoryMode)
    , m_filter(filter)
{
    // Must come before the setters, which write to the widgets made here.
    build();
    setLabelText(labelText);
    setPath(path);
}

// The widgets get this as their parent, so Qt deletes them with it.
void FileSelectWidget::build()
{
    m_label = new QLabel(this);
    m_pathField = new QLineEdit(this);
    m_pathField->setReadOnly(true);
    m_pathField->setMinimumWidth(100);
    m_browseButton = new QPushButton(tr("Browse"), this);
    m_layout = new QHBoxLayout(this);
    m_layout->addWidget(m_label);
    m_layout->addWidget(m_pathField);
    m_layout->addWidget(m_browseButton);
    connect(m_browseButton, &QPushButton::clicked, this, &FileSelectWidget::openFileOpenDialog);
}

void FileSelectWidget::setLabelText(const QString& text)
{
    m_label->setText(text);
}

void FileSelectWidget::setDirectoryMode(bool directoryMode)
{
    m_directoryMode = directoryMode;
}

void FileSelectWidget::setFilter(const QString& filter)
{
    m_filter = filter;
}

void FileSelectWidget::setPath(const QString& path)
{
    m_pathField->setText(path);
}

QString FileSelectWidget::path() const
{
    return m_pathField->text().trimmed();
}

void FileSelectWidget::openFileOpenDialog()
{
    QString start = m_pathField->text();
    if (start.isEmpty())
        start = QDir::homePath();

    QString choice;
    if (m_directoryMode) {
        choice = UserDialogs::instance()->existingDirectory(this, m_label->text(), start);
    } else {
        // The dialog opens in the folder that holds the current file: for /books/a.txt that is
        // /books.
        choice = UserDialogs::instance()->openFileName(this, m_label->text(), QFileInfo(start).absolutePath(),
                                                       m_filter);
    }
    // An empty choice means the dialog was cancelled; the old path stays.
    if (!choice.isEmpty())
        m_pathField->setText(choice);
}

void FileSelectWidget::changeEvent(QEvent* event)
{
    // The label's text came from the caller, who has to translate it again.
    if (event->type() == QEvent::LanguageChange)
        m_browseButton->setText(tr("Browse"));
    QWidget::changeEvent(event);
}
