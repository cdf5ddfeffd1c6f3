/*
 * Strips a parsed document of embedded pictures that ImageUtils rejects, first whole style
 * elements, then single attributes, and adds up both counts.
 */
#include "PageDataPictures.h"

#include "ImageUtils.h"
#include "PageHtmlUtils.h"

#include <QList>
#include <QString>

namespace {

const QString xlinkNamespace = QStringLiteral("http://www.w3.org/1999/xlink");

} // namespace

int removeUndecodableDataPictures(QWebElement document)
{
    int removed = 0;
    for (QWebElement style : document.findAll(QStringLiteral("style"))) {
        if (ImageUtils::holdsUndecodableDataPicture(style.toPlainText())) {
            style.removeFromDocument();
            ++removed;
        }
    }
    // XLink attributes live in their own namespace, so they are asked for besides the plain ones.
    // An element with two such attributes counts twice.
    removed += removeAttributesWhere(document, {QString(), xlinkNamespace},
                                     [](const QString&, const QString&, const QString& value) {
                                         return ImageUtils::holdsUndecodableDataPicture(value);
                                     });
    return removed;
}
