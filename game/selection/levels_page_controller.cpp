/*
 * Collects the pages and their buttons once in awake, then keeps one page visible at a time. Page
 * changes from the arrows and from SelectLevel all go through SelectPage, which moves the index,
 * swaps the visible page and refreshes the arrows. LevelSelection calls SelectLevel whenever its
 * selection changes; the arrows only turn pages and leave the selection alone.
 */
#include "game/selection/levels_page_controller.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "game/selection/level_selection.h"
#include "game/selection/page_buttons.h"
#include "game/widgets/segments.h"

namespace game {

void LevelsPageController::awake() {
    // The pages must be collected first, because PopulateLevels walks them. The panel's list has
    // to be filled before LevelSelection::start, which stops at an empty list.
    PopulatePages();
    PopulateLevels();
    listenTo(nextPageButton, "nextPageButton", &LevelsPageController::NextPage);
    listenTo(priviousPageButton, "priviousPageButton", &LevelsPageController::PreviousPage);
}

void LevelsPageController::listenTo(const engine::ObjectRef& button, const char* field,
                                    void (LevelsPageController::*op)()) {
    engine::Object* o = need(button, field);
    auto* clickable = o ? o->getComponent<engine::Button>() : nullptr;
    // The member pointer is captured by value, so one helper serves both arrows; a missing object
    // or Button component leaves that arrow without a listener.
    if (clickable) clickable->onClick.addListener([this, op] { (this->*op)(); });
}

void LevelsPageController::PopulatePages() {
    numberOfPages = static_cast<int>(object().children().size());
    if (numberOfPages <= 0) return;
    PopulateArray(pages, object());
    selectedPageIndex = 0;
    // Needs pages and numberOfPages already set, since it checks the index against the count and
    // then reads the list.
    SelectPage(0);
}

void LevelsPageController::PopulateLevels() {
    std::vector<engine::ObjectRef> levels;
    for (const auto& page : pages)
        if (auto* p = page.get())
            for (const auto& button : p->children()) levels.emplace_back(button.get());
    // Replaces the panel's whole list. Buttons are gathered page by page, so their position across
    // all pages becomes their level number less one.
    if (auto* panel = need(levelSelection, "levelSelection")) panel->Levels = std::move(levels);
}

// Every page but the last holds levelsOnEachPage buttons, so level n sits on page
// (n - 1) / k; the log shows the quotient before the step back for a full page. A level
// number outside the pages shows the nearest page instead of none.
void LevelsPageController::SelectLevel(int levelNo) {
    // Guards the division and the remainder below against zero.
    if (levelsOnEachPage <= 0) {
        engine().log().write("LevelsPageController.levelsOnEachPage must be above 0");
        return;
    }
    int page = levelNo / levelsOnEachPage;
    engine().log().write("Page Selection Index = " + std::to_string(page));
    int remainder = levelNo % levelsOnEachPage;
    engine().log().write(" Remainder Index = " + std::to_string(remainder));
    // With 10 per page, level 10 gives quotient 1 and remainder 0, so it steps back to page 0;
    // level 11 gives 1 and 1 and stays on page 1.
    if (remainder == 0) page = page - 1;
    // Without pages the upper bound of the clamp would be -1, below its lower bound of 0.
    if (numberOfPages <= 0) return;
    // Level 0 arrives as -1 and shows page 0; with 3 pages of 10, level 35 arrives as 3 and shows
    // page 2.
    SelectPage(std::clamp(page, 0, numberOfPages - 1));
}

void LevelsPageController::SelectPage(int pageIndex) {
    if (pageIndex < 0 || pageIndex >= numberOfPages) return;
    selectedPageIndex = pageIndex;
    // Hides every page before showing one, so it need not know which was visible.
    SetArrayFalse(pages);
    if (auto* page = pages[pageIndex].get()) page->setActive(true);
    UpdateUI();
}

void LevelsPageController::NextPage() {
    if (selectedPageIndex < numberOfPages - 1) SelectPage(selectedPageIndex + 1);
}

void LevelsPageController::PreviousPage() {
    if (selectedPageIndex > 0) SelectPage(selectedPageIndex - 1);
}

void LevelsPageController::UpdateUI() {
    setPageButtons(nextPageButton, priviousPageButton, selectedPageIndex, 0, numberOfPages - 1);
}

void LevelsPageController::PopulateArray(std::vector<engine::ObjectRef>& mArray, const engine::Object& mParent) {
    // Hiding is part of filling the list, so a caller has to show a page afterwards, as
    // PopulatePages does.
    mArray = directChildren(mParent);
    SetArrayFalse(mArray);
}

void LevelsPageController::SetArrayFalse(const std::vector<engine::ObjectRef>& mArray) { setAllActive(mArray, false); }

void LevelsPageController::reflect(engine::Reflect<LevelsPageController>& r) {
    r.field("levelSelection", &LevelsPageController::levelSelection)
        .field("nextPageButton", &LevelsPageController::nextPageButton)
        .field("priviousPageButton", &LevelsPageController::priviousPageButton)
        .field("levelsOnEachPage", &LevelsPageController::levelsOnEachPage)
        .field("pages", &LevelsPageController::pages)
        .field("numberOfPages", &LevelsPageController::numberOfPages)
        .field("selectedPageIndex", &LevelsPageController::selectedPageIndex)
        .op("SelectLevel", &LevelsPageController::SelectLevel)
        .op("SelectPage", &LevelsPageController::SelectPage)
        .op("NextPage", &LevelsPageController::NextPage)
        .op("PreviousPage", &LevelsPageController::PreviousPage)
        .op("UpdateUI", &LevelsPageController::UpdateUI)
        .op("PopulatePages", &LevelsPageController::PopulatePages)
        .op("PopulateLevels", &LevelsPageController::PopulateLevels);
}

}  // namespace game
