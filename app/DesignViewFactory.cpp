#include "DesignViewFactory.h"

#include "ComicDesignView.h"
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
    switch (bookType) {
    case 0:
        return new ComicDesignView;
    default:
        // Kids' and manga books get theirs with their design views.
        return nullptr;
    }
}

void setDesignViewMaker(const std::function<DesignView*(int bookType)>& newMaker)
{
    maker() = newMaker;
}
