#pragma once

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The checks that the details pages of both new-book wizards make on the
// folder of a new book, with the rules the two pages share around it.
class BookFolderCheck
{
    Q_DECLARE_TR_FUNCTIONS(BookFolderCheck)

public:
    // What a book title, and so the name of the folder it gives, must match:
    // none of * " / \ : < > ? | #.
    static const QString titlePattern;

    // The one problem with folder as the place of a new book (the first rule
    // that fails), translated; empty when the folder will do. Probes the
    // folder and its parent for writing each time.
    static QString problem(const QString& folder);

    // Whether path is folder itself or lies inside it, judged on whole path
    // components ("Documents2" is not inside "Documents").
    static bool isInside(const QString& path, const QString& folder);

    static QString documentsFolder();

    // The problems as the rich-text bullet list of a page's status label;
    // empty for none. The items are escaped: paths may hold "<" or "&".
    static QString problemList(const QStringList& problems);
};
