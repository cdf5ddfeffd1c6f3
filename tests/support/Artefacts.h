#pragma once

#include <QImage>
#include <QString>

class QWidget;

// Screenshots a person should look at, written into the build's artefacts
// folder (build/artefacts/).
namespace Artefacts {

// The folder, made when missing.
QString folder();
// "<test function>" or "<test function>-<data row>", made safe for a file name.
QString currentName();
// Saves as <folder>/<name>.png (the current test row's name when empty) and
// returns the path, or "" when the image could not be written.
QString save(const QImage& image, const QString& name = QString());
// Renders the widget (it need not be shown on a screen) and saves it.
QString save(QWidget* widget, const QString& name = QString());

} // namespace Artefacts
