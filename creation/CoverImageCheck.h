#pragma once

#include <QString>

// Whether a cover file reads as an image. The wizards ask on every change
// the user makes, and decoding a large cover takes a while: a file is decoded
// once until its path, size or modification time changes.
class CoverImageCheck
{
public:
    // False for an empty path, a missing file or one that is no image.
    bool isReadable(const QString& path);

private:
    QString checkedStamp;
    bool readable = false;
};
