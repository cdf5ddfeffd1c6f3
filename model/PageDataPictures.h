#pragma once

#include <QWebElement>

// Removes every data: URL picture of the document that may not be decoded
// (see ImageUtils::holdsUndecodableDataPicture), as a picture file of its
// size would be refused: the attribute that holds one (src, href, poster,
// style, srcset, of any element, also the XLink ones of SVG) goes, and so
// does a style element that holds one. How many went.
int removeUndecodableDataPictures(QWebElement document);
