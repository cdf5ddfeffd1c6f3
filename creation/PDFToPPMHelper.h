#pragma once

#include "PDFConversionHelper.h"

namespace Pellix {
namespace PDF {

// pdftoppm: one ".ppm" file per page, named in page order, written into the
// working folder.
class PDFToPPMHelper : public PDFConversionHelper
{
    Q_OBJECT

public:
    PDFToPPMHelper();

    QString program() override;
    QStringList arguments(const QString& inputFile) override;
    // Last page to convert; 0 or less converts all pages.
    void setPageLimit(int limit) override;

private:
    int pageLimit = -1;
};

} // namespace PDF
} // namespace Pellix
