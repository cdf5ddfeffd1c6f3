#pragma once

#include <QWidget>

#include <memory>

namespace Ui {
class SideBarWidget;
}

// The list of steps at the side of a new-book wizard: one caption per page,
// in page order, the current one marked with an arrow. Rows are page ids, so
// a wizard connects its currentIdChanged(int) to setCurrentItem(int). It
// takes no input.
class SideBarWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SideBarWidget(QWidget* parent = nullptr);
    ~SideBarWidget() override;

    // Appended without an icon; the next setCurrentItem gives it one.
    void addItem(const QString& caption);

public slots:
    // An index outside the list marks no step.
    void setCurrentItem(int index);

private:
    std::unique_ptr<Ui::SideBarWidget> ui;
};
