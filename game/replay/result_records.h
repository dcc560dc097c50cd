// ResultRecords: the records on the result panel. Once the outcome is decided it grades a
// completed run by its level's LevelGrade, keeps it as the level's best when it beats the
// stored one (and its replay as the level's best run), and shows the run's stars, the best
// time and "New best!". A replay's run is shown, never kept.
#pragma once
#include "engine/core/component.h"
#include "engine/core/reflect.h"

namespace engine {
class Text;
}

namespace game {

class GameManager;
class RunRecorder;

class ResultRecords : public engine::Behaviour {
public:
    static constexpr const char* kTypeName = "ResultRecords";

    engine::ComponentRef<GameManager> gameManager;
    engine::ComponentRef<RunRecorder> recorder;   // before this in the scene: it ends the run first
    engine::ObjectRef newBest;                    // shown on a new best
    engine::ComponentRef<engine::Text> gradeText;   // this run's stars
    engine::ComponentRef<engine::Text> bestText;    // the level's best

    void lateUpdate() override;

    static void reflect(engine::Reflect<ResultRecords>& r);

private:
    bool shown_ = false;
};

}  // namespace game
