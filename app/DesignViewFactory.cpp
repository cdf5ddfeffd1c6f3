#include "DesignViewFactory.h"

#include "DesignView.h"

namespace {

std::function<DesignView*(int)>& maker()
{
    static std::function<DesignView*(int)> instance;
    return instance;
}

} // namespace

DesignView* createDesignView(int bookType)
{
    if (maker())
        return maker()(bookType);
    // No book type has a design view of its own yet.
    return nullptr;
}

void setDesignViewMaker(const std::function<DesignView*(int bookType)>& newMaker)
{
    maker() = newMaker;
}
