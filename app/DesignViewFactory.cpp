/*
 * Picks the concrete design view for a book type; a maker that is set answers for every type, even
 * those the switch gives null.
 */
#include "DesignViewFactory.h"

#include "ComicDesignView.h"
#include "DesignView.h"
#include "KidsBookDesignView.h"
#include "MangaDesignView.h"
#include "SharedTypes.h"

namespace {

std::function<DesignView*(int)>& maker()
{
    // Built on first use, so it exists even for a caller that runs during static initialization.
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
    case int(BookType::Kids):
        return new KidsBookDesignView;
    case int(BookType::Manga):
        return new MangaDesignView;
    default:
        return nullptr;
    }
}

void setDesignViewMaker(const std::function<DesignView*(int bookType)>& newMaker)
{
    maker() = newMaker;
}
