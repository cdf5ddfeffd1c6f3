/*
 * Stands in for real panel detection: a test fills the answer, runs the code that uses the
 * detector and reads back what was asked. Each call overwrites the record of the one before; only
 * the call count adds up.
 */
#pragma once

#include "DetectedRegion.h"
#include "PanelDetector.h"

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QString>

#include <vector>

// A panel detector that records what it is asked and answers with the
// regions it was given.
class FakeDetector : public Pellix::Comic::PanelDetector
{
public:
    std::vector<DetectedRegion> detectRegions(const std::string& imagePath, int rightMargin, int leftMargin,
                                              int topMargin, int bottomMargin, int red, int green, int blue) override
    {
        path = QFile::decodeName(imagePath.c_str());
        pathExisted = QFileInfo::exists(path);
        QFile file(path);
        // Read during the call, so a test can check the contents even if the caller deletes the
        // file afterwards; empty when it cannot be opened.
        bytesSeen = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        margins = {rightMargin, leftMargin, topMargin, bottomMargin};
        colour = {red, green, blue};
        ++calls;
        return answer;
    }

    std::vector<DetectedRegion> answer;
    QString path;
    bool pathExisted = false;
    QByteArray bytesSeen;
    QList<int> margins;
    QList<int> colour;
    int calls = 0;
};

inline DetectedRegion detectedRegion(int x, int y, int width, int height, int index = 0)
{
    DetectedRegion r;
    r.x = x;
    r.y = y;
    r.width = width;
    r.height = height;
    r.index = index;
    return r;
}
