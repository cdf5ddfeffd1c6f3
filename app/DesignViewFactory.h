#pragma once

#include <functional>

class DesignView;

// The design view of a book type (0 comic, 1 kids, 2 manga), made without a
// parent; null for a type without one.
DesignView* createDesignView(int bookType);

// Tests show views of their own: while a maker is set, createDesignView
// asks it instead. An empty maker brings the real views back.
void setDesignViewMaker(const std::function<DesignView*(int bookType)>& maker);
