/*
 * Resolves the path of the HTML contents page named in the book's metadata and parses that file
 * into the object itself, for the constructor and for each later metadata change.
 */
#include "HtmlTocDocument.h"

#include "ClassLogger.h"
#include "GuardedXmlReader.h"
#include "PackagePath.h"
#include "QFileUtils.h"

#include <QDir>

namespace {

VL_CLASS_LOGGER(log, "FixedLayoutBook.HtmlTocDocument")

} // namespace

HtmlTocDocument::HtmlTocDocument(NcxDocument* ncx, const BookMetadata& metadata)
    : m_ncx(ncx)
{
    setMetadata(metadata);
}

void HtmlTocDocument::setMetadata(const BookMetadata& metadata)
{
    m_metadata = metadata;
    const QString tocPath = metadata.htmlTocPath();
    if (!tocPath.isEmpty()) {
        if (QDir::isAbsolutePath(tocPath)) {
            m_path = QDir::cleanPath(tocPath);
        } else {
            m_path = PackagePath::resolveInside(metadata.folder(), tocPath);
            if (m_path.isEmpty()) {
                log().warn(QStringLiteral("HTML table of contents %1 is not inside the book folder %2")
                               .arg(tocPath, metadata.folder()));
                // Drops a page read earlier; m_path is empty now, so the parse below is skipped.
                clear();
            }
        }
    }
    QString error;
    // A page that cannot be read or parsed is only logged; the caller gets no error.
    if (!m_path.isEmpty() && !GuardedXmlReader::parse(QFileUtils::readHtmlFile(m_path), *this, &error))
        log().warn(QStringLiteral("HTML table of contents %1 not read: %2").arg(m_path, error));
}
