#pragma once

#include "SharedTypes.h"

#include <QDialog>

#include <memory>

namespace Ui {
class AddPageDialog;
}

// Asks where new pages go: at the beginning or end of the book, before or
// after a chosen page, or between the two sides of a spread page. It only
// asks; the caller reads the answer back and inserts the pages.
class AddPageDialog : public QDialog
{
    Q_OBJECT

public:
    explicit AddPageDialog(LayoutType layoutType, QWidget* parent = nullptr);
    ~AddPageDialog() override;

public slots:
    // The page number box is usable only for the positions that name a page.
    void handlePositionComboChange();
    // Offers the page numbers 1 to n.
    void setNumberOfPages(int n);
    // Selects page x + 1, or the first page when there is none of that number.
    void setDefaultPage(int x);
    // The chosen page as a zero-based index; -1 when no page is offered.
    int getPageNumber();
    Pellix::PAGE_INSERT_POSITION getPageInsertPosition();
    void setIsBlankPage(bool isBlank);

private:
    std::unique_ptr<Ui::AddPageDialog> m_ui;
    LayoutType m_layoutType;
};
