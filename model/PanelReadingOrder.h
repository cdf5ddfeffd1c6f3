#pragma once

#include <QList>
#include <QRectF>

// Reading order of two panel rectangles of one page image: rows from top to
// bottom, left to right within a row. Two rectangles share a row when their
// tops or their bottoms lie closer than a quarter of a's height.
//
// The row test is neither symmetric nor transitive, so this is not a strict
// weak ordering and must not be handed to std::sort (which may then run past
// the end of the range). Sort with sortPanelsInReadingOrder instead.
bool panelReadingOrderLessThan(const QRectF& a, const QRectF& b);

// Sorts rectangles by panelReadingOrderLessThan with a stable insertion sort,
// which stays within the list whatever the comparison answers.
void sortPanelsInReadingOrder(QList<QRectF>& rects);
