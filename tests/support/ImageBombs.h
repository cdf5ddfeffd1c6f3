#pragma once

#include <QSize>
#include <QString>

// Small picture files whose headers declare a huge picture: a decoder that
// trusts them allocates width x height pixels. Written piece by piece, so
// making a bomb of 30000 x 30000 takes a few megabytes of memory.
namespace ImageBombs {

// A grey PNG of the size whose rows are all zero, deflated (a thousandth of
// the raw size on disk).
bool writePng(const QString& path, int width, int height);
// A real, tiny grey JPEG whose frame header was changed to declare the size;
// its scan data ends long before the picture does.
bool writeJpeg(const QString& path, int width, int height);
// A grey TIFF of the size in one deflated strip of zeros.
bool writeTiff(const QString& path, int width, int height);
// A GIF whose header's logical screen is screen and whose one frame, at its
// corner, is frame, all of one colour: a decoder that grows the picture to
// a frame larger than the screen allocates the frame's pixels.
bool writeGif(const QString& path, const QSize& screen, const QSize& frame);

// By kind: "png", "jpeg" or "tiff".
bool write(const QString& kind, const QString& path, int width, int height);

} // namespace ImageBombs
