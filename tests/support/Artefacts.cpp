/*
 * Turns a widget or an image into a PNG on disk. The widget overload grabs an image and hands it
 * to the image overload, which settles the name and folder. An empty result means nothing was
 * saved.
 */
#include "Artefacts.h"

#include <QDir>
#include <QRegularExpression>
#include <QWidget>
#include <QtTest>

namespace Artefacts {

QString folder()
{
    const QString path = QStringLiteral(SL_ARTEFACTS_DIR);
    QDir().mkpath(path);
    return path;
}

QString currentName()
{
    QString name = QString::fromLatin1(QTest::currentTestFunction());
    const QString row = QString::fromLocal8Bit(QTest::currentDataTag());
    if (!row.isEmpty())
        name += QLatin1Char('-') + row;
    // A run of unsafe characters becomes one underscore: "a / b" gives "a_b".
    static const QRegularExpression unsafe(QStringLiteral("[^A-Za-z0-9._-]+"));
    name.replace(unsafe, QStringLiteral("_"));
    return name;
}

QString save(const QImage& image, const QString& name)
{
    const QString base = name.isEmpty() ? currentName() : name;
    const QString path = folder() + QLatin1Char('/') + base + QStringLiteral(".png");
    return image.save(path, "PNG") ? path : QString();
}

QString save(QWidget* widget, const QString& name)
{
    if (!widget)
        return QString();
    return save(widget->grab().toImage(), name);
}

} // namespace Artefacts
