#pragma once

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QRandomGenerator>
#include <QStringList>

#include <vector>

// Page scans for the hand-run benchmarks of the image pipeline.

// A scanned-looking page: gradient, framed panels with shapes and hatching,
// and grain, so that the JPEG is as large as a real scan of that size.
inline QImage benchPageImage(int width, int height, quint32 seed)
{
    QImage page(width, height, QImage::Format_RGB32);
    QRandomGenerator random(seed);
    QPainter p(&page);
    QLinearGradient background(0, 0, 0, height);
    background.setColorAt(0, QColor(250, 245, 235));
    background.setColorAt(1, QColor(225, 215, 200));
    p.fillRect(page.rect(), background);
    p.setRenderHint(QPainter::Antialiasing);
    for (int panel = 0; panel < 6; ++panel) {
        const QRect box(80 + (panel % 2) * (width / 2), 80 + (panel / 2) * (height / 3), width / 2 - 160,
                        height / 3 - 160);
        p.setPen(QPen(Qt::black, 8));
        p.setBrush(QColor(random.bounded(256), random.bounded(256), random.bounded(256)));
        p.drawRect(box);
        for (int shape = 0; shape < 25; ++shape) {
            p.setPen(
                QPen(QColor(random.bounded(256), random.bounded(256), random.bounded(256)), 1 + random.bounded(6)));
            p.setBrush(QColor(random.bounded(256), random.bounded(256), random.bounded(256), 160));
            const QRect r(box.x() + random.bounded(box.width() - 200), box.y() + random.bounded(box.height() - 200),
                          40 + random.bounded(300), 40 + random.bounded(300));
            if (shape % 2)
                p.drawEllipse(r);
            else
                p.drawRoundedRect(r, 20, 20);
        }
        p.setPen(QPen(QColor(0, 0, 0, 90), 2));
        for (int line = 0; line < box.width(); line += 14)
            p.drawLine(box.x() + line, box.y(), box.x() + line / 2, box.bottom());
    }
    p.end();
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(page.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const int grain = int(random.bounded(17)) - 8;
            const QRgb c = row[x];
            row[x] = qRgb(qBound(0, qRed(c) + grain, 255), qBound(0, qGreen(c) + grain, 255),
                          qBound(0, qBlue(c) + grain, 255));
        }
    }
    return page;
}

// Writes count 2400 x 3600 JPEG scans "scan-<n>.jpg" into folder and
// returns their paths in order (empty on a failed write); adds their sizes
// to *totalBytes when given. Eight distinct pages are repeated: generating
// is slower than scaling.
inline QStringList writeBenchPages(const QString& folder, int count, qint64* totalBytes = nullptr)
{
    std::vector<QImage> distinct;
    QStringList paths;
    for (int i = 0; i < count; ++i) {
        const QString path = QDir(folder).filePath(QStringLiteral("scan-%1.jpg").arg(i));
        if (distinct.size() < 8)
            distinct.push_back(benchPageImage(2400, 3600, 1000u + quint32(i)));
        if (!distinct[size_t(i % 8)].save(path, "JPEG", 90))
            return {};
        if (totalBytes)
            *totalBytes += QFileInfo(path).size();
        paths << path;
    }
    return paths;
}
