#pragma once

#include <QToolBar>

class FileBrowserTree;
class QComboBox;
class QLabel;
class QLineEdit;

// Name, 1-based number and spread property of the page current in the page
// tree. Editing a field changes the page through the tree; selecting a page
// only shows its values.
class PageToolbar : public QToolBar
{
    Q_OBJECT

public:
    explicit PageToolbar(QWidget* parent = nullptr);

    // Not owned.
    void setTree(FileBrowserTree* tree);
    // Disables and empties the fields.
    void clearFields();

signals:
    void pageNameChanged(const QString& name);
    void pageNumberChanged(const QString& number);
    void pagePropertyChanged(int flags);

public slots:
    // Shows the tree's current page.
    void updatePageSelection();

private slots:
    void changePageName();
    void changePageNumber();
    void changePageProperty();

protected:
    void changeEvent(QEvent* event) override;

private:
    void retranslateUi();
    void fillPropertyBox();

    QLabel* m_pageLabel = nullptr;
    QLabel* m_nameLabel = nullptr;
    QLabel* m_propertyLabel = nullptr;
    FileBrowserTree* m_tree = nullptr;
    QLineEdit* m_pageNumber = nullptr;
    QLineEdit* m_pageName = nullptr;
    QComboBox* m_pageProperty = nullptr;
    // Set while a new page number is handed to the tree: the refresh that
    // the tree's move triggers has nothing to show yet.
    bool m_skipNextUpdate = false;
};
