#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The size rules of a book's cover picture.

// The box the cover of this size and (encoded) file size is scaled to fit
// into under the byte budget; the size itself when it is kept as it is.
QSize coverTargetSize(const QSize& size, qint64 fileSize, qint64 budget);

// Writes the cover as targetPath (format from its suffix), scaled first when
// the rules want it; out is the image written. False when nothing could be
// written (out is then null) and when the written file is still over the
// budget (out is then set).
bool fitCoverImage(const QImage& image, qint64 budget, const QString& targetPath, QImage* out);
