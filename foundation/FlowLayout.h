#pragma once

#include <QLayout>
#include <QList>

// Lays its items out in reading order, each at the size it asks for, and
// starts a new row where the next item would not fit: in a narrow parent a
// row of buttons wraps instead of squeezing them until their texts are cut.
// Hidden items take no room. Rows are aligned to the leading edge of the
// parent's layout direction; the layout's spacing separates items and rows.
class FlowLayout : public QLayout
{
public:
    explicit FlowLayout(QWidget* parent = nullptr);
    ~FlowLayout() override;

    void addItem(QLayoutItem* item) override;
    int count() const override;
    QLayoutItem* itemAt(int index) const override;
    QLayoutItem* takeAt(int index) override;

    Qt::Orientations expandingDirections() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    // All items in one row.
    QSize sizeHint() const override;
    // The largest item.
    QSize minimumSize() const override;
    void setGeometry(const QRect& rect) override;

private:
    int gap() const;
    // Places the items in rect when apply is true; the height they take.
    int arrange(const QRect& rect, bool apply) const;

    QList<QLayoutItem*> m_items;
};
