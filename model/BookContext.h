#pragma once

#include "BookMetadata.h"

#include <QString>

class QObject;

namespace Pellix {

class Page;

// What a book's pages, layouts and image elements ask of the book that owns
// them. The book implements it; everything here runs on the user-interface
// thread (the scaling worker never calls into the book).
class BookContext
{
public:
    virtual ~BookContext() = default;

    // The book as a QObject: the parent of its pages. Its own parent is the
    // parent of the image-scaling worker.
    virtual QObject* bookObject() = 0;
    // Comic 0, Kids 1, Manga 2.
    virtual int bookType() const = 0;
    virtual BookMetadata metadata() const = 0;
    // Absolute path of the book folder; page files only ever touch style
    // sheets inside it.
    virtual QString bookFolder() const = 0;

    // Position of the page in the book's page list, or -1.
    virtual int indexOf(const Page* page) const = 0;
    virtual bool isModified() const = 0;
    virtual void setModified() = 0;

    virtual QString templateCssPath() const = 0;
    virtual QString fontsCssPath() const = 0;
    // Both ignore an empty path.
    virtual void setTemplateCssPath(const QString& path) = 0;
    virtual void setFontsCssPath(const QString& path) = 0;

    // +1 for true, -1 for false, then valuesChanged(). Called on the
    // user-interface thread when a scaling task of one of the book's images
    // starts (false) and ends (true).
    virtual void adjustScalingCounter(bool increase) = 0;
    virtual void adjustBuildScalingCounter(bool increase) = 0;
};

} // namespace Pellix
