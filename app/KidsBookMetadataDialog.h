#pragma once

#include "BookMetadata.h"

#include <QDialog>

#include <memory>

class ChooseCoverPage;
class KidsBookDetailsPage;
class KidsBookOrientationPage;

namespace Ui {
class KidsBookMetadataDialog;
}

// The metadata and settings of an open kids' book, on the pages of the
// new-book wizard shown as tabs. It edits a copy: the caller reads it back
// after acceptance. Orientation and layout are shown, not changed.
class KidsBookMetadataDialog : public QDialog
{
    Q_OBJECT

public:
    explicit KidsBookMetadataDialog(QWidget* parent = nullptr);
    ~KidsBookMetadataDialog() override;

    // Fills the pages from the metadata and puts them into edit mode.
    void setMetadata(const BookMetadata& metadata);
    BookMetadata metadata() const;
    void setEditingExistingBook();

signals:
    void emitConsoleMessage(QString msg);

public slots:
    // Stays open on the tab of an incomplete page.
    void accept() override;
    void handleCompleteChanged();

private:
    std::unique_ptr<Ui::KidsBookMetadataDialog> m_ui;
    KidsBookOrientationPage* m_orientationPage = nullptr;
    KidsBookDetailsPage* m_detailsPage = nullptr;
    ChooseCoverPage* m_coverPage = nullptr;
    BookMetadata m_metadata;
};
