// Helpers for the garage tests: a fresh save folder per test, an engine that saves there,
// the fixture garage scene, and a hand-made vehicles-file payload builder.
#pragma once
#include <sys/resource.h>

#include <csignal>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/scene_loader.h"
#include "engine/tween/tween_module.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_module.h"
#include "game/garage/garage_types.h"
#include "game/menus/menus_types.h"
#include "game/widgets/widgets_types.h"

namespace testing_support {

namespace fs = std::filesystem;

inline fs::path freshDir() {
    std::string pattern = (fs::temp_directory_path() / "curbside-garage-XXXXXX").string();
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    return fs::path(::mkdtemp(buffer.data()));
}

inline std::string readAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

inline void writeAll(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

inline void registerGarageScene() {
    engine::registerUiTypes();
    game::registerWidgetsTypes();
    game::registerMenusTypes();
    game::registerGarageTypes();
}

// While it lives, no file of this process can grow: writes fail as on a full disk.
class NoFileWrites {
public:
    NoFileWrites() {
        ::getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = 0;
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~NoFileWrites() {
        ::setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    NoFileWrites(const NoFileWrites&) = delete;
    NoFileWrites& operator=(const NoFileWrites&) = delete;

private:
    rlimit saved_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

// One engine per "launch"; launch() again for a restart with the same save folder.
class GarageTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerGarageScene();
        launch();
    }
    void TearDown() override {
        engine_.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void launch() {
        engine_.reset();
        engine::Engine::Options options;
        options.saveDir = dir.string();
        engine_ = std::make_unique<engine::Engine>(options);
        engine_->log().setEcho(false);
        engine::installTween(*engine_);
    }
    // The fixture garage, opened and through its first frame.
    void openGarage(const std::function<void(engine::Scene&)>& edit = {}) {
        std::vector<std::string> errors;
        auto scene = engine::SceneLoader(*engine_, CURBSIDE_SOURCE_DIR "/assets")
                         .loadFile(CURBSIDE_TEST_DIR "/fixtures/garage.json", errors);
        ASSERT_TRUE(scene) << (errors.empty() ? "" : errors.front());
        if (edit) edit(*scene);
        engine_->openScene(std::move(scene));
        engine_->frame();
    }
    engine::Engine& engine() { return *engine_; }
    // Presses a button as the player would: it must be on screen.
    void click(const std::string& path) {
        engine::Object* o = engine_->find(path);
        ASSERT_TRUE(o) << path;
        ASSERT_TRUE(o->activeInHierarchy()) << path << " is not on screen";
        auto* button = o->getComponent<engine::Button>();
        ASSERT_TRUE(button && button->press()) << path;
    }
    // A key released, as a player's press and release over two frames.
    void tapKey(const std::string& key) {
        engine_->input().queueKey(key, true);
        engine_->frame();
        engine_->input().queueKey(key, false);
        engine_->frame();
    }
    bool shown(const std::string& path) {
        engine::Object* o = engine_->find(path);
        return o && o->activeInHierarchy();
    }
    fs::path file() const { return dir / "vehiclesInfo.dat"; }
    const std::vector<std::string>& log() { return engine_->log().lines(); }

    fs::path dir = freshDir();
    std::unique_ptr<engine::Engine> engine_;
};

// Builds vehicles-file payloads by hand, to reach the checks behind the checksum.
class Payload {
public:
    Payload& u8(std::uint8_t v) {
        bytes_.push_back(static_cast<char>(v));
        return *this;
    }
    Payload& u16(std::uint16_t v) { return u8(v & 0xFF).u8(v >> 8); }
    Payload& u32(std::uint32_t v) { return u16(v & 0xFFFF).u16(v >> 16); }
    Payload& raw(const std::string& s) {
        bytes_ += s;
        return *this;
    }
    Payload& name(const std::string& s) { return u16(static_cast<std::uint16_t>(s.size())).raw(s); }
    Payload& root(std::uint32_t records, const std::string& type = "VehicleInfo[]") { return name(type).u32(records); }
    Payload& intField(const std::string& field, std::uint32_t v) { return name(field).u8(3).u32(v); }
    Payload& boolField(const std::string& field, std::uint8_t v) { return name(field).u8(4).u8(v); }
    Payload& textField(const std::string& field, const std::string& v) {
        return name(field).u8(1).u32(static_cast<std::uint32_t>(v.size())).raw(v);
    }
    const std::string& bytes() const { return bytes_; }

private:
    std::string bytes_;
};

}  // namespace testing_support
