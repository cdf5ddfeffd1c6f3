#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPen>
#include <QRect>
#include <QSize>

// A scanned comic page for panel detection: black panel frames on white,
// each with a drawing inside.
inline QImage panelImage(const QSize& size, const QList<QRect>& panels)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    for (const QRect& panel : panels) {
        painter.fillRect(panel, Qt::black);
        painter.fillRect(panel.adjusted(6, 6, -6, -6), QColor(250, 240, 200));
        painter.setPen(QPen(Qt::darkBlue, 5));
        painter.drawEllipse(
            panel.adjusted(panel.width() / 4, panel.height() / 4, -panel.width() / 4, -panel.height() / 4));
    }
    return image;
}
