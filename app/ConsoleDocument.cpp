#include "ConsoleDocument.h"

#include <QImage>
#include <QUrl>
#include <QVariant>

ConsoleDocument::ConsoleDocument(QObject* parent)
    : QTextDocument(parent)
{}

QVariant ConsoleDocument::loadResource(int type, const QUrl& name)
{
    Q_UNUSED(name)
    // Given nothing for an image, the toolkit opens the image's name as a
    // file itself: every image is a blank pixel instead.
    if (type == QTextDocument::ImageResource) {
        QImage blank(1, 1, QImage::Format_ARGB32);
        blank.fill(Qt::transparent);
        return blank;
    }
    return QVariant();
}
