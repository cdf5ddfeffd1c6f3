#pragma once

#include <QPointer>
#include <QWidget>

#include <memory>

class QShortcut;

namespace Ui {
class SearchToolBar;
}

// The search bar beside a searchable view. Ctrl+F opens it and Escape closes
// it while the focus is anywhere in the bar's parent widget.
class SearchToolBar : public QWidget
{
    Q_OBJECT

public:
    explicit SearchToolBar(QWidget* parent = nullptr);
    ~SearchToolBar() override;

public slots:
    // Shows the bar with the focus in its search field.
    void show();
    // Emits wordSearched with the field's text unless it is blank.
    void handleSearching();

signals:
    void wordSearched(const QString& text);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui::SearchToolBar> m_ui;
    // Children of the parent widget, so that they act in all of it; the
    // parent may delete them before the bar.
    QPointer<QShortcut> m_showShortcut;
    QPointer<QShortcut> m_hideShortcut;
};
