#pragma once

#include "PageOperations.h"
#include "SharedTypes.h"

#include <QObject>
#include <QStringList>

#include <functional>

class FileBrowserTree;
class ProgressHandler;
class QWidget;

// The page manager's side of adding pages: it asks for the files and for
// where they go, runs the addition behind a busy dialog and lists what was
// skipped. The pages themselves are made by PageOperations.
class PageAdding : public QObject
{
    Q_OBJECT

public:
    PageAdding(PageOperations* operations, FileBrowserTree* tree, QWidget* view);

    // The files are asked for when selectedFiles is null. False when nothing
    // was added because the user gave up or the book went meanwhile.
    bool addFiles(bool isAdvanced, QStringList* selectedFiles, Pellix::PAGE_INSERT_POSITION position);
    // An empty page where the user chooses; false as for addFiles.
    bool insertKidsBlankPage();
    // The skipped pictures the result names, unreadable ones first.
    void showSkipped(const PageOperations::Result& result);
    // The pictures the operations kept as skipped, unreadable ones first.
    void showKeptSkipped();

signals:
    // Before the pages change, so that nothing shows a page about to go.
    void pagesChanging();

private:
    using Work = std::function<void(Pellix::PAGE_INSERT_POSITION, int, ProgressHandler*)>;
    // Asks where new pages go, then runs the work behind its busy dialog;
    // false when no place was chosen or the book went meanwhile.
    bool placeAndRun(bool blankPage, Pellix::PAGE_INSERT_POSITION position, const QString& label, const Work& work);
    bool bookGone(const QPointer<Pellix::FixedLayoutBook>& book) const;

    PageOperations* m_operations;
    FileBrowserTree* m_tree;
    QWidget* m_view;
};
