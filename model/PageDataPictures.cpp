#include "PageDataPictures.h"

#include "ImageUtils.h"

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
    const QList<QWebElement> elements = QList<QWebElement>()
                                        << document << document.findAll(QStringLiteral("*")).toList();
    for (QWebElement element : elements) {
        for (const QString& namespaceUri : {QString(), xlinkNamespace}) {
            for (const QString& name : element.attributeNames(namespaceUri)) {
                if (!ImageUtils::holdsUndecodableDataPicture(element.attributeNS(namespaceUri, name)))
                    continue;
                if (namespaceUri.isEmpty())
                    element.removeAttribute(name);
                else
                    element.removeAttributeNS(namespaceUri, name);
                ++removed;
            }
        }
    }
    return removed;
}
