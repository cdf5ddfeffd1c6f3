#pragma once

#include "BookMetadata.h"

#include <QDialog>

#include <memory>

class MetaDataPage;
class PanelSelectionPage;

namespace Ui {
class BookMetadataDialog;
}

// The metadata and settings of an open comic or manga book, on the pages of
// the new-book wizard shown as tabs. It edits a copy: the caller reads it
// back after acceptance. An orientation change is confirmed first and turns
// the canvas when landscape is involved.
class BookMetadataDialog : public QDialog
{
    Q_OBJECT

public:
    explicit BookMetadataDialog(QWidget* parent = nullptr);
    ~BookMetadataDialog() override;

    // Fills the pages from the metadata and puts them into edit mode.
    void setMetadata(const BookMetadata& metadata);
    BookMetadata metadata() const;
    // The canvas size of a book with pages stays as it is.
    void setOriginalResolutionDisabled(bool disabled);
    void setEditingExistingBook();

signals:
    void emitConsoleMessage(QString msg);

public slots:
    // Stays open on the tab of an incomplete page.
    void accept() override;
    void confirmOrientationChange(int orient);
    void swapOriginalResolution();
    void handleCompleteChanged();

private:
    std::unique_ptr<Ui::BookMetadataDialog> m_ui;
    PanelSelectionPage* m_panelPage = nullptr;
    MetaDataPage* m_metadataPage = nullptr;
    BookMetadata m_metadata;
    // Unset until the first change is handled.
    int m_lastOrientation = -1;
};
