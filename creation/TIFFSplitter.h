#pragma once

#include "TIFFConversionHelper.h"

namespace Pellix {
namespace TIFF {

// tiffsplit: one file per page ("xaaa.tif", "xaab.tif", ...) in the working folder.
class TIFFSplitter : public TIFFConversionHelper
{
    Q_OBJECT

public:
    TIFFSplitter();

    QString program() override;
    QStringList arguments(const QString& file) override;
};

} // namespace TIFF
} // namespace Pellix
