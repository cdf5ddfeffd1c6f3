#pragma once

#include "BookMetadata.h"

#include <QWizard>

class MetaDataPage;
class PanelSelectionPage;
class SideBarWidget;

// The two steps to a new comic or manga book: panel selection, then the
// book's details. Virtual panels make a manga book, panel views of its own
// a comic book. On Finish the caller creates the book from bookMetadata()
// and bookFolder().
class NewComicWizard : public QWizard
{
    Q_OBJECT

public:
    explicit NewComicWizard(QWidget* parent = nullptr);
    ~NewComicWizard() override;

    // Read from the details page at the time of the call.
    QString bookFolder() const;
    // Filled by accept() only; the defaults until then.
    BookMetadata bookMetadata() const;

signals:
    void emitConsoleMessage(QString msg);

public slots:
    void accept() override;
    // Asks before cancelling.
    void reject() override;
    void handleCompleteChanged();

private:
    PanelSelectionPage* panelPage = nullptr;
    MetaDataPage* detailsPage = nullptr;
    BookMetadata metadata;
    SideBarWidget* sideBar = nullptr;
};
