#pragma once

#include "SharedTypes.h"

#include <functional>

class FileBrowserTree;
class QWidget;

namespace Pellix {
class FixedLayoutBook;
}

// Where new pages go: at the asked position, next to the tree's current
// page; in a kids' book that has pages the add-page dialog asks first.
class PagePlacement
{
public:
    // False when the dialog was rejected or, while it ran, the book stopped
    // being the one stillOpen checks for.
    static bool choose(QWidget* parent, Pellix::FixedLayoutBook* book, FileBrowserTree* tree, bool blankPage,
                       Pellix::PAGE_INSERT_POSITION& position, int& insertIndex,
                       const std::function<bool()>& stillOpen);
};
