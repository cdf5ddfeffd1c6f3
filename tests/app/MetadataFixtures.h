/*
 * Helpers for tests of the metadata dialogs: one writes a plain picture to disk, the others reach
 * a dialog's tabs and OK button by object name.
 */
#pragma once

#include "BookMetadata.h"

#include <QColor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QString>
#include <QTabWidget>

// A book folder with a cover picture, for the metadata dialogs.
inline QString writePicture(const QString& path, const QSize& size = QSize(600, 800),
                            const QColor& colour = QColor(40, 90, 160))
{
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    // Saving doesn't create missing folders. The file suffix picks the format.
    QDir().mkpath(QFileInfo(path).absolutePath());
    return picture.save(path) ? path : QString();
}

inline QTabWidget* tabsOf(QDialog* dialog)
{
    return dialog->findChild<QTabWidget*>(QStringLiteral("tabWidget"));
}

inline QPushButton* okButtonOf(QDialog* dialog)
{
    // The dialog must have a child named "buttonBox", as the result of the search is used
    // unchecked.
    return dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"))->button(QDialogButtonBox::Ok);
}

// As shown: "&&" is a literal "&".
inline QStringList tabTitles(QDialog* dialog)
{
    QStringList titles;
    for (int i = 0; i < tabsOf(dialog)->count(); ++i)
        titles << tabsOf(dialog)->tabText(i).replace(QLatin1String("&&"), QLatin1String("&"));
    return titles;
}
