#pragma once

// What the book controller asks of the editor tabs before it writes or builds
// a book: edits held in the current view reach the model first. The tab
// manager implements it and is handed to BookController::setTabManager.
class EditorTabs
{
public:
    virtual ~EditorTabs() = default;

    // The current view holds edits the model does not have yet.
    virtual bool isDirty() const = 0;
    // Puts those edits into the model and shows the page again.
    virtual void saveAndReloadPage() = 0;
};
