// libFuzzer target for the scene loader. Each input is a scene file beside the shipped
// assets, with every component type of the game registered: it loads, or it fails with one
// line per problem, each line short, and never crashes, hangs or leaks.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "app/bootstrap.h"
#include "engine/core/scene_loader.h"

namespace {

constexpr std::size_t kLongestLine = 8000;   // a path 200 objects deep, and the problem

void check(const std::vector<std::string>& lines) {
    for (const std::string& line : lines)
        if (line.empty() || line.size() > kLongestLine || line.find('\n') != std::string::npos) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    curbside::registerAllTypes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    engine::Json doc = engine::parseJson(text, "fuzz.json", error);
    if (!error.empty()) {
        check({error});
        return 0;
    }
    engine::Engine engine;
    engine.log().setEcho(false);
    std::vector<std::string> errors;
    auto scene = engine::SceneLoader(engine, CURBSIDE_SOURCE_DIR "/assets").loadJson(doc, "fuzz.json", CURBSIDE_SOURCE_DIR "/assets", errors);
    // A load fails with reasons, or succeeds without any.
    if (!scene == errors.empty()) __builtin_trap();
    check(errors);
    return 0;
}
