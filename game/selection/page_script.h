// PageScript: a plain pager. The children of PageParent are the pages; the left and right
// arrows step through them one at a time and never leave the list.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class LevelSelection;

class PageScript : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "PageScript";

    engine::ComponentRef<LevelSelection> LevelSelectionScript;   // not used
    engine::ObjectRef leftButton;
    engine::ObjectRef rightButton;
    engine::ObjectRef PageParent;
    std::vector<engine::ObjectRef> Pages;
    int selectedPage = 0;

    void start() override;

    void SetFirst();
    void LeftArrowButton();
    void RightArrowButton();
    void populateArray(std::vector<engine::ObjectRef>& mArray, const engine::Object& mParent);

    static void reflect(engine::Reflect<PageScript>& r);

private:
    void show(int page);
    int lastPage() const { return static_cast<int>(Pages.size()) - 1; }
};

}  // namespace game
