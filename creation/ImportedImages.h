#pragma once

#include <QString>
#include <QStringList>

// Copies the first count files (all for -1) of the folder that holds the
// first image into a new private temporary folder, so that the images
// outlive the conversion that made them (deleting it deletes its folder).
// Returns the new folder, or "" with nothing left behind when any of the
// listed images among them was not copied whole.
QString copyImportedImages(const QStringList& images, int count = -1);
