#include "DesignViewFactory.h"

#include "ComicDesignView.h"
#include "DesignView.h"
#include "MangaDesignView.h"
#include "SharedTypes.h"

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
    case int(BookType::Comic):
        return new ComicDesignView;
    case int(BookType::Manga):
        return new MangaDesignView();
    default:
        // No kids' view here yet: the design tab counts a shown page as
        // unsaved, so every close asks to save, and the window's exit with
        // a kids' page shown is not yet reliable.
        return nullptr;
    }
}

void setDesignViewMaker(const std::function<DesignView*(int bookType)>& newMaker)
{
    maker() = newMaker;
}
