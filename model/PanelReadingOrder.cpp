/*
 * Compares panels by row and then by x, and sorts them by insertion with that comparison.
 */
#include "PanelReadingOrder.h"

bool panelReadingOrderLessThan(const QRectF& a, const QRectF& b)
{
    // With a height of 100 the tolerance is 25: tops 24 apart share a row, tops exactly 25 apart
    // do not.
    const qreal tolerance = 0.25 * a.height();
    const qreal topDifference = a.y() - b.y();
    const qreal bottomDifference = (a.y() + a.height()) - (b.y() + b.height());
    const bool sameRow = (topDifference > -tolerance && topDifference < tolerance)
                         || (bottomDifference > -tolerance && bottomDifference < tolerance);
    if (sameRow)
        return a.x() < b.x();
    return a.y() < b.y();
}

void sortPanelsInReadingOrder(QList<QRectF>& rects)
{
    for (int i = 1; i < rects.size(); ++i) {
        const QRectF moving = rects.at(i);
        int j = i;
        // Stops at the first neighbour that moving does not precede, so equal rectangles keep
        // their order.
        while (j > 0 && panelReadingOrderLessThan(moving, rects.at(j - 1))) {
            rects[j] = rects.at(j - 1);
            --j;
        }
        rects[j] = moving;
    }
}
