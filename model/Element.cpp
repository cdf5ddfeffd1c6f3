/*
 * Hands the parent to QObject, which deletes the element along with it.
 */
#include "Element.h"

namespace Pellix {

Element::Element(QObject* parent)
    : QObject(parent)
{}

} // namespace Pellix
