#pragma once

#include "CSSEditingData.h"

// What the CSS editor page's bridge asks of its dialog: the entry shown in
// the editor.
class CSSEditingController
{
public:
    virtual ~CSSEditingController() = default;

    // A copy of the entry shown in the editor.
    virtual Pellix::CSSEditingData currentEntry() const = 0;
};
