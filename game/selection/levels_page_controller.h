// LevelsPageController: the pages of the level panel. Its object's direct children are the
// pages, each page's children the level buttons in level order; it hands the buttons to
// the panel and shows the page that holds a level.
#pragma once
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class LevelSelection;

class LevelsPageController : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "LevelsPageController";

    engine::ComponentRef<LevelSelection> levelSelection;
    engine::ObjectRef nextPageButton;
    engine::ObjectRef priviousPageButton;
    int levelsOnEachPage = 10;
    std::vector<engine::ObjectRef> pages;
    int selectedPageIndex = 0;

    void awake() override;

    void SelectLevel(int levelNo);   // shows the page of level levelNo (from 1)
    void SelectPage(int pageIndex);
    void NextPage();
    void PreviousPage();
    void UpdateUI();
    void PopulatePages();
    void PopulateLevels();
    void PopulateArray(std::vector<engine::ObjectRef>& mArray, const engine::Object& mParent);   // children, hidden
    void SetArrayFalse(const std::vector<engine::ObjectRef>& mArray);

    static void reflect(engine::Reflect<LevelsPageController>& r);

private:
    void listenTo(const engine::ObjectRef& button, const char* field, void (LevelsPageController::*op)());

    int numberOfPages = 0;
};

}  // namespace game
