/*
 * Fills Pages from the parent's children at start and shows the first. The arrow handlers check
 * the range and leave the rest to show, which sets the index, the visible page and the arrows
 * together.
 */
#include "game/selection/page_script.h"

#include "game/selection/level_selection.h"
#include "game/selection/page_buttons.h"
#include "game/widgets/segments.h"

namespace game {

void PageScript::start() {
    if (auto* parent = need(PageParent, "PageParent")) populateArray(Pages, *parent);
    SetFirst();
}

void PageScript::SetFirst() { show(0); }

void PageScript::LeftArrowButton() {
    // The upper test also stops a selectedPage that lies beyond the list.
    if (selectedPage > 0 && selectedPage <= lastPage()) show(selectedPage - 1);
}

void PageScript::RightArrowButton() {
    if (selectedPage >= 0 && selectedPage < lastPage()) show(selectedPage + 1);
}

// A single page gets no arrow at all: there is nowhere to go.
void PageScript::show(int page) {
    // Does no range check on page; callers must pass a valid index, or 0 for an empty list, where
    // the lookup below is skipped.
    selectedPage = page;
    setAllActive(Pages, false);
    if (!Pages.empty())
        if (auto* shown = Pages[static_cast<std::size_t>(page)].get()) shown->setActive(true);
    setPageButtons(rightButton, leftButton, selectedPage, 0, lastPage());
    // Must follow setPageButtons, which leaves one arrow shown when lastPage() is 0 or, for an
    // empty list, -1.
    if (lastPage() <= 0) setAllActive({leftButton, rightButton}, false);
}

void PageScript::populateArray(std::vector<engine::ObjectRef>& mArray, const engine::Object& mParent) {
    mArray = directChildren(mParent);
}

void PageScript::reflect(engine::Reflect<PageScript>& r) {
    r.field("LevelSelectionScript", &PageScript::LevelSelectionScript)
        .field("leftButton", &PageScript::leftButton)
        .field("rightButton", &PageScript::rightButton)
        .field("PageParent", &PageScript::PageParent)
        .field("Pages", &PageScript::Pages)
        .field("selectedPage", &PageScript::selectedPage)
        .op("SetFirst", &PageScript::SetFirst)
        .op("LeftArrowButton", &PageScript::LeftArrowButton)
        .op("RightArrowButton", &PageScript::RightArrowButton);
}

}  // namespace game
